#pragma once
// Comparing the source's records with the open file: each record marked new, changed or the same, and
// the open file's records the source lacks offered for deletion.
#include <QHash>
#include <QSet>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

class TBaseName;
class TBaseNameList;

// By record number (1-based, as the table counts): new, changed, and chosen after a filter.
extern QList<bool> RecordNew;
extern QList<bool> RecordChanged;
extern QList<bool> RecordFilterChanged;
extern int NoRecordsNew;
extern int NoRecordsChanged;
extern int NoRecordsSame;
extern int NoRecordsDelete;
// The open file's codes no source record matched: the delete candidates.
extern QStringList slCodesCurrentFile;
// Set when the user declined a deletion after seeing what it would delete.
extern bool ImportDeleteAborted;
// Whether the last comparison ran for the kind in force.
extern bool ComparisonDone;
// The page the last connection asks the wizard to show; -1 for none.
extern int ImportPageRequest;

// Marks every record of the source and counts the marks; false when it could not be completed.
bool CompareFiles();
bool CompareFiles(bool AComparisonPageShown);
void ClearComparison();
void RecordStatusArraysSetlengthAndInitialise();
void RecordStatusUpdate(bool CodeSame, bool OtherSame, int RecNo);
// For kinds only ever added: every record new.
void RecordStatusSetForNewRecsOnly();

// True when the linked field (none linked: true) holds the open file's value.
bool CompareFieldStringCheck(const QString& AFieldName, const QString& AValue);  // case counts
bool CompareFieldString(const QString& AFieldName, const QString& AValue);       // case ignored
bool CompareFieldInteger(const QString& AFieldName, int AValue);
bool CompareFieldBoolean(const QString& AFieldName, bool AValue);
bool CompareFieldLoad(const QString& AFieldName, int AValue);

// The list's records by their codes as they are now, trimmed and without regard to case; the first of a
// repeated code wins.
class TCodeIndex {
public:
  explicit TCodeIndex(const TBaseNameList& AList);
  TBaseName* Find(const QString& ACode) const;

private:
  QHash<QString, TBaseName*> fIndex;
};
void FillCodesCurrentFile(const TBaseNameList& AList);
void RemoveCurrentCode(const QString& ACode);
// Drops the matched codes from the delete candidates in one pass.
void KeepUnmatchedCodes(const QSet<QString>& AMatched);
// The records marked new that AQualifies passes, when none repeats a code of the list or of another such
// record (trimmed, case aside); otherwise says which code ("The <kind> code ... is used more than once")
// and answers false.
bool NewRecordsToCreate(const TBaseNameList& AList, const QString& ACodeField, const QString& AKind,
                        const std::function<bool()>& AQualifies, QList<int>& ARecords);

// The records the last comparison marked, in record order.
QList<int> ChosenRecords(const QList<bool>& AMarks);
// Makes the record of that number (1-based) current.
void GoToRecord(int ARecNo);

// Whether "Delete Records" is offered for the kind after the comparison.
bool DeleteButtonOffered();
enum class TRecordMark { Same, New, Changed };
// The mark the row of that record number is drawn with.
TRecordMark RecordMarkOf(int ARecNo);
int FindRecNo();

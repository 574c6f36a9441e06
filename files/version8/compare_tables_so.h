#pragma once
// The options comparison files linked to the open options file, read one by one into per-file tables of
// strings and counts that the compare displays match with the open file: students by their name key,
// options by their code and name key. Files are numbered 1 to comparefileNumberSO.
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

// Per student, three items per preference in the file's order; kept as items (not one comma-joined text)
// so that a comma in an option's name cannot shift the items after it.
using TCompareItems = QHash<QString, QStringList>;
// Counts by option key ("code,name"), the keys kept in the order the file first gave them.
class TCompareCounts {
public:
  TCompareCounts() = default;
  TCompareCounts(std::initializer_list<std::pair<QString, int>> AItems) {
    for (const auto& [key, count] : AItems) (*this)[key] = count;
  }
  int& operator[](const QString& AKey) {
    if (!fValues.contains(AKey)) fKeys << AKey;
    return fValues[AKey];
  }
  bool contains(const QString& AKey) const { return fValues.contains(AKey); }
  int value(const QString& AKey) const { return fValues.value(AKey); }
  const QStringList& keys() const { return fKeys; }
  int size() const { return int(fKeys.size()); }
  bool isEmpty() const { return fKeys.isEmpty(); }
  bool operator==(const TCompareCounts& AOther) const { return fKeys == AOther.fKeys && fValues == AOther.fValues; }

private:
  QStringList fKeys;
  QHash<QString, int> fValues;
};
using TComparePreferenceCounts = QMap<int, int>;  // preference number to count

extern int comparefileNumberSO;
extern QList<bool> isReadFileArraySO;  // by file number; entry 0 unused
extern bool isObjectDictionaryDefinedSO;
extern int StdnSuccessRatCounter;  // the preferences of the file read last

// By file number.
// Student key to class identifier, option code, option name (both with the sub-grid suffix).
extern QHash<int, TCompareItems> StdnOptionsListForComparing;
// Student key to class identifier, class code, option name without the suffix (the last two empty when
// unassigned).
extern QHash<int, TCompareItems> StdnClassesListForComparing;
extern QHash<int, TComparePreferenceCounts> StdnSuccessRateAssignForComparing;
extern QHash<int, TComparePreferenceCounts> StdnSuccessRateNotAssignForComparing;
extern QHash<int, TCompareCounts> StdnTalliesIncludeForComparing;  // option key to preferences
extern QHash<int, TCompareCounts> StdnTalliesExcludeForComparing;  // ... numbered beyond the default units
extern QHash<int, TCompareCounts> StdnCompareNumberOfClassesForComparing;  // option key to its lessons
extern QHash<int, QList<QStringList>> StudentsForComparing;  // last, first, preferred, middle; file order

// Every file unread, the tables empty; FreeObjectsCompareSO empties them and marks them undefined.
void CreateObjectsCompareSO();
void FreeObjectsCompareSO();

// Reads the options file at the path into the tables of that file number; the file stays open as the
// comparison file. False, with nothing stored, for a file that is not opened as an options file or a
// number outside 1 to comparefileNumberSO (or before CreateObjectsCompareSO). A file that cannot be
// loaded fails with the mapper's loading error.
bool ReadDataCompareSO(const QString& AFileName, bool compareFileName, int fileIndex, int PrefNo);

// The text with " S" and the sub-grid number after it when the subject has more than one sub-grid.
QString Suffix(const QString& AText, int ASubgrids, int ASubgridNo);
// The key a compared student is matched by: first, middle and last name, kept apart by a character no
// name holds, letter case counting. It is never stored.
QString StudentCompareKey(const QString& AFirstName, const QString& AMiddleName, const QString& ALastName);

/*
 * Sorts the records of an import source into new, changed and same against the open file, and
 * gathers the open file's codes left over for deletion. CompareFiles drives a run: it converts the
 * source, sizes the mark arrays, sets the field names, hands over to the comparison of the kind in
 * force and then derives the remaining counts. Marks and counts are globals, the marks indexed by
 * 1-based record number, and ChosenRecords, NewRecordsToCreate and RecordMarkOf read them. Walking
 * the records moves the table's current record, so callers cannot rely on their position
 * afterwards.
 */
#include "exchange/import/import_compare.h"

#include <QHash>
#include <stdexcept>

#include "core/base_name_list.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_so_grid.h"
#include "exchange/import/import_so_options.h"
#include "exchange/import/import_so_students.h"
#include "exchange/import/import_td_basic.h"
#include "exchange/import/import_td_classes.h"
#include "exchange/import/import_td_duties.h"
#include "exchange/import/import_td_links.h"
#include "exchange/import/import_unit.h"

using namespace ImportUnit;

QList<bool> RecordNew;
QList<bool> RecordChanged;
QList<bool> RecordFilterChanged;
int NoRecordsNew = 0;
int NoRecordsChanged = 0;
int NoRecordsSame = 0;
int NoRecordsDelete = 0;
QStringList slCodesCurrentFile;
bool ComparisonDone = false;
bool ImportDeleteAborted = false;

void RecordStatusArraysSetlengthAndInitialise() {
  // Record numbers start at 1, so slot 0 stays unused and one spare slot follows the last record:
  // 3 records give slots 0 to 4.
  const int size = RecordCount() + 2;
  RecordNew = QList<bool>(size, false);
  RecordChanged = QList<bool>(size, false);
  RecordFilterChanged = QList<bool>(size, false);
  NoRecordsNew = NoRecordsChanged = NoRecordsSame = NoRecordsDelete = 0;
}

// A record whose code is not found counts as new whatever OtherSame says. Call it once per record,
// since a second call would raise the count again; a number outside the arrays is neither marked
// nor counted.
void RecordStatusUpdate(bool CodeSame, bool OtherSame, int RecNo) {
  if (RecNo < 0 || RecNo >= RecordNew.size()) return;
  if (!CodeSame) {
    RecordNew[RecNo] = true;
    ++NoRecordsNew;
  } else if (!OtherSame) {
    RecordChanged[RecNo] = true;
    ++NoRecordsChanged;
  }
}

bool CompareFieldStringCheck(const QString& AFieldName, const QString& AValue) {
  if (AFieldName.isEmpty()) return true;
  QString value = StringReadCheck(AFieldName);
  // When the open file holds a single letter, only the first letter of the source's value counts,
  // so "Female" matches "F" but "female" does not.
  if (AFieldName == QLatin1String("Gender") && AValue.size() == 1) value = value.left(1);
  return value == AValue;
}

bool CompareFieldString(const QString& AFieldName, const QString& AValue) {
  if (AFieldName.isEmpty()) return true;
  return StringRead(AFieldName).compare(AValue, Qt::CaseInsensitive) == 0;
}

bool CompareFieldInteger(const QString& AFieldName, int AValue) {
  return AFieldName.isEmpty() || IntegerRead(AFieldName, 0) == AValue;
}

bool CompareFieldBoolean(const QString& AFieldName, bool AValue) {
  return AFieldName.isEmpty() || BooleanRead(AFieldName) == AValue;
}

bool CompareFieldLoad(const QString& AFieldName, int AValue) {
  return AFieldName.isEmpty() || LoadRead(AFieldName) == AValue;
}

// Codes are read once, here, so a code changed later is not found under its new spelling. The
// index stores the list's own pointers and must not outlive the records.
TCodeIndex::TCodeIndex(const TBaseNameList& AList) {
  fIndex.reserve(AList.Count());
  for (TBaseName* item : AList) {
    const QString key = strTrim(item->GetCode()).toLower();
    // Blank codes stay out, so Find answers null for a blank code instead of some uncoded record.
    if (!key.isEmpty() && !fIndex.contains(key)) fIndex.insert(key, item);
  }
}

TBaseName* TCodeIndex::Find(const QString& ACode) const { return fIndex.value(strTrim(ACode).toLower(), nullptr); }

void FillCodesCurrentFile(const TBaseNameList& AList) {
  slCodesCurrentFile.clear();
  for (TBaseName* item : AList) slCodesCurrentFile += item->GetCode();
}

// Matches the exact spelling and removes one occurrence. Pass the code as the open file spells it,
// not as the source does.
void RemoveCurrentCode(const QString& ACode) {
  const int at = slCodesCurrentFile.indexOf(ACode);
  if (at >= 0) slCodesCurrentFile.removeAt(at);
}

// Unlike RemoveCurrentCode, this drops every occurrence of a matched code. The set must hold the
// open file's spelling, as case and blanks count here.
void KeepUnmatchedCodes(const QSet<QString>& AMatched) {
  QStringList left;
  for (const QString& code : slCodesCurrentFile)
    if (!AMatched.contains(code)) left += code;
  slCodesCurrentFile = left;
}

bool NewRecordsToCreate(const TBaseNameList& AList, const QString& ACodeField, const QString& AKind,
                        const std::function<bool()>& AQualifies, QList<int>& ARecords) {
  ARecords.clear();
  QSet<QString> codes;
  for (const TBaseName* item : AList) codes.insert(item->GetCode().trimmed().toLower());
  // The chosen numbers are collected before the loop starts, so GoToRecord can move the current
  // record without disturbing the walk.
  for (int recNo : ChosenRecords(RecordNew)) {
    GoToRecord(recNo);
    // AQualifies takes no record number: it judges the record just made current. Records it
    // rejects do not take part in the check for repeats.
    if (!AQualifies()) continue;
    const QString code = StringReadCheck(ACodeField);
    // With "ENG" in the list, a new record coded " eng " stops here. Two blank codes also count as
    // a repeat.
    if (codes.contains(code.trimmed().toLower())) {
      ShowInfo("The " + AKind + " code " + code + " is used more than once. Nothing was imported.");
      ARecords.clear();
      return false;
    }
    codes.insert(code.trimmed().toLower());
    ARecords += recNo;
  }
  return true;
}

// Leaves the table past its last record. Empty marks, as after ClearComparison, choose nothing.
QList<int> ChosenRecords(const QList<bool>& AMarks) {
  QList<int> chosen;
  for (FirstRecord(); !IfEOF(); NextRecord())
    if (RecordNo() < AMarks.size() && AMarks[RecordNo()]) chosen += RecordNo();
  return chosen;
}

// Steps forward from the first record, so each call costs as many steps as the number is high. A
// number beyond the last record ends at the end of the table.
void GoToRecord(int ARecNo) {
  FirstRecord();
  while (!IfEOF() && RecordNo() < ARecNo) NextRecord();
}

namespace {

// Records with at least one value, of the table in force.
int NonEmptyRecords() {
  const TClientDataSet* table = CurrentImportTable();
  if (!table) return 0;
  // Blank rows are subtracted only when IfCDS is false.
  return RecordCount() - (IfCDS ? 0 : NoNullRecords());
}

}  // namespace

// Needs the arrays sized beforehand, as CompareFiles does, because records beyond them are
// skipped. Blank rows get the mark too, but the count leaves them out when IfCDS is false.
void RecordStatusSetForNewRecsOnly() {
  for (FirstRecord(); !IfEOF(); NextRecord())
    if (RecordNo() < RecordNew.size()) RecordNew[RecordNo()] = true;
  NoRecordsNew = NonEmptyRecords();
  NoRecordsChanged = 0;
}

void ClearComparison() {
  RecordNew.clear();
  RecordChanged.clear();
  RecordFilterChanged.clear();
  NoRecordsNew = NoRecordsChanged = NoRecordsSame = NoRecordsDelete = 0;
  slCodesCurrentFile.clear();
  ComparisonDone = false;
}


bool CompareFiles(bool AComparisonPageShown) {
  NoRecordsNew = 0;
  NoRecordsChanged = 0;
  NoRecordsSame = 0;
  ComparisonDone = false;
  bool known = true;
  try {
    // Conversion comes first because the record count, the array sizes and the marks all refer to
    // the table as it stands afterwards.
    ConvertDataStructureFlatFiles(AComparisonPageShown);
    if (RecordCount() > 0) {
      RecordStatusArraysSetlengthAndInitialise();
      // The kinds' comparisons read the source through the field name variables, so these must be
      // set before the switch.
      SetTableFieldsNames();
      switch (InfoType) {
        case itTeachersTD: CompareTDTeachers(); break;
        case itRoomsTD: CompareTDRooms(); break;
        case itDayNamesTD: CompareTDDayNames(); break;
        case itRollClassesTD: CompareTDRollClasses(); break;
        case itFacultiesTD: CompareTDFaculties(); break;
        case itMeetingsTD: CompareTDMeetings(); break;
        case itFacultyGroupsTD: CompareTDFacultyGroups(); break;
        case itUnscheduledDutiesTD: CompareTDUnscheduledDuties(); break;
        case itYearLevelsTD: CompareTDYearLevels(); break;
        case itClassNamesTD: CompareTDClassNames(); break;
        case itStudentClassesTD: CompareTDStudentClasses(); break;
        case itCoursesTD: CompareTDCourses(); break;
        case itStudentsSO: CompareSOStudents(); break;
        case itPreferencesSO: CompareSOPreferences(); break;
        case itStudentCodesSO: CompareSOStudentCodes(); break;
        case itStudentClassesSO: CompareSOStudentClasses(); break;
        case itLinesSO: CompareSOLines(); break;
        case itGridSO: CompareSOGrids(); break;
        case itOptionsSO: CompareSOOptions(); break;
        case itTalliesSO: CompareSOTallies(); break;
        case itPeriodDetailsTD: CompareTDPeriodDetails(); break;
        case itFacultyGroupFacultiesTD: CompareTDFacultyGroupFaculties(); break;
        case itMeetingTeachersTD: CompareTDMeetingTeachers(); break;
        case itFacultyTeachersTD: CompareTDFacultyTeachers(); break;
        case itFacultyClassesTD: CompareTDFacultyClasses(); break;
        case itTeachersUnavailableTD: CompareTDTeachersUnavailable(); break;
        case itYardDutyAreasTD: CompareTDYardDutyAreas(); break;
        case itTeachersUnavailableYardAreasTD: CompareTDTeacherYardAreasUnavailable(); break;
        case itYardDutySessionsTD: CompareTDYardDuties(false); break;
        case itYardDutyTeacherAllocationsTD: CompareTDYardDuties(true); break;
        case itYardDutySessionNamesTD: CompareTDYardDutySessionNames(); break;
        case itYardDutySessionsTeacherUnavailableTD: CompareTDYardDutySessionsTeacherUnavailable(); break;
        default: known = false; break;
      }
    }
    const int count = RecordCount();
    // With 10 records, 2 of them blank, 3 new and 1 changed, 8 - 3 - 1 leaves 4 the same. Marked
    // blank rows can push the result below zero, hence the clamp that follows.
    NoRecordsSame = count < NoRecordsNew + NoRecordsChanged ? 0 : NonEmptyRecords() - NoRecordsNew - NoRecordsChanged;
    if (NoRecordsSame < 0) NoRecordsSame = 0;
    NoRecordsDelete = int(slCodesCurrentFile.size());
    // Set last, so an exception on the way leaves it false.
    ComparisonDone = known;
  } catch (const std::exception&) {
    ShowInfo(QStringLiteral("The program was not able to complete the data comparison. Make your import selections "
                            "again."));
    return false;
  }
  if (!known)
    slNotesAdd("The comparison of " + InfoTypeCaption(InfoType) + " is not available yet.");
  return known;
}

bool CompareFiles() { return CompareFiles(true); }

// Kinds outside this list get no button even when codes are left over.
bool DeleteButtonOffered() {
  if (slCodesCurrentFile.isEmpty()) return false;
  switch (InfoType) {
    case itStudentsSO:
    case itOptionsSO:
    case itFacultiesTD:
    case itTeachersTD:
    case itRoomsTD:
    case itYearLevelsTD:
    case itMeetingsTD:
    case itRollClassesTD:
    case itUnscheduledDutiesTD: return true;
    default: return false;
  }
}

int FindRecNo() {
  // In the wide layout one source row can stand for several records, so no single mark fits it; 0
  // makes RecordMarkOf answer Same.
  if (HasWideLayout(InfoType) && DataFormatIndex == 1 && !DataSourceShowsCDS) return 0;
  return RecordNo();
}

TRecordMark RecordMarkOf(int ARecNo) {
  if (NoRecordsChanged <= 0 && NoRecordsNew <= 0) return TRecordMark::Same;
  if (ARecNo < 1 || ARecNo >= RecordNew.size()) return TRecordMark::Same;
  // Changed is tested before New, so it would win if a record carried both marks.
  if (NoRecordsChanged > 0 && RecordChanged[ARecNo]) return TRecordMark::Changed;
  if (NoRecordsNew > 0 && RecordNew[ARecNo]) return TRecordMark::New;
  return TRecordMark::Same;
}

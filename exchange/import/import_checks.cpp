/*
 * Guards an import in two stages: first that the records it builds on are present, then that a
 * clicked source column suits the field being linked. InfoType selects the checks in both stages.
 * The column stage works on FieldMatchNo, which counts fields from 1, and keeps the linked column
 * names in TTFieldNames under that number. A click may be refused, or only bring up a warning and
 * still link. FieldNextAllowed then reads the same state to decide whether the user may move on.
 */
#include "exchange/import/import_checks.h"

#include <QSet>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "options/model/class_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "platform/client_data_set.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"

using namespace ImportUnit;

namespace {

// A list that was never created counts as empty, so callers need no null check.
template <class TList>
bool Has(const TList* AList) {
  return AList && AList->Count() > 0;
}

QString LabelSO(TTaskSO ATask) { return FrameHooks().BranchLabelFromTaskSO(ATask); }

struct TNeed {
  bool present;
  QString message;
};

// Stops at the first missing need and shows that message alone, so the order in the braces is the
// order in which the user is told. With {students, options} both missing, only students are
// mentioned.
bool FirstMissing(std::initializer_list<TNeed> ANeeds) {
  for (const TNeed& need : ANeeds)
    if (!need.present) {
      ShowInfo(need.message);
      return false;
    }
  return true;
}

// Without a project the timetable module is assumed.
TModule Module() { return Project ? Project->GetModule() : TD; }

}  // namespace

// InfoType decides what is needed; AType only supplies the wording, so "Preferences" ends the
// message with "before Preferences can be imported." Returns true when nothing is missing or the
// import has no prerequisites.
bool CheckPrerequisiteDataExists(const QString& AType) {
  const QString before = " before " + AType + " can be imported.";
  const TModule module = Module();
  if (module == SO) {
    // The needs shared by several cases are built once ahead of the switch, message included, even
    // if the chosen case does not use them.
    const TNeed options{Has(OptionSbSOList), "Options must be recorded in " + LabelSO(SIOptionDetails) + before};
    const TNeed students{Has(StudentSOList), "Students must be recorded in " + LabelSO(SIStudentNames) + before};
    switch (InfoType) {
      case itTalliesSO:
      case itGridSO: return FirstMissing({options});
      case itPreferencesSO: return FirstMissing({students, options});
      case itStudentClassesSO:
        return FirstMissing(
          {students, options,
           {Has(ClassSOList), "The Grid must be recorded in " + LabelSO(SPDevelopGrid) + before}});
      case itStudentCodesSO: {
        QString type = AType;
        // Takes the word out of the type so the sentence reads properly: "Update Student Codes"
        // becomes "Student Codes", with trimmed() removing the space left behind. The match is
        // case-sensitive.
        type = type.remove(QStringLiteral("Update")).trimmed();
        return FirstMissing({{Has(StudentSOList), "Students must be recorded in " + LabelSO(SIStudentNames) +
                                                    " before " + type + " can be imported and updated."}});
      }
      default: return true;
    }
  }
  // Modules other than these two have no prerequisites here.
  if (module != TD) return true;
  const TNeed days{Has(DayTDList), "Days and Periods must be recorded in " + BranchLabelFromTaskTD(TIDayNames) + before};
  const TNeed faculties{Has(FacultyTDList),
                        "Faculties must be recorded in " + BranchLabelFromTaskTD(TIFacultyNames) + before};
  const TNeed teachers{Has(TeacherTDList),
                       "Teachers must be recorded in " + BranchLabelFromTaskTD(TITeacherNames) + before};
  const TNeed areas{Has(YardDutyAreaTDList),
                    "Yard Duty Areas must be recorded in " + BranchLabelFromTaskTD(TIYardDutyAreaNames) + before};
  const TNeed duties{Has(YardDutyTDList), "Yard Duty Sessions and Loads must be recorded in " +
                                            BranchLabelFromTaskTD(TIYardDutySessionsAndLoads) + before};
  switch (InfoType) {
    case itPeriodDetailsTD:
    case itCoursesTD: return FirstMissing({days});
    case itFacultyGroupsTD: return FirstMissing({faculties});
    case itUnscheduledDutiesTD: return FirstMissing({teachers});
    case itFacultyGroupFacultiesTD:
      return FirstMissing({faculties,
                           {Has(FacultyGroupTDList), "Faculties Groups must be recorded in " +
                                                       BranchLabelFromTaskTD(TIFacultyGroups) + before}});
    case itMeetingTeachersTD:
      return FirstMissing(
        {teachers, {Has(MeetingTDList), "Meetings must be recorded in " + BranchLabelFromTaskTD(TIMeetings) + before}});
    case itFacultyTeachersTD: return FirstMissing({teachers, faculties});
    case itFacultyClassesTD:
      return FirstMissing(
        {{Has(ClassNameTDList), "Classes must be recorded in " + BranchLabelFromTaskTD(TIClassNames) + before},
         faculties});
    case itTeachersUnavailableTD: return FirstMissing({teachers, days});
    case itYardDutySessionsTD: return FirstMissing({areas, days});
    case itYardDutyTeacherAllocationsTD:
    case itYardDutySessionsTeacherUnavailableTD:
    case itTeachersUnavailableYardAreasTD: return FirstMissing({teachers, areas, duties});
    case itYardDutySessionNamesTD: return FirstMissing({areas, duties});
    default: return true;
  }
}

namespace {

QString CurrentLabel() { return FieldLabelOf(Module(), InfoType, DataFormatIndex, FieldMatchNo).label; }

// The source table the column checks walk.
TClientDataSet* CheckTable() { return CurrentADOTable(); }

// Warns but cannot refuse, as it returns nothing. Only the first two fields of period details must
// be whole numbers; other imports and later fields leave before the scan.
void CheckDataTypes(int AColumn) {
  TClientDataSet* table = CheckTable();
  if (!table || table->RecordCount() == 0 || DisplayName(AColumn).isEmpty()) return;
  if (InfoType != itPeriodDetailsTD || FieldMatchNo > 2) return;
  for (table->First(); !table->Eof(); table->Next()) {
    const QString text = table->FieldValueAt(AColumn).toString().trimmed();
    // An empty cell is accepted. After trimming, " 12 " passes, while "3a" and "2.5" fail.
    bool ok = text.isEmpty();
    if (!ok) text.toInt(&ok);
    if (!ok) {
      ShowInfo("The field you selected for " + CurrentLabel() + " does not have a suitable datatype (integer) in all rows.");
      // Returning here leaves the table on the offending row, so the user can see it.
      return;
    }
  }
}

// Looks for cells that hold nothing but blanks, in mandatory fields only. A cell of two spaces is
// refused; a truly empty cell passes here and is left to CheckForDuplicateData, which only warns.
bool CheckDataValues(int AColumn) {
  if (FieldMatchNo > NoMandatoryFields) return true;
  TClientDataSet* table = CheckTable();
  if (!table) return true;
  for (int row = 0; row < table->RecordCount(); ++row) {
    const QString text = table->Record(row).value(AColumn).toString();
    if (!text.isEmpty() && strTrim(text).isEmpty()) {
      ShowInfo("The field has no data value in row " + QString::number(row + 1) + ".");
      // The scan reads records by number and does not move the table, so the cursor is brought to
      // the bad row here. For index 4 the message says row 5, and four steps from the first record
      // reach it.
      table->First();
      for (int i = 0; i < row; ++i) table->Next();
      return false;
    }
  }
  return true;
}

// True means the column already belongs to another field, and the click is then refused whichever
// answer is given. Yes also calls SetTTFieldNames before returning. The field being linked is
// skipped, since its own name is no conflict.
bool CheckForDuplicateFields(const QString& AName) {
  for (int k = 1; k <= NoFieldsToMatch; ++k) {
    if (k == FieldMatchNo || TTFieldNames.value(k) != AName) continue;
    if (ShowQuestion(QStringLiteral("You have linked this column to a field. Would you like to make your selections "
                                    "again? (If NO, select a different column.)"))) {
      SetTTFieldNames();
    }
    return true;
  }
  return false;
}

// Repeats matter only in the first field of these imports; in other fields and imports the same
// value may occur in many rows.
bool KeyRepeatsChecked() {
  switch (InfoType) {
    case itStudentsSO:
    case itOptionsSO:
    case itTalliesSO:
    case itYardDutyAreasTD:
    case itTeachersTD:
    case itRoomsTD:
    case itYearLevelsTD:
    case itRollClassesTD:
    case itClassNamesTD: return FieldMatchNo == 1;
    default: return false;
  }
}

// Blank cells, and repeated keys, of the column; the field being linked decides whether it is checked.
bool CheckForDuplicateData(int AColumn) {
  // Optional fields are not checked. A false result therefore covers both a skipped check and a
  // column with blanks or repeats.
  if (FieldMatchNo > NoMandatoryFields) return false;
  // The field being linked, not the clicked column's number, says whether it is linked already.
  if (!TTFieldNames.value(FieldMatchNo).isEmpty()) return false;
  if (InfoType == itStudentCodesSO || InfoType == itPeriodDetailsTD || InfoType == itFacultiesTD ||
      InfoType == itMeetingsTD)
    return false;
  TClientDataSet* table = CheckTable();
  if (!table) return true;
  const bool keys = KeyRepeatsChecked();
  bool blankFree = true, repeatFree = true;
  QSet<QString> seen;
  // The scan ends at the first blank or repeat, so at most one of the two flags turns false. Keys
  // are compared trimmed and in lower case, which makes "7A" and " 7a" a repeat.
  for (int row = 0; row < table->RecordCount() && blankFree && repeatFree; ++row) {
    const QString text = strTrim(table->Record(row).value(AColumn).toString());
    blankFree = !text.isEmpty();
    if (keys && blankFree) {
      repeatFree = !seen.contains(text.toLower());
      seen.insert(text.toLower());
    }
  }
  QString message;
  if (!repeatFree)
    message = QStringLiteral(
      "The field you have linked has one or more cells with the same values or blank cells.\r\rYou may continue with "
      "the import but the records with a blank cell in this field will be excluded from the import. If duplicate "
      "values exist, they must be corrected in the relevant display after importing.");
  else if (!blankFree)
    message = QStringLiteral(
      "The selected column has one or more cells with missing information. The import can be continued, but the "
      "records with a blank cell in this column will be excluded from the import.");
  if (!repeatFree || (!blankFree && (FileTypeImport == ftExcel || FileTypeImport == ftExcelx)))
    message += QStringLiteral(
      "\r\rExcel does not recognise both numbers and letters in the same field unless both are represented in the top "
      "eight lines (eight by default, but this can vary depending on computer registry settings). The data type not "
      "represented will be ignored. Carefully check the highlighted data and determine if this is likely to be a "
      "problem.");
  if (!message.isEmpty()) ShowInfo(message);
  return blankFree && repeatFree;
}

}  // namespace

// Clicking the linked column again unlinks it without any checks. Otherwise the checks run from
// the number warning, through the two that can refuse, to the warning about blanks and repeats,
// and the link is stored last.
TColumnClick DBGrid1ClickResponse(int AColumn) {
  // TTFieldNames is indexed directly below, so the field number has to be within the list; 0 is
  // not a field.
  if (FieldMatchNo < 1 || FieldMatchNo >= TTFieldNames.size()) return TColumnClick::Ignored;
  const QString name = DisplayName(AColumn);
  if (name.isEmpty()) return TColumnClick::Ignored;
  if (name == TTFieldNames[FieldMatchNo]) {
    TTFieldNames[FieldMatchNo].clear();
    return TColumnClick::Unlinked;
  }
  CheckDataTypes(AColumn);
  if (!CheckDataValues(AColumn)) return TColumnClick::Refused;
  if (CheckForDuplicateFields(name)) return TColumnClick::Refused;
  // Must run before the name is stored: this check skips a field that already has a name, so
  // storing first would silence it.
  CheckForDuplicateData(AColumn);
  TTFieldNames[FieldMatchNo] = name;
  return TColumnClick::Linked;
}

// With two mandatory fields, field 2 needs a link before Next is allowed, while field 3 may stay
// empty.
bool FieldNextAllowed() { return NoMandatoryFields < FieldMatchNo || !TTFieldNames.value(FieldMatchNo).isEmpty(); }

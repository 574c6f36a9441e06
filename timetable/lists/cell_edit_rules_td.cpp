// Which timetable cells take typing, what their combo editors offer, what a new row starts with, and
// how a finished entry is judged and normalised.
#include "timetable/lists/cell_edit_rules_td.h"

#include <QTime>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/lists/cell_edit_rules_td_internal.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/cell_entry_checks.h"

namespace CellEditTD {

// Without an open project this gives NilT, which matches no case in the switches here, so their
// defaults apply.
TTaskTD CurrentTask() { return Project ? Project->GetTaskTD() : NilT; }

// The index of the view chosen in the header, or -1 without a header or radio group; -1 equals
// none of the views the callers ask for.
int HeaderView() {
  THeaderF* header = GetHeader();
  return header && header->rg1 ? header->rg1->ItemIndex() : -1;
}

QString Heading(TAdvStringGrid* asg, int ACol) { return asg ? strTrim(asg->Cells(ACol, 0)) : QString(); }

// Blank, fractional or too large text gives the fallback: " 12 " is 12, while "3.5" gives the
// fallback.
int WholeNumber(const QString& text, int fallback) {
  bool ok = false;
  const int value = strTrim(text).toInt(&ok);
  return ok ? value : fallback;
}

int NoSites() { return TMiscTD::NoSitesOf(GetMiscTD()); }

// Only sets the message on the grid; the caller still has to return false to refuse the entry.
void Refuse(const QString& message) {
  if (TAdvStringGrid* asg = GetAsg()) asg->SetInvalidEntryText(message);
}

// Column n of the class information grid is block n of the current roll class.
TClassGroupTD* ClassInformationGroup(int ACol) {
  return ClassGroupObjFromRollClassAndBlockNo(TheRollClassTDObj(), ACol);
}

}  // namespace CellEditTD

using namespace CellEditTD;

namespace {

constexpr int kLoadMax = 72000000;  // 720000.00

const QStringList& NoYes() {
  static const QStringList items = {"No", "Yes"};
  return items;
}

// Reads the number of sites from the grid cell and not from the stored record, so row 11 follows
// what row 10 shows. Unreadable text counts as one site.
bool SitesAboveOne(TAdvStringGrid* asg) { return WholeNumber(asg->Cells(1, 10), 1) > 1; }

bool CanEditParametersGeneral(TAdvStringGrid* asg, int ACol, int ARow) {
  if (ACol != 1) return false;
  if ((ARow >= 2 && ARow <= 4) || (ARow >= 6 && ARow <= 8) || ARow == 10) return true;
  return ARow == 11 && SitesAboveOne(asg);
}

// The row number is the day number; a row without a day has no periods.
int DayPeriodCount(int ARow) {
  const TDayTD* day = DayTDObj(ARow);
  return day ? day->NoPeriodsFromPeriodList() : 0;
}

bool CanEditPeriodDetails(int ACol, int ARow) {
  const int view = HeaderView();
  // In these views a day's row ends at its last period: with 6 periods, column 7 takes no typing.
  if (view >= 0 && view <= 3) return ACol <= DayPeriodCount(ARow);
  // Rows come in threes and the first of each, 1, 4, 7 and so on, takes no typing.
  if (view == 7) return ARow % 3 != 1;
  return true;
}

// These four columns are display only. The argument is a field, not a column number, so callers
// convert it first.
bool TeacherFieldTakesTyping(int field) {
  return field != tnActualAllot && field != tnActualLoad && field != tnPropLoadPercent && field != tnYDLoad;
}

bool CanEditClassInformation(TAdvStringGrid* asg, int ACol, int ARow) {
  if (ARow < 2 || ACol >= asg->ColCount() - 1) return false;
  // Classes take four rows each from row 7, so n classes end at row 4n + 6: two classes fill rows
  // 7 to 14. A column without a class group is open from row 2 down.
  if (TClassGroupTD* group = ClassInformationGroup(ACol)) return ARow <= 4 * group->ListClasses().Count() + 6;
  return true;
}

}  // namespace

// Decides by task whether a cell takes typing. Tasks not named are fully editable, so a task with
// locked cells needs a case of its own.
bool CanEditTD(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg) return false;
  switch (CurrentTask()) {
    case TIParametersGeneral: return CanEditParametersGeneral(asg, ACol, ARow);
    case TIPeriodDetails: return CanEditPeriodDetails(ACol, ARow);
    case TIAllocationPeriodConstraints: return ACol == 2;
    case TIAllocationSpreadConstraints:
      // Rows 0 and 1 of column 2 open only with 10 days or more; CreateComboBoxTD uses the same
      // limit for its list.
      return !(ACol == 2 && (ARow == 0 || ARow == 1) && DayList()->Count() < 10);
    // Column 3 holds the year level and is open only when there are year levels to choose from.
    case TIRollClassNames: return ACol >= 1 && ACol <= (YearLevelList()->Count() > 0 ? 3 : 2);
    // The last row of the grid is kept out of editing.
    case TIFacultyNames: return (ACol == 1 || ACol == 2 || ACol == 7) && ARow < asg->RowCount() - 1;
    case TIFacultyGroups:
    case TIMRCGs: return ACol == 1 || ACol == 2;
    case TITeacherNames: return TeacherFieldTakesTyping(TeacherNamesFieldOfColumn(ACol));
    case TIMeetings: return ACol >= 1 && ACol <= 3;
    case TIRoomNames: return ACol != 4;
    case TIClassInformation: return CanEditClassInformation(asg, ACol, ARow);
    case TIClassNames: return ACol == 2 || ACol == 3 || (ACol >= 7 && ACol <= 9);
    // A cell is open only when the one to its right has text. The column test comes first so that
    // no cell beyond the last column is read.
    case TIBands: return ACol < asg->ColCount() - 1 && !asg->Cells(ACol + 1, ARow).isEmpty();
    // Only odd rows take typing.
    case TIRURs: return (ACol == 1 || ACol == 2) && ARow % 2 == 1;
    case TIAdjacentAllocations: return ACol >= 1 && ACol <= 9 && ARow >= 1;
    // Columns with a heading are locked here; only those with a blank heading are open.
    case TIYardDutySessionsAndLoads: return Heading(asg, ACol).isEmpty();
    case TIYardDutySessionNames: return ACol >= 1 && YardDutyList()->Count() > 0;
    case TIRequirements: {
      const QString heading = Heading(asg, ACol);
      return heading != "Result" && heading != "Remarks";
    }
    case TPGroupsUnavailable: return ACol == 4;
    case TPTeachersUnavailable: return ACol == 4 || ACol == 5;
    case TPRoomsUnavailable:
    case TPMeetingsUnavailable:
    case TRPublishHistory: return ACol == asg->ColCount() - 1;
    default: return true;
  }
}

// --- Combo editors -----------------------------------------------------------------------------------

namespace {

void FillTeachers(TAdvStringGrid* asg) { TeacherList()->FillGridCombo(asg, GetNameFormat(lfTeacherTD), false); }

// Fills the list for one of a class's four rows, which are teacher, faculty, room and class name
// in that order. Row 12 gives position 5 / 4 = 1 and remainder 1, the faculty of the second class.
// The caller must pass a row of 7 or more, or the division would not give a valid position.
void ClassInformationCombo(TAdvStringGrid* asg, int ACol, int ARow) {
  TClassGroupTD* group = ClassInformationGroup(ACol);
  const int position = (ARow - 7) / 4;
  const TClassTD* cls = group ? group->ListClasses().Items(position) : nullptr;
  // No class at this position means no list at all, not even the blank item.
  if (!cls) return;
  switch ((ARow - 7) % 4) {
    case 0:
      if (const TFacultyTD* faculty = cls->GetFaculty()) {
        const int format = GetNameFormat(lfTeacherTD);
        for (const TTeacherTD* teacher : faculty->_ListTeachers) asg->AddComboString(teacher->NameFormat(format));
        // The faculty's own teachers come first, and the others follow below a dividing line that
        // is added only when there are others. A class without a faculty gets the plain teacher
        // list.
        if (TeacherList()->Count() > faculty->_ListTeachers.Count()) {
          asg->AddComboString("-----");
          for (const TTeacherTD* teacher : TeacherList()->Records())
            if (faculty->_ListTeachers.IndexOf(teacher) < 0) asg->AddComboString(teacher->NameFormat(format));
        }
      } else {
        FillTeachers(asg);
      }
      break;
    case 1: FacultyList()->FillGridCombo(asg, GetNameFormat(lfFacultyTD), false); break;
    case 2:
      // The class's student count goes along to the room list.
      RoomList()->FillGridComboRooms(asg, GetNameFormat(lfRoomTD), cls->GetNoStudentsTimetabledLesson());
      break;
    default:
      ClassNameList()->FillGridCombo(asg, GetNameFormat(lfClassNameTD), false);
      asg->SetComboAutoComplete(false);
      break;
  }
  // The blank item is put in front once the list is complete, whichever row was filled.
  QStringList items = asg->ComboItems();
  items.prepend(" ");
  asg->SetComboItems(items);
}

}  // namespace

// Fills the combo list for a cell; cells not named here get no items from this function.
void CreateComboBoxTD(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  switch (CurrentTask()) {
    case TIParametersGeneral:
      if (ACol == 1 && ARow == 11) asg->SetComboItems(NoYes());
      break;
    case TIAllocationSpreadConstraints:
      if (ACol == 2 && (ARow > 1 || DayList()->Count() >= 10)) asg->SetComboItems(NoYes());
      break;
    case TIRollClassNames:
      if (ACol == 3) {
        // The empty first item lets a roll class be left without a year level.
        asg->AddComboString(QString());
        YearLevelList()->FillGridCombo(asg, 0, false);
      }
      break;
    case TITeacherNames: {
      const int field = TeacherNamesFieldOfColumn(ACol);
      // The columns are recognised by field, as they are in CanEditTD.
      if (field == tnTitle) TeacherList()->FillGridComboWithSalutations(asg);
      if (field == tnPdsOff || field == tnConscPds) asg->SetComboItems(NoYes());
      break;
    }
    case TIUnscheduledDuties:
      if (ACol == 4) {
        asg->AddComboString(QString());
        FillTeachers(asg);
      }
      break;
    case TIClassInformation:
      if (ARow >= 7) ClassInformationCombo(asg, ACol, ARow);
      break;
    case TIClassNames:
      if (ACol == 7) FillGridBOSClasses(asg);
      break;
    case TPTeachersUnavailable:
      if (ACol == 4) asg->SetComboItems({"U", "N"});
      break;
    default: break;
  }
}

// --- New rows ----------------------------------------------------------------------------------------

namespace {

// Writes the starting values of a new teacher as cell text, from which AddTeacherFromRow later
// reads them. Fields without a column are passed over.
void PrepareTeacherRow(TAdvStringGrid* asg, int ARow) {
  const auto put = [asg, ARow](int field, const QString& text) {
    const int col = TeacherNamesColumnOfField(field);
    if (col >= 0 && col < asg->ColCount()) asg->SetCells(col, ARow, text);
  };
  const TMiscTD* misc = GetMiscTD();
  // The proposed load starts from the timetable's general setting, or 0 without that record.
  put(tnProposedLoad, DecimalWrite(misc ? misc->fTeacherProposedLoad : 0));
  for (int field : {tnActualAllot, tnActualLoad, tnDaysUnavailable, tnPdsUnavail}) put(field, "0");
  for (int field : {tnPropLoadPercent, tnMaxYDLoad, tnYDLoad}) put(field, "0.0");
  for (int field : {tnPdsOff, tnConscPds}) put(field, "No");
}

}  // namespace

// Fills the other cells of a new row when editing reaches a certain column, the title for teachers
// and mostly column 1 elsewhere. Calls for other columns change nothing, so later entries in the
// row are not overwritten.
void PrepareAutoInsertTD(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return;
  const auto put = [asg, ARow](int col, const QString& text) {
    // Columns that the grid does not have are skipped.
    if (col < asg->ColCount()) asg->SetCells(col, ARow, text);
  };
  const QString number = QString::number(ARow);
  switch (CurrentTask()) {
    case TIDayNames:
      if (ACol != 1) break;
      put(1, "Day" + number);
      put(2, "D" + number);
      // A new day takes the value of the day above, and the first day gets 1. Row 3, for example,
      // becomes "Day3", "D3" and the value from row 2.
      put(3, ARow == 1 ? QStringLiteral("1") : asg->Cells(3, ARow - 1));
      break;
    case TIRollClassNames:
      // The name starts as a copy of the code typed in column 1.
      if (ACol == 2) put(2, asg->Cells(1, ARow));
      break;
    case TIFacultyNames:
      if (ACol == 1) put(3, "0");
      break;
    case TITeacherNames:
      if (TeacherNamesFieldOfColumn(ACol) == tnTitle) PrepareTeacherRow(asg, ARow);
      break;
    case TIMeetings:
    case TIUnscheduledDuties:
      if (ACol == 1) put(3, "0.0");
      break;
    case TIRoomNames:
      if (ACol != 1) break;
      put(3, "0");
      if (NoSites() >= 2) put(6, "1");  // the site column is there only with two or more sites
      break;
    default: break;
  }
}

// --- Validation --------------------------------------------------------------------------------------

namespace {

// A blank title removes the spare field, so it is refused while teachers still have data in that
// field. Other titles only go through the character check.
bool ValidateSpareFieldTitle(int n, const QString& Value) {
  if (!strTrim(Value).isEmpty()) return CharCheck(Value, ch15);
  if (!TeacherList()->IfSpareField(n)) return true;
  const QString number = QString::number(n);
  Refuse("There are teachers with data entered in Teacher Spare Field " + number + " in " +
         BranchLabelFromTaskTD(TITeacherNames) + ". Remove the data from the Spare Field " + number +
         " column before deleting the field.");
  return false;
}

bool ValidateParametersGeneral(int ACol, int ARow, const QString& Value) {
  if (ACol != 1) return true;
  switch (ARow) {
    case 2:
    case 3:
    // Rows 2 to 4 hold the titles of spare fields 1 to 3.
    case 4: return ValidateSpareFieldTitle(ARow - 1, Value);
    case 6: return FloatRange2DecPosCheck(Value, 0, kLoadMax);
    case 7: return NumberCheck(Value, 0, 500);
    case 8: return NumberCheck(Value, 0, 4);
    case 10: return NumberCheck(Value, 1, 4);
    default: return true;
  }
}

bool ValidateDayNames(int ACol, const QString& Value) {
  switch (ACol) {
    // The second check runs only when the first has passed.
    case 1: return CharCheck(Value, ch80m) && CharCheck(Value, chDup);
    case 2: return CharCheck(Value, ch15m) && CharCheck(Value, chDup);
    case 3: return NumberCheck(Value, 1, 36);
    default: return true;
  }
}

// The view chosen in the header decides what the cells mean, so the same cell is judged
// differently in each. Views not named accept any text.
bool ValidatePeriodDetails(const QString& Value) {
  switch (HeaderView()) {
    case 0: return CharCheck(Value, ch80m);
    case 1: return CharCheck(Value, ch2m);
    case 2: return FloatRange2DecPosCheck(Value, 0, 100000);
    case 7: {
      QTime time;
      // A blank cell is allowed and stands for no time.
      if (strTrim(Value).isEmpty() || TryStrToTime(strTrim(Value), time)) return true;
      Refuse(Value + " is not a valid time. Click cell to select a suitable time");
      return false;
    }
    default: return true;
  }
}

bool ValidateAllocationPeriodConstraints(int ACol, int ARow, const QString& Value) {
  if (ACol != 2) return true;
  if (ARow == 1) return NumberCheck(Value, 0, 4);
  // Either 0 or a value from 3 to the longest day's periods: with 8 periods, 0 and 3 to 8 pass.
  // The inner max keeps the range from turning upside down when no day has 3 periods; then only 0
  // and 3 pass.
  if (ARow == 2) return strTrim(Value) == "0" || NumberCheck(Value, 3, std::max(3, MaxNoPeriodInDay()));
  return true;
}

// Judges by field, so the result doesn't depend on the order of the columns. Fields without a case
// accept any text.
bool ValidateTeacherNames(int ACol, const QString& Value) {
  switch (TeacherNamesFieldOfColumn(ACol)) {
    case tnTitle: return CharCheck(Value, ch15);
    case tnCode: return CharCheck(Value, ch15m);
    case tnFamilyName: return CharCheck(Value, ch80m);
    case tnFirstName:
    case tnMiddleName:
    case tnSpare1:
    case tnSpare2:
    case tnSpare3: return CharCheck(Value, ch80);
    case tnProposedLoad:
    case tnMaxYDLoad: return FloatRange2DecPosCheck(Value, 0, kLoadMax);
    case tnDaysUnavailable: return NumberCheck(Value, 0, 20);
    case tnPdsUnavail: return NumberCheck(Value, 0, 720);
    case tnEmail: return CharCheck(Value, ch255);
    default: return true;
  }
}

bool ValidateRoomNames(int ACol, const QString& Value) {
  switch (ACol) {
    case 1: return CharCheck(Value, ch80m);
    case 2: return CharCheck(Value, ch15m);
    case 3: return NumberCheck(Value, 0, 10000);
    case 5:
      if (Value.size() <= 255) return true;
      Refuse(QString());  // refused without a message, nor an earlier one
      return false;
    // The site number may not exceed the number of sites in the timetable's settings.
    case 6: return NumberCheck(Value, 1, NoSites());
    default: return true;
  }
}

// A subject code is judged against the class code of its row; the notes never refuse it.
void NoteSubjectCodeLength(int ARow, const QString& Value) {
  const TClassNameTD* className = ClassNameList()->Item(ARow - 1);
  if (!className) return;
  // With a class code of 7 characters, a subject code of 2 to 7 passes silently, 1 gives a
  // difference of 6 and the second note, and 8 gives -1 and the first.
  const int difference = className->fCode.size() - Value.size();
  if (difference < 0)
    ShowInfo("The subject code should be of a length equal to the class code or less by no more than five "
             "characters (the difference being the class suffix). This subject code is longer than the class code.");
  else if (difference > 5)
    ShowInfo("The subject code should be of a length less than the class code by no more than five characters "
             "(the difference being the class suffix).");
}

bool ValidateClassNames(int ACol, int ARow, const QString& Value) {
  if (ACol == 2) {
    if (!CharCheck(Value, ch15m)) return false;
    // The note appears only for a code that has been accepted.
    NoteSubjectCodeLength(ARow, Value);
    return true;
  }
  if (ACol == 3 || (ACol >= 7 && ACol <= 9)) return CharCheck(Value, ch80);
  return true;
}

// Keeps the group letters of a band rising strictly from left to right. Between C and F, only D
// and E are accepted.
bool ValidateBands(TAdvStringGrid* asg, int ACol, int ARow, const QString& Value) {
  if (ACol < 2) return true;
  // Column 2 may also hold "0" in place of a letter.
  if (!(ACol == 2 && Value == "0") && !CharCheck(Value, chBlck)) return false;
  const int letter = NumberFromLetter(Value);
  const QString next = asg->Cells(ACol + 1, ARow);
  // An empty cell to the right sets no upper limit.
  if (ACol + 1 < asg->ColCount() && !next.isEmpty() && letter >= NumberFromLetter(next)) {
    Refuse("Enter group letter (case-sensitive) prior to " + next);
    return false;
  }
  const QString previous = asg->Cells(ACol - 1, ARow);
  // Column 2 is the first with a letter, so only later columns are compared with the one before.
  if (ACol >= 3 && letter <= NumberFromLetter(previous)) {
    Refuse("Enter group letter (case-sensitive) after to " + previous);
    return false;
  }
  return true;
}

bool ValidateAdjacentAllocations(int ACol, int ARow, const QString& Value) {
  if (ACol == 1) return CharCheck(Value, ch80m);
  const TAdjacentAllocationTD* rule = AdjacentAllocationTDObj(ARow);
  if (!rule || ACol < 2 || ACol > 8) return true;
  // The periods not yet taken up by the rule's own runs; negative when the runs need more than
  // there are.
  const int free = rule->NoPeriodsFromGroupList() - rule->AdjacentPeriods();
  if (ACol == 8) {
    if (strTrim(Value).isEmpty() || strTrim(Value) == "0") return true;
    // The range starts at 5 and ends at the present value, or 5 if that is lower, plus the free
    // periods: a present value of 6 with 2 free allows 5 to 8.
    const int most = std::max(5, TAdjacentAllocationTD::GetMoreFourPeriods(rule)) + std::max(0, free);
    return NumberCheck(Value, 5, most);
  }
  struct TRun {
    int length;
    int count;
  };
  // The order must match columns 2 to 7, because the column picks the entry; the tests above leave
  // just those columns.
  const TRun runs[] = {{2, rule->fDoubles},    {3, rule->fTriples},      {4, rule->fQuads},
                       {2, rule->fTwoPeriods}, {3, rule->fThreePeriods}, {4, rule->fFourPeriods}};
  const TRun& run = runs[ACol - 2];
  // The periods of the present runs are added back, as the new count replaces them: 5 free periods
  // and 2 triples allow (5 + 6) / 3 = 3 triples. The result is kept from going below 0.
  return NumberCheck(Value, 0, std::max(0, (free + run.count * run.length) / run.length));
}

bool ValidateYardDutySessionsAndLoads(const QString& Value) {
  if (strTrim(Value).isEmpty()) return true;
  // Both tests must pass, the form of the number first and then its range.
  return CharCheck(Value, ch2DecPos) && NumberCheck(Value, 0, 1000);
}

// For grids with name and code in columns 1 and 2, in either order. The code column is 3 -
// nameCol, so name column 2 puts the code in column 1. Further columns are accepted.
bool ValidateNameAndCode(int ACol, const QString& Value, TCharCheck name, TCharCheck code, int nameCol) {
  if (ACol == nameCol) return CharCheck(Value, name);
  if (ACol == 3 - nameCol) return CharCheck(Value, code);
  return true;
}

}  // namespace

// Judges a finished entry by task; false refuses it, and tasks or columns without a rule accept
// what is typed.
bool CellValidateTD(int ACol, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return true;
  switch (CurrentTask()) {
    case TIParametersGeneral: return ValidateParametersGeneral(ACol, ARow, Value);
    case TIDayNames: return ValidateDayNames(ACol, Value);
    case TIPeriodDetails: return ValidatePeriodDetails(Value);
    case TIAllocationPeriodConstraints: return ValidateAllocationPeriodConstraints(ACol, ARow, Value);
    case TIYearLevelCodes: return ACol != 1 || CharCheck(Value, ch15m);
    case TIRollClassNames:
    case TIRURs: return ValidateNameAndCode(ACol, Value, ch80m, ch15m, 2);
    case TIFacultyNames:
      switch (ACol) {
        case 1: return CharCheck(Value, ch80m);
        case 2: return CharCheck(Value, ch15m);
        case 3: return CharCheck(Value, chNoPos);
        // "Nil" has to pass, as SetDefaultValueTD puts it in this column for a blank or zero load.
        case 7: return strTrim(Value) == "Nil" || FloatRange2DecPosCheck(Value, 0, kLoadMax);
        default: return true;
      }
    case TIFacultyGroups:
    case TIYardDutySessionNames: return ValidateNameAndCode(ACol, Value, ch80m, ch15m, 1);
    case TITeacherNames: return ValidateTeacherNames(ACol, Value);
    case TIMeetings:
      if (ACol == 3) return FloatRange2DecPosCheck(Value, 0, 100000);
      return ValidateNameAndCode(ACol, Value, ch80m, ch15m, 1);
    case TIUnscheduledDuties:
      if (ACol == 3) return FloatRange2DecCheck(Value, -720000, 720000);
      return ValidateNameAndCode(ACol, Value, ch80m, ch15m, 1);
    case TIRoomNames: return ValidateRoomNames(ACol, Value);
    case TIClassInformation: {
      const auto validate = TaskUnitEditSlots(TIClassInformation).CellValidateClassinfo;
      // Until the unit has bound its check, entries are accepted.
      return !validate || validate(ACol, ARow, Value);
    }
    case TIClassNames: return ValidateClassNames(ACol, ARow, Value);
    case TIMRCGs: return ValidateNameAndCode(ACol, Value, ch80, ch15, 2);
    case TIBands: return ValidateBands(asg, ACol, ARow, Value);
    case TIAdjacentAllocations: return ValidateAdjacentAllocations(ACol, ARow, Value);
    case TIYardDutyAreaNames:
      if (ACol == 3) return NumberCheck(Value, 1, NoSites());
      return ValidateNameAndCode(ACol, Value, ch80m, ch2m, 2);
    case TIYardDutySessionsAndLoads: return ValidateYardDutySessionsAndLoads(Value);
    default: return true;
  }
}

// --- Normalising -------------------------------------------------------------------------------------

namespace {

// Reading the number and writing it back gives load entries one common form, however they were
// typed.
QString Hundredths(const QString& Value) { return DecimalWrite(DecimalRead(Value)); }

QString ClassInformationDefault(TAdvStringGrid* asg, int ARow, const QString& Value) {
  // The loads row is found by its label, as its position depends on the rows above it.
  if (strTrim(asg->Cells(0, ARow)) == "Loads") return Hundredths(Value);
  // Of a class's four rows only the last, the class name, is changed: rows 10, 14, 18 and so on.
  if (ARow < 7 || (ARow - 7) % 4 != 3) return Value;
  if (Value.isEmpty()) return "< Nil >";
  // Typed text is adjusted only when class names are shown in format 0; in other formats it stays
  // as entered.
  if (GetNameFormat(lfClassNameTD) == 0) return CharAdjust(Value, ch15, true);
  return Value;
}

}  // namespace

// Returns the text a cell should show after an entry, without storing anything. Load columns are
// rewritten in the common number form, and the rest mostly comes back unchanged.
QString SetDefaultValueTD(int ACol, int ARow, const QString& Value, bool Valid) {
  (void)Valid;
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return Value;
  switch (CurrentTask()) {
    case TIParametersGeneral: return ACol == 1 && ARow == 6 ? Hundredths(Value) : Value;
    case TIPeriodDetails:
      // Only the loads view is rewritten, and its fixed cells are left as they are.
      return HeaderView() == 2 && !asg->IsFixedCell(ACol, ARow) ? Hundredths(Value) : Value;
    case TIFacultyNames:
      if (ACol != 7) return Value;
      // A blank or "0" means no load of its own and is shown as "Nil".
      return strTrim(Value).isEmpty() || strTrim(Value) == "0" ? QStringLiteral("Nil") : Hundredths(Value);
    case TITeacherNames: {
      const int field = TeacherNamesFieldOfColumn(ACol);
      return field == tnProposedLoad || field == tnMaxYDLoad ? Hundredths(Value) : Value;
    }
    case TIMeetings:
    case TIUnscheduledDuties: return ACol == 3 ? Hundredths(Value) : Value;
    case TIClassInformation: return ClassInformationDefault(asg, ARow, Value);
    // A blank stays blank, so that no entry is not turned into a zero load.
    case TIYardDutySessionsAndLoads: return Value.isEmpty() ? Value : Hundredths(Value);
    default: return Value;
  }
}

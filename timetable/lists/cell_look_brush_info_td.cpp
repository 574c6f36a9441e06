// Backgrounds of the information-stage displays.
#include <QStringList>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace LookTD {
namespace {

using Slot = TCellLookSlotsTD::TColourRule;

// A rule that has not been set leaves the cell in the colour it came in with, so tasks that rely
// on a slot still draw before it is filled.
TColor FromSlot(const Slot& slot, const TCell& c) { return slot ? slot(c.asg, c.col, c.row, c.text, c.colour) : c.colour; }

// Empty is pale green, a repeat in the column red, anything else open for input.
TColor KeyColumn(const TCell& c) {
  // Emptiness is tested first, so several blank cells in one column stay pale green and are never
  // reported as repeats of each other.
  if (c.Empty()) return cPaleGreen;
  return c.DupInColumn() ? cRed : clInfoBk;
}

// A null group keeps the incoming colour, which lets callers hand over the result of a lookup
// without checking it.
TColor Group(const TClassGroupTD* group, const TCell& c, bool brush = true) {
  return group ? GroupColour(group, brush) : c.colour;
}

TColor ParametersGeneral(const TCell& c) {
  // Column 1, rows 2 to 4 must differ from one another: row 3, for instance, is compared with rows
  // 2 and 4. Blank cells skip the test, and a match wins over the editability colour below.
  if (c.col == 1 && c.row >= 2 && c.row <= 4 && !c.Empty())
    for (int r = 2; r <= 4; ++r)
      if (r != c.row && Str::SameTextLocale(c.At(1, r), c.Trimmed())) return cRed;
  // The grid's own edit rule decides the colour, so what looks open for input follows what can be
  // edited. With no rule set, the cell takes the button face colour.
  const auto& canEdit = GridRules(TD).CanEdit;
  return canEdit && canEdit(c.asg, c.col, c.row) ? clInfoBk : clBtnFace;
}

// A period that does not exist counts as not flagged. The caller passes only views 3 to 6, so the
// default branch stands for view 6.
bool PeriodFlag(const TDayTD* day, int periodNo, int view) {
  const TPeriodTD* period = PeriodObjFromDayAndPeriodNo(day, periodNo);
  if (!period) return false;
  switch (view) {
    case 3: return period->GetSiteMove();
    case 4: return period->GetDoubles();
    case 5: return period->GetTriples();
    default: return period->GetQuadruples();
  }
}

// The header view decides what a column means, while outside view 7 the row is the day number.
// Each view must therefore be settled before the general test against the day's period count
// further down.
TColor PeriodDetails(const TCell& c) {
  const int view = HeaderView();
  const TDayTD* day = DayTDObj(c.row);
  const int periods = TDayTD::PeriodsOf(day);
  // This view returns before any period limit applies. Its rows go in threes: 1, 4, 7 and so on
  // take the fixed colour, and the two after each are open.
  if (view == 7) {
    if (c.row % 3 == 1) return c.Fixed();
    return QuickEditActive() ? cPaleBlue : clInfoBk;
  }
  if (view >= 3 && view <= 6) {
    // Gives 1 for views 3 and 4, 2 for view 5 and 3 for view 6. On a day of 8 periods, view 5
    // leaves columns 1 to 6 open, and column 1 shows the flag stored on period 3.
    const int run = view <= 4 ? 1 : view - 3;  // the later periods the flag is read from
    if (c.col > periods - run) return c.Fixed();
    return PeriodFlag(day, c.col + run, view) ? cYellow : clInfoBk;
  }
  if (c.col > periods) return c.Fixed();
  if (view != 0 && view != 1) return clInfoBk;
  // A repeat within the same day is tested before the clash with yard duty sessions, so red wins
  // over blue when both hold.
  if (c.DupInRow()) return cRed;
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!sessions || c.Empty()) return clInfoBk;
  // View 0 compares names and view 1 codes, against the sessions of this row's day only.
  // YardDutySessionNames makes the same check from the other side, so the two should change
  // together.
  if (view == 0 ? sessions->IfNameOnDay(c.Trimmed(), day) : sessions->IfCodeOnDay(c.Trimmed(), day)) {
    Legend(2, DuplicateSessionLegend(TIYardDutySessionNames), cBlue, cWhite);
    return cBlue;
  }
  return clInfoBk;
}

TColor YardDutySessionNames(const TCell& c) {
  if (c.col != 1 && c.col != 2) return clInfoBk;
  if (c.DupInColumn()) return cRed;
  const TPeriodTDList* periods = PeriodList();
  if (!periods || c.Empty()) return clInfoBk;
  // Rows here are sessions, so the day comes from the current selection and not from the row as in
  // PeriodDetails.
  const TDayTD* day = TheDayTDObj();
  if (c.col == 1 ? periods->IfNameOnDay(c.Trimmed(), day) : periods->IfCodeOnDay(c.Trimmed(), day)) {
    Legend(2, DuplicateSessionLegend(TIPeriodDetails), cBlue, cWhite);
    return cBlue;
  }
  return clInfoBk;
}

// The column is first translated to a field, so the rules follow a field to whichever column it
// occupies. Fields without a rule of their own get the input colour from column 2 on.
TColor TeacherNames(const TCell& c) {
  TColor colour = c.col >= 2 ? clInfoBk : c.colour;
  switch (TeacherNamesFieldOfColumn(c.col)) {
    case tnFullName:
    case tnCode:
      return c.DupInColumn() ? cRed : colour;
    case tnPdsUnavail:
      return clInfoBk;
    case tnActualAllot:
      return c.Number() > PeriodsInCycle() ? cRose : c.Fixed();
    case tnActualLoad:
      return c.Trimmed().endsWith(QLatin1String("(Fclty)")) ? cRose : c.Fixed();
    case tnPropLoadPercent: {
      if (c.Number() >= 101) return cRose;
      // Exactly 100 needs a second look: it turns rose only if the teacher has no proposed load
      // but LoadInfo is at least 1. With a proposed load of 20 it keeps the fixed colour, as does
      // anything below 100.
      if (c.Number() != 100) return c.Fixed();
      const TTeacherTD* teacher = TeacherTDObj(sgCol0Number(c.asg, c.row));
      return teacher && teacher->GetLoadProposed() <= 0 && teacher->LoadInfo() >= 1 ? cRose : c.Fixed();
    }
    case tnYDLoad: {
      const int maxCol = TeacherNamesColumnOfField(tnMaxYDLoad);
      // The maximum may have no column in the current layout, and then there is nothing to compare
      // the load with.
      if (maxCol < 0) return colour;
      // Only a load above the maximum is marked: 2.5 against 2 is rose, 2 against 2 is not.
      return DecimalRead(c.At(maxCol, c.row)) < c.Hundredths() ? cRose : c.Fixed();
    }
    default:
      return colour;
  }
}

TColor ClassNames(const TCell& c) {
  if (c.col < 2) return c.colour;
  // With preset class codes in force, a code missing from the subject codes list is yellow. The
  // check is skipped when the list is absent or the cell is blank.
  if (c.col == 2 && RegT->fPreSetClassCodes && RegT->fSLSubjectCodesFile && !c.Empty() &&
      Str::ControlIndexOf(*RegT->fSLSubjectCodesFile, c.Trimmed()) < 0)
    return cYellow;
  // This comparison respects case, so codes that differ only in case are not repeats. It must
  // precede the next line, which gives column 4 the fixed colour.
  if (c.col == 4 && sgDuplicateInColumnCaseSensitive(c.asg, c.text, c.col, c.row)) return cRed;
  return (c.col >= 4 && c.col <= 6) || c.col >= 10 ? c.Fixed() : clInfoBk;
}

bool OtherRURWith(const TRURTD* rur, bool code) {
  const TRURTDList* list = RURTDList;
  if (!list) return false;
  const QString own = code ? rur->GetCode() : rur->GetName();
  // The record itself is skipped by address, as it would otherwise always match its own code or
  // name.
  for (const TRURTD* other : list->Records())
    if (other != rur && Str::SameTextAscii(code ? other->GetCode() : other->GetName(), own)) return true;
  return false;
}

// Each record takes two rows. Odd rows hold the code in column 1 and the name in column 2, both
// checked for repeats; even rows carry the room check. A row without a record keeps its colour.
TColor RURs(const TCell& c) {
  const auto& find = CellLookSlotsTD().FindRURNo;
  const TRURTD* rur = find ? RURTDObj(find(c.row)) : nullptr;
  if (!rur) return c.colour;
  if (c.row % 2 == 1) {
    if ((c.col == 1 || c.col == 2) && OtherRURWith(rur, c.col == 1)) return cRed;
    return clInfoBk;
  }
  // The rooms must offer enough periods over the whole cycle: 2 rooms in a 30-period cycle cover
  // 60, so a need of 61 turns blue and 60 does not.
  if (c.col == 2 && rur->_ListRooms.Count() * PeriodsInCycle() < rur->NoPeriods()) return cBlue;
  return c.colour;
}

TColor AdjacentAllocations(const TCell& c) {
  if (c.col == 1) return c.DupInColumn() ? cRed : clInfoBk;
  if (c.col <= 9) return clInfoBk;
  if (c.col == 10) return c.Fixed();
  if (c.col == 11) {
    // Zero needs its own test, because the comparison below would accept it: 5 in column 10 is at
    // least 0. Otherwise column 11 is red once it exceeds column 10, whose unreadable text counts
    // as 0.
    if (c.Trimmed() == QLatin1String("0")) return cRed;
    return Str::StrToIntDef(c.At(10, c.row), 0) >= c.Number() ? c.Fixed() : cRed;
  }
  return c.Empty() ? clWindow : Group(GroupOfText(c.text), c);
}

// Colours depend on the wording of the messages in the sheet, so a reworded message loses its
// colour until the text here is changed too. Only column 10 ignores case.
TColor StudentFilesImport(const TCell& c) {
  const QString t = c.Trimmed();
  switch (c.col) {
    case 1:
      if (t == QLatin1String("ok to import")) return cYellow;
      return t == QLatin1String("Not to be imported") ? cRed : c.colour;
    case 2: return t.endsWith(QLatin1String("not selected")) ? cRed : c.colour;
    case 5: return t.endsWith(QLatin1String("be unique")) ? cRed : c.colour;
    case 10:
      for (const char* word : {"not recorded", "One or more classes", "exceed"})
        if (t.contains(QLatin1String(word), Qt::CaseInsensitive)) return cRed;
      return c.colour;
    default: return c.colour;
  }
}

bool RequirementGroupSheet() {
  const auto& sheet = CellLookSlotsTD().theFileNo;
  // An unset slot gives file number 0, which is not a group sheet. Number 12 is deliberately
  // outside the accepted set of 10, 11 and 13 to 15.
  const int n = sheet ? sheet() : 0;
  return n == 10 || n == 11 || (n >= 13 && n <= 15);
}

TColor Requirements(const TCell& c) {
  if (c.Under("Result")) {
    // The empty row an empty sheet shows for its first entry holds no result at all.
    if (c.text.isEmpty()) return clInfoBk;
    const QString t = c.Trimmed();
    if (t == QLatin1String("Achieved") || t == QLatin1String("Approved")) return cGreen;
    if (t == QLatin1String("Alternative Used")) return cPurple;
    if (t == QLatin1String("Compromised")) return cMaroon;
    if (t == QLatin1String("Data Not Completed")) return cPaleGreen;
    // Any other wording counts as a failed result, including a cell that holds only spaces, since
    // the test above looks at the untrimmed text.
    return cRed;
  }
  if (c.Under("Remarks")) return c.Fixed();
  if (RequirementGroupSheet() && c.Under("Group") && !c.Empty()) return Group(GroupOfText(c.text), c);
  return clInfoBk;
}

// The rules of the data cells.
std::optional<TColor> DataRule(TTaskTD task, const TCell& c) {
  // Only data cells reach this switch. An empty result means the task has no rule here, and the
  // caller then keeps the cell's colour.
  const auto& unit = CellLookSlotsTD();
  switch (task) {
    case TIParametersGeneral: return ParametersGeneral(c);
    case TIDayNames: return c.col <= 2 ? KeyColumn(c) : clInfoBk;
    case TIPeriodDetails: return PeriodDetails(c);
    case TIYearLevelCodes: return c.col == 1 && c.DupInColumn() ? cRed : c.col == 1 ? clInfoBk : c.colour;
    case TIRollClassNames:
      // The year level can be entered only once at least one year level exists to choose from.
      if (c.col == 3) return YearLevelTDList && YearLevelTDList->Count() > 0 ? clInfoBk : c.Fixed();
      if (c.col == 4) return c.Fixed();
      if (c.col <= 2 && c.DupInColumn()) return cRed;
      return c.col == 1 && c.Empty() ? cPaleGreen : clInfoBk;
    case TIFacultyNames:
      // The last row is settled first, so text in it is never marked as a repeat.
      if (c.row == c.RowCount() - 1) return c.Fixed();
      if (c.col <= 2 && c.DupInColumn()) return cRed;
      return c.col <= 2 || c.col == 7 ? clInfoBk : c.Fixed();
    case TIFacultyGroups: return c.col <= 2 ? KeyColumn(c) : clWindow;
    case TIFacultyGroupList: return c.Fixed();
    case TITeacherNames: return TeacherNames(c);
    case TITeachersCompareFiles: return FromSlot(unit.BrushColorTeachersCompareFiles, c);
    case TIMeetings:
      if (c.col > 3) return c.colour;
      if (c.col <= 2 && c.Empty()) return cPaleGreen;
      return c.col == 2 && c.DupInColumn() ? cRed : clInfoBk;
    case TIUnscheduledDuties:
      if (c.col <= 2 && c.Empty()) return cPaleGreen;
      return c.col == 2 && c.DupInColumn() ? cRed : clInfoBk;
    // A trailing space in the text is the mark for red, so the raw text must be tested; trimming
    // would lose it.
    case TITeacherFaculties: return c.text.endsWith(QLatin1Char(' ')) ? cRed : c.colour;
    case TIRoomNames:
      if (c.col <= 2) return KeyColumn(c);
      if (c.col == 4) return c.Number() > PeriodsInCycle() ? cRose : c.Fixed();
      return clInfoBk;
    case TIStudentFiles:
      if (c.col != 4 || c.Empty()) return c.colour;
      if (c.Trimmed() == QLatin1String("No student data")) return cRed;
      return c.text.contains(QLatin1String(". Important: A")) ? cBlue : cYellow;
    case TIStudentList: return (c.Under("Code") || c.Under("Student")) && c.DupInColumn() ? cRed : clBtnFace;
    case TIStudentFilesImport: return StudentFilesImport(c);
    case TIClassInformationShowAll:
      // The last column keeps its colour: with 6 columns, that is column 5.
      if (c.col > c.ColCount() - 2) return c.colour;
      // A cell can stand for several groups, and the first of them supplies the colour.
      return Group(FirstOfMultiGroup(ShowAllGroup(c)), c);
    case TIClassDetails:
      if (c.col == 8 && c.text.contains(QLatin1String("Seat"))) {
        Legend(1, "Seat deficit", cRed, cWhite);
        return cRed;
      }
      return c.Fixed();
    case TIClassNames: return ClassNames(c);
    case TIMRCGs:
      if (c.col <= 2) return clInfoBk;
      return c.Empty() ? c.colour : Group(GroupOfText(c.text), c);
    case TIBands:
      if (c.col < 2) return c.colour;
      // A filled cell is open only if its right neighbour is filled too. With entries in columns
      // 2, 3 and 4, the first two are open and the last is fixed. The column limit keeps the
      // neighbour inside the grid.
      return !c.Empty() && c.col < c.ColCount() - 1 && !c.At(c.col + 1, c.row).isEmpty() ? clInfoBk : c.Fixed();
    case TIRURs: return RURs(c);
    case TIAdjacentAllocations: return AdjacentAllocations(c);
    case TIGroupsSameColour:
      if (c.col != 1) return c.Fixed();
      // The group code is the part of column 2 before " (", so "10A (3)" looks up "10A".
      return Group(GroupOfCode(c.At(2, c.row).section(QStringLiteral(" ("), 0, 0)), c);
    case TITeacherFacultyLoads:
      if (c.col == 3 && !c.Empty() && DecimalRead(c.At(2, c.row)) < c.Hundredths()) return cRose;
      return c.Fixed();
    case TITeacherLoadsOutsideFaculty:
    case TIClassesWithoutTeachers:
    case TIClassesMoreOneTeacher:
    case TICompositeClasses:
    case TIRoomsByFaculty:
      return c.Fixed();
    case TIYardDutyAreaNames: return c.col <= 2 ? KeyColumn(c) : clInfoBk;
    case TIYardDutySessionNames: return YardDutySessionNames(c);
    case TIRequirements: return Requirements(c);
    default: return std::nullopt;
  }
}

}  // namespace

// The tasks in this first switch have their own row and column limits and may colour headings, so
// they are settled before the data cell test that guards DataRule.
TColor BrushInfoTD(TTaskTD task, const TCell& c) {
  switch (task) {
    case TIAllocationPeriodConstraints:
      if (c.row < 1) return c.colour;
      return c.col == 2 ? clInfoBk : c.Fixed();
    case TIAllocationSpreadConstraints:
      if (c.col < 2 || c.row < 1) return c.colour;
      // With fewer than 10 days, row 1 is shown as fixed; from 10 days on it is open like the rows
      // below it.
      return c.row == 1 && DayList() && DayList()->Count() < 10 ? c.Fixed() : clInfoBk;
    case TIStudentsToClasses:
      if (c.col < 1) return c.colour;
      if (c.row == 0) return sgDuplicateStartTextInRow(c.asg, c.text, c.col, 0) ? cRed : c.colour;
      // A heading that begins with a space marks its whole column as fixed, so headings must not
      // be trimmed.
      return c.asg->CellRef(c.col, 0).startsWith(QLatin1Char(' ')) ? c.Fixed() : c.colour;
    case TIYardDutySessionsAndLoads:
      return FromSlot(CellLookSlotsTD().BrushColorYardDutySessionsAndLoads, c);
    case TIClassInformation:  // the heading row takes each group's colour
      return c.col >= 1 ? FromSlot(CellLookSlotsTD().BrushColorClassInformation, c) : c.colour;
    default:
      break;
  }
  if (!c.Data()) return c.colour;
  return DataRule(task, c).value_or(c.colour);
}

}  // namespace LookTD

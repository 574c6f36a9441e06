// Backgrounds of the processing and report displays.
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"

namespace LookTD {
namespace {

TColor FromSlot(const TCellLookSlotsTD::TColourRule& slot, const TCell& c) {
  return slot ? slot(c.asg, c.col, c.row, c.text, c.colour) : c.colour;
}

// Periods count from 1 at the first column after the fixed ones: with 2 fixed columns, column 2 is
// period 1 and column 11 is period 10.
int PeriodOfCol(const TCell& c) { return c.col - c.FixedCols() + 1; }
// The lower limit keeps out the fixed columns, which would give period 0 or less; the upper one
// keeps out columns after the cycle's last period.
bool InPeriodCols(const TCell& c) { return c.col >= c.FixedCols() && PeriodOfCol(c) <= PeriodsInCycle(); }

// Row 0 of the blocked allocation grids: every tenth period stands out.
std::optional<TColor> TenthPeriod(const TCell& c, bool periodColsOnly) {
  // No value means the cell is not a period heading and the caller's own rules go on. Within the
  // heading row an answer is always given, even if it is just the incoming colour.
  if (c.row != 0 || c.col < c.FixedCols()) return std::nullopt;
  // Some grids have further columns after the last period, and these must not be striped as if
  // they were periods.
  if (periodColsOnly && !InPeriodCols(c)) return c.colour;
  return PeriodOfCol(c) % 10 == 0 ? cSilver : c.colour;
}

// Without a current record the count is 0, so no rows are set aside for rooms and any total above
// 0 exceeds it.
int RURRoomCount() {
  const TRURTD* rur = TheRURTDObj();
  return rur ? rur->_ListRooms.Count() : 0;
}

// The number of fixed rows tells two layouts apart: below 2, the letters in the cells give the
// colour; from 2 on, the group does, provided selected groups are being shown.
TColor OnOff(const TCell& c) {
  if (c.row < 1 || c.col < c.FixedCols()) return c.colour;
  const QString t = c.Trimmed();
  if (c.FixedRows() < 2) {
    if (t == QLatin1String("X") || t == QLatin1String("B")) return cRed;
    return t == QLatin1String("E") ? cYellow : c.colour;
  }
  if (!RegT->fShowSelectedGroups) return c.colour;
  const TClassGroupTD* group = OnOffGroup(c);
  return group ? GroupColour(group, true) : c.colour;
}

// The class being edited, as it stands in a period: its teacher or room there is other than blank.
bool EditedClassTakenInPeriod(const TCell& c, bool room) {
  const TClassTD* edited = TheClassTDObj;
  TPeriodTD* period = PeriodTDObj(PeriodOfCol(c));
  // The group is checked here because its roll class is read just below.
  if (!edited || !period || !edited->GetClassGroup()) return false;
  // The allocation is read from the class found by roll class and class code, not from the edited
  // object itself. If no such class is found, it counts as not taken.
  TClassTD* cls = ClassObjFromRollClassCodeAndClassCode(TBaseName::CodeOf(edited->GetClassGroup()->GetRollClass()),
                                                        TBaseName::CodeOf(edited->GetClassName()));
  if (!cls) return false;
  if (room) {
    const TRoomTD* r = cls->RoomFromPeriod(period);
    // Both null and the blank placeholder mean that no room is given; the teacher test below works
    // the same way.
    return r && r != RmBlank;
  }
  const TTeacherTD* t = cls->TeacherFromPeriod(period);
  return t && t != TchrBlank;
}

// Serves both edit grids. Row 1 holds the class's own periods, and each row below it is a room or
// a teacher. The first match wins, so the order of the tests sets which state shows when several
// hold.
TColor EditOnOff(const TCell& c, bool room) {
  if (c.col < (room ? c.FixedCols() : 6) || c.row < 1) return c.colour;
  if (c.row == 1) {
    if (c.Trimmed() != QLatin1String("A") || !EditedClassTakenInPeriod(c, room)) return c.colour;
    Legend(1, room ? "Class roomed" : "Teacher takes class", cYellow, clBlack);
    return cYellow;
  }
  // The position of the space carries meaning: "A " is yellow here, while " A" below is a clash.
  // The raw text must be compared, as trimming would make the two equal.
  if (c.text == QLatin1String("A ")) return cYellow;
  if (room && c.text == QLatin1String("T ")) {
    Legend(2, "Teacher takes another class (T)", cPaleBlue, clBlack);
    return cPaleBlue;
  }
  // From here on only periods marked "A" in row 1 count, so clashes and free places are not shown
  // where the class has no lesson.
  if (c.At(c.col, 1) != QLatin1String("A")) return c.colour;
  if (c.text == QLatin1String(" A")) {
    Legend(5, room ? "Room clash" : "Teacher clash", cRed, cWhite);
    return cRed;
  }
  // Any other text means the place is occupied in some other way, so only blank cells go on to the
  // availability colours.
  if (!c.text.isEmpty()) return cSilver;
  if (room) {
    const TRoomTD* r = RoomTDObj(sgCol0Number(c.asg, c.row));
    // With no class being edited, the deficit is worked out for 0 students.
    const int students = TheClassTDObj ? TheClassTDObj->GetNoStudentsTimetabledLesson() : 0;
    if (r && r->SeatDeficit(students) > 0) {
      Legend(4, "Room available but insufficient seats", cGreen, cWhite);
      return cGreen;
    }
  }
  // Reached only by a blank cell in a marked period, and for rooms only when no seat deficit was
  // found.
  Legend(3, room ? "Room available to take class" : "Teacher available to take class", cPaleGreen, clBlack);
  return cPaleGreen;
}

}  // namespace

// Columns before this one are the three leading ones, 0 to 2, and up to four optional ones. With
// two of those switched on, sessions start at column 5.
int FirstYardDutySessionCol() {
  int shown = 0;
  for (bool flag : {RegT->fTPYardDutyShowHideYDLoadColumn, RegT->fTPYardDutyShowHideNoYDColumn,
                    RegT->fTPYardDutyShowHideMaxYDLoadColumn, RegT->fTPYardDutyShowHideYDRemainingColumn})
    shown += flag ? 1 : 0;
  return 3 + shown;
}

// The two modes count differently: the list of all days is indexed from 0, while the lookup for a
// single day counts from 1. The first column after the fixed ones is thus item 0 or session 1.
TYardDutySessionTD* YardDutySessionOfCol(TAdvStringGrid* asg, int col) {
  if (RegT->fTPYardDutyShowAllDays) {
    const TYardDutySessionTDList* sessions = YardDutySessionList();
    return sessions ? sessions->Item(col - asg->FixedCols()) : nullptr;
  }
  return YardDutySessionObjFromDayObjAndCol(TheDayTDObj(), col - asg->FixedCols() + 1);
}

TColor BrushAllocateYardDuties(const TCell& c) {
  if (!c.Data()) return c.colour;
  // A blank in row 1 closes the whole column, before any teacher rule is looked at.
  if (c.At(c.col, 1).isEmpty()) return c.Fixed();
  TColor result = c.colour;
  // Row 1 has no teacher, and the lookup in later rows may find none, so every rule below that
  // needs one checks for null.
  const TTeacherTD* teacher = c.row >= 2 ? TeacherTDObj(sgCol0Number(c.asg, c.row)) : nullptr;
  const int firstSession = FirstYardDutySessionCol();
  if (c.row == 1) {
    if (c.Number() >= 1) result = cPaleGreen;
  } else if (c.col == 1) {
    result = c.row == c.asg->Row() ? cNameRow : c.Fixed();
  } else if (c.col == 2) {
    // Reaching the proposed load exactly is allowed: only a final load above it is marked.
    if (teacher && teacher->GetLoadProposed() < teacher->LoadFinal()) {
      Legend(1, "Limit exceeded", cRose, clBlack);
      result = cRose;
    }
  } else if (c.col < firstSession) {
    // Of the optional columns only this one is coloured, and it is found by its heading because
    // its position depends on which others are shown. Exactly 0 remaining keeps the plain colour.
    if (c.Under("YD Remaining") && !c.Empty()) {
      const int remaining = c.Hundredths();
      if (remaining < 0) {
        Legend(1, "Limit exceeded", cRose, clBlack);
        result = cRose;
      } else if (remaining > 0) {
        Legend(4, "YD Remaining positive", cGreen, cWhite);
        result = cGreen;
      }
    }
  } else if (QuickEditActive()) {
    // Quick editing paints the whole session area alike and hides the unavailable, allocated and
    // available states tested below.
    result = cPaleBlue;
  } else if (c.text.startsWith(QLatin1String("N ")) || c.text.startsWith(QLatin1String("U "))) {
    // The space after the letter belongs to the mark, so text such as "NB" is treated as an
    // allocation and not as unavailable.
    Legend(5, "Teacher unavailable/not at school", cRed, cWhite);
    result = cRed;
  } else if (!c.text.isEmpty()) {
    Legend(6, "YD Allocated", cYellow, clBlack);
    result = cYellow;
  } else if (Str::StrToIntDef(c.At(c.col, 1), 0) >= 1 && teacher) {
    // Only blank cells in a column whose row 1 number is at least 1 get this far. The session may
    // be null, and then the two spread checks are passed over.
    const TYardDutySessionTD* session = YardDutySessionOfCol(c.asg, c.col);
    // The load limit comes before both spread rules, so a teacher at the maximum, such as 2 of 2,
    // is pink whatever else applies.
    if (teacher->GetYardDutyLoadFinal() >= teacher->GetLoadMaxYD()) {
      Legend(7, "Maximum YD load reached", cPink, clBlack);
      result = cPink;
    } else if (RegT->fTPYardDutyOnePerDay && session && IfTeacherYardDutyForDay(teacher, session->Day())) {
      Legend(2, "Day spread", cOlive, cWhite);
      result = cOlive;
    } else if (RegT->fTPYardDutyExcludeBetweenLessons && session && IfTeacherYardDutyBetweenLessons(teacher, session)) {
      Legend(3, "Lesson spread", cPaleBlue, clBlack);
      result = cPaleBlue;
    } else {
      result = cPaleGreen;
    }
  }
  // Two branches can give pale green, the row 1 count and the free teacher, so the legend is added
  // once here for both.
  if (result == cPaleGreen) Legend(8, "Teacher available to take YD", cPaleGreen, clBlack);
  return result;
}

// No value means the task is not handled here, which differs from returning the cell's own colour:
// that is a final answer.
std::optional<TColor> BrushProcessTD(TTaskTD task, const TCell& c) {
  const auto& unit = CellLookSlotsTD();
  switch (task) {
    case TPBlockRollClassAllocations:
      return c.FixedCols() >= 2 ? FromSlot(unit.BrushColorBlockRollClassAllocations, c) : c.colour;
    case TPAutoBlock:
    case TPAutoAllocate:
      return c.Data() ? FromSlot(unit.BrushColorAutoAllocate, c) : c.colour;
    case TPTeachersOnOff:
      // The compressed display has no on/off colouring at all, so the letters and groups in OnOff
      // are not looked at.
      return RegT->fCompressTeacherOnOffDisplay ? c.colour : OnOff(c);
    case TPRoomsOnOff:
      return RegT->fCompressRoomOnOffDisplay ? c.colour : OnOff(c);
    case TPBlockedRoomsOnOff:
    case TPBlockedTeachersOnOff:
      return OnOff(c);
    case TPBlockedTeacherAllocations:
    case TPBlockedRoomAllocations:
      return TenthPeriod(c, false).value_or(c.colour);
    case TPBlockedMeetingAllocations:
      if (auto tenth = TenthPeriod(c, false)) return *tenth;
      return c.Data() && c.row >= 2 ? c.Fixed() : c.colour;
    case TPBlockedRURAllocations:
    case TPRURAllocations: {
      // Both tasks share the rules below, but only the blocked one stripes its heading row.
      if (task == TPBlockedRURAllocations)
        if (auto tenth = TenthPeriod(c, true)) return *tenth;
      if (c.row < 1 || c.col < c.FixedCols()) return c.colour;
      // The last rows of the grid belong to the record's rooms. With 20 rows and 3 rooms, rows 17
      // to 19 are room rows and row 16 is the last that can turn silver.
      const bool abovRooms = c.row < c.RowCount() - RURRoomCount();
      return c.Trimmed() == QLatin1String("A") && InPeriodCols(c) && abovRooms ? cSilver : c.Fixed();
    }
    case TPBlockedRURNumbers:
    case TPRURNumbers:
      if (task == TPBlockedRURNumbers)
        if (auto tenth = TenthPeriod(c, true)) return *tenth;
      if (!c.Data()) return c.colour;
      if (c.row < c.RowCount() - 1) return c.Number() >= 1 ? cPaleBlue : clBtnFace;
      // The last row is measured against the rooms on hand: with 3 rooms, 4 turns red and 3 does
      // not. Rows above it just show whether their number is at least 1.
      return c.Number() > RURRoomCount() ? cRed : clBtnFace;
    case TPRollClassAllocations:
      return FromSlot(unit.BrushColorRollClassAllocations, c);
    case TPGroupsUnavailable:
      if (!c.Data() || c.col < 4) return c.colour;
      if (c.col == 4) return clInfoBk;
      // Blank text is never looked up, and text that names no known group falls through to the
      // plain colour.
      if (const TClassGroupTD* group = c.Empty() ? nullptr : GroupOfText(c.text)) return GroupColour(group, true);
      return c.colour;
    case TPTeachersUnavailable:
      return c.Data() && c.col >= 4 ? clInfoBk : c.colour;
    case TPRoomsUnavailable:
    case TPMeetingsUnavailable:
      return c.Data() && c.col == 4 ? clInfoBk : c.colour;
    case TPMeetingAllocations:
      return c.Data() && c.row >= 2 ? c.Fixed() : c.colour;
    case TPEditTimetable:
      return FromSlot(unit.BrushColorEditTimetable, c);
    case TPEditTeacherOnOff:
      return EditOnOff(c, false);
    case TPEditRoomOnOff:
      return EditOnOff(c, true);
    case TPAllocateYardDuties:
      return BrushAllocateYardDuties(c);
    default:
      return std::nullopt;
  }
}

namespace {

// The day and period a cell of an individual timetable stands for.
void DayAndPeriod(const TCell& c, int& day, int& period) {
  // Transposing the timetable swaps the axes. Taking both numbers from here keeps MissingPeriod
  // independent of the layout.
  day = RegT->fTransposeTT ? c.col : c.row;
  period = RegT->fTransposeTT ? c.row : c.col;
}

// Greys cells that no period exists for: on a day of 6 periods, period 7 is grey. With daysBeyond
// set, a day number past the last day is grey as well, such as 6 in a 5-day cycle.
TColor MissingPeriod(const TCell& c, bool daysBeyond) {
  int dayNo = 0, periodNo = 0;
  DayAndPeriod(c, dayNo, periodNo);
  const TDayTD* day = DayTDObj(dayNo);
  if (!day) return daysBeyond && DayList() && dayNo > DayList()->Count() ? clBtnFace : c.colour;
  return periodNo > day->GetPeriods() ? clBtnFace : c.colour;
}

}  // namespace

std::optional<TColor> BrushReportTD(TTaskTD task, const TCell& c) {
  switch (task) {
    case TRMasterTimetables:
    case TRFacultyTimetables:
    case TRRURTimetables:
      // With all days on one page, the cells keep their colour and the timetable rule is not
      // called.
      if (!c.Data() || RegT->AllDaysOnPageTT()) return c.colour;
      return FromSlot(CellLookSlotsTD().BrushColorMasterTimetables, c);
    case TRIndividualTeacherTimetables:
      // When yard duty is shown, cells past the last period are not greyed either.
      if (!c.Data() || RegT->fTRIndivTeacherTTShowYardDuty) return c.colour;
      return MissingPeriod(c, false);
    case TRIndividualRoomTimetables:
    case TRIndividualClassTimetables:
      return c.Data() ? MissingPeriod(c, true) : c.colour;
    case TRTeacherLoads:
      if (c.col == 3 && c.Data() && !c.Empty() && DecimalRead(c.At(2, c.row)) < c.Hundredths()) {
        Legend(1, "Limit exceeded", cRose, clBlack);
        return cRose;
      }
      return c.colour;
    case TRYardDutyTimetable:
      return c.Data() && c.text.startsWith(QLatin1Char('*')) ? cRed : c.colour;
    case TRTotalLoadStatistics:
      // These row ranges are tied to the fixed layout of the statistics, so adding or moving a row
      // there means changing them here.
      if (c.col >= 1 && ((c.row >= 13 && c.row <= 16) || (c.row >= 21 && c.row <= 25))) return c.Fixed();
      return c.colour;
    case TRTeacherStatistics:
    case TRRollClassStatistics:
      // A blank first column greys the row, but only while the floating footer is hidden.
      return c.Data() && !c.asg->FloatingFooterVisible() && c.At(0, c.row).isEmpty() ? clBtnFace : c.colour;
    case TRPublishHistory:
      return c.Data() && c.col == 6 ? clInfoBk : c.colour;
    default:
      return std::nullopt;
  }
}

}  // namespace LookTD

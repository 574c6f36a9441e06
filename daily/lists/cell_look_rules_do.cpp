/*
 * Decides how each cell of the daily module's grids looks: background, font colour, bold text and
 * separator lines. InstallDailyCellLookRules puts the entry functions into the grid framework's
 * rule table; each one reads the current task afresh and hands the cell to that task's rule. A
 * background rule answers with a colour, or with an empty optional that leaves the caller's colour
 * in place. The rules hold no state of their own: they read the calendar, the settings, the day's
 * session list and the grid's own text. Many background rules also write a legend entry as they
 * pick a colour, so the order of their tests decides both the colour and the legend.
 */
#include "daily/lists/cell_look_rules_do.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <optional>

#include "core/base_lists.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/teacher_tt.h"
#include "core/text_utils.h"
#include "daily/lists/dp_edit_rooms_unit.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"

using LookTD::Guarded;
using LookTD::Legend;
using namespace LookDO;

namespace {

// With no project open this gives NilD, which no switch below names, so the task rules end in
// their default branches.
TTaskDO Task() { return Project ? Project->GetTaskDO() : NilD; }

// These tasks share one calendar layout. The brush, row-line and column-line rules test for them
// before their own switches, so a new calendar task belongs here and not in each switch.
bool CalendarTask(TTaskDO ATask) {
  return ATask == DISelectDate || ATask == DITimetableDays || ATask == DICycleStartDates || ATask == DPActivityDates;
}

// When this setting is on, each week takes two grid rows: dates in rows 1, 3, 5 and day names in
// rows 2, 4, 6. Otherwise DateRow holds for each row.
bool TwoRows() { return RegD()->fDITimetableDaysShow; }
bool DateRow(int ARow) { return !TwoRows() || ARow % 2 == 1; }

// The date a calendar cell shows: its own, or for a day-name row the date above it.
int CalendarCellDate(TAdvStringGrid* asg, int ACol, int ARow) {
  // A date of 0 means the cell has none. The ARow > 1 test stops row 1 from looking up into the
  // heading row. With two rows, a day name in row 4 takes the date found in row 3.
  const int date = CellDate(asg, ACol, ARow);
  return date ? date : ARow > 1 ? CellDate(asg, ACol, ARow - 1) : 0;
}

// True when the calendar holds an edit for exactly this date; null entries in the list are
// skipped.
bool HasDayEdit(int ADate) {
  if (!CalDO) return false;
  for (const TDateAndDayDO* edit : CalDO->ListDateAndDayEdits())
    if (edit && edit->fDate == ADate) return true;
  return false;
}

bool StartDayRecorded(int ADate) { return CalDO && CalDO->ListStartDates().Find(ADate); }

// Later assignments override earlier ones, while the returns for the active date and for closures
// end the choice at once. Reordering the tests changes which mark wins on a day that has several.
TColor CalendarBrush(TTaskDO ATask, TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  if (AText.trimmed().isEmpty()) return asg->FixedColor();
  const int date = CalendarCellDate(asg, ACol, ARow);
  if (!date || !CalDO) return asg->FixedColor();
  TColor colour = ColourDatesDO(date);
  // The selected date stays green even when it is a closure or an edited day. If the selected date
  // is also today, ColourDatesDO answers clWindow, so this test fails and the marks below still
  // apply.
  if (date == CalDO->GetActiveDate() && colour == clMoneyGreen) return colour;
  if (CalDO->IfClosureDate(date)) return clRed;
  // In the two-row layout the yellow goes on the day-name row and the date row keeps its own
  // colour. In the one-row layout the single cell carries it.
  if (HasDayEdit(date) && (!TwoRows() || !DateRow(ARow))) colour = clYellow;
  if (DateRow(ARow)) {
    // In the one-row layout an edited day that also starts a cycle stays yellow, and FontColorDO
    // shows the cycle start by writing the date in aqua instead.
    if (ATask == DICycleStartDates && CalDO->IfCycleStartDate(date) && !(colour == clYellow && !TwoRows()))
      colour = clAqua;
  }
  // Comes last, so on the timetable days task a recorded start day replaces the yellow of a day
  // edit, in both rows of the week.
  if (ATask == DITimetableDays && StartDayRecorded(date)) colour = clAqua;
  return colour;
}

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A reason cell's text repeated in another row of its column (trimmed, letter case and a leading "*"
// ignored).
bool ReasonDuplicate(TAdvStringGrid* asg, int ACol, int ARow) {
  // The text is trimmed again after the star is removed, so "* Sick" and "sick " both become
  // "sick".
  auto key = [](QString text) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('*'))) text = text.mid(1).trimmed();
    return text.toLower();
  };
  const QString mine = key(asg->Cells(ACol, ARow));
  // Blank cells never count as duplicates of each other; ReasonBrush marks them green before it
  // gets here.
  if (mine.isEmpty()) return false;
  for (int row = 1; row < asg->RowCount(); ++row)
    if (row != ARow && key(asg->Cells(ACol, row)) == mine) return true;
  return false;
}

// Columns 1 and 2 are the ones checked, each against itself, so the same text in column 1 and
// column 2 is no duplicate. Every cell of a duplicate group turns red, since each finds the
// others.
TColor ReasonBrush(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  if (ACol != 1 && ACol != 2) return clInfoBk;
  if (AText.trimmed().isEmpty()) return clMoneyGreen;
  if (!ReasonDuplicate(asg, ACol, ARow)) return clInfoBk;
  Legend(1, QStringLiteral("Duplicate names/codes"), clRed, clWhite);
  return clRed;
}


TColor EmergencyTeacherBrush(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  // The column is recognised by its heading text, not its position, so rewording "Code" or "Family
  // Name" in the grid switches these checks off.
  const QString heading = asg->Cells(ACol, 0);
  const bool code = heading == QLatin1String("Code");
  // A blank code leaves here, before the duplicate search, so two rows without a code are green
  // and not red.
  if ((code || heading == QLatin1String("Family Name")) && AText.trimmed().isEmpty()) return clMoneyGreen;
  if (code) {
    for (int row = 1; row < asg->RowCount(); ++row)
      if (row != ARow && SameText(asg->Cells(ACol, row).trimmed(), AText.trimmed())) {
        Legend(1, QStringLiteral("Duplicate codes"), clRed, clWhite);
        return clRed;
      }
  }
  return clInfoBk;
}

TColor TeacherDetailsBrush(TAdvStringGrid* asg, int ACol, const QString& AText) {
  // Column 7 is coloured by the sign of its number: -50 gives the underload colour, 50 the excess
  // colour, and 0 the plain fixed colour. Columns 8 to 15 get the clInfoBk background.
  if (ACol == 7) {
    const int difference = DecimalRead(AText.trimmed());
    if (difference < 0) {
      Legend(1, QStringLiteral("Underload"), clMoneyGreen, clBlack);
      return clMoneyGreen;
    }
    if (difference > 0) {
      Legend(2, QStringLiteral("Excess"), cRose, clBlack);
      return cRose;
    }
    return asg->FixedColor();
  }
  return ACol >= 8 && ACol <= 15 ? clInfoBk : asg->FixedColor();
}

TColor CalendarParametersBrush(TAdvStringGrid* asg, int ARow) {
  if (ARow == 1 || ARow == 6 || ARow == 10) return clInfoBk;
  // Rows 3 to 5 are compared with one another in column 1, ignoring letter case. Two equal titles
  // both turn red, while blank titles are left out of the comparison.
  if (ARow >= 3 && ARow <= 5) {
    const QString title = asg->Cells(1, ARow).trimmed();
    if (!title.isEmpty())
      for (int other = 3; other <= 5; ++other)
        if (other != ARow && SameText(asg->Cells(1, other).trimmed(), title)) return clRed;
    return clInfoBk;
  }
  return clBtnFace;
}

// Here clNone stands for "no colour of its own"; Brush turns it into an empty optional so that the
// grid's colour stays. "NA", zero, negative values and the "Total" column all end that way.
TColor TeacherSummaryBrush(TAdvStringGrid* asg, int ACol, const QString& AText) {
  const QString text = AText.trimmed();
  if (text == QLatin1String("NA") || DecimalRead(text) <= 0) return clNone;
  const QString heading = asg->Cells(ACol, 0).trimmed();
  if (heading == QLatin1String("Total")) return clNone;
  for (const char* green : {"In Lieu", "U/Cy", "UR", "CL", "OL"})
    if (heading == QLatin1String(green)) return clMoneyGreen;
  return cRose;
}

// Declared ahead because the brush rules below call these two before their definitions in the
// separator section.
TAdvStringGrid* ReplacementsBottomGrid();
int SessionsOfDay();

// The entry of the active day at a list position; none beyond the day's sessions.
TPeriodYardDutySessionTD* SessionAt(int AIndex) {
  const TPeriodYardDutySessionDODAYList* sessions = PeriodYardDutySessionDAYList();
  return sessions && AIndex >= 0 && AIndex < sessions->Count() ? sessions->Items(AIndex) : nullptr;
}

bool YardDutySession(const TPeriodYardDutySessionTD* ASession) {
  return ASession && ASession->GetYardDutySession() != nullptr;
}

// ---- activity lists -----------------------------------------------------------------------------------

TCalendarActivityDO* ActivityOfRow(TTaskDO ATask, TAdvStringGrid* asg, int ARow) {
  // Column 0 holds a number counted from 1, so "1" selects item 0. Text that is not a number
  // converts to 0 and gives no activity.
  const int orderNo = asg->Cells(0, ARow).trimmed().toInt();
  if (orderNo <= 0) return nullptr;
  switch (ATask) {
    case DPTeacherActivities: return TeacherActivityList() ? TeacherActivityList()->Item(orderNo - 1) : nullptr;
    case DPEmergencyTeacherActivities:
      return EmergencyTeacherActivityList() ? EmergencyTeacherActivityList()->Item(orderNo - 1) : nullptr;
    case DPRoomActivities: return RoomActivityList() ? RoomActivityList()->Item(orderNo - 1) : nullptr;
    // Serves both student tasks, the activity list and the organising view, which share the
    // student activity list.
    default: return StudentActivityList() ? StudentActivityList()->Item(orderNo - 1) : nullptr;
  }
}

std::optional<TColor> ActivityBrush(TTaskDO ATask, TAdvStringGrid* asg, int ACol, int ARow) {
  if (ARow < 1 || ACol < 3 || asg->Cells(0, ARow).trimmed().isEmpty()) return {};
  const bool organise = ATask == DPStudentActivityOrganise;
  // The two settings work in opposite senses: the organising view colours by date when its setting
  // is 0, the other lists when theirs is on. Colouring by date uses the date in column 3 and never
  // looks up the activity.
  const bool byDate = organise ? RegD()->fDPShowActivityAllDays == 0 : RegD()->fDPShowActivitiyDetail;
  if (byDate) {
    const int date = CellDate(asg, 3, ARow);
    return date ? ColourDatesDO(date) : std::optional<TColor>();
  }
  TCalendarActivityDO* activity = ActivityOfRow(ATask, asg, ARow);
  if (!activity) return {};
  // The active date is tested before completion, so an activity that matches both is shown as
  // selected. The organising view takes the same colours here but writes no legend entries.
  if (TCalendarActivityDO::IfOnActiveDate(activity)) {
    if (!organise) Legend(3, QStringLiteral("Selected date"), clMoneyGreen, clBlack);
    return clMoneyGreen;
  }
  if (TCalendarActivityDO::IfCompleted(activity)) {
    if (!organise) Legend(1, QStringLiteral("Completed"), cLilac, clBlack);
    return cLilac;
  }
  if (organise) return TCalendarActivityDO::IfOnTheDate(activity) ? clSkyBlue : clWindow;
  if (TCalendarActivityDO::IfOnTheDate(activity)) {
    // The returned colour is dropped; the call is made for its legend entry. CalDO can be used
    // without a test because BrushColorDO has already returned when it is null.
    ColourDatesDO(CalDO->GetTheDate());  // the "Today" legend, bold
    return clWindow;
  }
  Legend(4, QStringLiteral("In future"), clSkyBlue, clBlack);
  return clSkyBlue;
}

// The day of the student activity being organised on the active date.
TDayActivityDO* OrganisedDay() {
  TStudentActivityDO* activity = TheStudentActivityDOObj();
  return activity && CalDO ? activity->DayActivityObjFromDate(CalDO->GetActiveDate()) : nullptr;
}

// The mark is two spaces and a star, so "Smith  *" becomes "Smith". It has to go because
// HeadingLink looks the link up by this text.
QString HeadingLessMark(TAdvStringGrid* asg, int ACol) {
  QString heading = asg->Cells(ACol, 0);
  if (heading.endsWith(QLatin1String("  *"))) heading.chop(3);
  return heading;
}

// The link of a students-at-activity column heading: by teacher, or by room when students go by room.
TLinkedTeacherRoomsDO* HeadingLink(TAdvStringGrid* asg, int ACol) {
  TDayActivityDO* day = OrganisedDay();
  if (!day) return nullptr;
  const QString heading = HeadingLessMark(asg, ACol);
  // The setting must agree with what the column headings show: 0 looks the heading up as a
  // teacher, any other value as a room.
  return RegD()->fDPLinkActivityStudents == 0 ? day->LinkedTeacherRoomsDOobjFromTeacherStr(heading)
                                              : day->LinkedTeacherRoomsDOobjFromRoomStr(heading);
}

std::optional<TColor> StudentsAtActivityBrush(TAdvStringGrid* asg, int ACol, int ARow) {
  if (ARow < 1 || ACol < 2) return {};
  TRoomTD* room = TLinkedTeacherRoomsDO::GetRoom(HeadingLink(asg, ACol));
  // HeadingLink may give null, and the static getters are called with it as it is. A column whose
  // link lacks a room or a teacher gets no colour.
  if (!room || !TLinkedTeacherRoomsDO::GetTeacher(HeadingLink(asg, ACol))) return {};
  // The row number is the figure tested for a seat deficit, so the shading depends on the row's
  // position and not on whether the cell holds text.
  return room->SeatDeficit(ARow) > 0 ? asg->FixedColor() : std::optional<TColor>();
}

// ---- emergency teachers ---------------------------------------------------------------------------------

TEmergencyTeacherDO* EmergencyTeacherOfRow(TAdvStringGrid* asg, int ARow) {
  // A teacher can take several rows with the number only in the first, so the search walks upwards
  // to the nearest one. If row 4 holds "2" and rows 5 and 6 are blank, row 6 finds "2" and uses
  // item 1. Row 0 is the heading and is not searched.
  for (int row = ARow; row >= 1; --row) {
    const QString number = asg->Cells(0, row).trimmed();
    if (!number.isEmpty()) {
      TEmergencyTeacherDOList* list = EmergencyTeacherList();
      return list ? static_cast<TEmergencyTeacherDO*>(list->Items(number.toInt() - 1)) : nullptr;
    }
  }
  return nullptr;
}

std::optional<TColor> EmergencyAvailabilityBrush(TAdvStringGrid* asg, int ACol, int ARow) {
  // Sessions fill columns 2 to n + 1. With 6 sessions these are columns 2 to 7, mapped to list
  // positions 0 to 5.
  if (ARow < 1 || ACol < 2 || ACol > SessionsOfDay() + 1) return {};
  TPeriodYardDutySessionTD* session = SessionAt(ACol - 2);
  if (!session) return {};
  // An activity at this session wins over the cream of a yard duty, which is applied only when the
  // whole activity list has no match.
  if (TEmergencyTeacherDO* teacher = EmergencyTeacherOfRow(asg, ARow))
    if (TEmergencyTeacherActivityDOList* activities = EmergencyTeacherActivityList())
      for (int i = 0; i < activities->Count(); ++i)
        if (TEmergencyTeacherActivityDO* activity = activities->Item(i);
            activity && activity->IfEmergencyTeacherAtActivityAtPeriodYardDutySession(teacher, session))
          return clSkyBlue;
  return YardDutySession(session) ? clCream : std::optional<TColor>();
}

// ---- lesson grids -----------------------------------------------------------------------------------------

}  // namespace

// Columns 4, 5 and 6 give (4+2)/3, (5+2)/3 and (6+2)/3, all period 2 in whole-number division. A
// missing period ends the search with all fields null. The session or class can still be null when
// the period is found, so callers test each field they use.
TLessonCell LessonCell(int ACol, int ARow) {
  TLessonCell cell;
  cell.period = PeriodObjFromPeriodNoInDAYList((ACol + 2) / 3);
  if (!cell.period) return cell;
  cell.session = PeriodYardDutyObjFromPeriodObjInDAYList(cell.period);
  cell.clss = ClassObjFromPeriodAndClassRow(cell.period, ARow);
  return cell;
}

namespace {

// A lesson counts as cancelled either by its own cancellation for the period or through a student
// activity in that session. The second check needs a session and is skipped without one.
bool LessonCancelled(const TLessonCell& ACell) {
  return ACell.clss && (ClassCancellationObjFromClassAndPeriod(ACell.clss, ACell.period) ||
                        (ACell.session && StudentActivityClassCancellationFromClassAndPeriodSession(ACell.clss,
                                                                                                    ACell.session)));
}

bool LessonClash(TTaskDO ATask, TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  const bool room = ACol % 3 == 2;
  // Room columns are checked on both lesson tasks, teacher columns only when cancelling lessons.
  // Text that ends in a space or starts with "Site #" is exempt from clashes.
  if (AText.endsWith(QLatin1Char(' ')) || !(room || (ACol % 3 == 0 && ATask == DPCancelLessons)) ||
      AText.startsWith(QLatin1String("Site #")))
    return false;
  auto key = [](QString text) {
    // The mark must come off before trimming and comparing, so that "R12  *" and "r12" count as
    // the same room.
    if (text.endsWith(QLatin1String("  *"))) text.chop(3);
    return text.trimmed();
  };
  const QString mine = key(AText);
  if (mine.isEmpty()) return false;
  for (int row = 1; row < asg->RowCount(); ++row) {
    if (row == ARow || !SameText(key(asg->Cells(ACol, row)), mine)) continue;
    const TLessonCell other = LessonCell(ACol, row);
    // Equal text alone is not a clash: the other row must hold a lesson that still takes place. A
    // cancelled lesson therefore frees its room or teacher for this one.
    if (other.clss && !LessonCancelled(other)) return true;
  }
  return false;
}

bool TeacherAbsentWithoutReplacement(const TLessonCell& ACell) {
  if (!ACell.session || !ACell.clss) return false;
  TTeacherDO* teacher = AsTeacherDO(ACell.clss->GetTeacher());
  if (!teacher) return false;
  const std::unique_ptr<TAbsenceStatus> status = teacher->AbsenceStatus(ACell.session);
  // The status may be null, and the static getter is called with it all the same. It belongs to
  // the local unique_ptr, so nothing taken from it should be kept after this function returns.
  if (!TAbsenceStatus::GetAbsenceReason(status.get())) return false;
  return !TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(teacher, ACell.session, ACell.clss);
}

bool RoomNeedsAttention(const TLessonCell& ACell) {
  if (!ACell.session) return false;
  TRoomStatusRoomList* rooms = RoomStatusList() ? RoomStatusList()->SessionList(ACell.session) : nullptr;
  TClassStatusDO* status = rooms ? rooms->ClassStatusFromClass(ACell.clss) : nullptr;
  if (!status) return false;
  // A room edit left blank needs attention whatever the room's status. Otherwise the class must
  // need a replacement room and have none of the three remedies: taking its own replacement, a
  // room edit, or a replacement.
  if (status->fBlankEdit) return true;
  return status->fRoomStatus && status->fRoomStatus->RequiresAReplacement(status) &&
         !status->GetTakingOwnReplacement() && !status->fRoomEdit && !status->fReplacement;
}

bool RoomAvailabilityChanged(const TLessonCell& ACell) {
  const TRoomStatusList* statuses = RoomStatusList();
  const TRoomStatusDO* status = statuses ? statuses->RoomStatusFromClassAndPeriod(ACell.clss, ACell.session) : nullptr;
  return status && (status->MadeAvailable() || status->MadeCanNotUse());
}

// The class is used without a null test, so the caller must check it first; LessonBrush tests both
// class and session before calling. The teacher is the one for this period, not the class's
// general teacher.
bool TeacherAbsent(const TLessonCell& ACell) {
  TTeacherDO* teacher = AsTeacherDO(ACell.clss->TeacherFromPeriod(ACell.period));
  const std::unique_ptr<TAbsenceStatus> status = teacher ? teacher->AbsenceStatus(ACell.session) : nullptr;
  return TAbsenceStatus::GetAbsenceReason(status.get()) != nullptr;
}

std::optional<TColor> LessonBrush(TTaskDO ATask, TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  if (ARow < 1 || ACol < 1) return {};
  // Finds the class column of the cell's period: columns 4, 5 and 6 subtract 0, 1 and 2 and all
  // give 4. A blank class there means no lesson in this row, so all three cells take the fixed
  // colour.
  const int classCol = ACol - (ACol - 1) % 3;
  if (asg->Cells(classCol, ARow).trimmed().isEmpty()) return asg->FixedColor();
  const TLessonCell cell = LessonCell(ACol, ARow);
  std::optional<TColor> colour;
  if (cell.clss) {
    // Tested first, so a cancelled lesson is yellow and is never reported as shared or clashing.
    if (LessonCancelled(cell)) return clYellow;
    // Silver is only remembered here and used if no later test returns, so sharing, clashes and
    // room or teacher problems show over it.
    if (cell.clss->GetClassGroup() && cell.clss->GetClassGroup()->GetMRCG()) colour = clSilver;
  }
  const bool room = ACol % 3 == 2, teacher = ACol % 3 == 0;
  // A lesson moved by a room edit no longer shares the room it left.
  const bool roomShared = room && (ATask == DPEditRooms ? DPEditRoomsUnit::RoomShare(cell.clss, cell.period)
                                                        : cell.clss && cell.clss->RoomShare());
  // Must come before the clash test: a shared room or teacher is expected to appear in several
  // rows of the column and would otherwise be painted red as a clash.
  if (cell.clss && (roomShared || (teacher && cell.clss->TeacherShareAll()))) return cTaupe;
  if (LessonClash(ATask, asg, ACol, ARow, AText)) {
    Legend(8, QStringLiteral("Timetable clash"), clRed, clWhite);
    return clRed;
  }
  if (ATask == DPEditRooms && cell.clss) {
    if (room && RoomNeedsAttention(cell)) return clMoneyGreen;
    if (teacher && TeacherAbsentWithoutReplacement(cell)) return clSkyBlue;
  }
  // Both class and session are required, because TeacherAbsent uses the class directly and the
  // changes are looked up by session.
  if (ATask == DPCancelLessons && cell.clss && cell.session) {
    if (room && RoomAvailabilityChanged(cell)) return clBlue;
    if (teacher && TeacherAbsent(cell)) return clBlue;
  }
  return colour;
}

// ---- room replacements ----------------------------------------------------------------------------------

std::optional<TColor> ReassignRoomsBrush(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText,
                                         TColor AColour) {
  // In the bottom grid, sessions fill columns 1 to n and the room name stands in column n + 1.
  // With 6 sessions, the room of a row is read from column 7.
  const int n = SessionsOfDay();
  if (asg != ReplacementsBottomGrid() || ARow < 1 || ACol < 1 || ACol > n) return {};
  TPeriodYardDutySessionTD* session = SessionAt(ACol - 1);
  TColor colour = AColour;
  if (!AText.trimmed().isEmpty()) {
    TRoomTDList* rooms = RoomList();
    auto* room = rooms ? static_cast<TRoomTD*>(rooms->ObjectFromNameFormat(asg->Cells(n + 1, ARow),
                                                                           RegD()->GetNameFormat(lfRoomDO)))
                       : nullptr;
    colour = BrushColorRoomAvailabilityDO(session, room, asg, AText, AColour, ARow, ACol);
  }
  // Any colour other than clWindow is final. The green and cream below are applied to cells that
  // the room's status left plain.
  if (colour != clWindow) return colour;
  // Cuts the text at the first " (", so "P3 (Mon)" and "P3" compare as equal.
  auto bare = [](QString text) {
    const int at = text.indexOf(QLatin1String(" ("));
    return (at >= 0 ? text.left(at) : text).trimmed();
  };
  // Marks the cell where the column's session matches the row's own heading in column 0.
  if (bare(asg->Cells(ACol, 0)) == bare(asg->Cells(0, ARow))) return clMoneyGreen;
  return YardDutySession(session) ? clCream : colour;
}

std::optional<TColor> Brush(TTaskDO ATask, TAdvStringGrid* asg, int ACol, int ARow, const QString& AText,
                            TColor AColour) {
  // Most rules apply only to data cells; row 0 and column 0 hold headings. Tasks with other limits
  // test the row and column themselves.
  const bool data = ARow >= 1 && ACol >= 1;
  if (CalendarTask(ATask)) return data ? CalendarBrush(ATask, asg, ACol, ARow, AText) : std::optional<TColor>();
  switch (ATask) {
    case DINewParameters:
      if (!data) return {};
      // Row 2 turns red while the start date is later than the end date.
      if (ARow == 2 && CalDO && CalDO->StartDate() > CalDO->EndDate()) return clRed;
      return ARow == 11 ? clBtnFace : clInfoBk;
    case DICalendarParameters: return data ? CalendarParametersBrush(asg, ARow) : std::optional<TColor>();
    case DITimetableDaysSummary: {
      if (!data || AText.trimmed().isEmpty() || !CalDO || CalDO->ListDateAndDayEdits().isEmpty()) return {};
      const int date = CellDate(asg, ACol, ARow);
      if (!date || !HasDayEdit(date)) return {};
      Legend(1, QStringLiteral("Timetable day edit"), clYellow, clBlack);
      return clYellow;
    }
    case DITeacherAbsenceReasons:
    case DILessonCancellationReasons:
    case DIRoomAvailabilityReasons: return data ? ReasonBrush(asg, ACol, ARow, AText) : std::optional<TColor>();
    case DITeacherDetails: return ARow >= 1 ? TeacherDetailsBrush(asg, ACol, AText) : std::optional<TColor>();
    case DIEmergencyTeacherDetails:
      return ARow >= 1 && ACol >= 2 ? EmergencyTeacherBrush(asg, ACol, ARow, AText) : std::optional<TColor>();
    case DIPreviousTeacherDetails:
      if (ARow < 1 || ACol < 2) return {};
      // Anything but "0" in column 13 turns the row green, including a blank cell.
      return asg->Cells(13, ARow).trimmed() != QLatin1String("0") ? clMoneyGreen : asg->FixedColor();
    case DIStudentList: return data ? asg->FixedColor() : std::optional<TColor>();
    case DIReminderNotes:
      if (ARow < 1) return {};
      if (ACol == 1) {
        const int date = CellDate(asg, 1, ARow);
        if (!date) return {};
        // Called even for today's date, where the colour is then replaced by white, because the
        // call also writes the legend entry.
        const TColor colour = ColourDatesDO(date);
        return CalDO && date == CalDO->GetTheDate() ? clWhite : colour;
      }
      return ACol == 2 ? clInfoBk : std::optional<TColor>();
    case DPTeacherActivities:
    case DPEmergencyTeacherActivities:
    case DPStudentActivities:
    case DPRoomActivities:
    case DPStudentActivityOrganise: return ActivityBrush(ATask, asg, ACol, ARow);
    case DPStudentsAtActivity: return StudentsAtActivityBrush(asg, ACol, ARow);
    case DPRoomAvailability: {
      if (!data || ACol < 2) return {};
      TRoomTDList* rooms = RoomList();
      // The room is found by the number in column 0, and the sessions start at column 2, so column
      // 2 is list position 0.
      auto* room = rooms ? static_cast<TRoomTD*>(rooms->ObjectFromNumber(asg->Cells(0, ARow).trimmed().toInt()))
                         : nullptr;
      return BrushColorRoomAvailabilityDO(SessionAt(ACol - 2), room, asg, AText, AColour, ARow,
                                          ACol);
    }
    case DPCancelLessons:
    case DPEditRooms: return LessonBrush(ATask, asg, ACol, ARow, AText);
    case DPEmergencyTeacherAvailability: return EmergencyAvailabilityBrush(asg, ACol, ARow);
    case DPReassignRooms: return ReassignRoomsBrush(asg, ACol, ARow, AText, AColour);
    case DPAdjustTeacherLoads:
      if (ARow < 1) return {};
      return ACol == 2 || ACol == 3 || ACol == 5 ? clInfoBk : clBtnFace;
    case DPCancelYardDuties:
      if (!data) return {};
      if (AText.trimmed().isEmpty()) return asg->FixedColor();
      return AText.startsWith(QLatin1Char('*')) ? clYellow : std::optional<TColor>();
    case DPGaugeTeacherRequirements: {
      if (ARow < 1 || ACol != 4) return {};
      const int value = DecimalRead(AText.trimmed());
      // Only the two ends are coloured: 100 or more is an excess, below 0 a shortfall, and 0 to 99
      // keeps the grid's colour.
      if (value >= 100) {
        Legend(1, QStringLiteral(" Excess "), clMoneyGreen, clBlack);
        return clMoneyGreen;
      }
      if (value < 0) {
        Legend(2, QStringLiteral(" Shortfall "), cRose, clBlack);
        return cRose;
      }
      return {};
    }
    case DPLinkTeacherRooms: return ARow >= 2 && ACol >= 2 ? clBtnFace : std::optional<TColor>();
    case DPStudentAttendanceChanges: return ARow >= 1 && (ACol == 5 || ACol == 6) ? clMoneyGreen : std::optional<TColor>();
    case DRTeacherSummary: {
      // The emergency teacher layout has one leading column fewer, so its figures start at column
      // 2 instead of 3. ColumnRule shifts its lines by the same one column.
      const bool emergency = RegD()->fDRShowTeacherTypeIndex == 1;
      if (ARow < 1 || ACol < (emergency ? 2 : 3)) return {};
      const TColor colour = TeacherSummaryBrush(asg, ACol, AText);
      return colour == clNone ? std::optional<TColor>() : colour;
    }
    case DRTeacherTotalsFiles:
    case DRStudentCalendarActivityDetails:
      return ARow >= 1 && (ACol == 2 || ACol == 3) ? clCream : std::optional<TColor>();
    case DRBulletinMessage: return data ? clInfoBk : std::optional<TColor>();
    default: return {};
  }
}

// ---- separator lines ---------------------------------------------------------------------------------

TAdvStringGrid* ReplacementsBottomGrid() {
  // The grid is fetched by routine name on each call, so this name must match the one it is
  // registered under. Without a registered routine the result is null, and rules that compare a
  // grid with it do not apply.
  const auto grid = TaskRoutine<TAdvStringGrid*()>(QStringLiteral("TDPReplacementsF.asgBtm"));
  return grid ? grid() : nullptr;
}

int SessionsOfDay() {
  const TPeriodYardDutySessionDODAYList* sessions = PeriodYardDutySessionDAYList();
  return sessions ? sessions->Count() : 0;
}

bool GroupChange(TAdvStringGrid* asg, int ACol, int ARow) {
  // The last row has no row below it and so never counts as a change, which also keeps the read
  // within the grid.
  return ARow + 1 < asg->RowCount() && asg->Cells(ACol, ARow).trimmed() != asg->Cells(ACol, ARow + 1).trimmed();
}

int BulletinSection() {
  THeaderF* header = GetHeader();
  // Without a header or its combo box the answer is -1, which matches no bulletin section in
  // DrawRowDO.
  return header && header->cb1 ? header->cb1->currentIndex() : -1;
}

bool ReplacementTeachersLine(TAdvStringGrid* asg, int ARow) {
  return GroupChange(asg, RegD()->fDPReplacementsTeacherFirstCol ? 1 : 0, ARow);
}

// The task's column rule; none for a task that has no rule.
std::optional<bool> ColumnRule(TTaskDO ATask, TAdvStringGrid* asg, int ACol) {
  const int n = SessionsOfDay();
  if (CalendarTask(ATask)) return TwoRows();
  switch (ATask) {
    case DPCancelLessons:
    case DPEditRooms:
    // True for column 0 and for columns 3, 6, 9 and so on: after the roll class and after the last
    // column of each period.
    case DRMasterTimetables: return ACol % 3 == 0;
    case DPAllocateTeacherReplacements:
    case DPReassignRooms: {
      // False here is an answer, "no line", while an empty optional from the default branch means
      // that the task has no rule. ColumnLine receives the two as different values.
      if (asg != ReplacementsBottomGrid()) return false;
      // Line positions move with the day's session count. With 6 sessions, the replacements grid
      // gets lines at columns 6, 15 and 25, the reassign rooms grid at column 6 alone.
      return ATask == DPReassignRooms ? ACol == n : ACol == n || ACol == n + 9 || ACol == n + 19;
    }
    case DPEmergencyTeacherAvailability: return ACol == n + 1;
    case DRTeacherSummary:
      // With 6 sessions the lines fall at columns 7, 14 and 24 here, and at 8, 15 and 25 when the
      // index is 0.
      if (RegD()->fDRShowTeacherTypeIndex != 0) return ACol == n + 1 || ACol == n + 8 || ACol == n + 18;
      return ACol == n + 2 || ACol == n + 9 || ACol == n + 19;
    default: return {};
  }
}

// The class status of a lesson-grid cell at its period, or none.
TClassStatusDO* LessonClassStatus(const TLessonCell& ACell) {
  if (!ACell.session || !ACell.clss || !RoomStatusList()) return nullptr;
  TRoomStatusRoomList* rooms = RoomStatusList()->SessionList(ACell.session);
  return rooms ? rooms->ClassStatusFromClass(ACell.clss) : nullptr;
}

// Rooms and teachers that differ on the active date from the timetable are written in blue.
TColor EditRoomsFont(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ABrush) {
  TColor colour = asg->FontColors(ACol, ARow);
  // White is a starting point for dark backgrounds; a changed room or teacher below still turns
  // the text blue.
  if (ColourDark(ABrush)) colour = clWhite;
  if (ARow < 1 || ACol < 1 || AText.trimmed().isEmpty() || ACol % 3 == 1) return colour;
  TLessonCell cell;
  // Class columns have already returned, so (ACol+1)/3 serves the other two: columns 5 and 6 give
  // 6/3 and 7/3, both period 2. LessonCell uses a different formula because it must cover class
  // columns as well.
  cell.session = PeriodOnlyPeriodYardDutySessionFromPeriodOrderNoToday((ACol + 1) / 3);
  cell.period = cell.session ? cell.session->GetPeriod() : nullptr;
  cell.clss = cell.period ? ClassObjFromPeriodAndClassRow(cell.period, ARow) : nullptr;
  TClassStatusDO* status = LessonClassStatus(cell);
  if (!status) return colour;
  if (ACol % 3 == 2) {
    bool original = true;
    TRoomTD* current = status->CurrentRoom(false, false, original);
    // Rooms are compared as objects, not by name. A class status without a room status counts as
    // having no timetabled room, so any current room then shows in blue.
    return current != (status->fRoomStatus ? status->fRoomStatus->Room() : nullptr) ? clBlue : colour;
  }
  bool original = true;
  TTeacherTT* current = status->CurrentTeacher(original);
  const TTeacherTD* timetabled = cell.clss->GetTeacher();
  // Teachers are compared by code, since the two sides come as different types. A missing teacher
  // gives an empty code, so no teacher on both sides is no change.
  const QString was = timetabled ? timetabled->GetCode() : QString();
  const QString now = current ? current->GetCode() : QString();
  return now != was ? clBlue : colour;
}

}  // namespace

// Today is tested before the selected date, and past and future are measured from the selected
// date, not from today. With today 100 and 110 selected: 100 is plain, 110 green, 105 "Completed"
// and 120 "In future".
TColor ColourDatesDO(int ADate) {
  if (!CalDO) return clWindow;
  const int active = CalDO->GetActiveDate();
  if (ADate == CalDO->GetTheDate()) {
    Legend(2, QStringLiteral("Today"), clWindow, clBlack);
    // The label is the one in slot 2, the same number the "Today" entry is written under; the two
    // must stay in step. The header, the slot and the label can each be missing.
    if (THeaderF* header = GetHeader())
      if (QLabel** slot = header->LblColourSlot(2); slot && *slot) {
        QFont font = (*slot)->font();
        font.setBold(true);
        (*slot)->setFont(font);
      }
    return clWindow;
  }
  if (ADate == active) {
    Legend(3, QStringLiteral("Selected date"), clMoneyGreen, clBlack);
    return clMoneyGreen;
  }
  if (ADate < active) {
    Legend(1, QStringLiteral("Completed"), cLilac, clBlack);
    return cLilac;
  }
  Legend(4, QStringLiteral("In future"), clSkyBlue, clBlack);
  return clSkyBlue;
}

TColor BrushColorRoomAvailabilityDO(TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom,
                                    TAdvStringGrid*, const QString&, TColor AColour, int, int) {
  // Cream for a yard duty replaces the caller's colour as the starting value. It is also the
  // result when the room, the session or the room's status is missing.
  const TColor start = YardDutySession(APeriodYardDutySession) ? clCream : AColour;
  if (!ARoom || !APeriodYardDutySession) return start;
  const TRoomStatusDO* status = RoomStatusOf(ARoom, APeriodYardDutySession);
  if (!status) return start;
  const TColor colour = status->ShortDisplayBrushColour(QString(), start);
  // The reassign rooms task uses the same yellow but gets no legend entry for it.
  if (colour == clYellow && Task() != DPReassignRooms)
    Legend(3, QStringLiteral("Cancelled Lesson"), clYellow, clBlack);
  return colour;
}

TColor BrushColorDO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour) {
  // The rules below rely on these tests: the row lies within the grid and CalDO exists. The column
  // is not checked here.
  if (!asg || !CalDO || ARow < 0 || ARow >= asg->RowCount()) return AColour;
  const TTaskDO task = Task();
  // An empty answer from Brush becomes AColour, and the same colour is handed to Guarded as its
  // fallback.
  return Guarded(AColour, [&] { return Brush(task, asg, ACol, ARow, AText, AColour).value_or(AColour); });
}

TColor FontColorDO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ABrush) {
  const TColor start = ColourDark(ABrush) ? clWhite : clWindowText;
  if (!asg || !CalDO || ARow < 0 || ARow >= asg->RowCount()) return start;
  return Guarded(start, [&] {
    switch (Task()) {
      case DRTeacherTimetables:
      case DREmergencyTeacherTimetables:
      case DRRoomTimetables:
      case DRStudentTimetables:
      // The timetable displays keep a font colour per cell in the grid, so that colour is returned
      // unchanged.
      case DRMasterTimetables: return asg->FontColors(ACol, ARow);
      case DICycleStartDates: {
        // Complements CalendarBrush: in the one-row layout an edited day that starts a cycle has
        // its date written in aqua. With two rows the date row can show aqua as its background, so
        // the text stays normal.
        if (TwoRows() || ARow < 1 || ACol < 1 || AText.trimmed().isEmpty()) return start;
        const int date = CellDate(asg, ACol, ARow);
        return date && HasDayEdit(date) && CalDO->IfCycleStartDate(date) ? clAqua : start;
      }
      case DPStudentsAtActivity: {
        if (ARow != 0 || ACol < 2) return start;
        TLinkedTeacherRoomsDO* link = HeadingLink(asg, ACol);
        // A heading turns blue only when its link has both a teacher and a room, the same
        // condition StudentsAtActivityBrush uses for shading seats.
        if (!TLinkedTeacherRoomsDO::GetTeacher(link) || !TLinkedTeacherRoomsDO::GetRoom(link)) return start;
        Legend(2, QStringLiteral("Linked teacher/room"), clBtnFace, clBlue);
        return clBlue;
      }
      case DPEditRooms: return EditRoomsFont(asg, ACol, ARow, AText, ABrush);
      default: return start;
    }
  });
}

bool FontBoldDO(TAdvStringGrid* asg, int ACol, int ARow) {
  // Unlike the colour rules, this one checks the column too, as it reads the cell directly and
  // does not run under Guarded.
  if (!asg || !CalDO || ARow < 0 || ARow >= asg->RowCount() || ACol < 0 || ACol >= asg->ColCount()) return false;
  switch (Task()) {
    case DICalendarParameters: return ARow == 2 || ARow == 7;
    case DPCancelLessons: return ACol % 3 == 2 && asg->Cells(ACol, ARow).endsWith(QLatin1String("  *"));
    case DPEditRooms:
      if (ACol % 3 != 2) return false;
      // A room is also bold when an edit exists for its period and row, even without the mark in
      // the text. Column 5 gives (5+2)/3, period 2.
      return asg->Cells(ACol, ARow).endsWith(QLatin1String("  *")) ||
             RoomEditFromPeriodNoAndClassRow((ACol + 2) / 3, ARow) != nullptr;
    default: return false;
  }
}

bool DrawRowDO(TAdvStringGrid* asg, int ARow) {
  if (!asg || !CalDO || ARow < 0 || ARow >= asg->RowCount()) return false;
  const TTaskDO task = Task();
  // With two rows a week, under the day-name row: the next row starts a week.
  if (CalendarTask(task))
    return TwoRows() && ARow + 1 < asg->RowCount() && !asg->Cells(0, ARow + 1).trimmed().isEmpty();
  switch (task) {
    case DPCancelLessons:
    case DPEditRooms:
    case DRMasterTimetables: return GroupChange(asg, 0, ARow);
    case DRReplacementTeachers: return ReplacementTeachersLine(asg, ARow);
    case DRBulletinPreview:
      // The preview draws section lines only while Bulletins is not set; the header's section
      // index then picks the column whose change of text ends a group.
      if (Bulletins) return false;
      switch (BulletinSection()) {
        case 2: return GroupChange(asg, 1, ARow);
        // Section 6 is divided by teacher, but only while replacements are not sorted by teacher.
        case 6: return !RegD()->fDPReplacementsSortByTeacher && ReplacementTeachersLine(asg, ARow);
        case 7: return GroupChange(asg, 0, ARow);
        default: return false;
      }
    default: return false;
  }
}

bool DrawColDO(TAdvStringGrid* asg, int ACol) {
  if (!asg || !CalDO) return false;
  // ColumnRule runs outside Guarded, so this catch keeps an exception from its lookups out of the
  // grid's drawing; the cell then gets no line.
  try {
    return LookTD::ColumnLine(asg, ACol, ColumnRule(Task(), asg, ACol));
  } catch (...) {
    return false;
  }
}

void InstallDailyCellLookRules() {
  // Sets the daily module's entry in the framework's rule table. Assignment replaces what was
  // there, so calling this again leaves the same bindings.
  TGridModuleRules& rules = GridRules(DOM);
  rules.BrushColor = BrushColorDO;
  // The lambdas fit the framework's wider signatures to the functions here: the font rule ignores
  // the last colour it is given, and the row rule ignores the column, so a row line is the same
  // across the whole row.
  rules.FontColor = [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor brush, TColor) {
    return FontColorDO(asg, col, row, text, brush);
  };
  rules.FontBold = FontBoldDO;
  rules.DrawCol = DrawColDO;
  rules.DrawRow = [](TAdvStringGrid* asg, int, int row) { return DrawRowDO(asg, row); };
}

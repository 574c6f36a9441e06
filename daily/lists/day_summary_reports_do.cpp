/*
 * Fills string grids with summaries of the active day: emergency teacher and room activities, free
 * teachers and rooms, student lesson changes and a teacher's load adjustments. The grid reports
 * share one pattern: clear, write headings, fill from row 1 while growing the grid, then either
 * format the listing or replace it with a "nothing to show" message. Activity reports go through
 * ActivityRows, and the free lists through FreeColumns, LongestColumn and FinishFreeColumns in
 * that order. The day, the settings and the record lists come from global accessors, so the
 * calendar's active day must be set before a report is called.
 */
#include "daily/lists/day_summary_reports_do.h"

#include <algorithm>
#include <functional>

#include "core/base_name.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/reg_core.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/room_do.h"
#include "daily/model/teacher_availability_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/lists/supp_record_lists_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/task_tree_do.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Gives 0 when there is no calendar, so callers need no null check of their own.
int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }
// A null record gives an empty cell. The full format needs both RegCore and its setting; otherwise
// the list format is used.
template <class T>
QString Name(const T* ARecord) {
  if (!ARecord) return {};
  return RegCore && RegCore->fNameCodeFixedCol2 ? ARecord->NameFormatFull() : ARecord->NameListFormat();
}


// Each activity of the list on the active date, once per day record of that date.
template <class TList, class TRow>
int ActivityRows(TAdvStringGrid* asg, const TList* AList, TRow ARow) {
  // Row 0 holds the headings, so the count is raised before writing and doubles as the row number.
  // The returned count is 0 when nothing falls on the date, which callers turn into their message.
  const int date = ActiveDate();
  int row = 0;
  for (int i = 0; i < AList->Count(); ++i) {
    auto* activity = AList->Item(i);
    if (!activity->IfOnActiveDate()) continue;
    for (const TDayActivityDO* day : activity->_ListDayActivity) {
      // An activity can hold day records for several dates. Two records on the active date give
      // two rows with the same cells, since ARow gets only the activity and the date.
      if (day->fDate != date) continue;
      ++row;
      sgRowCountCheck(asg, row);
      const QStringList cells = ARow(activity, date);
      for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, row, cells[col]);
    }
  }
  return row;
}

// One column per session of the kind asked for, the free items listed down each column.
template <class TFree>
int FreeColumns(TAdvStringGrid* asg, bool APeriods, TFree AFreeAt) {
  // Column 0 is kept for the row numbers that sgNosFirstCol writes later, so the first session
  // goes into column 1.
  int col = 0, longest = 0;
  for (TPeriodYardDutySessionTD* session : DaySessionsToday()) {
    // Skips the kind not wanted: with APeriods true, sessions that have a yard duty session are
    // passed over; with false, those that have none.
    if (bool(session->GetYardDutySession()) == APeriods) continue;
    ++col;
    sgColCountCheck(asg, col);
    const QStringList names = AFreeAt(session);
    for (int row = 0; row < names.size(); ++row) {
      sgRowCountCheck(asg, row + 1);
      asg->SetCells(col, row + 1, names[row]);
    }
    longest = std::max(longest, int(names.size()));
  }
  // A session with nobody free still takes up a column, so names stay under their own heading.
  // With six periods and names in just one, the result is 6; -1 means that no column got a name,
  // which is not the same as a count of columns.
  return longest == 0 ? -1 : col;
}

// A negative AColumns leaves the grid's column count as it is. Numbering and sizing come after the
// row count is settled by the formatting call.
void FinishFreeColumns(TAdvStringGrid* asg, int ALongest, int AColumns) {
  if (AColumns >= 0) asg->SetColCount(AColumns);
  sgFormatListing(asg, ALongest, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}

// Finds the last filled row over all session columns by reading the grid back. Each column is
// scanned upwards and only as far as the best row so far: with last names in rows 3, 5 and 2, the
// third scan stops after row 6 and the result is 5. Row 0 is never read, so headings alone give 0.
// Leftover text would be counted, so the grid has to be cleared before it is filled.
int LongestColumn(const TAdvStringGrid* asg) {
  int longest = 0;
  for (int col = 1; col < asg->ColCount(); ++col)
    for (int row = asg->RowCount() - 1; row > longest; --row)
      if (!asg->Cells(col, row).isEmpty()) {
        longest = row;
        break;
      }
  return longest;
}

}  // namespace

// Two different messages are possible: one when no activities exist at all, and one when some
// exist but none falls on the active date. The second replaces headings already written.
void ListDREmergencyTeacherActivitiesReport(TAdvStringGrid* asg) {
  if (!asg) return;
  const QString label = BranchLabelFromTaskDO(DPEmergencyTeacherActivities);
  const TEmergencyTeacherActivityDOList* activities = EmergencyTeacherActivityList();
  if (!activities || activities->IsEmpty())
    return sgNilData(asg, "No emergency teacher activities have been entered in " + label);
  sgClear(asg);
  sgGridHeadings({"No", "Emergency Teacher Activity", "Periods", "Teachers", "Available", "Note"}, asg);
  const int row = ActivityRows(asg, activities, [](TEmergencyTeacherActivityDO* a, int date) {
    return QStringList{QString::number(a->GetOrderNo()), Name(a), a->PeriodYardDutyNamesFromDate(date),
                       a->TeacherNamesFromDate(date), a->fAvailable ? "Yes" : "No", a->fNote};
  });
  if (row == 0) return sgNilData(asg, "There are no emergency teacher activities this day in " + label);
  sgFormatListing(asg, row, 2, 1);
}

void ListDRRoomActivitiesReport(TAdvStringGrid* asg) {
  if (!asg) return;
  const TRoomActivityDOList* activities = RoomActivityList();
  if (!activities || activities->IsEmpty()) return sgNilData(asg, QStringLiteral("No room activities have been entered."));
  sgClear(asg);
  sgGridHeadings({"No", "Room Activity", "Periods", "Rooms", "Available", "Available Reason"}, asg);
  const int row = ActivityRows(asg, activities, [](TRoomActivityDO* a, int date) {
    return QStringList{QString::number(a->GetOrderNo()), Name(a), a->PeriodYardDutyNamesFromDate(date),
                       a->RoomNamesFromDate(date), a->fAvailable ? "Yes" : "No",
                       TBaseName::NameOf(a->fAvailabilityReason)};
  });
  if (row == 0) return sgNilData(asg, QStringLiteral("There are no room activities this day"));
  sgFormatListing(asg, row, 2, 1);
  // Hides the "Available Reason" column by giving it no width; its text has still been written to
  // the cells. The index must follow the headings if a column is added or moved.
  if (!RegD()->fIncludeRoomAvailaibility) asg->SetColWidths(5, 0);
}

namespace {

// The free teachers of each period (or yard-duty session, by the setting) of the active day.
void FreeTeacherColumns(TAdvStringGrid* asg, const std::function<bool(TPeriodYardDutySessionTD*, QStringList&)>& AFree,
                        const char* ANone, bool AExtraColumn) {
  if (!asg) return;
  sgClear(asg);
  // Read once and used for both the heading row and the columns below, so the two always show the
  // same kind of session. Names match their headings only while both run through the day's
  // sessions in the same order, starting at column 1.
  const bool periods = RegD()->fDRUnscheduledShowPeriods;
  const int dayNo = CalDO && CalDO->ActiveDay() ? CalDO->ActiveDay()->GetOrderNo() : 0;
  if (periods)
    sgPeriodTopRow(asg, 1, dayNo);
  else
    sgYardDutySessionTopRow(asg, 1, dayNo);
  const int columns = FreeColumns(asg, periods, [&AFree](TPeriodYardDutySessionTD* session) {
    QStringList names;
    AFree(session, names);
    return names;
  });
  if (columns < 0) return sgNilData(asg, QString::fromLatin1(ANone));
  // With AExtraColumn, six sessions give 6 + 2 = 8 columns: the number column, the six sessions
  // and one spare at the right. Without it, -1 keeps the current width.
  FinishFreeColumns(asg, LongestColumn(asg), AExtraColumn ? columns + 2 : -1);
}

}  // namespace

void ListDRUnscheduledTeachers(TAdvStringGrid* asg) {
  FreeTeacherColumns(
      asg,
      [](TPeriodYardDutySessionTD* session, QStringList& names) {
        for (TTeacherDO* teacher : DailyTeacherList())
          if (teacher->IfFree(session) == TTeacherStatusState::Free) names << teacher->NameListFormat();
        return true;
      },
      "There are no unscheduled teachers this day.", false);
}

// A missing teacher list leaves the columns empty, which ends in the same message as a day on
// which nobody is free.
void ListDRUnscheduledEmergencyTeachers(TAdvStringGrid* asg) {
  FreeTeacherColumns(
      asg,
      [](TPeriodYardDutySessionTD* session, QStringList& names) {
        if (const TEmergencyTeacherDOList* teachers = EmergencyTeacherList())
          for (int i = 0; i < teachers->Count(); ++i)
            if (teachers->Item(i)->IsFree(session)) names << teachers->Item(i)->NameListFormat();
        return true;
      },
      "There are no unscheduled emergency teachers this day.", true);
}

// Lists periods whatever fDRUnscheduledShowPeriods says, so it does not go through
// FreeTeacherColumns. Records in the room list that are not TRoomDO are skipped, as IsRoomFree is
// called on that type.
void ListDRUnscheduledRooms(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgPeriodTopRow(asg, 1, CalDO && CalDO->ActiveDay() ? CalDO->ActiveDay()->GetOrderNo() : 0);
  const TRoomTDList* rooms = RoomList();
  const int columns = FreeColumns(asg, true, [rooms](TPeriodYardDutySessionTD* session) {
    QStringList names;
    if (rooms)
      for (TRoomTD* roomTD : rooms->Records())
        if (const auto* room = dynamic_cast<const TRoomDO*>(roomTD); room && room->IsRoomFree(session))
          names << room->NameListFormat();
    return names;
  });
  if (columns < 0) return sgNilData(asg, QStringLiteral("There are no unscheduled rooms this day."));
  FinishFreeColumns(asg, LongestColumn(asg), columns + 2);
}

// Writes a row per period and class in which at least one student leaves, joins or is at an
// activity. Rows follow the order of periods, then groups, class groups and classes. A missing
// dictionary or group list gives the message instead.
void ListDRStudentLessonChanges(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class", "Students (Normal)", "Students At Activity", "Students Out",
                  "Students In", "Students In Lesson"},
                 asg);
  const TClassStudentsDictionary* dictionary = ClassStudentsDictionary();
  const TStudentTDList* allStudents = StudentList();
  TGroupTDList* groups = GroupList();
  int row = 0;
  if (dictionary && groups)
    for (TPeriodTD* period : PeriodListFromToday()) {
      // May be null when the period has no session in the day's list; the activity count then
      // stays 0 while moves in and out are still counted.
      const TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(period);
      for (TGroupTD* group : groups->Records()) {
        if (!group->IfPeriodAllocated(period)) continue;
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* C : classGroup->ListClasses()) {
            const auto entry = dictionary->constFind(C);
            // A class without an entry in the dictionary gets no row, even if students move into
            // it.
            if (entry == dictionary->constEnd()) continue;
            int out = 0, in = 0, atActivity = 0;
            for (const TStudentTD* student : *entry) {
              if (student->IfChangeOutOfClass(C, period)) ++out;
              if (session && StudentActivityObjFromStudentAndPeriodYardDutySessionToday(student, session)) ++atActivity;
            }
            // Students moving in are not looked for among the class's own students, so the whole
            // student list is searched for them, once per class and period.
            if (allStudents)
              for (const TStudentTD* student : allStudents->Records())
                if (student->IfChangeIntoClass(C, period)) ++in;
            if (out < 1 && in < 1 && atActivity < 1) continue;
            const int timetabled = C->GetNoStudentsTimetabledLesson();
            ++row;
            sgRowCountCheck(asg, row);
            // The last cell is the expected attendance: 25 timetabled, 2 in, 3 out and 4 at an
            // activity give 25 + 2 - 3 - 4 = 20.
            const QStringList cells = {PeriodNameAndLoad(period), TBaseName::CodeOf(classGroup->GetRollClass()),
                                       TClassNameTD::NameListFormatOf(C->ClassNameFromPeriod(period)),
                                       QString::number(timetabled), QString::number(atActivity), QString::number(out),
                                       QString::number(in), QString::number(timetabled + in - out - atActivity)};
            for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, row, cells[col]);
          }
      }
    }
  if (row == 0) return sgNilData(asg, QStringLiteral("There are no student lesson changes."));
  sgFormatListing(asg, row, 3, 1);
}

// Lists the adjustments of the teacher given by TheTeacherDOObj(), asked for with the active date.
// With no current teacher or no statistics the loop is skipped and the message appears.
void ListDRAjustmentHistory(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Date", "Counted", "Uncounted", "Notes"}, asg);
  const TTeacherDO* teacher = TheTeacherDOObj();
  const TTeacherStatistics* stats = TeacherStatistics();
  int row = 0;
  if (teacher && stats)
    for (const TAdjustment& adjustment : stats->GetTeacherLoadAdjustments(teacher->GetCode(), ActiveDate())) {
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, DateFromDateValue(adjustment.fDate).toString(Platform::ShortDateFormat()));
      asg->SetCells(1, row, DecimalWrite(adjustment.fCount));
      asg->SetCells(2, row, DecimalWrite(adjustment.fLoad));
      asg->SetCells(3, row, adjustment.fNote);
    }
  if (row == 0) return sgNilData(asg, QStringLiteral("No adjustments have been entered."));
  sgFormatListing(asg, row, 1, 1);
}

// Takes the current row of the GetAsg() grid as the period number within the active day, so row 3
// asks for period 3. If the grid, day, period or session is missing, the null is carried down the
// chain and the result is an empty list.
QList<TTeacherTD*> CreateListRUnscheduledTeachersForPeriod() {
  QList<TTeacherTD*> free;
  const TAdvStringGrid* grid = GetAsg();
  const TDayTD* day = CalDO ? CalDO->ActiveDay() : nullptr;
  const TPeriodTD* period = grid && day ? PeriodObjFromDayAndPeriodNo(day, grid->Row()) : nullptr;
  TPeriodYardDutySessionTD* session = period ? PeriodYardDutyObjFromPeriodObjInDAYList(period) : nullptr;
  if (!session) return free;
  for (TTeacherDO* teacher : DailyTeacherList())
    if (teacher->IfFree(session) == TTeacherStatusState::Free) free << teacher;
  return free;
}

void ListRUnscheduledTeachersForPeriod(TAdvStringGrid* asg) {
  // The list is complete before ListTeacherList writes to asg. That order matters when asg is the
  // same grid as GetAsg(), because the period is read from its current row.
  auto* teachers = new QList<TTeacherTD*>(CreateListRUnscheduledTeachersForPeriod());
  ListTeacherList(asg, teachers, true);
}

/*
 * Builds three meeting and yard duty reports straight into a grid. The first is a plain listing
 * that grows sideways with the teachers, and the other two place entries in a timetable frame
 * whose headings must be written first, because the headings decide where an entry goes.
 */
#include "timetable/lists/meeting_timetables_td.h"

#include <QList>

#include "core/grid_utils.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using namespace AllocationGridsTD;
using namespace ReportListsTD;

}  // namespace

void ListTRTeachersAtMeetings(TAdvStringGrid* asg) {
  TMeetingTDList* meetings = MeetingList();
  if (!meetings || meetings->Count() == 0) {
    sgNilData(asg, "No meetings have been specified");
    return;
  }
  sgClear(asg);
  sgGridHeadings({"No", "Meeting", "Day", "Period"}, asg);
  asg->SetRowCount(meetings->Count() + 1);
  int row = 0, lastCol = 3;
  for (TMeetingTD* meeting : meetings->Records()) {
    ++row;
    asg->SetCells(0, row, meeting->OrderNoStr());
    asg->SetCells(1, row, NameColumn(meeting));
    if (const TPeriodTD* period = meeting->GetPeriod()) {
      asg->SetCells(2, row, ListFormat(period->fDay));
      asg->SetCells(3, row, period->NameListFormat());
    } else {
      asg->SetCells(2, row, "Not allocated");
      // The text spans the Day and Period columns, as neither has a value without a period.
      asg->MergeCells(2, row, 2, 1);
    }
    // Starts on the Period column and is raised before each write, so the first teacher lands in
    // column 4.
    int col = 3;
    if (const auto* teachers = TMeetingTD::GetListTeachers(meeting))
      for (const TTeacherTD* teacher : *teachers) {
        sgColCountCheck(asg, ++col);
        asg->SetCells(col, row, teacher->NameListFormat());
      }
    lastCol = std::max(lastCol, col);
  }
  // Two meetings with 2 and 5 teachers end at columns 5 and 8, which gives 9 columns. Without
  // teachers the four headed columns remain.
  asg->SetColCount(lastCol + 1);
  sgNosFirstRow(asg, 4, QString());
  sgFormatListing(asg, row, 4, 1);
}

void ListTRMeetingsTimetable(TAdvStringGrid* asg) {
  sgClear(asg);
  asg->SetMultiLineCells(true);
  TimetableDayHeadings(asg);
  // The columns carry raw period codes while the cells are filled, for ColumnFromPeriodCode to
  // find them. The names replace the codes only after the last meeting is written.
  TimetablePeriodRawCodesIndivTT(asg);
  // Meetings are matched by period object, and those sharing a period go to the same cell, hence
  // the multi-line write. The day's order number is used directly as the row.
  if (TMeetingTDList* meetings = MeetingList(); meetings && PeriodList())
    for (const TPeriodTD* period : PeriodList()->Records())
      for (TMeetingTD* meeting : meetings->Records())
        if (meeting->GetIncluded() && meeting->GetPeriod() == period && period->fDay)
          TimetableCellWriteMultiLine(asg, ColumnFromPeriodCode(asg, period), period->fDay->GetOrderNo(),
                                      meeting->NameListFormat());
  UpdateTimetablePeriodNamesFromRawCodes(asg);
  asg->AutoSizeColumns();
  asg->AutoSizeRows(true, 2);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

void ListTRYardDutyTimetable(TAdvStringGrid* asg) {
  sgClear(asg);
  const bool transposed = RegT && RegT->fshowYardDutyTimetableTranspose;
  const bool allDays = RegT && RegT->fAllDaysOnPageTTYD;
  QList<TYardDutyAreaTD*> areas;
  if (TYardDutyAreaTDList* list = YardDutyAreaList())
    for (TYardDutyAreaTD* area : list->Records())
      if (area->GetIncluded()) areas << area;
  // At least two, so that one line remains beside the fixed heading even without areas.
  if (transposed) asg->SetRowCount(std::max(2, int(areas.size()) + 1));
  else asg->SetColCount(std::max(2, int(areas.size()) + 1));
  TimetableCellWrite(asg, 0, 0, "Day - Time/Area");
  for (int k = 0; k < areas.size(); ++k) TimetableCellWrite(asg, k + 1, 0, areas[k]->NameListFormat());
  // Headings read back untransposed: the areas across, the sessions down.
  auto areaIndex = [&](const QString& text) {
    // Areas are found by their heading text, so areas with equal texts would share the first one's
    // column.
    for (int k = 1; k <= areas.size(); ++k)
      if (CellAt(asg, k, 0) == text) return k;
    return -1;
  };
  int sessions = 0;
  auto sessionIndex = [&](const QString& text) {
    for (int k = 1; k <= sessions; ++k)
      if (Str::SameTextLocale(CellAt(asg, 0, k), text)) return k;
    return -1;
  };
  const TDayTD* today = TheDayTDObj();
  if (TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties) {
      TYardDutySessionTD* session = duty->GetYardDutySession();
      if (!session) continue;
      // The single-day roster drops duties of other days and of areas left out. With every day
      // shown, such a duty still gets its session row.
      if (!allDays && (session->Day() != today || !duty->GetArea() || !duty->GetArea()->GetIncluded())) continue;
      const QString label = session->DayAndSessionNameListFormat();
      int row = sessionIndex(label);
      if (row < 0) {
        // Sessions get rows in the order their first duty appears; later duties with the same
        // label reuse the row.
        row = ++sessions;
        if (transposed) sgColCountCheck(asg, row);
        else sgRowCountCheck(asg, row);
        TimetableCellWrite(asg, 0, row, label);
      }
      const TTeacherTD* teacher = duty->GetTeacher();
      const int col = duty->GetArea() ? areaIndex(duty->GetArea()->NameListFormat()) : -1;
      // Tested after the row is made, so a session whose duty has no teacher still shows as an
      // empty row.
      if (!teacher || col < 1) continue;
      const bool unavailable = teacher->_ListUnavailableYardDutyAreas.Contains(duty->GetArea());
      TimetableCellWrite(asg, col, row, (unavailable ? "*" : "") + teacher->NameListFormat());
    }
  asg->AutoSizeColumns();
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

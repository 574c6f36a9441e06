/*
 * Fills two grids for the current day: yard duty loads by area and session, and the names and
 * codes of the day's sessions. The load grid is built in passes that depend on each other: period
 * columns with their headings, then area rows, then the loads. A load finds its column by
 * searching the headings for its period's code, so the headings must be laid out before any load
 * is placed. Sessions and duties that belong to another day are passed over in both.
 */
#include "timetable/lists/yard_duty_session_lists_td.h"

#include <QHash>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/reg_core.h"
#include "core/task_names.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

QString AreaText(const TYardDutyAreaTD* AArea) {
  return RegCore && RegCore->fNameCodeFixedCol2 ? AArea->NameFormatFull() : AArea->NameListFormat();
}

}  // namespace

void ListTIYardDutySessionsAndLoads(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->RemoveAllComments();
  sgGridHeadings({"No", "Area"}, asg);
  const TDayTD* day = TheDayTDObj();
  // The period columns laid out from the day's periods: sessions before take the columns ahead of the
  // period's, sessions after the ones following it; at least one each way.
  int running = 1;
  if (TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList())
    for (const TPeriodYardDutySessionTD* entry : *timeline) {
      const TPeriodTD* period = entry->GetPeriod();
      // Only timeline entries without a session make columns here; the session columns come from
      // the period's own before and after counts.
      if (entry->GetYardDutySession() || !period || period->GetDay() != day) continue;
      const int before = std::max(1, period->GetYardDutySessionsBefore());
      const int after = std::max(1, period->GetYardDutySessionsAfter());
      // running is the last column used so far. With one session each way, the first period gets
      // column 1 + 1 + 1 = 3 and running becomes 4, so the next period stands in column 6.
      const int col = running + before + 1;
      sgColCountCheck(asg, col + after);
      for (int k = running + 1; k < col; ++k) asg->SetCells(k, 0, QString());
      asg->SetCells(col, 0, period->GetCode());
      for (int k = 1; k <= after; ++k) asg->SetCells(col + k, 0, QStringLiteral(" "));
      running = col + after;
    }
  int row = 0;
  if (TYardDutyAreaTDList* areas = YardDutyAreaList())
    for (const TYardDutyAreaTD* area : areas->Records()) {
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, QString::number(row));
      asg->SetCells(1, row, AreaText(area));
    }
  bool incomplete = false;
  if (TYardDutyTDList* duties = YardDutyList())
    for (const TYardDutyTD* duty : *duties) {
      const TYardDutySessionTD* session = duty->GetYardDutySession();
      const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
      if (!period || period->GetDay() != day) continue;
      // The first heading equal to the code wins, so two periods of the day with the same code
      // both resolve to the earlier one's column. With no match periodCol stays -1 and the duty is
      // not placed.
      int periodCol = -1;
      for (int col = 2; col < asg->ColCount() && periodCol < 0; ++col)
        if (asg->Cells(col, 0) == period->GetCode()) periodCol = col;
      const int before = std::max(1, period->GetYardDutySessionsBefore());
      // Sessions before a period count towards it: with three of them, session 1 lies three
      // columns to the left and session 3 directly beside the period. Sessions after it count away
      // from it, session 1 being the next column.
      const int col = session->GetPrecedes() ? periodCol - (before - session->GetSessionNo() + 1)
                                             : periodCol + session->GetSessionNo();
      const int areaRow = TBaseName::OrderNoOf(duty->GetArea());
      // A column left of the session columns would overwrite the number or the area: not placed.
      if (periodCol < 0 || col < 2 || col >= asg->ColCount() || areaRow < 1 || areaRow > row) {
        incomplete = true;
        continue;
      }
      asg->SetCells(col, areaRow, DecimalWrite(duty->GetLoad()));
      if (const TTeacherTD* teacher = duty->GetTeacher())
        asg->AddComment(col, areaRow, "Teacher: " + teacher->GetName());
    }
  // A load can only reach a period's own column when its session number does not fit: blank them.
  for (int col = 2; col < asg->ColCount(); ++col)
    if (!asg->Cells(col, 0).trimmed().isEmpty())
      for (int r = 1; r <= row; ++r) {
        asg->SetCells(col, r, QString());
        asg->RemoveComment(col, r);
      }
  sgFixedColsRowsColor(asg, 2, 1);
  sgRowCount(asg, row);
  sgSizeColumnsMinimum(asg, 20);
  // Unplaced duties alone raise no message; it appears once, after the grid is filled, and only if
  // the period list reports duplicate codes within a day.
  if (incomplete && PeriodList() && PeriodList()->IfDuplicateCodesSameDay())
    ShowInfo("This display is inaccurate because there are duplicate period codes in at least one day. This must "
             "be changed. Refer to " +
             BranchLabelFromTaskTD(TIPeriodDetails));
}

void ListTIYardDutySessionNames(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Time", "Session Name", "Session Code"}, asg);
  asg->SetRowCount(2);
  const TDayTD* day = TheDayTDObj();
  int row = 0;
  if (TYardDutySessionTDList* sessions = YardDutySessionList())
    for (TYardDutySessionTD* session : sessions->Records()) {
      if (!session->GetPeriod() || session->GetPeriod()->GetDay() != day) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, session->DefaultName());
      asg->SetCells(1, row, session->GetSessionName());
      asg->SetCells(2, row, session->GetSessionCode());
    }
  if (row == 0) {
    sgNilData(asg, "No yard duties load values have been specified for this day - refer to task " +
                       BranchLabelFromTaskTD(TIYardDutySessionsAndLoads));
    return;
  }
  sgFormatListing(asg, row, 1, 1);
}

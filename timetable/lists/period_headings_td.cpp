/*
 * Writes the heading row over the period columns of a grid, either as single digits or as day
 * names merged over their periods, and adds text and comments to single cells. The heading
 * functions set the column count themselves, fixed columns included, so a caller fills the period
 * columns afterwards. Without a grid they do nothing.
 */
#include "timetable/lists/period_headings_td.h"

#include <QString>

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

int NoPeriods() { return PeriodList() ? PeriodList()->Count() : 0; }

// Day names merged across the columns each day takes.
template <class Width>
void MergedDays(TAdvStringGrid* asg, int AFixedCols, int AColumns, Width AWidth) {
  // The column count comes from the caller and the widths from the days, so the two need not
  // agree. A day without columns is skipped, and one that would run past the last column is cut to
  // what remains.
  asg->SetColCount(AFixedCols + AColumns);
  int col = AFixedCols;
  if (TDayTDList* days = DayList())
    for (TDayTD* day : days->Records()) {
      const int width = AWidth(day);
      if (width <= 0 || col >= asg->ColCount()) continue;
      asg->SetCells(col, 0, day->NameListFormat());
      if (width > 1) asg->MergeCells(col, 0, std::min(width, asg->ColCount() - col), 1);
      col += width;
    }
}

}  // namespace

void ColumnHeadings(TAdvStringGrid* asg, int AFixedCols) {
  if (!asg) return;
  const int periods = NoPeriods();
  asg->SetColCount(AFixedCols + periods);
  // Period 9 shows 9, period 10 shows 1, period 11 shows 1 and period 20 shows 2.
  for (int k = 1; k <= periods; ++k)
    asg->SetCells(AFixedCols + k - 1, 0, QString::number(k % 10 == 0 ? (k / 10) % 10 : k % 10));
}

void ColumnHeadingsAsg(TAdvStringGrid* asg, int AFixedCols) { ColumnHeadings(asg, AFixedCols); }

void DayHeadingsMerged(TAdvStringGrid* asg, int AFixedCols) {
  if (!asg) return;
  MergedDays(asg, AFixedCols, NoPeriods(), [](const TDayTD* day) { return day->GetPeriods(); });
}

void DayHeadingsMergedAsg(TAdvStringGrid* asg, int AFixedCols) { DayHeadingsMerged(asg, AFixedCols); }

void DayHeadingsMergedPeriodYardDutySessions(int AFixedCols) {
  DayHeadingsMergedPeriodYardDutySessionsAsg(GetAsg(), AFixedCols);
}

void DayHeadingsMergedPeriodYardDutySessionsAsg(TAdvStringGrid* asg, int AFixedCols) {
  if (!asg) return;
  const TPeriodYardDutySessionTDList* entries = PeriodYardDutySessionList();
  MergedDays(asg, AFixedCols, entries ? entries->Count() : 0,
             [](const TDayTD* day) { return day->NoPeriodsAndYardDutySessions(); });
}

void CellWriteComment(TAdvStringGrid* asg, int acol, int arow, const QString& AComment, const QString& AValue) {
  if (!asg || acol < 0 || arow < 0) return;
  // The whole held text is compared, not its parts: "A" followed by "B" becomes "A B".
  const QString held = asg->Cells(acol, arow);
  if (held.isEmpty())
    asg->SetCells(acol, arow, AValue);
  else if (held != AValue)
    asg->SetCells(acol, arow, held + ' ' + AValue);
  // An empty comment leaves the one already there. A comment that is given is appended even if it
  // repeats the old text, unlike the value.
  if (AComment.isEmpty()) return;
  const QString comment = asg->HasComment(acol, arow) ? asg->Comment(acol, arow) + ' ' + AComment : AComment;
  if (asg == GetAsg())
    AsgAddComment(acol, arow, comment);
  else
    asg->AddComment(acol, arow, comment);
}

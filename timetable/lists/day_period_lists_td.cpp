/*
 * Fills grids with the days and with day-by-period tables of names, codes, loads, run-end flags
 * and times. The period tables are cleared and given their corner heading first; most then take
 * their size, day names and period headings from DayNamesPeriodNos, while the start times table
 * lays out three rows a day itself. Cells are placed by day order number and period number, so
 * periods a short day lacks leave gaps. The site move, double, triple and quadruple listings share
 * ListRunEnds and differ in offset and flag.
 */
#include "timetable/lists/day_period_lists_td.h"

#include <algorithm>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/period_times.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"

namespace {

// Drops a write outside the grid, so a period or day number beyond the current size is ignored and
// does not enlarge the table.
void SetCell(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  if (asg->IsInGrid(ACol, ARow)) asg->SetCells(ACol, ARow, AText);
}

int HeaderViewIndex() {
  THeaderF* header = GetHeader();
  return header && header->rg1 ? header->rg1->ItemIndex() : 0;
}

// A grid of check boxes, one column per run of periods ending at the period `offset` places beyond
// the column; the box holds the run-end flag of that period.
void ListRunEnds(TAdvStringGrid* asg, int offset, bool (*flag)(const TPeriodTD*)) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({QStringLiteral("Day / Period"), QString()}, asg);
  // This sets the rows, the day names and one column per period. The column count is cut and the
  // headings are replaced straight after, so it has to run first.
  DayNamesPeriodNos(asg);
  // The last `offset` periods cannot start a run: a longest day of 5 periods with offset 1 gives 5
  // columns, the day names and four pairs. The minimum of 2 keeps one column beside the names when
  // days are too short for a run.
  asg->SetColCount(std::max(2, MaxNoPeriodInDay() - offset + 1));
  for (int col = 1; col < asg->ColCount(); ++col)
    asg->SetCells(col, 0, PrdColCodeFromACol(col) + " - " + PrdColCodeFromACol(col + offset));
  if (const TPeriodTDList* periods = PeriodList())
    for (const TPeriodTD* period : periods->Records()) {
      // The flag sits on the last period of a run but is shown in the column of the first: with
      // offset 3, period 4 goes to column 1. Periods up to the offset give a column below 1 and
      // get no box, and runs past a day's last period stay without one.
      const int col = period->GetPeriodNo() - offset;
      const int row = TBaseName::OrderNoOf(period->GetDay());
      if (col >= 1 && row >= 1 && asg->IsInGrid(col, row)) asg->AddCheckBox(col, row, flag(period));
    }
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

}  // namespace

void ListTIDayNames(TAdvStringGrid* asg) {
  if (!asg) return;
  const TDayTDList* days = DayList();
  if (!days || days->IsEmpty()) {
    sgNilData(asg, QStringLiteral("No days have been entered."));
    return;
  }
  sgClear(asg);
  sgGridHeadings({QStringLiteral("No "), QStringLiteral("Day Name"), QStringLiteral("Code"), QStringLiteral("Periods/Day")},
                 asg);
  asg->SetRowCount(days->Count() + 1);
  int row = 0;
  for (const TDayTD* day : days->Records()) {
    ++row;
    asg->SetCells(0, row, day->OrderNoStr());
    asg->SetCells(1, row, day->GetName());
    asg->SetCells(2, row, day->GetCode());
    // The number stored with the day, which can differ from the period records that exist.
    asg->SetCells(3, row, QString::number(day->GetPeriods()));
  }
  sgFormatListing(asg, row, 1, 1);
}

void DayNamesPeriodNos(TAdvStringGrid* asg) {
  if (!asg) return;
  const TDayTDList* days = DayList();
  const int dayCount = days ? days->Count() : 0;
  const int most = MaxNoPeriodInDay();
  // Sizes the grid even without days, leaving one row and at least two columns. The grid is not
  // cleared here; that is the caller's part.
  asg->SetRowCount(dayCount + 1);
  asg->SetColCount(std::max(2, most + 1));
  if (!days) return;
  for (const TDayTD* day : days->Records()) SetCell(asg, 0, day->GetOrderNo(), day->NameListFormat());
  // Each heading comes from the first day that has period k. If day 1 has three periods and day 2
  // has five, headings 1 to 3 come from day 1, and 4 and 5 from day 2.
  for (int k = 1; k <= most; ++k)
    for (int position = 0; position < dayCount; ++position)
      if (const TPeriodTD* period = PeriodObjFromDayNoAndPeriodNo(position + 1, k)) {
        SetCell(asg, k, 0, period->NameListFormat());
        break;
      }
}

void ListTIPeriodDetails(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({QStringLiteral("Day / Period"), QString()}, asg);
  DayNamesPeriodNos(asg);
  const int view = HeaderViewIndex();
  if (const TPeriodTDList* periods = PeriodList())
    for (const TPeriodTD* period : periods->Records()) {
      // View 1 shows codes and view 2 loads; every other index, including the 0 used when there is
      // no header, shows names.
      const QString text = view == 1 ? period->GetCode() : view == 2 ? DecimalWrite(period->GetLoad()) : period->GetName();
      SetCell(asg, period->GetPeriodNo(), TBaseName::OrderNoOf(period->GetDay()), text);
    }
  sgFixedColsRowsColor(asg, 1, 1);
  sgSizeColumnsMinimum(asg, 30);
}

QString PrdColCodeFromACol(int ACol) {
  const TDayTDList* days = DayList();
  const TDayTD* first = days && !days->IsEmpty() ? days->Item(0) : nullptr;
  // Both the stored number of periods and an actual period are needed for a code. A day set to 5
  // periods with only three records gives "4" for column 4.
  if (first && first->GetPeriods() >= ACol)
    if (const TPeriodTD* period = PeriodObjFromDayNoAndPeriodNo(1, ACol)) return period->GetCode();
  return QString::number(ACol);
}

void ListTISiteMove(TAdvStringGrid* asg) {
  if (!asg) return;
  if (TMiscTD::NoSitesOf(GetMiscTD()) <= 1) {
    sgNilData(asg, "This listing is not relevant because only one site is specified in " +
                       BranchLabelFromTaskTD(TIParametersGeneral));
    return;
  }
  ListRunEnds(asg, 1, [](const TPeriodTD* p) { return p->GetSiteMove(); });
}

void ListTIDoublePeriods(TAdvStringGrid* asg) {
  ListRunEnds(asg, 1, [](const TPeriodTD* p) { return p->GetDoubles(); });
}

void ListTITriplePeriods(TAdvStringGrid* asg) {
  ListRunEnds(asg, 2, [](const TPeriodTD* p) { return p->GetTriples(); });
}

void ListTIQuadruplePeriods(TAdvStringGrid* asg) {
  ListRunEnds(asg, 3, [](const TPeriodTD* p) { return p->fQuadruples; });
}

void ListTIPeriodStartTimes(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({QStringLiteral("Day / Period"), QString()}, asg);
  const TDayTDList* days = DayList();
  const int dayCount = days ? days->Count() : 0;
  const int most = MaxNoPeriodInDay();
  // Day d uses rows 3d-2 for names, 3d-1 for starts and 3d for finishes, so two days need 7 rows
  // with the heading and day 2 takes rows 4 to 6.
  asg->SetRowCount(3 * dayCount + 1);
  asg->SetColCount(std::max(2, most + 1));
  if (days)
    for (const TDayTD* day : days->Records()) {
      const int d = day->GetOrderNo();
      SetCell(asg, 0, 3 * d - 2, day->GetName());
      SetCell(asg, 0, 3 * d - 1, QStringLiteral("Start"));
      SetCell(asg, 0, 3 * d, QStringLiteral("Finish"));
    }
  for (int col = 1; col <= most; ++col) asg->SetCells(col, 0, QString::number(col));
  if (const TPeriodTDList* periods = PeriodList())
    for (const TPeriodTD* period : periods->Records()) {
      const int col = period->GetPeriodNo();
      const int d = TBaseName::OrderNoOf(period->GetDay());
      // A day number of 0 would put the finish time in row 0, over the headings.
      if (d < 1) continue;
      SetCell(asg, col, 3 * d - 2, period->GetName());
      SetCell(asg, col, 3 * d - 1, PeriodTimeText(period->GetStartTime()));
      SetCell(asg, col, 3 * d, PeriodTimeText(period->GetFinishTime()));
    }
  for (int row = 1; row < asg->RowCount(); ++row) {
    // Rows 1, 4, 7 and so on hold period names and keep their blanks; in the start and finish rows
    // an empty cell becomes "0".
    if (row % 3 == 1) continue;
    for (int col = 1; col < asg->ColCount(); ++col)
      if (asg->Cells(col, row).isEmpty()) asg->SetCells(col, row, QStringLiteral("0"));
  }
  sgFixedColsRowsColor(asg, 1, 1);
  asg->AutoSizeColumns(true, 15);
}

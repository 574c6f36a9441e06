/*
 * Fills a grid with one of three parameter sheets, reading the values from the object GetMiscTD
 * returns. Each public function returns before touching the grid when the grid or that object is
 * missing. Otherwise it turns the values into rows of text and hands them to WriteSheet, which
 * replaces what the grid held. Cell comments and column sizing follow WriteSheet, because they
 * apply to the finished sheet.
 */
#include "timetable/lists/parameter_lists_td.h"

#include <QStringList>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"

namespace {

// A sheet of fixed rows under its headings, with its fixed columns and one fixed row.
void WriteSheet(TAdvStringGrid* asg, const QStringList& AHeadings, const QList<QStringList>& ARows, int AFixedCols) {
  sgClear(asg);
  sgGridHeadings(AHeadings, asg);
  // One row more than the data, for the headings: ARows[0] goes to grid row 1, so ten rows of data
  // make a grid of eleven.
  asg->SetRowCount(int(ARows.size()) + 1);
  for (int row = 0; row < ARows.size(); ++row)
    for (int k = 0; k < ARows[row].size(); ++k) asg->SetCells(k, row + 1, ARows[row][k]);
  sgFixedColsRowsColor(asg, AFixedCols, 1);
}

}  // namespace

void ListTIParametersGeneral(TAdvStringGrid* asg) {
  TMiscTD* misc = GetMiscTD();
  if (!asg || !misc) return;
  const int sites = misc->GetNoSites();
  // The load is held as a whole number of hundredths, so 2050 is shown as 20.50. Section titles
  // are ordinary rows with an empty value.
  QList<QStringList> rows = {
      {"Spare Field Titles (leave blank if not required)", ""},
      {"Teacher Spare Field 1", misc->fTeacherSpareField1},
      {"Teacher Spare Field 2", misc->fTeacherSpareField2},
      {"Teacher Spare Field 3", misc->fTeacherSpareField3},
      {"Default Values", ""},
      {"Proposed full time teacher load (default) - two decimals", DecimalWrite(misc->fTeacherProposedLoad)},
      {"Minutes per period load unit (0 to ignore)", QString::number(misc->fLoadMinutes)},
      {"Class suffix - default number of characters (0-4)", QString::number(misc->fDefaultSuffixLength)},
      {"School Sites", ""},
      {"Number of sites (maximum 4)", QString::number(sites)},
  };
  // The label states the opposite of the flag, hence the negation: fSiteMove false shows Yes. With
  // a single site the row is left out.
  if (sites > 1) rows.append({"Teachers on same site all day", StrBoolean(!misc->fSiteMove)});
  WriteSheet(asg, {"General Parameters", "Value"}, rows, 1);
  asg->AutoSizeColumns(true, 20);
}

void ListTIAllocationSpreadContraints(TAdvStringGrid* asg) {
  TMiscTD* misc = GetMiscTD();
  if (!asg || !misc) return;
  const TDayTDList* days = DayList();
  // A missing day list counts as too few days. The first row then stays in the sheet with an empty
  // value, and the comment below gives the reason.
  const bool halves = days && days->Count() >= 10;
  WriteSheet(asg, {"No", "Allocation Spread Constraints", "Value    "},
             {{"1", "Optimise allocation spread between two halves of the cycle for all groups",
              halves ? StrBoolean(misc->GetOptimiseSpread()) : QString()},
             {"2", "Optimise allocation spread between days", StrBoolean(misc->fMaxDaySpread)},
             {"3", "Two period groups not on consecutive days", StrBoolean(misc->fSuccessive2Periods)},
             {"4", "Three period groups not on consecutive days", StrBoolean(misc->fSuccessive3Periods)}},
             2);
  if (!halves) asg->AddComment(1, 1, QStringLiteral("Not applicable because number of days is less than 10"));
  // Column first, then row: this marks the value cell of the second constraint.
  asg->AddComment(2, 2,
                  QStringLiteral("Optimises allocation spread between days when number of sightings for a group "
                                 "exceeds the number of days in the cycle"));
  asg->AutoSizeColumns(true, 4);
}

void ListTIAllocationPeriodConstraints(TAdvStringGrid* asg) {
  TMiscTD* misc = GetMiscTD();
  if (!asg || !misc) return;
  // Both labels carry limits worked out from the current cycle. The upper limit of the second
  // never falls below 4: a longest day of two periods gives "3 - 4", one of seven gives "3 - 7".
  WriteSheet(asg, {"No", "Period Constraints for Selected Teachers", "Periods", "Teachers"},
             {{"1",
              "Minimum number of periods off per day (Period load must be at least " +
                  DecimalWrite(misc->GetPeriodLoadMostUsed()) + ")",
              QString::number(misc->fPeriodsTeacherOff), QString::number(NoTeachersPeriodsOFF())},
             {"2",
              "Disallowed number of consecutive period lesson allocations per day (3 - " +
                  QString::number(std::max(4, MaxNoPeriodInDay())) + ")",
              QString::number(misc->fConsecutivePeriods), QString::number(NoTeachersConsecutivePeriods())}},
             2);
  asg->AddComment(3, 0, QStringLiteral("Number of teachers selected"));
  sgAutoSizeColumns(asg);
}

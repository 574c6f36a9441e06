/*
 * Turns the periods of the cycle into requirement rows and tests a sheet's rows against those
 * periods. PeriodRow builds the row for both creation and import, so the two agree on what each
 * field holds. The test finds its period by day and period code together, then compares the filled
 * cells from left to right and reports the first that disagrees.
 */
#include "timetable/requirements/cycle_details_sheet.h"

#include "core/number_date_utils.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

QString YN(bool AFlag) { return AFlag ? QStringLiteral("Y") : QStringLiteral("N"); }

// The period's row as creation writes it; a field the data does not fill stays empty.
TRequireRow PeriodRow(const TPeriodTD* APeriod) {
  TRequireRow row;
  row.Require[2] = QStringLiteral("M");
  row.Require[3] = TBaseName::CodeOf(APeriod->GetDay());
  row.Require[4] = APeriod->GetCode();
  row.Require[5] = TBaseName::NameOf(APeriod->GetDay());
  row.Require[6] = APeriod->GetName();
  row.Require[7] = YN(APeriod->GetDoubles());
  row.Require[8] = YN(APeriod->GetTriples());
  row.Require[9] = YN(APeriod->GetQuadruples());
  row.Require[10] = DecimalWrite(APeriod->GetLoad());
  // Moving between sites is filled in only when there are at least two; otherwise the field stays
  // empty.
  if (TMiscTD::NoSitesOf(GetMiscTD()) >= 2) row.Require[11] = YN(APeriod->GetSiteMove());
  row.Require[12] = APeriod->GetStartTime();
  row.Require[13] = APeriod->GetFinishTime();
  return row;
}

// A Y/N cell against a flag: Y or N (either case) that disagrees; any other text passes.
bool FlagDiffers(const QString& ACell, bool AFlag) {
  const QString v = ACell.toUpper();
  return (v == "Y" && !AFlag) || (v == "N" && AFlag);
}

}  // namespace

QList<TRequireRow> importAndSaveCycleDetails() { return RowsOfList(PeriodList(), PeriodRow); }

void importCycleDetails(TRequirementUpdate& AUpdate) {
  // Must be the same condition as in PeriodRow. With fewer than two sites the data leaves field 11
  // empty, and comparing it would set that blank against whatever the sheet holds.
  const bool sites = TMiscTD::NoSitesOf(GetMiscTD()) >= 2;
  QList<int> compared;
  for (int k = 2; k <= 13; ++k)
    if (k != 11 || sites) compared << k;
  // Day code and period code form the key together; neither is enough to name a period.
  for (const TRequireRow& data : importAndSaveCycleDetails()) AUpdate.MatchOrAppend(data, {3, 4}, compared);
}

void analyseCycleDetails(TRequirementSheet& S, bool notConstraintReport) {
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    auto fail = [&](const QString& ARemark) { S.SetResult(j, DataIncorrect, FixFirst(ARemark)); };
    // Set inside the chain of conditions below. The branches after the lookup run only when it
    // found a period, so they can use the pointer without testing it again.
    const TPeriodTD* period = nullptr;
    // One chain of conditions gives a row at most one remark. An empty cell after the two codes
    // asks for nothing and is skipped.
    if (f[3].isEmpty() || f[4].isEmpty()) {
      fail("Entering Day and Period codes is mandatory.");
    } else if (!(period = PeriodObjFromDayAndPeriodCode(f[3], f[4]))) {
      fail("The Day or Period codes are not recorded.");
    } else if (!f[5].isEmpty() && f[5] != TBaseName::NameOf(period->GetDay())) {
      fail("The Day name is not consistent.");
    } else if (!f[6].isEmpty() && f[6] != period->GetName()) {
      fail("The Period name is not consistent.");
    } else if (!f[7].isEmpty() && FlagDiffers(f[7], period->GetDoubles())) {
      fail("The data re Doubles is not consistent.");
    } else if (!f[8].isEmpty() && FlagDiffers(f[8], period->GetTriples())) {
      fail("The data re Triples is not consistent.");
    } else if (!f[9].isEmpty() && FlagDiffers(f[9], period->GetQuadruples())) {
      fail("The data re Quadruples is not consistent.");
    } else {
      // loadWrong reports two things: whether the loads differ, and through fault whether the text
      // is a number at all. The fault is looked at first, so unreadable text gets its own remark.
      bool fault = false;
      const bool loadDiffers = !f[10].isEmpty() && loadWrong(f[10], period->GetLoad(), &fault);
      if (fault) {
        fail("The loading value (" + f[10] + ") is not a number.");
      } else if (loadDiffers) {
        fail("The loading value is not consistent.");
      } else if (!f[11].isEmpty() && FlagDiffers(f[11], period->GetSiteMove())) {
        // Unlike the import, this does not depend on the number of sites: a filled cell is
        // compared whenever the row gets this far.
        fail("The data re Moving is not consistent.");
      } else if (!f[12].isEmpty() && f[12] != period->GetStartTime().trimmed()) {
        // Times are compared as text, with blanks trimmed from the recorded one, so "9:00" and
        // "09:00" count as different.
        fail("The Start-Time that is required (" + f[12] + ") is different to the recorded one (" +
             period->GetStartTime() + ").");
      } else if (!f[13].isEmpty() && f[13] != period->GetFinishTime().trimmed()) {
        fail("The End-Time that is required (" + f[13] + ") is different to the recorded one (" +
             period->GetFinishTime() + ").");
      }
    }
    // Reached by passing and failing rows alike, since no branch above returns.
    S.CloseRow(j, false);
  });
}

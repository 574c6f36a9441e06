/*
 * Walks the periods in order and, at each marked period carrying the flag on a day not yet
 * counted, looks back for the rest of the run.
 */
#include "timetable/model/adjacent_runs_td.h"

#include "timetable/model/period_td.h"

namespace {

bool Carries(const TPeriodTD* APeriod, TRunFlag AFlag) {
  switch (AFlag) {
    case TRunFlag::Doubles: return APeriod->GetDoubles();
    case TRunFlag::Triples: return APeriod->GetTriples();
    case TRunFlag::Quadruples: return APeriod->GetQuadruples();
    case TRunFlag::None: break;
  }
  return true;
}

// A period outside the table counts as unmarked, so a short table is allowed.
bool Marked(const std::vector<char>& AMarked, int p) { return p >= 0 && p < int(AMarked.size()) && AMarked[p]; }

}  // namespace

int AdjacentRunDays(const std::vector<char>& AMarked, int ALength, TRunFlag AFlag, int ARequired) {
  if (!PeriodTDList || ALength < 1) return 0;
  const int P = PeriodTDList->Count();
  int days = 0;
  const TDayTD* counted = nullptr;
  for (int p = 1; p <= P; ++p) {
    const TPeriodTD* period = PeriodTDList->Item(p - 1);
    // Only the last counted day is remembered, which suffices while a day's periods stand together
    // in the list.
    if (period->GetDay() == counted || !Carries(period, AFlag) || !Marked(AMarked, p)) continue;
    // For length 3 at period 7, periods 6 and 5 are tested; at period 2 the run would start at 0,
    // so it fails.
    bool run = p - ALength + 1 >= 1;
    for (int q = p - 1; run && q >= p - ALength + 1; --q)
      run = Marked(AMarked, q) && PeriodTDList->Item(q - 1)->GetDay() == period->GetDay();
    if (!run) continue;
    counted = period->GetDay();
    if (++days == ARequired) break;
  }
  return days;
}

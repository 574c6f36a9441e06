/*
 * Counts the runs of adjacent periods that a rule's groups hold, compares the counts with what the
 * rule requires, and words the differences for a run's closing message. Control passes from
 * NameWhatTheCellsBreak through NotKept to Runs and Discrepancies, rule by rule. Runs works on one
 * array of marks in a fixed order: doubles of a single group come out first, then runs are taken
 * from the longest down. The tables in TheSchool must be filled beforehand, since an entry that is
 * missing reads as 0.
 */
#include "timetable/allocation/adjacent_rules.h"

#include <QStringList>
#include <algorithm>

#include "timetable/allocation/run_messages.h"
#include "timetable/allocation/run_result.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"

namespace AdjacentRules {

namespace {

using AllocationRun::IsAre;

int Entry(const Array1DInteger& a, int i) { return i >= 0 && std::size_t(i) < a.size() ? a[std::size_t(i)] : 0; }
bool Entry(const Array1DBoolean& a, int i) { return i >= 0 && std::size_t(i) < a.size() && a[std::size_t(i)]; }

// Whether a run of n periods may end at period p as a double, triple or quadruple.
bool RunMayEnd(int n, int p) {
  // Any n other than 2 or 3 reads the quadruple table, so the caller has to test that the length
  // is at most 4 first.
  return Entry(n == 2 ? TheSchool.DoublePeriod : n == 3 ? TheSchool.TriplePeriod : TheSchool.QuadPeriod, p);
}

}  // namespace

// Stricter than Discrepancies: canExceed is not consulted, so two sequences found against one
// required are out of order here even where the rule allows the excess.
bool TRuns::InOrder() const {
  for (std::size_t L = 1; L < found.size(); ++L)
    if (found[L] != require[L]) return false;
  for (std::size_t L = 2; L < foundKind.size(); ++L)
    if (foundKind[L] != requireKind[L]) return false;
  return true;
}

TRuns Runs(const TAdjacentAllocationTD& ARule, const std::vector<std::vector<int>>& AHeld) {
  const int P = NoPeriodsTD(), D = NoDaysTD();
  // Marks: the rule's group number per period, a double of one group taken out, then 1 for used.
  std::vector<int> mark(std::size_t(P) + 2, 0);
  // The number is i + 1 so that 0 can mean unheld. Where two groups hold the same period, the
  // later one's mark stands.
  for (std::size_t i = 0; i < AHeld.size(); ++i)
    for (int p : AHeld[i])
      if (p >= 1 && p <= P) mark[std::size_t(p)] = int(i) + 1;
  // Day d's periods run from FirstOf(d) to LastOf(d); periods of two days are never adjacent.
  const auto FirstOf = [](int d) { return Entry(TheSchool.PeriodsOnDay, d - 1) + 1; };
  // PeriodsOnDay serves as a running total: with 6 and 12 at entries 1 and 2, day 2 runs from
  // period 7 to 12. The cap at P keeps the index inside mark.
  const auto LastOf = [P](int d) { return std::min(Entry(TheSchool.PeriodsOnDay, d), P); };
  // Both periods are cleared at once, so a group holding 1, 2 and 3 loses 1 and 2 as a double, and
  // 3 remains for a run with another group.
  for (int d = 1; d <= D; ++d)
    for (int p = std::max(FirstOf(d) + 1, 2); p <= LastOf(d); ++p)
      if (RunMayEnd(2, p) && mark[std::size_t(p)] >= 1 && mark[std::size_t(p)] == mark[std::size_t(p - 1)])
        mark[std::size_t(p)] = mark[std::size_t(p - 1)] = 0;
  // Which group holds a period matters only for the step above; from here a run may mix groups
  // freely.
  for (int& m : mark)
    if (m > 0) m = 1;
  // No run can be longer than the periods the groups need together, which bounds the search.
  int needed = 0;
  for (TGroupTD* group : ARule._ListGroups.ItemList()) needed += Entry(TheSchool.PeriodsForGrp, group->GetOrderNo());
  const int maxNo = std::min(MaxNoPeriodInDay(), needed);
  const int longer = TAdjacentAllocationTD::GetMoreFourPeriods(&ARule);
  // At least 4, because the counts for lengths 2 to 4 are written whatever the day length is.
  const int top = std::max({maxNo, longer, 4});
  TRuns r;
  r.canExceed = ARule.fCanExceed;
  r.require.assign(std::size_t(top) + 1, 0);
  r.found.assign(std::size_t(top) + 1, 0);
  r.requireKind.assign(5, 0);
  r.foundKind.assign(5, 0);
  // Otherwise the required counts stay 0, and a run that is found is a discrepancy unless the rule
  // may be exceeded.
  if (ARule.AdjacentPeriods() > 0) {
    r.requireKind[2] = std::max(ARule.fDoubles, 0);
    r.requireKind[3] = std::max(ARule.fTriples, 0);
    r.requireKind[4] = std::max(ARule.fQuads, 0);
    r.require[2] = std::max(ARule.fTwoPeriods, 0);
    r.require[3] = std::max(ARule.fThreePeriods, 0);
    r.require[4] = std::max(ARule.fFourPeriods, 0);
    if (longer > 4) r.require[std::size_t(longer)] += 1;
  }
  // Going from long to short keeps a run of three from being counted as a run of two with one
  // period left over.
  for (int L = maxNo; L >= 2; --L)
    for (int d = 1; d <= D; ++d)
      for (int p = FirstOf(d) + L - 1; p <= LastOf(d); ++p) {
        if (p - L + 1 < 1) continue;
        bool free = true;
        for (int q = p - L + 1; q <= p && free; ++q) free = mark[std::size_t(q)] == 1;
        if (!free) continue;
        TRun run{p - L + 1, L, false};
        // The plain sequences are satisfied first, then the doubles, triples or quadruples. With
        // one of each required at length 2 and three pairs that could be doubles, the first counts
        // as a sequence, the second as a double and the third as a sequence again: two sequences
        // against one.
        if (L <= 4 && RunMayEnd(L, p) && r.foundKind[std::size_t(L)] < r.requireKind[std::size_t(L)] &&
            r.found[std::size_t(L)] >= r.require[std::size_t(L)]) {
          run.kind = true;
          ++r.foundKind[std::size_t(L)];
        } else {
          ++r.found[std::size_t(L)];
        }
        // Marked 2, these periods fail the test for 1, so no later run can share them.
        for (int q = run.start; q <= p; ++q) mark[std::size_t(q)] = 2;
        r.runs.push_back(run);
      }
  return r;
}

std::vector<TDiscrepancy> Discrepancies(const TRuns& ARuns) {
  std::vector<TDiscrepancy> wrong;
  for (int L = int(ARuns.found.size()) - 1; L >= 2; --L) {
    const int found = ARuns.found[std::size_t(L)], required = ARuns.require[std::size_t(L)];
    if (ARuns.Discrepant(found, required))
      wrong.push_back({L, false,
                       QString::number(required) + " instance(s) of a " + QString::number(L) + " period sequence " +
                           IsAre(required) + " needed, but " + QString::number(found) + " " + IsAre(found) + " there."});
  }
  // Indexed by length; the two empty entries only fill places 0 and 1.
  static const char* const kKinds[] = {"", "", " double(s)", " triple(s)", " quadruple(s)"};
  for (int L = 4; L >= 2; --L) {
    const int found = ARuns.foundKind[std::size_t(L)], required = ARuns.requireKind[std::size_t(L)];
    if (ARuns.Discrepant(found, required))
      wrong.push_back({L, true,
                       QString::number(required) + kKinds[L] + " " + IsAre(required) + " needed, but " +
                           QString::number(found) + " " + IsAre(found) + " there."});
  }
  return wrong;
}

QString NotKept(const Array2DByte& ACells) {
  if (!AdjacentAllocationTDList) return {};
  const auto held = [&ACells](int g, int p) {
    if (g < 0 || std::size_t(g) >= ACells.size() || p < 0 || std::size_t(p) >= ACells[std::size_t(g)].size()) return false;
    return SchoolFacts::Held(ACells[std::size_t(g)][std::size_t(p)]);
  };
  const int P = NoPeriodsTD();
  QStringList sentences;
  for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records()) {
    const QList<TGroupTD*> groups = rule->_ListGroups.ItemList();
    std::vector<std::vector<int>> periods;
    bool allPlaced = true;
    for (TGroupTD* group : groups) {
      const int g = group->GetOrderNo();
      periods.emplace_back();
      for (int p = 1; p <= P; ++p)
        if (held(g, p)) periods.back().push_back(p);
      // The count must match exactly. One group that differs leaves the whole rule unjudged, as
      // its runs could not be compared fairly.
      allPlaced = allPlaced && int(periods.back().size()) == Entry(TheSchool.PeriodsForGrp, g);
    }
    if (!allPlaced) continue;
    const std::vector<TDiscrepancy> wrong = Discrepancies(Runs(*rule, periods));
    if (wrong.empty()) continue;
    QStringList names, counts;
    for (TGroupTD* group : groups) names << group->NameFormatFull();
    // Drops each text's full stop, so that the counts can be joined by semicolons under a single
    // one.
    for (const TDiscrepancy& count : wrong) counts << count.text.chopped(1);
    sentences << "Adjacent Groups" + (rule->GetName().isEmpty() ? QString() : " (" + rule->GetName() + ")") + " No " +
                     rule->OrderNoStr() + " (" + names.join(", ") + ") is not kept: " + counts.join("; ") + ".";
  }
  return sentences.join(" ");
}

void NameWhatTheCellsBreak(AllocationRun::TRunResult& AResult) {
  using AllocationRun::TEnd;
  // An end of AgainstRules is let through as well, so that a result with forced cells also gets
  // its broken rules named. If none are broken, the end stays as it was.
  if (AutoBlock || AResult.periodsLeft > 0 || (AResult.end != TEnd::Complete && AResult.end != TEnd::AgainstRules))
    return;
  AResult.rulesNotKept = NotKept(TheCells.PossibleAA);
  if (!AResult.rulesNotKept.isEmpty()) AResult.end = TEnd::AgainstRules;
}

}  // namespace AdjacentRules

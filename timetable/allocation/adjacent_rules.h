#pragma once
// Whether the periods the groups of an adjacent-allocation rule hold make the runs of adjacent periods the
// rule requires, counted as Check Allocations counts them; and the rules a run's cells do not keep, named
// for its closing message.
#include <QString>
#include <vector>

#include "core/array_utils.h"

class TAdjacentAllocationTD;

namespace AllocationRun {
struct TRunResult;
}

namespace AdjacentRules {

struct TRun {
  int start = 0, length = 0;  // its first period (order number) and its periods
  bool kind = false;          // counted as a double, triple or quadruple rather than a sequence
};

// The runs of one rule, longest first, and the counts found against those required: sequences by length
// (from 0 to the longest counted), doubles, triples and quadruples by their length (0 to 4).
struct TRuns {
  std::vector<TRun> runs;
  std::vector<int> require, found;
  std::vector<int> requireKind, foundKind;
  bool InOrder() const;
  // A count the rule does not allow: fewer than required, or more where it may not exceed.
  bool Discrepant(int AFound, int ARequired) const { return AFound < ARequired || (AFound > ARequired && !canExceed); }
  bool canExceed = false;
};

// The runs the periods of ARule's groups make, AHeld[i] the periods (order numbers) its i-th group holds.
// A group's own double is not an adjacency; a run, like a double, lies within one day.
TRuns Runs(const TAdjacentAllocationTD& ARule, const std::vector<std::vector<int>>& AHeld);

// A count of ARuns the rule does not allow, of sequences or (kind) of doubles, triples or quadruples of
// that length, in Check Allocations' words ("1 double(s) is needed, but 0 are there.").
struct TDiscrepancy {
  int length = 0;
  bool kind = false;
  QString text;
};
// Those of ARuns, the sequences from the longest, then quadruples, triples and doubles; none when in order.
std::vector<TDiscrepancy> Discrepancies(const TRuns& ARuns);

// The rules whose groups ACells (the engines' cell codes, groups as rows, periods as columns) hold in
// full and which they do not keep, one sentence each; empty when every such rule is kept.
QString NotKept(const Array2DByte& ACells);

// A run that placed every period, on cells that break such a rule, is not complete: its end becomes
// AgainstRules and the rules are named. Outside the blocking pattern's columns only.
void NameWhatTheCellsBreak(AllocationRun::TRunResult& AResult);

}  // namespace AdjacentRules

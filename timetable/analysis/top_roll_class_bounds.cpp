/*
 * Bounds how far each block of roll class 1 can match the groups of the other roll classes, and
 * writes the result to MinMatch and MaxMatch. The working out also changes the matching and
 * lookahead globals, so a kept result holds those too, and giving it back leaves the same state as
 * a fresh run. Results are kept only while a TTopRollClassBoundsOnce object lives, and are found
 * again by comparing the inputs.
 */
#include "timetable/analysis/top_roll_class_bounds.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

void WorkOutTopRollClassBounds(const TRunStop* AStop) {
  const int G = NoGroupsTD(), RC = RollClassTDList ? RollClassTDList->Count() : 0;
  const int topBlocks = RC >= 1 ? GroupNoFromRC.at(1).at(0) : 0;
  TheSchool.MaxMatch = Array2DIntegerSetLength({}, BlockBound(topBlocks), G);
  TheSchool.MinMatch = Array2DIntegerSetLength({}, BlockBound(topBlocks), G);
  if (RC < 1) return;
  RollClass1Matrix = RollClassTDList->ItemFromNumber(1);
  for (int rc = 2; rc <= RC; ++rc) {
    RollClass2Matrix = RollClassTDList->ItemFromNumber(rc);
    // The call works on RollClass1Matrix and RollClass2Matrix, so both are set first. Its results
    // are read from TheMatch and TheMatching below, before the next roll class is matched.
    const int matched = CallMatchValuesFromAuto(AStop);
    if (AStop && AStop->Now()) break;  // this roll class and the rest get no bounds
    if (matched != 0) continue;
    const Array1DInteger& rcRow = GroupNoFromRC.at(std::size_t(rc));
    for (int k = 1; k <= topBlocks; ++k) {
      const int top = GroupNoFromRC.at(1).at(std::size_t(k));
      for (int l = 1; l <= rcRow.at(0); ++l) {
        const std::size_t g = std::size_t(rcRow.at(std::size_t(l)));
        if (int(g) == top) continue;
        const int match = TheMatch.at(std::size_t(k)).at(std::size_t(l));
        // A settled match gives equal bounds: a TheMatch entry of 4 makes both 4. Otherwise a
        // minimum of at least 1 gives a range, such as 2 to 5, and anything less leaves the pair
        // without an entry.
        if (match > 0) {
          TheSchool.MinMatch.at(std::size_t(k)).at(g) = TheSchool.MaxMatch.at(std::size_t(k)).at(g) = match;
        } else if (TheMatching.TheMinMatch.at(std::size_t(k)).at(std::size_t(l)) >= 1) {
          TheSchool.MinMatch.at(std::size_t(k)).at(g) = TheMatching.TheMinMatch.at(std::size_t(k)).at(std::size_t(l));
          TheSchool.MaxMatch.at(std::size_t(k)).at(g) = TheMatching.TheMaxMatch.at(std::size_t(k)).at(std::size_t(l));
        } else {
          continue;
        }
        // Row 0 and column 0 of MinMatch count the entries written, per group, per block and in
        // total; MaxMatch has no such counts.
        ++TheSchool.MinMatch.at(0).at(g);
        ++TheSchool.MinMatch.at(std::size_t(k)).at(0);
        ++TheSchool.MinMatch.at(0).at(0);
      }
    }
  }
}

// What the bounds are worked out from, besides the tables that stay as they are.
struct TBoundsInputs {
  // These fields are the key of a kept result. If the working out comes to depend on another value
  // that changes, it must be added here, or an outdated result would be given back.
  int periods = 0;
  Array1DInteger groupPeriods;
  Array2DInteger blocks;
  std::vector<int> rollClassPeriods;

  static TBoundsInputs Now() {
    TBoundsInputs in;
    in.periods = NoPeriodsTD();
    in.groupPeriods = TheSchool.PeriodsForGrp;
    in.blocks = GroupNoFromRC;
    for (int rc = 1, n = RollClassTDList ? RollClassTDList->Count() : 0; rc <= n; ++rc)
      in.rollClassPeriods.push_back(RollClassTDList->ItemFromNumber(rc)->GetPeriods());
    return in;
  }
  bool operator==(const TBoundsInputs&) const = default;
};

// The bounds and the state the working out leaves in the matching and the lookahead.
struct TBoundsLeft {
  // A global that the working out newly changes needs a field here and a line in Each; Take, Give
  // and SameAsLive then cover it.
  Array2DInteger minMatch, maxMatch, match;
  Array2DInteger theMinMatch, theMaxMatch;
  bool canMatch = false;
  int colTotal = 0, rowTotal = 0, countRows = 0, countCols = 0;
  Array1DInteger colPeriod, rowPeriod;
  TRollClassTD *rollClass1 = nullptr, *rollClass2 = nullptr;
  TLookaheadMatrix matrix;
  Array2DBoolean order;
  Array1DBoolean oneOrder;

  // Each field beside the live one, for both ways of copying.
  template <class TLeft, class TCopy>
  static void Each(TLeft& ALeft, TCopy ACopy) {
    ACopy(ALeft.minMatch, TheSchool.MinMatch);
    ACopy(ALeft.maxMatch, TheSchool.MaxMatch);
    ACopy(ALeft.match, TheMatch);
    ACopy(ALeft.theMinMatch, TheMatching.TheMinMatch);
    ACopy(ALeft.theMaxMatch, TheMatching.TheMaxMatch);
    ACopy(ALeft.canMatch, TheMatching.CanMatch);
    ACopy(ALeft.colTotal, TheMatching.ColTotalOrig);
    ACopy(ALeft.rowTotal, TheMatching.RowTotalOrig);
    ACopy(ALeft.countRows, TheMatching.CountRows);
    ACopy(ALeft.countCols, TheMatching.CountCols);
    ACopy(ALeft.colPeriod, TheMatching.ColPeriod);
    ACopy(ALeft.rowPeriod, TheMatching.RowPeriod);
    ACopy(ALeft.rollClass1, RollClass1Matrix);
    ACopy(ALeft.rollClass2, RollClass2Matrix);
    ACopy(ALeft.matrix, TheLookahead.LookaheadMatrix);
    ACopy(ALeft.order, TheLookahead.order);
    ACopy(ALeft.oneOrder, TheLookahead.oneOrder);
  }
  void Take() {
    Each(*this, [](auto& kept, const auto& live) { kept = live; });
  }
  void Give() const {
    Each(*this, [](const auto& kept, auto& live) { live = kept; });
  }
  bool SameAsLive() const {
    bool same = true;
    Each(*this, [&same](const auto& kept, const auto& live) { same = same && kept == live; });
    return same;
  }
};

struct TBoundsKept {
  TBoundsInputs inputs;
  TBoundsLeft left;
};

// Bounds for two sets of inputs are kept: a run prepares with and without the rows it sets aside.
constexpr std::size_t kKeptBounds = 2;
// Counts the live TTopRollClassBoundsOnce objects, so scopes may nest and only the end of the last
// one drops the kept results.
int gHeld = 0;
std::vector<std::unique_ptr<TBoundsKept>> gKept;  // the latest first
int gMismatches = 0;

}  // namespace

bool CheckTopRollClassBoundsOnce = false;

int TopRollClassBoundsMismatches() { return gMismatches; }

TTopRollClassBoundsOnce::TTopRollClassBoundsOnce() { ++gHeld; }

TTopRollClassBoundsOnce::~TTopRollClassBoundsOnce() {
  if (--gHeld == 0) gKept.clear();
}

void PrepareForTopRCAllocations(const TRunStop* AStop) {
  // Once a stop is asked for, kept results are neither looked up nor stored.
  if (gHeld == 0 || (AStop && AStop->Now())) return WorkOutTopRollClassBounds(AStop);
  TBoundsInputs inputs = TBoundsInputs::Now();
  const auto kept = std::find_if(gKept.begin(), gKept.end(), [&inputs](const auto& k) { return k->inputs == inputs; });
  if (kept != gKept.end()) {
    // Moves the result found to the front, so that the one unused longest stays last and is the
    // next to be replaced.
    std::rotate(gKept.begin(), kept, kept + 1);
    const TBoundsLeft& left = gKept.front()->left;
    if (!CheckTopRollClassBoundsOnce) return left.Give();
    // In checking mode the bounds are worked out anyway and compared with the kept ones. A run
    // that was stopped is not compared, since its tables may be incomplete.
    WorkOutTopRollClassBounds(AStop);
    if (!(AStop && AStop->Now()) && !left.SameAsLive()) ++gMismatches;
    return;
  }
  WorkOutTopRollClassBounds(AStop);
  // A stopped run may lack bounds for some roll classes, so it must not be kept as the answer for
  // these inputs.
  if (AStop && AStop->Now()) return;
  // The oldest makes way.
  if (gKept.size() < kKeptBounds) gKept.push_back(std::make_unique<TBoundsKept>());
  // Brings the last slot, new or oldest, to the front to be overwritten: with A, B kept and C
  // arriving, B's slot takes C and the order becomes C, A.
  std::rotate(gKept.begin(), gKept.end() - 1, gKept.end());
  gKept.front()->inputs = std::move(inputs);
  gKept.front()->left.Take();
}

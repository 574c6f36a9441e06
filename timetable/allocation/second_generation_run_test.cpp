#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/progress.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/allocation/second_generation_loop.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_repair.h"
#include "timetable/allocation/second_generation_repair_blocks.h"
#include "timetable/allocation/second_generation_retry.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_selection.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/allocation/second_generation_trial.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/lookahead/engine_write_back.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"

namespace {

using namespace SecondGeneration;

class SecondGenerationRun : public TSecondGenerationTest {
public:
  // A planted school cleared, prepared unlocked and run once on its own, within ASeconds.
  void Run(const school_builder::TSchoolShape& shape, double ASeconds = 0) {
    fPlanted = school_builder::MakePlantedSchool(shape);
    Prepare(false);
    RunAlone(ASeconds);
  }
  // A recoding that takes the memo's work as it is, then, from the same state, a checked one (which works
  // everything out afresh): both leave the same codes, cells, symbols, codes of the last roll class and
  // spread check.
  static void RecodeBothWays(const char* what) {
    const Array2DByte codes = TheCells.PossibleAA, cells = TheCells.PossibleMA;
    const Array2DInteger symbols = State().possibleAASymbol, allocationCodes = TheCells.AllocationCode;
    const Array1DInteger spread = TheCells.PeriodSpreadCheck;
    CheckRecodingMemo = false;
    TryNewCoding(false, true);
    const Array2DByte memoCodes = std::exchange(TheCells.PossibleAA, codes), memoCells = std::exchange(TheCells.PossibleMA, cells);
    const Array2DInteger memoSymbols = std::exchange(State().possibleAASymbol, symbols);
    const Array2DInteger memoAllocationCodes = std::exchange(TheCells.AllocationCode, allocationCodes);
    const Array1DInteger memoSpread = std::exchange(TheCells.PeriodSpreadCheck, spread);
    CheckRecodingMemo = true;
    TryNewCoding(false, true);
    CheckRecodingMemo = false;
    EXPECT_EQ(memoCodes, TheCells.PossibleAA) << what;
    EXPECT_EQ(memoCells, TheCells.PossibleMA) << what;
    EXPECT_EQ(memoSymbols, State().possibleAASymbol) << what;
    EXPECT_EQ(memoAllocationCodes, TheCells.AllocationCode) << what;
    EXPECT_EQ(memoSpread, TheCells.PeriodSpreadCheck) << what;
  }
  static void SizeResults() {
    DegreesOfFreedom = 86;
    TheCells.LastAllocate.assign(std::size_t((NoGroupsTD() + NoMeetingsTD()) * NoPeriodsTD() + 2), {});
    TheCells.MoreThan1DegFreeAllocate.assign(std::size_t(DegreesOfFreedom + 2), {});
  }
  school_builder::TPlantedSchool fPlanted;
};

std::string Faults() { return allocation_checking::Violations().join("\n").toStdString(); }

// A planted school is filled completely from empty and passes the checker; the display copy is as it
// was, the counts kept cell by cell agree with a recount at every step, and a second run on a fresh
// preparation gives the same cells.
TEST_F(SecondGenerationRun, APlantedSchoolIsFilledCompletelyCleanlyAndAlikeEachTime) {
  const struct {
    const char* name;
    school_builder::TSchoolShape shape;
  } cases[] = {
      {"singles", {3, 4, 3, 4, 6, 4, 0, 0, 2, 0, 0, 0}},
      {"free periods and unavailability", {5, 6, 4, 5, 10, 6, 0, 1, 2, 2, 3, 0}},
      // Groups of two roll classes: each roll class's codes are kept apart and both write the group's cells.
      {"groups of two roll classes", {5, 6, 4, 5, 10, 6, 2, 0, 2, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcceptMessages();
    Run(c.shape);
    EXPECT_EQ(State().SumPeriodsLeft, 0);
    EXPECT_EQ(Responder().LastText(), "Auto Allocate is complete: every group and meeting period is allocated.");
    EXPECT_EQ(allocation_checking::PeriodsPlaced(), fPlanted.groupPeriods);
    EXPECT_EQ(State().Statistics.periodsPlaced, fPlanted.groupPeriods);
    EXPECT_EQ(Faults(), "");
    EXPECT_EQ(State().Statistics.countMismatches, 0);
    EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 0);
    EXPECT_GT(FeasibilityMemoStatistics().hits, 0);
    EXPECT_EQ(RecodingMemoStatistics().mismatches, 0);
    EXPECT_GT(RecodingMemoStatistics().reused, 0);
    EXPECT_GT(RecodingMemoStatistics().spreadsOnly, 0) << "some blocks have their spread check alone worked out";
    EXPECT_EQ(TheCells.PossibleMA, State().possibleMABkup) << "the display copy is put back";
    const Array2DByte first = TheCells.PossibleAA;
    Prepare(false);
    Press(AllocationRun::TMode::OneRun);
    EXPECT_EQ(TheCells.PossibleAA, first);
    Responder().Reset();
    Restart();
  }
}

// A recoding from memory comes out as a full one: with nothing changed every roll class is taken from
// memory; a step and its undo work out again only the roll classes whose rows they touched, and of
// those only the blocks whose rows they touched; a table
// the memo takes as fixed, changed under it, is caught by the checked mode.
TEST_F(SecondGenerationRun, ARecodingFromMemoryComesOutAsAFullOne) {
  fPlanted = school_builder::MakePlantedSchool({5, 6, 4, 5, 10, 6, 0, 1, 2, 2, 3, 0});
  Prepare(false);
  const int RC = RollClassTDList->Count(), G = NoGroupsTD(), P = NoPeriodsTD();
  TRecodingMemo memo;
  auto recode = [] {
    const TRecodingMemoStatistics before = RecodingMemoStatistics();
    TryNewCoding(false, true);
    return std::pair{RecodingMemoStatistics().judged - before.judged, RecodingMemoStatistics().reused - before.reused};
  };
  EXPECT_EQ(recode(), std::pair(RC, 0));
  EXPECT_EQ(recode(), std::pair(0, RC));
  // A step on a group of roll class 1 at an open period.
  const int g = FindGrpfromRCRmOrTchr(rClassA, 1, 1);
  int p = 1;
  while (p <= P && Code(g, p) != 1) ++p;
  ASSERT_LE(p, P);
  AllocateGroup(autoA, 0, p, g);
  const int blocksBefore = RecodingMemoStatistics().blocksReused;
  const auto [judged, reused] = recode();
  EXPECT_GE(judged, 1);
  EXPECT_EQ(judged + reused, RC);
  // Of the roll classes judged other than roll class 1, only the blocks that clash with g are worked out.
  if (judged > 1) EXPECT_GT(RecodingMemoStatistics().blocksReused, blocksBefore);
  removeTheAllocations();
  EXPECT_EQ(recode().first, judged);
  EXPECT_EQ(RecodingMemoStatistics().mismatches, 0);
  // A roll class none of whose groups clashes with g, one of its groups made to clash with g: taken from
  // memory, its codes miss the clash.
  AllocateGroup(autoA, 0, p, g);
  recode();
  int h = 0;
  for (int rc = 2; rc <= RC && h == 0; ++rc) {
    bool apart = true;
    for (int b = 1; b <= FindBlcksForRCRmOrTchr(rClassA, rc); ++b)
      apart = apart && At(ArrayGroupClash, g, FindGrpfromRCRmOrTchr(rClassA, rc, b)) >= xwillNotClash;
    if (apart) h = FindGrpfromRCRmOrTchr(rClassA, rc, 1);
  }
  ASSERT_GT(h, 0);
  ASSERT_LE(h, G);
  const int kept = At(ArrayGroupClash, g, h);
  At(ArrayGroupClash, g, h) = At(ArrayGroupClash, h, g) = xDoesClash;
  recode();
  EXPECT_EQ(RecodingMemoStatistics().mismatches, 1);
  At(ArrayGroupClash, g, h) = At(ArrayGroupClash, h, g) = kept;
}

// A meeting's recoding from memory comes out as a fresh one (the checked mode compares them): with
// nothing changed every meeting is taken from memory; a step on a group it clashes with judges again just
// the meetings that group clashes with and closes the period to them, its undo opens it again, and a
// meeting whose own cells changed is judged again.
TEST_F(SecondGenerationRun, AMeetingsRecodingFromMemoryComesOutAsAFreshOne) {
  fPlanted = school_builder::MakePlantedSchool({5, 6, 4, 5, 10, 6, 0, 1, 2, 2, 3, 4});
  Prepare(false);
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  ASSERT_GT(M, 1);
  TRecodingMemo memo;
  auto recode = [] {
    const TRecodingMemoStatistics before = RecodingMemoStatistics();
    TryNewCoding(false, true);
    return std::pair{RecodingMemoStatistics().meetingsJudged - before.meetingsJudged,
                     RecodingMemoStatistics().meetingsReused - before.meetingsReused};
  };
  EXPECT_EQ(recode(), std::pair(M, 0));
  EXPECT_EQ(recode(), std::pair(0, M));
  // A group that clashes with meeting 1, at a period open to both.
  const int m = G + 1;
  int g = 1;
  while (g <= G && At(ArrayGroupClash, m, g) == xdoesNotClash) ++g;
  ASSERT_LE(g, G);
  int p = 1;
  while (p <= P && (Code(g, p) != 1 || At(TheCells.PossibleMA, m, p) != 1)) ++p;
  ASSERT_LE(p, P);
  int clashing = 0;
  for (int k = 1; k <= M; ++k) clashing += At(ArrayGroupClash, G + k, g) != xdoesNotClash;
  const Array2DByte cells = TheCells.PossibleMA;
  const Array2DInteger symbols = State().possibleAASymbol;
  AllocateGroup(autoA, 0, p, g);
  EXPECT_EQ(recode(), std::pair(clashing, M - clashing));
  EXPECT_EQ(At(TheCells.PossibleMA, m, p), 0);
  EXPECT_NE(At(State().possibleAASymbol, m, p), 0);
  removeTheAllocations();
  EXPECT_EQ(recode(), std::pair(clashing, M - clashing));
  EXPECT_EQ(TheCells.PossibleMA, cells);
  EXPECT_EQ(State().possibleAASymbol, symbols);
  // The meeting's own code closed at an open period, none of its clashing rows changed: its cells are
  // judged again, not taken from memory.
  int q = 1;
  while (q <= P && (Code(m, q) != 1 || At(TheCells.PossibleMA, m, q) != 1)) ++q;
  ASSERT_LE(q, P);
  At(TheCells.PossibleAA, m, q) = 0;
  EXPECT_EQ(recode(), std::pair(0, M));
  EXPECT_EQ(At(TheCells.PossibleMA, m, q), 0);
  EXPECT_EQ(RecodingMemoStatistics().mismatches, 0);
  At(TheCells.PossibleAA, m, q) = 1;
}

// A recoding that takes the memo's work as it is leaves the codes, cells and symbols a checked one leaves
// (which works them out afresh), with a meeting fixed at its period and one not, through a step and its
// undo.
TEST_F(SecondGenerationRun, AnUncheckedRecodingLeavesWhatACheckedOneLeaves) {
  fPlanted = school_builder::MakePlantedSchool({5, 6, 4, 5, 10, 6, 0, 1, 2, 2, 3, 4});
  ASSERT_GT(fPlanted.meetingPeriods.size(), 1u);
  MeetingTDList->Item(0)->SetPeriod(PeriodTDList->Item(fPlanted.meetingPeriods[0] - 1));
  Prepare(false);
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  TRecodingMemo memo;
  // The unchecked recoding first, so that it works out what changed itself.
  auto recodeBothWays = RecodeBothWays;
  recodeBothWays("first");
  recodeBothWays("nothing changed");
  // A group that clashes with the fixed meeting, at another open period.
  const int m = G + 1;
  int g = 1;
  while (g <= G && At(ArrayGroupClash, m, g) == xdoesNotClash) ++g;
  ASSERT_LE(g, G);
  int p = 1;
  while (p <= P && (Code(g, p) != 1 || p == fPlanted.meetingPeriods[0])) ++p;
  ASSERT_LE(p, P);
  AllocateGroup(autoA, 0, p, g);
  recodeBothWays("a step");
  removeTheAllocations();
  recodeBothWays("its undo");
  EXPECT_EQ(RecodingMemoStatistics().mismatches, 0);
}

// A group's move works out again the blocks it clashes with only where their clash codes change: the
// first clashing group at a period gives a block of another roll class a code there, a second one adds a
// clash to a teacher's or room's code, a third one after them leaves the code as it was and the block
// alone; their undo takes the codes back. Each recoding comes out as a checked one.
TEST_F(SecondGenerationRun, AClashingGroupsMoveWorksOutABlockWhereItChangesTheBlocksClashCodes) {
  fPlanted = school_builder::MakePlantedSchool({5, 6, 4, 5, 5, 5, 0, 0, 2, 0, 0, 0});
  Prepare(false);
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  auto rollClassOf = [](int g) {
    for (int rc = 1; rc <= RollClassTDList->Count(); ++rc)
      for (int b = 1; b <= FindBlcksForRCRmOrTchr(rClassA, rc); ++b)
        if (FindGrpfromRCRmOrTchr(rClassA, rc, b) == g) return rc;
    return 0;
  };
  // A group of roll class 1 and the first three groups of the other roll classes that clash with it; a
  // period open to all four.
  const int y = FindGrpfromRCRmOrTchr(rClassA, 1, 1);
  std::vector<int> xs;
  for (int x = 1; x <= G && xs.size() < 3; ++x)
    if (rollClassOf(x) != 1 && At(ArrayGroupClash, y, x) < xwillNotClash) xs.push_back(x);
  ASSERT_EQ(xs.size(), 3u);
  const int x1 = xs[0], x2 = xs[1], x3 = xs[2];
  int p = 1;
  while (p <= P && !(Code(x1, p) == 1 && Code(x2, p) == 1 && Code(x3, p) == 1 && Code(y, p) == 1)) ++p;
  ASSERT_LE(p, P);
  constexpr int clashBits = acClash | acOneTeacher | acOneRoom;
  TRecodingMemo memo;
  RecodeBothWays("first");
  EXPECT_EQ(At(State().possibleAASymbol, y, p) & clashBits, 0);
  AllocateGroup(autoA, 0, p, x1);
  RecodeBothWays("the first");
  EXPECT_NE(At(State().possibleAASymbol, y, p) & (acOneTeacher | acOneRoom), 0);
  EXPECT_EQ(At(State().possibleAASymbol, y, p) & acClash, 0);
  // The others put in their cells as they stand, closed to them by the first.
  At(TheCells.PossibleAA, x2, p) = 2;
  RecodeBothWays("the second");
  const int both = At(State().possibleAASymbol, y, p);
  EXPECT_NE(both & acClash, 0);
  const int keptBefore = RecodingMemoStatistics().clashesKept;
  At(TheCells.PossibleAA, x3, p) = 2;
  RecodeBothWays("the third");
  EXPECT_EQ(At(State().possibleAASymbol, y, p), both);
  EXPECT_GT(RecodingMemoStatistics().clashesKept, keptBefore);
  At(TheCells.PossibleAA, x2, p) = At(TheCells.PossibleAA, x3, p) = 1;
  removeTheAllocations();
  RecodeBothWays("the undo");
  EXPECT_EQ(At(State().possibleAASymbol, y, p) & clashBits, 0);
  EXPECT_EQ(RecodingMemoStatistics().mismatches, 0);
}

// A roll class whose blocks' spread checks write nothing (more periods than days in a short cycle,
// without the day spread): a step on one block works out that block alone and takes the other from
// memory, whose closings must then be found again from where the roll class's rows now are, as a fresh
// finding gives them, through the step, a recoding with nothing changed and the undo.
TEST_F(SecondGenerationRun, ABlockTakenFromMemoryHasItsClosingsFoundAgainWhereItsRollClassMoved) {
  MakeCycle(2, 4);
  MiscTD->fMaxDaySpread = false;
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 3, "T2", "R2");
  MakeGroups();
  Prepare(false);
  constexpr int p = 3;
  TRecodingMemo memo;
  TryNewCoding(false, true);
  ASSERT_EQ(At(TheCells.PossibleMA, G(b), p), 1);
  AllocateGroup(autoA, 0, p, G(a));
  const int reusedBefore = RecodingMemoStatistics().blocksReused;
  TryNewCoding(false, true);
  EXPECT_GT(RecodingMemoStatistics().blocksReused, reusedBefore) << "b is taken from memory";
  EXPECT_EQ(At(TheCells.PossibleMA, G(b), p), 0);
  TryNewCoding(false, true);
  EXPECT_EQ(At(TheCells.PossibleMA, G(b), p), 0);
  removeTheAllocations();
  TryNewCoding(false, true);
  EXPECT_EQ(At(TheCells.PossibleMA, G(b), p), 1);
  EXPECT_EQ(RecodingMemoStatistics().mismatches, 0);
}

// Cells that go back and forth between two states, every allocation taken back and put back again as
// the best state is, find each state's codes kept: the second time round no roll class is worked out
// again, and every recoding, the one with nothing allocated among them, comes out as a checked one.
TEST_F(SecondGenerationRun, CellsThatGoBackAndForthFindEachStatesCodesKept) {
  fPlanted = school_builder::MakePlantedSchool({5, 6, 4, 5, 10, 6, 0, 1, 2, 2, 3, 0});
  Prepare(false);
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  TRecodingMemo memo;
  TryNewCoding(false, true);
  // Each group at the first period still open to it.
  int placed = 0;
  for (int g = 1; g <= G; ++g) {
    int p = 1;
    while (p <= P && Code(g, p) != 1) ++p;
    if (p > P) continue;
    AllocateGroup(autoA, 0, p, g);
    TryNewCoding(false, true);
    ++placed;
  }
  ASSERT_GT(placed, std::max(8, (G + NoMeetingsTD()) / 16)) << "enough rows move for the other state to be looked at";
  const Array2DByte state = TheCells.PossibleAA;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round == 1 ? "first round" : "second round");
    const int judgedBefore = RecodingMemoStatistics().judged;
    CheckRecodingMemo = true;
    reCoup(state);
    CheckRecodingMemo = false;
    RecodeBothWays("put back");
    if (round == 2) EXPECT_EQ(RecodingMemoStatistics().judged, judgedBefore) << "each state's codes are kept";
  }
  EXPECT_EQ(RecodingMemoStatistics().mismatches, 0);
}

// Bigger schools, with MRCGs, doubles and unavailability, whether they finish or not: whatever was
// placed is clean, a repeated run places the same cells, and what is left is no worse than the best
// state the repair saved.
TEST_F(SecondGenerationRun, EveryRunIsCleanRepeatableAndNoWorseThanItsBestState) {
  const school_builder::TSchoolShape shapes[] = {
      {4, 5, 4, 4, 9, 6, 0, 1, 1, 1, 0, 1},
      {5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2},
  };
  for (const auto& shape : shapes) {
    AcceptMessages();
    Run(shape);
    EXPECT_EQ(Faults(), "");
    EXPECT_EQ(State().Statistics.countMismatches, 0);
    EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 0);
    EXPECT_EQ(RecodingMemoStatistics().mismatches, 0);
    EXPECT_TRUE(!State().best || State().SumPeriodsLeft <= State().best->left);
    const Array2DByte first = TheCells.PossibleAA;
    const TEngineStatistics stats = State().Statistics;
    State().Statistics = {};
    Prepare(false);
    RunAlone();
    EXPECT_EQ(TheCells.PossibleAA, first);
    EXPECT_EQ(State().Statistics.candidatesTried, stats.candidatesTried);
    EXPECT_EQ(State().Statistics.repairsCalled, stats.repairsCalled);
    Responder().Reset();
    Restart();
  }
}

// The cells a run places and the figures of its search, kept as they were when the engine was first
// measured: a change meant to make the run faster must leave both as they are, whether the memos' work is
// checked against a fresh one or taken as it is. The cells are folded into one hash (FNV-1a over every
// cell code, row by row).
TEST_F(SecondGenerationRun, ARunPlacesTheSameCellsByTheSameSearchAsBefore) {
  const struct {
    const char* name;
    school_builder::TSchoolShape shape;
    std::uint64_t cells;
    std::vector<int> figures;  // placed, forced, candidates, step-backs, repairs, best saves, recodings, left
  } cases[] = {
      {"doubles and a meeting", {4, 5, 4, 4, 9, 6, 0, 1, 1, 1, 0, 1}, 7445300522115831881ull, {56, 25, 227, 1, 7, 2, 316, 22}},
      {"MRCGs and unavailability", {5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2}, 17031368883222540095ull, {192, 31, 282, 2, 0, 0, 314, 0}},
  };
  for (const auto& c : cases)
    for (const bool checked : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (checked ? ", checked" : ", unchecked"));
      CheckRecodingMemo = checked;
      Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrOk, false, {}}; });
      State().Statistics = {};
      Run(c.shape);
      std::uint64_t hash = 14695981039346656037ull;
      for (const Array1DByte& row : TheCells.PossibleAA)
        for (std::uint8_t code : row) hash = (hash ^ code) * 1099511628211ull;
      const TEngineStatistics& s = State().Statistics;
      const std::vector<int> figures{s.periodsPlaced, s.forcedMoves, s.candidatesTried, s.stepBacks,
                                     s.repairsCalled, s.bestStateSaves, s.recodings, State().SumPeriodsLeft};
      EXPECT_EQ(hash, c.cells);
      EXPECT_EQ(figures, c.figures);
      Responder().Reset();
      Restart();
    }
}

// A planted school where the designed search stops short: searching again from the best state completes
// it, and the result breaks no rule and is the same every time. (The recount checks are off: they would
// make the search again many times slower.)
TEST_F(SecondGenerationRun, TheSearchAgainCompletesAPlantedSchoolTheDesignedSearchLeavesShort) {
  const struct {
    const char* name;
    school_builder::TSchoolShape shape;
  } cases[] = {
      {"four roll classes, doubles and a meeting", {4, 5, 4, 4, 9, 6, 0, 1, 1, 1, 0, 1}},
  };
  CheckCounts = false;
  CheckFeasibilityMemo = false;
  CheckRecodingMemo = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcceptMessages();
    Run(c.shape);
    ASSERT_GT(State().SumPeriodsLeft, 0) << "the designed search stops short";
    Responder().Reset();
    Restart();
    Array2DByte first;
    for (int run = 0; run < 2; ++run) {
      AcceptMessages();
      State().Statistics = {};
      Run(c.shape, 60);
      EXPECT_EQ(State().SumPeriodsLeft, 0);
      EXPECT_EQ(Responder().LastText(), "Auto Allocate is complete: every group and meeting period is allocated.");
      EXPECT_GE(State().Statistics.searchAgainAttempts, 1);
      EXPECT_EQ(Faults(), "");
      if (run == 0) first = TheCells.PossibleAA;
      else EXPECT_EQ(TheCells.PossibleAA, first);
      Responder().Reset();
      Restart();
    }
  }
}

// Twelve roll classes with every period taught, joined two by two in groups, with doubles and
// unavailability: the designed search leaves a third of the periods, and the searches of the search
// again stop on infeasibilities their repair cannot undo. Going on from where such a search gained, the
// search again completes the school within a hundred of its searches, and the result breaks no rule.
TEST_F(SecondGenerationRun, TheSearchAgainGoesOnFromASearchThatGainedAndCompletesJoinedRollClasses) {
  CheckCounts = false;
  CheckFeasibilityMemo = false;
  CheckRecodingMemo = false;
  AcceptMessages(1);
  Run({5, 7, 12, 7, 28, 21, 6, 2, 2, 0, 10, 1});
  ASSERT_GT(State().SumPeriodsLeft, 100) << "the designed search stops far short";
  // Bounded by the hundred searches alone: the day's limit is only there for a search again to have one.
  const TRunStop counting = TRunStop(24 * 60 * 60).Counting();
  SearchAgain(counting.Or([counting] { return counting.Reports() >= 100; }), nullptr);
  EXPECT_EQ(State().SumPeriodsLeft, 0);
  EXPECT_EQ(Faults(), "");
}

// The fill counts periods where the engine weighs a row's periods by its teachers: whether the best state
// leaves fewer periods than the fill is judged in periods, and judged again once the best changes.
TEST_F(SecondGenerationRun, TheBestStateIsWeighedAgainstTheFillInPeriods) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TMeetingTD* staff = Meeting("STAFF", {"T2", "T3", "T4"});
  MakeGroups();
  Prepare(false);
  ASSERT_EQ(State().SumPeriodsLeft, 5) << "the meeting weighs three";
  TBestPeriods best;
  EXPECT_FALSE(best.Under(9)) << "no best state kept";
  Repair::KeepAsBest();
  EXPECT_TRUE(best.Under(4)) << "three periods left";
  EXPECT_FALSE(best.Under(3));
  AllocateGroup(autoA, 0, 1, G(staff));
  AllocateGroup(autoA, 0, 2, G(a));
  ConfirmAllocations();
  TryNewCoding(false, true);
  ASSERT_EQ(State().SumPeriodsLeft, 1);
  EXPECT_FALSE(best.Under(2)) << "the best is as it was";
  Repair::KeepAsBest();
  EXPECT_TRUE(best.Under(2));
  EXPECT_FALSE(best.Under(1));
}

// A partial state that cannot be completed: a run stops at once with its advice, leaving every
// allocation made before it. The repair frees the allocations in the way when they are not locked, and
// frees none when they are.
TEST_F(SecondGenerationRun, ABadStartGetsAdviceAndIsRepairedUnlessItsAllocationsAreLocked) {
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    MakeCycle(1, 2);
    TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
    Block("7A", 2, 1, "T2", "R2");
    Block("8A", 1, 1, "T1", "R3");
    TClassGroupTD* d = Block("8A", 2, 1, "T3", "R4");
    MakeGroups();
    a->fGroup->AllocatePeriod(Period(1, 1), false);
    d->fGroup->AllocatePeriod(Period(1, 2), false);  // 8A-1 can now go nowhere
    Responder().Answer(mrOk);
    Prepare(locked);
    RunAlone();
    EXPECT_TRUE(Responder().LastText().contains("It was not possible to make any additional allocations. "))
        << Responder().LastText().toStdString();
    EXPECT_TRUE(SchoolFacts::Held(Code(G(a), 1)) && SchoolFacts::Held(Code(G(d), 2)));
    EXPECT_EQ(Faults(), "");

    Prepare(locked);
    SizeResults();
    ASSERT_EQ(AllocationFeasibility(1, Halfway), NotFeasible);
    const bool repaired = FixInfeasibility();
    if (locked) {
      // Nothing may be freed: whatever the answer, both allocations stay.
      EXPECT_TRUE(SchoolFacts::Held(Code(G(a), 1)) && SchoolFacts::Held(Code(G(d), 2)));
      if (!repaired) EXPECT_EQ(FeasibilityValue, 3);
    } else {
      EXPECT_TRUE(repaired);
      EXPECT_NE(AllocationFeasibility(1, Halfway), NotFeasible);
      EXPECT_FALSE(SchoolFacts::Held(Code(G(a), 1)) && SchoolFacts::Held(Code(G(d), 2)));
      EXPECT_EQ(State().CurrentlyAllocated, 0) << "the repair is confirmed";
    }
    EXPECT_EQ(State().Statistics.bestStateSaves, 1);
    EXPECT_EQ(State().Statistics.countMismatches, 0);
    Restart();
  }
}

// Where an infeasibility names rows none of which is placed, what keeps them out is freed: the rows that
// clash with them where they are closed, at the record's period or on a day they have no open cell, and
// nothing else. Where the named rows need nothing more, nothing is freed.
TEST_F(SecondGenerationRun, WhatKeepsOutANamedRowWithNothingPlacedIsFreedAndNoMore) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  Block("7A", 3, 1, "T4", "R5");
  TClassGroupTD* c = Block("8A", 1, 1, "T1", "R3");
  TClassGroupTD* d = Block("8A", 2, 1, "T3", "R4");
  TClassGroupTD* f = Block("8A", 3, 1, "T5", "R6");
  MakeGroups();
  a->fGroup->AllocatePeriod(Period(1, 1), false);
  b->fGroup->AllocatePeriod(Period(1, 2), false);
  d->fGroup->AllocatePeriod(Period(1, 2), false);
  f->fGroup->AllocatePeriod(Period(1, 3), false);  // 8A-1 is closed everywhere: by its teacher at 1, its roll class after
  const struct {
    const char* name;
    AllocRecord record;
    std::vector<bool> kept;  // a, b, d, f still placed
  } cases[] = {
      {"a roll class at a period", {rClassA, RC("8A")->GetOrderNo(), 0, 1}, {false, true, true, true}},
      {"a group's spread", {lastSpread, 37, G(c), 0}, {false, true, false, false}},
      {"a teacher with nothing left", {teacherA, T("T2")->GetOrderNo(), 0, 2}, {true, true, true, true}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Prepare(false);
    ASSERT_TRUE(At(TheCells.PossibleAA, G(c), 1) == 3 || At(TheCells.PossibleAA, G(c), 1) == 5);
    std::mt19937 random(1);
    FreeWhatKeepsOut(random, k.record);
    const auto placed = [](TClassGroupTD* cg, int p) { return SchoolFacts::Held(Code(G(cg), p)); };
    EXPECT_EQ((std::vector<bool>{placed(a, 1), placed(b, 2), placed(d, 2), placed(f, 3)}), k.kept);
    EXPECT_EQ(State().Statistics.countMismatches, 0);
  }
}

// The repair saves the state it starts from as the best one when fewer periods are left than before,
// and a better saved state is put back.
TEST_F(SecondGenerationRun, TheBestStateIsSavedByTheRepairAndPutBackWhenBetter) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  MakeGroups();
  Prepare(false);
  AllocateGroup(autoA, 0, 1, G(a));
  AllocateGroup(autoA, 0, 2, G(a));
  AllocateGroup(autoA, 0, 3, G(b));
  ConfirmAllocations();
  TryNewCoding(false, true);
  Repair::KeepAsBest();
  EXPECT_FALSE(BackToTheBest()) << "the state is as good as the best";
  DeAllocateGroup(G(b), 3);
  DeAllocateGroup(G(a), 2);
  TryNewCoding(false, true);
  ASSERT_EQ(State().SumPeriodsLeft, 2);
  EXPECT_TRUE(BackToTheBest());
  TryNewCoding(false, true);
  EXPECT_EQ(State().SumPeriodsLeft, 0);
  for (int p : {1, 2}) EXPECT_TRUE(SchoolFacts::Held(Code(G(a), p)));
  EXPECT_TRUE(SchoolFacts::Held(Code(G(b), 3)));
  EXPECT_EQ(State().Statistics.countMismatches, 0);

  // A repair starting with fewer periods left than the best state saves it, before anything else; one
  // starting with as many saves nothing. Only a save is counted.
  const Array2DByte full = TheCells.PossibleAA;
  DeAllocateGroup(G(b), 3);
  TryNewCoding(false, true);
  State().best->left = State().SumPeriodsLeft + 1;
  SizeResults();
  TheCells.nonAllocate.assign(2, AllocRecord{notElig, 0, 0, 0});
  const Array2DByte state = TheCells.PossibleAA;
  const int saves = State().Statistics.bestStateSaves;
  EXPECT_FALSE(FixInfeasibility()) << "nothing to repair for a record of this kind";
  EXPECT_EQ(State().best->cells, state);
  EXPECT_EQ(State().best->left, State().SumPeriodsLeft);
  EXPECT_EQ(FeasibilityValue, 3);
  EXPECT_EQ(State().Statistics.bestStateSaves, saves + 1);

  State().best->cells = full;
  TheCells.nonAllocate.assign(2, AllocRecord{notElig, 0, 0, 0});
  EXPECT_FALSE(FixInfeasibility());
  EXPECT_EQ(State().best->cells, full) << "as many periods left as the best state";
  EXPECT_EQ(State().best->left, State().SumPeriodsLeft);
  EXPECT_EQ(State().Statistics.bestStateSaves, saves + 1);
}

// The shared advice for a short teacher: its free periods are listed when it needs more periods than it
// has open; a period where it teaches (a cell allocated before the run counts) is passed over and the
// list goes on.
TEST_F(SecondGenerationRun, TheAdviceListsAShortTeachersFreePeriodsPassingOverBusyOnes) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("8A", 1, 1, "T1", "R2");
  TClassGroupTD* c = Block("9A", 1, 1, "T1", "R3");
  Start();
  At(TheCells.PossibleAA, G(c), 1) = 6;
  for (int p : {1, 2}) At(TheCells.PossibleAA, G(a), p) = At(TheCells.PossibleAA, G(b), p) = 3;
  At(TheCells.PossibleAA, G(c), 2) = At(TheCells.PossibleAA, G(c), 3) = 3;
  At(TheCells.PeriodsRemForGrp, G(c)) = 0;
  CalculateResourcePeriodsAndAllotments();
  ASSERT_GT(At(TheCells.TLotAct, 1), At(TheCells.TLotMax, 1));
  TheCells.nonAllocate.assign(2, AllocRecord{teacherA, T("T1")->GetOrderNo(), 0, 0});
  EXPECT_EQ(SuggestionsText(true), "It was not possible to make any additional allocations. Classes taken by the "
                                   "Teacher T1 cannot be scheduled with an acceptable spread. Look at the period(s):- " +
                                       Period(1, 2)->DayAndPeriodNameListFormat());
  At(TheCells.PossibleAA, G(a), 2) = 1;  // as many open periods as it needs: nothing listed
  CalculateResourcePeriodsAndAllotments();
  EXPECT_EQ(SuggestionsText(false), "Classes taken by the Teacher T1 cannot be scheduled with an acceptable spread");
}

// The multi-class phase's own choice: among the multi-class groups the one with most teachers, its
// open periods in order of the roll class's open rows (fewest first), equal ones in period order.
TEST_F(SecondGenerationRun, TheMultiClassChoiceTakesTheGroupWithMostTeachersAndItsTightestPeriods) {
  MakeCycle(2, 2);
  TClassGroupTD* two = Block("7A", 1, 2, "T1", "R1");
  Class(two, ClassName("7A-1b"), T("T2"), R("R2"));
  TClassGroupTD* three = Block("8A", 1, 1, "T3", "R3");
  Class(three, ClassName("8A-1b"), T("T4"), R("R4"));
  Class(three, ClassName("8A-1c"), T("T5"), R("R5"));
  TClassGroupTD* other = Block("8A", 2, 2, "T6", "R6");
  Start();
  for (int p : {1, 3}) At(TheCells.PossibleAA, G(other), p) = 3;
  CalculateResourcePeriodsAndAllotments();
  TheCells.MoreThan1DegFreeCount = 0;
  SelectBlocksToAllocate();
  ASSERT_EQ(TheCells.MoreThan1DegFreeCount, 4);
  const int order[] = {1, 3, 2, 4};  // 8A has one open row at 1 and 3, two at 2 and 4
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(At(TheCells.MoreThan1DegFreeAllocate, i).AllocGroup, G(three));
    EXPECT_EQ(At(TheCells.MoreThan1DegFreeAllocate, i).AllocPeriod, order[i - 1]);
    EXPECT_EQ(At(TheCells.MoreThan1DegFreeAllocate, i).AllocType, autoA);
  }
  // Once a multi-class group is started, only started ones are chosen, though with fewer teachers.
  AllocateGroup(autoA, 0, 1, G(two));
  ConfirmAllocations();
  TryNewCoding(false, true);
  SelectBlocksToAllocate();
  EXPECT_EQ(At(TheCells.MoreThan1DegFreeAllocate, 1).AllocGroup, G(two));
  EXPECT_EQ(State().Statistics.countMismatches, 0);
}

// The three phases in one call on a school with MRCGs: the top roll class first, then the multi-class
// groups, then the rest. Forced cells break rules by design: every broken rule is one of the cells the
// phases report.
TEST_F(SecondGenerationRun, TheThreePhasesRunInTurnAndReportTheCellsTheyForce) {
  school_builder::MakePlantedSchool({5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2});
  AcceptMessages();
  Prepare(false);
  PhasesAlone();
  const int forced = LastTrialReport().MltNo + LastTrialReport().SnglNo;
  EXPECT_EQ(State().Statistics.countMismatches, 0);
  WriteEngineResultBack();
  EXPECT_GE(LastTrialReport().phase, 3) << "one call runs every phase";
  int broken = 0;
  for (const QString& fault : allocation_checking::Violations())
    broken += fault.contains("twice") || fault.contains("unavailable") || fault.contains("load");
  EXPECT_LE(broken, forced) << Faults();
  Responder().Reset();
}

// A top roll class that cannot be completed: the first phase forces its group into a period its teacher
// is away, and that one broken rule is the one cell the call reports; the phases after it place the rest.
TEST_F(SecondGenerationRun, TheFirstPhaseForcesAGroupThatCanGoNowhereAndCountsIt) {
  MakeCycle(1, 2);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  Block("7A", 2, 1, "T2", "R2");
  for (int p : {1, 2}) T("T1")->ListPeriodsUnavailableAdd(Period(1, p), "", false);
  MakeGroups();
  Prepare(false);
  AcceptMessages();
  PhasesAlone();
  EXPECT_TRUE(Responder().LastText().contains("Single class groups could not be properly allocated for 1 periods"))
      << Responder().LastText().toStdString();
  EXPECT_TRUE(Responder().LastText().contains("1 cell was placed against a rule: 1 against unavailability"))
      << Responder().LastText().toStdString();
  Responder().Reset();
  EXPECT_EQ(LastTrialReport().phase, 4) << "nothing left";
  EXPECT_EQ(LastTrialReport().SnglNo, 1);
  EXPECT_EQ(LastTrialReport().MltNo, 0);
  EXPECT_EQ(At(TheCells.PeriodsRemForGrp, G(a)), 0);
  const QStringList faults = allocation_checking::Violations();
  ASSERT_EQ(faults.size(), 1) << Faults();
  EXPECT_TRUE(faults.first().contains("teacher unavailable"));
}

// 7A's blocks on a day of three periods, 8A the top roll class: 7A A (T1 away at 1 and 3) can go only at 2,
// where 7A B (placed before the call; T2 away at 1) is. A is forced in a period its teacher is away; B
// cannot take that period in trade, but moving on to 3 lets A have 2: nothing is left forced. Where 9A A
// (placed at 3) holds B's room there, 9A A moves on to 1 first.
TEST_F(SecondGenerationRun, AForcedCellNoTradeTakesAwayGoesByAChainOfMoves) {
  for (const bool far : {false, true}) {
    SCOPED_TRACE(far ? "a chain of three moves" : "a chain of two moves");
    MakeCycle(1, 3);
    for (int b = 1; b <= 3; ++b) Block("8A", b, 1, "T8" + QString::number(b), "");
    TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
    TClassGroupTD* b = Block("7A", 2, 1, "T2", far ? "R2" : "");
    TClassGroupTD* c = far ? Block("9A", 1, 1, "T9", "R2") : nullptr;
    for (int p : {1, 3}) T("T1")->ListPeriodsUnavailableAdd(Period(1, p), "", false);
    T("T2")->ListPeriodsUnavailableAdd(Period(1, 1), "", false);
    MakeGroups();
    Prepare(false);
    AllocateGroup(autoA, 0, 2, G(b));
    if (c) AllocateGroup(autoA, 0, 3, G(c));
    ConfirmAllocations();
    TryNewCoding(false, true);
    AcceptMessages();
    PhasesAlone();
    Responder().Reset();
    EXPECT_EQ(LastTrialReport().MltNo + LastTrialReport().SnglNo, 0);
    EXPECT_GT(State().Statistics.forcedCellsMoved, 0) << "A was forced first";
    WriteEngineResultBack();
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
    EXPECT_EQ(Faults(), "");
    EXPECT_TRUE(SchoolFacts::Held(Code(G(a), 2)));
    EXPECT_TRUE(SchoolFacts::Held(Code(G(b), 3)));
    if (c) EXPECT_TRUE(SchoolFacts::Held(Code(G(c), 1)));
    Restart();
  }
}

// A group of the last phase whose teacher is never free: the analysis finds the rest infeasible from the
// start. The last phase breaks that one constraint, as the first two do, and places everything else
// cleanly; every broken rule is a cell the report counts.
TEST_F(SecondGenerationRun, TheLastPhaseBreaksAConstraintAndGoesOnRatherThanStop) {
  MakeCycle(2, 2);
  for (const char* rc : {"7A", "8A", "9A"}) {
    Block(rc, 1, 2, QString(rc) + "T1", "");
    Block(rc, 2, 2, QString(rc) + "T2", "");
  }
  for (int d : {1, 2})
    for (int p : {1, 2}) T("8AT2")->ListPeriodsUnavailableAdd(Period(d, p), "", false);
  MakeGroups();
  AcceptMessages();
  int forced = 0, heldTwice = 0, calls = 0;
  for (; calls < 4; ++calls) {
    Prepare(false);
    PhasesAlone();
    forced += LastTrialReport().MltNo + LastTrialReport().SnglNo;
    heldTwice += LastTrialReport().heldTwice;
    WriteEngineResultBack();
    if (LastTrialReport().phase >= 3) break;
  }
  Responder().Reset();
  EXPECT_EQ(LastTrialReport().phase, 3);
  EXPECT_EQ(allocation_checking::PeriodsPlaced(), 12);
  EXPECT_EQ(forced, 2) << "the fewest: the two periods of 8A's second block";
  EXPECT_EQ(heldTwice, 0);
  const QStringList faults = allocation_checking::Violations();
  EXPECT_EQ(faults.size(), 2) << Faults();
  for (const QString& fault : faults) EXPECT_TRUE(fault.startsWith("8A B teacher unavailable")) << fault.toStdString();
}

// Two roll classes whose first blocks share a lab of one room: each roll class fills every period, so the
// labs take turns. A recoding must keep a period closed to a lab group while the other holds the room, in
// one run and in three phases.
TEST_F(SecondGenerationRun, AGroupNeverTakesARoomItsRoomUsageRecordHasNoLongerFree) {
  for (bool phases : {false, true}) {
    SCOPED_TRACE(phases ? "three phases" : "one run");
    MakeCycle(2, 3);
    TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
    Block("7A", 2, 3, "T2", "R2");
    TClassGroupTD* b = Block("8A", 1, 3, "T3", "R3");
    Block("8A", 2, 3, "T4", "R4");
    MakeGroups();
    auto* rur = new TRURTD("LAB", "LAB", "", 1);
    rur->AddClassName(a->fGroup->GetListClasses().first()->GetClassName());
    rur->AddClassName(b->fGroup->GetListClasses().first()->GetClassName());
    rur->AddRoom(R("R9"));
    RURTDList->Add(rur);
    AcceptMessages();
    for (int call = 0; call < (phases ? 4 : 1); ++call) {
      Prepare(false);
      Press(phases ? AllocationRun::TMode::ThreePhases : AllocationRun::TMode::OneRun);
      if (phases && (LastTrialReport().MltNo + LastTrialReport().SnglNo) > 0) ADD_FAILURE() << "nothing needs forcing";
      if (!phases || LastTrialReport().phase >= 3) break;
      WriteEngineResultBack();
    }
    EXPECT_EQ(Faults(), "");
    EXPECT_EQ(allocation_checking::PeriodsPlaced(), 12);
    Responder().Reset();
    Restart();
  }
}

// The progress of a run: set up modal (no Cancel) with the designed caption, sub-heading and maximum,
// moved and re-captioned by every recoding, closed by the tear-down.
class TRecordedProgress : public TProgress {
public:
  void PBarSetUp(const QString& h, const QString& s, int n) override { setUps << h + "|" + s + "|" + QString::number(n); }
  void PBarSetUpModal(const QString& h, const QString& s, int n) override {
    modal = true;
    PBarSetUp(h, s, n);
  }
  void PBarPosUp() override {}
  void PBarPosition(int p) override { last = p; }
  void PBarCaption(const QString& c) override { captions << c; }
  void Close() override { closed = true; }
  QStringList setUps, captions;
  bool modal = false, closed = false;
  int last = -1;
};

// The fill's try of 60 states gives way on its pace once, over its last ten states, it placed nothing more or
// would need more states than it has left to place what is left at that pace; never before its eleventh
// state, and never once it has placed everything.
TEST(FillPace, TheFillGivesWayOnceItsPaceWouldNotPlaceWhatIsLeftInTheStatesItHasLeft) {
  // After each state the fewest left: from AFirst, falling by AFall a state, AStates states.
  auto falling = [](int AFirst, int AFall, int AStates) {
    std::vector<int> least;
    for (int r = 0; r < AStates; ++r) least.push_back(std::max(0, AFirst - AFall * r));
    return least;
  };
  const struct {
    const char* name;
    std::vector<int> least;
    bool givesWay;
  } cases[] = {
      {"ten states are too few to judge a pace", std::vector<int>(10, 40), false},
      {"nothing more placed over the last ten states", std::vector<int>(11, 40), true},
      {"at its pace it places what is left with states to spare", falling(55, 1, 30), false},
      {"at its pace it needs exactly the states it has left", falling(59, 1, 30), false},
      {"at its pace it needs more states than it has left, not twice as many", falling(60, 1, 30), true},
      {"at its pace it needs over twice the states it has left", falling(100, 1, 30), true},
      {"everything placed", falling(20, 1, 30), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FillGivesWayOnItsPace(c.least, 60, AllocationRun::TPatiences().fillPaceStates), c.givesWay);
  }
}

TEST_F(SecondGenerationRun, TheProgressShowsModalWithTheCaptionAndMovesWithEachRecoding) {
  MakeCycle(1, 3);
  Block("7A", 1, 2, "T1", "R1");
  Block("7A", 2, 1, "T2", "R2");
  MakeGroups();
  Prepare(false);
  TRecordedProgress progress;
  InstallProgress(&progress);
  AcceptMessages();
  Press(AllocationRun::TMode::OneRun);
  Responder().Reset();
  EXPECT_EQ(progress.setUps, QStringList("Automatic Allocate ... 3 group periods left to allocate |Please Wait...|3"));
  EXPECT_TRUE(progress.modal);
  ASSERT_FALSE(progress.captions.isEmpty());
  EXPECT_EQ(progress.captions.last(), "Automatic Allocate ... 0 group periods left to allocate ");
  EXPECT_EQ(progress.last, 3);
  AutoClearV91();
  EXPECT_TRUE(progress.closed);
  InstallProgress(nullptr);
}

}  // namespace


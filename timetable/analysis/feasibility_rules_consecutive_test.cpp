/*
 * Exercises the consecutive-day rules of a feasibility pass on a ring of five days, where day 5 is
 * followed by day 1. The fixture builds a one-block roll class, and each test then sets the
 * block's open cells and the setting under test. Three tests call the rules directly on a frame
 * and read back which days stay open. The last two run the whole pass and read its answer from the
 * shared TheCells tables, so results have to be reset between runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/misc_td.h"

namespace {

// A five-day cycle of two periods a day; 7A's one block has the given periods, T1 and R1.
class ConsecutiveDays : public TFeasibilityTest {
public:
  // The block must exist before Prepare sets up the tables for it. With two periods a day, period
  // p falls on day (p + 1) / 2, so period 3 is on day 2 and periods 9 and 10 are on day 5.
  void Make(int periods) {
    MakeCycle(5, 2);
    a = Block("7A", 1, periods, "T1", "R1");
    Prepare();
  }
  std::unique_ptr<TFeasibilityPass> Frame() { return RollClassFrame("7A", 1); }
  // The days on which block 1 still has an open cell.
  static std::vector<int> OpenDays(const TFeasibilityPass& f) {
    // A day whose cell has been forced is not listed: after period 9 is registered below, day 5 is
    // missing from the result although no rule closed it.
    std::vector<int> days;
    for (int d = 1; d <= NoDaysTD(); ++d)
      if (f.MtrxEligPerOnDay(1, d) > 0) days.push_back(d);
    return days;
  }
  TClassGroupTD* a = nullptr;
};

TEST_F(ConsecutiveDays, ATwoPeriodGroupLosesTheRingNeighboursOfItsForcedDay) {
  Make(2);
  MiscTD->fSuccessive2Periods = true;
  auto f = Frame();
  // Forcing period 9 puts one of the two periods on day 5, so the other may not go on day 4 or day
  // 1.
  f->registerMustAllocate(f->TheNo, 2, 1, 9, G(a), 5);
  EXPECT_TRUE(f->NoTwoConsec(f->TheNo, 2));
  EXPECT_EQ(OpenDays(*f), (std::vector<int>{2, 3})) << "day 4 and, round the ring, day 1 are closed";
  EXPECT_FALSE(f->NoTwoConsec(f->TheNo, 2)) << "nothing is left to close";
}

TEST_F(ConsecutiveDays, TheTwoPeriodRulesCloseTheMiddleOfThreeDaysOrForceTheLoneDay) {
  struct TCase {
    const char* what;
    std::initializer_list<int> open;
    int testing;
    bool changed;
    std::vector<int> daysAfter;
    int forced;  // the period registered, 0 for none
  };
  // Two periods on non-adjacent days can only use the outer two of three days in a row, so days 2,
  // 3 and 4 lose day 3. When just two of three open days are adjacent, they cannot both be used
  // and the lone day must be: with periods 9, 3 and 5 open, day 5 is certain. Periods 9 and 10
  // both open leave the cell undecided.
  const TCase cases[] = {
      {"days 2, 3 and 4 lose day 3", {3, 5, 6, 7}, 2, true, {2, 4}, 0},
      {"days 5, 1 and 2 lose day 1 on the ring", {9, 1, 2, 3}, 2, true, {2, 5}, 0},
      {"days 1, 3 and 5 are not three in a row", {1, 5, 9}, 2, false, {1, 3, 5}, 0},
      {"the lone day 5 is forced when days 2 and 3 are adjacent", {9, 3, 5}, 0, true, {2, 3}, 9},
      {"the lone day 3 is forced when days 5 and 1 are adjacent on the ring", {1, 5, 9}, 0, true, {1, 5}, 5},
      {"a lone day with two open cells is not forced", {9, 10, 3, 5}, 0, false, {2, 3, 5}, 0},
      {"four open days force nothing", {1, 3, 5, 7}, 0, false, {1, 2, 3, 4}, 0},
  };
  Make(2);
  MiscTD->fSuccessive2Periods = true;
  for (const TCase& c : cases) {
    // Every cell of the group is rewritten, 1 for open and 3 for closed, so nothing of the
    // previous case remains. The frame has to be built afterwards, as it takes its matrix from
    // these cells.
    for (int p = 1; p <= NoPeriodsTD(); ++p)
      TheCells.PossibleAA.at(std::size_t(G(a))).at(std::size_t(p)) =
          std::find(c.open.begin(), c.open.end(), p) != c.open.end() ? 1 : 3;
    auto f = Frame();
    EXPECT_EQ(f->NoTwoConsec(f->TheNo, c.testing), c.changed) << c.what;
    EXPECT_EQ(OpenDays(*f), c.daysAfter) << c.what;
    EXPECT_EQ(f->MustAllocateDay.at(1).at(0), c.forced != 0 ? 1 : 0) << c.what;
    if (c.forced != 0) EXPECT_EQ(f->Mtrx.at(1).at(std::size_t(c.forced)), 2) << c.what;
    EXPECT_FALSE(f->NoTwoConsec(f->TheNo, 1)) << "no end-of-pass variant";
  }
  MiscTD->fSuccessive2Periods = false;
  auto f = Frame();
  EXPECT_FALSE(f->NoTwoConsec(f->TheNo, 2)) << "the setting is off";
  EXPECT_FALSE(f->NoTwoConsec(f->TheNo, 0)) << "the setting is off";
}

TEST_F(ConsecutiveDays, AThreePeriodGroupLosesTheDaysThatWouldCompleteThreeInARow) {
  struct TCase {
    const char* what;
    std::initializer_list<int> placed;
    std::vector<int> closed;
  };
  // With days 1 and 2 taken, day 3 would make the row 1, 2, 3 and day 5 the row 5, 1, 2. In the
  // last case day 3 would make a row with either day 1 or day 4 beside the placed day 2, while
  // days 1, 2 and 4 are no row, so only day 3 goes.
  const TCase cases[] = {
      {"days 1 and 2 taken: days 3 and 5 go", {1, 3}, {3, 5}},
      {"days 1 and 5 taken: day 2 goes", {1, 9}, {2}},
      {"days 2 and 5 taken: day 1 goes", {3, 9}, {1}},
      {"days 1 and 4 taken: day 5 goes", {1, 7}, {5}},
      {"days 1 and 3 taken: nothing goes", {1, 5}, {}},
      {"day 2 taken, days 1, 3 and 4 open: day 3 goes", {3}, {3}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Placed periods and the block itself belong to the school, so each case rebuilds it; calling
    // Make again without this would add a second block to the old one.
    TearDown();
    fTeachers.clear();
    fRooms.clear();
    fRollClasses.clear();
    SetUp();
    Make(3);
    MiscTD->fSuccessive3Periods = true;
    for (int p : c.placed) Place(a, p);
    if (c.placed.size() == 1) Close(a, {9, 10});
    auto f = Frame();
    const std::vector<int> before = OpenDays(*f);
    // Both results are stored before they are combined, so the second rule runs whatever the first
    // returns.
    const bool fewLeft = f->NoThreeConsecLessThan2Alloc(f->TheNo);
    const bool oneLeft = f->NoThreeConsec2Alloc(f->TheNo);
    std::vector<int> closed;
    for (int d : before)
      if (f->MtrxEligPerOnDay(1, d) == 0) closed.push_back(d);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(fewLeft || oneLeft, !c.closed.empty());
    MiscTD->fSuccessive3Periods = false;
    // The closures above were made in the first frame's matrix only, so a new frame starts from
    // the same open days.
    auto off = Frame();
    EXPECT_FALSE(off->NoThreeConsecLessThan2Alloc(off->TheNo) || off->NoThreeConsec2Alloc(off->TheNo));
    EXPECT_EQ(OpenDays(*off), before) << "the setting is off";
  }
}

// Through the whole pass: the final test of a three-period group, and the lone day of a two-period one
// forced as the pass's answer.
TEST_F(ConsecutiveDays, AThreePeriodGroupWithOnlyThreeDaysInARowIsNotFeasible) {
  struct TCase {
    const char* what;
    std::initializer_list<int> open;
    bool setting;
    int blamed;  // the period of the note, -1 when the pass finds the group feasible
  };
  // The period blamed is the last one of the third open day, not the last open cell: periods 1, 7
  // and 9 end on day 5, which gives 10, and periods 3, 5 and 7 end on day 4, which gives 8.
  const TCase cases[] = {
      {"days 1, 4 and 5 are a row on the ring", {1, 7, 9}, true, 10},
      {"days 1, 2 and 5 are a row on the ring", {1, 3, 9}, true, 10},
      {"days 2, 3 and 4", {3, 5, 7}, true, 8},
      {"days 1, 3 and 5 pass", {1, 5, 9}, true, -1},
      {"four usable days pass", {1, 3, 5, 7}, true, -1},
      {"with the setting off a row passes", {1, 7, 9}, false, -1},
  };
  Make(3);
  for (const TCase& c : cases) {
    MiscTD->fSuccessive3Periods = c.setting;
    for (int p = 1; p <= NoPeriodsTD(); ++p)
      TheCells.PossibleAA.at(std::size_t(G(a))).at(std::size_t(p)) =
          std::find(c.open.begin(), c.open.end(), p) != c.open.end() ? 1 : 3;
    for (int mode : {0, 1}) {
      ResetResults();
      const DegreesOfFeasibility answer = Run(mode);
      if (c.blamed < 0) {
        EXPECT_NE(answer, NotFeasible) << c.what << " mode " << mode;
        continue;
      }
      EXPECT_EQ(answer, NotFeasible) << c.what << " mode " << mode;
      ASSERT_EQ(TheCells.NoInfeasibilities, 1) << c.what;
      // The spread check's day minima cover the three days, so no day is closed: the final test fails the
      // group at the last period of its third day.
      EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(lastSpread, 33, G(a), c.blamed)) << c.what;
      EXPECT_EQ(TheLANo, RC("7A")->GetOrderNo());
    }
  }
}

TEST_F(ConsecutiveDays, ThePassForcesTheLoneDayOfATwoPeriodGroup) {
  Make(2);
  CloseAllBut(a, {9, 3, 5});
  MiscTD->fSuccessive2Periods = true;
  ResetResults();
  TheCells.LastCount = 0;
  EXPECT_EQ(Run(0), NoDegrees);
  // Stops the test before slot 1 is read when nothing was registered.
  ASSERT_EQ(TheCells.LastCount, 1);
  EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(rClassA, RC("7A")->GetOrderNo(), G(a), 9));
  MiscTD->fSuccessive2Periods = false;
  ResetResults();
  TheCells.LastCount = 0;
  EXPECT_EQ(Run(0), MoreThanNoDegrees);
  EXPECT_EQ(TheCells.LastCount, 0);
}

}  // namespace

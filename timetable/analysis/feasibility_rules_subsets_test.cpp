/*
 * Exercises the rules that look for blocks whose open periods are no more than they need. A test
 * builds a small cycle, closes cells until chosen blocks share few periods, and takes a frame for
 * the class. It then calls a rule on that frame and reads the outcome from the frame's matrix and
 * from shared results such as TheCells and setBlcks. Because those results outlive a call, tests
 * that run several cases reset or refill them in between. One test compares a frame that remembers
 * earlier looks with a fresh one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"

namespace {

class Subsets : public TFeasibilityTest {
public:
  QString Name(TClassGroupTD* cg) const { return GetGrpOrMtng(G(cg)); }
  std::unique_ptr<TFeasibilityPass> Frame(int mode) {
    auto f = RollClassFrame("7A", mode);
    f->ReCountItUp();
    return f;
  }
  static TBlockSet Set(std::initializer_list<int> blocks) {
    TBlockSet s;
    for (int b : blocks) s.Include(b);
    return s;
  }
};

// Two days of four periods. Blocks 1 to 3 can use only periods 1 to 5 between them; block 4 needs two
// periods and has three of its own. With the other class, 7B has four blocks of two periods open everywhere.
class ThreeBlocksOnFivePeriods : public Subsets {
public:
  // thirdNeeds decides the case. Blocks 1 to 3 are open at periods 1 to 5 together, so with 2 they
  // need 2 + 2 + 2 = 6 periods on five, and with 1 they need exactly five. Blocks 1 and 2 share
  // period 3 and start the set; block 3 has no period outside theirs and joins. Block 4 keeps
  // three periods outside for its need of two, so it stays out.
  void Build(int thirdNeeds, std::initializer_list<int> fourthOpen, bool otherClass = false) {
    MakeCycle(2, 4);
    a = Block("7A", 1, 2, "T1", "R1");
    b = Block("7A", 2, 2, "T2", "R2");
    c = Block("7A", 3, thirdNeeds, "T3", "R3");
    e = Block("7A", 4, 2, "T4", "R4");
    if (otherClass)
      for (int k = 1; k <= 4; ++k) Block("7B", k, 2, "T" + QString::number(4 + k), "R" + QString::number(4 + k));
    Prepare();
    CloseAllBut(a, {1, 2, 3});
    CloseAllBut(b, {3, 4, 5});
    CloseAllBut(c, {1, 5});
    CloseAllBut(e, fourthOpen);
    ResetResults();
  }
  // Two frames trade the classes they look at, with their cells and needs.
  static void Trade(TFeasibilityPass& x, TFeasibilityPass& y) {
    // What a frame remembers of earlier looks is not traded. That is the point: one frame then
    // meets two classes in turn and must keep their rows apart by TheNo.
    std::swap(x.TheNo, y.TheNo);
    std::swap(x.LotActNo, y.LotActNo);
    std::swap(x.LotMaxNo, y.LotMaxNo);
    std::swap(x.Mtrx, y.Mtrx);
    std::swap(x.MustAllocateDay, y.MustAllocateDay);
  }
  TClassGroupTD *a = nullptr, *b = nullptr, *c = nullptr, *e = nullptr;
};

TEST_F(ThreeBlocksOnFivePeriods, SixPeriodsNeededOnFiveIsNotFeasible) {
  Build(2, {6, 7, 8});
  auto f = Frame(1);
  EXPECT_TRUE(f->GetSubSet(f->TheNo, f->LotActNo, 0, 1));
  ASSERT_EQ(TheCells.NoInfeasibilities, 1);
  EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(RClassDayA, f->TheNo, 0, 0));
  // Test 2 closes cells when the union equals the need; here it is 5 against 6.
  EXPECT_FALSE(f->GetSubSet(f->TheNo, f->LotActNo, 0, 2)) << "the union is short of the need, not equal to it";
  ResetResults();
  EXPECT_EQ(Run(1), NotFeasible) << "the whole pass";
}

TEST_F(ThreeBlocksOnFivePeriods, ASecondLookAtTheSetSeesTheCellsAsTheyAreThen) {
  struct TCase {
    const char* what;
    bool openFirst;  // block 3 open at period 6 at the first look, closed at the second, or the reverse
  };
  const TCase cases[] = {
      {"a cell opened outside the union ends the shortfall", false},
      {"a cell closed outside the union makes the shortfall", true},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    Restart();
    Build(2, {6, 7, 8});
    auto f = Frame(1);
    for (const bool open : {k.openFirst, !k.openFirst}) {
      // The cell is written straight into the matrix, with no recount, because the set is found
      // from the rows and needs themselves. With period 6 open, block 3 has one period outside the
      // first two blocks' union, fewer than the two it needs, so it still joins: the union grows
      // to six for a need of six and the shortfall is gone.
      f->Mtrx.at(3).at(6) = open;
      ResetResults();
      EXPECT_EQ(f->GetSubSet(f->TheNo, f->LotActNo, 0, 1), !open) << (open ? "six periods for six" : "five for six");
    }
  }
}

// A frame that has looked before finds what a frame looking for the first time finds on the same cells
// and needs, whatever changed between the looks, and whichever class it looked at before.
TEST_F(ThreeBlocksOnFivePeriods, ALookAfterOthersFindsWhatAFirstLookFinds) {
  Build(2, {6, 7, 8}, true);
  auto away = RollClassFrame("7B", 1);
  away->ReCountItUp();
  auto f = Frame(1);
  QString looking = "7A", other = "7B";
  auto lookAtOther = [&] {
    Trade(*f, *away);
    std::swap(looking, other);
  };
  // The second argument is the number of periods already placed, not the need: a block of two
  // periods with 2 here needs nothing more.
  auto need = [&](int b, int placed) { f->MustAllocateDay.at(std::size_t(b)).at(0) = placed; };
  auto openAll = [&](int b) {
    for (int p = 1; p <= 8; ++p) f->Mtrx.at(std::size_t(b)).at(std::size_t(p)) = 1;
  };
  const TRowBlock built = f->Mtrx;
  struct TStep {
    const char* what;
    std::function<void()> change;
  };
  // The steps build on one another, so their order matters. When 7A comes back after 7B, its rows
  // match the ones remembered for it and the needs equal 7B's, yet the last result is 7B's;
  // reusing it on those two signs alone would be wrong.
  const TStep steps[] = {
      {"as built", [] {}},
      {"every cell of blocks 1 to 4 open", [&] { for (int b = 1; b <= 4; ++b) openAll(b); }},
      {"the cells as built again", [&] { f->Mtrx = built; }},
      {"block 1's closed cells closed for another reason: its row changes, its open periods do not",
       [&] {
         // A cell counts as open when it holds 1, so a 3 alters the row without altering its open
         // periods.
         for (int p = 1; p <= 8; ++p)
           if (f->Mtrx.at(1).at(std::size_t(p)) == 0) f->Mtrx.at(1).at(std::size_t(p)) = 3;
       }},
      {"block 2 needs nothing more", [&] { need(2, 2); }},
      {"every cell of block 2 open while it needs nothing", [&] { openAll(2); }},
      {"block 2 needs its periods again", [&] { need(2, 0); }},
      {"block 1 needs one period fewer", [&] { need(1, 1); }},
      {"block 1 needs its periods again", [&] { need(1, 0); }},
      {"7B, whose blocks need what 7A's need", lookAtOther},
      {"7A's cells as they were before 7B", lookAtOther},
      {"7B again", lookAtOther},
      {"7A again, block 1 needing one period fewer", [&] {
         lookAtOther();
         need(1, 1);
       }},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // The new frame has no memory to reuse. It takes over the cells and needs of the frame under
    // test, so a difference in the results can come only from what that frame remembered.
    auto fresh = RollClassFrame(looking, 1);
    fresh->ReCountItUp();
    fresh->Mtrx = f->Mtrx;
    fresh->MustAllocateDay = f->MustAllocateDay;
    const auto* expected = fresh->FindSubSet();
    const auto* found = f->FindSubSet();
    ASSERT_EQ(found != nullptr, expected != nullptr);
    // Without a set, the covered periods may still be those of an earlier look, so there is
    // nothing to compare. This happens once block 2 is open everywhere and needs two periods
    // again: it has 8 - 2 = 6 periods to spare but shares three with block 1.
    if (!found) continue;
    EXPECT_EQ(found->inside, expected->inside);
    EXPECT_EQ(found->outside, expected->outside);
    EXPECT_EQ(found->need, expected->need);
    EXPECT_EQ(found->coveredCount, expected->coveredCount);
    // The covered periods are kept beside the set, not in it, and the rules read both.
    EXPECT_EQ(f->fSubSetCovered, fresh->fSubSetCovered);
  }
}

TEST_F(ThreeBlocksOnFivePeriods, ASetThatNeedsItsWholeUnionTakesItFromTheOtherBlocks) {
  struct TCase {
    const char* what;
    std::initializer_list<int> fourthOpen;
    bool closed;
  };
  const TCase cases[] = {
      {"block 4 is not open in the union: the set only becomes the blocks under consideration", {6, 7, 8}, false},
      {"block 4 is open at period 5 of the union and loses it", {5, 6, 7, 8}, true},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    Restart();
    Build(1, k.fourthOpen);
    SizeLastChanceTables();
    auto f = Frame(2);
    // GetSubSet fills setBlcks only when it is empty, so blocks left there would hide the set
    // found here.
    setBlcks.Clear();
    EXPECT_EQ(f->GetSubSet(f->TheNo, f->LotActNo, 0, 2), k.closed);
    EXPECT_EQ(setBlcks, Set({1, 2, 3}));
    EXPECT_EQ(f->Mtrx.at(4).at(5), 0);
    if (k.closed)
      EXPECT_EQ(TheCells.LastChanceMessage.at(4).at(5), "The Groups " + Name(a) + ", " + Name(b) + " and " + Name(c) +
                                                   " need to be allocated for all of their eligible periods. So " +
                                                   Name(e) + " needs to be made ineligible on " +
                                                   listDayPeriodOrColumn(5, 0, false));
  }
}

TEST_F(ThreeBlocksOnFivePeriods, AFreeChoiceThatRunsIntoTheSetIsDroppedButNeverTheLastOne) {
  Build(1, {5, 6, 7, 8});
  auto f = Frame(0);
  // The choice runs into the set because block 4 is outside it, period 5 is in the union, and the
  // two periods block 4 still needs exceed the union's spare, 5 - 5 = 0.
  EXPECT_TRUE(f->GetSubSet(f->TheNo, 4, 5, 3)) << "block 4 at period 5 of the union";
  EXPECT_FALSE(f->GetSubSet(f->TheNo, 4, 6, 3)) << "block 4 at its own period 6";
  EXPECT_FALSE(f->GetSubSet(f->TheNo, 1, 1, 3)) << "block 1 belongs to the set";
  struct TCase {
    const char* what;
    std::vector<int> periods;  // of the records, all for block 4
    std::vector<int> kept;
  };
  // After a removal the next record moves into the same place and must be looked at there. In the
  // third case both leading records go, 6 stays, and the last 5 goes because two records are still
  // left at that point.
  const TCase cases[] = {
      {"the record at period 5 goes", {5, 6, 7}, {6, 7}},
      {"of two records at period 5 the last stays", {5, 5}, {5}},
      {"records at period 5 one after another all go", {5, 5, 6, 5}, {6}},
  };
  for (const TCase& k : cases) {
    TheCells.MoreThan1DegFreeAllocate.assign(8, AllocRecord{});
    TheCells.MoreThan1DegFreeCount = int(k.periods.size());
    for (std::size_t i = 0; i < k.periods.size(); ++i)
      TheCells.MoreThan1DegFreeAllocate.at(i + 1) = Rec(autoA, 20002, G(e), k.periods[i]);
    f->PruneFreeChoices(f->TheNo);
    std::vector<int> kept;
    for (int i = 1; i <= TheCells.MoreThan1DegFreeCount; ++i) kept.push_back(TheCells.MoreThan1DegFreeAllocate.at(std::size_t(i)).AllocPeriod);
    EXPECT_EQ(kept, k.kept) << k.what;
  }
}

// Free choices of 7B's groups are looked at for 7B, which has no set, then for 7A: none of them is 7A's.
TEST_F(ThreeBlocksOnFivePeriods, AFreeChoiceOfAnotherClassIsNeverTakenForOneOfTheClasses) {
  Build(1, {5, 6, 7, 8}, true);
  auto other = RollClassFrame("7B", 0);
  other->ReCountItUp();
  auto f = Frame(0);
  Trade(*f, *other);
  // The frame now stands at 7B, so these are 7B's needs. With one block in need there is no pair
  // to start a set from.
  for (std::size_t b = 2; b <= 4; ++b) f->MustAllocateDay.at(b).at(0) = 2;
  ASSERT_EQ(f->FindSubSet(), nullptr) << "only 7B's block 1 still needs periods";
  const int group = f->GroupOf(4);
  TheCells.MoreThan1DegFreeAllocate.assign(8, AllocRecord{});
  TheCells.MoreThan1DegFreeCount = 2;
  TheCells.MoreThan1DegFreeAllocate.at(1) = Rec(autoA, 20002, group, 5);
  TheCells.MoreThan1DegFreeAllocate.at(2) = Rec(autoA, 20002, group, 6);
  f->PruneFreeChoices(f->TheNo);
  ASSERT_EQ(TheCells.MoreThan1DegFreeCount, 2) << "7B has no set";
  Trade(*f, *other);
  // The lookup from group to block must have been cleared by the call for 7B, even though that
  // call stopped early. Otherwise 7B's group would still lead to block 4, and its record at period
  // 5 would be dropped against 7A's set.
  f->PruneFreeChoices(f->TheNo);
  EXPECT_EQ(TheCells.MoreThan1DegFreeCount, 2) << "7B's block 4 at period 5 is not 7A's block 4 there";
}

// One day of six periods, all blocks under consideration. Periods 5 and 6 hold the most blocks and are
// never sorted into patterns.
TEST_F(Subsets, BlocksThatNeedEveryPeriodOnlyTheyShareLeaveThePeriodsTheyShareWithOthers) {
  MakeCycle(1, 6);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  TClassGroupTD* c = Block("7A", 3, 1, "T3", "R3");
  TClassGroupTD* d = Block("7A", 4, 1, "T4", "R4");
  TClassGroupTD* e = Block("7A", 5, 1, "T5", "R5");
  Prepare();
  CloseAllBut(a, {1, 2, 3, 4});
  CloseAllBut(b, {1, 2, 3});
  CloseAllBut(c, {4, 5, 6});
  CloseAllBut(d, {5, 6});
  CloseAllBut(e, {5, 6});
  SizeLastChanceTables();
  auto f = Frame(2);
  ASSERT_EQ(setBlcks, Set({1, 2, 3, 4, 5}));
  // Periods 1 to 3 form the pattern of blocks 1 and 2, which need 2 + 1 = 3 periods, exactly as
  // many as it has. Period 4 is shared by blocks 1 and 3, so block 1 has to leave it.
  ASSERT_TRUE(f->DetectGroupsIneligible(f->TheNo));
  // Columns count from 1; the first and last entries lie outside the six periods.
  EXPECT_EQ(f->Mtrx.at(1), (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(f->Mtrx.at(2), (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(TheCells.LastChanceMessage.at(1).at(4), "The Groups " + Name(a) + " and " + Name(b) +
                                               " need to be allocated for all periods when just they are eligible. So " +
                                               Name(a) + " needs to be made ineligible on " +
                                               listDayPeriodOrColumn(4, 0, false) +
                                               " when at least one other group is eligible.");
}

// Patterns {1, 2} (periods 1, 2) and {2, 3} (periods 3, 4) together cover exactly what blocks 1 to 3
// need, so those blocks leave every other period.
TEST_F(Subsets, TwoOverlappingPatternsThatCoverTheirNeedKeepTheirBlocksToThem) {
  MakeCycle(1, 6);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 2, "T2", "R2");
  TClassGroupTD* c = Block("7A", 3, 1, "T3", "R3");
  TClassGroupTD* e = Block("7A", 4, 1, "T4", "R4");
  TClassGroupTD* g = Block("7A", 5, 1, "T5", "R5");
  Prepare();
  CloseAllBut(a, {1, 2, 5});
  CloseAllBut(b, {1, 2, 3, 4});
  CloseAllBut(c, {3, 4, 6});
  CloseAllBut(e, {5, 6});
  CloseAllBut(g, {5, 6});
  auto f = Frame(1);
  // Neither pattern is enough alone: each has two periods for a need of three. Together they have
  // four, and the need is 3 + 3 less the 2 of block 2, which is in both, so also four.
  ASSERT_TRUE(f->DetectGroupsIneligible(f->TheNo));
  EXPECT_EQ(f->Mtrx.at(1).at(5), 0);
  EXPECT_EQ(f->Mtrx.at(3).at(6), 0);
  // Block 4 belongs to neither pattern and keeps its cell.
  EXPECT_EQ(f->Mtrx.at(4).at(5), 1);
  EXPECT_EQ(f->Mtrx.at(1).at(1), 1);
}

}  // namespace

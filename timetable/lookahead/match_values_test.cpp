#include "timetable/lookahead/match_values.h"

#include <gtest/gtest.h>

#include "testing/scripted_responder.h"
#include "testing/timetable_school_builder.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_test_school.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/model_fixture_test.h"

namespace {

void ClearMatching() {
  TheMatching.Col2Period.clear();
  TheMatching.Row2Period.clear();
  TheMatching.theMatch2.clear();
  TheMatch.clear();
  TheMatching.TheMinMatch.clear();
  TheMatching.TheMaxMatch.clear();
  TheMatching.ColPeriod.clear();
  TheMatching.RowPeriod.clear();
  TheMatching.CountRows = TheMatching.CountCols = TheMatching.ColTotalOrig = TheMatching.RowTotalOrig = 0;
  RollClass1Matrix = RollClass2Matrix = RollClass3Matrix = nullptr;
}

// One day of four periods; X's blocks A (T1) and B (T2) of two periods each, and Y's blocks of two
// periods with the teachers given, so that each pair is a 2 x 2 matching without free periods.
class PairMatching : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 4);
    for (const char* code : {"T1", "T2", "T3", "T4"}) fT << Teacher(code);
    fX = RollClass("X");
    fY = RollClass("Y");
    Block(fX, 1, {0});
    Block(fX, 2, {1});
  }
  void TearDown() override {
    ClearMatching();
    TModelTest::TearDown();
  }
  void Block(TRollClassTD* rc, int block, QList<int> teachers, int periods = 2) {
    TClassGroupTD* cg = ClassGroup(rc, block, periods);
    for (int t : teachers) Class(cg, ClassName(rc->GetCode() + QString::number(block) + "-" + QString::number(t)), fT[t]);
  }
  void Prepare() {
    MakeGroups();
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    RollClass1Matrix = fX;
    RollClass2Matrix = fY;
    Initialise(fX, fY);
  }
  static int M(int c, int r) { return TableEntry(TheMatch, c, r); }
  QList<TTeacherTD*> fT;
  TRollClassTD *fX = nullptr, *fY = nullptr;
};

TEST_F(PairMatching, OneClashForcesTheOtherPairs) {
  Block(fY, 1, {0});  // shares T1 with X's block A
  Block(fY, 2, {2});
  Prepare();
  EXPECT_EQ(M(1, 1), -1);
  EXPECT_EQ(TableEntry(TheMatching.TheMaxMatch, 2, 2), 2);
  EXPECT_EQ(theTest(1, fX, fY), 1);
  EXPECT_TRUE(TheMatching.CanMatch);
  EXPECT_EQ(M(1, 1), -1) << "a matchable pair marks nothing";
  EXPECT_EQ(TheMatching.ColTotalOrig, 2) << "no free periods, no slack line";
  EXPECT_FALSE(matchSearch());
  EXPECT_EQ(M(1, 2), 2);
  EXPECT_EQ(M(2, 1), 2);
  EXPECT_EQ(M(2, 2), 0);
  EXPECT_EQ(TheMatching.CountRows, 0);
  EXPECT_EQ(TheMatching.CountCols, 0);
}

TEST_F(PairMatching, TheClashesWhoseReleaseAloneWouldMatchAreMarked) {
  Block(fY, 1, {0, 1});  // T1 and T2: clashes with both of X's blocks
  Block(fY, 2, {2});
  Prepare();
  EXPECT_EQ(theTest(1, fX, fY), 0);
  EXPECT_FALSE(TheMatching.CanMatch);
  EXPECT_EQ(M(1, 1), -2);
  EXPECT_EQ(M(2, 1), -2);
  EXPECT_EQ(M(1, 2), 0);
  EXPECT_EQ(CannotMatch(2, 2, TheMatch), "Remove any clash, highlighted in red, to make the matrix matchable");
  EXPECT_FALSE(MatchMatrixRollClasses());
  EXPECT_EQ(CallMatchValuesFromAuto(), 2);
}

TEST_F(PairMatching, TwoClashesNeitherOfWhichAloneHelpsAreLeft) {
  Block(fY, 1, {0, 1}, 3);  // three periods against X's two-period blocks, clashing with both
  Block(fY, 2, {2}, 1);
  Prepare();
  EXPECT_EQ(theTest(1, fX, fY), 0);
  EXPECT_EQ(M(1, 1), -1);
  EXPECT_EQ(M(2, 1), -1);
  EXPECT_EQ(CannotMatch(2, 2, TheMatch), "At least two clashes have to be removed");
}

TEST_F(PairMatching, EntriesNarrowTheRestAndAContradictionIsRefused) {
  Block(fY, 1, {2});
  Block(fY, 2, {3});
  Prepare();
  ASSERT_TRUE(MatchMatrixRollClasses());
  EXPECT_EQ(TableEntry(TheMatching.TheMinMatch, 1, 1), 0);
  EXPECT_EQ(TableEntry(TheMatching.TheMaxMatch, 1, 1), 2);
  EXPECT_EQ(EnterMatch(1, 1, 3), TMatchEntry::Ignored) << "above the cell's maximum";
  EXPECT_EQ(M(1, 1), 0);
  EXPECT_EQ(EnterMatch(1, 1, 1), TMatchEntry::Accepted);
  // One period of A with A leaves one of A with B, one of B with A and one of B with B.
  EXPECT_EQ(M(1, 1), 1);
  EXPECT_EQ(M(1, 2), 1);
  EXPECT_EQ(M(2, 1), 1);
  EXPECT_EQ(M(2, 2), 1);
  EXPECT_EQ(TheMatching.CountRows, 0);
  EXPECT_EQ(CallMatchValuesFromAuto(), 0);
  EXPECT_EQ(M(1, 1), 0) << "a new matching starts open";
}

TEST_F(PairMatching, AThirdRollClassWithNowhereToGoMarksTheCellsThatWouldFreeIt) {
  Block(fY, 1, {2});
  Block(fY, 2, {3});
  TRollClassTD* z = RollClass("Z");
  Block(z, 1, {0, 3});  // T1 and T4: clashes with both matched pairs
  Block(z, 2, {2});
  Prepare();
  RollClass3Matrix = z;
  // The completed match X.A with Y.A and X.B with Y.B fills the cycle, as the third-roll-class list
  // hands it over: the pairs' periods, the third roll class's blocks and the codes.
  ASSERT_FALSE(EnterMatchNoInMatrix(1, 1, 2));
  ASSERT_FALSE(EnterMatchNoInMatrix(2, 2, 2));
  TheMatching.Col2Period = Array1DIntegerSetLength({}, 4);
  TheMatching.Row2Period = Array1DIntegerSetLength({}, 2);
  TheMatching.theMatch2 = Array2DIntegerSetLength({}, 4, 2);
  TheMatching.Col2Period[1] = TheMatching.Col2Period[2] = TheMatching.Row2Period[1] = TheMatching.Row2Period[2] = 2;
  TheMatching.theMatch2[1][1] = TheMatching.theMatch2[2][1] = -1;
  EXPECT_EQ(theTest(2, fX, fY), 0);
  EXPECT_EQ(TheMatching.theMatch2[1][1], -2);
  EXPECT_EQ(TheMatching.theMatch2[2][1], -2);
  EXPECT_EQ(TheMatching.theMatch2[1][2], 0);
  TheMatching.theMatch2[1][1] = 0;  // the clash removed
  EXPECT_EQ(theTest(2, fX, fY), 1);
}

TEST(MatchSearch, AnEntryThatCanNeverSucceedEndsTheSearch) {
  TheMatching.ColTotalOrig = TheMatching.RowTotalOrig = 2;
  TheMatch = Array2DIntegerSetLength({}, 2, 2);
  TheMatching.TheMinMatch = TheMatching.TheMaxMatch = TheMatch;
  TheMatching.ColPeriod = Array1DIntegerSetLength({}, 2);
  TheMatching.RowPeriod = TheMatching.ColPeriod;
  TheMatching.ColPeriod[1] = 3;
  TheMatching.RowPeriod[1] = 2;
  TheMatching.ColPeriod[2] = TheMatching.RowPeriod[2] = 1;
  TheMatching.TheMinMatch[1][1] = TheMatching.TheMaxMatch[1][1] = 3;  // fixed at more than row 1 can take
  TheMatching.TheMaxMatch[2][2] = 1;
  TheMatching.CountRows = TheMatching.CountCols = 3;
  matchSearch();
  EXPECT_EQ(TableEntry(TheMatch, 1, 1), 0) << "the entry never took place";
  ClearMatching();
}

// The analysis school: 7A and 7B share the MRCG, and both have free periods in the 30-period cycle.
class SchoolMatching : public TAnalysisSchoolTest {
protected:
  void TearDown() override {
    ClearMatching();
    TAnalysisSchoolTest::TearDown();
  }
};

TEST_F(SchoolMatching, TheSharedGroupIsFixedAndTheFreePeriodsAreSlackLines) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  TRollClassTD* r7a = RollClassList()->Item(0);
  TRollClassTD* r7b = RollClassList()->Item(1);
  Initialise(r7a, r7b);
  EXPECT_EQ(TableEntry(TheMatch, 1, 1), 4);
  EXPECT_EQ(TheMatching.CountCols, 14 - 4);
  EXPECT_EQ(TheMatching.CountRows, 12 - 4);
  EXPECT_EQ(TheMatching.ColTotalOrig, 4);
  EXPECT_EQ(TheMatching.RowTotalOrig, 4);
  EXPECT_EQ(TableEntry(TheMatch, 2, 2), -1) << "T1 in both";
  ASSERT_EQ(theTest(1, r7a, r7b), 1);
  EXPECT_EQ(At(TheMatching.ColPeriod, 4), 16);
  EXPECT_EQ(At(TheMatching.RowPeriod, 4), 18);
  EXPECT_EQ(TheMatching.CountCols, 10 + 16);
  EXPECT_EQ(TheMatching.CountRows, 8 + 18);
  EXPECT_EQ(TableEntry(TheMatching.TheMaxMatch, 4, 4), 18);
  EXPECT_EQ(TableEntry(TheMatching.TheMaxMatch, 2, 4), 18);
  EXPECT_EQ(TableEntry(TheMatching.TheMaxMatch, 4, 2), 16);
  theTest(1, r7a, r7b);
  EXPECT_EQ(TheMatching.CountCols, 10 + 32) << "a second pair test adds the free periods again";
}

TEST_F(SchoolMatching, TheMatchSearchKeepsEveryBoundWithinItsLines) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  RollClass1Matrix = RollClassList()->Item(0);
  RollClass2Matrix = RollClassList()->Item(1);
  ASSERT_TRUE(MatchMatrixRollClasses());
  for (int c = 1; c <= TheMatching.ColTotalOrig; ++c)
    for (int r = 1; r <= TheMatching.RowTotalOrig; ++r) {
      SCOPED_TRACE(QString("cell %1,%2").arg(c).arg(r).toStdString());
      if (TableEntry(TheMatch, c, r) != 0) continue;
      EXPECT_LE(TableEntry(TheMatching.TheMinMatch, c, r), TableEntry(TheMatching.TheMaxMatch, c, r));
      EXPECT_LE(TableEntry(TheMatching.TheMaxMatch, c, r), std::min(At(TheMatching.ColPeriod, c), At(TheMatching.RowPeriod, r)));
    }
  // 7B's block 2 clashes with both of 7A's other blocks: its five periods fall on 7A's free periods.
  EXPECT_EQ(TableEntry(TheMatch, 4, 2), 5);
  EXPECT_EQ(CallMatchValuesFromAuto(), 0);
}

// Out of time the narrowing stops where it is: every bound is at least as wide as a full search leaves
// it, and some are wider.
TEST_F(SchoolMatching, TheNarrowingStopsAtTheDeadline) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  RollClass1Matrix = RollClassList()->Item(0);
  RollClass2Matrix = RollClassList()->Item(1);
  ASSERT_TRUE(MatchMatrixRollClasses());
  const Array2DInteger least = TheMatching.TheMinMatch, most = TheMatching.TheMaxMatch;
  TRunStop stop(60);
  stop.Cancel();
  ASSERT_TRUE(MatchMatrixRollClasses(&stop));
  int wider = 0;
  for (int c = 1; c <= TheMatching.ColTotalOrig; ++c)
    for (int r = 1; r <= TheMatching.RowTotalOrig; ++r) {
      if (TableEntry(least, c, r) < 0) continue;
      EXPECT_LE(TableEntry(TheMatching.TheMinMatch, c, r), TableEntry(least, c, r));
      EXPECT_GE(TableEntry(TheMatching.TheMaxMatch, c, r), TableEntry(most, c, r));
      wider += TableEntry(TheMatching.TheMinMatch, c, r) < TableEntry(least, c, r) || TableEntry(TheMatching.TheMaxMatch, c, r) > TableEntry(most, c, r);
    }
  EXPECT_GT(wider, 0);
}

TEST_F(SchoolMatching, MatchedPairsAgainstTheOtherRollClasses) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  RollClass1Matrix = RollClassList()->Item(2);  // 8A
  RollClass2Matrix = RollClassList()->Item(3);  // 8B
  ASSERT_TRUE(MatchMatrixRollClasses());
  Responder().Answer(mrOk);
  theTest(4, RollClass1Matrix, RollClass2Matrix);
  EXPECT_TRUE(Responder().LastText().startsWith("Matched groups from the Roll Classes 8A and 8B can"));
}

TEST_F(SchoolMatching, ARollClassWithoutBlocksIsNotMatched) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  RollClass1Matrix = RollClassList()->Item(0);
  RollClass2Matrix = RollClass("9Z");
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(CallMatchValuesFromAuto(), 1);
}

TEST(LastChanceSearch, NoOpenCellRunsNoSearchAndReportsTheUnplacedCells) {
  TheMatching.ColTotalOrig = TheMatching.RowTotalOrig = 1;
  TheMatch = Array2DIntegerSetLength({}, 1, 1);
  TheMatching.TheMinMatch = TheMatching.TheMaxMatch = TheMatch;
  TheMatching.ColPeriod = TheMatching.RowPeriod = Array1DIntegerSetLength({}, 1);
  EXPECT_EQ(theTest(6, nullptr, nullptr), 2);
  TheMatching.TheMinMatch[1][1] = TheMatching.TheMaxMatch[1][1] = -1;
  EXPECT_EQ(theTest(6, nullptr, nullptr), 0) << "a clash cell is not counted";
  ClearMatching();
}

// Pairs whose blocks were laid out to share the chosen periods: the pair test passes, and entering the
// chosen counts cell by cell is accepted each time and leaves every cell at its chosen count.
class PlantedMatching : public TModelTest {
protected:
  void TearDown() override {
    ClearMatching();
    TModelTest::TearDown();
  }
};

TEST_F(PlantedMatching, AChosenMatchingIsAcceptedEntryByEntry) {
  const std::vector<std::vector<std::vector<int>>> cases = {
      {{2, 1, 0}, {0, 1, 2}, {1, 0, 1}},  // every period matched
      {{3, 0}, {0, 2}},                   // free periods in both
      {{1, 1, 1}, {2, 0, 1}},             // blocks of unequal counts
  };
  for (const auto& shared : cases) {
    TearDown();
    SetUp();
    school_builder::MakeMatchedPair(2, 4, shared);
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    RollClass1Matrix = RollClassTDList->Item(0);
    RollClass2Matrix = RollClassTDList->Item(1);
    ASSERT_TRUE(MatchMatrixRollClasses());
    // A fixed cell holds its count in TheMatch; an open one its bounds.
    const auto lowest = [](int c, int r) { return TableEntry(TheMatch, c, r) >= 1 ? TableEntry(TheMatch, c, r) : TableEntry(TheMatching.TheMinMatch, c, r); };
    const auto highest = [](int c, int r) { return TableEntry(TheMatch, c, r) >= 1 ? TableEntry(TheMatch, c, r) : TableEntry(TheMatching.TheMaxMatch, c, r); };
    for (int c = 1; c <= int(shared.size()); ++c)
      for (int r = 1; r <= int(shared[0].size()); ++r) {
        const int want = shared[std::size_t(c - 1)][std::size_t(r - 1)];
        EXPECT_LE(lowest(c, r), want) << c << "," << r;
        EXPECT_GE(highest(c, r), want) << c << "," << r;
        if (want > 0 && TableEntry(TheMatch, c, r) == 0 && TableEntry(TheMatching.TheMinMatch, c, r) < TableEntry(TheMatching.TheMaxMatch, c, r))
          EXPECT_EQ(EnterMatch(c, r, want), TMatchEntry::Accepted) << c << "," << r;
      }
    for (int c = 1; c <= int(shared.size()); ++c)
      for (int r = 1; r <= int(shared[0].size()); ++r) {
        const int want = shared[std::size_t(c - 1)][std::size_t(r - 1)];
        EXPECT_EQ(lowest(c, r), want) << c << "," << r;
        EXPECT_EQ(highest(c, r), want) << c << "," << r;
      }
    EXPECT_EQ(TheMatching.CountCols, 0) << "the free periods are matched too";
    EXPECT_EQ(TheMatching.CountRows, 0);
    ClearMatching();
  }
}

}  // namespace

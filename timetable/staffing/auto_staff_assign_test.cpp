#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "timetable/model/model_fixture_test.h"
#include "timetable/staffing/auto_staff_assign.h"

namespace {

// The distribution stage over a matrix made by hand: rows 1 .. n, class columns of two faculties with
// the given loads, every limit wide open until a test narrows it.
class AssignStageTest : public TModelTest {
protected:
  struct TCol {
    int load, faculty;
  };
  static constexpr int kOpen = 100000;

  void TearDown() override {
    stage.reset();
    run.reset();
    FreeStaffingArrays();
    TModelTest::TearDown();
  }

  void Make(int rows, const std::vector<TCol>& columns) {
    const int n = int(columns.size());
    TotRow = rows;
    TotCol = n + 1;
    cPerStaff = Array1DIntegerSetLength({}, TotCol);
    scaleCol = Array1DIntegerSetLength({}, TotCol);
    scaleRow = Array1DIntegerSetLength({}, TotRow);
    for (int j = 0; j <= TotCol; ++j) scaleCol[j] = j;
    for (int i = 0; i <= TotRow; ++i) scaleRow[i] = i;
    teachFacAutoAlloc = Array2DIntegerSetLength({}, rows, 3);
    stage.reset();
    run = std::make_unique<TAutoStaffRun>();
    run->F = 2;
    run->C = n;
    run->colFac = Array1DIntegerSetLength({}, TotCol);
    run->facCol = Array2DIntegerSetLength({}, 3, TotCol);
    run->aClash.assign(std::size_t(n + 2), std::vector<char>(std::size_t(n + 2), 0));
    std::set<int> loads;
    for (int j = 1; j <= n; ++j) {
      const TCol& c = columns[std::size_t(j - 1)];
      cPerStaff[j] = c.load;
      run->colFac[j] = c.faculty;
      run->facCol[c.faculty][j] = c.load;
      loads.insert(c.load);
    }
    run->NoCVal = int(loads.size());
    run->cValToPeriods = Array1DIntegerSetLength({}, run->NoCVal);
    run->cPeriodsToVal = Array1DIntegerSetLength({}, *loads.rbegin());
    int v = 0;
    for (int load : loads) {
      run->cValToPeriods[++v] = load;
      run->cPeriodsToVal[load] = v;
    }
    run->draftEligible = Array2DIntegerSetLength({}, rows, TotCol);
    stage = std::make_unique<TAssignGroups>(*run);
    stage->PossibleAS = Array2DIntegerSetLength({}, rows, n);
    stage->ClashNumbers = Array2DIntegerSetLength({}, rows, n);
    stage->TeachValFac = Array2DIntegerSetLength({}, rows, 3);
    stage->TeachValFacMin = Array2DIntegerSetLength({}, rows, 3);
    stage->TeachValFacMax = Array2DIntegerSetLength({}, rows, 3);
    stage->FacultyOldVal = Array1DIntegerSetLength({}, 2);
    for (auto& row : stage->TeachValFacMax) std::fill(row.begin(), row.end(), kOpen);
  }

  // The cells row by row, one digit a column; the counters and loads follow from them.
  void Cells(const std::vector<std::string>& rows) {
    Array2DInteger& P = stage->PossibleAS;
    for (int i = 1; i <= TotRow; ++i)
      for (int j = 1; j < TotCol; ++j) P[i][j] = rows[std::size_t(i - 1)][std::size_t(j - 1)] - '0';
    for (int i = 1; i <= TotRow; ++i) {
      P[i][0] = 0;
      std::fill(stage->TeachValFac[i].begin(), stage->TeachValFac[i].end(), 0);
      for (int j = 1; j < TotCol; ++j) {
        P[i][0] += P[i][j] == 1;
        if (P[i][j] == 2) {
          stage->TeachValFac[i][run->colFac[j]] += cPerStaff[j];
          stage->TeachValFac[i][0] += cPerStaff[j];
        }
      }
    }
    for (int j = 1; j < TotCol; ++j) {
      P[0][j] = 0;
      for (int i = 1; i <= TotRow; ++i) P[0][j] += P[i][j] == 1;
      for (int i = 1; i <= TotRow; ++i)
        if (P[i][j] == 2) P[0][j] = -i;
    }
  }
  void Limits(int row, int faculty, int min, int max) {
    stage->TeachValFacMin[row][faculty] = min;
    stage->TeachValFacMax[row][faculty] = max;
  }
  void Clash(int a, int b) { run->aClash[a][b] = run->aClash[b][a] = 1; }
  int Cell(int i, int j) const { return stage->PossibleAS[i][j]; }
  int Holder(int j) const { return stage->PossibleAS[0][j] < 0 ? -stage->PossibleAS[0][j] : 0; }
  int Load(int i, int faculty = 1) const { return stage->TeachValFac[i][faculty]; }

  std::unique_ptr<TAutoStaffRun> run;
  std::unique_ptr<TAssignGroups> stage;
};

// Yard duties of 30 count against the yard-duty maximum, the limit after the faculties: with 60 held and a
// maximum of 90, a third fits, and once it is assigned the fourth is closed to him.
TEST_F(AssignStageTest, YardDutiesCountAgainstTheYardDutyMaximum) {
  Make(2, {{30, 3}, {30, 3}, {30, 3}, {30, 3}});
  run->C = 0;  // every column a yard duty
  Cells({"2211", "0011"});
  Limits(1, 3, 0, 90);
  EXPECT_EQ(Load(1, 3), 60);
  EXPECT_TRUE(stage->MaxFacultyLimitsOK(1, 3, 0, 0, 0));
  stage->AssignTeacher(1, 3);
  EXPECT_EQ(Load(1, 3), 90);
  EXPECT_FALSE(stage->MaxFacultyLimitsOK(1, 4, 0, 0, 0));
  EXPECT_EQ(Cell(1, 4), 4);
  EXPECT_EQ(stage->PossibleAS[1][0], 0);
  EXPECT_EQ(stage->PossibleAS[0][4], 1) << "teacher 2 is left to take it";
  stage->UnAssignTeacher(1, 3);
  EXPECT_EQ(Load(1, 3), 60);
  EXPECT_EQ(Cell(1, 4), 1);
}

// A cell given by an exchange that was not open (its column held by another) leaves the row's count of open
// cells as it was.
TEST_F(AssignStageTest, AssigningACellThatWasNotOpenKeepsTheRowsOpenCount) {
  Make(2, {{200, 1}, {200, 1}});
  Cells({"31", "20"});
  ASSERT_EQ(stage->PossibleAS[1][0], 1);
  stage->AssignTeacher(1, 1);
  EXPECT_EQ(Cell(1, 1), 2);
  EXPECT_EQ(stage->PossibleAS[1][0], 1) << "column 2 is still open to him";
}

// Teacher 1 must reach 500 to 600 in the faculty and holds two classes of 200; an open class of 300
// would take him to 700, but with one of his 200s given up it would land him at 500.
TEST_F(AssignStageTest, PassBGivesUpAColumnAnotherCanTakeWhenAnOpenLargerOneWouldThenFit) {
  struct TCase {
    const char* other;  // teacher 2's cells
    int otherMin, otherMax;
    bool released;
  } cases[] = {
      {"330", 0, 0, true},       // teacher 2 has no limit in the faculty
      {"000", 0, 0, false},      // nobody else can take it
      {"330", 100, 150, false},  // teacher 2 would go past his own maximum
  };
  for (const TCase& c : cases) {
    Make(2, {{200, 1}, {200, 1}, {300, 1}});
    Cells({"221", c.other});
    Limits(1, 1, 500, 600);
    Limits(2, 1, c.otherMin, c.otherMax);
    EXPECT_TRUE(stage->MinMaxFacTests(false));
    if (c.released) {
      EXPECT_EQ(Cell(1, 1), 4);
      EXPECT_EQ(Cell(2, 1), 1);
      EXPECT_EQ(stage->PossibleAS[0][1], 1);
      EXPECT_EQ(Load(1), 200);
      EXPECT_EQ(Cell(1, 2), 2) << "only the first column is given up";
      EXPECT_EQ(Cell(1, 3), 1);
    } else {
      EXPECT_EQ(Holder(1), 1) << c.other;
      EXPECT_EQ(Load(1), 400);
    }
  }
}

// Teachers 1 and 3 each hold 300 of a 500-600 range; the 200s that would complete them are held by
// teacher 2. One call moves one class and stops; the next call serves the next teacher.
TEST_F(AssignStageTest, PassCTakesTheColumnThatCompletesTheRangeFromItsHolderOneAtACall) {
  Make(3, {{300, 1}, {200, 1}, {300, 1}, {200, 1}});
  Cells({"2300", "0202", "0023"});
  Limits(1, 1, 500, 600);
  Limits(3, 1, 500, 600);
  EXPECT_TRUE(stage->MinMaxFacTests(false));
  EXPECT_EQ(Holder(2), 1);
  EXPECT_EQ(Load(1), 500);
  EXPECT_EQ(Load(2), 200);
  EXPECT_EQ(Holder(4), 2) << "the routine ends after the first change";
  EXPECT_TRUE(stage->MinMaxFacTests(false));
  EXPECT_EQ(Holder(4), 3);
  EXPECT_EQ(Holder(2), 1);

  // A holder who needs the class for his own minimum keeps it.
  Make(3, {{300, 1}, {200, 1}, {300, 1}, {200, 1}});
  Cells({"2300", "0202", "0023"});
  Limits(1, 1, 500, 600);
  Limits(2, 1, 400, 600);
  EXPECT_TRUE(stage->MinMaxFacTests(false));
  EXPECT_EQ(Holder(2), 2);
  EXPECT_EQ(Load(1), 300);
}

// Teacher 1 holds two 200s of a 500-600 range; the 300 that would fit in place of one of them is
// excluded for him. He gives up a 200 that teacher 3 can take, which lets the 300 in.
TEST_F(AssignStageTest, PassDGivesUpAColumnWhenALargerExcludedOneWouldThenFit) {
  for (const char* second : {"001", "000"}) {
    Make(3, {{200, 1}, {200, 1}, {300, 1}});
    Cells({"224", second, "330"});
    Limits(1, 1, 500, 600);
    EXPECT_TRUE(stage->MinMaxFacTests(false));
    if (second[2] == '1') {
      EXPECT_EQ(Cell(1, 1), 4);
      EXPECT_EQ(Cell(3, 1), 1);
      EXPECT_EQ(Load(1), 200);
      EXPECT_EQ(Cell(1, 3), 1) << "the larger class is open to him again";
      EXPECT_EQ(stage->PossibleAS[0][3], 2);
    } else {
      // The larger class is open to nobody: nothing is given up.
      EXPECT_EQ(Holder(1), 1);
      EXPECT_EQ(Load(1), 400);
    }
  }
}

// Teacher 1 holds a 400 of a 500-600 range that a 300 would not complete; teacher 2 holds the 300.
// Teacher 1 gives up the 400 (teacher 3 can take it) for the 300, which teacher 2 gives up.
TEST_F(AssignStageTest, PassEExchangesAnAssignedColumnForASmallerOneOfAnotherTeacher) {
  for (const char* third : {"30", "00"}) {
    Make(3, {{400, 1}, {300, 1}});
    Cells({"23", "02", third});
    Limits(1, 1, 500, 600);
    EXPECT_TRUE(stage->MinMaxFacTests(false));
    if (third[0] == '3') {
      EXPECT_EQ(Holder(2), 1);
      EXPECT_EQ(Cell(1, 1), 4);
      EXPECT_EQ(Cell(3, 1), 1);
      EXPECT_EQ(stage->PossibleAS[0][1], 1);
      EXPECT_EQ(Cell(2, 2), 3);
      EXPECT_EQ(Load(1), 300);
      EXPECT_EQ(Load(2), 0);
    } else {
      EXPECT_EQ(Holder(1), 1);
      EXPECT_EQ(Holder(2), 2);
    }
  }
}

// Column 2 is excluded for teacher 1 by his total limit of 500 while he holds column 1.
TEST_F(AssignStageTest, ExchangeThroughAnOpenCellPassesAColumnOnAndTakesTheExcludedOne) {
  // Teacher 2 takes column 1 outright.
  Make(2, {{300, 1}, {300, 1}});
  Cells({"24", "30"});
  stage->TeachValFacMax[1][0] = 500;
  AutoStaffCounters = TAutoStaffCounters();
  EXPECT_TRUE(stage->findTeacherToUnassignFromClass(2, 4, 3));
  EXPECT_EQ(Holder(1), 2);
  EXPECT_EQ(Holder(2), 1);
  EXPECT_EQ(AutoStaffCounters.ExchangesTried, 1);
  EXPECT_EQ(AutoStaffCounters.ExchangesMade, 1);

  // Teacher 2 is full: he passes his column 3 on to teacher 3 to make room for column 1.
  Make(3, {{300, 1}, {300, 1}, {300, 1}});
  Cells({"240", "302", "003"});
  stage->TeachValFacMax[1][0] = 500;
  stage->TeachValFacMax[2][0] = 300;
  EXPECT_TRUE(stage->findTeacherToUnassignFromClass(2, 4, 3));
  EXPECT_EQ(Holder(3), 3);
  EXPECT_EQ(Holder(1), 2);
  EXPECT_EQ(Holder(2), 1);

  // Nobody can take column 1: nothing changes.
  Make(2, {{300, 1}, {300, 1}});
  Cells({"24", "00"});
  stage->TeachValFacMax[1][0] = 500;
  AutoStaffCounters = TAutoStaffCounters();
  EXPECT_FALSE(stage->findTeacherToUnassignFromClass(2, 4, 3));
  EXPECT_EQ(Holder(1), 1);
  EXPECT_EQ(Holder(2), 0);
  EXPECT_EQ(AutoStaffCounters.ExchangesTried, 1);
  EXPECT_EQ(AutoStaffCounters.ExchangesMade, 0);
}

// Teacher 1 holds column 1 (300) and is kept from column 3 (200) by his total limit; teacher 2 holds
// column 2 of the other faculty and is kept from column 1 by his. They swap, and teacher 1 also takes
// column 3; when column 2 does not fit teacher 1 as well, a third teacher open for it takes it.
TEST_F(AssignStageTest, ExchangeOfTwoExcludedColumnsSwapsThemBetweenTwoTeachers) {
  Make(2, {{300, 1}, {150, 2}, {200, 1}});
  Cells({"244", "420"});
  stage->TeachValFacMax[1][0] = 350;
  stage->TeachValFacMax[2][0] = 400;
  EXPECT_TRUE(stage->findTeacherToUnassignFromClass(3, 4, 4));
  EXPECT_EQ(Holder(1), 2);
  EXPECT_EQ(Holder(2), 1);
  EXPECT_EQ(Holder(3), 1);
  EXPECT_EQ(stage->TeachValFac[1][0], 350);

  Make(3, {{300, 1}, {200, 2}, {200, 1}});
  Cells({"244", "420", "030"});
  stage->TeachValFacMax[1][0] = 350;
  stage->TeachValFacMax[2][0] = 400;
  EXPECT_TRUE(stage->findTeacherToUnassignFromClass(3, 4, 4));
  EXPECT_EQ(Holder(1), 2);
  EXPECT_EQ(Holder(2), 3);
  EXPECT_EQ(Holder(3), 1);
  EXPECT_EQ(stage->TeachValFac[1][0], 200);
}

// Column 1 is blocked for teacher 1 by his column 2; teacher 2 could take column 2 but for his column 3,
// which blocks it for him (the clash test of two columns need not be symmetric) and which teacher 1 can
// take: the two trade and teacher 1 also takes column 1.
TEST_F(AssignStageTest, ExchangeOfAClashingColumnTradesTheBlockersBetweenTwoTeachers) {
  Make(2, {{100, 1}, {100, 1}, {100, 1}});
  Clash(1, 2);
  run->aClash[3][2] = 1;
  Cells({"523", "052"});
  stage->getClashNumbers();
  EXPECT_EQ(stage->ClashNumbers[1][1], 2);
  EXPECT_EQ(stage->ClashNumbers[2][2], 3);
  EXPECT_TRUE(stage->findTeacherToUnassignFromClass(1, 5, 4));
  EXPECT_EQ(Holder(1), 1);
  EXPECT_EQ(Holder(2), 2);
  EXPECT_EQ(Holder(3), 1);
  EXPECT_EQ(Load(1), 200);

  // Column 3 is blocked for teacher 1 as well: no trade.
  Make(2, {{100, 1}, {100, 1}, {100, 1}});
  Clash(1, 2);
  Clash(2, 3);
  Cells({"525", "052"});
  stage->getClashNumbers();
  EXPECT_FALSE(stage->findTeacherToUnassignFromClass(1, 5, 4));
  EXPECT_EQ(Holder(2), 1);
  EXPECT_EQ(Holder(3), 2);
}

}  // namespace

/*
 * Checks the cell and counter primitives on small schools built for each test. A test lays down
 * blocks and meetings, calls Prepare, and then closes, places or reopens cells, in part by writing
 * codes straight into PossibleAA, which leaves the counts as they are. TheCells, TheSchool,
 * State() and AutoBlock are shared globals, so a test that turns AddClass or AutoBlock on turns it
 * off again before it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "timetable/allocation/engine_cells.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/period_index.h"

namespace {

using namespace FirstGeneration;
using EngineState = TFeasibilityTest;

TEST_F(EngineState, TheRunStartsWithEveryCellOpenAndTheResourcesCounted) {
  // Five days of two periods, so P is 10 and a resource in use starts with a LotMax of 10.
  MakeCycle(5, 2);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  Block("7A", 2, 2, "T1", "R2");
  Block("8A", 1, 4, "T2", "R1");
  T("T9");
  TMeetingTD* staff = Meeting("STAFF", {"T1", "T2"});
  Prepare();
  const int t1 = T("T1")->GetOrderNo(), t9 = T("T9")->GetOrderNo(), r1 = R("R1")->GetOrderNo();
  const int rc = RC("7A")->GetOrderNo();
  EXPECT_EQ(TheCells.PossibleAA.at(std::size_t(G(staff))).at(10), 1);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(staff))), 1);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(a))), 3);
  EXPECT_EQ(TheCells.TLotAct.at(std::size_t(t1)), 6) << "5 periods and the meeting";
  EXPECT_EQ(TheCells.TLotMax.at(std::size_t(t1)), 10);
  EXPECT_EQ(TheCells.TLotMax.at(std::size_t(t9)), 0) << "a teacher with nothing to teach";
  EXPECT_EQ(TheCells.TResourcePeriod.at(std::size_t(t1)).at(4), 3) << "two class groups and the meeting";
  EXPECT_EQ(TheCells.RResourcePeriod.at(std::size_t(r1)).at(4), 2);
  EXPECT_EQ(TheCells.RCResourcePeriod.at(std::size_t(rc)).at(4), 2);
  EXPECT_EQ(TheCells.RCLotAct.at(std::size_t(rc)), 5);
  // Each block has one teacher and weighs its own periods; the meeting's single period counts for
  // both its teachers. With no group of several teachers, MCGPeriodsLeft stays 0.
  EXPECT_EQ(State().SumPeriodsLeft, 3 + 2 + 4 + 2);
  EXPECT_EQ(State().MCGPeriodsLeft, 0);
  for (const auto& row : State().meetingClassUsed)
    for (std::uint8_t site : row) EXPECT_EQ(site, 0) << "one site";
}

TEST_F(EngineState, ClosingACellLowersTheCountersAndReopeningRestoresThem) {
  MakeCycle(5, 2);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  TMeetingTD* staff = Meeting("STAFF", {"T1"});
  Prepare();
  State().AddClass = true;
  const std::size_t t1 = std::size_t(T("T1")->GetOrderNo()), r1 = std::size_t(R("R1")->GetOrderNo());
  const std::size_t rc = std::size_t(RC("7A")->GetOrderNo());
  makenoteligible(4, G(a));
  EXPECT_EQ(TheCells.PossibleAA.at(std::size_t(G(a))).at(4), 5);
  // T1 starts at 2 here, for the block and the meeting, so the first closing leaves 1 and the
  // second, below, 0; R1 and 7A serve the block alone and reach 0 at once.
  EXPECT_EQ(TheCells.TResourcePeriod.at(t1).at(4), 1);
  EXPECT_EQ(TheCells.TLotMax.at(t1), 10) << "the meeting still holds the period";
  EXPECT_EQ(TheCells.RLotMax.at(r1), 9);
  EXPECT_EQ(TheCells.RCLotMax.at(rc), 9);
  makenoteligible(4, G(staff));
  EXPECT_EQ(TheCells.TLotMax.at(t1), 9);
  for (int code : {1, 2, 3, 4}) {
    TheCells.PossibleAA.at(std::size_t(G(staff))).at(6) = std::uint8_t(code);
    PNOT(6, G(staff));
    EXPECT_EQ(TheCells.PossibleAA.at(std::size_t(G(staff))).at(6), code) << "only a cell holding 5 reopens";
  }
  // The first reopening takes T1 from 0 to 1 and its LotMax from 9 to 10; the second takes the
  // count to 2 and leaves LotMax alone.
  PNOT(4, G(staff));
  PNOT(4, G(a));
  EXPECT_EQ(TheCells.TResourcePeriod.at(t1).at(4), 2);
  EXPECT_EQ(TheCells.TLotMax.at(t1), 10);
  EXPECT_EQ(TheCells.RLotMax.at(r1), 10);
  EXPECT_EQ(TheCells.RCLotMax.at(rc), 10);
  State().AddClass = false;
  makenoteligible(5, G(a));
  EXPECT_EQ(TheCells.PossibleAA.at(std::size_t(G(a))).at(5), 3);
}

// Guards the resource lists kept for each row: lists left over from the first run would lower T1
// and R1 in the second, when T2 and R2 hold the class.
TEST_F(EngineState, ClosingACellLowersTheCountersOfTheResourcesTheModelGivesTheRowInThisRun) {
  MakeCycle(5, 2);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  T("T2");
  R("R2");
  TMeetingTD* staff = Meeting("STAFF", {"T1"});
  TClassTD* c = a->GetListClasses()->First();
  // The same school run twice: the second run's class is taught by T2 in R2, the meeting held by T2.
  struct TRun {
    const char *teacher, *room, *other, *otherRoom;
  };
  for (const TRun& run : {TRun{"T1", "R1", "T2", "R2"}, TRun{"T2", "R2", "T1", "R1"}}) {
    c->SetTeacher(T(run.teacher));
    c->SetRoom(R(run.room));
    staff->_ListTeachers.Clear();
    staff->AddTeacher(T(run.teacher));
    Prepare();
    const std::size_t t = std::size_t(T(run.teacher)->GetOrderNo()), o = std::size_t(T(run.other)->GetOrderNo());
    const std::size_t r = std::size_t(R(run.room)->GetOrderNo()), s = std::size_t(R(run.otherRoom)->GetOrderNo());
    const int teacher = TheCells.TResourcePeriod.at(t).at(4), other = TheCells.TResourcePeriod.at(o).at(4);
    const int room = TheCells.RResourcePeriod.at(r).at(4), otherRoom = TheCells.RResourcePeriod.at(s).at(4);
    makenoteligible(4, G(a));
    makenoteligible(4, G(staff));
    // One off for the class and one for the meeting; the room loses only one, as the meeting has
    // none.
    EXPECT_EQ(TheCells.TResourcePeriod.at(t).at(4), teacher - 2) << run.teacher;
    EXPECT_EQ(TheCells.TResourcePeriod.at(o).at(4), other) << run.teacher;
    EXPECT_EQ(TheCells.RResourcePeriod.at(r).at(4), room - 1) << run.teacher;
    EXPECT_EQ(TheCells.RResourcePeriod.at(s).at(4), otherRoom) << run.teacher;
  }
}

TEST_F(EngineState, ClosingTheOpenPartnerOfAHalfDoubleClosesWhatCanNoLongerMakeADouble) {
  MakeCycle(3, 3);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  a->fDoubles = 1;
  Prepare();
  for (int p = 1; p <= 9; ++p) TheSchool.DoublePeriod.at(std::size_t(p)) = (p - 1) % 3 != 0;  // doubles end at 2, 3, 5, 6, 8, 9
  const int g = G(a);
  auto cell = [&](int p) { return int(TheCells.PossibleAA.at(std::size_t(g)).at(std::size_t(p))); };
  // A single at period 4; the double still to make.
  TheCells.PossibleAA.at(std::size_t(g)).at(4) = 2;
  // Matches the single placed by hand: 2 periods left and 1 double to make meet the condition 2 =
  // 2 * 1 for the knock-ons in Noteligible.
  TheCells.PeriodsRemForGrp.at(std::size_t(g)) = 2;
  TheCells.DoublesRemForGrp.at(std::size_t(g)) = 1;
  EXPECT_TRUE(notHalfThere(5, g));
  Close(a, {1, 2, 3});
  TheCells.PossibleAA.at(std::size_t(g)).at(9) = 3;
  // Closing 5 leaves 6 without a partner, since 7 begins the next day and is no double column. The
  // placed 4 beside 5 then sets off the sweep of the other days, where 7 and 8 keep each other
  // open.
  Noteligible(5, g);
  EXPECT_EQ(cell(5), 3);
  EXPECT_EQ(cell(6), 3) << "its partner can make a double with nothing else";
  EXPECT_EQ(cell(7), 1) << "7 and 8 can still make a double";
  EXPECT_EQ(cell(8), 1);
  // Period 8 alone, its partners closed: it goes.
  TheCells.PossibleAA.at(std::size_t(g)).at(6) = 1;
  TheCells.PossibleAA.at(std::size_t(g)).at(5) = 1;
  TheCells.PossibleAA.at(std::size_t(g)).at(7) = 3;
  Noteligible(5, g);
  EXPECT_EQ(cell(8), 3);
  // Day 2 is periods 4 to 6: 4 is placed, and the second call has closed 5 and 6 again.
  EXPECT_EQ(AllocationOnDay(2, g), 1);
  EXPECT_EQ(EligPerOnDay(2, g), 0);
  EXPECT_EQ(EligPerOnDay(3, g), 0);
}

TEST_F(EngineState, InBlockingModeAColumnTakesTheDayOfThePeriodItShows) {
  MakeCycle(2, 2);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  Prepare();
  ScalePeriod = Array1DIntegerSetLength({}, 4);
  // Column 1 shows period 3, column 2 period 1, column 3 period 4 and column 4 period 2; entry 0
  // is unused.
  const int order[] = {0, 3, 1, 4, 2};
  for (int c = 1; c <= 4; ++c) ScalePeriod.at(std::size_t(c)) = order[c];
  AutoBlock = true;
  EXPECT_EQ(ColumnDay(1), 2);
  EXPECT_EQ(ColumnDay(2), 1);
  TheCells.PossibleAA.at(std::size_t(G(a))).at(1) = 2;
  TheCells.PossibleAA.at(std::size_t(G(a))).at(3) = 4;
  EXPECT_EQ(AllocationOnDay(2, G(a)), 2) << "columns 1 and 3 show periods of day 2";
  EXPECT_EQ(EligPerOnDay(1, G(a)), 2);
  AutoBlock = false;
  // Outside blocking mode column 1 is period 1 of day 1, so only column 3 is left on day 2.
  EXPECT_EQ(AllocationOnDay(2, G(a)), 1);
}

// A day's columns, and the placed and open cells counted on it, are those whose column shows a period of
// the day: on days longer than a short list holds, and in blocking mode with the columns out of order.
TEST_F(EngineState, ADaysColumnsAndCountsAreThoseOfTheColumnsShowingItsPeriods) {
  // Forty columns a day pass the 32 that TDayColumns holds inline, so its vector is used as well.
  MakeCycle(3, 40);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  Prepare();
  const int P = NoPeriodsTD(), g = G(a);
  for (int c = 1; c <= P; ++c) TheCells.PossibleAA.at(std::size_t(g)).at(std::size_t(c)) = std::uint8_t(c % 5);
  ScalePeriod = Array1DIntegerSetLength({}, P);
  for (int c = 1; c <= P; ++c) ScalePeriod.at(std::size_t(c)) = (c * 7) % P + 1;  // 7 and 120 share no factor
  // Outside blocking mode EachColumnOfDay reads the days through a pointer, in it column by
  // column; both must agree with the plain loop below.
  for (const bool blocking : {false, true}) {
    SCOPED_TRACE(blocking);
    AutoBlock = blocking;
    for (int d = 1; d <= 3; ++d) {
      std::vector<int> columns;
      int placed = 0, open = 0;
      for (int c = 1; c <= P; ++c)
        if (ColumnDay(c) == d) {
          columns.push_back(c);
          placed += c % 5 == 2 || c % 5 == 4;
          open += c % 5 == 1;
        }
      ASSERT_EQ(columns.size(), 40u);
      EXPECT_EQ(std::vector<int>(DayColumns(d)), columns) << d;
      EXPECT_EQ(AllocationOnDay(d, g), placed) << d;
      EXPECT_EQ(EligPerOnDay(d, g), open) << d;
    }
  }
  AutoBlock = false;
}

TEST_F(EngineState, ATeachersDayLoadNamesThePeriodsTheTeacherTeachesElsewhere) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("8A", 1, 3, "T1", "R2");
  Prepare();
  Place(b, 2);
  Array2DBoolean nam2 = Array2DBooleanSetLength({}, 1, NoPeriodsTD());
  // 8A is placed at 2, so T1 is busy there for 7A; at 1, the period being tried, and at 3 nothing
  // is placed.
  setUpTeacherDayLoad(a->fGroup, 1, 1, nam2);
  EXPECT_FALSE(nam2.at(1).at(1));
  EXPECT_TRUE(nam2.at(1).at(2));
  EXPECT_FALSE(nam2.at(1).at(3));
}

}  // namespace

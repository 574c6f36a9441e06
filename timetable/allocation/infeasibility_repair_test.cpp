#include "timetable/allocation/repair_fixture_test.h"

#include <functional>

namespace {

using namespace FirstGeneration;

class Repair : public TRepairTest {
public:
  // One day of two periods. 7A: A (T1) can only take period 1, where B (T2) sits; B could go to period 2.
  // 9A: the same with E (T3) and F (T4). With D, T1 has a second group that needs period 1 as well.
  void School(bool withD) {
    Cycle(1, 2);
    a = Block("7A", 1, 1, "T1", "");
    b = Block("7A", 2, 1, "T2", "");
    e = Block("9A", 1, 1, "T3", "");
    f = Block("9A", 2, 1, "T4", "");
    if (withD) d = Block("8A", 1, 1, "T1", "");
    MakeGroups();
    for (TClassGroupTD* cg : {a, e}) Unavailable(cg, Period(1, 2));
    if (d) Unavailable(d, Period(1, 2));
    Allocate(b, Period(1, 1));
    Allocate(f, Period(1, 1));
    Prepare();
  }
  AllocRecord NoteX() { return Rec(teacherA, No(T("T1")), 0, 1); }
  AllocRecord NoteY() { return Rec(teacherA, No(T("T3")), 0, 1); }

  TClassGroupTD *a = nullptr, *b = nullptr, *d = nullptr, *e = nullptr, *f = nullptr;
};

TEST_F(Repair, TheLoopGuardCountsASituationAndForgetsWhatWasMetWithMorePeriodsLeft) {
  School(false);
  const AllocRecord x = NoteX(), y = NoteY();
  struct Step {
    int left;
    AllocRecord stop;
    int count;  // AllocLoopCount after the call
    int entries;
  };
  const Step steps[] = {
      {40, x, 1, 1}, {40, x, 2, 1},  // met twice at 40
      {40, y, 1, 2},                 // another stopping note is another situation
      {35, x, 1, 1},                 // the entries made at 40 are gone; a new count starts
      {35, x, 2, 1}, {38, x, 1, 2},  // an entry made with fewer left stays
  };
  State().AllocCount = 0;
  for (const Step& s : steps) {
    State().SumPeriodsLeft = s.left;
    CannotAllocate = s.stop;
    fFrame.CanAdjustCaughtLoop();
    EXPECT_EQ(State().AllocLoopCount, s.count) << s.left;
    EXPECT_EQ(State().AllocCount, s.entries) << s.left;
  }
  EXPECT_EQ(At(State().AllocSumPer, 1), 35) << "the remaining entries keep their order";
  EXPECT_EQ(At(State().AllocSumPer, 2), 38);
}

TEST_F(Repair, TheNotesAndTheGuardDecideWhetherAnythingIsTried) {
  struct Case {
    const char* name;
    std::vector<AllocRecord> notes;  // built from the school below
    int loopCount;
    std::uint8_t trial;
    bool repaired;
    int notesAfter;
  };
  School(false);
  const AllocRecord x = NoteX();
  const std::vector<Case> cases = {
      {"an empty list", {}, 0, 0, false, 0},
      {"one note, repaired", {x}, 0, 0, true, 0},
      {"the 20th repeat still repairs", {x}, 19, 0, true, 0},
      {"the guard at 20", {x}, 20, 0, false, 0},
      {"the guard at 20 in a trial keeps the list", {x}, 20, 1, false, 1},
      {"an autoA note gets nothing", {Rec(autoA, x.AllocNumber, 0, 1)}, 0, 0, false, 0},
      {"a DoubleA note gets nothing", {Rec(DoubleA, x.AllocNumber, 0, 1)}, 0, 0, false, 0},
      {"a notElig note gets nothing", {Rec(notElig, x.AllocNumber, 0, 1)}, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoClear();
    FreeAnalysisTables();
    Prepare();
    TheCells.nonAllocate.assign(1, AllocRecord{});
    for (const AllocRecord& r : c.notes) TheCells.nonAllocate.push_back(r);
    TheCells.NoInfeasibilities = int(c.notes.size());
    State().AllocLoopCount = c.loopCount;
    AutoTrial = c.trial;
    FeasibilityValue = 0;
    EXPECT_EQ(AdjustToFixInfeasibility(), c.repaired);
    EXPECT_EQ(int(FeasibilityValue), c.repaired ? 0 : 3);
    EXPECT_EQ(TheCells.NoInfeasibilities, c.notesAfter);
    EXPECT_EQ(Code(a, 1), c.repaired ? 2 : 3) << "a repair is confirmed; otherwise A stays blocked";
    ExpectValid();
    AutoTrial = 0;
  }
}

TEST_F(Repair, ARepairWhoseResourceCannotCoverItsPeriodsStaysAndALaterRepairConfirmsIt) {
  School(true);
  // Placing A at period 1 leaves D, T1's other group, without a period: T1 cannot cover its periods.
  Notes({NoteX(), NoteY()});
  EXPECT_TRUE(AdjustToFixInfeasibility());
  EXPECT_EQ(Code(a, 1), 2) << "the first repair was kept and confirmed with the second";
  EXPECT_EQ(Code(e, 1), 2);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(b))), 1);
  EXPECT_EQ(CannotAllocate, NoteY());
  ExpectValid();
}

TEST_F(Repair, TheCoverCheckIsNotMadeForTheLastNote) {
  School(true);
  Notes({NoteX()});
  EXPECT_TRUE(AdjustToFixInfeasibility());
  EXPECT_EQ(Code(a, 1), 2);
  EXPECT_EQ(CannotAllocate, NoteX());
  // With a second note the first is checked, fails, and the loop goes on to the second.
  AutoClear();
  FreeAnalysisTables();
  Prepare();
  Notes({NoteX(), Rec(autoA, 0, 0, 0)});
  EXPECT_FALSE(AdjustToFixInfeasibility());
  EXPECT_EQ(Code(a, 1), 4) << "left tentative for the driver";
  EXPECT_EQ(CannotAllocate, Rec(autoA, 0, 0, 0));
}

TEST_F(Repair, TwoNotesWhereTheFirstIsRepairedLeaveTheSecondAlone) {
  School(false);
  Notes({NoteX(), NoteY()});
  EXPECT_TRUE(AdjustToFixInfeasibility());
  EXPECT_EQ(Code(a, 1), 2);
  EXPECT_EQ(Code(e, 1), 3) << "the second note was not looked at";
  EXPECT_EQ(CannotAllocate, NoteX());
}

TEST_F(Repair, CoverOfAResourceComparesItsOpenMembershipsWithThePeriodsItsGroupsStillNeed) {
  School(true);
  const int t1 = No(T("T1"));
  // T1: A and D each need period 1; one membership is open there (D), so 1 < 2 is short.
  EXPECT_FALSE(fFrame.CanCoverPeriods(Rec(teacherA, t1, 0, 1)));
  EXPECT_FALSE(fFrame.CanCoverPeriods(Rec(TeacherDayA, t1, 0, 0)));
  EXPECT_FALSE(fFrame.CanCoverPeriods(Rec(rClassA, No(RC("7A")), 0, 1))) << "A has no open period";
  EXPECT_TRUE(fFrame.CanCoverPeriods(Rec(teacherA, No(T("T2")), 0, 1))) << "nothing left to place";
  EXPECT_TRUE(fFrame.CanCoverPeriods(Rec(RClassDayA, No(RC("8A")), 0, 0))) << "D: one open, one to place";
  EXPECT_TRUE(fFrame.CanCoverPeriods(Rec(lastSpread, 33, G(a), 0))) << "other kinds pass";
}

TEST_F(Repair, TheSameInfeasibleInstanceIsRepairedTheSameWayTwice) {
  School(true);
  Notes({NoteX(), NoteY()});
  ASSERT_TRUE(AdjustToFixInfeasibility());
  const Array2DByte first = TheCells.PossibleAA;
  AutoClear();
  FreeAnalysisTables();
  Prepare();
  Notes({NoteX(), NoteY()});
  ASSERT_TRUE(AdjustToFixInfeasibility());
  EXPECT_EQ(TheCells.PossibleAA, first);
}

TEST_F(Repair, TheFeasibilityPassesOwnNotesAreRepaired) {
  struct Case {
    const char* name;
    std::function<void()> school;
  };
  const Case cases[] = {
      {"a group short of its spread: the teacher's other group leaves its day",
       [this] {
         // Three periods a day, so the roll class keeps a column to spare and none is forced.
         Cycle(2, 3);
         TClassGroupTD* a = Block("7A", 1, 2, "T1", "");
         TClassGroupTD* c = Block("8A", 1, 1, "T1", "");
         MakeGroups();
         for (int p : {2, 3}) Unavailable(a, Period(1, p));
         Allocate(c, Period(1, 1));
       }},
      {"a full roll class: its group exchanged with a third",
       [this] {
         Cycle(2, 1);
         TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
         TClassGroupTD* c = Block("8A", 1, 1, "T1", "");
         TClassGroupTD* e = Block("8A", 2, 1, "T2", "R2");
         MakeGroups();
         Unavailable(a, Period(2, 1));
         Allocate(c, Period(1, 1));
         Allocate(e, Period(2, 1));
       }},
      {"two groups of a teacher who is not full compete for one period",
       [this] {
         Cycle(1, 4);
         TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
         TClassGroupTD* b = Block("8A", 1, 1, "T1", "");
         TClassGroupTD* c = Block("9A", 1, 1, "T1", "");
         MakeGroups();
         for (TClassGroupTD* cg : {a, b})
           for (int p : {3, 4}) Unavailable(cg, Period(1, p));
         Allocate(c, Period(1, 1));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.school();
    Prepare();
    ASSERT_EQ(Run(0), NotFeasible);
    ASSERT_GT(TheCells.NoInfeasibilities, 0);
    FeasibilityValue = 0;
    EXPECT_TRUE(AdjustToFixInfeasibility());
    ExpectValid();
    TheCells.nonAllocate.clear();
    TheCells.NoInfeasibilities = 0;
    EXPECT_NE(Run(0), NotFeasible) << "the position can be completed again";
    NextSchool();
  }
}

}  // namespace

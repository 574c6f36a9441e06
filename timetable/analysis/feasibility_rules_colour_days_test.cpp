#include <gtest/gtest.h>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/group_list_td.h"

namespace {

// One day of three periods. 7A: blocks 1 and 2 share colour 5 and have one period each; block 3 has
// no colour and one period, so the roll class needs every period of the day.
class ColourDays : public TFeasibilityTest {
public:
  void Build() {
    MakeCycle(1, 3);
    a = Block("7A", 1, 1, "T1", "R1");
    b = Block("7A", 2, 1, "T2", "R2");
    c = Block("7A", 3, 1, "T3", "R3");
    a->SetColourNo(5);
    b->SetColourNo(5);
    Prepare();
    ResetResults();
    TheCells.LastCount = TheCells.LastIneligCount = 0;
  }
  std::unique_ptr<TFeasibilityPass> Frame(int mode = 1) {
    auto f = RollClassFrame("7A", mode);
    f->ReCountItUp();
    return f;
  }
  QString Name(TClassGroupTD* cg) const { return GetGrpOrMtng(G(cg)); }
  TClassGroupTD *a = nullptr, *b = nullptr, *c = nullptr;
};

// Two days of two periods: the colour's two groups need one period each and the colour may have one
// a day, so on day 1, where both can take only period 1, one of them must go there.
TEST_F(ColourDays, APeriodTheColourNeedsIsTakenFromTheOtherGroups) {
  MakeCycle(2, 2);
  a = Block("7A", 1, 1, "T1", "R1");
  b = Block("7A", 2, 1, "T2", "R2");
  c = Block("7A", 3, 1, "T3", "R3");
  TClassGroupTD* e = Block("7A", 4, 1, "T4", "R4");
  a->SetColourNo(5);
  b->SetColourNo(5);
  Prepare();
  Close(a, {2});
  Close(b, {2});
  ResetResults();
  SizeLastChanceTables();
  EXPECT_NE(Run(2), NotFeasible);
  for (TClassGroupTD* x : {c, e}) {
    const std::size_t row = std::size_t(x->fBlockNo);
    EXPECT_EQ(TheCells.LastChanceIndex.at(row).at(1), 0) << row;
    EXPECT_EQ(TheCells.LastChanceMessage.at(row).at(1),
              "Eligible periods for " + Name(x) + " need to be made ineligible on " + listDayPeriodOrColumn(1, 0, false) +
                  " as one of these groups (with the same colour) needs to be allocated then :-   " + Name(a) + ", " +
                  Name(b));
    EXPECT_EQ(TheCells.LastChanceIndex.at(row).at(2), 1) << row;
  }
}

TEST_F(ColourDays, APeriodOnlyOneColourGroupCanTakeIsRegisteredForIt) {
  Build();
  Close(a, {2, 3});
  Close(b, {3});
  auto f = Frame(0);
  ASSERT_TRUE(f->OneColourNeedsToGoOn(f->TheNo, 0));
  EXPECT_EQ(f->Mtrx.at(2).at(2), 9) << "the colour spread reason";
  EXPECT_EQ(TheCells.LastAllocate.at(std::size_t(TheCells.LastCount)), Rec(RClassDayA, f->TheNo, G(b), 2));
  auto g = Frame(0);
  ASSERT_TRUE(g->OneColourNeedsToGoOn(g->TheNo, 2));
  EXPECT_EQ(g->Mtrx.at(3).at(1), 0) << "both colour groups can take period 1: the other group leaves it";
  EXPECT_EQ(g->Mtrx.at(3).at(2), 1) << "period 2, which one colour group alone can take, is left to the registration";
}

TEST_F(ColourDays, ATeacherPassNeverLooksForColours) {
  Build();
  Close(a, {2, 3});
  Close(b, {3});
  auto f = Frame(0);
  f->TheType = TeacherDayA;
  EXPECT_FALSE(f->OneColourNeedsToGoOn(f->TheNo, 0));
  EXPECT_FALSE(f->OneColourNeedsToGoOn(f->TheNo, 2));
}

// The squeeze as the counts give it: on day 1 the colour has two singles for one place, so the day's
// singles fill two of its three periods.
TEST_F(ColourDays, AColourSurplusOfSinglesThatSqueezesADayIsNotFeasible) {
  Build();
  struct TCase {
    const char* what;
    int several;  // CountMult of the day
    bool squeezed;
  };
  const TCase cases[] = {{"only singles on the day", 0, true}, {"a block can take several periods", 1, false}};
  for (const TCase& k : cases) {
    auto f = Frame(1);
    ResetResults();
    At(f->CountColoursLimit, 1, 0) = 1;
    At(f->CountColoursLimit, 1, 1) = 1;
    At(f->CountColoursAvail, 1, 1) = 2;
    At(f->CountSingle, 0, 1) = 3;
    At(f->CountColDay, 1) = 3;
    At(f->CountMult, 0, 1) = k.several;
    EXPECT_EQ(f->colourSquash(f->TheNo), k.squeezed) << k.what;
    EXPECT_EQ(TheCells.NoInfeasibilities, k.squeezed ? 1 : 0) << k.what;
    if (k.squeezed) EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(RClassDayA, f->TheNo, 0, 1));
  }
}

// Under the 9.1 rules a colour's days are counted from its placed cells: a group with nothing left
// counts its held cells of the day, taken-over ones (6) among them. The older rules count no days.
TEST_F(ColourDays, AGroupWithNothingLeftCountsItsHeldCellsOnTheDayUnderTheNinePointOneRules) {
  Build();
  struct TCase {
    const char* what;
    bool ninePointOne;
    int code;
    bool forced;
  };
  const TCase cases[] = {
      {"the cell taken over counts, so the day holds the colour already", true, 6, false},
      {"a closed cell does not count, so the colour must still go on", true, 3, true},
      {"the older rules count no days, so a closed cell forces nothing", false, 3, false},
  };
  for (const TCase& k : cases) {
    NinePointOneTD = k.ninePointOne;
    Prepare();
    TheCells.PossibleAA.at(std::size_t(G(a))).at(3) = std::uint8_t(k.code);
    TheCells.PeriodsRemForGrp.at(std::size_t(G(a))) = 0;
    Close(b, {3});
    Close(c, {1, 2});
    auto f = Frame(0);
    EXPECT_EQ(HeldOnDay(1, G(a)), k.code == 6 ? 1 : 0) << k.what;
    EXPECT_EQ(f->OneColourNeedsToGoOn(f->TheNo, 0), k.forced) << k.what;
  }
  NinePointOneTD = false;
}

TEST(AnalysisState, HeldOnDayCountsCellsTwoFourAndSixOfTheDay) {
  const Array1DInteger days = TheSchool.PeriodsOnDay;
  const Array2DByte cells = TheCells.PossibleAA;
  TheSchool.PeriodsOnDay = {0, 3, 6, 0};
  TheCells.PossibleAA = {{}, {0, 2, 4, 6, 1, 3, 5, 0}, {}};
  EXPECT_EQ(HeldOnDay(1, 1), 3);
  EXPECT_EQ(HeldOnDay(2, 1), 0);
  TheSchool.PeriodsOnDay = days;
  TheCells.PossibleAA = cells;
}

}  // namespace

/*
 * Checks how options are put on lines: the class size, adding and deleting classes, the best line,
 * the tightest option and the join searches. A test sets up lines and options, then any
 * nominations, joins and classes, and where it needs an engine makes the TConflictSOScope after
 * that. Expected option numbers follow from the order of the Opt calls. CreateMethod and
 * SearchType are globals through which the tests and the code under test share state.
 */
#include <gtest/gtest.h>

#include "core/global_values.h"
#include "options/engines/conflict_so.h"
#include "options/engines/engine_fixture_test.h"
#include "options/model/oc_so.h"
#include "testing/scripted_responder.h"

namespace {

class TPlacementTest : public TEngineTest {
protected:
  // Globals outlive a test, so a CreateMethod left set here would steer the next test in the same
  // process.
  void TearDown() override {
    CreateMethod = NilCreate;
    MaxClassSizeAllowance = 0;
    TEngineTest::TearDown();
  }
};

TEST_F(TPlacementTest, ClassSizeFromNominationsAndAllowance) {
  Lines(1, 3);
  TOptionSbSO* three = Opt("T", 3);
  TOptionSbSO* two = Opt("W", 2);
  TOptionSbSO* one = Opt("O", 1);
  three->GetOptionRw()->SetMaxClassSize(0);
  two->GetOptionRw()->SetMaxClassSize(0);
  one->GetOptionRw()->SetMaxClassSize(0);
  // Thirty students take all three options and ninety take W alone, so T and O have 30 nominations
  // each and W has 120.
  for (int s = 0; s < 120; ++s) Nominate(1, s < 30 ? QList<TOptionSbSO*>{three, two, one} : QList<TOptionSbSO*>{two});
  CreateMethod = AutomaticCreate;
  const auto size = [&](TOptionSbSO* sub, int allowance) {
    return EnterMaximimumClassSize(Group(sub->GetOptionRw()), Line(1), allowance, 0);
  };
  // The base is 30 nominations over 3 lines, which is 10.
  EXPECT_EQ(size(three, 10), 12);  // 10 x 1.1 lands on 11 and one more
  EXPECT_EQ(size(two, 5), 63);     // 60 x 1.05 falls just below 63 in extended precision
  EXPECT_EQ(size(one, 10), 30);    // one line: all nominations
  CreateMethod = ExamCreate;
  EXPECT_EQ(size(two, 5), 120);
  CreateMethod = AutomaticCreate;
  // A maximum set on the option row, here 22, wins over the computed 63.
  two->GetOptionRw()->SetMaxClassSize(22);
  EXPECT_EQ(size(two, 5), 22);
  // By hand the size is asked, the computed one offered.
  CreateMethod = NilCreate;
  Responder().AnswerInput("17");
  EXPECT_EQ(size(three, 10), 17);
  EXPECT_EQ(Responder().Requests().back().caption, "Maximum Class Size");
  // A cancelled question comes back as -1, which cannot be mistaken for a size.
  Responder().AnswerInputCancel();
  EXPECT_EQ(size(three, 10), -1);
}

TEST_F(TPlacementTest, AddAndDeleteClasses) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A", 2);
  CreateMethod = AutomaticCreate;
  TConflictSOScope engine;
  EXPECT_EQ(engine->AddClassOntoGrid(1, 0), nullptr);
  EXPECT_NE(engine->AddClassOntoGrid(1, 4), nullptr);  // lines 3 and 4 are made first
  EXPECT_EQ(LineSOList->Count(), 4);
  EXPECT_EQ(engine->AddClassOntoGrid(1, 4), nullptr);  // one lesson-1 class a line
  EXPECT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(fNoLinesOptnSb[1], 1);
  // The refused delete must leave the class in place, or the next call would find nothing to
  // remove.
  EXPECT_FALSE(engine->DeleteClassFromGrid(1, 2, 4));
  EXPECT_TRUE(engine->DeleteClassFromGrid(1, 1, 4));
  EXPECT_EQ(ClassSOList->Count(), 0);
  EXPECT_EQ(fNoLinesOptnSb[1], 0);
  (void)a;
}

TEST_F(TPlacementTest, RequiredLinesComeFirstThenTheFewestConflicts) {
  Lines(1, 3);
  Opt("A", 2);
  PlaceSub(Opt("Y"), 3);  // lines 1 to 3 in use
  TConflictSOScope engine;
  // The codes are written by hand because this set-up has no sub-grid minimum (9) or line join (8)
  // to produce them.
  engine->PossibleForOptnSb[1][1] = 9;
  engine->PossibleForOptnSb[1][3] = 8;
  EXPECT_EQ(engine->FindBestLineNoToPlaceOptionOnGrid(OptionSbObj(1), false, false), 3);
}

TEST_F(TPlacementTest, EqualLinesSplitByOptionNumber) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  TOptionSbSO* d = Opt("D");
  PlaceSub(a, 1);
  PlaceSub(b, 3);
  TConflictSOScope engine;
  EXPECT_EQ(engine->FindBestLineNoToPlaceOptionOnGrid(c, true, false), 3);  // odd: the highest tied line
  EXPECT_EQ(engine->FindBestLineNoToPlaceOptionOnGrid(d, true, false), 1);  // even: the lowest
}

TEST_F(TPlacementTest, ConflictsDecideTheBestLine) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  TOptionSbSO* x = Opt("X");
  PlaceSub(a, 1);
  PlaceSub(b, 2);
  PlaceSub(x, 3);
  Nominate(2, {a, c});
  Nominate(2, {a, c});
  Nominate(2, {b, c});
  TConflictSOScope engine;
  EXPECT_EQ(engine->FindBestLineNoToPlaceOptionOnGrid(c, true, false), 3);
}

TEST_F(TPlacementTest, TightestOptionOnAnEmptyGrid) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C", 2);
  for (int s = 0; s < 10; ++s) Nominate(1, {a});
  for (int s = 0; s < 5; ++s) Nominate(1, {b});
  for (int s = 0; s < 8; ++s) Nominate(1, {c});
  {
    // The inner block ends this engine before the grid changes; the second one starts from the new
    // grid.
    TConflictSOScope engine;
    EXPECT_TRUE(engine->FindTightestOptnSbNoAndLnNo(2));
    EXPECT_EQ(engine->OptnSbNoTightest, a->GetOrderNo());  // the most nominations
    EXPECT_EQ(engine->LineNoTightest, 1);
    EXPECT_EQ(SearchType, 4);
  }
  PlaceSub(a, 1);
  // C has 8 nominations to B's 5, so B can only come out first through its line join.
  b->SetListLineJoins({2});
  TConflictSOScope engine;
  EXPECT_TRUE(engine->FindTightestOptnSbNoAndLnNo(2));
  EXPECT_EQ(engine->OptnSbNoTightest, b->GetOrderNo());  // its last chance: the line it must take
  EXPECT_EQ(engine->LineNoTightest, 2);
}

TEST_F(TPlacementTest, JoinSearchDeclinesWithFindNoOne) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  Nominate(1, {a});
  Nominate(1, {b});
  OCJoinList->Add(new TOC(1, 1, 1, QString(), QString(), ocJoin));
  OCJoinList->Group(0)->ListOptionSbs().Add(a);
  OCJoinList->Group(0)->ListOptionSbs().Add(b);
  TConflictSOScope engine;
  engine->findNo = 2;
  EXPECT_TRUE(engine->IfJoinsIn());
  EXPECT_EQ(engine->OptnSbNoTightest, a->GetOrderNo());
  // Cleared so that a value written by the declined search would show.
  engine->OptnSbNoTightest = 0;
  engine->findNo = 1;
  EXPECT_FALSE(engine->IfJoinsIn());
  EXPECT_EQ(engine->OptnSbNoTightest, 0);
}

TEST_F(TPlacementTest, ExclusiveJoinListing) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  OCExclusiveJoinList->Add(new TOC(1, 1, 1, QString(), QString(), ocExclusiveJoin));
  OCExclusiveJoinList->Group(0)->ListOptionSbs().Add(a);
  OCExclusiveJoinList->Group(0)->ListOptionSbs().Add(b);
  TConflictSOScope engine;
  QStringList list;
  EXPECT_TRUE(engine->IfExclusiveJoinsIn(&list, false));
  // The text is compared whole, with its double space.
  EXPECT_EQ(list, QStringList{"Exclusive Join Number 1 needs its 2 option(s) exclusively  on 1 line(s)."});
  a->SetAutoCreate(false);
  b->SetAutoCreate(false);
  list.clear();
  EXPECT_FALSE(engine->IfExclusiveJoinsIn(&list, false));
  EXPECT_TRUE(list.isEmpty());
}

}  // namespace

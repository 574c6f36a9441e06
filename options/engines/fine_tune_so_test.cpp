#include <gtest/gtest.h>

#include "options/engines/engine_fixture_test.h"
#include "options/engines/fine_tune_so.h"

namespace {

class TTrialAssignmentTest : public TEngineTest {
protected:
  // One pass of the trial assignment on the grid as it stands.
  void Trial() {
    engine = std::make_unique<TConflictSOScope>();
    (*engine)->PrepareRunState();
    tune = std::make_unique<TFineTuneSO>(*ConflictSO);
    tune->Allocate();
    tune->SetUpPass();
    tune->TrialAssignment();
  }
  void TearDown() override {
    tune.reset();
    engine.reset();
    TEngineTest::TearDown();
  }
  std::unique_ptr<TConflictSOScope> engine;
  std::unique_ptr<TFineTuneSO> tune;
};

TEST_F(TTrialAssignmentTest, LockedStudentInALockedClassComesFirst) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A", 2);
  TOptionSbSO* b = Opt("B");
  TClassSO* a1 = PlaceSub(a, 1);
  PlaceSub(a, 2);
  PlaceSub(b, 1);
  a1->SetLock(true);
  TStudentSO* s = Nominate(2, {a, b});
  s->SetLock(true);
  s->AssignClass(a1);
  Trial();
  EXPECT_EQ(tune->StatusOf(1, 1, 1), 2);  // A on line 1: held by the lock
  EXPECT_EQ(tune->StatusOf(1, 2, 1), 3);  // B on the same line
  EXPECT_EQ(tune->StatusOf(1, 1, 2), 3);  // A on its other line
  EXPECT_EQ(tune->Given(a->GetOrderNo(), 1), 1);
  EXPECT_EQ(tune->Satisfied(), 1);
}

TEST_F(TTrialAssignmentTest, TwoPreferencesOnTheSameTwoLinesAreSplit) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A", 2);
  TOptionSbSO* b = Opt("B", 2);
  for (TOptionSbSO* o : {a, b}) {
    PlaceSub(o, 1);
    PlaceSub(o, 2);
  }
  Nominate(2, {a, b});
  Trial();
  const int A = a->GetOrderNo(), B = b->GetOrderNo();
  EXPECT_EQ(tune->Given(A, 1) + tune->Given(A, 2), 1);
  EXPECT_EQ(tune->Given(B, 1) + tune->Given(B, 2), 1);
  EXPECT_EQ(tune->Given(A, 1), tune->Given(B, 2));
  EXPECT_EQ(tune->Satisfied(), 2);
}

TEST_F(TTrialAssignmentTest, PlacesCapTheTrialAndUnitsDecideThePreferences) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  PlaceSub(a, 1)->SetClassSizeMax(1);
  PlaceSub(b, 2);
  Nominate(1, {a});
  Nominate(1, {a});
  TStudentSO* none = Nominate(0, {b, a});
  Trial();
  EXPECT_EQ(tune->Places(a->GetOrderNo(), 1), 1);
  EXPECT_EQ(tune->Given(a->GetOrderNo(), 1), 1);  // the second student is withdrawn
  EXPECT_EQ(tune->PrefCount0(none->GetOrderNo()), 1);  // units 0: the first preference still taken
  EXPECT_EQ(tune->Given(b->GetOrderNo(), 2), 1);
  EXPECT_EQ(tune->Satisfied(), 2);
}

// Line 1 of A holds one place and both students start there; only the last student can move to A's
// line 2 without losing another class (the first needs B, which only line 2 has).
TEST_F(TTrialAssignmentTest, OverFullClassIsRelievedByTheLastStudent) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A", 2);
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C", 2);
  PlaceSub(a, 1)->SetClassSizeMax(1);
  PlaceSub(a, 2);
  PlaceSub(b, 2);
  PlaceSub(c, 2);
  PlaceSub(c, 3);
  Nominate(2, {a, b});
  Nominate(2, {a, c});
  Trial();
  const int A = a->GetOrderNo();
  EXPECT_EQ(tune->Given(A, 1), 1);
  EXPECT_EQ(tune->Given(A, 2), 1);
  EXPECT_EQ(tune->Given(b->GetOrderNo(), 2), 1);
  EXPECT_EQ(tune->Given(c->GetOrderNo(), 3), 1);
  EXPECT_EQ(tune->Satisfied(), 4);
}

}  // namespace

#include <gtest/gtest.h>

#include "options/engines/engine_fixture_test.h"
#include "options/model/oc_so.h"

namespace {

class TEngineSearchTest : public TEngineTest {
protected:
  void TearDown() override {
    CreateMethod = NilCreate;
    TEngineTest::TearDown();
  }
};

// On an empty grid of four lines two joined options need two lines each, so no priority before the join
// search takes either. With findNo 2 the join search chooses at priority 3; with findNo 1 it declines at
// priority 4 and the widest priority chooses by its own order instead.
TEST_F(TEngineSearchTest, JoinSearchDeclinesAtPriorityFourInTheWholeSearch) {
  Lines(1, 4);
  TOptionSbSO* a = Opt("A", 2);
  TOptionSbSO* b = Opt("B", 2);
  Nominate(1, {a});
  Nominate(1, {b});
  OCJoinList->Add(new TOC(1, 1, 1, QString(), QString(), ocJoin));
  OCJoinList->Group(0)->ListOptionSbs().Add(b);
  OCJoinList->Group(0)->ListOptionSbs().Add(a);
  TConflictSOScope engine;
  engine->PrepareRunState();
  ASSERT_TRUE(engine->FindTightestOptnSbNoAndLnNo(2));
  const int byJoin = engine->OptnSbNoTightest;
  EXPECT_EQ(byJoin, b->GetOrderNo());
  engine->OptnSbNoTightest = 0;
  ASSERT_TRUE(engine->FindTightestOptnSbNoAndLnNo(1));
  EXPECT_EQ(engine->findNo, 1);
  EXPECT_FALSE(engine->IfJoinsIn());
  const int withoutJoin = engine->OptnSbNoTightest;
  EXPECT_EQ(withoutJoin, a->GetOrderNo());
  EXPECT_NE(withoutJoin, byJoin);
  EXPECT_EQ(engine->LineNoTightest, 1);
}

}  // namespace

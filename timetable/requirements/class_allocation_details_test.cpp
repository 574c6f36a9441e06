/*
 * Tests which classes count as split, the order of CList, and the counts of teachers and rooms per
 * period. Roll builds a roll class from a list of block colours, Selected runs the selection and
 * gives the class codes. The results are globals, so TearDown clears them between tests.
 */
#include "timetable/requirements/class_allocation_details.h"

#include <gtest/gtest.h>

#include "timetable/model/model_fixture_test.h"

namespace {

class ClassAllocationDetailsTest : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 4);
  }
  // CList points at classes of the model, so it is cleared before the base fixture takes the model
  // down.
  void TearDown() override {
    FreeClassAllocationDetails();
    TModelTest::TearDown();
  }
  // A roll class with one class group a block, of the given colours, each with `rows` classes coded
  // <roll class><block letter><row>; a colour below 0 leaves the block without classes.
  TRollClassTD* Roll(const QString& code, std::vector<int> colours, int rows = 1) {
    TRollClassTD* rc = RollClass(code);
    for (int b = 1; b <= int(colours.size()); ++b) {
      TClassGroupTD* cg = ClassGroup(rc, b, 2);
      // The negative colour is a sign for this helper only; the class group itself gets colour 0
      // and stays without classes.
      cg->SetColourNo(std::max(colours[std::size_t(b - 1)], 0));
      if (colours[std::size_t(b - 1)] < 0) continue;
      for (int row = 1; row <= rows; ++row) Class(cg, ClassName(code + QChar(char16_t(u'A' + b - 1)) + QString::number(row)));
    }
    return rc;
  }
  static QStringList Codes() {
    QStringList codes;
    for (const TClassTD* c : CList) codes << c->GetClassName()->GetCode();
    return codes;
  }
  QStringList Selected(bool split) {
    getClassAllocationDetails(split, false);
    return Codes();
  }
};

// Runs both selections for each case and checks that together they give all the classes, split or
// not.
TEST_F(ClassAllocationDetailsTest, NeighbouringBlocksOfOneColourMakeASplitClass) {
  struct TCase {
    std::vector<int> colours;
    QStringList split;
  } cases[] = {
      {{5, 5, 7}, {"7A1", "7B1"}},
      {{5, 7, 5}, {}},
      {{7, 5, 5}, {"7B1", "7C1"}},
      {{5, 5, 5}, {"7A1", "7B1", "7C1"}},
      {{0, 0, 3}, {"7A1", "7B1"}},  // colour 0 is a colour like any other
      {{5, -1, 5}, {}},             // a block without classes breaks the run
      {{5}, {}},
  };
  for (const TCase& c : cases) {
    // Gives each case an empty model, so that the classes of the case before do not count.
    FreeObjectsTD();
    CreateObjectsTD();
    MakeCycle(1, 4);
    Roll("7", c.colours);
    EXPECT_EQ(Selected(true), c.split) << c.colours.size();
    // Whatever the case does not list as split must come back from the other selection. Both lists
    // are sorted because CList runs by block and not by code.
    QStringList rest;
    for (TClassTD* k : *ClassList())
      if (!c.split.contains(k->GetClassName()->GetCode())) rest << k->GetClassName()->GetCode();
    rest.sort();
    QStringList nonSplit = Selected(false);
    nonSplit.sort();
    EXPECT_EQ(nonSplit, rest);
  }
}

TEST_F(ClassAllocationDetailsTest, EveryClassOnceInBlockThenClassRowOrderAndEachRollClassOnItsOwn) {
  // Roll class 8 is made first and its class comes first in every block. Its colours 4 and 6
  // differ, so it has no split class, while 7 has one in blocks A and B with two class rows each.
  // Block C exists for 7 alone.
  Roll("8", {4, 6});
  Roll("7", {2, 2, 9}, 2);
  getClassAllocationDetails(true, true);
  EXPECT_EQ(Codes(), QStringList({"8A1", "7A1", "7A2", "8B1", "7B1", "7B2", "7C1", "7C2"}));
  EXPECT_EQ(Selected(true), QStringList({"7A1", "7A2", "7B1", "7B2"}));
  EXPECT_EQ(Selected(false), QStringList({"8A1", "8B1", "7C1", "7C2"}));
}

TEST_F(ClassAllocationDetailsTest, TeachersAndRoomsAreCountedPerPeriodWithCompositeClassesOnce) {
  TTeacherTD* a = Teacher("A");
  TTeacherTD* b = Teacher("B");
  TRoomTD* r = Room("R1");
  TRollClassTD* r7 = RollClass("7");
  TRollClassTD* r8 = RollClass("8");
  TClassGroupTD* composite = ClassGroup(r7, 1, 2);
  Class(composite, ClassName("X1"), a, r);
  Class(composite, ClassName("X2"), a, r);  // shares the teacher and the room
  TClassGroupTD* other = ClassGroup(r8, 1, 2);
  Class(other, ClassName("Y1"), a);
  Class(other, ClassName("Y2"), b, r);
  MakeGroups();
  // X1 and X2 share one group, so a single call allocates both; the groups exist only after
  // MakeGroups.
  composite->GetGroup()->AllocatePeriod(Period(1, 1), true);
  composite->GetGroup()->AllocatePeriod(Period(1, 3), true);
  other->GetGroup()->AllocatePeriod(Period(1, 1), true);

  getClassAllocationDetails(false, true);
  EXPECT_EQ(CList.size(), 4);
  const int p1 = Period(1, 1)->GetOrderNo(), p3 = Period(1, 3)->GetOrderNo();
  // In period 1 teacher A has X1 and X2, counted once, and Y1, which makes 2. In period 3 only the
  // composite group is held, so A has 1 and B has 0.
  EXPECT_EQ(TeachPer[a->GetOrderNo()][p1], 2);  // the composite once, and Y1
  EXPECT_EQ(TeachPer[a->GetOrderNo()][p3], 1);
  EXPECT_EQ(TeachPer[b->GetOrderNo()][p1], 1);
  EXPECT_EQ(TeachPer[b->GetOrderNo()][p3], 0);
  EXPECT_EQ(RoomPer[r->GetOrderNo()][p1], 2);  // the shared room once, and Y2
  EXPECT_EQ(RoomPer[r->GetOrderNo()][p3], 1);
}

}  // namespace

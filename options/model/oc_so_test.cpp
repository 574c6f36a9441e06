/*
 * Checks that the lookups for the eight constraint kinds agree with one another, and that groups
 * are made, found and marked as changed by the rules of the lists. Both tests use the global lists
 * without creating them, so the fixture has to provide them.
 */
#include "options/model/oc_so.h"

#include "options/model/options_model_fixture_test.h"

namespace {

class OptionConstraints : public TOptionsModelTest {};

TEST_F(OptionConstraints, KindsListsTasksAndCaptions) {
  // The types are written as plain numbers, so changing a value in TOCType fails here.
  struct Case { int number, type; TTaskSO task; QString caption, table; };
  const Case cases[] = {{0, 1, SIOCNotNominated, "Not Nom >= ", "SNotNom"},
                        {1, 2, SIOCNominated, "Nomin >= ", "SNomin"},
                        {2, 6, SIOCResources, "Max/Line = ", "SRURNums"},
                        {3, 3, SIOCMoreThan, "Assign > ", "SReqMoreNums"},
                        {4, 5, SIOCLessThan, "Assign < ", "SReqLessNums"},
                        {5, 4, SIOCEqual, "Assign = ", "SNumReq"},
                        {6, 7, SIOCJoins, "Lines =  ", "SNumJoin"},
                        {7, 8, SIOCExclusiveJoins, "Lines = ", "SExclJoin"}};
  QList<TOCList*> lists;
  for (const Case& c : cases) {
    TOCList* list = OCListObjectFromNumber(c.number);
    // Stops on null, since some of the comparisons below would otherwise hold with null on both
    // sides.
    ASSERT_TRUE(list) << c.number;
    // No two numbers may lead to the same list.
    EXPECT_FALSE(lists.contains(list));
    lists << list;
    EXPECT_EQ(OCTypeFromNumber(c.number), c.type);
    EXPECT_EQ(OCListFromTypeOf(c.type), list);
    EXPECT_EQ(OCTypeFromTask(c.task), c.type);
    EXPECT_EQ(OCListObjectFromTask(c.task), list);
    EXPECT_EQ(OCListConstraintStringFromTask(c.task), c.caption);
    EXPECT_EQ(OCTableName(c.number), c.table);
    EXPECT_EQ(OCListObjectFromSTableName(c.table), list);
  }
  EXPECT_EQ(OCListObjectFromNumber(8), nullptr);
  EXPECT_EQ(OCListFromTypeOf(ocNil), nullptr);
  EXPECT_EQ(OCTypeFromNumber(-1), 0);
  // SITallies has no row in the table, so it yields ocNil and an empty caption.
  EXPECT_EQ(OCTypeFromTask(SITallies), 0);
  EXPECT_EQ(OCListConstraintStringFromTask(SITallies), "");
  EXPECT_EQ(OCTableName(8), "");
  // Table names are matched with regard to case.
  EXPECT_EQ(OCListObjectFromSTableName("snotnom"), nullptr);
}

TEST_F(OptionConstraints, GroupsByNumber) {
  TOptionSbSO* maths = Sub(Option("Maths", "MA"));
  // AddToList reads the type of a new group from this task, so it has to be set first.
  Project->fTaskSO = SIOCEqual;
  // In an empty list only group 1 can be made; 2 would leave a gap.
  OCEqualList->AddToList(maths, "", 2);
  EXPECT_EQ(OCEqualList->Count(), 0);
  OCEqualList->AddToList(maths, "{G1}", 1);
  ASSERT_EQ(OCEqualList->Count(), 1);
  TOC* group = OCEqualList->Group(0);
  EXPECT_EQ(group->fOCTypeOF, ocEqualTo);
  EXPECT_EQ(group->GetGuid(), "{G1}");
  // The option is already a member, so the count stays 1.
  OCEqualList->AddToList(maths, "", 1);
  EXPECT_EQ(group->ListOptionSbs().Count(), 1);
  EXPECT_EQ(OCObjectFromTaskAndGroupNo(SIOCEqual, 1), group);
  for (int n : {0, 2}) EXPECT_EQ(OCObjectFromTaskAndGroupNo(SIOCEqual, n), nullptr);
  EXPECT_EQ(OCObjectFromTaskAndGroupNo(SITallies, 1), nullptr);

  // The name follows the group number 12, not the order number 1.
  const TOC twelve(12, 3, 1, "", "", ocJoin);
  EXPECT_EQ(twelve.GetName(), "12");
  EXPECT_EQ(twelve.GetCode(), "12");
  // OCListChanged looks at all eight lists, so earlier marks must go before a later true can be
  // credited to SetConstraint.
  OCJoinList->SetChanged(false);
  OCEqualList->SetChanged(false);
  EXPECT_FALSE(OCListChanged());
  group->SetConstraint(0);  // unchanged
  EXPECT_FALSE(OCListChanged());
  group->SetConstraint(2);
  EXPECT_TRUE(OCEqualList->fChanged);
  EXPECT_EQ(TOC::ConstraintOf(nullptr), 0);
}

}  // namespace

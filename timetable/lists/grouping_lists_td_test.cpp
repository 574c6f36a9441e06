#include "timetable/lists/grouping_lists_td.h"

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/task_branches_td.h"

namespace {

class GroupingLists : public TModelTest {
protected:
  TAdvStringGrid grid;
};

TEST_F(GroupingLists, EmptyListsGiveTheirMessages) {
  const struct {
    void (*list)(TAdvStringGrid*);
    QString message;
  } cases[] = {
      {ListTIMRCGs, "No multi roll class groups have been entered."},
      {ListTIBands, "No bands have been entered."},
      {ListTIRURs, "No room usage records have been entered."},
      {ListTIAdjacentAllocations, "No adjacent allocations have been entered."},
      {ListTISameTeacher, "No classes requiring the same teachers have been entered."},
      {ListTIGroupsSameColour, "Two or more groups need to be entered in " + BranchLabelFromTaskTD(TITeacherNames) +
                                   " for this listing to be relevant."},
  };
  for (const auto& c : cases) {
    c.list(&grid);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), c.message);
  }
}

TEST_F(GroupingLists, MrcgRowsWithTheirClassGroups) {
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 3);
  TClassGroupTD* b = ClassGroup(RollClass("7B"), 2, 3);
  auto* mrcg = new TMRCGTD("M1", 1, "", "#", "Sport");
  MRCGList()->Add(mrcg);
  mrcg->AddClassGroup(a);
  mrcg->AddClassGroup(b);

  ListTIMRCGs(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "MRCG Label", "MRCG Name", "1", "2"}));
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "#", "Sport", "7A A", "7B B"}));
  EXPECT_TRUE(grid.Comment(1, 1).startsWith("# indicates roll class code"));

  ListTIMRCGsSort(&grid);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "#", "Sport", "7A A", "1", "7A", "1", "A"}));
}

TEST_F(GroupingLists, BandRowsWriteEachRollClassOnce) {
  TRollClassTD* r7a = RollClass("7A");
  TRollClassTD* r7b = RollClass("7B");
  TRollClassTD* r7c = RollClass("7C");
  auto band = [&](const QList<QList<TClassGroupTD*>>& sets) {
    auto* b = new TBandTD(QString::number(BandList()->Count() + 1), "", BandList()->Count() + 1);
    BandList()->Add(b);
    for (const QList<TClassGroupTD*>& groups : sets) {
      auto* set = new TBandSetTD(b, b->_ListBandSets.Count() + 1);
      b->_ListBandSets.Add(set);
      for (TClassGroupTD* group : groups) set->_ListClassGroups.Add(group);
    }
  };
  band({{ClassGroup(r7a, 1, 2), ClassGroup(r7b, 1, 2), ClassGroup(r7c, 1, 2)},
        {ClassGroup(r7a, 2, 2), ClassGroup(r7b, 2, 2), ClassGroup(r7c, 2, 2)}});
  band({{ClassGroup(r7a, 3, 2)}});  // 7A again: its code is not repeated

  ListTIBands(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"Band", "Roll Class", "Set 1", "Set 2"}));
  ASSERT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "7A", "A", "B"}));
  EXPECT_EQ(grid.Rows(2), QStringList({"", "7B", "A", "B"}));
  EXPECT_EQ(grid.Rows(3), QStringList({"", "7C", "A", "B"}));
  EXPECT_EQ(grid.Rows(4), QStringList({"2", "", "C", ""}));
  EXPECT_EQ(grid.FixedCols(), 2);

  ListTIBandsSort(&grid);
  EXPECT_EQ(grid.Rows(2), QStringList({"2", "7A", "1"}));
}

TEST_F(GroupingLists, RurUsageAndPercentage) {
  MakeCycle(5, 10);
  TTeacherTD* kim = Teacher("KIM");
  TClassGroupTD* group = ClassGroup(RollClass("7A"), 1, 30);
  Class(group, ClassName("SC"), kim);
  auto* rur = new TRURTD("Labs", "LB", "", 1);
  RURTDList->Add(rur);
  rur->AddTeacher(kim);
  rur->AddRoom(Room("L1"));
  rur->AddRoom(Room("L2"));
  auto* idle = new TRURTD("Idle", "ID", "", 2);
  RURTDList->Add(idle);
  idle->AddClassName(ClassName("XX"));

  ListTIRURs(&grid);
  ASSERT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "LB", "Labs", kim->NameListFormat(), ""}));
  EXPECT_EQ(grid.Rows(2), QStringList({"Teacher", "Rooms 2 (30%)", "30 Periods 100 Available", "L1", "L2"}));
  EXPECT_EQ(grid.Cells(0, 4), "Class");
  EXPECT_EQ(grid.Cells(1, 4), "Rooms 0 (0%)");
  EXPECT_EQ(grid.Cells(2, 4), "0 Periods 0 Available");

  ListTIRURsSort(&grid);
  EXPECT_EQ(grid.Rows(2), QStringList({"2", "ID", "Idle"}));
}

TEST_F(GroupingLists, AdjacentAllocationTotalsAndBox) {
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 4);
  TClassGroupTD* b = ClassGroup(RollClass("7A"), 2, 3);
  MakeGroups();
  auto* rule = new TAdjacentAllocationTD("Pair", "P", "", 1, 0, 0, 1, 0, 0, 6, 1, false);
  AdjacentAllocationTDList->Add(rule);
  rule->_ListGroups.Add(GroupList()->Item(0));
  rule->_ListGroups.Add(GroupList()->Item(1));
  (void)a;
  (void)b;

  ListTIAdjacentAllocations(&grid);
  EXPECT_EQ(grid.Rows(0).mid(0, 13), QStringList({"No", "Name", "Doubles", "Triples", "Quads", "2 Pds", "3 Pds",
                                                  "4 Pds", ">4 Pds", "Can Exceed", "Pds", "Adj Pds", "1"}));
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "Pair", "1", "0", "0", "1", "0", "0", "6", "No", "7", "10", "7A A",
                                       "7A B"}));
  bool state = true;
  EXPECT_TRUE(grid.GetCheckBoxState(9, 1, state));
  EXPECT_FALSE(state);  // the text says what the box says, as the requirement sheet's "N" does
  EXPECT_EQ(grid.Comment(11, 0), "Adjacent periods allowed for among selected groups");
  rule->fCanExceed = true;
  ListTIAdjacentAllocations(&grid);
  EXPECT_EQ(grid.Cells(9, 1), "Yes");
  EXPECT_TRUE(grid.GetCheckBoxState(9, 1, state));
  EXPECT_TRUE(state);
}

TEST_F(GroupingLists, SameTeacherItemsAreDistinct) {
  TTeacherTD* kim = Teacher("KIM");
  TFacultyTD* science = Faculty("Science", "SCI");
  TClassNameTD* sc = ClassName("SC");
  TRollClassTD* r7a = RollClass("7A");
  auto* link = new TSameTeacherTD("S1", "S1", "", 1, science);
  SameTeacherTDList->Add(link);
  link->_ListClasses.Add(Class(ClassGroup(r7a, 1, 2), sc, kim));
  link->_ListClasses.Add(Class(ClassGroup(r7a, 2, 2), sc, kim));
  link->TeacherListUpdate();

  ListTISameTeacher(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Teacher(s)", "Faculty", "1"}));
  EXPECT_EQ(grid.Rows(1), QStringList({"1", kim->NameListFormat(), science->NameListFormat(),
                                       "7A " + sc->NameListFormat()}));
}

TEST_F(GroupingLists, GroupsSharingAColour) {
  TRollClassTD* r7a = RollClass("7A");
  TClassNameTD* ma = ClassName("MA");
  TClassGroupTD* a = ClassGroup(r7a, 1, 2);
  TClassGroupTD* b = ClassGroup(r7a, 2, 2);
  Class(a, ma);
  a->SetColourNo(3);
  b->SetColourNo(3);
  ClassGroup(r7a, 3, 2)->SetColourNo(4);
  MakeGroups();

  ListTIGroupsSameColour(&grid);
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Roll Class (Colour)", "Groups"}));
  EXPECT_EQ(grid.Cells(0, 1), "1");
  EXPECT_EQ(grid.Cells(1, 1), "7A (" + ClassGroupList()->Item(0)->ColourStr() + ")");
  EXPECT_EQ(grid.Cells(2, 1), "7A A (" + ma->NameListFormat() + "), 7A B ()");  // each with its first class

  ClassGroupList()->Item(1)->SetColourNo(5);
  MakeGroups();
  ListTIGroupsSameColour(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no groups with the same colour");
}

}  // namespace

/*
 * Pins down what the four class lists and the two period texts produce, cell by cell. The main
 * fixture builds a small model with one selected roll class; the tests add blocks, classes and
 * students to it, fill a grid and read it back. Grid cells are addressed column first, then row,
 * so Cells(3, 0) lies in the heading row.
 */
#include "timetable/lists/class_information_lists_td.h"

#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/task_branches_td.h"

namespace {

class ClassInformation : public TModelTest {
protected:
  // The base set-up has to run first, because the helpers below add to the model it prepares.
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(5, 6);
    r7a = RollClass("7A");
    kim = Teacher("KIM");
    lab = Room("LAB", 25);
    sci = ClassName("SCI");
    // Selects number 1, the roll class created first. The tests of the block grid and the class
    // details therefore hang their blocks on r7a.
    SetTheNumber(1, lnRollClassTD);
  }
  QStringList Column(int col) const {
    QStringList cells;
    for (int row = 0; row < grid.RowCount(); ++row) cells << grid.Cells(col, row);
    return cells;
  }
  TRollClassTD* r7a = nullptr;
  TTeacherTD* kim = nullptr;
  TRoomTD* lab = nullptr;
  TClassNameTD* sci = nullptr;
  TAdvStringGrid grid;
};

TEST_F(ClassInformation, GroupPeriodsTexts) {
  struct Case {
    int periods, doubles, triples, quads;
    QString shortText, fullText;
  };
  for (const Case& c : {Case{6, 2, 0, 0, "6.2", "6.2.0.0"}, Case{6, 0, 0, 0, "6 ", "6"},
                        Case{6, 0, 1, 0, "6.0.1", "6.0.1.0"}, Case{8, 1, 0, 1, "8.1.0.1", "8.1.0.1"}}) {
    TClassGroupTD* group = ClassGroup(r7a, 1, c.periods);
    group->fDoubles = c.doubles;
    group->fTriples = c.triples;
    group->fQuadruples = c.quads;
    EXPECT_EQ(GroupPeriodsShort(group), c.shortText);
    EXPECT_EQ(GroupPeriodsFull(group), c.fullText);
  }
}

TEST_F(ClassInformation, BlockGridOfTheSelectedRollClass) {
  // A block with periods but no classes still counts as nothing entered.
  ClassGroup(r7a, 1, 4);
  ListTIClassInformation(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "This roll class has no classes entered.");

  TClassGroupTD* b = ClassGroup(r7a, 2, 3, 150);
  // Each class adds four rows below the seven block rows, so two classes give 15 rows. The second
  // has no teacher, room or class name, which leaves blanks and "< Nil >". The load of 150 reads
  // "1.50".
  Class(b, sci, kim, lab);
  Class(b, nullptr, nullptr, nullptr);
  ListTIClassInformation(&grid);
  EXPECT_EQ(Column(0), QStringList({"Group", "MRCG No", "Periods", "Doubles", "Triples", "Quads", "Loads", "Teacher",
                                    "Faculty", "Room", "Class", "Teacher", "Faculty", "Room", "Class"}));
  EXPECT_EQ(Column(2), QStringList({"B", "", "3", "0", "0", "0", "1.50", kim->NameListFormat(), "",
                                    lab->NameListFormat(), sci->NameListFormat(), "", "", "", "< Nil >"}));
  EXPECT_EQ(grid.Comment(2, 0), b->ColourStr());
  EXPECT_EQ(grid.Colors(2, 1), clBtnFace);  // in no band set
  EXPECT_EQ(grid.Cells(3, 0), "Periods");
  // 5 days of 6 periods make the 30.
  EXPECT_EQ(grid.Cells(3, 1), "Cycle: 30");
  EXPECT_EQ(grid.Cells(3, 2), "Total: " + QString::number(r7a->GetPeriods()));
}

TEST_F(ClassInformation, AllRollClassesGrid) {
  TClassGroupTD* a = ClassGroup(r7a, 1, 6);
  a->fDoubles = 2;
  Class(a, sci, kim, lab);
  Class(ClassGroup(r7a, 2, 4), ClassName("ART"));  // neither teacher nor faculty tag
  ListTIClassInformationShowAll(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"Roll Class", "A", "B", "Pds"}));
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cells(0, 1), "7A");
  EXPECT_EQ(grid.Cells(1, 1), kim->NameListFormat() + " " + sci->NameListFormat() + "\r6.2 " + lab->NameListFormat());
  EXPECT_TRUE(grid.Cells(2, 1).startsWith(" "));
  // Pds adds up the row's blocks: 6 + 4.
  EXPECT_EQ(grid.Cells(3, 1), "10");
}

// Each roll class takes the rows of its largest block, right after the roll class before it.
TEST_F(ClassInformation, AllRollClassesFollowEachOther) {
  TClassGroupTD* a = ClassGroup(r7a, 1, 5);
  Class(a, sci, kim);
  Class(a, ClassName("ART"));
  Class(ClassGroup(r7a, 2, 3), ClassName("MUS"));
  TRollClassTD* r7b = RollClass("7B");
  Class(ClassGroup(r7b, 1, 4), sci);
  TRollClassTD* r7c = RollClass("7C");
  TClassGroupTD* c = ClassGroup(r7c, 1, 2);
  Class(c, sci);
  Class(c, ClassName("GEO"));
  ListTIClassInformationShowAll(&grid);
  // 7A needs two rows for the two classes of its first block, 7B one and 7C two. The code stands
  // only in the first row of each.
  EXPECT_EQ(Column(0), QStringList({"Roll Class", "7A", "", "7B", "7C", ""}));
  // The periods are counted per row, from the blocks that have a class there: 5 + 3 = 8 in the
  // first row of 7A, but only 5 in its second, where the other block has run out of classes.
  EXPECT_EQ(Column(3), QStringList({"Pds", "8", "5", "4", "2", "2"}));
  EXPECT_TRUE(grid.Cells(1, 2).contains("ART"));
  EXPECT_TRUE(grid.Cells(2, 1).contains("MUS"));
  EXPECT_TRUE(grid.Cells(1, 3).contains("SCI"));
  EXPECT_TRUE(grid.Cells(1, 5).contains("GEO"));
}

TEST_F(ClassInformation, DetailsShowTheSeatDeficit) {
  TClassGroupTD* a = ClassGroup(r7a, 1, 6);
  TClassTD* science = Class(a, sci, kim, lab);
  Class(a, ClassName("ART"), nullptr, Room("HALL", 0));
  // 28 students against the 25 seats of LAB give the deficit of 3.
  for (int k = 0; k < 28; ++k) Student("S" + QString::number(k), "7A")->AddClass(science, "E");
  ListTIClassDetails(&grid);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(0, 1), a->GetName());
  EXPECT_EQ(grid.Cells(1, 1), "6");
  EXPECT_EQ(grid.Cells(4, 1), "28");
  EXPECT_EQ(grid.Cells(8, 1), "25 Seat deficit: 3");
  // The group name is not repeated for the second class of the same group.
  EXPECT_EQ(grid.Cells(0, 2), "");
  EXPECT_EQ(grid.Cells(8, 2), "");  // a room of no seats and a class of none
}

using ClassNamesEmpty = TModelTest;

// Runs on the plain model fixture, since the larger one already creates SCI and the list would not
// be empty.
TEST_F(ClassNamesEmpty, ShowTheMessage) {
  TAdvStringGrid grid;
  ListTIClassNames(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No classes have been entered in " + BranchLabelFromTaskTD(TIClassInformation));
}

TEST_F(ClassInformation, ClassNamesWithTeacherCodes) {
  TClassNameTD* many = ClassName("MANY");
  TClassNameTD* off = ClassName("OFF");
  off->fIncluded = false;
  TClassGroupTD* group = ClassGroup(r7a, 1, 2);
  // 30 classes of 2 periods give the 60 expected below, and 30 long teacher codes are enough to
  // make the list of codes break off with its "more" mark.
  for (int k = 0; k < 30; ++k) Class(group, many, Teacher("TEACHER" + QString::number(k)));
  ListTIClassNames(&grid);  // not the display grid: every class name
  ASSERT_EQ(grid.RowCount(), 4);  // SCI, MANY and the excluded OFF
  EXPECT_EQ(grid.Cells(4, 2), "MANY");
  EXPECT_EQ(grid.Cells(10, 2), "60");  // the class group periods of each of its 30 classes
  EXPECT_TRUE(grid.Cells(13, 2).endsWith("... more ...")) << grid.Cells(13, 2).toStdString();
  EXPECT_EQ(grid.Cells(14, 2), "");
  EXPECT_EQ(grid.FixedCols(), 2);
}

}  // namespace

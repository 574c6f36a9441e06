/*
 * Enters classes and duties into a small model, runs a staffing list and compares the grid with
 * the expected cells. StaffingChecks builds the faculties, teachers, class names and roll class 7A
 * afresh for each test. The lists read shared state, such as the included flags and RegT, so a
 * test sets these before it runs the list. One test works out its expected rows from the class
 * list instead of from fixed texts.
 */
#include "timetable/lists/staffing_check_lists_td.h"

#include <vector>

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// KIM belongs to Science; PHY and CHE are Science class names, ART has no faculty, ENG is English.
class StaffingChecks : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 4);
    science = Faculty("Science", "SCI");
    english = Faculty("English", "ENG");
    kim = Teacher("KIM", 1000);
    lee = Teacher("LEE");
    science->AddTeacher(kim);
    phy = ClassName("PHY");
    che = ClassName("CHE");
    art = ClassName("ART");
    eng = ClassName("ENG");
    phy->SetFaculty(science);
    che->SetFaculty(science);
    eng->SetFaculty(english);
    r7a = RollClass("7A");
    FacultyList()->SetIncluded(true);
    TeacherList()->SetIncluded(true);
  }
  // Starts at row 1 to leave out the heading. The result holds one cell per data row, so comparing
  // it with a list checks the number of rows too.
  QStringList Column(int col) const {
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row) cells << grid.Cells(col, row);
    return cells;
  }
  TFacultyTD *science = nullptr, *english = nullptr;
  TTeacherTD *kim = nullptr, *lee = nullptr;
  TClassNameTD *phy = nullptr, *che = nullptr, *art = nullptr, *eng = nullptr;
  TRollClassTD* r7a = nullptr;
  TAdvStringGrid grid;
};

// A teacher's three blocks stand side by side, so the longest sets the row count: three Science
// classes, one class outside and two duties need three rows, four with the heading. Shorter blocks
// end in empty cells.
TEST_F(StaffingChecks, TeacherFacultyLoadsBlocks) {
  Class(ClassGroup(r7a, 1, 2), phy, kim);
  Class(ClassGroup(r7a, 2, 2), che, kim);
  Class(ClassGroup(r7a, 3, 1), phy, kim);
  Class(ClassGroup(r7a, 4, 1), art, kim);  // no faculty: the second block
  auto* oval = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(oval);
  AddYardDuty(oval, 1, 1, 50, 1, false, "", "", "KIM", "");
  AddYardDuty(oval, 1, 2, 25, 1, false, "", "", "KIM", "");
  Teacher("IDLE");  // nothing to show: no row

  ListTITeacherFacultyLoads(&grid);

  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Rows(0).mid(0, 5), QStringList({"No", "Teacher", "PL", "AL", "Roll Class"}));
  EXPECT_EQ(grid.Comment(2, 0), "Proposed Load");
  EXPECT_EQ(Column(1), QStringList({kim->NameListFormat(), "", ""}));
  EXPECT_EQ(grid.Cells(2, 1), "10.00");
  EXPECT_EQ(Column(5), QStringList({phy->NameListFormat(), che->NameListFormat(), phy->NameListFormat()}));
  EXPECT_EQ(Column(8), QStringList({"2.00", "2.00", "1.00"}));
  EXPECT_EQ(Column(10), QStringList({art->NameListFormat(), "", ""}));
  EXPECT_EQ(Column(14), QStringList({"Yard Duty", "Yard Duty", ""}));
  EXPECT_EQ(Column(16), QStringList({"0.50", "0.25", ""}));
  EXPECT_EQ(grid.FixedCols(), 4);

  // With Science off, none of KIM's classes lies in a selected faculty. The flag then puts all
  // four, ART included, in the first block, which makes five rows with the heading and leaves the
  // outside block empty.
  science->fIncluded = false;  // only the one-column box keeps the classes in the first block
  RegT->fTITeacherFacultyLoadsClassesCol = true;
  ListTITeacherFacultyLoads(&grid);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(Column(10), QStringList({"", "", "", ""}));
}

// The fixture has teachers and class names but no classes or duties, so no list has a row to give.
// The grid is reused, so each call also has to replace the message of the one before.
TEST_F(StaffingChecks, NothingShownGivesTheMessages) {
  ListTITeacherFacultyLoads(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No teachers have been assigned to faculties in " +
                                  BranchLabelFromTaskTD(TITeachersInFaculties));
  ListTITeacherLoadsOutsideFaculty(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no teachers applicable to this display.");
  ListTIClassesWithoutTeachers(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no classes applicable to this display.");
  ListTIClassesMoreOneTeacher(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no classes applicable to this display.");
  ListTICompositeClasses(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no classes or rooms applicable to this display.");
}

TEST_F(StaffingChecks, LoadsOutsideTheTeachersFaculties) {
  Class(ClassGroup(r7a, 1, 3), eng, kim);  // English, not KIM's faculty
  Class(ClassGroup(r7a, 2, 2), phy, kim);  // KIM's own faculty
  Class(ClassGroup(r7a, 3, 2, 50), eng, kim);
  ListTITeacherLoadsOutsideFaculty(&grid);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Rows(1), QStringList({kim->NameListFormat(), "10.00/6.00", "7A", eng->NameListFormat(), "", "3",
                                       "3.00"}));
  // A further row of the same teacher leaves the name and load cells blank.
  EXPECT_EQ(grid.Rows(2), QStringList({"", "", "7A", eng->NameListFormat(), "", "2", "1.00"}));
}

TEST_F(StaffingChecks, ClassesWithoutTeachers) {
  Class(ClassGroup(r7a, 1, 2), phy);
  Class(ClassGroup(r7a, 2, 2), art);
  Class(ClassGroup(r7a, 3, 2), nullptr);  // no class name: never listed
  // PHY has a faculty and is listed under either setting; ART comes in only when the flag admits
  // classes outside faculties.
  RegT->fIncludeClassesNotInFaculties = false;
  ListTIClassesWithoutTeachers(&grid);
  EXPECT_EQ(Column(1), QStringList({phy->NameListFormat()}));
  RegT->fIncludeClassesNotInFaculties = true;
  ListTIClassesWithoutTeachers(&grid);
  EXPECT_EQ(Column(1), QStringList({phy->NameListFormat(), art->NameListFormat()}));
}

// The row goes by block, not by order of entry, so KIM's block A stands before LEE's block C. CHE
// gives no row because only one teacher takes it.
TEST_F(StaffingChecks, ClassNameSplitBetweenTeachersGivesOneRow) {
  Class(ClassGroup(r7a, 3, 2), phy, lee);  // block C entered first
  Class(ClassGroup(r7a, 1, 2), phy, kim);
  Class(ClassGroup(r7a, 2, 2), che, lee);
  ListTIClassesMoreOneTeacher(&grid);
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Rows(1), QStringList({"7A", phy->NameListFormat(), kim->NameListFormat(), "A",
                                       lee->NameListFormat(), "C"}));
}

// Three roll classes of four blocks, each block's classes of three names taught by three teachers or none, in
// an order the list sorts; the rows are those of every ordered pair of classes compared with each other.
TEST_F(StaffingChecks, ClassesWithMoreThanOneTeacherAreEveryPairOfTheSameClassWithAnother) {
  TTeacherTD* pat = Teacher("PAT");
  const std::vector<TTeacherTD*> teachers{nullptr, kim, lee, pat};
  const std::vector<TClassNameTD*> names{phy, che, art};
  TRollClassTD* r7b = RollClass("7B");
  TRollClassTD* r8a = RollClass("8A");
  unsigned next = 11;
  // A linear congruential step from a fixed seed. The unsigned product wraps by definition, and
  // pick(n) takes the higher bits and gives 0 to n - 1.
  const auto pick = [&next](unsigned n) { return (next = next * 1103515245u + 12345u) / 65536u % n; };
  for (int block : {3, 1, 4, 2})
    for (TRollClassTD* rollClass : {r8a, r7a, r7b}) {
      TClassGroupTD* group = ClassGroup(rollClass, block, 2);
      // The count is drawn once per group and gives one to three classes; a name may turn up twice
      // in a group.
      for (unsigned k = 1 + pick(3); k > 0; --k) Class(group, names[pick(3)], teachers[pick(4)]);
    }
  ListTIClassesMoreOneTeacher(&grid);

  std::vector<QStringList> pairs;  // the list sorted the classes: every pair of them in that order
  for (const TClassTD* first : *ClassList())
    for (const TClassTD* second : *ClassList()) {
      const TClassGroupTD* g1 = first->GetClassGroup();
      const TClassGroupTD* g2 = second->GetClassGroup();
      // Asking for the earlier block first takes each pair once and drops pairs within a block. A
      // name taught by three different teachers in blocks A, B and C gives three rows: A with B, A
      // with C and B with C.
      if (first == second || !first->GetTeacher() || !second->GetTeacher() || g1->GetRollClass() != g2->GetRollClass() ||
          !(g1->Block() < g2->Block()) || first->GetClassName() != second->GetClassName() ||
          first->GetTeacher() == second->GetTeacher())
        continue;
      pairs.push_back({g1->GetRollClass()->GetCode(), first->GetClassName()->NameListFormat(),
                       first->GetTeacher()->NameListFormat(), g1->Block(), second->GetTeacher()->NameListFormat(),
                       g2->Block()});
    }
  ASSERT_GT(pairs.size(), 3u);
  std::vector<QStringList> rows;
  for (int row = 1; row < grid.RowCount(); ++row) rows.push_back(grid.Rows(row));
  EXPECT_EQ(rows, pairs);
}

// Three classes of one group under KIM make one row naming them all, not a row per pair. LEE's
// single class shares nothing and gives none.
TEST_F(StaffingChecks, CompositeClassesShareATeacher) {
  TClassGroupTD* group = ClassGroup(r7a, 1, 2);
  Class(group, phy, kim);
  Class(group, che, kim);
  Class(group, art, kim);
  Class(ClassGroup(r7a, 2, 2), eng, lee);
  MakeGroups();
  ListTICompositeClasses(&grid);
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Rows(1), QStringList({"7A A", "T: " + kim->NameListFormat(),
                                       phy->NameListFormat() + ", " + che->NameListFormat() + ", " +
                                           art->NameListFormat()}));
}

// Rows of two roll class groups, a teacher and a room shared in one of them: each class joins its own group's row.
TEST_F(StaffingChecks, CompositeClassesJoinTheRowOfTheirOwnGroup) {
  // KIM is shared in both groups at the same block and the entries alternate, so joining classes
  // by teacher alone would mix the rows. LAB is shared in 7A only, and LEE's lone class adds no
  // row.
  TRoomTD* lab = Room("LAB");
  TRollClassTD* r7b = RollClass("7B");
  TClassGroupTD* a = ClassGroup(r7a, 1, 2);
  TClassGroupTD* b = ClassGroup(r7b, 1, 2);
  Class(a, phy, kim, lab);
  Class(b, eng, kim);
  Class(a, che, kim, lab);
  Class(b, art, kim);
  Class(a, art, lee);
  MakeGroups();
  ListTICompositeClasses(&grid);
  std::vector<QStringList> rows;
  for (int row = 1; row < grid.RowCount(); ++row) rows.push_back(grid.Rows(row));
  const QString both = phy->NameListFormat() + ", " + che->NameListFormat();
  EXPECT_EQ(rows, (std::vector<QStringList>{{"7A A", "T: " + kim->NameListFormat(), both},
                                            {"7A A", "R: " + lab->NameListFormat(), both},
                                            {"7B A", "T: " + kim->NameListFormat(),
                                             eng->NameListFormat() + ", " + art->NameListFormat()}}));
}

}  // namespace

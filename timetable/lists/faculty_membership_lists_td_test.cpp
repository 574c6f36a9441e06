/*
 * Checks the faculty membership listings on a school with two faculties, three class names and two
 * rooms. Each test runs several listings on the same grid, changing one setting or membership in
 * between, so it also shows that nothing of the previous listing is left behind. The expected
 * texts mostly come from the records' own format methods, which ties the tests to the choice of
 * format and not to its wording. RegCore is made for each test and removed after it.
 */
#include "timetable/lists/faculty_membership_lists_td.h"

#include "core/reg_core.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/task_branches_td.h"

namespace {

// Science (with KIM and LEE) tags one class and owns PHY; English has no members and owns ENG; ART has
// no faculty.
class FacultyMembership : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    science = Faculty("Science", "SCI");
    english = Faculty("English", "ENG");
    kim = Teacher("KIM");
    lee = Teacher("LEE");
    science->AddTeacher(kim);
    science->AddTeacher(lee);
    phy = ClassName("PHY");
    eng = ClassName("ENG");
    art = ClassName("ART");
    // This gives the class name a faculty; it does not tag the class made from it below.
    phy->SetFaculty(science);
    eng->SetFaculty(english);
    lab = Room("LAB");
    hall = Room("HALL");
    TClassGroupTD* group = ClassGroup(RollClass("7A"), 1, 3);
    Class(group, phy, kim, lab);
    // ART shares the lab with PHY, so the lab has one class that can be listed by faculty and one
    // that cannot.
    Class(group, art, lee, lab);
    // A class without a teacher, the only one in the hall.
    Class(group, eng, nullptr, hall);
    // Starts every test with all faculties included; tests exclude them one at a time.
    FacultyList()->SetIncluded(true);
    RegCore = new TRegCore;
  }
  void TearDown() override {
    delete RegCore;
    // The listings test this pointer before they read the setting, so it must not be left pointing
    // at the deleted object.
    RegCore = nullptr;
    TModelTest::TearDown();
  }
  TFacultyTD *science = nullptr, *english = nullptr;
  TTeacherTD *kim = nullptr, *lee = nullptr;
  TClassNameTD *phy = nullptr, *eng = nullptr, *art = nullptr;
  TRoomTD *lab = nullptr, *hall = nullptr;
  TAdvStringGrid grid;
};

TEST_F(FacultyMembership, TeachersInRowsAndInColumns) {
  ListTITeachersInFaculties(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Faculty", "1", "2"}));
  EXPECT_EQ(grid.Rows(1), QStringList({"1", science->NameListFormat(), kim->NameListFormat(), lee->NameListFormat()}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", english->NameListFormat(), "", ""}));  // no members, still a row
  EXPECT_EQ(grid.FixedCols(), 2);

  RegCore->fNameCodeFixedCol2 = true;
  ListTITeachersInFaculties(&grid);
  // Only the fixed faculty column changes with the setting.
  EXPECT_EQ(grid.Cells(1, 1), science->NameFormatFull());
  RegCore->fNameCodeFixedCol2 = false;

  english->fIncluded = false;
  ListTITeachersInFacultiesTranspose(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", science->NameListFormat()}));
  // The headings and two teachers; with English excluded, Science alone decides the length.
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Rows(2), QStringList({"2", lee->NameListFormat()}));
}

TEST_F(FacultyMembership, ClassNamesWithTheUnassignedRowAndColumn) {
  ListTIClassesInFaculties(&grid);
  // The unassigned row has no order number, and its names start in column 2 like those of the
  // faculties.
  EXPECT_EQ(grid.Rows(1), QStringList({"", "Unassigned >", art->NameListFormat()}));
  EXPECT_EQ(grid.Rows(2), QStringList({"1", science->NameListFormat(), phy->NameListFormat()}));
  EXPECT_EQ(grid.Rows(3), QStringList({"2", english->NameListFormat(), eng->NameListFormat()}));
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.FixedCols(), 2);

  ListTIClassesinFacultiesTranspose(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Unassigned", science->NameListFormat(), english->NameListFormat()}));
  EXPECT_EQ(grid.Rows(1), QStringList({"1", art->NameListFormat(), phy->NameListFormat(), eng->NameListFormat()}));
  EXPECT_EQ(grid.FixedCols(), 1);
  RegT->fTIClassesInFacultyFreezeUnassignedCol = true;
  art->SetFaculty(english);  // nothing left unassigned
  ListTIClassesinFacultiesTranspose(&grid);
  EXPECT_EQ(grid.FixedCols(), 2);
  // The Unassigned column stays in its place when it has nothing to show, so the faculties do not
  // move to the left.
  EXPECT_EQ(grid.Cells(1, 1), "");
  // English is in column 3, after the numbers, Unassigned and Science. ART was created after ENG
  // and so comes second.
  EXPECT_EQ(grid.Cells(3, 2), art->NameListFormat());
}

TEST_F(FacultyMembership, FacultyTagsOneRowPerTaggedClass) {
  ListTIFacultyTags(&grid);
  // PHY belongs to Science by its class name, yet no class carries a tag so far, so the listing is
  // empty.
  EXPECT_EQ(grid.Cells(0, 0), QString("No classes have a faculty tag in ") + BranchLabelFromTaskTD(TIClassInformation));

  // The first class of the only group is PHY with KIM.
  ClassGroupList()->Item(0)->ListClasses().Items(0)->SetFaculty(science);
  ListTIFacultyTags(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Class", "Faculty", "Teachers Taking", "Teachers In Faculty"}));
  ASSERT_EQ(grid.RowCount(), 2);
  // KIM takes the class, while the last column names both members of Science.
  EXPECT_EQ(grid.Rows(1), QStringList({"1", phy->NameListFormat(), science->NameListFormat(), kim->NameListFormat(),
                                       kim->NameListFormat() + ", " + lee->NameListFormat()}));
  EXPECT_EQ(grid.FixedCols(), 3);
}

TEST_F(FacultyMembership, RoomsByIncludedFacultyOfTheClassName) {
  ListTIRoomsByFaculty(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"Room", "Roll Class", "Class"}));
  ASSERT_EQ(grid.RowCount(), 3);  // ART has no faculty and is never listed
  EXPECT_EQ(grid.Rows(1), QStringList({lab->NameListFormat(), "7A", phy->NameListFormat()}));
  EXPECT_EQ(grid.Rows(2), QStringList({hall->NameListFormat(), "7A", eng->NameListFormat()}));

  english->fIncluded = false;  // the hall's only class belongs to an excluded faculty
  ListTIRoomsByFaculty(&grid);
  // The headings and the lab's PHY row; the hall disappears as a whole.
  EXPECT_EQ(grid.RowCount(), 2);
  science->fIncluded = false;
  ListTIRoomsByFaculty(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no classes or rooms applicable to this display.");
}

}  // namespace

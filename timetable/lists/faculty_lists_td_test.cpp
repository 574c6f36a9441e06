/*
 * Checks the faculty, faculty group and meeting displays cell by cell against a small school built
 * afresh for each test. SetUp fixes teachers, tags, limits and one group; a test then adds what it
 * needs, runs a listing on a grid and compares whole rows, headings included. Most expectations
 * rest on the numbers in SetUp, so a change there moves counts and loads in several tests at once.
 * The grid from GetAsg() and a grid made by the test get different faculty listings, and both are
 * covered.
 */
#include "timetable/lists/faculty_lists_td.h"

#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/meeting_lists_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/model_fixture_test.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// A small school: Maths with two tagged classes of one class name, Science in the group Core without
// classes, an excluded faculty, and a class name of Maths no class uses.
class FacultyLists : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    kim = Teacher("KIM");
    lee = Teacher("LEE");
    maths = Faculty("Maths", "MA", 2000);
    science = Faculty("Science", "SC", 0);
    // Excluded but still in the faculty list, so the grid from GetAsg() must skip it while another
    // grid must show it.
    Faculty("Outside", "OUT", 0)->fIncluded = false;
    maths->AddTeacher(kim);
    maths->AddTeacher(lee);
    science->AddTeacher(kim);
    TTeacherLoad* own = maths->FindTeacherLoad(kim);
    // KIM's own limits of 25.00 and 5.00, in hundredths, differ from the 20.00 of Maths and must
    // show as exceptions. LEE gets no limits of his own and must not appear there.
    own->fLoadLimitMax = 2500;
    own->fLoadLimitMin = 500;
    TClassNameTD* ma7 = ClassName("MA7");
    ma7->SetFaculty(maths);
    ClassName("XX")->SetFaculty(maths);
    TClassNameTD* en7 = ClassName("EN7");
    // The tag is set on the class itself, apart from the faculty of its class name. The two tagged
    // classes have 4 and 3 periods, which is where the 7.00 in the load columns comes from.
    Class(ClassGroup(RollClass("7A"), 1, 4), ma7, kim)->SetFaculty(maths);
    Class(ClassGroup(RollClass("7B"), 1, 3), ma7, lee)->SetFaculty(maths);
    // Neither this class nor its class name has a faculty, so its 5 periods must not reach a
    // faculty's load.
    Class(ClassGroup(RollClass("7C"), 1, 5), en7, lee);
    // Core starts with Science alone; tests that need two faculties in the group add Maths
    // themselves.
    core = FacultyGroup("Core", "CO");
    core->AddFaculty(science);
  }

  TGridFormsForTests forms;
  TTeacherTD *kim = nullptr, *lee = nullptr;
  TFacultyTD *maths = nullptr, *science = nullptr;
  TFacultyGroupTD* core = nullptr;
};

TEST_F(FacultyLists, FacultyNamesCountsLoadsExceptionsAndTotals) {
  TAdvStringGrid* asg = GetAsg();
  ListTIFacultyNames(asg);

  EXPECT_EQ(asg->Rows(0), QStringList({"No", "Faculty Name", "Code", "Teachers", "Classes", "Classes with Faculty Tags",
                                       "Load of Classes with Faculty Tags", "Load Limit", "Limit Exceptions",
                                       "Faculty Group"}));
  ASSERT_EQ(asg->RowCount(), 4);  // two included faculties and the totals
  // MA7 counts once as a class name, its two tagged classes twice; the unused class name not at all.
  EXPECT_EQ(asg->Rows(1), QStringList({"1", "Maths", "MA", "2", "1", "2", "7.00", "20.00",
                                       "KIM (Max 25.00), KIM (Min 5.00)", ""}));
  EXPECT_EQ(asg->Rows(2), QStringList({"2", "Science", "SC", "1", "0", "0", "0", "Nil", "", "Core"}));
  // The totals row carries no number and leaves loads and limits empty. Only the class counts and
  // the tagged classes (2 + 0 = 2) are filled.
  EXPECT_EQ(asg->Rows(3), QStringList({"", "Totals", "", "", "1/3", "2", "", "", "", ""}));
  EXPECT_EQ(asg->FixedCols(), 1);
  EXPECT_EQ(asg->Comment(7, 0),
            "Default maximum load limit for teachers for autostaffing.  Enter \"0\" if no limit.");
}

TEST_F(FacultyLists, FacultyNamesForAnotherGridListEveryFacultyWithoutTotals) {
  TAdvStringGrid sortGrid;
  ListTIFacultyNames(&sortGrid);
  // Four rows again, but made up differently: the headings and three faculties, with the excluded
  // one in row 3 and no totals.
  ASSERT_EQ(sortGrid.RowCount(), 4);
  EXPECT_EQ(sortGrid.Cells(1, 3), "Outside");

  while (!FacultyList()->IsEmpty()) DeleteFacultyObjFromLists(FacultyList()->FirstItem());
  ListTIFacultyNames(&sortGrid);
  // The message takes the place of the headings too, so a single row is left.
  EXPECT_EQ(sortGrid.RowCount(), 1);
  EXPECT_EQ(sortGrid.Cells(0, 0), "No faculties have been entered.");
}

TEST_F(FacultyLists, FacultyGroupNamesGrowOneColumnPerFaculty) {
  core->AddFaculty(maths);
  FacultyGroup("Empty", "EM");
  TAdvStringGrid* asg = GetAsg();
  ListTIFacultyGroupNames(asg);
  // The largest group has two faculties, so two numbered columns follow the three fixed headings.
  EXPECT_EQ(asg->Rows(0), QStringList({"No", "Faculty Group Name", "Code", "1", "2"}));
  // Faculties stand in the order they joined the group: Science in SetUp, then Maths.
  EXPECT_EQ(asg->Rows(1), QStringList({"1", "Core", "CO", science->NameListFormat(), maths->NameListFormat()}));
  EXPECT_EQ(asg->Rows(2), QStringList({"2", "Empty", "EM", "", ""}));

  // FirstItem() gives null once the list is empty, which ends the loop. Each group drops its
  // faculties before it is freed.
  while (TFacultyGroupTD* group = FacultyGroupList()->FirstItem()) {
    group->DeleteFacultyList();
    FacultyGroupList()->DeleteAndFree(group);
  }
  ListTIFacultyGroupNames(asg);
  EXPECT_EQ(asg->Cells(0, 0), "No faculty groups have been entered.");
}

TEST_F(FacultyLists, FacultyGroupListCountsDistinctMembers) {
  core->AddFaculty(maths);  // KIM teaches in both faculties of the group
  TFacultyGroupTD* untagged = FacultyGroup("Untagged", "UN");
  // A new faculty without teachers or classes, so this group has a member but nothing to count.
  untagged->AddFaculty(Faculty("Art", "AR", 0));
  FacultyGroup("Empty", "EM");
  FacultyGroup("Hidden", "HI")->fIncluded = false;
  TAdvStringGrid* asg = GetAsg();
  ListTIFacultyGroupList(asg);

  EXPECT_EQ(asg->Rows(0), QStringList({"No", "Faculty Group", "Code", "Faculties", "Teachers", "Classes",
                                       "Classes with Faculty Tags", "Load of Classes with Faculty Tags"}));
  // The headings and three groups; Hidden is excluded and takes no row.
  ASSERT_EQ(asg->RowCount(), 4);
  // KIM and LEE in Maths and KIM in Science make three memberships but two teachers. MA7 is one
  // class name with two tagged classes, hence 1 and 2, and 4 + 3 periods give 7.00.
  EXPECT_EQ(asg->Rows(1), QStringList({"1", "Core", "CO", "2", "2", "1", "2", "7.00"}));
  EXPECT_EQ(asg->Rows(2), QStringList({"2", "Untagged", "UN", "1", "0", "0", "0", "0.00"}));
  // A group without faculties leaves the tag columns empty, whereas Untagged above, which has a
  // faculty, shows 0 and 0.00.
  EXPECT_EQ(asg->Rows(3), QStringList({"3", "Empty", "EM", "0", "0", "0", "", ""}));
  EXPECT_EQ(asg->FixedCols(), 3);
}

TEST_F(FacultyLists, MeetingsShowTheirTeachersInNumberedColumns) {
  TAdvStringGrid* asg = GetAsg();
  ListTIMeetings(asg);
  EXPECT_EQ(asg->Cells(0, 0), "No meetings have been entered.");
  AsgAddMode = true;  // the first meeting is typed under the headings
  ListTIMeetings(asg);
  EXPECT_EQ(asg->Rows(0), QStringList({"No", "Name            ", "Code", "Load"}));
  // The flag is shared by all listings, so it is put back before the ordinary cases. The EXPECT
  // above does not stop the test, so this line runs even when that check fails.
  AsgAddMode = false;

  // The load is given in hundredths: 150 is shown as 1.50.
  auto* staff = new TMeetingTD("Staff", "ST", "", 150, 1);
  MeetingList()->Add(staff);
  MeetingList()->Add(new TMeetingTD("Board", "BD", "", 0, 2));
  ListTIMeetings(asg);
  // Neither meeting has a teacher yet, so no numbered columns are added.
  EXPECT_EQ(asg->Rows(0), QStringList({"No", "Name            ", "Code", "Load"}));
  EXPECT_EQ(asg->Rows(1), QStringList({"1", "Staff", "ST", "1.50"}));

  TTeacherTD* third = Teacher("TOM");
  for (TTeacherTD* teacher : {kim, lee, third}) staff->AddTeacher(teacher);
  ListTIMeetings(asg);
  EXPECT_EQ(asg->Rows(0), QStringList({"No", "Name            ", "Code", "Load", "1", "2", "3"}));
  EXPECT_EQ(asg->Rows(1), QStringList({"1", "Staff", "ST", "1.50", kim->NameListFormat(), lee->NameListFormat(),
                                       third->NameListFormat()}));
  // The meeting with the most teachers sets the width; Board has none and gets three empty cells.
  EXPECT_EQ(asg->Rows(2), QStringList({"2", "Board", "BD", "0.00", "", "", ""}));
}

}  // namespace

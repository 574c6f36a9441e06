/*
 * Builds a small timetable for each test, lists it into a grid and reads the cells back. The
 * fixture is created anew for each test, so the grid starts unused. Display flags and spare titles
 * are set through RegT and MiscTD before the listing call, since the listings read them while
 * filling. Several tests list twice into the same grid, which also shows that nothing of the first
 * listing remains.
 */
#include "timetable/lists/teacher_lists_td.h"

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"

namespace {

class TeacherLists : public TModelTest {
protected:
  // A teacher whose information load is the given hundredths, taught in one class group of one period.
  TTeacherTD* LoadedTeacher(const QString& code, int actual, int proposed) {
    TTeacherTD* teacher = Teacher(code, proposed);
    // With an actual load of 0 no class is made, so the teacher has no allotted period either.
    if (actual > 0) Class(ClassGroup(RollClass("R" + code), 1, 1, actual), ClassName("C" + code), teacher);
    return teacher;
  }
  QStringList Headings() const { return grid.Rows(0); }
  // Finds the first match only and gives -1 for a missing heading, so it cannot tell apart two
  // columns with the same caption.
  int ColumnOf(const QString& heading) const { return int(Headings().indexOf(heading)); }

  TAdvStringGrid grid;
};

TEST_F(TeacherLists, DefaultColumnsRowsAndComments) {
  TTeacherTD* kim = LoadedTeacher("KIM", 2000, 1800);
  kim->SetEmail("kim@school");
  kim->fPeriodsOff = true;
  // Excluded after being created, so this teacher still takes order number 2 and LEE, the next
  // one, shows "3" in grid row 2.
  Teacher("OUT")->fIncluded = false;
  TTeacherTD* lee = LoadedTeacher("LEE", 0, 0);

  ListTITeacherNames(&grid);

  EXPECT_EQ(Headings(), QStringList({"No", "Full Name", "Title", "First Name", "Middle Name", "Family Name", "Code",
                                     "Proposed Load", "Actual Allot", "Actual Load", "%Prop Load", "Days Unavailable",
                                     "Pds Unavail", "Max YD Load", "YD Load", "Pds Off", "Consc Pds", "Email"}));
  ASSERT_EQ(grid.RowCount(), 3);  // the excluded teacher is left out
  EXPECT_EQ(grid.FixedCols(), 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  // The loads 1800 and 2000 print as 18.00 and 20.00, and their ratio of 111.11 percent is shown
  // as 112. The single class group period gives the allotment of 1.
  EXPECT_EQ(grid.Rows(1), QStringList({"1", kim->GetName(), "", "Ann", "", "KIM", "KIM", "18.00", "1", "20.00", "112",
                                       "0", "0", "0.00", "0.00", "Yes", "No", "kim@school"}));
  EXPECT_EQ(grid.Cells(0, 2), "3");
  EXPECT_EQ(grid.Cells(1, 2), lee->GetName());
  EXPECT_EQ(grid.Cells(ColumnOf("%Prop Load"), 2), "100");  // nothing proposed
  EXPECT_EQ(grid.Comment(ColumnOf("%Prop Load"), 0), "Percentage of proposed load (Actual Load / Proposed Load)");
  EXPECT_TRUE(grid.Comment(ColumnOf("Actual Load"), 0).startsWith("Actual load at information stage (excludes edits made in "));
  EXPECT_FALSE(grid.HasComment(ColumnOf("Title"), 0));
}

TEST_F(TeacherLists, FlagsChooseColumnsAndShowNoCommentForHiddenOnes) {
  Teacher("KIM");
  // All 19 flags are off, which leaves just the two columns that no flag controls.
  RegT->fShowDisplayFields = "0000000000000000000";
  ListTITeacherNames(&grid);
  EXPECT_EQ(Headings(), QStringList({"No", "Full Name", ""}));  // two fixed columns need one more
  for (int col = 0; col < grid.ColCount(); ++col) EXPECT_FALSE(grid.HasComment(col, 0));

  // The fifth flag, position 4, stands for field 6, the code.
  RegT->fShowDisplayFields = "00001";  // a short text hides the rest
  ListTITeacherNames(&grid);
  EXPECT_EQ(Headings(), QStringList({"No", "Full Name", "Code"}));
}

TEST_F(TeacherLists, SpareColumnsByPositionNotByCaption) {
  TTeacherTD* kim = Teacher("KIM");
  kim->SetEmail("kim@school");
  kim->fSpareField1 = "hidden";
  kim->fSpareField2 = "spare two";
  MiscTD->fTeacherSpareField2 = "Email";  // a title that repeats another heading
  // Flags 15, 16 and 17 are set, which are Email, Spare1 and Spare2.
  RegT->fShowDisplayFields = "0000000000000001110";

  ListTITeacherNames(&grid);

  EXPECT_EQ(Headings(), QStringList({"No", "Full Name", "Email", "Spare1", "Email"}));
  // Spare1 has a column but no title, so its value "hidden" must not appear. The value of Spare2
  // must stay in the last column although the caption "Email" occurs twice.
  EXPECT_EQ(grid.Rows(1).mid(2), QStringList({"kim@school", "", "spare two"}));
}

TEST_F(TeacherLists, ProposedLoadPercentage) {
  struct Case {
    int actual, proposed, percent;
  };
  // The cases lie on both sides of the rounding step: 12.05 stays 12, 12.5 becomes 13, 90.25
  // becomes 91 and an exact 100 stays 100. A zero or negative proposal gives 100 whatever the
  // actual load.
  for (const Case& c : {Case{0, 0, 100}, Case{500, -1, 100}, Case{2000, 1800, 112}, Case{1205, 10000, 12},
                        Case{1250, 10000, 13}, Case{1850, 2000, 93}, Case{1805, 2000, 91}, Case{1800, 1800, 100}})
    EXPECT_EQ(PropLoadPercent(c.actual, c.proposed), c.percent) << c.actual << " / " << c.proposed;
}

TEST_F(TeacherLists, EmptyTeacherListShowsTheMessage) {
  // The second listing runs on the grid that already holds the message from the first.
  for (auto list : {&ListTITeacherNames, &ListTITeacherSort}) {
    list(&grid);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), "No teachers have been entered.");
  }
}

TEST_F(TeacherLists, SortListsEveryTeacherAndKeepsTitledSpareColumns) {
  Teacher("KIM")->fSpareField2 = "two";
  Teacher("OUT")->fIncluded = false;
  ListTITeacherSort(&grid);
  // The 21 fields less three untitled spare columns. The excluded teacher has a row here, unlike
  // in the names list.
  EXPECT_EQ(grid.ColCount(), 18);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(6, 2), "OUT");
  EXPECT_EQ(grid.Cells(17, 0), "Email");

  MiscTD->fTeacherSpareField2 = "Room";
  ListTITeacherSort(&grid);
  // Only the second spare field has a title, so its column moves from 19 to 18 once the first is
  // deleted.
  EXPECT_EQ(grid.ColCount(), 19);
  EXPECT_EQ(grid.Cells(18, 0), "Room");
  EXPECT_EQ(grid.Cells(18, 1), "two");
  EXPECT_EQ(grid.FixedCols(), 2);
}

TEST_F(TeacherLists, FacultiesWithOwnLimits) {
  TTeacherTD* kim = Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE");
  ASSERT_TRUE(AddFacultyTD("Maths", "Maths", "", 1, 1000));
  ASSERT_TRUE(AddFacultyTD("Art", "Art", "", 2, 1000));
  TFacultyTD* maths = FacultyTDList->Item(0);
  TFacultyTD* art = FacultyTDList->Item(1);
  maths->AddTeacher(kim);
  // The maximum comes first and the minimum second, as the expected text "Min: 2.00 Max: 8.00"
  // shows.
  art->AddTeacherAndLoadLimits(kim, 800, 200);
  art->AddTeacherAndLoadLimits(lee, 1000, 0);  // the faculty's own limit: no text

  ListTITeacherFaculties(&grid);

  EXPECT_EQ(Headings(), QStringList({"No", "Teacher", "1", "2"}));
  EXPECT_EQ(grid.Rows(1), QStringList({"1", kim->NameListFormat(), maths->NameListFormat(),
                                       art->NameListFormat() + " Min: 2.00 Max: 8.00 "}));
  // LEE is only in Art, the second faculty, yet it appears in the first item column because
  // memberships are packed to the left.
  EXPECT_EQ(grid.Rows(2), QStringList({"2", lee->NameListFormat(), art->NameListFormat(), ""}));
  EXPECT_EQ(grid.FixedCols(), 2);
}

TEST_F(TeacherLists, FacultyGroupsOfEachTeacher) {
  TTeacherTD* kim = Teacher("KIM");
  Teacher("LEE");
  ListTITeacherFacultyGroups(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No faculty groups have been entered.");

  ASSERT_TRUE(AddFacultyTD("Maths", "Maths", "", 1, 0));
  FacultyTDList->Item(0)->AddTeacher(kim);
  auto* science = new TFacultyGroupTD("Science", 1, "", "Science");
  FacultyGroupTDList->Add(science);
  // KIM belongs to the group only through the Maths faculty, so this checks that membership is
  // found by way of the group's faculties.
  science->AddFaculty(FacultyTDList->Item(0));

  ListTITeacherFacultyGroups(&grid);

  EXPECT_EQ(Headings(), QStringList({"No", "Teacher", "1"}));
  EXPECT_EQ(grid.Cells(2, 1), science->NameListFormat());
  // LEE is in no group but keeps a row, with an empty item cell.
  EXPECT_EQ(grid.Cells(0, 2), "2");
  EXPECT_EQ(grid.Cells(2, 2), "");
}

}  // namespace

/*
 * Checks the record lists by filling a grid from a small model and comparing whole rows, row
 * counts and the sentences for empty results. The tests cover who deletes a handed-over container,
 * how the number column is formed, and how the two lists that depend on a current record react
 * when SetTheNumber changes it.
 */
#include "timetable/lists/supp_record_lists_td.h"

#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/unscheduled_duty_td.h"

namespace {

class SuppRecordLists : public TModelTest {
protected:
  // One grid serves all the calls of a test, so each listing also has to replace what the one
  // before left behind.
  TAdvStringGrid grid;
};

TEST_F(SuppRecordLists, HandedOverListsAreFreedOnEveryPathButNeverTheirRecords) {
  TTeacherTD* kim = Teacher("KIM");
  ListTeacherList(&grid, new QList<TTeacherTD*>, true);  // the sanitizer reports the container if kept
  EXPECT_EQ(grid.Cells(0, 0), "There are no teachers applicable to this display.");
  ListTeacherList(&grid, nullptr, true);
  EXPECT_EQ(grid.Cells(0, 0), "There are no teachers applicable to this display.");

  // This list lives on the stack, so it must be passed with FreeList false; deleting it would be
  // undefined behaviour.
  const QList<TTeacherTD*> owned = {kim};
  ListTeacherList(&grid, &owned, false);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Teacher"}));
  EXPECT_EQ(grid.Rows(1), QStringList({"1", kim->NameListFormat()}));
  // The heap copy holds the same KIM pointer: the container goes, while the record stays in the
  // teacher list.
  ListTeacherList(&grid, new QList<TTeacherTD*>(owned), true);
  EXPECT_EQ(TeacherList()->Count(), 1);
  EXPECT_EQ(grid.RowCount(), 2);

  // The list routines take different record types, so each call is wrapped in a function without
  // arguments and paired with its sentence.
  struct Case {
    std::function<void()> list;
    QString empty;
  };
  for (const Case& c : {Case{[this] { ListFacultyList(&grid, new QList<TFacultyTD*>, true); },
                             "There are no faculties applicable to this display."},
                        Case{[this] { ListClassList(&grid, new QList<TClassTD*>, true); },
                             "There are no classes applicable to this display."},
                        Case{[this] { ListClassNameList(&grid, new QList<TClassNameTD*>, true); },
                             "There are no class names applicable to this display."}}) {
    c.list();
    // The grid had two rows from the teacher listing, so a count of 1 shows that the old rows are
    // gone.
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), c.empty);
  }
}

TEST_F(SuppRecordLists, ClassesRunFromOneAndShowTheSiteOfARoomlessClassOnASiteFile) {
  TTeacherTD* kim = Teacher("KIM");
  TClassGroupTD* group = ClassGroup(RollClass("7A"), 2, 3);
  TClassTD* roomed = Class(group, ClassName("MA7"), kim, Room("R1"));
  GetMiscTD()->SetNoSites(2);
  TClassTD* roomless = Class(group, ClassName("EN7"));
  roomless->SetSiteNo(2);
  // The class created second comes first, which shows that the numbers 1 and 2 follow the
  // handed-over list.
  const QList<TClassTD*> classes = {roomless, roomed};

  ListClassList(&grid, &classes, false);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Class Group", "Class", "Teacher", "Room"}));
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "7A B", roomless->GetClassName()->NameListFormat(), "", "Site #2"}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", "7A B", roomed->GetClassName()->NameListFormat(), kim->NameListFormat(),
                                       roomed->GetRoom()->NameListFormat()}));

  // With a single site the same roomless class gives an empty room cell instead of "Site #2".
  GetMiscTD()->SetNoSites(1);
  ListClassList(&grid, &classes, false);
  EXPECT_EQ(grid.Cells(4, 1), "");
}

TEST_F(SuppRecordLists, DutiesOfTheCurrentDutysTeacher) {
  Teacher("KIM");
  Teacher("LEE");
  // Loads are in hundredths, so 50 is listed as 0.50. The order number is the count before the
  // duty is added plus one, which numbers the five duties 1 to 5.
  for (const auto& [name, teacher, load] : {std::tuple{"Bus", "KIM", 50}, std::tuple{"Gate", "LEE", 25},
                                            std::tuple{"Library", "KIM", 125}, std::tuple{"Canteen", "KIM", 0},
                                            std::tuple{"Sport", "", 0}})
    UnscheduledDutyList()->Add(new TUnscheduledDutyTD(name, "", teacher, "", load, UnscheduledDutyList()->Count() + 1));

  // Duty 3 is Library, held by KIM, who also has Bus and Canteen: three rows and the headings make
  // four.
  SetTheNumber(3, lnUnscheduledDutyTD);
  ListTIUnscheduledDutiesSuppList(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Duty", "Load"}));
  ASSERT_EQ(grid.RowCount(), 4);  // the current duty is one of the three
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "Bus", "0.50"}));
  // Gate, duty 3 - 1 = 2, belongs to LEE and is left out, so the third row carries Canteen's own
  // number 4. A load of zero is still written.
  EXPECT_EQ(grid.Rows(3), QStringList({"4", "Canteen", "0.00"}));

  // Duty 5, Sport, was added with an empty teacher code, which leads to the sentence.
  SetTheNumber(5, lnUnscheduledDutyTD);
  ListTIUnscheduledDutiesSuppList(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No teacher has been assigned this duty");
}

TEST_F(SuppRecordLists, FacultiesOfTheCurrentTeacher) {
  TTeacherTD* kim = Teacher("KIM");
  auto* maths = new TFacultyTD("Maths", 1, 2000, "", "", "MA");
  auto* art = new TFacultyTD("Art", 2, 0, "", "", "AR");
  FacultyList()->Add(maths);
  FacultyList()->Add(art);
  SetTheNumber(1, lnTeacherTD);
  ListTITeacherFacultiesSupp(&grid);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), kim->GetName() + " is assigned to no faculties");

  art->AddTeacher(kim);
  maths->_ListTeachers.Add(kim);  // a member without a load record
  // The class gives KIM a load in Maths to be worked out without a record: 4.00 below, while Art,
  // with no class, reads 0.00.
  Class(ClassGroup(RollClass("7A"), 1, 4), ClassName("MA7"), kim)->SetFaculty(maths);
  ListTITeacherFacultiesSupp(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Faculty", "Load Limit", "Actual Load"}));
  // Maths comes first although KIM joined Art first, because the rows follow the faculty list.
  EXPECT_EQ(grid.Rows(1), QStringList({"1", maths->NameListFormat(), "Nil", "4.00"}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", art->NameListFormat(), "Nil", "0.00"}));
  EXPECT_EQ(grid.Comment(2, 0), "Limit if differing from faculty default limit, otherwise faculty limit");
  EXPECT_EQ(grid.Comment(3, 0), "Teacher load taken in faculty");
}

}  // namespace

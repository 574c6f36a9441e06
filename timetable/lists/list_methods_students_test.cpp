/*
 * Checks the heading and list builders for students on the fixture's grid: one test walks the
 * name-order and middle-name settings, the other fills whole lists and compares entire rows.
 * Settings are changed in place, so later steps of a test inherit what earlier ones left.
 */
#include "timetable/lists/list_methods_students.h"

#include <gtest/gtest.h>

#include "core/grid_utils.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/list_methods_fixture_test.h"

namespace {

TEST_F(ListMethods, StudentHeadingsFollowTheNameOrderAndTheModulesSettings) {
  EXPECT_EQ(StudentNamesColHeadings(asg, false), 1);
  EXPECT_EQ(asg->Cells(1, 0), "Student");
  const struct {
    int firstNameFirst, fullMiddleName;
    QStringList headings;
  } cases[] = {
      {0, 0, {"First Name", "Middle Name", "Family Name"}},
      {1, 1, {"Family Name", "First Name", "Middle Name"}},
      {2, 0, {"Family Name", "Preferred Name", "Middle Name"}},
      {3, 2, {"Preferred Name", "Family Name"}},
      {1, 2, {"Family Name", "First Name"}},
  };
  for (const auto& c : cases) {
    RegCore->fStudentFirstNameFirst = c.firstNameFirst;
    RegCore->fStudentFullMiddleName = c.fullMiddleName;
    sgNilData(asg, "");
    // The result is the last column used, and column 0 is not a name column, so it equals the
    // number of name headings.
    EXPECT_EQ(StudentNamesColHeadings(asg, true), c.headings.size());
    EXPECT_EQ(asg->Rows(0).mid(1), c.headings);
    EXPECT_EQ(StudentFirstNameFirst, c.firstNameFirst);
  }
  RegT->fShowStudentCode = RegT->fShowStudentRollClass = RegT->fShowEmailAddress = true;
  RegT->fShowStudentSpareField2 = true;
  GetMiscTD()->fStudentSpareField1 = "Bus";
  // Both spare fields have names, but only the second is switched on here, so Sport appears and
  // Bus does not. Two name columns remain from the last case, which makes 2 + 4 = 6.
  GetMiscTD()->fStudentSpareField2 = "Sport";
  sgNilData(asg, "");
  EXPECT_EQ(StudentNamesColHeadings(asg, true), 6);
  EXPECT_EQ(asg->Rows(0).mid(1), (QStringList{"Family Name", "First Name", "Code", "Roll Class", "Email", "Sport"}));
}

TEST_F(ListMethods, StudentListFillsEachColumnUnderItsHeading) {
  ListStudentList(asg, nullptr, true, false);
  EXPECT_EQ(asg->Cells(0, 0), "There are no students in this list.");
  auto* empty = new QList<TStudentTT*>;
  ListStudentList(asg, empty, false, true);  // freed though empty
  EXPECT_EQ(asg->RowCount(), 1);

  RegT->fShowStudentCode = RegT->fShowStudentRollClass = true;
  QList<TStudentTT*> students{Student("Lee", "7A"), Student("Ng", "8B")};
  sgNilData(asg, "");
  // The last argument is false here, so the list on the stack stays the test's own.
  ListStudentList(asg, &students, true, false);
  EXPECT_EQ(asg->Rows(0), (QStringList{"No", "Family Name", "First Name", "Code", "Roll Class"}));
  EXPECT_EQ(asg->Rows(2), (QStringList{"2", "Ng", "Sam", "NG", "8B"}));
  EXPECT_EQ(asg->FixedRows(), 1);
  EXPECT_EQ(asg->FixedCols(), 1);

  sgNilData(asg, "");
  ListStudentList(asg, &students, false, false);
  EXPECT_EQ(asg->Rows(1), (QStringList{"1", students[0]->NameFull()}));
}

}  // namespace

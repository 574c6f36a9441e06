/*
 * Tests the report screens through their installed routine names, as the frame would call them,
 * and not through the functions directly. Each test sets the current task, fills the grid by hand
 * where a click needs cells, and then reads the global state left behind: the selection label's
 * kind, the current numbers, the chosen class and the pane's visibility.
 */
#include "daily/lists/dr_report_units.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/the_number.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reg_d.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_td.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/grid/supp_list_form.h"

namespace {

// Day 1 of three periods: AL teaches maths (7A) at periods 1 and 2; BO is free.
class ReportUnits : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    InstallReportUnitsDO();
    al = Teacher("AL");
    // BO has no lesson but makes a second teacher, so that number 2 can be selected in the click
    // tests.
    Teacher("BO");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2});
    Build();
  }
  void FormatDisplayOf(TTaskDO ATask) {
    Task(ATask);
    // Drops the labels of the task before, so a label found afterwards was made by the task under
    // test.
    HeaderF->FreeObjects();
    ASSERT_TRUE(CallTaskRoutine<void()>(QString::fromLatin1(UnitOf(ATask)) + ".FormatDisplay"));
  }
  // All the installed units run the same code, so the default name serves any task not listed,
  // such as the uncounted replacements.
  static const char* UnitOf(TTaskDO ATask) {
    switch (ATask) {
      case DRTeacherTimetables:
      case DRTeacherSummary: return "DRTeacherReportsUnit";
      case DRMasterTimetables: return "DRMasterTimetablesUnit";
      case DIViewFileData:
      case DIViewTimetableData: return "DIViewFileDataUnit";
      case DIStudentList: return "DIStudentListUnit";
      case DRStudentTimetables:
      case DRStudentLessonChanges: return "DRStudentReportsUnit";
      default: return "DRFileStatisticsUnit";
    }
  }
  void Click(int ACol, int ARow) {
    // The task is read back from the project, so it has to be set before a click is sent.
    ASSERT_TRUE(CallTaskRoutine<void(int, int)>(QString::fromLatin1(UnitOf(TTaskDO(Project->fTaskDO))) + ".sgClick",
                                                ACol, ARow));
  }

  TTeacherDO* al = nullptr;
  TClassTD* maths = nullptr;
};

// The tasks follow one another on the same header, so each expected label kind also shows that the
// previous one was replaced.
TEST_F(ReportUnits, EachTaskSetsUpItsHeaderBeforeItsList) {
  FormatDisplayOf(DRTeacherTimetables);
  EXPECT_EQ(Selected1ListType, ltTeacherDO);
  FormatDisplayOf(DRMasterTimetables);
  EXPECT_EQ(Selected1ListType, ltRollClassDO);
  FormatDisplayOf(DIStudentList);
  EXPECT_EQ(Selected1ListType, ltStudentDO);

  FormatDisplayOf(DRTeacherSummary);
  EXPECT_TRUE(HeaderF->lblLegend);

  FormatDisplayOf(DIViewFileData);
  ASSERT_TRUE(HeaderF->lbl1);
  EXPECT_EQ(HeaderF->lbl1->text(), kDOFileDataExportLabel);
  FormatDisplayOf(DIViewTimetableData);
  EXPECT_EQ(HeaderF->lbl1->text(), kDOTimetableDataExportLabel);

  // The student timetables let go of the lesson-changes class of the supplementary list.
  TheClassDOObj = maths;
  FormatDisplayOf(DRStudentTimetables);
  EXPECT_EQ(TheClassDOObj, nullptr);
}

// The summary's numbers are the emergency teachers' while the radio group shows them.
TEST_F(ReportUnits, TeacherSummaryClickMakesTheShownKindCurrent) {
  // The count is read before the new teacher joins the list, so E1 gets number 1 and E2 number 2.
  for (const char* code : {"E1", "E2"})
    EmergencyTeacherList()->AddEmergencyTeacher(
        new TEmergencyTeacherDO("Relief", code, "", code, "", "", "", "", "", "", "", "", "", "", "", 0,
                                EmergencyTeacherList()->Count() + 1));
  Task(DRTeacherSummary);
  // A known starting number for the daily teacher, which the first click must leave at 1.
  SetTheNumber(1, lnTeacherDO);
  Grid()->SetRowCount(3);
  Grid()->SetColCount(4);
  Grid()->SetCells(0, 2, "2");
  // The same cell is clicked under both settings; only the radio index decides which kind of
  // teacher becomes number 2.
  RegD()->fDRShowTeacherTypeIndex = 1;
  Click(2, 2);
  EXPECT_EQ(GetTheNumber(lnEmergencyTeacherDO), 2);
  EXPECT_EQ(GetTheNumber(lnTeacherDO), 1);
  RegD()->fDRShowTeacherTypeIndex = 0;
  Click(2, 2);
  EXPECT_EQ(GetTheNumber(lnTeacherDO), 2);
}

TEST_F(ReportUnits, StudentLessonChangesClickChoosesThePeriodAndClassOfACount) {
  Task(DRStudentLessonChanges);
  Grid()->SetRowCount(2);
  Grid()->SetColCount(8);
  // Column 0 holds the period code with its load, columns 1 and 2 the roll class and class codes.
  // Columns 3, 4 and 5 offer a count, a zero and a text to click on.
  const QStringList cells = {PeriodList()->Item(1)->GetCode() + " (1.00)", "7A", "MA", "3", "0", "x", "", ""};
  for (int col = 0; col < cells.size(); ++col) Grid()->SetCells(col, 1, cells[col]);
  Click(3, 1);
  EXPECT_EQ(TheClassDOObj, maths);
  EXPECT_EQ(ThePeriodTDObj(), PeriodList()->Item(1));
  // A zero or a text hides the pane.
  for (int col : {4, 5}) {
    ASSERT_TRUE(GetSuppList());
    // Shown again before each click, so that finding it hidden proves the click hid it.
    GetSuppList()->show();
    Click(col, 1);
    EXPECT_TRUE(GetSuppList()->isHidden()) << col;
  }
}

// Row 3 is clicked, but neither it nor row 2 has a number, so the search has to climb to the 2 in
// row 1.
TEST_F(ReportUnits, UncountedReplacementsClickTakesTheNearestNumberAbove) {
  Task(DRTeacherUnCountedRepsCycle);
  Grid()->SetRowCount(4);
  Grid()->SetColCount(3);
  Grid()->SetCells(0, 1, "2");
  Grid()->SetCells(0, 2, "");
  Click(1, 3);
  EXPECT_EQ(GetTheNumber(lnTeacherDO), 2);
}

}  // namespace

// Road tests of the report lists on the sample school.
#include <gtest/gtest.h>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "core/global_values.h"
#include "timetable/lists/display_td.h"
#include "timetable/lists/master_timetables_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/screens/tr_timetable_statistics_unit.h"
#include "timetable/lists/supp_lists_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/supp_list_form.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

class ReportListsTask : public TSampleTaskTest {
protected:
  QString Cell(int c, int r) const { return Asg()->Cells(c, r); }
  int RowOf(int col, const QString& text) const {
    for (int r = 0; r < Asg()->RowCount(); ++r)
      if (Asg()->Cells(col, r) == text) return r;
    return -1;
  }
};

TEST_F(ReportListsTask, TheMasterTimetableHoldsEachRollClassInItsOwnRows) {
  for (bool allDays : {false, true}) {
    SCOPED_TRACE(allDays);
    RegT->fAllDaysOnPageMasterTT = allDays;
    Show(TRMasterTimetables);
    // With all days shown there is one more column on the left, so the labels move to column 1 and
    // the classes begin at column 2.
    const int labelCol = allDays ? 1 : 0;
    // The sample has six roll classes, so this asks for the heading and at least one row for each.
    ASSERT_GT(Asg()->RowCount(), 6);
    // Every class written in a roll class's rows belongs to a class group of that roll class.
    int written = 0;
    for (int r = 1; r < Asg()->RowCount(); ++r) {
      const TRollClassTD* rc = MasterTimetableRollClassOfRow(Asg(), r);
      // Each period takes three columns, and the class stands in the first of them.
      for (int c = labelCol + 1; c < Asg()->ColCount(); c += 3) {
        const QString subject = Cell(c, r);
        if (subject.isEmpty()) continue;
        // A row may belong to no roll class as long as nothing is written in it.
        ASSERT_NE(rc, nullptr) << r;
        bool own = false;
        for (const TClassGroupTD* cg : ClassGroupList()->Records())
          if (cg->GetRollClass() == rc)
            for (const TClassTD* cls : cg->ListClasses())
              own = own || subject.startsWith(TClassNameTD::ClassOrSubjectOf(cls->GetClassName()));
        EXPECT_TRUE(own) << subject.toStdString() << " in the rows of " << rc->GetCode().toStdString();
        ++written;
      }
    }
    // One entry per class and allocated period of the days shown.
    int expected = 0;
    // Counted from the allocations and not from the grid, so a class that is left out or written
    // twice shows up as a difference from the cells counted above.
    for (const TClassGroupTD* cg : ClassGroupList()->Records())
      for (const TPeriodAllocatedTD* a : cg->GetGroup()->_ListPeriodsAllocated)
        if (allDays || a->GetPeriod()->fDay == TheDayTDObj()) expected += cg->ListClasses().Count();
    EXPECT_EQ(written, expected);
    // All days together give 90, the same as the Class Periods of the file statistics. A single
    // day must give fewer, which shows that the setting really changed the display.
    EXPECT_EQ(allDays, expected == 90);
  }
}

TEST_F(ReportListsTask, TeacherLoadsAndFileStatistics) {
  // As entered: 5.00 per class group taught, the meeting 1.00 for T1-T3, the yard duty 0.25 for T4.
  auto loads = [&](int ACol) {
    QStringList texts;
    for (int r = 1; r < Asg()->RowCount(); ++r)
      if (!Cell(0, r).isEmpty()) texts << Cell(1, r) + " " + Cell(ACol, r);
    return texts.join(", ").toStdString();
  };
  Show(TITeacherLoads);
  // T1 has three class groups at 5.00 and the meeting, 16.00; T3 has two and the meeting, 11.00;
  // T4 has two and the yard duty, 10.25.
  EXPECT_EQ(loads(3), "T1 16.00, T2 16.00, T3 11.00, T4 10.25, T5 10.00, T6 10.00, T7 10.00, T8 10.00");
  // As taught: the teacher edit gives one period of T1's to T2.
  Show(TRTeacherLoads);
  EXPECT_EQ(loads(3), "T1 15.00, T2 17.00, T3 11.00, T4 10.25, T5 10.00, T6 10.00, T7 10.00, T8 10.00");
  Show(TRFileStatistics);
  QStringList stats;
  for (int r = 1; r < Asg()->RowCount(); ++r) stats << Cell(0, r) + "=" + Cell(1, r);
  // Each text must match a whole line, so Classes=18 can't be met by the line for roll classes.
  // The meeting loads of 3.00 are the 1.00 of each of T1, T2 and T3.
  for (const char* count : {"Days=5", "Periods in Cycle=30", "Teachers=8", "Rooms=6", "Roll Classes=6", "Classes=18",
                            "Class Names=10", "Class Periods=90", "Multi Roll Class Groups=1", "Meetings=1",
                            "Teachers at Meetings=3", "Yard Duty Areas=1", "Year Levels=3", "Meeting Loads=3.00",
                            "Yard Duty Loads=0.25", "Linked Student Files=1"})
    EXPECT_TRUE(stats.contains(count)) << count;
  EXPECT_EQ(stats.size(), 40);
}

TEST_F(ReportListsTask, EveryListIsWrittenAndTheFullTeacherLoadsAddUp) {
  EXPECT_TRUE(PendingTimetableLists().isEmpty());
  // As entered, each teacher's full load is the load the teacher loads list gives.
  RegT->fTRStatisticsInfoStage = true;
  // Figures already counted are dropped after the stage is set, so that the list counts them again
  // as entered. They are dropped once more at the end, leaving none of them to later displays.
  TRTimetableStatisticsUnit::FreeStatisticsDictionaries();
  Show(TRTeacherStatistics);
  QStringList full;
  // The last row has no figure in this column, which is why the expected text ends in a blank
  // after Total/Average.
  for (int r = 1; r < Asg()->RowCount(); ++r) full << Cell(1, r) + " " + Cell(13, r);
  EXPECT_EQ(full.join(", ").toStdString(),
            "T1 16.00, T2 16.00, T3 11.00, T4 10.25, T5 10.00, T6 10.00, T7 10.00, T8 10.00, Total/Average ");
  TRTimetableStatisticsUnit::FreeStatisticsDictionaries();
}

TEST_F(ReportListsTask, TheSupplementaryPaneFollowsTheTaskAndTheCell) {
  TAdvStringGrid* pane = GetSuppListAsg();
  ASSERT_NE(pane, nullptr);
  // Makes the first teacher and the first roll class the current ones, since the titles expected
  // below are built from them.
  SetTheNumber(1, lnTeacherTD);
  SetTheNumber(1, lnRollClassTD);
  const QString t1 = TheTeacherTDObj()->NameListFormat();
  struct Case {
    TTaskTD task;
    QString heading, title;
  } cases[] = {
      {TITeacherNames, "Roll Class", "Teacher Allotments:  " + t1},
      {TRIndividualTeacherTimetables, "Class / Duty", "Teacher Loads: " + t1},
      {TRTeacherLoads, "Class/Duty", "Teacher Load: " + t1},
      {TRTeacherStatistics, "Roll Class", "Class List: " + t1},
      {TRRollClassStatistics, "Group (Row)", "Roll Class: " + TheRollClassTDObj()->GetCode()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.task);
    Show(k.task);
    GetSuppList()->show();
    TheSuppListAsgTD(pane);
    // Asks whether the pane would show if its parent did, so the answer does not depend on a
    // window being on the screen.
    EXPECT_TRUE(GetSuppList()->isVisibleTo(GetSuppList()->parentWidget()));
    EXPECT_EQ(pane->Cells(0, 0), k.heading);
    EXPECT_EQ(TheSuppListTitleTD(false), k.title);
  }
  // A task without a list hides the pane.
  Show(TRMasterTimetables);
  // Shown first, so that the pane can only be hidden because the call that follows hid it.
  GetSuppList()->show();
  TheSuppListAsgTD(pane);
  EXPECT_FALSE(GetSuppList()->isVisibleTo(GetSuppList()->parentWidget()));
  // While a print runs the titles keep the print's cell.
  Show(TPEditTimetable);
  GlobalActivePrint = true;
  GlobalColumn = 4;  // 4 mod 3: the class
  SetTheNumber(1, lnClassNameTD);
  EXPECT_EQ(TheSuppListTitleTD(false), "Class Timetable: " + TheClassNameTDObj()->NameListFormat());
  // The flag is global and would otherwise make later titles follow the print's cell.
  GlobalActivePrint = false;
}

}  // namespace

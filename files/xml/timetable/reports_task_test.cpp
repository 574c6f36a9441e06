// Road tests of the report and check displays on the sample school: the header of each report, the
// colours of the master timetable and the students' warning.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>

#include "files/xml/timetable/linked_options_file_test.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/master_timetables_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/teacher_td.h"
#include "core/number_date_utils.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/screens/tr_master_timetables_unit.h"
#include "timetable/screens/tr_report_units.h"
#include "ui/frame/task_routines.h"

namespace {

constexpr TColor kDefault = TColor(0x123456);

class ReportsTask : public TSampleTaskTest {
protected:
  // The 9SCI group, its first class group given a colour of its own, and the day of its first period.
  void SetUp() override {
    TSampleTaskTest::SetUp();
    ASSERT_EQ(MRCGList()->Count(), 1);  // 9SCI
    TMRCGTD* mrcg = MRCGList()->Item(0);
    fFirst = mrcg->_ListClassGroups.First();
    for (TClassGroupTD* member : mrcg->_ListClassGroups) {
      member->SetColourNo(12);
      fRollClasses << member->GetRollClass();
    }
    fGroup = fFirst->GetGroup();
    ASSERT_TRUE(fGroup && fGroup->IfAllocated());
    fPeriod = fGroup->_ListPeriodsAllocated.First()->GetPeriod();
    SetTheNumber(fPeriod->GetDay()->GetOrderNo(), lnDayTD);
  }
  // Every class cell of the day's grid: coloured as the group exactly in its roll classes' rows of its period.
  void ExpectOnlyTheGroupColoured(bool AColoured) {
    const TColor brush = QColorToColor(fFirst->Colour(true));
    const TColor font = QColorToColor(fFirst->Colour(false));
    ASSERT_NE(brush, kDefault);
    int coloured = 0;
    for (int r = 1; r < Asg()->RowCount(); ++r)
      for (int c = 1; c < Asg()->ColCount(); ++c) {
        const bool ours = AColoured && fRollClasses.contains(MasterTimetableRollClassOfRow(Asg(), r)) &&
                          (c - 1) / 3 + 1 == fPeriod->GetPeriodNo();
        const TColor got = BrushColorTD(Asg(), c, r, Asg()->Cells(c, r), kDefault);
        EXPECT_EQ(got, ours ? brush : kDefault) << c << "," << r;
        if (ours) EXPECT_EQ(FontColorTD(Asg(), c, r, Asg()->Cells(c, r), got), font) << c << "," << r;
        coloured += ours ? 1 : 0;
      }
    EXPECT_EQ(coloured > 0, AColoured);
  }

  TClassGroupTD* fFirst = nullptr;
  TGroupTD* fGroup = nullptr;
  TPeriodTD* fPeriod = nullptr;
  QList<const TRollClassTD*> fRollClasses;
};

TEST_F(ReportsTask, TheMasterTimetableColoursTheCellsOfItsMultiRollClassGroup) {
  Show(TRMasterTimetables);
  ASSERT_NE(HeaderF->lblSelected2, nullptr);
  EXPECT_TRUE(HeaderF->lblSelected2->text().startsWith("Roll Classes selected"));
  ExpectOnlyTheGroupColoured(true);

  // Year levels in place of roll classes: the rows of year level 9 still find their roll classes.
  RegT->fYearLevelMasterTT = true;
  Show(TRMasterTimetables);
  ExpectOnlyTheGroupColoured(true);

  // With all days shown nothing is coloured.
  RegT->fYearLevelMasterTT = false;
  RegT->fAllDaysOnPageMasterTT = true;
  Show(TRMasterTimetables);
  ExpectOnlyTheGroupColoured(false);

  // The colour is the file's: it comes back with it.
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(MRCGList()->Item(0)->_ListClassGroups.First()->GetColourNo(), 12);
}

TEST_F(ReportsTask, GetRCCountsTheClassRowsOfTheYearLevelsIncludedRollClasses) {
  const TYearLevelTD* year = fFirst->GetRollClass()->GetYearLevel();
  ASSERT_NE(year, nullptr);
  QList<TRollClassTD*> ofYear;
  for (TRollClassTD* rc : RollClassList()->Records())
    if (rc->GetYearLevel() == year) ofYear << rc;
  ASSERT_GE(ofYear.size(), 2);
  const int firstRows = ofYear[0]->GetClassRows();
  ASSERT_GT(firstRows, 0);
  using TRMasterTimetablesUnit::GetRC;
  EXPECT_EQ(GetRC(year, 1), ofYear[0]);
  EXPECT_EQ(GetRC(year, firstRows), ofYear[0]);
  EXPECT_EQ(GetRC(year, firstRows + 1), ofYear[1]);
  int all = 0;
  for (const TRollClassTD* rc : ofYear) all += rc->GetClassRows();
  EXPECT_EQ(GetRC(year, all + 1), nullptr);
  // An excluded roll class has no rows on the display.
  ofYear[0]->fIncluded = false;
  EXPECT_EQ(GetRC(year, 1), ofYear[1]);
}

TEST_F(ReportsTask, StudentReportsWarnWhileALinkedFileIsAbsentOrTheDataCheckHasAnAlert) {
  // The sample's options file written beside the copy, and a second link to a file that is not there.
  const QString folder = QFileInfo(fFile).absolutePath();
  WriteLinkedOptionsFile(folder + "/Options 2026.sof9", "Student");
  ASSERT_TRUE(Open());
  ASSERT_FALSE(StudentFileTDList->FileAbsent());
  StudentFileTDList->Add(new TStudentFileTD(folder + "/Missing.sof9", QString(), QString(), QString(), 2));
  ASSERT_TRUE(StudentFileTDList->FileAbsent());
  const auto label1 = [] { return HeaderF->lbl1 ? HeaderF->lbl1->text() : QString(); };
  for (TTaskTD task : {TRStudentTimetables, TRTeacherClassLists, TRAllClassLists}) {
    SCOPED_TRACE(int(task));
    Show(task);
    EXPECT_EQ(label1(), "One or more student files are absent (see " + BranchLabelFromTaskTD(TIStudentFiles) +
                            ") \u2013 data from linked student files will not be updated until all files are present");
  }
  Show(TRTeacherTimetables);
  EXPECT_EQ(label1(), QString());
  EXPECT_NE(HeaderF->lblSelected2, nullptr);

  StudentFileTDList->DeleteAndFree(StudentFileTDList->LastItem());
  Show(TRStudentTimetables);
  EXPECT_EQ(label1(), StudentCheckAlertActiveTD ? "Refer to task " + BranchLabelFromTaskTD(TIStudentDataCheck) +
                                                      " for important information on student data that requires "
                                                      "attention."
                                                : QString());
}

// As taught, the teacher and roll-class statistics follow an allocation taken away, also after saving and
// reopening.
TEST_F(ReportsTask, TheStatisticsFollowAChangedAllocation) {
  RegT->fTRStatisticsInfoStage = false;
  const TTeacherTD* teacher = fFirst->_ListClasses.First()->GetTeacher();
  ASSERT_NE(teacher, nullptr);
  const QString teacherNo = QString::number(teacher->GetOrderNo());
  const QString rollClassNo = QString::number(fFirst->GetRollClass()->GetOrderNo());
  // Column 3 (teaching load, class load) of the row whose order number is given.
  const auto load = [&](TTaskTD ATask, const QString& ANo) {
    Show(ATask);
    for (int r = 1; r < Asg()->RowCount(); ++r)
      if (Asg()->Cells(0, r) == ANo) return DecimalRead(Asg()->Cells(3, r));
    ADD_FAILURE() << "no row " << ANo.toStdString();
    return -1;
  };
  const int teaching = load(TRTeacherStatistics, teacherNo);
  const int classLoad = load(TRRollClassStatistics, rollClassNo);
  ASSERT_GT(teaching, 0);
  ASSERT_GT(classLoad, 0);

  fGroup->DeletePeriodObjAllocated(fPeriod);
  const int teachingAfter = load(TRTeacherStatistics, teacherNo);
  const int classLoadAfter = load(TRRollClassStatistics, rollClassNo);
  EXPECT_LT(teachingAfter, teaching);
  EXPECT_LT(classLoadAfter, classLoad);

  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(load(TRTeacherStatistics, teacherNo), teachingAfter);
  EXPECT_EQ(load(TRRollClassStatistics, rollClassNo), classLoadAfter);
}

}  // namespace

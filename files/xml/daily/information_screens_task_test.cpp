// The information screens on the sample file: each edit saved and found again after reopening.
#include "core/project.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/di_reasons_unit.h"
#include "daily/lists/di_teacher_details_unit.h"
#include "daily/lists/di_timetable_days_unit.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_do.h"
#include "daily/processing/calendar_dialogs_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

class TSampleInformationScreensTest : public TSampleDailyTest {
protected:
  void TearDown() override {
    FreeDISetTimetableDaysF();
    TSampleDailyTest::TearDown();
  }
  bool SaveAndReopen() {
    if (!TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate())) return false;
    return Open();
  }
};

TEST_F(TSampleInformationScreensTest, ADeletedAbsenceReasonAndItsActivitiesStayGone) {
  ASSERT_GT(AbsenceReasonDOList->Count(), 0);
  Project->fTaskDO = DITeacherAbsenceReasons;
  ListDIAbsenceReasons(GetAsg());
  GetAsg()->SetRow(1);
  const QString code = AbsenceReasonDOList->Items(0)->GetCode();
  const int count = AbsenceReasonDOList->Count();
  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteAbsenceReason();
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(AbsenceReasonDOList->Count(), count - 1);
  EXPECT_EQ(AbsenceReasonDOList->ObjectFromCode(code), nullptr);
  for (int i = 0; i < TeacherActivityDOList->Count(); ++i)
    EXPECT_NE(TTeacherActivityDO::GetAbsenceReason(TeacherActivityDOList->Item(i)) ?
                  TTeacherActivityDO::GetAbsenceReason(TeacherActivityDOList->Item(i))->GetCode() : QString(),
              code);
}

TEST_F(TSampleInformationScreensTest, ASetDayAndATeachersPriorityAreKept) {
  Project->fTaskDO = DITimetableDays;
  ListDITimetableDays(GetAsg());
  GetAsg()->SetCol(3);
  GetAsg()->SetRow(2);  // the Wednesday of the second week
  const int date = CalDO->DateFromDayAndWeekGrid(GetAsg(), 3, 2);
  ASSERT_NE(date, 0);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TDISetTimetableDaysF*>(request.form);
    form->cbbSetTimetableDays->setCurrentIndex(0);
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  Responder().Answer(mrOk);
  DITimetableDaysUnit::SetTimetableDays();
  ASSERT_NE(CalDO->ListStartDates().Find(date), nullptr);

  Project->fTaskDO = DITeacherDetails;
  ListDITeacherDetails(GetAsg());
  const QString teacherCode = GetAsg()->Cells(4, 1);
  DITeacherDetailsUnit::EditApply(9, 1, "42");
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  const TStartDate* setDay = CalDO->ListStartDates().Find(date);
  ASSERT_NE(setDay, nullptr);
  EXPECT_EQ(CalDO->DayFromDate(date), DayList()->Item(0));
  TTeacherDO* teacher = AsTeacherDO(static_cast<TTeacherTD*>(TeacherList()->ObjectFromCode(teacherCode)));
  ASSERT_NE(teacher, nullptr);
  EXPECT_EQ(teacher->fPriority, 42);
}

}  // namespace

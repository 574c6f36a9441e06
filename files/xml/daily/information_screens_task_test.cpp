// The information screens on the sample file: each edit saved and found again after reopening.
#include "core/project.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/di_reasons_unit.h"
#include "daily/lists/di_teacher_details_unit.h"
#include "daily/lists/di_timetable_days_unit.h"
#include "daily/lists/di_unsupervised_classes_unit.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/processing/calendar_dialogs_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

namespace {

class TSampleInformationScreensTest : public TSampleDailyTest {
protected:
  void TearDown() override {
    FreeDISetTimetableDaysF();
    FreeIncludeExcludeForms();
    FreeNamePickF();
    TSampleDailyTest::TearDown();
  }
  bool SaveAndReopen() {
    if (!TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate())) return false;
    return Open();
  }
  static int Column(const QString& heading) {
    for (int col = 0; col < GetAsg()->ColCount(); ++col)
      if (GetAsg()->Cells(col, 0) == heading) return col;
    return -1;
  }
  // The reason R5 is made unavailable with at period 4 of the active day; empty for none.
  static QString RoomReasonAtPeriod4() {
    auto* r5 = dynamic_cast<TRoomDO*>(RoomList()->ItemFromCode("R5"));
    if (!r5) return "no R5";
    for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
      if (!e->GetYardDutySession() && e->GetPeriod()->GetPeriodNo() == 4 && e->Day() == CalDO->ActiveDay()) {
        const TRoomStatusDO* status = r5->RoomStatus(e);
        return status ? TBaseName::CodeOf(status->GetAvailabilityReason()) : QString();
      }
    return "no period 4";
  }
};

TEST_F(TSampleInformationScreensTest, EmergencyTeacherEditsUnsupervisedClassesAndADeletedRoomReasonAreKept) {
  ASSERT_TRUE(SetDateData(false, Day(1, 7)));
  ASSERT_EQ(RoomReasonAtPeriod4(), "REP");
  Project->fTaskDO = DIRoomAvailabilityReasons;
  ListDIRoomAvailabiltyReasons(GetAsg());
  GetAsg()->SetRow(1);
  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteAvailabilityReason();
  EXPECT_EQ(RoomReasonAtPeriod4(), "");

  Project->fTaskDO = DIEmergencyTeacherDetails;
  ListDIEmergencyTeacherDetails(GetAsg());
  ASSERT_EQ(GetAsg()->Cells(Column("Code"), 1), "EM1");
  Responder().Answer(mrOk);
  EXPECT_FALSE(DIEmergencyTeacherDetailsUnit::ValidateEmergencyTeacherCode(TeacherList()->Item(0)->GetCode()));
  DIEmergencyTeacherDetailsUnit::EditApply(Column("Code"), 1, "EMX");
  DIEmergencyTeacherDetailsUnit::EditApply(Column("Family Name"), 1, "Relieved");

  Project->fTaskDO = DIUnsupervisedClasses;
  const TRollClassTD* rollClass = RollClassList()->Item(0);
  Responder().AnswerWith([rollClass](const TModalRequest& request) {
    auto& form = *static_cast<TNamePickF*>(request.form);
    form.cbNamePickClick(int(form.Entries().indexOf(rollClass->NameFormat(form.NameFormat()))));
    return TModalReply{mrOk, false, {}};
  });
  Responder().AnswerWith([](const TModalRequest& request) {
    static_cast<TIncludeExcludeF*>(request.form)->BitBtnIncludeAllClick();
    return TModalReply{mrOk, false, {}};
  });
  DIUnsupervisedClassesUnit::AddClass();
  const int classes = UnsupervisedClassDOList->Count();
  ASSERT_GT(classes, 0);
  const QString rollCode = rollClass->GetCode();

  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  ASSERT_TRUE(SetDateData(false, Day(1, 7)));
  EXPECT_TRUE(RoomAvailabilityReasonDOList->IsEmpty());
  EXPECT_EQ(RoomReasonAtPeriod4(), "");
  ASSERT_EQ(EmergencyTeacherDOList->Count(), 2);
  EXPECT_EQ(EmergencyTeacherDOList->Item(0)->GetCode(), "EMX");
  EXPECT_EQ(EmergencyTeacherDOList->Item(0)->GetFamilyName(), "Relieved");
  EXPECT_TRUE(EmergencyTeacherDOList->IsEmergencyTeacher("EMX"));
  ASSERT_EQ(UnsupervisedClassDOList->Count(), classes);
  for (const TClassTD* cls : *UnsupervisedClassDOList)
    EXPECT_EQ(TBaseName::CodeOf(cls->GetClassGroup()->GetRollClass()), rollCode);
}

TEST_F(TSampleInformationScreensTest, ADeletedPreviousTeacherLeavesTheArchive) {
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  ASSERT_NE(PreviousTeacherDOList->TeacherFromCode("T8"), nullptr);
  Project->fTaskDO = DIPreviousTeacherDetails;
  ListDIPreviousTeacherDetails(GetAsg());
  GetAsg()->SetRow(PreviousTeacherDOList->OrderNoObject(PreviousTeacherDOList->TeacherFromCode("T8")));
  Responder().Answer(mrYes);
  DeleteRecord(true);
  EXPECT_EQ(PreviousTeacherDOList->TeacherFromCode("T8"), nullptr);
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  EXPECT_EQ(PreviousTeacherDOList->TeacherFromCode("T8"), nullptr);
}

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
  Responder().Answer(mrYes);  // 19 January holds stored data: go ahead
  Responder().Answer(mrOk);
  DITimetableDaysUnit::SetTimetableDays();
  EXPECT_TRUE(Responder().Texts().join("\n").contains(FormattedDateFromDate(Day(1, 19))));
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

// The stored dates the closure moves are named in the question; No changes nothing, Yes closes and it is kept.
TEST_F(TSampleInformationScreensTest, AClosureAsksNamingTheStoredDatesItMovesAndIsKept) {
  Project->fTaskDO = DITimetableDays;
  ListDITimetableDays(GetAsg());
  GetAsg()->SetCol(3);
  GetAsg()->SetRow(2);
  const int closed = CalDO->DateFromDayAndWeekGrid(GetAsg(), 3, 2);
  ASSERT_EQ(closed, Day(1, 14));
  Responder().Answer(mrNo);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_TRUE(Responder().LastText().contains(FormattedDateFromDate(Day(1, 19)))) << Responder().LastText().toStdString();
  EXPECT_FALSE(Responder().LastText().contains(FormattedDateFromDate(Day(1, 7))));
  EXPECT_FALSE(CalDO->IfClosureDate(closed));
  Responder().Answer(mrYes);
  DITimetableDaysUnit::ClosureDay();
  ASSERT_TRUE(CalDO->IfClosureDate(closed));
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(CalDO->ListClosureDates(), QList<TDate>{closed});
}

}  // namespace

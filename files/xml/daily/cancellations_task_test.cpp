// Lesson and yard-duty cancellations on the sample file: each made through its screen, found changed by the
// save check, and found again with its statistics after saving and reopening.
#include "core/project.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/lists/dp_cancel_lessons_unit.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

class TSampleCancellationsTest : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    InstallCancelLessonsUnits();
    // SaveAndReopen turns the same two flags off again after Open, so the tests do not depend on
    // the settings outlasting a reopening.
    RegD()->fDPCancelLessonMRCGWarn = false;
    RegD()->fDPCancelLessonCompositeWarn = false;
    // PickFirstReason and the tests use the first reason, so an empty list has to stop the test
    // here.
    ASSERT_GT(CancelReasonDOList->Count(), 0);
  }
  void TearDown() override {
    FreeNamePickF();
    TSampleDailyTest::TearDown();
  }
  bool SaveAndReopen() {
    if (!TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate())) return false;
    if (!Open()) return false;
    RegD()->fDPCancelLessonMRCGWarn = false;
    RegD()->fDPCancelLessonCompositeWarn = false;
    return true;
  }
  // This must be called before the cancelling call, since the answer is given while the pick form
  // is open. The entry is found by formatting the reason's name in the form's own format, so its
  // position in the form does not matter.
  static void PickFirstReason() {
    Responder().AnswerWith([](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      form.cbNamePickClick(int(form.Entries().indexOf(CancelReasonDOList->Items(0)->NameFormat(form.NameFormat()))));
      return TModalReply{mrOk, false, {}};
    });
  }
  // The first lesson of the grid, in an MRCG or not as asked, whose teacher is at school and has no other
  // lesson there, and that nothing cancels yet.
  static bool SelectPlainLesson() {
    TAdvStringGrid* asg = GetAsg();
    ListDPCancelLessons(asg);
    // A period takes three columns with the lesson in the first: columns 1, 4 and 7 give (1 + 2) /
    // 3 = 1, (4 + 2) / 3 = 2 and (7 + 2) / 3 = 3.
    for (int col = 1; col < asg->ColCount(); col += 3)
      for (int row = 1; row < asg->RowCount(); ++row) {
        TPeriodTD* period = PeriodObjFromPeriodNoInDAYList((col + 2) / 3);
        TClassTD* lesson = ClassObjFromPeriodAndClassRow(period, row);
        TTeacherDO* teacher = lesson ? AsTeacherDO(lesson->TeacherFromPeriod(period)) : nullptr;
        TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(period);
        // The teacher is tested first because the absence query below calls a method on it; an
        // empty cell gives no lesson and therefore no teacher.
        if (!teacher || ClassCancelReasonObjFromClassAndPeriod(lesson, period, true) || lesson->TeacherShareAll()) continue;
        const std::unique_ptr<TAbsenceStatus> absence = teacher->AbsenceStatus(session);
        if (TAbsenceStatus::GetAbsenceReason(absence.get())) continue;
        asg->SetRow(row);
        asg->SetCol(col);
        return true;
      }
    return false;
  }
  // Codes and a number are kept instead of pointers, so a lesson noted before saving can be
  // matched against objects read afterwards.
  struct TLesson {
    QString groupRow, period, teacher;
    int load = 0;
  };
  // The selected cell must hold a lesson with a teacher, as SelectPlainLesson ensures; nothing
  // here is tested for null.
  static TLesson Selected() {
    const TAdvStringGrid* asg = GetAsg();
    TPeriodTD* period = PeriodObjFromPeriodNoInDAYList((asg->Col() + 2) / 3);
    TClassTD* lesson = ClassObjFromPeriodAndClassRow(period, asg->Row());
    return {lesson->GroupRowID(), period->GetCode(), lesson->TeacherFromPeriod(period)->GetCode(),
            PeriodYardDutyObjFromPeriodObjInDAYList(period)->Load()};
  }
  static bool Stored(const TLesson& ALesson) {
    // The first record matching both the group row and the period decides, and it counts as stored
    // only if it carries a reason.
    for (const TClassCancellationDO* c : *ClassCancellationDOList)
      if (c->fClass->GroupRowID() == ALesson.groupRow && c->fPeriod->GetCode() == ALesson.period) return c->fCancelReason;
    return false;
  }
  static int InLieu(const QString& ACode) { return TeacherStatistics()->GetTeachersInLieu(ACode); }
};

TEST_F(TSampleCancellationsTest, ALessonCancellationGivesInLieuCreditAndSurvivesSavingAndReopening) {
  Project->fTaskDO = DPCancelLessons;
  // Nothing may be waiting to be saved at the start, or the later positive answer would not prove
  // that the cancellation was noticed.
  ASSERT_FALSE(IfSave());
  ASSERT_TRUE(SelectPlainLesson());
  const TLesson lesson = Selected();
  // The teacher may already have credit, so the change is measured from here: a credit of 2 and a
  // load of 1 must give 3.
  const int credit = InLieu(lesson.teacher);
  PickFirstReason();
  DPCancelLessonsUnit::CancelClass();
  ASSERT_TRUE(Stored(lesson));
  EXPECT_EQ(InLieu(lesson.teacher), credit + lesson.load);
  EXPECT_TRUE(IfSave());
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(IfSave());
  EXPECT_TRUE(Stored(lesson));
  // The same total is expected as before saving, which catches a credit that is lost on reading as
  // well as one that is counted twice.
  EXPECT_EQ(InLieu(lesson.teacher), credit + lesson.load);

  // Restored by the next click on it: the credit goes, and so does the record from the file.
  Project->fTaskDO = DPCancelLessons;
  ListDPCancelLessons(GetAsg());
  // The lesson is found again by its identifiers, without assuming that it kept its row after
  // reopening.
  for (int row = 1; row < GetAsg()->RowCount(); ++row)
    for (int col = 1; col < GetAsg()->ColCount(); col += 3) {
      TPeriodTD* period = PeriodObjFromPeriodNoInDAYList((col + 2) / 3);
      const TClassTD* cls = ClassObjFromPeriodAndClassRow(period, row);
      if (cls && cls->GroupRowID() == lesson.groupRow && period->GetCode() == lesson.period) {
        GetAsg()->SetRow(row);
        GetAsg()->SetCol(col);
      }
    }
  ASSERT_EQ(Selected().groupRow, lesson.groupRow);
  // No reason is queued this time, unlike for the first call, because the lesson is already
  // cancelled.
  DPCancelLessonsUnit::CancelClass();
  EXPECT_FALSE(Stored(lesson));
  EXPECT_EQ(InLieu(lesson.teacher), credit);
  EXPECT_TRUE(IfSave());
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(Stored(lesson));
  EXPECT_EQ(InLieu(lesson.teacher), credit);
}

TEST_F(TSampleCancellationsTest, AYardDutyCancellationSurvivesSavingAndReopening) {
  Project->fTaskDO = DPCancelYardDuties;
  DPCancelYardDutiesUnit::FormatDisplay();
  TAdvStringGrid* asg = GetAsg();
  int row = 1, col = 1;
  // The step is skipped once a cell is found, so row and col stay on it: a hit at row 3, column 2
  // leaves exactly 3 and 2. Without a hit row ends at RowCount, which the assertion below catches.
  // Cells starting with an asterisk are passed over, as that marks a duty already cancelled.
  for (bool found = false; row < asg->RowCount() && !found; found || ++row)
    for (col = 1; col < asg->ColCount() && !found; found || ++col)
      found = !asg->Cells(col, row).isEmpty() && !asg->Cells(col, row).startsWith('*');
  ASSERT_LT(row, asg->RowCount());
  asg->SetRow(row);
  asg->SetCol(col);
  // The cell text is taken before cancelling changes it. The headings of its column and row give
  // the area and session names by which the record is found after reopening.
  const QString cell = asg->Cells(col, row), area = asg->Cells(col, 0), session = asg->Cells(0, row);
  const int before = YardDutyCancellationDOList->Count();
  PickFirstReason();
  DPCancelYardDutiesUnit::CancelYardDuty();
  ASSERT_EQ(YardDutyCancellationDOList->Count(), before + 1);
  // The count has just grown by one, so the last record is taken to be the new one.
  const TYardDutyTD* duty = YardDutyCancellationDOList->Last()->fYardDuty;
  const QString teacher = duty->GetTeacher()->GetCode();
  const int cancelled = TeacherStatistics()->GetTeachersCancellationLoad(teacher);
  EXPECT_GT(cancelled, 0);
  EXPECT_TRUE(IfSave());
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(YardDutyCancellationDOList->Count(), before + 1);
  EXPECT_TRUE(YardDutyCancellationObjFromYardDutySessionNameAndAreaName(session, area));
  EXPECT_EQ(TeacherStatistics()->GetTeachersCancellationLoad(teacher), cancelled);
  Project->fTaskDO = DPCancelYardDuties;
  DPCancelYardDutiesUnit::FormatDisplay();
  // The cell must show its old text behind the mark, at the same place in the newly formatted
  // grid.
  EXPECT_EQ(GetAsg()->Cells(col, row), "*" + cell);
}

}  // namespace

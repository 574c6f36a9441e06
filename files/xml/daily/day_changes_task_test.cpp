// Emergency teacher availability, load adjustments and attendance changes made on the sample daily file's
// screens, and the date conflicts cleared: each seen by the change test and found again after reopening.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/number_date_utils.h"
#include "daily/file/archive_manager.h"
#include "daily/file/open_do.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/lists/day_change_summaries_do.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/lists/di_conflicts_form.h"
#include "daily/lists/dp_adjust_teacher_loads_unit.h"
#include "daily/lists/dp_emergency_availability_unit.h"
#include "daily/lists/dp_student_attendance_changes_add_form.h"
#include "daily/lists/dp_student_attendance_changes_unit.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Provides the save and reopen cycle and the lookups for tests that work through screens. The two
// forms are freed before the base fixture is taken down.
class TSampleDayChangesTest : public TSampleDailyTest {
protected:
  void TearDown() override {
    FreeDPStudentAttendanceChangesAddF();
    FreeConflictsForm();
    TSampleDailyTest::TearDown();
  }
  // The change is seen, saved, and the file opened again at the same date.
  void SaveAndReopen(const char* AWhat) {
    // IfSave must report a change before the save and none after it, so a change that the program
    // fails to notice is caught even if it would have been written.
    EXPECT_TRUE(IfSave()) << AWhat;
    const int date = CalDO->GetActiveDate();
    // A failed ASSERT leaves this helper only, and the calling test carries on with its next line.
    ASSERT_TRUE(TSaveDOControl::SaveData(fFile, date)) << AWhat;
    EXPECT_FALSE(IfSave()) << AWhat << ", saved";
    ASSERT_TRUE(Open()) << Responder().Texts().join("\n").toStdString();
    // The changes belong to one date, so the day is switched back if the file opens at another.
    if (CalDO->GetActiveDate() != date) ASSERT_TRUE(SetDateData(false, date));
    Responder().Reset();  // the folder question is asked at the first opening only
  }
  // The grid row whose key column holds the number.
  static int RowOf(int AOrderNo) {
    // The search starts below row 0 and gives -1 if no row has the number.
    for (int row = 1; row < GetAsg()->RowCount(); ++row)
      if (GetAsg()->Cells(0, row) == QString::number(AOrderNo)) return row;
    return -1;
  }
  // Positions count from 1, so Session(2) is the item at index 1.
  static TPeriodYardDutySessionTD* Session(int APosition) { return PeriodYardDutySessionDAYList()->Items(APosition - 1); }
  // Gives names and not pointers, because reopening replaces the session objects and only what
  // they show can be compared.
  static QStringList Sessions(const QList<TPeriodYardDutySessionTD*>& AList) {
    QStringList names;
    for (const TPeriodYardDutySessionTD* s : AList) names << s->NameListFormat();
    return names;
  }
  // Looked up at each use for the same reason. A null result stays null through the cast.
  static TEmergencyTeacherDO* Emergency(const QString& ACode) {
    return static_cast<TEmergencyTeacherDO*>(EmergencyTeacherDOList->ObjectFromCode(ACode));
  }
  QString FileText() const {
    QFile file(fFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

TEST_F(TSampleDayChangesTest, AvailabilityAdjustmentAndAttendanceChangeSurviveSavingAndReopening) {
  ASSERT_EQ(CalDO->GetActiveDate(), Day(1, 5));
  // With nothing to save at the start, the change seen later can only come from the steps of this
  // test.
  ASSERT_FALSE(IfSave());

  // EM2 made available at the day's second session and not to be used at its third.
  Project->fTaskDO = DPEmergencyTeacherAvailability;
  ListDPEmergencyTeacherAvailability(GetAsg());
  ASSERT_NE(Emergency("EM2"), nullptr);
  GetAsg()->SetRow(RowOf(Emergency("EM2")->GetOrderNo()));
  // Column 2 belongs to the first session, so 2 + 1 is the second and 2 + 2 below the third.
  GetAsg()->SetCol(2 + 1);
  DPEmergencyTeacherAvailabilityUnit::CancelForPeriod();
  GetAsg()->SetCol(2 + 2);
  DPEmergencyTeacherAvailabilityUnit::NoUseForPeriod();
  const QStringList available = Sessions(Emergency("EM2")->_ListPeriodYardDutySessionAvailable);
  const QStringList notToBeUsed = Sessions(Emergency("EM2")->_ListPeriodYardDutySessionUnavailable);
  // The second session only has to be among the available ones, since others may be there already,
  // while the list of sessions not to be used must hold exactly the third.
  ASSERT_TRUE(available.contains(Session(2)->NameListFormat()));
  ASSERT_EQ(notToBeUsed, QStringList{Session(3)->NameListFormat()});
  SaveAndReopen("emergency availability");
  EXPECT_EQ(Sessions(Emergency("EM2")->_ListPeriodYardDutySessionAvailable), available);
  EXPECT_EQ(Sessions(Emergency("EM2")->_ListPeriodYardDutySessionUnavailable), notToBeUsed);

  // T1's counted load of the day adjusted by hand, with a note.
  Project->fTaskDO = DPAdjustTeacherLoads;
  ListDPAdjustTeacherLoads(GetAsg());
  TTeacherDO* t1 = AsTeacherDO(TeacherList()->ItemFromCode("T1"));
  ASSERT_NE(t1, nullptr);
  const int row = RowOf(t1->GetOrderNo());
  GetAsg()->SetRow(row);
  // Column 2 takes the load and column 5 the note.
  DPAdjustTeacherLoadsUnit::EditApply(2, row, "1.5");
  DPAdjustTeacherLoadsUnit::EditApply(5, row, "Camp planning");
  SaveAndReopen("load adjustment");
  // Fetched again because the pointer from before belongs to the timetable that reopening
  // replaced.
  t1 = AsTeacherDO(TeacherList()->ItemFromCode("T1"));
  const TAdjustmentsDO* adjustment = t1->Adjustment(CalDO->GetActiveDate());
  ASSERT_NE(adjustment, nullptr);
  // The load is kept in hundredths: 1.5 as typed becomes 150.
  EXPECT_EQ(adjustment->fCounted, 150);
  EXPECT_EQ(adjustment->fNote, "Camp planning");

  // A student moved at period 1 from a class with students to a class of another roll class.
  TPeriodTD* period = ActiveDayPeriodsDO().value(0);
  ASSERT_NE(period, nullptr);
  TClassTD *from = nullptr, *to = nullptr;
  for (TRollClassTD* roll : RollClassList()->Records())
    for (TClassTD* c : ClassListFromRollClassAndPeriod(roll, period)) {
      // The first class with a student at this period becomes the origin. The else keeps that
      // class from being considered as the target as well, so the target is a later class with a
      // different roll class.
      if (!from && NoStudentsInClassAtPeriod(c, period) > 0) from = c;
      else if (from && !to && DayRollCode(c) != DayRollCode(from)) to = c;
    }
  ASSERT_TRUE(from && to);
  // The origin was chosen for having at least one student, so there is a first one to take.
  TStudentTD* student = StudentListInClassDO(from, period).value(0);
  const QString code = student->GetCode();
  Project->fTaskDO = DPStudentAttendanceChanges;
  // The handler runs while AddChanges shows its form, so it is set up beforehand. It captures by
  // reference, which works because the locals live until that call returns.
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto& form = *static_cast<TDPStudentAttendanceChangesAddF*>(request.form);
    const auto choose = [](QComboBox* cb, const QString& text) {
      // An entry matches if it is the text itself or the text followed by two spaces and a
      // bracket. For 7A this accepts "7A  (25)" but not "7AB".
      for (int k = 0; k < cb->count(); ++k)
        if (cb->itemText(k) == text || cb->itemText(k).startsWith(text + "  (")) cb->setCurrentIndex(k);
    };
    choose(form.cbRollClassFrom, DayRollCode(from));
    // Each change handler is called by hand after its choice, with the roll class before the class
    // on both sides.
    form.cbRollClassFromChange();
    choose(form.cbClassFrom, DayClassNameAt(from, period));
    form.cbClassFromChange();
    choose(form.cbRollClassTo, DayRollCode(to));
    form.cbRollClassToChange();
    choose(form.cbClassTo, DayClassNameAt(to, period));
    form.cbClassToChange();
    // Sets the selection of every row, so exactly the rows with this student's name are selected
    // when the include button is pressed.
    for (int k = 0; k < form.SrcList->count(); ++k)
      form.SrcList->item(k)->setSelected(form.SrcList->item(k)->text() == student->NameFormatFull());
    form.IncludeBtnClick();
    // The form closes with OK only if its own check accepts the input. Otherwise no change is
    // made, and the assertion after AddChanges prints the messages shown.
    return TModalReply{form.BitBtn2Click() ? mrOk : mrCancel, false, {}};
  });
  DPStudentAttendanceChangesUnit::AddChanges();
  ASSERT_TRUE(student->_ListAttendanceChanges && student->_ListAttendanceChanges->Count() == 1)
      << Responder().Texts().join("\n").toStdString();
  // The timetable's objects are made anew by reopening: compare what they show.
  const QStringList shown = {DayRollCode(from), DayClassNameAt(from, period), DayRollCode(to), DayClassNameAt(to, period)};
  const QString periodName = period->NameListFormat();
  SaveAndReopen("attendance change");
  student = static_cast<TStudentTD*>(StudentList()->ObjectFromCode(code));
  ASSERT_TRUE(student && student->_ListAttendanceChanges && student->_ListAttendanceChanges->Count() == 1);
  const TStudentAttendanceChangeDO* change = student->_ListAttendanceChanges->First();
  EXPECT_EQ(change->fDate, DateFromDateValue(Day(1, 5)));
  EXPECT_EQ(change->fPeriod->NameListFormat(), periodName);
  EXPECT_EQ(QStringList({DayRollCode(change->fClassNormal), DayClassNameAt(change->fClassNormal, change->fPeriod),
                         DayRollCode(change->fClassNew), DayClassNameAt(change->fClassNew, change->fPeriod)}),
            shown);
  // The earlier changes are still there.
  EXPECT_EQ(Sessions(Emergency("EM2")->_ListPeriodYardDutySessionUnavailable), notToBeUsed);
  EXPECT_EQ(AsTeacherDO(TeacherList()->ItemFromCode("T1"))->Adjustment(CalDO->GetActiveDate())->fCounted, 150);
}

TEST_F(TSampleDayChangesTest, ClearedConflictsAreGoneFromTheFileAfterSaving) {
  const int monday = Day(1, 19);
  ASSERT_TRUE(SetDateData(false, monday));
  // Setting the date is what brings up the conflict: one teacher absence is held by the archive
  // manager.
  ASSERT_EQ(ArchiveManager().fTeacherAbsences.size(), 1);
  // Saved once with the conflict in place, to show that T8 is in the file before it is cleared;
  // without this its absence at the end would prove nothing.
  ASSERT_TRUE(TSaveDOControl::SaveData(fFile, monday));
  EXPECT_TRUE(FileText().contains("<TeacherCode>T8</TeacherCode>"));
  ConflictsForm()->ListConflicts();
  EXPECT_TRUE(ConflictsForm()->Memo1->toPlainText().startsWith(
      "There is an issue(s) with the following teacher absence.\nTeacher Code - T8 | "));
  // The button asks for confirmation or reports before it returns, so the answer is queued first.
  Responder().Answer(mrOk);
  ConflictsForm()->btn1Click();
  EXPECT_FALSE(ArchiveManager().HasIssues());
  // This also requires that clearing conflicts counts as a change to be saved.
  SaveAndReopen("cleared conflicts");
  EXPECT_FALSE(FileText().contains("<TeacherCode>T8</TeacherCode>"));
  // The file is open again at the same date, and the conflict must not be found a second time.
  EXPECT_FALSE(ArchiveManager().HasIssues());
}

}  // namespace

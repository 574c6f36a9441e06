// The information screens on the sample file: each edit saved and found again after reopening.
#include "core/project.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/add_item_rules_do.h"
#include "daily/lists/di_reasons_unit.h"
#include "daily/lists/di_teacher_details_unit.h"
#include "daily/lists/di_timetable_days_unit.h"
#include "daily/lists/di_unsupervised_classes_unit.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/processing/calendar_dialogs_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/add_item_form.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/grid_edit_modes.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Drives the information screens through their own routines and checks the model lists before and
// after a save and reopen. Each test sets Project->fTaskDO, has a List routine fill the shared
// grid, and queues the answers to modal requests before the call that raises them. SaveAndReopen
// loads the file anew, so codes, names, dates and counts are carried across it, not pointers into
// the old model. SetDateData decides which date's absences, replacements, room statuses and
// previous teachers the lists show.
class TSampleInformationScreensTest : public TSampleDailyTest {
protected:
  // The edits create their forms as they need them, so all of them are freed after each test,
  // before the base class tears down the rest.
  void TearDown() override {
    FreeAddItemRulesDO();
    FreeDICycleStartDatesF();
    FreeDISetTimetableDaysF();
    FreeIncludeExcludeForms();
    FreeNamePickF();
    TSampleDailyTest::TearDown();
  }
  // False means that either the save or the reopening failed. The file does not reopen on the date
  // in hand, so a test that reads one date's records calls SetDateData again afterwards.
  bool SaveAndReopen() {
    if (!TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate())) return false;
    return Open();
  }
  // Finds a column by its heading in row 0, so that the tests do not depend on the column order; a
  // heading the grid lacks gives -1.
  static int Column(const QString& heading) {
    for (int col = 0; col < GetAsg()->ColCount(); ++col)
      if (GetAsg()->Cells(col, 0) == heading) return col;
    return -1;
  }
  // The reason R5 is made unavailable with at period 4 of the active day; empty for none.
  static QString RoomReasonAtPeriod4() {
    auto* r5 = dynamic_cast<TRoomDO*>(RoomList()->ItemFromCode("R5"));
    // This text and "no period 4" differ from the empty result, so a room or period that is not
    // found cannot pass for a room without a reason.
    if (!r5) return "no R5";
    // The list also holds yard duty sessions and other days, so an entry counts when it has no
    // session, its period number is 4 and it belongs to the active day.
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
  // Row 0 holds the headings, so row 1 is the first reason, the one the deletion acts on.
  GetAsg()->SetRow(1);
  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteAvailabilityReason();
  // The room loses its reason as soon as the reason is deleted, before anything is saved.
  EXPECT_EQ(RoomReasonAtPeriod4(), "");

  Project->fTaskDO = DIEmergencyTeacherDetails;
  ListDIEmergencyTeacherDetails(GetAsg());
  ASSERT_EQ(GetAsg()->Cells(Column("Code"), 1), "EM1");
  Responder().Answer(mrOk);
  // The code of a timetable teacher is refused for an emergency teacher, with a message that takes
  // the OK queued above.
  EXPECT_FALSE(DIEmergencyTeacherDetailsUnit::ValidateEmergencyTeacherCode(TeacherList()->Item(0)->GetCode()));
  DIEmergencyTeacherDetailsUnit::EditApply(Column("Code"), 1, "EMX");
  // Both edits go to row 1, so the teacher must still be in that row after the code has changed.
  DIEmergencyTeacherDetailsUnit::EditApply(Column("Family Name"), 1, "Relieved");

  Project->fTaskDO = DIUnsupervisedClasses;
  const TRollClassTD* rollClass = RollClassList()->Item(0);
  // The first form AddClass opens is the name picker. The roll class is looked up in the format
  // the form is using, since the entries are formatted names and not codes.
  Responder().AnswerWith([rollClass](const TModalRequest& request) {
    auto& form = *static_cast<TNamePickF*>(request.form);
    form.cbNamePickClick(int(form.Entries().indexOf(rollClass->NameFormat(form.NameFormat()))));
    return TModalReply{mrOk, false, {}};
  });
  // The second form chooses among the classes of that roll class; the answers are used in the
  // order queued, so this one must follow the name picker's.
  Responder().AnswerWith([](const TModalRequest& request) {
    static_cast<TIncludeExcludeF*>(request.form)->BitBtnIncludeAllClick();
    return TModalReply{mrOk, false, {}};
  });
  DIUnsupervisedClassesUnit::AddClass();
  const int classes = UnsupervisedClassDOList->Count();
  // With no classes the loop at the end of the test would check nothing.
  ASSERT_GT(classes, 0);
  // The code is copied now because rollClass belongs to the model that reopening replaces.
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
  // T8 is a previous teacher on 19 January but still teaches on the date the file opens with, so
  // the date is set before the list is drawn.
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  ASSERT_NE(PreviousTeacherDOList->TeacherFromCode("T8"), nullptr);
  Project->fTaskDO = DIPreviousTeacherDetails;
  ListDIPreviousTeacherDetails(GetAsg());
  // The order number serves as the grid row without adjustment: it counts from 1, and the headings
  // take row 0.
  GetAsg()->SetRow(PreviousTeacherDOList->OrderNoObject(PreviousTeacherDOList->TeacherFromCode("T8")));
  Responder().Answer(mrYes);
  // DeleteRecord is told neither the list nor the teacher; the task and the grid row set above
  // select them.
  DeleteRecord(true);
  EXPECT_EQ(PreviousTeacherDOList->TeacherFromCode("T8"), nullptr);
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  // On the opening date T8 would not be in this list anyway, so the check means something only on
  // 19 January.
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  EXPECT_EQ(PreviousTeacherDOList->TeacherFromCode("T8"), nullptr);
}

TEST_F(TSampleInformationScreensTest, ADeletedAbsenceReasonAndItsActivitiesStayGone) {
  ASSERT_GT(AbsenceReasonDOList->Count(), 0);
  Project->fTaskDO = DITeacherAbsenceReasons;
  ListDIAbsenceReasons(GetAsg());
  GetAsg()->SetRow(1);
  // Item 0 of the list is the reason in grid row 1; its code and the count are taken while it
  // still exists.
  const QString code = AbsenceReasonDOList->Items(0)->GetCode();
  const int count = AbsenceReasonDOList->Count();
  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteAbsenceReason();
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(AbsenceReasonDOList->Count(), count - 1);
  EXPECT_EQ(AbsenceReasonDOList->ObjectFromCode(code), nullptr);
  // Removing the reason from its list is not enough: the teacher activities refer to reasons too,
  // and none may still name this one.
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
  // Column 3 is Wednesday and row 2 the week of 12 January, which gives 14 January; 0 would mean a
  // cell without a date.
  const int date = CalDO->DateFromDayAndWeekGrid(GetAsg(), 3, 2);
  ASSERT_NE(date, 0);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TDISetTimetableDaysF*>(request.form);
    // Index 0 picks the first timetable day, which is why the date is compared with item 0 of
    // DayList after reopening.
    form->cbbSetTimetableDays->setCurrentIndex(0);
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  Responder().Answer(mrYes);  // 19 January holds stored data: go ahead
  Responder().Answer(mrOk);
  DITimetableDaysUnit::SetTimetableDays();
  // Setting 14 January moves the days after it, so the question must name the stored date of 19
  // January.
  EXPECT_TRUE(Responder().Texts().join("\n").contains(FormattedDateFromDate(Day(1, 19))));
  ASSERT_NE(CalDO->ListStartDates().Find(date), nullptr);

  Project->fTaskDO = DITeacherDetails;
  ListDITeacherDetails(GetAsg());
  const QString teacherCode = GetAsg()->Cells(4, 1);
  // Column 9 holds the priority; the text "42" must arrive as the number 42 in fPriority.
  DITeacherDetailsUnit::EditApply(9, 1, "42");
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  // The start date is looked up again because the calendar was rebuilt by the reopening.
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
  // 7 January is stored as well but lies before the closed day, so its timetable day does not move
  // and it is not named.
  EXPECT_FALSE(Responder().LastText().contains(FormattedDateFromDate(Day(1, 7))));
  EXPECT_FALSE(CalDO->IfClosureDate(closed));
  // The refused closure left the date open, so the same call asks a second time.
  Responder().Answer(mrYes);
  DITimetableDaysUnit::ClosureDay();
  ASSERT_TRUE(CalDO->IfClosureDate(closed));
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(CalDO->ListClosureDates(), QList<TDate>{closed});
}

// A day edit on the calendar, a ticked cycle start date, a reason added through the dialog and a previous
// teacher made an emergency teacher, each found again after reopening.
TEST_F(TSampleInformationScreensTest, CalendarEditsAnAddedReasonAndANewEmergencyTeacherAreKept) {
  Project->fTaskDO = DITimetableDays;
  // The option changes the rows of the grid: with it on, the Thursday of the third week is found
  // in row 6.
  RegD()->fDITimetableDaysShow = true;
  ListDITimetableDays(GetAsg());
  const int edited = CalDO->DateFromDayAndWeekGrid(GetAsg(), 4, 6);  // Thursday of the third week
  ASSERT_NE(edited, 0);
  TDayTD* derived = CalDO->DayFromDate(edited);
  // Picks a day other than the derived one, so the edit makes a visible difference: index 1 if the
  // date has the first day, otherwise index 0.
  TDayTD* other = DayList()->Item(derived == DayList()->Item(0) ? 1 : 0);
  Responder().Answer(mrYes);
  // The cell text is validated first and then applied, in the two steps an edit in the grid takes.
  ASSERT_TRUE(DITimetableDaysUnit::ValidateCurrentDate(other->NameListFormat(), edited));
  DITimetableDaysUnit::EditApply(4, 6, other->NameListFormat());
  ASSERT_EQ(CalDO->DayFromDate(edited), other);

  Project->fTaskDO = DICycleStartDates;
  ListDITimetableDays(GetAsg());
  const int cycleStart = CalDO->DateFromDayAndWeekGrid(GetAsg(), 1, 3);
  ASSERT_NE(cycleStart, 0);
  // The date must not be a cycle start beforehand, or the tick would prove nothing.
  ASSERT_FALSE(CalDO->IfCycleStartDate(cycleStart));
  DICycleStartDatesUnit::CheckBoxClick(1, 3, true);
  ASSERT_TRUE(CalDO->IfCycleStartDate(cycleStart));

  DeclareTaskRoutine<int()>(QStringLiteral("DISelectDateUnit.PickReminderDate"));
  InstallAddItemRulesDO();
  Project->fTaskDO = DITeacherAbsenceReasons;
  ListDIAbsenceReasons(GetAsg());
  GetAsg()->SetRow(GetAsg()->RowCount() - 1);
  const int reasons = AbsenceReasonDOList->Count();
  // The fields are found by their object names, and the dialog's own button closes it; the reply
  // passes on the result that the click produced.
  Responder().AnswerWith([](const TModalRequest&) {
    AddItemDOF->findChild<QLineEdit*>("lbledtAbsenceCode")->setText("PD");
    AddItemDOF->findChild<QLineEdit*>("lbledtAbsenceReason")->setText("Professional development");
    AddItemF->btnSaveAndClose->click();
    return TModalReply{AddItemF->result(), false, {}};
  });
  AddItemShow(atTeacherAbsencesReason);
  ASSERT_EQ(AbsenceReasonDOList->Count(), reasons + 1);

  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  Project->fTaskDO = DIPreviousTeacherDetails;
  ListDIPreviousTeacherDetails(GetAsg());
  GetAsg()->SetRow(PreviousTeacherDOList->OrderNoObject(PreviousTeacherDOList->TeacherFromCode("T8")));
  Responder().Answer(mrYes);
  DIPreviousTeachersUnit::CreateEmergencyTeacher();
  ASSERT_TRUE(EmergencyTeacherDOList->IsEmergencyTeacher("T8"));

  // The day's name is kept because other points into the model that reopening replaces.
  const QString otherName = other->NameListFormat();
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  ASSERT_NE(CalDO->DayFromDate(edited), nullptr);
  EXPECT_EQ(CalDO->DayFromDate(edited)->NameListFormat(), otherName);
  // The cycle start date is stored apart from the day edits, so one edit is expected and not two.
  EXPECT_EQ(CalDO->ListDateAndDayEdits().size(), 1);
  EXPECT_TRUE(CalDO->IfCycleStartDate(cycleStart));
  ASSERT_EQ(AbsenceReasonDOList->Count(), reasons + 1);
  const auto* added = static_cast<const TAbsenceReasonDO*>(AbsenceReasonDOList->ObjectFromCode("PD"));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetName(), "Professional development");
  // T8 teaches on the opening date, so it is an emergency teacher only where it is a previous teacher.
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  EXPECT_NE(EmergencyTeacherDOList->ObjectFromCode("T8"), nullptr);
}

// An absence reason in use on the active date: its absences go with their replacements and the statistics of
// both, and nothing of it comes back after reopening.
TEST_F(TSampleInformationScreensTest, ADeletedReasonInUseTakesItsReplacementsAndStatistics) {
  ASSERT_TRUE(SetDateData(false, Day(1, 5)));
  const TAbsenceReasonDO* reason = nullptr;
  // Takes the reason from an absence of T5 that has a replacement, so that deleting it must also
  // remove a replacement; with several, the last one counts.
  for (TTeacherReplacementDO* r : *TeacherReplacementDOList)
    if (TBaseName::CodeOf(r->fAbsentTeacher) == "T5") {
      auto* absent = AsTeacherDO(static_cast<TTeacherTD*>(TeacherList()->ObjectFromCode("T5")));
      // The status is held by a temporary that ends with this statement; just the reason, which
      // the reason list keeps, is carried on.
      reason = TAbsenceStatus::GetAbsenceReason(absent->AbsenceStatus(r->fPeriodYardDutySession).get());
    }
  ASSERT_NE(reason, nullptr);
  const QString code = reason->GetCode();
  // Replacements of absences for the reason, by absent teacher and replacement teacher.
  const auto affected = [&code] {
    QList<std::pair<QString, QString>> found;
    for (TTeacherReplacementDO* r : *TeacherReplacementDOList) {
      auto* absent = AsTeacherDO(static_cast<TTeacherTD*>(r->fAbsentTeacher));
      // An absent teacher that is not a TTeacherDO has no absence status to ask for, so the
      // replacement is passed over.
      if (!absent) continue;
      const auto status = absent->AbsenceStatus(r->fPeriodYardDutySession);
      if (TBaseName::CodeOf(TAbsenceStatus::GetAbsenceReason(status.get())) == code)
        found.append({absent->GetCode(), TBaseName::CodeOf(r->fReplacementTeacher)});
    }
    return found;
  };
  const auto before = affected();
  ASSERT_FALSE(before.isEmpty());
  const int absences = TeacherStatistics()->TaskCount("T5", TTaskType::Absence);
  // One replacement teacher is followed through the statistics; the first pair is as good as any,
  // since the list was checked not to be empty.
  const QString taker = before.first().second;
  const int takerReplacements = TeacherStatistics()->TaskCount(taker, TTaskType::Replacement);
  int takenByTaker = 0;
  // Adds 1 for each replacement this teacher made: if it is T6, covering both T5 and T4 for the
  // reason, the sum is 2.
  for (const auto& [absentCode, replacementCode] : before) takenByTaker += replacementCode == taker;
  const int replacements = TeacherReplacementDOList->Count();

  Project->fTaskDO = DITeacherAbsenceReasons;
  ListDIAbsenceReasons(GetAsg());
  GetAsg()->SetRow(AbsenceReasonDOList->OrderNoObject(reason));
  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteAbsenceReason();
  ASSERT_EQ(AbsenceReasonDOList->ObjectFromCode(code), nullptr);
  // Exactly the replacements found beforehand may go; those for other reasons stay.
  EXPECT_EQ(TeacherReplacementDOList->Count(), replacements - before.size());
  // Checked as a fall and not as an exact number, because the test has not counted how many of
  // T5's absences had this reason.
  EXPECT_LT(TeacherStatistics()->TaskCount("T5", TTaskType::Absence), absences);
  EXPECT_EQ(TeacherStatistics()->TaskCount(taker, TTaskType::Replacement), takerReplacements - takenByTaker);
  // The figures after the deletion become the expected ones after reopening, so a statistic
  // restored from the file would show up.
  const int statsAbsences = TeacherStatistics()->TaskCount("T5", TTaskType::Absence);
  const int statsReplacements = TeacherStatistics()->TaskCount(taker, TTaskType::Replacement);

  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  ASSERT_TRUE(SetDateData(false, Day(1, 5)));
  EXPECT_EQ(AbsenceReasonDOList->ObjectFromCode(code), nullptr);
  EXPECT_EQ(TeacherReplacementDOList->Count(), replacements - before.size());
  EXPECT_EQ(TeacherStatistics()->TaskCount("T5", TTaskType::Absence), statsAbsences);
  EXPECT_EQ(TeacherStatistics()->TaskCount(taker, TTaskType::Replacement), statsReplacements);
  for (int i = 0; i < TeacherActivityDOList->Count(); ++i)
    EXPECT_NE(TBaseName::CodeOf(TTeacherActivityDO::GetAbsenceReason(TeacherActivityDOList->Item(i))), code);
}

// Deleted while another date is open: the reason's absences stored for every other date go with the
// replacements made for them and the statistics of both, so after reopening no record names the reason.
TEST_F(TSampleInformationScreensTest, ADeletedReasonLeavesNoAbsenceOnAnyDate) {
  // The absences for the reason are stored on 5 January, so with 19 January open they are not in
  // the lists on screen when it is deleted.
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  const TBaseName* reason = AbsenceReasonDOList->ObjectFromCode("SL");
  ASSERT_NE(reason, nullptr);
  // The GUID is copied before the deletion, after which reason may no longer be used.
  const QString guid = reason->GetGuid();
  // 5 January: T6 replaces T5 at period 1 and T4 at recess, both absent for the reason.
  const int t6Replacements = TeacherStatistics()->TaskCount("T6", TTaskType::Replacement);
  // At least two are needed for the subtraction below: one for T5's period and one for T4's
  // recess.
  ASSERT_GE(t6Replacements, 2);
  ASSERT_GT(TeacherStatistics()->TaskCount("T5", TTaskType::Absence), 0);
  Project->fTaskDO = DITeacherAbsenceReasons;
  ListDIAbsenceReasons(GetAsg());
  GetAsg()->SetRow(AbsenceReasonDOList->OrderNoObject(reason));
  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteAbsenceReason();
  ASSERT_EQ(AbsenceReasonDOList->ObjectFromCode("SL"), nullptr);
  EXPECT_EQ(TeacherStatistics()->TaskCount("T6", TTaskType::Replacement), t6Replacements - 2);
  // T5 is absent for this reason alone, so the count falls to zero and not just by some.
  EXPECT_EQ(TeacherStatistics()->TaskCount("T5", TTaskType::Absence), 0);

  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  // The saved file is searched as raw text, which covers the records of every date without opening
  // each one.
  QFile saved(fFile);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray text = saved.readAll();
  EXPECT_FALSE(text.contains(guid.toUtf8()));
  EXPECT_TRUE(text.contains("<TeacherCode>T6</TeacherCode>"));  // 7 January's absence of the other reason stays
  EXPECT_EQ(TeacherStatistics()->TaskCount("T6", TTaskType::Replacement), t6Replacements - 2);
  ASSERT_TRUE(SetDateData(false, Day(1, 5)));
  // Both of that day's replacements were for the deleted reason, so none is left.
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
}

}  // namespace

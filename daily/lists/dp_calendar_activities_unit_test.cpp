/*
 * Drives the calendar activity tasks through the list grid, the edit dialog and its working copy,
 * and checks the messages, stored activities and teacher absences that result. Answers to message
 * boxes, input prompts and modal forms are queued with the responder before the call that raises
 * them, because that call runs straight through. A scripted answer to a modal form can fill the
 * form and press its OK while the tested function is still inside the dialog. Some tests skip the
 * modal loop: they initialise the dialog, alter the working copy through FindCAObj and call the
 * checks or day editing directly.
 */
#include "daily/lists/dp_calendar_activities_unit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/the_number.h"
#include "daily/lists/activity_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/list_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/teacher_absence_do.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/sort_form.h"
#include "ui/grid/list_methods.h"

using namespace DPCalendarActivitiesUnit;

namespace {

TModalReply Reply(int AResult) {
  TModalReply reply;
  reply.modalResult = AResult;
  return reply;
}

// Gives the tests two absence reasons, two teachers and a room on top of the base fixture. Sick is
// added before Course, so with no further reasons they are entries 0 and 1 of the dialog's reason
// box.
class CalendarActivities : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    InstallCalendarActivitiesUnit();
    InstallDailyLists();
    InstallSortForm();
    fSick = new TAbsenceReasonDO("Sick", "SK", "", true, 1);
    fCourse = new TAbsenceReasonDO("Course", "CO", "", true, 2);
    AbsenceReasonList()->Add(fSick);
    AbsenceReasonList()->Add(fCourse);
    fAnn = Teacher("ANN");
    fBob = Teacher("BOB");
    fRoom = new TRoomDO("R1", 1, 30, 1, "", "", "R1");
    RoomList()->Add(fRoom);
    // Build runs last, once the reasons, the teachers and the room exist.
    Build();
  }
  void TearDown() override {
    // The forms are shared instances that outlive a single call, so they are released here, before
    // the base class takes down its own set-up.
    FreeDPCalendarActivitiesEditF();
    FreeSortForm();
    FreeIncludeExcludeForms();
    TDailyListsTest::TearDown();
  }
  // Shows the task's list with the cursor on the row.
  void Show(TTaskDO ATask, int ARow = 1) {
    Task(ATask);
    MainList();
    // The cursor moves only if the row exists; a list with no such row keeps the cursor it has.
    if (Grid()->RowCount() > ARow) Grid()->SetRow(ARow);
  }
  // The dialog's OK pressed by the user: the acceptance checks decide whether it closes.
  static int PressOk(TDPCalendarActivitiesEditF* AForm) {
    // The form is reused, so an mrOk left from an earlier press would look like acceptance. The
    // result is cleared first, and anything other than mrOk afterwards is reported as mrCancel,
    // which lets a scripted answer end the dialog as cancelled when OK was refused.
    AForm->setResult(mrNone);
    AForm->btnOK->click();
    return AForm->result() == mrOk ? mrOk : mrCancel;
  }
  // A teacher activity working copy filled as the dialog would hold it.
  TDPCalendarActivitiesEditF* NewTeacherActivity(const QString& AName, const QString& ACode) {
    // The task is set before the initialisation, which takes no argument and so has nothing else
    // here to tell it the kind of activity. The copy starts without dates and without a chosen
    // reason; tests that need them add them afterwards.
    Task(DPTeacherActivities);
    InitialiseActivityEditForm();
    EditActivityActive = false;
    TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
    f->edtName->setText(AName);
    f->EdtCode->setText(ACode);
    return f;
  }

  TAbsenceReasonDO* fSick = nullptr;
  TAbsenceReasonDO* fCourse = nullptr;
  TTeacherDO* fAnn = nullptr;
  TTeacherDO* fBob = nullptr;
  TRoomDO* fRoom = nullptr;
};

// Each refusal of the dialog's OK, in the order of the checks, with its exact message.
TEST_F(CalendarActivities, OkIsRefusedWithTheMessageOfTheFirstFailingCheck) {
  // The code is stored in lower case and belongs to a room activity, so typing PNT for a teacher
  // activity tests two things at once: codes are compared across the kinds and without regard to
  // letter case.
  auto* other = new TRoomActivityDO("Paint", "pnt", nullptr, false, 1, "");
  OnDay(other, RoomActivityList(), 1, {}, {1});
  // The activity that the clash cases run into: date 1, periods 2 and 3, with Ann, and with room
  // R1 set on its day record below.
  auto* busy = new TTeacherActivityDO("Course", "CRS", fSick, 1, "");
  OnDay(busy, TeacherActivityList(), 1, {fAnn}, {2, 3});
  TDayActivityDO* busyDay = busy->_ListDayActivity.Items(0);
  busyDay->_ListRooms = {fRoom};

  struct TCase {
    const char* name;
    std::function<void(TDPCalendarActivitiesEditF*)> arrange;
    QString message;
  };
  // Adds date 1 to the fresh working copy, which makes its record item 0, and then the given
  // periods. An empty list leaves a dated day without sessions.
  const auto dated = [](TDPCalendarActivitiesEditF*, const QList<int>& periods) {
    CAObjAddRemoveDate(true, Date(1));
    for (int p : periods) FindCAObj()->_ListDayActivity.Items(0)->_ListPeriodYardDutySessions << P(p);
  };
  // The cases follow the order of the checks: each one satisfies those before it and fails at its
  // own. The first also lacks a date and a reason, yet must report the name, which shows that
  // checking stops at the first failure.
  const TCase cases[] = {
      {"no name", [](TDPCalendarActivitiesEditF* f) { f->edtName->clear(); }, "Specify an Activity Name."},
      {"no code", [](TDPCalendarActivitiesEditF* f) { f->EdtCode->clear(); }, "Specify an Activity Code."},
      {"code of another kind in other letter case", [](TDPCalendarActivitiesEditF* f) { f->EdtCode->setText("PNT"); },
       QString::fromLatin1(kDOActivityCodeUsed)},
      {"no date", [](TDPCalendarActivitiesEditF*) {}, "Select dates for the Activity."},
      {"no reason", [&](TDPCalendarActivitiesEditF* f) { dated(f, {1}); }, "Select a Teacher Absence Reason."},
      {"a day without periods",
       [&](TDPCalendarActivitiesEditF* f) {
         dated(f, {});
         f->cbTeacherAbsenceCode->setCurrentIndex(0);
       },
       "Specify periods and yard duty sessions for each day of the activity."},
      {"a teacher at an overlapping activity",
       [&](TDPCalendarActivitiesEditF* f) {
         // Periods 1 and 2 meet the other activity's 2 and 3 at period 2. Bob is free then, so the
         // message may name Ann alone.
         dated(f, {1, 2});
         FindCAObj()->_ListDayActivity.Items(0)->_ListTeachers = {fAnn, fBob};
         f->cbTeacherAbsenceCode->setCurrentIndex(0);
       },
       "The following teachers are not suitable selections: \r" + fAnn->NameListFormat() +
           " is in activity: Course that overlaps."},
      {"a room of an overlapping teacher activity",
       [&](TDPCalendarActivitiesEditF* f) {
         // Period 3 is shared with the other activity, but no teacher is chosen, so the teacher
         // check passes and the room check is reached.
         dated(f, {3});
         FindCAObj()->_ListDayActivity.Items(0)->_ListRooms = {fRoom};
         f->cbTeacherAbsenceCode->setCurrentIndex(0);
       },
       "One room selected R1 is also in Teacher activity: Course that overlaps."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a new working copy; otherwise the dates, teachers and rooms of the case
    // before would carry over.
    TDPCalendarActivitiesEditF* f = NewTeacherActivity("Trip", "TRIP");
    c.arrange(f);
    Responder().Answer(mrOk);
    EXPECT_EQ(PressOk(f), mrCancel);
    EXPECT_EQ(Responder().LastText(), c.message);
  }
  // Disjoint sessions of the same date do not clash.
  TDPCalendarActivitiesEditF* f = NewTeacherActivity("Trip", "TRIP");
  // Ann is again in both activities on date 1, but period 1 lies outside the other's periods 2 and
  // 3, so nothing overlaps and the checks pass.
  dated(f, {1});
  FindCAObj()->_ListDayActivity.Items(0)->_ListTeachers = {fAnn};
  f->cbTeacherAbsenceCode->setCurrentIndex(0);
  EXPECT_TRUE(CanCloseEditForm());
}

TEST_F(CalendarActivities, TheOtherCommitmentsWarningListsAbsencesAndNoKeepsTheDialogOpen) {
  // Two absences in separate periods must give two lines for the same teacher, one per period, not
  // one combined line.
  fAnn->AddAbsenceStatus(fSick, P(1), 0, 0);
  fAnn->AddAbsenceStatus(fSick, P(2), 0, 0);
  TDPCalendarActivitiesEditF* f = NewTeacherActivity("Trip", "TRIP");
  CAObjAddRemoveDate(true, Date(1));
  TDayActivityDO* day = FindCAObj()->_ListDayActivity.Items(0);
  day->_ListPeriodYardDutySessions = {P(1), P(2)};
  day->_ListTeachers = {fAnn};
  // The activity's own reason is Course while the absences are for Sick, so the warning has to
  // take its reason from the absence and not from the dialog.
  f->cbTeacherAbsenceCode->setCurrentIndex(1);
  const QString sick = " is absent (" + fSick->NameListFormat() + ") at ";
  const QString lines = "\r" + fAnn->NameListFormat() + sick + P(1)->NameListFormat() + "\r" + fAnn->NameListFormat() +
                        sick + P(2)->NameListFormat();
  Responder().Answer(mrNo);
  EXPECT_FALSE(CanCloseEditForm());
  EXPECT_EQ(Responder().LastText(),
            "The following teachers may not be suitable selections: " + lines + "\rDo you want to proceed?");
  // The same unchanged copy is checked again; the answer to the question alone turns the refusal
  // into acceptance.
  Responder().Answer(mrYes);
  EXPECT_TRUE(CanCloseEditForm());
}

// Adding through the dialog stores the reason of the entry chosen, although an excluded reason stands
// between the listed ones; the new activity makes its teacher absent on the active date.
TEST_F(CalendarActivities, AddStoresTheChosenReasonAndMakesTheTeachersAbsent) {
  // The reasons become Sick, Leave, Course, while the box offers Sick and Course. Entry 1 of the
  // box is therefore item 2 of the list, and using the box index on the list would store Leave.
  auto* excluded = new TAbsenceReasonDO("Leave", "LV", "", true, 2);
  excluded->fIncluded = false;
  AbsenceReasonList()->Insert(1, excluded);
  AbsenceReasonList()->OrderNoUpdate();
  Show(DPTeacherActivities);
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* f = static_cast<TDPCalendarActivitiesEditF*>(r.form);
    EXPECT_EQ(f->windowTitle(), "Add Teacher Activity");
    EXPECT_EQ(f->cbTeacherAbsenceCode->count(), 2);  // the excluded reason is not offered
    f->edtName->setText("Course");
    f->EdtCode->setText("CRS");
    // The date has to be added first, because that creates the day record which the next lines
    // fill.
    CAObjAddRemoveDate(true, Date(1));
    TDayActivityDO* day = FindCAObj()->_ListDayActivity.Items(0);
    day->_ListPeriodYardDutySessions = {P(2)};
    day->_ListTeachers = {fBob};
    f->cbTeacherAbsenceCode->setCurrentIndex(1);  // "Course", the third reason of the list
    return Reply(PressOk(f));
  });
  // This second answer is for the message that the changes flow through to other screens, which
  // follows an accepted dialog.
  Responder().Answer(mrOk);
  AddActivity();
  EXPECT_EQ(Responder().LastText(), QString::fromLatin1(kDOActivityChangesFlow));
  ASSERT_EQ(TeacherActivityList()->Count(), 1);
  TTeacherActivityDO* added = TeacherActivityList()->Item(0);
  EXPECT_EQ(added->fAbsenceReason, fCourse);
  EXPECT_EQ(added->GetCode(), "CRS");
  EXPECT_EQ(TAObj, nullptr);  // released after its write-back
  // Bob was given period 2 only, so he must be absent then and still present in period 1.
  EXPECT_TRUE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(fBob, P(2)));
  EXPECT_FALSE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(fBob, P(1)));
  EXPECT_EQ(Row(1).mid(1, 2), (QStringList{"Course", "CRS"}));
}

// Cancel writes nothing back; an accepted edit of a teacher activity renews its days' GUIDs.
TEST_F(CalendarActivities, EditWritesBackOnlyOnOk) {
  auto* course = new TTeacherActivityDO("Course", "CRS", fSick, 1, "");
  OnDay(course, TeacherActivityList(), 1, {fAnn}, {1});
  // Taken before any edit, so that the cancelled edit can be shown to keep the day's GUID and the
  // accepted one to replace it.
  const QString dayGuid = course->_ListDayActivity.Items(0)->GetGuid();
  Show(DPTeacherActivities);
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* f = static_cast<TDPCalendarActivitiesEditF*>(r.form);
    EXPECT_EQ(f->windowTitle(), "Edit Teacher Activity");
    EXPECT_EQ(f->edtName->text(), "Course");
    // The entry's data is the reason's GUID, which identifies the reason whatever its position in
    // the box.
    EXPECT_EQ(f->cbTeacherAbsenceCode->currentData().toString(), fSick->GetGuid());
    f->edtName->setText("Changed");
    return Reply(mrCancel);
  });
  EditActivity();
  EXPECT_EQ(course->GetName(), "Course");
  EXPECT_EQ(course->_ListDayActivity.Items(0)->GetGuid(), dayGuid);

  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* f = static_cast<TDPCalendarActivitiesEditF*>(r.form);
    f->edtName->setText("Changed");
    // Period 3 replaces period 1, so the write-back must both add the new absence and drop the old
    // one. The code stays CRS, which also shows that the duplicate check does not count the
    // activity being edited.
    FindCAObj()->_ListDayActivity.Items(0)->_ListPeriodYardDutySessions = {P(3)};
    return Reply(PressOk(f));
  });
  Responder().Answer(mrOk);
  EditActivity();
  EXPECT_EQ(course->GetName(), "Changed");
  EXPECT_EQ(course->GetCode(), "CRS");
  EXPECT_NE(course->_ListDayActivity.Items(0)->GetGuid(), dayGuid);
  EXPECT_TRUE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(fAnn, P(3)));
  EXPECT_FALSE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(fAnn, P(1)));
}

TEST_F(CalendarActivities, CopyInsertsAfterTheSourceAndRefusesACodeOfTheList) {
  // The order numbers become 1, 2 and 3, since the count is read before the activity joins the
  // list.
  for (const char* code : {"A", "B", "C"}) {
    auto* a = new TTeacherActivityDO(QString("Act ") + code, code, fSick, TeacherActivityList()->Count() + 1, "");
    OnDay(a, TeacherActivityList(), 1, {fAnn}, {1});
  }
  Show(DPTeacherActivities, 2);
  // The number 2 stands for activity B, matching the cursor row set above.
  SetTheNumber(2, lnTeacherActivityDO);
  // Copying asks for the name and then the code. The code typed with blanks and in lower case
  // still collides with C, and the message quotes it trimmed, as c, with the number 3 of its
  // owner.
  Responder().AnswerInput("Act B2");
  Responder().AnswerInput(" c ");
  Responder().Answer(mrOk);
  CopyActivity();
  EXPECT_EQ(Responder().LastText(), "The Code c is used by activity 3. Enter a unique code.");
  EXPECT_EQ(TeacherActivityList()->Count(), 3);

  Responder().AnswerInput("Act B2");
  Responder().AnswerInput("B2");
  CopyActivity();
  ASSERT_EQ(TeacherActivityList()->Count(), 4);
  // The copy lands at index 2, right behind B at index 1, and pushes C to index 3. The copy and
  // its days get GUIDs of their own, while the day still refers to the same teacher objects.
  TTeacherActivityDO* copy = TeacherActivityList()->Item(2);
  TTeacherActivityDO* source = TeacherActivityList()->Item(1);
  EXPECT_EQ(copy->GetCode(), "B2");
  EXPECT_EQ(copy->GetOrderNo(), 3);
  EXPECT_EQ(TeacherActivityList()->Item(3)->GetCode(), "C");
  EXPECT_NE(copy->GetGuid(), source->GetGuid());
  EXPECT_NE(copy->_ListDayActivity.Items(0)->GetGuid(), source->_ListDayActivity.Items(0)->GetGuid());
  EXPECT_EQ(copy->_ListDayActivity.Items(0)->_ListTeachers, source->_ListDayActivity.Items(0)->_ListTeachers);

  // Cancelling the first prompt ends the copy before a code is asked for, and the list stays at
  // four.
  Responder().AnswerInputCancel();
  CopyActivity();
  EXPECT_EQ(TeacherActivityList()->Count(), 4);
}

TEST_F(CalendarActivities, DeleteAsksByTheNumberOfDaysAndRemovesTheAbsences) {
  auto* course = new TTeacherActivityDO("Course", "CRS", fSick, 1, "");
  OnDay(course, TeacherActivityList(), 1, {fAnn}, {1});
  // The second date is what makes the question use the multi day wording.
  OnDay(course, TeacherActivityList(), 2, {fAnn}, {1});
  // The activity went into the list directly and not through the dialog, so its absences are
  // entered here for the deletion to remove.
  TeacherStatistics()->AddOrRemoveActivityAbsence(course, true);
  Show(DPTeacherActivities);
  Responder().Answer(mrNo);
  DeleteActivity();
  EXPECT_EQ(Responder().LastText(),
            "The activity selected is a multi day activity.\rAll records related to this activity including teacher "
            "absences and replacements will be deleted\r\rDo you want to delete all records for ALL DAYS?");
  EXPECT_EQ(TeacherActivityList()->Count(), 1);
  Responder().Answer(mrYes);
  DeleteActivity();
  EXPECT_EQ(TeacherActivityList()->Count(), 0);
  EXPECT_FALSE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(fAnn, P(1)));
}

// The periods picker offers the sessions of the timetable day of the day record's own date, also when the
// records are not in date order.
TEST_F(CalendarActivities, DayEditingOutOfDateOrderTakesTheRecordsOwnDate) {
  NewTeacherActivity("Trip", "TRIP");
  CAObjAddRemoveDate(true, Date(2));  // day 2 of the cycle
  CAObjAddRemoveDate(true, Date(1));  // day 1
  TCalendarActivityDO* copy = FindCAObj();
  ASSERT_EQ(copy->_ListDayActivity.Items(0)->Date(), Date(2));
  // Now entry 0 of the dates is date 1 while record 0 still holds date 2. Using the row number on
  // the dates would offer the sessions of the wrong timetable day.
  std::sort(copy->GetDatesList().begin(), copy->GetDatesList().end());  // dates in order, records not
  Responder().AnswerWith([](const TModalRequest& r) {
    // Moves every offered session across, so what the day record receives is exactly what the
    // picker offered. An item taken from one list belongs to the caller until the other list takes
    // it over.
    auto* f = static_cast<TIncludeExcludeF*>(r.form);
    while (f->SrcList->count() > 0) f->DstList->addItem(f->SrcList->takeItem(0));
    return Reply(mrOk);
  });
  SelectPeriods(1);
  const QList<TPeriodYardDutySessionTD*>& sessions = copy->_ListDayActivity.Items(0)->_ListPeriodYardDutySessions;
  ASSERT_EQ(sessions.size(), 3);
  for (const TPeriodYardDutySessionTD* s : sessions) EXPECT_EQ(s->Day(), CalDO->DayFromDate(Date(2)));
}

TEST_F(CalendarActivities, ReplicatingPeriodsMatchesTheOtherDaysStructure) {
  NewTeacherActivity("Trip", "TRIP");
  // The first and third dates share a day of the cycle, the second does not, so one call covers
  // both ways of replicating periods.
  for (int d : {1, 2, 3}) CAObjAddRemoveDate(true, Date(d));  // days 1, 2, 1 of the cycle
  TCalendarActivityDO* copy = FindCAObj();
  copy->_ListDayActivity.Items(0)->_ListPeriodYardDutySessions = {P(1), P(3)};
  copy->_ListDayActivity.Items(0)->_ListTeachers = {fAnn};
  ReplicateCellsAllDay(3, 1, "Periods and Yard Duties");
  // On the same cycle day the very same session objects are used; on day 2 the counterparts
  // belonging to that day must be found instead.
  EXPECT_EQ(copy->_ListDayActivity.Items(2)->_ListPeriodYardDutySessions, (QList<TPeriodYardDutySessionTD*>{P(1), P(3)}));
  const QList<TPeriodYardDutySessionTD*>& other = copy->_ListDayActivity.Items(1)->_ListPeriodYardDutySessions;
  ASSERT_EQ(other.size(), 2);  // the same period codes on day 2
  EXPECT_EQ(other.at(0)->Day(), CalDO->DayFromDate(Date(2)));
  // The date column copies nothing to the other days, so day 2 still has no teachers until the
  // teachers column is replicated.
  ReplicateCellsAllDay(1, 1, "Date");
  EXPECT_TRUE(copy->_ListDayActivity.Items(1)->_ListTeachers.isEmpty());
  ReplicateCellsAllDay(4, 1, "Teachers");
  EXPECT_EQ(copy->_ListDayActivity.Items(1)->_ListTeachers, (QList<TTeacherDO*>{fAnn}));
}

TEST_F(CalendarActivities, ChoosingTeachersForADayWithoutPeriodsIsRefused) {
  NewTeacherActivity("Trip", "TRIP");
  CAObjAddRemoveDate(true, Date(1));
  Responder().Answer(mrOk);
  SelectTeachers(1);
  EXPECT_EQ(Responder().LastText(), "Select periods and yard duty sessions and then select teachers.");
  // The one queued answer was used up by the message.
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

// The sort dialog orders the teacher activities by the grid's "No" column, in the detail view too.
TEST_F(CalendarActivities, SortingTheTeacherActivitiesFollowsTheNoColumn) {
  for (const char* code : {"A", "B", "C"}) {
    auto* a = new TTeacherActivityDO(QString("Act ") + code, code, fSick, TeacherActivityList()->Count() + 1, "");
    OnDay(a, TeacherActivityList(), 1, {fAnn}, {1});
    OnDay(a, TeacherActivityList(), 2, {fAnn}, {1});
  }
  // In the detail view an activity takes one row per date: three activities with two dates give
  // six rows, and the heading makes seven.
  RegD()->fDPShowActivitiyDetail = true;
  Show(DPTeacherActivities);
  Responder().AnswerWith([](const TModalRequest& r) {
    auto* f = static_cast<TSortF*>(r.form);
    EXPECT_EQ(f->asgSort->RowCount(), 7);  // one row per date
    // Rows 1 to 6 start as A, A, B, B, C, C. Swapping 1 with 5 and 2 with 6 gives C, C, B, B, A,
    // A, so the repeated rows must reduce to the order C, B, A.
    f->asgSort->ExchangeRows(1, 5);        // a date of C first
    f->asgSort->ExchangeRows(2, 6);
    return Reply(mrOk);
  });
  Sort(srTeacherActivitiesDO);
  QStringList codes;
  for (int i = 0; i < TeacherActivityList()->Count(); ++i) codes << TeacherActivityList()->Item(i)->GetCode();
  EXPECT_EQ(codes, (QStringList{"C", "B", "A"}));
}

TEST_F(CalendarActivities, TheActivityListsShowSummaryAndDetailRowsAndFilterByTheActiveDate) {
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, true, true, false, 1, "");
  OnDay(trip, StudentActivityList(), 1, {fAnn}, {1});
  OnDay(trip, StudentActivityList(), 2, {}, {1});
  // Camp has no day on the active date, so it is the one that the filter has to drop.
  auto* later = new TStudentActivityDO("Camp", "CAMP", nullptr, nullptr, nullptr, false, false, false, false, false, 2, "");
  OnDay(later, StudentActivityList(), 4, {}, {1});
  Show(DPStudentActivities);
  EXPECT_EQ(Headings(), (QStringList{"No", "Activity Name", "Code", "Dates", "Days", "Cancel Lessons", "Roll Classes",
                                     "Type"}));
  EXPECT_EQ(Row(1).at(4), "2 Days");
  EXPECT_EQ(Row(1).at(5), "Not MRCGs");
  EXPECT_EQ(Row(1).at(7), "Multiple Days");
  // Index 1 limits the list to the active date; the list is shown again because the setting is
  // read while it fills. Two rows remain, the heading and the trip.
  RegD()->fDisplayIndexStudentActivities = 1;
  Show(DPStudentActivities);
  EXPECT_EQ(Grid()->RowCount(), 2);
  // The filter is still on, so the detail view drops the trip's second date too, although the trip
  // itself qualifies.
  RegD()->fDPShowActivitiyDetail = true;
  Show(DPStudentActivities);
  ASSERT_EQ(Grid()->RowCount(), 2);  // only the active date's row of the trip
  EXPECT_EQ(Row(1).at(6), fAnn->NameListFormat());
  EXPECT_EQ(CellDate(Grid(), 3, 1), Date(1));  // kept beside the text for the date colours
  StudentActivityList()->FreeAll();
  Show(DPStudentActivities);
  EXPECT_EQ(Grid()->Cells(0, 0), "No student activities have been entered.");
}

// The activities' quick picks of the include and exclude lists: those of the selected date, those of today.
TEST_F(CalendarActivities, TheQuickPicksKeepTheActivitiesOfTheSelectedDateOrOfToday) {
  // Trip falls on the selected date, Gala on today and Camp on neither, so each date pick has
  // exactly one right result.
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  OnDay(trip, StudentActivityList(), 1, {}, {1});
  auto* gala = new TStudentActivityDO("Gala", "GALA", nullptr, nullptr, nullptr, false, false, false, false, false, 2, "");
  OnDay(gala, StudentActivityList(), 3, {}, {1});
  auto* camp = new TStudentActivityDO("Camp", "CAMP", nullptr, nullptr, nullptr, false, false, false, false, false, 3, "");
  OnDay(camp, StudentActivityList(), 4, {}, {1});
  Show(DPStudentActivities);
  // Reduces the entries to their first word in upper case and sorts them, so the comparison does
  // not depend on the display format or the order of the list.
  const auto texts = [](const QListWidget* AList) {
    QStringList result;
    for (int i = 0; i < AList->count(); ++i) result << AList->item(i)->text().section(' ', 0, 0).toUpper();
    result.sort();
    return result;
  };
  QStringList offered;
  QMap<int, QStringList> selected;
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* form = static_cast<TIncludeExcludeF*>(r.form);
    for (int i = 0; i < form->cb1->count(); ++i) offered << form->cb1->itemText(i);
    // Key -1 holds the selection as the form opened, before any pick is applied.
    selected[-1] = texts(form->DstList);
    // Pick 0 comes last, to show that it brings back all the activities after the date picks have
    // narrowed the selection.
    for (int pick : {2, 3, 0}) {
      form->cb1->setCurrentIndex(pick);
      QuickPickIncluded(form, form->cb1);
      selected[pick] = texts(form->DstList);
    }
    // The form closes with Cancel; the picks are judged from the texts collected while it was
    // open.
    return Reply(mrCancel);
  });
  SelectItemsFromListType(ltStudentActivityDO);
  EXPECT_EQ(offered, (QStringList{"<No Selection>", "Hide Completed Activities", "Activities on Selected Date",
                                  "Activities on Today"}));
  EXPECT_EQ(selected[2], QStringList{"TRIP"});
  EXPECT_EQ(selected[3], QStringList{"GALA"});
  EXPECT_EQ(selected[0], (QStringList{"CAMP", "GALA", "TRIP"}));
  EXPECT_EQ(selected[-1], selected[0]);
}

}  // namespace

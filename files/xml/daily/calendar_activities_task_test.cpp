// The calendar activity screens on the sample file: activities added and edited through the dialog change
// the active date's lessons, teachers and rooms, and are found again after saving and reopening.
#include "core/project.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/dp_calendar_activities_unit.h"
#include "daily/lists/dp_student_activity_organise_unit.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/include_exclude_form.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace DPCalendarActivitiesUnit;

namespace {

// With KESTRANE_SHOTS set to a folder, the dialog and the main grid are saved there as pictures.
void Shot(QWidget* AWidget, const QString& AName) {
  // With the variable unset or empty the path stays empty and the next line leaves, so an ordinary
  // run writes no files.
  const QString folder = qEnvironmentVariable("KESTRANE_SHOTS");
  if (folder.isEmpty() || !AWidget) return;
  // The larger of the two sizes is taken for width and height separately: a 640 by 480 form
  // becomes 900 by 480, and a form that is already bigger is not shrunk.
  AWidget->resize(AWidget->size().expandedTo(QSize(900, 300)));
  AWidget->grab().save(folder + "/" + AName + ".png");
}
void ShotGrid(const QString& AName) {
  // The null test in Shot comes too late for the grid, because CreateView is called on it first.
  if (!asgF) return;
  asgF->CreateView();
  Shot(asgF, AName);
}

TModalReply Reply(int AResult) {
  TModalReply reply;
  reply.modalResult = AResult;
  return reply;
}

class TSampleCalendarActivitiesTest : public TSampleDailyTest {
protected:
  // The base fixture is set up before the units are installed and torn down after the forms are
  // freed, so the dialogs go while the base fixture is still up.
  void SetUp() override {
    TSampleDailyTest::SetUp();
    InstallCalendarActivitiesUnit();
    InstallStudentActivityOrganiseUnit();
  }
  void TearDown() override {
    FreeDPCalendarActivitiesEditF();
    FreeIncludeExcludeForms();
    TSampleDailyTest::TearDown();
  }
  // A failed save skips the opening. After a successful call the model has been read again, so the
  // tests look up activities and rooms by code instead of using earlier pointers.
  bool SaveAndReopen() {
    if (!TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate())) return false;
    return Open();
  }
  // Yard duty sessions are ruled out before GetPeriod is used. Null means that the active day has
  // no period n, and Taught7A relies on that to end its loop.
  static TPeriodYardDutySessionTD* At(int n) {
    for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
      if (!e->GetYardDutySession() && e->GetPeriod()->GetPeriodNo() == n && e->Day() == CalDO->ActiveDay()) return e;
    return nullptr;
  }
  // The periods of the active date at which 7A has lessons.
  static QList<int> Taught7A() {
    QList<int> periods;
    // Periods are tried from 1 until one is missing, so the numbers must run without a gap: with
    // periods 1, 2 and 4 the loop would end at 3 and period 4 would not be looked at.
    for (int n = 1; At(n); ++n)
      for (TClassTD* c : ClassListFromRollClass(RollClassList()->ItemFromCode("7A")))
        if (RoomStatusList()->RoomStatusFromClassAndPeriod(c, At(n)) && !periods.contains(n)) periods << n;
    return periods;
  }
  // Whether every lesson of 7A at period n of the active date is cancelled (false without lessons).
  static bool Cancelled7A(int n) {
    // Lessons and cancellations are counted apart, so one lesson still taught is enough for false:
    // 3 lessons with 2 cancelled gives false. Without the lessons > 0 test, a period with no
    // lessons would compare 0 with 0 and pass as cancelled.
    int lessons = 0, cancelled = 0;
    for (TClassTD* c : ClassListFromRollClass(RollClassList()->ItemFromCode("7A")))
      if (TRoomStatusDO* rs = RoomStatusList()->RoomStatusFromClassAndPeriod(c, At(n)))
        if (TClassStatusDO* cs = rs->GetClassStatus(ClassKey(c))) {
          ++lessons;
          cancelled += cs->HasCancellation() ? 1 : 0;
        }
    return lessons > 0 && cancelled == lessons;
  }
  // The task is set first so that MainList runs under it, and the row is chosen last, on the grid
  // as MainList leaves it.
  void Show(TTaskDO ATask, int ARow) {
    Project->fTaskDO = ATask;
    MainList();
    GetAsg()->SetRow(ARow);
  }
  // The result is put back to mrNone before the click, so a value left from earlier cannot pass
  // for success. When the click does not end in mrOk, for instance because the form refuses the
  // input, the reply becomes mrCancel.
  static int PressOk(TDPCalendarActivitiesEditF* AForm) {
    AForm->setResult(mrNone);
    AForm->btnOK->click();
    return AForm->result() == mrOk ? mrOk : mrCancel;
  }
  // The working copy's only day at those periods of the active date.
  static void ActiveDayAt(std::initializer_list<int> periods) {
    // A date is added just when the working copy has no day yet. On an edit the existing day is
    // reused, which lets the test check that its GUID stays the same.
    if (FindCAObj()->_ListDayActivity.Count() == 0) CAObjAddRemoveDate(true, CalDO->GetActiveDate());
    QList<TPeriodYardDutySessionTD*> sessions;
    for (int p : periods) sessions << At(p);
    // The sessions are replaced, not added to: a day at p1 and p2 given p2 and p3 ends with p2 and
    // p3.
    FindCAObj()->_ListDayActivity.Items(0)->_ListPeriodYardDutySessions = sessions;
  }
};

TEST_F(TSampleCalendarActivitiesTest, AStudentActivityCancelsItsLessonsMovesWithItsPeriodsAndIsKept) {
  // Three periods at which 7A is taught: the activity takes the first two, then moves to the last two.
  const QList<int> taught = Taught7A();
  // Three different periods are needed so that the move shows all three outcomes: p1 is given
  // back, p2 stays cancelled and p3 becomes cancelled.
  ASSERT_GE(taught.size(), 3);
  const int p1 = taught[0], p2 = taught[1], p3 = taught[2];
  // This proves the starting state. If p1 were already cancelled in the sample, the check after
  // adding would pass without the activity having done anything.
  ASSERT_FALSE(Cancelled7A(p1));
  const QString reason = CancelReasonDOList->Item(0)->GetName();
  const QString reasonGuid = CancelReasonDOList->Item(0)->GetGuid();
  Show(DPStudentActivities, 1);
  // The answers are queued before AddActivity, because the lambda runs while that call has the
  // dialog open. They are used in order: the dialog takes this one and the next prompt takes the
  // mrOk.
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* f = static_cast<TDPCalendarActivitiesEditF*>(r.form);
    f->edtName->setText("Museum");
    f->EdtCode->setText("MUS");
    ActiveDayAt({p1, p2});
    const QList<TRollClassTD*> rollClasses{RollClassList()->ItemFromCode("7A")};
    SAObj->SetRollClassList(&rollClasses);
    // A click is used instead of setChecked so that handlers of the clicked signal run as they
    // would for a user.
    f->rbCancelAll->click();
    f->cbLessonCancellationCode->setCurrentIndex(f->cbLessonCancellationCode->findData(reasonGuid));
    // The roll classes were put straight into SAObj, so the text the dialog shows for them is
    // filled in by hand from the same object.
    f->edtRollClassesSelected->setText(SAObj->RollClasses());
    ListEdit();
    Shot(f, "01-add-student-activity-dialog");
    return Reply(PressOk(f));
  });
  Responder().Answer(mrOk);
  AddActivity();
  // No answer left over means that both prompts really appeared. The collected texts are printed
  // on failure to show which message came up instead.
  ASSERT_EQ(Responder().PendingAnswers(), 0) << Responder().Texts().join("\n").toStdString();
  // The new activity is expected at the end of the list, and the code check that follows guards
  // against having picked another one.
  TStudentActivityDO* museum = StudentActivityDOList->Item(StudentActivityDOList->Count() - 1);
  ASSERT_EQ(museum->GetCode(), "MUS");
  EXPECT_TRUE(Cancelled7A(p1));
  EXPECT_TRUE(Cancelled7A(p2));
  EXPECT_FALSE(Cancelled7A(p3));
  ShotGrid("02-student-activities-after-add");
  const QString dayGuid = museum->_ListDayActivity.Items(0)->GetGuid();

  // Cancel leaves the activity and the day as they were.
  Show(DPStudentActivities, StudentActivityDOList->Count());
  Responder().AnswerWith([&](const TModalRequest&) {
    // The working copy is changed before cancelling on purpose: if the change leaked into the
    // stored activity, p1 would be free or p3 cancelled below.
    ActiveDayAt({p2, p3});
    return Reply(mrCancel);
  });
  EditActivity();
  EXPECT_TRUE(Cancelled7A(p1));
  EXPECT_FALSE(Cancelled7A(p3));

  // Edited to periods 2-3: period 1 is taught again.
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* f = static_cast<TDPCalendarActivitiesEditF*>(r.form);
    // The reopened dialog has to show what was stored when the activity was added, so both choices
    // are checked before anything is changed.
    EXPECT_TRUE(f->rbCancelAll->isChecked());
    EXPECT_EQ(f->cbLessonCancellationCode->currentData().toString(), reasonGuid);
    ActiveDayAt({p2, p3});
    return Reply(PressOk(f));
  });
  Responder().Answer(mrOk);
  EditActivity();
  ASSERT_EQ(Responder().PendingAnswers(), 0) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(Cancelled7A(p1));
  EXPECT_TRUE(Cancelled7A(p2));
  EXPECT_TRUE(Cancelled7A(p3));
  // The flag is shared state, so it is switched back after the picture to keep the detail out of
  // later lists.
  RegD()->fDPShowActivitiyDetail = true;
  MainList();
  ShotGrid("03-student-activities-detail-after-edit");
  RegD()->fDPShowActivitiyDetail = false;
  EXPECT_EQ(museum->_ListDayActivity.Items(0)->GetGuid(), dayGuid);  // a student activity keeps its days

  // Students of 7A with a teacher-room link, then saved and read again.
  TDayActivityDO* day = museum->_ListDayActivity.Items(0);
  auto* room = static_cast<TRoomTD*>(RoomList()->Items(0));
  auto* teacher = static_cast<TTeacherDO*>(TeacherList()->Items(0));
  day->_ListRooms = {room};
  day->_ListTeachers = {teacher};
  // Up to three students are taken, and the size test stops further additions although the loop
  // runs on to the end of the list.
  for (TBaseName* s : *StudentList())
    if (InRollClasses(static_cast<TStudentTD*>(s), museum->_ListRollClasses) && day->_ListStudents.size() < 3)
      day->_ListStudents << static_cast<TStudentTD*>(s);
  ASSERT_FALSE(day->_ListStudents.isEmpty());
  auto* link = new TLinkedTeacherRoomsDO(QString(), day, teacher, room);
  // The link gets just the first student while the day may hold three, so the counts read back
  // show that the two lists are stored separately.
  link->_ListStudents = day->_ListStudents.mid(0, 1);
  day->_ListLinkedTeacherRooms.Add(link);
  // Codes and counts are copied out before reopening, because the objects they come from belong to
  // the model that is about to be read again.
  const QString student = day->_ListStudents.first()->GetCode();
  const QString roomCode = room->GetCode();  // the rooms are read again
  const int students = int(day->_ListStudents.size());

  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  auto* read = static_cast<TStudentActivityDO*>(StudentActivityDOList->ObjectFromCode("MUS"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetName(), "Museum");
  EXPECT_EQ(TBaseName::NameOf(read->fCancelReason), reason);
  EXPECT_EQ(read->RollClasses(), "7A");
  ASSERT_EQ(read->_ListDayActivity.Count(), 1);
  TDayActivityDO* readDay = read->_ListDayActivity.Items(0);
  EXPECT_EQ(readDay->GetGuid(), dayGuid);
  // Both sides are compared as names, and At is called again here so that the expected sessions
  // come from the reopened model.
  EXPECT_EQ(PeriodYardDutyNamesFromOneDay(readDay->_ListPeriodYardDutySessions),
            PeriodYardDutyNamesFromOneDay({At(p2), At(p3)}));
  EXPECT_EQ(readDay->_ListStudents.size(), students);
  ASSERT_EQ(readDay->_ListLinkedTeacherRooms.Count(), 1);
  const TLinkedTeacherRoomsDO* readLink = readDay->_ListLinkedTeacherRooms.Items(0);
  EXPECT_EQ(TBaseName::CodeOf(readLink->fRoom), roomCode);
  ASSERT_EQ(readLink->_ListStudents.size(), 1);
  EXPECT_EQ(readLink->_ListStudents.first()->GetCode(), student);
  EXPECT_FALSE(Cancelled7A(p1));
  EXPECT_TRUE(Cancelled7A(p3));
}

TEST_F(TSampleCalendarActivitiesTest, ATeacherActivityMakesItsTeachersAbsentAndARoomActivityTakesItsRoom) {
  auto* teacher = static_cast<TTeacherDO*>(TeacherList()->Items(1));
  Show(DPTeacherActivities, 1);
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* f = static_cast<TDPCalendarActivitiesEditF*>(r.form);
    f->edtName->setText("Conference");
    f->EdtCode->setText("CONF");
    ActiveDayAt({4});
    // This has to follow ActiveDayAt, which creates the day that Items(0) refers to.
    FindCAObj()->_ListDayActivity.Items(0)->_ListTeachers = {teacher};
    f->cbTeacherAbsenceCode->setCurrentIndex(0);
    return Reply(PressOk(f));
  });
  // Yes past whatever the teacher has at period 4, if anything, and OK to what follows.
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  AddActivity();
  // If the teacher had nothing at period 4, one of the two answers may still be waiting. Clearing
  // them keeps the room dialog below from receiving an answer meant for the teacher activity.
  Responder().Reset();
  EXPECT_TRUE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(teacher, At(4)));
  // Period 3 is the control: the absence must cover the activity's own session and not the whole
  // day.
  EXPECT_FALSE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(teacher, At(3)));

  auto* room = dynamic_cast<TRoomDO*>(RoomList()->ItemFromCode("R3"));
  ASSERT_NE(room, nullptr);
  Show(DPRoomActivities, 1);
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* f = static_cast<TDPCalendarActivitiesEditF*>(r.form);
    f->edtName->setText("Exams");
    f->EdtCode->setText("EXAM");
    ActiveDayAt({5});
    FindCAObj()->_ListDayActivity.Items(0)->_ListRooms = {room};
    f->rbRAUnavailable->setChecked(true);
    f->cbAvailabilityReasons->setCurrentIndex(0);
    return Reply(PressOk(f));
  });
  Responder().Answer(mrOk);
  AddActivity();
  // The status pointer is tested before its field is read, so a room without a status at period 5
  // fails the expectation instead of crashing.
  EXPECT_TRUE(room->RoomStatus(At(5)) && room->RoomStatus(At(5))->fDayActivityStatus);
  EXPECT_FALSE(room->IsRoomFree(At(5)));

  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  auto* conference = static_cast<TTeacherActivityDO*>(TeacherActivityDOList->ObjectFromCode("CONF"));
  ASSERT_NE(conference, nullptr);
  // The reason was picked by position, so the check is that some reason came back, not which one.
  EXPECT_NE(conference->fAbsenceReason, nullptr);
  auto* exams = static_cast<TRoomActivityDO*>(RoomActivityDOList->ObjectFromCode("EXAM"));
  ASSERT_NE(exams, nullptr);
  EXPECT_FALSE(exams->fAvailable);
  // The earlier pointer dates from before the reopening, so the room is looked up again by its
  // code.
  room = dynamic_cast<TRoomDO*>(RoomList()->ItemFromCode("R3"));
  EXPECT_FALSE(room->IsRoomFree(At(5)));
}

}  // namespace

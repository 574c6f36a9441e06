/*
 * Checks calendar activities and their day activities against a small timetable built in memory:
 * dates and texts, placeholder teachers and rooms, teacher-room links, copying, look-ups and who
 * covers what at a session. The first fixture sets up the daily objects of both modules, a cycle
 * of three-period days and an active date, and the tests hang days on activities through AddDay.
 * The days hold plain pointers to the fixture's sessions, teachers and rooms, which are deleted in
 * TearDown once the test's local activities are gone. The second fixture adds recorded
 * replacements of teachers and rooms, so that the same link can answer differently from one
 * session to the next.
 */
#include "daily/model/calendar_activity_do.h"

#include <gtest/gtest.h>

#include "core/number_date_utils.h"
#include "core/teacher_tt.h"
#include "core/the_number.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/objects_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"

namespace {

// Counting on from that Monday, D(2, 3) is a Wednesday and D(2, 21) a Sunday, so the calendar set
// up below spans three whole weeks.
TDate D(int month, int day) { return DateValueFromDate(QDate(2027, month, day)); }  // 1 Feb 2027 is a Monday

// The three lists own their objects, because a day activity frees nothing but its placeholders and
// links. Activities declared as locals in a test die before TearDown runs, so their days never
// outlive the teachers and rooms they point to.
class Activities : public TDailyModelTest {
protected:
  void SetUp() override {
    TDailyModelTest::SetUp();
    CreateTheNumberObject();
    CreateDailyObjects(DOM);
    CreateDailyObjects(QV);
    MakeCycle(10, 3);
    // The hours repeat after three periods: index 0 runs 9:00 to 9:50, index 2 runs 11:00 to
    // 11:50, and index 3 starts at 9:00 again. Each timetable day therefore has the same times.
    for (int i = 0; i < PeriodList()->Count(); ++i) {
      TPeriodTD* p = PeriodList()->Item(i);
      const int n = (i % 3) + 1;
      p->SetStartTime(QString("%1:00").arg(8 + n));
      p->SetFinishTime(QString("%1:50").arg(8 + n));
    }
    CalDO->SetStartDate(D(2, 1));
    CalDO->SetEndDate(D(2, 21));
    CalDO->SetStartTimetableday(DayList()->Item(0));
    CalDO->SetContinuous(true);
    // With the cycle starting here, D(2, 1) is timetable day 1 and holds periods 1 to 3, the ones
    // the sessions below are made from.
    CalDO->AddRemoveCycleStartDate(true, D(2, 1));
    // The tests lean on this date: D(2, 2) is past, D(2, 3) is today and D(2, 4) is still to come.
    // Moving it changes what counts as completed, absent or on the active date.
    CalDO->SetActiveDate(D(2, 3));
    for (int i = 0; i < 3; ++i) {
      sessions.append(new TPeriodYardDutySessionTD(PeriodList()->Item(i), nullptr));
      sessions.last()->SetOrderNo(i + 1);
    }
    // Gives teachers with codes A, B and C and rooms with codes R1, R2 and R3; the tests compare
    // against these codes and pointers.
    for (int i = 0; i < 3; ++i) {
      teachers.append(new TTeacherDO("Teacher" + QString(QChar('A' + i)), "", "", QString(QChar('A' + i)), "", "", "",
                                     "", "", "", 0, 0, 0, 0, 0, 0, i + 1, false, false));
      rooms.append(new TRoomTD("Room " + QString::number(i + 1), i + 1, 30, 0, "", "", "R" + QString::number(i + 1)));
    }
  }
  void TearDown() override {
    // Takes things down against the order of SetUp: the daily objects go while the teachers, rooms
    // and number object still exist, and the base fixture goes last.
    FreeDailyObjects(QV);
    FreeDailyObjects(DOM);
    qDeleteAll(sessions);
    qDeleteAll(teachers);
    qDeleteAll(rooms);
    FreeRegD();
    FreeTheNumberObject();
    TDailyModelTest::TearDown();
  }
  // The activity owns the day from here on; the returned pointer is borrowed.
  static TDayActivityDO* AddDay(TCalendarActivityDO* a, TDate date) {
    auto* day = new TDayActivityDO(date, a);
    a->_ListDayActivity.Add(day);
    // An unbuilt dates list is null and is later filled from the day activities, so it will find
    // this day by itself. A list that already exists has to be told.
    if (a->_ListDates) a->AddDate(date);
    return day;
  }
  QList<TPeriodYardDutySessionTD*> sessions;
  QList<TTeacherDO*> teachers;
  QList<TRoomTD*> rooms;
};

TEST_F(Activities, DatesCompletionAndTexts) {
  TTeacherActivityDO none("Empty", "EMP", nullptr, 1, "");
  // Having no day at all counts as completed, whereas the null activity checked below does not.
  EXPECT_TRUE(none.IfCompleted());
  EXPECT_EQ(none.Dates(), "");
  EXPECT_EQ(none.DayNames(), "0 Days");
  // Anything but exactly one day reads as multiple days, even none.
  EXPECT_EQ(none.TypeStr(0), "Multiple Days");
  EXPECT_FALSE(none.VisibleByDate(2));
  EXPECT_TRUE(none.VisibleByDate(0));
  EXPECT_FALSE(TCalendarActivityDO::IfCompleted(nullptr));

  TTeacherActivityDO onActive("Camp", "CMP", nullptr, 2, "");
  AddDay(&onActive, D(2, 2));
  AddDay(&onActive, D(2, 3));
  EXPECT_FALSE(onActive.IfCompleted());  // last date is the active date
  EXPECT_TRUE(onActive.IfOnActiveDate());
  EXPECT_EQ(onActive.TypeStr(0), "Multiple Days");
  EXPECT_EQ(onActive.DayNames(), "2 Days");
  EXPECT_TRUE(onActive.Dates().contains(" - "));

  TTeacherActivityDO past("Past", "PST", nullptr, 3, "");
  AddDay(&past, D(2, 2));
  EXPECT_TRUE(past.IfCompleted());
  EXPECT_EQ(past.TypeStr(0), "Single Day");
  // A single day is shown by its own day name instead of a count.
  EXPECT_EQ(past.DayNames(), CalDO->DayStrFromDate(D(2, 2)));
  EXPECT_FALSE(past.VisibleByDate(1));
  EXPECT_FALSE(past.VisibleByDate(7));

  // The dates list, once built, follows AddDate and does not repeat a date.
  past.AddDate(D(2, 2));
  past.AddDate(D(2, 4));
  // The repeated D(2, 2) leaves one entry, and D(2, 4) goes behind it.
  EXPECT_EQ(past.GetDatesList(), (QList<int>{D(2, 2), D(2, 4)}));
  // A day is looked up by date only when the dates list holds it.
  EXPECT_EQ(onActive.DayActivityObjFromDate(D(2, 9)), nullptr);
  EXPECT_EQ(onActive.DayActivityObjFromDate(D(2, 3)), onActive._ListDayActivity.Items(1));
  // Day numbers count from 1, so with two days both 0 and 3 are outside and give the date 0.
  // Number 1 is the day at index 0.
  EXPECT_EQ(onActive.DateFromDayActivityNo(0), 0);
  EXPECT_EQ(onActive.DateFromDayActivityNo(3), 0);
  EXPECT_TRUE(onActive.IsDayOnDate(D(2, 2), 1));
  EXPECT_FALSE(onActive.IsDayOnDate(D(2, 2), 3));
}

TEST_F(Activities, SessionNamesAndTimes) {
  TTeacherActivityDO a("Camp", "CMP", nullptr, 1, "");
  TDayActivityDO* day = AddDay(&a, D(2, 1));  // timetable day 1: periods 1-3
  // Stored out of order on purpose: the start time must come from the earliest session and the
  // finish from the latest, not from the first and last entries.
  day->_ListPeriodYardDutySessions = {sessions[2], sessions[0], sessions[1]};
  // The three sessions cover all periods of that timetable day, so the names collapse into one
  // text. With one period missing, as below, they are listed one by one in period order.
  EXPECT_EQ(a.PeriodYardDutyNamesFromDate(D(2, 1)), "All day");
  // The time is a fraction of a day added to the day number: 9:00 is 9 / 24 = 0.375.
  EXPECT_EQ(day->GetStartTime(), D(2, 1) + 9.0 / 24);
  // 11:50 is 11 * 60 + 50 = 710 minutes of 1440, about 0.493 of a day. The comparison allows for
  // rounding, as that fraction has no exact binary form.
  EXPECT_DOUBLE_EQ(day->GetFinishTime(), D(2, 1) + (11 * 60 + 50) / 1440.0);

  day->_ListPeriodYardDutySessions = {sessions[2], sessions[0]};
  EXPECT_EQ(a.PeriodYardDutyNamesFromDate(D(2, 1)),
            sessions[0]->NameListFormat() + ", " + sessions[2]->NameListFormat());
  EXPECT_EQ(day->_ListPeriodYardDutySessions.first(), sessions[0]);  // the sort stays

  // An unreadable time leaves that period out; no readable time at all gives 0.
  PeriodList()->Item(0)->SetStartTime("soon");
  // Of the two sessions left on the day, period 1 has no usable start, so the 11:00 of period 3 is
  // the earliest.
  EXPECT_EQ(day->GetStartTime(), D(2, 1) + 11.0 / 24);
  PeriodList()->Item(2)->SetStartTime("");
  // The result is a plain 0, not the day number without a time, so callers can tell that no time
  // was found.
  EXPECT_EQ(day->GetStartTime(), 0);
  EXPECT_TRUE(day->HasPeriod());
  EXPECT_FALSE(day->HasYardDuty());
  EXPECT_TRUE(day->HasPeriodYarddutySession(sessions[2]));
  EXPECT_FALSE(day->HasPeriodYarddutySession(sessions[1]));
}

TEST_F(Activities, PlaceholdersFollowTheirCounts) {
  TStudentActivityDO a("Excursion", "EXC", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  // A literal day number instead of D(), so that the room status ids further down can be written
  // out in full.
  TDayActivityDO* day = AddDay(&a, 45200);
  day->SetAddTeachers(3);
  ASSERT_EQ(day->_ListAdditionalTeachers.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(day->_ListAdditionalTeachers.Items(i)->GetCode(), "Add Tchr " + QString::number(i + 1));
    EXPECT_EQ(day->_ListAdditionalTeachers.Items(i)->GetFamilyName(), "Additional Teacher " + QString::number(i + 1));
  }
  TTeacherTT* first = day->_ListAdditionalTeachers.Items(0);
  // Shrinking drops placeholders from the end. The first one stays the same object, so a link that
  // points to it remains valid.
  day->SetAddTeachers(1);
  EXPECT_EQ(day->_ListAdditionalTeachers.Count(), 1);
  EXPECT_EQ(day->_ListAdditionalTeachers.Items(0), first);
  day->SetAddTeachers(0);  // through the setter: kept
  EXPECT_EQ(day->_ListAdditionalTeachers.Count(), 1);
  // Forcing is what lets a count of 0 empty the list; the setter just above resized without it. A
  // negative count ends in the same empty list when forced.
  day->CreateAdditionalTeachersList(true);
  EXPECT_EQ(day->_ListAdditionalTeachers.Count(), 0);
  day->SetAddTeachers(-2);
  day->CreateAdditionalTeachersList(true);
  EXPECT_EQ(day->_ListAdditionalTeachers.Count(), 0);

  day->SetAddRooms(2);
  ASSERT_EQ(day->_ListAdditionalRooms.Count(), 2);
  EXPECT_EQ(day->_ListAdditionalRooms.Items(0)->GetName(), "Additional Room 1");
  // The id joins the activity code, the day number and the placeholder's code: EXC, 45200 and Add
  // Rm 1. Two days of one activity thus have different ids for their first placeholder room.
  EXPECT_EQ(day->_ListAdditionalRooms.Items(0)->GetStatusId(), "EXC45200Add Rm 1");
  EXPECT_EQ(day->_ListAdditionalRooms.Items(1)->GetStatusId(), "EXC45200Add Rm 2");
  EXPECT_EQ(PlaceholderNumber("Add Rm 2", "Add Rm "), 2);
  EXPECT_EQ(PlaceholderNumber("Add Rm x", "Add Rm "), 0);

  // Not on the active date: the counts change, the lists do not.
  a.AddTeacherNo(true, 0, 2);
  // The count went from -2 to 2 while the list stayed empty. Code that walks the placeholders must
  // go by the list's own size, not by AddTeachers.
  EXPECT_EQ(day->AddTeachers(), 2);
  EXPECT_EQ(day->_ListAdditionalTeachers.Count(), 0);
}

// Three equal days each get the links (A, R1), (B, no room) and (no teacher, R2), so a change to
// one day shows up against the other two.
TEST_F(Activities, SetTeacherListPrunesTheLinksOfThatDayOnly) {
  TStudentActivityDO a("Excursion", "EXC", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  QList<TDayActivityDO*> days;
  for (int d = 2; d <= 4; ++d) {
    TDayActivityDO* day = AddDay(&a, D(2, d));
    // Put in as B, A so that the sorting of the days can be seen afterwards.
    day->_ListTeachers = {teachers[1], teachers[0]};
    day->_ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO("", day, teachers[0], rooms[0]));
    day->_ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO("", day, teachers[1], nullptr));
    day->_ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO("", day, nullptr, rooms[1]));
    days.append(day);
  }
  const QList<TTeacherDO*> kept{teachers[1]};
  // A null list changes nothing: the next call still finds links to remove.
  EXPECT_FALSE(a.SetTeacherList(1, nullptr));
  EXPECT_TRUE(a.SetTeacherList(1, &kept));
  // Two links go, not one: A is no longer on the day, and the link without a teacher is dropped as
  // well. Day number 1 is the first day, so the other days keep all three.
  ASSERT_EQ(days[0]->_ListLinkedTeacherRooms.Count(), 1);
  EXPECT_EQ(days[0]->_ListLinkedTeacherRooms.Items(0)->fTeacher, teachers[1]);
  EXPECT_EQ(days[1]->_ListLinkedTeacherRooms.Count(), 3);
  EXPECT_EQ(days[1]->_ListTeachers, (QList<TTeacherDO*>{teachers[0], teachers[1]}));  // every day sorted
  EXPECT_FALSE(a.SetTeacherList(1, &kept));  // nothing left to prune
}

TEST_F(Activities, CopyGivesNewDaysAndPlaceholdersAndMapsTheLinks) {
  TStudentActivityDO source("Excursion", "EXC", nullptr, nullptr, nullptr, true, false, false, true, false, 1, "");
  // The later date is added first. The copy keeps the days in this order, while its dates list
  // comes out ascending, so an index into one is no index into the other.
  TDayActivityDO* day = AddDay(&source, D(2, 4));
  AddDay(&source, D(2, 3));
  day->_ListTeachers = {teachers[0]};
  day->_ListRooms = {rooms[0]};
  day->_ListPeriodYardDutySessions = {sessions[0]};
  day->SetAddTeachers(1);
  day->SetAddRooms(1);
  // The two links mix a placeholder with a real partner, once on each side. Copying has to swap
  // the placeholder for the copy's own and leave the real teacher or room pointer as it is.
  day->_ListLinkedTeacherRooms.Add(
      new TLinkedTeacherRoomsDO("", day, day->_ListAdditionalTeachers.Items(0), rooms[0]));
  day->_ListLinkedTeacherRooms.Add(
      new TLinkedTeacherRoomsDO("", day, teachers[0], day->_ListAdditionalRooms.Items(0)));

  for (const bool overwrite : {false, true}) {
    SCOPED_TRACE(overwrite);
    // Built with another kind than the source, to show that copying leaves the kind alone.
    TStudentActivityDO copy("", "", nullptr, nullptr, nullptr, false, false, false, false, false, 0, "", caTeacher);
    copy.CopyFromSA(&source, overwrite);
    EXPECT_EQ(copy.ActivityType(), caTeacher);  // the kind is not copied
    EXPECT_EQ(copy.GetCode(), "EXC");
    EXPECT_EQ(copy.GetGuid(), source.GetGuid());
    EXPECT_TRUE(copy.fCancelLessons);
    EXPECT_EQ(copy.fCount, 10);  // no counted absence reason
    EXPECT_EQ(copy.GetDatesList(), (QList<int>{D(2, 3), D(2, 4)}));
    ASSERT_EQ(copy._ListDayActivity.Count(), 2);
    TDayActivityDO* c = copy._ListDayActivity.Items(0);
    EXPECT_EQ(c->fDate, D(2, 4));
    // Without overwriting, the copied day gets an id of its own; with it, the day takes over the
    // source's id.
    EXPECT_EQ(c->GetGuid() == day->GetGuid(), overwrite);
    EXPECT_EQ(c->ParentActivity(), &copy);
    EXPECT_EQ(c->_ListTeachers, day->_ListTeachers);
    ASSERT_EQ(c->_ListAdditionalTeachers.Count(), 1);
    // Each day owns its placeholders, so a shared pointer would be freed twice.
    EXPECT_NE(c->_ListAdditionalTeachers.Items(0), day->_ListAdditionalTeachers.Items(0));
    EXPECT_EQ(c->_ListAdditionalTeachers.Items(0)->GetCode(), "Add Tchr 1");
    ASSERT_EQ(c->_ListLinkedTeacherRooms.Count(), 2);
    EXPECT_EQ(c->_ListLinkedTeacherRooms.Items(0)->fTeacher, c->_ListAdditionalTeachers.Items(0));
    EXPECT_EQ(c->_ListLinkedTeacherRooms.Items(0)->fRoom, rooms[0]);
    EXPECT_EQ(c->_ListLinkedTeacherRooms.Items(1)->fRoom, c->_ListAdditionalRooms.Items(0));
    // Link ids are carried over in both passes, unlike the day ids.
    EXPECT_EQ(c->_ListLinkedTeacherRooms.Items(1)->GetGuid(), day->_ListLinkedTeacherRooms.Items(1)->GetGuid());

    // Copying again drops the earlier days; looking days up afterwards touches only live ones.
    const QString oldGuid = c->GetGuid();
    // This deletes the day c points to, which is why its id was read beforehand. c must not be
    // used after this call.
    copy.CopyFromSA(&source, false);
    TCalendarActivityList list;
    list.Add(&copy);
    EXPECT_EQ(list.DayActivityFromGuid(oldGuid), nullptr);
    EXPECT_EQ(list.DayActivityFromGuid(copy._ListDayActivity.Items(1)->GetGuid()), copy._ListDayActivity.Items(1));
    // Gives the copied days the ids of the source's days again, after the copy above had made new
    // ones.
    copy.RemapDayIds(&source);
    EXPECT_EQ(copy._ListDayActivity.Items(0)->GetGuid(), day->GetGuid());
  }
}

// Two activities share the code SAME and the names differ in case, so that search order and sort
// rules become visible.
TEST_F(Activities, KindsListsAndLookUps) {
  auto* teacherAct = new TTeacherActivityDO("b", "SAME", nullptr, 1, "");
  auto* teacherAct2 = new TTeacherActivityDO("A", "T2", nullptr, 2, "");
  auto* studentAct = new TStudentActivityDO("a", "SAME", nullptr, nullptr, nullptr, false, false, false, false,
                                            false, 1, "");
  auto* studentAct2 = new TStudentActivityDO("B", "S2", nullptr, nullptr, nullptr, false, false, false, false,
                                             false, 2, "");
  auto* roomAct = new TRoomActivityDO("Hall", "ROOM", nullptr, false, 1, "");
  auto* emergencyAct = new TEmergencyTeacherActivityDO("Relief", "REL", "note", "", true, 1);
  TeacherActivityDOList->Add(teacherAct);
  TeacherActivityDOList->Add(teacherAct2);
  StudentActivityDOList->Add(studentAct);
  StudentActivityDOList->Add(studentAct2);
  RoomActivityDOList->Add(roomAct);
  EmergencyTeacherActivityDOList->Add(emergencyAct);
  // All four fall on one date, so the date sorts tie and the names decide.
  for (TCalendarActivityDO* a : std::initializer_list<TCalendarActivityDO*>{teacherAct, teacherAct2, studentAct,
                                                                            studentAct2})
    AddDay(a, D(2, 5));

  // Student activities are searched before teacher activities, so of the two with this code the
  // student one is found. The code must match in case.
  EXPECT_EQ(CalendarActivityFromCode("SAME"), studentAct);
  EXPECT_EQ(CalendarActivityFromCode("ROOM"), roomAct);
  EXPECT_EQ(CalendarActivityFromCode("same"), nullptr);
  // The caller owns the returned list but not the activities in it, so deleting it leaves them
  // alive.
  std::unique_ptr<TCalendarActivityList> all(CalendarActivityList());
  // Two teacher, two student and one emergency teacher activity make 5. The room activity is left
  // out, although the look-up by code finds it.
  EXPECT_EQ(all->Count(), 5);
  EXPECT_EQ(all->IndexOf(roomAct), -1);
  EXPECT_EQ(all->Item(4), emergencyAct);

  TeacherActivityDOList->SortOnDates();
  EXPECT_EQ(TeacherActivityDOList->Item(0), teacherAct2);  // A before b, case ignored
  StudentActivityDOList->SortOnDates();
  EXPECT_EQ(StudentActivityDOList->Item(0), studentAct2);  // B before a, exact
  // Renumbers after the sorts: teacherAct was created with number 1 but now stands second, so
  // number 2 finds it.
  TeacherActivityDOList->OrderNoUpdate();
  StudentActivityDOList->OrderNoUpdate();

  // By number: outside the list nothing, and the current item stays.
  EXPECT_EQ(TeacherActivityDOObj(2), teacherAct);
  EXPECT_EQ(StudentActivityDOObj(1), studentAct2);
  EXPECT_EQ(TeacherActivityDOObj(0), nullptr);
  EXPECT_EQ(TeacherActivityDOObj(3), nullptr);
  // The look-ups with 0 and 3 failed without touching the current number, which is still 2 from
  // the first successful one.
  EXPECT_EQ(TheNumberList->Entry(lnTeacherActivityDO)->fTheNumber, 2);
  EXPECT_EQ(RoomActivityDOObj(1), roomAct);
  TheStudentActivityDOObj(studentAct);
  EXPECT_EQ(TheStudentActivityDOObj(), studentAct);

  // The viewer reads its own copies; by number the room activities stay the daily module's.
  Project->SetModule(QV);
  EXPECT_EQ(TeacherActivityList(), TeacherActivityQVList);
  // Nothing was added to the viewer's lists, so number 1 finds no teacher activity there.
  EXPECT_EQ(TeacherActivityDOObj(1), nullptr);
  EXPECT_EQ(RoomActivityDOObj(1), roomAct);
  EXPECT_EQ(CalendarActivityFromCode("SAME"), nullptr);
  Project->SetModule(DOM);
}

TEST_F(Activities, WhoIsMadeAbsentOnTheActiveDate) {
  TAbsenceReasonDO reason("Excursion", "EXC", "", true, 1);
  // A real teacher and placeholder teachers are set separately, because a student activity treats
  // them differently: one placeholder is enough to give absences without a reason, a real teacher
  // without a reason is not.
  struct Case {
    const char* name;
    bool student;
    bool withReason;
    bool withTeacher;
    int addTeachers;
    TDate date;
    bool absent;
  } cases[] = {
      {"teacher activity with reason and teacher", false, true, true, 0, D(2, 3), true},
      {"teacher activity without reason", false, false, true, 0, D(2, 3), false},
      {"teacher activity on another date", false, true, true, 0, D(2, 4), false},
      {"student activity, reason, no teacher", true, true, false, 0, D(2, 3), false},
      {"student activity, additional teacher, no reason", true, false, false, 1, D(2, 3), true},
      {"student activity, teacher, no reason", true, false, true, 0, D(2, 3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TAbsenceReasonDO* r = c.withReason ? &reason : nullptr;
    TStudentActivityDO student("S", "S", r, nullptr, nullptr, true, false, false, false, false, 1, "");
    TTeacherActivityDO teacher("T", "T", r, 1, "");
    // The cast gives both branches a common type; pointers to two sibling classes would not
    // compile here. Both activities are built on each pass, but just the chosen one gets a day.
    TCalendarActivityDO* a = c.student ? static_cast<TCalendarActivityDO*>(&student) : &teacher;
    TDayActivityDO* day = AddDay(a, c.date);
    if (c.withTeacher) day->_ListTeachers = {teachers[0]};
    day->SetAddTeachers(c.addTeachers);
    EXPECT_EQ(c.student ? student.AbsentTeachersOnActiveDate() : teacher.AbsentTeachersOnActiveDate(), c.absent);
  }
  // A counted reason keeps the source's count in a copy.
  TTeacherActivityDO source("T", "T", &reason, 1, "");
  source.fCount = 3;
  TTeacherActivityDO copy("", "", nullptr, 0, "");
  copy.CopyFromTA(&source, false);
  // The count stays 3 because the copied reason is a counted one; the copy without a reason in the
  // earlier test ended up with 10.
  EXPECT_EQ(copy.fCount, 3);
}

TEST_F(Activities, ReplicatingLinksAndStudents) {
  TStudentActivityDO a("Excursion", "EXC", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  TDayActivityDO* first = AddDay(&a, D(2, 2));
  TDayActivityDO* second = AddDay(&a, D(2, 3));
  TDayActivityDO* third = AddDay(&a, D(2, 4));
  first->_ListTeachers = {teachers[0], teachers[1]};
  first->_ListRooms = {rooms[0]};
  first->_ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO("", first, teachers[0], rooms[0]));
  first->_ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO("", first, teachers[1], nullptr));
  second->_ListTeachers = {teachers[0], teachers[1]};
  second->_ListRooms = {rooms[0]};
  third->_ListTeachers = {teachers[1]};  // teacher A and room R1 are not there
  third->_ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO("", third, teachers[2], rooms[2]));

  // The first day is the pattern. On each other day the old links are replaced by those of its
  // links whose teacher and room are present there; a link without a room needs just its teacher.
  a.ReplicateLinksAndStudentsAllDays();
  ASSERT_EQ(second->_ListLinkedTeacherRooms.Count(), 2);
  EXPECT_EQ(second->_ListLinkedTeacherRooms.Items(0)->fTeacher, teachers[0]);
  EXPECT_EQ(second->_ListLinkedTeacherRooms.Items(0)->fRoom, rooms[0]);
  EXPECT_EQ(second->_ListLinkedTeacherRooms.Items(1)->fTeacher, teachers[1]);
  EXPECT_EQ(second->_ListLinkedTeacherRooms.Items(1)->fRoom, nullptr);
  // The replicated links are new objects with new ids, since each day owns its own.
  EXPECT_NE(second->_ListLinkedTeacherRooms.Items(0)->GetGuid(), first->_ListLinkedTeacherRooms.Items(0)->GetGuid());
  ASSERT_EQ(third->_ListLinkedTeacherRooms.Count(), 1);  // its old link went, only (B, none) fits
  EXPECT_EQ(third->_ListLinkedTeacherRooms.Items(0)->fTeacher, teachers[1]);
  EXPECT_EQ(first->_ListLinkedTeacherRooms.Count(), 2);
}

TEST_F(Activities, LinksBuiltTidiedAndTheirStudents) {
  TStudentActivityDO a("Excursion", "EXC", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  TDayActivityDO* day = AddDay(&a, D(2, 3));  // the active date
  TStudentTD ann("Ames", "Ann", "", "", "S1", "", "", "", "", "", "", "", "", "", "", "", "", 1);
  TStudentTD bob("Bell", "Bob", "", "", "S2", "", "", "", "", "", "", "", "", "", "", "", "", 2);
  day->_ListStudents = {&ann, &bob};
  day->_ListTeachers = {teachers[0], teachers[1]};
  day->_ListRooms = {rooms[0]};
  day->SetAddRooms(1);

  // Teachers get a link each; the rooms then fill the links without one, in order.
  day->CreateListLinkedTeacherRooms(false);
  ASSERT_EQ(day->_ListLinkedTeacherRooms.Count(), 2);
  EXPECT_EQ(day->_ListLinkedTeacherRooms.Items(0)->fTeacher, teachers[0]);
  // Real rooms are handed out before placeholder rooms: A gets R1, and B gets the first
  // placeholder.
  EXPECT_EQ(day->_ListLinkedTeacherRooms.Items(0)->fRoom, rooms[0]);
  EXPECT_EQ(day->_ListLinkedTeacherRooms.Items(1)->fRoom, day->_ListAdditionalRooms.Items(0));
  day->CreateListLinkedTeacherRooms(false);  // enough links: nothing more
  EXPECT_EQ(day->_ListLinkedTeacherRooms.Count(), 2);

  TLinkedTeacherRoomsDO* first = day->_ListLinkedTeacherRooms.Items(0);
  first->_ListStudents = {&ann};
  EXPECT_EQ(day->ListStudentsFromTeacherCode("A"), (QList<TStudentTD*>{&ann}));
  // A teacher without a link gets no students, whereas the placeholder room below, once unlinked,
  // gets all students of the day.
  EXPECT_EQ(day->ListStudentsFromTeacherCode("C"), QList<TStudentTD*>());
  const QString placeholderId = day->_ListAdditionalRooms.Items(0)->GetStatusId();
  day->_ListLinkedTeacherRooms.Items(1)->fRoom = nullptr;  // nobody linked to the placeholder room
  EXPECT_EQ(day->ListStudentsFromRoomStatusCode(placeholderId), (QList<TStudentTD*>{&ann, &bob}));
  EXPECT_EQ(day->LinkedTeacherRoomsDOobjFromStudent(&ann), first);
  EXPECT_TRUE(a.IfStudentAtActivity(&bob));

  // Exactly one of teacher and room named: the link of both and links of neither stay out.
  day->_ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO("", day, teachers[0], rooms[1]));
  day->_ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO("", day, nullptr, rooms[0]));
  const QList<TLinkedTeacherRoomsDO*> others =
      day->LinksNotWithThisTeacherAndRoom(teachers[0]->NameListFormat(), rooms[0]->NameListFormat());
  // The links are now (A, R1), (B, none), (A, R2) and (none, R1). Asked for A and R1, the first
  // matches twice and the second not at all, which leaves the last two.
  ASSERT_EQ(others.size(), 2);
  EXPECT_EQ(others[0]->fRoom, rooms[1]);
  EXPECT_EQ(others[1]->fTeacher, nullptr);
  // Type 0 takes the links that have a teacher and type 1 those that have a room, three of the
  // four in each case. A type outside 0 to 2 gives an empty list.
  EXPECT_EQ(day->ListLinkedTeacherRoomsFromType(0).size(), 3);
  EXPECT_EQ(day->ListLinkedTeacherRoomsFromType(1).size(), 3);
  EXPECT_EQ(day->ListLinkedTeacherRoomsFromType(5).size(), 0);

  // Teacher A and room R2 leave: the (A, R2) link goes, (A, R1) keeps its room without a teacher.
  day->_ListTeachers = {teachers[1]};
  day->CheckLinkedTeachersAddRooms();
  // A link is removed once neither side is left; otherwise the missing side is set to null in the
  // same object. That leaves two links with R1 and no teacher, which are not merged.
  ASSERT_EQ(day->_ListLinkedTeacherRooms.Count(), 3);
  EXPECT_EQ(first->fTeacher, nullptr);
  EXPECT_EQ(first->fRoom, rooms[0]);
  EXPECT_EQ(day->LinkedTeacherRoomsDOobjFromRoom(rooms[1]), nullptr);

  day->_ListStudents = {&bob};
  day->RefreshLinkStudents();
  // Ann has left the day, so she is also taken out of the link she was assigned to.
  EXPECT_TRUE(first->_ListStudents.isEmpty());
  EXPECT_FALSE(a.IfStudentAtActivity(&ann));
}

// Who takes a link and a placeholder room at a session of the active date, replacements counted.
class ActivityCover : public TDailyDayTest {};

// Follows one placeholder teacher and one real teacher through the same session, first without and
// then with recorded replacements, to show which of them a replacement displaces.
TEST_F(ActivityCover, PlaceholdersAreTakenByTheirReplacementTeachers) {
  TTeacherDO* al = Teacher("AL");
  TTeacherDO* bo = Teacher("BO");
  Build();
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  TDayActivityDO* day = OnDay(trip, StudentActivityDOList, 1, {al}, {1});
  day->SetAddTeachers(2);
  day->SetAddRooms(2);
  TTeacherTT* second = day->_ListAdditionalTeachers.Items(1);
  auto* own = new TLinkedTeacherRoomsDO("", day, al, nullptr);
  auto* open = new TLinkedTeacherRoomsDO("", day, second, nullptr);
  day->_ListLinkedTeacherRooms.Add(own);
  day->_ListLinkedTeacherRooms.Add(open);

  bool original = false;
  // Placeholders are paired by number: room index 1 is number 2 and so belongs to placeholder
  // teacher 2.
  EXPECT_EQ(day->GetDefaultTeacher(day->_ListAdditionalRooms.Items(1), P(1), original), second);
  EXPECT_TRUE(original);
  EXPECT_EQ(open->TeacherFromPeriodYardDutySession(P(1)), second);

  // There is no teacher object to name as replaced, so the entry is tied to the placeholder by its
  // code together with the activity code TRIP and the session.
  TeacherReplacementDOList->Add(new TTeacherReplacementDO(nullptr, nullptr, P(1), nullptr, bo, "TRIP", "", "",
                                                          second->GetCode(), 0, 0, 0, 0, false));
  TeacherReplacementDOList->Add(
      new TTeacherReplacementDO(nullptr, nullptr, P(1), al, bo, "TRIP", "", "", "AL", 0, 0, 0, 0, false));
  EXPECT_EQ(day->GetDefaultTeacher(day->_ListAdditionalRooms.Items(1), P(1), original), bo);
  EXPECT_FALSE(original);
  EXPECT_EQ(open->TeacherFromPeriodYardDutySession(P(1)), bo);
  EXPECT_EQ(open->TeacherFromPeriodYardDutySession(P(2)), second);  // no replacement then
  EXPECT_EQ(own->TeacherFromPeriodYardDutySession(P(1)), al);       // a current teacher stays
  // BO covers for the teachers of both links at this period, and own, the earlier in the list, is
  // returned.
  EXPECT_EQ(day->LinkedTeacherRoomsDOobjFromReplacementTeacher(bo, P(1)), own);
  EXPECT_EQ(day->LinkedTeacherRoomsDOobjFromReplacementTeacher(al, P(1)), nullptr);
  TRoomTD outside("Hall", 9, 0, 1, "", "", "HALL");
  // A room that is no placeholder of the day has no default teacher.
  EXPECT_EQ(day->GetDefaultTeacher(&outside, P(1), original), nullptr);
}

TEST_F(ActivityCover, PlaceholderRoomsStandForTheRoomsReplacingThem) {
  TTeacherDO* al = Teacher("AL");
  TTeacherDO* bo = Teacher("BO");
  auto* hall = new TRoomDO("Hall", 1, 90, 1, "", "", "HALL");
  auto* gym = new TRoomDO("Gym", 2, 90, 1, "", "", "GYM");
  RoomList()->Add(hall);
  RoomList()->Add(gym);
  Build();
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  TDayActivityDO* day = OnDay(trip, StudentActivityDOList, 1, {al}, {1});
  day->_ListRooms = {hall};
  day->SetAddTeachers(2);
  day->SetAddRooms(2);
  TTeacherTT* extraTeacher = day->_ListAdditionalTeachers.Items(0);
  TRoomTD* extraRoom = day->_ListAdditionalRooms.Items(0);
  // One link of real teacher and room, one of two placeholders, and one with a room but no
  // teacher.
  auto* own = new TLinkedTeacherRoomsDO("", day, al, hall);
  auto* extra = new TLinkedTeacherRoomsDO("", day, extraTeacher, extraRoom);
  auto* roomOnly = new TLinkedTeacherRoomsDO("", day, nullptr, day->_ListAdditionalRooms.Items(1));
  for (auto* link : {own, extra, roomOnly}) day->_ListLinkedTeacherRooms.Add(link);
  // The first placeholder room is replaced by the gym at period 1.
  TRoomStatusList* statuses = RoomStatusList();
  // The session's entry has to be in place first, because the next line uses its room list
  // straight away.
  statuses->ValidateExistingEntry(P(1));
  TRoomStatusDO* placeholder = statuses->SessionList(P(1))->ValidateExistingEntry(extraRoom);
  placeholder->fIsExtra = true;
  placeholder->fActivityExtraReplacement = statuses->SessionList(P(1))->ValidateExistingEntry(gym);
  // The replacement is recorded in both directions: the placeholder's status points to the gym's,
  // and the gym's status keeps the placeholder among its origins under the room's key.
  placeholder->fActivityExtraReplacement->fActivityExtraReplacementOrigins.Insert(RoomKey(extraRoom), placeholder);

  bool original = true;
  EXPECT_EQ(own->RoomFromPeriodYardDutySession(P(1), original), hall);
  EXPECT_EQ(extra->RoomFromPeriodYardDutySession(P(1), original), gym);
  EXPECT_FALSE(original);
  EXPECT_EQ(extra->RoomFromPeriodYardDutySession(P(2), original), extraRoom);  // nothing recorded then
  EXPECT_EQ(day->GetDefaultRoom(extraTeacher, P(1), original), gym);
  // Placeholder room 2 exists, but nothing replaces it at this session, so there is no default
  // room. A link differs: with nothing recorded it answers with its own placeholder room.
  EXPECT_EQ(day->GetDefaultRoom(day->_ListAdditionalTeachers.Items(1), P(1), original), nullptr);
  EXPECT_EQ(day->GetDefaultRoom(al, P(1), original), nullptr);

  EXPECT_EQ(day->RoomFromLinkedTeacherCode("AL", P(1)), hall);
  // Returns the room stored in the link, not the gym standing in for it; to get the gym, ask the
  // link for its room at the session.
  EXPECT_EQ(day->RoomFromLinkedTeacherCode(extraTeacher->GetCode(), P(1)), extraRoom);  // the link's room wins
  EXPECT_EQ(day->RoomFromLinkedTeacherCode("NOBODY", P(1)), nullptr);  // not the teacherless link's room
  TeacherReplacementDOList->Add(
      new TTeacherReplacementDO(nullptr, nullptr, P(1), al, bo, "TRIP", "", "", "AL", 0, 0, 0, 0, false));
  // BO replaces AL, so the answer is the room of AL's link. AL replaces nobody and gets none.
  EXPECT_EQ(day->RoomFromLinkedReplacementTeacherCode("BO", P(1)), hall);
  EXPECT_EQ(day->RoomFromLinkedReplacementTeacherCode("AL", P(1)), nullptr);

  EXPECT_TRUE(trip->IfRoomAtActivityAtPeriodYardDutySession(hall, P(1)));
  EXPECT_FALSE(trip->IfRoomAtActivityAtPeriodYardDutySession(hall, P(2)));
  // The placeholder is not among the day's rooms; it counts because its status at the session is
  // replaced by another. The gym is the one replacing, so it does not count.
  EXPECT_TRUE(trip->IfRoomAtActivityAtPeriodYardDutySession(extraRoom, P(1)));
  EXPECT_FALSE(trip->IfRoomAtActivityAtPeriodYardDutySession(gym, P(1)));
}

}  // namespace

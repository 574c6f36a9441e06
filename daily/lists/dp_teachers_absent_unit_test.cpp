/*
 * Drives the teachers-absent screen through its free functions on a small timetable and checks the
 * recorded statuses, the teacher statistics, the messages and the grid. The tests of the edits put
 * absences straight onto a teacher, point the grid at a cell with Select and then call the
 * function a click or button would reach. Dialogs are answered by the scripted responder, so an
 * answer has to be queued before the call that asks for it.
 */
#include "daily/lists/dp_teachers_absent_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/absence_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_absence_do.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "timetable/model/yard_duty_session_td.h"

namespace {

using namespace DPTeachersAbsentUnit;

// AL teaches 7A maths at period 1 and has the Oval duty at lunch (after period 2); DE is free all day.
class TeachersAbsent : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    al = Teacher("AL");
    de = Teacher("DE");
    for (TTeacherTD* t : TeacherList()->Records()) t->fIncluded = true;
    Lesson(RollClass("7A"), "MA", al, {1});
    TYardDutySessionTD* lunch = LunchOvalDuty(al);
    Build();
    // The duty made above belongs to the timetable. The tests need its counterpart in the day's
    // session list, because Select works out the column from the position in that list.
    y = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
    // The two reasons differ in the flag that matters here: Course is counted and Sick is not.
    course = new TAbsenceReasonDO("Course", "CO", "", true, 1);
    sick = new TAbsenceReasonDO("Sick", "SI", "", false, 2);
    AbsenceReasonDOList->Add(course);
    AbsenceReasonDOList->Add(sick);
    // The statistics are loaded once, before a test records anything. Later values read from them
    // have to arrive without another refresh.
    TeacherStatistics()->RefreshTeacherData();
    Task(DPTeachersAbsent);
  }
  // The cell of the teacher's row (1-based list position) at the session's column.
  void Select(TTeacherDO* teacher, TPeriodYardDutySessionTD* session) {
    // Listing first gives the grid its rows and columns before the cursor moves. Row 0 holds the
    // headings and columns 0 and 1 are fixed, so the first teacher is row 1 and the first session
    // is column 2.
    ListDPTeachersAbsent(Grid());
    Grid()->SetRow(TeacherList()->IndexOf(teacher) + 1);
    Grid()->SetCol(PeriodYardDutySessionDAYList()->IndexOf(session) + 2);
  }
  // Goes through the status of that one session; the tests expect null where no absence is
  // recorded.
  TAbsenceReasonDO* Reason(TTeacherDO* teacher, TPeriodYardDutySessionTD* session) {
    return TTeacherStatusDO::GetAbsenceReason(teacher->TeacherStatusDO(session));
  }

  TTeacherDO *al = nullptr, *de = nullptr;
  TPeriodYardDutySessionTD* y = nullptr;
  TAbsenceReasonDO *course = nullptr, *sick = nullptr;
};

// Each case differs from a counting one by a single condition. AL counts at period 2 though not at
// period 1, so it is the session that decides, not the teacher. A full load is 100.
TEST_F(TeachersAbsent, ACountedAbsenceCountsOnlyInAFreePeriod) {
  const struct {
    TTeacherDO* teacher;
    TPeriodYardDutySessionTD* session;
    TAbsenceReasonDO* reason;
    int count;
  } cases[] = {
      {de, P(1), course, 100},
      {al, P(1), course, 0},  // own class
      {al, P(2), course, 100},
      {al, y, course, 0},  // yard duty
      {de, P(1), sick, 0},  // not counted
  };
  for (const auto& c : cases)
    EXPECT_EQ(AbsenceCount(c.teacher, c.reason, c.session), c.count)
        << c.teacher->GetCode().toStdString() << " " << c.session->NameListFormat().toStdString();
}

// The two recorded absences lie one period either side of period 2, so distance cannot settle the
// choice and the earlier one has to win.
TEST_F(TeachersAbsent, ADoubleClickReusesTheNearestReasonOfTheDay) {
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  al->AddAbsenceStatus(course, P(3), 100, 100);
  al->ClearAllChangeStatus(true);
  Select(al, P(2));
  TeacherOrderNoUnit = Grid()->Row();
  AbsentForPeriod(false);  // the reason before it wins
  EXPECT_EQ(Reason(al, P(2)), sick);
  // No dialog was raised: the reason came from the day's other absences, not from the user.
  EXPECT_TRUE(Responder().Requests().isEmpty());
  // A second double click on an absent cell takes the absence away again.
  Select(al, P(2));
  AbsentForPeriod(false);
  EXPECT_EQ(Reason(al, P(2)), nullptr);
  // Lunch lies between periods 2 and 3: period 1's reason comes before it.
  EXPECT_EQ(AbsenceReasonNoForPeriod(al, y), sick);
}

// Counts are held in hundredths, so the typed 0.40 has to become 40 both in the teacher's status
// and in the statistics.
TEST_F(TeachersAbsent, EditingTheCountReachesTheStatisticsAtOnce) {
  de->AddAbsenceStatus(course, P(2), 100, 100);
  de->ClearAllChangeStatus(true);
  // Fixes the starting value, so that the 40 read below can come only from the edit.
  EXPECT_EQ(TeacherStatistics()->GetTask("DE", CalDO->DateAndDayDOObjFromDate(CalDO->GetActiveDate()), P(2), TTaskType::Absence)->fCountValue, 100);
  Select(de, P(2));
  Responder().AnswerInput("0.40");
  EditCount();
  EXPECT_EQ(de->TeacherStatusDO(P(2))->fCount, 40);
  EXPECT_EQ(TeacherStatistics()->GetTask("DE", CalDO->DateAndDayDOObjFromDate(CalDO->GetActiveDate()), P(2), TTaskType::Absence)->fCountValue, 40);
  // A zero-load period refuses with its message.
  P(3)->GetPeriod()->fLoad = 0;
  de->AddAbsenceStatus(course, P(3), 0, 0);
  de->ClearAllChangeStatus(true);
  Select(de, P(3));
  Responder().Answer(mrOk);
  EditCount();
  EXPECT_TRUE(Responder().LastText().startsWith("The Count value cannot be increased above the Load, which is zero for this Period"));
  // A reason that is not counted is refused as well, with its own message, although the load of
  // period 1 was left alone.
  Select(de, P(1));
  de->AddAbsenceStatus(sick, P(1), 100, 0);
  de->ClearAllChangeStatus(true);
  Responder().Answer(mrOk);
  EditCount();
  EXPECT_EQ(Responder().LastText(), "Only counted absences can have their load value changed.");
}

// The activity makes DE absent at periods 1 and 3, and a recorded absence is added at period 2.
// Only the recorded one may be changed from this screen.
TEST_F(TeachersAbsent, AbsentForTheDayLeavesActivityAbsencesAndListsThem) {
  auto* training = new TTeacherActivityDO("Training", "TR", course, 1, "");
  OnDay(training, TeacherActivityDOList, 1, {de}, {1, 3});
  de->ClearAllChangeStatus(true);
  Select(de, P(1));
  Responder().Answer(mrOk);
  AbsentForPeriod(true);
  EXPECT_EQ(Responder().LastText(),
            "This teacher is absent because of an activity. Edits for this period must be completed on the activity "
            "screen.");
  de->AddAbsenceStatus(sick, P(2), 100, 0);
  de->ClearAllChangeStatus(true);
  Select(de, P(2));
  Responder().Answer(mrOk);
  AbsentForDay();  // clearing: the recorded absence goes, the activity's stay
  EXPECT_EQ(Reason(de, P(2)), nullptr);
  // The sessions left alone are named in day order on a line of their own, joined by commas.
  EXPECT_EQ(Responder().LastText(), "The teacher is absent for an activity for \r" + P(1)->NameListFormat() + ", " +
                                        P(3)->NameListFormat() + "\rThese absences were not changed.");
}

// A counted absence is blue with white text and an uncounted one aqua. Column 2 is period 1 and
// column 3 is period 2.
TEST_F(TeachersAbsent, TheGridColoursAndLegendsFollowTheAbsences) {
  de->AddAbsenceStatus(course, P(1), 100, 100);
  de->AddAbsenceStatus(sick, P(2), 100, 0);
  de->ClearAllChangeStatus(true);
  ListDPTeachersAbsent(Grid());
  const int row = TeacherList()->IndexOf(de) + 1;
  EXPECT_EQ(Grid()->Cells(1, row), de->NameListFormat());
  EXPECT_EQ(Grid()->Colors(2, row), clBlue);
  EXPECT_EQ(Grid()->FontColors(2, row), clWhite);
  EXPECT_EQ(Grid()->Colors(3, row), clAqua);
  // The lunch column is cream in DE's row too, although the duty belongs to AL.
  EXPECT_EQ(Grid()->Colors(PeriodYardDutySessionDAYList()->IndexOf(y) + 2, row), clCream);
  EXPECT_EQ(Grid()->FixedCols(), 2);
}

}  // namespace

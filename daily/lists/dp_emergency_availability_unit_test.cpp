/*
 * Runs the emergency availability toggles against a built day and its grid. The fixture makes one
 * emergency teacher available at periods 1 and 2; a typical test picks a cell with Select, calls a
 * toggle and compares the teacher's two session lists and the text of the rebuilt cell. Blank
 * means available, N in neither list, X not to be used and C a replacement taken. Toggles act on
 * the grid's current cell, so a test that calls two in a row relies on that cell being kept.
 */
#include "daily/lists/dp_emergency_availability_unit.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "daily/lists/absence_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_tree_do.h"

namespace {

using namespace DPEmergencyTeacherAvailabilityUnit;

// AL teaches 7A maths at period 1 and has the Oval duty at lunch, after period 2. The emergency teacher EM starts available at
// periods 1 and 2.
class EmergencyAvailability : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    al = Teacher("AL");
    for (TTeacherTD* t : TeacherList()->Records()) t->fIncluded = true;
    maths = Lesson(RollClass("7A"), "MA", al, {1});
    TYardDutySessionTD* lunch = LunchOvalDuty(al);
    Build();
    // Taken from the day list because Select and Cell find a column by indexOf on that list; an
    // object outside it would give -1 and so column 1, which is no session.
    y = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
    em = new TEmergencyTeacherDO("Relief", "EM", "", "EM", "", "", "", "", "", "", "", "", "", "", "", 10, 1);
    em->fIncluded = true;
    EmergencyTeacherDOList->AddEmergencyTeacher(em);
    em->_ListPeriodYardDutySessionAvailable = {P(1), P(2)};
    TeacherStatistics()->RefreshTeacherData();
    Task(DPEmergencyTeacherAvailability);
    sbDetails(kButtons, kButtons, {}, {});
  }
  // Row 1 is EM, the only emergency teacher added. The grid is listed anew first, so that changes
  // made directly to the lists show before a toggle runs.
  void Select(TPeriodYardDutySessionTD* session) {
    ListDPEmergencyTeacherAvailability(Grid());
    Grid()->SetRow(1);
    Grid()->SetCol(Day().indexOf(session) + 2);
  }
  QList<TPeriodYardDutySessionTD*> Day() const { return PeriodYardDutySessionDAYList()->ItemList(); }
  QString Cell(TPeriodYardDutySessionTD* session) const { return Grid()->Cells(Day().indexOf(session) + 2, 1); }
  QList<TPeriodYardDutySessionTD*> Available() const { return em->_ListPeriodYardDutySessionAvailable; }
  QList<TPeriodYardDutySessionTD*> NotToBeUsed() const { return em->_ListPeriodYardDutySessionUnavailable; }

  inline static const QStringList kButtons = {"AvailPeriod", "AvailDay", "UnavailPeriod", "UnavailDay", "Sort"};
  TTeacherDO* al = nullptr;
  TClassTD* maths = nullptr;
  TPeriodYardDutySessionTD* y = nullptr;
  TEmergencyTeacherDO* em = nullptr;
};

TEST_F(EmergencyAvailability, TheDayToggleEmptiesTheListFromAnAvailableSessionElseMakesTheWholeDayAvailable) {
  em->_ListPeriodYardDutySessionUnavailable = {P(3)};
  // P(2) is available, so the call empties the list; P(3) stays not to be used because emptying
  // does not touch the other list.
  Select(P(2));
  CancelForDay();
  EXPECT_TRUE(Available().isEmpty());
  EXPECT_EQ(NotToBeUsed(), QList<TPeriodYardDutySessionTD*>({P(3)}));
  // P(3) is not available now, so the whole day is added and P(3) leaves the other list. The
  // available list was empty, which is why its order equals the day's.
  Select(P(3));
  CancelForDay();
  EXPECT_EQ(Available(), Day());
  EXPECT_TRUE(NotToBeUsed().isEmpty());
  EXPECT_EQ(Cell(y), "");
  EXPECT_EQ(Grid()->Col(), Day().indexOf(P(3)) + 2);  // rebuilt at the same cell
  // The mirror image: every session leaves the available list for the not-to-be-used one, then back.
  NoUseForDay();
  EXPECT_TRUE(Available().isEmpty());
  EXPECT_EQ(NotToBeUsed(), Day());
  // The selection is still P(3), now not to be used, so this call empties that list. The first
  // call had already emptied the available one, hence N and not blank.
  NoUseForDay();
  EXPECT_TRUE(NotToBeUsed().isEmpty());
  EXPECT_EQ(Cell(P(1)), "N");
}

TEST_F(EmergencyAvailability, NotToBeUsedOnATakenSessionRemovesTheReplacementAndOffLeavesItNotAvailable) {
  Replace(maths, al, em, 1);
  Select(P(1));
  EXPECT_EQ(Cell(P(1)), "C");
  // P(1) changes lists and its replacement goes. The second call only takes it out again and does
  // not put it back among the available sessions.
  NoUseForPeriod();
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
  EXPECT_EQ(TeacherStatistics()->GetTeacherReplacementStatus("EM", P(1)), 0);
  EXPECT_EQ(Available(), QList<TPeriodYardDutySessionTD*>({P(2)}));
  EXPECT_EQ(NotToBeUsed(), QList<TPeriodYardDutySessionTD*>({P(1)}));
  EXPECT_EQ(Cell(P(1)), "X");
  NoUseForPeriod();
  EXPECT_TRUE(NotToBeUsed().isEmpty());
  EXPECT_EQ(Cell(P(1)), "N");
}

TEST_F(EmergencyAvailability, TheAvailabilityToggleTurnsASessionOnAndOffAndTheDoubleClickDoesTheSame) {
  const struct {
    TPeriodYardDutySessionTD* session;
    QString before, after;
  } cases[] = {{P(3), "N", ""}, {P(3), "", "N"}, {P(1), "", "N"}};
  // The cases build on each other: P(3) is added, then removed, then P(1) is removed, which leaves
  // P(2) available.
  for (const auto& c : cases) {
    Select(c.session);
    EXPECT_EQ(Cell(c.session), c.before);
    CancelForPeriod();
    EXPECT_EQ(Cell(c.session), c.after);
  }
  // A not-to-be-used session becomes available.
  em->_ListPeriodYardDutySessionUnavailable = {y};
  InstallEmergencyTeacherAvailabilityUnit();
  Select(y);
  EXPECT_EQ(Cell(y), "X");
  CallTaskRoutine<void()>(QStringLiteral("DPEmergencyTeacherAvailabilityUnit.CancelForPeriod"));
  EXPECT_EQ(Cell(y), "");
  EXPECT_TRUE(NotToBeUsed().isEmpty());
  for (const char* name : {"CancelForPeriod", "CancelForDay", "NoUseForPeriod", "NoUseForDay",
                           "DPEmergencyTeacherAvailabilityUnit.FormatDisplay",
                           "DPEmergencyTeacherAvailabilityUnit.sgClick"})
    EXPECT_FALSE(PendingTaskRoutines().contains(name)) << name;
}

TEST_F(EmergencyAvailability, ASessionOfAnActivityRefusesBothSessionTogglesButNotTheDayToggles) {
  auto* activity = new TEmergencyTeacherActivityDO("Cover", "CV", "", "", false, 1);  // not available
  EmergencyTeacherActivityDOList->Add(activity);
  auto* day = new TDayActivityDO(CalDO->GetActiveDate(), activity);
  activity->_ListDayActivity.Add(day);
  day->_ListEmergencyTeachers = {em};
  day->_ListPeriodYardDutySessions = {P(3)};
  const QString refusal = "This teachers availabilty for this period/yard duty session is set in " +
                          BranchLabelFromTaskDO(DPEmergencyTeacherActivities) + ".";
  Select(P(3));
  for (void (*toggle)() : {&CancelForPeriod, &NoUseForPeriod}) {
    Responder().Answer(mrOk);
    toggle();
    EXPECT_EQ(Responder().LastText(), refusal);
  }
  EXPECT_EQ(Available(), QList<TPeriodYardDutySessionTD*>({P(1), P(2)}));
  EXPECT_TRUE(NotToBeUsed().isEmpty());
  CancelForDay();
  // The order matches because P(1) and P(2), already listed, also open the day and the rest are
  // added after them in day order.
  EXPECT_EQ(Available(), Day());
  EXPECT_EQ(Cell(P(3)), "X");  // the activity still decides there
  EXPECT_EQ(Cell(P(2)), "");
}

TEST_F(EmergencyAvailability, TheHeaderOffersClassCover) {
  FormatDisplay();
  ASSERT_TRUE(HeaderF->lblLegend);
  EXPECT_EQ(HeaderF->lblLegend->text().trimmed(), "Open ClassCover");
}

TEST_F(EmergencyAvailability, TheTogglesAreEnabledOnlyInTheSessionColumns) {
  ListDPEmergencyTeacherAvailability(Grid());
  Grid()->SetRow(1);
  const int sessions = int(Day().size());
  // The first and last session columns, then the two columns after them, where the toggles must be
  // off.
  for (int col : {2, sessions + 1, sessions + 2, sessions + 3}) {
    Grid()->SetCol(col);
    sgClick(col, 1);
    const bool expected = col >= 2 && col < sessions + 2;
    for (const char* name : {"AvailPeriod", "AvailDay", "UnavailPeriod", "UnavailDay"})
      EXPECT_EQ(ifsbButtonEnabled(name), expected) << name << " " << col;
    EXPECT_TRUE(ifsbButtonEnabled("Sort"));
  }
  // Outside a session column nothing changes.
  Grid()->SetCol(sessions + 2);
  // Column sessions + 2 gives an index one past the last session, so the toggles find no session
  // and return before changing or rebuilding anything.
  CancelForPeriod();
  NoUseForDay();
  EXPECT_EQ(Available(), QList<TPeriodYardDutySessionTD*>({P(1), P(2)}));
  EXPECT_TRUE(NotToBeUsed().isEmpty());
}

}  // namespace

/*
 * Compares the three answers about a teacher's availability at the same session: the deciding
 * state, the set and the text. The first test follows one teacher through a duty, an activity and
 * the limits, changing one setting at a time. The second runs a table of teachers and periods
 * against a shared day, and shows where the three answers differ on purpose.
 */
#include "daily/model/teacher_availability_do.h"

#include <gtest/gtest.h>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/teacher_day_fixture_test.h"

namespace {

using S = TTeacherStatusState;
using Availability = TTeacherDayTest;

TTeacherStatusStateSet SetOf(std::initializer_list<S> states) {
  TTeacherStatusStateSet set;
  for (S s : states) set.Include(s);
  return set;
}

TEST_F(Availability, AYardDutyDecidesBeforeTheActivityAndTheLimitIsToldOnlyAtTheActivity) {
  ASSERT_TRUE(y);
  TDayActivityDO* camp = OnDay(new TTeacherActivityDO("Camp", "CAMP", course, 1, ""), TeacherActivityDOList, 1, {al}, {});
  // The activity was put on the day with no periods; this places it at the lunch duty alone, which
  // leaves period 3 free for the check further down.
  camp->_ListPeriodYardDutySessions = {y};
  al->fCycleLimit = 100;
  // The replacement brings AL's count to 100, exactly the cycle limit, which already counts as
  // reached.
  TeacherStatistics()->AddReplacement("AL", P(3), 100, 100, 0);

  EXPECT_EQ(al->IfFree(y), S::OwnYardDuty);
  const TTeacherStatusStateSet atLunch = al->StatusSetFromPeriodYardDutySession(y);
  EXPECT_EQ(atLunch, SetOf({S::OwnYardDuty, S::AbsentYardDuty, S::CalendarActivityYardDuty, S::CycleLimitReached}));
  // Pins the ordinals themselves: inserting a state before CycleLimitReached would shift these
  // bits and fail here, while the comparison by names above would still pass.
  EXPECT_EQ(atLunch.Bits(), (1u << 5) | (1u << 12) | (1u << 14) | (1u << 15));
  EXPECT_EQ(al->StatusSetStrFromPeriodYardDutySession(y, ""), "Absent own yard duty, Activity, Absent, Cycle limit reached");
  // At the limit but at no activity: no limit state, nothing to say.
  EXPECT_EQ(al->IfFree(P(3)), S::Free);
  EXPECT_TRUE(al->StatusSetFromPeriodYardDutySession(P(3)).IsEmpty());
  EXPECT_EQ(al->StatusSetStrFromPeriodYardDutySession(P(3), ""), "");

  al->fOverallLimit = 0;  // no limit either
  EXPECT_FALSE(al->StatusSetFromPeriodYardDutySession(y).Contains(S::TotalLimitReached));
  al->fOverallLimit = 100;
  EXPECT_TRUE(al->StatusSetFromPeriodYardDutySession(y).Contains(S::TotalLimitReached));
  // With the duty cancelled, IfFree passes over it and reaches the activity.
  YardDutyCancellationDOList->Add(new TYardDutyCancellationDO(duty, wet, ""));
  EXPECT_EQ(al->IfFree(y), S::CalendarActivityYardDuty);
  EXPECT_FALSE(al->StatusSetFromPeriodYardDutySession(y).Contains(S::OwnYardDuty));
}

TEST_F(Availability, TheDecidingStateTheSetAndTheTextAtAPeriod) {
  bo->fEligible = false;
  // A replacement with neither class nor duty, just an activity code, so ReplacementActivity is
  // the one state it can give.
  TeacherReplacementDOList->Add(
      new TTeacherReplacementDO(nullptr, nullptr, P(3), al, de, "CAMP", "", "", "", 0, 0, 0, 0, false));
  // The same lesson is given to DE twice: the set still has a single ReplacementLesson, and the
  // text tells of two.
  Replace(maths, al, de, 2);
  Replace(maths, al, de, 2);
  cy->AddAbsenceStatus(course, P(1), 100, 0);
  // Item(0) is period 1, so AL's lesson is cancelled there and still stands at period 2.
  ClassCancellationDOList->Add(new TClassCancellationDO(maths, PeriodList()->Item(0), wet, ""));
  const struct {
    TTeacherDO* teacher;
    int period;
    S state;
    TTeacherStatusStateSet set;
    const char* text;
  } cases[] = {
      {de, 1, S::Free, {}, ""},
      {bo, 1, S::OwnLesson, SetOf({S::InEligable, S::OwnLesson}), "Ineligible"},  // duties come first
      {cy, 2, S::UnavailablePeriod, SetOf({S::NotAtSchool}), "Not at School"},
      {de, 3, S::ReplacementActivity, SetOf({S::ReplacementActivity}), "Replacement activity"},
      {de, 2, S::ReplacementLesson, SetOf({S::ReplacementLesson}), "Two replacement lessons"},
      {cy, 1, S::AbsentLesson, SetOf({S::AbsentLesson}), "Absent own lesson"},
      {al, 1, S::Free, {}, ""},  // the lesson is cancelled
      // DE takes the lesson: free, though the timetable's lesson stays in the set.
      {al, 2, S::Free, SetOf({S::OwnLesson}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teacher->GetCode().toStdString() + " at period " + std::to_string(c.period));
    EXPECT_EQ(c.teacher->IfFree(P(c.period)), c.state);
    EXPECT_EQ(c.teacher->StatusSetFromPeriodYardDutySession(P(c.period)).Bits(), c.set.Bits());
    EXPECT_EQ(c.teacher->StatusSetStrFromPeriodYardDutySession(P(c.period), ""), c.text);
  }
}

}  // namespace

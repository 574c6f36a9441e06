/*
 * Tests the estimate at two levels: the message text from hand-made results, and the placing
 * itself on small models with a cycle of two periods. One model has clashing groups that need a
 * second pass, and the other has independent groups that fit side by side. The first also goes
 * through the task routine to the information box.
 */
#include "timetable/lists/periods_estimate_td.h"

#include <gtest/gtest.h>

#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "ui/frame/task_routines.h"

namespace {

// The excess is a whole percentage of the cycle: 50 against 40 gives 10 * 100 / 40 = 25. An
// estimate equal to the cycle still shows 0%, while a smaller one, or a cycle without periods, has
// no excess line.
TEST(PeriodsEstimateMessage, TheExcessLineFollowsTheEstimate) {
  struct {
    int periods, estimate, a, b, c;
    const char* excess;  // the excess line, or none
  } kCases[] = {
      {40, 50, 3, 4, 1, "Excess =25%\r"},
      {40, 40, 0, 0, 0, "Excess =0%\r"},
      {40, 39, 0, 0, 0, nullptr},
      {0, 0, 0, 0, 0, nullptr},  // no periods in the cycle: nothing to divide by
      {0, 7, 0, 5, 0, nullptr},
  };
  for (const auto& c : kCases) {
    TPeriodsEstimate estimate;
    estimate.periods = c.periods;
    estimate.estimate = c.estimate;
    estimate.multiGroups = c.a;
    estimate.singleGroups = c.b;
    estimate.meetings = c.c;
    const QString expected = "Rough estimate of periods required\r\rPeriods in cycle =" + QString::number(c.periods) +
                             "\rEstimate of periods required =" + QString::number(c.estimate) + "\r" +
                             QString::fromLatin1(c.excess ? c.excess : "") + "Excess periods:- MLGs =" +
                             QString::number(c.a) + "  SLGs =" + QString::number(c.b) +
                             "  Meetings =" + QString::number(c.c) + "\r";
    EXPECT_EQ(StarCombMessage(estimate), expected) << c.periods << " " << c.estimate;
  }
}

class PeriodsEstimate : public TModelTest {};

// One day of two periods and a roll class needing three: the second pass places the last period.
TEST_F(PeriodsEstimate, ClashingGroupsSpillIntoTheSecondCycle) {
  MakeCycle(1, 2);
  TRollClassTD* rc = RollClass("7A");
  // Both groups belong to 7A and so cannot share a period: 2 + 1 periods have to go into a cycle
  // of 2.
  Class(ClassGroup(rc, 1, 2), ClassName("EN"), Teacher("T1"), Room("R1"));
  Class(ClassGroup(rc, 2, 1), ClassName("MA"), Teacher("T2"), Room("R2"));
  MakeGroups();
  const TPeriodsEstimate estimate = EstimatePeriodsRequired();
  ASSERT_TRUE(estimate.done);
  EXPECT_EQ(estimate.periods, 2);
  EXPECT_EQ(estimate.estimate, 3);
  EXPECT_EQ(estimate.multiGroups, 0);
  // The one-period group was still unplaced when the second pass began, and it has a single class.
  EXPECT_EQ(estimate.singleGroups, 1);
  EXPECT_EQ(estimate.meetings, 0);

  InstallPeriodsEstimateTD();
  // The answer has to be ready before the call, because the information box waits for one.
  Responder().Answer(mrOk);
  ASSERT_TRUE(CallTaskRoutine<TUnitRoutineTD>("StarComb", TUnitCallTD{3, 3}));
  EXPECT_EQ(Responder().LastText().toStdString(), "Rough estimate of periods required\r\rPeriods in cycle =2\r"
                                                  "Estimate of periods required =3\rExcess =50%\r"
                                                  "Excess periods:- MLGs =0  SLGs =1  Meetings =0\r.");  // ShowInfo's stop
  // Removes the binding so that it does not outlast this test.
  UnbindTaskRoutine("StarComb");
}

TEST_F(PeriodsEstimate, GroupsThatDoNotClashShareTheCycle) {
  MakeCycle(1, 2);
  // The groups share no roll class, teacher or room, so both can take slots 1 and 2 and the
  // highest slot used is 2.
  Class(ClassGroup(RollClass("7A"), 1, 2), ClassName("EN"), Teacher("T1"), Room("R1"));
  Class(ClassGroup(RollClass("8A"), 1, 2), ClassName("MA"), Teacher("T2"), Room("R2"));
  MakeGroups();
  const TPeriodsEstimate estimate = EstimatePeriodsRequired();
  EXPECT_EQ(estimate.estimate, 2);
  // The counts of periods left over are filled only when the estimate exceeds the cycle.
  EXPECT_EQ(estimate.singleGroups, 0);
}

}  // namespace

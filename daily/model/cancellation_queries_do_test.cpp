/*
 * Tests the cancellation queries together with the composite table and the replacement queries
 * that depend on them. The fixture sets up three lessons at period 1: two in one class group of
 * 7A, both taught by AL, and one in 7B taught by BO. Tests add student activities or cancellations
 * to the day's lists and compare which lesson is reported cancelled and with what reason. The
 * composite table is a global that a test must renew after its lessons exist and free again before
 * it ends.
 */
#include "daily/model/cancellation_queries_do.h"

#include <gtest/gtest.h>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/class_composite_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/yard_duty_session_td.h"

namespace {

// AL teaches 7A maths at periods 1-2 and, in the same class group, 7A science with BO as a composite.
class Cancellations : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    r7a = RollClass("7A");
    r7b = RollClass("7B");
    maths = Lesson(r7a, "MA", al, {1, 2});
    auto* science = new TClassNameTD("SC", "SC", "SC", "SC", "", "", "", "", "", nullptr, ClassNameList()->Count() + 1);
    ClassNameList()->Add(science);
    // Added to the class group of maths with the same teacher, which is what makes the two lessons
    // composite partners at period 1.
    shared = maths->GetClassGroup()->AddClass(al, nullptr, "", 1, 0, nullptr, science);
    art = Lesson(r7b, "AR", Teacher("BO"), {1});
    Build();
    // Two different reasons let a test tell which activity an answer came from.
    excursion = new TCancelReasonDO("Excursion", "EX", "", 1);
    concert = new TCancelReasonDO("Concert", "CN", "", 2);
    CancelReasonDOList->Add(excursion);
    CancelReasonDOList->Add(concert);
  }
  // Builds an activity that cancels lessons but not composites; a test that needs the latter sets
  // fCancelComposites itself. Date 1 is the active date, so an activity on date 2 must have no
  // effect.
  TStudentActivityDO* Activity(const QString& code, TCancelReasonDO* reason, QList<TRollClassTD*> rollClasses,
                               int date, QList<int> periods) {
    auto* activity =
        new TStudentActivityDO(code, code, nullptr, reason, nullptr, false, false, false, true, false, 1, "");
    OnDay(activity, StudentActivityDOList, date, {}, periods);
    activity->_ListRollClasses = rollClasses;
    return activity;
  }
  // Periods count from 1 here and from 0 in the list, so Period(1) is Item(0).
  static TPeriodTD* Period(int no) { return PeriodList()->Item(no - 1); }

  TTeacherDO* al = nullptr;
  TRollClassTD* r7a = nullptr;
  TRollClassTD* r7b = nullptr;
  TClassTD* maths = nullptr;
  TClassTD* shared = nullptr;
  TClassTD* art = nullptr;
  TCancelReasonDO* excursion = nullptr;
  TCancelReasonDO* concert = nullptr;
};

TEST_F(Cancellations, CompositeTableOfTheActiveDay) {
  RenewClassCompositeListDO();
  const TClassCompositeListDO& table = *ClassCompositeListDO;
  // Partners are looked up by period code and class GUID, and the relation holds in both
  // directions: each lesson lists the other and not itself.
  EXPECT_EQ(table.Partners("1", maths->GetGuid()), QStringList{shared->GetGuid()});
  EXPECT_EQ(table.Partners("1", shared->GetGuid()), QStringList{maths->GetGuid()});
  EXPECT_TRUE(table.Partners("1", art->GetGuid()).isEmpty());  // not a teacher-share-all class
  EXPECT_EQ(table.fClassList.value(art->GetGuid()), art);
  // True because the partner of maths also belongs to 7A. With 7B the answer is false, as no
  // partner is in that roll class.
  EXPECT_TRUE(table.CompositeInRollClasses(maths, Period(1), {r7a}));
  EXPECT_FALSE(table.CompositeInRollClasses(maths, Period(1), {r7b}));
  EXPECT_FALSE(table.CompositeInRollClasses(art, Period(1), {r7b}));
  EXPECT_TRUE(table.Partners("4", maths->GetGuid()).isEmpty());  // another day's period
  // The table is global and holds pointers to this test's classes, so it must not outlive them.
  FreeClassCompositeListDO();
}

TEST_F(Cancellations, StudentActivitiesCancelTheirRollClassesOnTheirDateAndPeriods) {
  TStudentActivityDO* trip = Activity("TRIP", excursion, {r7b}, 1, {1});
  EXPECT_EQ(ClassCancelReasonObjFromPeriodAndStudentActivities(art, Period(1), trip), excursion);
  EXPECT_EQ(ClassCancelReasonObjFromPeriodAndStudentActivities(maths, Period(1), trip), nullptr);
  // The trip covers period 1 alone, so the same class at period 2 is untouched.
  EXPECT_EQ(ClassCancelReasonObjFromPeriodAndStudentActivities(art, Period(2), trip), nullptr);
  TStudentActivityDO* later = Activity("LATER", excursion, {r7a}, 2, {1});
  EXPECT_EQ(ClassCancelReasonObjFromPeriodAndStudentActivities(maths, Period(1), later), nullptr);  // not today
  EXPECT_EQ(CancelledClassListFromStudentActivityAndPeriod(Period(1), trip), QList<TClassTD*>{art});
  EXPECT_TRUE(StudentActivityClassCancellationFromClassAndPeriodSession(art, P(1)));
  EXPECT_FALSE(StudentActivityClassCancellationFromClassAndPeriodSession(maths, P(1)));

  // A lesson cancellation without a reason is found, and the activities answer for the reason.
  ClassCancellationDOList->Add(new TClassCancellationDO(art, Period(1), nullptr, ""));
  EXPECT_TRUE(ClassCancellationObjFromClassAndPeriod(art, Period(1)));
  EXPECT_EQ(ClassCancelReasonObjFromClassAndPeriod(art, Period(1), false), nullptr);
  EXPECT_EQ(ClassCancelReasonObjFromClassAndPeriod(art, Period(1), true), excursion);
  TStudentActivityDO* show = Activity("SHOW", concert, {r7b}, 1, {1});
  const QString tripLine = "Cancel Reason: " + excursion->NameListFormat() + " Student Activity: " + trip->NameListFormat();
  const QString showLine = "Cancel Reason: " + concert->NameListFormat() + " Student Activity: " + show->NameListFormat();
  // The day's entry comes first with nothing after its colon, then one line for each activity in
  // list order.
  EXPECT_EQ(ClassCancelReasonCommentFromClassAndPeriod(art, Period(1)), "Cancel Reason: \r" + tripLine + "\r" + showLine);
  ClassCancellationDOList->Clear();
  EXPECT_EQ(ClassCancelReasonCommentFromClassAndPeriod(art, Period(1)), tripLine + "\r" + showLine);
  const std::unique_ptr<TActivityCancellationType> first = ActivityCancelObjFromPeriodAndAllStudentActivities(art, Period(1));
  ASSERT_TRUE(first);
  // Both activities cancel art at period 1; the trip was added first and therefore wins over the
  // show.
  EXPECT_EQ(first->fActivity, trip);
}

TEST_F(Cancellations, CompositePartnersOfTheActivitysRollClassesAreCancelledToo) {
  TStudentActivityDO* trip = Activity("TRIP", excursion, {r7a}, 1, {1});
  trip->fCancelComposites = true;
  // Has to come before the query, because without the table the composite step is passed over.
  RenewClassCompositeListDO();
  EXPECT_EQ(ClassCancelReasonObjFromPeriodAndStudentActivities(shared, Period(1), trip), excursion);
  FreeClassCompositeListDO();
}

TEST_F(Cancellations, ASharingMemberNeedsCoverOnlyOnceTheClassItSharesWithIsCancelled) {
  // The order matters: maths comes first as the lesson that holds the composite, and shared
  // follows as the one that leans on it. The checks below depend on these roles.
  ASSERT_EQ(ClassListCompositeClasses(shared), (QList<TClassTD*>{maths, shared}));
  EXPECT_TRUE(IsClassStillComposite(shared, Period(1), true));
  EXPECT_FALSE(IsClassStillComposite(maths, Period(1), true));  // it holds the composite
  EXPECT_TRUE(IsClassPartOfAComposite(maths, Period(1), true));
  // AL already stands in the room for maths, so shared needs no cover of its own unless composites
  // are to be shown.
  EXPECT_FALSE(ClassRequiresReplacement(shared, P(1), false));
  EXPECT_TRUE(ClassRequiresReplacement(shared, P(1), true));  // composites shown
  EXPECT_TRUE(ClassRequiresReplacement(maths, P(1), false));

  // No reason is given, and for cover that is enough: the existence of the entry counts, unlike
  // with yard duties.
  ClassCancellationDOList->Add(new TClassCancellationDO(maths, Period(1), nullptr, ""));
  EXPECT_FALSE(IsClassStillComposite(shared, Period(1), true));
  // With maths cancelled nothing carries shared any longer, so it needs its own cover, while maths
  // needs none even with composites shown.
  EXPECT_TRUE(ClassRequiresReplacement(shared, P(1), false));
  EXPECT_FALSE(ClassRequiresReplacement(maths, P(1), true));  // cancelled
  ClassCancellationDOList->Add(new TClassCancellationDO(shared, Period(1), nullptr, ""));
  // Once shared is cancelled too, maths has no active partner left.
  EXPECT_FALSE(IsClassPartOfAComposite(maths, Period(1), true));
}

TEST_F(Cancellations, YardDutyCancellationsCountOnlyWithAReason) {
  auto* area = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
  YardDutyAreaList()->Add(area);
  auto* lunch = new TYardDutySessionTD(Period(2), false, 1, 1, "", "LU", "Lunch");
  YardDutySessionList()->Add(lunch);
  auto* duty = new TYardDutyTD(lunch, area, 30, "");
  duty->fTeacher = al;
  YardDutyList()->Add(duty);
  // One object serves the whole test. It is ignored while its reason is null, and setting the
  // reason makes the same entry count without adding it again.
  auto* noReason = new TYardDutyCancellationDO(duty, nullptr, "");
  YardDutyCancellationDOList->Add(noReason);
  EXPECT_EQ(YardDutyCancellationObjFromYardDuty(duty), nullptr);
  EXPECT_FALSE(IfYardDutyCancelled(duty, lunch));
  noReason->fCancelReason = concert;
  EXPECT_EQ(YardDutyCancellationObjFromYardDuty(duty), noReason);
  EXPECT_TRUE(IfYardDutyCancelled(duty, lunch));
  EXPECT_EQ(YardDutyCancellationObjFromTeacherAndYardDutySession(al, lunch), noReason);
  // Codes for both texts, then names for both, find the same entry. "Recess" fails although the
  // area fits, since session and area must both match.
  EXPECT_EQ(YardDutyCancellationObjFromYardDutySessionNameAndAreaName("LU", "OV"), noReason);
  EXPECT_EQ(YardDutyCancellationObjFromYardDutySessionNameAndAreaName("Lunch", "Oval"), noReason);
  EXPECT_EQ(YardDutyCancellationObjFromYardDutySessionNameAndAreaName("Recess", "Oval"), nullptr);
}

}  // namespace

/*
 * These tests run the replacement list of the active date against a small school day and check
 * what other parts of the daily model make of it. Each test starts from the fixture's three
 * teachers and two lessons, files replacements by hand or through Replace, then calls one list
 * operation and looks at the list, the statistics and the change statuses. Those three hold
 * separate state, so a test often checks more than one of them after a single call. Change
 * statuses are kept once made, which is why the boolean passed to ChangeStatus matters: true makes
 * a missing status, false only looks for one.
 */
#include "daily/model/teacher_replacement_do.h"

#include <gtest/gtest.h>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_absence_do.h"

namespace {

// AL teaches 7A maths at periods 1-2 and CY teaches 7B art at period 1; BO is free all day.
class TeacherReplacements : public TDailyDayTest {
protected:
  // Teachers come before the lessons that name them, and Build runs once both lessons exist. The
  // absence reason is added last and marks nobody absent until a test uses it.
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    cy = Teacher("CY");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2});
    art = Lesson(RollClass("7B"), "AR", cy, {1});
    Build();
    sick = new TAbsenceReasonDO("Sick", "SK", "", false, 1);
    AbsenceReasonDOList->Add(sick);
  }
  // Reads the statistics, not the replacement list, and adds up tasks over all filed cycles and
  // dates. A test can thus see whether removing a replacement also took its task away.
  int Taken(const TTeacherTT* t) { return TeacherStatistics()->TaskCount(t->GetCode(), TTaskType::Replacement); }

  TTeacherDO* al = nullptr;
  TTeacherDO* bo = nullptr;
  TTeacherDO* cy = nullptr;
  TClassTD* maths = nullptr;
  TClassTD* art = nullptr;
  TAbsenceReasonDO* sick = nullptr;
};

TEST_F(TeacherReplacements, RecordValuesAndDuplicateLinks) {
  // Both records have AL as absent teacher at period 1. They differ in load, where 0 takes the
  // session's 100 and 150 stands as given, and in where the teacher code comes from.
  auto* own = new TTeacherReplacementDO(maths, nullptr, P(1), al, nullptr, "", "", "", "", 0, 0, 0, 0, false);
  auto* fixed = new TTeacherReplacementDO(nullptr, nullptr, P(1), al, nullptr, "", "", "", "XX", 150, 0, 0, 0, false);
  TeacherReplacementDOList->Add(own);
  TeacherReplacementDOList->Add(fixed);
  EXPECT_EQ(own->fLoad, 100);  // the period's load
  EXPECT_EQ(fixed->fLoad, 150);
  EXPECT_EQ(own->GetTeacherCode(), "AL");  // the class's teacher
  EXPECT_EQ(fixed->GetTeacherCode(), "XX");
  EXPECT_TRUE(Project->GetDataHasChanged());
  EXPECT_EQ(TTeacherReplacementDO::GetLoad(nullptr), 0);

  own->SetDupReplacement(fixed);
  EXPECT_EQ(own->GetDupReplacementId(), fixed->GetGuid());  // stored from the object
  EXPECT_EQ(own->fDuplicateReplacementId, fixed->GetGuid());
  // This one sits at period 2, so that the lookup by absent teacher below has a single match
  // there, while period 1 has two.
  auto* byGuid = new TTeacherReplacementDO(maths, nullptr, P(2), al, nullptr, "", "", "", "", 0, 0, 0, 0, false);
  TeacherReplacementDOList->Add(byGuid);
  // Only the GUID is given. The object is found by searching the daily module's list, so the
  // duplicate has to be in that list already.
  byGuid->SetDupReplacementId(fixed->GetGuid());
  EXPECT_EQ(byGuid->GetDupReplacement(), fixed);
  // AL is the absent teacher of byGuid and now also takes its duplicate, which is the case
  // DuplicateTakenByAbsentTeacher reports.
  fixed->fReplacementTeacher = al;
  EXPECT_TRUE(byGuid->DuplicateTakenByAbsentTeacher());

  EXPECT_EQ(TeacherReplacementDOList->ObjFromAbsentTeacherCode("AL", P(2)), byGuid);
  // Two replacements stand at period 1, but just one has a replacement teacher, so the search by
  // that teacher's code must pass over the other.
  EXPECT_EQ(TeacherReplacementDOList->ObjFromRepTeacherCode("AL", P(1)), fixed);
  EXPECT_EQ(TeacherReplacementDOList->GetObjectFromGuid(byGuid->GetGuid()), byGuid);
}

TEST_F(TeacherReplacements, RemovingKeepsANotedReplacementWhileItsTeacherIsAbsent) {
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  // The note matters here: with AL still absent, it is what turns the removal into a return to
  // needed.
  TTeacherReplacementDO* noted = Replace(maths, al, bo, 1, "ask BO first");
  PrimeActivityAndTeacherChangeStatus();
  // Makes sure both statuses exist before the removal. Without this check the null results below
  // would prove nothing.
  ASSERT_TRUE(al->ChangeStatus(P(3), false) && bo->ChangeStatus(P(1), false));
  TeacherReplacementDOList->RemoveReplacementAndStats(noted);
  // AL is looked up at period 3, although the replacement is at period 1, so the removal must drop
  // more than the status of its own session.
  EXPECT_EQ(al->ChangeStatus(P(3), false), nullptr);  // both teachers' statuses are stale now
  EXPECT_EQ(bo->ChangeStatus(P(1), false), nullptr);
  ASSERT_EQ(TeacherReplacementDOList->Count(), 1);
  EXPECT_EQ(noted->fReplacementTeacher, nullptr);  // needed again, its note kept
  EXPECT_EQ(Taken(bo), 0);

  // BO is put back directly on the object, with no new task in the statistics. With the note gone,
  // the same call now deletes the replacement even though AL is still absent.
  noted->fReplacementTeacher = bo;
  noted->fNote.clear();
  TeacherReplacementDOList->RemoveReplacementAndStats(noted);
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
  TeacherReplacementDOList->RemoveReplacementAndStats(noted);  // already gone: nothing happens
}

TEST_F(TeacherReplacements, DuplicatesGoWithTheirParentAndReturnToNeededAlone) {
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  // CY covers AL's maths while keeping CY's own art at the same period, so the art record names CY
  // as both absent and replacement teacher. It is filed with a count of 0, and the link is set on
  // both sides because both sides are checked afterwards.
  const auto pair = [&] {
    TTeacherReplacementDO* parent = Replace(maths, al, cy, 1);
    TTeacherReplacementDO* duplicate = Replace(art, cy, cy, 1, {}, 0);
    parent->SetDupReplacement(duplicate);
    duplicate->fParentReplacement = parent;
    return std::pair{parent, duplicate};
  };
  auto [parent, duplicate] = pair();
  // Removing the duplicate alone leaves two records in the list: the art lesson needs a teacher
  // again, and neither record points to the other any more.
  TeacherReplacementDOList->RemoveReplacementAndStats(duplicate);
  EXPECT_EQ(TeacherReplacementDOList->Count(), 2);
  EXPECT_EQ(duplicate->fReplacementTeacher, nullptr);
  EXPECT_EQ(parent->GetDupReplacement(), nullptr);
  EXPECT_EQ(duplicate->fParentReplacement, nullptr);

  // The list owns its records, so the earlier pointers end here and are bound again to a fresh
  // pair.
  TeacherReplacementDOList->Clear();
  std::tie(parent, duplicate) = pair();
  // Taken from the parent's side, one call removes both records.
  TeacherReplacementDOList->RemoveReplacementAndStats(parent);
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
}

TEST_F(TeacherReplacements, ValidatingDropsWhatNoLongerAppliesButKeepsProtectedDuplicates) {
  // AL is absent at period 1 and BO covers maths; CY covers art at period 1 but CY is not absent.
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  // AL's absence at period 1 is what keeps this one, while the next has nothing to cover because
  // CY is present.
  TTeacherReplacementDO* needed = Replace(maths, al, bo, 1);
  TTeacherReplacementDO* stale = Replace(art, cy, bo, 1);
  // This duplicate hangs on the stale replacement and has to go with it.
  TTeacherReplacementDO* staleDuplicate = Replace(art, bo, bo, 1, {}, 0);
  stale->SetDupReplacement(staleDuplicate);
  staleDuplicate->fParentReplacement = stale;
  // A duplicate the still-needed replacement protects, though its own absent teacher is not absent.
  TTeacherReplacementDO* guarded = Replace(art, cy, bo, 1, {}, 0);
  // Protection is set up through the GUID on the needed replacement alone, so validating has to
  // follow that link to spare the guarded one. Of the four records filed, two stay.
  needed->SetDupReplacementId(guarded->GetGuid());
  TeacherReplacementDOList->ValidateReplacementList();
  EXPECT_TRUE(TeacherReplacementDOList->Contains(needed));
  EXPECT_TRUE(TeacherReplacementDOList->Contains(guarded));
  EXPECT_EQ(TeacherReplacementDOList->Count(), 2);

  // A replacement teacher who is absent at the session cannot take it.
  bo->ListTeacherStatusDOAdd(P(1))->fAbsenceReason = sick;
  // BO's absence was written straight into the status entry, so statuses made earlier could still
  // show BO as present. They are dropped first, and ValidReplacement is told to make new ones.
  al->ClearAllChangeStatus(true);
  bo->ClearAllChangeStatus(true);
  EXPECT_FALSE(needed->ValidReplacement(true));
}

TEST_F(TeacherReplacements, RecountingTouchesOnlyTheTeachersCountedReplacements) {
  bo->fUnCounted = 130;  // the uncounted one at period 2 uses 100 of it
  // The statistics keep their own copy of the allowance. A new fUnCounted has no effect on
  // counting until it is copied over here.
  TeacherStatistics()->RefreshTeacherData();
  TTeacherReplacementDO* counted = Replace(maths, al, bo, 1);
  TTeacherReplacementDO* free = Replace(maths, al, bo, 2, {}, 0);
  TTeacherReplacementDO* other = Replace(art, cy, al, 1);
  TeacherReplacementDOList->UpdateNewCount(bo);
  // BO has 130 to use and period 2 takes 100 of it, leaving 30. The load of 100 at period 1
  // therefore counts 100 - 30 = 70.
  EXPECT_EQ(counted->fCount, 70);  // the allowance of 30 not yet used
  EXPECT_EQ(free->fCount, 0);
  // AL takes this one, so recounting BO must leave it alone.
  EXPECT_EQ(other->fCount, 100);
  // A recount changes the value of tasks but must neither lose nor double them.
  EXPECT_EQ(Taken(bo), 2);
}

TEST_F(TeacherReplacements, ChangeStatusesFollowReplacementsAndClearTogether) {
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  TTeacherReplacementDO* cover = Replace(maths, al, bo, 1);
  TChangeStatus* alAt1 = al->ChangeStatus(P(1), true);
  EXPECT_TRUE(alAt1->IsAbsent());
  // The class AL would have taught carries the replacement, so one record can be reached from the
  // absent teacher's side here and from BO's side below.
  ASSERT_TRUE(alAt1->fPrimaryClass);
  EXPECT_EQ(alAt1->fPrimaryClass->fReplacement, cover);
  TChangeStatus* boAt1 = bo->ChangeStatus(P(1), true);
  ASSERT_TRUE(boAt1->IsTakingAReplacement());
  EXPECT_EQ(boAt1->IsTakingAReplacement()->fReplacement, cover);
  EXPECT_EQ(bo->ChangeStatus(P(3), false), nullptr);  // never asked: nothing made

  // Clearing AL's status reaches BO's, which depends on it.
  al->ChangeStatusList()->ClearStatus(P(1));
  EXPECT_EQ(al->ChangeStatus(P(1), false), nullptr);
  EXPECT_EQ(bo->ChangeStatus(P(1), false), nullptr);

  // All of AL's classes at a period cancelled.
  ClassCancellationDOList->Add(new TClassCancellationDO(maths, PeriodList()->Item(1), nullptr, ""));
  EXPECT_TRUE(al->ChangeStatus(P(2), true)->HasACancellation());
  EXPECT_FALSE(cy->ChangeStatus(P(1), true)->HasACancellation());
}

TEST_F(TeacherReplacements, EmergencyTeacherTakingAReplacementIsNoLongerFree) {
  auto* kay = new TEmergencyTeacherDO("Relief", "Kay", "", "KR", "", "", "", "", "", "", "", "", "", "", "", 1, 1);
  EmergencyTeacherDOList->AddEmergencyTeacher(kay);
  // Kay can be asked for periods 1 and 2 only, which makes period 3 the unavailable case below.
  kay->_ListPeriodYardDutySessionAvailable = {P(1), P(2)};
  EXPECT_TRUE(kay->IsFree(P(1)));
  // The first argument chooses between the full wording and a short form, which is blank while Kay
  // is merely available.
  EXPECT_EQ(kay->TeacherStatusDOStr(true, P(1)), "Available");
  EXPECT_EQ(kay->TeacherStatusDOStr(false, P(1)), "");
  EXPECT_EQ(kay->NameListTeacherStatus(P(3)).fStatusValue, "Not Available");

  al->AddAbsenceStatus(sick, P(1), 100, 0);
  Replace(maths, al, kay, 1);
  EXPECT_FALSE(kay->IsFree(P(1)));
  EXPECT_TRUE(kay->IsFree(P(2)));
  EXPECT_EQ(kay->TeacherStatusDOStr(false, P(1)), "C");
  EXPECT_EQ(kay->TeacherStatusDOStr(true, P(1)), "Taking Replacement");
  EXPECT_EQ(kay->NameListTeacherStatus(P(1)).fStatusValue, "Taking Replacement");
  EXPECT_TRUE(kay->IfTakesReplacements());
  EXPECT_TRUE(EmergencyTeacherDOList->IfReplacementsTaken());

  // An emergency-teacher activity that makes the teacher unavailable drops the replacement.
  auto* away = new TEmergencyTeacherActivityDO("Away", "AW", "", "", false, 1);
  OnDay(away, EmergencyTeacherActivityDOList, 1, {}, {1})->_ListEmergencyTeachers = {kay};
  // Availability is narrowed by hand to period 2, leaving the replacement at period 1 without a
  // teacher who can take it.
  kay->_ListPeriodYardDutySessionAvailable = {P(2)};
  EmergencyTeacherActivityDOList->ValidateActivityTeacherReplacements();
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
  EXPECT_FALSE(kay->IfTakesReplacements());
}

TEST_F(TeacherReplacements, ActivityCopyRenamesReplacementCodesAndLeavesNoStaleCacheEntry) {
  auto* trip = new TStudentActivityDO("Trip", "TRIP", sick, nullptr, nullptr, true, false, false, false, false, 1, "");
  TDayActivityDO* day = OnDay(trip, StudentActivityDOList, 1, {al}, {1});
  // One added place gives the day a placeholder teacher, whose code is how the replacement below
  // is tied to the activity.
  day->SetAddTeachers(1);
  TTeacherTT* placeholder = day->_ListAdditionalTeachers.First();
  // There is no class, yard duty or absent teacher here. The activity code and the placeholder's
  // code are all that say what BO takes over.
  auto* cover = new TTeacherReplacementDO(nullptr, nullptr, P(1), nullptr, bo, "TRIP", "", "", placeholder->GetCode(),
                                          0, 100, 0, 0, false);
  TeacherReplacementDOList->Add(cover);
  // BO is at the trip just through the replacement, and the last argument decides whether that
  // counts as being there.
  EXPECT_TRUE(trip->IfTeacherAtActivityAtPeriodYardDutySession(bo, P(1), false, false));
  EXPECT_FALSE(trip->IfTeacherAtActivityAtPeriodYardDutySession(bo, P(1), false, true));
  // This lookup also fills the cache, so that the copy below has an entry to make stale.
  EXPECT_EQ(DayActivityListForToday()->DayActivityByTeacherAndPeriodYardDutySession(al, P(1)), day);
  EXPECT_EQ(al->ChangeStatus(P(1), true)->fAbsenceReason, sick);

  TStudentActivityDO edited("Trip", "OUTING", sick, nullptr, nullptr, true, false, false, false, false, 1, "");
  edited.CopyFromSA(trip, false);
  // The code is set after the copy, so the new one holds whatever the copy brought over from the
  // trip.
  edited.SetCode("OUTING");
  trip->CopyFromSA(&edited, false);  // replaces the day activity the cache held
  EXPECT_EQ(cover->fActivityCode, "OUTING");
  EXPECT_EQ(DayActivityListForToday()->DayActivityByTeacherAndPeriodYardDutySession(al, P(1)), nullptr);
  // After the rename the cache answers null until it is cleared. The next lookup then finds the
  // day activity the copy made.
  ClearDayActivityListForToday();
  EXPECT_EQ(DayActivityListForToday()->DayActivityByTeacherAndPeriodYardDutySession(al, P(1)),
            trip->_ListDayActivity.First());

  // Deleting the activity removes the replacement of its placeholder.
  TeacherReplacementDOList->RemoveActivityByCode("OUTING");
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
}

}  // namespace

namespace {

TEST_F(TeacherReplacements, WhatATeacherTakesAndWhatAnAbsenceCounts) {
  TTeacherReplacementDO* cover = Replace(maths, al, bo, 1);
  EXPECT_EQ(ClassFromTeacherAndPeriodYardDutySession(al, P(1)), maths);
  EXPECT_EQ(ClassFromTeacherAndPeriodYardDutySession(bo, P(1)), maths);  // through the replacement
  EXPECT_EQ(ClassFromTeacherAndPeriodYardDutySession(bo, P(2)), nullptr);
  bo->ListTeacherStatusDOAdd(P(1))->fAbsenceReason = sick;
  EXPECT_EQ(ClassFromTeacherAndPeriodYardDutySession(bo, P(1)), nullptr);  // away: takes nothing
  // A teacher recorded as covering their own lesson is not taking anybody's place, so both the
  // single lookup and the list must leave the record out.
  cover->fReplacementTeacher = al;  // its own absent teacher: never "taken"
  EXPECT_EQ(TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(al, P(1)), nullptr);
  EXPECT_TRUE(TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(al, P(1)).isEmpty());

  // A counted absence counts the session's load only where the teacher has nothing timetabled.
  sick->fCounted = true;
  cy->AddAbsenceStatus(sick, P(1), 100, 0);
  cy->AddAbsenceStatus(sick, P(2), 100, 0);
  // CY teaches art at period 1, so the absence there counts 0. Period 2 is empty in CY's timetable
  // and counts the full 100.
  EXPECT_EQ(cy->ChangeStatus(P(1), true)->Counted(), 0);
  EXPECT_EQ(cy->ChangeStatus(P(2), true)->Counted(), 100);
  EXPECT_FALSE(cy->ChangeStatus(P(2), true)->HasACancellation());

  UpdateTeacherReplacementActivityCode("", "X");
  EXPECT_EQ(cover->fActivityCode, "");
}

}  // namespace

/*
 * Runs the reason deletions and edits against real lists and checks what is left. A deletion test
 * sets the task, fills the reason list with one reason to delete and one to keep, adds records
 * using them, scripts the answer to the question and calls the unit directly. The grid's current
 * row picks the reason, so Reasons has to run before a deletion. Records of the kept reason serve
 * as the control: they must survive.
 */
#include "daily/lists/di_reasons_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/cell_look_common_td.h"

#include <QLabel>

namespace {

class DailyReasons : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    al = Teacher("AL");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2});
    Build();
  }
  // The reason at row 1 (the one deleted) and a second one that stays.
  template <class TReason, class TList>
  TReason* Reasons(TList* list, TReason* first, TReason* second) {
    list->Add(first);
    list->Add(second);
    // One heading row and two reasons; row 1 is then the first reason, whose order number is 1.
    // The caller must not use the returned pointer after a deletion, which frees the reason.
    Grid()->SetRowCount(3);
    Grid()->SetRow(1);
    return first;
  }
  TTeacherDO* al = nullptr;
  TClassTD* maths = nullptr;
};

TEST_F(DailyReasons, DeletingAnAbsenceReasonRemovesWhatUsesIt) {
  Task(DITeacherAbsenceReasons);
  auto* sick = Reasons(AbsenceReasonList(), new TAbsenceReasonDO("Sick", "S", "", true, 1),
                       new TAbsenceReasonDO("Leave", "L", "", true, 2));
  // Two sessions, so the walk has to go on after its first match.
  al->AddAbsenceStatus(sick, P(1), 1, 1);
  al->AddAbsenceStatus(sick, P(2), 1, 1);
  TeacherActivityList()->Add(new TTeacherActivityDO("Course", "CO", sick, 1, "t1"));
  // Uses the second reason and has to survive.
  TeacherActivityList()->Add(new TTeacherActivityDO("Other", "OT", AbsenceReasonList()->Item(1), 2, "t2"));
  StudentActivityList()->Add(
      new TStudentActivityDO("Trip", "TRIP", sick, nullptr, nullptr, true, false, false, false, false, 1, "s1"));

  // The refusal comes first, so that the unchanged lists can serve the accepted run.
  Responder().Answer(mrNo);
  DIReasonsUnit::DeleteAbsenceReason();
  EXPECT_EQ(Responder().LastText(), kDODeleteAbsenceReason);
  EXPECT_EQ(AbsenceReasonList()->Count(), 2);  // No changes nothing

  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteAbsenceReason();
  ASSERT_EQ(AbsenceReasonList()->Count(), 1);
  EXPECT_EQ(AbsenceReasonList()->Item(0)->GetCode(), "L");
  EXPECT_EQ(AbsenceReasonList()->Item(0)->GetOrderNo(), 1);  // renumbered
  EXPECT_EQ(al->ActiveAbsenceStatusTotal(), 0);                // both absences of the day
  ASSERT_EQ(TeacherActivityList()->Count(), 1);
  EXPECT_EQ(TeacherActivityList()->Item(0)->GetCode(), "OT");
  EXPECT_EQ(StudentActivityList()->Count(), 0);
}

TEST_F(DailyReasons, DeletingACancelReasonRemovesItsCancellations) {
  Task(DILessonCancellationReasons);
  auto* exam = Reasons(CancelReasonList(), new TCancelReasonDO("Exam", "EX", "", 1),
                       new TCancelReasonDO("Sport", "SP", "", 2));
  // The list counts from 0, so the exam takes the first two periods. Two matches side by side
  // would expose a walk that skips an entry after a deletion.
  for (int p : {0, 1}) ClassCancellationList()->Add(new TClassCancellationDO(maths, PeriodList()->Item(p), exam, ""));
  ClassCancellationList()->Add(
      new TClassCancellationDO(maths, PeriodList()->Item(2), CancelReasonList()->Item(1), ""));
  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteCancelReason();
  EXPECT_EQ(Responder().LastText(), kDODeleteCancelReason);
  ASSERT_EQ(ClassCancellationList()->Count(), 1);  // both of the reason, however they stand
  EXPECT_EQ(ClassCancellationList()->Items(0)->fCancelReason->GetCode(), "SP");
  EXPECT_EQ(CancelReasonList()->Count(), 1);
}

TEST_F(DailyReasons, DeletingARoomAvailabilityReasonUndoesTheDaysRoomsAndRemovesItsActivities) {
  Task(DIRoomAvailabilityReasons);
  auto* repairs = Reasons(RoomAvailabilityReasonList(), new TRoomAvailabilityReasonDO("Repairs", "REP", "", 1),
                          new TRoomAvailabilityReasonDO("Exams", "EXA", "", 2));
  TRoomAvailabilityReasonDO* exams = RoomAvailabilityReasonList()->Item(1);
  auto* hall = new TRoomDO("Hall", 1, 90, 1, "", "", "HALL");
  RoomList()->Add(hall);
  TRoomStatusList* statuses = RoomStatusList();
  // Repairs is used with both values of the last argument, and exams at another period as the one
  // to stay.
  statuses->AddRoomAvailability(P(1), hall, repairs, false);
  statuses->AddRoomAvailability(P(2), hall, repairs, true);
  statuses->AddRoomAvailability(P(3), hall, exams, false);
  StudentActivityList()->Add(
      new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, repairs, false, true, false, false, false, 1, "s1"));
  StudentActivityList()->Add(
      new TStudentActivityDO("Camp", "CAMP", nullptr, nullptr, exams, false, true, false, false, false, 2, "s2"));
  RoomActivityList()->Add(new TRoomActivityDO("Paint", "PNT", repairs, false, 1, "r1"));
  RoomActivityList()->Add(new TRoomActivityDO("Tests", "TST", exams, false, 2, "r2"));
  // Read afresh from the room at each call. A period without a status gives an empty string, so
  // the checks do not tell a removed status from one whose code reads as empty.
  const auto reasonAt = [&](int period) {
    const TRoomStatusDO* status = hall->RoomStatus(P(period));
    return status ? TBaseName::CodeOf(status->GetAvailabilityReason()) : QString();
  };

  Responder().Answer(mrNo);
  DIReasonsUnit::DeleteAvailabilityReason();
  EXPECT_EQ(Responder().LastText(), kDODeleteAvailabilityReason);
  EXPECT_EQ(RoomAvailabilityReasonList()->Count(), 2);
  EXPECT_EQ(reasonAt(1), "REP");

  Responder().Answer(mrYes);
  DIReasonsUnit::DeleteAvailabilityReason();
  ASSERT_EQ(RoomAvailabilityReasonList()->Count(), 1);
  EXPECT_EQ(RoomAvailabilityReasonList()->Item(0)->GetOrderNo(), 1);
  // Periods 1 and 2 lost REP while period 3 keeps EXA; comparing the three as one list shows them
  // together on a failure.
  EXPECT_EQ(QStringList({reasonAt(1), reasonAt(2), reasonAt(3)}), QStringList({"", "", "EXA"}));
  ASSERT_EQ(StudentActivityList()->Count(), 1);
  EXPECT_EQ(StudentActivityList()->Item(0)->GetCode(), "CAMP");
  ASSERT_EQ(RoomActivityList()->Count(), 1);
  EXPECT_EQ(RoomActivityList()->Item(0)->GetCode(), "TST");
}

TEST_F(DailyReasons, EditsSetCodeNameAndCount) {
  Task(DITeacherAbsenceReasons);
  auto* sick = Reasons(AbsenceReasonList(), new TAbsenceReasonDO("Sick", "S", "", true, 1),
                       new TAbsenceReasonDO("Leave", "L", "", true, 2));
  DIReasonsUnit::EditApply(1, 1, "SK");
  DIReasonsUnit::EditApply(2, 1, "Sickness");
  DIReasonsUnit::EditApply(3, 1, "No");
  EXPECT_EQ(sick->GetCode(), "SK");
  EXPECT_EQ(sick->GetName(), "Sickness");
  EXPECT_FALSE(sick->fCounted);
  // Back to Yes, since the reason began as counted and one change would not show both directions.
  DIReasonsUnit::EditApply(3, 1, "Yes");
  EXPECT_TRUE(sick->fCounted);

  // the duplicate-codes legend goes once the codes differ, and comes back with a new duplicate
  const auto legend = [] {
    // The slot is a pointer to a label pointer and either may be null; a hidden label reads as no
    // legend.
    QLabel** slot = HeaderF->LblColourSlot(1);
    return slot && *slot && !(*slot)->isHidden() ? (*slot)->text() : QString();
  };
  // Now both reasons have the code L. EditApply does not raise the legend, so the test puts it up
  // itself.
  DIReasonsUnit::EditApply(1, 1, "L");
  LookTD::Legend(1, "Duplicate names/codes", clRed, clWhite);
  DIReasonsUnit::EditApply(2, 1, "Leave too");
  EXPECT_EQ(legend(), "Duplicate names/codes");  // still two "L"
  // SK and L differ, so this code edit takes the legend away.
  DIReasonsUnit::EditApply(1, 1, "SK");
  EXPECT_EQ(legend(), "");
  LookTD::Legend(1, "Duplicate names/codes", clRed, clWhite);
  EXPECT_EQ(legend(), "Duplicate names/codes");
}

}  // namespace

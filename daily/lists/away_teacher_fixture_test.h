#pragma once
// The room-status day with a teacher away and replaced, for the day and cycle timetables with changes.
#include "daily/model/reason_do.h"
#include "daily/model/room_status_fixture_test.h"
#include "daily/model/teacher_do.h"

// AL's maths (7A, R1, periods 1-2 of day 1) goes to DE at period 1 while AL is away, and moves to R3.
class AwayTeacherReplaced : public RoomStatuses {
protected:
  void SetUp() override {
    RoomStatuses::SetUp();
    al = AsTeacherDO(maths->GetTeacher());
    de = Teacher("DE");
    sick = new TAbsenceReasonDO("Sick", "SI", "", false, 1);
    AbsenceReasonDOList->Add(sick);
    al->AddAbsenceStatus(sick, P(1), 100, 0);
    TDailyDayTest::Replace(maths, al, de, 1);
    RoomStatuses::Replace(maths, 2);
    al->ClearAllChangeStatus(true);
    de->ClearAllChangeStatus(true);
  }

  TTeacherDO *al = nullptr, *de = nullptr;
  TAbsenceReasonDO* sick = nullptr;
};

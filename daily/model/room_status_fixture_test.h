#pragma once
// Three rooms and three lessons of day 1 with the day's room statuses built from them.
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"

// Day 1: maths of 7A in R1 at periods 1-2, art of 7B in R2 at period 1, drama of 7C in no room at
// period 1; R3 is unavailable in the timetable at period 2 and at a period of day 2.
class RoomStatuses : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    for (const char* code : {"R1", "R2", "R3"}) {
      auto* room = new TRoomDO(code, RoomList()->Count() + 1, 30, 1, "", "", code);
      RoomList()->Add(room);
      rooms.append(room);
    }
    rooms[2]->ListPeriodsUnavailableAdd(PeriodList()->Item(1), "Painting");
    rooms[2]->ListPeriodsUnavailableAdd(PeriodList()->Item(4), "Painting");
    maths = Lesson(RollClass("7A"), "MA", Teacher("AL"), {1, 2});
    maths->SetRoom(rooms[0]);
    art = Lesson(RollClass("7B"), "AR", Teacher("BO"), {1});
    art->SetRoom(rooms[1]);
    drama = Lesson(RollClass("7C"), "DR", Teacher("CY"), {1});
    Build();
    list = RoomStatusList();
    list->ReadInRoomTimetableData();
    closed = new TRoomAvailabilityReasonDO("Closed", "CL", "", 1);
    RoomAvailabilityReasonDOList->Add(closed);
  }
  TRoomStatusDO* Status(int room, int period) const { return rooms[room]->RoomStatus(P(period)); }
  TClassStatusDO* Of(TClassTD* lesson, int period) const {
    return list->RoomStatusFromClassAndPeriod(lesson, P(period))->GetClassStatus(ClassKey(lesson));
  }
  TRoomTD* Current(TClassTD* lesson, int period, bool& original) const {
    return TRoomStatusDO::CurrentRoom(list->RoomStatusFromClassAndPeriod(lesson, P(period)), lesson, false, false,
                                      original);
  }
  // Gives the class at period 1 the room as its replacement, both sides of the link.
  void Replace(TClassTD* lesson, int room) {
    TClassStatusDO* cs = Of(lesson, 1);
    cs->fReplacement = list->SessionList(P(1))->ValidateExistingEntry(rooms[room]);
    cs->fReplacement->fReplacementClasses.Insert(ClassKey(lesson), cs);
  }

  QList<TRoomDO*> rooms;
  TClassTD* maths = nullptr;
  TClassTD* art = nullptr;
  TClassTD* drama = nullptr;
  TRoomStatusList* list = nullptr;
  TRoomAvailabilityReasonDO* closed = nullptr;
};

#pragma once
// The current numbers (selected teacher, session of the day, ...) as the shell provides them, for tests
// that choose an item by number.
#include "core/frame_hooks.h"
#include "core/the_number.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "timetable/lists/module_base_lists.h"

struct TTheNumbersForTests {
  TTheNumbersForTests() : fOwnList(!TheNumberList), fBaseList(FrameHooks().BaseList),
                          fDayCount(FrameHooks().PeriodYardDutySessionDODAYCount) {
    CreateTheNumberObject();
    FrameHooks().BaseList = ModuleBaseList;
    FrameHooks().PeriodYardDutySessionDODAYCount = [] {
      return PeriodYardDutySessionDODAYList ? PeriodYardDutySessionDODAYList->Count() : -1;
    };
  }
  ~TTheNumbersForTests() {
    FrameHooks().PeriodYardDutySessionDODAYCount = fDayCount;
    FrameHooks().BaseList = fBaseList;
    if (fOwnList) FreeTheNumberObject();
  }
  TTheNumbersForTests(const TTheNumbersForTests&) = delete;
  TTheNumbersForTests& operator=(const TTheNumbersForTests&) = delete;

private:
  bool fOwnList;
  decltype(TFrameHooks::BaseList) fBaseList;
  decltype(TFrameHooks::PeriodYardDutySessionDODAYCount) fDayCount;
};

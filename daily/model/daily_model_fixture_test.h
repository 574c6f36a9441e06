#pragma once
// The daily module with its own timetable lists, and a cycle of days and periods to build on.
#include <gtest/gtest.h>

#include "core/project.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"

class TDailyModelTest : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    CreateTimetableObjects(DOM);
  }
  void TearDown() override {
    FreeTimetableObjects(DOM);
    delete Project;
    Project = nullptr;
  }
  // Days coded "D1", "D2" ... of n periods each, numbered 1 .. n within the day.
  static void MakeCycle(int days, int periodsPerDay) {
    for (int d = 1; d <= days; ++d) {
      DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
      for (int p = 1; p <= periodsPerDay; ++p)
        PeriodList()->Add(new TPeriodTD(QString(), PeriodList()->Count() + 1, -1, PeriodList()->Count() + 1, p, d,
                                        false, true, true, true, QString(), QString(), QString(), QString()));
    }
  }
};

// On a cycle of ten days or more, the periods of a group are shared between the halves of the cycle: what
// that balance leaves no timetable to place, for one group and for a teacher's groups together, is set
// aside at the start of a press in every mode and named; where the halves hold it all, nothing is.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_press_fixture_test.h"
#include "timetable/allocation/cannot_be_placed.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_result.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"

namespace {

using AllocationRun::TMode;

using CannotBePlacedHalvesTest = TAllocationPressTest;

// Ten days of two periods, days 1 to 5 the first half. Rows 7A A, 7B A ... (rows of them), each of
// periods periods (doubles of them in doubles), all taught by T1, each open only on the days open; and
// the optimise-spread option.
struct THalvesCase {
  const char* name;
  int rows, periods, doubles;
  std::vector<int> open;
  bool optimise;
  int setAside;  // the periods no timetable can place
  const char* why;
};
const THalvesCase kCases[] = {
    // One a day, no more than two in a half: the first half's three days hold two of them, the second
    // half's one day one.
    {"a group with three days in one half and one in the other", 1, 4, 0, {1, 2, 3, 6}, true, 1,
     "7A A cannot be scheduled with its spread: it has 4 periods to allocate and its spread, no more than 2 in "
     "either half of the cycle, allows only 3 on the 4 days open to it."},
    {"a group with two days in each half", 1, 4, 0, {1, 2, 6, 7}, true, 0, ""},
    // With the option off the fuller half may hold one more.
    {"a group with three days in one half, the option off", 1, 4, 0, {1, 2, 3, 6}, false, 0, ""},
    // Two doubles, a double a day: one in each half, and no day of the second is open.
    {"doubles only, all in one half", 1, 4, 2, {1, 2, 3, 4}, true, 2,
     "7A A cannot be scheduled with its spread: it has 4 periods to allocate and its spread, no more than 2 in "
     "either half of the cycle, allows only 2 on the 4 days open to it."},
    // Three rows of two, one in each half: the first half's six periods hold three of them, the second
    // half's day two. No row is short on its own.
    {"a teacher's rows with one day in the second half", 3, 2, 0, {1, 2, 3, 6}, true, 1,
     "Teacher T1 cannot be scheduled: its groups and meetings need 6 periods and their spreads let them hold only 5 "
     "of the periods open to them."},
    {"a teacher's rows with two days in the second half", 3, 2, 0, {1, 2, 6, 7}, true, 0, ""},
};

// The most periods of AGroup in either half of the cycle in the model's allocations.
int FullerHalf(TGroupTD* AGroup) {
  int first = 0, second = 0;
  for (TPeriodAllocatedTD* a : AGroup->_ListPeriodsAllocated) ++(a->fPeriod->GetOrderNo() <= NoPeriodsHalfWay() ? first : second);
  return std::max(first, second);
}

TEST_F(CannotBePlacedHalvesTest, WhatTheHalvesOfTheCycleLeaveIsSetAsideAndNamedInEveryMode) {
  for (const THalvesCase& c : kCases) {
    SCOPED_TRACE(c.name);
    QStringList messages;
    KeepMessages(messages);
    MakeCycle(10, 2);
    MiscTD->SetOptimiseSpread(c.optimise);
    std::vector<TClassGroupTD*> blocks;
    for (int r = 0; r < c.rows; ++r) {
      blocks.push_back(Block(QString("7%1").arg(QChar('A' + r)), 1, c.periods, "T1", ""));
      blocks.back()->fDoubles = c.doubles;
    }
    MakeGroups();
    for (TClassGroupTD* cg : blocks)
      for (int d = 1; d <= 10; ++d)
        if (std::find(c.open.begin(), c.open.end(), d) == c.open.end())
          for (int p = 1; p <= 2; ++p) cg->fGroup->ListPeriodsUnavailableAdd(Period(d, p), "Unavailable");
    // The judgement on the prepared cells claims no more than that.
    NinePointOneTD = true;
    Prepare(false);
    EXPECT_EQ(AllocationRun::WhatCannotBePlaced(TheCells.PossibleAA, TheCells.PossibleAA).why.toStdString(), c.why);
    SecondGeneration::AutoClearV91();
    for (const TMode mode : {TMode::FirstGeneration, TMode::OneRun, TMode::ThreePhases}) {
      SCOPED_TRACE(int(mode));
      const AllocationRun::TRunResult r = Press(mode, {30});
      if (c.setAside > 0) EXPECT_TRUE(r.message.contains(c.why)) << r.message.toStdString();
      else EXPECT_FALSE(r.message.contains("cannot be scheduled")) << r.message.toStdString();
      if (mode == TMode::ThreePhases) {
        // Every period placed, forcing no more than is set aside.
        EXPECT_EQ(allocation_checking::PeriodsLeft(), 0) << r.message.toStdString();
        EXPECT_LE(r.forcedCells, c.setAside) << r.message.toStdString();
      } else {
        // The rest placed, within the rules and the halves' balance.
        EXPECT_EQ(r.periodsLeft, c.setAside) << r.message.toStdString();
        EXPECT_EQ(allocation_checking::PeriodsLeft(), c.setAside) << r.message.toStdString();
        EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
        for (TClassGroupTD* cg : blocks) EXPECT_LE(FullerHalf(cg->fGroup), (c.periods + 1) / 2 + (c.optimise ? 0 : 1));
      }
      school_builder::ClearAllocations();
    }
    Responder().Reset();
    Restart();
  }
}

}  // namespace

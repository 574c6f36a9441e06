// What the rows set aside at the start prove no timetable can place gives a floor on the periods any
// timetable leaves: never more than the best timetable leaves, and a press that reaches it ends there in
// every mode, long before its limit.
#include <gtest/gtest.h>

#include <functional>

#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_press_fixture_test.h"
#include "timetable/allocation/cannot_be_placed.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_result.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"

namespace {

using AllocationRun::TEnd;
using AllocationRun::TMode;

class RunFloorTest : public TAllocationPressTest {
public:
  // Five days of four periods. 7A A (4 periods) and 8A A (2) have no period open to them; 9A A (6) has.
  void TwoGroupsWithNoPeriodOpen() {
    MakeCycle(5, 4);
    Block("7A", 1, 4, "T1", "R1");
    Block("8A", 1, 2, "T2", "R2");
    Block("9A", 1, 6, "T3", "R3");
    MakeGroups();
    for (TGroupTD* g : {GroupTDList->Item(0), GroupTDList->Item(1)})
      for (int d = 1; d <= 5; ++d)
        for (int p = 1; p <= 4; ++p) g->ListPeriodsUnavailableAdd(Period(d, p), "Unavailable");
  }
  // A cycle of two periods. T1 and T2 each teach three rows of two.
  void TwoTeachersWithThreeRowsEach() {
    MakeCycle(1, 2);
    for (const char* rc : {"7A", "8A", "9A"}) Block(rc, 1, 2, "T1", "R" + QString(rc));
    for (const char* rc : {"10A", "11A", "12A"}) Block(rc, 1, 2, "T2", "R" + QString(rc));
    MakeGroups();
  }
  // A cycle of AOwn periods. T1 and T2 teach 7A A (two periods) together; T1 also 8A A, T2 9A A, AOwn
  // periods each.
  void TwoTeachersSharingAGroup(int AOwn) {
    MakeCycle(1, AOwn);
    TClassGroupTD* both = Block("7A", 1, 2, "T1", "R1");
    Class(both, ClassName("7A-1b"), T("T2"), R("R2"));
    Block("8A", 1, AOwn, "T1", "R3");
    Block("9A", 1, AOwn, "T2", "R4");
    MakeGroups();
  }
};

struct TFloorCase {
  const char* name;
  void (*school)(RunFloorTest&);
  int floor;  // the fewest periods any timetable leaves
  bool press = true;  // each mode pressed on it too
};
const TFloorCase kCases[] = {
    // Each short on its own, on rows of its own: the shortfalls add.
    {"two groups with no period open", [](RunFloorTest& t) { t.TwoGroupsWithNoPeriodOpen(); }, 6},
    {"two teachers short on rows of their own", [](RunFloorTest& t) { t.TwoTeachersWithThreeRowsEach(); }, 8},
    // Each teacher is two periods short, but 7A A left out leaves both whole: the shortfalls share a row
    // and do not add.
    {"two teachers short by a group they share", [](RunFloorTest& t) { t.TwoTeachersSharingAGroup(2); }, 2},
    // The same where the set aside takes four periods off 8A A and 9A A, the rows with the most; the best
    // timetable leaves 7A A out instead. The first generation's search comes to the set aside's cells: the
    // floor alone.
    {"two teachers short by a group they share, the others cut", [](RunFloorTest& t) { t.TwoTeachersSharingAGroup(3); }, 2,
     false},
};

TEST_F(RunFloorTest, TheFloorIsWhatTheBestTimetableLeavesAndAPressEndsThere) {
  for (const TFloorCase& c : kCases) {
    SCOPED_TRACE(c.name);
    QStringList messages;
    KeepMessages(messages);
    c.school(*this);
    OnTheSetAsideOfAPreparation([&](AllocationRun::TSetAside& ASetAside) {
      EXPECT_EQ(ASetAside.Floor(), c.floor);
      ASetAside.PutBack();
      EXPECT_EQ(ASetAside.Floor(), 0) << "put back";
    });
    for (const TMode mode : {TMode::FirstGeneration, TMode::OneRun, TMode::ThreePhases}) {
      if (!c.press) break;
      SCOPED_TRACE(int(mode));
      constexpr double kLimit = 300;
      const AllocationRun::TRunResult r = Press(mode, {kLimit});
      EXPECT_LT(r.seconds, kLimit / 10) << r.message.toStdString();
      if (mode == TMode::ThreePhases) {
        // The forcing places the rest.
        EXPECT_EQ(allocation_checking::PeriodsLeft(), 0) << r.message.toStdString();
      } else {
        EXPECT_EQ(r.periodsLeft, c.floor) << r.message.toStdString();
        EXPECT_EQ(allocation_checking::PeriodsLeft(), c.floor) << r.message.toStdString();
        EXPECT_EQ(r.end, TEnd::Stopped) << r.message.toStdString();
        EXPECT_TRUE(r.message.startsWith("Auto Allocate found no further allocation it could make.")) << r.message.toStdString();
        EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
      }
      school_builder::ClearAllocations();
    }
    Responder().Reset();
    Restart();
  }
}

}  // namespace

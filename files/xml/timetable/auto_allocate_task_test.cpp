// The auto-allocate task on the sample school, its single-class groups' and meetings' allocations sieved
// away: the task's button prepares the engine again with the lock box, runs it, and leaves in PossibleAA
// a result that adds no fault the checker written apart from the engines finds, with either engine;
// locked, no allocation made before the run is removed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <set>
#include <utility>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"

namespace {

class AutoAllocateTask : public TSampleTaskTest {
protected:
  void TearDown() override {
    NinePointOneTD = false;
    FreeAnalysisTables();
    TSampleTaskTest::TearDown();
  }
  static void SieveSingleClassGroupsAndMeetings() {
    QStringList all;
    for (TRollClassTD* rc : RollClassTDList->Records()) all << rc->GetCode();
    TPRollClassAllocationsUnit::SieveAllocations(true, true, false, false, false, all, 0);
  }
  static std::set<std::pair<int, int>> ModelAllocations() {
    std::set<std::pair<int, int>> cells;
    for (TGroupTD* group : GroupTDList->Records())
      for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) cells.insert({group->GetOrderNo(), a->fPeriod->GetOrderNo()});
    return cells;
  }
  static QCheckBox* Box(int ABox) {
    QCheckBox** slot = GetHeader()->ChkSlot(ABox);
    return slot ? *slot : nullptr;
  }
};

TEST_F(AutoAllocateTask, EitherEngineLockedOrNotLeavesACleanResultAndLockedKeepsWhatWasThere) {
  for (bool ninePointOne : {true, false})
    for (bool locked : {true, false}) {
      SCOPED_TRACE(std::string(ninePointOne ? "9.1" : "first generation") + (locked ? ", locked" : ", unlocked"));
      ASSERT_TRUE(Open());
      NinePointOneTD = ninePointOne;
      RegT->fTPAutoAllocateTrials = false;
      Show(TPRollClassAllocations);
      SieveSingleClassGroupsAndMeetings();
      const std::set<std::pair<int, int>> before = ModelAllocations();
      ASSERT_FALSE(before.empty()) << "the multi-class groups keep theirs";
      // The sample's own allocations kept here break the checker's daily share: the run may add no fault.
      TheCells.PossibleAA = Array2DByteSetLength({}, GroupTDList->Count() + MeetingTDList->Count(), PeriodTDList->Count());
      for (auto [g, p] : before) TheCells.PossibleAA[std::size_t(g)][std::size_t(p)] = 2;
      const QStringList kept = allocation_checking::Violations();
      Show(TPAutoAllocate);
      ASSERT_NE(Box(1), nullptr);
      EXPECT_EQ(Box(2) != nullptr, ninePointOne) << "the three-phase box only with the 9.1 rules";
      Box(1)->setChecked(locked);
      Responder().AnswerWith([](const TModalRequest&) { TModalReply reply;
        reply.modalResult = mrOk;
        return reply; });
      ASSERT_GE(sbList().Count(), 1);
      sbButtonClick(sbList().Items(0)->Tag());
      Responder().Reset();
      QStringList faults = allocation_checking::Violations();
      for (const QString& fault : kept) faults.removeOne(fault);
      EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
      EXPECT_GT(allocation_checking::PeriodsPlaced(), int(before.size()));
      EXPECT_FALSE(RegT->fTPAutoAllocateTrials);
      if (locked)
        for (auto [g, p] : before) EXPECT_TRUE(allocation_checking::Allocated(g, p)) << g << " at " << p;
      if (ninePointOne) SecondGeneration::AutoClearV91();
      else FirstGeneration::AutoClear();
    }
}

}  // namespace

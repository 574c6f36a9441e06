#pragma once
// Small schools for the infeasibility repair: prepared by the engine's own AutoPrepare (the model's
// unavailabilities taken over), the placements given made by the engine's allocation step, then switched
// to the tentative mode of a run, so a repair works on the state the driver would give it.
#include <gtest/gtest.h>

#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

class TRepairTest : public TFeasibilityTest {
public:
  void TearDown() override {
    FirstGeneration::AutoClear();
    TheCells.nonAllocate.clear();
    TheCells.NoInfeasibilities = 0;
    TFeasibilityTest::TearDown();
  }
  // Single periods throughout (no doubles), every period of full load.
  void Cycle(int days, int periods) {
    MakeCycle(days, periods);
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= periods; ++p) {
        Period(d, p)->SetDoubles(false);
        Period(d, p)->SetLoad(100);
      }
  }
  // The run's preparation, the placements made final by the allocation step, then the tentative mode.
  void Prepare() {
    MakeGroups();
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    FirstGeneration::AutoPrepare(false);
    for (auto [cg, period] : fPlacements) {
      ASSERT_EQ(Code(cg, period->GetOrderNo()), 1) << "the placement must be open";
      FirstGeneration::autoAllocate(autoA, 0, period->GetOrderNo(), G(cg));
    }
    SetNoPrdsForRCRmOrTchrInArrays();  // as every feasibility pass does first
    TheCells.LastAllocate = TAllocRecord(std::size_t((NoGroupsTD() + NoMeetingsTD()) * NoPeriodsTD() + 2));
    FirstGeneration::State().AddClass = true;
    FeasibilityValue = 0;
    fFrame = FirstGeneration::TInfeasibilityRepair{};
    fFrame.ClearFinder();
  }
  void Allocate(TClassGroupTD* cg, TPeriodTD* p) { fPlacements.push_back({cg, p}); }
  static void Unavailable(TClassGroupTD* cg, TPeriodTD* p) { cg->fGroup->ListPeriodsUnavailableAdd(p, ""); }
  int Code(TClassGroupTD* cg, int column) const { return TheCells.PossibleAA.at(std::size_t(G(cg))).at(std::size_t(column)); }
  int Column(int day, int period) const { return Period(day, period)->GetOrderNo(); }
  static int No(TTeacherTD* t) { return t->GetOrderNo(); }
  static int No(TRollClassTD* rc) { return rc->GetOrderNo(); }
  static void Notes(std::initializer_list<AllocRecord> notes) {
    TheCells.nonAllocate.assign(1, AllocRecord{});
    for (const AllocRecord& r : notes) TheCells.nonAllocate.push_back(r);
    TheCells.nonAllocate.push_back(AllocRecord{});
    TheCells.NoInfeasibilities = int(notes.size());
  }
  // A new empty school for the next case of a table.
  void NextSchool() {
    FirstGeneration::AutoClear();
    FreeAnalysisTables();
    TModelTest::TearDown();
    TModelTest::SetUp();
    fTeachers.clear();
    fRooms.clear();
    fRollClasses.clear();
    fPlacements.clear();
  }
  static void ExpectValid() {
    const QStringList faults = allocation_checking::Violations();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  }

  FirstGeneration::TInfeasibilityRepair fFrame;
  std::vector<std::pair<TClassGroupTD*, TPeriodTD*>> fPlacements;
};

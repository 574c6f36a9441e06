// The first-generation engine, with its repairs, over the sample school, its allocations cleared: what it
// places is checked apart from the engine, and a second run gives the same cells; a teacher with one
// period more to teach than he has free gets the advice that names him.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/modal_service.h"
#include "testing/allocation_takeover.h"
#include "testing/scripted_responder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/analysis/analysis_setup.h"

namespace {

using SampleFirstGeneration = TSampleTaskTest;

void ClearAllocations() {
  for (TGroupTD* group : GroupTDList->Records())
    while (!group->_ListPeriodsAllocated.IsEmpty()) group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Items(0));
  for (TMeetingTD* meeting : MeetingTDList->Records()) meeting->SetPeriod(nullptr);
}

// The periods every group and meeting needs, from the analysis tables of the run.
int PeriodsToPlace() {
  int n = 0;
  for (int g = 1; g <= NoGroupsTD() + NoMeetingsTD(); ++g) n += TheSchool.PeriodsForGrp.at(std::size_t(g));
  return n;
}

Array2DByte RunOnce(QStringList* shown = nullptr) {
  EXPECT_TRUE(AnalysisTablesSetUp(false, false));
  FirstGeneration::AutoPrepare(false);
  for (int i = 0; i < 4; ++i) Responder().Answer(mrOk);
  const AllocationRun::TRunBudget budget(AllocationRun::TRunSettings{}, AllocationRun::TMode::FirstGeneration);
  if (std::optional<AllocationRun::TRunEnd> end = FirstGeneration::TEngine(false).Run(budget))
    AllocationRun::Close(*end, budget.Press());
  if (shown) *shown = Responder().Texts();
  Responder().Reset();
  Array2DByte result = TheCells.PossibleAA;
  FirstGeneration::AutoClear();
  return result;
}

TEST_F(SampleFirstGeneration, ARunOverTheClearedSampleIsValidAndRepeatable) {
  ClearAllocations();
  AutoBlock = false;
  const Array2DByte first = RunOnce();
  EXPECT_EQ(allocation_checking::PeriodsPlaced(), PeriodsToPlace()) << "the run fills the sample";
  const QStringList faults = allocation_checking::Violations();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  std::cout << "sample: " << allocation_checking::PeriodsPlaced() << " periods placed, "
            << FirstGeneration::State().SumPeriodsLeft << " teacher-periods left, " << FirstGeneration::RepairCounters.Calls
            << " repairs tried, " << FirstGeneration::RepairCounters.Repaired << " made" << std::endl;
  FreeAnalysisTables();
  EXPECT_EQ(RunOnce(), first);
  FreeAnalysisTables();
}

TEST_F(SampleFirstGeneration, ATeacherWithOnePeriodMoreThanHeHasFreeIsNamedInTheAdvice) {
  ClearAllocations();
  AutoBlock = false;
  TTeacherTD* teacher = engine_testing::LeaveBusiestTeacherOnePeriodShort();
  ASSERT_NE(teacher, nullptr);
  QStringList shown;
  RunOnce(&shown);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(shown.last().contains("Teacher " + teacher->NameListFormat())) << shown.join("|").toStdString();
  const QStringList faults = allocation_checking::Violations();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  FreeAnalysisTables();
}

}  // namespace

#pragma once
// Small schools for the second-generation engine's tests, on the feasibility fixture: the 9.1 rules on,
// the counts compared with a recount after every primitive, every remembered feasibility pass and every
// recoding from memory run again and compared, and the two ways a run's state starts.
#include <gtest/gtest.h>

#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_retry.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/lookahead/allocations_setup.h"

class TSecondGenerationTest : public TFeasibilityTest {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    NinePointOneTD = true;
    SecondGeneration::State().Statistics = {};
    SecondGeneration::CheckCounts = true;
    CheckFeasibilityMemo = true;
    SecondGeneration::CheckRecodingMemo = true;
  }
  void TearDown() override {
    SecondGeneration::CheckCounts = false;
    CheckFeasibilityMemo = false;
    SecondGeneration::CheckRecodingMemo = false;
    SecondGeneration::AutoClearV91();
    SecondGeneration::State().CurrentlyAllocated = 0;
    FeasibilityValue = 0;
    NinePointOneTD = false;
    TFeasibilityTest::TearDown();
  }
  // The analysis tables, every cell open and the counts recounted, as the primitives find them.
  void Start() {
    MakeGroups();
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    TheCells.PossibleAA = Array2DByteSetLength({}, NoGroupsTD() + NoMeetingsTD(), NoPeriodsTD());
    TheCells.PossibleMA = Array2DByteSetLength({}, NoGroupsTD() + NoMeetingsTD(), NoPeriodsTD());
    SecondGeneration::InitialiseTheData();
    SecondGeneration::CalculateResourcePeriodsAndAllotments();
    SecondGeneration::adjustFullRC();
  }
  // A press of Auto Allocate in AMode after the preparation, with no limit: the run prepares its state
  // again from the model, and closes.
  static AllocationRun::TRunResult Press(AllocationRun::TMode AMode, bool locked = false,
                                         const AllocationRun::TRunSettings& ASettings = {0}) {
    return AllocationRun::Run(AMode, locked, ASettings);
  }
  // The engine's one run on its own from the prepared state, within ASeconds (0: the designed search
  // alone), closed as a press closes it.
  static void RunAlone(double ASeconds = 0) {
    const AllocationRun::TRunProgress progress;
    const TRunStop stop(ASeconds);
    AllocationRun::TRunResult result;
    if (SecondGeneration::TEngine(false).Search(stop, result) || result.end == AllocationRun::TEnd::Failed)
      AllocationRun::Close(result, stop);
  }
  // Its three phases on their own from the cells as they are, within ASeconds (0: no limit), closed as a
  // press closes them.
  static std::optional<AllocationRun::TRunResult> PhasesAlone(double ASeconds = 0) {
    const AllocationRun::TRunProgress progress;
    const TRunStop stop(ASeconds);
    std::optional<AllocationRun::TRunResult> result = SecondGeneration::TEngine(false).Phases(stop);
    if (result) AllocationRun::Close(*result, stop);
    return result;
  }
  // The display set-up a run expects, then the preparation.
  void Prepare(bool locked) {
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    SecondGeneration::AutoPrepareV91(locked);
  }
  static int Code(int g, int p) { return At(TheCells.PossibleAA, g, p); }
  // The next 64 messages answered OK and kept in AInto.
  static void KeepMessages(QStringList& AInto) {
    for (int k = 0; k < 64; ++k)
      Responder().AnswerWith([&AInto](const TModalRequest& request) {
        AInto << request.text;
        return TModalReply{mrOk, false, {}};
      });
  }
  // Every run ends with a message: the next n are answered OK.
  static void AcceptMessages(int n = 16) {
    for (int k = 0; k < n; ++k) Responder().Answer(mrOk);
  }
};

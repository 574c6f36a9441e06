#pragma once
// Presses of Auto Allocate as the screen makes them, on the second-generation fixture, and how long this
// machine, as loaded now, takes for the first generation's first search: a timed test gives its run a
// limit of so many times that, so that the run does the same work within it however loaded the machine is.
#include <QElapsedTimer>
#include <functional>

#include "core/progress.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/cannot_be_placed.h"
#include "timetable/allocation/run_beside_the_screen.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/engine_write_back.h"

class TAllocationPressTest : public TSecondGenerationTest {
public:
  // One press of the button in AMode with ASettings (no limit unless given), the displays' set-up first;
  // the result written back, and returned.
  static AllocationRun::TRunResult Press(AllocationRun::TMode AMode, const AllocationRun::TRunSettings& ASettings = {0}) {
    NinePointOneTD = AMode != AllocationRun::TMode::FirstGeneration;
    if (!AnalysisTablesSetUp(false, false)) {
      ADD_FAILURE() << "the analysis tables could not be set up";
      return {};
    }
    AllocationsSetup();
    const AllocationRun::TRunResult result = AllocationRun::RunBesideTheScreen(AMode, false, ASettings);
    Progress().Close();  // as the screen's clearing does, for the next press
    if (AMode == AllocationRun::TMode::FirstGeneration) FirstGeneration::AutoClear();
    WriteEngineResultBack();
    return result;
  }
  // The rows a first-generation preparation sets aside, handed to ALook before the preparation is cleared.
  static void OnTheSetAsideOfAPreparation(const std::function<void(AllocationRun::TSetAside&)>& ALook) {
    EXPECT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    NinePointOneTD = false;
    FirstGeneration::AutoPrepare(false);
    AllocationRun::TSetAside setAside;
    setAside.Take(TheCells.PossibleAA);
    ALook(setAside);
    FirstGeneration::AutoClear();
  }
  // How long this machine, as loaded now, takes for the first generation's first search on the planted
  // school of AShape, with the fill of what the rules let in after it: a press without a limit, which
  // searches no further. The fixture is set up again and the school built afresh after it.
  double FirstSearchSeconds(const school_builder::TSchoolShape& AShape) {
    school_builder::MakePlantedSchool(AShape);
    QElapsedTimer clock;
    clock.start();
    Press(AllocationRun::TMode::FirstGeneration);
    const double seconds = clock.elapsed() / 1000.0;
    Restart();
    school_builder::MakePlantedSchool(AShape);
    return seconds;
  }
};

#include "timetable/allocation/allocation_run.h"

#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_trial.h"

namespace AllocationRun {

void Run(TMode AMode, bool ALocked) {
  const TRunStop stop(RunSeconds);
  if (AMode == TMode::FirstGeneration) {
    FirstGeneration::AutoPrepare(ALocked);
    FirstGeneration::AutoStart(stop);
    return;
  }
  SecondGeneration::AutoPrepareV91(ALocked, stop);
  if (AMode == TMode::ThreePhases) SecondGeneration::AutoStartTrial(stop);
  else SecondGeneration::AutoStartV91(stop);
}

}  // namespace AllocationRun

#include "timetable/allocation/infeasibility_repair.h"

#include "timetable/analysis/analysis_state.h"

namespace FirstGeneration {

bool AdjustToFixInfeasibility() {
  FeasibilityValue = 3;
  if (AutoTrial == 0) NoInfeasibilities = 0;
  return false;
}

QStringList PendingEngineRoutines() {
  return {"AdjustToFixInfeasibility", "SecondGeneration::AllocationOnDay", "SecondGeneration::SumDoublesLeft"};
}

}  // namespace FirstGeneration

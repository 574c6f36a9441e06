#include "timetable/allocation/second_generation_state.h"

#include "timetable/analysis/analysis_state.h"

namespace SecondGeneration {

int SumDoublesLeft = 0;

int AllocationOnDay(int DyNo, int GrpNo) {
  int n = 0;
  for (int p = At(PeriodsOnDay, DyNo - 1) + 1; p <= At(PeriodsOnDay, DyNo); ++p) {
    const int code = At(PossibleAA, GrpNo, p);
    if (code == 2 || code == 4 || code == 6) ++n;
  }
  return n;
}

}  // namespace SecondGeneration

#pragma once
// The second-generation engine's primitives: every change to a cell of PossibleAA goes through them.
// They keep the counters and resource counts with the cells, record each tentative change on the step
// stack, and confirm or undo the open step.
#include <cstdint>
#include <initializer_list>

#include "timetable/analysis/analysis_state.h"

namespace SecondGeneration {

void AllocateGroup(AllocateType AType, int AllocNo, int PrdNo, int GrpNo);
void DeAllocateGroup(int GrpNo, int PrdNo);
void HoldInEligible(int PrdNo, int GrpNo);
void PNOT(std::uint16_t PrdNo, std::uint16_t GrpNo);
void MakeEligible(std::uint16_t PrdNo, std::uint16_t GrpNo);
void ConfirmAllocations();
void removeTheAllocations();
void UpDatePossibleAAValues(std::uint8_t alloc, std::uint8_t inelig);
void CreatePossibleMABkup();
void RestoreFromPossibleMABkup();
// Allocating group GrpNo at the periods given (open cells of its row) would put the half of a long cycle
// they fall in over the group's half-cycle limit, as the take-back judges it. False for a meeting's row.
bool BreaksHalfCycle(int GrpNo, std::initializer_list<int> APeriods);
// The cell completes a double with an allocated neighbour of its day (read before the cell changes).
bool CompletesDouble(int GrpNo, int PrdNo);

}  // namespace SecondGeneration

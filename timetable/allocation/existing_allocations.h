#pragma once
// The two ends of a first-generation run: the model's allocations and constraints taken into
// PossibleAA before it, and the advice shown when it ends infeasible.
#include <QString>
#include <cstdint>

#include "timetable/allocation/run_stop.h"

namespace FirstGeneration {

// False when AStop came first: the cells are then half prepared.
bool SetUpAllocationsAlreadyMade(bool Locked, const TRunStop& AStop = TRunStop());
void MakeEligible(std::uint16_t PrdNo, std::uint16_t GrpNo);  // a closed cell opened with its counters
// The advice for the first infeasibility note.
QString SuggestionsText(bool madeNoAllocations);

}  // namespace FirstGeneration

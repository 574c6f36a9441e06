#pragma once
// The end of a first-generation run: the periods each group and meeting still lacks, the run's own
// allocations that break a rule taken back, and the engine's advice for the closing message.
#include <QString>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"

namespace FirstGeneration {

// Cells 2 and 4 of ACells, this engine's own (false outside it).
inline bool HeldIn(const Array2DByte& ACells, int g, int c) {
  if (g < 0 || g >= int(ACells.size()) || c < 0 || c >= int(ACells[std::size_t(g)].size())) return false;
  return SchoolFacts::HeldNotTakenOver(ACells[std::size_t(g)][std::size_t(c)]);
}

// Periods of row g (a group, or meeting g - G) that PossibleAA does not hold (AllocationRun's count).
int PeriodsLeftOfRow(int g);
int PeriodsLeft();

// Takes back the allocations PossibleAA holds that ABefore (the cells when the run started) did not and
// that break a rule (BrokenAllocations::TakeBack). Returns how many were taken back.
int TakeBackBrokenRules(const Array2DByte& ABefore);
// The periods PossibleAA would leave once TakeBackBrokenRules(ABefore) had taken what it takes; the cells stay.
int LeftOnceTakenBack(const Array2DByte& ABefore);

// ACells leave periods only to groups whose classes have no teacher and no room (some to one at least).
bool OnlyGroupsWithoutTeacherOrRoomShort(const Array2DByte& ACells);
// Where ACells (the cells a run keeps) leave periods only to such groups, the information that says so:
// a run shows it once, after its closing message.
void NoteGroupsWithoutTeacherOrRoomShort(const Array2DByte& ACells);

// The group with periods left that has the fewest cells open for them, with those figures; empty when
// nothing is left.
QString MostConstrainedGroup();

}  // namespace FirstGeneration

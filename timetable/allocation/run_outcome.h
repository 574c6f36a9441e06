#pragma once
// The end of a first-generation run: the periods each group and meeting still lacks, the run's own
// allocations that break a rule taken back, and the closing message, which says what is true of the
// school: complete, or stopped with what is in the way and the periods left.
#include <QString>

#include "timetable/analysis/analysis_state.h"

namespace FirstGeneration {

// Cells 2 and 4 of ACells (false outside it).
bool HeldIn(const Array2DByte& ACells, int g, int c);
// Rows g and h may not share a period: a teacher, room, roll class or band between them.
bool GroupsClash(int g, int h);

// Periods of row g (a group, or meeting g - G) that PossibleAA does not hold (2 and 4 held).
int PeriodsLeftOfRow(int g);
int PeriodsLeft();

// Takes back the allocations PossibleAA holds that ABefore (the cells when the run started) did not and
// that break a rule (BrokenAllocations::TakeBack). Returns how many were taken back.
int TakeBackBrokenRules(const Array2DByte& ABefore);

// A group with periods left that no timetable can give all its periods under the daily spread, judged on
// APrepared (the cells after the preparation, when only the model's constraints have closed any), with
// why; empty when there is none.
QString GroupThatCannotBePlaced(const Array2DByte& APrepared);

// The same for a teacher, room or roll class whose groups and meetings need more periods than are open
// to any of them.
QString ResourceThatCannotBePlaced(const Array2DByte& APrepared);

// The group with periods left that has the fewest cells open for them, with those figures; empty when
// nothing is left.
QString MostConstrainedGroup();

// "N periods of groups and meetings are left to allocate." for ALeft periods.
QString PeriodsLeftText(int ALeft);

}  // namespace FirstGeneration

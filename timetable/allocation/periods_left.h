#pragma once
// The periods a state of the cells leaves: row by row (a group, or a meeting after the groups) and over the
// school, and in the words the closing message and the progress use.
#include <QString>

#include "timetable/analysis/analysis_state.h"

namespace AllocationRun {

// The periods row g takes: a group's, or a meeting's one (g past AGroups, the number of groups).
int RowPeriods(int g, int AGroups);
int RowPeriods(int g);
// Cell c of row g held in ACells (2, 4 or 6); a row or cell past the array's end is not.
bool HeldAt(const Array2DByte& ACells, int g, int c);

// Cell c of row g the row may have after the preparation that left APrepared: open (code 1), or already
// held (2, 4 or 6). (The fill's chains ask for open cells alone.)
bool OpenOrHeldAfterPreparation(const Array2DByte& APrepared, int g, int c);

// The periods row g (a group, or a meeting after the groups) still lacks in ACells: its periods (a
// meeting's one) less the cells 2, 4 and 6 it holds; and their sum over every row.
int RowPeriodsLeft(const Array2DByte& ACells, int g);
int PeriodsLeft(const Array2DByte& ACells);
// The periods the multi class groups still lack in ACells.
int MultiClassPeriodsLeft(const Array2DByte& ACells);
// "N periods of groups and meetings are left to allocate."
QString PeriodsLeftText(int ALeft);
// The periods left to show for ALeft counted on the rows as the run has them: the periods the run's
// TSetAside took off count as left while they are off.
int ShownLeft(int ALeft);

}  // namespace AllocationRun

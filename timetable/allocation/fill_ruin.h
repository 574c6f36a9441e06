#pragma once
// Neighbourhoods for the first-generation search by filling: the allocations of a filled state lifted
// around the teacher, room or roll class that has the least room left, so that the next fill finds room
// for what its rows still lack; and a chain of moves that puts one more period of a row where rows are in
// its way, each moved on to a period it may have.
#include <random>
#include <vector>

#include "timetable/allocation/run_stop.h"
#include "timetable/analysis/analysis_state.h"

namespace FirstGeneration {

// The teacher, room or roll class with rows that still lack periods in ACells that has the fewest periods
// to spare: the periods in which it holds none of its rows and one of its rows that lacks periods is open
// after the preparation (APrepared), less the periods its rows lack. Rows of AImpossible (no timetable
// gives them all their periods) count as lacking none. Ties at random. Its rows; empty when no row lacks
// a period.
std::vector<int> TightestResourceRows(const Array2DByte& APrepared, const Array2DByte& ACells,
                                      const std::vector<int>& AImpossible, std::mt19937& ARandom);

// AKeep with room made around the tightest resource on a day or two (a day on which it has a period to
// spare first): its rows' allocations there lifted, and those of the rows in the way of its rows that lack
// periods (they clash with them where they are open). Allocations APrepared holds stay. AFirst takes the
// rows to fill first: its rows that lack periods, then the rows lifted, so that a row of another roll
// class that gave way moves after the row it made room for.
void LiftAroundTheTightest(const Array2DByte& APrepared, Array2DByte& AKeep, const std::vector<int>& AImpossible,
                           std::mt19937& ARandom, std::vector<int>& AFirst);

// AKeep with one more period of a row that lacks periods (a double when it lacks one) put where rows of
// AKeep are in its way and only they keep it out, each of them moved to another period it may have: one
// where no row is in its way, else (a single period) the contents of its period and of another on its day
// exchanged as far as they clash, else, up to ADepth moves deep, one where the rows in its way can be moved
// in turn. With AEject, a row in the way that cannot be moved may instead be lifted and left for the fill
// (as many periods as the chain places). The state built from AKeep must be the engine's (the cells now):
// the engine's own reasons, its clashes aside, judge each move. Rows of ATabu (those the last chains
// placed and moved; these go to its end, the oldest leave) and of AImpossible are not moved; allocations
// APrepared holds stay. AFirst takes the rows to fill first. False, AKeep as it was, when no row lacking
// periods finds such a chain before AStop.
bool EjectionChain(const Array2DByte& APrepared, Array2DByte& AKeep, const std::vector<int>& AImpossible,
                   std::vector<int>& ATabu, int ADepth, bool AEject, const TRunStop& AStop, std::mt19937& ARandom,
                   std::vector<int>& AFirst);

// EjectionChain without AEject, then, where that finds none, with it; the second reuses what the first
// read of AKeep and the engine's state, which a chain that finds nothing leaves as they were.
bool EjectionChainOrEject(const Array2DByte& APrepared, Array2DByte& AKeep, const std::vector<int>& AImpossible,
                          std::vector<int>& ATabu, int ADepth, const TRunStop& AStop, std::mt19937& ARandom,
                          std::vector<int>& AFirst);

}  // namespace FirstGeneration

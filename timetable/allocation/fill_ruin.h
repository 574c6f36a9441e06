#pragma once
// A neighbourhood for the first-generation search by filling: the allocations of a filled state lifted
// around the teacher, room or roll class that has the least room left, so that the next fill finds room
// for what its rows still lack.
#include <random>
#include <vector>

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

}  // namespace FirstGeneration

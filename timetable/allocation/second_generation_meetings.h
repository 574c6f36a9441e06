#pragma once
// The second-generation engine's placing of meetings: each meeting still without its period, in list
// order, goes to the open period that spreads the meetings best over the periods and days and takes the
// fewest open rows from its teachers. A meeting with no open period stays unplaced.

namespace SecondGeneration {

void autoAllocateMeetings();

}  // namespace SecondGeneration

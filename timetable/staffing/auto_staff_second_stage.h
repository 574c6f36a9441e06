#pragma once
// The second stage of the staffing pre-test: drops the rows and columns no longer in play, runs the
// engine and turns its result into the proposal table minMatch, giving merged classes back their loads.

// indexIt is the pre-test's result; the stage does not use it.
void theOtherStaffTest(int indexIt);

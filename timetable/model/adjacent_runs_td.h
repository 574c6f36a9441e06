#pragma once
// Runs of adjacent marked periods, counted by day: a day counts once when one of its periods carries the
// flag the run needs and it and the periods before it on the same day, as many as the run is long, are
// all marked. Runs never cross the end of a day.
#include <vector>

enum class TRunFlag { None, Doubles, Triples, Quadruples };

// AMarked by period order number (index 0 unused). The days counted, in day order, stopping once
// ARequired days count (ARequired <= 0: every day is counted).
int AdjacentRunDays(const std::vector<char>& AMarked, int ALength, TRunFlag AFlag, int ARequired = 0);

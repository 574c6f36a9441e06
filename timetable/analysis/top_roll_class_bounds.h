#pragma once
// The matching bounds of the top roll class (roll class 1) with the groups of every other roll class:
// MinMatch and MaxMatch [block of the top roll class][group]. When AOutOfTime answers true the roll
// classes not yet matched get no bounds, as those the matching cannot take.
#include <functional>

void PrepareForTopRCAllocations(const std::function<bool()>& AOutOfTime = {});

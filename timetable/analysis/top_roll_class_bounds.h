#pragma once
// The matching bounds of the top roll class (roll class 1) with the groups of every other roll class:
// MinMatch and MaxMatch [block of the top roll class][group].
void PrepareForTopRCAllocations();

#pragma once
// The multi-class phase's own choice: the most constrained multi-class group (most teachers, then fewest
// spare categories of periods between thick block lines), its best category, and the category's open
// periods as the candidate list (fewest open roll-class rows first). The analysis's candidates stay when
// no group or period qualifies.

namespace SecondGeneration {

void SelectBlocksToAllocate();

}  // namespace SecondGeneration

#pragma once
// An allocation engine's result (PossibleAA: 2, 4 and 6 allocated) taken into the model against the
// display copy (PossibleMA: 2 and 3 allocated): only the differences go in. Allocations both hold keep
// their manual flag, new ones are not manual, those the engine dropped are removed. Needs the display
// copy of the allocations the run started from (AllocationsSetup).

void WriteEngineResultBack();

#pragma once
// The allocation displays' set-up from the model's allocations: PossibleMA (2 allocated, 3 both periods
// of an allocated double, 0 elsewhere), TheSite [teacher][period] and RURPeriods, by column.
// Needs the group, period and room-usage tables and the scaled periods.
void AllocationsSetup();

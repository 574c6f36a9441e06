#pragma once
// The check-grid display: the grid checks' report shown in the display's memo.

void ListSPGridCheckUnit();

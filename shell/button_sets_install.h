#pragma once
// The three modules' task button sets in the frame.

// Wires the sets and clicks of the three modules into the task buttons and binds the grid's own
// actions.
void InstallButtonSets();

#pragma once
// The student options module's task button sets and their click dispatch.
struct TButtonTable;

const TButtonTable& ButtonTableSO();
bool ButtonDetailsSO();  // builds the current task's set; false when it has none
void sbButtonClickSO(int ATag);

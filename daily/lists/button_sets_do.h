#pragma once
// The daily module's task button sets and their click dispatch.
struct TButtonTable;

const TButtonTable& ButtonTableDO();
bool ButtonDetailsDO();  // builds the current task's set; false when it has none
void sbButtonClickDO(int ATag);

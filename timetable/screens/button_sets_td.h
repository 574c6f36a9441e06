#pragma once
// The timetable module's task button sets and their click dispatch.
struct TButtonTable;

const TButtonTable& ButtonTableTD();
bool ButtonDetailsTD();  // builds the current task's set; false when it has none
void sbButtonClickTD(int ATag);

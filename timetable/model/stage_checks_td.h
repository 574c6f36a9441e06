#pragma once
// The checks made before the timetable module leaves its information stage.

// True when the processing and report stages may be entered; the findings go to the collected notes,
// and *ANotesCollected tells whether any were collected.
bool CheckOnStageChange(bool* ANotesCollected = nullptr);

#pragma once
// Whole-model change: every load value of the timetable multiplied by 10, after the user agrees.

// Refused, with a message, when a value would pass the load limit; nothing changes then.
void LoadAdjustment();

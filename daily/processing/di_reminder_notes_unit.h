#pragma once
// The reminder notes of the daily file: the notes of a date are shown when that date becomes active.

// The notes dated on the active date, one box each or, with "Combine multiple notes" ticked, one box for all.
void ShowReminders();

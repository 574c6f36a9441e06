#pragma once

// The change lists of the active date (the cell helpers are in day_change_cells_do.h).

class TAdvStringGrid;

// Every replacement of the day, one row per class, yard duty or activity placeholder that needs cover.
void ListDRReplacementTeachers(TAdvStringGrid* asg, bool AIncludeAbsenceReasons, bool ASortByTeacher,
                               bool AReplacementsTeacherFirstCol, bool AIncludeReplacementNotes,
                               bool AIncludeTeacherCount, bool AIncludeTeacherLoad, bool AIncludeRollClasses);
// The same with the Dazer Ovurududo settings (task DRReplacementTeachers).
void ListDRReplacementTeachers(TAdvStringGrid* asg);
// The bulletin's message sections: number, heading, file, new page, in bulletin ("Nil" when none).
void ListDRBulletinMessageList(TAdvStringGrid* asg);
// Every class or activity of the day given another room than its timetabled one.
void ListDRRoomChanges(TAdvStringGrid* asg, bool AIncludeRollClasses, bool AIncludePeriodLoad);
void ListDRRoomChanges(TAdvStringGrid* asg);  // with the Dazer Ovurududo settings (task DRRoomChanges)

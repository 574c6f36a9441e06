#pragma once
// The per-person tables the e-mail run prints: one options student's classes, and the colour copy of a
// student timetable.
class TAdvStringGrid;

// The current options student's classes, a row per line (task SRStudentClassesbyLine) or per preference
// (SRStudentClassesbyPreference): class, units, and teacher and room while the settings show them.
void SRStudentClassesbyLineEmailStudent(TAdvStringGrid* Asg);
// For a colour student timetable from the screen: the first line of every body cell into the e-mail
// form's timetable grid, coloured there, and a 3-pixel spacer column before each of columns 1 on.
void SetEmailFormatToPrint(TAdvStringGrid* Asg);
// A colour student timetable printed to PDF or mail with "Show screen colours" ticked: the e-mail look,
// spacer columns and all.
bool EmailColourTimetable();
void SetEmailFormatToPrint(TAdvStringGrid* Asg, TAdvStringGrid* AStudentTimeTableGrid);

#pragma once
// The SEQTA export: student classes, the timetable, subjects, faculties, teachers, rooms, yard duties,
// meetings, the student timetable, unavailabilities and the timetable with period names.

void ExportSEQTA(bool AHeader, int ADelimiter);

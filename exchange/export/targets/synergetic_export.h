#pragma once
// The Synergetic export: student courses, timetable details, class details, faculties, teachers, yard-duty
// areas and duties, meetings and meeting teachers, as nine headerless text files.

void ExportSynergy(bool AHeader, int ADelimiter);

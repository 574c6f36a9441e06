#pragma once
// Quad, SchoolPro and MAZE: a master timetable and the students' classes, one pair of files each.
bool ExportQuad(bool AHeader, int ADelimiter);
bool ExportSchoolPro(bool AHeader, int ADelimiter);
bool ExportMAZE(bool AHeader, int ADelimiter);

#pragma once
// The Accelerus export: classes, subjects, teachers, year levels, home groups, enrolments, students,
// houses and roll classes as nine CSV files.

void ExportAccelerus(bool AHeader, int ADelimiter);

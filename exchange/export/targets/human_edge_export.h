#pragma once
// The Human Edge export: student classes, students, subject choices, allocations, subjects, teachers,
// rooms, year levels, forms, periods and days as eleven text files.

void ExportHumanEdge(bool AHeader, int ADelimiter);

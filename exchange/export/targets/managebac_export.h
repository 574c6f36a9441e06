#pragma once
// The ManageBac export: teachers, subjects, students, class enrolments, tutor groups and each class's
// weekly attendance pattern.

void ExportManageBac(bool AHeader, int ADelimiter);

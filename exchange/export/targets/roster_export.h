#pragma once
// The learning-platform rosters: LearningField's five files, Canvas in section or course mode, Schoolbox's
// three templates with the term asked each time, and ReadCloud's one file of typed records.

void ExportLearningField(bool AQuoted, int ADelimiter);
// False, writing nothing, when the mode question is cancelled.
bool ExportCanvas(bool AHeader, int ADelimiter);
// False, writing nothing, when a prompt is cancelled; a period time that is no time fails the export
// before any file is written.
bool ExportSchoolbox(bool AHeader, int ADelimiter);
// False, writing nothing, when the domain prompt is cancelled.
bool ExportReadCloud(bool AHeader, int ADelimiter);

#pragma once
// The allocated timetable, lesson by lesson, for iSAMS (a timetable and a class-list file with a chosen
// set-code format), PASS (one fixed-layout data file) and SEEMIS (typed records under a header block).
#include <QString>

class TClassNameTD;
class TClassTD;
class TTeacherTD;

// iSAMS's set code of a class with the class name and teacher given, in one of the six formats.
QString ISamsSetCode(int AFormat, const TClassTD* AClass, const TClassNameTD* AClassName, const TTeacherTD* ATeacher);

// False, writing nothing, when the set-code question is cancelled.
bool ExportiSAMS(bool AQuoted, int ADelimiter);
void ExportPASS(bool AHeader, int ADelimiter);
// False, writing nothing, when a question is cancelled.
bool ExportSeemis(bool AQuoted, int ADelimiter);

#pragma once
// The parameters of the LISS requests that carry timetable-side data, and the values several requests
// share. Each builder appends to the request under construction.
#include <QString>

class TClassNameTD;

// The subject code, one blank and the suffix.
QString ClassCodeText(const TClassNameTD* AClassName);
// A new GUID in braces, upper-case, without its dashes.
QString NewGuidTextWithoutDashes();
// The four-digit year of the LISS start date.
QString AcademicYearText();

void GetStudents();
void GetTeachers();
void GetSubjects();
void GetRooms();
void PublishTimetableTD();
void PublishClassMembershipsTD();
void PublishClasses();
void PublishRooms();
void PublishBellTimes();
void PublishClassLists();

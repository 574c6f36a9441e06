#pragma once
// The Catholic Education South Australia export: five tab-separated files whose rows begin with the
// school's number and year, asked for and remembered.
#include <QString>

extern QString CESASchoolNumber;
extern QString CESASchoolYear;

// "Class.txt", "Enrolment.txt", "TeacherEnrolment.txt" and "Timetable.txt"; false, writing nothing, when
// either value is not confirmed.
bool ExportCESA(bool AHeader, int ADelimiter);
// "TeacherDuty.txt"; false, writing nothing, without a school number.
bool ExportCESA2();

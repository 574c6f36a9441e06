#pragma once
// The timetable's text exporters: the student timetable file and the aSchool set, the version-5 text
// files, the meeting and yard-duty text files and the yard-duty tables.
#include <QString>

// "NStudTT.txt" and the like: one quoted row per student and period with a lesson, sorted, in UTF-8.
void ExportNStudTTtxt(bool AHeader, int ADelimiter, const QString& AFileName);
// The aSchool second stage: "NMeeting.txt" and "NUnAvail.txt".
void ExportASchool();
// Up to four files of the version-5 layout; the prefix "N" marks the version-8.1 set, whose commas inside
// values are written as ";".
void CreateV5TextFiles(const QString& APrefix, bool AMeetings, bool AUnavailabilities, bool AYardDuties,
                       bool AUnscheduledDuties, bool AMeetingsHeader);
void ExportMeetingTxt(bool AHeader, int ADelimiter);   // "Meeting.txt"; nothing without meetings
void ExportYardDutyTxt(bool AHeader, int ADelimiter);  // "YardDuty.csv"; nothing without yard duties
// "TYDNames.txt", "TYDAreaUnav.txt" and "TYarDuty.txt"; without yard-duty areas false, writing nothing, with
// ExportFailure saying why.
bool ExportYardDutyTables(bool AHeader, int ADelimiter);

#pragma once
// Importing parameters into the open daily file from a version-8 daily file (".dofx"): its cycle start dates,
// unsupervised classes, absence and cancellation reasons, teacher details and emergency teachers. The file
// is only read.
#include <QStringList>

// Reads the chosen kinds (the captions of the import choice) from the version-8 file and answers the kinds
// read; none when the file cannot be opened. A kind version 8 lacks ("Room Availability Reasons") is left as
// it is.
QStringList ImportParametersDOV8(const QString& AFileName, const QStringList& AKinds);

// The six readers, each on the table of the file open on the daily connection; each empties its list first.
void ReadDCycleStart(const QString& ATableName);
void ReadDReasCde(const QString& ATableName);
void ReadDCancelR(const QString& ATableName);
void ReadDNonSup(const QString& ATableName);
void ReadDTeachers(const QString& ATableName);
void ReadDEmTeachers(const QString& ATableName);

// Whether the version-8 timetable file has at least that many days; false when it cannot be read.
bool IfSufficientDays(const QString& FileName, int NoDays);
// The days check of a newly chosen version-8 timetable for the open daily file, with its messages: true when
// the timetable has enough days.
bool CheckTimetableFileDOV8(const QString& FileName);

#pragma once
// The names of published timetable files: "YYMMDDhhmmss_YYMMDD_name.ptf9", the moment of publication, the
// first date the timetable applies and the timetable's own name, and the operations that take one apart.
#include <QDateTime>
#include <QString>

namespace TTITimetablePublishValidationForm {
QString ExtractPublishDate(const QString& filename);  // characters 1-12
QString ExtractStartDate(const QString& filename);    // characters 14-19
QString ExtractFileName(const QString& fileName);     // from character 21 on
// A six-digit stamp YYMMDD as that date at 00:00 (year 2000 + YY), a twelve-digit YYMMDDhhmmss as that
// date and time. Any other length, a character that is no digit or a date or time that does not exist
// gives an invalid value: the name is no published name and its file is skipped.
QDateTime BuildDate(const QString& timestamp);
}  // namespace TTITimetablePublishValidationForm

// "School.tdf9" gives "School.ptf9": the name less its last five characters, then ".ptf9".
QString ChangePubFileExtention(const QString& APath);
// The published name of a timetable file (path or bare name) published at APublished to start on AStart.
QString PublishedFileName(const QDateTime& APublished, const QDate& AStart, const QString& ATimetableFile);

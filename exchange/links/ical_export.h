#pragma once
// The iCalendar export of the daily module: one calendar file per included teacher or student and per
// kind (timetable, the active day's changes, calendar activities), updated in place.
#include <QString>

struct TICalChoices {
  bool Timetable = true;
  bool Changes = false;
  bool Activities = false;
  bool Reminders = false;
};
// The export page's choices.
extern TICalChoices ICalChoices;

// A person's file name for a kind ("Timetable", "Daily Changes", "Activities"): format 0 code, 1 name,
// 2 code and name.
QString ICalEntityName(const QString& ACode, const QString& AName, int AFormat, const QString& AKind);

// False, with the reason in error, when a time cannot be converted or a file cannot be written; the
// files written before then stay.
bool UpdateTeacherTimetables(QString* error = nullptr);
bool UpdateStudentTimetables(QString* error = nullptr);

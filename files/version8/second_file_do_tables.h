#pragma once
// The open daily file's reference lists, teachers' details, emergency teachers, calendar activities and
// recorded dates as flat tables in the columns of the version-8 daily tables, each a new table owned by
// the caller, read from the open daily file's document as held in memory; empty (with their columns) when
// no daily file is open. Reasons named by GUID are looked up in the open daily model; one it lacks leaves
// its columns empty.
#include <QString>
#include <QStringList>
#include <memory>

class TClientDataSet;

std::unique_ptr<TClientDataSet> ReadDOTimetableDays();
std::unique_ptr<TClientDataSet> ReadDOTeacherAbsenceReasons();
std::unique_ptr<TClientDataSet> ReadDOLessonCancelReasons();
std::unique_ptr<TClientDataSet> ReadDORoomAvailabilityReasons();
std::unique_ptr<TClientDataSet> ReadDOUnsupervisedClasses();  // grouped by class code
std::unique_ptr<TClientDataSet> ReadDOTeacherDetails();
std::unique_ptr<TClientDataSet> ReadDOEmergencyTeachers();
std::unique_ptr<TClientDataSet> ReadDOTeacherActivities();
std::unique_ptr<TClientDataSet> ReadDOStudentActivities();
std::unique_ptr<TClientDataSet> ReadDODates();

// Over every recorded date, in the order of the dates: records are placed on the period (or yard-duty
// session) of their code on the calendar's timetable day of the date, with its day edits for absences and
// cancellations and without them for replacements; teachers, roll classes, classes and reasons are the open
// daily model's. A record that cannot be placed, or whose teacher, reason or class an absence or
// cancellation needs is missing, gives no row.
std::unique_ptr<TClientDataSet> ReadDOTeacherAbsences();  // grouped by teacher within a date
std::unique_ptr<TClientDataSet> ReadDOLessonCancellations();
std::unique_ptr<TClientDataSet> ReadDOTeacherPeriodReplacements();
std::unique_ptr<TClientDataSet> ReadDOTeacherYardDutyReplacements();
std::unique_ptr<TClientDataSet> ReadDORoomPeriodReplacements();

// One row per teacher and period or yard-duty session of each day of every calendar activity with an
// absence reason of the open daily model (teachers in order, a teacher's periods before its sessions),
// placed on the day's timetable day with its edits; a teacher the open timetable lacks has no name. An
// activity without days fails with EListError naming it: no table is returned.
std::unique_ptr<TClientDataSet> ReadDOActivityAbsences();

// The start and finish date of the daily file at the path, as short dates; opened as the comparison file
// and closed again (a path where no file is gives the dates of an empty file).
QStringList ReadDOSettingsStartAndFinishDate(const QString& APath);

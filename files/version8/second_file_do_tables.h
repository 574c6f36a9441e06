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

// The period replacements of every recorded date of the daily comparison file as the daily module would
// show them, in the columns of ReadDOTeacherPeriodReplacements: the class found by its class-group row, its
// roll class and class name, or the absent teacher's lesson in the period; the absent teacher the class's
// teacher there. A replacement for a class cancelled in the period, or for no class, is kept only for an
// activity; one for an activity its teacher does not attend is left out, and so are its class's composite
// partners in that period unless their teacher attends it. A replacement with neither a teacher nor an
// emergency teacher is kept when not required or with notes. Empty when no daily comparison file is open.
std::unique_ptr<TClientDataSet> ReadDOTeacherPeriodReplacements2();

// The start and finish date of the daily file at the path, as short dates; opened as the comparison file
// and closed again (a path where no file is gives the dates of an empty file).
QStringList ReadDOSettingsStartAndFinishDate(const QString& APath);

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

// The start and finish date of the daily file at the path, as short dates; opened as the comparison file
// and closed again (a path where no file is gives the dates of an empty file).
QStringList ReadDOSettingsStartAndFinishDate(const QString& APath);

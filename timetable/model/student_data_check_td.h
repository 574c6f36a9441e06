#pragma once
// The student-data check: a report, section by section, of what in the linked options files does not fit
// the timetable, its fast form that only decides the student-data alert, and the removal of students
// from classes they no longer qualify for.
#include <QStringList>

// Builds the report into slStudentFileCheck; raises the alert when a section fails, never lowers it.
void CheckStudentFilesData();
// Raises or lowers the alert without writing; leaves it alone when no file is linked.
void CheckStudentFilesDataAlertOnly();
// True when a student was taken out of a class; the reasons are added to the collected notes.
bool RemoveStudentsFromClassesIneligible();
// The current task's display needs the linked student files brought up to date first.
bool IfStudentTimetableTask();

// The report's sections; each is true when it passes.
bool CheckYearLevelInformationRecordedinTimetableFile();
bool CheckRollClassInformationRecordedinTimetableFile();
bool CheckStudentClassCodesExistInTimetableFile();
bool CheckSpareFieldTitles();
bool CheckStudentsTakingTwoClassesFromSameGroup();
bool CheckStudentsTakingTwoClassesFromDiffGroupAtSameTime();
bool CheckBandsHaveStudentsAssigned();
bool CheckDuplicateStudentCodes();

// The alert's fast tests.
bool CheckYearLevelInformationRecordedinTimetableFileAlertOnly();
bool CheckRollClassInformationRecordedinTimetableFileAlertOnly();
bool CheckStudentRollClassAndMultiRollClassGroupRollClassesALertOnly();
bool CheckStudentClassCodesExistInTimetableFileAlertOnly();
bool CheckSpareFieldTitlesAlertOnly();
bool CheckStudentsTakingTwoClassesFromDiffGroupAtSameTimeAlertOnly();
bool CheckBandsHaveStudentsAssignedAlertOnly();

// "Roll class block" of each multi-class group with an included student of its roll classes in none of its
// classes, in group order.
QStringList FillComboboxWithMultiClassGroupsStudentsUnassigned();
// "Band b, Set s" of each band set with a student of one of its roll classes who is not in the set.
QStringList FillComboboxWithBandSetsStudentsUnassigned();
// The multi-class groups whose students are not all assigned to one of their classes: appends that
// section to the student-data report; true when no such group exists.
bool CheckGroupsHaveStudentsAssigned();
// The same test without writing.
bool CheckGroupsHaveStudentsAssignedAlertOnly();

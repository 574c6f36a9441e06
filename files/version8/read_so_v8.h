#pragma once
// Record builders and the prerequisites update that the options file readers share: a grid class from a
// class record, a class a student must not be assigned to, and the prerequisite-file lists with the options
// each student was assigned in the linked prerequisite files.
#include <QString>
#include <QStringList>

// The class of an option's group of that sub-grid and lesson on the line numbered ALineNo; a lesson above 1
// without its group gets one after the group of lesson 1. Nothing without the line or the group.
void AddClassSOV8(const QString& AOptionRwGuid, const QString& AOptionRWCode, const QString& AClassCode,
                  const QString& ASameClassGuid, bool ALock, int AMaximumClassSize, int ATagLevel, int ALineTagNo,
                  int ALessonNo, int ASubGridNo, int ANoPeriods, int ALineNo, const QString& ASuffix,
                  const QString& AGuid, const QString& ARoomCode, const QString& ATeacherCode,
                  const QString& ARollClassCode, const QString& AClassName);
// The class (by GUID, else by code, line and lesson of an option the student nominates) joins the classes
// the student with that code must not be assigned to.
void AddPreferenceNAV8(const QString& AClassGuid, const QString& AStudentCode, const QString& AOptionRwCode,
                       int ALessonNo, int ALineNo, int ASubGridNo, const QString& AGuid, const QString& AClassCode);

// The open file as the first prerequisite file, then the options and assignments of the linked
// prerequisite files; nothing with Apply false.
void PrerequisitesUpdate(bool Apply);
void ReadPrerequisiteFileOptionNames();
void ReadPrerequisiteLinkedFilesOptionsAssigned();

// Reads a version-8 options file (".sofx") into the options model, which must exist and be empty; with
// Convert the prerequisite lists are not refreshed first. The file is only read. False when it cannot be
// opened or a table cannot be read.
bool OpenSOFileV8(const QString& FileName, bool Convert);
// Sets the GUID, lessons and lines of the sub-grid option with that code, when there is one.
void AddTallies(const QString& ACode, const QString& AGuid, int ANoLines, int ANoLessons);

// Set once the assignments of the linked prerequisite files have been read.
extern bool PrerequisitesRead;

// The version-8 routines that do not yet do all they are meant to.
QStringList PendingVersion8Routines();

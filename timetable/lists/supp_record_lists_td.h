#pragma once
// The record lists of the supplementary pane: the teachers, faculties, classes or class names a caller
// hands over, the duties of the current duty's teacher and the faculties of the current teacher.
// A handed-over list is never owned by the routine; with FreeList the routine deletes the container
// (never its records) on every path.
#include <QList>

class TAdvStringGrid;
class TClassNameTD;
class TClassTD;
class TFacultyTD;
class TTeacherTD;

void ListTeacherList(TAdvStringGrid* asg, const QList<TTeacherTD*>* AList, bool FreeList);
void ListFacultyList(TAdvStringGrid* asg, const QList<TFacultyTD*>* AList, bool FreeList);
void ListClassList(TAdvStringGrid* asg, const QList<TClassTD*>* AList, bool FreeList);
void ListClassNameList(TAdvStringGrid* asg, const QList<TClassNameTD*>* AList, bool FreeList);
void ListTIUnscheduledDutiesSuppList(TAdvStringGrid* asg);
void ListTITeacherFacultiesSupp(TAdvStringGrid* asg);

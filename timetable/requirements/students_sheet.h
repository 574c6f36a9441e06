#pragma once
// The Students sheet: one row per student, and rows stating a student's teacher, classmate, class and
// rooms.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

class TClassTD;
class TStudentTD;

QList<TRequireRow> importAndSaveStudents();
void importStudents(TRequirementUpdate& AUpdate);
void analyseStudents(TRequirementSheet& S, bool notConstraintReport);

// The student's classes, each once, from the lists E, O, S, C and B in that order.
QList<TClassTD*> StudentClassesInOrder(const TStudentTD* AStudent);

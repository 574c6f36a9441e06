#pragma once
// The Teachers sheet: one row per teacher, with the teacher's room restriction test.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

class TTeacherTD;

QList<TRequireRow> importAndSaveTeachers();
void importTeachers(TRequirementUpdate& AUpdate);
void analyseTeachers(TRequirementSheet& S, bool notConstraintReport);
// True when the area list of the text names the teacher's unavailable yard-duty areas; with write a
// disagreement makes row No DataIncorrect with its remark.
bool UnavYDAreaWrong(TRequirementSheet& S, int No, const QString& text, bool write, const TTeacherTD* tchr);
// The Room(s) test of row No for its teacher.
void testTeacherRooms(TRequirementSheet& S, int No, const TTeacherTD* tchr);

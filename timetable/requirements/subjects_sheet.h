#pragma once
// The Subjects sheet: one row per subject offering of the class names, with its limits per period,
// classes, lines, class size, periods and doubles.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveSubjects();
void importSubjects(TRequirementUpdate& AUpdate);
void analyseSubjects(TRequirementSheet& S, bool notConstraintReport);

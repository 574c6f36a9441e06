#pragma once
// The Faculties sheet: a row for a faculty's teachers without load limits of their own and one row per
// teacher-load entry.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveFaculties();
void importFaculties(TRequirementUpdate& AUpdate);
void analyseFaculties(TRequirementSheet& S, bool notConstraintReport);

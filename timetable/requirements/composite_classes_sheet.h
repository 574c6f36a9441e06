#pragma once
// The Composite Classes sheet: one row per group holding two or more classes that share a teacher or a
// room, and, when several teachers are shared, one row per shared teacher.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveCompositeClasses();
void importCompositeClasses(TRequirementUpdate& AUpdate);
void analyseCompositeClasses(TRequirementSheet& S, bool notConstraintReport);

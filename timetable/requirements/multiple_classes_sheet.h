#pragma once
// The Multiple Classes sheet: one row per same-teacher set, with its classes and teachers; the user adds
// whether the classes must, or must not, be held at the same time.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveMultipleClasses();
void importMultipleClasses(TRequirementUpdate& AUpdate);
void analyseMultipleClasses(TRequirementSheet& S, bool notConstraintReport);

#pragma once
// The Year Levels sheet: one row per year level.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveYearLevels();
void importYearLevels(TRequirementUpdate& AUpdate);
void analyseYearLevels(TRequirementSheet& S, bool notConstraintReport);

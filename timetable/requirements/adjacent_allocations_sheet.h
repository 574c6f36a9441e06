#pragma once
// The Adjacent Allocations sheet: one row per adjacent-allocation rule, its groups and required runs,
// and the spread test of the allocated runs.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveAdjacentAllocations();
void importAdjacentAllocations(TRequirementUpdate& AUpdate);
void analyseAdjacentAllocations(TRequirementSheet& S, bool notConstraintReport);

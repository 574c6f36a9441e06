#pragma once
// The Cycle Details sheet: one row per period of the cycle.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveCycleDetails();
void importCycleDetails(TRequirementUpdate& AUpdate);
void analyseCycleDetails(TRequirementSheet& S, bool notConstraintReport);

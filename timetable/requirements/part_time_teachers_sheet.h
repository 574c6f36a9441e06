#pragma once
// The Part-Time Teachers sheet: one row per teacher with unavailable periods or days.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSavePartTimeTeachers();
void importPartTimeTeachers(TRequirementUpdate& AUpdate);
void analysePartTimeTeachers(TRequirementSheet& S, bool notConstraintReport);

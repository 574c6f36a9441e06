#pragma once
// The Room Usage Records sheets: class-type records (AClassType) and teacher-type records, one row each,
// with the rooms or number of rooms their classes may use.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveRURs(bool AClassType);
void importRURs(TRequirementUpdate& AUpdate, bool AClassType);
void analyseRURs(TRequirementSheet& S, bool AClassType, bool notConstraintReport);
// Records exist, so both sheets are written, the one without records of its kind with its header only.
bool RURSheetsWritten();

#pragma once
// The Rooms sheet: one row per room.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveRooms();
void importRooms(TRequirementUpdate& AUpdate);
void analyseRooms(TRequirementSheet& S, bool notConstraintReport);

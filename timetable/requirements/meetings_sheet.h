#pragma once
// The Meetings sheet: one row per staff meeting.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

QList<TRequireRow> importAndSaveMeetings();
void importMeetings(TRequirementUpdate& AUpdate);
void analyseMeetings(TRequirementSheet& S, bool notConstraintReport);

#pragma once
// The Non-Split Classes and Split Classes sheets: one row per class of the sheet's kind, with its group,
// periods, doubles, teachers, rooms and unavailable periods; the user adds sizes and eligible students.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

class TClassTD;
class TGroupTD;

// The rows of a new sheet; ALeftOut gets the number of selected classes without a class code.
QList<TRequireRow> importAndSaveClasses(bool split, int* ALeftOut = nullptr);
// Adds the number of classes left out without a class code to the report.
void importClasses(TRequirementUpdate& AUpdate, bool split);
void analyseClasses(TRequirementSheet& S, bool split, bool notConstraintReport);

// The compromises in the allocation of row j's group (none when AGroup is null).
void lookForCompromises(TRequirementSheet& S, int j, TGroupTD* AGroup, const QList<TClassTD*>& AClasses);

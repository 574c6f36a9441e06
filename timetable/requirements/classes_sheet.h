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

// Before a sheet's rows are tested: the analysis tables, the room-usage counts per period, the report of the
// first band allocated in an infeasible manner, the teacher and room counts per period and the spread
// tables; on the split sheet also the spread and balance of each colour.
void prepareClassesAnalysis(bool split);
// Row j becomes Compromised when the allocation of its fully allocated group (none when AGroup is null)
// gives a period load other than the group's, a teacher or room given two classes at once, a room usage
// record exceeded, an unbalanced or badly spread group or colour, or successive days for two or three periods.
void lookForCompromises(TRequirementSheet& S, int j, TGroupTD* AGroup, const QList<TClassTD*>& AClasses);

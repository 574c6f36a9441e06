#pragma once
// The Blocked Classes sheet: one row per allocation group taught by two or more teachers at once, with
// the teachers that must stay free while it is held.
#include <QList>

#include "timetable/requirements/requirement_rows.h"

class TGroupTD;

QList<TRequireRow> importAndSaveBlockedClasses();
void importBlockedClasses(TRequirementUpdate& AUpdate);
void analyseBlockedClasses(TRequirementSheet& S, bool notConstraintReport);

// The allocation group of the class group whose roll class code and block equal the text, else null.
TGroupTD* GroupObjFromCode(const QString& ACode);
class TClassTD;
// Keeps the classes of the group with that code (set in AGroup); the remark of a blank or unknown code or
// of no class left, empty when classes are left.
QString KeepClassesOfGroup(QList<TClassTD*>& AClasses, const QString& ACode, TGroupTD*& AGroup);

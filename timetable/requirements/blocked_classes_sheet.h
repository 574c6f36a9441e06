#pragma once
// The Blocked Classes sheet: one row per allocation group taught by two or more teachers at once, with
// the teachers that must stay free while it is held.
#include <QHash>
#include <QList>

#include "timetable/requirements/requirement_rows.h"

class TGroupTD;

QList<TRequireRow> importAndSaveBlockedClasses();
void importBlockedClasses(TRequirementUpdate& AUpdate);
void analyseBlockedClasses(TRequirementSheet& S, bool notConstraintReport);

// The allocation groups by the roll class code and block of their class groups, taken once for the rows of
// a sheet (at the first look-up): a code gives the group of the first class group in list order that has it.
class TGroupCodes {
public:
  // The group of the class group whose roll class code and block equal the text, else null.
  TGroupTD* Find(const QString& ACode) const;

private:
  mutable bool fFound = false;
  mutable QHash<QString, TGroupTD*> fGroups;
};
class TClassTD;
// Keeps the classes of the group with that code (set in AGroup); the remark of a blank or unknown code or
// of no class left, empty when classes are left.
QString KeepClassesOfGroup(QList<TClassTD*>& AClasses, const QString& ACode, const TGroupCodes& ACodes,
                           TGroupTD*& AGroup);
// The same for the classes with the class code AClassCode, found by code and group; AClasses gets all
// classes with the class code when the group code is blank or unknown.
QString ClassesOfCodeInGroup(QList<TClassTD*>& AClasses, const QString& AClassCode, const QString& ACode,
                             const TGroupCodes& ACodes, TGroupTD*& AGroup);

#pragma once
// The checks of a developed grid against the option constraints, the same-class groups, locks, tags
// and sub-grids. Each takes an optional list: with one it writes a blank line, its heading, its detail
// lines and "Nil" when it found nothing; without one it only answers. None changes the model.
#include <QStringList>

// The whole report, as the check-grid display shows it.
QStringList SPGridCheckLines();
// Silently: the checks that follow a grid creation (AutoCreate) or an assignment; true on a problem.
bool TestSPGridCheckUnit(bool AutoCreate);

bool CheckSamesAndLocksConsistent(QStringList* sl);  // true on an inconsistency
bool CheckIfOnlySomeSamesHaveLocks(QStringList* sl);
bool CheckOptionsOnCorrectSubGridAndCorrLines(QStringList* sl);  // true when all is right
void CheckGenderEligible(QStringList* sl);
void CheckStudentsInSameClasses(QStringList* sl);
void CheckOCExclJoins(QStringList* sl);
void CheckOCJoins(QStringList* sl);
void CheckOCEqual(QStringList* sl);
void CheckOCMore(QStringList* sl);
void CheckOCLess(QStringList* sl);
void CheckRepeatedClassCodes(QStringList* sl);
bool CheckSameSubjectsOnMoreThanOneSubGrid(QStringList* sl);  // true when all is right
bool CheckLinesOnConstraint(QStringList* sl);                 // true on a violation
bool CheckLinesOffConstraint(QStringList* sl);                // true on a violation
bool CheckSubGridsMinMaxConstraint(QStringList* sl);          // true when within the limits
bool CheckOCResource(QStringList* sl);                        // true when a resource is overused
class TOCList;
bool IfCorrectNoOptionsConstraintAssigned(char AType, const TOCList* AList, QStringList* sl);  // true: all right
bool CheckTags(QStringList* sl);  // true when a student has tagged classes of different levels

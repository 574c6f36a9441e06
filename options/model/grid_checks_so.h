#pragma once
// Consistency checks of an options grid that no single record can make. Each answers the state and, given
// a list, adds one line of text per problem; none changes the model.
#include <QtCore/qcontainerfwd.h>
class TClassSO;
class TOptionRwSO;
class TStudentSO;

bool IfOptionRwInCorrectSubgrid(const TOptionRwSO* AOptnRw, QStringList* sl);
bool IfOptionRwInCorrespondingLines(const TOptionRwSO* AOptnRw, QStringList* sl);  // without sl: stops at once
// A class of an option for one gender only, and a student of the other (a student with no gender fits).
bool ClassExcludesGenderOf(const TClassSO* AClass, const TStudentSO* AStudent);
bool IfGenderSpecificClassesHaveCorrectStudents(QStringList* sl);
// True when there is a problem: a student with some but not all classes of a same-class group.
bool IfStudentsDoingSomeSameClassesButNotAll(QStringList* sl);
// True when there is a problem: classes of different tag levels on lines tagged together.
bool IfStudentHasTaggedClassesFromDifferentLevels(const TStudentSO* AStudent);
bool IfStudentsHaveTaggedClassesFromDifferentLevels();
bool IfOptionRwMarkedAsSameInClass(const TOptionRwSO* AOptnRw, QStringList* sl);
bool IfSamedOptionsOnMore1GridOnCorrespLines(QStringList* sl);
bool IfJoinedOptionsOnSameLine(QStringList* sl);

#pragma once
// Look-ups of the timetable methods library that find groups, class groups and classes from stored keys,
// the overlap of two lists, and the cache of classes by roll class and class-name code.
#include <QHash>
#include <QList>
#include <QString>

#include "shell/task_names.h"

class TClassGroupTD;
class TClassTD;
class TGroupTD;
class TMRCGTD;
class TTeacherTD;

TGroupTD* GroupObjFromClassGroup(const TClassGroupTD* aClassGroup);
TGroupTD* GroupObjFromMRCG(const TMRCGTD* aMRCG);
TClassGroupTD* ClassGroupObjFromRollClassCodeAndBlock(const QString& ARCCode, const QString& ABlck);
TClassGroupTD* ClassGroupObjFromRollClassCodeAndBlockStr(const QString& ARollClassCodeAndBlock);

// Teachers of the first list also in the second (each occurrence in the first counts).
int NoSameTeachersInTwoLists(const QList<TTeacherTD*>& AList1, const QList<TTeacherTD*>& AList2);

// The classes of the current module by the key roll class code, a blank and class-name code; built on
// first use and discarded when classes change. The lists belong to the cache.
using TClassListDictionary = QHash<QString, QList<TClassTD*>>;
TClassListDictionary* RollClassAndClassNameCodeDictionary();
void DiscardRollClassAndClassNameCodeDictionary();  // the current module's
void FreeRollClassAndClassNameCodeDictionary(TModule AModule);
const QList<TClassTD*>* ClassListFromClassObjARollClassAndClassNameCodes(const TClassTD* AClass);

class TBandTD;
class TRollClassTD;
TBandTD* BandObjFromRollClass(const TRollClassTD* ARollClass);

#include "timetable/model/methods_lookups_td.h"

#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

TClassListDictionary* RollClassAndClassNameCodeSODictionary = nullptr;
TClassListDictionary* RollClassAndClassNameCodeTDDictionary = nullptr;
TClassListDictionary* RollClassAndClassNameCodeDODictionary = nullptr;
TClassListDictionary* RollClassAndClassNameCodeQVDictionary = nullptr;

TClassListDictionary** ModuleDictionary() {
  return ModuleCopy<TClassListDictionary*>(&RollClassAndClassNameCodeSODictionary,
                                           &RollClassAndClassNameCodeTDDictionary,
                                           &RollClassAndClassNameCodeDODictionary,
                                           &RollClassAndClassNameCodeQVDictionary);
}

QString KeyOf(const TClassTD* c) {
  const TClassGroupTD* classGroup = c->fClassGroup;
  return TBaseName::CodeOf(classGroup ? classGroup->fRollClass : nullptr) + " " + TBaseName::CodeOf(c->fClassName);
}

}  // namespace

TGroupTD* GroupObjFromClassGroup(const TClassGroupTD* aClassGroup) {
  if (!aClassGroup) return nullptr;
  if (aClassGroup->fMRCG) {
    const TClassGroupTD* first = aClassGroup->fMRCG->_ListClassGroups.First();
    return first ? first->fGroup : nullptr;
  }
  return aClassGroup->fGroup;
}

TGroupTD* GroupObjFromMRCG(const TMRCGTD* aMRCG) {
  const TGroupTDList* groups = GroupList();
  if (!aMRCG || !groups) return nullptr;
  for (TGroupTD* group : groups->Records())
    if (group->fMRCG == aMRCG) return group;
  return nullptr;
}

TClassGroupTD* ClassGroupObjFromRollClassCodeAndBlock(const QString& ARCCode, const QString& ABlck) {
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (ARCCode.isEmpty() || ABlck.isEmpty() || !classGroups) return nullptr;
  for (TClassGroupTD* classGroup : classGroups->Records())
    if (TBaseName::CodeOf(classGroup->fRollClass) == ARCCode && classGroup->Block() == ABlck) return classGroup;
  return nullptr;
}

TClassGroupTD* ClassGroupObjFromRollClassCodeAndBlockStr(const QString& ARollClassCodeAndBlock) {
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (ARollClassCodeAndBlock.isEmpty() || !classGroups) return nullptr;
  for (TClassGroupTD* classGroup : classGroups->Records())
    if (classGroup->RollClassCodeAndBlock() == ARollClassCodeAndBlock) return classGroup;
  return nullptr;
}

int NoSameTeachersInTwoLists(const QList<TTeacherTD*>& AList1, const QList<TTeacherTD*>& AList2) {
  int count = 0;
  for (const TTeacherTD* teacher : AList1)
    if (AList2.contains(teacher)) ++count;
  return count;
}

TClassListDictionary* RollClassAndClassNameCodeDictionary() {
  TClassListDictionary** cache = ModuleDictionary();
  if (!cache) return nullptr;
  if (*cache) return *cache;
  *cache = new TClassListDictionary;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (TClassTD* c : classGroup->_ListClasses) (**cache)[KeyOf(c)].append(c);
  for (auto& list : **cache) list.squeeze();
  return *cache;
}

void DiscardRollClassAndClassNameCodeDictionary() {
  if (TClassListDictionary** cache = ModuleDictionary()) {
    delete *cache;
    *cache = nullptr;
  }
}

void FreeRollClassAndClassNameCodeDictionary(TModule AModule) {
  TClassListDictionary** cache = AModule == SO    ? &RollClassAndClassNameCodeSODictionary
                                 : AModule == TD  ? &RollClassAndClassNameCodeTDDictionary
                                 : AModule == DOM ? &RollClassAndClassNameCodeDODictionary
                                 : AModule == QV  ? &RollClassAndClassNameCodeQVDictionary
                                                  : nullptr;
  if (!cache) return;
  delete *cache;
  *cache = nullptr;
}

const QList<TClassTD*>* ClassListFromClassObjARollClassAndClassNameCodes(const TClassTD* AClass) {
  TClassListDictionary* cache = AClass ? RollClassAndClassNameCodeDictionary() : nullptr;
  if (!cache) return nullptr;
  const auto found = cache->constFind(KeyOf(AClass));
  return found == cache->cend() ? nullptr : &found.value();
}

TBandTD* BandObjFromRollClass(const TRollClassTD* ARollClass) {
  if (!ARollClass || !BandTDList) return nullptr;
  for (TBandTD* band : BandTDList->Records())
    for (const TBandSetTD* set : band->_ListBandSets)
      for (const TClassGroupTD* classGroup : set->_ListClassGroups)
        if (classGroup->fRollClass == ARollClass) return band;
  return nullptr;
}

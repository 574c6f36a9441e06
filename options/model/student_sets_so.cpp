#include "options/model/student_sets_so.h"

#include "core/frame_hooks.h"
#include "core/project.h"
#include "options/model/reg_s.h"
#include "core/student_tt.h"
#include "options/model/student_so.h"

namespace {
bool AssigningStudentsToSets() {
  return ProjectModule() == SO && Project->GetTaskSO() == SIAssignStudentsToSets;
}
}  // namespace

TSetType SetTypeFromTask() {
  if (!AssigningStudentsToSets() || !RegS) return stNil;
  return SetTypeFromNumber(RegS->fSIAssignStudentsToSetsGindex + 1);
}

TStudentSetList* StudentSetListFromTask() {
  if (!AssigningStudentsToSets()) return nullptr;
  return ModuleSetList(SO, SetTypeFromNumber(FrameHooks().HeaderRadioGroupIndex() + 1));
}

void PutIntoSet(TStudentTT* AStudent, TSetType AType, TStudentSet* ASet) {
  if (!AStudent) return;
  switch (AType) {
    case stRollClass: AStudent->SetRollClassSet(ASet); break;
    case stYearLevel: AStudent->SetYearLevelSet(ASet); break;
    case stHouse: AStudent->SetHouseSet(ASet); break;
    case stHomeGroup: AStudent->SetHomeGroupSet(ASet); break;
    case stWebChoices: AStudent->SetWebChoicesSet(ASet); break;
    case stSpareField1: AStudent->SetSpareField1(ASet); break;
    case stSpareField2: AStudent->SetSpareField2(ASet); break;
    case stSpareField3: AStudent->SetSpareField3(ASet); break;
    case stNil: break;
  }
}

void ClearStudentSOSets() {
  for (int type = stRollClass; type <= stSpareField3; ++type)
    if (TStudentSetList* list = ModuleSetList(SO, TSetType(type))) list->Clear();
}

void RemoveUnusedSOSets() {
  if (ProjectModule() != SO) return;
  for (int type = stRollClass; type <= stSpareField3; ++type) {
    TStudentSetList* list = ModuleSetList(SO, TSetType(type));
    if (!list) continue;
    for (int i = list->Count() - 1; i >= 0; --i)
      if (!StudentSOList || !StudentSOList->IfSetNameUsed(TSetType(type), list->Items(i)->GetName())) list->Delete(i);
  }
}

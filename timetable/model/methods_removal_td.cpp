#include "timetable/model/methods_removal_td.h"

#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/model_references_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/rur_td.h"

void DeleteGroupObjFromLists(TGroupTD* aGroup) {
  if (!aGroup) return;
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records()) rur->_ListGroups.removeAll(aGroup);
  if (AdjacentAllocationTDList)
    for (TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records()) rule->_ListGroups.RemoveAll(aGroup);
  if (TGroupTDList* groups = GroupList()) groups->DeleteObject(aGroup);
}

void DeleteClassGroupObjFromLists(TClassGroupTD* aClassGroup) {
  if (!aClassGroup) return;
  if (TMRCGTDList* mrcgs = MRCGList())
    for (int i = mrcgs->Count() - 1; i >= 0; --i) {
      TMRCGTD* mrcg = mrcgs->Item(i);
      if (mrcg->_ListClassGroups.Remove(aClassGroup)) aClassGroup->fMRCG = nullptr;
      if (mrcg->_ListClassGroups.Count() == 1) {
        mrcg->ClearListClassGroups();
        ForgetMRCG(mrcg);
        mrcgs->DeleteAndFree(mrcg);
      }
    }
  if (TGroupTDList* groups = GroupList())
    for (int i = groups->Count() - 1; i >= 0; --i) {
      TGroupTD* group = groups->Item(i);
      group->RawListClassGroups().removeAll(aClassGroup);
      group->SetUpdateListsAlert(true);
      if (group->RawListClassGroups().isEmpty()) DeleteGroupObjFromLists(group);
    }
  if (TClassGroupTDList* classGroups = ClassGroupList()) classGroups->DeleteClassGroup(aClassGroup);
}

/*
 * Removes plain pointers to a class, class group or MRCG from the records, lists and globals that
 * refer to it, without deleting the object itself. ForgetClassGroup first runs ForgetClass for
 * each of its classes and then clears the references to the group. Each function goes through the
 * copies of several modules and skips lists that are null. The calls belong before the object is
 * destroyed, since its own members are still read here.
 */
#include "timetable/model/model_references_td.h"

#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_td.h"

void ForgetClass(TClassTD* AClass) {
  if (!AClass) return;
  for (TClassListTD* list : {ClassListTD, ClassListDO})
    if (list) list->removeAll(AClass);
  // Loops over the addresses of the globals, so that the globals themselves are set to null.
  for (TClassTD** current : {&TheClassTDObj, &TheClassDOObj, &TheClassQVObj})
    if (*current == AClass) *current = nullptr;
  for (TStudentTDList* students : {StudentTDList, StudentDOList, StudentQVList})
    if (students)
      for (TStudentTD* student : students->Records()) student->RemoveClass(AClass);
  // Only groups that really held the class are told to update their lists.
  for (TGroupTDList* groups : {GroupSOList, GroupTDList, GroupDOList, GroupQVList})
    if (groups)
      for (TGroupTD* group : groups->Records())
        if (group->_ListClasses.removeAll(AClass) > 0) group->SetUpdateListsAlert(true);
  // The class pointer is the key here, so a stale entry could later be taken for a new class at
  // the same address.
  for (TClassStudentsDictionary* dictionary : {ClassStudentsTDDictionary, ClassStudentsDODictionary, ClassStudentsQVDictionary})
    if (dictionary) dictionary->remove(AClass);
  if (SameTeacherTDList)
    for (TSameTeacherTD* set : SameTeacherTDList->Records()) set->_ListClasses.RemoveAll(AClass);
  // Called on each band set without checking whether it held the class.
  for (TBandTDList* bands : {BandTDList, BandDOList, BandQVList})
    if (bands)
      for (TBandTD* band : bands->Records())
        for (TBandSetTD* set : band->_ListBandSets) set->DropListClasses();
  DiscardRollClassAndClassNameCodeDictionary();
}

void ForgetClassGroup(TClassGroupTD* AClassGroup) {
  if (!AClassGroup) return;
  // ForgetClass takes nothing out of the class group's own list, which is being walked here.
  for (TClassTD* c : AClassGroup->_ListClasses) ForgetClass(c);
  // Read while the class group still exists; it may have no MRCG.
  if (AClassGroup->fMRCG) AClassGroup->fMRCG->_ListClassGroups.Remove(AClassGroup);
  for (TGroupTDList* groups : {GroupSOList, GroupTDList, GroupDOList, GroupQVList})
    if (groups)
      for (TGroupTD* group : groups->Records())
        if (group->RawListClassGroups().removeAll(AClassGroup) > 0) group->SetUpdateListsAlert(true);
  for (TBandTDList* bands : {BandTDList, BandDOList, BandQVList})
    if (bands)
      for (TBandTD* band : bands->Records())
        for (TBandSetTD* set : band->_ListBandSets) set->_ListClassGroups.RemoveAll(AClassGroup);
}

void ForgetMRCG(TMRCGTD* AMRCG) {
  if (!AMRCG) return;
  // Class groups have the field cleared directly, while groups go through SetMRCG.
  for (TClassGroupTDList* classGroups : {ClassGroupSOList, ClassGroupTDList, ClassGroupDOList, ClassGroupQVList})
    if (classGroups)
      for (TClassGroupTD* classGroup : classGroups->Records())
        if (classGroup->fMRCG == AMRCG) classGroup->fMRCG = nullptr;
  for (TGroupTDList* groups : {GroupSOList, GroupTDList, GroupDOList, GroupQVList})
    if (groups)
      for (TGroupTD* group : groups->Records())
        if (group->fMRCG == AMRCG) group->SetMRCG(nullptr);
}

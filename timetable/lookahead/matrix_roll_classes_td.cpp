/*
 * Holds three roll class pointers and keeps them in step with the current list: a hook registered
 * at start-up clears them, and the defaulting step drops strangers before filling the first two.
 */
#include "timetable/lookahead/matrix_roll_classes_td.h"

#include "timetable/model/free_objects_hooks_td.h"
#include "timetable/model/roll_class_td.h"

TRollClassTD* RollClass1Matrix = nullptr;
TRollClassTD* RollClass2Matrix = nullptr;
TRollClassTD* RollClass3Matrix = nullptr;

namespace {

bool Listed(const TRollClassTDList* AList, const TRollClassTD* ARollClass) {
  for (const TRollClassTD* rc : AList->Records())
    if (rc == ARollClass) return true;
  return false;
}

const bool kClearedWithTheObjects = (AddFreeObjectsTDHook(&ClearMatrixRollClasses), true);

}  // namespace

void ClearMatrixRollClasses() { RollClass1Matrix = RollClass2Matrix = RollClass3Matrix = nullptr; }

void DefaultMatrixRollClasses() {
  (void)kClearedWithTheObjects;
  TRollClassTDList* list = RollClassTDList;
  if (!list) return;
  // Listed compares addresses only, so a pointer to a freed roll class is not dereferenced here.
  // The third is dropped too, but gets no default.
  for (TRollClassTD** matrix : {&RollClass1Matrix, &RollClass2Matrix, &RollClass3Matrix})
    if (*matrix && !Listed(list, *matrix)) *matrix = nullptr;
  if (!RollClass1Matrix && list->Count() >= 1) RollClass1Matrix = list->Item(0);
  if (!RollClass2Matrix && list->Count() >= 2) RollClass2Matrix = list->Item(1);
}

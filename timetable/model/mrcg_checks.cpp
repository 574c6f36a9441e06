/*
 * Holds the questions about shared teachers and rooms that are still open and decides whether work
 * may go on. CheckMRCGsSaveReady first drops entries whose class or MRCG has left the TD lists,
 * then asks, then looks at the lists again.
 */
#include "timetable/model/mrcg_checks.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/mrcg_td.h"

QList<TClassTD*> ListCompositeClasses;
QList<TClassTD*> ListSharedRoomClasses;
QList<TMRCGTD*> ListMRCGsCompositeClasses;
QList<TMRCGTD*> ListMRCGsSharedRooms;
std::function<bool()> PendingSharingAskAgain;

namespace {

// Compares addresses only and never reads AClass, so a class that has already been destroyed can
// be looked up.
bool ClassPresent(const TClassTD* AClass) {
  const TClassGroupTDList* groups = ClassGroupTDList;
  if (!groups) return false;
  for (const TClassGroupTD* classGroup : groups->Records())
    if (classGroup->ListClasses().Contains(AClass)) return true;
  return false;
}

bool Empty() {
  return ListCompositeClasses.isEmpty() && ListSharedRoomClasses.isEmpty() && ListMRCGsCompositeClasses.isEmpty() &&
         ListMRCGsSharedRooms.isEmpty();
}

}  // namespace

bool CheckMRCGsSaveReady() {
  const auto goneMRCG = [](TMRCGTD* m) { return !MRCGTDList || MRCGTDList->IndexOf(m) < 0; };
  ListMRCGsCompositeClasses.removeIf(goneMRCG);
  ListMRCGsSharedRooms.removeIf(goneMRCG);
  ListCompositeClasses.removeIf([](TClassTD* c) { return !ClassPresent(c); });
  ListSharedRoomClasses.removeIf([](TClassTD* c) { return !ClassPresent(c); });
  if (Empty()) return true;
  // A yes from the callback is not enough: the lists themselves must be empty afterwards.
  if (PendingSharingAskAgain && !PendingSharingAskAgain()) return false;
  return Empty();
}

void ClearPendingSharing() {
  ListCompositeClasses.clear();
  ListSharedRoomClasses.clear();
  ListMRCGsCompositeClasses.clear();
  ListMRCGsSharedRooms.clear();
}

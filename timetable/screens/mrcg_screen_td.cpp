/*
 * Holds two waiting lists and a gate that passes only when they and MRCGsAwaitingAnswer are all
 * empty.
 */
#include "timetable/screens/mrcg_screen_td.h"

#include "timetable/model/mrcg_td.h"
#include "timetable/screens/mrcg_checks.h"

QList<TGroupTD*> MRCGsCompositeClassesWaiting;
QList<TGroupTD*> MRCGsSharedRoomsWaiting;

// Groups gone from the timetable wait no longer.
bool CheckMRCGsSaveReady() {
  // Without MRCGTDList, every entry is dropped.
  MRCGsAwaitingAnswer.removeIf([](TMRCGTD* m) { return !MRCGTDList || MRCGTDList->IndexOf(m) < 0; });
  return MRCGsCompositeClassesWaiting.isEmpty() && MRCGsSharedRoomsWaiting.isEmpty() && MRCGsAwaitingAnswer.isEmpty();
}

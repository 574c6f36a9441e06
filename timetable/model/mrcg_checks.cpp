#include "timetable/model/mrcg_checks.h"

#include "timetable/model/mrcg_td.h"

QList<TMRCGTD*> MRCGsAwaitingAnswer;
QList<TGroupTD*> MRCGsCompositeClassesWaiting;
QList<TGroupTD*> MRCGsSharedRoomsWaiting;

// Groups gone from the timetable wait no longer.
bool CheckMRCGsSaveReady() {
  MRCGsAwaitingAnswer.removeIf([](TMRCGTD* m) { return !MRCGTDList || MRCGTDList->IndexOf(m) < 0; });
  return MRCGsCompositeClassesWaiting.isEmpty() && MRCGsSharedRoomsWaiting.isEmpty() && MRCGsAwaitingAnswer.isEmpty();
}

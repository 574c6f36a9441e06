#include "timetable/screens/mrcg_checks.h"

#include "timetable/model/mrcg_td.h"

QList<TMRCGTD*> MRCGsAwaitingAnswer;

bool CheckMRCGsSaveReady() {
  MRCGsAwaitingAnswer.removeIf([](TMRCGTD* m) { return !MRCGTDList || MRCGTDList->IndexOf(m) < 0; });
  return MRCGsAwaitingAnswer.isEmpty();
}

#include "timetable/screens/mrcg_screen_td.h"

QList<TGroupTD*> MRCGsCompositeClassesWaiting;
QList<TGroupTD*> MRCGsSharedRoomsWaiting;

bool CheckMRCGsSaveReady() { return MRCGsCompositeClassesWaiting.isEmpty() && MRCGsSharedRoomsWaiting.isEmpty(); }

#pragma once
// The multi roll class groups and groups that still wait for the user's answer about a composite class
// or a shared room; nothing may be saved or closed while one waits.
#include <QList>

class TGroupTD;
class TMRCGTD;

extern QList<TMRCGTD*> MRCGsAwaitingAnswer;
// Groups whose composite classes or shared rooms are still to be settled; not owned.
extern QList<TGroupTD*> MRCGsCompositeClassesWaiting;
extern QList<TGroupTD*> MRCGsSharedRoomsWaiting;

// True when no group waits in either list nor any multi roll class group for an answer.
bool CheckMRCGsSaveReady();

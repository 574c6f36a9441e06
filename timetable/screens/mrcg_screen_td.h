#pragma once
// The multi-roll-class group screen's hold on groups waiting to be resolved. Only what the stage gate
// asks is here yet.
#include <QList>

class TGroupTD;

// Groups whose composite classes or shared rooms are still to be settled; not owned.
extern QList<TGroupTD*> MRCGsCompositeClassesWaiting;
extern QList<TGroupTD*> MRCGsSharedRoomsWaiting;

// True when no group waits in either list nor any multi roll class group for an answer.
bool CheckMRCGsSaveReady();

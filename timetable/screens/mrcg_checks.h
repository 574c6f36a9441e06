#pragma once
// The multi roll class groups that still wait for the user's answer about a composite class or a shared
// room; nothing may be saved or closed while one waits.
#include <QList>

class TMRCGTD;

extern QList<TMRCGTD*> MRCGsAwaitingAnswer;

// Drops the groups that are gone from the timetable; true when none is left waiting.
bool CheckMRCGsSaveReady();

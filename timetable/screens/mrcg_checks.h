#pragma once
// The multi roll class groups that still wait for the user's answer about a composite class or a shared
// room; nothing may be saved or closed while one waits (CheckMRCGsSaveReady).
#include <QList>

#include "timetable/screens/mrcg_screen_td.h"

class TMRCGTD;

extern QList<TMRCGTD*> MRCGsAwaitingAnswer;

/*
 * Defines the shared list that CheckMRCGsSaveReady prunes and tests.
 */
#include "timetable/screens/mrcg_checks.h"

QList<TMRCGTD*> MRCGsAwaitingAnswer;

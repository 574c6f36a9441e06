/*
 * Defines the one shared switch, which starts as off.
 */
#include "timetable/analysis/allocation_switches_td.h"

bool NinePointOneTD = false;

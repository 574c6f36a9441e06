/*
 * Defines the global GroupClashTDList pointer, which starts out as null.
 */
#include "timetable/lookahead/group_clash_td.h"

TGroupClashTDList* GroupClashTDList = nullptr;

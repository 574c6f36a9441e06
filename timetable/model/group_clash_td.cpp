#include "timetable/model/group_clash_td.h"

TGroupClashTDList* GroupClashTDList = nullptr;

#include "timetable/model/adjacent_allocation_td.h"

TAdjacentAllocationTDList* AdjacentAllocationTDList = nullptr;

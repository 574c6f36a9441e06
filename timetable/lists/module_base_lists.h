#pragma once
// The modules' lists behind the list kinds, list types, tasks and sort choices of core/base_lists.h, and
// what follows a kind's new current number; installed as the core frame hooks of the same names.
#include "core/base_lists.h"

TBaseNameList* ModuleBaseListTask();
TBaseNameList* ModuleBaseListListType(TListType AListType);
TBaseNameList* ModuleBaseList(TListNumber AListNumber);
TBaseNameList* ModuleBaseListSort(TSortType ASortType);  // null for srNil and for a list that does not exist
// An option group's sub and row, and the roll class's current class, follow the number just set.
void ModuleTheNumberChanged(int ANumber, TListNumber AListNumber);

/*
 * Defines the two shared list pointers, null from program start.
 */
#include "core/module_lists.h"

TBaseNameList* LineSOList = nullptr;
TBaseNameList* ClassSOList = nullptr;

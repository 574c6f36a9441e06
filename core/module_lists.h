#pragma once
// The options module's own name lists that the base utilities name; null while
// no such file is open. Their modules create and free them with their files.
class TBaseNameList;

extern TBaseNameList* LineSOList;
extern TBaseNameList* ClassSOList;

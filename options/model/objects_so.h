#pragma once
// The options module's globals: made empty when an options file opens, freed when it closes. The file
// settings MiscSO are made by the reader and freed here.

#include "timetable/model/owned_list.h"

class TClassSO;
class TOptionSbSO;

void CreateObjectsSO();
void FreeObjectsSO();  // freeing what was never made does nothing; the globals become null

// Filled by the options screens while they need them (the divided-class list's classes, the conflict
// matrix's extra options); they refer to records of the options lists and are freed when the file closes.
extern TRefList<TClassSO>* ClassSOListTemp;
extern TRefList<TOptionSbSO>* ConflictsExtraOptionsList;

#pragma once
// The timetable add types that pick members or fill codes from names: duties, MRCGs, roll classes,
// meetings, faculty groups, yard duty areas, adjacent allocations, room usage records and classes.
#include "core/task_names.h"

bool RequiredFilledMoreTD(TTaskTD ATask);
void ClearFormMoreTD(TTaskTD ATask);
bool RecordMoreTD(TTaskTD ATask, int APosition);

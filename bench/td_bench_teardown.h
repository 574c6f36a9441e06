#pragma once
// Frees what a timetable benchmark's run left: the model, its mapper, the number object and the project.

#include "core/project.h"
#include "core/the_number.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "timetable/model/objects_td.h"

namespace td_bench {

inline void FreeTimetableProgram() {
  FreeObjectsTD();
  FreeTDDataModelMapper();
  FreeTheNumberObject();
  delete Project;
  Project = nullptr;
}

}  // namespace td_bench

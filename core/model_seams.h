#pragma once
// What the base utilities ask of the timetable model, which is built on top of them: the model fills
// these in when it is there. Each is empty until then, and the callers treat an empty one as "no such
// list" or "no such setting".
#include <functional>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"

class TBaseNameList;

struct TModelSeams {
  // The list that answers for a list kind in the current module; null when it cannot be read.
  std::function<TBaseNameList*(TListNumber)> BaseList;
  // The timetable settings' name format of a kind for the current timetable task.
  std::function<int(TListNameFormat)> NameFormatTD;
  // The timetable settings' switch for showing a student detail.
  std::function<bool(TStudentDetail)> ShowStudentTD;
  // A new current roll class: the current class is cleared when its class group's roll class differs.
  std::function<void()> RollClassTDChanged;
};

extern TModelSeams ModelSeams;

#include "timetable/model/stage_checks_td.h"

// No check is made yet: the stages may always be entered and nothing is collected.
bool CheckOnStageChange(bool* ANotesCollected) {
  if (ANotesCollected) *ANotesCollected = false;
  return true;
}

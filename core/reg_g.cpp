#include "core/reg_g.h"

#include "core/frame_hooks.h"
#include "core/name_format_digits.h"
#include "core/project.h"

TRegG* RegG = nullptr;

int TRegG::GetNameFormat(TListNameFormat AListFormat) const {
  int position = 0;
  switch (AListFormat) {
    case lfClassNameQV: position = 1; break;
    case lfTeacherQV:
    case lfEmergencyTeacherQV: position = 2; break;
    case lfRoomQV: position = 3; break;
    case lfDayQV: position = 4; break;
    case lfPeriodQV: position = 5; break;
    case lfYardDutyAreaQV: position = 6; break;
    case lfYardDutySessionQV: position = 7; break;
    case lfAbsenceReasonQV: position = 8; break;
    case lfCancelReasonQV: position = 9; break;
    case lfRoomAvailabilityReasonQV: position = 10; break;
    case lfStudentActivityQV: position = 11; break;
    case lfMeetingQV: position = 12; break;
    case lfUnscheduledDutyQV: position = 13; break;
    default: return 0;
  }
  const TTaskQV task = Project ? Project->GetTaskQV() : NilG;
  return NameFormatDigitAt(NameFormatsOfTask(DictionaryNameFormat, task, fNameFormatAllTasks), position);
}

void TRegG::SetFontSizeMainGrid(int AIndex) {
  if (AIndex == fFontSizeMainGrid) return;
  fFontSizeMainGrid = AIndex;
  FrameHooks().ApplyMainGridFontSize(AIndex);
  FrameHooks().MainListColRow();
}

int TRegG::ScaleInteger() const {
  if (fScale == QLatin1String("Half")) return 2;
  if (fScale == QLatin1String("Quarter")) return 4;
  if (fScale == QLatin1String("Eighth")) return 8;
  return 1;
}

bool TRegG::DisplayTodaysTimetable() const {
  switch (Project ? Project->GetTaskQV() : NilG) {
    case GRTeacherTimetable: return fDisplayTeacherTodaysTimetable;
    case GRStudentTimetable: return fDisplayStudentTodaysTimetable;
    case GRRoomTimetables: return fDisplayRoomTodaysTimetable;
    default: return true;
  }
}

#include "daily/model/reg_d.h"

#include <memory>

#include "core/name_format_digits.h"
#include "core/project.h"

namespace {
std::unique_ptr<TRegD>& TheRegD() {
  static std::unique_ptr<TRegD> regD;
  return regD;
}
}  // namespace

TRegD* RegD() {
  if (!TheRegD()) TheRegD() = std::make_unique<TRegD>();
  return TheRegD().get();
}

void FreeRegD() { TheRegD().reset(); }

int TRegD::GetNameFormat(TListNameFormat AListFormat) const {
  static const TListNameFormat kPositions[] = {
      lfTeacherDO, lfRoomDO, lfClassNameDO, lfDayDO, lfPeriodDO, lfYardDutyAreaDO, lfYardDutySessionDO,
      lfAbsenceReasonDO, lfCancelReasonDO, lfRoomAvailabilityReasonDO, lfCalendarActivityDO, lfMeetingDO};
  const TTaskDO task = Project ? Project->GetTaskDO() : NilD;
  const QString formats = NameFormatsOfTask(DictionaryNameFormat, task, fNameFormatAllTasks);
  for (int i = 0; i < int(std::size(kPositions)); ++i)
    if (kPositions[i] == AListFormat) return NameFormatDigitAt(formats, i + 1);
  return 0;
}

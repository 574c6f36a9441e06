#include "options/model/reg_s.h"

#include "core/name_format_digits.h"
#include "core/project.h"

TRegS* RegS = nullptr;
bool ninePointOneSO = false;

int TRegS::GetNameFormat(TListNameFormat AListFormat) const {
  int position = 0;
  switch (AListFormat) {
    case lfOptionSO: position = 1; break;
    case lfLineSO: position = 2; break;
    case lfClassSO: position = 3; break;
    case lfTeacherSO: position = 4; break;
    case lfRoomSO: position = 5; break;
    case lfDaySO: position = 6; break;
    case lfPeriodSO: position = 7; break;
    default: return 0;
  }
  const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
  return NameFormatDigitAt(NameFormatsOfTask(_DictionaryNameFormat, task, fNameFormatAllTasks), position);
}

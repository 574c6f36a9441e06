#include "options/model/reg_s.h"

#include "core/name_format_digits.h"
#include "core/frame_hooks.h"
#include "core/project.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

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

namespace {

bool HasDuplicateNames(const TBaseNameList* AList) { return AList && AList->IfDuplicateNames(); }

// A "1" (names alone) at the 1-based position becomes "2" ("name / code").
void NameShownWithCode(QString& AFormat, int APosition) {
  if (APosition >= 1 && APosition <= AFormat.size() && AFormat.at(APosition - 1) == '1') AFormat[APosition - 1] = '2';
}

}  // namespace

QString TRegS::CheckNameFormat(const QString& AFormat) const {
  QString format = AFormat;
  if (HasDuplicateNames(OptionRwSOList)) NameShownWithCode(format, 1);
  if (HasDuplicateNames(LineSOList)) NameShownWithCode(format, 2);
  if (HasDuplicateNames(TeacherSOList)) NameShownWithCode(format, 4);
  if (HasDuplicateNames(RoomSOList)) NameShownWithCode(format, 5);
  return format;
}

void TRegS::CheckNameFormatAllTasks() {
  fNameFormatAllTasks = CheckNameFormat(fNameFormatAllTasks);
  for (auto it = _DictionaryNameFormat.begin(); it != _DictionaryNameFormat.end(); ++it)
    if (FrameHooks().StageNoFromTaskSO(it.key()) <= 2) it.value() = CheckNameFormat(it.value());
}

void TRegS::ChangeNameFormatDuplicateOptionNames() {
  if (!HasDuplicateNames(OptionRwSOList)) return;
  NameShownWithCode(fNameFormatAllTasks, 1);
  for (auto it = _DictionaryNameFormat.begin(); it != _DictionaryNameFormat.end(); ++it)
    if (FrameHooks().StageNoFromTaskSO(it.key()) <= 2) NameShownWithCode(it.value(), 1);
}

void TRegS::ChangeNameFormatDuplicateTeacherAndRoomNames() {
  for (const auto& [list, position] : {std::pair<const TBaseNameList*, int>{TeacherSOList, 4}, {RoomSOList, 5}}) {
    if (!HasDuplicateNames(list)) continue;
    NameShownWithCode(fNameFormatAllTasks, position);
    for (auto it = _DictionaryNameFormat.begin(); it != _DictionaryNameFormat.end(); ++it) {
      const int stage = FrameHooks().StageNoFromTaskSO(it.key());
      if (stage == 2 || stage == 3) NameShownWithCode(it.value(), position);
    }
  }
}

/*
 * Copies name formats and check boxes between TRegG and a TDisplaySettingsQV, which callers change
 * in between. DisplaySettingsOfTask fills the copy, the two functions that change name formats
 * work on the copy alone, and StoreDisplaySettings writes it back. Position k means the same item
 * in the tables and in the copy.
 */
#include "viewers/version9/display_settings_qv_unit.h"

#include "core/reg_g.h"

// The order is the storage format: digit k of a stored string belongs to entry k. Moving an entry
// gives existing strings another meaning and breaks kTeachers and kRooms.
const std::array<TListNameFormat, kNameFormatsQV> NameFormatKindsQV = {
    lfClassNameQV,     lfTeacherQV,         lfRoomQV,          lfDayQV,
    lfPeriodQV,        lfYardDutyAreaQV,    lfYardDutySessionQV, lfAbsenceReasonQV,
    lfCancelReasonQV,  lfRoomAvailabilityReasonQV, lfStudentActivityQV, lfMeetingQV,
    lfUnscheduledDutyQV};

namespace {

// The setting behind each box, in the order of TDisplayBoxQV.
const std::array<bool TRegG::*, dbBoxCount> kBoxSettings = {
    &TRegG::fShowStudentHomeGroup,   &TRegG::fShowStudentHouse,       &TRegG::fShowStudentYearLevel,
    &TRegG::fShowStudentCode,        &TRegG::fShowStudentRollClass,   &TRegG::fShowStudentGender,
    &TRegG::fShowStudentSpareField1, &TRegG::fShowStudentSpareField2, &TRegG::fShowStudentSpareField3,
    &TRegG::fShowStudentBOSCode,     &TRegG::fShowStudentWebChoices,  &TRegG::fStudentNamesSeparateColumns,
    &TRegG::fShowEmailaddress,       &TRegG::fShowRollClassCodeOnTT,  &TRegG::fShowTranspose,
    &TRegG::fOneRowTT,               &TRegG::fReplacementTeachersFirstColumn, &TRegG::fSortTeachers};

constexpr int kTeachers = 1;  // positions in the digit string, from 0
constexpr int kRooms = 2;

// A group on name only moves to name and code where the names repeat.
bool NameToBoth(int& AFormat, bool ARepeats) {
  if (!ARepeats || AFormat != 1) return false;
  AFormat = 2;
  return true;
}

}  // namespace

TDisplaySettingsQV DisplaySettingsOfTask(const TRegG& ARegG, TTaskQV ATask) {
  TDisplaySettingsQV settings;
  for (int k = 0; k < kNameFormatsQV; ++k) settings.fNameFormats[k] = ARegG.GetNameFormatTask(NameFormatKindsQV[k], ATask);
  for (int k = 0; k < dbBoxCount; ++k) settings.fBoxes[k] = ARegG.*kBoxSettings[k];
  return settings;
}

QString GetSettingsStringValue(const TDisplaySettingsQV& ASettings) {
  QString digits;
  // A -1 becomes 0 so that the minus sign does not add a character and shift the digits after it.
  for (int format : ASettings.fNameFormats) digits += QString::number(format < 0 ? 0 : format);
  return digits;
}

void ResetAllNameFormats(TDisplaySettingsQV& ASettings, int AItem) {
  if (AItem < 0 || AItem > 2) return;
  ASettings.fNameFormats.fill(AItem);
}

bool IncludeCodesForDuplicateNames(TDisplaySettingsQV& ASettings, bool ATeacherNamesRepeat, bool ARoomNamesRepeat) {
  // Both calls are made before the || because it would skip the second one once the first returned
  // true.
  const bool rooms = NameToBoth(ASettings.fNameFormats[kRooms], ARoomNamesRepeat);
  const bool teachers = NameToBoth(ASettings.fNameFormats[kTeachers], ATeacherNamesRepeat);
  return rooms || teachers;
}

void StoreDisplaySettings(const TDisplaySettingsQV& ASettings, bool AAllTasks, TTaskQV ATask, TRegG& ARegG) {
  const QString digits = GetSettingsStringValue(ASettings);
  if (AAllTasks) ARegG.SetNameFormatAllTasks(digits);
  else ARegG.SetNameFormat(ATask, digits);
  // Boxes have one value for the whole session, so they apply to every task even when AAllTasks is
  // false.
  for (int k = 0; k < dbBoxCount; ++k) ARegG.*kBoxSettings[k] = ASettings.fBoxes[k];
}

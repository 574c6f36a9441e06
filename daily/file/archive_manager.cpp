/*
 * Names the reasons for keeping a record aside, and clears and queries the lists of one shared
 * manager. ClearAllIssues and HasIssues both go through the same thirteen lists, so a new list
 * must be added to both.
 */
#include "daily/file/archive_manager.h"

QString ArchiveErrorTypeName(int AType) {
  // Indexed by the enumerator's value, so the order must be that of TArchiveErrorType: 8 gives
  // "aePeriodOrYardduty".
  static const char* const kNames[] = {"aeNone",  "aeTeacher", "aeReplacementTeacher", "aePeriod",
                                       "aeYardDuty", "aeRollClass", "aeClass", "aeRoom",
                                       "aePeriodOrYardduty", "aeStudent", "aeActivity"};
  // Both ends are checked before the table is read, so -1 and 11 give an empty text.
  return AType >= 0 && AType <= aeActivity ? QString::fromLatin1(kNames[AType]) : QString();
}

void TArchiveManager::ClearAllIssues() {
  fEmergencyTeacherAvailables.clear();
  fEmergencyTeacherYardDutyAvailables.clear();
  fLessonCancellations.clear();
  fYardDutyCancellations.clear();
  fLoadAdjustments.clear();
  fPeriodReplacements.clear();
  fRoomAvailables.clear();
  fRoomReplacements.clear();
  fRoomEdits.clear();
  fTeacherAbsences.clear();
  fYardDutyReplacements.clear();
  fAttendenceChanges.clear();
  fCalendarActivityStudents.clear();
}

// Every list counts, room edits and activity students too: what is kept aside is what the conflicts
// screen shows and can discard.
bool TArchiveManager::HasIssues() const {
  return !fEmergencyTeacherAvailables.isEmpty() || !fEmergencyTeacherYardDutyAvailables.isEmpty() ||
         !fLessonCancellations.isEmpty() || !fYardDutyCancellations.isEmpty() || !fLoadAdjustments.isEmpty() ||
         !fPeriodReplacements.isEmpty() || !fRoomAvailables.isEmpty() || !fRoomReplacements.isEmpty() ||
         !fRoomEdits.isEmpty() || !fTeacherAbsences.isEmpty() || !fYardDutyReplacements.isEmpty() ||
         !fAttendenceChanges.isEmpty() || !fCalendarActivityStudents.isEmpty();
}

TArchiveManager& ArchiveManager() {
  // A local static is built at the first call, and later calls get the same object.
  static TArchiveManager manager;
  return manager;
}

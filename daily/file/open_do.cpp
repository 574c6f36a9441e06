/*
 * Makes, renews and frees the daily module's objects around an open file, and makes a date the
 * active one. A file begins with CreateObjectsDO and ends with FreeObjectsDO; between them each
 * date load passes through RecreateObjectsDO, which empties whatever points into the old timetable
 * before that timetable is freed. SetDateData drives a load: it settles the date, has
 * TReadDOControl read it, then tidies the results.
 */
#include "daily/file/open_do.h"

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "daily/file/archive_manager.h"
#include "daily/file/read_do_control.h"
#include "daily/file/save_do_control.h"
#include "daily/file/teacher_statistics_load.h"
#include "daily/file/timetable_reference_list.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/class_composite_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/processing/di_reminder_notes_unit.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/date_collection.h"
#include "files/xml/timetable/read_td_control.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"

namespace {

// Empties what refers to the timetable lists of the date read last.
void LetGoOfTimetableObjects() {
  ClearActivityAndTeacherChangeStatus();
  // The activities refer to the date's timetable; they are read again with the next date.
  if (TeacherActivityDOList) TeacherActivityDOList->FreeAll();
  // Freed, not just cleared: these activity lists own their items.
  if (StudentActivityDOList) StudentActivityDOList->FreeAll();
  if (RoomActivityDOList) RoomActivityDOList->FreeAll();
  if (EmergencyTeacherActivityDOList) EmergencyTeacherActivityDOList->FreeAll();
  ClearRoomStatusList();
  FreeClassCompositeListDO();
  if (TeacherReplacementDOList) TeacherReplacementDOList->Clear();
  if (ClassCancellationDOList) ClassCancellationDOList->Clear();
  if (UnsupervisedClassDOList) UnsupervisedClassDOList->Clear();
  if (PreviousTeacherDOList) PreviousTeacherDOList->Clear();
  if (TRoomEditDOList* edits = RoomEditDOList()) edits->Clear();
  ConsolidateEmergencyTeachers();
  if (EmergencyTeacherDOList)
    for (TBaseName* item : *EmergencyTeacherDOList) {
      auto* teacher = static_cast<TEmergencyTeacherDO*>(item);
      teacher->_ListPeriodYardDutySessionAvailable.clear();
      teacher->_ListPeriodYardDutySessionUnavailable.clear();
    }
  FreePeriodYardDutySessionDAYLists();
}

// The calendar asks the open document which dates hold stored day data and queues the dates whose data
// goes at the next save.
void InstallDayDataHooks() {
  FrameHooks().DODayData = [](const QString& ADateKey, QString* ADayCode) {
    DailyXML::TDateMapper& dates = DODataModelMapper().GetDateMapper();
    // Asking about a date must not create it, so the key is tested before the item is fetched.
    if (!dates.ContainsKey(ADateKey)) return false;
    const std::shared_ptr<TDateCollection> date = dates.Items(ADateKey);
    if (!date) return false;
    if (ADayCode) *ADayCode = date->DateRef().Get_Day();
    return true;
  };
  FrameHooks().DOQueueDateClear = [](int ADate) {
    // A date queued twice is held once.
    QList<int>& dates = TSaveDOControl::DateClearList();
    if (!dates.contains(ADate)) dates.append(ADate);
  };
}

}  // namespace

void CreateObjectsDO() {
  CreateDailyObjects(DOM);
  InstallDailySavePredicates();
  InstallDayDataHooks();
  delete DayDOList;
  DayDOList = new TDayTDList;
  if (!MiscTDDO) MiscTDDO = new TMiscTD;
  if (!RegT) RegT = new TRegT;
  CreateTheNumberObject();
  RoomEditDOList();
  // Any document still open is dropped here, so a file must be opened after this call and not
  // before.
  fDODataModelMapper.reset();
  NewTimetableReferenceList();
}

void RecreateObjectsDO() {
  LetGoOfTimetableObjects();
  if (YardDutyCancellationDOList) YardDutyCancellationDOList->Clear();
  // The published day list and the timetable settings outlive the date.
  TDayTDList* days = DayDOList;
  TMiscTD* misc = MiscTDDO;
  // With the globals at null, FreeTimetableObjects cannot reach these two objects. They are put
  // back before the new lists are made.
  DayDOList = nullptr;
  MiscTDDO = nullptr;
  FreeTimetableObjects(DOM);
  DayDOList = days;
  MiscTDDO = misc;
  CreateTimetableObjects(DOM);
}

void FreeObjectsDO() {
  try {
    LetGoOfTimetableObjects();
    FreeDailyObjects(DOM);
    FreeTimetableObjects(DOM);
    delete DayDOCompareList;
    DayDOCompareList = nullptr;
    FreeTeacherStatistics();
    ArchiveManager().ClearAllIssues();
  } catch (...) {
  }
  // Outside the try block, so the notes and the project's file names are emptied even when freeing
  // stopped halfway.
  slNotesClear();
  if (Project) {
    Project->SetFileDO(QString());
    Project->SetFileDOTD(QString());
  }
}

bool SetDateData(bool extendedRead, double date) {
  if (!CalDO) return false;
  CalDO->SetActiveDate(int(date));
  // With a first start date of 46040, a request for 46027 makes 46040 active. When no start date
  // is published the date stays as asked.
  const TDate first = TimetableReferenceList().GetFirstStartDate();
  if (first != kNoStartDate && CalDO->GetActiveDate() < first) CalDO->SetActiveDate(first);
  ClearActivityAndTeacherChangeStatus();
  std::unique_ptr<TDateDataStatus> status = TReadDOControl::ReadDate(CalDO->GetActiveDate(), extendedRead);
  // A failed read leaves the requested date active and skips everything below.
  if (!status->Status()) return false;
  // The statistics and the checks on replacements need the date's teachers and activities, so they
  // follow the read.
  ReloadTeacherStatistics(DODataModelMapper());
  if (TeacherReplacementDOList) {
    TeacherReplacementDOList->ValidateDuplicateReplacements();
    TeacherReplacementDOList->CleanOutAllActivityReplacements();
    TeacherReplacementDOList->ValidateReplacementList();
  }
  // Primed last, once the replacements that do not stand have gone.
  PrimeActivityAndTeacherChangeStatus();
  if (Project) {
    Project->SetFileDOTD(status->TimetablePath());
    // Making the date's records is no edit.
    Project->fDataHasChangedDO = false;
  }
  ShowReminders();
  return true;
}

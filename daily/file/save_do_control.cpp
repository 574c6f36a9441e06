#include "daily/file/save_do_control.h"

#include "core/project.h"
#include "daily/file/read_do_control.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "platform/modal_service.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"

using namespace DailyXML;

namespace {

bool gSaveActive = false;

TDODataModelMapper& Mapper() { return DODataModelMapper(); }

// Holds the save flag for one save and clears it on every way out.
class TSaveGuard {
 public:
  TSaveGuard() { gSaveActive = true; }
  ~TSaveGuard() { gSaveActive = false; }
  TSaveGuard(const TSaveGuard&) = delete;
  TSaveGuard& operator=(const TSaveGuard&) = delete;
};

template <class TList, class F>
void EachOf(TList* list, F write) {
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i)
    if (auto* item = list->Items(i)) write(*item);
}

// A reason family of code and name: one item per reason under its GUID, in list
// order.
template <class TList, class FAdd>
void WriteCodedReasons(TList* list, FAdd add) {
  EachOf(list, [&add](const TBaseName& r) {
    const auto item = add(r.GetGuid());
    item.Set_Code(r.GetCode());
    item.Set_Name(r.GetName());
  });
  if (list) list->fSortChanged = false;
}

}  // namespace

bool SaveDOActive() { return gSaveActive; }

QList<int>& TSaveDOControl::DateClearList() {
  static QList<int> list;
  return list;
}

void TSaveDOControl::ClearObsoleteDates() {
  QList<int>& dates = DateClearList();
  if (!dates.isEmpty()) {
    const IXMLDailyOrganiserData document = Mapper().GetDailyOrganiserDataModel();
    for (int date : dates) {
      CleanseXmlDates(document, date);
      Mapper().GetDateMapper().Remove(DODateKey(date));
    }
  }
  dates.clear();
}

bool TSaveDOControl::SaveData(const QString& filePath, double /*date*/) {
  if (gSaveActive) return false;
  TSaveGuard guard;
  ModalService::TBusyCursor busy;
  bool ok = true;
  const auto run = [&ok](bool (*writer)()) {
    if (ok) ok = writer();
  };
  run(SaveCalendarSettings);
  run(SaveTimetableDays);
  run(SaveTeacherAbsenceReasons);
  run(SaveRoomAvailabilityReasons);
  run(SaveLessonCancelReasons);
  run(SaveNotices);
  run(SaveValidationPeriods);
  run(SaveStatisticsFiles);
  run(SaveBulletins);
  if (!ok || !Mapper().Save(filePath)) return false;
  TReadDOControl::ResetDataChanges();
  ClearObsoleteDates();
  if (Project) Project->fDataHasChangedDO = false;
  return true;
}

bool TSaveDOControl::SaveCalendarSettings() {
  const IXMLSettings s = Mapper().GetDailyOrganiserDataModel().Get_Settings();
  if (CalDO) {
    s.Set_StartDate(CalDO->StartDate());
    s.Set_FinishDate(CalDO->EndDate());
    s.Set_Continuous(CalDO->GetContinuous());
    s.Set_StartDay(CalDO->StartTimetableday() ? CalDO->StartTimetableday()->GetName() : QString());
    s.Set_UseSunday(CalDO->IfDayUsed(1));
    s.Set_UseMonday(CalDO->IfDayUsed(2));
    s.Set_UseTuesday(CalDO->IfDayUsed(3));
    s.Set_UseWednesday(CalDO->IfDayUsed(4));
    s.Set_UseThursday(CalDO->IfDayUsed(5));
    s.Set_UseFriday(CalDO->IfDayUsed(6));
    s.Set_UseSaturday(CalDO->IfDayUsed(7));
  }
  if (MiscDO) {
    s.Set_EmergencyTeacherSpareFieldName1(MiscDO->fEmergencyTeacherSpareField1);
    s.Set_EmergencyTeacherSpareFieldName2(MiscDO->fEmergencyTeacherSpareField2);
    s.Set_EmergencyTeacherSpareFieldName3(MiscDO->fEmergencyTeacherSpareField3);
    s.Set_EmergencyTeacherName(MiscDO->fEmergencyTeacherName);
  }
  if (CalDO) s.Set_ActiveDate(CalDO->GetActiveDate());
  if (MiscDO && !MiscDO->flocalMode) s.Set_ArchivePath(MiscDO->fDefaultArchivePath);
  return true;
}

bool TSaveDOControl::SaveTimetableDays() {
  Mapper().ClearFamily(TDOFamily::TimetableDays);
  EachOf(DayList(), [](const TBaseName& day) { Mapper().AddTimetableDay(day.GetCode()).Set_Name(day.GetName()); });
  return true;
}

bool TSaveDOControl::SaveTeacherAbsenceReasons() {
  Mapper().ClearFamily(TDOFamily::TeacherAbsenceReasons);
  EachOf(AbsenceReasonDOList, [](const TBaseName& record) {
    const auto& r = static_cast<const TAbsenceReasonDO&>(record);
    const auto item = Mapper().AddTeacherAbsenceReason(r.GetGuid());
    item.Set_Code(r.GetCode());
    item.Set_Name(r.GetName());
    item.Set_Counted(r.fCounted);
  });
  if (AbsenceReasonDOList) AbsenceReasonDOList->fSortChanged = false;
  return true;
}

bool TSaveDOControl::SaveRoomAvailabilityReasons() {
  Mapper().ClearFamily(TDOFamily::RoomAvailabilityReasons);
  WriteCodedReasons(RoomAvailabilityReasonDOList,
                    [](const QString& guid) { return Mapper().AddRoomAvailabilityReason(guid); });
  return true;
}

bool TSaveDOControl::SaveLessonCancelReasons() {
  Mapper().ClearFamily(TDOFamily::CancelReasons);
  WriteCodedReasons(CancelReasonDOList, [](const QString& guid) { return Mapper().AddCancelReason(guid); });
  return true;
}

bool TSaveDOControl::SaveNotices() {
  Mapper().ClearFamily(TDOFamily::Notices);
  EachOf(ReminderNoteDOList, [](const TBaseName& record) {
    const auto& note = static_cast<const TReminderNoteDO&>(record);
    const auto item = Mapper().AddNotice(note.GetGuid());
    item.Set_Notice(note.fNotice);
    item.Set_Date(note.fDate);
  });
  if (ReminderNoteDOList) ReminderNoteDOList->fSortChanged = false;
  return true;
}

bool TSaveDOControl::SaveBulletins() {
  Mapper().ClearFamily(TDOFamily::Bulletins);
  if (!BulletinDOList) return true;
  for (const TBulletinDO* b : *BulletinDOList) {
    const auto item = Mapper().AddBulletin(b->fGuid);
    item.Set_Heading(b->fHeading);
    item.Set_FileName(b->fFileName);
    item.Set_IsBulletin(b->fBulletin);
    item.Set_NewPage(b->fNewPage);
  }
  return true;
}

bool TSaveDOControl::SaveStatisticsFiles() {
  Mapper().ClearFamily(TDOFamily::StatisticsFiles);
  EachOf(FileUsedDOList, [](const TBaseName& record) {
    const auto& f = static_cast<const TFileUsedDO&>(record);
    const auto item = Mapper().AddStatisticsFile(f.GetGuid());
    item.Set_FileName(f.fFileName);
    item.Set_StartDate(f.fStartDate);
    item.Set_EndDate(f.fEndDate);
    item.Set_FileType(f.TypeOf());
  });
  return true;
}

bool TSaveDOControl::SaveValidationPeriods() {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  TDayTDList* days = DayList();
  if (!timeline || !days) return true;  // no timetable read: the stored snapshot stays
  Mapper().ClearFamily(TDOFamily::ValidationPeriods);
  const TDayTD* lastDay = nullptr;
  int timeframe = 0;
  for (TPeriodYardDutySessionTD* entry : *timeline) {
    const TDayTD* day = entry->Day();
    timeframe = day == lastDay ? timeframe + 1 : 1;
    lastDay = day;
    const auto item = Mapper().AddValidationPeriod(entry->GetOrderNo());
    item.Set_DayNo(day ? days->IndexOfDay(day) : 0);
    item.Set_IsPeriod(!entry->GetYardDutySession());
    item.Set_TimeframeNo(timeframe);
  }
  return true;
}

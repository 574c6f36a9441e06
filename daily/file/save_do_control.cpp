#include "daily/file/save_do_control.h"

#include "core/project.h"
#include "daily/file/read_do_control.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/save_test_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "platform/modal_service.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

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
}

bool WriteCalendarSettings(TDODataModelMapper& m) {
  const IXMLSettings s = m.GetDailyOrganiserDataModel().Get_Settings();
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

bool WriteTimetableDays(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::TimetableDays);
  EachOf(DayList(), [&m](const TBaseName& day) { m.AddTimetableDay(day.GetCode()).Set_Name(day.GetName()); });
  return true;
}

bool WriteTeacherAbsenceReasons(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::TeacherAbsenceReasons);
  EachOf(AbsenceReasonDOList, [&m](const TBaseName& record) {
    const auto& r = static_cast<const TAbsenceReasonDO&>(record);
    const auto item = m.AddTeacherAbsenceReason(r.GetGuid());
    item.Set_Code(r.GetCode());
    item.Set_Name(r.GetName());
    item.Set_Counted(r.fCounted);
  });
  return true;
}

bool WriteRoomAvailabilityReasons(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::RoomAvailabilityReasons);
  WriteCodedReasons(RoomAvailabilityReasonDOList,
                    [&m](const QString& guid) { return m.AddRoomAvailabilityReason(guid); });
  return true;
}

bool WriteLessonCancelReasons(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::CancelReasons);
  WriteCodedReasons(CancelReasonDOList, [&m](const QString& guid) { return m.AddCancelReason(guid); });
  return true;
}

bool WriteNotices(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::Notices);
  EachOf(ReminderNoteDOList, [&m](const TBaseName& record) {
    const auto& note = static_cast<const TReminderNoteDO&>(record);
    const auto item = m.AddNotice(note.GetGuid());
    item.Set_Notice(note.fNotice);
    item.Set_Date(note.fDate);
  });
  return true;
}

bool WriteBulletins(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::Bulletins);
  if (!BulletinDOList) return true;
  for (const TBulletinDO* b : *BulletinDOList) {
    const auto item = m.AddBulletin(b->fGuid);
    item.Set_Heading(b->fHeading);
    item.Set_FileName(b->fFileName);
    item.Set_IsBulletin(b->fBulletin);
    item.Set_NewPage(b->fNewPage);
  }
  return true;
}

bool WriteStatisticsFiles(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::StatisticsFiles);
  EachOf(FileUsedDOList, [&m](const TBaseName& record) {
    const auto& f = static_cast<const TFileUsedDO&>(record);
    const auto item = m.AddStatisticsFile(f.GetGuid());
    item.Set_FileName(f.fFileName);
    item.Set_StartDate(f.fStartDate);
    item.Set_EndDate(f.fEndDate);
    item.Set_FileType(f.TypeOf());
  });
  return true;
}

bool WriteValidationPeriods(TDODataModelMapper& m) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  TDayTDList* days = DayList();
  if (!timeline || !days) return true;  // no timetable read: the stored snapshot stays
  m.ClearFamily(TDOFamily::ValidationPeriods);
  const TDayTD* lastDay = nullptr;
  int timeframe = 0;
  for (TPeriodYardDutySessionTD* entry : *timeline) {
    const TDayTD* day = entry->Day();
    timeframe = day == lastDay ? timeframe + 1 : 1;
    lastDay = day;
    const auto item = m.AddValidationPeriod(entry->GetOrderNo());
    item.Set_DayNo(day ? days->IndexOfDay(day) : 0);
    item.Set_IsPeriod(!entry->GetYardDutySession());
    item.Set_TimeframeNo(timeframe);
  }
  return true;
}

bool WriteTeacherDetails(TDODataModelMapper& m) {
  TTeacherTDList* teachers = TeacherList();
  if (!teachers) return true;
  m.ClearFamily(TDOFamily::Teachers);
  for (TTeacherTD* record : teachers->Records()) {
    const TTeacherDO* t = AsTeacherDO(record);
    if (!t) continue;
    const auto item = m.AddTeacherDetails(t->GetCode());
    item.Set_Eligible(t->fEligible);
    item.Set_Priority(t->fPriority);
    item.Set_Uncounted(t->fUnCounted);
    item.Set_CycleLimit(t->fCycleLimit);
    item.Set_OverallLimit(t->fOverallLimit);
    item.Set_Phone(t->fPhone);
    item.Set_Mobile(t->fMobilePhone);
    item.Set_OtherPhone(t->fOtherPhone);
  }
  return true;
}

// Written after the list is consolidated: hidden emergency teachers back in their places.
bool WriteEmergencyTeachers(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::EmergencyTeachers);
  ConsolidateEmergencyTeachers();
  EachOf(EmergencyTeacherDOList, [&m](const TBaseName& record) {
    const auto& t = static_cast<const TEmergencyTeacherDO&>(record);
    const auto item = m.AddEmergencyTeacher(t.GetGuid());
    item.Set_Code(t.GetCode());
    item.Set_FirstName(t.GetFirstName());
    item.Set_MiddleName(t.GetMiddleName());
    item.Set_LastName(t.GetFamilyName());
    item.Set_Salutation(t.GetSalutation());
    item.Set_Email(t.GetEmail());
    item.Set_Address(t.fAddress);
    item.Set_Suburb(t.fSuburb);
    item.Set_State(t.fState);
    item.Set_Postcode(t.fPostcode);
    item.Set_Phone(t.fPhone);
    item.Set_Mobile(t.fMobilePhone);
    item.Set_OtherPhone(t.fOtherPhone);
    item.Set_Priority(t.fPriority);
    item.Set_Notes(t.fNotes);
    item.Set_SpareField1(t.GetSpareField1());
    item.Set_SpareField2(t.GetSpareField2());
    item.Set_SpareField3(t.GetSpareField3());
  });
  return true;
}

// A class missing any of its codes is left out.
bool WriteUnsupervisedClasses(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::UnsupervisedClasses);
  if (!UnsupervisedClassDOList) return true;
  for (TClassTD* c : *UnsupervisedClassDOList) {
    if (!c || !c->GetClassName() || !c->GetClassGroup() || !c->GetClassGroup()->GetRollClass()) continue;
    const QString code = c->GetClassName()->GetCode(), rollClass = c->GetClassGroup()->GetRollClass()->GetCode();
    const QString rowId = c->GroupRowID();
    if (code.isEmpty() || rollClass.isEmpty() || rowId.isEmpty()) continue;
    const auto item = m.AddUnsupervisedClass(code);
    item.Set_RollClassCode(rollClass);
    item.Set_ClassGroupRowID(rowId);
  }
  return true;
}

template <class TList>
void ClearSortChanged(TList* list) {
  if (list) list->fSortChanged = false;
}

template <class TList>
bool SortChanged(const TList* list) {
  return list && list->fSortChanged;
}

// Whether two items differ in any field the writer writes, the skipped one apart.
bool ItemsDiffer(const TXMLBoundNode& a, const TXMLBoundNode& b, const TXMLField* fields, const TDOWriting* writing,
                 int count, const char* skipped = nullptr) {
  for (int i = 0; i < count; ++i) {
    if (writing[i] != TDOWriting::Written || (skipped && qstrcmp(fields[i].element, skipped) == 0)) continue;
    if (DOFieldText(a, fields[i]) != DOFieldText(b, fields[i])) return true;
  }
  return false;
}

// Writes the family into a scratch document and compares it, item by item in order, with the loaded one.
// Anything that cannot be compared counts as a difference.
bool FamilyDiffers(TDOFamily family, bool (*write)(TDODataModelMapper&)) {
  try {
    TDODataModelMapper scratch;
    write(scratch);
    const TDOFamilyInfo& info = DOFamilyInfo(family);
    const TXMLBoundCollection stored(Mapper().GetDailyOrganiserDataModel().Node(), info.collection, info.item);
    const TXMLBoundCollection written(scratch.GetDailyOrganiserDataModel().Node(), info.collection, info.item);
    if (stored.Count() != written.Count()) return true;
    for (int i = 0; i < stored.Count(); ++i)
      if (ItemsDiffer(TXMLBoundNode(stored.GetNode(i)), TXMLBoundNode(written.GetNode(i)), info.fields, info.writing,
                      info.fieldCount))
        return true;
    return false;
  } catch (...) {
    return true;
  }
}

}  // namespace

bool TSaveDOControl::SaveCalendarSettings() { return WriteCalendarSettings(Mapper()); }
bool TSaveDOControl::SaveTimetableDays() { return WriteTimetableDays(Mapper()); }
bool TSaveDOControl::SaveTeacherAbsenceReasons() {
  ClearSortChanged(AbsenceReasonDOList);
  return WriteTeacherAbsenceReasons(Mapper());
}
bool TSaveDOControl::SaveRoomAvailabilityReasons() {
  ClearSortChanged(RoomAvailabilityReasonDOList);
  return WriteRoomAvailabilityReasons(Mapper());
}
bool TSaveDOControl::SaveLessonCancelReasons() {
  ClearSortChanged(CancelReasonDOList);
  return WriteLessonCancelReasons(Mapper());
}
bool TSaveDOControl::SaveNotices() {
  ClearSortChanged(ReminderNoteDOList);
  return WriteNotices(Mapper());
}
bool TSaveDOControl::SaveBulletins() { return WriteBulletins(Mapper()); }
bool TSaveDOControl::SaveStatisticsFiles() { return WriteStatisticsFiles(Mapper()); }
bool TSaveDOControl::SaveEmergencyTeachers() {
  ClearSortChanged(EmergencyTeacherDOList);
  return WriteEmergencyTeachers(Mapper());
}
bool TSaveDOControl::SaveUnsupervisedClasses() { return WriteUnsupervisedClasses(Mapper()); }
bool TSaveDOControl::SaveTeacherDetails() { return WriteTeacherDetails(Mapper()); }
bool TSaveDOControl::SaveValidationPeriods() { return WriteValidationPeriods(Mapper()); }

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
  run(SaveUnsupervisedClasses);
  run(SaveEmergencyTeachers);
  run(SaveNotices);
  run(SaveValidationPeriods);
  run(SaveStatisticsFiles);
  run(SaveBulletins);
  run(SaveTeacherDetails);
  if (!ok || !Mapper().Save(filePath)) return false;
  TReadDOControl::ResetDataChanges();
  ClearObsoleteDates();
  if (Project) Project->fDataHasChangedDO = false;
  return true;
}

// ---- the change test -------------------------------------------------------------------------------------

bool IfSaveCalendarSettings() {
  try {
    TDODataModelMapper scratch;
    WriteCalendarSettings(scratch);
    const IXMLSettings stored = Mapper().GetDailyOrganiserDataModel().Get_Settings();
    const IXMLSettings written = scratch.GetDailyOrganiserDataModel().Get_Settings();
    if (stored.IsNull()) return true;
    // The calendar's shape reaches the file with any save; the end date, the captions and the active date
    // are what the calendar screens change.
    using S = IXMLSettings;
    for (int field : {S::f_FinishDate, S::f_EmergencyTeacherSpareFieldName1, S::f_EmergencyTeacherSpareFieldName2,
                      S::f_EmergencyTeacherSpareFieldName3, S::f_EmergencyTeacherName, S::f_ActiveDate})
      if (DOFieldText(stored, S::kFields[field]) != DOFieldText(written, S::kFields[field])) return true;
    return false;
  } catch (...) {
    return true;
  }
}

bool IfSaveTeacherAbsenceReasons() {
  return SortChanged(AbsenceReasonDOList) ||
         FamilyDiffers(TDOFamily::TeacherAbsenceReasons, WriteTeacherAbsenceReasons);
}
bool IfSaveRoomAvailabilityReasons() {
  return SortChanged(RoomAvailabilityReasonDOList) ||
         FamilyDiffers(TDOFamily::RoomAvailabilityReasons, WriteRoomAvailabilityReasons);
}
bool IfSaveLessonCancelReasons() {
  return SortChanged(CancelReasonDOList) || FamilyDiffers(TDOFamily::CancelReasons, WriteLessonCancelReasons);
}
bool IfSaveNotices() { return SortChanged(ReminderNoteDOList) || FamilyDiffers(TDOFamily::Notices, WriteNotices); }
bool IfSaveTeacherDetails() { return FamilyDiffers(TDOFamily::Teachers, WriteTeacherDetails); }
bool IfSaveEmergencyTeachers() {
  return SortChanged(EmergencyTeacherDOList) || FamilyDiffers(TDOFamily::EmergencyTeachers, WriteEmergencyTeachers);
}
bool IfSaveUnsupervisedClasses() { return FamilyDiffers(TDOFamily::UnsupervisedClasses, WriteUnsupervisedClasses); }
bool IfSaveBulletins() { return FamilyDiffers(TDOFamily::Bulletins, WriteBulletins); }
bool IfSaveStatisticsFiles() { return FamilyDiffers(TDOFamily::StatisticsFiles, WriteStatisticsFiles); }
// The timeline was checked against the stored one when the date was read; only a file without one differs.
bool IfSaveValidationPeriods() {
  return PeriodYardDutySessionList() && Mapper().GetDailyOrganiserDataModel().Get_ValidationPeriods().Count() == 0;
}

bool IfSave() {
  if (!CalDO) return false;
  if (TRoomStatusList* rooms = RoomStatusList()) rooms->PrepareSavingsCache();
  if ((Project && Project->fDataHasChangedDO) || !TSaveDOControl::DateClearList().isEmpty()) return true;
  return IfSaveCalendarSettings() || IfSaveTeacherAbsenceReasons() || IfSaveRoomAvailabilityReasons() ||
         IfSaveLessonCancelReasons() || IfSaveUnsupervisedClasses() || IfSaveEmergencyTeachers() || IfSaveNotices() ||
         IfSaveBulletins() || IfSaveTeacherDetails() || IfSaveStatisticsFiles() || IfSaveValidationPeriods();
}

namespace {

// The change test's answers for the developer's save test. The families the writer keeps as read, and the
// stored dates, cannot be changed by a save, so they never differ.
class TDailyFileSavePredicates : public TDailySavePredicates {
 public:
  bool IfSaveCalendarSettings() override { return ::IfSaveCalendarSettings(); }
  bool IfSaveCycleDates() override { return false; }
  bool IfSaveCalendarActivities() override { return false; }
  bool IfSaveTeacherAbsenceReasons() override { return ::IfSaveTeacherAbsenceReasons(); }
  bool IfSaveLessonCancelReasons() override { return ::IfSaveLessonCancelReasons(); }
  bool IfSaveRoomAvailabilityReasons() override { return ::IfSaveRoomAvailabilityReasons(); }
  bool IfSaveEmergencyTeachers() override { return ::IfSaveEmergencyTeachers(); }
  bool IfSaveTeacherDetails() override { return ::IfSaveTeacherDetails(); }
  bool IfSaveTeacherArchives() override { return false; }
  bool IfSaveNotices() override { return ::IfSaveNotices(); }
  bool IfSaveStatisticsFiles() override { return ::IfSaveStatisticsFiles(); }
  TDateCollection* StoredDate(int ADate) override { return Mapper().GetDateMapper().Value(DODateKey(ADate)).get(); }
  bool IfSaveAttendenceChanges(TDateCollection*) override { return false; }
  bool IfSaveTeacherAbsences(TDateCollection*) override { return false; }
  bool IfSaveLessonCancellations(TDateCollection*) override { return false; }
  bool IfSaveYardDutyCancellations(TDateCollection*) override { return false; }
  bool IfSaveEmergencyTeacherUnavailables(TDateCollection*) override { return false; }
  bool IfSaveLoadAdjustments(TDateCollection*) override { return false; }
  bool IfSaveRoomEdits(TDateCollection*) override { return false; }
  bool IfSaveRoomAvailable(TDateCollection*) override { return false; }
  bool IfSaveRoomReplacements(TDateCollection*) override { return false; }
  bool IfSavePeriodAndYardDutyReplacements(TDateCollection*) override { return false; }
};

}  // namespace

void InstallDailySavePredicates() {
  static TDailyFileSavePredicates predicates;
  RegisterDailySavePredicates(&predicates);
}

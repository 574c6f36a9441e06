/*
 * Writes the daily organiser's live model into the held XML document and that document to disk,
 * and answers whether the two differ. Whole-document writers take a mapper, so the same code fills
 * the held document for a save and a scratch one for a change test. The records of one date pass
 * through a table of date writers into a scratch entry, are joined by the stored records a read
 * kept aside, and then replace the date's entry. SaveData runs the writers in a fixed order and
 * writes the file last, and IfSave asks the matching change tests.
 */
#include "daily/file/save_do_control.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "daily/file/archive_manager.h"
#include "daily/file/read_do_control.h"
#include "daily/file/teacher_statistics_load.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/save_test_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/modal_service.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

using namespace DailyXML;

namespace {

// True while SaveData runs, through TSaveGuard. SaveData tests this flag alone before it starts,
// so a save begun from inside another one returns false at once.
bool gSaveActive = false;
// Held by the outermost TSaveDOCommandScope. SaveDOActive reports it together with the flag above,
// but SaveData does not test it, so a save started inside a command scope still runs.
bool gSaveCommandActive = false;

// Asked for at each use and not cached, because CreateFile puts a new mapper in place and a
// reference taken before that would outlive its object.
TDODataModelMapper& Mapper() { return DODataModelMapper(); }

// Holds the save flag for one save and clears it on every way out.
class TSaveGuard {
 public:
  // Sets the flag without testing it, so the caller has to test gSaveActive first, as SaveData
  // does.
  TSaveGuard() { gSaveActive = true; }
  ~TSaveGuard() { gSaveActive = false; }
  // A copy would clear the flag in its own destructor while the first guard's save was still
  // running.
  TSaveGuard(const TSaveGuard&) = delete;
  TSaveGuard& operator=(const TSaveGuard&) = delete;
};

// Walks a list by index and hands each item to the callback by reference. Null items are passed
// over, so callbacks need no test of their own, and Count is read again on each pass.
template <class TList, class F>
void EachOf(TList* list, F write) {
  // A null list counts as an empty one. Writers that clear their family before coming here
  // therefore leave it empty when the list does not exist.
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i)
    if (auto* item = list->Items(i)) write(*item);
}

// A reason family of code and name: one item per reason under its GUID, in list
// order.
template <class TList, class FAdd>
void WriteCodedReasons(TList* list, FAdd add) {
  // The callback is the mapper's add method for one family and returns the new item. It is
  // captured by reference, which is enough because EachOf is done with it before this function
  // returns.
  EachOf(list, [&add](const TBaseName& r) {
    const auto item = add(r.GetGuid());
    item.Set_Code(r.GetCode());
    item.Set_Name(r.GetName());
  });
}

// Settings are a single element and not a family, so nothing is cleared first. Whatever is not set
// here, because CalDO or MiscDO is null or the program is in local mode, keeps the value the
// document already has.
bool WriteCalendarSettings(TDODataModelMapper& m) {
  const IXMLSettings s = m.GetDailyOrganiserDataModel().Get_Settings();
  if (CalDO) {
    s.Set_StartDate(CalDO->StartDate());
    s.Set_FinishDate(CalDO->EndDate());
    s.Set_Continuous(CalDO->GetContinuous());
    // Without a start day an empty text is set, which replaces a name left by an earlier save.
    s.Set_StartDay(CalDO->StartTimetableday() ? CalDO->StartTimetableday()->GetName() : QString());
    // IfDayUsed counts from Sunday as 1 to Saturday as 7, so Wednesday is 4. QDate::dayOfWeek
    // counts from Monday as 1, which makes Wednesday 3, so its result can't be passed here
    // unchanged.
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
  // The calendar is tested a second time so that the active date is set after the captions,
  // whether or not MiscDO exists.
  if (CalDO) s.Set_ActiveDate(CalDO->GetActiveDate());
  // In local mode the path is not touched, so the one read from the file goes back into it.
  if (MiscDO && !MiscDO->flocalMode) s.Set_ArchivePath(MiscDO->fDefaultArchivePath);
  return true;
}

bool WriteTimetableDays(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::TimetableDays);
  // The day's code is the key of the item and its name the only value set on it. Items follow the
  // order of the day list.
  EachOf(DayList(), [&m](const TBaseName& day) { m.AddTimetableDay(day.GetCode()).Set_Name(day.GetName()); });
  return true;
}

bool WriteTeacherAbsenceReasons(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::TeacherAbsenceReasons);
  // Does not go through WriteCodedReasons because these reasons carry one value more, whether the
  // absence is counted.
  EachOf(AbsenceReasonDOList, [&m](const TBaseName& record) {
    // The list hands out its items as TBaseName, so the cast relies on AbsenceReasonDOList holding
    // nothing but TAbsenceReasonDO. The same holds for the casts in the notices, statistics files
    // and emergency teachers below.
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
  // Cleared before the list is looked at, so a list that is null or empty gives an empty family
  // and not the reasons of the last save.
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
  // The family is already empty here, so a missing list means that no bulletins are stored. The
  // loop below reads each entry without a test, so the list must not hold a null.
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

// Stores a snapshot of the timetable's timeline: for each entry its order number, its day, whether
// it is a period, and its place within the day.
bool WriteValidationPeriods(TDODataModelMapper& m) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  TDayTDList* days = DayList();
  if (!timeline || !days) return true;  // no timetable read: the stored snapshot stays
  // Cleared only after both lists are known to exist. Moved above that test, it would wipe the
  // stored snapshot whenever no timetable was loaded.
  m.ClearFamily(TDOFamily::ValidationPeriods);
  const TDayTD* lastDay = nullptr;
  int timeframe = 0;
  for (TPeriodYardDutySessionTD* entry : *timeline) {
    const TDayTD* day = entry->Day();
    // Counts from 1 within each run of entries of the same day: Mon, Mon, Mon, Tue, Tue gives 1,
    // 2, 3, 1, 2. The timeline must be grouped by day, since a day that came back after another
    // would start again at 1. A first entry without a day equals the null lastDay and still gets 0
    // + 1 = 1.
    timeframe = day == lastDay ? timeframe + 1 : 1;
    lastDay = day;
    const auto item = m.AddValidationPeriod(entry->GetOrderNo());
    // An entry without a day is stored as day 0.
    item.Set_DayNo(day ? days->IndexOfDay(day) : 0);
    // An entry stands either for a yard duty session or for a period, so having no session is what
    // makes it a period.
    item.Set_IsPeriod(!entry->GetYardDutySession());
    item.Set_TimeframeNo(timeframe);
  }
  return true;
}

// The daily values both kinds of teacher item hold, in their order.
template <class TItem>
void WriteTeacherDailyValues(const TItem& item, const TTeacherDO& t) {
  // A template because the teacher details item and the teacher archive item are unrelated types
  // that offer the same setters. A value added here has to exist in both.
  item.Set_Eligible(t.fEligible);
  item.Set_Priority(t.fPriority);
  item.Set_Uncounted(t.fUnCounted);
  item.Set_CycleLimit(t.fCycleLimit);
  item.Set_OverallLimit(t.fOverallLimit);
  item.Set_Phone(t.fPhone);
  item.Set_Mobile(t.fMobilePhone);
  item.Set_OtherPhone(t.fOtherPhone);
}

bool WriteTeacherDetails(TDODataModelMapper& m) {
  TTeacherTDList* teachers = TeacherList();
  // Tested before the family is cleared, so without a teacher list the stored details stay as they
  // are. Most writers here clear first and would store an empty family.
  if (!teachers) return true;
  m.ClearFamily(TDOFamily::Teachers);
  for (TTeacherTD* record : teachers->Records()) {
    const TTeacherDO* t = AsTeacherDO(record);
    // Records that AsTeacherDO does not give a daily teacher for have no daily values to store and
    // are passed over.
    if (!t) continue;
    const auto item = m.AddTeacherDetails(t->GetCode());
    WriteTeacherDailyValues(item, *t);
  }
  return true;
}

// Written after the list is consolidated: hidden emergency teachers back in their places.
bool WriteEmergencyTeachers(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::EmergencyTeachers);
  // Acts on the live list and not on m. A change test that writes into a scratch document
  // therefore consolidates the list as well. It has to come before the loop, which would otherwise
  // miss the teachers that are put back.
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
  // The family has been cleared by now, so no list means that no unsupervised classes are stored.
  if (!UnsupervisedClassDOList) return true;
  for (TClassTD* c : *UnsupervisedClassDOList) {
    // The chain is tested link by link because the next lines read through it: the class, its
    // name, its group and the group's roll class.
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

// The calendar's cycle starts (1), closures (2), days set by hand (3) and restarts (4), in that order.
bool WriteCycleDates(TDODataModelMapper& m) {
  // Four kinds of date share this one family and are told apart by the key given to AddCycleDate.
  // Without a calendar the family ends up empty.
  m.ClearFamily(TDOFamily::CycleDates);
  if (!CalDO) return true;
  for (TDate date : CalDO->ListCycleStartDates()) m.AddCycleDate(QStringLiteral("1")).Set_Date(date);
  for (TDate date : CalDO->ListClosureDates()) m.AddCycleDate(QStringLiteral("2")).Set_Date(date);
  // Looked up once for the loop below, and allowed to be null: the edits are then stored without a
  // day index.
  TDayTDList* days = DayList();
  for (const TDateAndDayDO* edit : CalDO->ListDateAndDayEdits()) {
    if (!edit) continue;
    // A day set by hand keeps its values in a nested DateDay element, while the other three kinds
    // set theirs on the item itself. IfSaveCycleDates has to read both levels for this reason.
    const IXMLDateAndDay dateDay = m.AddCycleDate(QStringLiteral("3")).Get_DateDay();
    dateDay.Set_Date(edit->Date());
    // Not set at all when the edit names no day or no day list is loaded, so that a missing day is
    // not mistaken for an index.
    if (edit->Day() && days) dateDay.Set_DayIndex(days->IndexOfDay(edit->Day()));
    dateDay.Set_CycleNo(edit->CycleNo());
  }
  TStartDateList& restarts = CalDO->ListStartDates();
  for (TDate date : restarts.Dates()) {
    // The restarts are listed by date alone, so the day number is looked up for each of them. It
    // is stored as 0 if the lookup finds nothing.
    const TStartDate* restart = restarts.Find(date);
    const auto item = m.AddCycleDate(QStringLiteral("4"));
    item.Set_Date(date);
    item.Set_DayNo(restart ? restart->DayNo : 0);
  }
  return true;
}

// The previous teachers, then the daily teachers; a code both share gives two items.
bool WriteTeacherArchives(TDODataModelMapper& m) {
  m.ClearFamily(TDOFamily::TeacherArchives);
  // One writer for both sources, so a previous teacher and a current one are stored with the same
  // fields. Names, salutation, email and spare fields pass through CleanStr, while the code that
  // keys the item is taken as it is.
  const auto write = [&m](TTeacherDO* t) {
    const auto item = m.AddTeacherArchive(t->GetCode());
    item.Set_FirstName(CleanStr(t->GetFirstName()));
    item.Set_MiddleName(CleanStr(t->GetMiddleName()));
    item.Set_LastName(CleanStr(t->GetFamilyName()));
    item.Set_Salutation(CleanStr(t->GetSalutation()));
    item.Set_DaysUnavailable(t->fDaysUnavailable);
    item.Set_PeriodsUnavailable(t->fPeriodsUnavailable);
    item.Set_ProposedLoad(t->GetLoadProposed());
    item.Set_ActualLoad(t->LoadInfo());
    // A static function that is given the teacher, unlike the other loads, which are asked of the
    // teacher itself.
    item.Set_FinalLoad(TTeacherDO::GetFinalLoad(t));
    item.Set_ConsecutivePeriods(t->fConsecutivePeriods);
    item.Set_MaxYardDutyLoad(t->GetLoadMaxYD());
    item.Set_PeriodsOff(t->fPeriodsOff);
    item.Set_Email(CleanStr(t->GetEmail()));
    item.Set_SpareField1(CleanStr(t->GetSpareField1()));
    item.Set_SpareField2(CleanStr(t->GetSpareField2()));
    item.Set_SpareField3(CleanStr(t->GetSpareField3()));
    WriteTeacherDailyValues(item, *t);
  };
  // Here the cast is checked, so an entry of this list that is not a TTeacherDO is skipped and
  // does not have to be ruled out beforehand.
  if (PreviousTeacherDOList)
    for (TBaseName* record : *PreviousTeacherDOList)
      if (auto* t = dynamic_cast<TTeacherDO*>(record)) write(t);
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* record : teachers->Records())
      if (TTeacherDO* t = AsTeacherDO(record)) write(t);
  return true;
}

// The flag says that the user's sort order has not been stored yet. A save of the list clears it,
// and a null list is accepted because several of these lists may not exist.
template <class TList>
void ClearSortChanged(TList* list) {
  if (list) list->fSortChanged = false;
}

// The other half of the pair: a set flag is enough for the list's change test to answer yes,
// without writing or comparing anything.
template <class TList>
bool SortChanged(const TList* list) {
  return list && list->fSortChanged;
}

// Whether two items differ in any field the writer writes, the skipped one apart.
bool ItemsDiffer(const TXMLBoundNode& a, const TXMLBoundNode& b, const TXMLField* fields, const TDOWriting* writing,
                 int count, const char* skipped = nullptr) {
  // The two arrays run in parallel, so writing[i] tells how fields[i] is treated, and count must
  // not exceed the length of either.
  for (int i = 0; i < count; ++i) {
    if (writing[i] != TDOWriting::Written || (skipped && qstrcmp(fields[i].element, skipped) == 0)) continue;
    // Presence is compared before text. An element that is missing in one item and empty in the
    // other counts as a difference, although both might read as an empty text; an element missing
    // in both does not.
    const bool inA = a.Node().HasChildElement(fields[i].element), inB = b.Node().HasChildElement(fields[i].element);
    if (inA != inB || (inA && DOFieldText(a, fields[i]) != DOFieldText(b, fields[i]))) return true;
  }
  return false;
}

// Writes the family into a scratch document and compares it, item by item in order, with the loaded one.
// Anything that cannot be compared counts as a difference.
bool FamilyDiffers(TDOFamily family, bool (*write)(TDODataModelMapper&)) {
  try {
    // The writer fills this throwaway document, so the test leaves the held one unchanged. The
    // writer must take its target from the parameter and not from Mapper(), or nothing would be
    // left to compare.
    TDODataModelMapper scratch;
    write(scratch);
    // The table entry gives the element names and fields of the family, which must be the family
    // that the writer fills. With any other, both sides would be compared on items the writer
    // never touched.
    const TDOFamilyInfo& info = DOFamilyInfo(family);
    const TXMLBoundCollection stored(Mapper().GetDailyOrganiserDataModel().Node(), info.collection, info.item);
    const TXMLBoundCollection written(scratch.GetDailyOrganiserDataModel().Node(), info.collection, info.item);
    // Settles a differing length first, which also keeps each index of the loop below valid in
    // both collections.
    if (stored.Count() != written.Count()) return true;
    // Items are paired by position. Two items that changed places therefore count as a difference,
    // even if their contents are the same.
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

// The members below send their writers to the held document. The change tests further down give
// the same writers a scratch document, so a field added to a writer is saved and compared without
// further work.
bool TSaveDOControl::SaveCalendarSettings() { return WriteCalendarSettings(Mapper()); }
bool TSaveDOControl::SaveTimetableDays() { return WriteTimetableDays(Mapper()); }
bool TSaveDOControl::SaveTeacherAbsenceReasons() {
  // The write that follows stores the list in its present order, so the sort is no longer
  // outstanding. Left set, the flag would make IfSaveTeacherAbsenceReasons answer yes after each
  // save.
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
  // Cleared here and not in the writer, because the writer also runs for change tests, which must
  // not use up the flag.
  ClearSortChanged(EmergencyTeacherDOList);
  return WriteEmergencyTeachers(Mapper());
}
bool TSaveDOControl::SaveUnsupervisedClasses() { return WriteUnsupervisedClasses(Mapper()); }
bool TSaveDOControl::SaveTeacherDetails() { return WriteTeacherDetails(Mapper()); }
bool TSaveDOControl::SaveValidationPeriods() { return WriteValidationPeriods(Mapper()); }

// True both during the write itself and during a whole command that contains one, which may do
// other work before and after SaveData.
bool SaveDOActive() { return gSaveActive || gSaveCommandActive; }

// The member is initialised before the body runs, so fHeld records whether the flag was still
// clear on entry. With two nested scopes the outer one gets true and the inner one false.
TSaveDOCommandScope::TSaveDOCommandScope() : fHeld(!gSaveCommandActive) { gSaveCommandActive = true; }
TSaveDOCommandScope::~TSaveDOCommandScope() {
  // Only the scope that set the flag clears it. An inner scope that ends leaves it set, and the
  // command counts as active until the outer one ends.
  if (fHeld) gSaveCommandActive = false;
}

// Starts a new document that holds the calendar settings and the timetable days and nothing else
// yet. If something throws, the answer is false and the new mapper stays in place of the old one.
bool TSaveDOControl::CreateFile(const QString& filePath) {
  try {
    // The assignment destroys the mapper held before, and with it whatever the program still kept
    // only there. Entries and items taken from the old document must not be used after this.
    fDODataModelMapper = std::make_unique<TDODataModelMapper>();
    WriteCalendarSettings(Mapper());
    WriteTimetableDays(Mapper());
    Mapper().Save(filePath);
    return true;
  } catch (...) {
    return false;
  }
}

QList<int>& TSaveDOControl::DateClearList() {
  // Created at the first call and shared by the whole program. Entries added anywhere make IfSave
  // answer yes until ClearObsoleteDates empties the list.
  static QList<int> list;
  return list;
}

// Takes the listed dates out of the document held in memory. Does nothing when none are listed.
void TSaveDOControl::ClearObsoleteDates() {
  QList<int>& dates = DateClearList();
  if (!dates.isEmpty()) {
    const IXMLDailyOrganiserData document = Mapper().GetDailyOrganiserDataModel();
    for (int date : dates) {
      CleanseXmlDates(document, date);
      // The mapper keeps its own index of dates by key. Were the date taken out of the XML alone,
      // a lookup by that key would still find an entry.
      Mapper().GetDateMapper().Remove(DODateKey(date));
    }
  }
  dates.clear();
}

// ---- the calendar activities ----------------------------------------------------------------------------

namespace {

// Used both to empty the families before a write and to compare them in the change test. A family
// added to WriteCalendarActivities must be listed here too, or its items would pile up with each
// save and its changes would go unnoticed.
constexpr TDOFamily kActivityFamilies[] = {
    TDOFamily::CalendarActivities,        TDOFamily::CalendarActivityDays,     TDOFamily::CalendarActivityPeriods,
    TDOFamily::CalendarActivityYardDuties, TDOFamily::CalendarActivityRollClasses, TDOFamily::CalendarActivityRooms,
    TDOFamily::CalendarActivityTeachers,  TDOFamily::CalendarActivityTeacherRoomLinks,
    TDOFamily::CalendarActivityStudents};

// An activity without a reason stores an empty ID, which also replaces an ID set earlier.
QString ReasonGuid(const TBase* reason) { return reason ? reason->GetGuid() : QString(); }

// Stores the timeline entries of one activity day, each in one of two families: yard duties or
// periods. Both are keyed by the day's GUID.
void WriteActivityEntries(TDODataModelMapper& m, const TDayActivityDO& day) {
  for (const TPeriodYardDutySessionTD* entry : day._ListPeriodYardDutySessions) {
    if (!entry) continue;
    // For a yard duty the period comes from the session alone. If the session has none, the number
    // is stored as -1, even where the entry itself has a period.
    const TPeriodTD* period = entry->GetYardDutySession() ? entry->GetYardDutySession()->GetPeriod() : entry->GetPeriod();
    const int periodNo = period ? period->GetPeriodNo() : -1;
    if (const TYardDutySessionTD* session = entry->GetYardDutySession()) {
      const auto item = m.AddCalendarActivityYardDuty(day.GetGuid());
      item.Set_YardDutySessionCode(session->GetSessionCode());
      item.Set_Precedes(session->GetPrecedes());
      item.Set_SessionNo(session->GetSessionNo());
      item.Set_PeriodNo(periodNo);
      item.Set_TimeframeOrderNo(entry->GetOrderNo());
    } else {
      const auto item = m.AddCalendarActivityPeriod(day.GetGuid());
      item.Set_PeriodCode(period ? period->GetCode() : QString());
      item.Set_PeriodNo(periodNo);
      item.Set_TimeframeOrderNo(entry->GetOrderNo());
    }
  }
}

void WriteActivityRooms(TDODataModelMapper& m, const TDayActivityDO& day) {
  // One item for each room, all under the day's GUID. Empty places in the list are passed over.
  for (const TRoomTD* room : day._ListRooms)
    if (room) m.AddCalendarActivityRoom(day.GetGuid()).Set_RoomCode(room->GetCode());
}

// The caller passes codes and not teachers, because daily teachers and emergency teachers are
// different types that end up in the same family.
void WriteActivityTeacherCodes(TDODataModelMapper& m, const TDayActivityDO& day, const QStringList& codes) {
  for (const QString& code : codes) m.AddCalendarActivityTeacher(day.GetGuid()).Set_TeacherCode(code);
  // The archive teachers of the day follow the current ones in the same family, so a teacher held
  // in both lists is stored twice.
  for (const TTeacherDO* t : day._ListArchiveTeachers)
    if (t) m.AddCalendarActivityTeacher(day.GetGuid()).Set_TeacherCode(t->GetCode());
}

// The key is the GUID of either a teacher and room link or a day, and it alone tells later which
// of the two the student belongs to.
void WriteActivityStudent(TDODataModelMapper& m, const QString& key, const TStudentTD* student, const QString& path) {
  if (!student) return;
  const auto item = m.AddCalendarActivityStudent(key);
  item.Set_StudentCode(student->GetCode());
  item.Set_ArchiveTimetableReference(path);
  item.Set_ArchiveErrorType(0);
}

// A link that cannot be written keeps what was set of it; a note names it and the save goes on.
void WriteActivityLinks(TDODataModelMapper& m, const TCalendarActivityDO& activity, const TDayActivityDO& day) {
  for (const TLinkedTeacherRoomsDO* link : day._ListLinkedTeacherRooms) {
    // The try block is inside the loop, so one failing link costs neither the links after it nor
    // the rest of the save.
    try {
      const auto item = m.AddCalendarActivityTeacherRoomLink(link->GetGuid());
      item.Set_CalendarActivityDayID(day.GetGuid());
      item.Set_CalendarActivityID(activity.GetGuid());
      // A link may lack its teacher or its room. The code is then stored as an empty text, and the
      // link is still written.
      item.Set_TeacherCodeLink(link->fTeacher ? link->fTeacher->GetCode() : QString());
      item.Set_RoomCodeLink(link->fRoom ? link->fRoom->GetCode() : QString());
    } catch (...) {
      slNotesAdd("A teacher and room link of the activity " + activity.GetName() + " on " +
                 DateFromDateValue(day.Date()).toString(QStringLiteral("dd/MM/yyyy")) + " could not be saved.");
    }
  }
}

using TActivityStudent = IXMLCalendarActivityStudents_CalendarActivityStudent;

// The kept activity students' keys and codes, taken before their family is emptied.
QList<QPair<QString, QString>> KeptActivityStudents() {
  // Key and code are copied as text because each record refers to a node of the family that is
  // about to be emptied. Records whose node is already null have nothing to copy.
  QList<QPair<QString, QString>> kept;
  for (const TActivityStudent& r : ArchiveManager().fCalendarActivityStudents)
    if (!r.Node().IsNull()) kept.append({r.Get_CalendarActivityTeacherRoomLinkID(), r.Get_StudentCode()});
  return kept;
}

// Sets key and student code only, without the timetable reference and error type that
// WriteActivityStudent stores. The new items are collected in keptWritten so that the archive
// manager can refer to them afterwards.
void WriteKeptActivityStudents(TDODataModelMapper& m, const QList<QPair<QString, QString>>& kept,
                               QList<TActivityStudent>& keptWritten) {
  for (const auto& [key, code] : kept) {
    const TActivityStudent item = m.AddCalendarActivityStudent(key);
    item.Set_StudentCode(code);
    keptWritten.append(item);
  }
}

// The kept students follow the first day of the first student activity that has one, written once.
void WriteActivityStudents(TDODataModelMapper& m, const TDayActivityDO& day,
                           const QList<QPair<QString, QString>>* kept, QList<TActivityStudent>& keptWritten) {
  const QString path = Project ? Project->fFileDOTDArchive : QString();
  // Students attached to a link are stored under the link's GUID, and those attached to the day
  // itself, in the next loop, under the day's GUID.
  for (const TLinkedTeacherRoomsDO* link : day._ListLinkedTeacherRooms)
    for (const TStudentTD* student : link->_ListStudents) WriteActivityStudent(m, link->GetGuid(), student, path);
  for (const TStudentTD* student : day._ListStudents) WriteActivityStudent(m, day.GetGuid(), student, path);
  // The pointer is null on each call but the first, which is how the kept students are written a
  // single time.
  if (kept) WriteKeptActivityStudents(m, *kept, keptWritten);
}

// The counterpart of EachOf for the activity lists, whose Item(i) hands out the activity in its
// own type, so the callbacks need no cast.
template <class TList, class F>
void EachActivity(TList* list, F write) {
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i)
    if (auto* a = list->Item(i)) write(*a);
}

// Null entries are dropped, so the result can be shorter than the list and its positions do not
// match.
QStringList TeacherCodes(const QList<TTeacherDO*>& teachers) {
  QStringList codes;
  for (const TTeacherDO* t : teachers)
    if (t) codes.append(t->GetCode());
  return codes;
}

bool WriteCalendarActivities(TDODataModelMapper& m) {
  // Has to be the first step. The kept records refer to nodes of the student family, which the
  // next line empties.
  const QList<QPair<QString, QString>> kept = KeptActivityStudents();
  for (TDOFamily family : kActivityFamilies) m.ClearFamily(family);
  // Becomes true at the first day of a student activity. If it is still false after the four
  // lists, no such day existed and the kept students are written at the end.
  bool keptDone = false;
  // Collects the new nodes of the kept students. They replace the archive manager's list only when
  // m is the held document; those of a scratch document are gone when its change test ends and
  // must not be kept.
  QList<TActivityStudent> keptWritten;
  // Writes what the four kinds of activity share and returns the item, so that each callback can
  // add the fields of its own kind.
  const auto header = [&m](const TCalendarActivityDO& a) {
    const auto item = m.AddCalendarActivity(a.GetGuid());
    item.Set_ActivityType(int(a.ActivityType()));
    item.Set_Code(a.GetCode());
    item.Set_Name(a.GetName());
    return item;
  };
  // The item is keyed by the activity and carries the day's own GUID as a field. Entries, rooms,
  // teachers and students are then stored under that GUID, which is what ties them to the day and
  // through it to the activity.
  const auto dayHeader = [&m](const TCalendarActivityDO& a, const TDayActivityDO& day) {
    const auto item = m.AddCalendarActivityDay(a.GetGuid());
    item.Set_CalendarActivityDayID(day.GetGuid());
    item.Set_Date(day.Date());
    item.Set_AddTeachers(day.AddTeachers());
    item.Set_AddRooms(day.AddRooms());
  };
  EachActivity(TeacherActivityDOList, [&](const TTeacherActivityDO& a) {
    const auto item = header(a);
    // For a teacher activity the ID is not set at all when there is no reason, while the student
    // and room activities below set an empty one.
    if (a.fAbsenceReason) item.Set_AbsenceReasonID(a.fAbsenceReason->GetGuid());
    for (const TDayActivityDO* day : a._ListDayActivity) {
      dayHeader(a, *day);
      WriteActivityEntries(m, *day);
      WriteActivityTeacherCodes(m, *day, TeacherCodes(day->_ListTeachers));
    }
  });
  EachActivity(StudentActivityDOList, [&](const TStudentActivityDO& a) {
    const auto item = header(a);
    item.Set_AbsenceReasonID(ReasonGuid(a.fAbsenceReason));
    item.Set_RoomAvailabilityReasonID(ReasonGuid(a.fRoomAvailabilityReason));
    item.Set_TeachersAbsent(a.fMakeTeachersAbsent);
    item.Set_RoomsUnavailable(a.fMakeRoomsUnavailable);
    item.Set_CancelLessons(a.fCancelLessons);
    item.Set_CancelMRCGs(a.fCancelMRCG);
    item.Set_CancelComposites(a.fCancelComposites);
    item.Set_LessonCancelReasonID(ReasonGuid(a.fCancelReason));
    // Roll classes belong to the activity as a whole, so they are keyed by its GUID and written
    // once, outside the loop over its days.
    for (const TRollClassTD* roll : a._ListRollClasses)
      if (roll) m.AddCalendarActivityRollClass(a.GetGuid()).Set_RollClassCode(roll->GetCode());
    for (const TDayActivityDO* day : a._ListDayActivity) {
      dayHeader(a, *day);
      WriteActivityEntries(m, *day);
      WriteActivityRooms(m, *day);
      WriteActivityTeacherCodes(m, *day, TeacherCodes(day->_ListTeachers));
      WriteActivityLinks(m, a, *day);
      // With two activities of two days each, the first of the four calls gets the kept students
      // and the other three get null.
      WriteActivityStudents(m, *day, keptDone ? nullptr : &kept, keptWritten);
      keptDone = true;
    }
  });
  EachActivity(RoomActivityDOList, [&](const TRoomActivityDO& a) {
    const auto item = header(a);
    // The room activity's availability reason is stored in the AbsenceReasonID field, so a reader
    // has to look at the activity type to know which list of reasons the ID belongs to.
    item.Set_AbsenceReasonID(ReasonGuid(a.fAvailabilityReason));
    item.Set_Available(a.fAvailable);
    for (const TDayActivityDO* day : a._ListDayActivity) {
      dayHeader(a, *day);
      WriteActivityEntries(m, *day);
      WriteActivityRooms(m, *day);
    }
  });
  EachActivity(EmergencyTeacherActivityDOList, [&](const TEmergencyTeacherActivityDO& a) {
    const auto item = header(a);
    item.Set_Available(a.fAvailable);
    item.Set_Note(a.fNote);
    for (const TDayActivityDO* day : a._ListDayActivity) {
      dayHeader(a, *day);
      WriteActivityEntries(m, *day);
      WriteActivityRooms(m, *day);
      // Collected by hand because TeacherCodes takes TTeacherDO pointers and these are
      // TEmergencyTeacherDO.
      QStringList codes;
      for (const TEmergencyTeacherDO* t : day->_ListEmergencyTeachers)
        if (t) codes.append(t->GetCode());
      WriteActivityTeacherCodes(m, *day, codes);
    }
  });
  // Without a student activity day they are written all the same, not lost.
  if (!keptDone) WriteKeptActivityStudents(m, kept, keptWritten);
  // The kept students now live in the written family.
  if (&m == &Mapper()) ArchiveManager().fCalendarActivityStudents = keptWritten;
  return true;
}

}  // namespace

bool TSaveDOControl::SaveCalendarActivities() {
  // The four activity lists are written to the same families in one go, so their sort flags are
  // cleared together.
  ClearSortChanged(TeacherActivityDOList);
  ClearSortChanged(StudentActivityDOList);
  ClearSortChanged(RoomActivityDOList);
  ClearSortChanged(EmergencyTeacherActivityDOList);
  return WriteCalendarActivities(Mapper());
}

// ---- the families of one date --------------------------------------------------------------------------

namespace {

QString TimetablePath() { return Project ? Project->fFileDOTDArchive : QString(); }

// Every record written from the model: the timetable it was written against, and no mismatch.
template <class TItem>
void Stamp(const TItem& item) {
  item.Set_ArchiveTimetableReference(TimetablePath());
  item.Set_ArchiveErrorType(0);
}

// A yard duty session's own period comes first, and the entry's period is the fallback.
// WriteActivityEntries has no such fallback, so the two can differ for a session without a period.
TPeriodTD* PeriodOf(const TPeriodYardDutySessionTD* entry) {
  if (!entry) return nullptr;
  if (const TYardDutySessionTD* session = entry->GetYardDutySession())
    if (session->GetPeriod()) return session->GetPeriod();
  return entry->GetPeriod();
}
QString PeriodCodeOf(const TPeriodYardDutySessionTD* entry) {
  const TPeriodTD* p = PeriodOf(entry);
  return p ? p->GetCode() : QString();
}
// A missing entry or period gives -1 here and an empty code above, so an absent period can be told
// apart from a number 0.
int PeriodNoOf(const TPeriodYardDutySessionTD* entry) {
  const TPeriodTD* p = PeriodOf(entry);
  return p ? p->GetPeriodNo() : -1;
}
int OrderNoOf(const TPeriodYardDutySessionTD* entry) { return entry ? entry->GetOrderNo() : -1; }

// Stamped, then placed in the day's timeline.
template <class TItem>
void StampAt(const TItem& item, const TPeriodYardDutySessionTD* entry) {
  Stamp(item);
  item.Set_TimeframeOrderNo(OrderNoOf(entry));
}

// This and the helpers that follow take null and return an empty text, which lets the writers pass
// optional references on without testing them.
QString GuidOf(const TBase* record) { return record ? record->GetGuid() : QString(); }
template <class T>
QString CodeOf(const T* record) {
  return record ? record->GetCode() : QString();
}

QString ClassCodeOf(const TClassTD* c) { return c ? CodeOf(c->GetClassName()) : QString(); }
// Empty as soon as the class, its group or the group's roll class is missing.
QString RollClassCodeOf(const TClassTD* c) {
  return c && c->GetClassGroup() ? CodeOf(c->GetClassGroup()->GetRollClass()) : QString();
}

// The date is read from the entry being written, so a writer that filters by date follows its
// target and not the calendar.
TDate DateOf(const TDateCollection& d) { return TDate(d.DateRef().Get_Date()); }

// The stored items kept aside are copied field by field after the family's own, identity and reason
// included, so that they reach the file as they were read.
template <class TRecord>
void AppendArchived(TDateCollection& d, TDODateFamily family, const QList<TRecord>& archived) {
  // The field table drives the copy, so it works for any record type and needs no list of fields
  // here.
  const TDOFamilyInfo& info = DODateFamilyInfo(family);
  const TXMLBoundCollection target(d.DateRef().Node(), info.collection, info.item);
  for (const TRecord& record : archived) {
    const TXMLElement from = record.Node();
    if (from.IsNull()) continue;
    const TXMLElement to = target.AddNode();
    for (int i = 0; i < info.fieldCount; ++i) {
      QString text;
      // An element is created only where the source has text. One that was missing therefore stays
      // missing and is not turned into an empty one, which the change tests would see as a
      // difference.
      if (from.ChildText(info.fields[i].element, &text) == TXMLTextState::Text) to.SetChildText(info.fields[i].element, text);
    }
  }
}

void WriteTeacherAbsences(TDateCollection& d) {
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* record : teachers->Records()) {
      TTeacherDO* t = AsTeacherDO(record);
      if (!t) continue;
      for (TTeacherStatusDO* status : t->_ListTeacherStatusDO) {
        // A status without an absence reason is no absence and is not stored.
        if (!status || !status->fAbsenceReason) continue;
        const TPeriodYardDutySessionTD* entry = status->fPeriodYardDutySession;
        const TYardDutySessionTD* session = entry ? entry->GetYardDutySession() : nullptr;
        const auto item = d.AddTeacherAbsence(t->GetCode());
        // For a period the session fields get fixed values, number 0 and precedes true. They carry
        // meaning only where the entry is a yard duty session.
        item.Set_SessionNo(session ? session->GetSessionNo() : 0);
        item.Set_Precedes(session ? session->GetPrecedes() : true);
        item.Set_IsYardDuty(-1);
        item.Set_PeriodCode(PeriodCodeOf(entry));
        item.Set_PeriodNo(PeriodNoOf(entry));
        item.Set_TeacherAbsenceReasonID(status->fAbsenceReason->GetGuid());
        item.Set_Counted(status->fCount);
        item.Set_Load(status->fLoad);
        StampAt(item, entry);
      }
    }
}

void WriteRoomAvailable(TDateCollection& d) {
  TRoomStatusList* rooms = RoomStatusList();
  // SaveData and IfSave prepare this cache before they come here. The test serves the other
  // callers, which would otherwise find no cache and write no rooms.
  if (rooms && !rooms->SavingCache()) rooms->PrepareSavingsCache();
  // Tested again and not taken for granted, since the list itself may be missing.
  if (rooms && rooms->SavingCache())
    for (const TRoomStatusDO* status : rooms->SavingCache()->AvailabilityList()) {
      const TPeriodYardDutySessionTD* entry = status->Session();
      const TYardDutySessionTD* session = entry ? entry->GetYardDutySession() : nullptr;
      const auto item = d.AddRoomAvailable(CodeOf(status->Room()));
      // The code goes into one of two fields, the period code for a period or the yard duty code
      // for a session, and the other is left empty. The period number is stored in both cases.
      item.Set_PeriodCode(session ? QString() : PeriodCodeOf(entry));
      item.Set_PeriodNo(PeriodNoOf(entry));
      item.Set_YardDutyCode(session ? PeriodCodeOf(entry) : QString());
      item.Set_Precedes(session ? session->GetPrecedes() : false);
      item.Set_SessionNo(session ? session->GetSessionNo() : 0);
      item.Set_TimeframeOrderNo(OrderNoOf(entry));
      item.Set_RoomAvailablityReasonID(GuidOf(status->fAvailabilityReason));
      // Without a reason the room is stored as not available, whatever its own flag says.
      item.Set_Available(status->fAvailabilityReason && status->fIsAvailable);
      Stamp(item);
    }
}

void WriteYardDutyCancellations(TDateCollection& d) {
  if (YardDutyCancellationDOList)
    for (const TYardDutyCancellationDO* c : *YardDutyCancellationDOList) {
      const TYardDutyTD* duty = c ? c->fYardDuty : nullptr;
      const TYardDutySessionTD* session = duty ? duty->GetYardDutySession() : nullptr;
      // Area, teacher and place in the day all hang on the duty and its session, so a cancellation
      // that lacks either is left out.
      if (!session) continue;
      // A cancellation knows its duty but not its timeline entry, so the entry is looked up from
      // the session. It is needed only for the order number that StampAt sets.
      const TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromYardDutySessionObjInDAYList(session);
      const TPeriodTD* period = session->GetPeriod();
      const auto item = d.AddYardDutyCancellation();
      item.Set_AreaName(duty->GetArea() ? duty->GetArea()->GetName() : QString());
      item.Set_PeriodCode(CodeOf(period));
      item.Set_PeriodNo(period ? period->GetPeriodNo() : -1);
      item.Set_Precedes(session->GetPrecedes());
      // This family stores the session's name in the code field, while the yard duty replacements
      // below store the session's code.
      item.Set_YardDutyCode(session->GetSessionName());
      item.Set_SessionNo(session->GetSessionNo());
      item.Set_TeacherCode(CodeOf(duty->GetTeacher()));
      if (c->fCancelReason) item.Set_CancelReasonID(c->fCancelReason->GetGuid());
      StampAt(item, entry);
    }
}

// The values both kinds of replacement item hold, in their order.
template <class TItem>
void WriteReplacementValues(const TItem& item, const TTeacherReplacementDO& r) {
  item.Set_ReplacementTeacherCode(CodeOf(r.fReplacementTeacher));
  item.Set_Load(r.fLoad);
  item.Set_Count(r.fCount);
  item.Set_InLieu(r.fInLieu);
  item.Set_Notes(r.fNote);
  item.Set_Index(r.fIndexValue);
  item.Set_NotRequired(r.fNotRequired);
}

void WritePeriodAndYardDutyReplacements(TDateCollection& d) {
  if (TeacherReplacementDOList)
    for (TTeacherReplacementDO* r : *TeacherReplacementDOList) {
      // Records that ValidReplacement(true) turns down are not stored at all.
      if (!r || !r->ValidReplacement(true)) continue;
      const TPeriodYardDutySessionTD* entry = r->fPeriodYardDutySession;
      const TYardDutySessionTD* session = entry ? entry->GetYardDutySession() : nullptr;
      const QString guid = r->GetGuid();
      // The timeline entry decides the family: with a session the record becomes a yard duty
      // replacement, otherwise, also without any entry, a period replacement. The continue at the
      // end of this branch keeps it from being stored in both.
      if (session) {
        const auto item = d.AddYardDutyReplacement(guid);
        // The GUID is given twice, as the key the item is added under and as its ID field.
        item.Set_YardDutyReplacementID(guid);
        item.Set_YardDutyCode(session->GetSessionCode());
        item.Set_PeriodCode(PeriodCodeOf(entry));
        item.Set_PeriodNo(PeriodNoOf(entry));
        item.Set_Precedes(session->GetPrecedes());
        item.Set_SessionNo(session->GetSessionNo());
        WriteReplacementValues(item, *r);
        item.Set_ActivityCode(r->fActivityCode);
        item.Set_ReferenceTeacherCode(r->GetTeacherCode());
        // Stores the ID of a related replacement as text, next to the record's own ID.
        item.Set_DuplicateReplacementID(r->GetDupReplacementId());
        StampAt(item, entry);
        continue;
      }
      const auto item = d.AddPeriodReplacement(guid);
      item.Set_PeriodReplacementID(guid);
      item.Set_RollClassCode(RollClassCodeOf(r->fClass));
      item.Set_ClassCode(ClassCodeOf(r->fClass));
      item.Set_ClassGroupRowID(TClassTD::GroupRowIDOf(r->fClass));
      item.Set_PeriodCode(PeriodCodeOf(entry));
      item.Set_PeriodNo(PeriodNoOf(entry));
      WriteReplacementValues(item, *r);
      item.Set_DuplicateReplacementID(r->GetDupReplacementId());
      item.Set_ActivityCode(r->fActivityCode);
      item.Set_ReferenceTeacherCode(r->GetTeacherCode());
      item.Set_IsComposites(r->GetIsComposite());
      StampAt(item, entry);
    }
}

// Used for both the timetabled and the replacing room, so the two codes of an item come from the
// same function and can be compared.
QString StatusIdOf(const TRoomStatusDO* status) { return status ? TRoomTD::StatusIdOf(status->Room()) : QString(); }

void WriteRoomReplacements(TDateCollection& d) {
  TRoomStatusList* rooms = RoomStatusList();
  // Starts an item with the period fields that both kinds of room replacement share. Without a
  // session the number is -1 here, while the teacher absences and available rooms store 0.
  const auto begin = [&d](const TRoomStatusDO* status) {
    const TPeriodYardDutySessionTD* entry = status->Session();
    const TYardDutySessionTD* session = entry ? entry->GetYardDutySession() : nullptr;
    const auto item = d.AddRoomReplacement();
    item.Set_PeriodCode(PeriodCodeOf(entry));
    item.Set_PeriodNo(PeriodNoOf(entry));
    item.Set_SessionNo(session ? session->GetSessionNo() : -1);
    return item;
  };
  // Kept apart from the start of the item because the class fields are set between the two. For a
  // plain period neither the yard duty code nor the precedes flag is set.
  const auto session = [](const auto& item, const TRoomStatusDO* status) {
    const TPeriodYardDutySessionTD* entry = status->Session();
    if (const TYardDutySessionTD* s = entry ? entry->GetYardDutySession() : nullptr) {
      item.Set_YardDutyCode(s->GetCode());
      item.Set_Precedes(s->GetPrecedes());
    }
  };
  if (rooms)
    for (const TRoomStatusDO* status : rooms->GetReplacments()) {
      const TPeriodYardDutySessionTD* entry = status->Session();
      // A replacement or note made for an activity concerns the room as a whole, so it gives one
      // item without a class. The continue then skips the classes of that status.
      if (status->fActivityExtraReplacement || !status->fActivityNote.isEmpty()) {
        const auto item = begin(status);
        session(item, status);
        if (status->fActivityExtraReplacement) item.Set_ReplacementRoomCode(StatusIdOf(status->fActivityExtraReplacement));
        item.Set_TimeframeOrderNo(OrderNoOf(entry));
        item.Set_TimetabledRoomCode(StatusIdOf(status));
        item.Set_Notes(status->fActivityNote);
        item.Set_IsComposite(false);
        Stamp(item);
        continue;
      }
      for (const TClassStatusDO* c : status->Classes().Values()) {
        // A class needs a replacement room or a note to be worth storing. Of three classes, one
        // with a new room, one with a note only and one with neither, two are written.
        if (!c || (!c->fReplacement && c->fNote.isEmpty())) continue;
        const auto item = begin(status);
        item.Set_ClassCode(ClassCodeOf(c->fClass));
        item.Set_ClassGroupRowID(TClassTD::GroupRowIDOf(c->fClass));
        session(item, status);
        // Set only if there is a new room, so a class that has just a note carries no replacement
        // code.
        if (c->fReplacement) item.Set_ReplacementRoomCode(StatusIdOf(c->fReplacement));
        item.Set_TimeframeOrderNo(OrderNoOf(entry));
        item.Set_TimetabledRoomCode(StatusIdOf(status));
        item.Set_Notes(c->fNote);
        item.Set_IsComposite(c->GetIsComposite());
        Stamp(item);
      }
    }
}

void WriteRoomEdits(TDateCollection& d) {
  if (TRoomEditDOList* edits = RoomEditDOList())
    for (const TRoomEditDO* e : *edits) {
      // An edit without a class has nothing to be applied to. The test also guards the direct call
      // to GroupRowID below.
      if (!e || !e->fClass) continue;
      const auto item = d.AddRoomEdit();
      item.Set_ClassCode(ClassCodeOf(e->fClass));
      item.Set_ClassGroupRowID(e->fClass->GroupRowID());
      item.Set_RollClassCode(RollClassCodeOf(e->fClass));
      item.Set_PeriodCode(PeriodCodeOf(e->fPeriodYardDutySession));
      item.Set_PeriodNo(PeriodNoOf(e->fPeriodYardDutySession));
      item.Set_ReplacementRoomCode(CodeOf(e->fAssignedRoom));
      StampAt(item, e->fPeriodYardDutySession);
    }
}

void WriteLessonCancellations(TDateCollection& d) {
  if (ClassCancellationDOList)
    for (const TClassCancellationDO* c : *ClassCancellationDOList) {
      if (!c || !c->fClass) continue;
      const auto item = d.AddLessonCancellation();
      item.Set_ClassCode(ClassCodeOf(c->fClass));
      item.Set_ClassGroupRowID(c->fClass->GroupRowID());
      item.Set_PeriodCode(CodeOf(c->fPeriod));
      item.Set_PeriodNo(c->fPeriod ? c->fPeriod->GetPeriodNo() : -1);
      item.Set_RollClassCode(RollClassCodeOf(c->fClass));
      if (c->fCancelReason) item.Set_CancelReasonID(c->fCancelReason->GetGuid());
      // A cancellation holds a period and no timeline entry, so the entry is looked up to find the
      // order number.
      StampAt(item, PeriodYardDutySessionFromPeriod(c->fPeriod));
    }
}

void WriteEmergencyTeacherUnavailables(TDateCollection& d) {
  if (EmergencyTeacherDOList)
    for (TBaseName* record : *EmergencyTeacherDOList) {
      const auto* teacher = static_cast<const TEmergencyTeacherDO*>(record);
      // Runs twice for each teacher, first over the available entries and then over the
      // unavailable ones, so both lists share one body and differ in the stored flag.
      for (const bool available : {true, false})
        for (const TPeriodYardDutySessionTD* entry :
             available ? teacher->_ListPeriodYardDutySessionAvailable : teacher->_ListPeriodYardDutySessionUnavailable) {
          if (!entry) continue;
          // Sessions and periods go to different families, which is why this writer has two
          // families in the table further down.
          if (const TYardDutySessionTD* session = entry->GetYardDutySession()) {
            const auto item = d.AddEmergencyTeacherYardDutyAvailable(teacher->GetGuid());
            item.Set_YardDutySessionCode(session->GetCode());
            item.Set_Precedes(session->GetPrecedes());
            item.Set_SessionNo(session->GetSessionNo());
            // The period number is stored for available sessions only; the unavailable ones leave
            // the element unset.
            if (available) item.Set_PeriodNo(PeriodNoOf(entry));
            item.Set_ArchiveTimetableReference(TimetablePath());
            item.Set_Available(available);
            item.Set_ArchiveErrorType(0);
            item.Set_TimeframeOrderNo(OrderNoOf(entry));
          } else {
            const auto item = d.AddEmergencyTeacherAvailable(teacher->GetGuid());
            item.Set_PeriodCode(PeriodCodeOf(entry));
            item.Set_Available(available);
            StampAt(item, entry);
          }
        }
    }
}

// An adjustment of the date with nothing to store is left out.
void WriteLoadAdjustments(TDateCollection& d) {
  // Teachers hold their adjustments for all dates in one list, so the entry's date is needed to
  // pick out those that belong here.
  const TDate date = DateOf(d);
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* record : teachers->Records()) {
      const TTeacherDO* t = AsTeacherDO(record);
      if (!t) continue;
      for (const TAdjustmentsDO* a : t->_ListAdjustmentsDO) {
        if (!a || a->fDate != date || (a->fUncounted == 0 && a->fCounted == 0 && a->fNote.isEmpty())) continue;
        const auto item = d.AddLoadAdjustment(t->GetCode());
        // The stored Load is the uncounted part of the adjustment and Count the counted part.
        item.Set_Load(a->fUncounted);
        item.Set_Count(a->fCounted);
        item.Set_Notes(a->fNote);
        // Stamped without a place in the timeline, since an adjustment belongs to the day and not
        // to one period.
        Stamp(item);
      }
    }
}

void WriteAttendenceChanges(TDateCollection& d) {
  // The changes hold their date as a QDate, so the entry's date is converted once here and not for
  // each record.
  const QDate date = DateFromDateValue(DateOf(d));
  if (TStudentTDList* students = StudentList())
    for (TStudentTD* student : students->Records()) {
      if (!student || !student->_ListAttendanceChanges) continue;
      for (const TStudentAttendanceChangeDO* c : *student->_ListAttendanceChanges) {
        if (!c || c->fDate != date) continue;
        const auto item = d.AddAttendenceChange(student->GetCode());
        item.Set_NormalPeriodCode(c->fPeriod ? c->fPeriod->GetName() : QString());
        item.Set_NormalRollClassCode(RollClassCodeOf(c->fClassNormal));
        item.Set_NormalClassCode(ClassCodeOf(c->fClassNormal));
        item.Set_NormalClassGroupRowID(TClassTD::GroupRowIDOf(c->fClassNormal));
        item.Set_NewRollClassCode(RollClassCodeOf(c->fClassNew));
        item.Set_NewClassCode(ClassCodeOf(c->fClassNew));
        item.Set_NewClassGroupRowID(TClassTD::GroupRowIDOf(c->fClassNew));
        StampAt(item, PeriodYardDutySessionFromPeriod(c->fPeriod));
      }
    }
}

// Tells whether the first loop of WriteClassCancellations may have stored this lesson already. A
// cancellation without a reason does not count, because that loop leaves it out too.
bool OwnCancellation(const TClassTD* AClass, const TPeriodTD* APeriod) {
  if (!ClassCancellationDOList) return false;
  for (const TClassCancellationDO* c : *ClassCancellationDOList)
    if (c && c->fClass == AClass && c->fPeriod == APeriod && c->fCancelReason) return true;
  return false;
}

// Which teachers lost which lessons and yard duties, for the teacher totals: the cancelled lessons that
// have a reason and a teacher, those a student activity cancels, then the cancelled yard duties.
void WriteClassCancellations(TDateCollection& d) {
  if (ClassCancellationDOList)
    for (const TClassCancellationDO* c : *ClassCancellationDOList) {
      // The reason is required for teacher totals, so this test is stricter than the one in
      // WriteLessonCancellations, which also stores lessons cancelled without one.
      if (!c || !c->fClass || !c->fCancelReason || !c->fPeriod) continue;
      const TTeacherTD* teacher = c->fClass->TeacherFromPeriod(c->fPeriod);
      if (!teacher) continue;
      const auto item = d.AddClassCancellation();
      item.Set_TeacherCode(teacher->GetCode());
      item.Set_ClassGroupRowID(c->fClass->GroupRowID());
      item.Set_TimeframeOrderNo(OrderNoOf(PeriodYardDutySessionFromPeriod(c->fPeriod)));
      item.Set_CancellationReasonID(c->fCancelReason->GetGuid());
    }
  // Lessons a student activity of the day cancels, unless a cancellation of their own was written.
  if (StudentActivityDOList && CalDO)
    for (TBaseName* record : *StudentActivityDOList) {
      auto* activity = static_cast<TStudentActivityDO*>(record);
      // Taken from the calendar and not from d, so d must be the entry of the active date for
      // these lessons to belong to it.
      const TDayActivityDO* day = activity->DayActivityObjFromDate(CalDO->GetActiveDate());
      if (!day) continue;
      for (const TPeriodYardDutySessionTD* entry : day->_ListPeriodYardDutySessions) {
        // Yard duty entries are passed over here, because only periods have lessons to cancel.
        const TPeriodTD* period = entry && !entry->GetYardDutySession() ? entry->GetPeriod() : nullptr;
        if (!period) continue;
        for (TClassTD* c : CancelledClassListFromStudentActivityAndPeriod(period, activity)) {
          const TTeacherTD* teacher = c ? c->TeacherFromPeriod(period) : nullptr;
          // Without this test, a lesson cancelled both by its own record and by an activity would
          // be counted twice against the teacher.
          if (!teacher || OwnCancellation(c, period)) continue;
          const auto item = d.AddClassCancellation();
          item.Set_TeacherCode(teacher->GetCode());
          item.Set_ClassGroupRowID(c->GroupRowID());
          item.Set_TimeframeOrderNo(OrderNoOf(entry));
          // Marks the item as coming from an activity. The items of the first loop leave this
          // field unset.
          item.Set_ActivityCode(activity->GetCode());
          item.Set_CancellationReasonID(GuidOf(activity->fCancelReason));
        }
      }
    }
  if (YardDutyCancellationDOList)
    for (const TYardDutyCancellationDO* c : *YardDutyCancellationDOList) {
      const TYardDutyTD* duty = c ? c->fYardDuty : nullptr;
      if (!duty || !duty->GetYardDutySession()) continue;
      const auto item = d.AddClassCancellation();
      // Unlike the lessons above, a yard duty is stored without a teacher too, with an empty code.
      item.Set_TeacherCode(CodeOf(duty->GetTeacher()));
      item.Set_YardDutyCode(duty->GetYardDutySession()->GetCode());
      item.Set_TimeframeOrderNo(OrderNoOf(PeriodYardDutyObjFromYardDutySessionObjInDAYList(duty->GetYardDutySession())));
      if (c->fCancelReason) item.Set_CancellationReasonID(c->fCancelReason->GetGuid());
    }
}

// The records kept aside now refer to their copies, the last items of their families in the new entry.
template <class TRecord>
void Repoint(QList<TRecord>& archived, const TDateCollection& d, TDODateFamily family) {
  // Relies on Write having put the kept records behind the model's own, and on CopyDateFamilies
  // having kept that order.
  const TDOFamilyInfo& info = DODateFamilyInfo(family);
  const TXMLBoundCollection collection(d.DateRef().Node(), info.collection, info.item);
  // With 7 items in the family and 3 kept records, first is 4 and the records take the items 4, 5
  // and 6. If the family holds fewer items than there are kept records, first is negative and the
  // loop does not run.
  const int first = collection.Count() - int(archived.size());
  for (int i = 0; i < archived.size() && first >= 0; ++i) archived[i] = TRecord(collection.GetNode(first + i));
}

// A date family with the stored records a read kept aside for it.
struct TKeptFamily {
  TDODateFamily family;
  // Plain function pointers, so that families with different record types can stand in one
  // constant table.
  void (*append)(TDateCollection&, TDODateFamily);
  void (*repoint)(const TDateCollection&, TDODateFamily);
};

// The template argument is a pointer to the archive manager's list. It is part of the type and not
// captured, which is what lets the lambdas turn into function pointers. The manager is asked for
// when they run, not when the table is built.
template <auto kList>
constexpr TKeptFamily Kept(TDODateFamily family) {
  return {family, [](TDateCollection& d, TDODateFamily f) { AppendArchived(d, f, ArchiveManager().*kList); },
          [](const TDateCollection& d, TDODateFamily f) { Repoint(ArchiveManager().*kList, d, f); }};
}

using A = TArchiveManager;
using F = TDODateFamily;
// The families for which a read may keep records aside. A family named by a date writer but
// missing here would be saved without its kept records, and they would be lost when the entry is
// replaced.
constexpr TKeptFamily kKeptFamilies[] = {
    Kept<&A::fTeacherAbsences>(F::TeacherAbsences),
    Kept<&A::fRoomAvailables>(F::RoomAvailables),
    Kept<&A::fYardDutyCancellations>(F::YardDutyCancellations),
    Kept<&A::fPeriodReplacements>(F::PeriodReplacements),
    Kept<&A::fYardDutyReplacements>(F::YardDutyReplacements),
    Kept<&A::fRoomReplacements>(F::RoomReplacements),
    Kept<&A::fRoomEdits>(F::RoomEdits),
    Kept<&A::fLessonCancellations>(F::LessonCancellations),
    Kept<&A::fEmergencyTeacherAvailables>(F::EmergencyTeacherAvailables),
    Kept<&A::fEmergencyTeacherYardDutyAvailables>(F::EmergencyTeacherYardDutyAvailables),
    Kept<&A::fLoadAdjustments>(F::LoadAdjustments),
    Kept<&A::fAttendenceChanges>(F::AttendenceChanges),
};

// One writer of the date's entry: the items it writes from the model, then the families whose kept
// records follow them, in that order. The same families are what its change test compares.
struct TDateWriter {
  void (*model)(TDateCollection&);
  TDODateFamily families[2];
  // How many of the two places count. An unfilled place is zero and could equal a real family, so
  // the count must match the list or the kept records of a wrong family would be added.
  int familyCount;
};

constexpr TDateWriter kTeacherAbsences{WriteTeacherAbsences, {F::TeacherAbsences}, 1};
constexpr TDateWriter kRoomAvailable{WriteRoomAvailable, {F::RoomAvailables}, 1};
constexpr TDateWriter kYardDutyCancellations{WriteYardDutyCancellations, {F::YardDutyCancellations}, 1};
// One model function fills both families, so their kept records are added and compared together.
constexpr TDateWriter kReplacements{WritePeriodAndYardDutyReplacements,
                                    {F::PeriodReplacements, F::YardDutyReplacements}, 2};
constexpr TDateWriter kRoomReplacements{WriteRoomReplacements, {F::RoomReplacements}, 1};
constexpr TDateWriter kRoomEdits{WriteRoomEdits, {F::RoomEdits}, 1};
constexpr TDateWriter kLessonCancellations{WriteLessonCancellations, {F::LessonCancellations}, 1};
constexpr TDateWriter kEmergencyTeachers{WriteEmergencyTeacherUnavailables,
                                         {F::EmergencyTeacherAvailables, F::EmergencyTeacherYardDutyAvailables}, 2};
constexpr TDateWriter kLoadAdjustments{WriteLoadAdjustments, {F::LoadAdjustments}, 1};
constexpr TDateWriter kAttendenceChanges{WriteAttendenceChanges, {F::AttendenceChanges}, 1};
// Has no kept records and names no family, so nothing follows the model's items. It also has no
// change test, since its content is worked out from the other records.
constexpr TDateWriter kClassCancellations{WriteClassCancellations, {}, 0};

// The model's items come first and the kept ones after them, an order that Repoint depends on. The
// function only adds, so the families in d have to be empty beforehand.
bool Write(TDateCollection& d, const TDateWriter& writer) {
  writer.model(d);
  for (int i = 0; i < writer.familyCount; ++i)
    for (const TKeptFamily& kept : kKeptFamilies)
      if (kept.family == writer.families[i]) kept.append(d, kept.family);
  return true;
}

// The date writers in writing order; the class cancellations' result does not count.
constexpr const TDateWriter* kDateWriters[] = {&kTeacherAbsences,     &kRoomAvailable,     &kYardDutyCancellations,
                                               &kReplacements,        &kRoomReplacements,  &kRoomEdits,
                                               &kLessonCancellations, &kEmergencyTeachers, &kLoadAdjustments,
                                               &kAttendenceChanges};

// Goes through the table until one writer reports failure. An exception is not caught here and
// passes on to SaveData.
bool WriteDate(TDateCollection& d) {
  bool ok = true;
  for (const TDateWriter* writer : kDateWriters)
    if (ok) ok = Write(d, *writer);
  // Called outside the loop, because its result must not decide whether the date is saved.
  Write(d, kClassCancellations);
  return ok;
}

// Has the same signature as the next function, so either can be handed to CanonicalItem. This one
// compares each field a writer writes and is used for the cycle dates.
bool WrittenField(const TDOFamilyInfo& info, int field) { return info.writing[field] == TDOWriting::Written; }

// The elements a save writes again from the timetable or anew, which say nothing of the day's records.
bool Compared(const TDOFamilyInfo& info, int field) {
  if (info.writing[field] != TDOWriting::Written) return false;
  const char* name = info.fields[field].element;
  // A record may get a new GUID each time it is written, so comparing it would report a change
  // where there is none. The element is null for families that have no such ID.
  if (info.guidElement && qstrcmp(name, info.guidElement) == 0) return false;
  for (const char* derived : {"ArchiveTimetableReference", "PeriodNo", "TimeframeOrderNo", "IsYardDuty"})
    if (qstrcmp(name, derived) == 0) return false;
  return true;
}

// One item as one text of the compared fields, a missing element told apart from any value.
QString CanonicalItem(const TXMLElement& node, const TDOFamilyInfo& info, bool (*compared)(const TDOFamilyInfo&, int)) {
  QString text;
  const TXMLBoundNode bound(node);
  for (int i = 0; i < info.fieldCount; ++i) {
    if (!compared(info, i)) continue;
    // The placeholder character stands for a missing element, so that it does not compare equal to
    // one with an empty text.
    text += node.HasChildElement(info.fields[i].element) ? DOFieldText(bound, info.fields[i]) : QStringLiteral("\x02");
    // The separator ends each field. Without it the values "ab" and "c" would give the same text
    // as "a" and "bc".
    text += QChar(0x1f);
  }
  return text;
}

QStringList CanonicalFamily(const TXMLElement& parent, const TDOFamilyInfo& info,
                            bool (*compared)(const TDOFamilyInfo&, int)) {
  QStringList items;
  const TXMLBoundCollection collection(parent, info.collection, info.item);
  const int count = collection.Count();
  items.reserve(count);
  for (int i = 0; i < count; ++i) items.append(CanonicalItem(collection.GetNode(i), info, compared));
  // Sorted on both sides, so the order of the items makes no difference. Duplicates stay in the
  // list, so two equal items against one are still seen as a change.
  items.sort();
  return items;
}

// The stored entry's families against the writer's in a scratch entry, item for item in any order.
// Anything that cannot be compared counts as a difference.
bool DateFamiliesDiffer(TDateCollection* stored, const TDateWriter& writer) {
  // With no entry stored for the date there is nothing to compare, and the answer is that a save
  // is needed. Callers may therefore pass null.
  if (!stored || stored->DateRef().IsNull()) return true;
  try {
    TDODataModelMapper scratch;
    // The scratch entry gets the date of the stored one, because the load adjustments and
    // attendance changes are picked by the date of the entry they are written into.
    const std::shared_ptr<TDateCollection> written = scratch.AddDate(DODateKey(stored->DateRef().Get_Date()),
                                                                     stored->DateRef().Get_Date());
    // Goes through Write and not the model function alone, so the kept records are included. They
    // are part of the stored entry and would otherwise look as if they had been deleted.
    Write(*written, writer);
    for (int f = 0; f < writer.familyCount; ++f) {
      const TDOFamilyInfo& info = DODateFamilyInfo(writer.families[f]);
      // Uses Compared, so new GUIDs, timetable references and changed order numbers do not count
      // as edits.
      if (CanonicalFamily(stored->DateRef().Node(), info, Compared) !=
          CanonicalFamily(written->DateRef().Node(), info, Compared))
        return true;
    }
    return false;
  } catch (...) {
    return true;
  }
}

// Copies every family of a written entry into another, item by item, field by field.
void CopyDateFamilies(const TDateCollection& from, const TDateCollection& to) {
  // Walks the whole table of date families, so it also copies the class cancellations, which have
  // no kept records.
  for (int f = 0; f < kDODateFamilyCount; ++f) {
    const TDOFamilyInfo& info = kDODateFamilies[f];
    const TXMLBoundCollection source(from.DateRef().Node(), info.collection, info.item);
    const TXMLBoundCollection target(to.DateRef().Node(), info.collection, info.item);
    for (int i = 0; i < source.Count(); ++i) {
      const TXMLElement item = source.GetNode(i), copy = target.AddNode();
      for (int k = 0; k < info.fieldCount; ++k) {
        QString text;
        // As in AppendArchived, an element without text in the source is not created in the copy.
        if (item.ChildText(info.fields[k].element, &text) == TXMLTextState::Text)
          copy.SetChildText(info.fields[k].element, text);
      }
    }
  }
}

void RepointArchives(const TDateCollection& d) {
  for (const TKeptFamily& kept : kKeptFamilies) kept.repoint(d, kept.family);
}

// A written record that the stored entry already holds keeps the identity it was stored with, so that
// saving what was read writes the same file again.
void KeepStoredIdentities(const TDateCollection& written, const TDateCollection* stored) {
  // A date saved for the first time has no identities to keep.
  if (!stored || stored->DateRef().IsNull()) return;
  for (int f = 0; f < kDODateFamilyCount; ++f) {
    const TDOFamilyInfo& info = kDODateFamilies[f];
    // Families without an ID element have nothing to carry over.
    if (!info.guidElement) continue;
    const TXMLBoundCollection before(stored->DateRef().Node(), info.collection, info.item);
    const TXMLBoundCollection after(written.DateRef().Node(), info.collection, info.item);
    const auto idOf = [&info](const TXMLElement& item) {
      QString id;
      item.ChildText(info.guidElement, &id);
      return id;
    };
    // IDs that are already in use in the new entry, such as those of the kept records, which are
    // copied with their identity. They must not be given out a second time.
    QSet<QString> taken;
    for (int i = 0; i < after.Count(); ++i) taken.insert(idOf(after.GetNode(i)));
    // The remaining stored IDs, filed under the text of their record without its ID. A list for
    // each text, because several records can be equal in all compared fields.
    QHash<QString, QStringList> free;
    for (int i = 0; i < before.Count(); ++i) {
      const QString id = idOf(before.GetNode(i));
      if (!id.isEmpty() && !taken.contains(id)) free[CanonicalItem(before.GetNode(i), info, Compared)].append(id);
    }
    for (int i = 0; i < after.Count() && !free.isEmpty(); ++i) {
      const auto found = free.find(CanonicalItem(after.GetNode(i), info, Compared));
      // No stored record looks like this one, or the IDs of those that did have been used up. The
      // item then keeps its new ID.
      if (found == free.end() || found->isEmpty()) continue;
      // Takes the ID out of the list, so it is used once. With two equal stored records X and Y
      // and three equal written ones, the first gets X, the second Y, and the third keeps its own.
      after.GetNode(i).SetChildText(info.guidElement, found->takeFirst());
    }
  }
}

// Replaces the date's entry by one written from the model, last in "Dates". The entry is written aside
// first: the records kept aside live in the entry it replaces.
bool SaveActiveDate(double date) {
  TDODataModelMapper scratch;
  const QString key = DODateKey(date);
  const std::shared_ptr<TDateCollection> written = scratch.AddDate(key, date);
  // Leaves before the held document is touched, so a failure here keeps the stored entry as it
  // was.
  if (!WriteDate(*written)) return false;
  // Must come before AddDate, which puts a new entry in the place of the one whose IDs are read
  // here.
  KeepStoredIdentities(*written, Mapper().GetDateMapper().Value(key).get());
  const std::shared_ptr<TDateCollection> entry = Mapper().AddDate(key, date);
  const TDayTD* day = CalDO ? CalDO->ActiveDay() : nullptr;
  // The day comes from the calendar's active day, so the date passed in is expected to be the
  // active one. Without an active day an empty code is stored.
  entry->DateRef().Set_Day(day ? day->GetCode() : QString());
  CopyDateFamilies(*written, *entry);
  // From here on the archive manager's records refer to the new entry. Until this point they refer
  // to the old one, or the next save would read its kept records from nodes no longer in the
  // document.
  RepointArchives(*entry);
  // Comes last, when the nodes of the entry are complete.
  entry->LoadXMLData();
  return true;
}

}  // namespace

// The members for one date answer false for a null entry. They add to the entry without clearing
// it, so a second call on the same one would store the records twice. SaveData does not use them
// but goes through SaveActiveDate.
bool TSaveDOControl::SaveTeacherAbsences(TDateCollection* d) { return d && Write(*d, kTeacherAbsences); }
bool TSaveDOControl::SaveRoomAvailable(TDateCollection* d) { return d && Write(*d, kRoomAvailable); }
bool TSaveDOControl::SaveYardDutyCancellations(TDateCollection* d) { return d && Write(*d, kYardDutyCancellations); }
bool TSaveDOControl::SavePeriodAndYardDutyReplacements(TDateCollection* d) { return d && Write(*d, kReplacements); }
bool TSaveDOControl::SaveRoomReplacements(TDateCollection* d) { return d && Write(*d, kRoomReplacements); }
bool TSaveDOControl::SaveRoomEdits(TDateCollection* d) { return d && Write(*d, kRoomEdits); }
bool TSaveDOControl::SaveLessonCancellations(TDateCollection* d) { return d && Write(*d, kLessonCancellations); }
bool TSaveDOControl::SaveEmergencyTeacherUnavailables(TDateCollection* d) { return d && Write(*d, kEmergencyTeachers); }
bool TSaveDOControl::SaveLoadAdjustments(TDateCollection* d) { return d && Write(*d, kLoadAdjustments); }
bool TSaveDOControl::SaveAttendenceChanges(TDateCollection* d) { return d && Write(*d, kAttendenceChanges); }
bool TSaveDOControl::SaveClassCancellations(TDateCollection* d) { return d && Write(*d, kClassCancellations); }

// The change tests for one date. A null entry gives true, since a date that is not stored has to
// be saved.
bool IfSaveAttendenceChanges(TDateCollection* d) { return DateFamiliesDiffer(d, kAttendenceChanges); }
bool IfSaveTeacherAbsences(TDateCollection* d) { return DateFamiliesDiffer(d, kTeacherAbsences); }
bool IfSaveEmergencyTeacherUnavailables(TDateCollection* d) { return DateFamiliesDiffer(d, kEmergencyTeachers); }
bool IfSavePeriodAndYardDutyReplacements(TDateCollection* d) { return DateFamiliesDiffer(d, kReplacements); }
bool IfSaveRoomReplacements(TDateCollection* d) { return DateFamiliesDiffer(d, kRoomReplacements); }
bool IfSaveRoomEdits(TDateCollection* d) { return DateFamiliesDiffer(d, kRoomEdits); }
bool IfSaveRoomAvailable(TDateCollection* d) { return DateFamiliesDiffer(d, kRoomAvailable); }
bool IfSaveLessonCancellations(TDateCollection* d) { return DateFamiliesDiffer(d, kLessonCancellations); }
bool IfSaveYardDutyCancellations(TDateCollection* d) { return DateFamiliesDiffer(d, kYardDutyCancellations); }
bool IfSaveLoadAdjustments(TDateCollection* d) { return DateFamiliesDiffer(d, kLoadAdjustments); }

bool TSaveDOControl::SaveCycleDates() { return WriteCycleDates(Mapper()); }
bool TSaveDOControl::SaveTeacherArchives() { return WriteTeacherArchives(Mapper()); }

// Fills the held document step by step and writes it to filePath only if each step succeeded. The
// date is the one whose entry is replaced; the entries of other dates are not rewritten.
bool TSaveDOControl::SaveData(const QString& filePath, double date) {
  if (gSaveActive) return false;
  // Created after the test above. In the other order, a refused call would clear the flag on its
  // way out while the first save was still running.
  TSaveGuard guard;
  ModalService::TBusyCursor busy;
  bool ok = true;
  try {
    // Prepared afresh for this save, so that the available rooms are written from the present
    // state and not from a cache left by an earlier change test.
    if (TRoomStatusList* rooms = RoomStatusList()) rooms->PrepareSavingsCache();
    // Once a step has returned false the remaining ones are skipped, though each is still passed
    // in. The steps take no arguments, which is why the date's entry is called separately below.
    const auto run = [&ok](bool (*writer)()) {
      if (ok) ok = writer();
    };
    run(SaveCalendarSettings);
    run(SaveTimetableDays);
    run(SaveCycleDates);
    run(SaveTeacherAbsenceReasons);
    run(SaveRoomAvailabilityReasons);
    run(SaveUnsupervisedClasses);
    run(SaveLessonCancelReasons);
    run(SaveEmergencyTeachers);
    run(SaveNotices);
    run(SaveTeacherArchives);
    run(SaveStatisticsFiles);
    run(SaveValidationPeriods);
    if (ok) ok = SaveActiveDate(date);
    run(SaveBulletins);
    run(SaveCalendarActivities);
    run(SaveTeacherDetails);
    // The file is the last step, so a failed writer leaves the file on disk as it was.
    ok = ok && Mapper().Save(filePath);
  } catch (...) {
    // The message is shown for an exception only. A writer or a file save that returns false ends
    // the call without one, and the caller learns of it from the result.
    ShowError(kTDSaveError);
    ok = false;
  }
  if (!ok) {
    // The held document is now the model's, not the file's: the changes stay marked as unsaved.
    if (Project) Project->fDataHasChangedDO = true;
    return false;
  }
  // What follows runs only after the file has been written. Done earlier, a failed save would lose
  // the record of what had changed.
  TReadDOControl::ResetDataChanges();
  TReadDOControl::ResetDateChanges();
  ClearObsoleteDates();
  // Comes after the obsolete dates are gone from the held document, so the statistics are loaded
  // without them.
  ReloadTeacherStatistics(Mapper());
  if (Project) Project->fDataHasChangedDO = false;
  return true;
}

// ---- the change test -------------------------------------------------------------------------------------

bool IfSaveCalendarSettings() {
  // Compares chosen settings and not the whole element, so it does not go through FamilyDiffers.
  try {
    TDODataModelMapper scratch;
    WriteCalendarSettings(scratch);
    const IXMLSettings stored = Mapper().GetDailyOrganiserDataModel().Get_Settings();
    const IXMLSettings written = scratch.GetDailyOrganiserDataModel().Get_Settings();
    // A document without settings needs a save, whatever the model holds.
    if (stored.IsNull()) return true;
    // The calendar's shape reaches the file with any save; the end date, the captions and the active date
    // are what the calendar screens change.
    using S = IXMLSettings;
    // The six fields that count. A change of the start date or of the weekdays used does not make
    // this test answer yes on its own.
    for (int field : {S::f_FinishDate, S::f_EmergencyTeacherSpareFieldName1, S::f_EmergencyTeacherSpareFieldName2,
                      S::f_EmergencyTeacherSpareFieldName3, S::f_EmergencyTeacherName, S::f_ActiveDate})
      if (DOFieldText(stored, S::kFields[field]) != DOFieldText(written, S::kFields[field])) return true;
    return false;
  } catch (...) {
    return true;
  }
}

// The sort flag is asked first, as it spares building a scratch document. The other tests with a
// flag do the same.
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
// Through its writer this test consolidates the live list of emergency teachers, so it is not free
// of side effects.
bool IfSaveEmergencyTeachers() {
  return SortChanged(EmergencyTeacherDOList) || FamilyDiffers(TDOFamily::EmergencyTeachers, WriteEmergencyTeachers);
}
bool IfSaveUnsupervisedClasses() { return FamilyDiffers(TDOFamily::UnsupervisedClasses, WriteUnsupervisedClasses); }
bool IfSaveBulletins() { return FamilyDiffers(TDOFamily::Bulletins, WriteBulletins); }
bool IfSaveStatisticsFiles() { return FamilyDiffers(TDOFamily::StatisticsFiles, WriteStatisticsFiles); }
// The timeline was checked against the stored one when the date was read; only a file without one differs.
bool IfSaveValidationPeriods() {
  // Does not compare entries: the answer is yes only when a timeline is loaded and the document
  // holds no validation period at all.
  return PeriodYardDutySessionList() && Mapper().GetDailyOrganiserDataModel().Get_ValidationPeriods().Count() == 0;
}

bool IfSaveCycleDates() {
  try {
    TDODataModelMapper scratch;
    WriteCycleDates(scratch);
    const TDOFamilyInfo& info = DOFamilyInfo(TDOFamily::CycleDates);
    // Describes the nested DateDay element as if it were a family, so that CanonicalItem can read
    // it. Only its fields, their writing kinds and their count are used for that.
    static constexpr TDOFamilyInfo kDateDay{"DateDay", "DateDay", 0, nullptr, nullptr, TDOIndexKind::Simple,
                                            TDOAddForm::Text, IXMLDateAndDay::kFields, IXMLDateAndDay::kWriting,
                                            IXMLDateAndDay::kFieldCount};
    const auto canonical = [&info](const TXMLElement& root) {
      QStringList items;
      const TXMLBoundCollection collection(root, info.collection, info.item);
      for (int i = 0; i < collection.Count(); ++i) {
        const TXMLElement item = collection.GetNode(i);
        // The item's own fields and those of its DateDay are joined into one text. Without the
        // second part, a changed day or cycle number of a day set by hand would not be noticed.
        items.append(CanonicalItem(item, info, WrittenField) + CanonicalItem(item.ChildElement("DateDay"), kDateDay, WrittenField));
      }
      // Sorted, so cycle dates listed in a different order do not count as a change.
      items.sort();
      return items;
    };
    return canonical(Mapper().GetDailyOrganiserDataModel().Node()) != canonical(scratch.GetDailyOrganiserDataModel().Node());
  } catch (...) {
    return true;
  }
}
bool IfSaveTeacherArchives() { return FamilyDiffers(TDOFamily::TeacherArchives, WriteTeacherArchives); }
bool IfSaveCalendarActivities() {
  // Any of the four flags is enough, because the lists are stored together.
  if (SortChanged(TeacherActivityDOList) || SortChanged(StudentActivityDOList) || SortChanged(RoomActivityDOList) ||
      SortChanged(EmergencyTeacherActivityDOList))
    return true;
  try {
    TDODataModelMapper scratch;
    // Writes into a scratch document, so the archive manager's list of kept students is left alone
    // and still refers to the held one.
    WriteCalendarActivities(scratch);
    // Kept students are written with their key and student alone.
    const auto compared = [](const TDOFamilyInfo& info, int field) {
      // The error type is set to 0 for the model's students but not for the kept ones. Compared,
      // it would report a change as soon as a kept student was read with one.
      return Compared(info, field) && qstrcmp(info.fields[field].element, "ArchiveErrorType") != 0;
    };
    for (TDOFamily family : kActivityFamilies) {
      const TDOFamilyInfo& info = DOFamilyInfo(family);
      if (CanonicalFamily(Mapper().GetDailyOrganiserDataModel().Node(), info, compared) !=
          CanonicalFamily(scratch.GetDailyOrganiserDataModel().Node(), info, compared))
        return true;
    }
    return false;
  } catch (...) {
    return true;
  }
}

// The single question asked before a file is left: whether the model holds anything the document
// does not. Cheap answers come first, then the whole-document families, then the active date.
bool IfSave() {
  // Without a calendar there is no daily data, and so nothing to save.
  if (!CalDO) return false;
  // The test of the available rooms reads this cache, so it is brought up to date before the
  // comparisons.
  if (TRoomStatusList* rooms = RoomStatusList()) rooms->PrepareSavingsCache();
  // A change already marked, or a date waiting to be cleared, decides the matter without a
  // comparison.
  if ((Project && Project->fDataHasChangedDO) || !TSaveDOControl::DateClearList().isEmpty()) return true;
  if (IfSaveCalendarSettings() || IfSaveCycleDates() || IfSaveCalendarActivities() || IfSaveTeacherAbsenceReasons() ||
      IfSaveRoomAvailabilityReasons() || IfSaveLessonCancelReasons() || IfSaveUnsupervisedClasses() ||
      IfSaveEmergencyTeachers() || IfSaveNotices() || IfSaveBulletins() || IfSaveTeacherArchives() ||
      IfSaveTeacherDetails() || IfSaveStatisticsFiles() || IfSaveValidationPeriods())
    return true;
  // Borrowed from the mapper, which goes on owning the entry. The tests below only read it.
  TDateCollection* d = Mapper().GetDateMapper().Value(DODateKey(CalDO->GetActiveDate())).get();
  // The active date has never been stored, so it has to be.
  if (!d) return true;
  return IfSaveAttendenceChanges(d) || IfSaveTeacherAbsences(d) || IfSaveEmergencyTeacherUnavailables(d) ||
         IfSavePeriodAndYardDutyReplacements(d) || IfSaveRoomReplacements(d) || IfSaveRoomEdits(d) ||
         IfSaveRoomAvailable(d) || IfSaveLessonCancellations(d) || IfSaveYardDutyCancellations(d) ||
         IfSaveLoadAdjustments(d);
}

namespace {

// The change test's answers for the developer's save test.
class TDailyFileSavePredicates : public TDailySavePredicates {
 public:
  // The leading :: is needed in these overrides. Without it the name would find the member itself,
  // and the call would never end.
  bool IfSaveCalendarSettings() override { return ::IfSaveCalendarSettings(); }
  bool IfSaveCycleDates() override { return ::IfSaveCycleDates(); }
  bool IfSaveCalendarActivities() override { return ::IfSaveCalendarActivities(); }
  bool IfSaveTeacherAbsenceReasons() override { return ::IfSaveTeacherAbsenceReasons(); }
  bool IfSaveLessonCancelReasons() override { return ::IfSaveLessonCancelReasons(); }
  bool IfSaveRoomAvailabilityReasons() override { return ::IfSaveRoomAvailabilityReasons(); }
  bool IfSaveEmergencyTeachers() override { return ::IfSaveEmergencyTeachers(); }
  bool IfSaveTeacherDetails() override { return ::IfSaveTeacherDetails(); }
  bool IfSaveTeacherArchives() override { return ::IfSaveTeacherArchives(); }
  bool IfSaveNotices() override { return ::IfSaveNotices(); }
  bool IfSaveStatisticsFiles() override { return ::IfSaveStatisticsFiles(); }
  // The entry still belongs to the mapper, so the caller must not delete it or hold it across a
  // save that replaces it. It is null when the date is not stored.
  TDateCollection* StoredDate(int ADate) override { return Mapper().GetDateMapper().Value(DODateKey(ADate)).get(); }
  bool IfSaveAttendenceChanges(TDateCollection* d) override { return ::IfSaveAttendenceChanges(d); }
  bool IfSaveTeacherAbsences(TDateCollection* d) override { return ::IfSaveTeacherAbsences(d); }
  bool IfSaveLessonCancellations(TDateCollection* d) override { return ::IfSaveLessonCancellations(d); }
  bool IfSaveYardDutyCancellations(TDateCollection* d) override { return ::IfSaveYardDutyCancellations(d); }
  bool IfSaveEmergencyTeacherUnavailables(TDateCollection* d) override {
    return ::IfSaveEmergencyTeacherUnavailables(d);
  }
  bool IfSaveLoadAdjustments(TDateCollection* d) override { return ::IfSaveLoadAdjustments(d); }
  bool IfSaveRoomEdits(TDateCollection* d) override { return ::IfSaveRoomEdits(d); }
  bool IfSaveRoomAvailable(TDateCollection* d) override { return ::IfSaveRoomAvailable(d); }
  bool IfSaveRoomReplacements(TDateCollection* d) override { return ::IfSaveRoomReplacements(d); }
  bool IfSavePeriodAndYardDutyReplacements(TDateCollection* d) override {
    return ::IfSavePeriodAndYardDutyReplacements(d);
  }
};

}  // namespace

void InstallDailySavePredicates() {
  // Static, because the registration keeps a pointer to it, which has to stay valid after this
  // function returns. Calling the function again registers the same object.
  static TDailyFileSavePredicates predicates;
  RegisterDailySavePredicates(&predicates);
}

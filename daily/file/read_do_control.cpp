/*
 * Fills the module's model from an open daily document, in two stages. Opening a file finds the
 * published timetable folder and reads the families that hold for the whole file, then loads a
 * first date through SetDateData. Loading a date puts that date's timetable in place first, then
 * matches the stored records by number, code or GUID against its teachers, classes, rooms and
 * periods. Many records that no longer match go to the archive manager's lists with a reason. The
 * daily module and the staff viewer share the readers, which choose their lists by the project's
 * current module.
 */
#include "daily/file/read_do_control.h"

#include <memory>

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "daily/file/archive_manager.h"
#include "daily/file/open_do.h"
#include "daily/file/timetable_reference_list.h"
#include "files/xml/record_check.h"
#include "files/xml/xml_values.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/class_composite_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/day_list/published_days.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/xml_errors.h"
#include "platform/system_info.h"
#include "platform/modal_service.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "core/progress.h"

using namespace DailyXML;

namespace {

// The lists of the module being read: the staff viewer's own, else the daily module's.
bool InViewer() { return Project && Project->GetModule() == QV; }
// The choice is made anew at each call, so a list fetched before a change of module belongs to the
// old one. With no project the daily list is taken. The result can be null, which is why the
// readers test a list before they fill it.
template <class T>
T* Pick(T* ADaily, T* AViewer) {
  return InViewer() ? AViewer : ADaily;
}
TMiscDO* ModuleMisc() { return Pick(MiscDO, MiscDOQV); }
TDayTDList* ModuleDays() { return Pick(DayDOList, DayQVList); }
TAbsenceReasonDOList* ModuleAbsenceReasons() { return Pick(AbsenceReasonDOList, AbsenceReasonQVList); }
TCancelReasonDOList* ModuleCancelReasons() { return Pick(CancelReasonDOList, CancelReasonQVList); }
TRoomAvailabilityReasonDOList* ModuleRoomAvailabilityReasons() {
  return Pick(RoomAvailabilityReasonDOList, RoomAvailabilityReasonQVList);
}
TBulletinDOList* ModuleBulletins() { return Pick(BulletinDOList, BulletinQVList); }
TEmergencyTeacherDOList* ModuleEmergencyTeachers() { return Pick(EmergencyTeacherDOList, EmergencyTeacherQVList); }
TPreviousTeacherDOList* ModulePreviousTeachers() { return Pick(PreviousTeacherDOList, PreviousTeacherQVList); }
TTeacherActivityDOList* ModuleTeacherActivities() { return Pick(TeacherActivityDOList, TeacherActivityQVList); }
TStudentActivityDOList* ModuleStudentActivities() { return Pick(StudentActivityDOList, StudentActivityQVList); }
TRoomActivityDOList* ModuleRoomActivities() { return Pick(RoomActivityDOList, RoomActivityQVList); }
TEmergencyTeacherActivityDOList* ModuleEmergencyTeacherActivities() {
  return Pick(EmergencyTeacherActivityDOList, EmergencyTeacherActivityQVList);
}
TTeacherReplacementDOList* ModuleTeacherReplacements() {
  return Pick(TeacherReplacementDOList, TeacherReplacementQVList);
}
TClassCancellationDOList* ModuleClassCancellations() { return Pick(ClassCancellationDOList, ClassCancellationQVList); }
TYardDutyCancellationDOList* ModuleYardDutyCancellations() {
  return Pick(YardDutyCancellationDOList, YardDutyCancellationQVList);
}
TUnsupervisedClassDOList* ModuleUnsupervisedClasses() {
  return Pick(UnsupervisedClassDOList, UnsupervisedClassQVList);
}
TRoomEditDOList* ModuleRoomEdits() { return InViewer() ? RoomEditList() : RoomEditDOList(); }

void ShowPlain(const QString& text) { ModalService::Message(TMsgDlgType::mtCustom, text, mbOK, mbOK); }

// A stored date as a day number; a value no date can hold (out of range, not a number) is no date.
int DayNumber(double value) {
  // The fraction, a time of day, is cut off: 46027.75 gives 46027. The range is tested before the
  // cast, because converting a double that does not fit an int is undefined; not-a-number fails
  // both comparisons and gives 0.
  return value >= XMLValue::kFirstSerialDay && value <= XMLValue::kLastSerialDay ? int(value) : 0;
}

constexpr int kMaxCalendarDays = 365;  // the end date is at most this many days after the start date
constexpr int kMaxAdditional = 999;    // additional teachers or rooms of one day

TDODataModelMapper& Mapper() { return DODataModelMapper(); }
IXMLDailyOrganiserData Document() { return Mapper().GetDailyOrganiserDataModel(); }

// The items of a keyed family in the order the mapper filed them.
template <class C, class F>
void Walk(const C& collection, F visit) {
  // Some families are filed as lists under a key, others as single items; the test at compile time
  // picks the walk that the collection offers. Grouped families are visited list by list, so their
  // items need not come in the order of the file. The visitor's result is ignored, and it cannot
  // end the walk early.
  if constexpr (requires { collection.ForEachList(visit); }) {
    collection.ForEachList([&](const auto& list) {
      for (const auto& item : list) visit(item);
    });
  } else {
    collection.ForEachItem(visit);
  }
}

// Gives null for an empty code, for a code the loaded timetable does not hold, and while no
// timetable is loaded. The result belongs to the date's timetable and must not be kept beyond it.
TTeacherDO* TimetableTeacher(const QString& code) {
  if (code.isEmpty() || !TeacherList()) return nullptr;
  return AsTeacherDO(TeacherList()->ItemFromCode(code));
}

TRoomTD* TimetableRoom(const QString& code) {
  return code.isEmpty() || !RoomList() ? nullptr : RoomList()->ItemFromCode(code);
}

TDayTD* ActiveDay() { return CalDO ? CalDO->ActiveDay() : nullptr; }

// Compares order numbers and not pointers, so a day of one list can equal its counterpart in
// another list. A missing day equals nothing, not even another missing day.
bool SameDay(const TDayTD* a, const TDayTD* b) { return a && b && a->GetOrderNo() == b->GetOrderNo(); }

// An entry of the active day by the rules of the daily file: by number when PeriodNo is given, else by
// code (a period, or a yard-duty session with its number and side).
TPeriodYardDutySessionTD* EntryByNumber(int periodNo, int sessionNo, bool precedes) {
  TDayTD* day = ActiveDay();
  if (!day) return nullptr;
  TPeriodYardDutySessionTD* entry =
      PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(day, periodNo, sessionNo, precedes);
  // The entry found is checked against the active day once more, so that an entry of another day
  // is never handed back as today's.
  return entry && SameDay(entry->Day(), day) ? entry : nullptr;
}

TPeriodYardDutySessionTD* PeriodByCode(const QString& code) {
  TDayTD* day = ActiveDay();
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  return day && timeline ? timeline->PeriodOnlyObjectFromCode(day, code) : nullptr;
}

TPeriodYardDutySessionTD* SessionByCode(const QString& code, int sessionNo, bool precedes) {
  TDayTD* day = ActiveDay();
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  return day && timeline ? timeline->SessionOnlyObjectFromCode(day, code, sessionNo, precedes) : nullptr;
}

// A period entry: by code when PeriodNo is -1, else by number.
TPeriodYardDutySessionTD* PeriodEntry(int periodNo, const QString& periodCode) {
  // Session 0 with precedes false is how the lookup by number is asked for the period itself and
  // not for a yard duty beside it.
  return periodNo == -1 ? PeriodByCode(periodCode) : EntryByNumber(periodNo, 0, false);
}

// A class named by its group-row identifier, else by roll class code and class-name code.
struct TClassMatch {
  // The two halves are filled separately: a roll class without a class tells the caller that only
  // the class code failed, which decides the reason a record is kept under.
  TRollClassTD* rollClass = nullptr;
  TClassTD* theClass = nullptr;
};

TClassMatch ClassFromCodes(const QString& groupRowId, const QString& rollClassCode, const QString& classCode) {
  TClassMatch match;
  // A group-row identifier settles the matter. When it names no class the match stays empty and
  // the codes are not tried, even if the record carries them.
  if (!groupRowId.isEmpty()) {
    match.theClass = ClassObjFromClassGroupRowID(groupRowId);
    if (match.theClass && match.theClass->GetClassGroup())
      match.rollClass = match.theClass->GetClassGroup()->GetRollClass();
    return match;
  }
  match.rollClass = RollClassList() ? RollClassList()->ItemFromCode(rollClassCode) : nullptr;
  if (match.rollClass) match.theClass = ClassObjFromRollClassAndClassCode(match.rollClass, classCode);
  return match;
}

// The class of the roll class allocated at the period whose class name there has the code.
TClassTD* ClassAtPeriod(TRollClassTD* rollClass, const QString& classCode, TPeriodTD* period) {
  if (!rollClass || !period) return nullptr;
  // The name is asked for at the period, because a class can go by a different class name from one
  // period to another. The first class that fits is taken.
  for (TClassTD* c : ClassListFromRollClass(rollClass)) {
    if (!IsClassOnThisPeriod(c, period)) continue;
    TClassNameTD* name = c->ClassNameFromPeriod(period);
    if (name && name->GetCode() == classCode) return c;
  }
  return nullptr;
}

// The class a teacher teaches at the period.
TClassTD* ClassOfTeacherAtPeriod(TTeacherTD* teacher, TPeriodTD* period) {
  if (!teacher || !period) return nullptr;
  // Being allocated at the period is not enough: the teacher of a class can differ by period, so
  // the teacher at this very period is compared.
  for (TClassTD* c : ClassListFromTeacher(teacher))
    if (IsClassOnThisPeriod(c, period) && c->TeacherFromPeriod(period) == teacher) return c;
  return nullptr;
}

// Clears what was worked out about a teacher's changes. A null pointer, or a teacher that the cast
// does not recognise as one of the timetable's, is passed over without an error.
void DropChangeStatus(TTeacherTT* teacher) {
  if (TTeacherDO* t = AsTeacherDO(dynamic_cast<TTeacherTD*>(teacher))) t->ClearAllChangeStatus(true);
}

// An unknown code gives null, since value() returns a default for a missing key.
TEmergencyTeacherDO* EmergencyTeacher(const QString& code) {
  return ModuleEmergencyTeachers() && !code.isEmpty() ? ModuleEmergencyTeachers()->fCodeList.value(code) : nullptr;
}

// Makes a replacement from the fields that period and yard-duty records share. The caller supplies
// what it has resolved: a class or a duty, the entry, the absent teacher and the one who replaces,
// and any of these may be null except where the caller has tested it.
template <class TRecord>
TTeacherReplacementDO* AddReplacement(const TRecord& r, const QString& guid, TClassTD* theClass, TYardDutyTD* duty,
                                      TPeriodYardDutySessionTD* entry, TTeacherTT* absent, TTeacherTT* by,
                                      const QString& notes) {
  // Held by the smart pointer until the list takes it, so a field that fails to read further on
  // does not leak the object.
  auto made = std::make_unique<TTeacherReplacementDO>(theClass, duty, entry, absent, by, r.Get_ActivityCode(), guid,
                                                      notes, r.Get_ReferenceTeacherCode(), r.Get_Load(), r.Get_Count(),
                                                      r.Get_InLieu(), r.Get_Index(), r.Get_NotRequired());
  made->SetDupReplacementId(r.Get_DuplicateReplacementID());
  TTeacherReplacementDO* replacement = made.get();
  if (ModuleTeacherReplacements()) ModuleTeacherReplacements()->Add(made.release());
  // Both teachers' change statuses were worked out without this replacement, so they are dropped
  // and will be worked out again.
  DropChangeStatus(absent);
  DropChangeStatus(by);
  return replacement;
}

// Students told apart by their codes when two share a name; teachers and rooms likewise by format.
void AdjustForDuplicateNames() {
  TRegD* reg = RegD();
  // The setting is only ever switched on here. A later timetable without duplicate names leaves
  // the codes showing.
  if (!reg->fShowStudentCode && StudentList() && StudentList()->IfDuplicateNames()) reg->fShowStudentCode = true;
  reg->ChangeNameFormatDuplicateTeacherAndRoomNames();
}

template <class TList>
void ClearChanged(TList* list) {
  if (list) list->SetChanged(false);
}

}  // namespace

// A file name longer than 20 characters loses its first 20, so one of 32 characters shows its last
// 12. A name of 20 characters or fewer gives the whole path instead.
QString TDateDataStatus::ShortTimetablePath() const {
  const QString name = QFileInfo(fTimetablePath).fileName();
  return name.size() > 20 ? name.mid(20) : fTimetablePath;
}

// ---- opening a file ----------------------------------------------------------------------------------------

namespace {

// The daily file's records that others name by ID, and the references between them.
constexpr TRecordFamily kCheckedFamilies[] = {
    {"TeacherAbsenceReasons", "TeacherAbsenceReason", "TeacherAbsenceReasonID"},
    {"CancelReasons", "CancelReason", "CancelReasonID"},
    {"RoomAvailabilityReasons", "RoomAvailabilityReason", "RoomAvailablityReasonID"},
    {"EmergencyTeachers", "EmergencyTeacher", "EmergencyTeacherID"},
    {"Bulletins", "Bulletin", "BulletinID"},
    {"Notices", "Notice", "NoticeID"},
    {"CalendarActivities", "CalendarActivity", "CalendarActivityID"},
    {"CalendarActivityDays", "CalendarActivityDay", "CalendarActivityDayID"},
    {"CalendarActivityTeacherRoomLinks", "CalendarActivityTeacherRoomLink", "CalendarActivityTeacherRoomLinkID"},
    {"CalendarActivityPeriods", "CalendarActivityPeriod", nullptr},
    {"CalendarActivityYardDuties", "CalendarActivityYardDuty", nullptr},
    {"CalendarActivityRollClasses", "CalendarActivityRollClass", nullptr},
    {"CalendarActivityRooms", "CalendarActivityRoom", nullptr},
    {"CalendarActivityTeachers", "CalendarActivityTeacher", nullptr},
    {"CalendarActivityStudents", "CalendarActivityStudent", nullptr},
};
// Each row reads: this item, through this field, names an item of that family. A
// "CalendarActivityPeriod", for instance, names its "CalendarActivityDay" through
// "CalendarActivityDayID". Students have no row, because their link field may hold the ID of a
// teacher-room link or that of a day, as ReadActivityStudents shows.
constexpr TRecordReference kCheckedReferences[] = {
    {"CalendarActivityDay", "CalendarActivityID", "CalendarActivity"},
    {"CalendarActivityPeriod", "CalendarActivityDayID", "CalendarActivityDay"},
    {"CalendarActivityYardDuty", "CalendarActivityDayID", "CalendarActivityDay"},
    {"CalendarActivityRollClass", "CalendarActivityDayID", "CalendarActivityDay"},
    {"CalendarActivityRoom", "CalendarActivityDayID", "CalendarActivityDay"},
    {"CalendarActivityTeacher", "CalendarActivityDayID", "CalendarActivityDay"},
    {"CalendarActivityTeacherRoomLink", "CalendarActivityDayID", "CalendarActivityDay"},
};

}  // namespace

bool TReadDOControl::ReadData(const QString& filePath, double /*date*/) {
  // Comes before Open, since it lets go of the document mapper; in the other order the file just
  // opened would be thrown away.
  CreateObjectsDO();
  Mapper().Open(filePath);
  const TRecordRoot root{Document().Node(), QString()};
  // Checked over the whole document before any reader turns records into objects.
  TakeRecordCheck(CheckRecords({&root, 1}, kCheckedFamilies, kCheckedReferences));
  const QString configured = RegCore ? RegCore->fDOTimetableArchiveFolder : QString();
  // Without a configured folder nothing more is read. The document is open and the module's
  // objects exist by then, so a caller that gets false still has them to free.
  if (configured.trimmed().isEmpty()) {
    ShowInfo(kDONoPublishedFolderSet);
    return false;
  }
  const QString stored = Document().Get_Settings().Get_ArchivePath();
  const QString localFolder = QFileInfo(filePath).absolutePath();
  // The answer tells which folder holds a usable timetable: 2 is the configured one, 3 the folder
  // of the daily file itself, and for any other answer the path stored in the file stands. Only 3
  // switches on local mode.
  const int found = TimetableReferenceList().FindAValidTimetable(stored, configured, localFolder);
  if (found == 2)
    ModuleMisc()->fDefaultArchivePath = CleanPath(configured) + "\\";
  else if (found == 3)
    ModuleMisc()->fDefaultArchivePath = CleanPath(localFolder) + "\\";
  else
    ModuleMisc()->fDefaultArchivePath = stored;
  ModuleMisc()->flocalMode = found == 3;
  const QString folder = CleanPath(ModuleMisc()->fDefaultArchivePath);
  // The chosen path can still be empty or gone, for instance when the stored path came from
  // another computer. That is reported before anything tries to list timetables in it.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    ShowPlain(kDOPublishedFolderMissing + ModuleMisc()->fDefaultArchivePath);
    return false;
  }

  // The result is held in a variable so that the stored days are read in either case; only the
  // chain below stops on it.
  const bool daysLoaded = TPublishTimetableDays::LoadTempDays();
  ReadTimetableDays();
  // The chain stops at the first reader that returns false, and its order matters. The calendar
  // settings look for the start day in the published days, and the cycle dates are filtered by the
  // start and end that the settings have just set. The reasons and emergency teachers must be in
  // before a date is loaded, because the date's records name them.
  bool ok = daysLoaded && ValidateTimetableDays() && ReadCalendarSettings(false) && ReadCycleDates() &&
            ReadTeacherAbsenceReasons() && ReadLessonCancelReasons() && ReadRoomAvailabilityReasons() &&
            ReadEmergencyTeachers() && ReadBulletins() && ReadNotices() && ReadStatisticsFiles();
  if (ok) {
    // A value of 0 means that no current date is set. Opening at today replaces the date only when
    // there was one to begin with.
    TDate first = RegCore->fDOCurrentDate.isValid() ? DateValueFromDate(RegCore->fDOCurrentDate.date()) : 0;
    if (RegCore->fDOOpenToday && first != 0) first = CalDO->GetTheDate();
    CalDO->SetActiveDate(first);
    // The date is first made active as it is and then moved on to the next valid one, so a file
    // opened on a closed day does not start there. The extended read makes the cycle dates be read
    // again, now with the timetable's own days.
    ok = SetDateData(true, GetNextValidDate(CalDO->GetActiveDate()));
    if (ok && ModuleTeacherReplacements()) {
      ModuleTeacherReplacements()->ValidateDuplicateReplacements();
      ModuleTeacherReplacements()->CleanOutAllActivityReplacements();
    }
  }
  // Filling the lists is not an edit, so their change marks are taken off whether or not the
  // opening succeeded.
  ResetDataChanges();
  // Making the date's records is no edit.
  if (ok && Project) Project->fDataHasChangedDO = false;
  AdjustForDuplicateNames();
  return ok;
}

// ---- loading a date -----------------------------------------------------------------------------------------

namespace {

// What a date reads once its timetable is in: the day's timeline and statuses, the teachers' details and
// archives, the calendar activities, the unsupervised classes and the date's own families, stopping at the
// first that fails; a value the file cannot hold fails its reader, with the reason in the notes. Whether or
// not all of it read, emergency teachers who are also teachers of that timetable are then set aside, so
// that each is listed once, as a teacher, and replacements that no longer fit an activity go.
bool ReadDayAgainstTimetable(TDateCollection* d, bool AExtendedRead) {
  using R = TReadDOControl;
  // The timeline of the day comes first: the readers below look up their periods and yard duties
  // in it, and the room statuses must exist before cancellations and room changes are entered in
  // them.
  CreatePeriodYardDutySessionDODAYList();
  TeacherStatusDOTDSET();
  RoomStatusList()->ReadInRoomTimetableData();
  bool ok = true;
  // Once one reader has failed, the later calls return at once, but the plain statements between
  // and after them still run. Only XML errors are turned into a note and a failure; anything else
  // leaves this function.
  const auto run = [&](auto reader) {
    if (!ok) return;
    try {
      ok = reader();
    } catch (const EXMLError& e) {
      slNotesAdd(e.Message());
      ok = false;
    }
  };
  // Read again here because the calendar's edits point to days, and loading the timetable has
  // brought new ones.
  if (AExtendedRead) run(R::ReadCycleDates);
  run(R::ReadTeacherDetails);
  // Emptied before the two replacement readers add to it; neither of them clears the list itself.
  if (ModuleTeacherReplacements()) ModuleTeacherReplacements()->Clear();
  ConsolidateEmergencyTeachers();
  // Before the activities, whose days look for teachers missing from the timetable among the
  // previous teachers that this reader lists.
  run(R::ReadTeacherArchives);
  RenewClassCompositeListDO();
  // Before the replacements: a replacement with an activity code is checked against the activities
  // of the day.
  run(R::ReadCalendarActivities);
  run(R::ReadUnsupervisedClasses);
  // Before the yard-duty replacements, which are dropped when their teacher has no absence at the
  // entry.
  run([d] { return R::ReadTeacherAbsences(d); });
  run([d] { return R::ReadEmergencyTeacherUnavailables(d); });
  // Before the period replacements, which are not made for a class whose lesson is cancelled.
  run([d] { return R::ReadLessonCancellations(d); });
  run([d] { return R::ReadYardDutyCancellations(d); });
  run([d] { return R::ReadPeriodReplacements(d); });
  run([d] { return R::ReadYardDutyReplacements(d); });
  run([d] { return R::ReadLoadAdjustments(d); });
  run([d] { return R::ReadRoomAvailables(d); });
  run([d] { return R::ReadAttendenceChanges(d); });
  run([d] { return R::ReadRoomEdits(d); });
  run([d] { return R::ReadRoomReplacements(d); });
  // Only after the readers, since they find emergency teachers by code or GUID in the list that
  // this step thins out.
  ProcessEmergencyTeachers();
  if (ModuleTeacherReplacements()) ModuleTeacherReplacements()->ValidateDuplicateReplacements();
  // Taken before the checks that follow, so whatever those change in the lists can still show as a
  // change.
  R::ResetDateChanges();
  if (ModuleEmergencyTeacherActivities()) ModuleEmergencyTeacherActivities()->ValidateActivityTeacherReplacements();
  // After a plain read these two checks are left to SetDateData, which runs them when it has
  // loaded the statistics.
  if (AExtendedRead && ModuleTeacherReplacements()) {
    ModuleTeacherReplacements()->CleanOutAllActivityReplacements();
    ModuleTeacherReplacements()->ValidateReplacementList();
  }
  if (TRoomStatusList* rooms = RoomStatusList()) rooms->UpdateActivityCancellation();
  return ok;
}

}  // namespace

// Loads one date of the open document: its stored data first, then its timetable, then the stored
// records matched against that timetable. The status returned carries the path even if the
// matching fails. The progress window is closed on both ways out.
std::unique_ptr<TDateDataStatus> TReadDOControl::ReadDate(int date, bool extendedRead) {
  Progress().PBarSetUp("Please Wait...", "Loading Timetable Data...", 12);
  Progress().PBarPosition(1);
  // Emptied here and not only in RecreateObjectsDO, because that is never reached when the date
  // has no timetable; the previous date's cancellations would then stay on show.
  if (ModuleClassCancellations()) ModuleClassCancellations()->Clear();
  ClearRoomStatusList();

  const QString key = DODateKey(date);
  std::shared_ptr<TDateCollection> dateData = Mapper().GetDateMapper().Value(key);
  // A date opened for the first time gets an empty record in the document. That alone is no edit,
  // and SetDateData resets the project's change mark for it.
  if (!dateData) dateData = Mapper().AddDate(key, date);
  dateData->LoadXMLData();
  Progress().PBarPosition(5);

  std::unique_ptr<TDateDataStatus> status = ReadTimetableData();
  // Done even when the read failed, because the day lists may have been replaced before the
  // failure and the calendar must not go on with a day of the old ones.
  if (CalDO) CalDO->ResetActiveDay();
  if (!status->fStatus) {
    Progress().Close();
    return status;
  }
  Progress().PBarPosition(9);
  status->fStatus = ReadDayAgainstTimetable(dateData.get(), extendedRead);
  Progress().PBarPosition(12);
  Progress().Close();
  return status;
}

// Loads a date for the staff viewer from a timetable file and date data that the caller already
// has, so no timetable is searched for. A missing collection or calendar gives a status with the
// path and nothing loaded.
std::unique_ptr<TDateDataStatus> TReadDOControl::ReadDateQV(TDateCollection* dateData, const QString& timetablePath) {
  auto status = std::make_unique<TDateDataStatus>();
  status->fTimetablePath = timetablePath;
  if (!dateData || !CalDO) return status;
  // The timetable brings its own days: the calendar lets go of the published day list's.
  CalDO->SetActiveDay(nullptr);
  CalDO->ClearDateAndDayLists(true);
  bool read = false;
  try {
    read = TReadTDControl::ReadDataQV(timetablePath);
  } catch (...) {
    // A timetable that throws counts as one that could not be read; the caller sees a failed
    // status and no exception.
    read = false;
  }
  if (!read) return status;
  // A reference into the status: each assignment to it is already in the object that the early
  // returns hand back.
  bool& ok = status->fStatus;
  ok = ReadCalendarSettings(false) && ReadCycleDates();
  if (!ok) return status;
  // The active day can be found again only now, when the timetable's days and the calendar's cycle
  // dates are both in.
  CalDO->ResetActiveDay();
  const TDate active = CalDO->GetActiveDate();
  status->fDate = active;
  if (MiscDOQV) MiscDOQV->fDay = CalDO->DayFromDate(active);
  // Cleared before the readers run, so no cancellation of the date shown before is left among the
  // new ones.
  if (ClassCancellationQVList) ClassCancellationQVList->Clear();
  ClearRoomStatusList();
  ok = ReadDayAgainstTimetable(dateData, false);
  return status;
}

std::unique_ptr<TDateDataStatus> TReadDOControl::ReadTimetableData() {
  // Finds the published timetable in force on the active date and reads it into new timetable
  // lists. The list of timetables is brought up to date first, so a file published since the last
  // load is noticed.
  TTimetableReferenceList& references = TimetableReferenceList();
  references.UpdateTimetableList();
  auto status = std::make_unique<TDateDataStatus>();
  const TDate active = CalDO ? CalDO->GetActiveDate() : 0;
  // The check works on a copy because it may move the date it is given. A date that comes back
  // changed has no timetable of its own, and the load fails instead of showing the timetable of
  // another date.
  TDate moved = active;
  if (!references.ValidateTimetableExistsForDate(moved) || moved != active) return status;
  const QString path = references.GetCurrentTimetablePath(StartKeyOfDate(active));
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    // Only once the file is known to exist: this frees the old timetable, and there is no way back
    // to it afterwards.
    RecreateObjectsDO();
    status->fTimetablePath = path;
    if (Project) {
      Project->fFileDOTDArchive = path;
      Project->SetFileDOTD(path);
    }
    bool read = false;
    try {
      // Any exception becomes a failed status, so the caller can close its progress window and
      // tell the user.
      read = TReadTDControl::ReadDataDO(path);
    } catch (...) {
      read = false;
    }
    status->fStatus = read;
    if (read) {
      // Only a difference in periods (2) stops the load. A difference in yard-duty sessions alone
      // (1) is let through.
      if (ValidateTimetableStructure() == 2) {
        ShowPlain(kDOStructureDiffers);
        status->fStatus = false;
        return status;
      }
      status->fDate = active;
      // The day is taken from the calendar after the timetable has been read, so that it matches
      // the new lists.
      if (ModuleMisc()) ModuleMisc()->fDay = CalDO->DayFromDate(active);
      AdjustForDuplicateNames();
    }
  }
  if (!status->fStatus) ShowInfo("The timetable file, " + path + " does not exist.");
  return status;
}

// Compares, day by day, how many periods and yard-duty sessions the daily file expects with how
// many the timetable has. The result is 0 when they agree or the file stores none, 1 when only
// sessions differ, 2 when periods differ. If day 1 is stored with 6 periods and 2 sessions, a
// timetable with 6 and 3 gives 1, and one with 5 and 2 gives 2.
int TReadDOControl::ValidateTimetableStructure() {
  const TValidationPeriodsMapper& stored = Mapper().GetValidationPeriodsMapper();
  if (stored.Count() == 0) return 0;
  TDayTDList* days = DayList();
  const int dayCount = days ? days->Count() : 0;
  // One slot more than there are days: days are numbered from 1 here, and slot 0 stays unused.
  QList<int> storedPeriods(dayCount + 1, 0), storedSessions(dayCount + 1, 0);
  QList<int> periods(dayCount + 1, 0), sessions(dayCount + 1, 0);
  Walk(stored, [&](const IXMLValidationPeriods_ValidationPeriod& entry) {
    const int day = entry.Get_DayNo();
    // A stored day the timetable lacks is left out of the count, and it would otherwise index past
    // the end of the lists.
    if (day < 1 || day > dayCount) return;
    (entry.Get_IsPeriod() ? storedPeriods : storedSessions)[day] += 1;
  });
  if (TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList())
    for (TPeriodYardDutySessionTD* entry : *timeline) {
      const int day = entry->Day() ? days->IndexOfDay(entry->Day()) : -1;
      if (day < 1 || day > dayCount) continue;
      (entry->GetYardDutySession() ? sessions : periods)[day] += 1;
    }
  int result = 0;
  for (int day = 1; day <= dayCount; ++day) {
    if (storedSessions[day] != sessions[day]) result = 1;
    // Returns at once, as nothing ranks above 2. The 1 set by an earlier day must wait, because a
    // later day may still differ in periods.
    if (storedPeriods[day] != periods[day]) return 2;
  }
  return result;
}

bool TReadDOControl::ReadTimetableDays() {
  // Rebuilds the list of days as the daily file remembers them, for ValidateTimetableDays to
  // compare. It is made anew at each opening, numbered from 1 in file order, and its GUIDs are
  // fresh ones that match nothing elsewhere.
  delete DayDOCompareList;
  DayDOCompareList = new TDayTDList;
  int orderNo = 0;
  Walk(Mapper().GetTimetableDaysMapper(), [&](const IXMLTimetableDays_TimetableDay& day) {
    DayDOCompareList->AddToList(day.Get_Name(), day.Get_Code(), ++orderNo, 0, GetNewGuid());
  });
  return true;
}

// Checks that the published days are still those the daily file was made with. A file that stores
// no days passes, as there is nothing to compare.
bool ValidateTimetableDays() {
  const TDayTDList* stored = DayDOCompareList;
  if (!stored || stored->Count() == 0) return true;
  const TDayTDList* published = ModuleDays();
  bool same = published && published->Count() == stored->Count();
  // Order does not count: a file with Monday, Tuesday agrees with a published Tuesday, Monday.
  // Both code and name must match, so a renamed day is a difference even under its old code.
  for (int i = 0; same && i < stored->Count(); ++i) {
    const TDayTD* day = stored->Item(i);
    bool found = false;
    for (int j = 0; !found && j < published->Count(); ++j)
      found = published->Item(j)->GetCode() == day->GetCode() && published->Item(j)->GetName() == day->GetName();
    same = found;
  }
  if (!same) ShowInfo(kDODaysDiffer);
  return same;
}

// ---- file-wide families -------------------------------------------------------------------------------------

bool TReadDOControl::ReadCalendarSettings(bool OnlySpareFields) {
  // Sets up the calendar and the module's emergency-teacher wording from the file's settings. With
  // OnlySpareFields the calendar is not touched. The calendar part runs again in ReadDateQV once a
  // timetable has brought its days, since the start day must belong to the list in use.
  const IXMLSettings s = Document().Get_Settings();
  if (!OnlySpareFields && CalDO) {
    // One entry per date is made from start to end: both must be dates, at most a year apart.
    const int start = DayNumber(
        s.CheckedRange(s.Get_StartDate(), XMLValue::kFirstSerialDay, XMLValue::kLastSerialDay, "StartDate"));
    // A finish of 0 means that none is stored and skips the range check. Otherwise the upper limit
    // follows the start: for a start of 46000 it is 46365, unless the last date a file can hold
    // comes sooner.
    const double finish = s.Get_FinishDate();
    const int end = finish == 0 ? 0
                                : DayNumber(s.CheckedRange(finish, XMLValue::kFirstSerialDay,
                                                           qMin<double>(start + kMaxCalendarDays, XMLValue::kLastSerialDay),
                                                           "FinishDate"));
    // Tested separately from the range, because the range starts at the first possible date and
    // not at the start date. A start of 46000 with a finish of 45990 passes the range check and is
    // caught here.
    if (end != 0 && end < start) {
      const auto shown = [](int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); };
      EXMLConversionError failure(QStringLiteral("The calendar of this file ends on %1, before it starts on %2 "
                                                 "(\"FinishDate\" is before \"StartDate\" in \"Settings\"), so it "
                                                 "has no date to open.")
                                      .arg(shown(end), shown(start)));
      // The position of the settings in the source goes with the error, so that the place in the
      // file can be shown.
      failure.SetSourceOffset(s.Node().SourceOffset());
      throw failure;
    }
    CalDO->SetStartDate(start);
    CalDO->SetEndDate(end);
    CalDO->SetContinuous(s.Get_Continuous());
    const QString startDay = s.Get_StartDay();
    TDayTDList* days = DayList();
    TDayTD* day = nullptr;
    // An empty start day means the first day of the list. Otherwise the first day whose code or
    // name is exactly the stored text is taken, so files that store either form can be opened.
    if (days && days->Count() > 0) {
      if (startDay.isEmpty())
        day = days->Item(0);
      else
        for (int i = 0; !day && i < days->Count(); ++i)
          if (days->Item(i)->GetCode() == startDay || days->Item(i)->GetName() == startDay) day = days->Item(i);
    }
    // The dates and the continuous setting have already been given to the calendar at this point;
    // the false result stops the chain of readers before a date is loaded with them.
    if (!day) {
      ShowInfo("The Timetable file does not the designated start day, " + startDay +
               ", in its list of days. You will need to correct the Timetable file reference before this Dazer "
               "Ovurududo file can be opened.");
      return false;
    }
    CalDO->SetStartTimetableday(day);
    // Indexed by weekday with Sunday as 1 and Saturday as 7, as SetDayUsed is called below. The
    // first element only fills slot 0.
    const bool used[8] = {false,           s.Get_UseSunday(),   s.Get_UseMonday(), s.Get_UseTuesday(),
                          s.Get_UseWednesday(), s.Get_UseThursday(), s.Get_UseFriday(), s.Get_UseSaturday()};
    for (int weekday = 1; weekday <= 7; ++weekday) CalDO->SetDayUsed(weekday, used[weekday]);
  }
  if (ModuleMisc()) {
    ModuleMisc()->SetEmergencyTeacherSpareField1(s.Get_EmergencyTeacherSpareFieldName1());
    ModuleMisc()->SetEmergencyTeacherSpareField2(s.Get_EmergencyTeacherSpareFieldName2());
    ModuleMisc()->SetEmergencyTeacherSpareField3(s.Get_EmergencyTeacherSpareFieldName3());
    // A name of nothing but spaces counts as none, and the standard wording takes its place.
    const QString name = s.Get_EmergencyTeacherName().trimmed();
    ModuleMisc()->SetEmergencyTeacherName(name.isEmpty() ? QStringLiteral("Emergency Teacher") : name);
  }
  return true;
}

bool TReadDOControl::ReadCycleDates() {
  // Fills the calendar's cycle starts, closures, day edits and start dates from one family of
  // typed items. It clears them first, because it runs at opening and again whenever a date is
  // read in full; without the clearing the second run would add to the first.
  if (!CalDO) return true;
  CalDO->ClearDateAndDayLists(true);
  const TDate start = CalDO->StartDate(), end = CalDO->EndDate();
  // Both ends belong to the calendar. Items outside it are skipped without a word, for example
  // those left from before the calendar was shortened.
  const auto within = [&](TDate d) { return d >= start && d <= end; };
  TDayTDList* days = DayList();
  const int dayCount = days ? days->Count() : 0;
  Walk(Mapper().GetCycleDatesMapper(), [&](const IXMLCycleDates_CycleDate& item) {
    const TDate date = DayNumber(item.Get_Date());
    switch (item.Get_Type_()) {
      case 1:
        if (within(date)) CalDO->AddRemoveCycleStartDate(true, date);
        break;
      case 2:
        if (within(date)) CalDO->AddClosureDate(date);
        break;
      // An edit gives a date another day of the cycle. The stored index counts from 1, so with 10
      // days 1 to 10 are valid and index 1 is Item(0). The date comes from the nested element and
      // not from the item's own date field.
      case 3: {
        const IXMLDateAndDay dateDay = item.Get_DateDay();
        if (dateDay.IsNull()) break;
        const int index = dateDay.Get_DayIndex();
        const TDate edited = DayNumber(dateDay.Get_Date());
        if (index < 1 || index > dayCount || !within(edited)) break;
        CalDO->AddDateAndDayEdit(edited, days->Item(index - 1), dateDay.Get_CycleNo());
        break;
      }
      case 4:
        // The calendar's start dates are a list of their own, apart from the cycle starts of type
        // 1; the day number goes in as stored.
        if (within(date)) CalDO->ListStartDates().AddDate(TStartDate{date, item.Get_DayNo()}, false);
        break;
      default: break;
    }
  });
  // Sorted once at the end, since the items arrive in the order of the file.
  CalDO->SortDates();
  return true;
}

bool TReadDOControl::ReadTeacherAbsenceReasons() {
  // A list the module has not made is no failure: the reader returns true and the chain goes on.
  // The same holds for the other families below.
  if (!ModuleAbsenceReasons()) return true;
  Walk(Mapper().GetTeacherAbsenceReasonMapper(), [](const IXMLTeacherAbsenceReasons_TeacherAbsenceReason& r) {
    // The order number is the count before adding plus one, so the first reason gets 1. The stored
    // ID is kept as the GUID, because absences and activities name their reason by it.
    ModuleAbsenceReasons()->Add(new TAbsenceReasonDO(r.Get_Name(), r.Get_Code(), r.Get_TeacherAbsenceReasonID(),
                                                  r.Get_Counted(), ModuleAbsenceReasons()->Count() + 1));
  });
  return true;
}

bool TReadDOControl::ReadLessonCancelReasons() {
  if (!ModuleCancelReasons()) return true;
  Walk(Mapper().GetCancelReasonMapper(), [](const IXMLCancelReasons_CancelReason& r) {
    // The stored ID stays with the reason: lesson and yard-duty cancellations and student
    // activities look it up by that GUID.
    ModuleCancelReasons()->Add(
        new TCancelReasonDO(r.Get_Name(), r.Get_Code(), r.Get_CancelReasonID(), ModuleCancelReasons()->Count() + 1));
  });
  return true;
}

bool TReadDOControl::ReadRoomAvailabilityReasons() {
  if (!ModuleRoomAvailabilityReasons()) return true;
  Walk(Mapper().GetRoomAvailabilityReasonMapper(), [](const IXMLRoomAvailabilityReasons_RoomAvailabilityReason& r) {
    ModuleRoomAvailabilityReasons()->Add(new TRoomAvailabilityReasonDO(
        r.Get_Name(), r.Get_Code(), r.Get_RoomAvailablityReasonID(), ModuleRoomAvailabilityReasons()->Count() + 1));
  });
  return true;
}

bool TReadDOControl::ReadEmergencyTeachers() {
  // Lists the emergency teachers of the file in file order. They belong to the file and not to a
  // date, so they are read once at opening, and the date readers refer to them by code or GUID.
  if (!ModuleEmergencyTeachers()) return true;
  int orderNo = 0;
  Walk(Mapper().GetEmergencyTeacherMapper(), [&](const IXMLEmergencyTeachers_EmergencyTeacher& r) {
    // The first record with a code wins; a later one with the same code is ignored.
    if (ModuleEmergencyTeachers()->IsEmergencyTeacher(r.Get_Code())) return;
    auto made = std::make_unique<TEmergencyTeacherDO>(
        r.Get_LastName(), r.Get_FirstName(), r.Get_MiddleName(), r.Get_Code(), r.Get_Salutation(), r.Get_Email(),
        r.Get_EmergencyTeacherID(), r.Get_Address(), r.Get_Suburb(), r.Get_State(), r.Get_Notes(), r.Get_Phone(),
        r.Get_Mobile(), r.Get_OtherPhone(), r.Get_Postcode(), r.Get_Priority(), orderNo + 1);
    // The spare fields are read while the smart pointer still owns the teacher, so a failure here
    // leaves nothing behind.
    made->fSpareField1 = r.Get_SpareField1();
    made->fSpareField2 = r.Get_SpareField2();
    made->fSpareField3 = r.Get_SpareField3();
    auto* teacher = made.release();
    // The list takes ownership only when it accepts the teacher. The order number moves on only
    // then too, so a refused one leaves no gap.
    if (ModuleEmergencyTeachers()->AddEmergencyTeacher(teacher))
      ++orderNo;
    else
      delete teacher;
  });
  ModuleEmergencyTeachers()->OrderNoUpdate();
  return true;
}

bool TReadDOControl::ReadBulletins() {
  if (!ModuleBulletins()) return true;
  Walk(Mapper().GetBulletinMapper(), [](const IXMLBulletins_Bulletin& r) {
    ModuleBulletins()->Add(
        new TBulletinDO(r.Get_IsBulletin(), r.Get_NewPage(), r.Get_Heading(), r.Get_FileName(), r.Get_BulletinID()));
  });
  return true;
}

bool TReadDOControl::ReadNotices() {
  if (!ReminderNoteDOList) return true;
  Walk(Mapper().GetNoticeMapper(), [](const IXMLNotices_Notice& r) {
    // A note whose date is unusable gets day 0 and is still listed. The two texts left empty are
    // not part of the stored record.
    ReminderNoteDOList->Add(new TReminderNoteDO(QString(), QString(), r.Get_NoticeID(), r.Get_Notice(),
                                                DayNumber(r.Get_Date()), ReminderNoteDOList->Count() + 1));
  });
  // Sorted after the walk, so the order of the notes in the file does not decide how they are
  // listed.
  ReminderNoteDOList->SortList();
  return true;
}

bool TReadDOControl::ReadStatisticsFiles() {
  if (!FileUsedDOList) return true;
  Walk(Mapper().GetStatisticsFilesMapper(), [](const IXMLStatisticsFiles_StatisticsFile& r) {
    // The two dates become the window in which ForEachLinkedDate reads the linked file. An
    // unusable end date turns into 0, which lies before any real start, so such a link yields no
    // dates.
    FileUsedDOList->Add(new TFileUsedDO(r.Get_FileName(), r.Get_FileId(), r.Get_FileType(),
                                        DayNumber(r.Get_StartDate()), DayNumber(r.Get_EndDate()),
                                        FileUsedDOList->Count() + 1));
  });
  return true;
}

bool TReadDOControl::ReadTeacherDetails() {
  // Adds to the timetable's teachers the details that only the daily file stores, and puts them in
  // the order of the daily file. It needs a loaded timetable and has to run for each date, because
  // the teachers are new each time.
  TTeacherTDList* teachers = TeacherList();
  if (!teachers) return true;
  int orderNo = 0;
  // Unmatched teachers keep their place after the matched ones.
  for (TTeacherTD* t : teachers->Records()) t->SetOrderNo(t->GetOrderNo() + 1000000);
  Walk(Mapper().GetTeacherDetailsMapper(), [&](const IXMLTeachers_Teacher& r) {
    TTeacherDO* teacher = TimetableTeacher(r.Get_Code());
    // Details for a code that is not in this timetable are passed over and use up no order number.
    if (!teacher) return;
    teacher->PermanentTeacherItems(r.Get_Phone(), r.Get_Mobile(), r.Get_OtherPhone(), r.Get_Priority(), 0,
                                   r.Get_Uncounted(), r.Get_CycleLimit(), r.Get_OverallLimit(), r.Get_Eligible());
    teacher->SetOrderNo(++orderNo);
  });
  teachers->SortOnOrderNo();
  teachers->OrderNoUpdate();
  return true;
}

bool TReadDOControl::ReadTeacherArchives() {
  // Reads the teachers the daily file remembers from earlier timetables. One who is missing from
  // the current timetable becomes a previous teacher, so that activities can still show the name;
  // one who is still there only has details and final load brought over.
  if (!ModulePreviousTeachers()) return true;
  ModulePreviousTeachers()->Clear();
  int orderNo = 0;
  Walk(Mapper().GetTeacherArchiveMapper(), [&](const IXMLTeacherArchives_TeacherArchive& r) {
    TTeacherDO* teacher = TimetableTeacher(r.Get_Code());
    const auto copyDetails = [&r](TTeacherDO* t) {
      t->PermanentTeacherItems(r.Get_Phone(), r.Get_Mobile(), r.Get_OtherPhone(), r.Get_Priority(), 0,
                               r.Get_Uncounted(), r.Get_CycleLimit(), r.Get_OverallLimit(), r.Get_Eligible());
    };
    if (teacher) {
      // For a teacher still in the timetable the archived details are copied only when the two
      // overall limits differ.
      if (r.Get_OverallLimit() != teacher->fOverallLimit) copyDetails(teacher);
    } else {
      // Owned here until the list takes it: a field that fails to read must not leave it behind.
      auto made = std::make_unique<TTeacherDO>(
          r.Get_LastName(), r.Get_FirstName(), r.Get_MiddleName(), r.Get_Code(), r.Get_Salutation(), r.Get_Email(),
          GetGuid(r.Get_TeacherID()), r.Get_SpareField1(), r.Get_SpareField2(), r.Get_SpareField3(),
          r.Get_ProposedLoad(), 0, -1, r.Get_MaxYardDutyLoad(), r.Get_DaysUnavailable(), r.Get_PeriodsUnavailable(),
          ++orderNo, r.Get_PeriodsOff(), r.Get_ConsecutivePeriods());
      copyDetails(made.get());
      teacher = made.release();
      ModulePreviousTeachers()->AddTeacher(teacher);
    }
    // Set for both kinds of teacher, since the load reached so far matters whether or not the
    // teacher is still in the timetable.
    teacher->SetFinalLoad(r.Get_FinalLoad());
  });
  return true;
}

bool TReadDOControl::ReadUnsupervisedClasses() {
  // Rebuilds the list of classes that need no supervision for the loaded timetable, from group-row
  // identifiers or from pairs of codes. Classes that are not found are left out.
  TUnsupervisedClassDOList* list = ModuleUnsupervisedClasses();
  if (!list) return true;
  list->Clear();
  const auto add = [list](TClassTD* c) {
    if (!c || !c->GetClassGroup()) return;
    // Two class objects can share class name and roll class; the list holds one for each such
    // pair. The group is tested first because the roll class is reached through it.
    for (TClassTD* listed : *list)
      if (listed->GetClassName() == c->GetClassName() &&
          listed->GetClassGroup()->GetRollClass() == c->GetClassGroup()->GetRollClass())
        return;
    list->Add(c);
  };
  Walk(Mapper().GetUnsupervisedClassMapper(), [&](const IXMLUnsupervisedClasses_UnsupervisedClasses& r) {
    const QString rowId = r.Get_ClassGroupRowID();
    // As in ClassFromCodes, an identifier is final: if it finds nothing the codes are not tried.
    if (!rowId.isEmpty()) {
      add(ClassObjFromClassGroupRowID(rowId));
      return;
    }
    TRollClassTD* rollClass = RollClassList() ? RollClassList()->ItemFromCode(r.Get_RollClassCode()) : nullptr;
    if (!rollClass) return;
    // Each class of the roll class with that code is offered; those with the same class name fall
    // together in the check above.
    for (TClassTD* c : ClassListFromRollClass(rollClass))
      if (c->GetClassName() && c->GetClassName()->GetCode() == r.Get_ClassCode()) add(c);
  });
  return true;
}

// ---- calendar activities ------------------------------------------------------------------------------------

namespace {

// Frees the items and hands the list back, so ReadCalendarActivities can empty a list and test
// that it exists in one expression.
template <class TList>
TList* FreedList(TList* list) {
  if (list) list->FreeAll();
  return list;
}

// The cast is not checked, so the type asked for must be the one that the list holds. An empty
// GUID gives no reason.
template <class TReason>
TReason* ReasonFromGuid(TBaseNameList* list, const QString& guid) {
  return list && !guid.isEmpty() ? static_cast<TReason*>(list->ObjectFromGuid(guid)) : nullptr;
}

// Like EntryByNumber, but for the day given and not for the active day, since an activity can fall
// on any date. A period number of -1 means that none is stored and leaves the caller to search by
// code.
TPeriodYardDutySessionTD* DayEntryByNumber(const TDayTD* day, int periodNo, int sessionNo, bool precedes) {
  if (!day || periodNo == -1) return nullptr;
  return PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(day, periodNo, sessionNo, precedes);
}

// A day activity's entries, found on its own timetable day.
void ReadActivityEntries(TDayActivityDO* day, bool teacherActivity) {
  // An activity date whose timetable day is unknown gets no entries at all, as there is nothing to
  // look them up in.
  const TDayTD* timetableDay = day->Day();
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timetableDay || !timeline) return;
  // Different records can lead to the same entry, by number and by code; it is listed once.
  const auto add = [day](TPeriodYardDutySessionTD* entry) {
    if (entry && !day->_ListPeriodYardDutySessions.contains(entry)) day->_ListPeriodYardDutySessions.append(entry);
  };
  // A teacher activity's entry of another day is looked for again by code on its own.
  const auto ownDay = [&](TPeriodYardDutySessionTD* entry) {
    // For other kinds of activity the entry is accepted as found, and the day is not compared.
    return !teacherActivity || !entry || SameDay(entry->Day(), timetableDay) ? entry : nullptr;
  };
  if (const auto* periods = Mapper().GetCalendarActivityPeriodMapper().Value(day->GetGuid()))
    for (const IXMLCalendarActivityPeriods_CalendarActivityPeriod& r : *periods) {
      TPeriodYardDutySessionTD* entry = ownDay(DayEntryByNumber(timetableDay, r.Get_PeriodNo(), 0, false));
      // The number goes first and the code is the fallback, which still finds the period when
      // periods have been renumbered.
      if (!entry) entry = timeline->ObjFromDayAndCodeOrSessionName(timetableDay, r.Get_PeriodCode());
      add(entry);
    }
  if (const auto* duties = Mapper().GetCalendarActivityYardDutyMapper().Value(day->GetGuid()))
    for (const IXMLCalendarActivityYardDuties_CalendarActivityYardDuty& r : *duties) {
      const int sessionNo = r.Get_SessionNo();
      const bool precedes = r.Get_Precedes();
      TPeriodYardDutySessionTD* entry = ownDay(DayEntryByNumber(timetableDay, r.Get_PeriodNo(), sessionNo, precedes));
      // A teacher activity has a step in between: the session is looked for under the period's
      // code before the session's own code is tried. Side and session number must fit in both
      // searches.
      if (!entry && teacherActivity && !r.Get_PeriodCode().isEmpty())
        entry = timeline->SessionOnlyObjectFromCode(timetableDay, r.Get_PeriodCode(), sessionNo, precedes);
      if (!entry) entry = timeline->SessionOnlyObjectFromCode(timetableDay, r.Get_YardDutySessionCode(), sessionNo, precedes);
      add(entry);
    }
  // Put in the order of the day because the records can come in any order. The stable sort leaves
  // entries with equal order numbers as they were read.
  if (teacherActivity)
    std::stable_sort(day->_ListPeriodYardDutySessions.begin(), day->_ListPeriodYardDutySessions.end(),
                     [](const TPeriodYardDutySessionTD* a, const TPeriodYardDutySessionTD* b) {
                       return a->GetOrderNo() < b->GetOrderNo();
                     });
}

// The day's teachers (or emergency teachers) and rooms; a code that names no one of this timetable may
// name a previous teacher, kept with the day.
void ReadActivityPeople(TDayActivityDO* day, TActivityTypeDO kind) {
  // Previous teachers are only known once ReadTeacherArchives has run. A code that is not among
  // them either is dropped.
  const auto archived = [day](const QString& code) {
    TTeacherDO* previous = ModulePreviousTeachers() ? ModulePreviousTeachers()->TeacherFromCode(code) : nullptr;
    if (previous && !day->_ListArchiveTeachers.contains(previous)) day->_ListArchiveTeachers.append(previous);
  };
  if (kind != caRoom)
    if (const auto* teachers = Mapper().GetCalendarActivityTeacherMapper().Value(day->GetGuid()))
      for (const IXMLCalendarActivityTeachers_CalendarActivityTeacher& r : *teachers) {
        const QString code = r.Get_TeacherCode();
        // The same family of records serves both kinds: here the codes name emergency teachers,
        // and the timetable's teachers are not searched for them.
        if (kind == caEmergencyTeacher) {
          if (TEmergencyTeacherDO* t = EmergencyTeacher(code)) {
            if (!day->_ListEmergencyTeachers.contains(t)) day->_ListEmergencyTeachers.append(t);
          } else {
            archived(code);
          }
          continue;
        }
        TTeacherDO* t = TimetableTeacher(code);
        if (!t) {
          archived(code);
          continue;
        }
        // Code or name is enough to count as the same person, so a teacher entered twice under
        // different codes is listed once.
        const bool listed = std::any_of(day->_ListTeachers.begin(), day->_ListTeachers.end(), [t](const TTeacherDO* d) {
          return d->GetCode() == t->GetCode() || d->GetName() == t->GetName();
        });
        if (!listed) day->_ListTeachers.append(t);
      }
  // Teacher and emergency-teacher activities take no rooms from the file; their room records are
  // not even looked at.
  if (kind == caStudent || kind == caRoom)
    if (const auto* rooms = Mapper().GetCalendarActivityRoomMapper().Value(day->GetGuid()))
      for (const IXMLCalendarActivityRooms_CalendarActivityRoom& r : *rooms) {
        TRoomTD* room = TimetableRoom(r.Get_RoomCode());
        if (!room) continue;
        // Rooms are told apart by name here, not by code or pointer.
        const bool listed = std::any_of(day->_ListRooms.begin(), day->_ListRooms.end(),
                                        [room](const TRoomTD* d) { return d->GetName() == room->GetName(); });
        if (!listed) day->_ListRooms.append(room);
      }
}

TCalendarActivityDO* NewActivity(const IXMLCalendarActivities_CalendarActivity& r) {
  // Makes the activity that the stored type stands for and adds it to its list, which owns it from
  // then on. The types are 0 for teachers, 1 for students, 2 for rooms and 3 for emergency
  // teachers. Another value gives null, and the caller skips the record with its days. The four
  // lists must exist, which ReadCalendarActivities has tested.
  const QString name = r.Get_Name(), code = r.Get_Code(), guid = r.Get_CalendarActivityID();
  switch (r.Get_ActivityType()) {
    case 0: {
      auto* a = new TTeacherActivityDO(name, code, ReasonFromGuid<TAbsenceReasonDO>(ModuleAbsenceReasons(), r.Get_AbsenceReasonID()),
                                       ModuleTeacherActivities()->Count() + 1, guid);
      ModuleTeacherActivities()->Add(a);
      return a;
    }
    case 1: {
      auto* a = new TStudentActivityDO(
          name, code, ReasonFromGuid<TAbsenceReasonDO>(ModuleAbsenceReasons(), r.Get_AbsenceReasonID()),
          ReasonFromGuid<TCancelReasonDO>(ModuleCancelReasons(), r.Get_LessonCancelReasonID()),
          ReasonFromGuid<TRoomAvailabilityReasonDO>(ModuleRoomAvailabilityReasons(), r.Get_RoomAvailabilityReasonID()),
          r.Get_TeachersAbsent(), r.Get_RoomsUnavailable(), r.Get_CancelMRCGs(), r.Get_CancelLessons(),
          r.Get_CancelComposites(), ModuleStudentActivities()->Count() + 1, guid);
      // The roll classes go in before the activity is listed. A code the timetable lacks is left
      // out, and one stored twice is taken once.
      if (const auto* rolls = Mapper().GetCalendarActivityRollClassMapper().Value(guid))
        for (const IXMLCalendarActivityRollClasses_CalendarActivityRollClass& rc : *rolls)
          if (TRollClassTD* roll = RollClassList() ? RollClassList()->ItemFromCode(rc.Get_RollClassCode()) : nullptr)
            if (!a->_ListRollClasses.contains(roll)) a->_ListRollClasses.append(roll);
      ModuleStudentActivities()->Add(a);
      return a;
    }
    case 2: {
      auto* a = new TRoomActivityDO(name, code,
                                    ReasonFromGuid<TRoomAvailabilityReasonDO>(ModuleRoomAvailabilityReasons(), r.Get_AbsenceReasonID()),
                                    r.Get_Available(), ModuleRoomActivities()->Count() + 1, guid);
      ModuleRoomActivities()->Add(a);
      return a;
    }
    case 3: {
      auto* a = new TEmergencyTeacherActivityDO(name, code, r.Get_Note(), guid, r.Get_Available(),
                                                ModuleEmergencyTeacherActivities()->Count() + 1);
      ModuleEmergencyTeacherActivities()->Add(a);
      return a;
    }
    default: return nullptr;
  }
}

void ReadActivityDays(TCalendarActivityDO* activity) {
  // Gives an activity its dates, each with entries, people and rooms. The day records are filed
  // under the activity's GUID, and each day's own records under the day's GUID, so that GUID must
  // be set before they are looked up.
  const auto* days = Mapper().GetCalendarActivityDayMapper().Value(activity->GetGuid());
  if (!days) return;
  const TActivityTypeDO kind = activity->ActivityType();
  for (const IXMLCalendarActivityDays_CalendarActivityDay& r : *days) {
    const int date = DayNumber(r.Get_Date());
    // One day for each date: a second record for the same date is ignored, together with
    // everything filed under it.
    if (activity->HasDayActivityObjFromDate(date)) continue;
    auto* day = new TDayActivityDO(date, activity);
    day->SetGuid(r.Get_CalendarActivityDayID());
    // Handed to the activity before the counts are read, so a count out of range does not leave
    // the day without an owner.
    activity->_ListDayActivity.Add(day);
    activity->AddDate(date);
    if (kind != caEmergencyTeacher) {
      // The limit of 999 keeps a damaged count from asking for a huge number of additional
      // teachers or rooms.
      day->SetAddTeachers(r.CheckedCount(r.Get_AddTeachers(), 0, kMaxAdditional, "AddTeachers"));
      day->SetAddRooms(r.CheckedCount(r.Get_AddRooms(), 0, kMaxAdditional, "AddRooms"));
    }
    ReadActivityEntries(day, kind == caTeacher);
    ReadActivityPeople(day, kind);
    // Last, when the day's entries and rooms are known.
    if (kind == caStudent || kind == caRoom) day->CreateRoomsStatus(true);
  }
}

// Finds the teacher a link names on this day: the listed teachers first, then the additional ones
// that stand for people not yet named. A teacher who is in the timetable but not on the day is not
// found.
TTeacherTT* LinkTeacher(const TDayActivityDO* day, const QString& code) {
  if (code.isEmpty()) return nullptr;
  for (TTeacherDO* t : day->_ListTeachers)
    if (t->GetCode() == code) return t;
  for (TTeacherTT* t : day->_ListAdditionalTeachers)
    if (t->GetCode() == code) return t;
  return nullptr;
}

// Unlike LinkTeacher this accepts any room of the timetable, whether or not the day lists it, and
// only then tries the day's additional rooms.
TRoomTD* LinkRoom(const TDayActivityDO* day, const QString& code) {
  if (code.isEmpty()) return nullptr;
  if (TRoomTD* room = TimetableRoom(code)) return room;
  for (TRoomTD* r : day->_ListAdditionalRooms)
    if (r->GetCode() == code) return r;
  return nullptr;
}

void ReadTeacherRoomLinks() {
  // Links teachers with rooms on the days of student activities. It runs when all activities have
  // been read, because a link names its activity and day by GUID and its teacher or room may be an
  // additional one of that day.
  Walk(Mapper().GetCalendarActivityTeacherRoomLinkMapper(),
       [](const IXMLCalendarActivityTeacherRoomLinks_CalendarActivityTeacherRoomLink& r) {
         auto* activity =
             ModuleStudentActivities() ? static_cast<TStudentActivityDO*>(ModuleStudentActivities()->ObjectFromGuid(r.Get_CalendarActivityID()))
                                   : nullptr;
         TDayActivityDO* day = activity ? activity->DayActivityObjFromGuid(r.Get_CalendarActivityDayID()) : nullptr;
         if (!day) return;
         const QString teacherCode = r.Get_TeacherCodeLink(), roomCode = r.Get_RoomCodeLink();
         TTeacherTT* teacher = LinkTeacher(day, teacherCode);
         TRoomTD* room = LinkRoom(day, roomCode);
         // A teacher or room belongs to one link a day, so the new link takes the place of an
         // older one that shares either. After T1 with R1, a record of T1 with R2 leaves only the
         // second. The loop ends with the deletion, as the index no longer fits the shortened
         // list.
         for (int i = 0; i < day->_ListLinkedTeacherRooms.Count(); ++i) {
           TLinkedTeacherRoomsDO* link = day->_ListLinkedTeacherRooms.Items(i);
           const bool sameTeacher = !teacherCode.isEmpty() && link->fTeacher && link->fTeacher->GetCode() == teacherCode;
           const bool sameRoom = !roomCode.isEmpty() && link->fRoom && link->fRoom->GetCode() == roomCode;
           if (sameTeacher || sameRoom) {
             day->_ListLinkedTeacherRooms.Delete(i);
             break;
           }
         }
         // One side is enough: a teacher without a room, or a room without a teacher, still makes
         // a link that can hold students. With neither, none is made.
         if (teacher || room)
           day->_ListLinkedTeacherRooms.Add(
               new TLinkedTeacherRoomsDO(r.Get_CalendarActivityTeacherRoomLinkID(), day, teacher, room));
       });
}

TLinkedTeacherRoomsDO* LinkFromGuid(const TDayActivityDO* day, const QString& guid) {
  for (TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms)
    if (link->GetGuid() == guid) return link;
  return nullptr;
}

void ReadActivityStudents() {
  // Places students on a teacher-room link or directly on a day, whichever their key names. It
  // must follow ReadTeacherRoomLinks, which makes the links searched here. The records kept from
  // the previous date are emptied first.
  TArchiveManager& archive = ArchiveManager();
  archive.fCalendarActivityStudents.clear();
  const auto student = [](const IXMLCalendarActivityStudents_CalendarActivityStudent& r) {
    return StudentList() ? StudentList()->ItemFromCode(r.Get_StudentCode()) : nullptr;
  };
  const auto addTo = [](QList<TStudentTD*>& list, TStudentTD* s) {
    // Adds a student once. A code the timetable does not know gives null and is skipped.
    if (s && !list.contains(s)) list.append(s);
  };
  const auto& links = Mapper().GetCalendarActivityTeacherRoomLinkMapper();
  Mapper().GetCalendarActivityStudentMapper().ForEachList([&](const auto& records) {
    if (records.Count() == 0) return;
    // The records of a list share one key, so the first one speaks for all. An empty list has no
    // first record, hence the test before this line.
    const QString key = records.Items(0).Get_CalendarActivityTeacherRoomLinkID();
    if (links.ContainsKey(key)) {
      const IXMLCalendarActivityTeacherRoomLinks_CalendarActivityTeacherRoomLink link = links.Items(key);
      auto* activity = ModuleStudentActivities()
                           ? static_cast<TStudentActivityDO*>(ModuleStudentActivities()->ObjectFromGuid(link.Get_CalendarActivityID()))
                           : nullptr;
      if (!activity) {
        // The link is in the file but its activity was not loaded, so the whole group is kept
        // aside instead of being lost.
        for (const auto& r : records) TArchiveManager::Keep(archive.fCalendarActivityStudents, r, aeStudent);
        return;
      }
      TDayActivityDO* day = activity->DayActivityObjFromGuid(link.Get_CalendarActivityDayID());
      TLinkedTeacherRoomsDO* target = day ? LinkFromGuid(day, key) : nullptr;
      if (target)
        for (const auto& r : records) addTo(target->_ListStudents, student(r));
      return;
    }
    if (!ModuleStudentActivities()) return;
    // A key that is not a link's is taken as a day's GUID. It does not say which activity the day
    // belongs to, so the student activities are searched one after another.
    for (TBaseName* item : *ModuleStudentActivities())
      if (TDayActivityDO* day = static_cast<TStudentActivityDO*>(item)->DayActivityObjFromGuid(key))
        for (const auto& r : records) addTo(day->_ListStudents, student(r));
  });
}

}  // namespace

bool TReadDOControl::ReadCalendarActivities() {
  // Reads the activities of all dates in the file, not only those of the active one. The statuses
  // are cleared before the activities they may refer to are freed, and again at the end, so that
  // nothing worked out while the lists were half filled stays in use.
  ClearActivityAndTeacherChangeStatus();
  if (!FreedList(ModuleTeacherActivities()) || !FreedList(ModuleStudentActivities()) || !FreedList(ModuleRoomActivities()) ||
      !FreedList(ModuleEmergencyTeacherActivities()))
    return true;
  // Each activity is completed with its days before the next begins. Links and students follow in
  // walks of their own, since they refer to activities already made.
  Walk(Mapper().GetCalendarActivityMapper(), [](const IXMLCalendarActivities_CalendarActivity& r) {
    if (TCalendarActivityDO* activity = NewActivity(r)) ReadActivityDays(activity);
  });
  ReadTeacherRoomLinks();
  ReadActivityStudents();
  ClearActivityAndTeacherChangeStatus();
  return true;
}

// ---- families of one date -----------------------------------------------------------------------------------

bool TReadDOControl::ReadTeacherAbsences(TDateCollection* dateData) {
  // Puts the stored absences on the teachers of the loaded timetable. Like the readers below, it
  // empties its archive first and keeps there the records it cannot place, with the reason, so
  // that the archive holds those of the present date only.
  TArchiveManager& archive = ArchiveManager();
  archive.fTeacherAbsences.clear();
  Walk(dateData->GetTeacherAbsenceMapper(), [&](const IXMLTeacherAbsences_TeacherAbsence& r) {
    TTeacherDO* teacher = TimetableTeacher(r.Get_TeacherCode());
    if (!teacher) {
      TArchiveManager::Keep(archive.fTeacherAbsences, r, aeTeacher);
      return;
    }
    const int periodNo = r.Get_PeriodNo(), isYardDuty = r.Get_IsYardDuty();
    // IsYardDuty carries two facts. Without a period number, a value below 1 means a period; 1
    // means the session before it, and a higher value the session that does not precede. With a
    // number, -1 means that the side is not in this field and Precedes is asked; otherwise only 1
    // means before.
    TPeriodYardDutySessionTD* entry = nullptr;
    if (periodNo == -1)
      entry = isYardDuty < 1 ? PeriodByCode(r.Get_PeriodCode())
                             : SessionByCode(r.Get_PeriodCode(), r.Get_SessionNo(), isYardDuty == 1);
    else
      entry = EntryByNumber(periodNo, r.Get_SessionNo(), isYardDuty == -1 ? r.Get_Precedes() : isYardDuty == 1);
    if (!entry || !SameDay(entry->Day(), ActiveDay())) {
      TArchiveManager::Keep(archive.fTeacherAbsences, r, aePeriodOrYardduty);
      return;
    }
    // The first absence read for a teacher at an entry stands; a second one is ignored, not kept
    // aside.
    if (TTeacherStatusDO::GetAbsenceReason(teacher->TeacherStatusDO(entry))) return;
    auto* reason = ModuleAbsenceReasons()
                       ? static_cast<TAbsenceReasonDO*>(ModuleAbsenceReasons()->ObjectFromGuid(r.Get_TeacherAbsenceReasonID()))
                       : nullptr;
    // An absence counts only at a period, only for a counted reason, and only where the teacher's
    // status shows neither a class nor a meeting. At such a period with a load of 1 the count is
    // 1; at a yard duty it is 0.
    int count = 0;
    if (!entry->GetYardDutySession() && TAbsenceReasonDO::GetCounted(reason)) {
      TChangeStatus* change = teacher->ChangeStatus(entry, true);
      if (change && !change->fPrimaryClass && !change->fMeeting) count = entry->Load();
    }
    teacher->AddAbsenceStatus(reason, entry, entry->Load(), count);
    // The status asked for above was worked out without this absence, so it must not stay in use.
    teacher->ClearAllChangeStatus(true);
  });
  return true;
}

// Records for each emergency teacher when they can and cannot come on this date. Periods and yard
// duties are stored in separate families but end up in the same two lists, chosen by the Available
// field.
bool TReadDOControl::ReadEmergencyTeacherUnavailables(TDateCollection* dateData) {
  TArchiveManager& archive = ArchiveManager();
  archive.fEmergencyTeacherAvailables.clear();
  archive.fEmergencyTeacherYardDutyAvailables.clear();
  if (!ModuleEmergencyTeachers()) return true;
  // The teachers outlive the date, so the entries of the date before, which belong to a timetable
  // now gone, have to be cleared from them.
  for (TBaseName* item : *ModuleEmergencyTeachers()) {
    auto* teacher = static_cast<TEmergencyTeacherDO*>(item);
    teacher->_ListPeriodYardDutySessionAvailable.clear();
    teacher->_ListPeriodYardDutySessionUnavailable.clear();
  }
  const auto record = [](TEmergencyTeacherDO* teacher, TPeriodYardDutySessionTD* entry, bool available) {
    QList<TPeriodYardDutySessionTD*>& list = available ? teacher->_ListPeriodYardDutySessionAvailable
                                                       : teacher->_ListPeriodYardDutySessionUnavailable;
    // The same entry can be stored more than once; it is listed once on each side.
    if (!list.contains(entry)) list.append(entry);
  };
  const auto teacherOf = [](const QString& guid) {
    return static_cast<TEmergencyTeacherDO*>(ModuleEmergencyTeachers()->ObjectFromGuid(guid));
  };
  Walk(dateData->GetEmergencyTeacherAvailableMapper(),
       [&](const IXMLEmergencyTeacherAvailables_EmergencyTeacherAvailable& r) {
         TEmergencyTeacherDO* teacher = teacherOf(r.Get_EmergencyTeacherID());
         // Emergency teachers are named by GUID here and not by code. A record of someone no
         // longer listed is kept aside whole, before its period is looked at.
         if (!teacher) return TArchiveManager::Keep(archive.fEmergencyTeacherAvailables, r, aeTeacher);
         TPeriodYardDutySessionTD* entry = PeriodEntry(r.Get_PeriodNo(), r.Get_PeriodCode());
         if (!entry) return TArchiveManager::Keep(archive.fEmergencyTeacherAvailables, r, aePeriod);
         record(teacher, entry, r.Get_Available());
       });
  Walk(dateData->GetEmergencyTeacherYardDutyAvailableMapper(),
       [&](const IXMLEmergencyTeacherYardDutyAvailables_EmergencyTeacherYardDutyAvailable& r) {
         TEmergencyTeacherDO* teacher = teacherOf(r.Get_EmergencyTeacherID());
         if (!teacher) return TArchiveManager::Keep(archive.fEmergencyTeacherYardDutyAvailables, r, aeTeacher);
         TPeriodYardDutySessionTD* entry =
             r.Get_PeriodNo() == -1 ? SessionByCode(r.Get_YardDutySessionCode(), r.Get_SessionNo(), r.Get_Precedes())
                                    : EntryByNumber(r.Get_PeriodNo(), r.Get_SessionNo(), r.Get_Precedes());
         // A missing yard-duty session is filed under the same reason as a missing period.
         if (!entry) return TArchiveManager::Keep(archive.fEmergencyTeacherYardDutyAvailables, r, aePeriod);
         record(teacher, entry, r.Get_Available());
       });
  return true;
}

bool TReadDOControl::ReadLessonCancellations(TDateCollection* dateData) {
  // Turns stored cancellations into cancelled classes of the loaded timetable. The period and the
  // class must both be found; the reason may be missing, and the lesson is then cancelled without
  // one.
  TArchiveManager& archive = ArchiveManager();
  archive.fLessonCancellations.clear();
  if (ModuleClassCancellations()) ModuleClassCancellations()->Clear();
  Walk(dateData->GetLessonCancellationMapper(), [&](const IXMLLessonCancellations_LessonCancellation& r) {
    TPeriodYardDutySessionTD* entry = PeriodEntry(r.Get_PeriodNo(), r.Get_PeriodCode());
    const TClassMatch match = ClassFromCodes(r.Get_ClassGroupRowID(), r.Get_RollClassCode(), r.Get_ClassCode());
    if (entry && match.rollClass && match.theClass) {
      auto* reason = ModuleCancelReasons()
                         ? static_cast<TCancelReasonDO*>(ModuleCancelReasons()->ObjectFromGuid(r.Get_CancelReasonID()))
                         : nullptr;
      if (ModuleClassCancellations())
        ModuleClassCancellations()->Add(new TClassCancellationDO(match.theClass, entry->GetPeriod(), reason, GetNewGuid()));
      // Entered a second time with the room statuses, because a cancelled lesson also changes how
      // its room stands at that entry.
      RoomStatusList()->AddCancellation(match.theClass, entry, reason);
      return;
    }
    // The reason is the first thing missing in the order period, roll class, class. An unknown
    // group-row identifier leaves both class fields empty, so it shows as the roll class.
    TArchiveManager::Keep(archive.fLessonCancellations, r, !entry ? aePeriod : match.rollClass ? aeClass : aeRollClass);
  });
  return true;
}

bool TReadDOControl::ReadYardDutyCancellations(TDateCollection* dateData) {
  // Finds the duty by number or by codes, together with the teacher who holds it, and cancels it.
  // This reader does not empty the list it fills; for the daily module RecreateObjectsDO has done
  // so before the timetable was read.
  TArchiveManager& archive = ArchiveManager();
  archive.fYardDutyCancellations.clear();
  Walk(dateData->GetYardDutyCancellationMapper(), [&](const IXMLYardDutyCancellations_YardDutyCancellation& r) {
    TYardDutyTD* duty =
        r.Get_PeriodNo() == -1
            ? YardDutyFromCodesTeacherSessionName(r.Get_TeacherCode(), r.Get_YardDutyCode(), r.Get_PeriodCode(),
                                                  r.Get_SessionNo(), r.Get_Precedes())
            : YardDutyFromNoTeacherSessionName(r.Get_TeacherCode(), r.Get_PeriodNo(), r.Get_SessionNo(),
                                               r.Get_Precedes());
    // A duty is found or not as a whole, so there is one reason whichever part of the record
    // failed to match.
    if (!duty) return TArchiveManager::Keep(archive.fYardDutyCancellations, r, aeYardDuty);
    auto* reason = ModuleCancelReasons()
                       ? static_cast<TCancelReasonDO*>(ModuleCancelReasons()->ObjectFromGuid(r.Get_CancelReasonID()))
                       : nullptr;
    if (ModuleYardDutyCancellations()) ModuleYardDutyCancellations()->Add(new TYardDutyCancellationDO(duty, reason, GetNewGuid()));
  });
  return true;
}

bool TReadDOControl::ReadPeriodReplacements(TDateCollection* dateData) {
  // Places each stored replacement on an entry, a class and an absent teacher of the loaded
  // timetable, and then finds who takes over. A record ends in one of three ways: it becomes a
  // replacement, it is dropped because what it was for has gone, or it is passed to keep, which
  // decides whether to archive it.
  TArchiveManager& archive = ArchiveManager();
  archive.fPeriodReplacements.clear();
  QHash<QString, QString> activityOfClass;  // class group-row identifier -> activity code, the first kept
  Walk(dateData->GetPeriodReplacementMapper(), [&](const IXMLPeriodReplacements_PeriodReplacement& r) {
    const QString activityCode = r.Get_ActivityCode();
    TPeriodYardDutySessionTD* entry = PeriodEntry(r.Get_PeriodNo(), r.Get_PeriodCode());
    TPeriodTD* period = entry ? entry->GetPeriod() : nullptr;
    TClassTD* theClass = nullptr;
    TRollClassTD* rollClass = nullptr;
    TTeacherTT* absent = nullptr;
    // Works on the variables as they stand when it is called, so an early call sees what has been
    // found up to then. A record is not archived if its entry is known, it names an activity, is
    // marked as not required or has class and absent teacher found, and its activity, if any, can
    // be replaced. Other records are archived under the first thing missing: activity, period,
    // roll class, class, teacher.
    const auto keep = [&] {
      if (entry && (!activityCode.isEmpty() || r.Get_NotRequired() || (rollClass && theClass && absent)))
        if (activityCode.isEmpty() || IsReplaceableActivityFromCode(activityCode, entry)) return;
      TArchiveErrorType reason = aeReplacementTeacher;
      if (!activityCode.isEmpty() && !(entry && IsReplaceableActivityFromCode(activityCode, entry)))
        reason = aeActivity;
      else if (!entry)
        reason = aePeriod;
      else if (!rollClass)
        reason = aeRollClass;
      else if (!theClass)
        reason = aeClass;
      else if (!absent)
        reason = aeTeacher;
      TArchiveManager::Keep(archive.fPeriodReplacements, r, reason);
    };
    if (!entry) return keep();
    // Three ways to the class, by what the record holds: group-row identifier, pair of codes, or
    // the class that the reference teacher has at the period. With an identifier the roll class is
    // set even if the class is not on at this period, so that the archive names the class as the
    // missing part.
    if (const QString rowId = r.Get_ClassGroupRowID(); !rowId.isEmpty()) {
      TClassTD* named = ClassObjFromClassGroupRowID(rowId);
      if (named && named->GetClassGroup()) rollClass = named->GetClassGroup()->GetRollClass();
      if (named && IsClassOnThisPeriod(named, period)) theClass = named;
    } else if (!r.Get_RollClassCode().isEmpty() && !r.Get_ClassCode().isEmpty()) {
      rollClass = RollClassList() ? RollClassList()->ItemFromCode(r.Get_RollClassCode()) : nullptr;
      theClass = ClassAtPeriod(rollClass, r.Get_ClassCode(), period);
    } else {
      theClass = ClassOfTeacherAtPeriod(TimetableTeacher(r.Get_ReferenceTeacherCode()), period);
      if (theClass && theClass->GetClassGroup()) rollClass = theClass->GetClassGroup()->GetRollClass();
    }
    // A lesson can be cancelled by itself or through a student activity. Either way there is
    // nothing to take over, unless the record belongs to an activity and not to the lesson.
    const bool cancelled = theClass && (ClassCancellationObjFromClassAndPeriod(theClass, period) ||
                                        StudentActivityClassCancellationFromClassAndPeriodSession(theClass, entry));
    if ((!theClass || cancelled) && activityCode.isEmpty()) return keep();

    TTeacherTD* classTeacher = theClass ? theClass->TeacherFromPeriod(period) : nullptr;
    if (classTeacher) {
      // The timetable's teacher at the period counts, even if the record refers to another one, so
      // the replacement follows a class that has changed hands.
      absent = classTeacher;
      if (!activityCode.isEmpty() &&
          !CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday(activityCode, classTeacher, entry)) {
        // Remembers that this class lost its replacement because the teacher has left the
        // activity; the composite check below asks for it.
        if (!activityOfClass.contains(theClass->GroupRowID())) activityOfClass.insert(theClass->GroupRowID(), activityCode);
        return;  // the activity no longer holds the teacher
      }
      // A class taught together with a master class follows it: when the master's record was
      // dropped because the teacher is no longer in the activity, this one is dropped as well.
      // That works only if the master's record came earlier in the walk.
      if (r.Get_IsComposite())
        if (TClassTD* master = theClass->TeacherCompositeMaster(period))
          if (activityOfClass.contains(master->GroupRowID()) &&
              !CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday(activityOfClass.value(master->GroupRowID()),
                                                                          classTeacher, entry))
            return;
    } else {
      // No class with a teacher was found, so the teacher the record refers to is taken as absent.
      // This is the way of replacements for activities that are not lessons; the result may be
      // null.
      absent = TimetableTeacher(r.Get_ReferenceTeacherCode());
    }
    if (!activityCode.isEmpty() && !IsReplaceableActivityFromCode(activityCode, entry)) return keep();
    // A teacher of the timetable is looked for before an emergency teacher, so where both have the
    // code the permanent one is taken.
    TTeacherDO* by = TimetableTeacher(r.Get_ReplacementTeacherCode());
    if (by) {
      AddReplacement(r, r.Get_PeriodReplacementID(), theClass, nullptr, entry, absent, by, r.Get_Notes());
      return;
    }
    TEmergencyTeacherDO* emergency = EmergencyTeacher(r.Get_ReplacementTeacherCode());
    // A replacement can stand without a person: one marked as not required, or one that has only a
    // note. The pointer for who takes over is null then.
    if (emergency || r.Get_NotRequired() || !r.Get_Notes().isEmpty()) {
      AddReplacement(r, r.Get_PeriodReplacementID(), theClass, nullptr, entry, absent, emergency, r.Get_Notes());
      return;
    }
    keep();
  });
  return true;
}

bool TReadDOControl::ReadYardDutyReplacements(TDateCollection* dateData) {
  // The counterpart of ReadPeriodReplacements for yard duties. The duty itself may have gone from
  // the timetable, and the record is still placed if its entry and its teacher's absence can be
  // found.
  TArchiveManager& archive = ArchiveManager();
  archive.fYardDutyReplacements.clear();
  Walk(dateData->GetYardDutyReplacementMapper(), [&](const IXMLYardDutyReplacements_YardDutyReplacement& r) {
    const QString activityCode = r.Get_ActivityCode(), reference = r.Get_ReferenceTeacherCode();
    TYardDutyTD* duty = nullptr;
    // Unlike most lookups here, this one falls back from number to codes, so a duty is still found
    // after the periods have been renumbered.
    if (r.Get_PeriodNo() != -1)
      duty = YardDutyFromNoTeacherSessionName(reference, r.Get_PeriodNo(), r.Get_SessionNo(), r.Get_Precedes());
    if (!duty)
      duty = YardDutyFromCodesTeacherSessionName(reference, r.Get_YardDutyCode(), r.Get_PeriodCode(), r.Get_SessionNo(),
                                                 r.Get_Precedes());
    TPeriodYardDutySessionTD* entry = nullptr;
    TTeacherTT* absent = nullptr;
    if (duty) {
      entry = r.Get_PeriodNo() == -1 ? PeriodYardDutyObjFromYardDutySessionObjInDAYList(duty->GetYardDutySession())
                                     : EntryByNumber(r.Get_PeriodNo(), r.Get_SessionNo(), r.Get_Precedes());
      absent = duty->GetTeacher();
      // The teacher has left the activity this cover was made for, so the record is dropped and
      // not archived.
      if (!activityCode.isEmpty() && !CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday(activityCode, absent, entry))
        return;
    } else {
      // Without a duty the record may belong to an activity or to a teacher's absence at that
      // time. The entry is looked for by number and then by code.
      if (r.Get_PeriodNo() != -1) entry = EntryByNumber(r.Get_PeriodNo(), r.Get_SessionNo(), r.Get_Precedes());
      if (!entry && ActiveDay())
        entry = PeriodYardDutySessionObjFromDayPeriodCodeSessionNumberAndPrecedes(ActiveDay(), r.Get_PeriodCode(),
                                                                                  r.Get_SessionNo(), r.Get_Precedes());
      TTeacherDO* teacher = TimetableTeacher(reference);
      absent = teacher;
      // A teacher of the timetable who is not absent at the entry needs no cover. This relies on
      // ReadTeacherAbsences having run for the date.
      if (teacher && entry && !TTeacherStatusDO::GetAbsenceReason(teacher->TeacherStatusDO(entry))) return;
    }
    if (!entry) return TArchiveManager::Keep(archive.fYardDutyReplacements, r, aePeriod);
    const QString guid = r.Get_YardDutyReplacementID();
    TTeacherDO* by = TimetableTeacher(r.Get_ReplacementTeacherCode());
    // A record marked as not required is settled here, with no one in the place if the code is not
    // a timetable teacher's; emergency teachers are not searched for it.
    if (by || r.Get_NotRequired()) {
      AddReplacement(r, guid, nullptr, duty, entry, absent, by, r.Get_Notes());
      return;
    }
    if (TEmergencyTeacherDO* emergency = EmergencyTeacher(r.Get_ReplacementTeacherCode())) {
      AddReplacement(r, guid, nullptr, duty, entry, absent, emergency, r.Get_Notes());
      return;
    }
    // Known means that the record still belongs to something: an absent teacher or an activity.
    // Only then is a bare note worth a replacement, and otherwise the archive names the teacher as
    // the missing part.
    const bool known = absent || !activityCode.isEmpty();
    if (known && !r.Get_Notes().isEmpty()) {
      // A note without a teacher is kept as a period replacement's would be.
      AddReplacement(r, guid, nullptr, duty, entry, absent, nullptr, r.Get_Notes());
      return;
    }
    // A record that repeats another one is left out without being archived when no one is found
    // for it.
    if (known && !r.Get_DuplicateReplacementID().isEmpty()) return;
    TArchiveManager::Keep(archive.fYardDutyReplacements, r, known ? aeReplacementTeacher : aeTeacher);
  });
  return true;
}

bool TReadDOControl::ReadLoadAdjustments(TDateCollection* dateData) {
  // Gives teachers the load and count entered by hand for this date. The date is that of the
  // collection, as the records carry none of their own.
  TArchiveManager& archive = ArchiveManager();
  archive.fLoadAdjustments.clear();
  const int date = DayNumber(dateData->DateRef().Get_Date());
  Walk(dateData->GetLoadAdjustmentMapper(), [&](const IXMLLoadAdjustments_LoadAdjustment& r) {
    TTeacherDO* teacher = TimetableTeacher(r.Get_TeacherCode());
    if (!teacher) return TArchiveManager::Keep(archive.fLoadAdjustments, r, aeTeacher);
    // A teacher has one adjustment here: of two records with loads 2 and 3, the 3 that is read
    // last remains.
    teacher->_ListAdjustmentsDO.Clear();
    teacher->_ListAdjustmentsDO.Add(
        new TAdjustmentsDO(date, r.Get_Load(), r.Get_Count(), r.Get_Notes(), r.Get_LoadAdjustmentID()));
  });
  return true;
}

bool TReadDOControl::ReadRoomAvailables(TDateCollection* dateData) {
  // Marks rooms as available or not at an entry of the active day, in the room statuses that were
  // filled from the timetable before.
  TArchiveManager& archive = ArchiveManager();
  archive.fRoomAvailables.clear();
  Walk(dateData->GetRoomAvailablesMapper(), [&](const IXMLRoomAvailables_RoomAvailable& r) {
    TRoomTD* room = TimetableRoom(r.Get_RoomCode());
    if (!room) return TArchiveManager::Keep(archive.fRoomAvailables, r, aeRoom);
    TPeriodYardDutySessionTD* entry = nullptr;
    // The entry is named in one of three ways, tried by what is stored and not one after another:
    // a period number, a period code, or a yard-duty code with session and side. A number that
    // finds nothing does not lead on to the codes.
    if (r.Get_PeriodNo() != -1) {
      entry = EntryByNumber(r.Get_PeriodNo(), r.Get_SessionNo(), r.Get_Precedes());
    } else if (!r.Get_PeriodCode().isEmpty()) {
      TPeriodTD* period = ActiveDay() ? PeriodObjFromDayAndPeriodCode(ActiveDay(), r.Get_PeriodCode()) : nullptr;
      entry = period ? PeriodYardDutySessionFromPeriod(period) : nullptr;
    } else if (ActiveDay()) {
      entry = PeriodYardDutySessionObjFromDayPeriodCodeSessionNumberAndPrecedes(ActiveDay(), r.Get_YardDutyCode(),
                                                                                r.Get_SessionNo(), r.Get_Precedes());
    }
    if (!entry) return TArchiveManager::Keep(archive.fRoomAvailables, r, aePeriodOrYardduty);
    auto* reason = ModuleRoomAvailabilityReasons() ? static_cast<TRoomAvailabilityReasonDO*>(
                                                      ModuleRoomAvailabilityReasons()->ObjectFromGuid(r.Get_RoomAvailablityReasonID()))
                                                : nullptr;
    // A room is marked only with a reason that is still listed, since the reason is what the
    // status shows.
    if (reason) RoomStatusList()->AddRoomAvailability(entry, room, reason, r.Get_Available());
  });
  return true;
}

bool TReadDOControl::ReadAttendenceChanges(TDateCollection* dateData) {
  // Notes for each student the class left and the class attended instead at one period. As in
  // ReadLoadAdjustments, the date is the collection's.
  TArchiveManager& archive = ArchiveManager();
  archive.fAttendenceChanges.clear();
  const QDate date = DateFromDateValue(DayNumber(dateData->DateRef().Get_Date()));
  Walk(dateData->GetAttendenceChangeMapper(), [&](const IXMLAttendenceChanges_AttendenceChange& r) {
    TStudentTD* student = StudentList() ? StudentList()->ItemFromCode(r.Get_StudentCode()) : nullptr;
    if (!student) return TArchiveManager::Keep(archive.fAttendenceChanges, r, aeStudent);
    TPeriodTD* period = PeriodTodayFromCodeOrName(r.Get_NormalPeriodCode());
    // Both classes are looked up at the normal period. Either may be null, as may the period, and
    // the change is recorded all the same; whoever reads the list must allow for that.
    const auto classOf = [period](const QString& rowId, const QString& rollClassCode, const QString& classCode) {
      if (!rowId.isEmpty()) return ClassObjFromClassGroupRowID(rowId);
      TRollClassTD* rollClass = RollClassList() ? RollClassList()->ItemFromCode(rollClassCode) : nullptr;
      return ClassAtPeriod(rollClass, classCode, period);
    };
    TClassTD* newClass = classOf(r.Get_NewClassGroupRowID(), r.Get_NewRollClassCode(), r.Get_NewClassCode());
    TClassTD* normalClass = classOf(r.Get_NormalClassGroupRowID(), r.Get_NormalRollClassCode(), r.Get_NormalClassCode());
    // Most students have no change, so the list is made only with the first one.
    if (!student->_ListAttendanceChanges)
      student->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
    student->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(date, normalClass, newClass, period));
  });
  return true;
}

bool TReadDOControl::ReadRoomEdits(TDateCollection* dateData) {
  // Reads the moves of single lessons to another room. Each is entered in the list of edits, from
  // which it can be changed, and in the room statuses, which show it.
  TArchiveManager& archive = ArchiveManager();
  archive.fRoomEdits.clear();
  TRoomEditDOList* edits = ModuleRoomEdits();
  if (edits) edits->Clear();
  Walk(dateData->GetRoomEditMapper(), [&](const IXMLRoomEdits_RoomEdit& r) {
    TPeriodYardDutySessionTD* entry = PeriodEntry(r.Get_PeriodNo(), r.Get_PeriodCode());
    TClassMatch match;
    TRoomTD* room = nullptr;
    if (entry) {
      // The room is looked up only for a class that was found, so a missing room in the test below
      // can also mean a missing class.
      match = ClassFromCodes(r.Get_ClassGroupRowID(), r.Get_RollClassCode(), r.Get_ClassCode());
      if (match.theClass) room = TimetableRoom(r.Get_ReplacementRoomCode());
      if (room) {
        if (edits) edits->Add(new TRoomEditDO(match.theClass, entry, room));
        RoomStatusList()->AddRoomEdit(match.theClass, entry, room);
      }
    }
    // A room edit whose room is gone is kept, so that the move is not lost without a word.
    if (entry && match.rollClass && match.theClass && room) return;
    TArchiveManager::Keep(archive.fRoomEdits, r, !room ? aeRoom : match.theClass ? aeRollClass : aeClass);
  });
  return true;
}

bool TReadDOControl::ReadRoomReplacements(TDateCollection* dateData) {
  // Gives the rooms that are out of use their stored substitutes. It runs last of the date's
  // readers, since it adds to room statuses that the earlier ones have built up and makes none
  // itself.
  TArchiveManager& archive = ArchiveManager();
  archive.fRoomReplacements.clear();
  Walk(dateData->GetRoomReplacementMapper(), [&](const IXMLRoomReplacements_RoomReplacements& r) {
    const int periodNo = r.Get_PeriodNo(), sessionNo = r.Get_SessionNo();
    TPeriodYardDutySessionTD* entry = nullptr;
    // Without a period number, a session number below 1 means the period itself. With one, a
    // session of -1 means that no side is stored, and the lookup is made with precedes false.
    if (periodNo == -1)
      entry = sessionNo < 1 ? PeriodByCode(r.Get_PeriodCode()) : SessionByCode(r.Get_PeriodCode(), sessionNo, r.Get_Precedes());
    else
      entry = EntryByNumber(periodNo, sessionNo, sessionNo == -1 ? false : r.Get_Precedes());
    // The status belongs to the room in the timetable, not to the one that replaces it. Without a
    // status there is nothing to replace, whether the entry or the room is missing.
    TRoomStatusDO* status =
        entry ? RoomStatusList()->GetStatusFromKeys(SessionKey(entry), r.Get_TimetabledRoomCode()) : nullptr;
    if (!status) return TArchiveManager::Keep(archive.fRoomReplacements, r, aeRoom);
    // Looked up by status ID and not by code as elsewhere, though the field is called a code. A
    // room not found leaves the note to be stored alone.
    TRoomTD* room = RoomList() ? RoomList()->ObjectFromStatusId(r.Get_ReplacementRoomCode()) : nullptr;
    // Here the room is needed for something other than the timetable's classes, so note and
    // substitute go to the status as a whole and no class is searched for.
    if (status->RequiresAnExtraReplacement()) {
      status->fActivityNote = r.Get_Notes();
      if (room) status->AddExtraReplacment(room);
      return;
    }
    // The class status is asked for by group-row identifier, or by class code when the record has
    // none.
    const QString classKey = r.Get_ClassGroupRowID().isEmpty() ? r.Get_ClassCode() : r.Get_ClassGroupRowID();
    if (TClassStatusDO* classStatus = status->GetClassStatus(classKey)) {
      classStatus->fNote = r.Get_Notes();
      if (room) classStatus->AddReplacement(room, false);
    }
  });
  return true;
}

// ---- change flags -------------------------------------------------------------------------------------------

void TReadDOControl::ResetDataChanges() {
  // Takes the change marks off the lists that belong to the whole file. ReadData calls it after
  // all its readers, so that opening a file does not look like editing it.
  ClearChanged(ModuleAbsenceReasons());
  ClearChanged(ModuleCancelReasons());
  ClearChanged(ModuleRoomAvailabilityReasons());
  ClearChanged(ModuleEmergencyTeachers());
  ClearChanged(ModulePreviousTeachers());
  ClearChanged(ReminderNoteDOList);
}

// Does the same for the lists that are filled again with each date. Reading a date only adds to
// them what is already stored, so a mark left by the readers would be a false one.
void TReadDOControl::ResetDateChanges() {
  ClearChanged(ModuleTeacherActivities());
  ClearChanged(ModuleStudentActivities());
  ClearChanged(ModuleRoomActivities());
  ClearChanged(ModuleEmergencyTeacherActivities());
  ClearChanged(TeacherList());
}

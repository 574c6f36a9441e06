/*
 * Keeps the daily module's settings in one object, created on first use, and moves them between
 * its fields and the registry. Tables pair each stored name with a field and, for values that are
 * read, a default, so reading and writing are mostly loops over the same rows. Name formats are
 * texts with one digit per kind of list: one text serves all tasks, and a dictionary holds the
 * tasks that have their own. ReadNameFormats compares with the shared text and looks for repeated
 * names, so the settings and the daily lists should be loaded before it runs.
 */
#include "daily/model/reg_d.h"

#include <QFileInfo>
#include <memory>

#include "core/frame_hooks.h"
#include "daily/model/emergency_teacher_do.h"
#include "core/name_format_digits.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/secret_settings.h"
#include "core/settings_codec.h"
#include "core/str_helpers.h"
#include "daily/model/reason_do.h"
#include "platform/registry.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

const char* const kSettingsKey = "\\Software\\Marlowick\\Kestrane\\Settings";
// The name formats have a key to themselves because WriteNameFormats deletes the whole key before
// writing.
const char* const kNameFormatKey = "\\Software\\Marlowick\\Kestrane\\NameFormatDO";
const char* const kAccessKey = "DO ClassCover AccessKey";

// One on/off option: its stored name, the field it fills and the value used when nothing readable
// is stored. The name is what finds the stored value, so changing its spelling makes an existing
// setting fall back to the default. A new option needs only a field and a row, as reading and
// writing both walk the table.
struct TBoolValue {
  const char* name;
  bool TRegD::*field;
  bool defaultValue;
};

// In reading order: the options that default to false, then those that default to true.
const TBoolValue kBoolValues[] = {
    {"DO DPActivityStudentsSort", &TRegD::fDPActivityStudentsSort, false},
    {"DO DPReplacementsNoReplacementsOnly", &TRegD::fDPReplacementsNoReplacementsOnly, false},
    {"DO DPReplacementsTeacherFirstCol", &TRegD::fDPReplacementsTeacherFirstCol, false},
    {"DO DPCancelYardDutiesTranpose", &TRegD::fDPCancelYardDutiesTranpose, false},
    {"DO DPReplacementsSortByTeacher", &TRegD::fDPReplacementsSortByTeacher, false},
    {"DO DOShowCompositeClasses", &TRegD::fDOShowCompositeClasses, false},
    {"DO DOShowSharedRooms", &TRegD::fDOShowSharedRooms, false},
    {"DO DRShowComposites", &TRegD::fDRShowComposites, false},
    {"DO ShowCompositeClassesAndClashes", &TRegD::fShowCompositeClassesAndClashes, false},
    {"DO ShowSharedRoomsAndClashes", &TRegD::fShowSharedRoomsAndClashes, false},
    {"DO ShowStudentTimatableClashes", &TRegD::fShowStudentTimetableClashes, false},
    {"DO DPCalendarActivitiesShowIfOnToday", &TRegD::fDPCalendarActivitiesShowIfOnToday, false},
    {"DO DIShowMultipleReminders", &TRegD::fDIShowMultipleReminders, false},
    {"DO DITimeablesDayShow", &TRegD::fDITimetableDaysShow, false},
    {"DO DPReassignRoomIncludeNoRoomClasses", &TRegD::fDPReassignRoomIncludeNoRoomClasses, false},
    {"DO DRShowTeacherLessonsOnly", &TRegD::fDRShowTeacherLessonsOnly, false},
    {"DO DPShowActivityDetail", &TRegD::fDPShowActivitiyDetail, false},
    {"DO DRTeacherChangesStudentLists", &TRegD::fDRTeacherChangesStudentLists, false},
    {"DO DRTeacherChangesStudentLoad", &TRegD::fDRTeacherChangesStudentLoad, false},
    {"DO DRTeacherChangesEmergTeachersOnly", &TRegD::fDRTeacherChangesEmergTeachersOnly, false},
    {"DO DRTeacherChangesLessonCancellations", &TRegD::fDRTeacherChangesLessonCancellations, false},
    {"DO DRTeacherTotalsReportsUncountedReplacements", &TRegD::fDRTeacherTotalsReportsUncountedReplacements, false},
    {"DO DRTeacherTotalsReportsSortReplacementTeacher", &TRegD::fDRTeacherTotalsReportsSortReplacementTeacher, false},
    {"DO Include Absence Reasons", &TRegD::fIncludeAbsenceReason, false},
    {"DO Include Cancellation Reasons", &TRegD::fIncludeCancellationReason, false},
    {"DO Include Period Load", &TRegD::fIncludePeriodLoad, false},
    {"DO Include Replacement Notes", &TRegD::fIncludeReplacementNotes, false},
    {"DO Include Teacher Count", &TRegD::fIncludeTeacherCount, false},
    {"DO Include Teacher Load", &TRegD::fIncludeTeacherLoad, false},
    {"DO Include Room Availability", &TRegD::fIncludeRoomAvailaibility, false},
    {"DO Include Roll Classes", &TRegD::fIncludeRollClasses, false},
    {"DO Show Last10 Uncounted", &TRegD::fShowLast10Uncounted, false},
    {"DO Show OptionSpareField Column", &TRegD::fShowOptionSpareField, false},
    {"DO DisplayTeacherTodaysTimetable", &TRegD::fDisplayTeacherTodaysTimetable, false},
    {"DO DisplayRoomTodaysTimetable", &TRegD::fDisplayRoomTodaysTimetable, false},
    {"DO DisplayStudentTodaysTimetable", &TRegD::fDisplayStudentTodaysTimetable, false},
    {"DO Show Student Code", &TRegD::fShowStudentCode, false},
    {"DO Show Student Roll Class", &TRegD::fShowStudentRollClass, false},
    {"DO Show Student Year Level", &TRegD::fShowStudentYearLevel, false},
    {"DO Show Student House", &TRegD::fShowStudentHouse, false},
    {"DO Show Student Home Group", &TRegD::fShowStudentHomeGroup, false},
    {"DO Show Student Web Choices", &TRegD::fShowStudentWebChoices, false},
    {"DO Show Student Gender", &TRegD::fShowStudentGender, false},
    {"DO Show Student BOS Code", &TRegD::fShowStudentBOSCode, false},
    {"DO Show Student Spare Field1", &TRegD::fShowStudentSpareField1, false},
    {"DO Show Student Spare Field2", &TRegD::fShowStudentSpareField2, false},
    {"DO Show Student Spare Field3", &TRegD::fShowStudentSpareField3, false},
    {"DO Show Student Code Only", &TRegD::fShowStudentCodeOnly, false},
    {"DO Student Names Separate Columns", &TRegD::fStudentNamesSeparateColumns, false},
    {"DO Show Email Address", &TRegD::fShowEmailaddress, false},
    {"DO DPTeacherAbsences Show Balloon", &TRegD::fDPTeacherAbsencesShowBalloon, false},
    {"DO DPRoomAvailability Show Balloon", &TRegD::fDPRoomAvailabilityShowBalloon, false},
    {"DO DPAllocateTeacherReplacements Show Balloon", &TRegD::fDPAllocateTeacherReplacementsShowBalloon, false},
    {"DO DPReassignRooms Show Balloon", &TRegD::fDPReassignRoomsShowBalloon, false},
    {"DO DisplayTeacherTimetableWithoutChanges", &TRegD::fDisplayTeacherTimetableWithoutChanges, false},
    {"DO DisplayRoomTimetableWithoutChanges", &TRegD::fDisplayRoomTimetableWithoutChanges, false},
    {"DO DisplayStudentTimetableWithoutChanges", &TRegD::fDisplayStudentTimetableWithoutChanges, false},
    {"DO DisplayMasterTimetableWithoutChanges", &TRegD::fDisplayMasterTimetableWithoutChanges, false},
    {"DO Transpose Timetables", &TRegD::fTransposeTT, false},
    {"DO One Row TT", &TRegD::fOneRowTT, false},
    {"DO DPCancelLessonWarn", &TRegD::fDPCancelLessonMRCGWarn, true},
    {"DO DPCancelLessonCompositeWarn", &TRegD::fDPCancelLessonCompositeWarn, true},
    {"DO DPRoomAvailabilityShowCodes", &TRegD::fDPRoomAvailabilityShowCodes, true},
    {"DO DPTeacherAbsencesShowCodes", &TRegD::fDPTeacherAbsencesShowCodes, true},
    {"DO DPEmergencyTeacherAvailShowLoad", &TRegD::fDPEmergencyTeacherAvailShowLoad, true},
    {"DO DPReassignRoomIncludeActivities", &TRegD::fDPReassignRoomIncludeActivities, true},
    {"DO DPShowInFaculty", &TRegD::fDPShowInFaculty, true},
    {"DO DRUnscheduledShowPeriods", &TRegD::fDRUnscheduledShowPeriods, true},
    {"DO DRBulletinTeacherActivities", &TRegD::fDRBulletinTeacherActivities, true},
    {"DO DRBulletinStudentActivities", &TRegD::fDRBulletinStudentActivities, true},
    {"DO DRBulletinLessonCancellations", &TRegD::fDRBulletinlessonCancellations, true},
    {"DO DRBulletinMessages", &TRegD::fDRBulletinMessages, true},
    {"DO DRBulletinRoomChanges", &TRegD::fDRBulletinRoomChanges, true},
    {"DO DRBulletinStudentAttendanceChanges", &TRegD::fDRBulletinStudentAttendanceChanges, true},
    {"DO DRBulletinTeacherReplacements", &TRegD::fDRBulletinTeacherReplacements, true},
    {"DO DRBulletinTeachersAbsences", &TRegD::fDRBulletinTeachersAbsences, true},
    {"DO DRBulletinEmergTeachers", &TRegD::fDRBulletinEmergTeachers, true},
    {"DO DRBulletinInclude", &TRegD::fBulletinInclude, true},
    {"DO DRBulletinNewPage", &TRegD::fBulletinNewPage, true},
    {"DO Show Total", &TRegD::fShowTotal, true},
    {"DO Show InLieu", &TRegD::fShowInLieu, true},
    {"DO Show Index", &TRegD::fShowIndex, true},
    {"DO Show UC", &TRegD::fShowUC, true},
    {"DO Show UCT", &TRegD::fShowUCT, true},
    {"DO Show Count", &TRegD::fShowCount, true},
    {"DO Show CUC", &TRegD::fShowCUC, true},
    {"DO Show Cycle", &TRegD::fShowCycle, true},
    {"DO Show Last10", &TRegD::fShowLast10, true},
    {"DO Show ITC", &TRegD::fShowITC, true},
    {"DO Show TC", &TRegD::fShowTC, true},
    {"DO Show CL", &TRegD::fShowCL, true},
    {"DO Show OL", &TRegD::fShowOL, true},
};

// Like TBoolValue for whole numbers. No range is checked on reading, so a field can hold a number
// its users do not expect.
struct TIntValue {
  const char* name;
  int TRegD::*field;
  int defaultValue;
};

const TIntValue kIntValues[] = {
    {"DO Date Format", &TRegD::fDateFormat, 0},
    {"DO DPLinkTeachersAndRooms", &TRegD::fDPLinkTeachersAndRooms, 0},
    {"DO DPShowActivityAllDays", &TRegD::fDPShowActivityAllDays, 0},
    {"DO DPLinkActivityStudents", &TRegD::fDPLinkActivityStudents, 0},
    {"DO DPAssignStudents", &TRegD::fDPAssignStudents, 0},
    {"DO DRShowTeacherTypeIndex", &TRegD::fDRShowTeacherTypeIndex, 0},
    {"DO DRTeacherChangesNewPage", &TRegD::fDRTeacherChangesNewPage, 0},
    {"DO Show Class Or Subject", &TRegD::fClassOrSubject, 0},
    {"DO DisplayIndexReminderNotes", &TRegD::fDisplayIndexReminderNotes, 0},
    {"DO DisplayIndexTeacherActivities", &TRegD::fDisplayIndexTeacherActivities, 0},
    {"DO DisplayIndexStudentActivities", &TRegD::fDisplayIndexStudentActivities, 0},
    {"DO DisplayIndexEmergencyTeacherActivities", &TRegD::fDisplayIndexEmergencyTeacherActivities, 0},
    {"DO DisplayIndexRoomActivities", &TRegD::fDisplayIndexRoomActivities, 0},
    {"DO ClassCover BookingRef", &TRegD::fClassCoverBookingRef, 0},
    {"DO Student Details/Find Student", &TRegD::fIncludeExcludeShowNameCode, 2},
};

// No default is kept here, because ReadSettings sets these fields to true whatever is stored.
struct TFixedValue {
  const char* name;
  bool TRegD::*field;
};

// Written, never read: set each time the settings are read.
const TFixedValue kFixedValues[] = {
    {"DO ShowEmergencyTeacherCompositesAndClashes", &TRegD::fShowEmergencyTeacherCompositesAndClashes},
    {"DO ShowTeacherTimetableYardDuties", &TRegD::fShowTeacherTimetableYardDuties},
    {"DO ShowRoomTimetableYardDuties", &TRegD::fShowRoomTimetableYardDuties},
    {"DO ShowStudentTimetableYardDuties", &TRegD::fShowStudentTimetableYardDuties},
    {"DO ShowEmergencyTeacherTimetableYardDuties", &TRegD::fShowEmergencyTeacherTimetableYardDuties},
};

// Texts are stored as they are. The two folder rows get extra treatment in ReadSettings and
// WriteSettings.
struct TTextValue {
  const char* name;
  QString TRegD::*field;
  const char* defaultValue;
};

const TTextValue kTextValues[] = {
    {"Default timetable folder", &TRegD::fDefaultTimetableFolder, ""},
    {"DO DPReplacementsSortTeacherTop", &TRegD::fDPReplacementsSortTeacherTop, "1. Sort by Period"},
    {"DO DPReplacementsSortTeacherBtm", &TRegD::fDPReplacementsSortTeacherBtm, "1. Teachers"},
    {"DO DPReplacementsSortRoomTop,", &TRegD::fDPReplacementsSortRoomTop, "1. Sort by Period"},
    {"DO DPReplacementsSortRoomBtm", &TRegD::fDPReplacementsSortRoomBtm, "1. Rooms"},
    {"Default backup folder", &TRegD::fDefaultBackupFolder, ""},
    {"DO Name Format All Tasks", &TRegD::fNameFormatAllTasks, "0000000000000"},
    {"DO ClassCover Username", &TRegD::fClassCoverUsername, ""},
    {"DO Show Display Fields ", &TRegD::fShowDisplayFields, "111111111111111000"},
};

// The order is part of the stored format: the kind at index i uses digit i + 1 of a format text.
// Moving an entry would give existing texts another meaning. ReadNameFormats also relies on it
// through its bare positions: 0 for teachers, 1 for rooms, and 7, 8 and 9 for the absence,
// cancellation and room availability reasons.
const TListNameFormat kPositions[] = {lfTeacherDO, lfRoomDO, lfClassNameDO, lfDayDO, lfPeriodDO, lfYardDutyAreaDO,
                                      lfYardDutySessionDO, lfAbsenceReasonDO, lfCancelReasonDO,
                                      lfRoomAvailabilityReasonDO, lfCalendarActivityDO, lfMeetingDO};

// Text that does not parse as a whole number gives the default, so a damaged value does no more
// than reset its option.
int ReadInt(const TRegistry& registry, const char* name, int defaultValue) {
  int value = 0;
  return Str::TryStrToInt(registry.ReadString(QString::fromUtf8(name)), value) ? value : defaultValue;
}

// A path that is gone, or that names a file, becomes empty.
QString ExistingFolder(const QString& folder) { return QFileInfo(folder).isDir() ? folder : QString(); }

// A list that has not been created counts as having no repeats.
bool Repeats(const TBaseNameList* list) { return list && list->IfDuplicateNames(); }

// A name of one list that is also a name of the other, ignoring case and surrounding blanks.
bool RepeatsAcross(const TBaseNameList* a, const TBaseNameList* b) {
  if (!a || !b) return false;
  // Walking one list is enough, since a name in both is met from either side. Empty names are
  // skipped so that two unnamed records do not count as a repeat.
  for (const TBaseName* item : *a)
    if (!item->GetName().isEmpty() && b->ObjectFromName(item->GetName())) return true;
  return false;
}

// The digit at a 0-based position from "1" to "2".
void NameShownWithCode(QString& format, int position) {
  // Only a "1", the name alone, is changed, because that is where equal names cannot be told
  // apart. At position 1, "1100" becomes "1200", while "1000" stays as it is. A text too short to
  // have the position is left alone.
  if (position < format.size() && format.at(position) == '1') format[position] = '2';
}

// The pointer lives inside a function, so it exists from the first call on and does not depend on
// the order in which globals are set up.
std::unique_ptr<TRegD>& TheRegD() {
  static std::unique_ptr<TRegD> regD;
  return regD;
}

}  // namespace

// The first call reads the registry through the constructor. The result stays owned here, and
// pointers to it are invalid after FreeRegD.
TRegD* RegD() {
  if (!TheRegD()) TheRegD() = std::make_unique<TRegD>();
  return TheRegD().get();
}

// Nothing is written: unsaved changes are lost, and the next RegD() reads the settings again.
void FreeRegD() { TheRegD().reset(); }

TRegD::TRegD() {
  // Set before reading because ReadSettings returns early when the key cannot be opened; the
  // current date is then today.
  fCurrentDate = DateValueFromDate(QDate::currentDate());
  ReadSettings();
}

void TRegD::ReadSettings() {
  TRegistry registry;
  // The key is not created for reading. Without it the fields keep the values they had; the table
  // defaults are not applied.
  if (!registry.OpenKey(QString::fromUtf8(kSettingsKey), false)) return;
  for (const TTextValue& value : kTextValues) {
    const QString name = QString::fromUtf8(value.name);
    // Asking whether the value exists keeps a stored empty text apart from a missing one: the
    // first stays empty, the second takes the default.
    this->*value.field = registry.ValueExists(name) ? registry.ReadString(name) : QString::fromUtf8(value.defaultValue);
  }
  // The folder as read is remembered next to the field so that WriteSettings can tell whether it
  // was changed. A folder that cannot be reached now reads as empty, and without the copy that
  // empty text would overwrite the stored path.
  fDefaultTimetableFolder = fTimetableFolderAsRead = ExistingFolder(fDefaultTimetableFolder);
  fDefaultBackupFolder = fBackupFolderAsRead = ExistingFolder(fDefaultBackupFolder);
  // Fallback for a stored date that cannot be read; the time of day is dropped in either case.
  const QDateTime today(QDate::currentDate(), QTime(0, 0));
  fCurrentDate = DateValueFromDate(SettingTextToDateTime(registry.ReadString("DO Current Date"), today).date());
  fClassCoverAccessKey = ReadSecret(registry, QString::fromUtf8(kAccessKey));
  // Any number other than 0 counts as true.
  for (const TBoolValue& value : kBoolValues)
    this->*value.field = ReadInt(registry, value.name, value.defaultValue ? 1 : 0) != 0;
  for (const TIntValue& value : kIntValues) this->*value.field = ReadInt(registry, value.name, value.defaultValue);
  // These two are stored the other way round: 0 sets the field to true. With nothing stored the
  // defaults 1 and 0 make the first false and the second true. WriteSettings does not write them
  // back.
  fTeacherFirstNameFirst = ReadInt(registry, "TD Teacher First Name First", 1) == 0;
  fTeacherFirstNameFull = ReadInt(registry, "TD Teacher First Name Full", 0) == 0;
  for (const TFixedValue& value : kFixedValues) this->*value.field = true;
}

void TRegD::WriteSettings() {
  // Comes first, so the name formats are written even when the settings key cannot be opened.
  WriteNameFormats();
  TRegistry registry;
  if (!registry.OpenKey(QString::fromUtf8(kSettingsKey), true)) return;
  for (const TTextValue& value : kTextValues) {
    // An unchanged folder is not written. If the stored path was unreachable when read, field and
    // copy are both empty, so the path stays in the registry and can be used again once the folder
    // is back.
    if ((value.field == &TRegD::fDefaultTimetableFolder && fDefaultTimetableFolder == fTimetableFolderAsRead) ||
        (value.field == &TRegD::fDefaultBackupFolder && fDefaultBackupFolder == fBackupFolderAsRead))
      continue;
    registry.WriteString(QString::fromUtf8(value.name), this->*value.field);
  }
  // From here on the values just written are the ones to compare with, so a second write skips the
  // folders unless they change again.
  fTimetableFolderAsRead = fDefaultTimetableFolder;
  fBackupFolderAsRead = fDefaultBackupFolder;
  registry.WriteString("DO Current Date", DateTimeToSettingText(QDateTime(DateFromDateValue(fCurrentDate), QTime(0, 0))));
  WriteSecret(registry, QString::fromUtf8(kAccessKey), fClassCoverAccessKey);
  // Written as "1" or "0", which ReadInt turns back into true and false.
  for (const TBoolValue& value : kBoolValues)
    registry.WriteString(QString::fromUtf8(value.name), this->*value.field ? QStringLiteral("1") : QStringLiteral("0"));
  for (const TIntValue& value : kIntValues)
    registry.WriteString(QString::fromUtf8(value.name), QString::number(this->*value.field));
  for (const TFixedValue& value : kFixedValues)
    registry.WriteString(QString::fromUtf8(value.name), this->*value.field ? QStringLiteral("1") : QStringLiteral("0"));
}

// Adds to the dictionary without emptying it: tasks not found under the key keep the entry they
// had.
void TRegD::ReadNameFormats() {
  TRegistry registry;
  if (!registry.OpenKey(QString::fromUtf8(kNameFormatKey), true)) return;
  // Teachers and emergency teachers share one digit, so a name repeated within either list or
  // between them affects both. It is worked out once, since it does not depend on the task.
  const bool teachersRepeat = Repeats(TeacherDOList) || Repeats(EmergencyTeacherDOList) ||
                              RepeatsAcross(TeacherDOList, EmergencyTeacherDOList);
  for (const QString& name : registry.GetValueNames()) {
    QString format = registry.ValueExists(name) ? registry.ReadString(name) : fNameFormatAllTasks;
    const TTaskDO task = FrameHooks().TaskDOFromBranchName(name);
    // A task that matches the shared text needs no entry, and a branch name that belongs to no
    // task cannot be used. The comparison is made before any digit is changed.
    if (format == fNameFormatAllTasks || task == NilD) continue;
    // With a repeated teacher name, a stored "1000000000000" enters the dictionary as
    // "2000000000000". The registry keeps the old text until the next write.
    if (teachersRepeat) NameShownWithCode(format, 0);
    if (Repeats(RoomDOList)) NameShownWithCode(format, 1);
    // The reason digits are adjusted only for tasks of a stage below 3; for the others they stay
    // as stored, even when reasons repeat.
    if (FrameHooks().StageNoFromTaskDO(task) < 3) {
      if (Repeats(AbsenceReasonDOList)) NameShownWithCode(format, 7);
      if (Repeats(CancelReasonDOList)) NameShownWithCode(format, 8);
      if (Repeats(RoomAvailabilityReasonDOList)) NameShownWithCode(format, 9);
    }
    DictionaryNameFormat.insert(task, format);
  }
}

void TRegD::WriteNameFormats() {
  TRegistry registry;
  // The key is emptied first, since tasks that have gone back to the shared format are not written
  // again and their old values would otherwise be read next time.
  registry.DeleteKey(QString::fromUtf8(kNameFormatKey));
  if (!registry.OpenKey(QString::fromUtf8(kNameFormatKey), true)) return;
  for (auto it = DictionaryNameFormat.cbegin(); it != DictionaryNameFormat.cend(); ++it) {
    const QString name = FrameHooks().BranchShortNameFromTaskDO(it.key());
    // Entries equal to the shared text are left out, matching what reading skips. A task without a
    // branch name is left out too, as that name is what leads back to the task.
    if (it.value() != fNameFormatAllTasks && !name.isEmpty()) registry.WriteString(name, it.value());
  }
}

// Takes the current task's own text if it has one, else the shared text, and returns the digit for
// the kind. lfPeriodDO stands at index 4 of kPositions and so reads digit 5. Without a project the
// task is NilD, and a kind that is not in kPositions gives 0.
int TRegD::GetNameFormat(TListNameFormat AListFormat) const {
  const TTaskDO task = Project ? Project->GetTaskDO() : NilD;
  const QString formats = NameFormatsOfTask(DictionaryNameFormat, task, fNameFormatAllTasks);
  for (int i = 0; i < int(std::size(kPositions)); ++i)
    if (kPositions[i] == AListFormat) return NameFormatDigitAt(formats, i + 1);
  return 0;
}

QString TRegD::GetNameFormatTask(TTaskDO ATask) const {
  return NameFormatsOfTask(DictionaryNameFormat, ATask, fNameFormatAllTasks);
}

// Choosing the shared text removes the task's entry instead of storing a copy, so the task follows
// when the shared text is changed later.
void TRegD::SetNameFormat(TTaskDO ATask, const QString& value) {
  if (value == fNameFormatAllTasks)
    DictionaryNameFormat.remove(ATask);
  else
    DictionaryNameFormat.insert(ATask, value);
}

// Drops the tasks' own formats as well, so the new text applies everywhere at once; the dropped
// formats are gone from the registry after the next WriteNameFormats.
void TRegD::SetNameFormatAllTasks(const QString& value) {
  fNameFormatAllTasks = value;
  DictionaryNameFormat.clear();
}

// Looks at the current module's teacher and room lists and changes the shared text only. Tasks
// with their own format are not touched here; ReadNameFormats adjusts those as it loads them.
void TRegD::ChangeNameFormatDuplicateTeacherAndRoomNames() {
  if (Repeats(TeacherList())) NameShownWithCode(fNameFormatAllTasks, 0);
  if (Repeats(RoomList())) NameShownWithCode(fNameFormatAllTasks, 1);
}

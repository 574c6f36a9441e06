/*
 * Holds the timetable settings in memory, reads them from the registry on construction and writes
 * them back when WriteSettings is called. Two tables tie registry value names to fields, so
 * reading and writing follow the same rows. Name formats are strings with one digit for each list
 * kind: fNameFormatAllTasks is the common one, and _DictionaryNameFormat holds the tasks that
 * differ from it, which is why the common format must be read first. Where a list has duplicate
 * names, its digit is raised so that the code is shown too. The timetable display getters pick
 * their field by the project's current task.
 */
#include "timetable/model/reg_t.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "core/str_helpers.h"
#include "platform/registry.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"

TRegT* RegT = nullptr;

namespace {

const char* const kSettingsKey = "\\Software\\Marlowick\\Kestrane\\Settings";
// A key of its own, because ReadNameFormats takes every value name under it for a task's branch
// name.
const char* const kNameFormatKey = "\\Software\\Marlowick\\Kestrane\\NameFormatTD";

// A kKeep value is written just like a kStored one; the two differ only in what is used when
// reading finds no number.
enum TStorage { kStored, kRead, kKeep };  // kRead: never written; kKeep: the current value is the default

// One row serves both ReadSettings and WriteSettings, so a new setting needs only its field and a
// row here.
struct TBoolValue {
  // The exact registry name, including the blank at the end of some; changing it leaves the user's
  // saved value behind under the old name.
  const char* name;
  bool TRegT::*field;
  // Not used for kKeep rows, where the field's present value takes its place.
  bool defaultValue;
  TStorage storage;
};

// In reading order.
const TBoolValue kBoolValues[] = {
    {"TD Compress TT", &TRegT::fCompressTT, false, kStored},
    {"TD TRPublishHistoryHideDeletedFiles", &TRegT::fTRPublishHistoryHideDeletedFiles, false, kStored},
    {"TD Compress Faculty TT Vertical", &TRegT::fCompressFacultyTTVertical, false, kStored},
    {"TD Compress RUR TT Vertical", &TRegT::fCompressRURTTVertical, false, kStored},
    {"TD Show Class Clashes", &TRegT::fShowClassClashes, true, kStored},
    {"TD Show Student Yard Duties", &TRegT::fShowStudentYardDuties, true, kStored},
    {"TD Auto Allocate in 3 phases", &TRegT::fTPAutoAllocateTrials, true, kStored},
    {"TD Fill Courses By Group", &TRegT::fTIFillCoursesByGroup, false, kStored},
    {"TD Class Names Show Teacher Codes", &TRegT::fTIClassNamesShowTeacherCodes, true, kStored},
    {"TD Teacher Faculty Loads Classes Col", &TRegT::fTITeacherFacultyLoadsClassesCol, false, kStored},
    {"TD Full Names Teacher Faculties", &TRegT::fTIFullTeacherNameAssignFaculty, false, kStored},
    {"Show Roll Class Code on TT", &TRegT::fShowRollClassCodeOnTT, false, kStored},
    {"Show Selected Groups", &TRegT::fShowSelectedGroups, true, kStored},
    {"TD Staffing Faculty Teachers Transpose", &TRegT::fTIStaffingFacultyTeachersTranspose, false, kStored},
    {"TD Staffing Faculty Classes Transpose", &TRegT::fTIStaffingFacultyClassesTranspose, true, kStored},
    {"TD Classes In Faculty Freeze Unassigned Col ", &TRegT::fTIClassesInFacultyFreezeUnassignedCol, false, kStored},
    {"TD Year Level Master TT", &TRegT::fYearLevelMasterTT, false, kStored},
    {"TD Year Level Faculty TT", &TRegT::fYearLevelFacultyTT, false, kStored},
    {"TD Year Level RUR TT", &TRegT::fYearLevelRURTT, false, kStored},
    {"TD All Days On Page Master TT", &TRegT::fAllDaysOnPageMasterTT, false, kStored},
    {"TD All Days On Page Faculty TT", &TRegT::fAllDaysOnPageFacultyTT, false, kStored},
    {"TD All Days On Page RUR TT", &TRegT::fAllDaysOnPageRURTT, false, kStored},
    {"TD All Days On Page TT YD", &TRegT::fAllDaysOnPageTTYD, false, kStored},
    {"TD Unsched Teachers Master TT", &TRegT::fUnschedTeachersMasterTT, false, kStored},
    {"TD Unsched Teachers Faculty TT", &TRegT::fUnschedTeachersFacultyTT, false, kStored},
    {"TD Unsched Teachers RUR TT", &TRegT::fUnschedTeachersRURTT, false, kStored},
    {"TD Unsched Rooms Master TT", &TRegT::fUnschedRoomsMasterTT, false, kStored},
    {"TD Unsched Rooms Faculty TT", &TRegT::fUnschedRoomsfacultyTT, false, kStored},
    {"TD Unsched Rooms RUR TT", &TRegT::fUnschedRoomsRURTT, false, kStored},
    {"TD Sort Teachers On Under Alloted Load Order", &TRegT::fSortTeachersOnUnderAllotedLoadOrder, false, kStored},
    {"TD Show Load in Minutes", &TRegT::fLoadInMinutes, false, kStored},
    {"TD Transpose TT", &TRegT::fTransposeTT, false, kStored},
    {"TD Show Yard Duty Tch TT", &TRegT::fTRIndivTeacherTTShowYardDuty, true, kStored},
    {"TD Show Load Details Teacher TT", &TRegT::fTRIndivTeacherTTLoadDetails, false, kStored},
    {"TD Show Clashes Teacher TT", &TRegT::fTRIndivTeacherTTClashes, true, kStored},
    {"TD Show Clashes Room TT", &TRegT::fTRIndivRoomTTClashes, true, kStored},
    {"TD Check Timetable Exclude Duplicates", &TRegT::fTPCheckTimetableExclDuplicates, false, kStored},
    {"TD Check Timetable Exclude Shared Teachers And Rooms", &TRegT::fTPCheckTimetableExclSharedTeachersAndRooms, false, kStored},
    {"TD Statistics Info Stage", &TRegT::fTRStatisticsInfoStage, false, kStored},
    {"TD Statistics Classes in Faculties", &TRegT::fTRStatisticsClassInFaculties, false, kStored},
    {"TD Merge Doubles", &TRegT::fMergeDoubles, false, kStored},
    {"TD Print Show Teacher Loads", &TRegT::fPrintShowTeacherLoads, true, kStored},
    {"TD Master TT MRCG Codes", &TRegT::fTRMasterTTMRCGNames, false, kStored},
    {"TD Edit View Timetable OnOff", &TRegT::fTPEditTimetableViewTimetableONOff, false, kRead},
    {"TD Show StudentDataCheck FileLocation", &TRegT::fShowFileLocation, false, kStored},
    {"TD show YardDuty Timetable Transpose", &TRegT::fshowYardDutyTimetableTranspose, false, kStored},
    {"TD Clash Info Name And Code", &TRegT::fTPClashInfoNameAndCode, false, kStored},
    {"TD Average Colour Spread", &TRegT::fTPAverageColourSpread, false, kStored},
    {"TD Compress Teacher On/OFF", &TRegT::fCompressTeacherOnOffDisplay, false, kStored},
    {"TD Compress Room On/OFF", &TRegT::fCompressRoomOnOffDisplay, false, kStored},
    {"TD Same Teachers Sort On Faculty", &TRegT::fTISameTeachersSortOnFaculty, false, kStored},
    {"TD Teacher Compare Short List Differences", &TRegT::fTITeacherCompareShortListDifferences, false, kStored},
    {"TD TPBlockRollClassAllocationsTimetableViewUniqueColumns", &TRegT::fTPBlockRollClassAllocationsTimetableViewUniqueColumns, false, kStored},
    {"TD Include Yard Duty Changes", &TRegT::fTIIncludeYardDutyChanges, true, kStored},
    {"TD Show Clash Matrix Details", &TRegT::fTPClashMatrixShowDetails, true, kStored},
    {"TD Yard Duty One Per Day", &TRegT::fTPYardDutyOnePerDay, false, kStored},
    {"Show Hide YD Load Column", &TRegT::fTPYardDutyShowHideYDLoadColumn, true, kStored},
    {"Show Hide No YD Column", &TRegT::fTPYardDutyShowHideNoYDColumn, true, kStored},
    {"Show Hide Max YD Load Column", &TRegT::fTPYardDutyShowHideMaxYDLoadColumn, true, kStored},
    {"Show Hide YD Remaining Column", &TRegT::fTPYardDutyShowHideYDRemainingColumn, true, kStored},
    {"TD TPGroupsUnavailableDaySameRow", &TRegT::fTPGroupsUnavailableDaySameRow, false, kStored},
    {"TD Student Auto Code Notify", &TRegT::fStudentAutoCodeNotify, true, kStored},
    {"TD Yard Duty Exclude Between Lessons", &TRegT::fTPYardDutyExcludeBetweenLessons, false, kStored},
    {"TD Yard Duty Show all Days", &TRegT::fTPYardDutyShowAllDays, false, kStored},
    {"TD Class Frequency List by Group", &TRegT::fTRClassFrequencyListbyGroup, false, kStored},
    {"TD Use Preset Classes", &TRegT::fPreSetClassCodes, false, kRead},
    {"TD Duplicate Student Codes", &TRegT::fDuplicateStudentCodes, false, kRead},
    {"TD Use BOS Classes", &TRegT::fBOSClassCode, false, kRead},
    {"TD Include Classes Not In Faculties", &TRegT::fIncludeClassesNotInFaculties, true, kStored},
    {"TD One Row Timetable", &TRegT::fOneRowTT, false, kStored},
    {"TD Show Student Code", &TRegT::fShowStudentCode, false, kStored},
    {"TD Show Student Roll Class", &TRegT::fShowStudentRollClass, false, kStored},
    {"TD Show Student Year Level", &TRegT::fShowStudentYearLevel, false, kStored},
    {"TD Show Student House", &TRegT::fShowStudentHouse, false, kStored},
    {"TD Show Student Home Group", &TRegT::fShowStudentHomeGroup, false, kStored},
    {"TD Show Student Web Choices", &TRegT::fShowStudentWebChoices, false, kStored},
    {"TD Show Student Gender", &TRegT::fShowStudentGender, false, kStored},
    {"TD Show Student BOS Code", &TRegT::fShowStudentBOSCode, false, kStored},
    {"TD Show Student Spare Field1", &TRegT::fShowStudentSpareField1, false, kKeep},
    {"TD Show Student Spare Field2", &TRegT::fShowStudentSpareField2, false, kKeep},
    {"TD Show Student Spare Field3", &TRegT::fShowStudentSpareField3, false, kKeep},
    {"TD Show Student Code Only", &TRegT::fShowStudentCodeOnly, false, kStored},
    {"TD Student Names Separate Columns", &TRegT::fStudentNamesSeparateColumns, false, kKeep},
    {"TD Show Email Address", &TRegT::fShowEmailAddress, false, kKeep},
};

// Whole-number settings have no storage kind: each is both read and written. The number is taken
// as stored, without a range check.
struct TIntValue {
  const char* name;
  int TRegT::*field;
  int defaultValue;
};

// The default applies when the value is missing or is not a number, so the class columns start at
// 6.
const TIntValue kIntValues[] = {
    {"TD Assign Students to Course", &TRegT::fcbTIStudentsInCourse, 0},
    {"TD Assign students to Band", &TRegT::fcbTIStudentsInBand, 0},
    {"TD Teacher Allotment Class Columns", &TRegT::fTRTeacherAllotmentsClassColumns, 6},
    {"TD Font Size Allocation Displays", &TRegT::fTPFontSizeAllocationDisplays, 0},
    {"TD RUR Allocation Display Sort", &TRegT::fTPRURAllocationsSort, 0},
    {"TD Student Details/Find Student", &TRegT::fIncludeExcludeShowNameCode, 2},
    {"TD Add Item Position", &TRegT::fAddItemPosition, 1},
    {"TD Show Class Or Subject", &TRegT::fClassOrSubject, 0},
};

// Position of a list kind in a name format (1-based).
struct TFormatPosition {
  TListNameFormat kind;
  int position;
};

// The same positions appear as plain numbers in ReadNameFormats and CheckNameFormat, so a change
// of order must be made there too. Stored formats depend on it as well.
const TFormatPosition kFormatPositions[] = {
    {lfFacultyTD, 1}, {lfTeacherTD, 2}, {lfRoomTD, 3}, {lfClassNameTD, 4}, {lfMeetingTD, 5},
    {lfUnscheduledDutyTD, 6}, {lfYardDutyAreaTD, 7}, {lfDayTD, 8}, {lfPeriodTD, 9}, {lfYardDutySessionTD, 10},
};

// The default depends on whether the text parses, not on the number: with default 6, "abc" gives 6
// but "0" stays 0.
int ReadInt(const TRegistry& registry, const char* name, int defaultValue) {
  int value = 0;
  return Str::TryStrToInt(registry.ReadString(QString::fromUtf8(name)), value) ? value : defaultValue;
}

// A list that does not exist counts as having no duplicates.
bool HasDuplicateNames(const TBaseNameList* list) { return list && list->IfDuplicateNames(); }

// Changes the digit at a 1-based position from "1" to "2".
void NameShownWithCode(QString& format, int position) {
  // Only "1" is changed, so a kind showing something else keeps its choice, and a format too short
  // for the position is left alone. Position 2 turns "1110000000" into "1210000000".
  if (position >= 1 && position <= format.size() && format.at(position - 1) == '1') format[position - 1] = '2';
}

// Tasks in other stages keep their own formats when duplicates turn up, apart from the teacher
// digit in ChangeNameFormatDuplicateNames.
bool InformationOrProcessing(TTaskTD task) {
  const int stage = StageNoFromTaskTD(task);
  return stage == 1 || stage == 2;
}

// Without a project the task is NilT, and the display getters that switch on it then return false.
TTaskTD CurrentTaskTD() { return Project ? Project->GetTaskTD() : NilT; }

}  // namespace

TRegT::TRegT() { ReadSettings(); }

// The settings come before the name formats, since ReadNameFormats compares each format with
// fNameFormatAllTasks. If the settings key cannot be opened the fields keep their present values,
// and the name formats are still read.
void TRegT::ReadSettings() {
  TRegistry registry;
  if (registry.OpenKey(QString::fromUtf8(kSettingsKey), true)) {
    // These three have no row in the tables: each read resets them and WriteSettings does not save
    // them.
    fTIPeriodDetailItem = 0;
    fTIWarnIfClassUnstaffed = true;
    fWarnStudentOTypeClass = true;
    for (const TBoolValue& value : kBoolValues) {
      // For a kKeep row the field itself supplies the default, so if fShowEmailAddress is true and
      // nothing is stored, it stays true.
      const bool fallback = value.storage == kKeep ? this->*value.field : value.defaultValue;
      // Any number other than 0 counts as true, although WriteSettings writes only "1" and "0".
      this->*value.field = ReadInt(registry, value.name, fallback ? 1 : 0) != 0;
    }
    for (const TIntValue& value : kIntValues) this->*value.field = ReadInt(registry, value.name, value.defaultValue);
    // Testing for the value's existence keeps a stored empty text apart from a missing one; only
    // the missing one gets the fallback.
    auto text = [&](const char* name, const QString& fallback) {
      const QString stored = QString::fromUtf8(name);
      return registry.ValueExists(stored) ? registry.ReadString(stored) : fallback;
    };
    // The export type and the class code file are only read; WriteSettings does not write either
    // of them.
    fQuickExport = text("Export TD File Type Text", QString());
    // With no file stored the path is empty, and LoadClassCodesFile then drops its list.
    LoadClassCodesFile(text("TD Class Code File", QString()));
    fShowDisplayFields = text("TD Show Display Fields ", QStringLiteral("1111111111111111000"));
    // Ten digits, one for each position in kFormatPositions; a shorter string would leave the last
    // kinds without a digit.
    fNameFormatAllTasks = text("TD Name Format All Tasks", QStringLiteral("0000000000"));
  }
  ReadNameFormats();
}

void TRegT::WriteSettings() {
  // Done first and under its own key, so the name formats are written even if the settings key
  // cannot be opened.
  WriteNameFormats();
  TRegistry registry;
  if (!registry.OpenKey(QString::fromUtf8(kSettingsKey), true)) return;
  // kRead rows are passed over, so a change to such a field lasts only in memory and the stored
  // value stays as it was.
  for (const TBoolValue& value : kBoolValues)
    if (value.storage != kRead)
      registry.WriteString(QString::fromUtf8(value.name), this->*value.field ? QStringLiteral("1") : QStringLiteral("0"));
  for (const TIntValue& value : kIntValues)
    registry.WriteString(QString::fromUtf8(value.name), QString::number(this->*value.field));
  registry.WriteString(QStringLiteral("TD Show Display Fields "), fShowDisplayFields);
  registry.WriteString(QStringLiteral("TD Name Format All Tasks"), fNameFormatAllTasks);
}

void TRegT::ReadNameFormats() {
  TRegistry registry;
  if (!registry.OpenKey(QString::fromUtf8(kNameFormatKey), true)) return;
  // Each value name is a task's branch name and its text is that task's format.
  for (const QString& name : registry.GetValueNames()) {
    QString format = registry.ReadString(name);
    const TTaskTD task = TaskTDFromBranchName(name);
    // A format equal to the common one gets no entry, so the task goes on following the common
    // format when that changes. A name that belongs to no task is ignored.
    if (format == fNameFormatAllTasks || task == NilT) continue;
    // Class names and unscheduled duties, positions 4 and 6, are not raised here; CheckNameFormat
    // covers them.
    if (InformationOrProcessing(task)) {
      if (HasDuplicateNames(FacultyTDList)) NameShownWithCode(format, 1);
      if (HasDuplicateNames(TeacherTDList)) NameShownWithCode(format, 2);
      if (HasDuplicateNames(RoomTDList)) NameShownWithCode(format, 3);
      if (HasDuplicateNames(MeetingTDList)) NameShownWithCode(format, 5);
    }
    _DictionaryNameFormat.insert(task, format);
  }
}

void TRegT::WriteNameFormats() {
  QList<QPair<QString, QString>> formats;
  for (auto it = _DictionaryNameFormat.cbegin(); it != _DictionaryNameFormat.cend(); ++it) {
    const QString name = BranchShortNameFromTaskTD(it.key());
    // The branch name becomes the value name, so a task without one cannot be stored. The
    // comparison is needed here as well, because raising a digit can make an entry equal to the
    // common format.
    if (it.value() != fNameFormatAllTasks && !name.isEmpty()) formats.append({name, it.value()});
  }
  TRegistry().WriteKeyAnew(QString::fromUtf8(kNameFormatKey), formats);
}

// No entry means that the task uses the common format.
QString TRegT::NameFormatOfTask(TTaskTD ATask) const {
  const auto found = _DictionaryNameFormat.constFind(ATask);
  return found == _DictionaryNameFormat.cend() ? fNameFormatAllTasks : found.value();
}

// Returns 0 for a kind without a position; callers treat anything below 1 as nothing to do.
int TRegT::GetNameFormatNumberFromListFormat(TListNameFormat AListFormat) {
  for (const TFormatPosition& entry : kFormatPositions)
    if (entry.kind == AListFormat) return entry.position;
  return 0;
}

// Takes one digit from the current task's format: with "0120000000", lfRoomTD is position 3 and
// gives 2. A kind without a position, a format that is too short or a character that is not a
// digit gives 0.
int TRegT::GetNameFormat(TListNameFormat AListFormat) const {
  const int position = GetNameFormatNumberFromListFormat(AListFormat);
  const QString format = NameFormatOfTask(CurrentTaskTD());
  if (position < 1 || position > format.size()) return 0;
  const QChar c = format.at(position - 1);
  return c >= '0' && c <= '9' ? c.unicode() - '0' : 0;
}

// Choosing the common format removes the task's entry; left in place, the old entry would go on
// hiding the common one. The value is stored as given, without the check for duplicate names.
void TRegT::SetNameFormat(TTaskTD ATask, const QString& value) {
  if (value != fNameFormatAllTasks)
    _DictionaryNameFormat.insert(ATask, value);
  else
    _DictionaryNameFormat.remove(ATask);
}

void TRegT::SetNameFormatAllTasks(const QString& value) {
  // Dropping the separate formats makes every task follow the new common one.
  _DictionaryNameFormat.clear();
  // The stored format may differ from the one passed in: with duplicate teacher names,
  // "1110000000" is kept as "1210000000".
  fNameFormatAllTasks = CheckNameFormat(value);
}

// Works on a copy and changes only digits that are "1", so checking a format twice gives the same
// result. Positions 7 to 10 are not looked at.
QString TRegT::CheckNameFormat(const QString& value) const {
  QString format = value;
  if (HasDuplicateNames(FacultyTDList)) NameShownWithCode(format, 1);
  if (HasDuplicateNames(TeacherTDList)) NameShownWithCode(format, 2);
  if (HasDuplicateNames(RoomTDList)) NameShownWithCode(format, 3);
  if (HasDuplicateNames(ClassNameTDList)) NameShownWithCode(format, 4);
  if (HasDuplicateNames(MeetingTDList)) NameShownWithCode(format, 5);
  if (HasDuplicateNames(UnscheduledDutyTDList)) NameShownWithCode(format, 6);
  return format;
}

// Brings formats already in memory into line with the lists as they are now. An entry that becomes
// equal to the common format stays in the dictionary, but WriteNameFormats leaves it out.
void TRegT::CheckNameFormatAllTasks() {
  fNameFormatAllTasks = CheckNameFormat(fNameFormatAllTasks);
  for (auto it = _DictionaryNameFormat.begin(); it != _DictionaryNameFormat.end(); ++it)
    if (InformationOrProcessing(it.key())) it.value() = CheckNameFormat(it.value());
}

// Does not look for duplicates itself, so call it once they are known to exist for that kind. For
// rooms, position 3, "1110000000" becomes "1120000000".
void TRegT::ChangeNameFormatDuplicateNames(TListNameFormat AListFormat) {
  const int position = GetNameFormatNumberFromListFormat(AListFormat);
  if (position < 1) return;
  // A teacher's digit is raised for every task that has its own format, the other kinds' only for
  // tasks in stages 1 and 2. The common format is raised in either case.
  for (auto it = _DictionaryNameFormat.begin(); it != _DictionaryNameFormat.end(); ++it)
    if (AListFormat == lfTeacherTD || InformationOrProcessing(it.key())) NameShownWithCode(it.value(), position);
  NameShownWithCode(fNameFormatAllTasks, position);
}

// The user's choice counts only while MiscTD exists with fLoadMinutes of at least 1. The field
// keeps the choice meanwhile, and WriteSettings saves the field, not this result.
bool TRegT::GetLoadInMinutes() const { return MiscTD && MiscTD->fLoadMinutes >= 1 && fLoadInMinutes; }

// A grid font size of 8 overrides the setting without changing the field, so the user's own size
// returns when the grid size does.
int TRegT::GetTPFontSizeAllocationDisplays() const {
  return RegCore && RegCore->GridDisplayFontSize() == 8 ? 8 : fTPFontSizeAllocationDisplays;
}

// Master, faculty and RUR timetables each remember their own choice; any other task gives false.
bool TRegT::AllDaysOnPageTT() const {
  switch (CurrentTaskTD()) {
    case TRMasterTimetables: return fAllDaysOnPageMasterTT;
    case TRFacultyTimetables: return fAllDaysOnPageFacultyTT;
    case TRRURTimetables: return fAllDaysOnPageRURTT;
    default: return false;
  }
}

bool TRegT::YearLevelTT() const {
  switch (CurrentTaskTD()) {
    case TRMasterTimetables: return fYearLevelMasterTT;
    case TRFacultyTimetables: return fYearLevelFacultyTT;
    case TRRURTimetables: return fYearLevelRURTT;
    default: return false;
  }
}

bool TRegT::UnschedTeachersTT() const {
  switch (CurrentTaskTD()) {
    case TRMasterTimetables: return fUnschedTeachersMasterTT;
    case TRFacultyTimetables: return fUnschedTeachersFacultyTT;
    case TRRURTimetables: return fUnschedTeachersRURTT;
    default: return false;
  }
}

bool TRegT::UnschedRoomsTT() const {
  switch (CurrentTaskTD()) {
    case TRMasterTimetables: return fUnschedRoomsMasterTT;
    case TRFacultyTimetables: return fUnschedRoomsfacultyTT;
    case TRRURTimetables: return fUnschedRoomsRURTT;
    default: return false;
  }
}

// Master timetables have no vertical setting and fall to the default; fCompressTT is not consulted
// here.
bool TRegT::CompressTTVertical() const {
  switch (CurrentTaskTD()) {
    case TRFacultyTimetables: return fCompressFacultyTTVertical;
    case TRRURTimetables: return fCompressRURTTVertical;
    default: return false;
  }
}

// Reads the first column of a delimited text file into fSLSubjectCodesFile. A null list means that
// no file could be read, while an empty file gives a list with no lines.
void TRegT::LoadClassCodesFile(const QString& filename) {
  QFile file(filename);
  if (filename.isEmpty() || !QFileInfo(filename).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    fSLSubjectCodesFile.reset();
    return;
  }
  // The list object is reused when one exists, so a pointer to it stays valid when another
  // readable file is loaded.
  if (!fSLSubjectCodesFile) fSLSubjectCodesFile = std::make_unique<QStringList>();
  fSLSubjectCodesFile->clear();
  QTextStream stream(&file);
  while (!stream.atEnd()) {
    QString line = stream.readLine();
    // Quotes go before the line is cut, so "ENG1","English" is shortened to ENG1 without marks
    // around it.
    line.remove('"');
    // The order of the delimiters decides, not which comes first in the line: A|B,C is cut at the
    // comma and gives A|B.
    for (QChar delimiter : {QChar(','), QChar('|'), QChar('\t')}) {
      // The search starts at the second character, so a delimiter at the very start does not
      // produce an empty code: ,ENG,x gives ,ENG.
      const qsizetype at = line.indexOf(delimiter, 1);
      if (at > 0) {
        line = line.left(at);
        break;
      }
    }
    // Blank lines are added too, so the list index stays in step with the file's lines.
    fSLSubjectCodesFile->append(line);
  }
}

/*
 * Keeps the options settings in step with the registry and works out which name format a task's
 * lists use. Two tables tie each stored value name to a field through a member pointer, and
 * reading and writing both walk these tables. The all-tasks format is read before the per-task
 * ones, because a task's format is kept only where it differs from it. Separate passes turn names
 * alone into "name / code" where the shared option, line, teacher or room lists repeat a name. The
 * reserve switches and GetNameFormat depend on the task that Project reports at the moment of the
 * call.
 */
#include "options/model/reg_s.h"

#include <utility>

#include "core/frame_hooks.h"
#include "core/name_format_digits.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "platform/registry.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

TRegS* RegS = nullptr;
bool ninePointOneSO = false;

// The static is built on the first call, so start-up order between files does not matter. The
// reference lets a caller bind the two functions in place for everyone.
TRegSTaskNames& RegSTaskNames() {
  static TRegSTaskNames names;
  return names;
}

namespace {

const char* const kSettingsKey = "\\Software\\Marlowick\\Kestrane\\Settings";
const char* const kNameFormatKey = "\\Software\\Marlowick\\Kestrane\\NameFormatSO";
// Fifteen flags on, then the three of the spare fields off. Its length is also the one a shorter
// stored text is filled up to. The field's initialiser in the class holds the same text, so change
// both together.
const char* const kDisplayFieldsDefault = "111111111111111000";

// One row per stored switch. The member pointer may also name a switch inherited from
// TStudentDisplaySettings, such as fShowStudentCode, since a base member pointer converts to one
// of TRegS.
struct TBoolValue {
  const char* name;
  bool TRegS::*field;
  bool defaultValue;
  bool defaultIsCurrent = false;  // the field's value before reading is the default
};

// Every stored switch, in declaration order.
const TBoolValue kBoolValues[] = {
    {"SO Show Red Triangle Details", &TRegS::fShowRedTriangleDetails, true},
    {"SO Include Reserve Prefs In Analysis", &TRegS::fIncludeReservePreferences, true},
    {"SO IncludeReservePreferencesSIOCNotNominated", &TRegS::fIncludeReservePreferencesSIOCNotNominated, true},
    {"SO IncludeReservePreferencesSIOCNominated", &TRegS::fIncludeReservePreferencesSIOCNominated, true},
    {"SO Requires Reserve Prefs In Analysis", &TRegS::fRequiresReservePreferences, true},
    {"SO RequiresReservePreferencesSIOCMoreThan", &TRegS::fRequiresReservePreferencesSIOCMoreThan, true},
    {"SO RequiresReservePreferencesSIOCEqual", &TRegS::fRequiresReservePreferencesSIOCEqual, true},
    {"SO Select Options With Nominations", &TRegS::fSelectOptionsWithNominations, false},
    {"SO Interactive Long", &TRegS::fInteractiveLong, true},
    {"SO Student Auto Code Notify", &TRegS::fStudentAutoCodeNotify, true},
    {"SO Add Roll Class Prefix", &TRegS::fAddRollClassPrefix, false},
    {"SO Compare Number of Classes for each Option", &TRegS::fSIStudentsCompareNumberofClassesforeachOption, false},
    {"SO Compare Student Names Compare", &TRegS::fSIStudentsCompareStudentNames, false},
    {"SO Compare Student Names Compare Missing Students", &TRegS::fSIStudentsCompareStudentNamesShowMissingStudents,
     false},
    {"SO Compare Students Options", &TRegS::fSIStudentsCompareOptions, false},
    {"SO Compare Students Options ShowMissing Students", &TRegS::fSIStudentsCompareOptionsShowMissingStudents, false},
    {"SO Compare Students Tallies", &TRegS::fSIStudentsCompareTallies, false},
    {"SO Prerequisites Show File Names", &TRegS::fSIPrerequisiteShowFilename, false},
    {"SO Show Class Clashes", &TRegS::fShowClassClashes, true},
    {"SO ShowAllPrefNominations Reports", &TRegS::fShowAllPrefNominations, true},
    {"SO Class Code Option Name", &TRegS::fShowClassCodeOptionName, false},
    {"SO SPAssignSummaryShowClassesAssigned", &TRegS::fSPAssignSummaryShowClassesAssigned, false},
    {"SO Show RollClass on Course Lists", &TRegS::fShowRollClassInCourseLists, false},
    {"SO Show Rooms on Course Lists", &TRegS::fShowRoomsInCourseLists, false},
    {"SO Show Teachers on Course Lists", &TRegS::fShowTeachersInCourseLists, false},
    {"SO Show Teachers in Classes By Line", &TRegS::fShowTeachersClassesByLine, false},
    {"SO Show Rooms in Classes By Line", &TRegS::fShowRoomsClassesByLine, false},
    {"SO Show Teachers in Classes By Pref", &TRegS::fShowTeachersClassesByPref, false},
    {"SO Show Rooms in Classes By Pref", &TRegS::fShowRoomsClassesByPref, false},
    {"SO Transpose Student Timetable", &TRegS::fTransposeStudentTimetable, false},
    {"SO Roll Class Prefix Student Timetable", &TRegS::fRollClassPrefixStudentTimetable, false},
    {"SO Show Periods on Course Lists", &TRegS::fShowPeriodsInCourseLists, false},
    {"SO Option Constraint Show Student Names", &TRegS::fOCShowStudentNames, true},
    {"SO OCShowStudentNamesSIOCNotNominated", &TRegS::fOCShowStudentNamesSIOCNotNominated, true},
    {"SO OCShowStudentNamesSIOCNominated", &TRegS::fOCShowStudentNamesSIOCNominated, true},
    {"SO OCShowStudentNamesSIOCMoreThan", &TRegS::fOCShowStudentNamesSIOCMoreThan, true},
    {"SO OCShowStudentNamesSIOCEqual", &TRegS::fOCShowStudentNamesSIOCEqual, true},
    {"SO SRGridReport Option Code", &TRegS::fSRGridReportOptionCode, true},
    {"SO SRGridReport Class Code", &TRegS::fSRGridReportClassCode, true},
    {"SO SRGridReport Max Class Size", &TRegS::fSRGridReportMaxClassSize, true},
    {"SO SRGridReport Actual Class Size", &TRegS::fSRGridReportActualClassSize, true},
    {"SO SRGridReport Roll Class", &TRegS::fSRGridReportRollClass, true},
    {"SO Show BOS Code", &TRegS::fShowBOSCode, false},
    {"SO SPGrid Nominated Class Size", &TRegS::fSPGridNominatedClassSize, false},
    {"SO One Row Timetable", &TRegS::fOneRowTT, false},
    {"SO Merge Doubles", &TRegS::fMergeDoubles, false},
    {"SO SRStudentsInOptionsShowClass", &TRegS::fSRStudentsInOptionsShowClass, false},
    {"SO Show Student Code", &TRegS::fShowStudentCode, false},
    {"SO Show Student Roll Class", &TRegS::fShowStudentRollClass, false},
    {"SO Show Student Year Level", &TRegS::fShowStudentYearLevel, false},
    {"SO Show Student House", &TRegS::fShowStudentHouse, false},
    {"SO Show Student Home Group", &TRegS::fShowStudentHomeGroup, false},
    {"SO Show Student Web Choices", &TRegS::fShowStudentWebChoices, false},
    {"SO Show Student Gender", &TRegS::fShowStudentGender, false},
    {"SO Show Student BOS Code", &TRegS::fShowStudentBOSCode, false},
    {"SO Show Student Spare Field1", &TRegS::fShowStudentSpareField1, false, true},
    {"SO Show Student Spare Field2", &TRegS::fShowStudentSpareField2, false, true},
    {"SO Show Student Spare Field3", &TRegS::fShowStudentSpareField3, false, true},
    {"SO Show Student Code Only", &TRegS::fShowStudentCodeOnly, false},
    {"SO Student Names Separate Columns", &TRegS::fStudentNamesSeparateColumns, false, true},
    {"SO Show Email Address", &TRegS::fShowEmailAddress, false, true},
};

// The same idea for whole numbers. Nothing here limits the range: a stored number goes into its
// field as it is.
struct TIntValue {
  const char* name;
  int TRegS::*field;
  int defaultValue;
};

// The defaults equal the field initialisers in the class. Changing a name here cuts the link to
// values already stored under the old one, and the field then falls back to its default.
const TIntValue kIntValues[] = {
    {"SO Grid Develop Display", &TRegS::fGridDevelopDisplay, 0},
    {"SO Interactive Grid Display", &TRegS::fInteractiveGridDisplay, 0},
    {"SO Interactive Student Select", &TRegS::fInteractiveStudentSelect, 0},
    {"SO SRCourses radio group index", &TRegS::fSRCoursesRGindex, 0},
    {"SO SIAssignStudentsToSets radio group index", &TRegS::fSIAssignStudentsToSetsGindex, 0},
    {"SO Show Option Class Preference", &TRegS::fClassOrOption, 0},
    {"SO Show Option Class or BOS Code", &TRegS::fSRShowOptionClassOrBOSCode, 0},
    {"SO Compare File Selected", &TRegS::fCompareFileSelected, -1},
    {"SO Add Item Position", &TRegS::fAddItemPosition, 1},
    {"SO Student Details/Find Student", &TRegS::fIncludeExcludeShowNameCode, 2},
};

// The value name of the display fields ends with one blank.
const char* const kShowDisplayFields = "SO Show Display Fields ";
const char* const kNameFormatAllTasks = "SO Name Format All Tasks";

// Text that does not convert to a whole number gives the default. Switches are read through here
// too, so damaged text leaves a switch at its default rather than off.
int ReadInt(const TRegistry& ARegistry, const char* AName, int ADefault) {
  int value = 0;
  return Str::TryStrToInt(ARegistry.ReadString(QString::fromUtf8(AName)), value) ? value : ADefault;
}

// Only a missing value gives the default; a stored empty text is returned as it is.
QString ReadText(const TRegistry& ARegistry, const char* AName, const QString& ADefault) {
  const QString name = QString::fromUtf8(AName);
  return ARegistry.ValueExists(name) ? ARegistry.ReadString(name) : ADefault;
}

// Without a project the answer is NilS, which has no row in the switch tables below, so the shared
// switches apply.
TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }

// A list that is not there counts as having no repeats, so the format is left alone.
bool HasDuplicateNames(const TBaseNameList* AList) { return AList && AList->IfDuplicateNames(); }

// A "1" (names alone) at the 1-based position becomes "2" ("name / code").
void NameShownWithCode(QString& AFormat, int APosition) {
  // Positions count from 1 and the text from 0. A format too short for the position stays as it
  // is, and so does any digit other than "1": "10110000" becomes "10210000" at position 3 but does
  // not change at position 2.
  if (APosition >= 1 && APosition <= AFormat.size() && AFormat.at(APosition - 1) == '1') AFormat[APosition - 1] = '2';
}

}  // namespace

// The field initialisers, those of the base class included, have run by now. ReadSettings needs
// that for the rows whose default is the current value.
TRegS::TRegS() { ReadSettings(); }

void TRegS::ReadSettings() {
  TRegistry registry;
  // If the key does not open, the stored fields keep their values, yet the warnings are still set
  // again and the per-task formats still read.
  if (registry.OpenKey(QString::fromUtf8(kSettingsKey), true)) {
    for (const TBoolValue& value : kBoolValues) {
      // With no stored value, an fShowEmailAddress that is on stays on, while an fShowStudentCode
      // that is on goes back to off, because only the first row takes its current value as
      // default.
      const bool fallback = value.defaultIsCurrent ? this->*value.field : value.defaultValue;
      // Any number other than 0 counts as on.
      this->*value.field = ReadInt(registry, value.name, fallback ? 1 : 0) != 0;
    }
    for (const TIntValue& value : kIntValues) this->*value.field = ReadInt(registry, value.name, value.defaultValue);
    const QString fieldsDefault = QString::fromLatin1(kDisplayFieldsDefault);
    // A stored "0101" keeps its four flags and takes the other fourteen from the default, giving
    // "010111111111111000". A longer text is kept whole.
    fShowDisplayFields = ReadText(registry, kShowDisplayFields, fieldsDefault);
    // A shorter stored text (an older program's) takes its missing flags from the default.
    if (fShowDisplayFields.size() < fieldsDefault.size()) fShowDisplayFields += fieldsDefault.mid(fShowDisplayFields.size());
    fNameFormatAllTasks = ReadText(registry, kNameFormatAllTasks, QStringLiteral("00000000"));
  }
  fWarnStudentRollClass = true;
  fWarnDeleteStudent = true;
  fWarnDeleteOption = true;
  // Must follow the reading of fNameFormatAllTasks: each per-task format is compared with it, and
  // an old value would keep or drop the wrong entries.
  ReadNameFormats();
}

// The per-task formats go to their own key first, so they have been handed over even when the
// Settings key does not open. A field is saved only if it has a row in one of the tables or is one
// of the two texts written at the end.
void TRegS::WriteSettings() {
  WriteNameFormats();
  TRegistry registry;
  if (!registry.OpenKey(QString::fromUtf8(kSettingsKey), true)) return;
  for (const TBoolValue& value : kBoolValues)
    registry.WriteString(QString::fromUtf8(value.name), this->*value.field ? QStringLiteral("1") : QStringLiteral("0"));
  for (const TIntValue& value : kIntValues)
    registry.WriteString(QString::fromUtf8(value.name), QString::number(this->*value.field));
  // Flags that GetShowDisplayFields has switched off are stored as off, so such a column does not
  // come back by itself at the next reading.
  registry.WriteString(QString::fromUtf8(kShowDisplayFields), fShowDisplayFields);
  registry.WriteString(QString::fromUtf8(kNameFormatAllTasks), fNameFormatAllTasks);
}

void TRegS::ReadNameFormats() {
  // Cleared before the key is opened, so if that fails no task keeps a format from an earlier
  // reading and all of them follow the all-tasks one.
  _DictionaryNameFormat.clear();
  TRegistry registry;
  if (!registry.OpenKey(QString::fromUtf8(kNameFormatKey), true)) return;
  // Asked once, before the loop, since the option list does not change while the formats are read.
  const bool optionNamesRepeat = HasDuplicateNames(OptionRwSOList);
  for (const QString& name : registry.GetValueNames()) {
    // A name without a value takes the all-tasks format and is then skipped by the comparison
    // below.
    QString format = registry.ValueExists(name) ? registry.ReadString(name) : fNameFormatAllTasks;
    const TTaskSO task = RegSTaskNames().TaskFromName(name);
    if (format == fNameFormatAllTasks || task == NilS) continue;
    // Only option names are corrected here, and only for tasks below stage 3; a report task keeps
    // the digit it was stored with.
    if (optionNamesRepeat && FrameHooks().StageNoFromTaskSO(task) < 3) NameShownWithCode(format, 1);
    _DictionaryNameFormat.insert(task, format);
  }
}

void TRegS::WriteNameFormats() {
  QList<QPair<QString, QString>> formats;
  for (auto it = _DictionaryNameFormat.cbegin(); it != _DictionaryNameFormat.cend(); ++it) {
    const QString name = RegSTaskNames().ShortName(it.key());
    // Compared again because a correction can make an entry equal to the all-tasks format:
    // "11000000" becomes "21000000" once option names repeat. A task without a short name could
    // not be found again when reading, so it is left out.
    if (it.value() != fNameFormatAllTasks && !name.isEmpty()) formats.append({name, it.value()});
  }
  TRegistry().WriteKeyAnew(QString::fromUtf8(kNameFormatKey), formats);
}

namespace {

// The task's own switch where it has one, else the shared one.
template <size_t N>
bool* OwnSwitch(TRegS& AReg, const std::pair<TTaskSO, bool TRegS::*> (&AOwn)[N], bool TRegS::*AShared) {
  // Returning the address of the field lets getter and setter share one lookup, and the shared
  // switch makes sure there always is one. With kIncludeReserves, SIOCNominated finds its own
  // field, while SIOCEqual has no row there and gets the shared one.
  const TTaskSO task = CurrentTask();
  for (const auto& [owner, field] : AOwn)
    if (owner == task) return &(AReg.*field);
  return &(AReg.*AShared);
}

// Only these two tasks keep their own include switch; SIOCMoreThan and SIOCEqual use the shared
// one.
const std::pair<TTaskSO, bool TRegS::*> kIncludeReserves[] = {
    {SIOCNotNominated, &TRegS::fIncludeReservePreferencesSIOCNotNominated},
    {SIOCNominated, &TRegS::fIncludeReservePreferencesSIOCNominated}};
// The other two constraint tasks own the requires switch instead.
const std::pair<TTaskSO, bool TRegS::*> kRequiresReserves[] = {
    {SIOCMoreThan, &TRegS::fRequiresReservePreferencesSIOCMoreThan},
    {SIOCEqual, &TRegS::fRequiresReservePreferencesSIOCEqual}};
// Here all four constraint tasks have a row.
const std::pair<TTaskSO, bool TRegS::*> kOCShowNames[] = {
    {SIOCNotNominated, &TRegS::fOCShowStudentNamesSIOCNotNominated},
    {SIOCNominated, &TRegS::fOCShowStudentNamesSIOCNominated},
    {SIOCMoreThan, &TRegS::fOCShowStudentNamesSIOCMoreThan},
    {SIOCEqual, &TRegS::fOCShowStudentNamesSIOCEqual}};

}  // namespace

bool TRegS::GetIncludeReservePreferences() const {
  // OwnSwitch takes a changeable object because the setters write through its result. This getter
  // only reads, so casting const away changes nothing.
  return *OwnSwitch(const_cast<TRegS&>(*this), kIncludeReserves, &TRegS::fIncludeReservePreferences);
}
// Writes one field only. If the project's task changes between setting and getting, the getter may
// answer from a different field.
void TRegS::SetIncludeReservePreferences(bool AValue) {
  *OwnSwitch(*this, kIncludeReserves, &TRegS::fIncludeReservePreferences) = AValue;
}
bool TRegS::GetRequiresReservePreferences() const {
  return *OwnSwitch(const_cast<TRegS&>(*this), kRequiresReserves, &TRegS::fRequiresReservePreferences);
}
void TRegS::SetRequiresReservePreferences(bool AValue) {
  *OwnSwitch(*this, kRequiresReserves, &TRegS::fRequiresReservePreferences) = AValue;
}
bool TRegS::GetOCShowStudentNames() const {
  return *OwnSwitch(const_cast<TRegS&>(*this), kOCShowNames, &TRegS::fOCShowStudentNames);
}
void TRegS::SetOCShowStudentNames(bool AValue) { *OwnSwitch(*this, kOCShowNames, &TRegS::fOCShowStudentNames) = AValue; }

// The stored switch itself is not changed, so the user's choice takes effect again once a second
// file is in the list.
bool TRegS::GetSIPrerequisiteShowFilename() const {
  // The list's first entry is the open file itself.
  return fSIPrerequisiteShowFilename && PrerequisiteFileList && PrerequisiteFileList->Count() > 1;
}

// Works on the field itself through a reference, which is why it is not const and why the change
// lasts. It looks for the first spare flag that is on without a title and switches off everything
// from there to position 18. With all flags on and only spare field 1 titled, 16 stays on while 17
// and 18 go off.
QString TRegS::GetShowDisplayFields() {
  QString& flags = fShowDisplayFields;
  // Without MiscSO no spare field has a title; a title of blanks alone counts as none.
  const auto untitled = [](int ASpare) {
    if (!MiscSO) return true;
    const QString& title = ASpare == 1   ? MiscSO->StudentSpareField1()
                           : ASpare == 2 ? MiscSO->StudentSpareField2()
                                         : MiscSO->StudentSpareField3();
    return strTrim(title).isEmpty();
  };
  const auto shown = [&flags](int APosition) { return APosition <= flags.size() && flags.at(APosition - 1) == '1'; };
  const auto hideFrom = [&flags](int APosition) {
    // Both limits matter: a short text is not overrun, and anything past position 18 is left
    // alone.
    for (int p = APosition; p <= flags.size() && p <= 18; ++p) flags[p - 1] = '0';
  };
  if (shown(16) && untitled(1))
    hideFrom(16);
  else if (shown(17) && untitled(2))
    hideFrom(17);
  else if (shown(18) && untitled(3))
    hideFrom(18);
  return flags;
}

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
  // Under a task whose own format is "22000000" the line kind gives 2; under a task without an
  // entry, with "11000000" for all tasks, it gives 1.
  return NameFormatDigitAt(GetNameFormatTask(CurrentTask()), position);
}

QString TRegS::GetNameFormatTask(TTaskSO ATask) const {
  // The all-tasks format goes along as the answer for a task with no entry, which is what allows
  // SetNameFormat to drop an entry equal to it.
  return NameFormatsOfTask(_DictionaryNameFormat, ATask, fNameFormatAllTasks);
}

// The format is stored as given, without the correction for repeated names that
// SetNameFormatAllTasks makes.
void TRegS::SetNameFormat(TTaskSO ATask, const QString& AFormat) {
  if (AFormat == fNameFormatAllTasks)
    _DictionaryNameFormat.remove(ATask);
  else
    _DictionaryNameFormat.insert(ATask, AFormat);
}

void TRegS::SetNameFormatAllTasks(const QString& AFormat) {
  fNameFormatAllTasks = CheckNameFormat(AFormat);
  _DictionaryNameFormat.clear();
}

// Works on a copy, so the caller decides where the result goes. Classes, days and periods (3, 6
// and 7) are not touched. If options and rooms both have repeats, "11111111" becomes "21112111".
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
  // Values are changed in place and no entry is added or removed, so the iterator stays valid. An
  // entry that now equals the all-tasks format stays in the map and is passed over on writing.
  for (auto it = _DictionaryNameFormat.begin(); it != _DictionaryNameFormat.end(); ++it)
    if (FrameHooks().StageNoFromTaskSO(it.key()) <= 2) it.value() = CheckNameFormat(it.value());
}

// Running this again changes nothing, since a "2" is no longer a "1". Unlike CheckNameFormat it
// leaves the line, teacher and room digits alone.
void TRegS::ChangeNameFormatDuplicateOptionNames() {
  if (!HasDuplicateNames(OptionRwSOList)) return;
  NameShownWithCode(fNameFormatAllTasks, 1);
  for (auto it = _DictionaryNameFormat.begin(); it != _DictionaryNameFormat.end(); ++it)
    if (FrameHooks().StageNoFromTaskSO(it.key()) <= 2) NameShownWithCode(it.value(), 1);
}

void TRegS::ChangeNameFormatDuplicateTeacherAndRoomNames() {
  // The first pair spells out its type so that the second can be plain braces, and both lists
  // become base pointers that one loop can serve.
  for (const auto& [list, position] : {std::pair<const TBaseNameList*, int>{TeacherSOList, 4}, {RoomSOList, 5}}) {
    // Goes on to the next list rather than returning, so rooms are still checked when no teacher
    // name repeats.
    if (!HasDuplicateNames(list)) continue;
    NameShownWithCode(fNameFormatAllTasks, position);
    for (auto it = _DictionaryNameFormat.begin(); it != _DictionaryNameFormat.end(); ++it) {
      const int stage = FrameHooks().StageNoFromTaskSO(it.key());
      if (stage == 2 || stage == 3) NameShownWithCode(it.value(), position);
    }
  }
}

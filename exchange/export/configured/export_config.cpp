/*
 * Keeps the named export settings: for each kind of export file, which fields go out and in what
 * order, with file name, quoting, delimiter and null-field counts. CreateObjects makes one object
 * per kind; LoadExportSettings then fills their labels, gives each kind one TFieldSetting per
 * stored setting and reads the values from the registry. SaveExportFileSpecs writes everything
 * back and removes keys no longer used. The steps share the globals below: NoSettings bounds the
 * loops, and setting n is the same setting in every kind. DestroyObjects returns all of it to the
 * empty state.
 */
#include "exchange/export/configured/export_config.h"

#include <QSet>
#include <algorithm>

#include "core/text_utils.h"
#include "platform/registry.h"

// ---- field lists --------------------------------------------------------------------------------------

#define KESTRANE_STUDENT_NAMES                                                                             \
  "Student Code", "Student Full Name", "Student First Name", "Student Preferred Name", "Student Middle Name", \
      "Student Last Name", "Gender", "House", "Home Group", "Student Year Level", "Student Roll Class Code",  \
      "Student Roll Class Name"
#define KESTRANE_EXPORT_SPARES "Export Spare Field 1", "Export Spare Field 2", "Export Spare Field 3", "Export Spare Field 4"
#define KESTRANE_TEACHER_NAMES                                                                              \
  "Teacher Code", "Teacher Name", "Teacher First Name", "Teacher Middle Name", "Teacher Last Name", \
      "Teacher Title", "Teacher Email"
// Fields 1 to 45 of Student Courses, which Student Timetables shares.
#define KESTRANE_COURSE_NAMES                                                                                   \
  KESTRANE_STUDENT_NAMES, "Subject Code", "Subject Name", "Class Suffix", "Class Code", "Class Name",           \
      "BOS Class Code", "BOS Code 2", "BOS Code 3", "Roll Class Code", "Roll Class Name",                      \
      "Roll Class Code + Class Code", "Roll Class Name + Class Code", "Roll Class Code + Class Name",           \
      "Roll Class Name + Class Name", "Roll Class Code + Subject Code", "Roll Class Code + Subject Name",       \
      "Roll Class Name + Subject Code", "Roll Class Name + Subject Name", "Year Level", "Year Level + Class Code", \
      "Year Level + Class Name", "Year Level + Subject Code", "Year Level + Subject Name", "Class Faculty",     \
      KESTRANE_TEACHER_NAMES, "Room Code", "Room Name"
// The tail has no fixed field numbers: it starts at field 14 in Student Details, 46 in Student
// Courses and 55 in Student Timetables.
#define KESTRANE_STUDENT_TAIL \
  "BOS Student Code", "Student Email", "Student Spare Field 1", "Student Spare Field 2", "Student Spare Field 3"

// A label's place in its table, counted from 1, is its field number, and its text is also the
// registry value that holds its order numbers. Renaming a label therefore loses the orders stored
// for it, and two equal labels in one table would share one value.
const char* const TECStudentDetails::fFieldNames[] = {
    KESTRANE_STUDENT_NAMES, "Number of Courses", KESTRANE_STUDENT_TAIL, "School Name", KESTRANE_EXPORT_SPARES};
const char* const TECStudentCourses::fFieldNames[] = {KESTRANE_COURSE_NAMES, KESTRANE_STUDENT_TAIL, "School Name",
                                                      KESTRANE_EXPORT_SPARES};
const char* const TECStudentTimetables::fFieldNames[] = {
    KESTRANE_COURSE_NAMES, "Site Number", "Day Code", "Day Name", "Day Number", "Period Code", "Period Name",
    "Period Number", "Start Time", "Finish Time", KESTRANE_STUDENT_TAIL, "School Name", KESTRANE_EXPORT_SPARES};
const char* const TECTimetableDetails::fFieldNames[] = {
    "Day Code", "Day Name", "Day Number", "Period Code", "Period Name", "Period Number", "Start Time",
    "Finish Time", "Roll Class Code", "Roll Class Name", "Subject Code", "Subject Name", "Class Suffix",
    "Class Code", "Class Name", "BOS Class Code", "BOS Code 2", "BOS Code 3", "Year Level",
    "Roll Class Code + Class Code", "Roll Class Name + Class Code", "Roll Class Code + Class Name",
    "Roll Class Name + Class Name", "Roll Class Code + Subject Code", "Roll Class Code + Subject Name",
    "Roll Class Name + Subject Code", "Roll Class Name + Subject Name", "Year Level + Class Code",
    "Year Level + Class Name", "Year Level + Subject Code", "Year Level + Subject Name", "Faculty",
    KESTRANE_TEACHER_NAMES, "Room Code", "Room Name", "Site Number", "Row", "Top Row (+ band)",
    "Bottom Row (+ band)", "Load Index", "Group Number", "Teacher Spare Field 1", "Teacher Spare Field 2",
    "Teacher Spare Field 3", "School Name", KESTRANE_EXPORT_SPARES};
const char* const TECTeacherDetails::fFieldNames[] = {
    KESTRANE_TEACHER_NAMES, "Proposed Load", "Actual Allotment", "Actual Load", "School Name",
    "Teacher Spare Field 1", "Teacher Spare Field 2", "Teacher Spare Field 3", KESTRANE_EXPORT_SPARES};
const char* const TECTeacherDuty::fFieldNames[] = {
    KESTRANE_TEACHER_NAMES, "Proposed Load", "Actual Allotment", "Actual Load", "Classes*", "Meetings*",
    "Yard Duty*", "Unscheduled Duties*", "Unavailable (U)*", "Not at School (N)*", "Load",
    "Teacher Spare Field 1", "Teacher Spare Field 2", "Teacher Spare Field 3", "School Name",
    KESTRANE_EXPORT_SPARES};
const char* const TECClassDetails::fFieldNames[] = {"Subject Code", "Subject Name", "Class Suffix", "Class Code",
                                                    "Class Name", "Class Faculty", "School Name",
                                                    KESTRANE_EXPORT_SPARES};

// The highest index comes from the table's own length, so the 11 labels of Class Details give 10
// and an added label is counted without a second edit. An object has no labels until its
// FieldNamesArray has run.
#define KESTRANE_EC_KIND_BODY(Name)                                                         \
  const int Name::fHighIndex = int(std::size(Name::fFieldNames)) - 1;                      \
  void Name::FieldNamesArray() { SetUpFieldNamesArray(fFieldNames, fHighIndex); }
KESTRANE_EC_KIND_BODY(TECStudentDetails)
KESTRANE_EC_KIND_BODY(TECStudentCourses)
KESTRANE_EC_KIND_BODY(TECStudentTimetables)
KESTRANE_EC_KIND_BODY(TECTimetableDetails)
KESTRANE_EC_KIND_BODY(TECTeacherDetails)
KESTRANE_EC_KIND_BODY(TECTeacherDuty)
KESTRANE_EC_KIND_BODY(TECClassDetails)
#undef KESTRANE_EC_KIND_BODY

// ---- unit state ---------------------------------------------------------------------------------------

TEC* EC = nullptr;
TECStudentDetails* ECStudentDetails = nullptr;
TECStudentCourses* ECStudentCourses = nullptr;
TECStudentTimetables* ECStudentTimetables = nullptr;
TECTimetableDetails* ECTimetableDetails = nullptr;
TECTeacherDetails* ECTeacherDetails = nullptr;
TECTeacherDuty* ECTeacherDuty = nullptr;
TECClassDetails* ECClassDetails = nullptr;
// Settings are numbered from 1 to NoSettings, while the name of setting n stands at index n - 1 of
// slSettingNames. SettingNumber is 0 when no setting is loaded.
int NoSettings = 0;
QString SettingCurrent;
QStringList* slSettingNames = nullptr;
int SettingNumber = 0;
QString SettingsNoIncluded;
bool HasChanged = false;
TExportOtherDetails ExportOtherDetails;

namespace {

const QString kExportConfigKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Export\\ExportConfig");
const QString kExportOtherKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Export\\ExportOther");
const QString kConfigurations = QStringLiteral("Configurations");
const QString kNonFlatFiles = QStringLiteral("Configurations\\Non Flat Files");
// These three prefixes are completed with a setting's number, so the trailing blank matters. For
// setting 2, "File Names 2" and "Dud Fields 2" are keys of their own, but "Configure No 2" is a
// value inside Configurations.
const QString kFileNames = QStringLiteral("File Names ");
const QString kDudFields = QStringLiteral("Dud Fields ");
const QString kConfigureNo = QStringLiteral("Configure No ");

// The section text is used twice: as the key that holds the kind's field orders, and as the kind's
// value name inside each File Names and Dud Fields key. Changing it cuts the kind off from what is
// stored under the old text.
struct TKindInfo {
  const char* heading;
  const char* section;
  const char* fileName;
};
// Kind n is entry n - 1, and the order must agree with the numbers in FindObjectFromNumber.
const TKindInfo kKinds[kExportKinds] = {
    {"Student Details", "Student Detail", "StudentDetail.txt"},
    {"Student Courses", "Student Course", "StudentCourse.txt"},
    {"Student Timetables", "Student Timetable", "StudentTimetable.txt"},
    {"Timetable Details", "Timetable", "Timetable.txt"},
    {"Teacher Details", "Teacher Detail", "TeacherDetail.txt"},
    {"Teacher Duty", "Teacher Duty", "TeacherDuty.txt"},
    {"Class Details", "Class Detail", "ClassDetail.txt"},
};

QString SubKey(const QString& AName) { return kExportConfigKey + '\\' + AName; }

// Reads values of one key; a key that is not there reads every value as its default.
class TKeyReader {
public:
  // Reads go to the key that fReg opened last, so finish with one reader before making another on
  // the same TRegistry.
  TKeyReader(TRegistry& AReg, const QString& AKey) : fReg(AReg), fOpen(AReg.OpenKey(AKey, false)) {}
  QString String(const QString& AName, const QString& ADefault = QString()) const {
    // A value stored as empty text is returned empty; the default stands in only when the key or
    // the value is absent.
    return fOpen && fReg.ValueExists(AName) ? fReg.ReadString(AName) : ADefault;
  }
  int Integer(const QString& AName, int ADefault) const {
    return fOpen && fReg.ValueExists(AName) ? fReg.ReadInteger(AName, ADefault) : ADefault;
  }

private:
  TRegistry& fReg;
  bool fOpen;
};

// A stored list: split at every comma, blanks in front of an entry and empty entries skipped.
QStringList SplitStored(const QString& AValue) {
  // " 3, 5,,7" gives 3, 5 and 7. The empty entry leaves no gap, so 7 moves to third place; this is
  // why the save writes a 0, not nothing, for a setting that leaves a field out.
  QStringList entries;
  for (QString entry : AValue.split(',')) {
    qsizetype i = 0;
    while (i < entry.size() && entry.at(i) == ' ') ++i;
    entry.remove(0, i);
    if (!entry.isEmpty()) entries << entry;
  }
  return entries;
}

int WholeNumber(const QString& AText, int ADefault) {
  bool ok = false;
  // Blanks at either end are allowed, but the rest must be a whole number that fits an int: "12 "
  // gives 12, while "4.5", "x" and an empty text give the default.
  const int value = AText.trimmed().toInt(&ok);
  return ok ? value : ADefault;
}

template <class TKind>
void MakeKind(TKind*& AKind, int ANo) {
  // An existing object is kept, so calling CreateObjects again does not lose loaded settings. The
  // pointer comes by reference because the global itself must be set.
  if (!AKind) AKind = new TKind(ANo);
}

}  // namespace

// ---- records and settings -----------------------------------------------------------------------------

void SortList(TFieldRecordList& AList) {
  // Equal order numbers fall back to the field number: fields 9 and 4, both with order 2, come out
  // as 4, 9. The excluded fields share one order number, so they keep the order of the label table
  // among themselves.
  std::stable_sort(AList.begin(), AList.end(), [](const auto& A, const auto& B) {
    return A->fOrderNo != B->fOrderNo ? A->fOrderNo < B->fOrderNo : A->fFieldNo < B->fFieldNo;
  });
}

int TFieldSetting::GetNoFieldsIncluded() {
  // A negative value means not counted yet. The count is then kept, so code that changes an
  // fOrderNo afterwards must make fNoFieldsIncluded negative again, or the old count is returned.
  if (fNoFieldsIncluded < 0)
    fNoFieldsIncluded = int(std::count_if(ListFieldRecords.begin(), ListFieldRecords.end(),
                                          [](const auto& ARecord) { return IfOrderIncluded(ARecord->fOrderNo); }));
  return fNoFieldsIncluded;
}

TFieldRecord* TFieldSetting::FieldRecordObjFromFieldName(const QString& value) const {
  // Looks up by label and not by position, so it finds the same field before and after sorting.
  // The label must match exactly, case included.
  for (const auto& record : ListFieldRecords)
    if (record->fFieldName == value) return record.get();
  return nullptr;
}

TFieldRecord* TFieldSetting::Record(int AIndex) const {
  // Counts from 0 in the list's present order, unlike Setting, which counts from 1. After sorting,
  // Record(0) is the first field to be exported.
  return AIndex >= 0 && AIndex < int(ListFieldRecords.size()) ? ListFieldRecords[size_t(AIndex)].get() : nullptr;
}

TEC* TEC::FindObjectFromNumber(int ObjNo) {
  switch (ObjNo) {
    case 2: return ECStudentCourses;
    case 3: return ECStudentTimetables;
    case 4: return ECTimetableDetails;
    case 5: return ECTeacherDetails;
    case 6: return ECTeacherDuty;
    case 7: return ECClassDetails;
    // Number 1 and every number outside 2 to 7 end here, so a wrong number yields the student
    // details and not null. Null means only that the object of that kind has not been made.
    default: return ECStudentDetails;
  }
}

// Appends one setting to each kind that exists, so on empty lists the nth call makes setting n
// everywhere. The labels must be set up first, as one record is made per label; each starts
// excluded and with no null fields.
void TEC::CreateFieldSettingObj() {
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    TEC* ec = FindObjectFromNumber(kind);
    if (!ec) continue;
    auto setting = std::make_unique<TFieldSetting>();
    setting->fFileName = FindFileNameDefaultFromNumber(kind);
    for (int i = 1; i <= ec->NoFields(); ++i)
      setting->ListFieldRecords.push_back(std::make_unique<TFieldRecord>(ec->fFieldNamesArray.at(i), i, kOrderExcluded, 0));
    ec->ListFieldSettings.push_back(std::move(setting));
  }
}

void TEC::SetUpFieldNamesArray(const char* const* ATable, int AHighIndex) {
  fFieldNamesArray.clear();
  fFieldNamesArray.reserve(AHighIndex + 2);
  // The blank at index 0 lets a field number serve directly as the index. It also explains the
  // reserve: AHighIndex + 1 labels and this one entry.
  fFieldNamesArray << QString();
  for (int i = 0; i <= AHighIndex; ++i) fFieldNamesArray << QString::fromLatin1(ATable[i]);
}

TFieldSetting* TEC::Setting(int ASettingNo) const {
  // Settings count from 1, so setting 1 is list entry 0. Null is returned for 0 and for numbers
  // past the end, which callers use to skip a kind that lacks the setting.
  return ASettingNo >= 1 && ASettingNo <= int(ListFieldSettings.size()) ? ListFieldSettings[size_t(ASettingNo - 1)].get()
                                                                        : nullptr;
}

// ---- unit operations ----------------------------------------------------------------------------------

void CreateObjects() {
  // EC carries number 0 and is not among the objects FindObjectFromNumber returns, so the loops
  // over the kinds never load or save it.
  if (!EC) EC = new TEC(0);
  MakeKind(ECStudentDetails, 1);
  MakeKind(ECStudentCourses, 2);
  MakeKind(ECStudentTimetables, 3);
  MakeKind(ECTimetableDetails, 4);
  MakeKind(ECTeacherDetails, 5);
  MakeKind(ECTeacherDuty, 6);
  MakeKind(ECClassDetails, 7);
}

void DestroyObjects() {
  // Each pointer is set to null once deleted, because MakeKind creates an object only where it
  // finds null and the loops over the kinds skip null ones.
  delete ECStudentDetails;
  ECStudentDetails = nullptr;
  delete ECStudentCourses;
  ECStudentCourses = nullptr;
  delete ECStudentTimetables;
  ECStudentTimetables = nullptr;
  delete ECTimetableDetails;
  ECTimetableDetails = nullptr;
  delete ECTeacherDetails;
  ECTeacherDetails = nullptr;
  delete ECTeacherDuty;
  ECTeacherDuty = nullptr;
  delete ECClassDetails;
  ECClassDetails = nullptr;
  delete EC;
  EC = nullptr;
  // The counters and names go with the objects: a NoSettings left above 0 would describe settings
  // that no kind holds any more.
  NoSettings = 0;
  SettingCurrent.clear();
  delete slSettingNames;
  slSettingNames = nullptr;
  SettingNumber = 0;
  SettingsNoIncluded.clear();
  HasChanged = false;
  ExportOtherDetails = TExportOtherDetails();
}

void InitialiseExportFileSpecs() {
  // Must run before any setting is created, since CreateFieldSettingObj takes its records from
  // these labels.
  if (ECStudentDetails) ECStudentDetails->FieldNamesArray();
  if (ECStudentCourses) ECStudentCourses->FieldNamesArray();
  if (ECStudentTimetables) ECStudentTimetables->FieldNamesArray();
  if (ECTimetableDetails) ECTimetableDetails->FieldNamesArray();
  if (ECTeacherDetails) ECTeacherDetails->FieldNamesArray();
  if (ECTeacherDuty) ECTeacherDuty->FieldNamesArray();
  if (ECClassDetails) ECClassDetails->FieldNamesArray();
}

void SortAllLists() {
  for (int kind = 1; kind <= kExportKinds; ++kind)
    if (TEC* ec = TEC::FindObjectFromNumber(kind))
      for (auto& setting : ec->ListFieldSettings) setting->SortList();
}

// The three lookups below take kind numbers from 1 and, unlike FindObjectFromNumber, answer a
// number out of range with a null string instead of falling back to kind 1.
QString FindFileNameDefaultFromNumber(int ANo) {
  return ANo >= 1 && ANo <= kExportKinds ? QString::fromLatin1(kKinds[ANo - 1].fileName) : QString();
}

QString FindSectionNameFromNumber(int ANo) {
  return ANo >= 1 && ANo <= kExportKinds ? QString::fromLatin1(kKinds[ANo - 1].section) : QString();
}

QString FindKindHeadingFromNumber(int ANo) {
  return ANo >= 1 && ANo <= kExportKinds ? QString::fromLatin1(kKinds[ANo - 1].heading) : QString();
}

bool FindIfFieldIncludedAll() {
  // Despite the name, one included field in any setting of any kind is enough for true. The search
  // also fixes the included counts it passes, so the order numbers must be final by then.
  for (int kind = 1; kind <= kExportKinds; ++kind)
    if (TEC* ec = TEC::FindObjectFromNumber(kind))
      for (auto& setting : ec->ListFieldSettings)
        if (setting->GetNoFieldsIncluded() > 0) return true;
  return false;
}

void InitialiseSettingsIncluded() {
  QStringList zeros;
  for (int i = 0; i < NoSettings; ++i) zeros << QStringLiteral("0");
  SettingsNoIncluded = zeros.join(',');
}

// ---- loading ------------------------------------------------------------------------------------------

void ReadIniFilesForSettingsAtStartUp() {
  delete slSettingNames;
  slSettingNames = new QStringList;
  TRegistry reg;
  const TKeyReader configurations(reg, SubKey(kConfigurations));
  // A negative stored count is taken as 0, which leaves the names, the current setting and the
  // lists empty.
  NoSettings = std::max(0, configurations.Integer(QStringLiteral("Number Used"), 0));
  SettingCurrent.clear();
  SettingNumber = 0;
  if (NoSettings > 0) {
    SettingCurrent = configurations.String(QStringLiteral("Last Used"));
    for (int n = 1; n <= NoSettings; ++n)
      *slSettingNames << configurations.String(kConfigureNo + QString::number(n),
                                               QStringLiteral("My Setting ") + QString::number(n));
    // Adding 1 turns the position in the list into a setting number: a current name that stands
    // third gives 3.
    SettingNumber = slIndexOf(*slSettingNames, SettingCurrent) + 1;
    // Every kind gets its settings here, so the readers that run later find Setting(1) to
    // Setting(NoSettings) in place.
    for (int n = 0; n < NoSettings; ++n) TEC::CreateFieldSettingObj();
  }
  // Comes last because it needs the NoSettings just read, and the field orders are read with its
  // result as their default.
  InitialiseSettingsIncluded();
}

void ReadIniExportFileSpecsAtStartUp() {
  TRegistry reg;
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    TEC* ec = TEC::FindObjectFromNumber(kind);
    if (!ec || ec->ListFieldSettings.empty()) continue;
    const TKeyReader section(reg, SubKey(FindSectionNameFromNumber(kind)));
    for (int i = 1; i <= ec->NoFields(); ++i) {
      const QString& label = ec->fFieldNamesArray.at(i);
      // One value holds the label's order in every setting: "4,0,2" puts the field fourth in
      // setting 1, leaves it out of setting 2 and puts it second in setting 3.
      const QStringList entries = SplitStored(section.String(label, SettingsNoIncluded));
      // Entries beyond the number of settings are ignored, and settings beyond the entries keep
      // the excluded state their records were made with.
      const int count = std::min(int(entries.size()), NoSettings);
      for (int k = 0; k < count; ++k) {
        TFieldRecord* record = ec->Setting(k + 1)->FieldRecordObjFromFieldName(label);
        if (!record) continue;
        const int order = WholeNumber(entries.at(k), 0);
        // Only 1 to 98 count as a position. "3,0,120" gives order 3, excluded, excluded, and text
        // that is no number becomes 0 and so is excluded too.
        record->fOrderNo = order <= 0 || order > 98 ? kOrderExcluded : order;
      }
    }
  }
}

void ReadIniFileNames(int ASettingNo) {
  TRegistry reg;
  const TKeyReader key(reg, SubKey(kFileNames + QString::number(ASettingNo)));
  // Quoting and delimiter are stored once per setting and copied to every kind below. Quoting is
  // on unless a 0 is stored, and a delimiter outside 0 to 2 becomes 0.
  const bool quotes = key.Integer(QStringLiteral("Add Inverted Commas"), 1) != 0;
  int delimiter = key.Integer(QStringLiteral("Delimiter"), 0);
  if (delimiter < 0 || delimiter > 2) delimiter = 0;
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    TEC* ec = TEC::FindObjectFromNumber(kind);
    TFieldSetting* setting = ec ? ec->Setting(ASettingNo) : nullptr;
    if (!setting) continue;
    setting->fFileName = key.String(FindSectionNameFromNumber(kind), FindFileNameDefaultFromNumber(kind));
    setting->fInvertedCommas = quotes;
    setting->fDelimiter = delimiter;
  }
}

void ReadIniNullFields(int ASettingNo) {
  TRegistry reg;
  const TKeyReader key(reg, SubKey(kDudFields + QString::number(ASettingNo)));
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    TEC* ec = TEC::FindObjectFromNumber(kind);
    TFieldSetting* setting = ec ? ec->Setting(ASettingNo) : nullptr;
    // This is the call that fixes the included count during loading, so the order numbers must
    // already have been read.
    if (!setting || setting->GetNoFieldsIncluded() == 0) continue;
    const QStringList entries = SplitStored(key.String(FindSectionNameFromNumber(kind)));
    // The counts carry no labels; entry i belongs to the field at place i of the sorted list. With
    // "0,2,60" the first three fields get 0, 2 and 50, as each count is held between 0 and 50.
    // Before sorting, the same entries would land on the wrong fields.
    for (int i = 0; i < entries.size() && i < ec->NoFields(); ++i)
      setting->Record(i)->fNoNullFields = std::clamp(WholeNumber(entries.at(i), 0), 0, 50);
  }
}

void ReadIniFilesforIDAndNonFlatFiles() {
  TRegistry reg;
  {
    // The block ends this reader's life before the next OpenKey moves reg to another key.
    const TKeyReader other(reg, kExportOtherKey);
    for (int i = 0; i < 4; ++i)
      ExportOtherDetails.SpareFields[i] = other.String(QStringLiteral("Export Spare Field %1").arg(i + 1));
  }
  const TKeyReader nonFlat(reg, SubKey(kNonFlatFiles));
  ExportOtherDetails.TeacherNFF = nonFlat.String(QStringLiteral("Teacher Filename"));
  ExportOtherDetails.StudentNFF = nonFlat.String(QStringLiteral("Student Filename"));
  // Both type numbers are held between 0 and 2, so a stored 7 becomes 2 and a missing value 0.
  const auto type = [&](const QString& AName) { return std::clamp(nonFlat.Integer(AName, 0), 0, 2); };
  ExportOtherDetails.TeacherNFFType = type(QStringLiteral("Teacher Type Number"));
  ExportOtherDetails.StudentNFFType = type(QStringLiteral("Student Type Number"));
}

void LoadExportSettings() {
  // The order of these calls matters. Labels come before settings, which make a record per label;
  // orders come before sorting; and sorting comes before the null fields, which are matched by
  // place. CreateObjects must have run first, as kinds without an object are passed over.
  InitialiseExportFileSpecs();
  ReadIniFilesForSettingsAtStartUp();
  ReadIniExportFileSpecsAtStartUp();
  for (int n = 1; n <= NoSettings; ++n) ReadIniFileNames(n);
  SortAllLists();
  for (int n = 1; n <= NoSettings; ++n) ReadIniNullFields(n);
  ReadIniFilesforIDAndNonFlatFiles();
}

// ---- saving -------------------------------------------------------------------------------------------

namespace {

// Opens a key for writing and removes the values of it that are not in AKeep.
void OpenAndPrune(TRegistry& AReg, const QString& AKey, const QSet<QString>& AKeep) {
  // The key stays open on return, and the caller's next writes rely on that. Only values are
  // removed here; subkeys are left for the caller.
  AReg.OpenKey(AKey, true);
  for (const QString& name : AReg.GetValueNames())
    if (!AKeep.contains(name)) AReg.DeleteValue(name);
}

}  // namespace

bool SaveExportFileSpecs() {
  TRegistry reg;
  // Collects the name of each key written below, and whatever is not in it at the end is deleted.
  // A new key directly under ExportConfig must be added here, or each save would remove it.
  QSet<QString> keepKeys = {kConfigurations};

  // Configurations, with the names of the settings in use.
  QSet<QString> keep = {QStringLiteral("Number Used"), QStringLiteral("Last Used")};
  // When the settings go from 3 to 2, "Configure No 3" is missing from this set and is removed.
  for (int n = 1; n <= NoSettings; ++n) keep.insert(kConfigureNo + QString::number(n));
  OpenAndPrune(reg, SubKey(kConfigurations), keep);
  reg.WriteString(QStringLiteral("Number Used"), QString::number(NoSettings));
  reg.WriteString(QStringLiteral("Last Used"), SettingCurrent);
  for (int n = 1; n <= NoSettings; ++n)
    reg.WriteString(kConfigureNo + QString::number(n), slSettingNames && n <= slSettingNames->size()
                                                           ? slSettingNames->at(n - 1)
                                                           : QStringLiteral("My Setting ") + QString::number(n));

  // Each kind: per label, its order numbers in settings 1..NoSettings.
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    TEC* ec = TEC::FindObjectFromNumber(kind);
    if (!ec) continue;
    const QString section = FindSectionNameFromNumber(kind);
    keepKeys.insert(section);
    // Starts at the second entry to pass over the blank at index 0, so the labels must have been
    // set up before a save.
    OpenAndPrune(reg, SubKey(section), QSet<QString>(ec->fFieldNamesArray.begin() + 1, ec->fFieldNamesArray.end()));
    for (int i = 1; i <= ec->NoFields(); ++i) {
      const QString& label = ec->fFieldNamesArray.at(i);
      QStringList orders;
      for (int n = 1; n <= NoSettings; ++n) {
        const TFieldRecord* record = ec->Setting(n) ? ec->Setting(n)->FieldRecordObjFromFieldName(label) : nullptr;
        // An excluded field is written as 0, which loading turns back into excluded. A field with
        // order 4 in setting 1 and left out of setting 2 is stored as "4,0".
        orders << QString::number(record && IfOrderIncluded(record->fOrderNo) ? record->fOrderNo : 0);
      }
      reg.WriteString(label, orders.join(','));
    }
  }

  // Per setting: file names, quoting and delimiter; the null fields of the included fields.
  QSet<QString> sectionNames;
  for (int kind = 1; kind <= kExportKinds; ++kind) sectionNames.insert(FindSectionNameFromNumber(kind));
  for (int n = 1; n <= NoSettings; ++n) {
    const QString fileNamesKey = kFileNames + QString::number(n);
    const QString dudFieldsKey = kDudFields + QString::number(n);
    keepKeys.insert(fileNamesKey);
    keepKeys.insert(dudFieldsKey);
    QSet<QString> fileNameValues = sectionNames;
    fileNameValues << QStringLiteral("Add Inverted Commas") << QStringLiteral("Delimiter");
    OpenAndPrune(reg, SubKey(fileNamesKey), fileNameValues);
    // The setting's quoting and delimiter are taken from the student details alone, so they must
    // be the same in all kinds of one setting, as loading leaves them.
    const TFieldSetting* first = ECStudentDetails ? ECStudentDetails->Setting(n) : nullptr;
    reg.WriteString(QStringLiteral("Add Inverted Commas"), first && !first->fInvertedCommas ? "0" : "1");
    reg.WriteString(QStringLiteral("Delimiter"), QString::number(first ? first->fDelimiter : 0));
    for (int kind = 1; kind <= kExportKinds; ++kind) {
      const TFieldSetting* setting = TEC::FindObjectFromNumber(kind)->Setting(n);
      reg.WriteString(FindSectionNameFromNumber(kind), setting ? setting->fFileName : FindFileNameDefaultFromNumber(kind));
    }
    OpenAndPrune(reg, SubKey(dudFieldsKey), sectionNames);
    for (int kind = 1; kind <= kExportKinds; ++kind) {
      TFieldSetting* setting = TEC::FindObjectFromNumber(kind)->Setting(n);
      QStringList counts;
      const int included = setting ? setting->GetNoFieldsIncluded() : 0;
      // Relies on the list being sorted with the included fields in front: the first counts
      // written are theirs, in export order, the form ReadIniNullFields expects. A setting with no
      // included field stores an empty text.
      for (int i = 0; i < included; ++i) counts << QString::number(setting->Record(i)->fNoNullFields);
      reg.WriteString(FindSectionNameFromNumber(kind), counts.join(','));
    }
  }

  // The keys of settings that are gone, and anything else under ExportConfig no setting writes.
  reg.OpenKey(kExportConfigKey, true);
  // After going from 3 settings to 2, this is what removes "File Names 3" and "Dud Fields 3".
  for (const QString& name : reg.GetKeyNames())
    if (!keepKeys.contains(name)) reg.DeleteKey(name);

  // The export details of the second page.
  reg.OpenKey(kExportOtherKey, true);
  for (int i = 0; i < 4; ++i)
    reg.WriteString(QStringLiteral("Export Spare Field %1").arg(i + 1), ExportOtherDetails.SpareFields[i]);
  // This key lies inside Configurations, which is in keepKeys, so the removal above does not touch
  // it.
  reg.OpenKey(SubKey(kNonFlatFiles), true);
  reg.WriteString(QStringLiteral("Teacher Filename"), ExportOtherDetails.TeacherNFF);
  reg.WriteString(QStringLiteral("Student Filename"), ExportOtherDetails.StudentNFF);
  reg.WriteString(QStringLiteral("Teacher Type Number"), QString::number(ExportOtherDetails.TeacherNFFType));
  reg.WriteString(QStringLiteral("Student Type Number"), QString::number(ExportOtherDetails.StudentNFFType));
  // The single writes are not checked; the caller learns the outcome from Flush alone.
  return reg.Flush();
}

bool SaveLastUsed(const QString& AName) {
  TRegistry reg;
  // Opens the key without pruning and writes one value, so settings edited but not saved stay out
  // of the store. SettingCurrent is not changed either; that is left to the caller.
  reg.OpenKey(SubKey(kConfigurations), true);
  reg.WriteString(QStringLiteral("Last Used"), AName);
  return reg.Flush();
}

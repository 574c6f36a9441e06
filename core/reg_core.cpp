/*
 * Keeps the user's settings as fields of one object and moves them between memory, the settings
 * store and the secret store. Tables pair stored names with fields; a full read walks every table,
 * while writing picks tables by the module that is open. The constructor puts the installation's
 * defaults in place and then reads the store over them; saving takes a call of WriteRegistry or
 * WriteSentralSettings. Folder setters filter what they are given, and calls about panes, font and
 * list position reach the frame through FrameHooks.
 */
#include "core/reg_core.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QSettings>
#include <QWidget>

#include "core/data_folders.h"
#include "core/frame_hooks.h"
#include "core/system_services.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/registry.h"
#include "platform/secret_store.h"
#include "core/project.h"
#include "core/secret_settings.h"
#include "core/settings_codec.h"

TRegCore* RegCore = nullptr;

namespace {

const char* const kSettingsKey = "\\Software\\Marlowick\\Kestrane\\Settings";
// A key of its own, because WriteSuppListAlignKey deletes the whole key before it rewrites the
// list.
const char* const kSuppListAlignKey = "\\Software\\Marlowick\\Kestrane\\SuppListAlign";

using TValue = TSettingValue<TRegCore>;

// Read, and written while a module is open.
const TValue kModuleValues[] = {
    {"KN Show Bottom Task Tabs", &TRegCore::fShowBottomTaskTabs, true},
    {"KN Expand Task Tree", &TRegCore::fTaskTreeExpand, false},
    {"KN Select Item Sort", &TRegCore::fSelectItemSort, false},
    {"KN Select Item Align", &TRegCore::fSelectItemAlign, true},
    {"KN SuppList Default Width", &TRegCore::fAlignDefaultWidth, 200},
    {"SMTP Connection", &TRegCore::fSMTPConnection},
    {"SMTP PortNumber", &TRegCore::fSMTPPortNumber, 25},
    {"SMTP Security", &TRegCore::fSMTPSecurity, 0},
    {"SMTP User Name", &TRegCore::fSMTPUserName},
    {"Email Address", &TRegCore::fEmailAddress},
    {"Email Logo", &TRegCore::fEmailLogo},
    {"DO Timetable Archive Folder", &TRegCore::fDOTimetableArchiveFolder},
    {"DO Current Date", &TRegCore::fDOCurrentDate},
    {"DO open today", &TRegCore::fDOOpenToday, false},
    {"Name Fields Separate", &TRegCore::fNameFieldsSeparate, false},
    {"Append Student Display Settings", &TRegCore::fAppendStudentDisplaySettings, false},
    {"Show Option Number Column", &TRegCore::fShowOptionNumber, true},
    {"Show Option Code Column", &TRegCore::fShowOptionCode, true},
    {"Show Teacher Number Column", &TRegCore::fShowTeacherNumber, true},
    {"Show Teacher Code Column", &TRegCore::fShowTeacherCode, true},
    {"Show Room Number Column", &TRegCore::fShowRoomNumber, true},
    {"Show Room Code Column", &TRegCore::fShowRoomCode, true},
    {"Name Code Fixed Col2", &TRegCore::fNameCodeFixedCol2, false},
    {"Font Size Main Grid", &TRegCore::fFontSizeMainGrid, 0},
    {"QV Program Folder Same As Published Data", &TRegCore::fQVProgramFolderPublishedDataFolder, true},
    {"QV Include QV V8 Text Files", &TRegCore::fIncludeQVV8TextFiles, true},
    {"Default Published Timetables Location", &TRegCore::fPublishedTimetablesLocation},
    {"LISS Server URL", &TRegCore::fLISSServerUrl},
    {"LISS User Agent", &TRegCore::fLISSUserAgent},
    {"LISS School ID", &TRegCore::fLISSSchoolID},
    {"LISS User Name", &TRegCore::fLISSUserName},
    {"LISS Version", &TRegCore::fLISSVersion},
    {"LISS Start Date", &TRegCore::fLISSStartDAte},
    {"LISS End Date", &TRegCore::fLISSEndDate},
    {"LISS Publish Timetables", &TRegCore::fLISSPublishTimetables, false},
    {"LISS Publish Classes", &TRegCore::fLISSPublishClasses, false},
    {"LISS Publish Class Lists", &TRegCore::fLISSPublishClassLists, false},
    {"LISS Publish Bell Times", &TRegCore::fLISSPublishBellTimes, false},
    {"ICal Student Folder", &TRegCore::fICalStudentFolder},
    {"ICal Teacher Folder", &TRegCore::fICalTeacherFolder},
    {"ICal Student Format", &TRegCore::fICalStudentFormat, 0},
    {"ICal Teacher Format", &TRegCore::fICalTeacherFormat, 0},
    {"Set Fiddler Proxy", &TRegCore::fSetFiddlerProxy, false},
    {"ZeziViro Name", &TRegCore::fFreshDeskName},
    {"ZeziViro Surname", &TRegCore::fFreshDeskSurname},
    {"ZeziViro Email", &TRegCore::fFreshDeskEmail},
};

// The floating select-item pane's place: written only while the pane is not aligned.
const TValue kSelectItemPlace[] = {
    {"KN Select Item Height", &TRegCore::fSelectItemHeight, 100},
    {"KN Select Item Left", &TRegCore::fSelectItemLeft, 600},
    {"KN Select Item Top", &TRegCore::fSelectItemTop, 10},
    {"KN Select Item Width", &TRegCore::fSelectItemWidth, 200},
};

// Written with the module's values and on their own by the Sentral settings.
const TValue kSentralValues[] = {
    {"Sentral Server URL", &TRegCore::fSentralServerURL},
    {"Sentral School ID", &TRegCore::fSentralSchoolID},
    {"Sentral Academic Period", &TRegCore::fSentralAcademicPeriod},
};

// Written whatever is open, the home page too.
const TValue kAlwaysWritten[] = {
    {"QV Data Folder", &TRegCore::fQVDataFolder},
    {"QV Program", &TRegCore::fQVProgramFolder},
    {"ZOR UserName", &TRegCore::fZORUserName},
    {"ZOR Publish Timetable Group", &TRegCore::fZORPublishTimetableGroup},
    {"ZOR Change Url", &TRegCore::fZORChangeUrl, 0},
};

// Read here and never written by these settings.
const TValue kReadOnly[] = {
    {"SO Student First Name First", &TRegCore::fStudentFirstNameFirst, 1},
    {"SO Student Full Middle Name", &TRegCore::fStudentFullMiddleName, 2},
    {"SO Show BOS Code", &TRegCore::fShowBOSCode, 0},
    {"TD Teacher First Name First", &TRegCore::fTeacherFirstNameFirst, false},
    {"TD Teacher Salutation", &TRegCore::fTeacherSalutation, false},
    {"TD Teacher Full Middle Name", &TRegCore::fTeacherFullMiddleName, 2},
    {"TD Teacher First Name Full", &TRegCore::fTeacherFirstNameFull, true},
    {"New Version", &TRegCore::fVersion81, false},
    {"Default Grid Display Font", &TRegCore::fGridDisplayFontSizeIndex, 0},
    {"Show Student Number Column", &TRegCore::fShowStudentNumber, true},
};

// ReadSettingsKey reads through this list, so a table left out of it would not be loaded. The
// writing methods name their tables one by one instead, which is how kReadOnly stays unwritten.
const std::span<const TValue> kEveryGroup[] = {kModuleValues, kSelectItemPlace, kSentralValues, kAlwaysWritten,
                                               kReadOnly};

// An empty, unchanged or missing path, or one that names a file, is refused and the caller keeps
// its old folder. An empty value therefore can't clear a folder.
bool IsNewFolder(const QString& current, const QString& value) {
  return value != current && !value.isEmpty() && QFileInfo(value).isDir();
}

}  // namespace

// Walks the stored names instead of counting up to ACount, so an oversized count costs nothing
// extra. With the prefix "Setting", a count of 5 and the values Setting1, Setting3, Setting03 and
// Setting7, the result is 1 and 3: gaps are fine, and 7 is above the count.
QList<int> StoredNumberedValues(const TRegistry& reg, const QString& APrefix, int ACount) {
  QList<int> numbers;
  for (const QString& name : reg.GetValueNames()) {
    if (!name.startsWith(APrefix)) continue;
    const QString digits = name.mid(APrefix.size());
    bool ok = false;
    const int n = digits.toInt(&ok);
    // Turning the number back into text rejects spellings such as "03" or "+3", which the caller
    // couldn't find again by joining prefix and number.
    if (ok && n >= 1 && n <= ACount && digits == QString::number(n)) numbers << n;
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

QString SecretName(const QString& AValueName) { return "Settings/" + AValueName; }

QString InstallationDefault(const QString& AValueName) {
  const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("Installation.ini");
  if (!QFileInfo::exists(file)) return QString();
  QSettings settings(file, QSettings::IniFormat);
  return settings.value("Defaults/" + AValueName).toString();
}

TRegCore::TRegCore() {
  fDOCurrentDate = fLISSStartDAte = fLISSEndDate = QDateTime(QDate::currentDate(), QTime(0, 0));
  // These must be in place before ReadRegistry, which replaces path and activation only when a
  // value is stored and hands the token and secret to ReadSecret as fallbacks. Loaded afterwards,
  // they would overwrite the user's stored values.
  fZORPath = InstallationDefault("ZOR Path");
  fZORActivation = InstallationDefault("ZOR Activation");
  fZORSystemToken = InstallationDefault("ZOR System Token");
  fZORSystemSecret = InstallationDefault("ZOR System Secret");
  ReadRegistry();
  ListNameFormatDictionaryReadSettings();
  ListSortDictionaryReadSettings();
}

// Saves nothing: changes not yet written by WriteRegistry or WriteSentralSettings are lost with
// the object.
TRegCore::~TRegCore() = default;

// In QV the store isn't read: the two select-item switches are set and the other fields keep their
// values. With no project object, ProjectModule gives HP and the store is read.
void TRegCore::ReadRegistry() {
  if (ProjectModule() == QV) {
    fSelectItemSort = true;
    fSelectItemAlign = true;
    return;
  }
  TRegistry reg;
  if (reg.OpenKey(kSettingsKey, true)) {
    ReadSettingsKey(reg);
    // These five are not loaded from the store; each successful read puts them back to fixed
    // values. They are set directly, so the View menu hooks are not called.
    fTaskTreeLeftSide = false;
    fTaskTreeShow = true;
    fSelectItemShow = true;
    fPageSize = 9;
    fNumberOfCopies = 1;
  }
  TRegistry align;
  if (align.OpenKey(kSuppListAlignKey, true)) ReadSuppListAlignKey(align);
}

// The four folders go through their setters, so a stored folder that has since been deleted is
// ignored and the field keeps what it had.
void TRegCore::ReadSettingsKey(TRegistry& reg) {
  SetDefaultFolder(reg.ReadString("Default timetable folder"));
  SetDefaultBackupFolder(reg.ReadString("Default backup folder"));
  SetDefaultExportFolder(reg.ReadString("Default export folder"));
  SetCloudFolder(reg.ReadString("Default cloud folder"));
  for (std::span<const TValue> values : kEveryGroup) ReadSettingValues(reg, *this, values);
  // Secrets are not in the tables, so a new one needs its own ReadSecret line here and a matching
  // WriteSecret line in a writing method.
  fSentralAuthenticationCode = ReadSecret(reg, "Sentral Authentication Code");
  fLISSPassword = ReadSecret(reg, "LISS Password");
  fFreshDeskPassword = ReadSecret(reg, "ZeziViro Password");
  fZORPassword = ReadSecret(reg, "ZOR Password");
  fSMTPPassword = ReadSecret(reg, "SMTP Password");
  // The installation's defaults stand until a value is stored.
  if (reg.ValueExists("ZOR Path")) fZORPath = reg.ReadString("ZOR Path");
  fZORSystemToken = ReadSecret(reg, "ZOR System Token", fZORSystemToken);
  fZORSystemSecret = ReadSecret(reg, "ZOR System Secret", fZORSystemSecret);
  if (reg.ValueExists("ZOR Activation")) fZORActivation = reg.ReadString("ZOR Activation");
}

// An entry is a name and four numbers: "Names,40,60,200,300" gives left 40, top 60, width 200 and
// height 300. Fields past the fifth are ignored; an entry with fewer fields or a non-number is
// skipped without stopping the rest.
void TRegCore::ReadSuppListAlignKey(TRegistry& reg) {
  const int count = reg.ReadInteger("No Settings", 0);
  // A missing or zero count returns before the clear, so the records in memory stay.
  if (count <= 0) return;
  ListAlignRecords.clear();
  for (int n : StoredNumberedValues(reg, QStringLiteral("Setting"), count)) {
    const QString entry = reg.ReadString("Setting" + QString::number(n));
    if (entry.isEmpty()) continue;
    const QStringList fields = entry.split(',');
    if (fields.size() < 5) continue;
    TAlignRecord record;
    record.fTaskName = fields[0].trimmed();
    bool ok[4] = {false, false, false, false};
    record.fLeft = fields[1].trimmed().toInt(&ok[0]);
    record.fTop = fields[2].trimmed().toInt(&ok[1]);
    record.fWidth = fields[3].trimmed().toInt(&ok[2]);
    record.fHeight = fields[4].trimmed().toInt(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3]) continue;
    bool seen = false;
    // Names that differ only in case count as one task here, and the lowest-numbered entry wins
    // because the numbers come in ascending order.
    for (const TAlignRecord& earlier : ListAlignRecords)
      seen = seen || earlier.fTaskName.compare(record.fTaskName, Qt::CaseInsensitive) == 0;
    if (!seen) ListAlignRecords.append(record);
  }
}

// The home page saves just the open-today switch, SO, TD and DOM save the module group, and QV
// saves neither. What follows the switch doesn't depend on the module.
void TRegCore::WriteRegistry() {
  TRegistry reg;
  if (reg.OpenKey(kSettingsKey, true)) {
    switch (ProjectModule()) {
      case HP: reg.WriteBool("DO open today", fDOOpenToday); break;
      case SO:
      case TD:
      case DOM: WriteModuleGroup(reg); break;
      case QV: break;
    }
    WriteAlwaysWritten(reg);
    reg.CloseKey();
  }
  WriteSuppListAlignKey(reg);
  ListNameFormatDictionaryWriteSettings();
  ListSortDictionaryWriteSettings();
}

void TRegCore::WriteModuleGroup(TRegistry& reg) {
  WriteSettingValues(reg, *this, kModuleValues);
  if (!fSelectItemAlign) WriteSettingValues(reg, *this, kSelectItemPlace);
  WriteSettingValues(reg, *this, kSentralValues);
  // Matches ReadRegistry, which sets the field to false whatever is stored.
  reg.WriteBool("KN Task Tree Left Side", false);
  reg.WriteString("Default cloud folder", fCloudFolder);
  const QWidget* home = FrameHooks().GetHomePageForm();
  reg.WriteBool("KN Maximise Window", home && home->isMaximized());
  WriteSecret(reg, "Sentral Authentication Code", fSentralAuthenticationCode);
  WriteSecret(reg, "LISS Password", fLISSPassword);
  WriteSecret(reg, "ZeziViro Password", fFreshDeskPassword);
  WriteSecret(reg, "SMTP Password", fSMTPPassword);
}

void TRegCore::WriteAlwaysWritten(TRegistry& reg) {
  WriteSettingValues(reg, *this, kAlwaysWritten);
  reg.WriteString("ZOR Path", fZORPath);
  reg.WriteString("ZOR Activation", fZORActivation);
  WriteSecret(reg, "ZOR Password", fZORPassword);
  WriteSecret(reg, "ZOR System Token", fZORSystemToken);
  WriteSecret(reg, "ZOR System Secret", fZORSystemSecret);
}

void TRegCore::WriteSuppListAlignKey(TRegistry& reg) {
  // Deleting the key first removes the entries of a longer earlier list: with three records before
  // and two now, Setting3 would otherwise remain. An empty list stops after the deletion, without
  // opening the key again.
  reg.DeleteKey(kSuppListAlignKey);
  if (ListAlignRecords.isEmpty() || !reg.OpenKey(kSuppListAlignKey, true)) return;
  reg.WriteInteger("No Settings", int(ListAlignRecords.size()));
  for (int i = 0; i < ListAlignRecords.size(); ++i) {
    const TAlignRecord& r = ListAlignRecords[i];
    // The numbers start at 1 and the fields keep the order in which ReadSuppListAlignKey splits
    // them; change both together.
    reg.WriteString("Setting" + QString::number(i + 1), QStringList{r.fTaskName, QString::number(r.fLeft),
                                                                     QString::number(r.fTop), QString::number(r.fWidth),
                                                                     QString::number(r.fHeight)}
                                                             .join(','));
  }
  reg.CloseKey();
}

// Saves without looking at the current module, so the Sentral values can be stored from the home
// page or QV too, where WriteRegistry leaves them out.
void TRegCore::WriteSentralSettings() {
  TRegistry reg;
  if (!reg.OpenKey(kSettingsKey, true)) return;
  WriteSettingValues(reg, *this, kSentralValues);
  WriteSecret(reg, "Sentral Authentication Code", fSentralAuthenticationCode);
}

// The derived folder is kept in the field, so a file opened later from another place doesn't
// change the answer by itself. While no file name is available the result stays empty, and the
// next call tries again.
QString TRegCore::GetDefaultFolder() {
  if (fDefaultFolder.isEmpty() && Project) {
    const QString file = Project->GetFileName();
    if (!file.isEmpty()) fDefaultFolder = QFileInfo(file).absolutePath();
  }
  return fDefaultFolder;
}

// Never the data folder: that follows the files opened, and the backups of one file would split.
QString TRegCore::GetDefaultBackupFolder() const {
  return fDefaultBackupFolder.isEmpty() ? DesignedDataFolder(QStringLiteral("Backups")) : fDefaultBackupFolder;
}

// Falls back on the field, not on GetDefaultFolder, so it doesn't derive a folder from the open
// file and may be empty.
QString TRegCore::GetDefaultExportFolder() const {
  return fDefaultExportFolder.isEmpty() ? fDefaultFolder : fDefaultExportFolder;
}

void TRegCore::SetDefaultFolder(const QString& Value) {
  if (IsNewFolder(fDefaultFolder, Value)) fDefaultFolder = Value;
}
void TRegCore::SetDefaultBackupFolder(const QString& Value) {
  if (IsNewFolder(fDefaultBackupFolder, Value)) fDefaultBackupFolder = Value;
}
void TRegCore::SetDefaultExportFolder(const QString& Value) {
  if (IsNewFolder(fDefaultExportFolder, Value)) fDefaultExportFolder = Value;
}
void TRegCore::SetCloudFolder(const QString& Value) {
  if (IsNewFolder(fCloudFolder, Value)) fCloudFolder = Value;
}
void TRegCore::SetQVDataFolder(const QString& Value) {
  if (IsNewFolder(fQVDataFolder, Value)) fQVDataFolder = Value;
}
// Takes any differing text, an empty or missing folder included, so this one can be cleared.
void TRegCore::SetDOTimetableArchiveFolder(const QString& Value) {
  if (Value != fDOTimetableArchiveFolder) fDOTimetableArchiveFolder = Value;
}

void TRegCore::SetSuppListShow(bool Value) {
  fSuppListShow = Value;
  FrameHooks().HomePageViewMenuChecked(QStringLiteral("Show Supplementary List (if applicable)"), Value);
}
void TRegCore::SetSelectItemShow(bool Value) {
  fSelectItemShow = Value;
  FrameHooks().HomePageViewMenuChecked(QStringLiteral("Show Select Item Pane (if applicable)"), Value);
}
void TRegCore::SetTaskTreeShow(bool Value) {
  fTaskTreeShow = Value;
  FrameHooks().HomePageViewMenuChecked(QStringLiteral("Show Task Tree Pane"), Value);
}

// The font is applied before the cells are sized, and columns before rows, because the height of
// wrapped text depends on the column width. Without a grid, the index is still stored and passed
// on.
void TRegCore::SetFontSizeMainGrid(int AIndex) {
  fFontSizeMainGrid = AIndex;
  FrameHooks().ApplyMainGridFontSize(AIndex);
  if (Project && Project->FindIfTaskUsesGrid()) {
    if (TAdvStringGrid* grid = FrameHooks().GetAsg()) {
      grid->AutoSizeColumns(true);
      if (grid->MultiLineCells()) grid->AutoSizeRows(true);
    }
  }
}

int TRegCore::GridDisplayFontSize() const {
  switch (fGridDisplayFontSizeIndex) {
    case 1: return 8;
    case 2: return 7;
    default: return 9;
  }
}

// Worked out on the first call and then kept. Windows with a major version below 6 gets the Jet
// provider; later Windows and other platforms get ACE.
QString TRegCore::GetMicroSoftProvider() {
  if (fMicroSoftProvider.isEmpty()) {
    const bool old = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows &&
                     QOperatingSystemVersion::current().majorVersion() < 6;
    fMicroSoftProvider = old ? "Provider=Microsoft.Jet.OLEDB.4.0;" : "Provider=Microsoft.ACE.OLEDB.12.0;";
  }
  return fMicroSoftProvider;
}

// The name must match exactly, case included; -1 means the task has no remembered position.
int TRegCore::FindAlignRecordIndexFromTask(const QString& ATaskName) const {
  for (int i = 0; i < ListAlignRecords.size(); ++i)
    if (ListAlignRecords[i].fTaskName == ATaskName) return i;
  return -1;
}

void TRegCore::AlignRecordsRemove(const QString& ATaskName) {
  const int index = FindAlignRecordIndexFromTask(ATaskName);
  if (index >= 0) ListAlignRecords.removeAt(index);
}

// The frame is handed this object because the frame, not this class, reads the pane whose place is
// recorded.
void TRegCore::SetSuppListAlignRecords(const QString& ATaskName) {
  FrameHooks().SetSuppListAlignRecords(*this, ATaskName);
}

// With a grid of 800 by 600 and a record at left 900, top 50, the list floats at left 790, top 50,
// so its corner stays 10 short of the right edge. Width and height are taken as recorded. Without
// a record, the place stays docked.
TSuppListPlace TRegCore::SuppListPlaceFor(const QString& ATaskName, int AGridWidth, int AGridHeight) const {
  TSuppListPlace place;
  const int index = ListAlignRecords.isEmpty() ? -1 : FindAlignRecordIndexFromTask(ATaskName);
  if (index < 0) {
    place.width = fAlignDefaultWidth;
    return place;
  }
  const TAlignRecord& r = ListAlignRecords[index];
  place.docked = false;
  place.left = qMin(r.fLeft, AGridWidth - 10);
  place.top = qMin(r.fTop, AGridHeight - 10);
  place.width = r.fWidth;
  place.height = r.fHeight;
  return place;
}

void TRegCore::SetSuppListAlign() { FrameHooks().SetSuppListAlign(*this); }

void TRegCore::CheckSuppListAlign() { FrameHooks().CheckSuppListAlign(); }

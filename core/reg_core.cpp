#include "core/reg_core.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOperatingSystemVersion>
#include <QSettings>
#include <QWidget>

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
const char* const kSuppListAlignKey = "\\Software\\Marlowick\\Kestrane\\SuppListAlign";

QDateTime ReadDate(const TRegistry& reg, const QString& name) {
  return SettingTextToDateTime(reg.ReadString(name), QDateTime(QDate::currentDate(), QTime(0, 0)));
}

void WriteDate(TRegistry& reg, const QString& name, const QDateTime& value) {
  reg.WriteString(name, DateTimeToSettingText(value));
}

bool IsNewFolder(const QString& current, const QString& value) {
  return value != current && !value.isEmpty() && QFileInfo(value).isDir();
}

}  // namespace

QString SecretName(const QString& AValueName) { return "Settings/" + AValueName; }

QString InstallationDefault(const QString& AValueName) {
  const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("Installation.ini");
  if (!QFileInfo::exists(file)) return QString();
  QSettings settings(file, QSettings::IniFormat);
  return settings.value("Defaults/" + AValueName).toString();
}

TRegCore::TRegCore() {
  fDOCurrentDate = fLISSStartDAte = fLISSEndDate = QDateTime(QDate::currentDate(), QTime(0, 0));
  fZORPath = InstallationDefault("ZOR Path");
  fZORActivation = InstallationDefault("ZOR Activation");
  fZORSystemToken = InstallationDefault("ZOR System Token");
  fZORSystemSecret = InstallationDefault("ZOR System Secret");
  ReadRegistry();
  ListNameFormatDictionaryReadSettings();
  ListSortDictionaryReadSettings();
}

TRegCore::~TRegCore() = default;

void TRegCore::ReadRegistry() {
  if (ProjectModule() == QV) {
    fSelectItemSort = true;
    fSelectItemAlign = true;
    return;
  }
  TRegistry reg;
  if (reg.OpenKey(kSettingsKey, true)) {
    ReadSettingsKey(reg);
    fTaskTreeLeftSide = false;
    fTaskTreeShow = true;
    fSelectItemShow = true;
    fPageSize = 9;
    fNumberOfCopies = 1;
  }
  TRegistry align;
  if (align.OpenKey(kSuppListAlignKey, true)) ReadSuppListAlignKey(align);
}

void TRegCore::ReadSettingsKey(TRegistry& reg) {
  const auto text = [&reg](const char* name) { return reg.ReadString(name); };
  const auto integer = [&reg](const char* name, int value) { return reg.ReadInteger(name, value); };
  const auto boolean = [&reg](const char* name, bool value) { return reg.ReadBool(name, value); };
  SetDefaultFolder(text("Default timetable folder"));
  SetDefaultBackupFolder(text("Default backup folder"));
  SetDefaultExportFolder(text("Default export folder"));
  SetDOTimetableArchiveFolder(text("DO Timetable Archive Folder"));
  fQVDataFolder = text("QV Data Folder");
  fQVProgramFolder = text("QV Program");
  SetCloudFolder(text("Default cloud folder"));
  fSMTPConnection = text("SMTP Connection");
  fEmailAddress = text("Email Address");
  fTaskTreeExpand = boolean("KN Expand Task Tree", false);
  fShowBottomTaskTabs = boolean("KN Show Bottom Task Tabs", true);
  fStudentFirstNameFirst = integer("SO Student First Name First", 1);
  fStudentFullMiddleName = integer("SO Student Full Middle Name", 2);
  fShowBOSCode = integer("SO Show BOS Code", 0);
  fTeacherFirstNameFirst = boolean("TD Teacher First Name First", false);
  fTeacherSalutation = boolean("TD Teacher Salutation", false);
  fTeacherFullMiddleName = integer("TD Teacher Full Middle Name", 2);
  fTeacherFirstNameFull = boolean("TD Teacher First Name Full", true);
  fSelectItemSort = boolean("KN Select Item Sort", false);
  fSelectItemHeight = integer("KN Select Item Height", 100);
  fSelectItemLeft = integer("KN Select Item Left", 600);
  fSelectItemTop = integer("KN Select Item Top", 10);
  fSelectItemWidth = integer("KN Select Item Width", 200);
  fSelectItemAlign = boolean("KN Select Item Align", true);
  fAlignDefaultWidth = integer("KN SuppList Default Width", 200);
  fSMTPPortNumber = integer("SMTP PortNumber", 25);
  fDOCurrentDate = ReadDate(reg, "DO Current Date");
  fDOOpenToday = boolean("DO open today", false);
  fVersion81 = boolean("New Version", false);
  fGridDisplayFontSizeIndex = integer("Default Grid Display Font", 0);
  fNameFieldsSeparate = boolean("Name Fields Separate", false);
  fShowStudentNumber = boolean("Show Student Number Column", true);
  fShowOptionNumber = boolean("Show Option Number Column", true);
  fShowOptionCode = boolean("Show Option Code Column", true);
  fShowTeacherNumber = boolean("Show Teacher Number Column", true);
  fShowTeacherCode = boolean("Show Teacher Code Column", true);
  fShowRoomNumber = boolean("Show Room Number Column", true);
  fShowRoomCode = boolean("Show Room Code Column", true);
  fNameCodeFixedCol2 = boolean("Name Code Fixed Col2", false);
  fFontSizeMainGrid = integer("Font Size Main Grid", 0);
  fQVProgramFolderPublishedDataFolder = boolean("QV Program Folder Same As Published Data", true);
  fIncludeQVV8TextFiles = boolean("QV Include QV V8 Text Files", true);
  fPublishedTimetablesLocation = text("Default Published Timetables Location");
  fEmailLogo = text("Email Logo");
  fSentralServerURL = text("Sentral Server URL");
  fSentralSchoolID = text("Sentral School ID");
  fSentralAuthenticationCode = ReadSecret(reg, "Sentral Authentication Code");
  fSentralAcademicPeriod = text("Sentral Academic Period");
  fLISSServerUrl = text("LISS Server URL");
  fLISSUserAgent = text("LISS User Agent");
  fLISSSchoolID = text("LISS School ID");
  fLISSUserName = text("LISS User Name");
  fLISSPassword = ReadSecret(reg, "LISS Password");
  fLISSVersion = text("LISS Version");
  fLISSStartDAte = ReadDate(reg, "LISS Start Date");
  fLISSEndDate = ReadDate(reg, "LISS End Date");
  fLISSPublishTimetables = boolean("LISS Publish Timetables", false);
  fLISSPublishClasses = boolean("LISS Publish Classes", false);
  fLISSPublishClassLists = boolean("LISS Publish Class Lists", false);
  fLISSPublishBellTimes = boolean("LISS Publish Bell Times", false);
  fICalStudentFolder = text("ICal Student Folder");
  fICalTeacherFolder = text("ICal Teacher Folder");
  fICalStudentFormat = integer("ICal Student Format", 0);
  fICalTeacherFormat = integer("ICal Teacher Format", 0);
  fSetFiddlerProxy = boolean("Set Fiddler Proxy", false);
  fFreshDeskName = text("ZeziViro Name");
  fFreshDeskSurname = text("ZeziViro Surname");
  fFreshDeskEmail = text("ZeziViro Email");
  fFreshDeskPassword = ReadSecret(reg, "ZeziViro Password");
  fAppendStudentDisplaySettings = boolean("Append Student Display Settings", false);
  fZORUserName = text("ZOR UserName");
  fZORPassword = ReadSecret(reg, "ZOR Password");
  if (reg.ValueExists("ZOR Path")) fZORPath = text("ZOR Path");
  fZORSystemToken = ReadSecret(reg, "ZOR System Token", fZORSystemToken);
  fZORSystemSecret = ReadSecret(reg, "ZOR System Secret", fZORSystemSecret);
  fZORPublishTimetableGroup = text("ZOR Publish Timetable Group");
  if (reg.ValueExists("ZOR Activation")) fZORActivation = text("ZOR Activation");
  fZORChangeUrl = integer("ZOR Change Url", 0);
}

void TRegCore::ReadSuppListAlignKey(TRegistry& reg) {
  const int count = reg.ReadInteger("No Settings", 0);
  if (count <= 0) return;
  ListAlignRecords.clear();
  for (int n = 1; n <= count; ++n) {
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
    for (const TAlignRecord& earlier : ListAlignRecords)
      seen = seen || earlier.fTaskName.compare(record.fTaskName, Qt::CaseInsensitive) == 0;
    if (!seen) ListAlignRecords.append(record);
  }
}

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
  reg.WriteBool("KN Task Tree Left Side", false);
  reg.WriteBool("KN Show Bottom Task Tabs", fShowBottomTaskTabs);
  reg.WriteBool("KN Expand Task Tree", fTaskTreeExpand);
  reg.WriteBool("KN Select Item Sort", fSelectItemSort);
  reg.WriteBool("KN Select Item Align", fSelectItemAlign);
  reg.WriteString("SMTP Connection", fSMTPConnection);
  reg.WriteString("Email Address", fEmailAddress);
  reg.WriteString("DO Timetable Archive Folder", fDOTimetableArchiveFolder);
  reg.WriteBool("Name Fields Separate", fNameFieldsSeparate);
  reg.WriteBool("Append Student Display Settings", fAppendStudentDisplaySettings);
  reg.WriteBool("Show Option Number Column", fShowOptionNumber);
  reg.WriteBool("Show Option Code Column", fShowOptionCode);
  reg.WriteBool("Show Teacher Number Column", fShowTeacherNumber);
  reg.WriteBool("Show Teacher Code Column", fShowTeacherCode);
  reg.WriteBool("Show Room Number Column", fShowRoomNumber);
  reg.WriteBool("Show Room Code Column", fShowRoomCode);
  reg.WriteBool("Name Code Fixed Col2", fNameCodeFixedCol2);
  reg.WriteInteger("Font Size Main Grid", fFontSizeMainGrid);
  if (!fSelectItemAlign) {
    reg.WriteInteger("KN Select Item Height", fSelectItemHeight);
    reg.WriteInteger("KN Select Item Left", fSelectItemLeft);
    reg.WriteInteger("KN Select Item Top", fSelectItemTop);
    reg.WriteInteger("KN Select Item Width", fSelectItemWidth);
  }
  reg.WriteInteger("KN SuppList Default Width", fAlignDefaultWidth);
  reg.WriteInteger("SMTP PortNumber", fSMTPPortNumber);
  const QWidget* home = FrameHooks().GetHomePageForm();
  reg.WriteBool("KN Maximise Window", home && home->isMaximized());
  WriteDate(reg, "DO Current Date", fDOCurrentDate);
  reg.WriteBool("DO open today", fDOOpenToday);
  reg.WriteBool("QV Program Folder Same As Published Data", fQVProgramFolderPublishedDataFolder);
  reg.WriteBool("QV Include QV V8 Text Files", fIncludeQVV8TextFiles);
  reg.WriteString("QV Data Folder", fQVDataFolder);
  reg.WriteString("QV Program", fQVProgramFolder);
  reg.WriteString("Default cloud folder", fCloudFolder);
  reg.WriteString("Default Published Timetables Location", fPublishedTimetablesLocation);
  reg.WriteString("Email Logo", fEmailLogo);
  reg.WriteString("Sentral Server URL", fSentralServerURL);
  reg.WriteString("Sentral School ID", fSentralSchoolID);
  WriteSecret(reg, "Sentral Authentication Code", fSentralAuthenticationCode);
  reg.WriteString("Sentral Academic Period", fSentralAcademicPeriod);
  reg.WriteString("LISS Server URL", fLISSServerUrl);
  reg.WriteString("LISS User Agent", fLISSUserAgent);
  reg.WriteString("LISS School ID", fLISSSchoolID);
  reg.WriteString("LISS User Name", fLISSUserName);
  WriteSecret(reg, "LISS Password", fLISSPassword);
  reg.WriteString("LISS Version", fLISSVersion);
  WriteDate(reg, "LISS Start Date", fLISSStartDAte);
  WriteDate(reg, "LISS End Date", fLISSEndDate);
  reg.WriteBool("LISS Publish Timetables", fLISSPublishTimetables);
  reg.WriteBool("LISS Publish Classes", fLISSPublishClasses);
  reg.WriteBool("LISS Publish Class Lists", fLISSPublishClassLists);
  reg.WriteBool("LISS Publish Bell Times", fLISSPublishBellTimes);
  reg.WriteString("ICal Student Folder", fICalStudentFolder);
  reg.WriteString("ICal Teacher Folder", fICalTeacherFolder);
  reg.WriteInteger("ICal Student Format", fICalStudentFormat);
  reg.WriteInteger("ICal Teacher Format", fICalTeacherFormat);
  reg.WriteBool("Set Fiddler Proxy", fSetFiddlerProxy);
  reg.WriteString("ZeziViro Name", fFreshDeskName);
  reg.WriteString("ZeziViro Surname", fFreshDeskSurname);
  reg.WriteString("ZeziViro Email", fFreshDeskEmail);
  WriteSecret(reg, "ZeziViro Password", fFreshDeskPassword);
}

void TRegCore::WriteAlwaysWritten(TRegistry& reg) {
  reg.WriteString("QV Data Folder", fQVDataFolder);
  reg.WriteString("QV Program", fQVProgramFolder);
  reg.WriteString("ZOR UserName", fZORUserName);
  WriteSecret(reg, "ZOR Password", fZORPassword);
  reg.WriteString("ZOR Path", fZORPath);
  WriteSecret(reg, "ZOR System Token", fZORSystemToken);
  WriteSecret(reg, "ZOR System Secret", fZORSystemSecret);
  reg.WriteString("ZOR Publish Timetable Group", fZORPublishTimetableGroup);
  reg.WriteString("ZOR Activation", fZORActivation);
  reg.WriteInteger("ZOR Change Url", fZORChangeUrl);
}

void TRegCore::WriteSuppListAlignKey(TRegistry& reg) {
  reg.DeleteKey(kSuppListAlignKey);
  if (ListAlignRecords.isEmpty() || !reg.OpenKey(kSuppListAlignKey, true)) return;
  reg.WriteInteger("No Settings", int(ListAlignRecords.size()));
  for (int i = 0; i < ListAlignRecords.size(); ++i) {
    const TAlignRecord& r = ListAlignRecords[i];
    reg.WriteString("Setting" + QString::number(i + 1), QStringList{r.fTaskName, QString::number(r.fLeft),
                                                                     QString::number(r.fTop), QString::number(r.fWidth),
                                                                     QString::number(r.fHeight)}
                                                             .join(','));
  }
  reg.CloseKey();
}

void TRegCore::WriteSentralSettings() {
  TRegistry reg;
  if (!reg.OpenKey(kSettingsKey, true)) return;
  reg.WriteString("Sentral Server URL", fSentralServerURL);
  reg.WriteString("Sentral School ID", fSentralSchoolID);
  WriteSecret(reg, "Sentral Authentication Code", fSentralAuthenticationCode);
  reg.WriteString("Sentral Academic Period", fSentralAcademicPeriod);
}

QString TRegCore::GetDefaultFolder() {
  if (fDefaultFolder.isEmpty() && Project) {
    const QString file = Project->GetFileName();
    if (!file.isEmpty()) fDefaultFolder = QFileInfo(file).absolutePath();
  }
  return fDefaultFolder;
}

QString TRegCore::GetDefaultBackupFolder() const {
  return fDefaultBackupFolder.isEmpty() ? fDefaultFolder : fDefaultBackupFolder;
}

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

QString TRegCore::GetMicroSoftProvider() {
  if (fMicroSoftProvider.isEmpty()) {
    const bool old = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows &&
                     QOperatingSystemVersion::current().majorVersion() < 6;
    fMicroSoftProvider = old ? "Provider=Microsoft.Jet.OLEDB.4.0;" : "Provider=Microsoft.ACE.OLEDB.12.0;";
  }
  return fMicroSoftProvider;
}

int TRegCore::FindAlignRecordIndexFromTask(const QString& ATaskName) const {
  for (int i = 0; i < ListAlignRecords.size(); ++i)
    if (ListAlignRecords[i].fTaskName == ATaskName) return i;
  return -1;
}

void TRegCore::AlignRecordsRemove(const QString& ATaskName) {
  const int index = FindAlignRecordIndexFromTask(ATaskName);
  if (index >= 0) ListAlignRecords.removeAt(index);
}

void TRegCore::SetSuppListAlignRecords(const QString& ATaskName) {
  FrameHooks().SetSuppListAlignRecords(*this, ATaskName);
}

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

#pragma once
// The global user settings: default folders, pane and grid display choices, name display options,
// e-mail and the connection settings of the online services. Read from the settings store when created,
// written back when the main window closes. Passwords, codes, tokens and secrets live in the protected
// secret store, never in the settings file.
#include <QDateTime>
#include <QList>
#include <QString>

class TRegistry;

// One remembered floating position of the supplementary list.
struct TAlignRecord {
  QString fTaskName;  // the task's short branch name
  qint32 fLeft = 0;
  qint32 fTop = 0;
  qint32 fWidth = 0;
  qint32 fHeight = 0;
};

// The supplementary list's place: docked on the right with a width, or floating at a rectangle.
struct TSuppListPlace {
  bool docked = true;
  int left = 0, top = 0, width = 0, height = 0;
};

class TRegCore {
public:
  TRegCore();
  ~TRegCore();
  TRegCore(const TRegCore&) = delete;
  TRegCore& operator=(const TRegCore&) = delete;

  void ReadRegistry();
  void WriteRegistry();
  void WriteSentralSettings();

  QString GetDefaultFolder();  // takes the open file's folder when none is set
  QString GetDefaultBackupFolder() const;  // the chosen folder, else the documents' "Timetable Data/Backups"
  QString GetDefaultExportFolder() const;
  QString GetCloudFolder() const { return fCloudFolder; }
  QString GetQVDataFolder() const { return fQVDataFolder; }
  QString GetQVProgramFolder() const { return fQVProgramFolder; }
  // Folders are taken only when they differ and exist.
  void SetDefaultFolder(const QString& Value);
  void SetDefaultBackupFolder(const QString& Value);
  void SetDefaultExportFolder(const QString& Value);
  void SetCloudFolder(const QString& Value);
  void SetQVDataFolder(const QString& Value);
  void SetDOTimetableArchiveFolder(const QString& Value);
  void SetQVProgramFolder(const QString& Value) { fQVProgramFolder = Value; }

  // Pane switches; the home page's View menu ticks follow them.
  void SetSuppListShow(bool Value);
  void SetSelectItemShow(bool Value);
  void SetTaskTreeShow(bool Value);

  void SetFontSizeMainGrid(int AIndex);
  int GridDisplayFontSize() const;  // points: 8 for choice 1, 7 for 2, else 9
  QString GetMicroSoftProvider();

  // Supplementary list positions per task; the pane itself is read and placed by the frame (FrameHooks).
  int FindAlignRecordIndexFromTask(const QString& ATaskName) const;
  void AlignRecordsRemove(const QString& ATaskName);
  void SetSuppListAlignRecords(const QString& ATaskName);
  void SetSuppListAlign();
  void CheckSuppListAlign();
  // Where the list goes for a task: its record clamped to the grid, or docked at the default width.
  TSuppListPlace SuppListPlaceFor(const QString& ATaskName, int AGridWidth, int AGridHeight) const;

  QList<TAlignRecord> ListAlignRecords;
  QDateTime fDOCurrentDate;
  bool fAppendStudentDisplaySettings = false;
  QString fDefaultBackupFolder, fDefaultExportFolder, fDefaultFolder;
  QString fCloudFolder;
  QString fQVDataFolder, fQVProgramFolder;
  QString fQVConfigureV9, fQVConfigureV81;
  QString fSMTPConnection, fEmailAddress;
  // How the SMTP connection is secured (0 STARTTLS, 1 TLS, 2 none) and its login; the password is a secret.
  int fSMTPSecurity = 0;
  QString fSMTPUserName, fSMTPPassword;
  QString fPublishedTimetablesLocation;
  QString fMicroSoftProvider;
  int fFormColourItemIndex = 0;
  bool fSelectItemSort = false, fSelectItemShow = true;
  int fSelectItemHeight = 100, fSelectItemLeft = 600, fSelectItemTop = 10, fSelectItemWidth = 200;
  bool fSelectItemAlign = true, fShowBottomTaskTabs = true;
  int fStudentFirstNameFirst = 1, fStudentFullMiddleName = 2;
  bool fSuppListShow = true;
  int fShowBOSCode = 0;
  bool fTaskTreeExpand = false, fTaskTreeLeftSide = false, fTaskTreeShow = true;
  bool fTeacherFirstNameFirst = false, fTeacherSalutation = false, fTeacherFirstNameFull = true;
  int fTeacherFullMiddleName = 2;
  bool fNameFieldsSeparate = false, fIncludeQVV8TextFiles = true, fQVProgramFolderPublishedDataFolder = true;
  QString fSentralServerURL, fSentralSchoolID, fSentralAuthenticationCode, fSentralAcademicPeriod;
  QString fLISSServerUrl, fLISSUserAgent, fLISSSchoolID, fLISSUserName, fLISSPassword, fLISSVersion;
  QDateTime fLISSStartDAte, fLISSEndDate;
  bool fLISSPublishTimetables = false, fLISSPublishClasses = false, fLISSPublishClassLists = false,
       fLISSPublishBellTimes = false;
  QString fICalTeacherFolder, fICalStudentFolder;
  int fICalStudentFormat = 0, fICalTeacherFormat = 0;
  bool fSetFiddlerProxy = false;
  QString fFreshDeskName, fFreshDeskSurname, fFreshDeskEmail, fFreshDeskPassword;
  int fPageSize = 9, fNumberOfCopies = 1;
  QString fZORUserName, fZORPassword, fZORPath, fZORSystemToken, fZORSystemSecret;
  int fZORChangeUrl = 0;
  QString fZORActivation;
  QString fZORPublishTimetableGroup;
  bool fShowStudentNumber = true, fShowOptionNumber = true, fShowOptionCode = true, fShowTeacherNumber = true,
       fShowTeacherCode = true, fShowRoomNumber = true, fShowRoomCode = true, fNameCodeFixedCol2 = false;
  int fFontSizeMainGrid = 0;
  bool fDOOpenToday = false;
  bool fVersion81 = false;
  int fGridDisplayFontSizeIndex = 0;
  int fSMTPPortNumber = 25, fAlignDefaultWidth = 200;
  QString fDOTimetableArchiveFolder, fEmailLogo;

private:
  void ReadSettingsKey(TRegistry& reg);
  void ReadSuppListAlignKey(TRegistry& reg);
  void WriteModuleGroup(TRegistry& reg);
  void WriteAlwaysWritten(TRegistry& reg);
  void WriteSuppListAlignKey(TRegistry& reg);
};

extern TRegCore* RegCore;

// The numbers n from 1 to ACount for which the open key holds the value APrefix + n, ascending: a count read
// from the settings is followed no further than the values stored.
QList<int> StoredNumberedValues(const TRegistry& reg, const QString& APrefix, int ACount);

// The names under which secrets are kept apart from the settings.
QString SecretName(const QString& AValueName);

// The installation's own defaults ("ZOR Path", "ZOR Activation", "ZOR System Token", "ZOR System
// Secret"): the [Defaults] group of "Installation.ini" beside the program; empty when absent.
QString InstallationDefault(const QString& AValueName);

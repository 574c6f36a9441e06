#pragma once
// The "Configure" dialog of the global settings that belong to no module: the name formats of students
// and teachers, the default folders, the published file locations with the deployment of the staff
// viewers, the archiving of a data file with its linked files into a zip file, and the BOS export
// settings. The viewer folders chosen on "Published File Locations" are taken only with OK.
#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TRadioGroup;

class TConfigureSettingsF : public QDialog {
public:
  explicit TConfigureSettingsF(QWidget* AParent = nullptr);

  enum {
    tsStudentNamesFormat = 0,
    tsTeacherNamesFormat = 1,
    tsFileLocations = 2,
    tsPublishedFileLocations = 3,
    tsArchiveData = 4,
    tsExport = 5
  };
  enum { pmBrowse, pmClear, pmCut, pmCopy, pmPaste, pmPasteAndGo };

  void FormActivate();   // reads the settings into the controls
  void WriteIniFiles();  // stores the controls' settings and reloads them
  void BrowseFolder(int ASelectedItem);  // 1 project, 2 backup, 3 export
  void SetEmailButtons();
  void PopupCommand(int ACommand);  // on the edit of SelectedItem

  // The program folder the page shows: the data folder while "Same as" is ticked.
  QString ProgramFolderShown() const;
  void CopyQVProgramIX();  // "Install V9 Corvelle and Create Desktop Shortcut"
  void CopyQVProgram();    // "Install V8.1 Corvelle and Create Desktop Shortcut"

  void SetFileToZip(const QString& AFileName);
  // The files btnZipFileClick archives: FileToZip and the files it needs; empty (after the message) when a
  // daily file's day list cannot be found, and when FileToZip is missing.
  QStringList ZipFileList();
  void btnZipFileClick();
  // A new zip file of the listed files, each stored once under its file name; a later file of the same
  // name goes under its folder's name, "/" and its file name.
  static bool CreateArshiveFile(const QString& ZipFileName, bool ShowMessage, const QStringList& sl);
  // UploadFileName alone, zipped beside itself; the zip's path is answered in every case.
  static QString CreateZipFile(const QString& UploadFileName);

  void BOSFileChosen(const QString& AFileName);  // takes the file and picks the delimiter of its first line

  int PageActiveIndex = tsFileLocations;
  bool OnActivateActive = false;
  QString FileToZip;
  QString LastPath;

  QTabWidget* pc = nullptr;
  QWidget* tsStudentNamesFormatPage = nullptr;
  QWidget* tsTeacherNamesFormatPage = nullptr;
  QWidget* tsFileLocationsPage = nullptr;
  QWidget* tsPublishedFileLocationsPage = nullptr;
  QWidget* tsArchiveDataPage = nullptr;
  QWidget* tsExportPage = nullptr;

  TRadioGroup* rgStudentNames = nullptr;
  TRadioGroup* rgStudentMiddleName = nullptr;
  TRadioGroup* rgTeacherNames = nullptr;
  TRadioGroup* rgTeacherFirstName = nullptr;
  TRadioGroup* rgTeacherMiddleName = nullptr;
  TRadioGroup* rgTeacherTitle = nullptr;

  QLineEdit* edtProjectFolder = nullptr;
  QLineEdit* edtBackupFolder = nullptr;
  QLineEdit* edtExportFolder = nullptr;
  QPushButton* btnEmailLocations = nullptr;
  QMenu* pmFolders = nullptr;
  QAction* actBrowse = nullptr;

  QLineEdit* edtPublishedTimetablesLocations = nullptr;
  QLineEdit* edtPublishedDataLocationQV = nullptr;
  QLineEdit* edtProgramLocationQV = nullptr;
  QCheckBox* chkQVProgramFolderPublishedDataFolder = nullptr;
  QPushButton* btnProgramBrowse = nullptr;
  QPushButton* btnProgramClear = nullptr;
  QPushButton* btnInstallV9 = nullptr;
  QPushButton* btnInstallV81 = nullptr;
  QPushButton* btnEmailPublishedLocations = nullptr;

  QLineEdit* EditFileToZip = nullptr;
  QPushButton* btnBrowseFileToZip = nullptr;
  QPushButton* btnLastStudentFile = nullptr;
  QPushButton* btnLastTimetableFile = nullptr;
  QPushButton* btnLastDOFile = nullptr;
  QPushButton* btnZipFile = nullptr;

  QCheckBox* chkBOSClasses = nullptr;
  QLabel* lblBOSFile = nullptr;
  QLineEdit* edtBOSFile = nullptr;
  QPushButton* btnBOSFile = nullptr;
  TRadioGroup* rgFileDelimiter = nullptr;
  QCheckBox* chkClassCodes = nullptr;
  QLabel* lblClassCodeFile = nullptr;
  QLineEdit* edtClassCodeFile = nullptr;
  QPushButton* btnClassCodeFile = nullptr;
  QCheckBox* chkDuplicateStudentCodes = nullptr;

  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void SetProgramFolderControls();
  void SetInstallButtons();
  void SetExportControls();
  void InstallViewer(bool AV9);
  void PopupFolders(int AItem, bool AFromButton, const QPoint& AGlobal);
};

// Unit-wide: the folder of "File Locations" the popup menu acts on (1 project, 2 backup, 3 export, 0 none).
extern int SelectedItem;

// What the dialog reaches above its layer; the shell installs it.
struct TConfigureSettingsHooks {
  // The recent files of a module (1 options, 2 timetable, 3 daily), most recent first.
  std::function<QStringList(int AModule)> RecentFiles = [](int) { return QStringList(); };
};
TConfigureSettingsHooks& ConfigureSettingsHooks();

TConfigureSettingsF* ConfigureSettingsF();  // the one instance, made on first use
void FreeConfigureSettingsF();
// Every page but the two location pages, the first active.
void ConfigureSettings();
// Only the two location pages, AIndex (2 or 3) active.
void ConfigureFileLocations(int AIndex);

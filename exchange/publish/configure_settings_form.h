#pragma once
// The "Configure" dialog of the global settings that belong to no module. Built so far: the two location
// pages, "File Locations" (the default folders for data, backups and exports) and "Published File
// Locations" (the Dazer Ovurududo's published folder and Corvelle's data and program folders).
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TConfigureSettingsF : public QDialog {
public:
  explicit TConfigureSettingsF(QWidget* AParent = nullptr);

  enum { tsFileLocations = 2, tsPublishedFileLocations = 3 };

  void FormActivate();   // reads the settings into the controls
  void WriteIniFiles();  // stores the controls' folders and reloads the settings
  void BrowseFolder(int ASelectedItem);  // 1 project, 2 backup, 3 export
  void SetEmailButtons();

  int PageActiveIndex = tsFileLocations;
  bool OnActivateActive = false;

  QTabWidget* pc = nullptr;
  QWidget* tsFileLocationsPage = nullptr;
  QWidget* tsPublishedFileLocationsPage = nullptr;
  QLineEdit* edtProjectFolder = nullptr;
  QLineEdit* edtBackupFolder = nullptr;
  QLineEdit* edtExportFolder = nullptr;
  QPushButton* btnEmailLocations = nullptr;
  QLineEdit* edtPublishedTimetablesLocations = nullptr;
  QLineEdit* edtPublishedDataLocationQV = nullptr;
  QLineEdit* edtProgramLocationQV = nullptr;
  QCheckBox* chkQVProgramFolderPublishedDataFolder = nullptr;
  QPushButton* btnProgramBrowse = nullptr;
  QPushButton* btnProgramClear = nullptr;
  QPushButton* btnInstallV9 = nullptr;
  QPushButton* btnInstallV81 = nullptr;
  QPushButton* btnEmailPublishedLocations = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void SetProgramFolderControls();
  void SetInstallButtons();
};

TConfigureSettingsF* ConfigureSettingsF();  // the one instance, made on first use
void FreeConfigureSettingsF();
// Every page but the two location pages; until those pages are built it opens the location pages.
void ConfigureSettings();
// Only the two location pages, AIndex (2 or 3) active.
void ConfigureFileLocations(int AIndex);

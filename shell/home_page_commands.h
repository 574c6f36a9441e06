#pragma once
// What the home page does with files and with the parts of the program that come later. The file
// operations the shell's file seam lacks are reached through HomePageFileOps: each runs its entry when
// one is set and does nothing otherwise. Commands whose subsystem is not there yet say so.
#include <QString>
#include <QStringList>
#include <functional>

#include "core/task_names.h"

struct THomePageFileOps {
  std::function<void(TModule AModule)> NewFile;     // the module's new-file command (dialog included)
  std::function<void(const QString& APath)> NewDOFileAt;  // the common new-file routine for a chosen path
  std::function<void(TModule AModule)> ChangeFile;  // ChangeSOFile, ChangeTDFile, ChangeDOFile
  std::function<bool()> FileCopy, FileBackup;       // "Copy File ...", "Save and Backup" of the current file
  // Offers the current module's file for saving; false when the user cancelled.
  std::function<bool(const QString& AReason)> SaveFileIfChanges;
  std::function<QStringList(TModule AModule)> RecentFiles;  // most recent first
};
extern THomePageFileOps HomePageFileOps;

void HomePageNewFile(TModule AModule);
void HomePageNewDOFileAt(const QString& APath);
void HomePageChangeFile(TModule AModule);
void HomePageCopyFile();
void HomePageSaveAndBackup();
bool HomePageSaveFileIfChanges(const QString& AReason);  // true without an entry
QStringList HomePageRecentFiles(TModule AModule);        // empty without an entry
void HomePageSaveFile(TModule AModule);                  // through the shell's file seam

// The later subsystems the home page calls; empty entries leave the command with nothing done.
struct THomePageNeighbours {
  std::function<QString(int ASheetNo)> RequirementFileName;  // sheet 1 to RequirementSheetCount
  std::function<void()> CreateAllRequirementSheets;
  std::function<bool(const QString& AUser, const QString& APassword, QString& AError)> AuthenticateVantrell;
  std::function<bool()> DailyArchiveHasIssues;
  // The options file's linked timetable changed on disk since it was read; reading it again for the
  // options file records the time of reading.
  std::function<bool()> LinkedTimetableModifiedSO;
  std::function<void()> RereadLinkedTimetableSO;
  std::function<void()> UpdateStudentFilesIfSOFileModified;  // the timetable's linked student files
};
extern THomePageNeighbours HomePageNeighbours;
constexpr int RequirementSheetCount = 17;

// The one message of a command whose part of the program is not there yet: "<command> is not available yet."
void NotAvailableYet(const QString& ACommand);

// The settings of the maker's addresses, read once from "Installation.ini" beside the program
// ("Web Site", "Osmery Service", "Training Enrolment", "Support Email"); empty when absent.
QString MakerAddress(const QString& AValueName);
void OpenWebPage(const QString& AHostSetting, const QString& APath);

// The commands the home page carries out itself.
void mmSaveToV8Click();
void Viewdata1Click();                // "View Xml File"
void Viewxmlfile1Click();             // "View File Data"
void ViewFileTimetableData1Click();   // "View Timetable Data"
void mmEmailDataToSupportClick();
void CheckForUpdat();
// Where the updater's shortcut is looked for, in order.
QStringList UpdaterShortcutPaths();

// The files sent to support for the current module: the open file first, then its linked files.
// Empty for the home page.
QStringList SupportMailFiles();
// The archive the support files go into: the backup folder and the open file's name with ".Zip";
// empty, after the backup-folder message, when there is no backup folder.
QString SupportMailArchive();
extern bool SupportMailActive;  // set while the support command runs
extern QString FileToZip;

// The Vantrell link of the welcome page.
void CheckActiveVantrell();
void OpenVantrell(bool AOpen);
void VantrellLinkClick();

#pragma once
// What the home page does with files and with the parts of the program that come later. Commands whose
// subsystem is not there yet say so.
#include <QString>
#include <QStringList>
#include <functional>

#include "core/task_names.h"

// The home page's file commands, through the shell's file routines and each module's file seam.
void HomePageNewFile(TModule AModule);           // the module's new-file command (dialog included)
void HomePageNewDOFileAt(const QString& APath);  // the common new-file routine for a chosen path
void HomePageChangeFile(TModule AModule);        // ChangeSOFile, ChangeTDFile, ChangeDOFile
void HomePageCopyFile();                         // "Copy File ..." of the current file
void HomePageSaveAndBackup();                    // "Save and Backup"
// Offers the current module's file for saving; false when the user cancelled. True without a project.
bool HomePageSaveFileIfChanges(const QString& AReason);
QStringList HomePageRecentFiles(TModule AModule);  // most recent first
void HomePageSaveFile(TModule AModule);

// Whether the daily archive keeps records of the active date aside (TArchiveManager::HasIssues).
bool ArchiveManagerHasIssues();

// The later subsystems the home page calls; empty entries leave the command with nothing done.
struct THomePageNeighbours {
  std::function<QString(int ASheetNo)> RequirementFileName;  // sheet 1 to RequirementSheetCount
  std::function<void()> CreateAllRequirementSheets;
  std::function<bool(const QString& AUser, const QString& APassword, QString& AError)> AuthenticateVantrell;
  std::function<bool()> DailyArchiveHasIssues = ArchiveManagerHasIssues;
  // The options file's linked timetable changed on disk since it was read; reading it again for the
  // options file records the time of reading.
  std::function<bool()> LinkedTimetableModifiedSO;
  std::function<void()> RereadLinkedTimetableSO;
  std::function<void()> LinkTimetableSO;  // the options page's "Timetable File..." button
  std::function<void()> SaveAsExamSO;     // "Save As Exam..."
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

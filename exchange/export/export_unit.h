#pragma once
// The export run: the chosen kind and folder, the working lists, the dispatch of a kind to its exporters,
// the wizard's Export step, quick export, the student-code check and the Access export.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>

#include "exchange/export/export_kinds.h"

class TExportLines;

extern TFileType FileTypeExport;
extern QString ExportFolder;
extern QString VASSCandidateFile;
// Connection values of the online kinds, remembered per module.
struct TExportConnection {
  QString SchoolID, UserName, PassWord, LissVersion, UserAgent, ServerUrl;
};
extern TExportConnection ExportConnection;
extern double ExportCompassStartDate, ExportCompassEndDate;
// The working lists of one run; null between runs.
extern TExportLines* slExportUnit;
extern TExportLines* sl2ExportUnit;
extern TExportLines* sl3ExportUnit;

// The export page's options the dispatch passes on: "Place field names on first row" and the Delimiter
// group (0 comma, 1 tab, 2 pipe).
struct TExportOptions {
  bool HeaderBox = true;
  int Delimiter = 0;
};
extern TExportOptions ExportOptions;

// What the export reaches above its layer; the shell installs them.
struct TExportHooks {
  // Offers to save the open file " prior to exporting"; false on Cancel.
  std::function<bool()> SaveFileIfChanges = [] { return true; };
  // The home page shows the quick-export text again.
  std::function<void()> QuickExportChanged = [] {};
  // A command that answers "... is not available yet.".
  std::function<void(const QString& ACommand)> NotAvailableYet = [](const QString&) {};
  // A new GUID text for rows that get one per run.
  std::function<QString()> NewGuid;
  // The clock of the files that stamp a date, a time or a year.
  std::function<QDateTime()> Now;
  // The program's version text, "a.b.c.d" or "Unknown".
  std::function<QString()> ProgramVersion;
  // The open module's timetable data as text sheets in the folder; false after its message.
  std::function<bool(const QString& AFolder, bool AHeader)> TimetableData;
};
TExportHooks& ExportHooks();
QString ExportNewGuid();
QDateTime ExportNow();
QString ExportProgramVersion();
// The school-name setting.
QString ExportSchoolName();

// An exporter as the dispatch calls it, with the header flag and delimiter kind of the target table.
using TExporter = std::function<bool(bool AHeader, int ADelimiter)>;
// The exporters built so far, by their names in the target table.
QHash<QString, TExporter>& Exporters();
// Whether every exporter the kind runs in the module is built; the others answer "This export is not
// available yet.".
bool ExportAvailable(TFileType AKind, TModule AModule);

// The two dispatch passes over FileTypeExport; ExportFailure holds why the last pass that failed did.
bool ExportFROMTABLES();
bool ExportFROMCODE();
extern QString ExportFailure;
// Both passes with fresh working lists: true when either answered true.
bool RunExportPasses();

// The wizard's Export step; closes the wizard through ACloseWizard when the user says Yes.
void ExportFiles(const std::function<void()>& ACloseWizard, const std::function<void(bool)>& ASetNextEnabled);
void QuickExport();
bool CheckStudentCodes();
// The names and codes of the open file that the Windows code page cannot hold, each followed by what the
// code-page files hold in its place.
QStringList NamesOutsideCodePage();
// Whether every file of the kind holds any character (UTF-8, XML references, workbook cells, no file).
bool ExportKeepsEveryCharacter(TFileType AKind);
// Before a kind writes code-page files: the names it cannot hold listed, and the user asked whether to go
// on; true when there are none or the user says Yes.
bool ConfirmNamesOutsideCodePage(TFileType AKind);
bool ExportAccessFile(const QString& AOpenFile);
// Brackwell for a LISS kind, with the kind's system word and JSON switch.
void StartBrackwell(TFileType AKind);

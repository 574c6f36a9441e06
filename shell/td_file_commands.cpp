/*
 * Opens, creates and saves the timetable file and hands these operations to the shell. The open
 * and command-line paths end in OpenTDFile, which closes the old file, reads the new one into a
 * fresh model and takes the lock; a failure at any step after the close goes through
 * DiscardTDFile. Saving writes only when TSaveTDControl reports changes, and the backups follow a
 * successful write. Project's timetable name is the shared sign that a file is open, and
 * InstallTimetableFileSeams must run before the shell can reach any of this through FileSeams.
 */
#include "shell/td_file_commands.h"

#include <QDir>
#include <QFileInfo>

#include "core/messages.h"
#include "core/system_services.h"
#include "files/requirements/requirement_files.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "shell/lock_files.h"
#include "core/project.h"
#include "shell/recent_files.h"
#include "core/reg_core.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/mrcg_checks.h"
#include "ui/frame/task_change.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"
#include "ui/dialogs/progress_form.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Empty while RegCore does not exist, so the dialogs then get no starting folder from here.
QString DefaultFolder() { return RegCore ? RegCore->GetDefaultFolder() : QString(); }

// The model of a file that did not read completely is dropped without a save question.
void DiscardTDFile(const QString& AFileName) {
  DeleteDATFile(AFileName);
  // With the name cleared, SaveTDFile returns at its first check, so a partly read model cannot be
  // written over the file.
  if (Project) Project->SetFileTD(QString());
  HomePageUpdateModulePage(TD, false);
  HomePageUpdateFileOpenItems();
  FreeObjectsTD();
  FreeTDDataModelMapper();
}

}  // namespace

void OpenTDFile(const QString& FileName, bool newFile) {
  if (!Project) return;
  // Asked before the close, while Project still holds the old name; answering no leaves the open
  // file untouched.
  if (!FileName.isEmpty() && FileName == Project->GetFileTD() &&
      !ShowQuestion("Reload the current file " + Project->GetFileTD() + "?"))
    return;
  if (!FileCloseTD()) return;
  // An empty name therefore closes the open file and opens nothing.
  if (FileName.isEmpty()) return;
  ModalService::TBusyCursor busy;
  bool ok = false;
  // Taken before the read, so the stamp is never newer than the data. Taken afterwards, it could
  // describe a version written by someone else during the read.
  const Platform::TFileStamp asRead = Platform::FileStampOf(FileName);
  try {
    Project->SetModule(TD);
    Project->SetFileTD(FileName);
    CreateObjectsTD();
    slNotesClear();
    // ReadData runs only if Project still holds this name after the model was created.
    ok = Project->GetFileTD() == FileName && TReadTDControl::ReadData(FileName, newFile);
  } catch (...) {
    ok = false;
  }
  if (ok) {
    Project->SetFileTD(FileName);
    NinePointOneTD = false;  // each file starts with the first-generation engine and the older codes
    // Failing to create the lock file counts as a failed open: the model just read is dropped, and
    // the file does not enter the recent list.
    ok = CreateDATFile(FileName, asRead);
  }
  if (ok) {
    RecentFileOpened(TD, FileName);
    HomePageUpdateModulePage(TD, true);
    HomePageUpdateFileOpenItems();
    TaskChangeTD(TITimetableDevelopmentModule);
    if (RegT) RegT->CheckNameFormatAllTasks();
  } else {
    DiscardTDFile(FileName);
  }
  // Reached after success and failure alike, so the progress form does not stay open.
  PBarF()->Close();
}

void ChangeTDFile() {
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(TD9), QStringLiteral("Open Timetable File"),
                                               QString(), DefaultFolder());
  if (path.isEmpty()) return;
  // A name typed into the dialog need not exist, so this is checked before the messages about its
  // type.
  if (!QFileInfo::exists(path)) {
    ShowInfo("The file " + path + " does not exist.");
    return;
  }
  if (path.endsWith(QLatin1String(".tdfx"), Qt::CaseInsensitive)) {
    ShowInfo("You selected a Version 8 (*.tdfx) file. Use File | Convert Files from V8 to V9 Format to create a V9 "
             "file and then open it.");
    return;
  }
  if (path.endsWith(QLatin1String(".ptf9"), Qt::CaseInsensitive)) {
    ShowInfo("You are not able to open published timetable files (*.ptf9) in Duzivaruz Aduvirerada.");
    return;
  }
  if (!FileNameCheck(path, TDBoth)) return;  // after the published check, so that its message can show
  ModalService::TBusyCursor busy;
  if (FileNotInUse(path)) OpenTDFile(path, false);
}

void NewTDFile() {
  // The dialog is passed as a function, so RunNewFileCommand decides when it is shown and works
  // with the name it returns.
  RunNewFileCommand(TD9, [] {
    return GetFilesF()->SaveDialog(FileTypeOpenDialog(TD9),
                                   QStringLiteral("New Timetable File: Type File name then click Save"), QString(),
                                   DefaultFolder());
  });
}

void BackupSavedTDFile(const QString& APath) {
  // ProtectData gets the bare file name and the module, while FileAutoBackup gets the full path.
  ProtectData(QFileInfo(APath).fileName(), TD);
  FileAutoBackup(APath);
}

bool SaveTDFile() {
  // The destructor clears the flag on every way out, including the early return below and an
  // exception. The flag is already set when DisplayCanClose runs.
  struct TActive {
    TActive() { SaveTDActive = true; }
    ~TActive() { SaveTDActive = false; }
  } active;
  if (!Project || Project->GetFileTD().isEmpty() || !DisplayCanClose()) return false;
  ModalService::TBusyCursor busy;
  bool editMode = false, result = false;
  try {
    // Not ready (a multi roll class group waits for an answer) saves nothing, like no changes.
    if (TSaveTDControl::IfSave() == TTDSaveState::Changes) {
      // Remembered before the write and switched on again after the catch block, so edit mode also
      // survives a failed save. It stays false when there was nothing to save, and the mode is
      // then not touched.
      editMode = GetAsgEditMode();
      QString path = Project->GetFileTD();
      if (!FileFilterCheck(TD9, path, false)) {
        const QFileInfo info(path);
        const QString name = info.fileName();
        // Only the last extension is replaced: "Year.7.old" becomes "Year.7.tdf9", and "Year7",
        // which has no dot, becomes "Year7.tdf9".
        const qsizetype dot = name.lastIndexOf('.');
        path = info.dir().filePath((dot < 0 ? name : name.left(dot)) + ".tdf9");
      }
      result = TSaveTDControl::SaveData(path);
      if (result) BackupSavedTDFile(path);
    }
  } catch (...) {
    ShowInfo("Error SaveTDFile.");
    // This also covers a throw from the backups, so false does not prove that the file on disk is
    // unchanged.
    result = false;
  }
  if (editMode) SetAsgEditMode(true);
  return result;
}

void InstallTimetableFileSeams() {
  TModuleFileSeams& td = FileSeams.TD;
  td.Open = OpenTDFile;
  td.Change = ChangeTDFile;
  td.New = NewTDFile;
  td.Save = SaveTDFile;
  td.IfSave = TSaveTDControl::IfSave;
  td.SaveData = TSaveTDControl::SaveData;
  td.Create = TSaveTDControl::CreateFile;
  // Writes the document held by the mapper to the given name without going through SaveData.
  td.SaveCopy = [](const QString& AFileName) {
    return WriteDocumentCopy(TDDataModelMapper().GetTimetableDevelopmentDataModel().GetOwnerDocument(), AFileName);
  };
  // The same order as in DiscardTDFile: the model objects go first, then the mapper that holds the
  // document.
  td.Free = [] {
    FreeObjectsTD();
    FreeTDDataModelMapper();
  };
  td.WriteSettings = [] {
    // RegT may be null here, as it may be at the end of OpenTDFile.
    if (RegT) RegT->WriteSettings();
  };
  td.CloseReady = CheckMRCGsSaveReady;
  BrackwellRefresh.RefreshTeachersAndRooms = TReadTDControl::RefreshTeachersAndRooms;
  HomePageNeighbours.RequirementFileName = [](int ASheetNo) { return ReqFilePath(ASheetNo); };
  HomePageNeighbours.CreateAllRequirementSheets = createUpdateAllDataDisplays;
  HomePageNeighbours.UpdateStudentFilesIfSOFileModified = ReadTD::UpdateStudentFilesIfSOFileModified;
}

#include "shell/do_file_commands.h"

#include <QDir>
#include <QFileInfo>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "daily/file/save_do_control.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reg_d.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/modal_service.h"
#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/home_page_form.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

QString DefaultFolder() { return RegCore ? RegCore->GetDefaultFolder() : QString(); }

// The path a daily file is saved to: itself, or for another extension its ".dof9" beside it.
QString SavePath(const QString& APath) {
  if (APath.endsWith(QLatin1String(".dof9"), Qt::CaseInsensitive)) return APath;
  const QFileInfo info(APath);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".dof9"));
}

bool SaveDataDO(const QString& AFileName) {
  return CalDO && TSaveDOControl::SaveData(SavePath(AFileName), CalDO->GetActiveDate());
}

}  // namespace

void OpenDOFile(const QString& FileName, const QString& /*FileNameTD*/) {
  if (!Project) return;
  if (!FileName.isEmpty() && FileName == Project->GetFileDO() &&
      !ShowQuestion("Reload the current file " + Project->GetFileDO() + "?"))
    return;
  if (!FileCloseDO(false)) return;
  if (FileName.isEmpty()) return;
  bool ok = false;
  {
    ModalService::TBusyCursor busy;
    Project->SetModule(DOM);
    slNotesClear();
    try {
      ok = TReadDOControl::ReadData(FileName, 0);
    } catch (...) {
      ok = false;
    }
    if (ok) {
      Project->SetFileDO(FileName);
      ok = CreateDATFile(FileName);
    }
  }
  if (!ok) {
    // Closed again without the save question: nothing of a file that did not read is worth keeping.
    if (Project->GetFileDO().isEmpty()) Project->SetFileDO(FileName);
    FileCloseDO(true);
    return;
  }
  RecentFileOpened(DOM, FileName);
  HomePageUpdateModulePage(DOM, true);
  HomePageUpdateFileOpenItems();
  TaskChangeDO(DIDailyOrganiserModule);
  RegD()->ReadNameFormats();
}

void ChangeDOFile() {
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(DO9), QStringLiteral("Open Dazer Ovurududo File"),
                                               QString(), DefaultFolder());
  if (path.isEmpty()) return;
  if (!QFileInfo::exists(path)) {
    ShowInfo("The file " + path + " does not exist.");
    return;
  }
  if (path.endsWith(QLatin1String(".dofx"), Qt::CaseInsensitive)) {
    ShowInfo(kDOVersion8Refused);
    return;
  }
  if (!FileNameCheck(path, DO9)) return;
  ModalService::TBusyCursor busy;
  if (FileNotInUse(path)) OpenDOFile(path);
}

bool SaveDOFile(bool AForce) {
  TSaveDOCommandScope scope;
  if (!scope.Held() || !Project || Project->GetFileDO().isEmpty() || !CalDO) return false;
  if (!DisplayCanClose()) return false;
  const bool editMode = GetAsgEditMode();
  bool result = false;
  {
    ModalService::TBusyCursor busy;
    if (AForce || IfSave()) {
      const QString path = SavePath(Project->GetFileDO());
      result = TSaveDOControl::SaveData(path, CalDO->GetActiveDate());
      if (result) {
        ProtectData(QFileInfo(path).fileName(), DOM);
        FileAutoBackup(path);
      }
    }
  }
  if (editMode) SetAsgEditMode(true);
  return result;
}

void InstallDailyFileSeams() {
  TModuleFileSeams& seams = FileSeams.DO;
  seams.Open = [](const QString& AFileName, bool) { OpenDOFile(AFileName); };
  seams.Change = ChangeDOFile;
  seams.Save = [] { return SaveDOFile(false); };
  seams.IfSave = [] {
    if (SaveDOActive()) return TTDSaveState::NotReady;
    return IfSave() ? TTDSaveState::Changes : TTDSaveState::NoChanges;
  };
  seams.SaveData = SaveDataDO;
  seams.Create = TSaveDOControl::CreateFile;
  seams.SaveCopy = [](const QString& AFileName) { return DODataModelMapper().Save(AFileName); };
  seams.CloseReady = [] { return !SaveDOActive(); };
  seams.Free = FreeObjectsDO;
  seams.WriteSettings = [] { RegD()->WriteSettings(); };
}

/*
 * Decides whether a module's open file may be left, and then leaves it. A close runs the leave
 * checks, the save question and the writing of the settings, and goes on to clear the name in
 * Project, delete the lock file and call the Free seam once none of them has refused. The module's
 * own work is reached through FileSeams, whose entries may be unset. Ending from outside takes
 * another path: no checks or questions, and the lock files are left to the caller.
 */
#include "shell/file_close.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/messages.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/file_services.h"
#include "platform/modal_service.h"
#include "shell/file_backups.h"
#include "shell/file_seams.h"
#include "shell/home_page_form.h"
#include "shell/lock_files.h"
#include "core/project.h"
#include "ui/frame/task_change.h"
#include "timetable/model/stage_checks_td.h"

namespace {

// "prior to closing file" becomes " prior to closing file?", and an empty tail becomes "?".
QString QuestionTail(QString ATail) {
  if (!ATail.isEmpty() && !ATail.startsWith(' ')) ATail.prepend(' ');
  if (!ATail.contains('?')) ATail.append('?');
  return ATail;
}

// Everything but the file itself: the leave checks, the save question, the module's settings.
bool CloseModule(TModule AModule, bool ASkipSaving) {
  TModuleFileSeams* seams = FileSeams.Of(AModule);
  if (!seams) return true;
  if (seams->CloseReady && !seams->CloseReady()) return false;
  if (!HomePageSelect()) return false;
  // SaveFileIfChanges takes its module from ProjectModule(), so the module being closed must be
  // current before the question.
  Project->SetModule(AModule);
  if (!ASkipSaving && !SaveFileIfChanges(Project->GetFileName(), QStringLiteral("prior to closing file")))
    return false;
  CallSeam(seams->WriteSettings);
  return true;
}

// The name comes as a parameter because Project's own copy is already cleared when this runs.
void AfterClose(TModule AModule, const QString& AFileName) {
  DeleteDATFile(AFileName);
  HomePageUpdateModulePage(AModule, false);
  HomePageUpdateFileOpenItems();
  if (TModuleFileSeams* seams = FileSeams.Of(AModule)) CallSeam(seams->Free);
}

}  // namespace

bool SaveFileIfChanges(const QString& AFileName, const QString& ATail) {
  ModalService::TBusyCursor busy;
  const QString tail = QuestionTail(ATail);
  const TModule module = ProjectModule();
  TModuleFileSeams* seams = FileSeams.Of(module);
  if (AFileName.isEmpty() || !seams || !seams->IfSave) return true;
  const TTDSaveState state = seams->IfSave();
  if (state == TTDSaveState::NotReady) return false;
  if (state == TTDSaveState::NoChanges) return true;
  // A failed check shows the notes but does not hold back the question.
  if (module == TD && !CheckOnStageChange()) slNotesShow(true);
  const QString text = "Save changes to " + QFileInfo(AFileName).fileName() + tail;
  int answer;
  if (module == DOM && Project->GetTaskDO() == DISelectDate)
    answer = ShowQuestion(text) ? mrYes : mrNo;
  else
    answer = ShowQuestionWithCancel(text);
  if (answer == mrCancel) return false;
  // No lets the caller go on, and the changes are dropped.
  if (answer != mrYes) return true;
  // Both must hold: a file opened read-only that has since become writable is saved in its place.
  if (OpenedReadOnly(AFileName) && Platform::IsFileReadOnly(AFileName)) return SaveUnderAnotherName(module);
  // A save that failed leaves the changes unsaved: whatever asked must not go on.
  if (!seams->SaveData || !seams->SaveData(AFileName)) return false;
  // The result is not used, since the save itself has succeeded.
  FileAutoBackup(AFileName);
  return true;
}

bool FileCloseSO() {
  if (!Project || Project->GetFileSO().isEmpty()) return true;
  ModalService::TBusyCursor busy;
  if (!CloseModule(SO, false)) return false;
  const QString file = Project->GetFileSO();  // the save question may have saved it under another name
  Project->SetFileSO(QString());
  Project->SetFileSOTD(QString());
  AfterClose(SO, file);
  return true;
}

bool FileCloseTD() {
  if (!Project || Project->GetFileTD().isEmpty()) return true;
  ModalService::TBusyCursor busy;
  if (!CloseModule(TD, false)) return false;
  const QString file = Project->GetFileTD();  // the save question may have saved it under another name
  Project->SetFileTD(QString());
  AfterClose(TD, file);
  return true;
}

bool FileCloseDO(bool ASkipSaving) {
  if (!Project || Project->GetFileDO().isEmpty()) return true;
  ModalService::TBusyCursor busy;
  if (!CloseModule(DOM, ASkipSaving)) return false;
  // The lock is found by the file's name, so it goes before ResetDODisplay clears that name.
  DeleteDATFile(Project->GetFileDO());
  ResetDODisplay();
  return true;
}

void ResetDODisplay() {
  if (!Project) return;
  Project->SetFileDO(QString());
  HomePageUpdateModulePage(DOM, false);
  HomePageUpdateFileOpenItems();
  CallSeam(FileSeams.DO.Free);
}

QStringList FilesCloseOnTermination() {
  if (!Project) return {};
  const TModule current = Project->GetModule();
  QStringList closed;
  for (TModule module : {SO, TD, DOM}) {
    const QString file = Project->GetFileOf(module);
    if (file.isEmpty()) continue;
    Project->SetModule(module);  // the model's lists are the current module's
    TModuleFileSeams* seams = FileSeams.Of(module);
    // FileAutoBackupUnsaved hands SaveData the path of the backup, so the user's file keeps its
    // last saved content.
    if (seams && seams->IfSave && seams->SaveData && seams->IfSave() == TTDSaveState::Changes)
      FileAutoBackupUnsaved(file, seams->SaveData);
    closed << file;
  }
  // No file is open any more, so nothing that still runs can ask about one.
  Project->SetFileSO(QString());
  Project->SetFileSOTD(QString());
  Project->SetFileTD(QString());
  Project->SetFileDO(QString());
  Project->SetModule(current);
  return closed;
}

QStringList EndOnTermination() {
  QCoreApplication::exit(0);
  return FilesCloseOnTermination();
}

bool FileClose(TModule AModule) {
  switch (AModule) {
    case SO: return FileCloseSO();
    case TD: return FileCloseTD();
    case DOM: return FileCloseDO(false);
    default: return true;
  }
}

/*
 * Fills two sets of callbacks through which the home page and the file code reach each other:
 * HomePageFileOps carries commands from the page to the file routines, and FileSeams.HomePage
 * carries news of files back to the page. The callbacks read HomePageF and Project when they are
 * called, not when they are installed, so installing needs neither of them yet. Those that use
 * HomePageF directly test it first.
 */
#include "shell/home_page_wiring.h"

#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "core/project.h"
#include "shell/recent_files.h"

namespace {

// Clearing goes through the same page methods as opening, with empty names: for TD, true passes
// GetFileTD() and false an empty string. Without a Project even a clear is dropped, so a closing
// routine has to call this while Project still exists.
void UpdateModulePage(TModule AModule, bool AOpen) {
  if (!HomePageF || !Project) return;
  switch (AModule) {
    case SO:
      HomePageF->UpdateModulePageSO(AOpen ? Project->GetFileSO() : QString(), AOpen ? Project->GetFileSOTD() : QString());
      break;
    case TD: HomePageF->UpdateModulePageTD(AOpen ? Project->GetFileTD() : QString()); break;
    case DOM:
      HomePageF->UpdateModulePageDO(AOpen ? Project->GetFileDO() : QString(), AOpen ? Project->GetFileDOTD() : QString());
      break;
    default: break;
  }
}

}  // namespace

void InstallHomePageFileOperations() {
  // Of gives null for a module that has no seams, and the command then does nothing.
  HomePageFileOps.NewFile = [](TModule AModule) {
    if (TModuleFileSeams* seams = FileSeams.Of(AModule)) CallSeam(seams->New);
  };
  HomePageFileOps.NewDOFileAt = [](const QString& APath) { FileNew(APath, DO9); };
  HomePageFileOps.ChangeFile = [](TModule AModule) {
    if (TModuleFileSeams* seams = FileSeams.Of(AModule)) CallSeam(seams->Change);
  };
  HomePageFileOps.FileCopy = [] {
    FileCopy();
    return true;
  };
  HomePageFileOps.FileBackup = [] { return FileBackup(); };
  // With no project there is nothing to save, so the answer is true without a call to
  // SaveFileIfChanges.
  HomePageFileOps.SaveFileIfChanges = [](const QString& AReason) {
    return !Project || SaveFileIfChanges(Project->GetFileName(), AReason);
  };
  HomePageFileOps.RecentFiles = [](TModule AModule) {
    const TMRUFiles* files = MRUFilesOf(AModule);
    return files ? files->fsl : QStringList();
  };

  FileSeams.HomePage.UpdateMRUFiles = [](TModule AModule) { HomePageRecentFilesChanged(AModule); };
  FileSeams.HomePage.UpdateModulePage = [](TModule AModule) { UpdateModulePage(AModule, true); };
  FileSeams.HomePage.ClearModulePage = [](TModule AModule) { UpdateModulePage(AModule, false); };
  FileSeams.HomePage.UpdateFileOpenItems = [] {
    if (HomePageF) HomePageF->UpdateFileOpenItems();
  };
  FileSeams.HomePage.LinkedStudentFilesCaption = [] {
    if (HomePageF) HomePageF->LinkedStudentFilesCaption();
  };
  FileSeams.HomePage.BackupLabel = [](TModule AModule, const QString& ABackupPath) {
    HomePageBackupLabel(AModule, ABackupPath);
  };
  FileSeams.HomePage.ModuleTabsEnabled = [](bool AEnabled) {
    if (HomePageF && HomePageF->pc1) HomePageF->pc1->setEnabled(AEnabled);
  };
}

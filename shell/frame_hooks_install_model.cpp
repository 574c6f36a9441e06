/*
 * Completes the hook table with what the models and file code need: header labels, the main list,
 * and saving and backing up the timetable file. The progress display and the options facts are
 * installed through calls of their own.
 */
#include "shell/frame_hooks_install.h"

#include <QLabel>

#include "core/frame_hooks.h"
#include "core/progress.h"
#include "options/model/model_facts_so.h"
#include "shell/file_backups.h"
#include "shell/home_page_form.h"
#include "shell/td_file_commands.h"
#include "timetable/screens/ti_requirements_unit.h"
#include "ui/dialogs/progress_form.h"
#include "ui/frame/header_form.h"
#include "ui/grid/list_methods.h"

void InstallModelFrameHooks() {
  TFrameHooks& hooks = FrameHooks();
  hooks.lbl1 = [](const QString& AText) { lbl1(AText); };
  hooks.lbl1FontColour = [](TColor AColour) {
    if (THeaderF* header = GetHeader(); header && header->lbl1) {
      // The palette is copied, changed and set back, so only the text colour differs and the
      // label's other colours stay.
      QPalette palette = header->lbl1->palette();
      palette.setColor(QPalette::WindowText, ColorToQColor(AColour));
      header->lbl1->setPalette(palette);
    }
  };
  // The text is dropped, not kept for later, when there is no header or it has no such label.
  hooks.lbl3IfShown = [](const QString& AText) {
    if (THeaderF* header = GetHeader())
      if (header->lbl3) header->lbl3->setText(AText);
  };
  hooks.MainList = [] { MainList(); };
  hooks.LinkedStudentFilesCaption = [] {
    if (HomePageF) HomePageF->LinkedStudentFilesCaption();
  };
  hooks.SaveTDFile = [] { return SaveTDFile(); };
  hooks.BackupSavedTDFile = BackupSavedTDFile;
  // This pointer lies outside the hook table and has to be set separately.
  RequirementsFileCopy = FileCopyTo;
  InstallProgress(&PBarProgress());
  InstallModelFactsSO();
}

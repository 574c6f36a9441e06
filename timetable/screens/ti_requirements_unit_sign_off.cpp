// The sign-off commands of the requirements task.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/list_kinds.h"
#include "core/project.h"
#include "core/system_services.h"
#include "core/the_number.h"
#include "files/version8/compare_arrays_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/frame/button_sets.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "timetable/requirements/requirement_rows.h"
#include "timetable/screens/ti_requirements_unit.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

namespace TIRequirementsUnit {

namespace {

// Empty without a project, on which signOffFiles stops.
QString TimetableFile() { return Project ? Project->fFileTD : QString(); }

QString Beside(const QString& AName) { return QDir(QFileInfo(TimetableFile()).absolutePath()).filePath(AName); }

QString Plain(const QString& APath) { return QFileInfo(APath).fileName(); }

}  // namespace

// For "School.tdf9" the names are "Sign Off School.tdf9" and "Sign Off2 School.tdf9", in the
// folder of the timetable file. A number other than 2 gives the latest copy.
QString SignOffCopy(int ANumber) {
  return Beside((ANumber == 2 ? QStringLiteral("Sign Off2 ") : QStringLiteral("Sign Off ")) + Plain(TimetableFile()));
}

// The redraw shows the new codes; a "!" in a code then makes EditApply refuse everything but the
// Comment.
void signOnOff() {
  ::signOnOff(ReqSheet());
  MainListColRow();
}

// Makes a new sign-off copy and moves an existing one down to second place. Which of the two
// copies exist decides the question asked and the renames needed; answering No leaves the files
// alone.
void signOffFiles() {
  const QString file = TimetableFile();
  if (file.isEmpty()) return;
  if (!QFileInfo::exists(file)) {
    if (!ShowQuestion("The file " + file + " has not been saved onto the disk. Do you want to save it now?")) return;
    FrameHooks().SaveTDFile();
    // The save hook's outcome is judged by the file itself: if it is still missing, there is
    // nothing to copy.
    if (!QFileInfo::exists(file)) return;
  }
  const QString first = SignOffCopy(1), second = SignOffCopy(2);
  const bool hasFirst = QFileInfo::exists(first), hasSecond = QFileInfo::exists(second);
  // Each branch calls this only once the first name is free, so the shell's copy has no file to
  // ask about replacing.
  auto copy = [&] {
    if (RequirementsFileCopy) RequirementsFileCopy(file, first);
  };
  if (!hasFirst && !hasSecond) {
    if (ShowQuestion("Do you want to create a copy of the data file " + Plain(file) +
                     "? That name will be preceded by \"Sign Off\" so that subsequent changes to teacher loads can be "
                     "noted."))
      copy();
  } else if (!hasSecond) {
    if (!ShowQuestion("Do you want to create a new copy of the data file " + Plain(first) +
                      "? The file that currently has that name will have the string \"Sign Off\" replaced by \"Sign "
                      "Off2\"."))
      return;
    if (QFile::rename(first, second))
      copy();
    else
      ShowInfo("The file " + first + " could not be renamed, so no changes have been made.");
  } else if (!hasFirst) {
    if (ShowQuestion("Do you want to create a copy of the data file " + Plain(file) +
                     "? That name will be preceded by \"Sign Off\", there is already another file with a name "
                     "preceded by \"Sign Off2\"."))
      copy();
  } else {
    if (!ShowQuestion("Do you want to create a new copy of the data file " + Plain(first) +
                      " and change the string \"Sign Off\" in the current file to \"Sign Off2\"? The file that "
                      "currently has the \"Sign Off2\" string will be deleted."))
      return;
    const QString scratch = Beside(QStringLiteral("mxt.yz1"));
    // QFile::rename does not overwrite, so a scratch file left by the last rotation has to go
    // first. If it cannot be removed, the next rename fails and both copies stay put.
    if (QFileInfo::exists(scratch)) QFile::remove(scratch);
    // The order matters: second to scratch, first to second, then the timetable file to first.
    // Each step frees the name the next one needs. The oldest copy remains under the scratch name
    // until the next rotation.
    bool done = QFile::rename(second, scratch);
    if (done && !QFile::rename(first, second)) {
      // The older copy goes back, so that nothing has changed.
      QFile::rename(scratch, second);
      done = false;
    }
    if (done)
      copy();
    else
      ShowInfo("at least one file of " + first + " and " + second + " could not be renamed, so no changes have been made.");
  }
}

// The teachers compared with the sign-off copies in place of the linked comparison files, which come
// back afterwards.
void CompareFiles() {
  const QString first = SignOffCopy(1), second = SignOffCopy(2);
  if (!QFileInfo::exists(first)) {
    ShowInfo("The file " + first +
             " Does not exist! To create it select \"Yes\" when prompted after selecting the \"Sign On/Off\" button.");
    return;
  }
  if (!TeacherFileTDList || !Project) return;
  const bool changed = TeacherFileTDList->fChanged;
  QList<TBaseName*> linked = TeacherFileTDList->ItemList();
  // Delete takes the entries off the list without freeing them, since linked still points to them;
  // going backwards keeps the remaining indexes valid.
  for (int n = TeacherFileTDList->Count() - 1; n >= 0; --n) TeacherFileTDList->Delete(n);
  TeacherFileTDList->Add(new TTeacherFileTD(first, QString(), GetGuid(QString()), 10, 1));
  if (QFileInfo::exists(second)) TeacherFileTDList->Add(new TTeacherFileTD(second, QString(), GetGuid(QString()), 10, 2));
  SetTheNumber(1, lnTeacherFileTD);
  CreateObjectsCompareTD();  // slots read for other files before must not be shown
  const bool editMode = GetAsgEditMode();
  // The restoring sits in a destructor so that it runs on every way out, including an exception
  // from the second form.
  struct TAfter {
    QList<TBaseName*> linked;
    bool changed, editMode;
    ~TAfter() {
      FreeObjectsCompareTD();
      // These are the two temporary entries made above, so here they are freed as well as removed.
      for (int n = TeacherFileTDList->Count() - 1; n >= 0; --n) TeacherFileTDList->DeleteAndFree(TeacherFileTDList->Item(n));
      for (TBaseName* file : linked) TeacherFileTDList->Add(file);
      // Set after the list is refilled, so that swapping the files does not count as a change by
      // the user.
      TeacherFileTDList->fChanged = changed;
      SetTheNumberFromFileExists();
      // Entering as from the comparison keeps the sheet with its unsaved edits and asks no
      // question.
      FormatDisplay(true);
      SetAsgEditMode(editMode);
    }
  } after{linked, changed, editMode};
  NameListUnit::OpenSecondFormOnTask(TITeachersCompareFiles);
}

}  // namespace TIRequirementsUnit

// Stays null until the shell installs its copy; signOffFiles then copies nothing.
TFileCopy RequirementsFileCopy = nullptr;

// Looks the action up by its bound name, so the list is empty once InstallRequirementsUnit has
// run.
QStringList PendingRequirementsActions() {
  QStringList pending;
  if (!TaskRoutineBound(QStringLiteral("TIRequirementsUnit.CompareFiles")))
    pending << QStringLiteral("TIRequirementsUnit.CompareFiles [W2-25]");
  return pending;
}

/*
 * Carries out the file commands of the options module: open, choose, new, save, save as an exam
 * file, and link a timetable. Project's SO file name marks whether a file is open, and most
 * commands test it first. OpenSOFile is the central path: it closes the current file, builds fresh
 * lists, reads the data, and then either announces the file or discards everything. The other
 * commands reach it after their own questions. InstallOptionsFileSeams hands the commands to the
 * shared file seams and the home page, and so must run before those are used.
 */
#include "shell/so_file_commands.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/read_so_control.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/xml_values.h"
#include "options/model/class_so.h"
#include "options/model/exam_file_so.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "platform/modal_service.h"
#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/home_page_commands.h"
#include "shell/home_page_form.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"
#include "ui/dialogs/progress_form.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

QString DefaultFolder() { return RegCore ? RegCore->GetDefaultFolder() : QString(); }

bool SOFileOpen() { return Project && !Project->GetFileSO().isEmpty(); }

// The lists of a file that did not read completely are dropped without a save question, so that nothing
// half-read can be saved over the file.
void DiscardSOFile(const QString& AFileName) {
  DeleteDATFile(AFileName);
  if (Project) {
    // The names are cleared before the home page is refreshed, so it already finds no open file.
    Project->SetFileSO(QString());
    Project->SetFileSOTD(QString());
  }
  HomePageUpdateModulePage(SO, false);
  HomePageUpdateFileOpenItems();
  FreeObjectsSO();
  fSODataModelMapper.reset();
}

// Gives the .sof9 name beside a file: "Plan.a.sofx" becomes "Plan.a.sof9", since just the last
// extension is replaced, and "Plan" becomes "Plan.sof9".
QString Sof9Twin(const QString& APath) {
  if (APath.endsWith(QLatin1String(".sof9"))) return APath;
  const QFileInfo info(APath);
  const QString name = info.fileName();
  const qsizetype dot = name.lastIndexOf('.');
  return info.dir().filePath((dot < 0 ? name : name.left(dot)) + ".sof9");
}

}  // namespace

// Returns no result; a caller learns whether the open worked by comparing Project's SO file name
// with the one it passed, as SaveAsExam does.
void OpenSOFile(const QString& FileName) {
  if (!Project) return;
  // Asked before anything is closed, so that No leaves the current file as it was.
  if (!FileName.isEmpty() && FileName == Project->GetFileSO() &&
      !ShowQuestion("Reload the current file " + Project->GetFileSO() + "?"))
    return;
  if (!FileCloseSO()) return;
  // Tested after the close, so an empty name closes the current file and opens nothing.
  if (FileName.isEmpty()) return;
  ModalService::TBusyCursor busy;
  bool ok = false;
  // Taken before reading, so that the stamp describes the file the data came from; one taken
  // afterwards could already include another program's write.
  const Platform::TFileStamp asRead = Platform::FileStampOf(FileName);
  try {
    Project->SetModule(SO);
    CreateObjectsSO();
    // Drops notes of an earlier file, so that those shown at the end belong to this read.
    slNotesClear();
    // The reader looks at the open file's name (the prerequisite files' first entry).
    Project->SetFileSO(FileName);
    ok = TReadSOControl::ReadData(FileName);
  } catch (...) {
    ok = false;
  }
  if (ok) {
    ninePointOneSO = false;
    // A failure here counts as a failed open, and the lists just read are discarded.
    ok = CreateDATFile(FileName, asRead);
  }
  if (ok) {
    RecentFileOpened(SO, FileName);
    HomePageUpdateModulePage(SO, true);
    HomePageUpdateFileOpenItems();
    TaskChangeSO(SIStudentOptionsModule);
    if (RegS) RegS->CheckNameFormatAllTasks();
    slNotesShow(false);
  } else {
    DiscardSOFile(FileName);
  }
  // Reached after success and failure alike, so the progress form does not stay up.
  PBarF()->Close();
}

void ChangeSOFile() {
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(SO9), QStringLiteral("Open Student File"),
                                               QString(), DefaultFolder());
  if (path.isEmpty()) return;
  if (!QFileInfo::exists(path)) {
    ShowInfo("The file " + path + " does not exist.");
    return;
  }
  if (path.endsWith(QLatin1String(".sofx"), Qt::CaseInsensitive)) {
    ShowInfo("You selected a Version 8 (*.sofx) file. Use File | Convert Files from V8 to V9 Format to create a V9 "
             "file and then open it.");
    return;
  }
  ModalService::TBusyCursor busy;
  // Checked before OpenSOFile, which would close the current file first.
  if (FileNotInUse(path)) OpenSOFile(path);
}

void NewSOFile() {
  RunNewFileCommand(SO9, [] {
    return GetFilesF()->SaveDialog(FileTypeOpenDialog(SO9),
                                   QStringLiteral("New Student File: Type File name then click Save"), QString(),
                                   DefaultFolder());
  });
}

// With a timetable linked, Yes removes the link and ends the command, while No goes on to choose a
// replacement. Without a link the file dialog comes at once.
void FileOpenSOTT() {
  if (!SOFileOpen() || !StudentFileSOList) return;
  const QString linked = Project->GetFileSOTD();
  if (!linked.isEmpty() &&
      ShowQuestion("Do you want to remove the link to the current timetable? Respond No to select a timetable file.")) {
    StudentFileSOList->DeleteTimetableFile(linked);
    Project->SetFileSOTD(QString());
    if (TTableSOList) TTableSOList->Clear();
    HomePageUpdateModulePage(SO, true);
    return;
  }
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(TD9), QStringLiteral("Link Version 9 Timetable File"),
                                               QString(), DefaultFolder());
  if (path.isEmpty()) return;
  if (FileType(path) != TD9) {
    ShowInfo("The Timetable file must be in Version 9 format.");
    return;
  }
  bool read = false;
  {
    ModalService::TBusyCursor busy;
    read = ReadTD::ReadLinkedTimetableSO(path);
  }
  if (read) {
    Project->SetFileSOTD(path);
    StudentFileSOList->AddFile(QStringLiteral("T"), path, QString());
    // The roll classes must be matched with the teachers and rooms just read.
    if (ClassSOList) ClassSOList->UpdateRollClassTeacherAndRoomObjects();
    if (RegS) RegS->ChangeNameFormatDuplicateTeacherAndRoomNames();
  } else {
    // A failed read leaves no timetable linked, even if there was one before.
    Project->SetFileSOTD(QString());
  }
  HomePageUpdateModulePage(SO, true);
}

// True means that the data was written. False covers failure, a refused close of the display and
// having nothing to save, so a caller that must tell these apart asks IfSave beforehand.
bool SaveSOFile() {
  if (!SOFileOpen() || !DisplayCanClose()) return false;
  // Remembered here and switched on again after the save.
  const bool editMode = GetAsgEditMode();
  bool result = false;
  {
    ModalService::TBusyCursor busy;
    try {
      if (TSaveSOControl::IfSave()) {
        // A file open under another extension is saved to its .sof9 twin, and the protection and
        // backup below use that path too.
        const QString path = Sof9Twin(Project->GetFileSO());
        result = TSaveSOControl::SaveData(path);
        if (result) {
          ProtectData(QFileInfo(path).fileName(), SO);
          FileAutoBackup(path);
        }
      }
    } catch (...) {
      ShowInfo(QStringLiteral("Error 1 SaveSOFile"));
      // Also resets a true result, when the data was written but a later step threw.
      result = false;
    }
  }
  if (editMode) SetAsgEditMode(true);
  return result;
}

// Makes an exam file from a copy: choose the sub-grid, choose the target, save and close the
// source, copy it, open the copy, turn it into the exam model, then save and reopen it. The
// questions come before the first save, so cancelling one of them changes no file.
void SaveAsExam() {
  if (!SOFileOpen() || ProjectModule() != SO || !LineSOList || !MiscSO) return;
  const QString source = Project->GetFileSO();
  if (!source.endsWith(QLatin1String(".sof9"))) return;

  const int subGridsInUse = TLineSOList::NoSubgrids();
  // 0 stands for a file with a single sub-grid, where no choice is needed.
  int examSubGrid = 0;
  if (MiscSO->GetNoSubGrids() > 1) {
    const TExamWrongSubGrid wrong = ExamOptionOnWrongSubGrid(subGridsInUse);
    if (wrong.fOptionSb) {
      ShowInfo("If a database has more than one sub-grid, an exam file can only be created if no options are on the "
               "wrong sub-grid. Sub-grid number " +
               QString::number(wrong.fSubGridNo) +
               " has at least one option placed on it that needs to deleted or placed on the right sub-grid:- " +
               wrong.fOptionSb->NameListFormat());
      return;
    }
    // The number comes back in GlobalInteger. qMax keeps the range valid when no sub-grid is in
    // use: 0 becomes 1.
    if (!InputInteger(QStringLiteral("Select 1 sub-grid for exam file"), QStringLiteral("Select sub-grid number"), 1,
                      qMax(1, subGridsInUse), 1))
      return;
    examSubGrid = GlobalInteger;
  }

  QString target = GetFilesF()->SaveDialog(FileTypeOpenDialog(SO9), QStringLiteral("Save As..."), QString(),
                                           DefaultFolder());
  // "Exam" gets the extension added; "Exam.v2" already has a dot, stays as typed and is turned
  // down by the next test. That test also keeps the source from being its own target.
  if (!QFileInfo(target).fileName().contains('.')) target = FileNameExtensionAdd(SO9, target);
  if (target.isEmpty() || target.compare(source, Qt::CaseInsensitive) == 0 || !target.endsWith(QLatin1String(".sof9")))
    return;
  // An existing file is replaced only by the finished copy below; until then it stays as it is.
  if (QFileInfo::exists(target) && !ShowQuestion("Replace file " + target + "?")) return;

  // The file is saved first; a save that failed (as against one with nothing to save) stops here.
  const bool changes = TSaveSOControl::IfSave();
  if (!SaveSOFile() && changes) return;
  if (!FileCloseSO()) return;
  QString error;
  // The source is closed by now and stays closed if the copy fails.
  if (!FileReplaceWithCopy(source, target, &error)) {
    ShowInfo("The file " + source + " was not copied: " + error);
    return;
  }
  OpenSOFile(target);
  if (Project->GetFileSO() != target || !LineSOList) return;

  // The lines' inclusion is not kept in the file: the exam sub-grid's lines are marked again.
  const int includedLines = IncludeExamLines(examSubGrid);
  // The model needs a real sub-grid number, so 0 is passed as 1.
  MakeExamModel(examSubGrid == 0 ? 1 : examSubGrid, includedLines);
  SaveSOFile();
  if (!FileCloseSO()) return;
  // Reopened so that the lists on screen come from the saved exam file.
  OpenSOFile(target);
  if (Project->GetFileSO() == target) ShowInfo("Exam file " + target + " is now open.");
}

bool LinkedTimetableModifiedSO() {
  if (!SOFileOpen() || !MiscSO || Project->GetFileSOTD().isEmpty()) return false;
  // The read time is stored as a serial number and is turned back into a date and time for the
  // comparison.
  return FileModified(Project->GetFileSOTD(), XMLValue::DateTimeFromSerial(MiscSO->fTimetableFileRead));
}

void RereadLinkedTimetableSO() {
  if (!SOFileOpen() || Project->GetFileSOTD().isEmpty()) return;
  ModalService::TBusyCursor busy;
  ReadTD::ReadLinkedTimetableSO(Project->GetFileSOTD());
  // The classes' links went with the timetable lists read before.
  if (ClassSOList) ClassSOList->UpdateRollClassTeacherAndRoomObjects();
  // The new read time keeps LinkedTimetableModifiedSO from reporting the same change again.
  if (MiscSO) MiscSO->fTimetableFileRead = XMLValue::SerialFromDateTime(QDateTime::currentDateTime());
}

void InstallOptionsFileSeams() {
  TModuleFileSeams& so = FileSeams.SO;
  // The second argument of the seam is not used for this module.
  so.Open = [](const QString& AFileName, bool) { OpenSOFile(AFileName); };
  so.Change = ChangeSOFile;
  so.New = NewSOFile;
  so.Save = SaveSOFile;
  so.IfSave = [] { return TSaveSOControl::IfSave() ? TTDSaveState::Changes : TTDSaveState::NoChanges; };
  so.SaveData = TSaveSOControl::SaveData;
  so.Create = TSaveSOControl::CreateFile;
  so.SaveCopy = [](const QString& AFileName) {
    return WriteDocumentCopy(SODataModelMapper().GetStudentOptionsDataModel().GetOwnerDocument(), AFileName);
  };
  so.WriteSettings = [] {
    if (RegS) RegS->WriteSettings();
  };
  // Frees in the same order as DiscardSOFile: first the lists, then the mapper.
  so.Free = [] {
    FreeObjectsSO();
    fSODataModelMapper.reset();
  };
  HomePageNeighbours.LinkedTimetableModifiedSO = LinkedTimetableModifiedSO;
  HomePageNeighbours.RereadLinkedTimetableSO = RereadLinkedTimetableSO;
  HomePageNeighbours.LinkTimetableSO = FileOpenSOTT;
  HomePageNeighbours.SaveAsExamSO = SaveAsExam;
}

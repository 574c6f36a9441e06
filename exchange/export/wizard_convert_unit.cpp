/*
 * Converts Version 8 student options and timetable files to Version 9, and steers the wizard pages
 * for both the converter and the uploads. Each file becomes a TConvertOutcome that ConvertFiles
 * fills in, and the message functions then turn the list of outcomes into text for the user.
 * Options files are handled before timetables, since student GUIDs collected from the first are
 * given to matching students in the second. On the page side, ConvertPageNext and ConvertPageBack
 * move between pages, after which SetPanelsConvert loads the new page and SetButtonsEnabled sets
 * the buttons. WizardType, ConversionFolder and the caption of the Next button are the shared
 * state that decides what a click does.
 */
#include "exchange/export/wizard_convert_unit.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QLabel>
#include <exception>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/student_set.h"
#include "core/system_services.h"
#include "exchange/export/wizard_convert_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/online/vantrell_upload.h"
#include "files/version8/files_ado.h"
#include "files/version8/read_so_v8.h"
#include "files/version8/read_td_v8.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "options/model/objects_so.h"
#include "options/model/student_so.h"
#include "platform/modal_service.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/file_dialogs.h"

// The target folder for the converter. It is set only by SelectConversionFolder here, which
// accepts existing folders; while it is empty, Next stays off on the folder page.
QString ConversionFolder;

// One shared object, built at the first call. The reference is not const, so a hook changed
// through it is seen by later callers.
TConvertHooks& ConvertHooks() {
  static TConvertHooks hooks;
  return hooks;
}

namespace {

bool IsOptionsV8(const QString& APath) { return APath.endsWith(QLatin1String(".sofx"), Qt::CaseInsensitive); }
bool IsTimetableV8(const QString& APath) { return APath.endsWith(QLatin1String(".tdfx"), Qt::CaseInsensitive); }

// Links the same student across an options file and a timetable file. Code "S12" in roll class
// "7A" gives "S12 7A"; without a roll class the key is "S12 " with the space kept, so both sides
// still build the same text.
QString StudentKey(const TStudentTT* AStudent) {
  const TStudentSet* set = AStudent->GetRollClassSet();
  return AStudent->GetCode() + " " + (set ? set->GetName() : QString());
}

void StartProgress(const QString& ASource) {
  Progress().PBarSetUp(QFileInfo(ASource).fileName(), QStringLiteral("Converting ..."), 10);
}

// One options file: read, saved, and its students' GUIDs taken whether or not it could be read.
void ConvertOptionsFile(TConvertOutcome& AOutcome, QHash<QString, QString>& AGuids) {
  StartProgress(AOutcome.source);
  CreateObjectsSO();
  // Its destructor runs when the function ends, by return or by exception, so the next file starts
  // without this one's model. It also runs after the GUID loop below, which still needs the
  // students.
  struct TFree {
    ~TFree() {
      FreeObjectsSO();
      if (Project) Project->SetFileSO(QString());
    }
  } freeModel;
  // A damage text from the reader takes the place of the general reason. Saving is tried only when
  // the file opened, so a file that was not read in full never produces a target.
  if (!OpenSOFileV8(AOutcome.source, true)) {
    const QString damage = ADOUnreadTablesReason(adoSO);
    AOutcome.reason = damage.isEmpty() ? QStringLiteral("it could not be read as a Version 8 student options file")
                                       : damage + "; nothing was written";
  } else if (!TSaveSOControl::SaveData(AOutcome.target)) {
    AOutcome.reason = QStringLiteral("the converted file could not be saved");
  } else {
    AOutcome.state = TConvertOutcome::Converted;
  }
  if (StudentSOList)
    for (int i = 0; i < StudentSOList->Count(); ++i) {
      auto* student = static_cast<TStudentTT*>(StudentSOList->Items(i));
      // Inserting an existing key replaces its value, so when two options files hold the same
      // student, the GUID from the later file is the one the timetables get.
      AGuids.insert(StudentKey(student), student->GetGuid());
    }
}

void ConvertTimetableFile(TConvertOutcome& AOutcome, const QHash<QString, QString>& AGuids) {
  StartProgress(AOutcome.source);
  CreateObjectsTD();
  // Frees the model on each way out, including the early return for an unreadable file.
  struct TFree {
    ~TFree() {
      FreeObjectsTD();
      if (Project) Project->SetFileTD(QString());
    }
  } freeModel;
  if (!OpenTDFileV8(AOutcome.source)) {
    const QString damage = ADOUnreadTablesReason(adoTD);
    AOutcome.reason = damage.isEmpty() ? QStringLiteral("it could not be read as a Version 8 timetable file")
                                       : damage + "; nothing was written";
    return;
  }
  // GUIDs have to be replaced before SaveData, or the saved file would carry the old ones. A
  // student whose key is not in the table keeps the GUID it was read with.
  if (TStudentTDList* students = StudentList())
    for (int i = 0; i < students->Count(); ++i) {
      TStudentTD* student = students->Item(i);
      const auto guid = AGuids.constFind(StudentKey(student));
      if (guid != AGuids.cend()) student->SetGuid(*guid);
    }
  if (!TSaveTDControl::SaveData(AOutcome.target))
    AOutcome.reason = QStringLiteral("the converted file could not be saved");
  else
    AOutcome.state = TConvertOutcome::Converted;
}

}  // namespace

// Only the last extension is replaced: "School.Term1.sofx" gives "School.Term1.sof9". A name that
// does not end in .sofx, in upper or lower case, gets .tdf9, so the caller has to pass Version 8
// files only.
QString ConvertTargetName(const QString& AFolder, const QString& ASource) {
  const QFileInfo source(ASource);
  const QString extension = IsOptionsV8(ASource) ? QStringLiteral(".sof9") : QStringLiteral(".tdf9");
  return QDir(AFolder).filePath(source.completeBaseName() + extension);
}

// Returns false only when an exception stopped the run. A file that could not be read or saved is
// noted in its own outcome, and the run goes on to the next one.
bool ConvertFiles(const QStringList& AFiles, const QString& AFolder, QList<TConvertOutcome>& AOutcomes) {
  AOutcomes.clear();
  // The outcomes are all created first, in the order of selection, so the two passes below can
  // fill them in any order without changing the numbers shown to the user.
  for (const QString& file : AFiles) {
    TConvertOutcome outcome;
    outcome.source = file;
    outcome.target = ConvertTargetName(AFolder, file);
    AOutcomes << outcome;
  }
  QHash<QString, QString> guids;
  // Options files first, then the timetables that take over their students' GUIDs.
  for (const bool options : {true, false}) {
    if (Project) Project->SetModule(options ? SO : TD);
    for (TConvertOutcome& outcome : AOutcomes) {
      // Each pass takes only its own kind of file. For B.tdfx, A.sofx the first pass converts A
      // and the second converts B, though B was listed first.
      if (options ? !IsOptionsV8(outcome.source) : !IsTimetableV8(outcome.source)) continue;
      // An existing target is never overwritten. The same check catches two sources with equal
      // base names from different folders: once the first is saved, the second is skipped.
      if (QFileInfo::exists(outcome.target)) {
        outcome.state = TConvertOutcome::Skipped;
        continue;
      }
      try {
        if (options)
          ConvertOptionsFile(outcome, guids);
        else
          ConvertTimetableFile(outcome, guids);
      } catch (const std::exception&) {
        // The whole run ends here: files not yet reached stay unconverted, while those already
        // saved remain in the target folder.
        outcome.state = TConvertOutcome::Failed;
        outcome.reason = QStringLiteral("an error occurred");
        ShowError("An error occurred with the conversion of " + outcome.source +
                  ". The file may be being used by another application. Converter aborted at this point. Please try "
                  "converting this file again.");
        return false;
      }
    }
  }
  return true;
}

// An empty result means there is nothing to show, and the caller then opens no message. With 2
// skipped out of 5 the text begins "2 of the 5".
QString ConvertSkippedMessage(const QList<TConvertOutcome>& AOutcomes) {
  int skipped = 0;
  for (const TConvertOutcome& outcome : AOutcomes)
    if (outcome.state == TConvertOutcome::Skipped) ++skipped;
  if (skipped == 0) return {};
  return QString::number(skipped) + " of the " + QString::number(AOutcomes.size()) +
         " selected files already exist in V9 format and were not converted again.";
}

QString ConvertSavedMessage(const QList<TConvertOutcome>& AOutcomes, const QString& AFolder) {
  QString lines;
  int converted = 0;
  for (int k = 0; k < AOutcomes.size(); ++k) {
    if (AOutcomes[k].state != TConvertOutcome::Converted) continue;
    ++converted;
    // The number is the file's place in the selection, not a running count. If files 1 and 3 of
    // three were converted, the heading says 2 and the lines are numbered 1 and 3.
    lines += "\r" + QString::number(k + 1) + " - " + QDir::toNativeSeparators(QDir(AFolder).filePath(
                                                          QFileInfo(AOutcomes[k].target).fileName()));
  }
  if (converted == 0) return {};
  return QString::number(converted) + " File(s) saved successfully to" + lines;
}

QString ConvertFailedMessage(const QList<TConvertOutcome>& AOutcomes) {
  QString lines;
  for (int k = 0; k < AOutcomes.size(); ++k)
    if (AOutcomes[k].state == TConvertOutcome::Failed)
      lines += "\r" + QString::number(k + 1) + " - " + AOutcomes[k].source + ": " + AOutcomes[k].reason;
  if (lines.isEmpty()) return {};
  return "The following file(s) were not converted:" + lines;
}

// ---- the wizard pages ----------------------------------------------------------------------------------

namespace {

bool IsConverter() { return WizardType == wtConvert; }
int Page() { return WizardConvertF ? WizardConvertF->pcConvert->currentIndex() : -1; }
void GoToPage(int APage) {
  if (WizardConvertF) WizardConvertF->pcConvert->setCurrentIndex(APage);
}
// The caption, with its ampersand, doubles as the wizard's state, so a changed button text has to
// be changed in these comparisons as well.
bool NextCaptionIs(const QString& ACaption) { return WizardF && WizardF->BtnNext->text() == ACaption; }
void SetNextCaption(const QString& ACaption) {
  if (WizardF) WizardF->BtnNext->setText(ACaption);
}

void ClearFileLists() {
  if (!WizardConvertF) return;
  WizardConvertF->lbFilesSelectedMin->clear();
  WizardConvertF->lbFilesSelectedFull->clear();
}

}  // namespace

// Sets Back and Next from the current page and selections, so it has to run again after each
// change to either. It does nothing until both the frame and the form exist.
void SetButtonsEnabled() {
  if (!WizardF || !WizardConvertF) return;
  const int page = Page();
  if (IsConverter()) {
    // The converter starts at page 1, the file list, so Back works only beyond it.
    WizardF->BtnBack->setEnabled(page > 1);
    const bool next = (page == 1 && WizardConvertF->lbFilesSelectedFull->count() > 0) ||
                      (page == 2 && !ConversionFolder.isEmpty()) || page == 3;
    WizardF->BtnNext->setEnabled(next);
    return;
  }
  // The school page is the first page of the uploads, so there is nothing to go back to.
  WizardF->BtnBack->setEnabled(page != TWizardConvertF::tsMultipleSchool);
  const int fileType = WizardConvertF->FileTypeIndex();
  const bool listed = WizardConvertF->lbFilesSelectedFull->count() > 0;
  const bool checked = WizardConvertF->GetSelectedFiles() > 0;
  bool condition = false;
  switch (page) {
    case TWizardConvertF::tsSelectFileTypeToUpload: condition = fileType >= 0; break;
    case TWizardConvertF::tsSelectFiles: condition = listed; break;
    case TWizardConvertF::tsMultipleSchool: condition = true; break;
    case TWizardConvertF::tsPublishTimetableFiles:
      // Type 0 uploads both kinds and needs a listed file as well as a checked row; type 1 needs
      // only a listed file, type 2 only a checked row.
      condition = fileType == 0 ? listed && checked : fileType == 1 ? listed : checked;
      break;
    default: break;
  }
  // Pages without a rule of their own, such as the group page, get Next only while its caption is
  // "&Upload".
  WizardF->BtnNext->setEnabled(condition || NextCaptionIs(QStringLiteral("&Upload")));
}

// Loads the current page with its texts and data, so it has to be called after the page has
// changed. Page numbers 1 and 2 in the converter are tsSelectFiles and tsSelectFolder.
void SetPanelsConvert() {
  if (!WizardF || !WizardConvertF) return;
  const int page = Page();
  QString title, task;
  bool setTitle = true;
  if (IsConverter()) {
    if (page == 1) {
      title = QStringLiteral("Select Files to Convert");
      task = QStringLiteral(
          "Select Student and Timetable Version 8 files (*.sofx, *.tdfx) to convert to Version 9 format (*.sof9, "
          "*.tdf9).");
    } else if (page == 2) {
      title = QStringLiteral("Select Folder");
      task = QStringLiteral(
          "Select folder to hold converted files. The default folder is the Timetable Project Folder specified in "
          "Configure Settings");
    }
  } else {
    switch (page) {
      case TWizardConvertF::tsSelectFileTypeToUpload:
        title = QStringLiteral("Select File Types to Upload");
        task = QStringLiteral(
            "Dazer Ovurududo files (.dof9) and/or Published Timetable files (.ptf9) can be uploaded to Vantrell.");
        break;
      case TWizardConvertF::tsSelectFiles:
        title = QStringLiteral("Select File");
        task = QStringLiteral("Select the Dazer Ovurududo file(s) to upload.");
        break;
      case TWizardConvertF::tsMultipleSchool:
        task = QStringLiteral("Upload data to the following school:");
        LoadMultipleSchool();
        break;
      case TWizardConvertF::tsPublishedTimetableGroup:
        title = QStringLiteral("Published Timetable Group");
        task = QStringLiteral(
            "When the Published Timetable file is uploaded it will be allocated to a Published Timetable Group.\r"
            "The name of the Published Timetable Group can be edited below.\r"
            "Note: There must be at least one Published Timetable in the Published Timetable Group before a Dazer "
            "Ovurududo file can be uploaded.");
        WizardConvertF->edtPublishedTimetableGroup->setText(GetPublishedTimetableGroup());
        PubishedTimeTableFillComboBox();
        WizardConvertF->chkSavePublishedfileforversion9DailyOrganiser->setVisible(WizardType ==
                                                                                 wtUploadPublishedTimetable);
        break;
      case TWizardConvertF::tsPublishTimetableFiles:
        // The heading labels are left as they are for this page; without this they would be
        // overwritten with empty texts.
        setTitle = false;
        WizardConvertF->lblPublishedTimetableFolder->setText(RegCore ? RegCore->fDOTimetableArchiveFolder : QString());
        ListSelectFiles();
        // Read after ListSelectFiles has run, and one less than the row count because row 0 is the
        // heading: 6 rows give "5 file(s)".
        WizardConvertF->lblSelectedFiles->setText(QString::number(WizardConvertF->asgSelectFilesRowCount() - 1) +
                                                  " file(s) were selectd.");
        break;
      default: break;
    }
  }
  if (setTitle) {
    WizardF->LblPageTitle->setText(title);
    WizardF->LblPageTask->setText(task);
  }
  WizardF->FitPageTask(500);
  SetButtonsEnabled();
}

// An empty path or one that is not an existing folder changes nothing, so the previous choice
// stays valid. The tooltip carries the whole path in case the field is too narrow for it.
void SelectConversionFolder(const QString& AFolder) {
  if (AFolder.isEmpty() || !QFileInfo(AFolder).isDir()) return;
  if (WizardF) WizardF->BtnNext->setEnabled(true);
  ConversionFolder = AFolder;
  if (WizardConvertF) {
    WizardConvertF->edtConversionFolder->setText(AFolder);
    WizardConvertF->edtConversionFolder->setToolTip(AFolder);
  }
}

void SelectFileToConvert() {
  if (!WizardConvertF) return;
  QStringList files;
  if (IsConverter())
    files = GetFilesF()->OpenDialogMultiSelect(FileTypeOpenDialog(SOTD8Convert), QStringLiteral("Select Files To Convert"),
                                                QString(), RegCore ? RegCore->GetDefaultFolder() : QString());
  else if (WizardType == wtUploadTDSDO)
    files = GetFilesF()->OpenDialogMultiSelect(FileTypeOpenDialog(DOBoth), QStringLiteral("Select Files To Upload to ZOR"),
                                                QString(), RegCore ? RegCore->GetDefaultFolder() : QString());
  else
    return;
  bool added = false;
  for (const QString& path : files) {
    bool listed = false;
    // Files accepted earlier in this loop are already in the list, so a path is caught whether it
    // repeats within one selection or from an earlier one.
    for (int i = 0; i < WizardConvertF->lbFilesSelectedFull->count(); ++i)
      if (WizardConvertF->lbFilesSelectedFull->item(i)->text() == path) listed = true;
    if (listed || !QFileInfo::exists(path)) continue;
    // The extension is checked first, and a file that fails it is not tested for being in use.
    if (!ConvertHooks().ValidExtension(path) || !ConvertHooks().FileNotInUse(path)) continue;
    WizardConvertF->AddFile(path);
    added = true;
  }
  if (added && WizardF) WizardF->BtnNext->setEnabled(true);
  SelectConversionFolder(RegCore ? RegCore->GetDefaultFolder() : QString());
}

namespace {

// The wizard keeps itself on top of the other windows; the notes a converted file brings are shown above
// it while the files are converted, not behind it where they cannot be seen or closed.
class TNotesAboveWizard {
public:
  TNotesAboveWizard() : notes(FrameHooks().NotesF()) {
    // Notes that are already open are left alone. Dropping the pointer also tells the destructor
    // that there is nothing to undo.
    if (!notes || notes->isVisible()) {
      notes = nullptr;
      return;
    }
    // Remembers whether the flag was there before, so that only a flag added here is taken away
    // again.
    onTop = notes->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (!onTop) notes->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  ~TNotesAboveWizard() {
    // Qt hides a window when its flags change, so the flag is left on while the notes are still
    // open.
    if (notes && !onTop && !notes->isVisible()) notes->setWindowFlag(Qt::WindowStaysOnTopHint, false);
  }
  TNotesAboveWizard(const TNotesAboveWizard&) = delete;
  TNotesAboveWizard& operator=(const TNotesAboveWizard&) = delete;

private:
  QDialog* notes = nullptr;
  bool onTop = false;
};

}  // namespace

// Runs the conversion and reports the results. An empty selection counts as success with no
// outcomes, so the user then sees only the question about closing.
void ConvertFile() {
  if (!WizardConvertF) return;
  ModalService::TBusyCursor busy;
  const TNotesAboveWizard notesAbove;
  // The tab is read before the conversion and handed back at the end, whether the run completed or
  // was aborted.
  const int tab = ConvertHooks().HomePageTab();
  if (WizardF) WizardF->BtnNext->setEnabled(false);
  const QStringList files = WizardConvertF->SelectedFiles();
  QList<TConvertOutcome> outcomes;
  const bool success = files.isEmpty() || ConvertFiles(files, ConversionFolder, outcomes);
  // The progress display is closed before the messages, which wait for the user.
  Progress().Close();
  if (const QString skipped = ConvertSkippedMessage(outcomes); !skipped.isEmpty()) ShowInfo(skipped);
  if (success) {
    if (const QString failed = ConvertFailedMessage(outcomes); !failed.isEmpty()) ShowError(failed);
    if (const QString saved = ConvertSavedMessage(outcomes, ConversionFolder); !saved.isEmpty()) ShowInfo(saved);
    if (ShowQuestion(QStringLiteral("File Conversion(s) completed. Close Wizard?"))) CloseWizard();
  } else {
    ShowInfo(QStringLiteral("File Conversion aborted."));
  }
  ConvertHooks().RestoreHomePage(tab);
}

// A click on Next either starts the work, when the caption is "&Convert" or "&Upload", or moves
// one page on. The caption therefore has to be right before the click.
void ConvertPageNext() {
  if (!WizardConvertF) return;
  if (NextCaptionIs(QStringLiteral("&Convert")) || NextCaptionIs(QStringLiteral("&Upload"))) {
    // The edited group name is stored before either upload is called; the converter has no such
    // name and leaves the setting alone.
    if (!IsConverter() && RegCore) RegCore->fZORPublishTimetableGroup = WizardConvertF->edtPublishedTimetableGroup->text();
    if (IsConverter())
      ConvertFile();
    else if (WizardType == wtUploadTDSDO)
      UploadFilesToVantrell();
    else if (WizardType == wtUploadPublishedTimetable)
      PublishedTimetableForVantrell();
  } else if (IsConverter()) {
    GoToPage(Page() + 1);
    if (Page() == TWizardConvertF::tsSelectFolder) {
      WizardConvertF->pnlPublishTimetableGroup->hide();
      WizardConvertF->pnlBrows->show();
      // The folder page is the converter's last step, so the next click starts the conversion and
      // does not turn the page.
      SetNextCaption(QStringLiteral("&Convert"));
      if (WizardF) WizardF->BtnBack->setEnabled(Page() > 1);
    }
  } else if (WizardType == wtUploadTDSDO) {
    const int fileType = WizardConvertF->FileTypeIndex();
    switch (Page()) {
      case TWizardConvertF::tsMultipleSchool:
        ChangeSchool();
        GoToPage(TWizardConvertF::tsSelectFileTypeToUpload);
        break;
      case TWizardConvertF::tsSelectFileTypeToUpload:
        // With no type chosen the index is -1, no branch fits and the page stays. The lists are
        // emptied so that files from an earlier visit are not uploaded by mistake.
        if (fileType == 0 || fileType == 1) {
          ClearFileLists();
          GoToPage(TWizardConvertF::tsSelectFiles);
        } else if (fileType == 2) {
          GoToPage(TWizardConvertF::tsPublishTimetableFiles);
        }
        break;
      case TWizardConvertF::tsSelectFiles:
        if (fileType == 0)
          GoToPage(TWizardConvertF::tsPublishTimetableFiles);
        else
          SettsPublishTimetableFiles();
        break;
      case TWizardConvertF::tsPublishTimetableFiles: SettsPublishTimetableFiles(); break;
      default: break;
    }
  } else if (WizardType == wtUploadPublishedTimetable && Page() == TWizardConvertF::tsMultipleSchool) {
    ChangeSchool();
    SettsPublishTimetableFiles();
  }
  SetPanelsConvert();
  SetButtonsEnabled();
}

// Uploads do not go back by page number, as their pages are not stacked in the order visited. For
// file type 0 the way back from the group page is 4, 5, 1, 0, 3; type 1 leaves out 5 and type 2
// leaves out 1.
void ConvertPageBack() {
  if (!WizardConvertF) return;
  const int page = Page();
  const int fileType = WizardConvertF->FileTypeIndex();
  if (IsConverter()) {
    if (page > 0) GoToPage(page - 1);
  } else if (page == TWizardConvertF::tsPublishedTimetableGroup) {
    if (WizardType == wtUploadPublishedTimetable) {
      GoToPage(TWizardConvertF::tsMultipleSchool);
    } else if (fileType == 0 || fileType == 2) {
      GoToPage(TWizardConvertF::tsPublishTimetableFiles);
    } else {
      ClearFileLists();
      GoToPage(TWizardConvertF::tsSelectFiles);
    }
  } else if (page == TWizardConvertF::tsPublishTimetableFiles) {
    if (WizardType == wtUploadTDSDO && fileType == 0) {
      ClearFileLists();
      GoToPage(TWizardConvertF::tsSelectFiles);
    } else if (WizardType == wtUploadTDSDO && fileType == 2) {
      GoToPage(TWizardConvertF::tsSelectFileTypeToUpload);
    }
  } else if (page == TWizardConvertF::tsSelectFileTypeToUpload) {
    GoToPage(TWizardConvertF::tsMultipleSchool);
  } else if (page == TWizardConvertF::tsSelectFiles && WizardType == wtUploadTDSDO) {
    GoToPage(TWizardConvertF::tsSelectFileTypeToUpload);
  }
  SetPanelsConvert();
  SetButtonsEnabled();
  // Without this, a caption of "&Convert" or "&Upload" would remain after going back, and the next
  // click would start the work from an earlier page.
  SetNextCaption(QStringLiteral("&Next >"));
}

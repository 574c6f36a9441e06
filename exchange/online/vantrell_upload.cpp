/*
 * Fills the pages of an upload wizard and runs the uploads that send published timetables and
 * daily organiser files to an online store. CreatePublishItems turns the selected files and ticked
 * grid rows into PublishItems; the two run functions walk that list, call the store through
 * TimetableDataStore and report on the form's progress panel. The file-level progress, step and
 * Uploading are shared by both runs, and each run sets step and progress before its first report.
 * UploadFilesToVantrell sends the list as SettsPublishTimetableFiles built it, while
 * PublishedTimetableForVantrell adds the file it has just published.
 */
#include "exchange/online/vantrell_upload.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <algorithm>
#include <exception>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/export/wizard_convert_form.h"
#include "exchange/export/wizard_convert_unit.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/online/json_helpers.h"
#include "exchange/online/timetable_data_store.h"
#include "exchange/publish/publish_timetable_form.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "timetable/model/misc_td.h"
#include "ui/grid/list_methods.h"

namespace {

int progress = 0;
int step = 0;
QStringList ListFiles;
QString Uploading;     // the file whose upload is under way, for the failure message
bool Running = false;  // an upload run is under way

const QString kNoPermission = QStringLiteral("You do not have permission to upload file(s)");

// Form and Store hand out global pointers that can be null, so the entry points test them once and
// the helpers below mostly dereference without asking again.
TWizardConvertF* Form() { return WizardConvertF; }
TTimetableDataStore* Store() { return TimetableDataStore; }
QString GroupSetting() { return RegCore ? RegCore->fZORPublishTimetableGroup : QString(); }

void Pause(int AMilliseconds) {
  // An empty function is skipped, because calling an empty std::function throws
  // std::bad_function_call.
  if (VantrellPause()) VantrellPause()(AMilliseconds);
}

void ShowProgressPanel(int AHeight) {
  if (!Form()) return;
  Form()->pnlProgress->setFixedHeight(AHeight);
  Form()->pnlProgress->show();
}

void HideProgressPanel() {
  if (Form()) Form()->pnlProgress->hide();
}

void EnableNext(bool AEnabled) {
  if (WizardF) WizardF->BtnNext->setEnabled(AEnabled);
}

// Puts text and percentage on the form, then lets Qt repaint while holding back clicks and keys,
// so the user cannot start something else in the middle of a run. The percentage is clamped to
// 0..100, and each message costs a pause of 300 ms, so extra messages lengthen a run.
void UpdateMessage(const QString& AMessasge, int APercent, bool AError) {
  if (TWizardConvertF* form = Form()) {
    form->pbStatus->setValue(qBound(0, APercent, 100));
    form->lblStatus->setText(AMessasge);
    form->pbStatus->setProperty("state", AError ? "error" : "normal");
    form->pbStatus->setStyleSheet(AError ? QStringLiteral("QProgressBar::chunk { background-color: #c0392b; }")
                                         : QString());
  }
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (WizardF && WizardF->isVisible()) WizardF->raise();
  Pause(300);
}

void Report(const QString& AText) { UpdateMessage(AText, progress, false); }

void incProgress() { progress = qMin(100, progress + step); }

// After a failed request: the store's report, and the wizard closed. True when it fired; the caller then
// stops, as nothing after a failed read can go right.
bool CheckIfErrorOccure() {
  TTimetableDataStore* store = Store();
  if (!store || !store->IfHasError()) return false;
  Progress().Close();
  ConvertHooks().RestoreHomePage(-1);
  // The report is read from the store before CloseWizard runs, so it does not depend on the store
  // outliving the wizard.
  ShowError(store->fErrorMessageMoreDetails + "\r" + QString(42, QLatin1Char('=')) + "\r" +
            "An error occurred with the uploading at this point. Please try uploading this file again.");
  WizardType = wtNil;
  CloseWizard();
  return true;
}

// Yes closes the wizard; No leaves it open with the progress panel hidden and the focus back on
// the frame. Callers return straight after this, as the wizard may be closing.
void CloseForm(const QString& AQuestion) {
  if (ShowQuestion(AQuestion)) {
    WizardType = wtNil;
    CloseWizard();
    return;
  }
  HideProgressPanel();
  if (WizardF) WizardF->setFocus();
}

QString NameOf(const QString& APath) { return QFileInfo(APath).fileName(); }

// ---- the item list ----------------------------------------------------------------------------------

void AddDailyOrganiserFiles() {
  for (const QString& path : Form()->SelectedFiles()) PublishItems->Add(path);
}

void AddPublishTimetableFiles() {
  const QString folder = RegCore ? RegCore->fDOTimetableArchiveFolder : QString();
  const QTableWidget* grid = Form()->asgSelectFiles;
  // ListSelectFiles leaves a single column when it found no files, so fewer than four columns
  // means there is nothing to tick. Row 0 holds the headings, column 1 the file name and column 3
  // the tick box.
  if (grid->columnCount() < 4) return;
  for (int r = 1; r < grid->rowCount(); ++r) {
    const QTableWidgetItem* box = grid->item(r, 3);
    const QTableWidgetItem* name = grid->item(r, 1);
    if (box && name && box->checkState() == Qt::Checked) PublishItems->Add(folder + "/" + name->text());
  }
}

void CreatePublishItems() {
  UpdateMessage(QStringLiteral("Create DataStore Publish Items"), 0, false);
  // The list is rebuilt from nothing, so coming back to this page does not add the same files
  // twice. Type 0 takes both kinds, 1 the daily files and 2 the timetables; another index leaves
  // the list empty.
  PublishItems->Clear();
  switch (Form()->FileTypeIndex()) {
    case 0:
      AddDailyOrganiserFiles();
      AddPublishTimetableFiles();
      break;
    case 1: AddDailyOrganiserFiles(); break;
    case 2: AddPublishTimetableFiles(); break;
    default: break;
  }
  Form()->pnlReport->setFixedHeight(WizardType == wtUploadTDSDO ? 70 : 0);
  // The counts are read for the labels only after this call, the same order as in
  // ShowUploadReport.
  PublishItems->CheckUploadFilesStatus();
  Form()->lblTotalFilesUploading->setText("Total File(s) uploading (" + QString::number(PublishItems->fTotalFiles) + ")");
  Form()->lblTotlaSize->setText(ConvertBytes(PublishItems->GetTotalSize()));
  Form()->lblRemainingFilesToUpload->setText("Remaining file(s) to upload (" +
                                             QString::number(PublishItems->fTotalFiles) + ")");
}

void UploadFilesStatus() {
  CreatePublishItems();
  const qint64 total = PublishItems->GetTotalSize();
  Form()->lblTotlaSize->setText(ConvertBytes(total));
  Form()->lblTotalLeft->setText(ConvertBytes(total));
  // This label takes the plain byte count, while the two above show the size as ConvertBytes words
  // it.
  Form()->lblTotal->setText(QString::number(total));
  Form()->pnlReport->show();
}

void ShowUploadReport() {
  PublishItems->CheckUploadFilesStatus();
  Form()->lblRemainingFilesToUpload->setText(
      PublishItems->fTotalFilesLeft == 0
          ? QStringLiteral("Remaining file(s) to upload")
          : "Remaining file(s) to upload (" + QString::number(PublishItems->fTotalFilesLeft) + ")");
  Form()->lblTotalLeft->setText(ConvertBytes(PublishItems->fTotalSizeLeft));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- the runs ---------------------------------------------------------------------------------------

bool ArchiveGroupID() {
  TTimetableDataStore* store = Store();
  const QString name = GroupSetting();
  Report(QStringLiteral("Get Published Timetable Group ..."));
  store->PublishedGroups();
  // The group is created only when the first read left its id at -1 and the creating call
  // succeeds; the groups are then read again to pick up the new id. If the id is still -1 the
  // caller stops, since it has no group to upload to.
  if (store->fArchiveGroupID == -1 && store->PublishedGroups(name)) {
    incProgress();
    Report("Create Published Timetable Group " + name + " ...");
    store->PublishedGroups();
  }
  incProgress();
  Report("Select Published Timetable Group " + name + " ...");
  return store->fArchiveGroupID != -1;
}

// None and Replace let the timetable run go on; Declined ends it before anything is uploaded.
enum class TSameDate { None, Declined, Replace };

// Which timetable items have an archive of the same start date, and whether the user lets them be replaced.
// The archives found in the current group are marked; they are deleted only once their successor is
// uploaded and registered, so that a failed upload leaves the old timetable in place.
TSameDate CheckSamePublishTimetableDate(bool& AReplaceLast) {
  TTimetableDataStore* store = Store();
  incProgress();
  Report(QStringLiteral("Get Archived Timetables Folder..."));
  store->Archives();
  bool found = false;
  for (const auto& item : PublishItems->fPublishTimetableItems) {
    const int id = store->IsSamePublishTimetable(NameOf(item->fName));
    // An id of -1 means no archive of that start date, and the item is left unmarked.
    if (id == -1) continue;
    found = store->fPublishTimetableGroup.isEmpty();
    item->fisExistsInDataStore = found;
    item->fFileId = id;
  }
  if (!found) return TSameDate::None;
  if (!ShowQuestionNo(QStringLiteral("A published timetable file for this date already exists.  It will be removed "
                                     "when this file is uploaded.\rContinue with upload?")))
    return TSameDate::Declined;
  AReplaceLast = false;
  for (const auto& item : PublishItems->fPublishTimetableItems)
    if (item->fFileId != -1) AReplaceLast = item->fisExistsInDataStore;
  Pause(5000);
  Progress().Close();
  return TSameDate::Replace;
}

// Sends the timetables one by one: upload, archive record, then removal of the file replaced. The
// first failure returns false and leaves later items untried. With no items the loop does not run
// and the result is false, which in an upload of both kinds also skips the daily files.
bool PublishedTimetableFiles() {
  TTimetableDataStore* store = Store();
  const int n = int(PublishItems->fPublishTimetableItems.size());
  // For one file the step is 100 / 5 + 2 = 22, and the bar goes 22, 44, 66, 88 and then 100, as
  // incProgress cuts 110 down. Creating a group adds one more step, which the same cap absorbs.
  step = ProgressStep(n);
  progress = step;
  Report(QStringLiteral("Get ZOR File structure..."));
  Pause(100);
  if (!store->SystemIOFiles()) {
    ShowError(kNoPermission);
    return false;
  }
  incProgress();
  Report(QStringLiteral("Get Published Timetables Folder..."));
  store->PublishedTimetablesFolder();
  bool replacing = false;
  if (CheckSamePublishTimetableDate(replacing) == TSameDate::Declined) return false;
  Pause(5000);
  if (!ArchiveGroupID()) return false;
  bool result = false;
  for (const auto& item : PublishItems->fPublishTimetableItems) {
    if (replacing) Pause(10000);
    incProgress();
    const QString name = NameOf(item->fName);
    Uploading = name;
    Report("Uploading " + name + " File...");
    // A new name whenever a file of this start date is still in the store.
    const bool rename = replacing || item->fFileId != -1;
    Pause(10000);
    if (!store->UploadPublishedTimetableFile(item->fName, rename)) {
      item->fisPublished = false;
      return false;
    }
    // The archive record is made only for a file that has arrived, and its outcome decides whether
    // the item counts as published.
    result = store->TimetableArchiveTD(name);
    item->fisPublished = result;
    if (!result) return false;
    // The replaced file goes last, after upload and record have both succeeded. The conditions are
    // tested left to right, so DeleteFile is called only for an item marked as existing with a
    // real id, and the mark is cleared only when the deletion worked.
    if (item->fisExistsInDataStore && item->fFileId != -1 && store->DeleteFile(item->fFileId))
      item->fisExistsInDataStore = false;
    Pause(1000);
  }
  return result;
}

// Daily files need a folder, the store's file list, an archive in the chosen group and the group's
// id, checked in that order before the first upload. Unlike the timetable run, a file that fails
// is marked unpublished and the loop goes on with the next one.
bool PublishedDailyOrganiserFile() {
  TTimetableDataStore* store = Store();
  const ModalService::TBusyCursor busy;
  const int n = int(PublishItems->fPublishDailyOrganiserItems.size());
  step = ProgressStep(n);
  progress = step;
  incProgress();
  Report(QStringLiteral("Get Published DailyOrganiser Folder..."));
  if (!store->DailyOrganiserFolder()) {
    ShowError(QStringLiteral("Could not Get Published DailyOrganiser Folder"));
    return false;
  }
  incProgress();
  Report(QStringLiteral("Get ZOR File structure..."));
  if (!store->SystemIOFiles()) {
    ShowError(QStringLiteral("You do not have permission to uplad file(s)"));
    return false;
  }
  // The store registers a new archive a while after it is sent: look four times.
  for (int pass = 0; pass < 4; ++pass) {
    Pause(5000);
    store->Archives();
    if (!store->IsTimetableFileExistsInArchives(GroupSetting())) {
      ShowError(QStringLiteral(
          "There are no published timetables in this Published Timetable Group.  So the Dazer Ovurududo was not "
          "uploaded.\r\rPlease upload a published timetable file to this group or choose another group before "
          "trying to upload again."));
      return false;
    }
  }
  if (!ArchiveGroupID()) return false;
  bool result = false;
  for (const auto& item : PublishItems->fPublishDailyOrganiserItems) {
    const QString name = NameOf(item->fName);
    Uploading = name;
    Report("Upload " + name + " File...");
    result = store->UploadDailyOrganiserFile(item->fName);
    if (!result) {
      item->fisPublished = false;
      continue;
    }
    incProgress();
    Report(QStringLiteral("Linked Dazer Ovurududo to Calendars ..."));
    store->Calendars(name);
    incProgress();
    // Calendars has just looked for the file's calendar; -1 means none was found, and only then is
    // one created.
    if (store->fCalendarID == -1) store->DailyOrganiserCalendars(item->fName);
    item->fisPublished = true;
    ShowUploadReport();
  }
  return result;
}

// Two paths a and b become "1- a", a blank line and "2- b"; the numbering starts at 1.
QString NumberedList(const QStringList& APaths) {
  QStringList entries;
  for (int i = 0; i < APaths.size(); ++i) entries << QString::number(i + 1) + "- " + APaths[i];
  return entries.join(QStringLiteral("\r\r"));
}

void ShowUploadFailure() {
  ShowInfo("An error occurred with the uploading of " + Uploading +
           ". The file may be being used by another application. Uploading aborted at this point. Please try "
           "uploading this file again.");
}

// Marks a run as under way for the life of the object, so every return and exception clears the
// flag. The pauses process events while a run is in progress, and the flag keeps an entry point
// reached that way from starting a second run. Copying is forbidden because a copy's destructor
// would clear the flag too early.
struct TRunGuard {
  TRunGuard() { Running = true; }
  ~TRunGuard() { Running = false; }
  TRunGuard(const TRunGuard&) = delete;
  TRunGuard& operator=(const TRunGuard&) = delete;
};

// Alternates short rounds of event handling with sleeps of at most 20 ms, so the window keeps
// painting without a busy loop. The last sleep is cut to the time left. Zero returns at once; -1
// must not be passed, as QDeadlineTimer takes it as never expiring.
void DefaultPause(int AMilliseconds) {
  const QDeadlineTimer deadline(AMilliseconds);
  while (!deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QThread::msleep(qMin<qint64>(20, qMax<qint64>(0, deadline.remainingTime())));
  }
}

}  // namespace

// Returns a reference to one function-local object, so assigning to the result replaces the pause
// for all later calls.
std::function<void(int)>& VantrellPause() {
  static std::function<void(int)> pause = DefaultPause;
  return pause;
}

// Integer division: 1 file gives 100 / 5 + 2 = 22, 3 files give 100 / 7 + 2 = 16, and 0 files give
// 27.
int ProgressStep(int ACount) { return 100 / (ACount + 4) + 2; }

void AddRecentFiles(QStringList& AList, const QString& AName) {
  // In 230102090000_230105_A.ptf9 the first 12 characters are the publish stamp, position 12 is
  // the underscore and positions 13 to 18 are the start date 230105. Stamps have a fixed width, so
  // comparing them as text also compares them in time.
  const QString date = AName.mid(13, 6);
  const QString stamp = AName.left(12);
  for (int i = 0; i < AList.size(); ++i) {
    if (AList[i].mid(13, 6) == date && AList[i].left(12) < stamp) {
      AList.removeAt(i);
      break;
    }
  }
  // lower_bound needs a sorted list; removing an entry keeps the order and inserting here restores
  // it, so a list that starts empty stays sorted.
  const auto at = std::lower_bound(AList.begin(), AList.end(), AName);
  AList.insert(at, AName);
}

// ---- the pages ---------------------------------------------------------------------------------------

void LoadMultipleSchool() {
  TTimetableDataStore* store = Store();
  TWizardConvertF* form = Form();
  if (!store || !form) return;
  // Filling the list and setting check states would otherwise emit change signals as if the user
  // had ticked a school.
  const QSignalBlocker block(form->chkListBoxSchools);
  form->chkListBoxSchools->clear();
  if (!store->IsConnected()) return;
  const TIdNameMap schools = store->Schools();
  // Each read is checked before its result is used; on a failure the wizard has been closed and
  // the page must not be filled further.
  if (CheckIfErrorOccure()) return;
  const QPair<int, QString> current = store->CurrentSchool();
  if (CheckIfErrorOccure()) return;
  for (const QString& name : schools) {
    auto* item = new QListWidgetItem(name, form->chkListBoxSchools);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // The school to change to starts as the current one, so ChangeSchool sends nothing unless the
  // user ticks another.
  store->fChangeCurrentSchoolID = current.first;
  const QList<QListWidgetItem*> found = form->chkListBoxSchools->findItems(current.second, Qt::MatchExactly);
  if (!current.second.isEmpty() && !found.isEmpty()) {
    form->chkListBoxSchools->setCurrentItem(found.first());
    found.first()->setCheckState(Qt::Checked);
    form->lblCurrentSchool->setText("Current school is :  " + current.second);
  }
}

void SchoolTicked(int ARow) {
  TTimetableDataStore* store = Store();
  TWizardConvertF* form = Form();
  if (!store || !form || ARow < 0 || ARow >= form->chkListBoxSchools->count()) return;
  // The loop sets every check state itself; without the blocker each change would signal again and
  // could lead back here.
  const QSignalBlocker block(form->chkListBoxSchools);
  for (int i = 0; i < form->chkListBoxSchools->count(); ++i)
    form->chkListBoxSchools->item(i)->setCheckState(i == ARow ? Qt::Checked : Qt::Unchecked);
  const QString name = form->chkListBoxSchools->item(ARow)->text();
  store->fChangeCurrentSchoolID = TTimetableDataStore::FindItemId(name, store->fSchoolsList);
  form->lblCurrentSchool->setText("Current school is :  " + name);
}

void ChangeSchool() {
  TTimetableDataStore* store = Store();
  // Equal ids mean there is nothing to change, and no request is sent.
  if (!store || store->fChangeCurrentSchoolID == store->fCurrentSchoolItem.first) return;
  store->CurrentSchool(store->fChangeCurrentSchoolID);
  CheckIfErrorOccure();
}

QString GetPublishedTimetableGroup() {
  if (!RegCore) return {};
  QString group = RegCore->fZORPublishTimetableGroup;
  if (group.isEmpty()) {
    // With no group saved, the last part of the archive folder names it: "C:\Data\Main\" becomes
    // "C:/Data/Main/", loses its end slash and yields "Main". A path without a slash is taken
    // whole, as lastIndexOf gives -1 and mid starts at 0. The placeholder text counts as no
    // folder. The result is stored, so the next call finds it.
    QString folder = RegCore->fDOTimetableArchiveFolder;
    if (folder == QLatin1String("No path specified")) folder.clear();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    group = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
  }
  RegCore->fZORPublishTimetableGroup = group;
  return group;
}

void PubishedTimeTableFillComboBox() {
  TTimetableDataStore* store = Store();
  TWizardConvertF* form = Form();
  if (!store || !form) return;
  form->cbbPublishedTimetableGroup->clear();
  for (const QString& name : store->PublishedGroups()) form->cbbPublishedTimetableGroup->addItem(name);
  form->cbbPublishedTimetableGroup->hide();
  form->cbbPublishedTimetableGroup->setFixedHeight(form->btnShowPublishedTimetableGroup->sizeHint().height());
}

void ListSelectFiles() {
  TWizardConvertF* form = Form();
  if (!form) return;
  QTableWidget* grid = form->asgSelectFiles;
  const QSignalBlocker block(grid);
  grid->clear();
  grid->setRowCount(1);
  grid->setColumnCount(4);
  const char* headings[4] = {"No", "Published Timetable File", "Size", "Selected"};
  for (int c = 0; c < 4; ++c) grid->setItem(0, c, new QTableWidgetItem(QString::fromLatin1(headings[c])));
  ListFiles.clear();
  const QString folder = RegCore ? RegCore->fDOTimetableArchiveFolder : QString();
  if (!folder.isEmpty())
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.ptf9")}, QDir::Files, QDir::Unsorted))
      AddRecentFiles(ListFiles, name);
  if (ListFiles.isEmpty()) {
    // The grid shrinks to one cell with a notice; AddPublishTimetableFiles recognises this state
    // by the column count.
    grid->clear();
    grid->setColumnCount(1);
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("No publish file(s) listed.")));
  } else {
    grid->setRowCount(int(ListFiles.size()) + 1);
    for (int i = 0; i < ListFiles.size(); ++i) {
      const int row = i + 1;
      grid->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
      grid->setItem(row, 1, new QTableWidgetItem(ListFiles[i]));
      grid->setItem(row, 2, new QTableWidgetItem(ConvertBytes(QFileInfo(QDir(folder).filePath(ListFiles[i])).size())));
      auto* box = new QTableWidgetItem;
      box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      box->setCheckState(Qt::Checked);
      box->setTextAlignment(Qt::AlignCenter);
      grid->setItem(row, 3, box);
      // Leaving out the selectable and editable flags keeps the text cells read-only, so the names
      // later read back from column 1 are those found in the folder.
      for (int c = 0; c < 3; ++c) grid->item(row, c)->setFlags(Qt::ItemIsEnabled);
    }
  }
  for (int c = 0; c < grid->columnCount(); ++c) grid->item(0, c)->setFlags(Qt::ItemIsEnabled);
  grid->resizeColumnsToContents();
}

void SettsPublishTimetableFiles() {
  if (!Form() || !PublishItems) return;
  UploadFilesStatus();
  Form()->pcConvert->setCurrentIndex(TWizardConvertF::tsPublishedTimetableGroup);
  if (WizardF) WizardF->BtnNext->setText(QStringLiteral("&Upload"));
}

void UploadFilesToVantrell() {
  TTimetableDataStore* store = Store();
  // A second call during a run returns here without touching the form or the store.
  if (!store || !PublishItems || !Form() || Running) return;
  const TRunGuard guard;
  ShowProgressPanel(40);
  const ModalService::TBusyCursor busy;
  const int tab = ConvertHooks().HomePageTab();
  EnableNext(false);
  PubTimetable = nullptr;
  // Cleared so that a failure message cannot name a file from an earlier run.
  Uploading.clear();
  try {
    // The store's files are read before the name check, so that a clash among the daily files
    // stops everything before the first upload.
    if (!store->SystemIOFiles()) {
      ShowError(kNoPermission);
    } else if (const QStringList existing = store->IsFilesExists(PublishItems->DailyOrganiserFiles());
               !existing.isEmpty()) {
      ShowError(QStringLiteral("Dazer Ovurududo file(s) with the same name already exist in Vantrell.\r\rClose the "
                               "upload wizard, rename the following file(s) then upload again.\r\r") +
                NumberedList(existing));
      // The user is taken back to the file selection, and the button caption returns to match that
      // page.
      Form()->pcConvert->setCurrentIndex(TWizardConvertF::tsSelectFiles);
      if (WizardF) WizardF->BtnNext->setText(QStringLiteral("&Next >"));
      HideProgressPanel();
    } else {
      bool result = false;
      switch (Form()->FileTypeIndex()) {
        case 0:
          result = PublishedTimetableFiles();
          Pause(2000);
          // Daily files follow only when the timetables went through.
          if (result) PublishedDailyOrganiserFile();
          break;
        case 1: result = PublishedDailyOrganiserFile(); break;
        case 2: result = PublishedTimetableFiles(); break;
        default: break;
      }
      // Copied before the question, because a Yes closes the wizard before the text is checked
      // below.
      const QString answer = store->fErrorMessage;
      bool closed = false;
      if (result) {
        if (ShowQuestion(QStringLiteral("Your files are being uploaded and prepared for use in\rVantrell.\r\rWhen "
                                        "this process is complete you will be sent an email.\r\rClose the Upload to "
                                        "Vantrell Wizard?"))) {
          CloseWizard();
          closed = true;
        } else {
          HideProgressPanel();
        }
      }
      // The response is checked in either case; closed only prevents a second CloseWizard.
      if (CheckResponseError(answer) && !closed) CloseWizard();
    }
  } catch (const std::exception&) {
    ShowUploadFailure();
  }
  Progress().Close();
  ConvertHooks().RestoreHomePage(tab);
}

// Publishes the open timetable to a file, uploads it, then saves the project. Each early end asks
// whether to close the wizard, except an exception, which shows its message and hides the panel.
void PublishedTimetableForVantrell() {
  TTimetableDataStore* store = Store();
  if (!store || !PublishItems || !Form() || Running || !Project) return;
  const TRunGuard guard;
  ShowProgressPanel(40);
  const ModalService::TBusyCursor busy;
  EnableNext(false);
  if ((Project->fDataHasChangedTD || IfListsTDChanged()) &&
      !ShowQuestion(QStringLiteral(
          "Before publishing your timetable to Dazer Ovurududo, you must first save. Do you want to save now?"))) {
    CloseForm(QStringLiteral("Published timetable file aborted. Close Wizard?"));
    return;
  }
  // Cleared first, so that a pointer found after PublishTimetable comes from this call and null
  // means no file was made.
  PubTimetable = nullptr;
  PublishTimetableForm()->PublishTimetable();
  if (!PubTimetable) {
    UpdateMessage(QStringLiteral("No published timetable file was created..."), 100, true);
    CloseForm(QStringLiteral("Close Wizard?"));
    return;
  }
  Uploading = NameOf(PubTimetable->fPublishedTimetableFilePath);
  PublishItems->Add(PubTimetable->fPublishedTimetableFilePath);
  bool result = false;
  try {
    result = PublishedTimetableFiles();
  } catch (const std::exception&) {
    ShowUploadFailure();
    HideProgressPanel();
    return;
  }
  if (!result) {
    CloseForm(store->fErrorMessageMoreDetails + ". Close Wizard?");
    return;
  }
  // Reached only after a successful upload. A project without a path is not saved, and the backup
  // is made only when the save succeeded.
  const QString path = Project->GetFileTD();
  if (!path.isEmpty() && TSaveTDControl::SaveData(path)) FrameHooks().BackupSavedTDFile(path);
  MainList();
  // Unless the box is ticked, the local published files are deleted, which is possible now that
  // the store holds them.
  if (!Form()->chkSavePublishedfileforversion9DailyOrganiser->isChecked())
    for (const QString& file : PublishItems->PublishTimetableFiles()) QFile::remove(file);
  CloseForm("Your current timetable is being published to Vantrell. It will start on " +
            store->fStartDate.date().toString(Platform::ShortDateFormat()) + "\r\r" +
            "When this process is complete you will be sent an email." + "\r\r" +
            "Close the Upload to Vantrell Wizard?");
}

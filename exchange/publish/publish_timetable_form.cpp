/*
 * Publishes the current timetable as a dated copy into the folders of up to two readers and
 * records the publication. PublishTimetable does the work: it picks a start date, lets
 * ChooseFolder settle a path per reader, shows the form itself only when started with
 * GlobalBoolean set, then writes, reports and records. An empty path means "no copy for this
 * reader" throughout, and WriteCopy empties a path when saving fails, so the later steps read the
 * paths to learn what happened. The single form instance is created on first request and kept
 * until it is freed.
 */
#include "exchange/publish/publish_timetable_form.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/export/wizard_convert_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/publish/published_names.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "timetable/model/misc_td.h"

// Null until PublishTimetable has added a record, then points at that record in the published
// list; it is not deleted here.
TPublishedTimetable* PubTimetable = nullptr;

namespace {

TPublishTimetableForm* Instance = nullptr;

const QString kNoPath = QStringLiteral("No path specified");

// The clock function replaces the system time when one is set, which makes dates and file names
// predictable.
QDateTime Now() { return PublishClock() ? PublishClock()() : QDateTime::currentDateTime(); }

bool IsFolder(const QString& APath) { return !APath.isEmpty() && QFileInfo(APath).isDir(); }

// The wizard for Vantrell publishes only the Dazer Ovurududo copy and asks nothing.
bool WizardMode() { return WizardType == wtUploadPublishedTimetable && WizardConvertF; }

// False as well when the wizard form or its check box does not exist.
bool WizardSaveForVersion9() {
  return WizardConvertF && WizardConvertF->chkSavePublishedfileforversion9DailyOrganiser &&
         WizardConvertF->chkSavePublishedfileforversion9DailyOrganiser->isChecked();
}

// The folders of one reader: the current setting and where this file was published last.
struct TReaderFolders {
  QString current, previous;
  const char* reader;  // "Dazer Ovurududo" or "Corvelle"
  const char* readersFiles;
};

// Folder is also the answer when the path came out empty; Cancel alone ends the whole run.
enum class TChoice { Folder, Cancel };

// Steps 5 and 6: the folder to publish to for one reader, empty when none; Cancel stops the run.
TChoice ChooseFolder(TPublishTimetableForm& AForm, const TReaderFolders& AFolders, bool AShowDayMessage,
                     QString& APath) {
  // Cleared first, so the early returns leave the caller with an empty path.
  APath.clear();
  const bool previousExists = IsFolder(AFolders.previous);
  const bool currentExists = IsFolder(AFolders.current);
  if (!previousExists && !currentExists) return TChoice::Folder;
  // The previous folder is taken when it exists and a current setting is present, even if that
  // setting's folder is gone. With an empty current setting the result is empty although the
  // previous folder exists. When both exist and differ, the question below overrides this choice.
  QString chosen = previousExists && !AFolders.current.isEmpty() ? AFolders.previous : AFolders.current;
  if (AFolders.current != AFolders.previous && previousExists && currentExists) {
    const QString question =
        QStringList{QStringLiteral("The current Published Timetable Folder for %1 is different to a previously used "
                                   "folder for this file.")
                        .arg(QString::fromLatin1(AFolders.reader)),
                    QString(), QStringLiteral("Current Folder: ") + AFolders.current, QString(),
                    QStringLiteral("Previous Folder: ") + AFolders.previous, QString(),
                    QStringLiteral("       Yes - Use the current folder."),
                    QStringLiteral("       No - Use the previous folder."),
                    QStringLiteral("       Cancel - Do not publish timetable.")}
            .join('\r');
    const int answer = ShowQuestionWithCancel(question);
    // Anything but Yes or No counts as Cancel, so dismissing the question cannot publish by
    // accident.
    if (answer != mrYes && answer != mrNo) return TChoice::Cancel;
    chosen = answer == mrYes ? AFolders.current : AFolders.previous;
  }
  if (chosen == kNoPath) chosen.clear();
  // A folder whose published files have another day structure is dropped, which leaves this reader
  // without a copy but does not stop the run. AShowDayMessage decides whether the user is told.
  if (!chosen.isEmpty() && !AForm.ValidateDays(chosen)) {
    if (AShowDayMessage)
      ShowInfo(QStringLiteral("The Published Timetable Folder for %1 contains published files with a different day "
                              "structure to the file you are trying to publish.  Publishing to the current location "
                              "will make existing %2 files inoperable.")
                   .arg(QString::fromLatin1(AFolders.reader), QString::fromLatin1(AFolders.readersFiles)) +
               "\r\r" + QString::fromLatin1(kPublishGoToNewLocation));
    chosen.clear();
  }
  APath = chosen;
  return TChoice::Folder;
}

// A copy the writer could not make counts as an unusable folder: the writer has said why.
void WriteCopy(QString& APath, const QString& AFileName) {
  if (APath.isEmpty()) return;
  // APath is the caller's variable; emptying it keeps the failed folder out of the report, the
  // remembered defaults and the record.
  if (!TSaveTDControl::SaveData(QDir(APath).filePath(AFileName))) APath.clear();
}

}  // namespace

// Returns a reference, so assigning to the result installs a clock; an empty function means system
// time.
std::function<QDateTime()>& PublishClock() {
  static std::function<QDateTime()> clock;
  return clock;
}

TPublishTimetableForm::TPublishTimetableForm(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("TPublishTimetableForm"));
  setWindowTitle(QStringLiteral("Publish Timetable"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  auto* dateBox = new QGroupBox(QStringLiteral("Timetable Start Date"), this);
  mcStartDate = new QCalendarWidget(dateBox);
  mcStartDate->setObjectName(QStringLiteral("mcStartDate"));
  (new QVBoxLayout(dateBox))->addWidget(mcStartDate);
  auto* commentBox = new QGroupBox(QStringLiteral("Publish Comment"), this);
  mmoComment = new QPlainTextEdit(commentBox);
  mmoComment->setObjectName(QStringLiteral("mmoComment"));
  (new QVBoxLayout(commentBox))->addWidget(mmoComment);
  auto* buttons = new QHBoxLayout;
  btnPublish = new QPushButton(QStringLiteral("&OK"), this);
  btnPublish->setObjectName(QStringLiteral("btnPublish"));
  btnPublish->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addStretch();
  buttons->addWidget(btnPublish);
  buttons->addWidget(btnCancel);
  layout->addWidget(dateBox);
  layout->addWidget(commentBox);
  layout->addLayout(buttons);
  // The buttons only close the dialog; publishing goes on in PublishTimetable after ExecForm
  // returns.
  connect(btnPublish, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TPublishTimetableForm::showEvent(QShowEvent* AEvent) {
  QDialog::showEvent(AEvent);
  raise();
  activateWindow();
  // The form is reused, so focus is put back on the calendar at each showing.
  mcStartDate->setFocus();
}

void TPublishTimetableForm::PublishTimetable() {
  ModalService::TBusyCursor busy;
  if (!MiscTD || !Project) return;
  const bool wizard = WizardMode();
  // Copied at the start, so the choice between asking and publishing directly stays the same for
  // the whole run.
  const bool fromHistory = GlobalBoolean;
  // Start date.
  const QDate today = Now().date();
  mcStartDate->setSelectedDate(today);
  const QDateTime doStart = MiscTD->GetDOStartDate();
  // With today 4 March, a stored start of 10 March is kept, while 1 March gives way to today
  // unless the run comes from the history.
  if (doStart.isValid() && (fromHistory || doStart.date() > today)) mcStartDate->setSelectedDate(doStart.date());
  // Folders.
  TReaderFolders doFolders{RegCore->fDOTimetableArchiveFolder, MiscTD->fDefaultDOArchivePath, "Dazer Ovurududo",
                           "Dazer Ovurududo"};
  TReaderFolders qvFolders{RegCore->GetQVDataFolder(), MiscTD->fDefaultQVArchivePath, "Corvelle", "Corvelle"};
  if (wizard && !WizardSaveForVersion9()) {
    const QString fallback = RegCore->GetDefaultFolder();
    // Only empty folders are filled, and the current Corvelle folder is not among them, so that
    // reader stays off when it has no setting.
    for (QString* folder : {&doFolders.previous, &qvFolders.previous, &doFolders.current})
      if (folder->isEmpty()) *folder = fallback;
  }
  // Looks at the current folders alone: an existing previous folder is not enough to go on, but
  // one usable current folder is.
  if (!IsFolder(doFolders.current) && !IsFolder(qvFolders.current)) {
    ShowInfo(QString::fromLatin1(kPublishNoFolders) + "\r\r" + QString::fromLatin1(kPublishGoToLocations));
    return;
  }
  QString doPublishPath, qvPublishPath;
  // Both choices are made before the form is shown and before a file is written, so cancelling the
  // second leaves nothing from the first.
  if (ChooseFolder(*this, doFolders, true, doPublishPath) == TChoice::Cancel) return;
  if (ChooseFolder(*this, qvFolders, !wizard, qvPublishPath) == TChoice::Cancel) return;
  if (doPublishPath.isEmpty() && qvPublishPath.isEmpty()) return;
  if (fromHistory && ModalService::ExecForm(*this) != mrOk) return;
  // Read after the form has closed, so a date picked there is the one used in the name, the
  // message and the record.
  const QDate start = mcStartDate->selectedDate();
  MiscTD->SetDOStartDate(QDateTime(start, QTime(0, 0)));
  // The copies.
  const QDateTime published = Now();
  const QString archiveName = PublishedFileName(published, start, Project->GetFileTD());
  WriteCopy(doPublishPath, archiveName);
  if (!wizard) WriteCopy(qvPublishPath, archiveName);
  // In wizard mode the Corvelle path may be set although no copy was tried there, so it does not
  // count.
  if (doPublishPath.isEmpty() && (wizard || qvPublishPath.isEmpty())) return;  // no copy was made
  // Report.
  if (qvPublishPath.isEmpty() && !RegCore->GetQVDataFolder().isEmpty())
    ShowInfo(QString::fromLatin1(kPublishedDOOnly));
  else if (doPublishPath.isEmpty() && !doFolders.current.isEmpty())
    ShowInfo(QString::fromLatin1(kPublishedQVOnly));
  else if (!wizard)
    ShowInfo(QStringLiteral("You published your current timetable successfully. It will start on ") +
             MiscTD->GetDOStartDate().date().toString(Platform::ShortDateFormat()) + ".");
  // Remember the folders and record the publication.
  if (!doPublishPath.isEmpty() && doPublishPath != MiscTD->fDefaultDOArchivePath)
    MiscTD->fDefaultDOArchivePath = doPublishPath;
  if (!qvPublishPath.isEmpty() && qvPublishPath != MiscTD->fDefaultQVArchivePath)
    MiscTD->fDefaultQVArchivePath = qvPublishPath;
  TPublishedTimetable* record = PublishedTimetablesList()->Add();
  record->fTimetableName = Project->GetFileTD();
  record->fArchiveName = archiveName;
  // In wizard mode without the version 9 option the folder is left empty, while the full file path
  // below is still recorded.
  record->fFolder = !wizard || WizardSaveForVersion9() ? doPublishPath : QString();
  record->fPublishedTimetableFilePath = doPublishPath.isEmpty() ? QString() : QDir(doPublishPath).filePath(archiveName);
  record->fQVFolder = qvPublishPath;
  record->SetPublishDate(published);
  record->SetStartDate(QDateTime(start, QTime(0, 0)));
  record->fComments = mmoComment->toPlainText();
  record->fPublishedTimetableGroup = wizard ? RegCore->fZORPublishTimetableGroup : QString();
  record->fDeleted = false;
  PubTimetable = record;
  // Saved last, once the record is complete.
  TSaveTDControl::SavePublishedTimetables();
}

// The form has no parent, so it lives until FreePublishTimetableForm deletes it.
TPublishTimetableForm* PublishTimetableForm() {
  if (!Instance) Instance = new TPublishTimetableForm;
  return Instance;
}

void FreePublishTimetableForm() {
  delete Instance;
  // Reset so that a later request builds a new form instead of returning a deleted one.
  Instance = nullptr;
}

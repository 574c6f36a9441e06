/*
 * Collects a support ticket from the user and sends it by one of two routes: a ticket without
 * files is posted straight to the help desk, one with files goes to a separate console program.
 * Showing the ticket form first saves the open data file and packs it with the files it depends on
 * into an archive, which becomes the first attachment. Both forms are created once, reused and
 * refilled by FormShow before each modal run. They share the user's name and e-mail through
 * RegCore, so what is entered in one appears in the other.
 */
#include "exchange/online/help_center.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/secret_settings.h"
#include "exchange/export/export_unit.h"
#include "exchange/online/http_communication.h"
#include "exchange/online/json_helpers.h"
#include "exchange/publish/configure_settings_form.h"
#include "options/model/student_file_so.h"
#include "platform/modal_service.h"
#include "platform/process_runner.h"
#include "platform/registry.h"
#include "platform/special_folders.h"
#include "platform/system_info.h"
#include "timetable/model/student_file_td.h"
#include "ui/frame/home_page_hooks.h"

THelpCenterSupportF* HelpCenterSupportF = nullptr;
THelpCenterConnectF* HelpCenterConnectF = nullptr;

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

// Holds the override in a function-local static, returned by reference so that the same function
// serves for reading and for setting it. An empty optional means that the installation's own
// settings apply.
std::optional<THelpDeskSite>& SiteOverride() {
  static std::optional<THelpDeskSite> site;
  return site;
}
QString& TilloryOverride() {
  static QString program;
  return program;
}

// Escaping has to come before the line breaks are replaced, or the inserted tags would be escaped
// as well. "a<b", a newline and "c" become "a&lt;b<br/>c".
QString Html(const QString& AText) { return AText.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br/>")); }

// Gives the open file of the current module, or an empty string when there is no project or the
// module is not one of these three. Callers treat empty as nothing to send.
QString CurrentDataFile() {
  if (!Project) return QString();
  switch (Project->GetModule()) {
    case SO: return Project->GetFileSO();
    case TD: return Project->GetFileTD();
    case DOM: return Project->GetFileDO();
    default: return QString();
  }
}

// The first folder that holds the file, in the order given.
QString FolderHolding(const QString& AName, const QStringList& AFolders) {
  for (const QString& folder : AFolders)
    if (!folder.isEmpty() && QFileInfo(QDir(folder).filePath(AName)).isFile()) return folder;
  return QString();
}

// Green marks a required field that is still empty, in line with the hint at the top of the form;
// a filled one turns white. The result is also kept in the "valid" property, so it can be read
// without comparing the symbol.
void SetMark(QLabel* AMark, QWidget* AField, bool AValid) {
  AMark->setText(AValid ? QStringLiteral("\u2714") : QStringLiteral("\u2716"));
  AMark->setProperty("valid", AValid);
  QPalette palette = AField->palette();
  palette.setColor(QPalette::Base, AValid ? QColor(Qt::white) : kMoneyGreen);
  AField->setPalette(palette);
  AField->setAutoFillBackground(true);
}

}  // namespace

THelpDeskSite HelpDeskSite() {
  // An override replaces the three values as a whole. One with empty fields is not topped up from
  // the settings, so CreateTicket then reports that the site is not set.
  if (SiteOverride()) return *SiteOverride();
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  return {InstallationDefault(QStringLiteral("Help Desk Address")), InstallationDefault(QStringLiteral("Help Desk Account")),
          ReadSecret(reg, QStringLiteral("Help Desk Credential"))};
}

void OverrideHelpDeskSite(std::optional<THelpDeskSite> ASite) { SiteOverride() = std::move(ASite); }

QString TilloryProgram() {
  // An empty override counts as none, so passing an empty string to OverrideTilloryProgram brings
  // back the program in the program folder.
  if (!TilloryOverride().isEmpty()) return TilloryOverride();
  return QDir(Platform::SpecialFolder(Platform::TSpecialFolder::ProgramFolder)).filePath(QStringLiteral("Tillory.exe"));
}

void OverrideTilloryProgram(const QString& AProgram) { TilloryOverride() = AProgram; }

// The position carries the meaning: Ticket() sends the combo's index plus one, so "Low" at index 0
// goes out as 1 and "Urgent" at index 3 as 4. Reordering or inserting entries changes the priority
// sent.
const QStringList& TicketPriorities() {
  static const QStringList list = {QStringLiteral("Low – inconvenienced "), QStringLiteral("Medium – workaround available"),
                                   QStringLiteral("High – no workaround"), QStringLiteral("Urgent – school cannot operate")};
  return list;
}

// Here the text itself is sent as the ticket's type, so rewording an entry changes the request and
// not just what the user sees.
const QStringList& TicketTypes() {
  static const QStringList list = {
      QStringLiteral("Request Assistance - How do I (Minutes deducted from your Support Agreement)"),
      QStringLiteral("Report Bug - This isn't working (Non Chargeable Support)"),
      QStringLiteral("Suggestion - I'd like...(Non Chargeable Support)"),
      QStringLiteral("Request Consulting Services - We'll do it for you (Fee for Service)"),
      QStringLiteral("Request Product/Service information")};
  return list;
}

// Each value passes through Html, so the only markup in the result is what is written here. The
// text serves both routes: TicketBody quotes it for JSON and TilloryArguments passes it on as it
// is.
QString CreateDescripton(const TTicket& ATicket) {
  const QString school = Html(ExportSchoolName());
  return "Account Owner: " + Html(ATicket.FirstName) + " " + Html(ATicket.LastName) + " School: " + school +
         "<br/><b>" + school + "</b><br/><b>Version: </b>" + Html(Platform::ProgramVersionText()) +
         "<br/><b>Ticket Subject: </b>" + Html(ATicket.Subject) + "<br/><b>Ticket Description: </b>" +
         Html(ATicket.Description);
}

// Strings go through JsonQuoted after any HTML escaping, because the two escapes work at different
// levels. The priority is written as a bare number, not as a string.
QString TicketBody(const TTicket& ATicket) {
  return "{\"description\":" + JsonQuoted(CreateDescripton(ATicket)) + ",\"subject\":" + JsonQuoted(ATicket.Subject) +
         ",\"custom_fields\":{\"cf_module\":\"Marlowick (desktop suite)\"},\"email\":" + JsonQuoted(ATicket.Email) +
         ",\"priority\":" + QString::number(ATicket.Priority) + ",\"type\":" + JsonQuoted(ATicket.Type) + "}";
}

bool CreateTicket(const TTicket& ATicket) {
  const THelpDeskSite site = HelpDeskSite();
  // All three parts are needed for the request, so a missing one is reported here and nothing is
  // sent.
  if (site.Address.isEmpty() || site.Account.isEmpty() || site.Credential.isEmpty()) {
    ShowError(QStringLiteral("No help-desk address or account is set for support tickets."));
    return false;
  }
  THTTPCommunication http;
  QString address = site.Address;
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  if (!http.SendRequest(QStringLiteral("POST"), address + QStringLiteral("/api/v2/tickets"), site.Account,
                        site.Credential, TicketBody(ATicket))) {
    ShowError(http.Error());
    return false;
  }
  ShowInfo(QStringLiteral("\rTicket submitted successfully\r\rWe will provide a status update within \r12 business "
                          "hours (Mon - Fri)"));
  return true;
}

// The values are passed by position, so their order here is the contract with the console program.
// The files travel as one argument joined by "|", a character Windows does not allow in file
// names. Neither the help-desk address nor the credential is among the arguments.
QStringList TilloryArguments(const TTicket& ATicket, const QStringList& AFiles) {
  // Each value is its own argument: no command line is parsed on the way, so quotes and backslashes
  // inside a value reach the program as they are.
  return {ATicket.Subject, CreateDescripton(ATicket), ATicket.Email, AFiles.join(QLatin1Char('|')),
          QString::number(ATicket.Priority), ATicket.Type};
}

bool CreateTicketWithAttachments(const TTicket& ATicket, const QStringList& AFiles) {
  const QString program = TilloryProgram();
  const Platform::TProcessOutcome outcome = Platform::RunProgramAndWait(program, TilloryArguments(ATicket, AFiles));
  // Success needs all three: the program started, the run reported no error, and the exit code is
  // 0. If it did start, either of the other failures gives the "ended with an error" message.
  if (outcome.started && outcome.error.isEmpty() && outcome.exitCode == 0) return true;
  const QString native = QDir::toNativeSeparators(program);
  ShowError(outcome.started ? "The program " + native + " ended with an error. The ticket was not sent."
                            : "The program " + native + " could not start. The ticket was not sent.");
  return false;
}

// Tries the configured backup folder, then "Timetable Data/Backups" under the documents folder,
// and falls back to the documents folder itself when the chosen one does not exist. No folder is
// created. The archive takes the data file's name without its last extension, so "North.2.sof9"
// gives "North.2.Zip".
QString GetZipFile() {
  QString folder = RegCore ? RegCore->GetDefaultBackupFolder() : QString();
  const QString documents = Platform::SpecialFolder(Platform::TSpecialFolder::Documents);
  if (folder.isEmpty()) folder = QDir(documents).filePath(QStringLiteral("Timetable Data/Backups"));
  if (!QFileInfo(folder).isDir()) folder = documents;
  const QFileInfo data(CurrentDataFile());
  return QDir(folder).filePath(data.completeBaseName() + QStringLiteral(".Zip"));
}

// Gathers the data file and the files it depends on, then packs them. An empty result means no
// archive; the ticket form still opens, just without an attachment.
QString CreateSendDataToSupportResponse() {
  // Without a project the module counts as HP, which leads to the same message as any other module
  // without a data file.
  const TModule module = Project ? Project->GetModule() : HP;
  if (module != SO && module != TD && module != DOM) {
    ShowInfo(QStringLiteral("No Module selected"));
    return QString();
  }
  const QString dataFile = CurrentDataFile();
  // The order matters: saving is tried only with a file name at hand, and the file is looked for
  // on disk only after the save, which may be what writes it. If the save step returns false,
  // nothing is packed.
  if (dataFile.isEmpty() || !HomePageHooks().SaveFileIfChanges(dataFile, QStringLiteral(" prior to exporting")) ||
      !QFileInfo(dataFile).isFile())
    return QString();
  // The data file goes in first, so the duplicate check below also keeps a link back to it from
  // adding it twice.
  QStringList files = {dataFile};
  const QString dataFolder = QFileInfo(dataFile).absolutePath();
  // A linked file where it is, else one of its name beside the data file; no path twice.
  const auto addLinked = [&](const QString& APath) {
    // A data file moved from another computer may hold paths that do not exist here. If the stored
    // path is not a file, its name alone is tried in the data folder; if that fails too, the link
    // is left out without a message.
    QString found = QFileInfo(APath).isFile() ? APath : QString();
    if (found.isEmpty() && !APath.isEmpty()) {
      const QString beside = QDir(dataFolder).filePath(FileNamePartOfLink(APath));
      if (QFileInfo(beside).isFile()) found = beside;
    }
    if (!found.isEmpty() && !files.contains(found)) files << found;
  };
  // Linked student files are followed just for a data file of this extension; with any other, the
  // data file is sent alone.
  if (module == SO && dataFile.endsWith(QLatin1String(".sof9"), Qt::CaseInsensitive) && StudentFileSOList)
    for (int i = 0; i < StudentFileSOList->Count(); ++i)
      if (const TStudentFileSO* file = StudentFileSOList->File(i)) addLinked(file->GetFileName());
  if (module == TD && dataFile.endsWith(QLatin1String(".tdf9"), Qt::CaseInsensitive)) {
    if (StudentFileTDList)
      for (TStudentFileTD* file : StudentFileTDList->Records()) addLinked(file->fFileName);
    if (TeacherFileTDList)
      for (TTeacherFileTD* file : TeacherFileTDList->Records()) addLinked(file->fFileName);
  }
  if (module == DOM) {
    const QString published = QDir(dataFolder).filePath(QStringLiteral("Published"));
    const QString archive = RegCore ? RegCore->fDOTimetableArchiveFolder : QString();
    // The published folder is preferred over the data folder, and that over the archive folder.
    // The .ptf9 files below come from the same folder as TimetableDays.xml, so the two are not
    // mixed from different places.
    const QString folder = FolderHolding(QStringLiteral("TimetableDays.xml"), {published, dataFolder, archive});
    if (folder.isEmpty()) {
      ShowInfo(QStringLiteral("The program was not able to locate all necessary files. Please open the DO file and "
                              "then try again to create the zip file."));
      return QString();
    }
    files << QDir(folder).filePath(QStringLiteral("TimetableDays.xml"));
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.ptf9")}, QDir::Files, QDir::Name))
      if (!files.contains(QDir(folder).filePath(name))) files << QDir(folder).filePath(name);
  }
  const QString zip = GetZipFile();
  // The archive's name depends only on the folder and the data file, so an earlier ticket may have
  // left one there. It is removed before the new one is written.
  QFile::remove(zip);
  return TConfigureSettingsF::CreateArshiveFile(zip, false, files) ? zip : QString();
}

// --- The ticket form ---------------------------------------------------------------------------

THelpCenterSupportF::THelpCenterSupportF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("HelpCenterSupportF"));
  setWindowTitle(QStringLiteral("Send Support Ticket"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("      All required fields are displayed in green and marked with an asterisk *"), this));
  auto* grid = new QGridLayout;
  int row = 0;
  // Puts caption, field and, if asked for, a mark into the next grid row. The first and last name
  // pass null and get no mark, as they are not required.
  const auto add = [&](const QString& ACaption, QWidget* AField, QLabel** AMark) {
    grid->addWidget(new QLabel(ACaption, this), row, 0);
    grid->addWidget(AField, row, 1);
    if (AMark) {
      *AMark = new QLabel(this);
      grid->addWidget(*AMark, row, 2);
    }
    ++row;
  };
  edtFirstName = new QLineEdit(this);
  edtLastName = new QLineEdit(this);
  edtEmail = new QLineEdit(this);
  edtSubject = new QLineEdit(this);
  cbbPriority = new QComboBox(this);
  cbbPriority->addItems(TicketPriorities());
  cbbType = new QComboBox(this);
  cbbType->addItems(TicketTypes());
  edtDescrip = new QTextEdit(this);
  edtDescrip->setAcceptRichText(true);
  add(QStringLiteral("First Name"), edtFirstName, nullptr);
  add(QStringLiteral("Last Name"), edtLastName, nullptr);
  add(QStringLiteral("Email*"), edtEmail, &markEmail);
  add(QStringLiteral("Subject*"), edtSubject, &markSubject);
  add(QStringLiteral("Priority*"), cbbPriority, &markPriority);
  add(QStringLiteral("Type*"), cbbType, &markType);
  add(QStringLiteral("Description*"), edtDescrip, &markDescrip);
  layout->addLayout(grid);
  layout->addWidget(new QLabel(QStringLiteral("Please include the Task Tree number your request refers to e.g. 2A "
                                              "Student Names in your description"),
                               this));
  layout->addWidget(new QLabel(QStringLiteral("Attached Data"), this));
  lvFiles = new QTreeWidget(this);
  lvFiles->setColumnCount(2);
  lvFiles->setHeaderHidden(true);
  lvFiles->setRootIsDecorated(false);
  lvFiles->setColumnWidth(0, 364);
  layout->addWidget(lvFiles);
  lblAddFiles = new QLabel(QStringLiteral("<a href=\"#\">add additional files</a>"), this);
  layout->addWidget(lblAddFiles);
  sgStatus = new QTableWidget(2, 3, this);
  sgStatus->horizontalHeader()->hide();
  sgStatus->verticalHeader()->hide();
  const QStringList headings = {QStringLiteral("Number of file(s)"), QStringLiteral("Total file(s) size"),
                                QStringLiteral("Size left")};
  for (int c = 0; c < 3; ++c) sgStatus->setItem(0, c, new QTableWidgetItem(headings[c]));
  // The cells of the second row are created here because CalculateFileSize writes to them through
  // item(), which returns null for a cell that was never set.
  for (int c = 0; c < 3; ++c) sgStatus->setItem(1, c, new QTableWidgetItem);
  layout->addWidget(sgStatus);
  auto* buttons = new QHBoxLayout;
  imgSubmit = new QPushButton(QStringLiteral("Submit"), this);
  imgClose = new QPushButton(QStringLiteral("Close"), this);
  buttons->addStretch(1);
  buttons->addWidget(imgSubmit);
  buttons->addWidget(imgClose);
  layout->addLayout(buttons);
  tmrProgress = new QTimer(this);
  tmrProgress->setInterval(200);

  connect(tmrProgress, &QTimer::timeout, this, [] { Progress().PBarPosUp(); });
  connect(imgSubmit, &QPushButton::clicked, this, [this] { Submit(); });
  connect(imgClose, &QPushButton::clicked, this, [this] { reject(); });
  connect(lblAddFiles, &QLabel::linkActivated, this, [this] {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Select attachment file"), QString(),
                                                      QStringLiteral("All Files (*.*)"));
    if (!file.isEmpty()) AddItemToListView(file);
  });
  // The field signals are connected after the fields and marks exist. Filling the combos above
  // already selects their first entry, and an earlier connection would have run UpdateMarks on
  // marks that are still null.
  for (QLineEdit* edit : {edtFirstName, edtLastName, edtEmail, edtSubject})
    connect(edit, &QLineEdit::textChanged, this, [this] { UpdateMarks(); });
  connect(edtDescrip, &QTextEdit::textChanged, this, [this] { UpdateMarks(); });
  connect(cbbPriority, &QComboBox::currentIndexChanged, this, [this] { UpdateMarks(); });
  connect(cbbType, &QComboBox::currentIndexChanged, this, [this] { UpdateMarks(); });
  // Just the "remove" column reacts; a click on the file name does nothing.
  connect(lvFiles, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* AItem, int AColumn) {
    if (AColumn == 1) RemoveFile(lvFiles->indexOfTopLevelItem(AItem));
  });
}

// Must be called before each showing, since the form object is reused and would otherwise still
// hold the last ticket's text and files.
void THelpCenterSupportF::FormShow() {
  edtSubject->clear();
  edtDescrip->clear();
  imgSubmit->setEnabled(true);
  // The visible list and the path list are cleared together, because a row number in one is used
  // as the index in the other.
  lvFiles->clear();
  lvFilesSend.clear();
  if (RegCore) {
    edtFirstName->setText(RegCore->fFreshDeskName);
    edtLastName->setText(RegCore->fFreshDeskSurname);
    edtEmail->setText(RegCore->fFreshDeskEmail);
  }
  // Both tables stay hidden until AddItemToListView has a file to show, which may be the archive a
  // few lines below.
  sgStatus->hide();
  lvFiles->hide();
  totalUploadFileSize = 0;
  const QString archive = CreateSendDataToSupportResponse();
  if (!archive.isEmpty()) AddItemToListView(archive);
  cbbPriority->setCurrentIndex(0);
  cbbType->setCurrentIndex(0);
  // Called directly because setting a field to the value it already has sends no change signal, so
  // the marks could otherwise be out of date.
  UpdateMarks();
  for (QLineEdit* edit : {edtFirstName, edtLastName, edtEmail, edtSubject})
    if (edit->text().isEmpty()) {
      edit->setFocus();
      break;
    }
}

void THelpCenterSupportF::UpdateMarks() {
  SetMark(markEmail, edtEmail, !edtEmail->text().isEmpty());
  SetMark(markSubject, edtSubject, !edtSubject->text().isEmpty());
  SetMark(markDescrip, edtDescrip, !edtDescrip->toPlainText().isEmpty());
  SetMark(markPriority, cbbPriority, cbbPriority->currentIndex() >= 0 && !cbbPriority->currentText().isEmpty());
  SetMark(markType, cbbType, cbbType->currentIndex() >= 0 && !cbbType->currentText().isEmpty());
  // The marks are guidance for the user; whether Submit is enabled is decided by DisableButtons
  // alone.
  imgSubmit->setEnabled(!DisableButtons());
}

bool THelpCenterSupportF::DisableButtons() const {
  return edtFirstName->text().isEmpty() && edtLastName->text().isEmpty() && edtEmail->text().isEmpty() &&
         edtSubject->text().isEmpty() && edtDescrip->toPlainText().isEmpty() && cbbPriority->currentIndex() < 0 &&
         cbbType->currentIndex() < 0;
}

// Adds a file unless its path is already listed or the total would pass the limit; a refused file
// leaves list and total as they were. Paths are compared as plain text.
void THelpCenterSupportF::AddItemToListView(const QString& APath) {
  const QFileInfo info(APath);
  if (lvFilesSend.contains(APath)) {
    ShowInfo(info.fileName() + QStringLiteral("\r was prepred before"));
    return;
  }
  const qint64 size = info.size();
  const qint64 before = totalUploadFileSize;
  // With an empty list the count starts afresh from this file's size, so no remainder of removed
  // files is carried along.
  totalUploadFileSize = lvFilesSend.isEmpty() ? size : totalUploadFileSize + size;
  // A total of exactly 15728640 bytes is still accepted. With 10 MB listed, a 6 MB file gives 16
  // MB, so the total goes back to 10 MB and the file is not added.
  if (totalUploadFileSize > kTicketSizeLimit) {
    totalUploadFileSize = before;
    ShowError(QStringLiteral("Can not upload more then 15 MB"));
    return;
  }
  if (!APath.isEmpty()) {
    auto* item = new QTreeWidgetItem(lvFiles, {info.fileName(), QStringLiteral("remove")});
    item->setForeground(1, Qt::red);
    lvFilesSend << APath;
  }
  if (lvFiles->topLevelItemCount() > 0) {
    lvFiles->show();
    sgStatus->show();
    sgStatus->setFixedHeight(54);
  }
  CalculateFileSize();
}

void THelpCenterSupportF::RemoveFile(int ARow) {
  // A row outside the list is ignored, which covers the -1 that indexOfTopLevelItem returns for an
  // item it does not find.
  if (ARow < 0 || ARow >= lvFilesSend.size()) return;
  totalUploadFileSize -= QFileInfo(lvFilesSend.at(ARow)).size();
  // The size is read from disk again, so a file that has grown since it was added could take off
  // more than it put on: 100 bytes added and 150 removed would leave -50.
  if (totalUploadFileSize < 0) totalUploadFileSize = 0;
  // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
  delete lvFiles->takeTopLevelItem(ARow);
  lvFilesSend.removeAt(ARow);
  CalculateFileSize();
}

void THelpCenterSupportF::CalculateFileSize() {
  sgStatus->item(1, 0)->setText(QString::number(lvFiles->topLevelItemCount()));
  sgStatus->item(1, 1)->setText(ConvertBytes(totalUploadFileSize));
  sgStatus->item(1, 2)->setText(totalUploadFileSize == 0 ? QStringLiteral("0")
                                                         : ConvertBytes(kTicketSizeLimit - totalUploadFileSize));
  // Allows 25 pixels a row, at least one row and at most 200 pixels; from the ninth file on the
  // list scrolls.
  lvFiles->setFixedHeight(std::min(200, 25 * std::max(1, lvFiles->topLevelItemCount())));
}

// Takes the description as plain text, so formatting pasted into the editor is dropped and line
// breaks arrive as the newlines that Html replaces.
TTicket THelpCenterSupportF::Ticket() const {
  return {edtFirstName->text(), edtLastName->text(), edtEmail->text(), edtSubject->text(), edtDescrip->toPlainText(),
          cbbPriority->currentIndex() + 1, cbbType->currentText()};
}

void THelpCenterSupportF::Submit() {
  // Disabled first so that a second click cannot send the same ticket again; the next FormShow
  // enables it again.
  imgSubmit->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!lvFilesSend.isEmpty()) {
    Progress().PBarSetUp(QStringLiteral("Support"), QStringLiteral("Please wait while uploading files ..."), 100);
    tmrProgress->start();
    // A ticket the console program did not take keeps the form open with everything entered.
    if (!CreateTicketWithAttachments(Ticket(), lvFilesSend)) {
      Progress().Close();
      tmrProgress->stop();
      imgSubmit->setEnabled(!DisableButtons());
      QApplication::restoreOverrideCursor();
      return;
    }
  } else {
    // The wait cursor is taken off while CreateTicket runs because it ends in a message the user
    // must answer. Override cursors stack, so it is set again afterwards to pair with the restore
    // at the end.
    QApplication::restoreOverrideCursor();
    CreateTicket(Ticket());
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  Progress().Close();
  tmrProgress->stop();
  // Closing the visible dialog goes through reject() to done(), which stores the user's details.
  close();
  QApplication::restoreOverrideCursor();
}

// Accepting, rejecting and closing all end here, so the name and e-mail are kept even when no
// ticket was sent.
void THelpCenterSupportF::done(int AResult) {
  if (RegCore) {
    RegCore->fFreshDeskName = edtFirstName->text();
    RegCore->fFreshDeskSurname = edtLastName->text();
    RegCore->fFreshDeskEmail = edtEmail->text();
  }
  QDialog::done(AResult);
}

// --- The sign-in form --------------------------------------------------------------------------

THelpCenterConnectF::THelpCenterConnectF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("HelpCenterConnectF"));
  setWindowTitle(QStringLiteral("Help & Support Authentication"));
  auto* layout = new QVBoxLayout(this);
  const auto edit = [&](const QString& AHint) {
    auto* e = new QLineEdit(this);
    e->setPlaceholderText(AHint);
    // Lets eventFilter see the keys of these fields before the fields and the dialog do.
    e->installEventFilter(this);
    layout->addWidget(e);
    return e;
  };
  edtName = edit(QStringLiteral("Name"));
  edtSurname = edit(QStringLiteral("Surname"));
  edtUsername = edit(QStringLiteral("Email"));
  edtPassword = edit(QStringLiteral("Password"));
  edtPassword->setEchoMode(QLineEdit::Password);
  auto* buttons = new QHBoxLayout;
  btnLogIn = new QPushButton(QStringLiteral("Log in"), this);
  btnClose = new QPushButton(QStringLiteral("Close"), this);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one of
  // them.
  btnLogIn->setAutoDefault(false);
  btnClose->setAutoDefault(false);
  buttons->addWidget(btnLogIn);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  // One filled field of the four is enough to enable the button.
  const auto enable = [this] {
    btnLogIn->setEnabled(!(edtName->text().isEmpty() && edtSurname->text().isEmpty() &&
                           edtUsername->text().isEmpty() && edtPassword->text().isEmpty()));
  };
  for (QLineEdit* e : {edtName, edtSurname, edtUsername, edtPassword}) connect(e, &QLineEdit::textChanged, this, enable);
  connect(btnLogIn, &QPushButton::clicked, this, [this] { LogIn(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
}

void THelpCenterConnectF::FormShow() {
  if (RegCore) {
    edtName->setText(RegCore->fFreshDeskName);
    edtSurname->setText(RegCore->fFreshDeskSurname);
    edtUsername->setText(RegCore->fFreshDeskEmail);
    edtPassword->setText(RegCore->fFreshDeskPassword);
  }
  // Repeated here because setText sends no signal when the text stays the same, so the handler
  // above may not have run.
  btnLogIn->setEnabled(!(edtName->text().isEmpty() && edtSurname->text().isEmpty() && edtUsername->text().isEmpty() &&
                         edtPassword->text().isEmpty()));
}

// Contacts no server: it keeps the four values in RegCore and closes the form. Leaving by Close
// skips this step, so edits are then not stored, unlike in the ticket form.
void THelpCenterConnectF::LogIn() {
  if (RegCore) {
    RegCore->fFreshDeskName = edtName->text();
    RegCore->fFreshDeskSurname = edtSurname->text();
    RegCore->fFreshDeskEmail = edtUsername->text();
    RegCore->fFreshDeskPassword = edtPassword->text();
  }
  accept();
}

bool THelpCenterConnectF::eventFilter(QObject* AObject, QEvent* AEvent) {
  if (AEvent->type() != QEvent::KeyPress) return QDialog::eventFilter(AObject, AEvent);
  const int key = static_cast<QKeyEvent*>(AEvent)->key();
  auto* edit = qobject_cast<QLineEdit*>(AObject);
  // Swallowed so that Escape in a field does not close the dialog, which is what QDialog does with
  // it by default.
  if (key == Qt::Key_Escape) return true;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && edit) {
    // Enter in an empty field is consumed and the focus stays; in a filled name field it moves on
    // to the next one.
    if (edit->text().isEmpty()) return true;
    if (edit == edtPassword)
      reject();
    else
      focusNextChild();
    return true;
  }
  return QDialog::eventFilter(AObject, AEvent);
}

// The form has no parent widget, so it lives until FreeHelpCenterConnectF deletes it. That resets
// the pointer to null, and a later call here builds a new form.
void CreateHelpCenterConnectF() {
  if (!HelpCenterConnectF) HelpCenterConnectF = new THelpCenterConnectF;
}

void FreeHelpCenterConnectF() {
  delete HelpCenterConnectF;
  HelpCenterConnectF = nullptr;
}

void CreateHelpCenterSupportF() {
  if (!HelpCenterSupportF) HelpCenterSupportF = new THelpCenterSupportF;
}

void FreeHelpCenterSupportF() {
  delete HelpCenterSupportF;
  HelpCenterSupportF = nullptr;
}

void ShowHelpCenterSupport() {
  CreateHelpCenterSupportF();
  // FormShow is an ordinary method that Qt does not call by itself, so it has to run before the
  // modal loop. It may show messages of its own while the archive is made, before the form
  // appears.
  HelpCenterSupportF->FormShow();
  ModalService::ExecForm(*HelpCenterSupportF);
}

void ShowHelpCenterConnect() {
  CreateHelpCenterConnectF();
  HelpCenterConnectF->FormShow();
  ModalService::ExecForm(*HelpCenterConnectF);
}

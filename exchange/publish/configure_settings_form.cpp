/*
 * Builds and runs the program's "Configure" dialog: name formats, folder locations, viewer
 * installation, archiving and export settings. One form instance is kept for the program's life;
 * ShowPages puts the wanted pages on it, FormActivate loads them from the registry and RegCore,
 * and OK sends them back through WriteIniFiles, while Cancel stores nothing. Folder edits show
 * native separators and a placeholder text, so code reads them through FolderText.
 * OnActivateActive mutes handlers during loading, and SelectedItem carries the folder row that the
 * shared popup menu acts on.
 */
#include "exchange/publish/configure_settings_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/data_folders.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "daily/file/timetable_reference_list.h"
#include "daily/model/misc_do.h"
#include "exchange/publish/viewer_deployment.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/version8/second_file_so_tables.h"
#include "files/xml/day_list/published_days.h"
#include "output/email/fixed_mails.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "platform/registry.h"
#include "platform/zip_writer.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/file_dialogs.h"

// The folder row the popup commands work on: 1 project, 2 backup, 3 export, 0 none. The event
// filter and PopupFolders set it, FormActivate resets it, and PopupCommand ignores values outside
// 1 to 3.
int SelectedItem = 0;

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");
// Shown in a folder edit until a real path is set. FolderText reads it as empty, so the
// placeholder is not stored or used as a folder.
const QString kNoPath = QStringLiteral("No path specified");

TConfigureSettingsF* Instance = nullptr;

// The object name lets the edit be found by name, and the text starts as the placeholder until
// FormActivate fills it.
QLineEdit* FolderEdit(QWidget* AParent, const char* AName) {
  auto* edit = new QLineEdit(kNoPath, AParent);
  edit->setObjectName(QString::fromLatin1(AName));
  edit->setMinimumWidth(360);
  return edit;
}

QPushButton* Button(const QString& ACaption, QWidget* AParent, const char* AName) {
  auto* button = new QPushButton(ACaption, AParent);
  button->setObjectName(QString::fromLatin1(AName));
  return button;
}

TRadioGroup* RadioGroup(const QString& ACaption, const QStringList& AItems, QWidget* AParent, const char* AName) {
  auto* group = new TRadioGroup(AParent);
  group->setObjectName(QString::fromLatin1(AName));
  group->setTitle(ACaption);
  group->SetItems(AItems);
  return group;
}

// The tooltip repeats the text because a long path does not fit the visible width of the edit.
void SetEditText(QLineEdit* AEdit, const QString& AText) {
  AEdit->setText(AText);
  AEdit->setToolTip(AText);
}

// Paths are kept with forward slashes and shown in the platform's form: on Windows
// "D:/School/Backups" appears as "D:\School\Backups", and FolderText turns it back.
void SetFolderText(QLineEdit* AEdit, const QString& AFolder) { SetEditText(AEdit, QDir::toNativeSeparators(AFolder)); }

// The counterpart of SetFolderText. Surrounding spaces are dropped before the comparison, so a
// padded placeholder also counts as no folder.
QString FolderText(const QLineEdit* AEdit) {
  const QString text = AEdit->text().trimmed();
  return text == kNoPath ? QString() : QDir::fromNativeSeparators(text);
}

// The default stands in for a missing value, not for an empty one: a folder that the user cleared
// was stored as an empty string and comes back empty. AOpen is tested first so that nothing is
// read through a key that did not open.
QString ReadText(const TRegistry& reg, bool AOpen, const QString& AName, const QString& ADefault) {
  return AOpen && reg.ValueExists(AName) ? reg.ReadString(AName) : ADefault;
}

const QStringList kMiddleNames = {"Full Middle Name", "Initial Only", "Do Not Display"};
const QString kZipFilter =
    QStringLiteral("Marlowick Version 9 Files (*.sof9; *.tdf9; *.dof9)|*.sof9; *.tdf9; *.dof9|Kestrane V8 Files (*.sofx; "
                   "*.tdfx; *.dofx)|*.sofx; *.tdfx; *.dofx|All Files (*.*)|*.*");

// Ignores case, so "TERM1.SOF9" is taken for a ".sof9" file.
bool HasExtension(const QString& AFileName, const char* AExtension) {
  return AFileName.endsWith(QLatin1String(AExtension), Qt::CaseInsensitive);
}

// A recorded path that names an existing file; a relative one names none (it would depend on the current
// folder).
bool RecordedFileExists(const QString& AFileName) {
  const QFileInfo info(AFileName);
  return !AFileName.isEmpty() && info.isAbsolute() && info.isFile();
}

// The file itself when it exists, else its name in AFolder when that exists, else nothing.
QString PresentOrIn(const QString& AFileName, const QString& AFolder) {
  // The recorded path wins even when a file of the same name lies in AFolder. If
  // "D:/Old/Term1.tdf9" is gone and AFolder is "E:/Now", the result is "E:/Now/Term1.tdf9" when
  // that file exists, else an empty string, which callers have to expect.
  if (RecordedFileExists(AFileName)) return AFileName;
  const QString beside = QDir(AFolder).filePath(PathFileName(AFileName));
  return !PathFileName(AFileName).isEmpty() && QFileInfo(beside).isFile() ? beside : QString();
}

// Takes the first entry, so it relies on the hook listing the newest file first. Empty when the
// module has no recent files.
QString MostRecent(int AModule) {
  const QStringList files = ConfigureSettingsHooks().RecentFiles(AModule);
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace

// Returned by reference from a static, so an assignment to a member replaces the hook for the
// whole program until it is set back.
TConfigureSettingsHooks& ConfigureSettingsHooks() {
  static TConfigureSettingsHooks hooks;
  return hooks;
}

// Creates the controls and connections but loads no settings; that waits for FormActivate. The
// pages are children of the tab widget without being tabs yet, since ShowPages chooses which of
// them appear.
TConfigureSettingsF::TConfigureSettingsF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("ConfigureSettingsF"));
  setWindowTitle(QStringLiteral("Configure"));
  auto* layout = new QVBoxLayout(this);
  pc = new QTabWidget(this);
  layout->addWidget(pc);

  // Name formats.
  tsStudentNamesFormatPage = new QWidget(pc);
  auto* students = new QVBoxLayout(tsStudentNamesFormatPage);
  // The item order is part of the stored format: the index goes unchanged into
  // fStudentFirstNameFirst and the registry, so moving an item would change the meaning of
  // settings already saved.
  rgStudentNames = RadioGroup(QStringLiteral("Student Names: "),
                              {"First Name, Middle Name, Family Name", "Family Name, First Name, Middle Name",
                               "Family Name, Preferred Name, Middle Name", "Preferred Name, Middle Name, Family Name"},
                              tsStudentNamesFormatPage, "rgStudentNames");
  rgStudentMiddleName =
      RadioGroup(QStringLiteral("Student Middle Name:"), kMiddleNames, tsStudentNamesFormatPage, "rgStudentMiddleName");
  students->addWidget(rgStudentNames);
  students->addWidget(rgStudentMiddleName);
  students->addStretch();
  tsTeacherNamesFormatPage = new QWidget(pc);
  auto* teachers = new QVBoxLayout(tsTeacherNamesFormatPage);
  // Unlike the student group this one is stored as a boolean, with item 0 as true. The first name
  // and title groups below follow the same scheme, and the middle name group stores its index.
  rgTeacherNames = RadioGroup(QStringLiteral("Teacher Names: "),
                              {"First Name, Middle Name, Family Name", "Family Name, First Name, Middle Name"},
                              tsTeacherNamesFormatPage, "rgTeacherNames");
  rgTeacherFirstName = RadioGroup(QStringLiteral("Teacher First Name:"), {"Full First Name", "Initial Only"},
                                  tsTeacherNamesFormatPage, "rgTeacherFirstName");
  rgTeacherMiddleName =
      RadioGroup(QStringLiteral("Teacher Middle Name:"), kMiddleNames, tsTeacherNamesFormatPage, "rgTeacherMiddleName");
  rgTeacherTitle =
      RadioGroup(QStringLiteral("Teacher Title"), {"Display", "Do Not Display"}, tsTeacherNamesFormatPage, "rgTeacherTitle");
  // The casts give the braced list one element type, which the range loop needs in order to deduce
  // it.
  for (QWidget* w : {static_cast<QWidget*>(rgTeacherNames), static_cast<QWidget*>(rgTeacherFirstName),
                     static_cast<QWidget*>(rgTeacherMiddleName), static_cast<QWidget*>(rgTeacherTitle)})
    teachers->addWidget(w);
  teachers->addWidget(
      new QLabel(QStringLiteral("Note: Names Format changes take full effect on restarting program"), tsTeacherNamesFormatPage));
  teachers->addStretch();

  // File locations, with the popup menu shared by the three edits and their "Browse..." buttons.
  tsFileLocationsPage = new QWidget(pc);
  auto* files = new QVBoxLayout(tsFileLocationsPage);
  pmFolders = new QMenu(this);
  actBrowse = pmFolders->addAction(QStringLiteral("&Browse"), this, [this] { PopupCommand(pmBrowse); });
  QAction* browseSeparator = pmFolders->addSeparator();
  // The separator follows the visibility of "Browse". PopupFolders hides that action for the
  // edits, and the menu would otherwise open there with a line above its first command.
  connect(actBrowse, &QAction::changed, this, [this, browseSeparator] { browseSeparator->setVisible(actBrowse->isVisible()); });
  pmFolders->addAction(QStringLiteral("C&lear"), this, [this] { PopupCommand(pmClear); });
  pmFolders->addAction(QStringLiteral("C&ut"), this, [this] { PopupCommand(pmCut); });
  pmFolders->addAction(QStringLiteral("&Copy"), this, [this] { PopupCommand(pmCopy); });
  pmFolders->addAction(QStringLiteral("&Paste"), this, [this] { PopupCommand(pmPaste); });
  pmFolders->addAction(QStringLiteral("Paste and &Go"), this, [this] { PopupCommand(pmPasteAndGo); });
  // Each target points at the form's own member, so the loop can create the three rows and fill
  // the member pointers in one go.
  const struct {
    const char* caption;
    const char* edit;
    QLineEdit** target;
  } groups[] = {{"Timetable Project Folder", "edtProjectFolder", &edtProjectFolder},
                {"Backup Folder", "edtBackupFolder", &edtBackupFolder},
                {"Export Folder", "edtExportFolder", &edtExportFolder}};
  // Numbers the rows 1, 2, 3 in the order of the table above. BrowseFolder and PopupCommand map
  // the same numbers back to the edits, so the table's order must not change on its own.
  int item = 1;
  for (const auto& g : groups) {
    auto* box = new QGroupBox(QString::fromLatin1(g.caption), tsFileLocationsPage);
    auto* row = new QHBoxLayout(box);
    *g.target = FolderEdit(box, g.edit);
    auto* browse = Button(QStringLiteral("Browse..."), box, "btnBrowse");
    row->addWidget(*g.target, 1);
    row->addWidget(browse);
    for (QWidget* w : {static_cast<QWidget*>(*g.target), static_cast<QWidget*>(browse)}) {
      // Edit and button carry the row number, which the event filter reads back when an edit gets
      // the focus.
      w->setProperty("folderItem", item);
      w->installEventFilter(this);
    }
    browse->setContextMenuPolicy(Qt::CustomContextMenu);
    (*g.target)->setContextMenuPolicy(Qt::CustomContextMenu);
    // The row number is captured by value because the loop goes on counting; a reference would
    // also outlive the variable.
    connect(browse, &QPushButton::clicked, this, [this, item] { BrowseFolder(item); });
    connect(browse, &QWidget::customContextMenuRequested, this,
            [this, item, browse](const QPoint& p) { PopupFolders(item, true, browse->mapToGlobal(p)); });
    // A plain copy of the pointer for the lambda, since the table entry is gone once the
    // constructor returns.
    QLineEdit* edit = *g.target;
    connect(edit, &QWidget::customContextMenuRequested, this,
            [this, item, edit](const QPoint& p) { PopupFolders(item, false, edit->mapToGlobal(p)); });
    // Typing updates the e-mail button at once. During loading the handler stays quiet, because
    // FormActivate sets several edits and calls SetEmailButtons itself at the end.
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (!OnActivateActive) SetEmailButtons();
    });
    files->addWidget(box);
    ++item;
  }
  btnEmailLocations = Button(QStringLiteral("Email Locations to a Colleague"), tsFileLocationsPage, "btnEmailLocations");
  connect(btnEmailLocations, &QPushButton::clicked, this, [this] {
    EmailLocationstoaColleauge(
        2, {FolderText(edtProjectFolder), FolderText(edtBackupFolder), FolderText(edtExportFolder)});
  });
  files->addWidget(btnEmailLocations, 0, Qt::AlignLeft);
  files->addWidget(new QLabel(QStringLiteral("Note: Changes take effect immediately"), tsFileLocationsPage));
  files->addStretch();

  // Published file locations and the viewers' deployment.
  tsPublishedFileLocationsPage = new QWidget(pc);
  auto* published = new QVBoxLayout(tsPublishedFileLocationsPage);
  // Builds one row of edit, "Browse..." and "Clear" and hands the buttons back for connecting. The
  // edit is read-only, so the path changes through the buttons or from code, and those handlers
  // refresh the dependent buttons themselves. The box is returned so that the program folder's row
  // can be extended.
  const auto folderGroup = [&](const QString& caption, QLineEdit*& edit, const char* name, QPushButton** browse,
                               QPushButton** clear) {
    auto* box = new QGroupBox(caption, tsPublishedFileLocationsPage);
    auto* grid = new QGridLayout(box);
    edit = FolderEdit(box, name);
    edit->setReadOnly(true);
    *browse = Button(QStringLiteral("Browse..."), box, "btnBrowse");
    *clear = Button(QStringLiteral("Clear"), box, "btnClear");
    grid->addWidget(edit, 0, 0);
    grid->addWidget(*browse, 0, 1);
    grid->addWidget(*clear, 0, 2);
    grid->setColumnStretch(0, 1);
    published->addWidget(box);
    return box;
  };
  QPushButton *doBrowse = nullptr, *doClear = nullptr, *dataBrowse = nullptr, *dataClear = nullptr;
  folderGroup(QStringLiteral("Published Timetables Folder for Dazer Ovurududo"), edtPublishedTimetablesLocations,
              "edtPublishedTimetablesLocations", &doBrowse, &doClear);
  folderGroup(QStringLiteral("Published Data Folder for Corvelle"), edtPublishedDataLocationQV,
              "edtPublishedDataLocationQV", &dataBrowse, &dataClear);
  QGroupBox* program = folderGroup(QStringLiteral("Program Folder for Corvelle"), edtProgramLocationQV,
                                   "edtProgramLocationQV", &btnProgramBrowse, &btnProgramClear);
  chkQVProgramFolderPublishedDataFolder =
      new QCheckBox(QStringLiteral("Same as the Published Data Folder for Corvelle above (recommended)"), program);
  chkQVProgramFolderPublishedDataFolder->setObjectName(QStringLiteral("chkQVProgramFolderPublishedDataFolder"));
  // Goes below the edit and spans its three columns. The cast relies on folderGroup having given
  // the box a grid layout.
  static_cast<QGridLayout*>(program->layout())->addWidget(chkQVProgramFolderPublishedDataFolder, 1, 0, 1, 3);
  btnInstallV9 = Button(QStringLiteral("Install V9 Corvelle and Create Desktop Shortcut"),
                        tsPublishedFileLocationsPage, "btnInstallV9");
  btnInstallV81 = Button(QStringLiteral("Install V8.1 Corvelle and Create Desktop Shortcut"),
                         tsPublishedFileLocationsPage, "btnInstallV81");
  btnEmailPublishedLocations = Button(QStringLiteral("Email Locations to a Colleague"), tsPublishedFileLocationsPage,
                                      "btnEmailPublishedLocations");
  for (QPushButton* button : {btnInstallV9, btnInstallV81, btnEmailPublishedLocations})
    published->addWidget(button, 0, Qt::AlignLeft);
  published->addStretch();

  connect(doBrowse, &QPushButton::clicked, this, [this] {
    // An empty result means the choice was cancelled, and the old folder stays. This folder does
    // not affect installing, so just the e-mail buttons are updated.
    const QString folder = BrowseForFolder(QStringLiteral("Published Timetables Locations for Dazer Ovurududo"),
                                           FolderText(edtPublishedTimetablesLocations));
    if (!folder.isEmpty()) SetFolderText(edtPublishedTimetablesLocations, folder);
    SetEmailButtons();
  });
  connect(doClear, &QPushButton::clicked, this, [this] {
    SetFolderText(edtPublishedTimetablesLocations, QString());
    SetEmailButtons();
  });
  // The viewer folders change in the edits only; OK stores them.
  connect(dataBrowse, &QPushButton::clicked, this, [this] {
    const QString folder = BrowseForFolder(QStringLiteral("Set Published Data Location for Corvelle"),
                                           FolderText(edtPublishedDataLocationQV));
    if (folder.isEmpty()) return;
    SetFolderText(edtPublishedDataLocationQV, folder);
    // While the box is ticked the program folder mirrors the data folder, so both edits have to
    // change together.
    if (chkQVProgramFolderPublishedDataFolder->isChecked()) SetFolderText(edtProgramLocationQV, folder);
    SetInstallButtons();
  });
  connect(dataClear, &QPushButton::clicked, this, [this] {
    SetFolderText(edtPublishedDataLocationQV, QString());
    if (chkQVProgramFolderPublishedDataFolder->isChecked()) SetFolderText(edtProgramLocationQV, QString());
    SetInstallButtons();
  });
  connect(btnProgramBrowse, &QPushButton::clicked, this, [this] {
    const QString folder =
        BrowseForFolder(QStringLiteral("Set Program location for Corvelle"), FolderText(edtProgramLocationQV));
    if (folder.isEmpty()) return;
    SetFolderText(edtProgramLocationQV, folder);
    SetInstallButtons();
  });
  connect(btnProgramClear, &QPushButton::clicked, this, [this] {
    SetFolderText(edtProgramLocationQV, QString());
    SetInstallButtons();
  });
  // This signal also fires when FormActivate sets the box, and copying the data folder at that
  // moment would work on half-loaded edits. Ticking overwrites the program folder shown; unticking
  // keeps the copied path as a starting point and enables its buttons.
  connect(chkQVProgramFolderPublishedDataFolder, &QCheckBox::toggled, this, [this](bool ticked) {
    if (OnActivateActive) return;
    SetProgramFolderControls();
    if (ticked) SetFolderText(edtProgramLocationQV, FolderText(edtPublishedDataLocationQV));
    SetInstallButtons();
  });
  connect(btnInstallV9, &QPushButton::clicked, this, [this] { InstallViewer(true); });
  connect(btnInstallV81, &QPushButton::clicked, this, [this] { InstallViewer(false); });
  connect(btnEmailPublishedLocations, &QPushButton::clicked, this, [this] {
    // The program folder is passed as ProgramFolderShown sees it, so a ticked box sends the data
    // folder for both.
    EmailLocationstoaColleauge(
        1, {FolderText(edtPublishedTimetablesLocations), FolderText(edtPublishedDataLocationQV), ProgramFolderShown()});
  });

  // Archive data.
  tsArchiveDataPage = new QWidget(pc);
  auto* archive = new QVBoxLayout(tsArchiveDataPage);
  auto* step1 = new QGroupBox(QStringLiteral("Step 1 - Select the file to compress"), tsArchiveDataPage);
  auto* step1Grid = new QGridLayout(step1);
  EditFileToZip = new QLineEdit(step1);
  EditFileToZip->setObjectName(QStringLiteral("EditFileToZip"));
  EditFileToZip->setReadOnly(true);
  EditFileToZip->setMinimumWidth(360);
  btnBrowseFileToZip = Button(QStringLiteral("Browse..."), step1, "btnBrowseFileToZip");
  btnLastStudentFile = Button(QStringLiteral("Last Student File"), step1, "btnLastStudentFile");
  btnLastTimetableFile = Button(QStringLiteral("Last Timetable File"), step1, "btnLastTimetableFile");
  btnLastDOFile = Button(QStringLiteral("Last Dazer Ovurududo File"), step1, "btnLastDOFile");
  step1Grid->addWidget(EditFileToZip, 0, 0, 1, 3);
  step1Grid->addWidget(btnBrowseFileToZip, 0, 3);
  step1Grid->addWidget(btnLastStudentFile, 1, 0);
  step1Grid->addWidget(btnLastTimetableFile, 1, 1);
  step1Grid->addWidget(btnLastDOFile, 1, 2);
  auto* step2 = new QGroupBox(QStringLiteral("Step 2 - Create the archive:"), tsArchiveDataPage);
  auto* step2Row = new QHBoxLayout(step2);
  btnZipFile = Button(QStringLiteral("Create Zip File..."), step2, "btnZipFile");
  // Nothing can be compressed before a file is chosen; SetFileToZip enables the button.
  btnZipFile->setEnabled(false);
  step2Row->addWidget(btnZipFile);
  step2Row->addStretch();
  archive->addWidget(step1);
  archive->addWidget(step2);
  archive->addStretch();
  connect(btnBrowseFileToZip, &QPushButton::clicked, this, [this] {
    const QString chosen = GetFilesF()->OpenDialog(kZipFilter, QStringLiteral("Select file to compress"), QString(),
                                                   FolderText(edtProjectFolder));
    if (!chosen.isEmpty()) SetFileToZip(chosen);
  });
  // Pairs each button with the module whose recent files it uses. The module number is copied into
  // the lambda, and the list is asked again on each click, so a file opened since the dialog was
  // loaded is picked up.
  const std::pair<QPushButton*, int> lastFiles[] = {{btnLastStudentFile, SO}, {btnLastTimetableFile, TD}, {btnLastDOFile, DOM}};
  for (const auto& last : lastFiles)
    connect(last.first, &QPushButton::clicked, this, [this, module = last.second] {
      const QString recent = MostRecent(module);
      if (!recent.isEmpty()) SetFileToZip(recent);
    });
  connect(btnZipFile, &QPushButton::clicked, this, [this] { btnZipFileClick(); });

  // Export: the BOS export's files.
  tsExportPage = new QWidget(pc);
  auto* exportPage = new QVBoxLayout(tsExportPage);
  auto* bos = new QGroupBox(QStringLiteral("BOS export requirements"), tsExportPage);
  auto* bosGrid = new QGridLayout(bos);
  chkBOSClasses = new QCheckBox(
      QStringLiteral("Access list of class codes provided by BOS when editing BOS Class Codes in [7C] Class Names display"), bos);
  chkBOSClasses->setObjectName(QStringLiteral("chkBOSClasses"));
  lblBOSFile = new QLabel(QStringLiteral("BOS File:"), bos);
  edtBOSFile = new QLineEdit(bos);
  edtBOSFile->setObjectName(QStringLiteral("edtBOSFile"));
  btnBOSFile = Button(QStringLiteral("Browse..."), bos, "btnBOSFile");
  rgFileDelimiter = RadioGroup(QStringLiteral("File Delimiter"), {"Comma", "Tab", "Pipe"}, bos, "rgFileDelimiter");
  chkClassCodes = new QCheckBox(QStringLiteral("Check consistency of subject codes between the attached text file and the "
                                               "[7C] Class Names display in the Duzivaruz Aduvirerada Module"),
                                bos);
  chkClassCodes->setObjectName(QStringLiteral("chkClassCodes"));
  lblClassCodeFile = new QLabel(QStringLiteral("Class Codes File:"), bos);
  edtClassCodeFile = new QLineEdit(bos);
  edtClassCodeFile->setObjectName(QStringLiteral("edtClassCodeFile"));
  btnClassCodeFile = Button(QStringLiteral("Browse..."), bos, "btnClassCodeFile");
  chkDuplicateStudentCodes = new QCheckBox(QStringLiteral("Treat students with the same student code in different linked "
                                                          "student files as the same student (Not recommended)"),
                                           bos);
  chkDuplicateStudentCodes->setObjectName(QStringLiteral("chkDuplicateStudentCodes"));
  bosGrid->addWidget(chkBOSClasses, 0, 0, 1, 3);
  bosGrid->addWidget(lblBOSFile, 1, 0);
  bosGrid->addWidget(edtBOSFile, 1, 1);
  bosGrid->addWidget(btnBOSFile, 1, 2);
  bosGrid->addWidget(rgFileDelimiter, 2, 1);
  bosGrid->addWidget(chkClassCodes, 3, 0, 1, 3);
  bosGrid->addWidget(lblClassCodeFile, 4, 0);
  bosGrid->addWidget(edtClassCodeFile, 4, 1);
  bosGrid->addWidget(btnClassCodeFile, 4, 2);
  bosGrid->addWidget(chkDuplicateStudentCodes, 5, 0, 1, 3);
  exportPage->addWidget(bos);
  exportPage->addStretch();
  // Connected to toggled and not clicked, so that a change made by FormActivate also enables or
  // disables the dependent controls.
  connect(chkBOSClasses, &QCheckBox::toggled, this, [this] { SetExportControls(); });
  connect(chkClassCodes, &QCheckBox::toggled, this, [this] { SetExportControls(); });
  connect(btnBOSFile, &QPushButton::clicked, this, [this] {
    const QString chosen = GetFilesF()->OpenDialog(QStringLiteral("BOS.txt file(*.txt)|*.txt|All Files (*.*)|*.*"),
                                                   QStringLiteral("Select BOS File"), edtBOSFile->text(), QString());
    if (!chosen.isEmpty()) BOSFileChosen(chosen);
  });
  connect(btnClassCodeFile, &QPushButton::clicked, this, [this] {
    const QString chosen =
        GetFilesF()->OpenDialog(QStringLiteral("Class Codes txt file(*.txt)|*.txt|All Files (*.*)|*.*"),
                                QStringLiteral("Select Class Codes File"), edtClassCodeFile->text(), QString());
    if (!chosen.isEmpty()) SetEditText(edtClassCodeFile, chosen);
  });
  // The clicked signal comes from the user and not from setChecked, so loading the settings does
  // not raise this warning. It appears on ticking and on unticking.
  connect(chkDuplicateStudentCodes, &QCheckBox::clicked, this, [this] {
    if (!OnActivateActive)
      ShowInfo(QStringLiteral("Classes assigned in Duzivaruz Aduvirerada [9] Student Classes may be removed for students "
                              "with duplicate codes"));
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = Button(QStringLiteral("&OK"), this, "OKBtn");
  CancelBtn = Button(QStringLiteral("&Cancel"), this, "CancelBtn");
  OKBtn->setDefault(true);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  // The settings are written before the dialog closes. Cancel skips this, and the values left in
  // the controls are replaced by the next FormActivate.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    WriteIniFiles();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Loads every control from the registry and RegCore, falling back to defaults where a value is
// missing. The flag set here must stay on until the last control is filled, because the setters
// below fire the same signals as the user's own changes. ShowPages calls this on each showing,
// which also discards what a cancelled session left behind.
void TConfigureSettingsF::FormActivate() {
  OnActivateActive = true;
  TRegistry reg;
  // A key that does not exist yet leaves open false, and each lookup below then yields its
  // default.
  const bool open = reg.OpenKeyReadOnly(kSettingsKey);
  const auto text = [&](const char* name, const QString& fallback) {
    return ReadText(reg, open, QString::fromLatin1(name), fallback);
  };
  const auto boolean = [&](const char* name) {
    return open && reg.ValueExists(QString::fromLatin1(name)) && reg.ReadBool(QString::fromLatin1(name), false);
  };
  SetFolderText(edtProjectFolder, text("Default timetable folder", DesignedDataFolder()));
  SetFolderText(edtBackupFolder, text("Default backup folder", DesignedDataFolder(QStringLiteral("Backups"))));
  SetFolderText(edtExportFolder, text("Default export folder", DesignedDataFolder(QStringLiteral("Export"))));
  SetFolderText(edtPublishedTimetablesLocations, text("DO Timetable Archive Folder", QString()));
  SetEditText(edtBOSFile, text("TD BOS Class Names File", QString()));
  SetEditText(edtClassCodeFile, text("TD Class Code File", QString()));
  chkBOSClasses->setChecked(boolean("TD Use BOS Classes"));
  // Needs the file edit filled first: the check counts as on just when a class code file is named.
  // WriteIniFiles applies the same condition when saving.
  chkClassCodes->setChecked(boolean("TD Use Preset Classes") && !edtClassCodeFile->text().isEmpty());
  chkDuplicateStudentCodes->setChecked(boolean("TD Duplicate Student Codes"));
  const int delimiter = open && reg.ValueExists(QStringLiteral("TD BOS Class File Delimiter"))
                            ? reg.ReadInteger(QStringLiteral("TD BOS Class File Delimiter"), 0)
                            : 0;
  // A stored value outside the three items falls back to Comma: 3 or -1 selects item 0, while 2
  // selects Pipe.
  rgFileDelimiter->SetItemIndex(delimiter >= 0 && delimiter <= 2 ? delimiter : 0);
  // Called outright because a check box that already had the loaded state sends no toggled signal,
  // and its dependent controls would keep their earlier state.
  SetExportControls();

  if (RegCore) {
    // Without RegCore the groups keep whatever they showed before. Where the setting is a boolean,
    // true selects item 0 and false item 1.
    rgStudentNames->SetItemIndex(RegCore->fStudentFirstNameFirst);
    rgStudentMiddleName->SetItemIndex(RegCore->fStudentFullMiddleName);
    rgTeacherNames->SetItemIndex(RegCore->fTeacherFirstNameFirst ? 0 : 1);
    rgTeacherFirstName->SetItemIndex(RegCore->fTeacherFirstNameFull ? 0 : 1);
    rgTeacherMiddleName->SetItemIndex(RegCore->fTeacherFullMiddleName);
    rgTeacherTitle->SetItemIndex(RegCore->fTeacherSalutation ? 0 : 1);
  }
  const bool same = RegCore ? RegCore->fQVProgramFolderPublishedDataFolder : true;
  chkQVProgramFolderPublishedDataFolder->setChecked(same);
  const QString data = RegCore ? RegCore->GetQVDataFolder() : QString();
  SetFolderText(edtPublishedDataLocationQV, data);
  // With the box ticked the data folder is shown in both edits, whatever separate program folder
  // RegCore holds.
  SetFolderText(edtProgramLocationQV, same ? data : (RegCore ? RegCore->GetQVProgramFolder() : QString()));
  SetProgramFolderControls();
  btnInstallV9->setEnabled(!FolderText(edtPublishedDataLocationQV).isEmpty() ||
                           !FolderText(edtProgramLocationQV).isEmpty());
  btnInstallV81->setEnabled(btnInstallV9->isEnabled());
  SetEmailButtons();

  const std::pair<QPushButton*, int> lastFiles[] = {{btnLastStudentFile, SO}, {btnLastTimetableFile, TD}, {btnLastDOFile, DOM}};
  // A button without a recent file is disabled, and the tooltip shows which file the others would
  // take.
  for (const auto& [button, module] : lastFiles) {
    const QString recent = MostRecent(module);
    button->setEnabled(!recent.isEmpty());
    button->setToolTip(QDir::toNativeSeparators(recent));
  }
  // No row is selected until an edit gets the focus or a menu opens, so a popup command left from
  // an earlier showing has nothing to act on.
  SelectedItem = 0;
  OnActivateActive = false;
}

// The program folder can be chosen or cleared just when it is kept apart from the data folder.
void TConfigureSettingsF::SetProgramFolderControls() {
  const bool own = !chkQVProgramFolderPublishedDataFolder->isChecked();
  btnProgramBrowse->setEnabled(own);
  btnProgramClear->setEnabled(own);
}

// The program folder in force: while the box is ticked the data folder counts, whatever the
// program edit contains. Installing, e-mailing and saving go through here so that they agree on
// the folder.
QString TConfigureSettingsF::ProgramFolderShown() const {
  return chkQVProgramFolderPublishedDataFolder->isChecked() ? FolderText(edtPublishedDataLocationQV)
                                                            : FolderText(edtProgramLocationQV);
}

// Run after each change to the viewer folders. Installing needs a program folder as its target,
// and with the box ticked the data folder fills that role.
void TConfigureSettingsF::SetInstallButtons() {
  const QString program = ProgramFolderShown();
  btnInstallV9->setEnabled(!program.isEmpty());
  btnInstallV81->setEnabled(!program.isEmpty());
  btnEmailPublishedLocations->setEnabled(!FolderText(edtPublishedDataLocationQV).isEmpty() && !program.isEmpty());
}

// The first button needs all three project folders. The second is content with the published
// timetables folder alone, or else with both viewer folders: a data folder without a program
// folder is not enough.
void TConfigureSettingsF::SetEmailButtons() {
  btnEmailLocations->setEnabled(!FolderText(edtProjectFolder).isEmpty() && !FolderText(edtBackupFolder).isEmpty() &&
                                !FolderText(edtExportFolder).isEmpty());
  btnEmailPublishedLocations->setEnabled(
      !FolderText(edtPublishedTimetablesLocations).isEmpty() ||
      (!FolderText(edtPublishedDataLocationQV).isEmpty() && !FolderText(edtProgramLocationQV).isEmpty()));
}

// Each check box governs the controls of its own file. The texts stay in the disabled edits and
// are still saved, so ticking the box again brings the old file name back.
void TConfigureSettingsF::SetExportControls() {
  const bool bos = chkBOSClasses->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(lblBOSFile), static_cast<QWidget*>(edtBOSFile),
                     static_cast<QWidget*>(btnBOSFile), static_cast<QWidget*>(rgFileDelimiter)})
    w->setEnabled(bos);
  const bool codes = chkClassCodes->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(lblClassCodeFile), static_cast<QWidget*>(edtClassCodeFile),
                     static_cast<QWidget*>(btnClassCodeFile)})
    w->setEnabled(codes);
}

// Lets the user choose the folder for one row, starting from the one shown; numbers other than 1
// and 2 mean the export row. LastPath is non-empty just when "Paste and Go" came before, and then
// a cancelled choice puts the earlier text back. After an ordinary "Browse..." a cancel leaves the
// edit as it was.
void TConfigureSettingsF::BrowseFolder(int ASelectedItem) {
  QLineEdit* edit = ASelectedItem == 1 ? edtProjectFolder : ASelectedItem == 2 ? edtBackupFolder : edtExportFolder;
  const QString title = ASelectedItem == 1   ? QStringLiteral("Choose folder to hold the Timetable Project files")
                        : ASelectedItem == 2 ? QStringLiteral("Choose folder to hold the Backup Project files")
                                             : QStringLiteral("Choose folder to hold the Export files");
  const QString folder = BrowseForFolder(title, FolderText(edit));
  if (!folder.isEmpty())
    SetFolderText(edit, folder);
  else if (!LastPath.isEmpty())
    SetEditText(edit, LastPath);
  // Cleared after either outcome, or a later cancelled browse would restore a path belonging to
  // another action or row.
  LastPath.clear();
  SetEmailButtons();
}

// Remembers which folder edit has the focus. The buttons carry the same property but fail the
// cast, so focusing one does not change the selection. The event goes on to the base class, since
// the edit still has to handle its focus itself.
bool TConfigureSettingsF::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(AWatched))
    SelectedItem = AWatched->property("folderItem").toInt();
  return QDialog::eventFilter(AWatched, AEvent);
}

// The popup call returns before a command is picked, so the row is stored first for PopupCommand
// to read later.
void TConfigureSettingsF::PopupFolders(int AItem, bool AFromButton, const QPoint& AGlobal) {
  SelectedItem = AItem;
  actBrowse->setVisible(AFromButton);
  pmFolders->popup(AGlobal);
}

void TConfigureSettingsF::PopupCommand(int ACommand) {
  // A command with no row behind it is ignored; without this test the selection below would take
  // the export edit for 0.
  if (SelectedItem < 1 || SelectedItem > 3) return;
  QLineEdit* edit = SelectedItem == 1 ? edtProjectFolder : SelectedItem == 2 ? edtBackupFolder : edtExportFolder;
  QClipboard* clipboard = QApplication::clipboard();
  switch (ACommand) {
    case pmBrowse: BrowseFolder(SelectedItem); break;
    case pmClear: SetEditText(edit, QString()); break;
    // Cut and copy take the text exactly as shown, with native separators and, if no path was set,
    // the placeholder.
    case pmCut:
      clipboard->setText(edit->text());
      SetEditText(edit, QString());
      break;
    case pmCopy: clipboard->setText(edit->text()); break;
    // Pasting replaces the whole text and not a selection within it, and the clipboard is emptied
    // afterwards.
    case pmPaste:
      SetEditText(edit, clipboard->text());
      clipboard->clear();
      break;
    case pmPasteAndGo:
      // The old text is saved before the paste so that BrowseFolder can go back to it. With
      // "C:\Old" shown and "D:\New" on the clipboard, the browser starts at "D:\New": choosing a
      // folder stores that one, and cancelling returns the edit to "C:\Old".
      LastPath = edit->text();
      SetEditText(edit, clipboard->text());
      BrowseFolder(SelectedItem);
      clipboard->clear();
      break;
    default: break;
  }
}

// Saves the dialog, to the registry despite the name. The order matters: find out which name
// formats changed, update RegCore, write the key, let RegCore read it again, pass the export
// settings to RegT, and rebuild the names last, when the new formats are in force.
void TConfigureSettingsF::WriteIniFiles() {
  // Has to be worked out before the assignments below; afterwards the controls and RegCore agree
  // and no change could be seen.
  const bool teacherNamesChanged =
      RegCore && ((rgTeacherNames->ItemIndex() == 0) != RegCore->fTeacherFirstNameFirst ||
                  (rgTeacherFirstName->ItemIndex() == 0) != RegCore->fTeacherFirstNameFull ||
                  rgTeacherMiddleName->ItemIndex() != RegCore->fTeacherFullMiddleName ||
                  (rgTeacherTitle->ItemIndex() == 0) != RegCore->fTeacherSalutation);
  const bool studentNamesChanged = RegCore && (rgStudentNames->ItemIndex() != RegCore->fStudentFirstNameFirst ||
                                               rgStudentMiddleName->ItemIndex() != RegCore->fStudentFullMiddleName);
  if (RegCore) {
    // A negative index, from a group with no item selected, is stored as 0, the first format.
    RegCore->fStudentFirstNameFirst = std::max(0, rgStudentNames->ItemIndex());
    RegCore->fStudentFullMiddleName = std::max(0, rgStudentMiddleName->ItemIndex());
    RegCore->fTeacherFirstNameFirst = rgTeacherNames->ItemIndex() == 0;
    RegCore->fTeacherFirstNameFull = rgTeacherFirstName->ItemIndex() == 0;
    RegCore->fTeacherFullMiddleName = std::max(0, rgTeacherMiddleName->ItemIndex());
    RegCore->fTeacherSalutation = rgTeacherTitle->ItemIndex() == 0;
  }
  TRegistry reg;
  if (reg.OpenKey(kSettingsKey, true)) {
    if (RegCore) {
      reg.WriteInteger(QStringLiteral("SO Student First Name First"), RegCore->fStudentFirstNameFirst);
      reg.WriteInteger(QStringLiteral("SO Student Full Middle Name"), RegCore->fStudentFullMiddleName);
      // No control of this dialog shows this value; it is written back as RegCore holds it.
      reg.WriteInteger(QStringLiteral("SO Show BOS Code"), RegCore->fShowBOSCode);
      reg.WriteBool(QStringLiteral("TD Teacher First Name First"), RegCore->fTeacherFirstNameFirst);
      reg.WriteBool(QStringLiteral("TD Teacher First Name Full"), RegCore->fTeacherFirstNameFull);
      reg.WriteInteger(QStringLiteral("TD Teacher Full Middle Name"), RegCore->fTeacherFullMiddleName);
      reg.WriteBool(QStringLiteral("TD Teacher Salutation"), RegCore->fTeacherSalutation);
    }
    // FolderText is used so that the placeholder is stored as an empty string and paths keep
    // forward slashes on every platform.
    reg.WriteString(QStringLiteral("Default timetable folder"), FolderText(edtProjectFolder));
    reg.WriteString(QStringLiteral("Default backup folder"), FolderText(edtBackupFolder));
    reg.WriteString(QStringLiteral("Default export folder"), FolderText(edtExportFolder));
    reg.WriteBool(QStringLiteral("TD Use BOS Classes"), chkBOSClasses->isChecked());
    reg.WriteString(QStringLiteral("TD BOS Class Names File"), edtBOSFile->text());
    reg.WriteString(QStringLiteral("TD Class Code File"), edtClassCodeFile->text());
    // Stored as off when no file is named, even if the box is ticked, to match how FormActivate
    // reads it.
    reg.WriteBool(QStringLiteral("TD Use Preset Classes"), chkClassCodes->isChecked() && !edtClassCodeFile->text().isEmpty());
    reg.WriteBool(QStringLiteral("TD Duplicate Student Codes"), chkDuplicateStudentCodes->isChecked());
    reg.WriteInteger(QStringLiteral("TD BOS Class File Delimiter"), std::max(0, rgFileDelimiter->ItemIndex()));
    reg.WriteString(QStringLiteral("DO Timetable Archive Folder"), FolderText(edtPublishedTimetablesLocations));
    const bool same = chkQVProgramFolderPublishedDataFolder->isChecked();
    reg.WriteBool(QStringLiteral("QV Program Folder Same As Published Data"), same);
    reg.WriteString(QStringLiteral("QV Data Folder"), FolderText(edtPublishedDataLocationQV));
    // The folder in force is stored, so with the box ticked this value equals the data folder and
    // a reader that ignores the flag above still finds the right place.
    reg.WriteString(QStringLiteral("QV Program"), ProgramFolderShown());
    reg.CloseKey();
  }
  // The folders were written to the registry but not set in RegCore, so it reads them back here.
  // That is why the new locations apply without a restart.
  if (RegCore) RegCore->ReadRegistry();
  if (RegT) {
    // The timetable module keeps its own copy of the export settings.
    RegT->fBOSClassCode = chkBOSClasses->isChecked();
    RegT->fPreSetClassCodes = chkClassCodes->isChecked() && !edtClassCodeFile->text().isEmpty();
    RegT->fDuplicateStudentCodes = chkDuplicateStudentCodes->isChecked();
    // Comes after the flags are set, and runs on each OK, so a class code file edited under the
    // same name is loaded again.
    RegT->LoadClassCodesFile(edtClassCodeFile->text());
  }
  // Rebuilding goes through the whole lists, so it is done just for the kind of name whose format
  // changed.
  if (teacherNamesChanged) TTeacherTDList::UpdateTeacherFullNames();
  if (studentNamesChanged) UpdateStudentFullNames();
}

// Checks that this computer has the viewer program to copy and stops with a message if not, before
// the target folder is touched. The busy cursor lasts until the function returns.
void TConfigureSettingsF::InstallViewer(bool AV9) {
  const ModalService::TBusyCursor busy;
  if (!QFileInfo::exists(ViewerProgramSource(AV9))) {
    ShowInfo(AV9 ? QStringLiteral("This computer does not have an installed version of Corvelle V9.")
                 : QStringLiteral("This computer does not have an installed version of Corvelle V8.1."));
    return;
  }
  if (AV9)
    CopyQVProgramIX();
  else
    CopyQVProgram();
}

// Deploys to the folders shown in the dialog and not to the stored ones, so a folder chosen a
// moment ago is used even before OK. CopyQVProgram does the same for the older viewer.
void TConfigureSettingsF::CopyQVProgramIX() {
  DeployViewerProgram(true, ProgramFolderShown(), FolderText(edtPublishedDataLocationQV));
}

void TConfigureSettingsF::CopyQVProgram() {
  DeployViewerProgram(false, ProgramFolderShown(), FolderText(edtPublishedDataLocationQV));
}

// The path is kept as given for the file functions, and just the text shown gets native
// separators. The edit is read-only, so the member and the text change together here.
void TConfigureSettingsF::SetFileToZip(const QString& AFileName) {
  FileToZip = AFileName;
  SetEditText(EditFileToZip, QDir::toNativeSeparators(AFileName));
  btnZipFile->setEnabled(!AFileName.isEmpty());
}

// Collects the chosen file, always first, and the files it depends on, found by extension: a
// ".sof9" file brings its timetables, a ".tdf9" file its student files, a ".dof9" file its day
// list and the timetables in use. Another extension gives the file alone. An empty list means
// there is nothing to zip or that a required file is missing, and the caller must then stop.
QStringList TConfigureSettingsF::ZipFileList() {
  QStringList list;
  if (FileToZip.isEmpty() || !QFileInfo(FileToZip).isFile()) return list;
  // Drops empty paths, so the results of PresentOrIn can be passed in unchecked and a file that
  // was not found is left out. Equal paths go in once.
  const auto add = [&list](const QString& APath) {
    if (!APath.isEmpty() && !list.contains(APath)) list << APath;
  };
  add(FileToZip);
  const QString folder = QFileInfo(FileToZip).absolutePath();
  // Declared before any file is opened and kept until the function returns, so it spans the reads
  // in each branch and the early return as well.
  const TCompareFileGuard closeSecondFile;
  if (HasExtension(FileToZip, ".sof9")) {
    if (OpenXmlCompareFile(FileToZip, false))
      for (const QString& timetable : ReadSOFiles()) add(PresentOrIn(timetable, folder));
  } else if (HasExtension(FileToZip, ".tdf9")) {
    if (OpenXmlCompareFile(FileToZip, false))
      for (const QString& options : ReadTDFiles()) {
        // A file still at its recorded place is taken as it is; the search beside the timetable
        // below is for projects that were moved or copied.
        if (RecordedFileExists(options)) {
          add(options);
          continue;
        }
        QString beside = QDir(folder).filePath(PathFileName(options));
        if (HasExtension(beside, ".sofx")) {
          // The recorded name may date from before the file was converted. For "Year7.sofx" the
          // last five characters are cut and "Year7.sof9" is looked for; if it exists beside the
          // timetable it is preferred, else the old name is kept.
          const QString converted = beside.left(beside.size() - 5) + QStringLiteral(".sof9");
          if (QFileInfo(converted).isFile()) beside = converted;
        }
        if (QFileInfo(beside).isFile()) add(beside);
      }
  } else if (HasExtension(FileToZip, ".dof9")) {
    const QString days = QString::fromLatin1(kTimetableDaysFile);
    // The archive path of the open project is used just when a DO file is actually open; otherwise
    // it stays empty and the loop below skips it.
    const QString published =
        Project && !Project->GetFileDO().isEmpty() && MiscDO ? CleanPath(MiscDO->fDefaultArchivePath) : QString();
    const QString configured = RegCore ? RegCore->fDOTimetableArchiveFolder : QString();
    QString dayList;
    // The first place holding the day list wins: the open project's archive, then the folder of
    // the chosen file, then the configured archive folder.
    for (const QString& place : {published, folder, configured})
      if (!place.isEmpty() && QFileInfo(QDir(place).filePath(days)).isFile()) {
        dayList = QDir(place).filePath(days);
        break;
      }
    if (dayList.isEmpty()) {
      ShowInfo(QStringLiteral("The program was not able to locate all necessary files. Please open the DO file and then "
                              "try again to create the zip file."));
      // Returns an empty list and not the part found so far, so that no archive is made that lacks
      // its day list.
      return {};
    }
    add(dayList);
    TTimetableReferenceList& references = TimetableReferenceList();
    // A list already filled is used as it stands; the search runs just when nothing has been
    // loaded yet.
    if (references.Count() == 0) references.FindAValidTimetable(configured, configured, folder);
    // Works on a copy, so removing repeated keys leaves the shared list untouched.
    QStringList keys = references.fsortedList;
    keys.removeDuplicates();
    for (const QString& key : keys) {
      const TTimetableReferenceSet* set = references.Set(key);
      if (!set) continue;
      for (const TTimetableReference* reference : set->Items()) {
        // Looks at the recorded path, then beside the chosen file, then in the open project's
        // archive. A timetable found in none of them is dropped by add, and the rest still go in.
        QString file = PresentOrIn(reference->fFilePath, folder);
        if (file.isEmpty() && !published.isEmpty()) file = PresentOrIn(reference->fFilePath, published);
        add(file);
      }
    }
  }
  return list;
}

// Asks for the destination first and gathers the files after that, so cancelling costs no search.
// An empty list ends it without a further message, since ZipFileList has reported a missing day
// list itself.
void TConfigureSettingsF::btnZipFileClick() {
  const QString destination = BrowseForFolder(
      QStringLiteral("Where do you wish to place the Zip file?") + QChar(u'\r') +
          QStringLiteral("RECOMMENDED: Desktop (top of list)"),
      QString());
  if (destination.isEmpty()) return;
  const QStringList files = ZipFileList();
  if (files.isEmpty()) return;
  // Just the last extension is replaced: "Term.1.sof9" becomes "Term.1.Zip".
  CreateArshiveFile(QDir(destination).filePath(QFileInfo(FileToZip).completeBaseName() + QStringLiteral(".Zip")), true,
                    files);
}

// Writes the listed files into one archive, giving each a distinct entry name. An empty list
// counts as success and creates no file; false means that writing failed, which is reported even
// when ShowMessage is false.
bool TConfigureSettingsF::CreateArshiveFile(const QString& ZipFileName, bool ShowMessage, const QStringList& sl) {
  if (sl.isEmpty()) return true;
  QList<Platform::TZipEntry> entries;
  QStringList taken, added;
  for (const QString& file : sl) {
    // Compared by absolute path, so a relative and a full spelling of one file are recognised as
    // the same.
    const QString path = QFileInfo(file).absoluteFilePath();
    if (added.contains(path)) continue;  // the same file listed twice goes in once
    added << path;
    // Entry names are compared as Windows compares file names.
    const auto isTaken = [&taken](const QString& AName) { return taken.contains(AName, Qt::CaseInsensitive); };
    QString name = QFileInfo(file).fileName();
    // Files from different folders may share a name. "C:/A/Term1.sof9" goes in as "Term1.sof9",
    // "C:/B/Term1.sof9" as "B/Term1.sof9", and a third from "D:/B" as "B 2/Term1.sof9". Without
    // this the entries would overwrite one another when unpacked.
    if (isTaken(name)) {
      const QString parent = QFileInfo(QFileInfo(file).absolutePath()).fileName();
      // A file directly in a drive's root has no parent folder name, so a fixed word takes its
      // place.
      const QString under = parent.isEmpty() ? QStringLiteral("folder") : parent;
      name = under + u'/' + QFileInfo(file).fileName();
      for (int n = 2; isTaken(name); ++n)
        name = under + u' ' + QString::number(n) + u'/' + QFileInfo(file).fileName();
    }
    taken << name;
    entries.append({name, {}, file, {}});
  }
  if (!Platform::WriteZipFile(ZipFileName, entries, Platform::TZipLevel::Fastest)) {
    ShowInfo(QStringLiteral("Zip file not created."));
    return false;
  }
  if (ShowMessage) {
    // Lists the entry names and not the source paths, so a file that was put under a folder name
    // appears the way it will unpack.
    QString report = QStringLiteral("Zip file created: ") + QDir::toNativeSeparators(ZipFileName) +
                     QStringLiteral("\r\rFile(s) included:");
    for (qsizetype i = 0; i < entries.size(); ++i)
      report += QChar(u'\r') + QString::number(i + 1) + QStringLiteral(". ") + entries[i].name;
    ShowInfo(report);
  }
  return true;
}

// Zips a single file beside itself under the same base name, replacing an earlier zip, and shows
// no message. The path is returned whether or not a zip was written: if the upload file does not
// exist, the old zip is removed and no new one made, so a caller should check that the file is
// there.
QString TConfigureSettingsF::CreateZipFile(const QString& UploadFileName) {
  const QFileInfo info(UploadFileName);
  const QString zip = QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".Zip"));
  if (QFileInfo::exists(zip)) QFile::remove(zip);
  if (info.isFile())
    Platform::WriteZipFile(zip, {{info.fileName(), {}, UploadFileName, {}}}, Platform::TZipLevel::Fastest);
  return zip;
}

// Takes over the chosen file and guesses its delimiter from the first line alone. The file name
// stays in the edit even when no delimiter is found, and the delimiter group then keeps its
// selection.
void TConfigureSettingsF::BOSFileChosen(const QString& AFileName) {
  SetEditText(edtBOSFile, AFileName);
  QFile file(AFileName);
  const QByteArray first = file.open(QIODevice::ReadOnly) ? file.readLine() : QByteArray();
  // Tested in the order comma, tab, pipe, and the first one present wins whatever its count:
  // "7MAT|Maths, Year 7" is taken as comma separated. An empty or unreadable file gives an empty
  // line and so -1.
  const int delimiter = first.contains(',') ? 0 : first.contains('\t') ? 1 : first.contains('|') ? 2 : -1;
  if (delimiter < 0) {
    ShowInfo(QStringLiteral("The file does not have a valid file delimiter."));
    return;
  }
  rgFileDelimiter->SetItemIndex(delimiter);
  ShowInfo(QStringLiteral("The file delimiter is selected automatically."));
}

// Created at first use and then reused, so controls keep their state between showings until
// FormActivate reloads them. It has no parent, so FreeConfigureSettingsF has to delete it.
TConfigureSettingsF* ConfigureSettingsF() {
  if (!Instance) Instance = new TConfigureSettingsF;
  return Instance;
}

// Clearing the pointer lets a later ConfigureSettingsF build a new form; calling this with no form
// is harmless.
void FreeConfigureSettingsF() {
  delete Instance;
  Instance = nullptr;
}

namespace {

// Shows the form with the given pages and returns when it is closed. AActive must be among APages,
// because the tab widget can make current just a page that was added to it.
void ShowPages(TConfigureSettingsF* AForm, const QList<int>& APages, int AActive) {
  // Indexed by the page numbers of the form's enumeration, as are the captions, so both arrays
  // have to keep its order.
  QWidget* const pages[] = {AForm->tsStudentNamesFormatPage, AForm->tsTeacherNamesFormatPage, AForm->tsFileLocationsPage,
                            AForm->tsPublishedFileLocationsPage, AForm->tsArchiveDataPage, AForm->tsExportPage};
  const QString captions[] = {"Student Names Format", "Teacher Names Format", "File Locations",
                              "Published File Locations", "Archive Data", " Export"};
  QTabWidget* pc = AForm->pc;
  while (pc->count()) pc->removeTab(0);
  // A page left out stays a child of the tab widget; hidden, it does not show through the others.
  for (QWidget* page : pages) page->hide();
  for (int page : APages) pc->addTab(pages[page], captions[page]);
  AForm->PageActiveIndex = AActive;
  // Loaded after the pages are in place and before the form is shown, so the user meets current
  // values and not those of the last session.
  AForm->FormActivate();
  pc->setCurrentWidget(pages[AActive]);
  AForm->adjustSize();  // the one instance shows other pages each time
  ModalService::ExecForm(*AForm);
}

}  // namespace

// Opens the two location pages. An index other than the published page's falls back to the first
// one, which keeps AActive within the pages shown.
void ConfigureFileLocations(int AIndex) {
  ShowPages(ConfigureSettingsF(),
            {TConfigureSettingsF::tsFileLocations, TConfigureSettingsF::tsPublishedFileLocations},
            AIndex == TConfigureSettingsF::tsPublishedFileLocations ? AIndex : TConfigureSettingsF::tsFileLocations);
}

// Shows the remaining four pages; the folder pages are reached through ConfigureFileLocations. OK
// saves the settings of the hidden pages too, with the values FormActivate loaded for them.
void ConfigureSettings() {
  ShowPages(ConfigureSettingsF(),
            {TConfigureSettingsF::tsStudentNamesFormat, TConfigureSettingsF::tsTeacherNamesFormat,
             TConfigureSettingsF::tsArchiveData,
             TConfigureSettingsF::tsExport},
            TConfigureSettingsF::tsStudentNamesFormat);
}

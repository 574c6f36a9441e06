#include "exchange/publish/configure_settings_form.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/data_folders.h"
#include "core/messages.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "output/email/fixed_mails.h"
#include "platform/modal_service.h"
#include "platform/registry.h"

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");
const QString kNoPath = QStringLiteral("No path specified");

TConfigureSettingsF* Instance = nullptr;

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

void SetFolderText(QLineEdit* AEdit, const QString& AFolder) {
  AEdit->setText(QDir::toNativeSeparators(AFolder));
  AEdit->setToolTip(AEdit->text());
}

QString FolderText(const QLineEdit* AEdit) {
  const QString text = AEdit->text().trimmed();
  return text == kNoPath ? QString() : QDir::fromNativeSeparators(text);
}

QString ReadFolder(const TRegistry& reg, const QString& AName, const QString& ADefault) {
  return reg.ValueExists(AName) ? reg.ReadString(AName) : ADefault;
}

void NotAvailable(const QString& ACommand) { ShowInfo(ACommand + " is not available yet."); }

}  // namespace

TConfigureSettingsF::TConfigureSettingsF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("ConfigureSettingsF"));
  setWindowTitle(QStringLiteral("Configure"));
  auto* layout = new QVBoxLayout(this);
  pc = new QTabWidget(this);
  layout->addWidget(pc);

  tsFileLocationsPage = new QWidget(pc);
  auto* files = new QVBoxLayout(tsFileLocationsPage);
  const struct {
    const char* caption;
    const char* edit;
    QLineEdit** target;
  } groups[] = {{"Timetable Project Folder", "edtProjectFolder", &edtProjectFolder},
                {"Backup Folder", "edtBackupFolder", &edtBackupFolder},
                {"Export Folder", "edtExportFolder", &edtExportFolder}};
  int item = 1;
  for (const auto& g : groups) {
    auto* box = new QGroupBox(QString::fromLatin1(g.caption), tsFileLocationsPage);
    auto* row = new QHBoxLayout(box);
    *g.target = FolderEdit(box, g.edit);
    auto* browse = Button(QStringLiteral("Browse..."), box, "btnBrowse");
    row->addWidget(*g.target, 1);
    row->addWidget(browse);
    connect(browse, &QPushButton::clicked, this, [this, item] { BrowseFolder(item); });
    connect(*g.target, &QLineEdit::textChanged, this, [this] {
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

  tsPublishedFileLocationsPage = new QWidget(pc);
  auto* published = new QVBoxLayout(tsPublishedFileLocationsPage);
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
    const QString folder = BrowseForFolder(QStringLiteral("Published Timetables Locations for Dazer Ovurududo"),
                                           FolderText(edtPublishedTimetablesLocations));
    if (!folder.isEmpty()) SetFolderText(edtPublishedTimetablesLocations, folder);
    SetEmailButtons();
  });
  connect(doClear, &QPushButton::clicked, this, [this] {
    SetFolderText(edtPublishedTimetablesLocations, QString());
    SetEmailButtons();
  });
  connect(dataBrowse, &QPushButton::clicked, this, [this] {
    const QString folder = BrowseForFolder(QStringLiteral("Set Published Data Location for Corvelle"),
                                           FolderText(edtPublishedDataLocationQV));
    if (folder.isEmpty()) return;
    SetFolderText(edtPublishedDataLocationQV, folder);
    if (RegCore) RegCore->SetQVDataFolder(folder);
    if (chkQVProgramFolderPublishedDataFolder->isChecked()) {
      SetFolderText(edtProgramLocationQV, folder);
      if (RegCore) RegCore->SetQVProgramFolder(folder);
    }
    SetInstallButtons();
  });
  connect(dataClear, &QPushButton::clicked, this, [this] {
    SetFolderText(edtPublishedDataLocationQV, QString());
    if (RegCore) RegCore->SetQVDataFolder(QString());  // keeps the old folder: an empty one does not exist
    if (chkQVProgramFolderPublishedDataFolder->isChecked()) {
      SetFolderText(edtProgramLocationQV, QString());
      if (RegCore) RegCore->SetQVProgramFolder(QString());
    }
    SetInstallButtons();
  });
  connect(btnProgramBrowse, &QPushButton::clicked, this, [this] {
    const QString folder =
        BrowseForFolder(QStringLiteral("Set Program location for Corvelle"), FolderText(edtProgramLocationQV));
    if (folder.isEmpty()) return;
    SetFolderText(edtProgramLocationQV, folder);
    if (RegCore) RegCore->SetQVProgramFolder(folder);
    SetInstallButtons();
  });
  connect(btnProgramClear, &QPushButton::clicked, this, [this] {
    SetFolderText(edtProgramLocationQV, QString());
    if (RegCore) RegCore->SetQVProgramFolder(QString());
    SetInstallButtons();
  });
  connect(chkQVProgramFolderPublishedDataFolder, &QCheckBox::toggled, this, [this](bool ticked) {
    if (OnActivateActive) return;
    SetProgramFolderControls();
    if (ticked) {
      SetFolderText(edtProgramLocationQV, FolderText(edtPublishedDataLocationQV));
      if (RegCore) RegCore->SetQVProgramFolder(FolderText(edtPublishedDataLocationQV));
    }
    SetInstallButtons();
  });
  connect(btnInstallV9, &QPushButton::clicked, this,
          [] { NotAvailable(QStringLiteral("Install V9 Corvelle and Create Desktop Shortcut")); });
  connect(btnInstallV81, &QPushButton::clicked, this,
          [] { NotAvailable(QStringLiteral("Install V8.1 Corvelle and Create Desktop Shortcut")); });
  connect(btnEmailPublishedLocations, &QPushButton::clicked, this, [this] {
    EmailLocationstoaColleauge(1, {FolderText(edtPublishedTimetablesLocations),
                                   RegCore ? RegCore->GetQVDataFolder() : QString(),
                                   RegCore ? RegCore->GetQVProgramFolder() : QString()});
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = Button(QStringLiteral("&OK"), this, "OKBtn");
  CancelBtn = Button(QStringLiteral("&Cancel"), this, "CancelBtn");
  OKBtn->setDefault(true);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    WriteIniFiles();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TConfigureSettingsF::FormActivate() {
  OnActivateActive = true;
  TRegistry reg;
  const bool open = reg.OpenKeyReadOnly(kSettingsKey);
  const auto folder = [&](const char* name, const QString& fallback) {
    return open ? ReadFolder(reg, QString::fromLatin1(name), fallback) : fallback;
  };
  SetFolderText(edtProjectFolder, folder("Default timetable folder", DesignedDataFolder()));
  SetFolderText(edtBackupFolder, folder("Default backup folder", DesignedDataFolder(QStringLiteral("Backups"))));
  SetFolderText(edtExportFolder, folder("Default export folder", DesignedDataFolder(QStringLiteral("Export"))));
  SetFolderText(edtPublishedTimetablesLocations, folder("DO Timetable Archive Folder", QString()));
  const bool same = RegCore ? RegCore->fQVProgramFolderPublishedDataFolder : true;
  chkQVProgramFolderPublishedDataFolder->setChecked(same);
  const QString data = RegCore ? RegCore->GetQVDataFolder() : QString();
  SetFolderText(edtPublishedDataLocationQV, data);
  SetFolderText(edtProgramLocationQV, same ? data : (RegCore ? RegCore->GetQVProgramFolder() : QString()));
  SetProgramFolderControls();
  btnInstallV9->setEnabled(!FolderText(edtPublishedDataLocationQV).isEmpty() ||
                           !FolderText(edtProgramLocationQV).isEmpty());
  btnInstallV81->setEnabled(btnInstallV9->isEnabled());
  SetEmailButtons();
  OnActivateActive = false;
}

void TConfigureSettingsF::SetProgramFolderControls() {
  const bool own = !chkQVProgramFolderPublishedDataFolder->isChecked();
  btnProgramBrowse->setEnabled(own);
  btnProgramClear->setEnabled(own);
}

void TConfigureSettingsF::SetInstallButtons() {
  const QString program = RegCore ? RegCore->GetQVProgramFolder() : QString();
  btnInstallV9->setEnabled(!program.isEmpty());
  btnInstallV81->setEnabled(!program.isEmpty());
  btnEmailPublishedLocations->setEnabled(RegCore && !RegCore->GetQVDataFolder().isEmpty() && !program.isEmpty() &&
                                         !FolderText(edtProgramLocationQV).isEmpty());
}

void TConfigureSettingsF::SetEmailButtons() {
  btnEmailLocations->setEnabled(!FolderText(edtProjectFolder).isEmpty() && !FolderText(edtBackupFolder).isEmpty() &&
                                !FolderText(edtExportFolder).isEmpty());
  btnEmailPublishedLocations->setEnabled(
      !FolderText(edtPublishedTimetablesLocations).isEmpty() ||
      (!FolderText(edtPublishedDataLocationQV).isEmpty() && !FolderText(edtProgramLocationQV).isEmpty()));
}

void TConfigureSettingsF::BrowseFolder(int ASelectedItem) {
  QLineEdit* edit = ASelectedItem == 1 ? edtProjectFolder : ASelectedItem == 2 ? edtBackupFolder : edtExportFolder;
  const QString title = ASelectedItem == 1   ? QStringLiteral("Choose folder to hold the Timetable Project files")
                        : ASelectedItem == 2 ? QStringLiteral("Choose folder to hold the Backup Project files")
                                             : QStringLiteral("Choose folder to hold the Export files");
  const QString folder = BrowseForFolder(title, FolderText(edit));
  if (!folder.isEmpty()) SetFolderText(edit, folder);
  SetEmailButtons();
}

void TConfigureSettingsF::WriteIniFiles() {
  TRegistry reg;
  if (reg.OpenKey(kSettingsKey, true)) {
    reg.WriteString(QStringLiteral("Default timetable folder"), FolderText(edtProjectFolder));
    reg.WriteString(QStringLiteral("Default backup folder"), FolderText(edtBackupFolder));
    reg.WriteString(QStringLiteral("Default export folder"), FolderText(edtExportFolder));
    reg.WriteString(QStringLiteral("DO Timetable Archive Folder"), FolderText(edtPublishedTimetablesLocations));
    const bool same = chkQVProgramFolderPublishedDataFolder->isChecked();
    reg.WriteBool(QStringLiteral("QV Program Folder Same As Published Data"), same);
    reg.WriteString(QStringLiteral("QV Data Folder"), FolderText(edtPublishedDataLocationQV));
    reg.WriteString(QStringLiteral("QV Program"),
                    same ? FolderText(edtPublishedDataLocationQV) : FolderText(edtProgramLocationQV));
    reg.CloseKey();
  }
  if (RegCore) {
    RegCore->fQVProgramFolderPublishedDataFolder = chkQVProgramFolderPublishedDataFolder->isChecked();
    RegCore->ReadRegistry();
  }
}

TConfigureSettingsF* ConfigureSettingsF() {
  if (!Instance) Instance = new TConfigureSettingsF;
  return Instance;
}

void FreeConfigureSettingsF() {
  delete Instance;
  Instance = nullptr;
}

void ConfigureFileLocations(int AIndex) {
  TConfigureSettingsF* form = ConfigureSettingsF();
  QTabWidget* pc = form->pc;
  while (pc->count()) pc->removeTab(0);
  pc->addTab(form->tsFileLocationsPage, QStringLiteral("File Locations"));
  pc->addTab(form->tsPublishedFileLocationsPage, QStringLiteral("Published File Locations"));
  form->PageActiveIndex = AIndex;
  form->FormActivate();
  pc->setCurrentIndex(AIndex == TConfigureSettingsF::tsPublishedFileLocations ? 1 : 0);
  ModalService::ExecForm(*form);
}

void ConfigureSettings() { ConfigureFileLocations(TConfigureSettingsF::tsFileLocations); }

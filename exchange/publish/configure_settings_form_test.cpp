#include <functional>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "core/data_folders.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "exchange/publish/configure_settings_form.h"
#include "platform/process_runner.h"
#include "platform/registry.h"
#include "testing/mime_reader.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

const QString kSettings = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");

class ConfigureSettings : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    RegCore = new TRegCore;
  }
  void TearDown() override {
    FreeConfigureSettingsF();
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  static QString Stored(const char* name) {
    TRegistry reg;
    return reg.OpenKeyReadOnly(kSettings) ? reg.ReadString(QString::fromLatin1(name)) : QString();
  }
  // Answers the dialog: look at it, act on it, then press the named button.
  static void Run(const std::function<void(TConfigureSettingsF*)>& act, QPushButton* TConfigureSettingsF::*button) {
    Responder().AnswerWith([=](const TModalRequest& request) {
      auto* form = static_cast<TConfigureSettingsF*>(request.form);
      act(form);
      (form->*button)->click();
      return TModalReply{form->result() == QDialog::Accepted ? mrOk : mrCancel, false, {}};
    });
  }
  static QString Native(const QString& path) { return QDir::toNativeSeparators(path); }
};

TEST_F(ConfigureSettings, AFreshUserSeesTheDesignedFoldersAndOKStoresTheChosenOnes) {
  const QString backups = TestEnvironment::NewTempFolder();
  QStringList tabs;
  QString title, project, backup, exported;
  Run(
      [&](TConfigureSettingsF* form) {
        title = form->windowTitle();
        for (int i = 0; i < form->pc->count(); ++i) tabs << form->pc->tabText(i);
        EXPECT_EQ(form->pc->currentWidget(), form->tsFileLocationsPage);
        project = form->edtProjectFolder->text();
        backup = form->edtBackupFolder->text();
        exported = form->edtExportFolder->text();
        EXPECT_TRUE(form->btnEmailLocations->isEnabled());
        Responder().AnswerWith([&](const TModalRequest& browse) {
          auto* dialog = static_cast<QFileDialog*>(browse.form);
          EXPECT_EQ(dialog->windowTitle(), "Choose folder to hold the Backup Project files");
          dialog->selectFile(backups);
          return TModalReply{mrOk, false, {}};
        });
        form->BrowseFolder(2);
        EXPECT_EQ(form->edtBackupFolder->text(), Native(backups));
        EXPECT_EQ(form->edtBackupFolder->toolTip(), Native(backups));
      },
      &TConfigureSettingsF::OKBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsFileLocations);

  EXPECT_EQ(title, "Configure");
  EXPECT_EQ(tabs, QStringList({"File Locations", "Published File Locations"}));
  EXPECT_EQ(project, Native(DesignedDataFolder()));
  EXPECT_EQ(backup, Native(DesignedDataFolder("Backups")));
  EXPECT_EQ(exported, Native(DesignedDataFolder("Export")));
  EXPECT_EQ(QDir(Stored("Default backup folder")), QDir(backups));
  EXPECT_EQ(QDir(RegCore->GetDefaultBackupFolder()), QDir(backups));  // reloaded at once
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(kSettings));
  EXPECT_TRUE(reg.ValueExists("QV Program Folder Same As Published Data"));
  EXPECT_TRUE(reg.ReadBool("QV Program Folder Same As Published Data", false));
}

TEST_F(ConfigureSettings, CancelStoresNothingAndIndexThreeOpensThePublishedPage) {
  const QString data = TestEnvironment::NewTempFolder();
  RegCore->SetQVDataFolder(data);
  QString shownData, shownProgram;
  bool programBrowse = true;
  Run(
      [&](TConfigureSettingsF* form) {
        EXPECT_EQ(form->pc->currentWidget(), form->tsPublishedFileLocationsPage);
        shownData = form->edtPublishedDataLocationQV->text();
        shownProgram = form->edtProgramLocationQV->text();  // the same folder while the box is ticked
        programBrowse = form->btnProgramBrowse->isEnabled();
        form->edtBackupFolder->setText("/somewhere/else");
      },
      &TConfigureSettingsF::CancelBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsPublishedFileLocations);
  EXPECT_EQ(shownData, Native(data));
  EXPECT_EQ(shownProgram, Native(data));
  EXPECT_FALSE(programBrowse);
  TRegistry reg;
  EXPECT_FALSE(reg.OpenKeyReadOnly(kSettings) && reg.ValueExists("Default backup folder"));
}

// Without a mail account the locations mail opens as an unsent message, listing the page's edits.
TEST_F(ConfigureSettings, EmailLocationsOpensTheMailOfThePage) {
  QStringList opened;
  Platform::SetOpenDocumentHook([&](const QString& APath) {
    opened << APath;
    return true;
  });
  Run(
      [&](TConfigureSettingsF* form) {
        form->edtProjectFolder->setText("/srv/projects");
        form->edtBackupFolder->setText("/srv/backups");
        form->edtExportFolder->setText("/srv/exports");
        form->btnEmailLocations->click();
      },
      &TConfigureSettingsF::CancelBtn);
  ConfigureFileLocations(TConfigureSettingsF::tsFileLocations);
  Platform::SetOpenDocumentHook({});
  ASSERT_EQ(opened.size(), 1);
  QFile file(opened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const TMimePart mail = ParseMime(file.readAll());
  EXPECT_EQ(mail.Header("subject"), "File Locations");
  const QString body = QString::fromUtf8(mail.Leaves().first()->body);
  EXPECT_TRUE(body.contains("<b>Timetable Project Folder</b><br>Browse to:  /srv/projects<br><br><b>Backup Folder"
                            "</b><br>Browse to:  /srv/backups<br><br><b>Export Folder</b><br>Browse to: /srv/exports "
                            "<br><br>"))
      << body.toStdString();
}

}  // namespace

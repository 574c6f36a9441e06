/*
 * Runs the settings dialog against a real "NetFiles.Ini" in a temporary program folder and checks
 * the file it leaves behind. Each test starts from a fixture that points RegCore at fresh program
 * and data folders and seeds the file with known keys, then drives the one shared form through its
 * public controls. The save test also lets the version 8.1 viewer's own settings reader load the
 * result, so writer and reader are checked against each other. Messages are answered through the
 * scripted responder, which needs its answer before the message appears.
 */
#include "exchange/publish/configure_corvelle_form.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "core/reg_core.h"
#include "platform/ini_file.h"
#include "exchange/publish/viewer_deployment.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace {

// A file that cannot be opened reads as empty, so callers that must tell a missing file from an
// empty one check that separately.
QByteArray ReadFile(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ConfigureCorvelle : public testing::Test {
protected:
  void SetUp() override {
    RegCore = new TRegCore;
    fProgram = TestEnvironment::NewTempFolder();
    fData = corvelle::fixture::MakeDataFolder();
    RegCore->SetQVProgramFolder(fProgram);
    RegCore->fQVDataFolder = fData;
    // An empty file under the viewer's name is enough to make this folder count as holding the
    // viewer; without one, ReadIniFiles moves to the installed viewers' folder, as the last test
    // shows.
    RegCore->fQVConfigureV9 = QDir(fProgram).filePath(ViewerProgramFileName(true));
    QFile(RegCore->fQVConfigureV9).open(QIODevice::WriteOnly);
    fIni = QDir(fProgram).filePath("NetFiles.Ini");
    QFile file(fIni);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The seed covers both ways of saving: "Stale Key" sits in the section that is written afresh,
    // while "Custom" and the viewer's "Font" sit where unknown keys have to survive.
    file.write("[QV Display Settings]\r\nStale Key=1\r\nQV Settings Changed By=kept only until saved\r\n"
               "[Photo Settings]\r\nCustom=keep me\r\nFolder=/photos/old\r\n[Viewer Extras]\r\nFont=Arial\r\n");
  }
  // The form goes first, while RegCore still exists, and the pointer is cleared so that nothing
  // later reaches the deleted object.
  void TearDown() override {
    FreeConfigureCorvelleF();
    delete RegCore;
    RegCore = nullptr;
  }
  QString fProgram, fData, fIni;
};

TEST_F(ConfigureCorvelle, ASecondSaveWritesTheSameFileTheViewersRead) {
  TConfigureCorvelleF* form = ConfigureCorvelleF();
  form->FormActivate();
  form->Choice("Name Format Teachers")->button(2)->setChecked(true);
  form->Choice("Name Format Rooms")->button(1)->setChecked(true);
  form->Check("Transpose")->setChecked(true);
  form->Check("Student Code")->setChecked(true);
  form->edtPhotoFolder->setText(fProgram + "/no such folder");  // not stored
  QFont main = form->FontLabel("Main")->font();
  main.setItalic(true);
  form->SetFontLabel("Main", main);
  ASSERT_TRUE(form->SaveSettings());
  const QByteArray first = ReadFile(fIni);
  // Dropping the form forces the next one to take its values from the file, so the italic check
  // below proves a full round trip and not just a remembered control.
  FreeConfigureCorvelleF();
  ConfigureCorvelleF()->FormActivate();
  EXPECT_TRUE(ConfigureCorvelleF()->FontLabel("Main")->font().italic());
  ASSERT_TRUE(ConfigureCorvelleF()->SaveSettings());
  // Latin-1 turns each byte into one character, so the string comparison misses no byte and still
  // prints readably when it fails.
  EXPECT_EQ(QString::fromLatin1(ReadFile(fIni)).toStdString(), QString::fromLatin1(first).toStdString());
  EXPECT_TRUE(first.endsWith("\r\n"));
  const TIniFile ini(fIni);
  EXPECT_FALSE(ini.ValueExists("QV Display Settings", "Stale Key"));
  EXPECT_EQ(ini.ReadString("Photo Settings", "Custom", ""), "keep me");
  EXPECT_EQ(ini.ReadString("Photo Settings", "Folder", ""), "/photos/old");
  EXPECT_EQ(ini.ReadString("Viewer Extras", "Font", ""), "Arial");
  EXPECT_EQ(ini.ReadInteger("QV Display Settings", "Name Format Teachers", -1), 2);
  // Button 2 for teachers yields "1" here, while the class group, which the test leaves alone,
  // yields "0".
  EXPECT_EQ(ini.ReadString("QV Display Settings", "Full Teacher Name", ""), "1");
  EXPECT_EQ(ini.ReadString("QV Display Settings", "Full Class Name", ""), "0");
  EXPECT_EQ(ini.ReadString("QV Default Print Fonts", "Main Font Italics", ""), "1");
  EXPECT_EQ(ini.ReadString("QV File Locations", "Data Location", ""), fData);
  // The version-8.1 viewer reads it.
  using namespace corvelle;
  fixture::TRecordedLabels labels;
  SetHomePageLabels(&labels);
  CreateCoreObjects();
  CreateObjectsG();
  PrjctG->SetFolderQVProgram(QDir(fProgram).filePath("Corvelle.exe"));
  EXPECT_TRUE(RegG->ReadSettings());
  EXPECT_TRUE(RegG->Transpose());
  EXPECT_TRUE(RegG->ShowFullTeacherNames());
  EXPECT_FALSE(RegG->ShowFullClassNames());
  EXPECT_TRUE(RegG->ShowFullRoomNames());
  // Torn down in the reverse order of creation; the labels are a local object, so the pointer to
  // them is withdrawn before it goes out of scope.
  FreeObjectsG();
  FreeCoreObjects();
  SetHomePageLabels(nullptr);
}

TEST_F(ConfigureCorvelle, NoProgramFolderWritesNothingAndDeploymentKeepsTheSettings) {
  ConfigureCorvelleF()->FormActivate();
  RegCore->SetQVProgramFolder(fProgram + "/gone");
  EXPECT_FALSE(ConfigureCorvelleF()->SaveSettings());
  EXPECT_FALSE(QFile::exists(fProgram + "/gone/NetFiles.Ini"));
  RegCore->SetQVProgramFolder(fProgram);
  RegCore->fQVDataFolder = "/srv/corvelle data";
  ASSERT_TRUE(UpdateNetFilesIni());
  const TIniFile ini(fIni);
  EXPECT_EQ(ini.ReadString("QV File Locations", "Data Location", ""), "/srv/corvelle data");
  EXPECT_EQ(ini.ReadString("QV File Locations", "Program Location", ""), fProgram);
  EXPECT_EQ(ini.ReadString("Photo Settings", "Custom", ""), "keep me");
  // Deployment replaces the two locations in place, so the key that a save from the dialog would
  // drop is still there.
  EXPECT_EQ(ini.ReadString("QV Display Settings", "Stale Key", ""), "1");
}

TEST_F(ConfigureCorvelle, TheDialogsRules) {
  TConfigureCorvelleF* form = ConfigureCorvelleF();
  form->FormActivate();
  form->ResetAll(2);
  for (const char* kind : {"Activities", "Teachers", "Unscheduled Duties"})
    EXPECT_EQ(form->Choice(QStringLiteral("Name Format ") + kind)->checkedId(), 2) << kind;
  form->Check("Student Names Separate Columns")->setChecked(true);
  form->Check("Student Emails")->setChecked(true);
  form->Check("Student Names Separate Columns")->setChecked(false);
  EXPECT_FALSE(form->Check("Student Emails")->isChecked());
  EXPECT_FALSE(form->Check("Student Emails")->isEnabled());
  form->edtPhotoFolder->setText("/no/such/photos");
  // Queued before the call, because PhotoFolderEntered shows its refusal while it runs.
  Responder().Answer(mrOk);
  form->PhotoFolderEntered();
  EXPECT_EQ(Responder().LastText(), "The folder location /no/such/photos does not exist.");
  EXPECT_TRUE(form->edtPhotoFolder->text().isEmpty());
  QFont bold(QStringLiteral("Tahoma"), 12);
  bold.setBold(true);
  form->SetFontLabel("School", bold);
  EXPECT_EQ(form->FontLabel("School")->text(), "Tahoma 12  Bold");
}

// A program folder without the viewer falls back to the installed viewers' folder beside our program.
TEST_F(ConfigureCorvelle, AFolderWithoutTheViewerFallsBackToTheInstalledOne) {
  const QString installed = TestEnvironment::NewTempFolder();
  ViewerDeploymentHooks().InstalledFolder = [installed] { return installed; };
  for (bool present : {true, false}) {
    SCOPED_TRACE(present ? "installed" : "not installed");
    QFile::remove(QDir(installed).filePath(ViewerProgramFileName(true)));
    if (present) QFile(QDir(installed).filePath(ViewerProgramFileName(true))).open(QIODevice::WriteOnly);
    // A new empty folder and no recorded viewer path leave the installed folder as the one place
    // to find the viewer.
    RegCore->SetQVProgramFolder(TestEnvironment::NewTempFolder());
    RegCore->fQVConfigureV9.clear();
    Responder().Reset();
    // An answer is queued just for the round that expects a message; in the other round LastText
    // must stay empty.
    if (!present) Responder().Answer(mrOk);
    ConfigureCorvelleF()->ReadIniFiles();
    EXPECT_EQ(RegCore->GetQVProgramFolder(), installed);
    EXPECT_EQ(RegCore->fQVConfigureV9, QDir(installed).filePath(ViewerProgramFileName(true)));
    EXPECT_EQ(Responder().LastText(), present ? QString()
                                              : QString("This computer does not have an installed version of Corvelle "
                                                        "V9. You may change settings except for the Program Location."));  // with the message's full stop
  }
  // The hooks outlive the test, so the defaults are put back for the tests that follow.
  ViewerDeploymentHooks() = TViewerDeploymentHooks();
}

}  // namespace

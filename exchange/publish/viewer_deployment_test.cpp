#include "exchange/publish/viewer_deployment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/reg_core.h"
#include "exchange/publish/configure_corvelle_form.h"
#include "platform/ini_file.h"
#include "platform/modal_service.h"
#include "platform/program_names.h"
#include "platform/special_folders.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

QByteArray Bytes(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& APath, const QByteArray& ABytes) {
  QFile file(APath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ABytes);
}

// A folder in the way of a file name: neither removed nor overwritten.
void Block(const QString& APath) {
  ASSERT_TRUE(QDir().mkpath(APath));
  Write(APath + "/inside", "x");
}

class ViewerDeployment : public testing::Test {
public:
  QString Target(bool AV9) const { return QDir(fProgram).filePath(ViewerProgramFileName(AV9)); }
  QString Aside(bool AV9, const char* ATail) const {
    return QDir(fProgram).filePath(Platform::ExecutableFileName(AV9 ? QString("corvelleix") + ATail : QString("corvelle") + ATail));
  }

protected:
  void SetUp() override {
    RegCore = new TRegCore;
    fInstalled = TestEnvironment::NewTempFolder();
    fProgram = TestEnvironment::NewTempFolder();
    fDesktop = TestEnvironment::NewTempFolder();
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Desktop, fDesktop);
    ViewerDeploymentHooks().InstalledFolder = [this] { return fInstalled; };
    for (bool v9 : {true, false}) {
      const QString source = QDir(fInstalled).filePath(ViewerProgramFileName(v9));
      Write(source, v9 ? "new viewer 9" : "new viewer 8.1");
      QFile::setPermissions(source, QFile::permissions(source) | QFileDevice::ExeOwner);
    }
  }
  void TearDown() override {
    ViewerDeploymentHooks() = TViewerDeploymentHooks();
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Desktop, QString());
    delete RegCore;
    RegCore = nullptr;
  }
  QString fInstalled, fProgram, fDesktop;
};

TEST_F(ViewerDeployment, ReplacesTheProgramMakesTheShortcutAndKeepsTheViewersSettings) {
  const QString ini = QDir(fProgram).filePath("NetFiles.Ini");
  Write(ini, "[QV Display Settings]\r\nName Format Teachers=2\r\n[QV File Locations]\r\nProgram Location=/old\r\n"
             "Data Location=/old data\r\n");
  for (bool v9 : {true, false}) {
    SCOPED_TRACE(v9 ? "version 9" : "version 8.1");
    Write(Target(v9), "old viewer");
    Responder().Answer(mrOk);
    ASSERT_TRUE(DeployViewerProgram(v9, fProgram, "/srv/corvelle data"));
    EXPECT_EQ(Responder().LastText(), v9 ? "Corvelle V9 in the shared Program Folder has been updated with the latest "
                                           "installed update."
                                         : "Corvelle V8.1 in the shared Program Folder has been updated with the latest "
                                           "installed update.");
    EXPECT_EQ(Bytes(Target(v9)), v9 ? "new viewer 9" : "new viewer 8.1");
    EXPECT_TRUE(QFile::permissions(Target(v9)) & QFileDevice::ExeOwner);
    EXPECT_FALSE(QFile::exists(Aside(v9, "OLD")));
    EXPECT_FALSE(QFile::exists(Aside(v9, "NEW")));
    const QString shortcut = ViewerShortcutPath(v9);
    EXPECT_EQ(QFileInfo(shortcut).fileName(), v9 ? "Corvelle V9.desktop" : "Corvelle V8.1.desktop");
    const QString entry = QString::fromUtf8(Bytes(shortcut));
    EXPECT_TRUE(entry.contains("Exec=\"" + Target(v9) + "\"\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("Path=" + fProgram + "\n")) << entry.toStdString();
  }
  const TIniFile settings(ini);
  EXPECT_EQ(settings.ReadString("QV File Locations", "Program Location", ""), fProgram);
  EXPECT_EQ(settings.ReadString("QV File Locations", "Data Location", ""), "/srv/corvelle data");
  EXPECT_EQ(settings.ReadInteger("QV Display Settings", "Name Format Teachers", 0), 2);
}

// Every failure leaves the former program where the viewers start it from, and says so.
TEST_F(ViewerDeployment, AFailureKeepsTheFormerProgramAndIsReported) {
  struct TCase {
    const char* name;
    std::function<void(ViewerDeployment&)> arrange;
    bool inUse;
    const char* message;
  };
  const QString notCopied = "The file CorvelleIX.exe could not be copied to " + QDir::toNativeSeparators(fProgram) +
                            ". The Program Folder for Corvelle keeps its former program.";
  const TCase cases[] = {
      {"the copy fails", [](ViewerDeployment& t) { Block(t.Aside(true, "NEW")); }, false, nullptr},
      {"the old program can be neither moved nor deleted",
       [](ViewerDeployment& t) {
         QFile::remove(t.Target(true));
         Block(t.Target(true));
         Block(t.Aside(true, "OLD"));
       },
       false,
       "The file CorvelleIX.exe cannot be replaced. You may not have the access rights to do this. Please check with "
       "your IT Manager."},
      {"the old program is in use",
       [](ViewerDeployment& t) {
         QFile::remove(t.Target(true));
         Block(t.Target(true));
         Block(t.Aside(true, "OLD"));
       },
       true, "The file CorvelleIX.exe cannot be replaced because the file is in use. Please try again later."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(fProgram).removeRecursively();
    QDir().mkpath(fProgram);
    Write(Target(true), "old viewer");
    c.arrange(*this);
    ViewerDeploymentHooks().FileNotInUse = [&c](const QString&) { return !c.inUse; };
    const QByteArray before = Bytes(Target(true));
    Responder().Reset();
    Responder().Answer(mrOk);
    EXPECT_FALSE(DeployViewerProgram(true, fProgram, "/srv/data"));
    EXPECT_EQ(Responder().LastText(), c.message ? QString(c.message) : notCopied);
    EXPECT_EQ(Bytes(Target(true)), before);
    EXPECT_FALSE(QFile::exists(QDir(fProgram).filePath("NetFiles.Ini")));
    EXPECT_FALSE(QFile::exists(ViewerShortcutPath(true)));
  }
  // No program folder at all.
  Responder().Answer(mrOk);
  EXPECT_FALSE(DeployViewerProgram(false, QDir(fProgram).filePath("gone"), "/srv/data"));
  EXPECT_FALSE(QFile::exists(QDir(fProgram).filePath("gone")));
}

TEST_F(ViewerDeployment, AShortcutThatCannotBeWrittenIsReportedAndTheDeploymentGoesOn) {
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::Desktop, QDir(fDesktop).filePath("missing"));
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  EXPECT_TRUE(DeployViewerProgram(true, fProgram, "/srv/data"));
  ASSERT_EQ(Responder().Texts().size(), 2);
  EXPECT_EQ(Responder().Texts()[0], "Desktop Shortcut " + QDir::toNativeSeparators(ViewerShortcutPath(true)) +
                                        " could not be created.");
  EXPECT_EQ(Bytes(Target(true)), "new viewer 9");
  EXPECT_TRUE(QFile::exists(QDir(fProgram).filePath("NetFiles.Ini")));
}

}  // namespace

// The daily file commands on a working copy of the sample daily file: open, the open command, close.
#include "shell/do_file_commands.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>

#include "files/xml/daily/sample_daily_fixture_test.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"

namespace {

class DailyFileCommands : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    FreeObjectsDO();
    Project->SetModule(HP);
    InstallDailyFileSeams();
  }
  void TearDown() override {
    if (Project && !Project->GetFileDO().isEmpty()) EXPECT_TRUE(FileCloseDO(true));
    FileSeams = TFileSeams();
    FilesMRU::FreeObjects();
    FreeFilesF();
    TSampleDailyTest::TearDown();
  }
  static void AnswerOpenDialog(const QString& path) {
    Responder().AnswerWith([path](const TModalRequest& request) {
      if (auto* dialog = qobject_cast<QFileDialog*>(request.form)) dialog->selectFile(path);
      return TModalReply{mrOk, false, {}};
    });
  }
  QString Temp(const QString& name) const { return QFileInfo(fFile).dir().filePath(name); }
};

TEST_F(DailyFileCommands, AnOpenedFileIsLockedRecentAndGoesWithTheClose) {
  Responder().Answer(mrNo);  // the changed published folder: use the configured one
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(ProjectModule(), DOM);
  EXPECT_TRUE(QFileInfo::exists(DATFileName(fFile)));
  ASSERT_TRUE(MRUFilesDO);
  EXPECT_EQ(MRUFilesDO->fsl, QStringList{fFile});
  EXPECT_EQ(CalDO->GetActiveDate(), Day(1, 5));

  EXPECT_TRUE(FileCloseDO(false));
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  EXPECT_TRUE(Project->GetFileDO().isEmpty());
  EXPECT_EQ(CalDO, nullptr);
}

TEST_F(DailyFileCommands, AFileThatDoesNotReadIsClosedWithoutLockOrRecentEntry) {
  RegCore->fDOTimetableArchiveFolder.clear();
  Responder().Answer(mrOk);
  OpenDOFile(fFile);
  EXPECT_TRUE(Project->GetFileDO().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  EXPECT_TRUE(!MRUFilesDO || MRUFilesDO->fsl.isEmpty());
  EXPECT_EQ(CalDO, nullptr);
}

TEST_F(DailyFileCommands, TheOpenCommandRefusesVersion8FilesAndFilesOfOtherUsers) {
  const struct {
    QString name;
    QString message;
  } cases[] = {
      {"old.dofx", QString(kDOVersion8Refused)},
      {"held.dof9", "File held.dof9 is being used by another user: user2_PC2."},
  };
  QFile::copy(fFile, Temp("held.dof9"));
  QFile(Temp("user2_PC2---helddof9.dat")).open(QIODevice::WriteOnly);
  for (const auto& c : cases) {
    if (!QFileInfo::exists(Temp(c.name))) QFile(Temp(c.name)).open(QIODevice::WriteOnly);
    AnswerOpenDialog(Temp(c.name));
    Responder().Answer(mrOk);
    ChangeDOFile();
    EXPECT_EQ(Responder().LastText(), c.message) << c.name.toStdString();
    EXPECT_TRUE(Project->GetFileDO().isEmpty());
  }
  AnswerOpenDialog(fFile);
  Responder().Answer(mrNo);
  ChangeDOFile();
  EXPECT_EQ(Project->GetFileDO(), fFile);
}

}  // namespace

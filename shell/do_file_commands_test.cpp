// The daily file commands on a working copy of the sample daily file: open, the open command, close.
#include "shell/do_file_commands.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "daily/file/save_do_control.h"
#include "daily/model/reason_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "shell/file_backups.h"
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

  // The sample is not in the writer's layout, so closing asks; not saving leaves it as it was.
  Responder().Reset();
  Responder().Answer(mrNo);
  EXPECT_TRUE(FileCloseDO(false));
  EXPECT_EQ(Responder().LastText(), "Save changes to sample.dof9 prior to closing file?");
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

TEST_F(DailyFileCommands, ClosingAChangedFileAsksToSaveAndTheSaveCommandWritesAndBacksUp) {
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile);
  ASSERT_TRUE(SaveDOFile(false)) << Responder().Texts().join("\n").toStdString();  // the sample's own layout
  EXPECT_FALSE(SaveDOActive());
  EXPECT_FALSE(SaveDOFile(false)) << "nothing changed";
  ASSERT_FALSE(BackupFolder().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(QDir(BackupFolder()).filePath("Auto Backup - Latest sample.dof9")));

  AbsenceReasonDOList->Item(0)->SetName("Renamed reason");
  Responder().Reset();
  Responder().Answer(mrCancel);
  EXPECT_FALSE(FileCloseDO(false));
  EXPECT_EQ(Responder().LastText(), "Save changes to sample.dof9 prior to closing file?");
  EXPECT_EQ(Project->GetFileDO(), fFile);
  Responder().Reset();
  Responder().Answer(mrYes);
  EXPECT_TRUE(FileCloseDO(false));
  EXPECT_TRUE(Project->GetFileDO().isEmpty());

  Responder().Reset();
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile);
  EXPECT_EQ(AbsenceReasonDOList->Item(0)->GetName(), "Renamed reason");
  Responder().Reset();
  EXPECT_TRUE(FileCloseDO(false));
  EXPECT_TRUE(Responder().Texts().isEmpty()) << "no question for a file saved as it stands";
}

}  // namespace

#include "files/xml/safe_save.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

class SafeSave : public testing::Test {
protected:
  void SetUp() override {
    fFolder = TestEnvironment::NewTempFolder();
    fTarget = fFolder + "/School.tdf9";
  }
  void TearDown() override {
    SetSafeSaveFault(TSafeSaveFault::None);
  }
  void WriteTarget(const QByteArray& bytes, QFile::Permissions permissions) {
    QFile file(fTarget);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(QFile::setPermissions(fTarget, permissions));
  }
  QByteArray TargetBytes() const {
    QFile file(fTarget);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList FolderEntries() const {
    return QDir(fFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  QString fFolder;
  QString fTarget;
};

constexpr auto kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;

// The bits themselves; the "user" flags tell what the running user may do, and root may do anything.
QFile::Permissions Bits(const QString& fileName) {
  return QFile::permissions(fileName) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}
const QByteArray kOld = "<?xml version=\"1.0\"?><R><Old/></R>";
const QByteArray kNew = "<?xml version=\"1.0\"?><R><New>a longer document than before</New></R>";

TEST_F(SafeSave, ReplacesTheTargetAndKeepsItsPermissions) {
  TSafeSaveResult result = SafeSaveBytes(kNew, fTarget);
  EXPECT_TRUE(result.saved) << result.failure.toStdString();
  EXPECT_EQ(TargetBytes(), kNew);

  WriteTarget(kOld, kOwnerReadWrite);
  result = SafeSaveBytes(kNew, fTarget);
  EXPECT_TRUE(result.saved) << result.failure.toStdString();
  EXPECT_EQ(TargetBytes(), kNew);
  EXPECT_EQ(Bits(fTarget), kOwnerReadWrite);
  EXPECT_EQ(FolderEntries(), QStringList({"School.tdf9"}));
}

TEST_F(SafeSave, FailuresLeaveThePreviousFileAndNoTemporaryFile) {
  struct Case { const char* name; TSafeSaveFault fault; QFile::Permissions permissions; bool replaced; };
  const QList<Case> cases = {
      {"read-only by its bits", TSafeSaveFault::None, QFileDevice::ReadOwner | QFileDevice::ReadGroup, false},
      {"write breaks off", TSafeSaveFault::Write, kOwnerReadWrite, false},
      {"write lost on its way", TSafeSaveFault::ReadBack, kOwnerReadWrite, true},
  };
  for (const Case& c : cases) {
    WriteTarget(kOld, c.permissions);
    SetSafeSaveFault(c.fault);
    const TSafeSaveResult result = SafeSaveBytes(kNew, fTarget);
    EXPECT_FALSE(result.saved) << c.name;
    EXPECT_FALSE(result.failure.isEmpty()) << c.name;
    if (!c.replaced) {
      EXPECT_EQ(TargetBytes(), kOld) << c.name;
    }
    EXPECT_EQ(FolderEntries(), QStringList({"School.tdf9"})) << c.name;
    SetSafeSaveFault(TSafeSaveFault::None);
    QFile::setPermissions(fTarget, kOwnerReadWrite);
  }
  EXPECT_FALSE(SafeSaveBytes(kNew, fFolder + "/missing/School.tdf9").saved);
  EXPECT_FALSE(SafeSaveBytes(kNew, fFolder).saved);
  EXPECT_FALSE(SafeSaveBytes(kNew, QString()).saved);
}

TEST_F(SafeSave, TheVerifiedSaveOffersTheKeptDataWhenTheFileDiffers) {
  EXPECT_TRUE(SafeSaveBytes(kNew, fTarget, true).saved);
  EXPECT_TRUE(Responder().Requests().isEmpty());

  SetSafeSaveFault(TSafeSaveFault::ReadBack);
  Responder().Answer(mrNo);
  EXPECT_FALSE(SafeSaveBytes(kOld, fTarget, true).saved);
  EXPECT_TRUE(Responder().LastText().startsWith("Your data was missed during saving in file " + fTarget + "\r"))
      << Responder().LastText().toStdString();
  EXPECT_TRUE(Responder().LastText().endsWith("\rDo you like to restore it?"));
}

}  // namespace

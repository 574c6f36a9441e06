#include "files/xml/safe_save.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "files/xml/xml_binding.h"
#include "platform/modal_service.h"
#include "platform/xml/xml_element.h"
#include "testing/scripted_responder.h"
#include "testing/small_disk.h"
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
  struct Case { const char* name; TSafeSaveFault fault; QFile::Permissions permissions; };
  const QList<Case> cases = {
      {"read-only by its bits", TSafeSaveFault::None, QFileDevice::ReadOwner | QFileDevice::ReadGroup},
      {"write breaks off", TSafeSaveFault::Write, kOwnerReadWrite},
      {"write lost on its way", TSafeSaveFault::ReadBack, kOwnerReadWrite},
  };
  for (const Case& c : cases) {
    WriteTarget(kOld, c.permissions);
    SetSafeSaveFault(c.fault);
    const TSafeSaveResult result = SafeSaveBytes(kNew, fTarget);
    EXPECT_FALSE(result.saved) << c.name;
    EXPECT_FALSE(result.failure.isEmpty()) << c.name;
    EXPECT_EQ(TargetBytes(), kOld) << c.name;  // the check runs before the new file takes the old one's place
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

// A full disk is told as such, with the path and the size; access problems keep the designed text.
TEST_F(SafeSave, AFullDiskIsToldApartFromADeniedAccess) {
  const QByteArray big(256 * 1024, 'x');
  QString answer;
  const bool ran = SmallDisk::Run(128 * 1024, [&](const QString& folder) {
    const QString target = folder + "/School.tdf9";
    QFile old(target);
    if (!old.open(QIODevice::WriteOnly) || old.write(kOld) != kOld.size()) return QStringLiteral("no old file");
    old.close();
    const TSafeSaveResult result = SafeSaveBytes(big, target);
    QFile back(target);
    back.open(QIODevice::ReadOnly);
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return QString("%1|%2|%3|%4|%5")
        .arg(result.saved)
        .arg(result.accessDenied)
        .arg(back.readAll() == kOld)
        .arg(left.join(','), result.failure);
  }, answer);
  if (!ran) GTEST_SKIP() << "no right to mount a small disk here";
  const QStringList parts = answer.split('|');
  ASSERT_EQ(parts.size(), 5) << answer.toStdString();
  EXPECT_EQ(parts[0], "0");
  EXPECT_EQ(parts[1], "0");
  EXPECT_EQ(parts[2], "1") << "the old file is kept";
  EXPECT_EQ(parts[3], "School.tdf9") << "no temporary file is left";
  EXPECT_TRUE(parts[4].startsWith("There is no space left on the disk for \"")) << parts[4].toStdString();
  EXPECT_TRUE(parts[4].contains("/School.tdf9\" (256.0 kB needed")) << parts[4].toStdString();

  WriteTarget(kOld, QFileDevice::ReadOwner);
  EXPECT_TRUE(SafeSaveBytes(kNew, fTarget).accessDenied);
  const TXMLDocumentRef document = XMLBinding::NewDocument("R", "/TDV9").OwnerDocument();
  Responder().Answer(mrOk);
  ASSERT_FALSE(SaveDocumentOrShowDenied(document, fTarget, false));
  EXPECT_EQ(Responder().LastText(), QString::fromUtf8(kSaveAccessDenied) + ".");
}

}  // namespace

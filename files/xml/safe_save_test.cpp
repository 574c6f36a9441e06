#include "files/xml/safe_save.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
QByteArray TargetBytesOf(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// A save through a symbolic link (a link to a link, a link to a file not yet made) writes the file the link
// names, in that file's folder, and leaves the link as it was.
TEST_F(SafeSave, ASaveThroughALinkWritesTheLinkedFile) {
  const QString links = TestEnvironment::NewTempFolder();
  const QString direct = links + "/direct.tdf9", chained = links + "/chained.tdf9", dangling = links + "/new.tdf9";
  const QString later = fFolder + "/Later.tdf9";
  ASSERT_TRUE(QFile::link(fTarget, direct));
  ASSERT_TRUE(QFile::link(direct, chained));
  ASSERT_TRUE(QFile::link(later, dangling));
  const struct {
    QString link, file;
  } cases[] = {{direct, fTarget}, {chained, fTarget}, {dangling, later}};
  for (const auto& c : cases) {
    if (QFileInfo::exists(c.file)) WriteTarget(kOld, kOwnerReadWrite);
    const TSafeSaveResult result = SafeSaveBytes(kNew, c.link);
    EXPECT_TRUE(result.saved) << c.link.toStdString() << result.failure.toStdString();
    QFile file(c.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.link.toStdString();
    EXPECT_EQ(file.readAll(), kNew) << c.link.toStdString();
    EXPECT_TRUE(QFileInfo(c.link).isSymLink()) << c.link.toStdString();
    EXPECT_EQ(QDir(links).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"chained.tdf9", "direct.tdf9", "new.tdf9"}));
  }
  EXPECT_EQ(FolderEntries(), QStringList({"Later.tdf9", "School.tdf9"}));
}

// What a save cut off left beside the file goes at the next save of that file; a temporary written this
// minute (a save running now), another file's, and the user's own hidden files, whatever their names, stay.
TEST_F(SafeSave, TheNextSaveRemovesWhatACutOffSaveLeftAndNothingElse) {
  const QString old = fFolder + "/.School.tdf9.k3J9xQ.marlowick-save";
  const QString fresh = fFolder + "/.School.tdf9.Zz0aB1.marlowick-save";
  const QString other = fFolder + "/.Other.tdf9.k3J9xQ.marlowick-save";
  const QStringList own = {fFolder + "/.School.tdf9.backup", fFolder + "/.School.tdf9.Copy01",
                           fFolder + "/.School.tdf9.k3J9xQ", fFolder + "/.School.tdf9.k3J9xQ.marlowick-save.keep"};
  for (const QString& path : QStringList{old, fresh, other} + own) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  }
  const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
  for (const QString& path : QStringList{old, other} + own) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(dayAgo, QFileDevice::FileModificationTime));
  }
  EXPECT_TRUE(SafeSaveBytes(kNew, fTarget).saved);
  QStringList left = FolderEntries();
  left.sort();
  EXPECT_EQ(left.join(' '), ".Other.tdf9.k3J9xQ.marlowick-save .School.tdf9.Copy01 .School.tdf9.Zz0aB1.marlowick-save "
                            ".School.tdf9.backup .School.tdf9.k3J9xQ .School.tdf9.k3J9xQ.marlowick-save.keep School.tdf9");
}

// A remembered file changed on disk since it was read asks before it is replaced: No keeps the other
// change and saves nothing, Yes saves; after a save of its own the file is remembered as saved.
TEST_F(SafeSave, ASaveOverAFileChangedOnDiskAsksFirst) {
  WriteTarget(kOld, kOwnerReadWrite);
  RememberFileAsRead(fTarget, Platform::FileStampOf(fTarget));
  EXPECT_TRUE(SafeSaveBytes(kNew, fTarget).saved);
  EXPECT_TRUE(Responder().Requests().isEmpty());
  EXPECT_TRUE(SafeSaveBytes(kOld, fTarget).saved);  // its own save changed it: no question
  EXPECT_TRUE(Responder().Requests().isEmpty());

  const QByteArray elsewhere = "<?xml version=\"1.0\"?><R><Elsewhere/></R>";
  const QString other = fFolder + "/other copy";
  for (const bool replaced : {true, false}) {
    SCOPED_TRACE(replaced);
    // Another copy's safe save puts a new file in its place; another program may write the same file.
    QFile file(replaced ? other : fTarget);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(elsewhere);
    file.close();
    if (replaced) ASSERT_TRUE(Platform::ReplaceFile(other, fTarget));
    Responder().Answer(mrNo);
    const TSafeSaveResult declined = SafeSaveBytes(kNew, fTarget);
    EXPECT_FALSE(declined.saved);
    EXPECT_TRUE(declined.cancelled);
    EXPECT_TRUE(Responder().LastText().startsWith("The file " + fTarget + " has been changed since it was opened"));
    EXPECT_TRUE(Responder().LastText().endsWith("\rSave over it?"));
    EXPECT_EQ(TargetBytes(), elsewhere);
    Responder().Answer(mrYes);
    EXPECT_TRUE(SafeSaveBytes(kNew, fTarget).saved);
    EXPECT_EQ(TargetBytes(), kNew);
  }
  // The declined save says nothing more through the mappers' save.
  ASSERT_TRUE(Platform::SetFileModified(fTarget, QDateTime::currentDateTime().addSecs(-30)));
  Responder().Answer(mrNo);
  const int asked = Responder().Requests().size();
  EXPECT_FALSE(SaveDocumentOrShowDenied(XMLBinding::NewDocument("R", "/TDV9").OwnerDocument(), fTarget, false));
  EXPECT_EQ(Responder().Requests().size(), asked + 1);

  ForgetFileAsRead(fTarget);
  ASSERT_TRUE(Platform::SetFileModified(fTarget, QDateTime::currentDateTime().addSecs(-60)));
  EXPECT_TRUE(SafeSaveBytes(kOld, fTarget).saved);  // a file not remembered: no question
  EXPECT_EQ(Responder().Requests().size(), asked + 1);
}

// Run as another user (numeric ids: no account is needed) in a child process; its exit code says whether
// the save succeeded, its note goes to a file. Only the administrator can do this.
bool SaveAsUser(uid_t AUser, gid_t AGroup, const std::vector<gid_t>& AGroups, const QString& ATarget,
                const QString& ANoteFile) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(AGroups.size(), AGroups.data()) != 0 || ::setgid(AGroup) != 0 || ::setuid(AUser) != 0) ::_exit(2);
    const TSafeSaveResult result = SafeSaveBytes(kNew, ATarget);
    QFile note(ANoteFile);
    if (note.open(QIODevice::WriteOnly)) note.write(result.note.toUtf8() + result.failure.toUtf8());
    note.close();
    ::_exit(result.saved ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In a folder shared by a group, another member's save keeps the group and the bits, so that the owner can
// still open the file; the administrator's save keeps the owner too. A saver outside the group is told.
TEST_F(SafeSave, ASaveInASharedFolderKeepsTheGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as other users";
  // Below a folder every user may pass through.
  const QString root = QDir::tempPath() + "/shared-save-" + QString::number(::getpid());
  const QString shared = root + "/shared", target = shared + "/School.tdf9", note = root + "/note.txt";
  ASSERT_TRUE(QDir().mkpath(shared));
  const auto cleanup = qScopeGuard([root] { QDir(root).removeRecursively(); });
  ASSERT_EQ(::chmod(QFile::encodeName(root).constData(), 0777), 0);
  constexpr uid_t kOwner = 47101, kMember = 47102, kOutsider = 47103;
  constexpr gid_t kGroup = 47200;
  const struct {
    const char* name;
    uid_t user;  // 0: the administrator
    std::vector<gid_t> groups;
    mode_t folder, file;
    uid_t owner;
    gid_t group;
    bool told;
  } cases[] = {
      {"a member of the group", kMember, {kMember, kGroup}, 0770, 0660, kMember, kGroup, false},
      {"the administrator", 0, {0}, 0770, 0660, kOwner, kGroup, false},
      {"a user outside the group", kOutsider, {kOutsider}, 0777, 0666, kOutsider, kOutsider, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(target);
    QFile::remove(note);
    {
      QFile file(target);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(kOld);
    }
    ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), c.folder), 0);
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.file), 0);
    ASSERT_TRUE(SaveAsUser(c.user, c.user ? c.user : 0, c.groups, target, note));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(TargetBytesOf(target), kNew);
    EXPECT_EQ(status.st_uid, c.owner);
    EXPECT_EQ(status.st_gid, c.group);
    EXPECT_EQ(status.st_mode & 0777, c.file);
    const QString told = QString::fromUtf8(TargetBytesOf(note));
    if (c.told)
      EXPECT_EQ(told, "The file " + target + " is saved, but it no longer belongs to the group 47200, which you are "
                                             "not a member of: the group's other members may not be able to open it "
                                             "until its group is set back.");
    else
      EXPECT_EQ(told, "");
  }
}

// After the rename the folder holding the new name is flushed as well, seen in the system calls of a save
// run in a child process.
TEST_F(SafeSave, TheFolderIsFlushedAfterTheRename) {
  const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
  if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed";
  const QString log = fFolder + "/calls.txt";
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
  // The leak checker cannot run under a tracer.
  environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + (sanitizer.isEmpty() ? "" : ":") + "detect_leaks=0");
  // The child runs the one case named, whatever shard of the tests this process runs.
  environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  child.setProcessEnvironment(environment);
  child.start(strace, {"-f", "-y", "-qq", "-s", "4096", "-e", "trace=rename,renameat,renameat2,fsync", "-e",
                       "signal=none", "-o", log, QCoreApplication::applicationFilePath(),
                       "--gtest_filter=SafeSave.ReplacesTheTargetAndKeepsItsPermissions"});
  ASSERT_TRUE(child.waitForFinished(120000));
  QFile calls(log);
  if (child.exitCode() != 0 || !calls.open(QIODevice::ReadOnly))
    GTEST_SKIP() << "the save could not be traced here: " << child.readAllStandardError().toStdString();
  const QRegularExpression renamed(QStringLiteral("rename(?:at2?)?\\(.*\"([^\"]*)/School\\.tdf9\"[^)]*\\)\\s+= 0"));
  QString folder;
  bool flushed = false;
  for (const QString& line : QString::fromUtf8(calls.readAll()).split('\n')) {
    const QRegularExpressionMatch match = renamed.match(line);
    if (match.hasMatch()) {
      folder = match.captured(1);
      flushed = false;
    } else if (!folder.isEmpty() && line.contains("fsync(") && line.contains("<" + folder + ">)")) {
      flushed = true;
    }
  }
  ASSERT_FALSE(folder.isEmpty()) << "no rename seen";
  EXPECT_TRUE(flushed) << folder.toStdString();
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

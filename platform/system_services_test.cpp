/*
 * Exercises the platform helpers for GUIDs, names, processes, time zones, files, paths, folders
 * and locale through their public functions. The tests share no fixture; those that need files
 * make them in temporary folders from TestEnvironment. Several run real shell commands or take
 * real file locks, so they check behaviour against the operating system itself.
 */
#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/file_services.h"
#include "platform/guid.h"
#include "platform/process_runner.h"
#include "platform/special_folders.h"
#include "platform/system_info.h"
#include "platform/user_identity.h"
#include "testing/test_environment.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

TEST(SystemServices, GuidTextsHaveTheDesignedShape) {
  const QString guid = Platform::NewGuidText();
  // 32 hexadecimal digits, four hyphens and two braces make 38 characters; the four hyphens split
  // the text into five parts.
  EXPECT_EQ(guid.size(), 38);
  EXPECT_TRUE(guid.startsWith('{') && guid.endsWith('}'));
  EXPECT_EQ(guid, guid.toUpper());
  EXPECT_EQ(guid.split('-').size(), 5);
  EXPECT_TRUE(Platform::IsGuidText(guid));
  EXPECT_NE(guid, Platform::NewGuidText());
  // Well formed but without braces, which the check requires.
  EXPECT_FALSE(Platform::IsGuidText("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
}

TEST(SystemServices, UserAndComputerName) {
  const QString user = Platform::LoginUserName();
  const QString computer = Platform::ComputerName();
  const QString both = Platform::UserAndComputerName();
  EXPECT_EQ(both, computer.isEmpty() ? user : user + "_" + computer);
#ifdef Q_OS_UNIX
  // Without the environment's names the account's own name is used.
  QList<QPair<const char*, QByteArray>> saved;
  // The environment belongs to the whole process, so the names that were set are remembered here
  // and put back after the check; those that were not set stay unset.
  for (const char* name : {"USER", "USERNAME", "LOGNAME"}) {
    if (qEnvironmentVariableIsSet(name)) saved.append({name, qgetenv(name)});
    qunsetenv(name);
  }
  EXPECT_FALSE(Platform::LoginUserName().isEmpty());
  for (const auto& [name, value] : saved) qputenv(name, value);
#endif
}

TEST(SystemServices, FailedProgramStartIsReported) {
  const Platform::TProcessOutcome missing =
      Platform::RunProgramAndWait(TestEnvironment::NewTempFolder() + "/no-such-program", {});
  // A program that cannot start is told apart from one that ran and failed: here started is false
  // with an error text, below started is true with a nonzero exit code.
  EXPECT_FALSE(missing.started);
  EXPECT_FALSE(missing.error.isEmpty());

  const Platform::TProcessOutcome ran = Platform::RunProgramAndWait("/bin/sh", {"-c", "echo hello; exit 3"});
  EXPECT_TRUE(ran.started);
  EXPECT_EQ(ran.exitCode, 3);
}

TEST(SystemServices, StreamedOutputComesInBoundedChunksOfBothChannels) {
  QByteArray all;
  int largest = 0;
  // The shell writes 600 zeros to standard output, then "err" to standard error, so both channels
  // must reach the one callback. With at most 255 bytes a chunk, the zeros alone need three or
  // more calls.
  const Platform::TProcessOutcome ran = Platform::RunProgramStreaming(
      "/bin/sh", {"-c", "printf '%0600d' 0; printf err >&2; exit 4"}, [&](const QByteArray& AChunk) {
        all += AChunk;
        largest = std::max(largest, int(AChunk.size()));
      });
  EXPECT_TRUE(ran.started);
  EXPECT_EQ(ran.exitCode, 4);
  EXPECT_EQ(all, QByteArray(600, '0') + "err");
  EXPECT_LE(largest, 255);

  const Platform::TProcessOutcome missing = Platform::RunProgramStreaming(
      TestEnvironment::NewTempFolder() + "/no-such-program", {}, [](const QByteArray&) { ADD_FAILURE(); });
  EXPECT_FALSE(missing.started);
}

TEST(SystemServices, UtcOffsetFollowsDaylightSavingPerDate) {
  // Sydney is ten hours ahead of UTC and eleven in its summer, which covers January; Brisbane
  // keeps no daylight saving time, so its July offset equals Sydney's.
  const int january = Platform::UtcOffsetMinutesOn(QDate(2026, 1, 15), "Australia/Sydney");
  const int july = Platform::UtcOffsetMinutesOn(QDate(2026, 7, 15), "Australia/Sydney");
  EXPECT_EQ(january, 11 * 60);
  EXPECT_EQ(july, 10 * 60);
  EXPECT_EQ(Platform::UtcOffsetMinutesOn(QDate(2026, 7, 15), "Australia/Brisbane"), 10 * 60);
}

TEST(SystemServices, FileExtensionsMatchInAnyCase) {
  // A name that is nothing but the extension does not match, nor does an extension followed by
  // more text or one in the middle of the name.
  struct Case {
    const char* name;
    bool matches;
  } cases[] = {{"report.pdf", true}, {"REPORT.PDF", true}, {"Report.Pdf", true}, {"report.pdfx", false},
               {"report_pdf", false}, {".pdf", false}, {"notes.DOCX", true}, {"a.doc.txt", false}};
  for (const Case& c : cases)
    EXPECT_EQ(Platform::FileHasExtension(c.name, {".pdf", ".doc", ".docx"}), c.matches) << c.name;
}

TEST(SystemServices, LinksWithoutAFolderOrWithARelativeOneStandBesideTheHoldingFile) {
  // Backslashes in a relative link act as separators and ".." is resolved, while drive and server
  // paths come back unchanged even on systems that do not use them. Without a holding file the
  // link stays as it is, and an empty link stays empty.
  struct Case {
    const char* link;
    const char* holder;
    const char* path;
  } cases[] = {{"sample.tdf9", "/data/Options.sof9", "/data/sample.tdf9"},
               {"sub/Compare.sof9", "/data/Options.sof9", "/data/sub/Compare.sof9"},
               {"..\\2025\\Options.sof9", "/data/2026/Options.sof9", "/data/2025/Options.sof9"},
               {"/other/sample.tdf9", "/data/Options.sof9", "/other/sample.tdf9"},
               {"C:\\Data\\sample.tdf9", "/data/Options.sof9", "C:\\Data\\sample.tdf9"},
               {"\\\\server\\share\\sample.tdf9", "/data/Options.sof9", "\\\\server\\share\\sample.tdf9"},
               {"sample.tdf9", "", "sample.tdf9"},
               {"", "/data/Options.sof9", ""}};
  for (const Case& c : cases) EXPECT_EQ(Platform::LinkedFilePath(c.link, c.holder), c.path) << c.link;
}

TEST(SystemServices, FileInUse) {
  const QString folder = TestEnvironment::NewTempFolder();
  EXPECT_FALSE(Platform::IsFileInUse(folder + "/missing.tdf9"));
  const QString path = folder + "/School.tdf9";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();
  EXPECT_FALSE(Platform::IsFileInUse(path));
#ifndef Q_OS_WIN
  // Another open file description holding a write lock makes it in use.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
  ASSERT_GE(fd, 0);
  // Zeroed fields matter: a start and length of 0 cover the whole file, and this lock command
  // requires a process id of 0. The lock belongs to the open file description, so it conflicts
  // even with another open in the same process, which an ordinary POSIX record lock would not.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &lock), 0);
  EXPECT_TRUE(Platform::IsFileInUse(path));
  ::close(fd);
  // Closing the only descriptor released the lock.
  EXPECT_FALSE(Platform::IsFileInUse(path));
  // A file that cannot be opened for writing counts as in use.
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  // Root may write in spite of the permissions, so the check would not hold for it.
  if (::geteuid() != 0) {
    EXPECT_TRUE(Platform::IsFileInUse(path));
  }
#endif
}

TEST(SystemServices, Md5OfFilesAndBytes) {
  const QString path = TestEnvironment::NewTempFolder() + "/abc.txt";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("abc");
  file.close();
  // The well-known MD5 digests of "abc" and of no bytes. A missing file gives empty text instead,
  // so it cannot be taken for an empty file.
  EXPECT_EQ(Platform::FileMD5(path), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Platform::BytesMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Platform::FileMD5(path + ".missing"), QString());
}

TEST(SystemServices, NetworkPaths) {
  EXPECT_TRUE(Platform::IsNetworkPath("\\\\server\\share\\School.tdf9"));
  // Both slash styles count as a network path.
  EXPECT_TRUE(Platform::IsNetworkPath("//server/share/School.tdf9"));
  EXPECT_FALSE(Platform::IsNetworkPath(TestEnvironment::NewTempFolder()));
  EXPECT_FALSE(Platform::IsNetworkPath(""));
  EXPECT_EQ(Platform::NetworkNameOfPath(TestEnvironment::NewTempFolder()), QString());
}

TEST(SystemServices, SpecialFoldersAreRedirectedInTests) {
  const QString documents = Platform::SpecialFolder(Platform::TSpecialFolder::Documents);
  EXPECT_TRUE(documents.startsWith(TestEnvironment::TempRoot()));
  EXPECT_TRUE(QDir(documents).exists());
}

TEST(SystemServices, LocaleFormatsAreAustralian) {
  // The separator is the first character of the short date format that is not a letter, so these
  // checks depend on the locale the tests run under.
  EXPECT_EQ(Platform::DateSeparator(), QChar('/'));
  EXPECT_EQ(Platform::DecimalSeparator(), QChar('.'));
  EXPECT_TRUE(Platform::ShortDateFormat().startsWith('d'));
}

}  // namespace

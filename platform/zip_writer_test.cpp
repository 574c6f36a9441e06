/*
 * Checks the zip writer by reading its archives back with ReadZipEntries, and the desktop entry
 * that CreateShortcut writes by looking at its text. Each test works in a temporary folder of its
 * own.
 */
#include "platform/zip_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/office/zip_reader.h"
#include "platform/shortcuts.h"
#include "testing/test_environment.h"

namespace {

QByteArray Bytes(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ZipWriter, FilesAndBytesReadBackUnderTheirNames) {
  const QString folder = TestEnvironment::NewTempFolder();
  const QString source = QDir(folder).filePath("Salle é.txt");
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 5000 equal bytes deflate to very little, which the size check below relies on: stored as they
  // are, they alone would exceed its limit of 1000.
  file.write(QByteArray(5000, 'x'));
  file.close();
  const QString zip = QDir(folder).filePath("out.zip");
  QString error;
  ASSERT_TRUE(Platform::WriteZipFile(
      zip, {{"Salle é.txt", {}, source, {}}, {"sub/notes.txt", "a note", {}, {}}}, Platform::TZipLevel::Fastest, &error))
      << error.toStdString();
  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(Platform::ReadZipEntries(zip, entries));
  // QMap gives its keys sorted, and a capital S comes before a small one, whatever the order of
  // writing.
  EXPECT_EQ(entries.keys(), QStringList({"Salle é.txt", "sub/notes.txt"}));
  EXPECT_EQ(entries.value("Salle é.txt"), QByteArray(5000, 'x'));
  EXPECT_EQ(entries.value("sub/notes.txt"), "a note");
  EXPECT_LT(QFileInfo(zip).size(), 1000);  // deflated

  // A source that cannot be read names itself and leaves the former archive whole.
  EXPECT_FALSE(Platform::WriteZipFile(zip, {{"gone", {}, QDir(folder).filePath("gone.txt"), {}}},
                                      Platform::TZipLevel::Fastest, &error));
  EXPECT_TRUE(error.contains("gone.txt")) << error.toStdString();
  // The missing source fails while contents are gathered, before the target is opened, so the
  // earlier archive still reads.
  EXPECT_TRUE(Platform::ReadZipEntries(zip, entries));
}

#ifndef Q_OS_WIN
TEST(Shortcuts, ADesktopEntryQuotesTheProgramItStarts) {
  const QString folder = TestEnvironment::NewTempFolder();
  const QString link = QDir(folder).filePath(Platform::ShortcutFileName("Corvelle V9"));
  EXPECT_TRUE(link.endsWith("Corvelle V9.desktop"));
  // The target holds the characters that need escaping in an Exec line: quotes, a percent sign, a
  // dollar sign and a backslash.
  const QString target = R"(/srv/my "viewers"/100%/$HOME\corvelleix)";
  ASSERT_TRUE(Platform::CreateShortcut(link, target, "/srv/my viewers", "Corvelle V9"));
  const QString entry = QString::fromUtf8(Bytes(link));
  EXPECT_TRUE(entry.startsWith("[Desktop Entry]\nType=Application\n"));
  EXPECT_TRUE(entry.contains("\nName=Corvelle V9\n"));
  // Two layers of escaping add up: one for the quoted argument, one for the string value. A quote
  // or dollar sign thus gets two backslashes before it, and a single backslash becomes four; a
  // percent sign is doubled, as one alone would start a field code.
  EXPECT_TRUE(entry.contains(R"(Exec="/srv/my \\"viewers\\"/100%%/\\$HOME\\\\corvelleix")" "\n")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nPath=/srv/my viewers\n"));
  EXPECT_TRUE(QFile::permissions(link) & QFileDevice::ExeOwner);
  // Written again over the old one.
  ASSERT_TRUE(Platform::CreateShortcut(link, "/opt/corvelle", "/opt", "Corvelle V9"));
  EXPECT_TRUE(QString::fromUtf8(Bytes(link)).contains("Exec=\"/opt/corvelle\"\n"));
  EXPECT_FALSE(Platform::CreateShortcut(QDir(folder).filePath("missing/x.desktop"), "/opt/corvelle", "/opt", "x"));
}
#endif

}  // namespace

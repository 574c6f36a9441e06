/*
 * Edits files through TIniWriter and compares the bytes that reach the disk, so line ends, line
 * order and code page are checked along with the values. Some results are read back through
 * TIniFile to show that reader and writer agree.
 */
#include "platform/ini_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/ini_file.h"
#include "testing/test_environment.h"

namespace {

QString WriteFile(const QString& AFolder, const QString& AName, const QByteArray& AText) {
  QFile file(QDir(AFolder).filePath(AName));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AText);
  return file.fileName();
}

// An unreadable file gives an empty array, which the comparisons below then report as a
// difference.
QByteArray ReadFile(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(IniWriter, ReplacesKeysInPlaceAndKeepsEverythingElse) {
  const QString folder = TestEnvironment::NewTempFolder();
  WriteFile(folder, "netfiles.ini",
            "; kept comment\r\n[QV File Locations]\r\nprogram location=C:\\Old\r\nOther Key=kept value\r\n"
            "PROGRAM LOCATION=stale copy\r\n\r\n[Photo Settings]\r\nFolder=P:\\Photos\r\n");
  TIniWriter ini(QDir(folder).filePath("NetFiles.Ini"));  // the file's own name is found without case
  EXPECT_EQ(QFileInfo(ini.FileName()).fileName(), "netfiles.ini");
  // Takes the place of the first match, with the key spelled as given here, and drops the
  // upper-case copy further down.
  ini.WriteString("qv file locations", "Program Location", "C:\\Program Files\\Corvelle");
  // A new key goes in after "Other Key", above the blank line that ends the section.
  ini.WriteString("QV File Locations", "Data Location", "D:\\Data, Shared");
  // No such section exists yet, so a blank line, the header and the key are added at the end; the
  // next call then finds that header.
  ini.WriteBool("QV Display Settings", "Transpose", true);
  ini.WriteInteger("QV Display Settings", "Name Format Teachers", 2);
  // The edits so far are only in memory; the checks below read the disk.
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(ReadFile(ini.FileName()),
            "; kept comment\r\n[QV File Locations]\r\nProgram Location=C:\\Program Files\\Corvelle\r\n"
            "Other Key=kept value\r\nData Location=D:\\Data, Shared\r\n\r\n[Photo Settings]\r\nFolder=P:\\Photos\r\n"
            "\r\n[QV Display Settings]\r\nTranspose=1\r\nName Format Teachers=2\r\n");
  const TIniFile read(ini.FileName());
  EXPECT_EQ(read.ReadString("QV File Locations", "Program Location", ""), "C:\\Program Files\\Corvelle");
  EXPECT_EQ(read.ReadString("QV File Locations", "Data Location", ""), "D:\\Data, Shared");
  EXPECT_TRUE(read.ReadBool("QV Display Settings", "Transpose", false));
}

TEST(IniWriter, AnErasedSectionLeavesNoStaleKeyAndANewFileIsMade) {
  const QString folder = TestEnvironment::NewTempFolder();
  const QString path = WriteFile(folder, "NetFiles.Ini",
                                 "[QV Display Settings]\r\nOld Key=1\r\n[qv display settings]\r\nOld Key=2\r\n"
                                 "[QV File Locations]\r\nData Location=D:\\\r\n");
  TIniWriter ini(path);
  // The second header differs only in case and goes with its key; the first stays, so Gender lands
  // above the next section.
  ini.EraseSection("QV Display Settings");
  ini.WriteBool("QV Display Settings", "Gender", false);
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(ReadFile(path), "[QV Display Settings]\r\nGender=0\r\n[QV File Locations]\r\nData Location=D:\\\r\n");
  // A repeated header further down takes only its own lines, never the line above it.
  const QString spread = WriteFile(folder, "Spread.ini",
                                   "[QV Display Settings]\r\nOld Key=1\r\n[QV File Locations]\r\nData Location=D:\\\r\n"
                                   "[QV Display Settings]\r\nOld Key=2\r\n[Photo Settings]\r\nFolder=P:\\\r\n");
  TIniWriter repeated(spread);
  // Another section stands between the two copies here and must survive the removal of both.
  repeated.EraseSection("QV Display Settings");
  ASSERT_TRUE(repeated.UpdateFile());
  EXPECT_EQ(ReadFile(spread), "[QV Display Settings]\r\n[QV File Locations]\r\nData Location=D:\\\r\n"
                              "[Photo Settings]\r\nFolder=P:\\\r\n");
  // A file that is not there yet; a name in the Windows code page.
  TIniWriter fresh(QDir(folder).filePath("New.ini"));
  // With no lines loaded, the header becomes the first line, without a blank line before it.
  fresh.WriteString("QV Display Settings", "School Name", QString::fromUtf8("École Sainte-Marie"));
  ASSERT_TRUE(fresh.UpdateFile());
  // É is the single byte C9 in Windows-1252; the literal is split there because c is a hexadecimal
  // digit too.
  EXPECT_EQ(ReadFile(QDir(folder).filePath("New.ini")), "[QV Display Settings]\r\nSchool Name=\xC9""cole Sainte-Marie\r\n");
  EXPECT_EQ(TIniFile(QDir(folder).filePath("New.ini")).ReadString("QV Display Settings", "School Name", ""),
            QString::fromUtf8("École Sainte-Marie"));
  // A folder that is not there cannot take the file.
  EXPECT_FALSE(TIniWriter(folder + "/missing/NetFiles.Ini").UpdateFile());
}

}  // namespace

/*
 * Writes small INI files into temporary folders and checks what TIniFile reads from them: names,
 * quoting, code page, number forms and defaults.
 */
#include "platform/ini_file.h"

#include <QFile>
#include <gtest/gtest.h>

#include "testing/test_environment.h"

namespace {

// Takes raw bytes, so line ends and code page characters reach the file exactly as the test spells
// them.
QString WriteIni(const QString& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder + '/' + name);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return file.fileName();
}

TEST(IniFile, ReadsNamesCaselesslyAndValuesVerbatim) {
  const QString folder = TestEnvironment::NewTempFolder();
  // The literal breaks after \x92 because the B of the name would otherwise be taken as part of
  // the hexadecimal escape.
  WriteIni(folder, "netfiles.INI",
           "; written by the viewer configuration\r\n"
           "[QV File Locations]\r\n"
           "Data Location = \\\\server\\share\\Corvelle Data\\ \r\n"
           "List=a,b,\"c\"\r\n"
           "Quoted=\"  padded  \"\r\n"
           "Name=Zo\xEB O\x92" "Brien\r\n"
           "Data Location=second wins never\r\n"
           "[qv display settings]\r\n"
           "Period Names=0\r\n"
           "Transpose=7\r\n"
           "Gender=-1\r\n"
           "House=yes\r\n"
           "Hex=0x1F\r\n"
           "Empty=\r\n"
           "no equals sign here\r\n");
  const TIniFile ini(folder + "/NetFiles.Ini");
  ASSERT_TRUE(ini.FileExists());
  // The name found on disk is given, not the spelling asked for.
  EXPECT_EQ(ini.FileName(), folder + "/netfiles.INI");
  EXPECT_EQ(ini.ReadString("qv FILE locations", "DATA LOCATION", "x"), "\\\\server\\share\\Corvelle Data\\");
  // The value starts with a letter, so its closing quote has no partner in front and stays.
  EXPECT_EQ(ini.ReadString("QV File Locations", "List", ""), "a,b,\"c\"");
  EXPECT_EQ(ini.ReadString("QV File Locations", "Quoted", ""), "  padded  ");
  // Byte 0x92 is the curly apostrophe in Windows-1252; in Latin-1 it would be a control character.
  EXPECT_EQ(ini.ReadString("QV File Locations", "Name", ""), QString::fromUtf8("Zoë O’Brien"));
  EXPECT_EQ(ini.ReadString("QV File Locations", "Missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("Missing Section", "Data Location", "dflt"), "dflt");

  const QString display = "QV Display Settings";
  // These three defaults are the opposite of the expected result, so falling back to them would
  // fail the test.
  EXPECT_FALSE(ini.ReadBool(display, "Period Names", true));
  EXPECT_TRUE(ini.ReadBool(display, "Transpose", false));
  EXPECT_TRUE(ini.ReadBool(display, "Gender", false));
  EXPECT_FALSE(ini.ReadBool(display, "House", false));  // not a number: the default
  EXPECT_TRUE(ini.ReadBool(display, "House", true));
  EXPECT_EQ(ini.ReadInteger(display, "Hex", 0), 31);
  // An empty value is present but is no number, so ValueExists is true while ReadInteger falls
  // back.
  EXPECT_EQ(ini.ReadInteger(display, "Empty", 6), 6);
  EXPECT_EQ(ini.ReadInteger(display, "Transpose", 0), 7);
  EXPECT_TRUE(ini.ValueExists(display, "empty"));
  EXPECT_FALSE(ini.ValueExists(display, "no equals sign here"));
  EXPECT_TRUE(ini.SectionExists("QV DISPLAY SETTINGS"));
}

TEST(IniFile, AMissingFileReadsAsEmpty) {
  const QString folder = TestEnvironment::NewTempFolder();
  const TIniFile ini(folder + "/NetFiles.Ini");
  EXPECT_FALSE(ini.FileExists());
  EXPECT_EQ(ini.ReadString("QV File Locations", "Data Location", "dflt"), "dflt");
  EXPECT_TRUE(ini.ReadBool("QV Display Settings", "Period Names", true));
}

TEST(IniFile, NumbersOutOfRangeOrMalformedGiveTheDefault) {
  const QString folder = TestEnvironment::NewTempFolder();
  WriteIni(folder, "a.ini", "[S]\nBig=99999999999\nSpace=1 2\nSigned=+12\nDollar=$ff\nLetters=12ab\n");
  const TIniFile ini(folder + "/a.ini");
  // Fits 64 bits but not an int.
  EXPECT_EQ(ini.ReadInteger("S", "Big", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "Space", 5), 5);
  EXPECT_EQ(ini.ReadInteger("S", "Signed", 5), 12);
  EXPECT_EQ(ini.ReadInteger("S", "Dollar", 5), 255);
  // Without a prefix the base is 10, where a and b are no digits.
  EXPECT_EQ(ini.ReadInteger("S", "Letters", 5), 5);
}

}  // namespace

/*
 * Checks the code page conversions, the line splitting, the choice of encoding and the file
 * search, the last two on real files in a new temporary folder. Source strings spell special bytes
 * as hex escapes, and some literals are cut in two because a following letter or digit such as B,
 * 5 or c would be read as part of the escape.
 */
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include "platform/windows1252.h"
#include "testing/test_environment.h"

namespace {

// ASSERT_TRUE leaves just this helper when the file cannot be opened; the calling test goes on
// with its failure recorded.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(Windows1252, HighBytesAreTheCodePagesOwnCharactersNotLatin1) {
  // The 19 bytes include 0x92, 0x96 and 0x80, which differ from Latin-1, 0xE9, which equals it,
  // and 0x81, which the code page leaves undefined and which becomes U+0081.
  const QByteArray bytes("O\x92" "Brien \x96 \x80" "5 caf\xE9 \x81", 19);
  const QString text = Platform::DecodeWindows1252(bytes);
  EXPECT_EQ(text, QString::fromUtf8("O’Brien – €5 café \xC2\x81"));
  EXPECT_EQ(Platform::EncodeWindows1252(text), bytes);
  // Every byte survives the round trip.
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  EXPECT_EQ(Platform::EncodeWindows1252(Platform::DecodeWindows1252(all)), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  // The escaped character lies above U+FFFF and takes two QChars, yet must give one question mark,
  // since the encoder counts code points.
  const QString text = QString::fromUtf8("Ā名 \xF0\x9D\x84\x9E ok");
  EXPECT_EQ(Platform::EncodeWindows1252(text), QByteArray("?? ? ok"));
  EXPECT_EQ(Platform::Windows1252Substituted(text), QString("?? ? ok"));
  EXPECT_EQ(Platform::Windows1252Substituted(QString::fromUtf8("Zoë – €")), QString::fromUtf8("Zoë – €"));
}

TEST(Windows1252, ReferencedTextComesBackWholeAndTwoTextsNeverShareBytes) {
  // "A&#1575;" looks like a reference already. It is encoded as "A&#38;#1575;", which keeps it
  // apart from an A followed by the character 1575 and decodes to the text as it was.
  const QStringList texts = {QString::fromUtf8("ابطحی"), "A&#1575;", "A&#38;", "&", "&#", "x&#;y",
                             QString::fromUtf8("名 \xF0\x9D\x84\x9E caf\xC3\xA9")};
  QSet<QByteArray> seen;
  for (const QString& text : texts) {
    const QByteArray bytes = Platform::EncodeWindows1252Referenced(text);
    EXPECT_EQ(Platform::DecodeCharacterReferences(Platform::DecodeWindows1252(bytes)), text) << bytes.constData();
    EXPECT_FALSE(seen.contains(bytes)) << bytes.constData();
    seen.insert(bytes);
  }
  // What names no character stays as it stands.
  for (const QString& odd : {"&#;", "&#12", "&#55296;", "&#99999999999;", "&#x41;"})
    EXPECT_EQ(Platform::DecodeCharacterReferences(odd), odd) << odd.toStdString();
}

TEST(TextFile, LinesSplitAsAStringListDoes) {
  // "\r\n" is one empty line that was ended, while "" holds no line at all.
  const QList<QPair<QString, QStringList>> cases = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"", {}},
      {"only", {"only"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(Platform::SplitLines(text), lines) << text.toStdString();
}

TEST(TextFile, AByteOrderMarkDecidesElseTheGivenEncoding) {
  const QString folder = TestEnvironment::NewTempFolder();
  const QString path = folder + "/t.txt";
  QStringList lines;

  WriteBytes(path, "caf\xE9\r\n");
  ASSERT_TRUE(Platform::ReadTextLines(path, Platform::TTextEncoding::Windows1252, lines));
  EXPECT_EQ(lines, QStringList{QString::fromUtf8("café")});

  WriteBytes(path, "caf\xC3\xA9\r\n");
  ASSERT_TRUE(Platform::ReadTextLines(path, Platform::TTextEncoding::Utf8, lines));
  EXPECT_EQ(lines, QStringList{QString::fromUtf8("café")});

  // The mark must win over the encoding passed in; read as Windows-1252, the two bytes of é would
  // come out as two characters.
  WriteBytes(path, "\xEF\xBB\xBF" "caf\xC3\xA9");
  ASSERT_TRUE(Platform::ReadTextLines(path, Platform::TTextEncoding::Windows1252, lines));
  EXPECT_EQ(lines, QStringList{QString::fromUtf8("café")});

  // The length is given because the text holds zero bytes: two for the mark and two for each of a,
  // CR, LF and b make 10.
  WriteBytes(path, QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10));
  ASSERT_TRUE(Platform::ReadTextLines(path, Platform::TTextEncoding::Windows1252, lines));
  EXPECT_EQ(lines, (QStringList{"a", "b"}));

  // lines still holds "a" and "b" from the read before, so the next check shows that a failed read
  // clears it.
  EXPECT_FALSE(Platform::ReadTextLines(folder + "/missing.txt", Platform::TTextEncoding::Utf8, lines));
  EXPECT_TRUE(lines.isEmpty());
}

TEST(TextFile, FileNamesInAFolderMatchWithoutRegardToCase) {
  const QString folder = TestEnvironment::NewTempFolder();
  WriteBytes(folder + "/NYarddty.txt", "x");
  WriteBytes(folder + "/netfiles.ini", "x");
  // Where the file system tells case apart, the path comes back in the spelling stored in the
  // folder, not in the one asked for.
  EXPECT_EQ(Platform::FileInFolderIgnoringCase(folder, "NYardDty.txt"), folder + "/NYarddty.txt");
  EXPECT_EQ(Platform::FileInFolderIgnoringCase(folder, "NetFiles.Ini"), folder + "/netfiles.ini");
  EXPECT_EQ(Platform::FileInFolderIgnoringCase(folder, "NCanYD.txt"), QString());
  QDir().mkpath(folder + "/sub");
  WriteBytes(folder + "/sub/a.txt", "x");
  // The file exists, so it is the separator in the name that makes the search refuse it.
  EXPECT_EQ(Platform::FileInFolderIgnoringCase(folder, "sub/a.txt"), QString());
  EXPECT_EQ(Platform::FileInFolderIgnoringCase(folder, "sub"), QString());
  EXPECT_EQ(Platform::FileInFolderIgnoringCase(folder + "/none", "a.txt"), QString());
}

}  // namespace

#include "exchange/export/export_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/csv.h"
#include "testing/test_environment.h"

namespace {

QByteArray Bytes(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Quoted fields keep commas (RFC 4180) or turn them into ";" for the version-8.1 viewer, and double their
// quotes. Unquoted RFC 4180 fields are quoted where a quote, the delimiter or a line break would break the
// line; for the viewer a delimiter becomes ";" or a blank. "<Blank>" always goes.
TEST(ExportWriter, FieldsFollowTheQuotingAndCommaRules) {
  struct TCase {
    const char* Value;
    bool Quoted;
    int Delimiter;
    TCommaRule Rule;
    const char* Written;
  } const cases[] = {
      {"Smith, J", true, 0, TCommaRule::Rfc4180, "\"Smith, J\""},
      {"Smith, J", true, 0, TCommaRule::Corvelle, "\"Smith; J\""},
      {"say \"hi\"", true, 0, TCommaRule::Rfc4180, "\"say \"\"hi\"\"\""},
      {"a<Blank>b", true, 0, TCommaRule::Rfc4180, "\"ab\""},
      {"Smith, J", false, 0, TCommaRule::Rfc4180, "\"Smith, J\""},
      {"Bill \"Doc\"", false, 0, TCommaRule::Rfc4180, "\"Bill \"\"Doc\"\"\""},
      {"a\tb", false, 1, TCommaRule::Rfc4180, "\"a\tb\""},
      {"a|b", false, 2, TCommaRule::Rfc4180, "\"a|b\""},
      {"a,b", false, 1, TCommaRule::Rfc4180, "a,b"},
      {"=1+2", false, 0, TCommaRule::Rfc4180, "=1+2"},
      {"x<Blank>", false, 0, TCommaRule::Rfc4180, "x"},
      {"two\r\nlines", false, 0, TCommaRule::Rfc4180, "\"two\r\nlines\""},
      {"Smith, J", false, 0, TCommaRule::Corvelle, "Smith; J"},
      {"two\r\nlines", false, 0, TCommaRule::Corvelle, "two lines"},
      {"two\nlines", true, 0, TCommaRule::Corvelle, "\"two lines\""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ExportField(QString::fromUtf8(c.Value), c.Quoted, c.Delimiter, c.Rule), QString::fromUtf8(c.Written))
        << c.Value;
  EXPECT_EQ(ExportLine({"a", "b, c"}, true, 1, TCommaRule::Rfc4180), QStringLiteral("\"a\"\t\"b, c\""));
}

// RFC 4180 lines, quoted or not, read back with the strict reader to the same values, however they are made.
TEST(ExportWriter, Rfc4180LinesReadBackWithTheStrictReader) {
  const QStringList values = {"plain", "comma, inside", "quote \" inside", "", "line\r\nbreak", "trailing,",
                              QStringLiteral("ابطحی")};
  for (const bool quoted : {true, false})
    for (const int delimiter : {0, 1, 2}) {
      const QChar separator = delimiter == 1 ? QChar('\t') : delimiter == 2 ? QChar('|') : QChar(',');
      QList<QStringList> records;
      QString error;
      ASSERT_TRUE(CsvReadAll(ExportLine(values, quoted, delimiter, TCommaRule::Rfc4180) + "\r\n", separator, records,
                             &error))
          << error.toStdString();
      ASSERT_EQ(records.size(), 1);
      EXPECT_EQ(records.first(), values) << quoted << delimiter;
    }
}

// Keys compare A to Z without case and everything else by code; equal keys keep the order they came in.
TEST(ExportWriter, SortsAreStableAndFoldOnlyAToZ) {
  EXPECT_LT(CompareExportKeys("abc", "ABD"), 0);
  EXPECT_EQ(CompareExportKeys("abc", "ABC"), 0);
  EXPECT_LT(CompareExportKeys("10", "2"), 0);
  EXPECT_NE(CompareExportKeys(QStringLiteral("é"), QStringLiteral("É")), 0);
  EXPECT_EQ(DayPeriodKey(2, 5), QStringLiteral("0002,0005;"));

  TExportLines lines(false, 0, TCommaRule::Rfc4180);
  lines.Add({"b", "1"}, "k2");
  lines.Add({"a", "2"}, "K1");
  lines.Add({"c", "3"}, "k1");
  lines.Add({"a;x", "4"});  // no key of its own: the line sorts by itself, ";" and all, and is written whole
  lines.SortByKey();
  EXPECT_EQ(lines.Lines(), QStringList({"a;x,4", "a,2", "c,3", "b,1"}));
  lines.SortByFirstField();
  EXPECT_EQ(lines.Lines(), QStringList({"a,2", "a;x,4", "b,1", "c,3"}));

  TExportLines distinct(true, 0, TCommaRule::Rfc4180);
  EXPECT_TRUE(distinct.AddDistinct({"Ab"}));
  EXPECT_FALSE(distinct.AddDistinct({"aB"}));
  EXPECT_EQ(distinct.Count(), 1);
}

// Distinct adds see every line held, however it came, and forget them when the list is cleared; the exact
// test tells letter case apart.
TEST(ExportWriter, DistinctAddsSeeEveryLineHeld) {
  TExportLines lines(false, 0, TCommaRule::Rfc4180);
  lines.Add({"S1", "MA"});
  lines.AddLiteral("Header");
  EXPECT_FALSE(lines.AddExactDistinct({"S1", "MA"}));
  EXPECT_TRUE(lines.AddExactDistinct({"s1", "MA"}));
  EXPECT_FALSE(lines.AddDistinct({"S1", "ma"}));
  EXPECT_FALSE(lines.AddDistinct({"HEADER"}));
  lines.SortByKey();
  lines.Add({"T2"});
  EXPECT_FALSE(lines.AddExactDistinct({"T2"}));
  EXPECT_FALSE(lines.AddDistinct({"t2"}));
  lines.InsertLiteral(0, "Top");
  EXPECT_FALSE(lines.AddExactDistinct({"Top"}));
  EXPECT_EQ(lines.Count(), 5);
  lines.Clear();
  EXPECT_TRUE(lines.AddExactDistinct({"S1", "MA"}));
  EXPECT_TRUE(lines.AddDistinct({"T2"}));
  EXPECT_EQ(lines.Lines(), QStringList({"S1,MA", "T2"}));
}

// Every line ends in CR LF; the code page writes "é" as one byte and a character it cannot hold as its
// number, so that two names that differ only there stay apart (an "&#" of the name's own is numbered too);
// UTF-8 has no BOM; a file that cannot be written raises the error that names it.
TEST(ExportWriter, FilesEndLinesWithCrLfInTheirEncoding) {
  const QString folder = TestEnvironment::NewTempFolder();
  TExportLines lines(true, 0, TCommaRule::Rfc4180);
  lines.Add({QStringLiteral("Salle é"), QStringLiteral("ł")});
  lines.Add({QStringLiteral("ابطحی"), QStringLiteral("ابطحن"), QStringLiteral("&#1575; & #")});
  lines.Save(ExportPath(folder, "cp.txt"), TExportEncoding::CodePage);
  lines.Save(ExportPath(folder, "\\utf8.txt"), TExportEncoding::Utf8);
  EXPECT_EQ(Bytes(folder + "/cp.txt"), QByteArray("\"Salle \xe9\",\"&#322;\"\r\n"
                                                  "\"&#1575;&#1576;&#1591;&#1581;&#1740;\",\"&#1575;&#1576;&#1591;&#1581;&#1606;\","
                                                  "\"&#38;#1575; & #\"\r\n"));
  EXPECT_EQ(Bytes(folder + "/utf8.txt").left(17), QByteArray("\"Salle \xc3\xa9\",\"\xc5\x82\"\r\n"));
  const QString missing = folder + "/no such folder/x.txt";
  try {
    lines.Save(missing, TExportEncoding::CodePage);
    ADD_FAILURE() << "no error";
  } catch (const TExportFileError& error) {
    EXPECT_EQ(error.Path(), missing);
  }
}

/*
 * Checks the CSV writer and reader against tables of cases and then against each other. The writer
 * tests compare exact text, quotes and line end included; the reader tests compare whole record
 * lists, and for refused text the reason and the position. The last test writes items under each
 * quote rule and expects the same items back, so a change to one side that the other does not
 * follow shows up there.
 */
#include "core/csv.h"

#include <gtest/gtest.h>

namespace {

TEST(Csv, FieldQuoteRules) {
  struct Case {
    QString item;
    TCsvQuote rule;
    // Whether a character forces quotes depends on the delimiter: a,b stays bare when a tab
    // separates the fields.
    QChar delimiter;
    QString written;
  };
  const QChar c = QLatin1Char(','), t = QLatin1Char('\t');
  const Case cases[] = {
      {"plain", TCsvQuote::Needed, c, "plain"},
      {"plain", TCsvQuote::Always, c, "\"plain\""},
      {"", TCsvQuote::Needed, c, ""},
      {"", TCsvQuote::BlankOrLess, c, ""},
      {"", TCsvQuote::Always, c, "\"\""},
      {"a,b", TCsvQuote::Needed, c, "\"a,b\""},
      {"a,b", TCsvQuote::Needed, t, "a,b"},
      {"a\tb", TCsvQuote::Needed, t, "\"a\tb\""},
      {"say \"hi\"", TCsvQuote::Needed, c, "\"say \"\"hi\"\"\""},
      {"two words", TCsvQuote::Needed, c, "two words"},
      {"two words", TCsvQuote::BlankOrLess, c, "\"two words\""},
      {"line\nbreak", TCsvQuote::Needed, c, "\"line\nbreak\""},
      {"cr\rhere", TCsvQuote::Needed, c, "\"cr\rhere\""},
      {"tab\there", TCsvQuote::BlankOrLess, c, "\"tab\there\""},
      {QString("bell") + QChar(7), TCsvQuote::BlankOrLess, c, QString("\"bell") + QChar(7) + "\""},
      {QString("bell") + QChar(7), TCsvQuote::Needed, c, QString("bell") + QChar(7)},
  };
  for (const Case& k : cases) EXPECT_EQ(CsvField(k.item, k.rule, k.delimiter), k.written) << k.item.toStdString();
}

TEST(Csv, LineEndsWithCrLf) {
  EXPECT_EQ(CsvLine({"No", "Day Name", "Day Code"}, TCsvQuote::BlankOrLess), "No,\"Day Name\",\"Day Code\"\r\n");
  // No fields give a bare line end, which the reader takes as one record with one empty field, so
  // an empty list does not survive a round trip.
  EXPECT_EQ(CsvLine({}, TCsvQuote::Needed), "\r\n");
  EXPECT_EQ(CsvLine({"a", "b"}, TCsvQuote::Needed, QLatin1Char(';')), "a;b\r\n");
}

TEST(Csv, ReaderAcceptsRfcRecords) {
  struct Case {
    QString text;
    QChar delimiter;
    QList<QStringList> records;
  };
  const QChar c = QLatin1Char(',');
  const Case cases[] = {
      {"", c, {}},
      {"a,b\r\n", c, {{"a", "b"}}},
      {"a,b", c, {{"a", "b"}}},
      {"a,b\nc,d\n", c, {{"a", "b"}, {"c", "d"}}},
      {",\r\n", c, {{"", ""}}},
      {"\r\n", c, {{""}}},
      {"\"a,b\",\"say \"\"hi\"\"\"\r\n", c, {{"a,b", "say \"hi\""}}},
      {"\"two\r\nlines\",x\r\ny\r\n", c, {{"two\r\nlines", "x"}, {"y"}}},
      {"\"\",\"\"", c, {{"", ""}}},
      {"a;b,c\r\n", QLatin1Char(';'), {{"a", "b,c"}}},
      // CR alone ends a record as CR LF and LF do ("CSV (Macintosh)"); inside quotes it is the field's.
      {"a,b\rc,d\r", c, {{"a", "b"}, {"c", "d"}}},
      {"a\r\rb", c, {{"a"}, {""}, {"b"}}},
      {"\"x\ry\",z\rw\r\nv\n", c, {{"x\ry", "z"}, {"w"}, {"v"}}},
      {"a\tb\t\"c\td\"", QLatin1Char('\t'), {{"a", "b", "c\td"}}},
  };
  for (const Case& k : cases) {
    QList<QStringList> records;
    QString error;
    EXPECT_TRUE(CsvReadAll(k.text, k.delimiter, records, &error)) << k.text.toStdString() << error.toStdString();
    EXPECT_EQ(records, k.records) << k.text.toStdString();
  }
}

TEST(Csv, ReaderRefusesWhatIsNotRfc) {
  struct Case {
    QString text;
    QString reason;
    // Index where the reader stops, counted from 0. For "ab"c,d it is the c at 4; for x,"open it
    // is 7, the length of the text, because no closing quote is found.
    int pos;
  };
  const Case cases[] = {
      {"a\"b,c", "Quote inside an unquoted field", 1},
      {"\"ab\"c,d", "Text after a closing quote", 4},
      {"x,\"open", "Unterminated quoted field", 7},
  };
  for (const Case& k : cases) {
    QList<QStringList> records;
    QString error;
    EXPECT_FALSE(CsvReadAll(k.text, QLatin1Char(','), records, &error)) << k.text.toStdString();
    // Compared by its start because the message goes on with the character number.
    EXPECT_TRUE(error.startsWith(k.reason)) << error.toStdString();
    int pos = 0;
    QStringList fields;
    // Called without an error string, so the reader must also cope with a null one.
    EXPECT_FALSE(CsvReadRecord(k.text, pos, QLatin1Char(','), fields));
    EXPECT_EQ(pos, k.pos) << k.text.toStdString();
  }
}

TEST(Csv, WrittenFieldsReadBackEqual) {
  const QStringList items = {"No", "", "a,b", "say \"hi\"", "two\r\nlines", "lf\nonly", "  blanks  ", "tab\t"};
  for (TCsvQuote rule : {TCsvQuote::Always, TCsvQuote::Needed, TCsvQuote::BlankOrLess}) {
    // The second line starts with an empty item, so it also shows that reading resumes exactly
    // behind the first line end.
    const QString text = CsvLine(items, rule) + CsvLine(items.mid(1, 3), rule);
    QList<QStringList> records;
    ASSERT_TRUE(CsvReadAll(text, QLatin1Char(','), records));
    EXPECT_EQ(records, QList<QStringList>({items, items.mid(1, 3)}));
  }
}

}  // namespace

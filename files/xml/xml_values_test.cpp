/*
 * Checks the value conversions, the text cleaner and the namespace test with tables of cases, each
 * run through one loop. A failed expectation prints its input, which names the row at fault.
 * Refused inputs are tested beside accepted ones, since the readers must report bad text and not
 * merely return a default. Reals and date-times are also taken both ways, to show that writing and
 * reading agree.
 */
#include "files/xml/xml_values.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(XmlValues, IntegersReadAndWriteAsDecimalText) {
  struct Case { const char* text; bool ok; int value; };
  // The rows at the edges of int matter most: 2147483647 and -2147483648 pass, while 2147483648 is
  // one too many.
  const QList<Case> cases = {
      {"0", true, 0},          {"2550", true, 2550},     {"-1", true, -1},
      {" 42 ", true, 42},      {"+7", true, 7},          {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int>::min()},
      {"2147483648", false, 0}, {"", false, 0},          {"-", false, 0},
      {"1.0", false, 0},       {"1,5", false, 0},        {"12a", false, 0},
      {"1 2", false, 0},       {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    int value = -99;
    EXPECT_EQ(XMLValue::ToInteger(c.text, &value), c.ok) << c.text;
    // The value is compared only after a successful read; the expected value in a refused row is a
    // filler.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_EQ(XMLValue::FromInteger(-2550), "-2550");
  EXPECT_EQ(XMLValue::FromInteger(72000000), "72000000");
}

TEST(XmlValues, BooleansAreTrueOrFalseAndReadFromNumbers) {
  struct Case { const char* text; bool ok; bool value; };
  // Words are matched whole, so "t" is refused, and numbers go by being zero or not, so "-1" and
  // "2,5" are true.
  const QList<Case> cases = {
      {"true", true, true},  {"false", true, false}, {"TRUE", true, true}, {"False", true, false},
      {"1", true, true},     {"0", true, false},     {"-1", true, true},   {"0.0", true, false},
      {"2,5", true, true},   {"", false, false},     {"yes", false, false}, {"t", false, false},
  };
  for (const Case& c : cases) {
    bool value = false;
    EXPECT_EQ(XMLValue::ToBoolean(c.text, &value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_EQ(XMLValue::FromBoolean(true), "true");
  EXPECT_EQ(XMLValue::FromBoolean(false), "false");
}

TEST(XmlValues, RealsAndDatesUseTheGeneralFormatWithAPoint) {
  // A user with "," as decimal separator still writes "."; the C library's locale plays no part.
  const QLocale previous;
  // The default locale is shared by the whole process, so it is put back once the writing cases
  // are done. The checks in between are EXPECT, which carry on after a failure, so the restoring
  // line is still reached.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  struct Case { double value; const char* text; };
  // The pairs 0.00001 and 0.000001, and 123456789012345 and 1e15, sit on either side of the
  // switches between plain and exponent notation.
  const QList<Case> cases = {
      {0, "0"},
      {1.5, "1.5"},  // noon on 31 December 1899
      {45356, "45356"},
      {45356.75, "45356.75"},
      {45356.0000115740740741, "45356.0000115741"},  // one second past midnight: 15 digits
      {-1.25, "-1.25"},
      {100, "100"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {2.5e20, "2.5E20"},
      {std::nan(""), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(XMLValue::FromReal(c.value), c.text) << c.text;
  QLocale::setDefault(previous);

  struct Read { const char* text; bool ok; double value; };
  // Both separators count as the decimal mark, so texts with a grouping mark as well are refused.
  // "1e" lacks exponent digits, "e5" lacks a mantissa, and "1e999" is too large for a double.
  const QList<Read> reads = {
      {"1.5", true, 1.5},      {"1,5", true, 1.5},        {"45356", true, 45356},  {" 0.25 ", true, 0.25},
      {"-1,25", true, -1.25},  {"1E-6", true, 0.000001},  {"2.5e20", true, 2.5e20}, {".5", true, 0.5},
      {"0", true, 0},          {"", false, 0},            {"1.234,5", false, 0},   {"1,234,5", false, 0},
      {"abc", false, 0},       {"1e", false, 0},          {"e5", false, 0},        {"1e999", false, 0},
      {"nan", false, 0},       {"inf", false, 0},         {"1.5.", false, 0},      {"--1", false, 0},
  };
  for (const Read& r : reads) {
    double value = -99;
    EXPECT_EQ(XMLValue::ToReal(r.text, &value), r.ok) << r.text;
    if (r.ok) {
      EXPECT_DOUBLE_EQ(value, r.value) << r.text;
    }
  }
  // Whatever is written reads back as the value to 15 significant digits.
  for (double v : {45356.123456789, 1.0 / 7, 36526.5, 1e-7, 9.87654321e18}) {
    double back = 0;
    // ASSERT ends the test here, as comparing a value that was not read would only add a
    // misleading failure.
    ASSERT_TRUE(XMLValue::ToReal(XMLValue::FromReal(v), &back));
    // Rounding to 15 significant digits shifts a value by at most 5 parts in 1E15, so a relative
    // tolerance of 1E-14 leaves room for that and little more.
    EXPECT_NEAR(back, v, std::abs(v) * 1e-14);
  }
}

TEST(XmlValues, DateTimesTravelAsSerials) {
  struct Case { double serial; QDateTime value; };
  // The third row adds 1.5 seconds to 6 am, to show that milliseconds survive. The last lies
  // before the base date, where the day counts down while the time still runs forward.
  const QList<Case> cases = {
      {1, QDateTime(QDate(1899, 12, 31), QTime(0, 0))},
      {46023.5, QDateTime(QDate(2026, 1, 1), QTime(12, 0))},
      {46023.25 + 1.5 / 86400, QDateTime(QDate(2026, 1, 1), QTime(6, 0, 1, 500))},
      {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XMLValue::DateTimeFromSerial(c.serial), c.value) << c.serial;
    // The way back is compared within a few units in the last place, because the fraction is
    // computed again from whole milliseconds.
    EXPECT_DOUBLE_EQ(XMLValue::SerialFromDateTime(c.value), c.serial) << c.serial;
  }
  // No date both ways, and serials beyond the calendar are none.
  for (double serial : {0.0, 3e6, -7e5, std::nan("")}) EXPECT_FALSE(XMLValue::DateTimeFromSerial(serial).isValid());
  // An invalid date-time must give exactly 0, the serial that reads back as no date.
  EXPECT_EQ(XMLValue::SerialFromDateTime(QDateTime()), 0);
}

TEST(XmlValues, TextsAreCleanedForTheFiles) {
  struct Case { QString text; QString cleaned; };
  // Control characters differ: the tab and code 1 vanish, while the carriage return and code 31
  // become a blank, as the no-break space does. "ÿ" must survive inside a word, at the end and
  // alone, where a cleaner that took it for a blank would trim it away.
  const QList<Case> cases = {
      {"  a\tb  ", "ab"},
      {"a\rb", "a b"},
      {QString::fromUtf8("Mr\u00a0Smith"), "Mr Smith"},
      {QString::fromUtf8("Lo\u00ffs \u00ff"), QString::fromUtf8("Lo\u00ffs \u00ff")},
      {QString::fromUtf8("\u00ff"), QString::fromUtf8("\u00ff")},
      {QStringLiteral("x\x1Fy\x01z"), "x yz"},
      {QString::fromUtf8("\u0100 kept \u4e2d"), QString::fromUtf8("\u0100 kept \u4e2d")},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(XMLValue::CleanText(c.text), c.cleaned) << c.text.toStdString();
}

TEST(XmlValues, NamespacesEndInTheDocumentsPath) {
  EXPECT_EQ(XMLFrame::Namespace("/TDV9"), "http://www.kestrane.com.au/TDV9");
  EXPECT_TRUE(XMLFrame::IsNamespace("http://www.kestrane.com.au/TDV9", "/TDV9"));
  // Another base before the same path is accepted; the refusals below change the path itself, its
  // letter case or its place at the end.
  EXPECT_TRUE(XMLFrame::IsNamespace("http://schools.example.org/data/TDV9", "/TDV9"));
  EXPECT_FALSE(XMLFrame::IsNamespace("http://www.kestrane.com.au/DOV9", "/TDV9"));
  EXPECT_FALSE(XMLFrame::IsNamespace("http://www.kestrane.com.au/tdv9", "/TDV9"));
  EXPECT_FALSE(XMLFrame::IsNamespace("http://www.kestrane.com.au/TDV9/", "/TDV9"));
  EXPECT_FALSE(XMLFrame::IsNamespace("", "/TDV9"));
}

}  // namespace

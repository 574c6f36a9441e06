#include "core/str_helpers.h"

#include <QCollator>
#include <QLocale>
#include <gtest/gtest.h>

#include "core/messages.h"

namespace {

TEST(StrHelpers, PositionsCountFromOneAndNonPositiveCountsGiveEmpty) {
  struct Case { QString s; int index, count; QString copy; };
  const Case cases[] = {
      {"abcdef", 1, 3, "abc"}, {"abcdef", 4, 10, "def"}, {"abcdef", 0, 2, "ab"}, {"abcdef", -3, 2, "ab"},
      {"abcdef", 2, 0, ""},    {"abcdef", 2, -1, ""},    {"abcdef", 7, 1, ""},  {"", 1, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Str::Copy(c.s, c.index, c.count), c.copy) << c.index << "," << c.count;
  EXPECT_EQ(Str::LeftStr("abc", -1), "");
  EXPECT_EQ(Str::RightStr("abc", 0), "");
  EXPECT_EQ(Str::RightStr("abc", 2), "bc");
  EXPECT_EQ(Str::Pos("b", "abcb"), 2);
  EXPECT_EQ(Str::Pos("b", "abcb", 3), 4);
  EXPECT_EQ(Str::Pos("", "abc"), 0);
  EXPECT_EQ(Str::Pos("x", "abc"), 0);
  EXPECT_EQ(Str::Delete("abcdef", 2, 2), "adef");
  EXPECT_EQ(Str::Delete("abc", 0, 1), "abc");
  EXPECT_EQ(Str::Insert("X", "abc", 1), "Xabc");
  EXPECT_EQ(Str::Insert("X", "abc", 9), "abcX");
  EXPECT_EQ(Str::CharAt("abc", 3), QChar('c'));
  EXPECT_TRUE(Str::CharAt("abc", 4).isNull());
}

TEST(StrHelpers, ReadsAsAnIntegerOnlyWithSignAndDecimalDigits) {
  struct Case { QString text; bool valid; int value; };
  const Case cases[] = {
      {"12", true, 12},           {"-999", true, -999},       {"+7", true, 7},
      {"-2147483648", true, INT_MIN}, {"2147483647", true, INT_MAX}, {"2147483648", false, 0},
      {"", false, 0},             {"-", false, 0},            {" 1", false, 0},
      {"1 ", false, 0},           {"1.0", false, 0},          {"0x10", false, 0},
      {"$10", false, 0},          {QString::fromUtf8("\u0661\u0662"), false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(Str::TryStrToInt(c.text, value), c.valid) << c.text.toStdString();
    if (c.valid) { EXPECT_EQ(value, c.value); }
  }
  EXPECT_EQ(Str::StrToIntDef("x", -99), -99);
}

TEST(StrHelpers, FourComparisonKinds) {
  struct Case { QString a, b; bool exact, ascii, localeCaseless, localeExact; };
  const Case cases[] = {
      {"ENG", "ENG", true, true, true, true},
      {"ENG", "eng", false, true, true, false},
      {QString::fromUtf8("\u00C9cole"), QString::fromUtf8("\u00E9cole"), false, false, true, false},
      {"Eng", "Engl", false, false, false, false},
      {"e", QString::fromUtf8("\u00E9"), false, false, false, false},
  };
  for (const Case& c : cases) {
    const std::string label = (c.a + "|" + c.b).toStdString();
    EXPECT_EQ(Str::SameExact(c.a, c.b), c.exact) << label;
    EXPECT_EQ(Str::SameTextAscii(c.a, c.b), c.ascii) << label;
    EXPECT_EQ(Str::SameTextLocale(c.a, c.b), c.localeCaseless) << label;
    EXPECT_EQ(Str::SameStrLocale(c.a, c.b), c.localeExact) << label;
  }
  // Printable ASCII is compared without the collator: the collator agrees on every pair of these.
  const QStringList ascii{"7A", "7a", "ENG", "Eng ", "ENG", "a-b", "ab", "A B", "AB", "x_1", "X_1", "~", "!", "0", "O"};
  QCollator caseless, exact;
  caseless.setCaseSensitivity(Qt::CaseInsensitive);
  exact.setCaseSensitivity(Qt::CaseSensitive);
  for (const QString& a : ascii)
    for (const QString& b : ascii) {
      const std::string label = (a + "|" + b).toStdString();
      EXPECT_EQ(Str::SameTextLocale(a, b), caseless.compare(a, b) == 0) << label;
      EXPECT_EQ(Str::SameStrLocale(a, b), exact.compare(a, b) == 0) << label;
    }
  EXPECT_LT(Str::CompareTextAscii("apple", "Banana"), 0);
  EXPECT_EQ(Str::CompareTextAscii("ABC", "abc"), 0);
  EXPECT_EQ(Str::ControlIndexOf({"Maths", "ENGLISH"}, "english"), 1);
}

TEST(StrHelpers, TrimRemovesCodesUpTo32Only) {
  EXPECT_EQ(Str::Trim(QString("\t\r\n a b \x01")), "a b");
  EXPECT_EQ(Str::Trim(QString::fromUtf8("\u00A0a\u00A0")), QString::fromUtf8("\u00A0a\u00A0"));
}

TEST(StrHelpers, AnsiTextReplacesWhatTheCodePageCannotHold) {
  EXPECT_EQ(Str::AnsiText(QString::fromUtf8("Zo\u00EB \u20AC \u2019")), QString::fromUtf8("Zo\u00EB \u20AC \u2019"));
  EXPECT_EQ(Str::AnsiText(QString::fromUtf8("\u0141\u00F3d\u017A")), QString::fromUtf8("?\u00F3d?"));
  EXPECT_EQ(Str::AnsiText(QString::fromUtf8("a\U0001F600b")), "a?b");
  EXPECT_EQ(Str::AnsiTextCut(QString::fromUtf8("\U0001F600abc"), 2), "?a");
}

TEST(StrHelpers, AnsiTextNotedNamesWhatIsLost) {
  slNotesClear();
  EXPECT_EQ(Str::AnsiTextNoted(QString::fromUtf8("Zo\u00EB"), "Teacher ZOE"), QString::fromUtf8("Zo\u00EB"));
  EXPECT_TRUE(slNotes->isEmpty());
  EXPECT_EQ(Str::AnsiTextNoted(QString::fromUtf8("\u0418\u0432"), "Teacher IV"), "??");
  ASSERT_EQ(slNotes->size(), 1);
  EXPECT_TRUE(slNotes->first().startsWith(QString::fromUtf8("Teacher IV: \"\u0418\u0432\"")));
  slNotesClear();
}

TEST(StrHelpers, TextCutKeepsPairsWhole) {
  const QString pair = QString::fromUtf8("\U0001F600");
  EXPECT_EQ(Str::TextCut("abc", 5), "abc");
  EXPECT_EQ(Str::TextCut("abc", 2), "ab");
  EXPECT_EQ(Str::TextCut("a" + pair, 2), "a");
  EXPECT_EQ(Str::TextCut("a" + pair, 3), "a" + pair);
  EXPECT_EQ(Str::TextCut(QString::fromUtf8("\u0416\u0416"), 1), QString::fromUtf8("\u0416"));
  EXPECT_EQ(Str::TextCut("abc", 0), "");
}

}  // namespace

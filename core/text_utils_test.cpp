/*
 * Pins the results of the text functions to literal inputs and outputs: first the filter and its
 * reports, then cleaning, export lines, codes, fields, file rewriting, look-ups and conversions.
 * The filter tests share the global list slNotes, which the TextUtils fixture empties before each
 * of them, so they can compare the whole list. Boxes are observed through Responder(), whose
 * answers are queued before the call that shows them. The file tests write real files in temporary
 * folders and compare the bytes left on disk.
 */
#include "core/text_utils.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/text_as_is.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

// Heads the notes once, followed by a line of two blanks, however many texts are filtered
// afterwards. The wording is compared exactly, so a changed message must be changed here too.
const QString kExplanation =
    "Commas (,) and spaces before and/or after a forward slash ( / ) are illegal and have been removed "
    "from your data base because of possible ramifications in the program.";

class TextUtils : public testing::Test {
protected:
  // slNotes outlives a single test; without this the whole-list comparisons and the size checks
  // would count lines left by an earlier one.
  void SetUp() override { slNotesClear(); }
};

TEST_F(TextUtils, StrCheckCollectsEachRuleOnceAsNotes) {
  // The comma becomes a blank and the blank after it stays, hence two blanks before "Year". Only
  // three in a row collapse.
  EXPECT_EQ(StrCheck("Maths / Science, Year 7", false), "Maths/Science  Year 7");
  const QStringList expected = {
      kExplanation, "  ",
      "The character \" / \" has been replaced by \"/\" in Maths / Science, Year 7",
      "The character \",\" has been replaced by \" \" in Maths / Science, Year 7"};
  EXPECT_EQ(*slNotes, expected);
  // Filtering the same text again must add nothing: the list still holds its four lines.
  StrCheck("Maths / Science, Year 7", false);
  EXPECT_EQ(*slNotes, expected);
  // A second text adds only its own lines; the comma is reported first when it comes first.
  EXPECT_EQ(StrCheck("a,b / c", false), "a b/c");
  // mid(4) skips the explanation, the blank line and the two lines of the first text, which shows
  // that the heading is not repeated.
  EXPECT_EQ(slNotes->mid(4), (QStringList{"The character \",\" has been replaced by \" \" in a,b / c",
                                          "The character \" / \" has been replaced by \"/\" in a,b / c"}));
}

TEST_F(TextUtils, StrCheckLeavesTextsWithoutRulesAlone) {
  struct Case { QString in, out; };
  // Blank-like characters (CR, 160, 255) become blanks and are trimmed; a tab stays.
  const Case cases[] = {{"a /b", "a /b"},
                        {"A   B", "A B"},
                        {"A      B", "A  B"},
                        {"  Ann  ", "Ann"},
                        {"Ann", "Ann"},
                        {"a\tb", "a\tb"},
                        {"a\rb", "a b"},
                        {QString::fromUtf8("A\u00A0B"), "A B"},
                        {QString::fromUtf8("\u00FFA"), "A"},
                        {QString::fromUtf8("A\u00A0"), "A"}};
  // ShowMessage is true here, so a rule that fired would ask for a box; the empty request list
  // below proves that none did. Six blanks are two triples, each collapsing to one, which leaves
  // two. "a /b" stays because a blank on one side of an inner slash is no rule.
  for (const Case& c : cases) EXPECT_EQ(StrCheck(c.in, true), c.out) << c.in.toStdString();
  EXPECT_TRUE(slNotes->isEmpty());
  EXPECT_TRUE(Responder().Requests().isEmpty());
  // A slash at either end with a blank beside it is a rule of its own.
  EXPECT_EQ(StrCheck("/ x", false), "/x");
  EXPECT_EQ(StrCheck("x /", false), "x/");
  // Two heading lines come with the first text, then one line for each of the two texts: 2 + 1 + 1
  // = 4.
  EXPECT_EQ(slNotes->size(), 4);
}

// The one-pass test says "as it is" only where the filter and the trim change nothing, and for every text
// with a rule or a blank-like character says no.
TEST_F(TextUtils, TextsLeftAsTheyAreAreToldInOnePass) {
  struct Case { QString text; bool asIs; };
  // The wide text holds U+0100, whose low byte is zero, and U+00A1, the code just after the
  // non-breaking blank, so a test on cut-off or off-by-one codes would give itself away.
  const QString accented = QString::fromUtf8("\u00e9t\u00e9"), wide = QString::fromUtf8("\u0100\u00a1");
  const QString nonBreaking = QString::fromUtf8("A\u00a0B"), yDiaeresis = QString::fromUtf8("A\u00ffB");
  const Case cases[] = {{"Ann", true},        {"A  B", true},     {"A B C", true},  {"x~9{", true},
                        {accented, true},     {wide, true},       {"", false},      {" A", false},
                        {"A ", false},        {"A   B", false},   {"AB   ", false}, {"A  B   C", false},
                        {"a,b", false},       {"a/b", false},     {"a\tb", false},  {"a\rb", false},
                        {nonBreaking, false}, {yDiaeresis, false}, {"   ", false}};
  // The promise runs one way. A yes must mean that both functions return the text unchanged, while
  // a no may also be given for a text that would not change, such as "a\tb" or the empty one.
  for (const Case& c : cases) {
    EXPECT_EQ(FilteredAsIs(c.text), c.asIs) << c.text.toStdString();
    if (c.asIs) EXPECT_EQ(StrCheck(c.text, false), c.text) << c.text.toStdString();
    if (c.asIs) EXPECT_EQ(strTrim(c.text), c.text) << c.text.toStdString();
  }
  EXPECT_TRUE(slNotes->isEmpty());
}

TEST_F(TextUtils, StrCheckShowsOneBoxPerRuleWhenAsked) {
  // One answer per expected box, queued before the call. Both boxes quote the text as it was
  // passed in, so the comma's message still shows " / ", and nothing goes to the notes.
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  EXPECT_EQ(StrCheck("7A / 7B,x", true), "7A/7B x");
  EXPECT_EQ(Responder().Texts(),
            (QStringList{"The character \" / \" has been replaced by \"/\" in 7A / 7B,x because of possible "
                         "ramifications in the program.",
                         "The character \",\" has been replaced by \" \" in 7A / 7B,x because of possible "
                         "ramifications with reading text file exports."}));
  EXPECT_TRUE(slNotes->isEmpty());
}

// strTrim turns a carriage return or code 160 into a blank and keeps an inner tab. CleanStr then
// drops control characters without putting a blank in their place, so "b\nc" becomes "bc".
TEST(TextUtilsClean, TrimAndClean) {
  EXPECT_EQ(strTrim(QString::fromUtf8("  a\u00A0b\tc\rd  ")), "a b\tc d");
  EXPECT_EQ(strTrim(QString::fromUtf8("\u00FFx\u00FF")), "x");
  EXPECT_EQ(strTrim(""), "");
  // Every code below 32 goes, so the text is fit for XML 1.0.
  EXPECT_EQ(CleanStr(QString(" a\x01\x15\x1E\tb\nc ")), "abc");
  EXPECT_EQ(CleanStr(QString::fromUtf8("Zo\u00EB")), QString::fromUtf8("Zo\u00EB"));
}

TEST(TextUtilsExport, QualifyString) {
  // Formats 0, 1 and 2 separate by comma, tab and pipe. A field "<Blank>" comes out empty but
  // still quoted.
  EXPECT_EQ(QualifyString("a,b,<Blank>", true, 1), "\"a\"\t\"b\"\t\"\"");
  EXPECT_EQ(QualifyString("a,b", false, 2), "a|b");
  EXPECT_EQ(QualifyString("a,b", true, 0), "\"a\",\"b\"");
  // Empty fields get no quotes in this variant, and the trailing comma is kept as an empty last
  // field.
  EXPECT_EQ(QualifyString_IgnoreEmptyStrings("a,,b,", true, 0), "\"a\",,\"b\",");
  EXPECT_EQ(QualifyString_IgnoreEmptyStrings("x", false, 0), "x");
}

TEST(TextUtilsCodes, CodeFromNameAndVowels) {
  // Small words such as "of" and "the" go, later vowels are dropped and the result ends at ten
  // characters, so the last word is left as "Dp". A single word, as in the next case, is not
  // shortened.
  EXPECT_EQ(CodeFromName("Head of the Science Department"), "Hd Scnc Dp");
  EXPECT_EQ(CodeFromName("  Science  "), "Science");
  EXPECT_EQ(CodeFromName("Arts and Crafts"), "Arts Crfts");
  EXPECT_EQ(StrRemoveVowels("Absence Reason"), "Absnc Rsn");
  EXPECT_EQ(StrRemoveVowels("a"), "a");
  // The first letter stays even when it is a vowel. Without e, i, o and u 22 letters remain, of
  // which the first 19 are expected.
  EXPECT_EQ(StrRemoveVowels("Abcdefghijklmnopqrstuvwxyz"), "Abcdfghjklmnpqrstvw");
}

// The cases tell apart functions with similar names: strTailRemoveFirst cuts at the first marker
// and strTailRemove at the last, ignoring case; strTailRetain keeps the marker, while
// strTailRetainLessFirst drops it with the blank behind it. A text without the marker comes back
// whole, and LastPos answers 0.
TEST(TextUtilsTails, HeadsAndTailsAroundAMarker) {
  EXPECT_EQ(strTailRemoveFirst("Smith / SMI / X", " / "), "Smith");
  EXPECT_EQ(strTailRemoveFirst("Smith", "/"), "Smith");
  EXPECT_EQ(strTailRemove("Maths (2.00) (3.00)", " ("), "Maths (2.00)");
  EXPECT_EQ(strTailRemove("Room A in X", " IN "), "Room A");
  EXPECT_EQ(strTailRetain("Smith / SMI", "/"), "/ SMI");
  EXPECT_EQ(strTailRetainLastPos("a/b/c", "/"), "c");
  EXPECT_EQ(strTailRetainLastPos("a/b", "X"), "a/b");
  EXPECT_EQ(strTailRetainLessFirst("a: b: c", ":"), "b: c");
  EXPECT_EQ(strTailRemoveLast("a, b,c", ","), "a, b");
  EXPECT_EQ(strTailRemoveLast(",", ","), ",");
  EXPECT_EQ(LastPos("ab", "xAbyab"), 5);
  EXPECT_EQ(LastPos("q", "abc"), 0);
}

TEST(TextUtilsFields, DelimitedFields) {
  // DelimNo picks a delimiter, not a field: Tail true gives all that follows it, false the field
  // that ends at it. "a|b|c" has no third pipe, so asking for it gives an empty text.
  EXPECT_EQ(strCharType("a|b|c", Pipe, true, 1), "b|c");
  EXPECT_EQ(strCharType("a|b|c", Pipe, false, 1), "a");
  EXPECT_EQ(strCharType("a|b|c", Pipe, false, 3), "");
  EXPECT_EQ(strCharType("a\tb", Tab, true, 1), "b");
  EXPECT_EQ(strCharType("abc", Comma, false, 1), "");
  EXPECT_EQ(strNoCharType("", SemiColon), 0);
  // A text without a delimiter counts as 1 and only an empty text as 0, so 1 does not prove that a
  // delimiter is present.
  EXPECT_EQ(strNoCharType("abc", SemiColon), 1);
  EXPECT_EQ(strNoCharType("a;b;c", SemiColon), 2);
  // 20 + 1 + 39 = 60 characters still fit on one line. The longer list has 82, so its first comma
  // becomes a carriage return; the 26 characters after it fit and keep theirs.
  const QString sixty = QString(20, 'a') + "," + QString(39, 'b');
  EXPECT_EQ(strMultine(sixty), sixty);
  const QString longList = QString(55, 'a') + "," + QString(20, 'b') + "," + QString(5, 'c');
  EXPECT_EQ(strMultine(longList), QString(55, 'a') + "\r" + QString(20, 'b') + "," + QString(5, 'c'));
  // Blanks around a field survive and the marker "*-END+*" turns into a blank. An empty text gives
  // an empty list, not a list of one empty field.
  EXPECT_EQ(SplitStringListToIgnoreSpace(" a b ,c*-END+*d", ','), (QStringList{" a b ", "c d"}));
  EXPECT_TRUE(SplitStringListToIgnoreSpace("", ',').isEmpty());
}

TEST(TextUtilsFile, FlatFileJoinsLastFieldsFieldByField) {
  const QString path = TestEnvironment::NewTempFolder() + "/flat.csv";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Code,Class,Subject\r\nAB,7AB,Art\r\nAB,7A,Maths\r\nAB,7A,Music\r\nCD,8B,Art\r\n");
  file.close();
  ASSERT_TRUE(FileFlatToNonFlat(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // "AB,7A,Maths" does not continue "AB,7AB,Art": fields are compared whole, not as a prefix.
  EXPECT_EQ(file.readAll(), "Code,Class,Subject\r\nAB,7AB,Art\r\nAB,7A,Maths,Music\r\nCD,8B,Art\r\n");
  EXPECT_FALSE(FileFlatToNonFlat(TestEnvironment::NewTempFolder() + "/missing.csv"));
}

TEST(TextUtilsFile, FlatFileIsUntouchedWhenItCannotBeReplaced) {
  const QString folder = TestEnvironment::NewTempFolder();
  const QString path = folder + "/flat.csv";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("a,1\na,2\n");
  file.close();
  // The two lines would join to "a,1,2", so a partial or wrong replacement would show in the bytes
  // read back.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);  // no new file can be made here
  const bool replaced = FileFlatToNonFlat(path);
  // Restored before any check, because a failing ASSERT leaves the test at once and would leave
  // the folder read-only.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (!replaced) {
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a,1\na,2\n");
  } else if (QFile::exists("/proc/version")) {
    // The folder stayed writable (running as root): a file system that takes no new files instead.
    EXPECT_FALSE(FileFlatToNonFlat("/proc/version"));
  }
}

TEST(TextUtilsLists, LookUpsInListsOfTexts) {
  const QStringList sl = {"Maths", "ENG", "eng", QString::fromUtf8("\u00C9t\u00E9")};
  EXPECT_EQ(slIndexOf(sl, "eng"), 1);
  EXPECT_EQ(slIndexOf(sl, QString::fromUtf8("\u00E9t\u00E9")), -1);  // only A-Z fold
  EXPECT_EQ(slIndexOf({}, "x"), -1);
  EXPECT_EQ(slIndexOfCaseSensitive(sl, "eng"), 2);
  // Start and result both count from 1 here, and case is ignored: from position 2, "eng" already
  // matches "ENG", giving 2 where slIndexOf gives 1. "Maths" lies before that start, so the answer
  // is -1.
  EXPECT_EQ(stIndexOfFromCol(sl, 1, "ENG"), 2);
  EXPECT_EQ(stIndexOfFromCol(sl, 2, "eng"), 2);
  EXPECT_EQ(stIndexOfFromCol(sl, 2, "maths"), -1);
  QStringList added = {"A"};
  // "a" counts as a duplicate of "A", so it is added only by the second call.
  slAdd(added, "a", false);
  slAdd(added, "a", true);
  EXPECT_EQ(added, (QStringList{"A", "a"}));
  QStringList recent;
  slInsertTop(recent, "x");
  slInsertTop(recent, "y");
  // "X" replaces "x" and moves to the top, since the older entry is matched without regard to
  // case.
  slInsertTop(recent, "X");
  EXPECT_EQ(recent, (QStringList{"X", "y"}));
  // An empty item at the front leaves no comma, one in the middle does.
  EXPECT_EQ(strFromSL({"", "a", "", "b"}), "a,,b");
  EXPECT_EQ(StringListToSentence({"a"}), "a");
  EXPECT_EQ(StringListToSentence({"a", "b"}), "a and b");
  EXPECT_EQ(StringListToSentence({"a", "b", "c"}), "a, b and c");
}

TEST(TextUtilsConversions, SmallConversions) {
  EXPECT_EQ(StrBoolean(true), "Yes");
  EXPECT_EQ(BooleanNoStr(false), "0");
  // Case and outer blanks are ignored, yet "y" alone is not a yes.
  for (const char* yes : {"t", " TRUE ", "Yes", "1"}) EXPECT_TRUE(BooleanSetValue(yes)) << yes;
  for (const char* no : {"", "0", "no", "y"}) EXPECT_FALSE(BooleanSetValue(no)) << no;
  EXPECT_EQ(GenderValue("female"), "F");
  EXPECT_EQ(GenderValue("m"), "M");
  EXPECT_EQ(GenderValue("x"), "N");
  EXPECT_EQ(GenderValue(""), "N");
  EXPECT_EQ(GenderValueO(""), "B");
  struct Letter { QString text; int number; };
  for (const Letter& l : {Letter{"A", 1}, {"Z", 26}, {"a", 27}, {"z", 52}, {"1", 53}, {"9", 61}, {"0", 0}, {"", 0}, {"#", 0}}) {
    EXPECT_EQ(NumberFromLetter(l.text), l.number) << l.text.toStdString();
    // 0 stands for every text without a number, so it cannot be turned back into a letter and is
    // left out of the round trip.
    if (l.number > 0) { EXPECT_EQ(LetterFromNumber(l.number), l.text.at(0)); }
  }
  EXPECT_EQ(LetterFromNumber(62), QChar(' '));
  EXPECT_EQ(LetterFromNumber(0), QChar(' '));
  EXPECT_EQ(PadNumber(7), "07");
  EXPECT_EQ(PadNumber(12), "12");
}

TEST(TextUtilsConversions, PluralsOfDisplayWords) {
  struct Case { QString word, plural; };
  // A single final s is taken as already plural, a double one gets "es"; y changes to "ies" only
  // after a consonant.
  const Case cases[] = {{"Class", "Classes"}, {"Faculty", "Faculties"}, {"Day", "Days"},
                        {"Sessions", "Sessions"}, {"Teacher", "Teachers"}, {"Key", "Keys"},
                        {"Period and Yard Duty Sessions", "Period and Yard Duty Sessions"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(strPlural(c.word), c.plural) << c.word.toStdString();
}

TEST(TextUtilsConversions, CharactersAtPositions) {
  struct Case { QString st, oldChar, newChar; int pos; QString result; };
  const Case cases[] = {
      {"abc", "", "", 2, "ac"},   {"abc", " ", " ", 2, "ac"},   {"abc", "", "X", 2, "aXbc"},
      {"abc", "b", "X", 2, "aXc"}, {"abc", "c", "X", 2, "abc"}, {"abc", "b", "", 2, "abc"},
      {"abc", "b", "XY", 2, "aXc"}, {"abc", "", "", 9, "abc"},
  };
  // With no old character the new one is inserted, and with neither the position is deleted. With
  // an old character it must match, and only the first new character is used. A position past the
  // end changes nothing.
  for (const Case& c : cases) EXPECT_EQ(ChangeCharAtStrPos(c.st, c.oldChar, c.newChar, c.pos), c.result);
  EXPECT_EQ(DeleteCharAtStrPos("abc", 3), "ab");
  EXPECT_EQ(DeleteCharAtStrPos("abc", 4), "abc");
  EXPECT_EQ(RemoveExteraCharachters("a b',./:;<>\\c"), "abc");
  EXPECT_EQ(RemoveExteraCharachtersForPDF("Smith, J. 7/A"), "Smith J 7A");
}

TEST(TextUtilsConversions, EmailPattern) {
  for (const char* good : {"a.b@school.edu.au", "x+y@d-1.com", "o'neil@x.org", "a=b@x.io"})
    EXPECT_TRUE(ValidateEmail(good)) << good;
  // The final line break matters: a pattern ending in "$" may accept it, so the whole text has to
  // be matched.
  for (const char* bad : {"", "a@b", "a b@x.com", "a@x.com.", "@x.com", "a@x.com\n"})
    EXPECT_FALSE(ValidateEmail(bad)) << bad;
}

TEST(TextUtilsConversions, RandomCharsDoNotRepeatWithinAMoment) {
  QSet<QChar> seen;
  for (int i = 0; i < 200; ++i) {
    const QChar c = RandomChar();
    ASSERT_TRUE(c >= 'A' && c <= 'Z');
    seen.insert(c);
  }
  // 200 even draws from 26 letters practically always give more than 10 different ones, whereas a
  // generator seeded from the clock on each call would repeat itself.
  EXPECT_GT(seen.size(), 10);
}

}  // namespace

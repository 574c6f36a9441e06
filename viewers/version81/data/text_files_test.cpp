/*
 * Checks the field splitter, the file loader, the 1-based arrays, the text helpers and the small
 * dialogs by comparing literal inputs with expected results. The file tests write their own input
 * into a new temporary folder before reading it back. The dialog test queues its answers in the
 * scripted responder before the call that uses them up. Notes() is one shared list, so the
 * clean-up test empties it before and after its checks.
 */
#include "viewers/version81/data/text_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "viewers/version81/data/numbered_arrays.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/data/viewer_messages.h"

namespace corvelle {
namespace {

// Item 0 of the array filled by SplitFields holds no field, so copying starts at 1 and the
// returned list counts from 0.
QStringList FieldsOf(const QString& line, int code) {
  Array1DString fields;
  SplitFields(fields, line, code);
  QStringList result;
  for (int i = 1; i < fields.size(); ++i) result << fields.at(i);
  return result;
}

TEST(TextFiles, LinesAreCutAtEverySeparatorWithoutTrimmingOrQuoting) {
  // Code 0 cuts at commas, 1 at tabs, 2 at bars and 3 at semicolons. A trailing separator opens
  // one more field, so "a,,b," gives four, the second and fourth of them empty.
  EXPECT_EQ(FieldsOf("a,,b,", 0), (QStringList{"a", "", "b", ""}));
  EXPECT_EQ(FieldsOf(" a , b", 0), (QStringList{" a ", " b"}));
  EXPECT_EQ(FieldsOf("a\tb|c", 1), (QStringList{"a", "b|c"}));
  EXPECT_EQ(FieldsOf("a\tb|c", 2), (QStringList{"a\tb", "c"}));
  EXPECT_EQ(FieldsOf("a;b", 3), (QStringList{"a", "b"}));
  EXPECT_EQ(FieldsOf("whole", 0).front(), "whole");
  // An empty line still splits into one empty field, although the counting functions return 0 for
  // it.
  EXPECT_EQ(FieldsOf("", 0).front(), "");
  EXPECT_EQ(CountCommaFields(""), 0);
  EXPECT_EQ(CountCommaFields("Day Code,Day Name,Guid"), 3);
  // The result is the number of fields, not of separators: "abc" holds no comma and counts as 1.
  EXPECT_EQ(CountFieldSeparators("abc", 0), 1);
  EXPECT_EQ(CountFieldSeparators("", 0), 0);
  EXPECT_FALSE(IsFieldSeparator(u',', 4));
}

TEST(TextFiles, AFieldBeyondTheLineOrANumberThatIsNoneIsAReadError) {
  TFields fields;
  fields.Split("ABC,12,x");
  EXPECT_EQ(fields.Count(), 3);
  EXPECT_EQ(fields.Field(3), "x");
  EXPECT_EQ(fields.Integer(2, 0), 12);
  EXPECT_EQ(fields.Integer(3, -1), -1);
  EXPECT_THROW(fields.Field(4), TReadError);
  // Fields count from 1, so 0 is as far outside the line as 4 is here.
  EXPECT_THROW(fields.Field(0), TReadError);
  EXPECT_THROW(fields.StrictInteger(3), TReadError);
  // Splitting again replaces the earlier fields: field 1 is now empty and field 2 no longer
  // exists.
  fields.Split("");
  EXPECT_EQ(fields.Field(1), "");
  EXPECT_THROW(fields.Field(2), TReadError);
  EXPECT_THROW(fields.StrictInteger(1), TReadError);
  // A leading blank or plus sign is accepted, but a trailing blank, a fraction, a lone minus or a
  // value one above INT_MAX gives the default. The default -99 is none of the valid values, so it
  // cannot be mistaken for a number read.
  const QList<QPair<QString, int>> numbers = {{"7", 7}, {"-3", -3}, {" 4", 4}, {"+2", 2}, {"2147483647", INT_MAX},
                                              {"2147483648", -99}, {"1.5", -99}, {"4 ", -99}, {"", -99}, {"-", -99}};
  for (const auto& [text, value] : numbers) EXPECT_EQ(StrToIntDef(text, -99), value) << text.toStdString();
}

TEST(TextFiles, LoadingRemovesQuotesAndDecodesAsThePublisherWrites) {
  const QString folder = TestEnvironment::NewTempFolder();
  // The file object closes when the lambda returns, so the bytes are on disk before LoadTextFile
  // opens the file. A failed assertion leaves just the lambda, not the test.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(folder + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  // The letter ë is the single byte EB here and the UTF-8 pair C3 AB in NStudTT.txt, and both must
  // load alike. The literal is split after \x92 because the B of Brien is a hex digit and would
  // join the escape. In the second record &#38; turns into & and the #1 after it stays plain text.
  write("NPupils.txt", "\"Name\",\"Code\"\r\n\"Zo\xEB O\x92" "Brien\",\"S1\"\r\n\"&#1575;&#38;#1\",\"S2\"\r\n");
  write("NStudTT.txt", "\"Name\"\r\n\"Zo\xC3\xAB\"\r\n");
  write("NYarddty.txt", "\"A\"\r\n");
  QStringList sl;
  LoadTextFile(sl, PublishedFilePath(folder, "NPupils.txt"));
  EXPECT_EQ(sl, (QStringList{"Name,Code", QString::fromUtf8("Zoë O’Brien,S1"), QString::fromUtf8("ا&#1,S2")}));
  LoadTextFile(sl, PublishedFilePath(folder, "NStudTT.txt"));
  EXPECT_EQ(sl, (QStringList{"Name", QString::fromUtf8("Zoë")}));
  // The file was written as NYarddty.txt, so it has to be found although the letter case differs.
  LoadTextFile(sl, PublishedFilePath(folder, "NYardDty.txt"));
  EXPECT_EQ(sl, QStringList{"A"});
  // No such file was written: the list must come back empty instead of keeping the "A" of the
  // previous load.
  LoadTextFile(sl, PublishedFilePath(folder, "NCanYD.txt"));
  EXPECT_TRUE(sl.isEmpty());
}

TEST(TextFiles, AFileNamedByOutsideDataStaysInsideItsFolder) {
  const QString outside = TestEnvironment::NewTempFolder();
  const QString data = outside + "/data";
  ASSERT_TRUE(QDir().mkpath(data));
  QFile secret(outside + "/secret.jpg");
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.close();
  // The link's own name lies inside the data folder but its target does not, which is why the
  // lookup below must return an empty path.
  ASSERT_TRUE(QFile::link(secret.fileName(), data + "/link.jpg"));
  EXPECT_EQ(FileInsideFolder(data, "../.."), QString());
  // Separators and double dots are dropped and the rest is joined into one name, so the path
  // becomes etcpasswd within the folder.
  EXPECT_EQ(FileInsideFolder(data, "..\\..\\etc/passwd"), data + "/etcpasswd");
  EXPECT_EQ(FileInsideFolder(data, "../secret.jpg"), data + "/secret.jpg");
  EXPECT_EQ(FileInsideFolder(data, "link.jpg"), QString());
  EXPECT_EQ(FileInsideFolder(QString(), "a.jpg"), QString());
}

TEST(NumberedArrays, CurrentItemRules) {
  // A number is moved into 1 to count; with a count of 0 the result is 0.
  EXPECT_EQ(LimitTheNumber(0, 5), 1);
  EXPECT_EQ(LimitTheNumber(9, 5), 5);
  EXPECT_EQ(LimitTheNumber(3, 0), 0);
  EXPECT_EQ(LimitTheNumber(3, 5), 3);
  // A number outside the list keeps the current one: 7 of 5 stays at 3. Without a usable current
  // number, or with an empty list, the result is 1.
  EXPECT_EQ(AcceptTheNumber(7, 3, 5), 3);
  EXPECT_EQ(AcceptTheNumber(0, 0, 5), 1);
  EXPECT_EQ(AcceptTheNumber(4, 3, 5), 4);
  EXPECT_EQ(AcceptTheNumber(4, 3, 0), 1);
  // Items 2 and 4 are set. The first and last elements are the unused item 0 and the spare behind
  // item 4.
  const Array1DBoolean flags = {false, false, true, false, true, false};
  EXPECT_EQ(FindFirstIncluded(2, 4, flags), 2);
  EXPECT_EQ(FindFirstIncluded(3, 4, flags), 4);
  EXPECT_EQ(FindFirstIncluded(0, 4, flags), 2);
  EXPECT_EQ(FindFirstIncluded(5, 4, flags), 0);
  // With a count of 0 there is nothing to search and the starting number comes back unchanged.
  EXPECT_EQ(FindFirstIncluded(3, 0, flags), 3);
  EXPECT_EQ(CountTrueArray1DBoolean(flags), 2);
  EXPECT_EQ(SelectedItemsLabel(3, 40, "Teachers"), "Teachers selected: 3 of 40 Teachers");
  EXPECT_EQ(SelectedItemsLabel(40, 40, "Teachers"), "Teachers selected: All 40 Teachers");
  EXPECT_EQ(TenthsToStr(-15), "-1.5");
  EXPECT_EQ(TenthsToStr(3), "0.3");
  EXPECT_EQ(TenthsToStr(25), "2.5");
  EXPECT_EQ(TenthsToStr(0), "0.0");
  // INT_MIN has no positive counterpart in an int, so its sign cannot be handled by plain
  // negation.
  EXPECT_EQ(TenthsToStr(INT_MIN), "-214748364.8");
}

TEST(NumberedArrays, InsertingMovesTheItemsIntoTheSpare) {
  Array1DString names;
  SetLengthArray1DString(names, 2);
  names[1] = "a";
  names[2] = "b";
  // Length 3 means five elements: item 0, items 1 to 3 and one spare. Inserting at 1 moves "a" to
  // 2 and "b" to 3, and the size stays the same.
  SetLengthArray1DString(names, 3);
  InsertArray1DString(names, 1);
  EXPECT_EQ(names, (Array1DString{"", "", "a", "b", ""}));
  // Positions 0 and 9 lie outside the items, so neither call changes the size.
  InsertArray1DString(names, 0);
  InsertArray1DString(names, 9);
  EXPECT_EQ(names.size(), 5);
  EXPECT_EQ(GetArray1DString(names, 9), QString());
}

TEST(TextHelpers, TrimmingMarkersAndLooksUps) {
  EXPECT_EQ(TrimBlanks(QString(QChar(160)) + " a b " + QChar(255)), "a b");
  EXPECT_EQ(TrimBlanks("   "), QString());
  EXPECT_EQ(FindLastPos("ab", "xABxab"), 5);
  EXPECT_EQ(FindLastPos("zz", "xab"), 0);
  EXPECT_EQ(TextBeforeLast(" (changes today", "Alice Brown / ABC  (Changes Today)"), "Alice Brown / ABC");
  EXPECT_EQ(TextBeforeLast(" (emergency", "Alice"), "Alice");
  EXPECT_EQ(TextAfterFirst(": ", "Teacher:  Alice: x"), "Alice: x");
  EXPECT_EQ(TextAfterFirst("Z", "abc"), "abc");
  EXPECT_EQ(IndexOfText({"a", "Bb"}, "bB"), 1);
  EXPECT_EQ(IndexOfText({}, "a"), -1);
  EXPECT_EQ(CountLeadingEntries({"a", "b", "", "c"}), 2);
}

TEST(TextHelpers, QuietCleanUpRepairsWhatComesFirstAndNotesItOnce) {
  Notes().clear();
  EXPECT_EQ(CleanNameOrCode(" Smith, John ", false), "Smith  John");
  EXPECT_EQ(CleanNameOrCode("7A / Maths, B", false), "7A/Maths, B");
  EXPECT_EQ(CleanNameOrCode("a, b / c", false), "a  b / c");
  EXPECT_EQ(CleanNameOrCode("a/b", false), "a/b");
  // Each of the two spacer notes is stored once although three clean-ups asked for them.
  EXPECT_EQ(Notes().count(" "), 1);
  EXPECT_EQ(Notes().count("  "), 1);
  EXPECT_TRUE(Notes().contains("The character \" / \" has been replaced by \"/\" in 7A / Maths, B"));
  EXPECT_TRUE(Notes().contains("The character \",\" has been replaced by \" \" in  Smith, John "));
  // Four shared explanation lines plus one line for each of the three repaired texts make 7; "a/b"
  // needs no repair and adds none.
  EXPECT_EQ(Notes().size(), 7);
  Notes().clear();
}

TEST(ViewerMessages, InformationAndTextInput) {
  ShowInformation(QString());
  EXPECT_TRUE(Responder().Requests().isEmpty());

  Responder().AnswerInput("   ");
  EXPECT_TRUE(InputText("Find", "Text to find", QString(), -20));
  EXPECT_EQ(InputTextValue(), QString());
  // The negative limit -20 allows an empty entry, hence the range from 0 in the prompt.
  EXPECT_EQ(Responder().LastText(), "Text to find (0 - 20 chars)");
  EXPECT_EQ(Responder().Requests().back().inputValue, " ");

  // The empty entry is refused, the message is answered with OK, and the second entry is accepted
  // after trimming. Text 2 is that message, after the two input prompts at 0 and 1.
  Responder().AnswerInput("");
  Responder().Answer(mrOk);
  Responder().AnswerInput(" Maths ");
  EXPECT_TRUE(InputText("Find", "Text to find", "x", 20));
  EXPECT_EQ(Responder().Texts().at(2), "The entry must have 1 - 20 characters.");
  EXPECT_EQ(InputTextValue(), "Maths");

  Responder().AnswerInputCancel();
  EXPECT_FALSE(InputText("Find", "Text to find", "x", 255));
  EXPECT_EQ(InputTextValue(), QString());
}

}  // namespace
}  // namespace corvelle

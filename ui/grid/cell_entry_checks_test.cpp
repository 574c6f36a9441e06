/*
 * Runs tables of entries through the checks and compares both the verdict and the invalid-entry
 * text left in the current grid. Expect puts a marker text into the grid before each entry, so a
 * passing check that writes a message is caught as well as a failing one with the wrong message.
 * CharAdjust is tested through the scripted responder instead, because its reports go through
 * ShowInfo. The final test uses no fixture, as it needs GetAsg to answer null.
 */
#include "ui/grid/cell_entry_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Must differ from every message a check can write, or a stray write by a passing check would go
// unnoticed.
const QString kBefore = QStringLiteral("text before the check");

// One entry judged by a check: whether it passes, and the invalid-entry text left (kBefore when the
// check must leave it alone).
struct TCheckCase {
  QString value;
  bool valid;
  // Left empty in passing cases, where Expect compares with kBefore instead.
  QString message;
};

// Expect uses GetAsg() without testing it for null, so each test built on this fixture relies on
// fForms for a current grid. GoogleTest makes a new fixture object for every test, so the forms
// are made anew each time.
class CellEntryChecks : public testing::Test {
protected:
  // Runs every case through check with the grid's invalid-entry text set to kBefore first.
  void Expect(const std::vector<TCheckCase>& cases, const std::function<bool(const QString&)>& check,
              const char* what) {
    for (const TCheckCase& c : cases) {
      // Set again for each entry, since the entry before may have left its own message.
      GetAsg()->SetInvalidEntryText(kBefore);
      // Cut to 40 characters so that the entries of 256 or 300 characters stay readable in a
      // failure report.
      const QString label = QStringLiteral("%1 \"%2\"").arg(what, c.value.left(40));
      EXPECT_EQ(check(c.value), c.valid) << label.toStdString();
      EXPECT_EQ(GetAsg()->InvalidEntryText().toStdString(), (c.valid ? kBefore : c.message).toStdString())
          << label.toStdString();
    }
  }

  TGridFormsForTests fForms;
};

// The messages are spelled out here and not shared with the checks, so a change of wording there
// makes these tests fail.
const QString kRequired80 = "Required field: Entry must have between 1 - 80 characters";
const QString kMax80 = "Entry must have no more than 80 characters";
const QString kMax255 = "Entry must have no more than 255 characters";
const QString kBlankText = "<Blank> is not a valid text entry - it will not appear in grid";
const QString kCommas = "Commas are not allowed";
const QString kSlashes = "Spaces before and after forward slashes (/) are not permitted.";
const QString kDoubleSpaces = "Double spaces are not permitted.";
const QString kSpacedBracket = "The value cannot contain \"  (\"";
const QString kSpacedStar = "The value cannot end with spaces and asterisk";
const QString kLetter = "Enter 1 letter character (case-sensitive)";
const QString kPositive = "Entry must be a positive number";
const QString kTwoDecimals = "Enter a positive number up to 2 decimal points";

// The first entry breaks three rules at once. For ch80 the comma message gives way to the one for
// double spaces and then to the bracket message, while ch255m stops at double spaces.
TEST_F(CellEntryChecks, CommonTextRulesLeaveTheMessageOfTheLastRuleBroken) {
  struct TKindCase {
    TCharCheck kind;
    TCheckCase entry;
  };
  const std::vector<TKindCase> cases = {
      {ch80, {"A,B  (", false, kSpacedBracket}},
      {ch255m, {"A,B  (", false, kDoubleSpaces}},  // the bracket rule is for name and code kinds only
      {ch80, {"<Blank>", false, kBlankText}},
      {ch80, {"Art,Music", false, kCommas}},
      {ch15, {"Art /Music", false, kSlashes}},
      {ch4, {"a/ b", false, kSlashes}},
      {ch2DecPos, {"1,5", false, kCommas}},
      {ch80m, {"Maths  *", false, kSpacedStar}},
      {ch15m, {"Maths  *", false, kSpacedStar}},
      {ch15, {"Maths  *", false, kDoubleSpaces}},  // ch15 may end with spaces and an asterisk
      {ch80m, {"Maths *", true, {}}},
      {ch80, {"Art/Music (Year 7)", true, {}}},
      {ch255, {"<Blank>,  (  *", true, {}}},  // judged on its length alone
      {ch255, {QString(300, ','), false, kMax255}},
      {ch255m, {QString(300, ','), false, kCommas}},
  };
  // The kind changes from entry to entry, so each one goes to Expect as a table of its own.
  for (const TKindCase& c : cases) Expect({c.entry}, [&](const QString& v) { return CharCheck(v, c.kind); }, "kind");
}

// Lengths are tried on both sides of the limit, such as 80 and 81 characters for ch80m. The empty
// entry separates the required kinds from the optional ones.
TEST_F(CellEntryChecks, LengthsRequiredEntriesAndSingleLetters) {
  struct TKindCases {
    TCharCheck kind;
    std::vector<TCheckCase> cases;
  };
  const std::vector<TKindCases> table = {
      {ch80m, {{"", false, kRequired80}, {QString(80, 'x'), true, {}}, {QString(81, 'x'), false, kMax80}}},
      {ch80, {{"", true, {}}, {QString(81, 'x'), false, kMax80}}},
      {ch15, {{"", true, {}}, {QString(15, 'x'), true, {}},
              {QString(16, 'x'), false, "Entry must have no more than 15 characters"}}},
      {ch15m, {{"", false, "Required field: Entry must have between 1 - 15 characters"}}},
      {ch255, {{"", true, {}}, {QString(255, 'x'), true, {}}, {QString(256, 'x'), false, kMax255}}},
      {ch255m, {{"", false, "Required field: Entry must have between 1 - 255 characters"},
                {QString(256, 'x'), false, kMax255}}},
      {ch4, {{"", true, {}}, {"abcd", true, {}}, {"abcde", false, "Entry must have no more than 4 characters"}}},
      {ch3m, {{"", false, "Required field: Entry must have between 1 - 3 characters"}, {"abc", true, {}},
              {"abcd", false, "Entry must have no more than 3 characters"}}},
      {ch2, {{"", true, {}}, {"ab", true, {}}, {"abc", false, "Entry must have no more than 2 characters"}}},
      {ch2m, {{"", false, "Required field: Entry must have between 1 - 2 characters"},
              {"abc", false, "Entry must have no more than 2 characters"}}},
      {chBlck, {{"", false, kLetter}, {"7", false, kLetter}, {"ab", false, kLetter}, {"a", true, {}},
                {"Z", true, {}}, {"-", true, {}}}},
      {chNoPos, {{"", true, {}}, {"0", true, {}}, {"12", true, {}}, {"-1", false, kPositive},
                 {"1.5", false, kPositive}, {"x", false, kPositive}}},
  };
  for (const TKindCases& k : table) Expect(k.cases, [&](const QString& v) { return CharCheck(v, k.kind); }, "kind");
}

TEST_F(CellEntryChecks, TwoDecimalKinds) {
  Expect({{"", true, {}},
          {"0", true, {}},
          {".5", true, {}},
          {"1.", true, {}},
          {"12.5", true, {}},
          {"720000.00", true, {}},
          {"1.234", false, kTwoDecimals},
          {"1.2.3", false, kTwoDecimals},
          {"ab", false, kTwoDecimals},
          {"-1", false, kTwoDecimals},
          {"-3.25", false, kTwoDecimals},
          {"99999999.99", false, kTwoDecimals}},  // beyond what the hundredths hold
         [](const QString& v) { return CharCheck(v, ch2DecPos); }, "ch2DecPos");
  // With signs allowed, "-.5" is padded to "-.50" and loses its point, which leaves -50. "x1"
  // becomes "x100" and does not read as a number.
  Expect({{"", true, {}}, {"-1", true, {}}, {"-.5", true, {}}, {"-3.25", true, {}}, {"12.5", true, {}},
          {"1.234", false, kTwoDecimals}, {"x1", false, kTwoDecimals}},
         [](const QString& v) { return CharCheck(v, ch2Dec); }, "ch2Dec");
}

// The refused entries show how loosely cells are compared: letter case and outer spaces do not
// count, and neither does the part before an asterisk, so "8B*science" matches "7A*Science".
TEST_F(CellEntryChecks, DuplicatesInTheCurrentColumn) {
  TAdvStringGrid* sg = GetAsg();
  sg->SetColCount(3);
  sg->SetRowCount(4);
  sg->SetCells(1, 1, "Maths");
  sg->SetCells(1, 2, "7A*Science");
  sg->SetCells(2, 3, "Art");  // another column
  // The check takes its column and row from the focus. Column 1 is compared here, so "Art" in
  // column 2 is no duplicate.
  sg->FocusCell(1, 3);
  const QString dup = "The value already exists in this column.";
  Expect({{"maths", false, dup}, {" Maths ", false, dup}, {"Science", false, dup}, {"8B*science", false, dup},
          {"Art", true, {}}, {"", true, {}}},
         [](const QString& v) { return CharCheck(v, chDup); }, "chDup");
  // "Maths" is now the focused cell's own text, and no other row of the column holds it.
  sg->FocusCell(1, 1);  // the current row is not compared with itself
  Expect({{"Maths", true, {}}}, [](const QString& v) { return CharCheck(v, chDup); }, "chDup");
}

// Every entry is adjusted twice, once announcing and once quietly, and both runs must return the
// same text.
TEST_F(CellEntryChecks, CharAdjustRepairsAndAnnouncesEachRepair) {
  struct TAdjustCase {
    QString value;
    TCharCheck kind;
    QString result;
    QStringList shown;
  };
  // Three different letters show which end is cut: the first 80 characters are thirty a, thirty b
  // and twenty c.
  const QString text90 = QString(30, 'a') + QString(30, 'b') + QString(30, 'c');
  const QString text20 = "abcdefghijklmnopqrst";
  // The expected announcements end in a full stop that the strings in CharAdjust do not have. In
  // the first entry "a / b," loses the spaces around the slash and then the comma, which also
  // fixes the order of the two texts.
  const std::vector<TAdjustCase> cases = {
      {"a / b,", ch15, "a/b",
       {"Spaces before and after forward slashes (/) are not permitted and will be removed.",
        "Commas are not allowed and will be removed."}},
      {"a   b", ch80, "a  b", {"Double spaces are not permitted and will be removed."}},
      {"<Blank>", ch80m, "", {"<Blank> is not a valid text entry and will be removed."}},
      {"Maths  *", ch80, "Maths",
       {"Double spaces are not permitted and will be removed.", "The value cannot end with spaces and asterisk."}},
      {text90, ch80, text90.left(80),
       {"Entry must have no more than 80 characters.  Excess characters will be removed."}},
      {text90, ch255, text90, {}},
      {text20, ch15m, text20.left(15),
       {"Entry must have no more than 15 characters.  Excess characters will be removed."}},
      {text20, ch4, text20, {}},
      {"Art/Music", ch80, "Art/Music", {}},
  };
  for (const TAdjustCase& c : cases) {
    const std::string label = c.value.toStdString();
    Responder().Reset();
    // One answer is queued for each announcement expected, before the call that makes them.
    for (qsizetype i = 0; i < c.shown.size(); ++i) Responder().Answer(mrOk);
    EXPECT_EQ(CharAdjust(c.value, c.kind, true).toStdString(), c.result.toStdString()) << label;
    EXPECT_EQ(Responder().Texts().join('|').toStdString(), c.shown.join('|').toStdString()) << label;
    // Clears the requests of the first run, so the check for none below sees the quiet run alone.
    Responder().Reset();
    EXPECT_EQ(CharAdjust(c.value, c.kind, false), c.result) << label;  // quietly
    EXPECT_TRUE(Responder().Requests().isEmpty()) << label;
  }
}

// The form of the message follows the entry: with a point the bounds are written as 1.00 and 3.00,
// without one as 1 and 3. Trimming happens only when there is a point, hence " 2.5" passes and "2
// " does not.
TEST_F(CellEntryChecks, NumberCheckJudgesTheWholePart) {
  const QString plain = "Enter a number between 1 - 3";
  const QString decimal = "Enter a number between 1.00 - 3.00";
  Expect({{"1", true, {}},
          {"3", true, {}},
          {"3.9", true, {}},
          {" 2.5", true, {}},  // the whole part is trimmed
          {"0", false, plain},
          {"4", false, plain},
          {"", false, plain},
          {"x", false, plain},
          {"2 ", false, plain},
          {"99999999999", false, plain},
          {"4.5", false, decimal},
          {".5", false, decimal},  // 0
          {"1.2.3", false, decimal}},
         [](const QString& v) { return NumberCheck(v, 1, 3); }, "NumberCheck 1-3");
  // Decimals are cut off and not rounded: ".5" counts as 0 and "-2.5" as -2, both on a bound and
  // accepted.
  Expect({{".5", true, {}}, {"-2.5", true, {}}, {"-3", false, "Enter a number between -2 - 0"}},
         [](const QString& v) { return NumberCheck(v, -2, 0); }, "NumberCheck -2-0");
}

// The bounds are hundredths, so 9999 stands for 99.99. "99.999" is read as 9999 and passes, while
// "100.01" is 10001 and fails.
TEST_F(CellEntryChecks, FloatCheckReadsHundredths) {
  const QString upTo9999 = "Enter a number between 0.00 - 99.99";
  Expect({{"", true, {}},
          {"0", true, {}},
          {".", true, {}},
          {"99.99", true, {}},
          {"99.999", true, {}},  // the third decimal is dropped
          {"100.01", false, upTo9999},
          {"100", false, upTo9999},
          {"-1", false, upTo9999},
          {"1e1", false, upTo9999},
          {" 5", false, upTo9999},
          {"99999999999", false, upTo9999}},  // too large to hold is not 0
         [](const QString& v) { return FloatCheck(v, 0, 9999); }, "FloatCheck 0-9999");
  // The negative maximum leaves the range open above, but the value must still fit an int.
  // 21474836.47 is 2147483647 hundredths, the largest 32-bit value, and one hundredth more is
  // refused.
  Expect({{"5", false, "Enter a number from 6.00"}, {"6", true, {}}, {"21474836.47", true, {}},
          {"21474836.48", false, "Enter a number from 6.00"}},
         [](const QString& v) { return FloatCheck(v, 600, -1); }, "FloatCheck from 600");
  // 720000.00 is exactly the bound of 72000000 hundredths, and one hundredth more fails.
  Expect({{"720000.00", true, {}}, {"720000.01", false, "Enter a number between 0.00 - 720000.00"}},
         [](const QString& v) { return FloatCheck(v, 0, 72000000); }, "FloatCheck 0-72000000");
}

// Two steps refuse here. 1000000 is beyond the fixed limit of 999999 and gets the message with
// decimals although it has no point; 720001 is within that limit and fails in NumberCheck, which
// writes the bounds plainly. "720000.75" passes because its whole part equals the maximum.
TEST_F(CellEntryChecks, FloatRange2DecCheck) {
  const QString decimal = "Enter a number between -720000.00 - 720000.00";
  const QString plain = "Enter a number between -720000 - 720000";
  Expect({{"", true, {}},
          {"-720000", true, {}},
          {"720000.75", true, {}},
          {"12.5", true, {}},
          {"1000000", false, decimal},
          {"-999999.5", false, decimal},
          {"720001", false, plain},
          {"720001.5", false, decimal},
          {"abc", false, plain}},
         [](const QString& v) { return FloatRange2DecCheck(v, -720000, 720000); }, "FloatRange2DecCheck");
}

// "1000.01" has the right form and fails on its 100001 hundredths, whereas "12.345", "-1", "abc"
// and "1,5" fail on form. Both ways must leave the same range message.
TEST_F(CellEntryChecks, FloatRange2DecPosCheckRefusesEveryOtherFormWhateverTheBounds) {
  const QString upTo1000 = "Enter a number between 0.00 - 1000.00";
  Expect({{"", true, {}},
          {".5", true, {}},
          {"1000", true, {}},
          {"1000.01", false, upTo1000},
          {"12.345", false, upTo1000},
          {"-1", false, upTo1000},
          {"abc", false, upTo1000},
          {"1,5", false, upTo1000}},
         [](const QString& v) { return FloatRange2DecPosCheck(v, 0, 100000); }, "FloatRange2DecPosCheck");
  // Bounds wide enough or open above still refuse what is not a number with two decimals.
  Expect({{"12.345", false, "Enter a number from 0.00"}, {"abc", false, "Enter a number from 0.00"},
          {"720001", true, {}}},
         [](const QString& v) { return FloatRange2DecPosCheck(v, 0, -1); }, "open above");
  // The bound of 2000000000 hundredths is close to the largest int and must still be written out
  // correctly as 20000000.00.
  Expect({{"x", false, "Enter a number between 0.00 - 20000000.00"}},
         [](const QString& v) { return FloatRange2DecPosCheck(v, 0, 2000000000); }, "wide");
}

// Has a suite name of its own because the fixture would create a grid. The verdicts must not
// depend on having somewhere to put a message: a required entry is still refused, and chDup passes
// because there is no column to search.
TEST(CellEntryChecksWithoutGrid, AnswerWithoutACurrentGrid) {
  // An ASSERT, since the lines after it prove nothing if a grid is still current.
  ASSERT_EQ(GetAsg(), nullptr);
  EXPECT_FALSE(CharCheck("", ch80m));
  EXPECT_TRUE(CharCheck("Maths", chDup));
  EXPECT_FALSE(FloatRange2DecPosCheck("x", 0, 100));
}

}  // namespace

/*
 * Checks the shared behaviour of the requirement sheets on small sheets built in memory, without
 * reading a file. Sheet() fills rows from lists of texts, a test changes the sheet through one
 * operation, and Codes() or Row() shows what became of it. Many expectations compare the whole
 * list of codes, so order, count and numbering are checked together. The remark and refusal texts
 * are compared in full, so rewording a message means changing the expectation here as well. Rows
 * are addressed from 1, as on the display, while the field texts of a row count from 0.
 */
#include "timetable/requirements/requirement_sheets.h"

#include <gtest/gtest.h>

#include "timetable/requirements/requirement_rows.h"

namespace {

// A sheet of rows given as their codes (field 1) and field 3.
TRequirementSheet Sheet(int AFileNo, const QList<QStringList>& ARows) {
  // theFileNo has to be set before findNoReqFields, which looks the field count up by it, and
  // getReqFields in turn builds the headings for that count.
  TRequirementSheet s;
  s.theFileNo = AFileNo;
  s.findNoReqFields();
  s.getReqFields();
  int n = 0;
  for (const QStringList& values : ARows) {
    TRequireRow row;
    row.Require[0] = QString::number(++n);
    // The first value goes to field 1, because field 0 holds the row number: {"2.0005", "", "R1"}
    // gives code 2.0005, a blank field 2 and R1 in field 3. A row can take at most 19 values, one
    // less than kRequireFieldRoom.
    for (int k = 0; k < values.size(); ++k) row.Require[k + 1] = values[k];
    s.rows << row;
  }
  return s;
}

QStringList Codes(const TRequirementSheet& s) {
  QStringList codes;
  for (const TRequireRow& row : s.rows) codes << row.Code();
  return codes;
}

TEST(RequirementCatalogue, HeadingsNumbersFileNamesAndResults) {
  EXPECT_EQ(FindReqHeadingNumber("Rooms"), 2);
  EXPECT_EQ(FindReqHeadingNumber("Constraint Report"), 20);
  // Names must match exactly: a trailing blank or a small first letter already gives 21,
  // kUnknownSheetNo.
  EXPECT_EQ(FindReqHeadingNumber("Rooms "), 21);
  EXPECT_EQ(FindReqHeadingNumber("rooms"), 21);
  // Sheet 18 has no heading of its own, so the second argument comes back untouched.
  EXPECT_EQ(FindReqHeadingName(18, "kept"), "kept");
  EXPECT_EQ(NoReqFields(3), 17);
  EXPECT_EQ(NoReqFields(19), 0);
  const struct {
    int sheet;
    // The extension is matched case-sensitively: School.TDF9 leaves no name at all, only the
    // prefix, while a.tdf9.tdf9 is reduced to a. Both kinds of slash end the folder part. Sheet 19
    // has no prefix, so its file name is the bare timetable name.
    QString timetable, file;
  } names[] = {{2, "D:\\TT\\School.tdf9", "RRequSchool.csv"}, {2, "/tt/School.TDF9", "RRequ.csv"},
               {1, "/tt/a.tdf9.tdf9", "CDRequa.csv"},         {20, "x/My School.tdf9", "ConstraintRequMy School.csv"},
               {19, "/tt/School.tdf9", "School.csv"}};
  for (const auto& c : names) EXPECT_EQ(ReqFileNameFor(c.sheet, c.timetable), c.file) << c.timetable.toStdString();
  // The loop relies on Achieved being the first and NotDetermined the last value of TResultTypes;
  // a result added after NotDetermined would not be covered.
  for (int r = Achieved; r <= NotDetermined; ++r)
    EXPECT_EQ(stringRequireResult(requireResultString(TResultTypes(r))), TResultTypes(r));
  // NotDetermined is written as two blanks, and it is also the answer for a text that matches no
  // result, such as one in the wrong case.
  EXPECT_EQ(requireResultString(NotDetermined), "  ");
  EXPECT_EQ(stringRequireResult("achieved"), NotDetermined);
}

TEST(RequirementCatalogue, HeadingsOfASheetEndWithTheFrameColumns) {
  // Sheet 2 has 9 fields, numbered 0 to 8, and the four frame columns Result, Remarks, Comment and
  // Constraint No. follow them. A sheet without rows still gets its headings.
  TRequirementSheet rooms = Sheet(2, {});
  EXPECT_EQ(rooms.RequireHeading,
            QStringList({"No.", "Code", "Pri.", "Room Code", "Room Name", "Periods Unavailable", "No. Seats", "Site",
                         "Max. Load", "Result", "Remarks", "Comment", "Constraint No."}));
  TRequirementSheet report = Sheet(20, {});
  EXPECT_EQ(report.RequireHeading.last(), "Requirement Row");
  // Field 8 is Max. Load, which only the user fills in, so create and update must leave it alone.
  EXPECT_EQ(notInTheSet(2, 9), std::set<int>({8}));
  EXPECT_TRUE(notInTheSet(1, 14).empty());
}

TEST(RequirementResults, FirstFailureOverwritingAndClosingRules) {
  TRequirementSheet s = Sheet(2, {{"2.0001"}, {"2.0002/1"}, {"2.0003"}});
  s.ClearFieldChecks(1);
  s.FirstFailure(1, 6, "first.");
  s.FirstFailure(1, 7, "second.");
  // The sheet has no field 300, so this failure must neither be named nor raise the count: the
  // remark below still speaks of 1 other field, Site, which is field 7. Field 6 supplied the first
  // remark and is not listed again.
  s.FirstFailure(1, 300, "never named.");
  s.CloseRow(1);
  EXPECT_EQ(s.Row(1).RequireResult, DataIncorrect);
  EXPECT_EQ(s.Row(1).RequireRemarksMessage, "first. There's 1 other incorrect data field(s) with the name(s) Site ");

  // Data Not Completed gives way only to the replacing form.
  s.ClearFieldChecks(3);
  // The result is assigned after ClearFieldChecks, so the starting state holds whatever the
  // clearing does to the row.
  s.Row(3).RequireResult = DataNotCompleted;
  s.FirstFailure(3, 8, "plain.");
  EXPECT_EQ(s.Row(3).RequireResult, DataNotCompleted);
  s.FirstFailure(3, 8, "replacing.", true);
  EXPECT_EQ(s.Row(3).RequireRemarksMessage, "replacing.");
  // Overwrite replaces the remark of a row that is already DataIncorrect, where FirstFailure would
  // only have recorded field 6.
  s.Overwrite(3, 6, "over.");
  EXPECT_EQ(s.Row(3).RequireRemarksMessage, "over.");

  // "App" (anywhere, case-sensitive) approves a row that failed; "Alt" on a copy wins over Achieved.
  const struct {
    // The comment text is searched for "App" before "Alt", so a failed copy with both ends as
    // Approved. "App" leaves an Achieved row as it is, and "Alt" counts only when the code has a
    // slash: 2.0001/1 becomes AlternativeUsed, 2.0001 stays Achieved.
    TResultTypes before;
    QString code, comment;
    TResultTypes after;
  } closing[] = {{DataIncorrect, "2.0001", " Not yet reApproved", Approved},      {DataIncorrect, "2.0001", "app", DataIncorrect},
                 {Achieved, "2.0001", "App", Achieved},              {Achieved, "2.0001/1", "Alt", AlternativeUsed},
                 {DataIncorrect, "2.0001/1", "App Alt", Approved},   {Achieved, "2.0001", "Alt", Achieved}};
  for (const auto& c : closing) {
    s.Row(2).Code() = c.code;
    s.Row(2).RequireCommentMessage = c.comment;
    s.ClearFieldChecks(2);
    s.Row(2).RequireResult = c.before;
    s.CloseRow(2);
    EXPECT_EQ(s.Row(2).RequireResult, c.after) << c.comment.toStdString();
  }
  EXPECT_EQ(ListLeadIn(3), "They are ");
  EXPECT_EQ(ListLeadIn(4), "The first 3 are ");
}

TEST(RequirementChanges, BlanksInCommentsAndTrimmedFieldsAreNoEdit) {
  TRequirementSheet s = Sheet(2, {{"2.0001", "", "R1"}});
  s.Row(1).RequireCommentMessage = " ";
  s.GetTheRequirementsBackedup();
  s.Row(1).RequireCommentMessage.clear();
  s.Row(1).Require[3] = "R1 ";
  // hasItChanged answers true when nothing has changed. A comment of one blank equals an empty
  // one, and "R1 " equals "R1" once trimmed.
  EXPECT_TRUE(s.hasItChanged());
  // A change of case alone is an edit.
  s.Row(1).Require[3] = "r1";
  EXPECT_FALSE(s.hasItChanged());
  s.GetTheBackupRequirements();
  // The restore brings back the text as it was at the backup, so the edit to r1 is gone.
  EXPECT_EQ(s.Row(1).Require[3], "R1");
  addOnRow(s);
  // An added row counts as a change even though nothing has been typed into it.
  EXPECT_FALSE(s.hasItChanged());
}

TEST(RequirementCodes, GeneratedHighestAndChecked) {
  EXPECT_EQ(codeGenerate(2, 7), "2.0007");
  EXPECT_EQ(codeGenerate(12, 123), "12.0123");
  // The number part has four digits, so anything too large is held at 9999.
  EXPECT_EQ(codeGenerate(3, 12345), "3.9999");
  // The number is read with "/1" and "!" cut off, giving 3 and 5; the blank code and "x" are
  // passed over.
  EXPECT_EQ(findHighestCodeNo(Sheet(2, {{"2.0003/1"}, {"2.0005!"}, {""}, {"2.x"}})), 5);
  // 9998 is the answer even for 2.9999, so the highest number plus one still fits in four digits.
  EXPECT_EQ(findHighestCodeNo(Sheet(2, {{"2.9999"}})), 9998);
  EXPECT_EQ(findHighestCodeNo(Sheet(2, {})), 0);

  const struct {
    QStringList codes;
    // The last case has both a repeated code and a blank one, and the duplicates are what is
    // reported. A blank code alone makes the sheet Faulty.
    TCodeCheck kind;
  } checks[] = {{{"2.0001", "2.0002", "2.0003"}, TCodeCheck::ConsecutiveAndUnique},
                {{"2.0001", "2.0003"}, TCodeCheck::NotConsecutive},
                {{"2.0001", ""}, TCodeCheck::Faulty},
                {{"2.0001", "2.0001", ""}, TCodeCheck::Duplicates}};
  for (const auto& c : checks) {
    QList<QStringList> rows;
    for (const QString& code : c.codes) rows << QStringList{code};
    EXPECT_EQ(testCodeKind(Sheet(2, rows)), c.kind) << c.codes.join(' ').toStdString();
  }
  TRequirementSheet s = Sheet(2, {{"2.0004"}, {"2.0004/1"}, {"x"}, {"2.a!"}, {"2.0009"}});
  // The copy 2.0004/1 keeps its code but uses up a number, so the row after it becomes 2.0003. The
  // code with "!" is numbered in a series of its own from 1 and takes no number from the others,
  // so the last row is 2.0004.
  amendIt(s);
  EXPECT_EQ(Codes(s), QStringList({"2.0001", "2.0004/1", "2.0003", "2.0001!", "2.0004"}));
}

TEST(RequirementRows, DeletingCopiesRenumbersTheRest) {
  TRequirementSheet a = Sheet(2, {{"2.0005"}, {"2.0005/1"}, {"2.0005/2"}});
  EXPECT_EQ(deleteRow(a, 2), "");
  // When a single copy is left it loses its suffix; with two left, as in the next case, they are
  // renumbered /1 and /2.
  EXPECT_EQ(Codes(a), QStringList({"2.0005", "2.0005"}));
  EXPECT_EQ(a.Row(2).Require[0], "2");  // the number stays with the position
  TRequirementSheet b = Sheet(2, {{"2.0005"}, {"2.0005/1"}, {"2.0005/2"}, {"2.0005/3"}});
  deleteRow(b, 2);
  EXPECT_EQ(Codes(b), QStringList({"2.0005", "2.0005/1", "2.0005/2"}));
  TRequirementSheet c = Sheet(2, {{"2.0005"}, {"2.0005/1"}, {"2.0005/2"}});
  deleteRow(c, 3);
  EXPECT_EQ(Codes(c), QStringList({"2.0005", "2.0005"}));
  // A code with "!" is refused whatever its number part, and the row must still be there
  // afterwards.
  TRequirementSheet d = Sheet(2, {{"3.0004!"}});
  EXPECT_EQ(deleteRow(d, 1), "A record with \"!\" in the code cannot be deleted.");
  EXPECT_EQ(d.NoRequire(), 1);
}

TEST(RequirementRows, CopyingNumbersTheCopiesAndRefusesBrokenSuffixes) {
  TRequirementSheet a = Sheet(2, {{"2.0005", "", "R1"}, {"2.0005/1", "", "R1"}, {"2.0005/2", "", "R1"}});
  a.Row(1).RequireCommentMessage = "keep";
  // An empty return means the copy was made. It is placed directly under its source as /1, and the
  // older copies move up to /2 and /3, which is why row 2 carries the comment of row 1.
  EXPECT_EQ(copyRow(a, 1), "");
  EXPECT_EQ(Codes(a), QStringList({"2.0005", "2.0005/1", "2.0005/2", "2.0005/3"}));
  EXPECT_EQ(a.Row(2).RequireCommentMessage, "keep");
  EXPECT_EQ(a.Row(4).Require[0], "4");

  // A copy of a copy takes the next suffix; the higher copies move up by one.
  TRequirementSheet b = Sheet(2, {{"2.0005", "", "R"}, {"2.0005/1", "", "R"}, {"2.0005/2", "", "R"}});
  EXPECT_EQ(copyRow(b, 2), "");
  EXPECT_EQ(Codes(b), QStringList({"2.0005", "2.0005/1", "2.0005/2", "2.0005/3"}));
  EXPECT_EQ(b.Row(3).Require[3], "R");

  const struct {
    QStringList codes;
    QString refusal;
  } refusals[] = {
      {{"2.0005", "2.0005/a"}, "The suffix after the slash on row 2 for the code 2.0005 is not a number."},
      {{"2.0005", "2.0005/1", "2.0005/1"}, "The suffix number 1 has been repeated for the code 2.0005"},
      {{"2.0005", "2.0005/2"}, "There is no row with the suffix /1 for the code 2.0005"},
      {{""}, "A row without a code cannot be copied."},
  };
  for (const auto& c : refusals) {
    QList<QStringList> rows;
    // Field 3 is filled so that the refusal comes from the codes and not from the test for a row
    // with no data, which has its own case below.
    for (const QString& code : c.codes) rows << QStringList{code, "", "R"};
    TRequirementSheet s = Sheet(2, rows);
    EXPECT_EQ(copyRow(s, 1), c.refusal);
    // A refused copy must leave the number of rows as it was.
    EXPECT_EQ(s.NoRequire(), c.codes.size());
  }
  TRequirementSheet empty = Sheet(2, {{"", "", ""}});
  EXPECT_EQ(copyRow(empty, 1), "A row with no data cannot be copied.");
}

TEST(RequirementRows, SortingAndMovingKeepEachRowWhole) {
  TRequirementSheet s = Sheet(2, {{"2.0001", "", "b"}, {"2.0002", "", "A"}, {"2.0003", "", "a"}});
  s.Row(1).RequireCommentMessage = "of b";
  sortOrder(s, 3);
  EXPECT_EQ(Codes(s), QStringList({"2.0002", "2.0003", "2.0001"}));
  // The comment travels with its row; sorting the field texts alone would leave it on row 1.
  EXPECT_EQ(s.Row(3).RequireCommentMessage, "of b");
  EXPECT_TRUE(moveRowUp(s, 3));
  EXPECT_EQ(Codes(s), QStringList({"2.0002", "2.0001", "2.0003"}));
  // The first row cannot go up nor the last one down; both calls answer false.
  EXPECT_FALSE(moveRowUp(s, 1));
  EXPECT_FALSE(moveRowDown(s, 3));
  addOnRow(s);
  EXPECT_EQ(s.NoRequire(), 4);
  // The new row goes to the end and starts as DataNotCompleted, not with the default Achieved.
  EXPECT_EQ(s.Row(4).RequireResult, DataNotCompleted);
}

// An update on rows keyed by field 3 whose data value is field 4: the old row of a changed item gives way
// to the new row placed under it, unless the old row is the last one.
TEST(RequirementUpdate, NewRowsArePlacedUnderTheirKeyAndUnclaimedRowsRemoved) {
  // Drives an update the way a sheet's import does: each data item is offered to Match with a test
  // for the key and one for the value, an item that finds no row is appended, and Finish comes
  // last because it places the new rows, removes the old ones and words the summary.
  auto run = [](TRequirementSheet& s, const QList<QStringList>& data) {
    TRequirementUpdate update(s);
    for (const QStringList& item : data) {
      const bool found = update.Match([&](const TRequireRow& row) { return row.Require[3] == item[0]; },
                                      [&](const TRequireRow& row, bool) { return row.Require[4] == item[1]; });
      if (found) continue;
      TRequireRow row;
      row.Require[3] = item[0];
      row.Require[4] = item[1];
      update.Append(row);
    }
    return update.Finish(3, 3);
  };
  TRequirementSheet s = Sheet(2, {{"2.0001", "", "R1", "a"}, {"2.0002", "", "R2", "b"}, {"2.0003", "", "R3", "c"}});
  EXPECT_EQ(run(s, {{"R1", "a"}, {"R2", "B"}, {"R3", "c"}}),
            "There were 3 record(s) before updating. 1 of these was updated. The updating added 0 new record(s) onto "
            "this display.");
  // The value B differs from b, so R2 gets a new row numbered 2.0004, one above the highest code.
  // It takes the place of 2.0002 and is counted as updated, not as new.
  EXPECT_EQ(Codes(s), QStringList({"2.0001", "2.0004", "2.0003"}));
  EXPECT_EQ(s.Row(2).Require[4], "B");

  TRequirementSheet last = Sheet(2, {{"2.0001", "", "R1", "a"}, {"2.0002", "", "R2", "b"}});
  run(last, {{"R1", "a"}, {"R2", "B"}});
  EXPECT_EQ(Codes(last), QStringList({"2.0001", "2.0002"}));
  EXPECT_EQ(last.Row(2).Require[4], "b");

  TRequirementSheet kept = Sheet(2, {{"2.0001/1", "", "R1", "old"}, {"2.0002", "", "R9", "x"}});
  kept.Row(2).RequireCommentMessage = "mine";
  EXPECT_EQ(run(kept, {{"R1", "new"}}),
            "There were 2 record(s) before updating. 0 of these were updated. The updating added 1 new record(s) onto "
            "this display.");
  // The new row stands directly under the row with the same key R1 and not at the end. Both old
  // rows stay, so it counts as 1 new record and none updated.
  EXPECT_EQ(Codes(kept), QStringList({"2.0001/1", "2.0003", "2.0002"}));

  TRequirementSheet empty = Sheet(2, {});
  // With no rows beforehand the sentence about updated records is left out, and the codes start at
  // 1.
  EXPECT_EQ(run(empty, {{"R1", "a"}, {"R2", "b"}}),
            "There were 0 record(s) before updating. The updating added 2 new record(s) onto this display.");
  EXPECT_EQ(Codes(empty), QStringList({"2.0001", "2.0002"}));
}

TEST(RequirementTexts, RoomCountsAndLoads) {
  const struct {
    QString text;
    // Zero is a valid count, so -1 has to stand for no number. In ")(3)" the first closing
    // parenthesis comes before the first opening one, which leaves nothing between them.
    int rooms;
  } counts[] = {{"()", -1}, {"(0)", 0}, {"(12)", 12}, {"12", -1}, {"(a)", -1}, {")(3)", -1}};
  for (const auto& c : counts) EXPECT_EQ(NumberOfRoomsInParentheses(c.text), c.rooms) << c.text.toStdString();
  bool fault = false;
  EXPECT_FALSE(loadWrong("12.5", 125));
  // Only the full stop is dropped, with no scaling: "1.5" reads as 15 and differs from 150, while
  // "1.50" reads as 150 and agrees.
  EXPECT_TRUE(loadWrong("1.5", 150));
  EXPECT_FALSE(loadWrong("1.50", 150));
  // False alone does not mean that the load agrees; a caller has to look at the fault flag as
  // well.
  EXPECT_FALSE(loadWrong("x", 100, &fault));
  EXPECT_TRUE(fault);
}

}  // namespace

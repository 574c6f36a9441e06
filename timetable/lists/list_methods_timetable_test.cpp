/*
 * Pins the layout helpers to exact cells, columns and widths on the fixture's grid, so a changed
 * formula shows up as a wrong number or heading. The tests steer the helpers through the project's
 * module and task and the RegT and RegS settings, and several loops repeat the same checks with a
 * setting off and on. Grid and settings carry over within a test, which is why some rounds begin
 * by clearing the cells.
 */
#include "timetable/lists/list_methods_timetable.h"

#include <gtest/gtest.h>

#include "core/grid_utils.h"
#include "core/text_utils.h"
#include "platform/grid/grid_text_metrics.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/list_methods_fixture_test.h"

namespace {

TPeriodTD* NumberedPeriod(int number) {
  // A fresh period in which only the number varies; the tests take ownership with unique_ptr.
  return new TPeriodTD("P", 1, 100, 1, number, 0, false, false, false, false, "", "", "", "P");
}

// --- Raw codes --------------------------------------------------------------------------------------

TEST_F(ListMethods, PeriodRawCodesSortInTimetableOrder) {
  // The cases stand at the edges of the letter ranges: capitals up to 26, small letters from 27 to
  // 52, digits from 53 to 61, and a space at 62, doubled like the rest. The ZZZ prefix starts at
  // 27.
  const struct {
    int number;
    QString code;
  } cases[] = {{1, "AA"}, {26, "ZZ"}, {27, "ZZZaa"}, {52, "ZZZzz"}, {53, "ZZZ11"}, {61, "ZZZ99"}, {62, "ZZZ  "}};
  for (const auto& c : cases) {
    std::unique_ptr<TPeriodTD> period(NumberedPeriod(c.number));
    EXPECT_EQ(TimetablePeriodRawCode(period.get()), c.code) << c.number;
  }
  std::unique_ptr<TPeriodTD> p26(NumberedPeriod(26)), p27(NumberedPeriod(27));
  EXPECT_LT(TimetablePeriodRawCode(p26.get()), TimetablePeriodRawCode(p27.get()));

  std::unique_ptr<TPeriodTD> p2(NumberedPeriod(2));
  // One session precedes period 2 and the other follows it; their numbers 1 and 2 become the
  // letters A and B that end the codes.
  TYardDutySessionTD before(p2.get(), true, 1, 1, "", "", ""), after(p2.get(), false, 2, 2, "", "", "");
  const TPeriodYardDutySessionTD plain(p2.get(), nullptr), early(p2.get(), &before), late(p2.get(), &after);
  EXPECT_EQ(TimetablePeriodYardDutySessionRawCode(&plain), "BB YY ");
  EXPECT_EQ(TimetablePeriodYardDutySessionRawCode(&early), "BB XX A");
  EXPECT_EQ(TimetablePeriodYardDutySessionRawCode(&late), "BB ZZ B");
  // Starts in the wrong order, so the expected order comes from sorting alone: session before,
  // period, session after.
  QStringList sorted{TimetablePeriodYardDutySessionRawCode(&late), TimetablePeriodYardDutySessionRawCode(&plain),
                     TimetablePeriodYardDutySessionRawCode(&early)};
  sorted.sort();
  EXPECT_EQ(sorted, (QStringList{"BB XX A", "BB YY ", "BB ZZ B"}));
}

TEST_F(ListMethods, RawCodeHeadingsAreDistinctSortedAndGiveWayToNames) {
  // Two days of three periods make six periods but just three codes, as both days share the
  // numbers 1 to 3.
  NamedCycle(2, 3);
  Task(TRIndividualTeacherTimetables);
  for (bool transposed : {false, true}) {
    RegT->fTransposeTT = transposed;
    sgNilData(asg, "");
    TimetablePeriodRawCodesIndivTT(asg);
    const QStringList headings = transposed ? asg->Cols(0) : asg->Rows(0);
    EXPECT_EQ(headings, (QStringList{"", "AA", "BB", "CC"})) << transposed;
    EXPECT_EQ(ColumnFromPeriodCode(asg, Period(2, 3)), 3);
    UpdateTimetablePeriodNamesFromRawCodes(asg);
    EXPECT_EQ(transposed ? asg->Cols(0) : asg->Rows(0), (QStringList{"", "p1", "p2", "p3"}));
    // The names have replaced the codes, so a search by code now fails; columns have to be looked
    // up before this point.
    EXPECT_EQ(ColumnFromPeriodCode(asg, Period(1, 1)), -1);
  }
}

TEST_F(ListMethods, YardDutySessionHeadingsSitBesideTheirPeriod) {
  NamedCycle(1, 2);
  Task(TRIndividualTeacherTimetables);
  auto* session = new TYardDutySessionTD(Period(1, 1), false, 1, 1, "", "rec", "Recess");
  YardDutySessionList()->Add(session);
  YardDutyList()->Add(new TYardDutyTD(session, nullptr, 50, ""));
  sgNilData(asg, "");
  TimetablePeriodYardDutySessionRawCodesIndivTT(asg, false);
  EXPECT_EQ(asg->Rows(0), (QStringList{"", "AA YY ", "BB YY "}));

  sgNilData(asg, "");
  TimetablePeriodYardDutySessionRawCodesIndivTT(asg, true);
  EXPECT_EQ(asg->Rows(0), (QStringList{"", "AA YY ", "AA ZZ A", "BB YY "}));
  const TPeriodYardDutySessionTD* recess = nullptr;
  // The lookup takes a timeline entry, not a session, so the entry that holds this session is
  // picked out first.
  for (const TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionList())
    if (entry->fYardDutySession == session) recess = entry;
  ASSERT_NE(recess, nullptr);
  EXPECT_EQ(ColumnFromPeriodYardDutySessionCode(asg, recess), 2);
  UpdateTimetablePeriodYardDutySessionNamesFromRawCodes(asg);
  EXPECT_EQ(asg->Rows(0), (QStringList{"", "p1", recess->NameListFormat(), "p2"}));
}


// --- Writers ------------------------------------------------------------------------------------------

TEST_F(ListMethods, WritersSwapColumnAndRowWhenTransposed) {
  asg->SetColCount(6);
  asg->SetRowCount(6);
  for (bool transposed : {false, true}) {
    Task(TRIndividualRoomTimetables);
    RegT->fTransposeTT = transposed;
    asg->Clear();
    // The writers below are given (4, 1) in both rounds; only the cell they are expected to reach
    // changes.
    const int col = transposed ? 1 : 4, row = transposed ? 4 : 1;
    TimetableCellWrite(asg, 4, 1, "Ma<Blank>th");
    TimetableCellColour(asg, 4, 1, clRed);
    TimetableFontColour(asg, 4, 1, clBlue);
    EXPECT_EQ(asg->Cells(col, row), "Math");
    EXPECT_EQ(asg->Colors(col, row), clRed);
    EXPECT_EQ(asg->FontColors(col, row), clBlue);

    // A text of nothing but the marker and an empty one leave no line behind, so four calls end as
    // two lines.
    TimetableCellWriteMultiLine(asg, 2, 3, "<Blank>");
    TimetableCellWriteMultiLine(asg, 2, 3, "7A");
    TimetableCellWriteMultiLine(asg, 2, 3, "");
    TimetableCellWriteMultiLine(asg, 2, 3, "Rm <Blank>4");
    EXPECT_EQ(asg->Cells(transposed ? 3 : 2, transposed ? 2 : 3), QString("7A") + QChar(13) + "Rm 4");
  }
  EXPECT_EQ(TimetableReplaceBlank("<Blank>a<Blank>"), "a");
}

TEST_F(ListMethods, MultiLineAndFullNamesByTaskAndNameFormats) {
  Task(TRIndividualClassTimetables);
  EXPECT_TRUE(TimetableMultiLine(asg));
  EXPECT_TRUE(asg->MultiLineCells());
  EXPECT_TRUE(asg->HasOption(goRowSizing));
  // Neither an individual task nor compressed, so cells have one line; the grid's flag is taken
  // back as well as set.
  Task(TRMasterTimetables);
  EXPECT_FALSE(TimetableMultiLine(asg));
  EXPECT_FALSE(asg->MultiLineCells());
  RegT->SetNameFormatAllTasks("0100000000");  // teachers by name
  EXPECT_FALSE(TimetableFullNames());         // the master timetable needs compressing
  RegT->fCompressTT = true;
  EXPECT_TRUE(TimetableFullNames());
  EXPECT_TRUE(TimetableMultiLine(asg));
  Task(TRIndividualTeacherTimetables);  // shows class names and rooms only
  EXPECT_FALSE(TimetableFullNames());
  EXPECT_FALSE(TimetableMergeDoubles());  // never in the timetable module
}

TEST_F(ListMethods, DoublesMergeOnlyOnTheCurrentGridWithTheSettingOn) {
  TaskSO(SRStudentTimetables);
  asg->SetColCount(5);
  asg->SetRowCount(5);
  asg->SetCells(1, 1, "Ma");
  // The leading space shows that the text already in the grid is trimmed before it is compared.
  asg->SetCells(2, 1, " Ma");
  EXPECT_FALSE(TimetableMergeCells(asg, "Ma", 2, 1));  // merging is off
  RegS->fMergeDoubles = true;
  // Three refusals with the setting on: another grid, a text that trims to nothing, and a text
  // unlike its left neighbour.
  EXPECT_FALSE(TimetableMergeCells(GetSuppListAsg(), "Ma", 2, 1));
  EXPECT_FALSE(TimetableMergeCells(asg, " ", 2, 1));
  EXPECT_FALSE(TimetableMergeCells(asg, "En", 2, 1));
  EXPECT_TRUE(TimetableMergeCells(asg, "Ma", 2, 1));
  EXPECT_EQ(asg->CellSpan(1, 1).cols, 2);
  EXPECT_EQ(asg->Cells(2, 1), " Ma");  // both texts stay under the merge

  RegS->fTransposeStudentTimetable = true;  // the lower cell of the double is emptied
  asg->SetCells(3, 1, "Sc");
  asg->SetCells(3, 2, "Sc");
  // The arguments stay untransposed: period 2 and day 3 mean column 3, rows 1 and 2 of the grid.
  EXPECT_TRUE(TimetableMergeCells(asg, "Sc", 2, 3));
  EXPECT_EQ(asg->Cells(3, 2), "");
  EXPECT_EQ(asg->CellSpan(3, 1).rows, 2);
}

TEST_F(ListMethods, ColumnsWidenForMergedDoublesAndForWidePeriodHeadings) {
  // Seven pixels a character make the widths countable: 16 characters are 112 pixels, 11 are 77.
  TCharCountTextMetrics metrics(7, 15);
  asg->SetTextMetrics(&metrics);
  asg->SetColCount(4);
  asg->SetRowCount(2);
  Task(TRTeacherTimetables);  // three columns a period under one heading
  asg->SetCells(1, 0, "Wednesday period");  // 112 pixels over three columns of 21
  AsgMergeCells(1, 0, 3, 1);
  asg->SetRows(1, {"", "a", "b", "c"});
  // The grid's sizing already gives the heading its text and inset, shared by the three columns, and the
  // period rule finds nothing more to add; compressed or not.
  constexpr int least = 2 * TAdvStringGrid::CellTextInset + 1;
  for (bool compress : {false, true}) {
    RegT->fCompressTT = compress;
    TimetableColWidthMergeCells(asg);
    EXPECT_EQ(asg->ColWidths(1) + asg->ColWidths(2) + asg->ColWidths(3), 112 + least) << compress;
    EXPECT_TRUE(asg->CellTextFits(1, 0)) << compress;
  }

  TaskSO(SRStudentTimetables);
  RegS->fMergeDoubles = true;
  asg->Clear();
  asg->SetRows(1, {"", "Mathematics", "Mathematics", ""});  // 77 pixels under a merge of two columns
  AsgMergeCells(1, 1, 2, 1);
  const int shared = (77 + least) / 2;  // what the grid's sizing gives each column of the merge
  for (bool oneRow : {false, true}) {
    RegS->fOneRowTT = oneRow;
    TimetableColWidthMergeCells(asg);
    // 38 is 77 / 2 rounded down. The merge rule asks for 40, or 45 with one row, and takes effect
    // only if the shared width is smaller.
    EXPECT_EQ(asg->ColWidths(1), std::max(shared, 38 + (oneRow ? 7 : 2)));
    EXPECT_EQ(asg->ColWidths(2), std::max(shared, 38 + (oneRow ? 7 : 2)));
    EXPECT_EQ(asg->ColWidths(3), 21);
    EXPECT_TRUE(asg->CellTextFits(1, 1));
  }
  // The metrics object lives on the stack of this test, so the grid must let go of it before it is
  // destroyed.
  asg->SetTextMetrics(nullptr);
}

// --- Headings -----------------------------------------------------------------------------------------

TEST_F(ListMethods, PeriodColumnByLayout) {
  std::unique_ptr<TPeriodTD> period(NumberedPeriod(3));
  // All cases use period 3. Compressed it takes one column, 3 + 1 = 4, or 3 for a master timetable
  // with one day a page. Otherwise it takes three, from 3 * 3 - 1 = 8 or 3 * 3 - 2 = 7, and the
  // column count covers the last of them. The compress setting has no effect in DOM, whose case
  // still gives 7.
  const struct {
    TModule module;
    TTaskTD task;
    bool compress, allDaysOnPage;
    int col, colCount;
  } cases[] = {
      {TD, TRRoomTimetables, true, false, 4, 5},    {TD, TRMasterTimetables, true, false, 3, 4},
      {TD, TRMasterTimetables, true, true, 4, 5},   {TD, TRRoomTimetables, false, false, 8, 11},
      {TD, TRMasterTimetables, false, false, 7, 10}, {TD, TRMasterTimetables, false, true, 8, 11},
      {DOM, TRRoomTimetables, true, false, 7, 10},  {QV, TRRoomTimetables, false, false, 7, 10},
  };
  for (const auto& c : cases) {
    Project->fModule = c.module;
    Task(c.task);
    RegT->fCompressTT = c.compress;
    RegT->fAllDaysOnPageMasterTT = c.allDaysOnPage;
    sgNilData(asg, "");
    EXPECT_EQ(TimetablePeriodCol(asg, period.get()), c.col) << int(c.module) << " " << int(c.task);
    EXPECT_EQ(asg->ColCount(), c.colCount);
  }
}

TEST_F(ListMethods, DayAndPeriodHeadings) {
  NamedCycle(2, 2);
  Task(TRIndividualRoomTimetables);
  TimetableDayHeadings(asg);
  EXPECT_EQ(asg->Cols(0).mid(1, 2), (QStringList{"D1", "D2"}));
  EXPECT_EQ(RowFromDay(asg, DayTDObj(2)), 2);
  asg->SetCells(0, 2, "d2");
  EXPECT_EQ(RowFromDay(asg, DayTDObj(2)), 2);  // without regard to case

  sgNilData(asg, "");
  TimetablePeriodHeadingsForDay(asg, DayTDObj(1), false);
  EXPECT_EQ(asg->Cells(2, 0), "p1");
  // Period 2 starts at 3 * 2 - 1 = 5 and needs columns 5 to 7, hence eight columns in all.
  EXPECT_EQ(asg->Cells(5, 0), "p2");
  EXPECT_EQ(asg->CellSpan(5, 0).cols, 3);
  EXPECT_EQ(asg->ColCount(), 8);

  RegT->fTransposeTT = true;
  sgNilData(asg, "");
  TimetableDayHeadings(asg);
  EXPECT_EQ(asg->Rows(0).mid(1, 2), (QStringList{"D1", "D2"}));
  EXPECT_EQ(RowFromDay(asg, DayTDObj(1)), 1);
  TimetablePeriodHeadingsForDay(asg, DayTDObj(1), false);
  // The same index now counts rows: three are reserved for the period, but its heading is not
  // merged.
  EXPECT_EQ(asg->Cells(0, 5), "p2");
  EXPECT_EQ(asg->RowCount(), 8);
  EXPECT_FALSE(asg->IsMergedCell(0, 5));
}

}  // namespace

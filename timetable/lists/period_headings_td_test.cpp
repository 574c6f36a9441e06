/*
 * Checks the digits and merged day names above the period columns, and how repeated writes to one
 * cell build up its text and comment.
 */
#include "timetable/lists/period_headings_td.h"

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/model_fixture_test.h"

namespace {

class PeriodHeadings : public TModelTest {
protected:
  TAdvStringGrid grid;
};

TEST_F(PeriodHeadings, NumberedColumnsShowTensAtMultiplesOfTen) {
  MakeCycle(5, 5);
  ColumnHeadings(&grid, 2);
  // Two fixed columns and 25 periods; the tenth period column shows 1 and the twentieth shows 2.
  ASSERT_EQ(grid.ColCount(), 27);
  QString digits;
  for (int col = 2; col < grid.ColCount(); ++col) digits += grid.Cells(col, 0);
  EXPECT_EQ(digits, "1234567891123456789212345");
}

TEST_F(PeriodHeadings, DayNamesMergedAcrossTheirPeriods) {
  MakeCycle(2, 3);
  DayHeadingsMerged(&grid, 1);
  ASSERT_EQ(grid.ColCount(), 7);
  EXPECT_EQ(grid.Cells(1, 0), DayList()->Item(0)->NameListFormat());
  // One fixed column and the three periods of the first day put the second day at column 4.
  EXPECT_EQ(grid.Cells(4, 0), DayList()->Item(1)->NameListFormat());
  EXPECT_EQ(grid.CellSpan(1, 0).cols, 3);
  EXPECT_EQ(grid.CellSpan(4, 0).cols, 3);
}

TEST_F(PeriodHeadings, CellWriteCommentAddsWithoutRepeating) {
  grid.SetColCount(3);
  grid.SetRowCount(3);
  CellWriteComment(&grid, 1, 1, "first", "A");
  // The same value with no comment must change neither the text nor the comment.
  CellWriteComment(&grid, 1, 1, "", "A");
  EXPECT_EQ(grid.Cells(1, 1), "A");
  EXPECT_EQ(grid.Comment(1, 1), "first");
  CellWriteComment(&grid, 1, 1, "second", "B");
  EXPECT_EQ(grid.Cells(1, 1), "A B");
  EXPECT_EQ(grid.Comment(1, 1), "first second");
  CellWriteComment(&grid, -1, 1, "x", "C");  // nothing for a negative column
  EXPECT_EQ(grid.Cells(0, 1), "");
}

}  // namespace

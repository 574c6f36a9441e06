/*
 * Lists the teacher and master cycle timetables into a grid over the absence fixture and checks
 * cell text, colours and row heights. A test sets up the day, calls the builder and looks cells up
 * by their text, so most expected positions are relative to the cell found. Settings changed on
 * RegD() show only after the next listing.
 */
#include "daily/lists/cycle_timetables_do.h"

#include <gtest/gtest.h>

#include "core/the_number.h"
#include "daily/lists/away_teacher_fixture_test.h"
#include "daily/lists/the_numbers_fixture_test.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_absence_do.h"
#include "platform/grid/adv_string_grid.h"

namespace {

const QString CR(QChar(13));

class CycleTimetables : public AwayTeacherReplaced {
protected:
  void ShowTeacher(TTeacherDO* teacher, bool changes, bool reasons = false) {
    // The builder takes no teacher argument; the choice travels through the shared number, which
    // counts from 1 while IndexOf counts from 0. It has to be set before the listing call.
    SetTheNumber(TeacherList()->IndexOf(teacher) + 1, lnTeacherDO);
    ListTRIndividualTeacherTimetablesDO(&grid, false, changes, reasons, false, false);
  }
  // The first cell outside the headings that holds the text, as (col, row); (-1, -1) when none does.
  std::pair<int, int> Find(const QString& text) const {
    // Matches part of a cell, row by row, so the topmost and then leftmost hit wins.
    for (int row = 1; row < grid.RowCount(); ++row)
      for (int col = 1; col < grid.ColCount(); ++col)
        if (grid.Cells(col, row).contains(text)) return {col, row};
    return {-1, -1};
  }

  TAdvStringGrid grid;
  TTheNumbersForTests numbers;
};

TEST_F(CycleTimetables, TheReplacementTeachersCycleShowsTheClassTakenOnTheActiveDayOnly) {
  ShowTeacher(de, true);
  const auto [col, row] = Find("R3");
  ASSERT_GE(col, 1);
  EXPECT_EQ(row, 1);  // day 1, the active day
  EXPECT_TRUE(grid.Cells(col, row).contains("MA"));
  EXPECT_EQ(grid.FontColors(col, row), TColor(0xFF0000));
  // The same grid is listed again, so the text of the first listing must be gone too.
  ShowTeacher(de, false);
  EXPECT_EQ(Find("MA").first, -1);
}

TEST_F(CycleTimetables, TheAbsentTeachersCycleMarksTheAbsenceWithItsReason) {
  ShowTeacher(al, true, true);
  const auto [col, row] = Find("Absent");
  ASSERT_GE(col, 1);
  EXPECT_EQ(grid.Cells(col, row), "Absent" + CR + "Sick");
  EXPECT_EQ(grid.FontColors(col, row), TColor(0xFF0000));
  // Period 2 is as timetabled, in the normal colour.
  const auto [col2, row2] = Find("R1");
  ASSERT_GE(col2, 1);
  EXPECT_NE(grid.FontColors(col2, row2), TColor(0xFF0000));
  // The reason on a second line needs a taller row; with one-row cells below, every row keeps the
  // default height.
  EXPECT_GT(grid.RowHeights(row), grid.DefaultRowHeight());
  RegD()->fOneRowTT = true;  // one-row cells join their entries with a blank
  ShowTeacher(al, true, true);
  EXPECT_NE(Find("Absent Sick").first, -1);
  for (int r = 0; r < grid.RowCount(); ++r) EXPECT_EQ(grid.RowHeights(r), grid.DefaultRowHeight()) << r;
}

TEST_F(CycleTimetables, TheMasterTimetableShowsTheDaysTeacherRoomAndCancellations) {
  auto* wet = new TCancelReasonDO("Wet", "WE", "", 1);
  CancelReasonDOList->Add(wet);
  ClassCancellationDOList->Add(new TClassCancellationDO(art, PeriodList()->Item(0), wet, ""));
  ListTRMasterTimetableDO(&grid);
  const auto [col, row] = Find("MA");
  ASSERT_GE(col, 1);
  EXPECT_EQ(grid.Cells(0, row), "7A");
  // Room and teacher stand one and two columns right of the class.
  EXPECT_EQ(grid.Cells(col + 1, row), "R3");
  EXPECT_EQ(grid.Cells(col + 2, row), de->NameListFormat());
  const auto [artCol, artRow] = Find("AR");
  ASSERT_GE(artCol, 1);
  EXPECT_EQ(grid.Colors(artCol, artRow), clYellow);
  EXPECT_EQ(grid.Cells(artCol + 1, artRow), "R2");
  // Without changes the same class falls back to its timetabled room and teacher, R1 and al.
  RegD()->fDisplayMasterTimetableWithoutChanges = true;
  ListTRMasterTimetableDO(&grid);
  const auto [col2, row2] = Find("MA");
  EXPECT_EQ(grid.Cells(col2 + 1, row2), "R1");
  EXPECT_EQ(grid.Cells(col2 + 2, row2), al->NameListFormat());
}

}  // namespace

/*
 * Checks the helpers that lay a day's change over a timetabled text, then the teacher-day and
 * room-change lists. The helper tests use plain strings and a bare grid, while the fixture tests
 * start from the data of AwayTeacherReplaced, pick a teacher by number and read the grid back cell
 * by cell. Grid calls take the column before the row, so Cells(3, 1) is column 3 of row 1, and row
 * 0 holds the headings.
 */
#include "daily/lists/teacher_day_timetables_do.h"

#include <gtest/gtest.h>

#include "core/reg_g.h"
#include "core/the_number.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/class_group_td.h"
#include "core/number_date_utils.h"
#include "daily/lists/change_lists_do.h"
#include "daily/lists/day_change_cells_do.h"
#include "daily/lists/away_teacher_fixture_test.h"
#include "daily/lists/the_numbers_fixture_test.h"
#include "daily/model/change_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "platform/grid/adv_string_grid.h"

namespace {

const QString CR(QChar(13));

TEST(DayChangeCells, CountPosCountsWithoutOverlap) {
  EXPECT_EQ(CountPos(CR, "7A" + CR + CR + "7B"), 2);
  // After the match at position 0 the search goes on at position 2, where a single x is left, so
  // the count is 1 and not 2.
  EXPECT_EQ(CountPos("xx", "xxx"), 1);
  EXPECT_EQ(CountPos("", "abc"), 0);
  EXPECT_EQ(CountPos("a", ""), 0);
}

TEST(DayChangeCells, TheTextForTheDayAndWhetherItIsAChange) {
  const struct {
    QString original, change, shown;
    bool changed;
  } cases[] = {
      {"7A" + CR + "7B" + CR + "7C", "9Z", "9Z" + CR + "7B 7C", true},
      {"7A" + CR + "7B", "", "7A" + CR + "7B", false},
      {"7A" + CR + "7B", "9Z" + CR + "9Y", "9Z" + CR + "9Y", true},
      {"R1" + CR + "R2", "r2" + CR + "R1", "r2" + CR + "R1", false},  // same lines, order and case aside
      {"R1" + CR + "R2", "R1" + CR + "R3", "R1" + CR + "R3", true},
      {"R1", CR, "R1", true},
      {"R1", "R1", "R1", false},
      {"", " ", " ", true},
      {"", " " + CR + " ", " " + CR + " ", false},  // blanks and breaks only: no change
      {"R1", "R2", "R2", true},
  };
  // A one-line change replaces just the first line of a longer original, and the remaining lines
  // are joined by a blank: 7A, 7B, 7C under 9Z gives 9Z over "7B 7C". Text and flag are checked
  // apart because they can differ: R1 under a lone break still reads R1 yet counts as changed.
  for (const auto& c : cases) {
    EXPECT_EQ(UpdateStringValue(c.original, c.change), c.shown) << c.original.toStdString() << "|" << c.change.toStdString();
    EXPECT_EQ(IfStringValueChanged(c.original, c.change), c.changed)
        << c.original.toStdString() << "|" << c.change.toStdString();
  }
}

TEST(DayChangeCells, CellsTakeTheChangeInBlueAndPadTheirLines) {
  TAdvStringGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(2);
  // The change comes before the timetabled text here, the reverse of UpdateStringValue. An empty
  // change leaves 7A in the normal colour.
  SetCells2(&grid, 1, 1, "", "7A");
  EXPECT_EQ(grid.Cells(1, 1), "7A");
  EXPECT_NE(grid.FontColors(1, 1), clBlue);
  SetCells2(&grid, 2, 1, " ", "");  // one blank against nothing: an empty cell in blue
  EXPECT_EQ(grid.Cells(2, 1), "");
  EXPECT_EQ(grid.FontColors(2, 1), clBlue);
  EXPECT_FALSE(grid.MultiLineCells());
  SetCells2(&grid, 3, 1, "MA " + CR + CR, "");  // one entry: trimmed
  EXPECT_EQ(grid.Cells(3, 1), "MA");
  EXPECT_FALSE(grid.MultiLineCells());
  SetCells2(&grid, 3, 1, "MA" + CR + CR + "EN", "");  // several: the empty line stays
  EXPECT_EQ(grid.Cells(3, 1), "MA" + CR + CR + "EN");
  EXPECT_TRUE(grid.MultiLineCells());
  // Pads the row's cells to the same number of breaks. Column 3 holds two, so 7A gains two and the
  // empty cell becomes two breaks.
  CheckCarraigeReturns2(&grid, 1);
  EXPECT_EQ(grid.Cells(1, 1), "7A" + CR + CR);
  EXPECT_EQ(grid.Cells(2, 1), CR + CR);
  EXPECT_TRUE(IfDuplicateValue(&grid, 1, 1, "7a"));
  grid.SetCells(1, 1, "x" + CR + "7A" + CR + "y");
  EXPECT_TRUE(IfDuplicateValue(&grid, 1, 1, "7A"));
  EXPECT_FALSE(IfDuplicateValue(&grid, 1, 1, "7"));
}

class TeacherDayTimetables : public AwayTeacherReplaced {
protected:
  void Show(TTeacherDO* teacher, bool rollClasses = false) {
    // The selection number counts from 1 while IndexOf counts from 0. It must be set before the
    // list is built, since the builder takes no teacher argument.
    SetTheNumber(TeacherList()->IndexOf(teacher) + 1, lnTeacherDO);
    ListDRTeacherTimetables(&grid, false, false, rollClasses, false, false, false);
  }
  TAdvStringGrid grid;
  TTheNumbersForTests numbers;
};

TEST_F(TeacherDayTimetables, TheReplacementTeachersRowShowsTheReplacementAndTheRoomChangeInOneCell) {
  Show(de);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cells(0, 0), "Period");
  // Without roll classes the later columns move one to the left: class 1, room 2, changes 3. With
  // them, as in the absent teacher's test, these are 2, 3 and 4.
  EXPECT_EQ(grid.Cells(1, 0), "Class / Activity");  // no roll classes: the column is gone
  EXPECT_EQ(grid.Cells(3, 1), "Replaces teacher " + al->NameListFormat() + CR + "Room reassigned from R1");
  EXPECT_EQ(grid.FontColors(3, 1), clBlue);
  EXPECT_EQ(grid.Cells(1, 1), "MA" + CR + "MA");
  EXPECT_EQ(grid.Cells(2, 1), "R3");
  EXPECT_EQ(grid.FontColors(2, 1), clBlue);
  EXPECT_EQ(grid.Cells(3, 2), "");  // period 2: DE is free
  EXPECT_TRUE(grid.MultiLineCells());
}

TEST_F(TeacherDayTimetables, TheRoomChangesListGivesTheMovedClassOnce) {
  ListDRRoomChanges(&grid, true, true);
  ASSERT_EQ(grid.RowCount(), 2);
  QStringList row, headings;
  for (int col = 0; col < grid.ColCount(); ++col) {
    headings << grid.Cells(col, 0);
    row << grid.Cells(col, 1);
  }
  EXPECT_EQ(headings, QStringList({"Period", "Roll Class", "Class", "Teacher", "Timetabled Room", "Assigned Room"}));
  EXPECT_EQ(row, QStringList({P(1)->NameListFormat() + " (" + DecimalWrite(P(1)->Load()) + ")",
                              maths->GetClassGroup()->GetRollClass()->NameListFormat(), "MA", de->NameListFormat(),
                              "R1", "R3"}));
  // With both flags off, the Roll Class column and the load in brackets after the period both go.
  ListDRRoomChanges(&grid, false, false);
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.Cells(0, 1), P(1)->NameListFormat());
  Of(maths, 1)->ClearReplacement();
  ListDRRoomChanges(&grid, false, false);
  EXPECT_EQ(grid.Cells(0, 0), "Nil");
}

TEST_F(TeacherDayTimetables, TheAbsentTeachersRowNamesTheClassAndWhoTakesIt) {
  Show(al, true);
  EXPECT_EQ(grid.Cells(1, 0), "Roll Class");
  EXPECT_EQ(grid.Cells(4, 1), "Absent from 7A MA in R3" + CR + "Replaced by " + de->NameListFormat());
  EXPECT_EQ(grid.FontColors(4, 1), clBlue);
  // Blanks and breaks in the first columns are no change: the timetabled texts (none for the absent
  // teacher) stay in the normal colour.
  EXPECT_EQ(grid.Cells(2, 1), "");
  EXPECT_NE(grid.FontColors(2, 1), clBlue);
  // Period 2 is as timetabled.
  EXPECT_EQ(grid.Cells(1, 2), "7A");
  EXPECT_EQ(grid.Cells(2, 2), "MA");
  EXPECT_EQ(grid.Cells(3, 2), "R1");
  EXPECT_EQ(grid.Cells(4, 2), "");
  EXPECT_NE(grid.FontColors(3, 2), clBlue);
}

TEST_F(TeacherDayTimetables, TheViewerModuleReadsItsOwnListsAndSettings) {
  grid.SetCells(0, 0, "kept");
  TRegG reg;
  RegG = &reg;
  Project->SetModule(QV);  // the viewer's teacher list is empty: nothing is listed
  ListDRTeacherTimetables(&grid);
  // The seeded text survives, which shows that the builder returns before it clears the grid.
  EXPECT_EQ(grid.Cells(0, 0), "kept");
  Project->SetModule(DOM);
  // The two modules get opposite settings, so the load in the period cell can come only from the
  // daily module's.
  RegD()->fIncludePeriodLoad = true;
  reg.fIncludePeriodLoad = false;
  SetTheNumber(TeacherList()->IndexOf(de) + 1, lnTeacherDO);
  ListDRTeacherTimetables(&grid);
  EXPECT_EQ(grid.Cells(0, 1), P(1)->NameListFormat() + " (1.00)");
  // RegG points to a local object, so it is reset before that object goes out of scope.
  RegG = nullptr;
}

}  // namespace

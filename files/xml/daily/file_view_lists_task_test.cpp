// The displays of the sample daily file itself: a table of the file, its statistics, the uncounted
// replacements and the published timetables of its folder.
#include "daily/lists/file_view_lists_do.h"

#include <QRadioButton>
#include <QScopeGuard>
#include <memory>

#include "core/global_values.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "output/email/email_data_to_support_form.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/select_item_form.h"

namespace {

QStringList Column(const TAdvStringGrid& AGrid, int ACol) {
  QStringList cells;
  for (int row = 0; row < AGrid.RowCount(); ++row) cells << AGrid.Cells(ACol, row);
  return cells;
}

}  // namespace

TEST_F(TSampleDailyTest, TheFileStatisticsCountTheFilesListsAndTeachers) {
  TAdvStringGrid grid;
  ListFileStatistics(&grid);
  EXPECT_EQ(Column(grid, 0),
            QStringList({"Item", "Absence Reasons", "Cancellation Reasons", "Room Availability Reasons",
                         "Emergency Teachers", "Teachers eligible to take extras (excludes Emergency Teachers)",
                         "Teachers ineligible to take extras (excludes Emergency Teachers)"}));
  EXPECT_EQ(Column(grid, 1), QStringList({"No", "2", "1", "1", "2", "8", "0"}));

  ListTeacherUnCountedRepsCycle(&grid);
  ASSERT_EQ(grid.RowCount(), 1 + 8 + 2);  // the teachers, then the emergency teachers
  EXPECT_EQ(grid.Cells(2, 0), "Uncounted allocated for the cycle (includes in lieu's)");
  EXPECT_EQ(grid.Cells(0, 1), "1");
  for (int row = 1; row < grid.RowCount(); ++row) EXPECT_TRUE(grid.Cells(3, row).contains('.')) << row;
}

// The timetable of the active date (5 January 2026) is green, the later one sky blue; the stamps stay as
// hidden sort keys.
TEST_F(TSampleDailyTest, ThePublishedTimetablesAreColouredAgainstTheActiveDatesTimetable) {
  TAdvStringGrid grid;
  ListDRPublishTimetables(&grid);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(Column(grid, 1), QStringList({"Published File Name", "sample.ptf9", "sample.ptf9"}));
  EXPECT_EQ(Column(grid, 4), QStringList({"StartDateOrder", "260105", "260119"}));
  EXPECT_EQ(grid.Colors(1, 1), clMoneyGreen);
  EXPECT_EQ(grid.Colors(3, 2), clSkyBlue);
  EXPECT_EQ(grid.ColWidths(4), 0);
  EXPECT_EQ(grid.ColWidths(5), 0);
}

// For the send-data-to-support dialog: the full paths as the sort keys, and check boxes by its option.
TEST_F(TSampleDailyTest, ForSupportTheCurrentTimetableIsCheckedAndTheOthersOfferedOnlyBeyondTheSelectedDate) {
  TEmailDataToSupportF dialog;
  EmailDataToSupportF = &dialog;
  GlobalActiveEmail = true;
  for (const bool more : {false, true}) {
    (more ? dialog.rbtnMoreThanSelectedDay : dialog.rbtnSelectedDay)->setChecked(true);
    TAdvStringGrid grid;
    ListDRPublishTimetables(&grid);
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cells(6, 0), "Files Selected");
    EXPECT_TRUE(grid.Cells(5, 1).endsWith("sample.ptf9")) << grid.Cells(5, 1).toStdString();
    EXPECT_TRUE(grid.HasCheckBox(6, 1));
    EXPECT_TRUE(grid.CheckBoxState(6, 1));
    EXPECT_EQ(grid.HasCheckBox(6, 2), more);
    EXPECT_FALSE(grid.CheckBoxState(6, 2));
    EXPECT_GT(grid.ColWidths(6), 0);
  }
  GlobalActiveEmail = false;
  EmailDataToSupportF = nullptr;
}

TEST_F(TSampleDailyTest, TheFileViewShowsTheChosenTableOfTheOpenFile) {
  CreateSelectItemForms(nullptr);
  const std::unique_ptr<TSelectItemF> pane1(SelectItemF), pane2(SelectItemF2);
  const auto forget = qScopeGuard([] { SelectItemF = SelectItemF2 = nullptr; });
  GetSelect()->SetEntries({"Teacher Absence Reasons", "Emergency Teachers", "Nothing"});
  GetSelect()->SetText("Emergency Teachers");
  TAdvStringGrid grid;
  ListFileViewDO(&grid);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(0, 0), "No");
  EXPECT_TRUE(Column(grid, 0).contains("2"));
  GetSelect()->SetText("Nothing");
  grid.SetCells(0, 0, "kept");
  ListFileViewDO(&grid);  // a name that is no table leaves the grid as it was
  EXPECT_EQ(grid.Cells(0, 0), "kept");
}

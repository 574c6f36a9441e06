/*
 * Drives the adjustment screen's routines through a grid and checks the teacher's list, the
 * statistics and the displayed cells. The fixture builds the day's data and the statistics, then
 * lists the screen, so rows exist before a test looks one up. Edits go through a helper that lists
 * the grid again, since applying a value does not refill the cells.
 */
#include "daily/lists/dp_adjust_teacher_loads_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/absence_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/task_buttons.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

using namespace DPAdjustTeacherLoadsUnit;

// AL and BO, both included; the active date is day 1.
class AdjustLoads : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    for (TTeacherTD* t : TeacherList()->Records()) t->fIncluded = true;
    Build();
    TeacherStatistics()->RefreshTeacherData();
    Task(DPAdjustTeacherLoads);
    sbDetails({"Delete", "QuickEdit"}, {"Delete", "QuickEdit"}, {}, {});
    ListDPAdjustTeacherLoads(Grid());
  }
  // Matches by the order number in column 0, as the unit does, so the tests do not depend on how
  // the list is sorted. -1 means the teacher is not listed, and EditApply ignores such a row.
  int RowOf(const TTeacherDO* teacher) const {
    for (int row = 1; row < Grid()->RowCount(); ++row)
      if (Grid()->Cells(0, row) == teacher->OrderNoStr()) return row;
    return -1;
  }
  void Edit(TTeacherDO* teacher, int col, const QString& value) {
    EditApply(col, RowOf(teacher), value);
    ListDPAdjustTeacherLoads(Grid());
  }
  QList<TAdjustment> Statistics(const TTeacherDO* teacher) const {
    return TeacherStatistics()->GetTeacherLoadAdjustments(teacher->GetCode(), -1);
  }

  TTeacherDO *al = nullptr, *bo = nullptr;
};

TEST_F(AdjustLoads, ACountedValueMakesTodaysAdjustmentAndEntersTheStatistics) {
  // The text 1.5 is stored as 150 hundredths and shown as 1.50, and the statistics must carry the
  // same 150.
  Edit(al, 2, "1.5");
  ASSERT_EQ(al->_ListAdjustmentsDO.Count(), 1);
  const TAdjustmentsDO* made = al->_ListAdjustmentsDO.First();
  EXPECT_EQ(made->fCounted, 150);
  EXPECT_EQ(made->fUncounted, 0);
  EXPECT_TRUE(made->fNote.isEmpty());
  EXPECT_EQ(made->Date(), CalDO->GetActiveDate());
  EXPECT_FALSE(made->fGuid.isEmpty());
  EXPECT_EQ(Grid()->Cells(2, RowOf(al)), "1.50");
  ASSERT_EQ(Statistics(al).size(), 1);
  EXPECT_EQ(Statistics(al)[0].fCount, 150);
  // A note on the same adjustment; no second one is made.
  Edit(al, 5, "Camp");
  EXPECT_EQ(al->_ListAdjustmentsDO.Count(), 1);
  EXPECT_EQ(Grid()->Cells(5, RowOf(al)), "Camp");
  EXPECT_EQ(Statistics(al)[0].fNote, "Camp");
}

TEST_F(AdjustLoads, AnAdjustmentGoesOnlyWhenBothItsCountAndItsNoteAreEmpty) {
  Edit(bo, 2, "0");  // made, with counted 0 and no note
  ASSERT_EQ(bo->_ListAdjustmentsDO.Count(), 1);
  EXPECT_EQ(bo->_ListAdjustmentsDO.First()->fCounted, 0);
  // The count is already 0, so from here on the note alone keeps the adjustment.
  Edit(bo, 5, "Excursion");
  Edit(bo, 2, "0");  // the note remains: kept
  EXPECT_EQ(bo->_ListAdjustmentsDO.Count(), 1);
  Edit(bo, 5, "");  // now empty: deleted
  EXPECT_EQ(bo->_ListAdjustmentsDO.Count(), 0);
  EXPECT_TRUE(Statistics(bo).isEmpty());
  EXPECT_EQ(Row(RowOf(bo)).mid(2, 1), QStringList({"0.00"}));
}

TEST_F(AdjustLoads, DeleteRemovesOnlyTodaysAdjustmentOfTheSelectedTeacher) {
  // Put in the list directly because EditApply writes only to the active date, day 1. It must
  // outlive both deletions below.
  al->_ListAdjustmentsDO.Add(new TAdjustmentsDO(Date(2), 0, 40, "Other day", "g2"));
  Edit(al, 2, "2");
  Edit(bo, 2, "1");
  Grid()->SetRow(RowOf(al));
  Grid()->SetCol(5);
  DeleteAdjustment();
  ASSERT_EQ(al->_ListAdjustmentsDO.Count(), 1);
  EXPECT_EQ(al->_ListAdjustmentsDO.First()->fNote, "Other day");
  EXPECT_EQ(bo->_ListAdjustmentsDO.Count(), 1);
  EXPECT_EQ(Grid()->Cells(2, RowOf(al)), "0.00");
  EXPECT_EQ(Grid()->Row(), RowOf(al));  // rebuilt at the same cell
  EXPECT_EQ(Grid()->Col(), 5);
  // Nothing of the active date left: nothing changes.
  DeleteAdjustment();
  EXPECT_EQ(al->_ListAdjustmentsDO.Count(), 1);
}

TEST_F(AdjustLoads, QuickEditOnlyInTheCountedColumnAndDeleteOnlyOutsideQuickEdit) {
  Grid()->SetRow(1);
  for (int col : {2, 5}) {
    Grid()->SetCol(col);
    sgClick(col, 1);
    EXPECT_EQ(ifsbButtonEnabled("QuickEdit"), col == 2) << col;
    EXPECT_TRUE(ifsbButtonEnabled("Delete"));
  }
  // A column from 0 up means quick edit is running and -1 that it is not; the value is set back
  // before the test goes on.
  AsgQuickEditCol = 2;
  ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("Delete"));
  AsgQuickEditCol = -1;
  // After the install function has run, none of the names below may still be waiting for a
  // binding.
  InstallAdjustTeacherLoadsUnit();
  for (const char* name : {"DeleteAdjustment", "DPAdjustTeacherLoadsUnit.EditApply", "DPAdjustTeacherLoadsUnit.sgClick",
                           "DPAdjustTeacherLoadsUnit.FormatDisplay"})
    EXPECT_FALSE(PendingTaskRoutines().contains(name)) << name;
}

}  // namespace

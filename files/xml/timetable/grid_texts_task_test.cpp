// The grids a scheduler reads first, on the sample school and on the sample with long codes and day
// names: every cell and heading shows its text whole, in the font it is drawn with, inside its column
// (a merged heading: its columns) less the cell's text inset.
#include <gtest/gtest.h>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/model/day_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

class GridTexts : public TSampleTaskTest {
protected:
  void TearDown() override {
    FreeAnalysisTables();
    TSampleTaskTest::TearDown();
  }
  // Roll classes coded as a large school codes them, days named in full.
  static void LongCodes() {
    const QStringList days = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    for (TDayTD* day : DayTDList->Records()) day->SetName(days.value(day->GetOrderNo() - 1, day->GetName()));
    for (TRollClassTD* rc : RollClassTDList->Records())
      rc->SetCode(QString::number(rc->GetOrderNo() + 6) + "-A-" + QString::number(rc->GetOrderNo()));
  }
  // The cells whose text is cut, as "col,row: text".
  static QStringList Cut(const TAdvStringGrid& AGrid) {
    QStringList cut;
    for (int row = 0; row < AGrid.RowCount(); ++row)
      for (int col = 0; col < AGrid.ColCount(); ++col)
        if (!AGrid.CellTextFits(col, row))
          cut << QString("%1,%2: %3").arg(col).arg(row).arg(AGrid.Cells(col, row));
    return cut;
  }
};

TEST_F(GridTexts, TheFirstGridsShowEveryTextWholeOnTheSampleAndWithLongCodes) {
  for (const bool longCodes : {false, true}) {
    SCOPED_TRACE(longCodes ? "long codes" : "the sample");
    ASSERT_TRUE(Open());
    if (longCodes) LongCodes();
    for (const TTaskTD task : {TIAllocationSpreadConstraints, TPRollClassAllocations, TPAutoAllocate}) {
      SCOPED_TRACE(int(task));
      Show(task);
      ASSERT_GT(Asg()->RowCount(), 1);
      EXPECT_EQ(Cut(*Asg()), QStringList());
    }
  }
}

}  // namespace

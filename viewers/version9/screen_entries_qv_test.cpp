// The viewer's displays reached the way the window reaches them: the task change, then a click in
// the picker or on the header's boxes.
#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "ui/frame/task_change.h"
#include "daily/lists/cycle_timetables_do.h"
#include "viewers/version9/viewer_folder_fixture_test.h"

namespace {

class ScreenEntriesQV : public TViewerFolderTest {
protected:
  // The task chosen from a menu, then the picker's item of that code clicked.
  static TAdvStringGrid* Pick(TTaskQV ATask, const QString& ACode) {
    TaskChangeQV(ATask);
    TPickerItemsModel& lv = PickerItems();
    for (int row = 0; row < lv.Count(); ++row)
      if (lv.Item(row).fCode == ACode) {
        lv.SetSelected(row);
        lvClick();
        return GetAsg();
      }
    ADD_FAILURE() << "no picker item " << ACode.toStdString();
    return GetAsg();
  }
  // The cell of a cycle timetable in the row of the day and the column of the period.
  static QString CycleCell(const TAdvStringGrid* asg, const QString& ADay, const QString& APeriod) {
    int col = -1, row = -1;
    for (int c = 0; c < asg->ColCount(); ++c)
      if (asg->Cells(c, 0) == APeriod) col = c;
    for (int r = 0; r < asg->RowCount(); ++r)
      if (asg->Cells(0, r) == ADay) row = r;
    return col < 0 || row < 0 ? QStringLiteral("<none>") : asg->Cells(col, row);
  }
};

// The cycle timetables show the active day's changes on that day unless asked to leave them out.
TEST_F(ScreenEntriesQV, CycleTimetablesShowTheDaysChanges) {
  TAdvStringGrid* asg = Pick(GRTeacherTimetable, "T6");
  EXPECT_EQ(CycleCell(asg, "Mon", "P1"), "9ENG\rR6");  // T6 takes absent T5's lesson
  asg = Pick(GRTeacherTimetable, "T1");
  const int p4 = 4, mon = 1;
  ASSERT_EQ(asg->Cells(p4, 0), "P4");
  EXPECT_EQ(asg->Colors(p4, mon), clRedQV);  // T1's lesson cancelled
  // Ticking "Timetable without changes" shows the cycle as timetabled.
  RegG->fDisplayTeacherTimetableWithoutChanges = true;
  TaskChangeQV(GICorvelleModule);
  asg = Pick(GRTeacherTimetable, "T1");
  EXPECT_NE(asg->Colors(p4, mon), clRedQV);
  EXPECT_EQ(CycleCell(Pick(GRTeacherTimetable, "T6"), "Mon", "P1"), "");
}

}  // namespace

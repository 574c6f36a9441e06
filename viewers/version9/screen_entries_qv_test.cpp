// The viewer's displays reached the way the window reaches them: the task change, then a click in
// the picker or on the header's boxes.
#include <QListView>
#include <gtest/gtest.h>

#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_text_metrics.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/supp_list_form.h"
#include "viewers/version9/format_display_qv.h"
#include "viewers/version9/home_page_form_qv.h"
#include "viewers/version9/select_list_view_items_form.h"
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

// S0003 is moved from 8ENG to 9ENG at P1 only; 9ENG meets again at P4, where S0003's 8SCI is cancelled.
TEST_F(ScreenEntriesQV, AStudentsMoveChangesOnlyItsPeriod) {
  TAdvStringGrid* asg = Pick(GRStudentTimetable, "S0003");
  EXPECT_TRUE(CycleCell(asg, "Mon", "P1").contains("9ENG")) << CycleCell(asg, "Mon", "P1").toStdString();
  const QString p4 = CycleCell(asg, "Mon", "P4");
  EXPECT_TRUE(p4.contains("Cancelled")) << p4.toStdString();
  EXPECT_FALSE(p4.contains("9ENG")) << p4.toStdString();
  EXPECT_EQ(asg->Colors(4, 1), clRedQV);
}

// Today's timetable gives a period two lines of changes; its row shows both whole, with the cell's margins.
TEST_F(ScreenEntriesQV, ARowOfTwoLineChangesShowsBothLines) {
  RegG->fDisplayTeacherTodaysTimetable = true;
  const TAdvStringGrid* asg = Pick(GRTeacherTimetable, "T6");
  ASSERT_EQ(asg->Cells(0, 1), "P1");
  ASSERT_EQ(asg->Cells(asg->ColCount() - 1, 1), "Replaces teacher T5\rRoom reassigned from R5");
  const int line = asg->TextMetrics().LineHeight(asg->Font());
  EXPECT_GE(asg->RowHeights(1), 2 * line + 2 * kCellTextMarginV);
  EXPECT_EQ(asg->RowHeights(3), asg->DefaultRowHeight());  // an empty period keeps one line
}

}  // namespace

namespace {

// The viewer's own window on a copy of the sample folder, started and showing the teacher timetables.
class WindowEntriesQV : public ::testing::Test {
protected:
  void SetUp() override {
    InstallDisplayQV();
    fFolder = TestEnvironment::NewTempFolder();
    for (const char* name : {"TimetableDays.xml", "251220090000_260105_sample.ptf9", "260105_sample.pdof9"})
      ASSERT_TRUE(QFile::copy(SourceTreeFile(QStringLiteral("testdata/viewer9/") + name),
                              QDir(fFolder).filePath(QString::fromUtf8(name))));
    RegG = new TRegG;
    RegG->fDataLocation = fFolder;
    fForm = new THomePageFormQV;
    fForm->FormCreate();
    fForm->FormShow();
    ASSERT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join("\n").toStdString();
  }
  void TearDown() override {
    fForm->FormClose();
    delete fForm;
    delete Project;
    Project = nullptr;
    Responder().Reset();
  }
  // A click on the picker's item of that code, as the list view reports it.
  static void ClickItem(const QString& ACode) {
    auto* view = SelectListViewItemsF->findChild<QListView*>();
    ASSERT_NE(view, nullptr);
    for (int r = 0; r < PickerItems().Count(); ++r)
      if (PickerItems().Item(r).fCode.trimmed() == ACode) {
        emit view->clicked(view->model()->index(r, 0));
        return;
      }
    ADD_FAILURE() << "no picker item " << ACode.toStdString();
  }
  static QString SuppListText() {
    QStringList rows;
    if (const TAdvStringGrid* supp = GetSuppListAsg())
      for (int row = 0; row < supp->RowCount(); ++row) rows << supp->Rows(row).join("|");
    return rows.join("\n");
  }
  QString fFolder;
  THomePageFormQV* fForm = nullptr;
};

// A class list opened and closed in the second form leaves the teacher's supplementary list in place.
TEST_F(WindowEntriesQV, ClosingAClassListKeepsTheSupplementaryList) {
  TaskChangeQV(GRTeacherTimetable);
  ClickItem("T6");
  const QString before = SuppListText();
  ASSERT_TRUE(before.contains("Classes")) << before.toStdString();
  TAdvStringGrid* asg = GetAsg();
  asg->SetCol(1);
  asg->SetRow(1);
  Responder().Answer(mrOk);
  AsgDblClick(1, 1);
  EXPECT_EQ(Project->fTaskQV, GRTeacherTimetable);
  EXPECT_EQ(GetSuppListAsg(), SuppListF->asg);
  EXPECT_EQ(SuppListText(), before);
}

}  // namespace

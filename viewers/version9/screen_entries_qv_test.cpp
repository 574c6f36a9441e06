// The viewer's displays reached the way the window reaches them: the task change, then a click in
// the picker or on the header's boxes.
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <QPixmap>
#include <gtest/gtest.h>

#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/grid/grid_text_metrics.h"
#include "ui/grid/bottom_grid_form.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/supp_list_form.h"
#include "viewers/version9/format_display_qv.h"
#include "viewers/version9/home_page_form_qv.h"
#include "viewers/version9/select_list_view_items_form.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form.h"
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

// S0001 is moved from 7ENG to 8ENG at P1 only; its other lessons of the day stay its own (7SCI at P4).
TEST_F(ScreenEntriesQV, AStudentsMoveChangesOnlyItsPeriod) {
  TAdvStringGrid* asg = Pick(GRStudentTimetable, "S0001");
  EXPECT_TRUE(CycleCell(asg, "Mon", "P1").contains("8ENG")) << CycleCell(asg, "Mon", "P1").toStdString();
  for (const char* period : {"P2", "P3", "P4", "P5", "P6"})
    EXPECT_FALSE(CycleCell(asg, "Mon", period).contains("8ENG")) << period;
  const QString p4 = CycleCell(asg, "Mon", "P4");
  EXPECT_TRUE(p4.contains("7SCI")) << p4.toStdString();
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
  // The teacher's duties and load, in the bottom pane's grid.
  static QString DutiesText() {
    QStringList rows;
    if (const TAdvStringGrid* supp = BottomGridF ? BottomGridF->asgBtm : nullptr)
      for (int row = 0; row < supp->RowCount(); ++row) rows << supp->Rows(row).join("|");
    return rows.join("\n");
  }
  // A key pressed and released on a control as the window system hands it over: true when something took it.
  static bool Press(QWidget* ATarget, int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    const QString text = AKey >= Qt::Key_0 && AKey <= Qt::Key_9 ? QString(QChar(AKey)) : QString();
    QKeyEvent press(QEvent::KeyPress, AKey, AModifiers, text);
    const bool taken = QApplication::sendEvent(ATarget, &press) && press.isAccepted();
    QKeyEvent release(QEvent::KeyRelease, AKey, AModifiers, text);
    QApplication::sendEvent(ATarget, &release);
    return taken;
  }
  QString fFolder;
  THomePageFormQV* fForm = nullptr;
};

// The pane under the grid: a teacher's duties and load with the photo, a student's photo alone, and
// nothing for other tasks; the empty "Supplementary List" pane stays hidden throughout.
TEST_F(WindowEntriesQV, TheBottomPaneShowsDutiesAndPhotos) {
  const QString photos = TestEnvironment::NewTempFolder();
  RegG->fPhotoLocation = photos;
  for (const auto& [code, size] : {std::pair{"T6", QSize(40, 50)}, std::pair{"S0003", QSize(30, 60)}}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QDir(photos).filePath(QString::fromLatin1(code) + ".jpg"), "JPG"));
  }
  struct Case {
    TTaskQV task;
    const char* code;
    bool pane;
    const char* title;
    bool grid;
    QSize photo;
  };
  const Case cases[] = {
      {GRTeacherTimetable, "T6", true, "Timetable Duties and Load", true, {40, 50}},
      {GRStudentTimetable, "S0003", true, "", false, {30, 60}},
      {GRRoomTimetables, "R1", false, "", false, {}},
      {GRTeacherTimetable, "T6", true, "Timetable Duties and Load", true, {40, 50}},
      {GRStudentList, nullptr, false, "", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code ? c.code : "no item");
    TaskChangeQV(c.task);
    if (c.code) ClickItem(QString::fromLatin1(c.code));
    EXPECT_EQ(!BottomGridF->isHidden(), c.pane);
    EXPECT_TRUE(SuppListF->isHidden());
    if (!c.pane) continue;
    EXPECT_EQ(BottomGridF->lblSecondGridTitle->text(), QString::fromLatin1(c.title));
    EXPECT_EQ(!BottomGridF->asgBtmView->isHidden(), c.grid);
    const QPixmap photo = BottomGridF->imgPhoto->pixmap();
    EXPECT_EQ(photo.size(), c.photo);
    if (c.grid) EXPECT_TRUE(DutiesText().contains("Classes")) << DutiesText().toStdString();
  }
  // Today's timetable has no duties list: the pane's grid is emptied, not left with the cycle's.
  RegG->fDisplayTeacherTodaysTimetable = true;
  TaskChangeQV(GRTeacherTimetable);
  ClickItem("T6");
  EXPECT_FALSE(DutiesText().contains("Classes")) << DutiesText().toStdString();
}

// A class list opened and closed in the second form leaves the teacher's supplementary list in place.
TEST_F(WindowEntriesQV, ClosingAClassListKeepsTheSupplementaryList) {
  TaskChangeQV(GRTeacherTimetable);
  ClickItem("T6");
  const QString before = DutiesText();
  ASSERT_TRUE(before.contains("Classes")) << before.toStdString();
  TAdvStringGrid* asg = GetAsg();
  asg->SetCol(1);
  asg->SetRow(1);
  Responder().Answer(mrOk);
  AsgDblClick(1, 1);
  EXPECT_EQ(Project->fTaskQV, GRTeacherTimetable);
  EXPECT_EQ(GetSuppListAsg(), SuppListF->asg);
  EXPECT_EQ(DutiesText(), before);
}

// Alt+1 to Alt+6 open the drop-down of that home-page button and Esc closes it, whichever control of the
// window has the focus; Enter on an entry opens its task.
TEST_F(WindowEntriesQV, TheWindowPreviewsItsKeysForEveryControl) {
  fForm->ClickMenuRespose(nullptr);
  TaskChangeQV(GRTeacherTimetable);
  ClickItem("T6");
  const std::pair<const char*, QWidget*> targets[] = {{"grid", asgF->View()->BodyView()},
                                                      {"duties", BottomGridF->asgBtmView->BodyView()},
                                                      {"tree", TaskTree->tv},
                                                      {"picker", SelectListViewItemsF->lv},
                                                      {"filter", SelectListViewItemsF->edtSearch},
                                                      {"button", fForm->buttons.first()}};
  const int entries[] = {5, 5, 3, 2, 3, 3};
  for (const auto& [name, target] : targets) {
    SCOPED_TRACE(name);
    ASSERT_NE(target, nullptr);
    for (int tag = 1; tag <= 6; ++tag) {
      SCOPED_TRACE(tag);
      EXPECT_TRUE(Press(target, Qt::Key_0 + tag, Qt::AltModifier));
      EXPECT_FALSE(fForm->pnlMenuItems->isHidden());
      EXPECT_EQ(fForm->lastItem, tag);
      EXPECT_EQ(fForm->itemNo, entries[tag - 1]);
      EXPECT_TRUE(Press(target, Qt::Key_Escape));
      EXPECT_TRUE(fForm->pnlMenuItems->isHidden());
    }
  }
  // With no drop-down open, Esc belongs to the control.
  QLineEdit* filter = SelectListViewItemsF->edtSearch;
  filter->setText("T");
  EXPECT_FALSE(Press(filter, Qt::Key_Escape));
  ASSERT_TRUE(Press(asgF->View()->BodyView(), Qt::Key_3, Qt::AltModifier));
  auto* first = fForm->pnlMenuItems->findChild<QPushButton*>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Press(first, Qt::Key_Return));
  EXPECT_EQ(Project->fTaskQV, GRTeachersFree);
  EXPECT_TRUE(fForm->pnlMenuItems->isHidden());
}

// The task tree's highlight follows each task change, whichever way it is made.
TEST_F(WindowEntriesQV, TheTreeHighlightFollowsEveryTaskChange) {
  QAction* previous = nullptr;
  QAction* treeShown = nullptr;
  for (QAction* item : fForm->menuBar()->findChildren<QAction*>()) {
    if (item->text() == "Previous Task") previous = item;
    if (item->text() == "Show Task Tree Pane") treeShown = item;
  }
  ASSERT_TRUE(previous && treeShown);
  EXPECT_EQ(previous->shortcut(), QKeySequence(Qt::Key_F3));
  const auto tab = [this](const char* AName) {
    return [this, AName] {
      for (int i = 0; i < fForm->tcQV->count(); ++i)
        if (fForm->tcQV->tabText(i) == AName) return fForm->tcQV->setCurrentIndex(i);
      ADD_FAILURE() << "no tab " << AName;
    };
  };
  const auto menu = [this](int ATag) {
    return [this, ATag] {
      ASSERT_TRUE(Press(asgF->View()->BodyView(), Qt::Key_0 + ATag, Qt::AltModifier));
      Press(fForm->pnlMenuItems->findChild<QPushButton*>(), Qt::Key_Return);
    };
  };
  const struct {
    const char* step;
    std::function<void()> act;
    TTaskQV task;
    const char* node;  // the tree's highlight; none while the tree is hidden
  } steps[] = {
      {"the drop-down", menu(1), GRTeacherTimetable, "Teacher Timetables"},
      {"a bottom tab", tab("Emergency Teacher Timetables"), GREmergencyTeacherTimetable,
       "Emergency Teacher Timetables"},
      {"another tab", tab("Room Timetables"), GRRoomTimetables, "Room Timetables"},
      {"the previous task", [previous] { previous->trigger(); }, GREmergencyTeacherTimetable,
       "Emergency Teacher Timetables"},
      {"the drop-down of another group", menu(3), GRTeachersFree, "Free Teachers"},
      {"a tab of that group", tab("Free Rooms"), GRRoomsFree, "Free Rooms"},
      {"the previous task again", [previous] { previous->trigger(); }, GRTeachersFree, "Free Teachers"},
      {"a tab while the tree is hidden", [&] { treeShown->setChecked(false); tab("Free Students")(); },
       GRStudentsFree, nullptr},
      {"the tree shown again", [&] { treeShown->setChecked(true); }, GRStudentsFree, "Free Students"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    EXPECT_EQ(Project->fTaskQV, s.task);
    EXPECT_EQ(TaskTree->isHidden(), !s.node);
    if (!s.node) continue;
    const QTreeWidgetItem* node = TaskTree->tv->currentItem();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0).toStdString(), s.node);
  }
}

}  // namespace

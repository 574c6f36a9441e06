/*
 * Exercises the picker's logic against a sample day, mostly by calling the routines directly and
 * reading back the model, the controls and the current record numbers. Each test enters a task,
 * acts on the list, and then compares captions, codes or grid rows with values worked out
 * separately. The model, controls and checked codes live as long as the program, so tests that
 * switch check boxes or colours put them back. Two tests at the end build the real pane to cover
 * key events and layout.
 */
#include "viewers/version9/select_list_view_items_unit.h"

#include <QLineEdit>
#include <QListView>
#include <QComboBox>
#include <QCoreApplication>
#include <QStyleOptionComboBox>
#include <QKeyEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/base_lists.h"
#include "daily/lists/cycle_timetables_do.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "viewers/version9/select_list_view_items_form.h"
#include "viewers/version9/viewer_sample_day_fixture_test.h"

namespace {

class PickerQV : public TViewerSampleDayTest {
public:
  // The flag is set after the base set-up, so that nothing done there can overwrite it.
  void SetUp() override {
    TViewerSampleDayTest::SetUp();
    RegG->fFirstListItemActive = true;
  }
  // Saves the task being left before Task switches to the new one, since afterwards it could no
  // longer be read. The filler is skipped when the list is reused, which is what lets a re-entered
  // free list keep its filtered rows.
  static void Enter(TTaskQV ATask) {
    Project->fTaskQVPrevious = Project->fTaskQV;
    Task(ATask);
    InitialListItemsForm();
    if (!FindIfTaskReusesListViews()) FillListViewItems();
  }
  // The key goes first because it decides whether the text change counts as a deletion. The
  // default is a letter key, so a plain call counts as typing forward whatever the text is.
  static void Type(const QString& AText, int AKey = Qt::Key_A) {
    edtSearchKeyDown(AKey);
    edtSearchChange(AText);
  }
  // Reads through IsChecked, so while check boxes are off an item nobody has set is returned as
  // well.
  static QStringList Checked() {
    QStringList codes;
    for (int row = 0; row < PickerItems().Count(); ++row)
      if (PickerItems().IsChecked(row)) codes << PickerItems().Item(row).fCode;
    return codes;
  }
  // The captions of the full list that contain the text, in any case.
  static QStringList Matching(const QStringList& AAll, const QString& AText) {
    QStringList captions;
    for (const QString& caption : AAll)
      if (caption.toUpper().contains(AText.toUpper())) captions << caption;
    return captions;
  }
};

// The three items added before Clear must leave nothing behind: the rows used later, 0 and 1, are
// those of the second pair of calls.
TEST_F(PickerQV, ModelReadsChecksAsTheListViewDoes) {
  TPickerItemsModel& lv = PickerItems();
  lv.Add("a", " A ", clBlack, false);
  lv.Add("b", "B", clGreenQV, true);
  lv.Add("c", "C", clBlack, false);
  lv.Clear();
  // The padded code checks that Add trims the key, which the lookups by code depend on.
  const int a = lv.Add("a", " A ", clBlack, false);
  lv.Add("b", "B", clGreenQV, true);
  EXPECT_EQ(lv.Item(a).fCode, "A");
  // Without check boxes: no check role, and an item reads checked unless explicitly unchecked.
  EXPECT_FALSE(lv.data(lv.index(1), Qt::CheckStateRole).isValid());
  // Add was given false here, which counts as an explicit uncheck, so the item reads unchecked
  // even without check boxes.
  EXPECT_FALSE(lv.IsChecked(0));
  EXPECT_TRUE(lv.IsChecked(1));
  lv.SetCheckBoxes(true);
  EXPECT_EQ(lv.data(lv.index(1), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_TRUE(lv.setData(lv.index(0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(lv.IsChecked(0));
  EXPECT_TRUE(lv.flags(lv.index(0)) & Qt::ItemIsUserCheckable);
  // Alternate rows shaded; a coloured item stands on its colour in black text (pale green text on white
  // cannot be read), unless the task's colours mean nothing.
  lv.Add("d", "D", clBlack, false);
  // Row 2 is even and has no colour, so it stays white; row 1 is odd and turns grey once colours
  // are off.
  EXPECT_EQ(lv.data(lv.index(2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
  EXPECT_EQ(lv.data(lv.index(1), Qt::BackgroundRole).value<QColor>(), QColor(166, 255, 166));
  EXPECT_EQ(lv.data(lv.index(1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
  // An item without a colour returns an invalid value, which leaves the text colour to the view.
  EXPECT_FALSE(lv.data(lv.index(0), Qt::ForegroundRole).isValid());
  lv.SetPaintColours(false);
  EXPECT_EQ(lv.data(lv.index(1), Qt::BackgroundRole).value<QColor>(), QColor(245, 245, 245));
  EXPECT_FALSE(lv.data(lv.index(1), Qt::ForegroundRole).isValid());
  // The model outlives this test, so both switches go back to their starting values.
  lv.SetPaintColours(true);
  lv.SetCheckBoxes(false);
}

// After "r 13" only one row is left, so going back to "r 1" cannot work by filtering what is
// shown. The deletion key has to make the list refill before the shorter text is applied.
TEST_F(PickerQV, FilterNarrowsAndBackspaceRefillsFirst) {
  Enter(GRStudentTimetable);
  const QStringList all = Captions();
  Type("r 1");
  EXPECT_EQ(Captions(), Matching(all, "r 1"));
  EXPECT_LT(Captions().size(), all.size());
  Type("R 13");
  EXPECT_EQ(Captions(), Matching(all, "r 13"));
  EXPECT_EQ(Captions().size(), 1);
  EXPECT_TRUE(PickerControls().fClearFilterVisible);
  Type("r 1", Qt::Key_Backspace);
  EXPECT_EQ(Captions(), Matching(all, "r 1"));
  btnClearFilterClick();
  EXPECT_EQ(Captions(), all);
  EXPECT_FALSE(PickerControls().fClearFilterVisible);
  EXPECT_TRUE(PickerControls().fSearchText.isEmpty());
}

TEST_F(PickerQV, ArrowKeysMoveTheCurrentItemWithinTheList) {
  Enter(GRTeacherTimetable);
  TPickerItemsModel& lv = PickerItems();
  ASSERT_GT(lv.Count(), 2);
  // Both ends are tried: Up on the first row and Down on the last must leave the selection alone,
  // and at the last row the current teacher number too.
  lv.SetSelected(0);
  lvKeyDown(Qt::Key_Up);
  EXPECT_EQ(lv.Selected(), 0);
  lvKeyDown(Qt::Key_Down);
  EXPECT_EQ(lv.Selected(), 1);
  // GetTheNumber counts from 1 and the list from 0, hence the minus one.
  EXPECT_EQ(TeacherList()->Items(GetTheNumber(lnTeacherQV) - 1)->fCode.trimmed(), lv.Item(1).fCode);
  lv.SetSelected(lv.Count() - 1);
  const int number = GetTheNumber(lnTeacherQV);
  lvKeyDown(Qt::Key_Down);
  EXPECT_EQ(lv.Selected(), lv.Count() - 1);
  EXPECT_EQ(GetTheNumber(lnTeacherQV), number);
}

// The list shows no check boxes, so a click shows the clicked item whatever check the filler gave it.
TEST_F(PickerQV, AClickMakesTheClickedItemCurrentInEveryTask) {
  StartDay();
  const struct {
    TTaskQV task;
    TListNumber number;
  } cases[] = {{GRTeacherTimetable, lnTeacherQV}, {GRTeacherClassLists, lnTeacherQV},
               {GRRoomClassLists, lnRoomQV},      {GRStudentTimetable, lnStudentQV},
               {GRClassLists, lnClassNameQV},     {GRRollClassClassLists, lnRollClassQV}};
  for (const auto& c : cases) {
    Enter(c.task);
    TPickerItemsModel& lv = PickerItems();
    ASSERT_GT(lv.Count(), 1) << int(c.task);
    const int row = 1;  // not the first, and taught (the sample's last class name, 9HIS, has no class yet)
    lv.SetSelected(row);
    // lvClick takes no row; it works on the selection made just before.
    lvClick();
    const TBaseNameList* list = BaseList(c.number);
    ASSERT_NE(list, nullptr) << int(c.task);
    // Compared by code and not by position, as the picker's rows need not follow the order of the
    // underlying list.
    EXPECT_EQ(list->Items(GetTheNumber(c.number) - 1)->fCode.trimmed(), lv.Item(row).fCode) << int(c.task);
    EXPECT_GT(GetAsg()->RowCount(), 1) << int(c.task) << ": the display was cleared";
  }
}

TEST_F(PickerQV, SortOffRestoresTheFillersOrderAndTicks) {
  Enter(GRStudentTimetable);
  const QStringList original = Captions();
  // The code is noted before sorting, because the item may leave row 1 and must be back there at
  // the end.
  const QString ticked = PickerItems().Item(1).fCode;
  slMain() = {ticked};
  SortUpdate(true);
  QStringList sorted = original;
  // Mirrors the model's stable, caseless order, so items with equal captions are expected in the
  // filler's order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(Captions(), sorted);
  EXPECT_TRUE(GetSort(lsStudentQV));
  SortUpdate(false);
  EXPECT_EQ(Captions(), original);
  EXPECT_FALSE(GetSort(lsStudentQV));
  EXPECT_TRUE(PickerItems().IsChecked(1));
  EXPECT_EQ(PickerItems().Item(1).fCode, ticked);
  // Left on, this flag would make the picker ignore later item events.
  EXPECT_FALSE(initializeList);
}

TEST_F(PickerQV, NameFormatChoiceRecaptionsTheList) {
  Enter(GRTeacherTimetable);
  EXPECT_EQ(PickerControls().fNameFormats.size(), 5);
  cbNameFormatClick(4);
  // Without this an empty list would pass the loop unchecked. Format 4 is the last of the five and
  // shows the bare code as caption.
  ASSERT_GT(PickerItems().Count(), 0);
  for (int row = 0; row < PickerItems().Count(); ++row)
    EXPECT_EQ(PickerItems().Item(row).fCaption, PickerItems().Item(row).fCode);
  EXPECT_EQ(PickerControls().fNameFormatIndex, 4);
  Enter(GRRoomTimetables);
  EXPECT_EQ(PickerControls().fNameFormats, (QStringList{"Code", "Name", "Name / Code"}));
}

TEST_F(PickerQV, WidthNeverBelowTheMinimum) {
  Enter(GRRoomTimetables);
  EXPECT_GE(PickerControls().fWidth, 220);
  // Even at two pixels a letter this text needs 400, so the width must come from the text and not
  // from the floor of 220.
  maxItemText = QString(200, 'W');
  UpdateFormWidth();
  EXPECT_GT(PickerControls().fWidth, 220);
}

TEST_F(PickerQV, FreeListReenteredFromItselfKeepsListAndFilter) {
  Enter(GRTeachersFree);
  Type(PickerItems().Item(1).fCaption);
  const QStringList kept = Captions();
  // The filter must have dropped something, or a refilled list could not be told from a kept one.
  ASSERT_LT(kept.size(), DayList()->Count());
  Enter(GRTeachersFree);
  EXPECT_EQ(Captions(), kept);
  EXPECT_EQ(PickerControls().fSearchText, kept.first());
  // Moving to a different free list refills it in full, one item for each day.
  Enter(GRStudentsFree);
  EXPECT_EQ(PickerItems().Count(), DayList()->Count());
}

TEST_F(PickerQV, ChangeBoxesByTaskAndActiveDate) {
  struct Case {
    TTaskQV task;
    const char* caption;
  } cases[] = {{GRTeacherClassLists, "Show teachers with changes"}, {GRStudentList, "Show students with changes"},
               {GRRoomTimetables, "Show rooms with changes"},        {GRClassLists, "Show classes with changes"},
               {GRRollClassClassLists, "Show roll classes with changes"}, {GRRollClassTimetable, ""}};
  // Runs before StartDay, so the caption is set by task alone while the panel stays hidden.
  for (const Case& c : cases) {
    Task(c.task);
    InitialCheckBoxes();
    EXPECT_EQ(PickerControls().fSelChangesCaption.toStdString(), c.caption);
    EXPECT_FALSE(PickerControls().fSelChangesPanelVisible) << "no active date";
  }
  StartDay();
  Task(GRClassLists);
  InitialCheckBoxes();
  EXPECT_TRUE(PickerControls().fSelChangesPanelVisible);
  // This task has no caption for the box, so the panel stays hidden even with an active date.
  Task(GRRollClassTimetable);
  InitialCheckBoxes();
  EXPECT_FALSE(PickerControls().fSelChangesPanelVisible);
  Task(GRViewFiles);
  InitialListItemsForm();
  EXPECT_FALSE(PickerControls().fSearchVisible);
  EXPECT_FALSE(PickerControls().fSettingsVisible);
  EXPECT_FALSE(PickerControls().fSelectLabelVisible);
}

TEST_F(PickerQV, ChangesBoxKeepsOnlyTheGreenItems) {
  auto* moved = static_cast<TStudentTD*>(StudentList()->Items(4));
  MoveStudent(moved, nullptr, nullptr, PeriodList()->Item(0));
  Enter(GRStudentTimetable);
  chkSelChangesClick(true);
  EXPECT_EQ(PickerItems().Count(), StudentList()->Count()) << "no active date: the box does nothing";
  FreeListViewStringLists();
  StartDay();
  Enter(GRStudentTimetable);
  chkSelChangesClick(true);
  EXPECT_EQ(Checked(), QStringList{moved->fCode.trimmed()});
  // The count shows that the other students were removed from the list and not merely unchecked.
  EXPECT_EQ(PickerItems().Count(), 1);
  EXPECT_FALSE(PickerControls().fSelectAllEnabled);
  chkSelChangesClick(false);
  EXPECT_EQ(PickerItems().Count(), StudentList()->Count());
  EXPECT_TRUE(PickerControls().fSelectAllEnabled);
}

TEST_F(PickerQV, UncheckingFallsBackToTheNearestCheckedItem) {
  Enter(GRRoomClassLists);
  TPickerItemsModel& lv = PickerItems();
  lv.SetCheckBoxes(true);
  for (int row : {0, 2}) {
    // SetChecked changes the item and lvItemChecked reports it, a step the test takes in the
    // widget's place. Rows 0 and 2 are checked in turn, so row 2 becomes current; unchecking it
    // falls back to row 0.
    lv.SetChecked(row, true);
    lvItemChecked(row);
  }
  EXPECT_EQ(slMain(), (QStringList{lv.Item(0).fCode, lv.Item(2).fCode}));
  EXPECT_EQ(GetTheNumber(lnRoomQV), RoomList()->IndexFromCode(lv.Item(2).fCode) + 1);
  lv.SetChecked(2, false);
  lvItemChecked(2);
  EXPECT_EQ(lv.Selected(), 0);
  EXPECT_EQ(GetTheNumber(lnRoomQV), RoomList()->IndexFromCode(lv.Item(0).fCode) + 1);
  lv.SetChecked(0, false);
  lvItemChecked(0);
  EXPECT_TRUE(slMain().isEmpty());
  EXPECT_EQ(MainAsg()->RowCount(), 1);  // nothing selected: the grid is cleared
  lv.SetCheckBoxes(false);
}

// sendEvent delivers at once and does not take ownership, so the event can live on the stack.
// AText is what a line edit inserts, so Backspace passes an empty string.
void Press(QWidget* AWidget, int AKey, const QString& AText) {
  QKeyEvent press(QEvent::KeyPress, AKey, Qt::NoModifier, AText);
  QCoreApplication::sendEvent(AWidget, &press);
}

TEST_F(PickerQV, PaneTypingFiltersItsList) {
  TSelectListViewItemsF pane;
  Enter(GRStudentTimetable);
  const QStringList all = Captions();
  Press(pane.edtSearch, Qt::Key_2, "2");
  Press(pane.edtSearch, Qt::Key_7, "7");
  EXPECT_EQ(pane.lv->model()->rowCount(), Matching(all, "27").size());
  // The pane is never shown in this test, so isVisible would be false; isVisibleTo tells whether
  // the button would appear with its parent.
  EXPECT_TRUE(pane.btnClearFilter->isVisibleTo(&pane));
  Press(pane.edtSearch, Qt::Key_Backspace, QString());
  EXPECT_EQ(pane.lv->model()->rowCount(), Matching(all, "2").size());
  // Makes sure that deleting a character had to bring rows back; with equal counts the check above
  // would prove nothing.
  EXPECT_LT(Matching(all, "27").size(), Matching(all, "2").size());
}

TEST_F(PickerQV, PaneShowsTheLongestNameFormatWhole) {
  TSelectListViewItemsF pane;
  Enter(GRTeacherTimetable);
  pane.Refresh();
  pane.show();
  // Lets the pending layout run, so that the box has its final size when measured.
  QCoreApplication::processEvents();
  QComboBox* box = pane.cbNameFormat;
  for (int k = 0; k < box->count(); ++k) {
    box->setCurrentIndex(k);
    QStyleOptionComboBox option;
    // initFrom copies only general widget state such as size and font, so the current text is set
    // by hand.
    option.initFrom(box);
    option.currentText = box->currentText();
    // The edit field leaves out the frame and the arrow, so this is the room the text really has.
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->currentText()), field.width()) << box->currentText().toStdString();
  }
}

}  // namespace

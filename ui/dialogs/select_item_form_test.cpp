/*
 * Drives the item pane together with the header label and the View menu actions, on a home page
 * built by the fixture. Most tests call ShowSelectItem to bring the pane up, act on it through its
 * widgets or the free functions, then compare the pane's text, the header label and the current
 * item's number, which have to agree. Project, HeaderF, HomePageF, RegT and the model lists are
 * globals shared with the code under test, so the tests rely on the fixture for their starting
 * state.
 */
#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "core/the_number.h"
#include "platform/secret_store.h"
#include "ui/frame/header_form.h"
#include "shell/home_page_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "ui/frame/task_change.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/band_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/roll_class_home_page_fixture_test.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form.h"

namespace {

// The home page with a timetable of three roll classes, on a task that shows one roll class at a time.
class SelectItemPane : public RollClassHomePage {
protected:
  void TearDown() override {
    // Frees the picker that "Select Item" may have opened before the base class takes the home
    // page down, so that it does not carry over into the next test.
    FreeNamePickF();
    RollClassHomePage::TearDown();
  }
  // Item numbers count from 1: 7A is 1, 7B is 2 and 8A is 3.
  static int Current() { return GetTheNumber(lnRollClassTD); }
  static TSelectItemF* Pane() { return GetSelect(); }
};

TEST_F(SelectItemPane, TasksNameTheirListKinds) {
  // The two answers are independent: TITeachersCompareFiles has the list kind ltTeacherTD and
  // still shows no pane, while TIDayNames has neither.
  struct {
    TTaskTD task;
    bool shows;
    TListType kind;
  } const cases[] = {
      {TIClassInformation, true, ltRollClassTD}, {TPTeacherAllocations, true, ltTeacherTD},
      {TRMasterTimetables, true, ltDayTD},       {TIStudentsToBands, true, ltBandSetTD},
      {TIDayNames, false, ltNil},                {TITeachersCompareFiles, false, ltTeacherTD},
  };
  for (const auto& c : cases) {
    // The field is set directly, without TaskChangeTD, so just the two lookups are tested and not
    // what a change of task does to the page.
    Project->fTaskTD = c.task;
    EXPECT_EQ(FindIfShowSelectItem(), c.shows) << int(c.task);
    EXPECT_EQ(SelectListTypeFromTask(), c.kind) << int(c.task);
  }
}

TEST_F(SelectItemPane, ShowingFillsTheEntriesAndNamesTheCurrentItem) {
  ASSERT_TRUE(ShowSelectItem(ltRollClassTD, true));
  // isHidden reads the pane's own state; isVisible would also be false whenever a parent window is
  // not on screen.
  EXPECT_FALSE(Pane()->isHidden());
  EXPECT_EQ(Pane()->Entries(), QStringList({"7A", "7B", "8A"}));
  EXPECT_EQ(Pane()->windowTitle(), "Select Roll Class (3 available)");
  // The pane is as narrow as its entries: its caption wraps there, and shows whole as its tooltip.
  EXPECT_TRUE(Pane()->lblCaption->wordWrap());
  EXPECT_EQ(Pane()->lblCaption->toolTip(), "Select Roll Class (3 available)");
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Pane()->Text(), "7A");
  // A null label has to stop the test here, because the next line dereferences it.
  ASSERT_TRUE(HeaderF->lblSelectedItem);
  EXPECT_EQ(HeaderF->lblSelectedItem->text(), "Roll Class: 7A  ");

  // Choosing an entry makes it the current item.
  Pane()->SetText("8A");
  // SetText stands in for the user's pick; this call carries it on to the current number, here
  // from 1 to 3, and to the header.
  RespondToComboClick();
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(HeaderF->lblSelectedItem->text(), "Roll Class: 8A  ");
}

TEST_F(SelectItemPane, NavigationStopsAtTheEnds) {
  ASSERT_TRUE(ShowSelectItem(ltRollClassTD, true));
  // The first item is current, so a step back stays at 1 and does not wrap round to 3.
  SelectPreviousItem();
  EXPECT_EQ(Current(), 1);
  SelectNextItem();
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(Pane()->Text(), "7B");
  SelectLastItem();
  EXPECT_EQ(Current(), 3);
  // The same holds at the other end: from 3 a step forward gives neither 4 nor 1.
  SelectNextItem();
  EXPECT_EQ(Current(), 3);
}

// The View menu's "Select Item" picks by name; a cancel, a blank OK or a name of no roll class keeps
// the current one.
TEST_F(SelectItemPane, SelectItemPicksTheItemByName) {
  ASSERT_TRUE(ShowSelectItem(ltRollClassTD, true));
  QAction* select = nullptr;
  // The action is found by its caption, so renaming the menu item makes the assertion below fail.
  for (QAction* action : HomePageF->findChildren<QAction*>())
    if (action->text() == "Select Item") select = action;
  ASSERT_TRUE(select);
  // The reply is queued before the trigger, because the picker asks for it while the action is
  // still being handled. The lambda copies both arguments, so the reply does not depend on the
  // caller's variables.
  const auto pick = [select](const QString& AText, int AResult) {
    Responder().AnswerWith([AText, AResult](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      // A name on the list is chosen by its index; one that is not, such as "9Z", gives -1 and is
      // typed into the box instead.
      const int index = int(form.Entries().indexOf(AText));
      if (index >= 0)
        form.cbNamePickClick(index);
      else
        form.cbNamePick->setEditText(AText);
      return TModalReply{AResult, false, {}};
    });
    select->trigger();
  };
  pick("8A", mrOk);
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(Pane()->Text(), "8A");
  EXPECT_EQ(HeaderF->lblSelectedItem->text(), "Roll Class: 8A  ");
  // 8A is current before these cases. 7B is a valid name, so it must be the cancel that keeps 8A
  // there.
  struct {
    QString text;
    int result;
  } const keeps[] = {{"7B", mrCancel}, {"", mrOk}, {"9Z", mrOk}};
  for (const auto& c : keeps) {
    pick(c.text, c.result);
    EXPECT_EQ(Current(), 3) << c.text.toStdString();
    EXPECT_EQ(HeaderF->lblSelectedItem->text(), "Roll Class: 8A  ") << c.text.toStdString();
  }
}

TEST_F(SelectItemPane, TheFilterNarrowsAndRefillsWhenShortened) {
  ASSERT_TRUE(ShowSelectItem(ltRollClassTD, true));
  const auto type = [](const QString& text) {
    Pane()->edtSearch->setText(text);
    // The change handler is called outright, so the entries returned belong to the text just set.
    Pane()->edtSearchChange();
    return Pane()->Entries();
  };
  EXPECT_EQ(type("a"), QStringList({"7A", "8A"}));  // any case
  EXPECT_EQ(type("a9"), QStringList());
  // The list is empty after "a9", so finding 7A and 7B again takes a search of the full list, not
  // of the entries left by the last filter.
  EXPECT_EQ(type("7"), QStringList({"7A", "7B"}));
  EXPECT_EQ(type(""), QStringList({"7A", "7B", "8A"}));
}

TEST_F(SelectItemPane, EqualNamesSwitchTheFormatToNameAndCode) {
  // The new class shares its name with 7A, so a list by name alone would show two entries that
  // cannot be told apart.
  AddRollClass("9A", "Year 7A");
  ASSERT_TRUE(ShowSelectItem(ltRollClassTD, true));
  Responder().Answer(mrOk);
  // Index 1 is the format the message refuses; the handler moves the box on to 2, and 2 is also
  // what the dictionary keeps for this list.
  Pane()->cbNameFormat->setCurrentIndex(1);
  Pane()->cbNameFormatChange();
  EXPECT_EQ(Responder().LastText(),
            "There are duplicate names in the list of selected items. The list can only show Code or Name/Code.");
  EXPECT_EQ(Pane()->cbNameFormat->currentIndex(), 2);
  EXPECT_EQ(Pane()->Entries().first(), "Year 7A / 7A");
  EXPECT_EQ(ListNameFormatDictionary->value(lfRollClassTD), 2);
}

TEST_F(SelectItemPane, SwitchedOffThePaneStaysHiddenAndTheLabelRemains) {
  SelectItemShowPane(false);
  EXPECT_FALSE(RegCore->fSelectItemShow);
  // The result speaks for the pane alone: it is false here although the label is present.
  EXPECT_FALSE(ShowSelectItem(ltRollClassTD, true));
  EXPECT_TRUE(Pane()->isHidden());
  EXPECT_TRUE(HeaderF->lblSelectedItem);
  SelectItemShowPane(true);
  EXPECT_FALSE(Pane()->isHidden());
  EXPECT_EQ(Pane()->Entries().size(), 3);

  // A task outside the table removes the label.
  ASSERT_TRUE(TaskChangeTD(TIDayNames));
  EXPECT_TRUE(Pane()->isHidden());
  // The pane is switched on again by now, so this refusal comes from the task.
  EXPECT_FALSE(ShowSelectItem(ltRollClassTD, true));
  EXPECT_FALSE(HeaderF->lblSelectedItem);
}

TEST_F(SelectItemPane, ABandSetChoiceNamesTheBandInTheHeader) {
  auto* band = new TBandTD("1", QString(), 1);
  BandTDList->Add(band);
  for (int set = 1; set <= 2; ++set) band->_ListBandSets.Add(new TBandSetTD(band, set));
  ASSERT_TRUE(TaskChangeTD(TIStudentsToBands));
  // "Select from" starts with the sets that have unassigned students: none without students.
  ShowSelectItem(ltBandSetTD, true);
  EXPECT_TRUE(Pane()->Entries().isEmpty());
  // The setting is read when the pane is filled, so ShowSelectItem has to run again before the
  // sets appear.
  RegT->fcbTIStudentsInBand = 1;  // all sets
  ASSERT_TRUE(ShowSelectItem(ltBandSetTD, true));
  EXPECT_EQ(Pane()->Entries(), QStringList({"Band 1, Set 1", "Band 1, Set 2"}));
  EXPECT_EQ(Pane()->Text(), "Band 1, Set 1");
  Pane()->SetText("Band 1, Set 2");
  RespondToComboClick();
  EXPECT_EQ(HeaderF->lblSelectedItem->text(), "Band: Band 1, Set 2  ");
  // The next refill keeps the choice.
  FillComboBox(true);
  EXPECT_EQ(Pane()->Text(), "Band 1, Set 2");
}

TEST_F(SelectItemPane, FileInspectionListsTables) {
  ShowSelectItemFileDataView();
  // One pane serves both listings; the global FileView is set by the first call and cleared by the
  // second.
  EXPECT_TRUE(FileView);
  EXPECT_EQ(Pane()->windowTitle(), "Tables");
  EXPECT_EQ(Pane()->Entries().size(), 25);
  EXPECT_EQ(Pane()->Text(), "Settings");
  EXPECT_TRUE(Pane()->cbNameFormat->isHidden());
  ShowSelectItemRequirements();
  EXPECT_FALSE(FileView);
  EXPECT_EQ(Pane()->Entries().last(), "Constraint Report");
  // Docked at the left of the grid in the home page's display row, not left at the window's corner.
  auto* row = qobject_cast<QSplitter*>(asgF->parentWidget());
  ASSERT_TRUE(row);
  EXPECT_EQ(row->indexOf(Pane()), row->indexOf(asgF) - 1);
  EXPECT_EQ(TimetableDataTables(DOM).size(), 28);
}

TEST_F(SelectItemPane, TheViewMenuItemsFollowThePane) {
  MenuItemsEnabledHomePage();
  EXPECT_TRUE(HomePageF->findChild<QMenu*>() != nullptr);
  // Both flags start at the opposite of what is expected, so an action that is not found fails the
  // test.
  bool selectEnabled = false, findItemEnabled = true;
  for (QAction* action : HomePageF->findChildren<QAction*>()) {
    if (action->text() == "Next Item") selectEnabled = action->isEnabled();
    if (action->text() == "Find Item ...") findItemEnabled = action->isEnabled();
  }
  EXPECT_TRUE(selectEnabled);
  EXPECT_FALSE(findItemEnabled);
}

}  // namespace

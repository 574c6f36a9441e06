/*
 * Keeps the list of selectable items, the current item of the data objects and the display in
 * step. The project's select type decides which data object fills the list and which name options
 * apply. A choice made by text or by stepping is turned into a number in the matching data object,
 * and the display is then refreshed from it. The list lives in the select item pane, or in a plain
 * in-memory list while there is no pane, so most of the code need not care which it is.
 */
#include "viewers/version81/ui/item_navigation.h"

#include <QAction>
#include <QMainWindow>

#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_helpers.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/header_buttons.h"
#include "viewers/version81/ui/header_content.h"
#include "viewers/version81/ui/header_strip.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/select_item_pane.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

using S = TSelectType;
using T = TTaskQV;

// The starting options: full names on, sorting off. The flags are held per kind, so changing one
// kind leaves the others alone.
struct TSelectOptions {
  bool fullTeachers = true, fullRooms = true, fullClassNames = true, fullStudents = true, fullDays = true;
  bool sortTeachers = false, sortRooms = false, sortStudents = false;
};

TSelectOptions gOptions;
bool gMute = false;
QRect gFloating;  // where the pane floated before it was docked

// With no project the kind is SelectNil, which sends the switches below to their default branch.
S Kind() { return Prjct ? Prjct->SelectType() : S::SelectNil; }

// Null means that the kind has no such choice, as for SelectRCG, SelectCAG and SelectBlltnG;
// FullNamesForSelectType then answers true.
bool* FullNamesFlag(S kind) {
  switch (kind) {
    case S::SelectTchrG: return &gOptions.fullTeachers;
    case S::SelectRmG: return &gOptions.fullRooms;
    case S::SelectClssNmG: return &gOptions.fullClassNames;
    case S::SelectStdntG: return &gOptions.fullStudents;
    case S::SelectDyG: return &gOptions.fullDays;
    default: return nullptr;
  }
}

// Just these three kinds can be sorted. For the others the null result means unsorted, and it also
// hides the sort entry in the pane's menu through KindHasSort.
bool* SortFlag(S kind) {
  switch (kind) {
    case S::SelectTchrG: return &gOptions.sortTeachers;
    case S::SelectRmG: return &gOptions.sortRooms;
    case S::SelectStdntG: return &gOptions.sortStudents;
    default: return nullptr;
  }
}

// One shared list that stands in while the pane does not exist, so that callers can take a
// reference without a null check.
TStringItemList& NoList() {
  static TStringItemList none;
  return none;
}

bool KindHasSort(S kind) { return SortFlag(kind) != nullptr; }

void SetItemCheck(QAction* action, bool checked) {
  const bool mute = gMute;
  gMute = true;
  action->setChecked(checked);
  gMute = mute;
}

}  // namespace

// The cast gives both branches of the conditional the common base type, which they need to yield
// one reference.
TItemList& SelectItemList() { return ASelectItemF ? static_cast<TItemList&>(*ASelectItemF->cbFind) : NoList(); }

// With a pane this is the text in its edit field, which can be something typed and not a chosen
// entry.
QString SelectItemListText() { return ASelectItemF ? ASelectItemF->cbFind->EditText() : NoList().Text(); }

void InitSelectOptions() { gOptions = TSelectOptions(); }

// Stores all four flags before the single refill. The student flag is not among them and keeps its
// value.
void SetFullNameOptions(bool teachers, bool rooms, bool days, bool classNames) {
  gOptions.fullTeachers = teachers;
  gOptions.fullRooms = rooms;
  gOptions.fullDays = days;
  gOptions.fullClassNames = classNames;
  FillSelectItemList(true);
}

void SetFullNamesForSelectType(bool flag) {
  if (bool* full = FullNamesFlag(Kind())) *full = flag;
  FillSelectItemList(true);
}

bool FullNamesForSelectType() {
  const bool* full = FullNamesFlag(Kind());
  return full ? *full : true;
}

bool SortForSelectType() {
  const bool* sort = SortFlag(Kind());
  return sort ? *sort : false;
}

void SetSortForSelectType(bool flag) {
  if (bool* sort = SortFlag(Kind())) *sort = flag;
  FillSelectItemList(true);
  // The tick is read back through SortForSelectType, so it stays off for a kind that cannot be
  // sorted, even if flag is true.
  if (ASelectItemF) SetItemCheck(ASelectItemF->pmSelectItemSort, SortForSelectType());
}

// Rebuilds the list for the current kind; a kind without a data object gets an empty list. The
// caption and width are updated after filling, since the caption includes the entry count.
void FillSelectItemList(bool selectCurrent) {
  TItemList& list = SelectItemList();
  // Set before filling, so that the names go into a list that already has the right sort mode.
  list.SetSorted(SortForSelectType());
  const bool full = FullNamesForSelectType();
  switch (Kind()) {
    case S::SelectTchrG: TchrG->FillComboWithNames(list, full); break;
    case S::SelectRmG: RmG->FillComboWithNames(list, full); break;
    case S::SelectRCG: RCG->FillComboWithNames(list, full); break;
    case S::SelectClssNmG: ClssNmG->FillComboWithNames(list, full); break;
    case S::SelectStdntG: StdntG->FillComboWithNames(list, full); break;
    case S::SelectCAG: CAG->FillComboWithNames(list, full); break;
    case S::SelectBlltnG: BlltnG->FillComboWithNames(list); break;
    case S::SelectDyG: DyG->FillComboWithNames(list, full); break;
    default: list.Clear(); break;
  }
  if (ASelectItemF) {
    ASelectItemF->setWindowTitle("Select " + Prjct->SelectTypeCaption());
    SetSortMenuCaption();
    ASelectItemF->SetWidthOfCombo();
  }
  if (selectCurrent) SelectCurrentItemInList();
}

bool SelectCurrentItemInList() {
  TItemList& list = SelectItemList();
  if (list.Count() == 0) return false;
  // A prefix match is used because an entry may carry a mark after the name, such as " (changes
  // today". If nothing matches, the index becomes -1 and no entry is chosen, yet the result is
  // still true.
  list.SetItemIndex(IndexOfComboPrefix(list, CurrentItemText(FullNamesForSelectType())));
  EnableNavigationButtons();
  return true;
}

// Gives the current item's name as the list writes it, so that it can be looked up there.
// Activities, bulletins and days have one form of name and ignore fullNames.
QString CurrentItemText(bool fullNames) {
  switch (Kind()) {
    case S::SelectTchrG: return TchrG->ListName(TchrG->TheNumber(), fullNames);
    case S::SelectRmG: return RmG->ListName(RmG->TheNumber(), fullNames);
    case S::SelectRCG: return RCG->ListName(RCG->TheNumber(), fullNames);
    case S::SelectClssNmG: return ClssNmG->ListName(ClssNmG->TheNumber(), fullNames);
    case S::SelectStdntG: return StdntG->ListNameFull(StdntG->TheNumber(), fullNames);
    case S::SelectCAG: return CAG->Name(CAG->TheNumber());
    case S::SelectBlltnG: return BlltnG->Name(BlltnG->TheNumber());
    case S::SelectDyG: return DyG->DayName(DyG->TheNumber());
    default: return SelectItemListText();
  }
}

// Goes by the project's number type, not its select type. fullNames must match the form in which
// the text was written, or the lookup searches for the wrong kind of name.
void SetTheNumberFromText(const QString& text, bool fullNames) {
  using N = TNumberType;
  switch (Prjct ? Prjct->NumberType() : N::NumberNil) {
    case N::NumberTchrG: TchrG->SetTheNumber(TchrG->FindNumberFromName(text, fullNames)); break;
    case N::NumberDyG: DyG->SetTheNumber(DyG->FindNumberFromName(text, fullNames)); break;
    case N::NumberRmG: RmG->SetTheNumber(RmG->FindNumberFromName(text, fullNames)); break;
    case N::NumberRCG: RCG->SetTheNumber(RCG->FindNumberFromName(text, fullNames)); break;
    case N::NumberClssNmG: ClssNmG->SetTheNumber(ClssNmG->FindNumberFromName(text, fullNames)); break;
    case N::NumberStdntG: StdntG->SetTheNumber(StdntG->FindNumberFromName(text, fullNames)); break;
    case N::NumberCAG: CAG->SetTheNumber(CAG->FindNumberFromName(text, fullNames)); break;
    case N::NumberBlltnG: BlltnG->SetTheNumber(BlltnG->FindNumberFromName(text)); break;
    default: break;
  }
}

void SelectItemByText(const QString& text, bool show) {
  TItemList& list = SelectItemList();
  if (list.Count() == 0) return;
  // This match is exact, mark and case included, unlike the prefix match in
  // SelectCurrentItemInList.
  list.SetItemIndex(IndexOfComboText(list, text));
  SetTheNumberFromText(SelectItemListText(), FullNamesForSelectType());
  if (show) ShowSelectedItem();
}

// The tasks listed here show no single item, so they have no pane, no heading and no stepping; any
// other task with records does.
bool TaskUsesSelectItem() {
  if (!Prjct || TaskHasNoRecords()) return false;
  switch (Prjct->TaskQV()) {
    case T::NilG:
    case T::HPG:
    case T::TeachersFreeTTD:
    case T::RoomsFreeTTD:
    case T::StudentsFreeTTD:
    case T::StudentList: return false;
    default: return true;
  }
}

// Makes the chosen entry the current item and redraws. Tasks without items are just refreshed, and
// an empty list gives a message in the grid instead of old data.
void ShowSelectedItem() {
  if (!TaskUsesSelectItem()) {
    RefreshDisplay();
    return;
  }
  TItemList& list = SelectItemList();
  if (list.Count() == 0) {
    if (TAdvStringGrid* grid = MainGrid()) ShowGridMessage(*grid, "There are no entries to display");
    ShowSelectedItemHeading();
    return;
  }
  // With nothing chosen or typed, the first entry is taken; the list is known to be non-empty
  // here.
  if (SelectItemListText().isEmpty()) list.SetItemIndex(0);
  QString name = SelectItemListText();
  // The list may mark a name; the mark is no part of it.
  for (const char* mark : {" (changes today", " (emergency"})
    if (FindLastPos(mark, name) > 0) name = TextBeforeLast(mark, name);
  // The number has to be set before the refresh, which draws the current item. An entry such as
  // "Smith (changes today)" is looked up as "Smith".
  SetTheNumberFromText(name, FullNamesForSelectType());
  RefreshDisplay();
  ShowSelectedItemHeading();
}

void ShowSelectedItemHeading() {
  if (!TaskUsesSelectItem() || !AHeaderF) return;
  // The heading uses the full name whatever the pane's own name option says.
  const QString text = Prjct->SelectTypeCaption() + ": " + CurrentItemText(true);
  const TTaskQV task = Prjct->TaskQV();
  if (IsClassListTask(task) || task == T::TeacherTTD || task == T::RoomTTD || task == T::StudentTTD ||
      task == T::StudentTeachers)
    AHeaderF->lblSelectedItemCreate(nullptr, 20, 4, text);
  else if (task == T::ActivityD || task == T::Bulletin)
    AHeaderF->lblSelectedItemCreate(nullptr, 1, 5, text);
  else
    AHeaderF->lblSelectedItemCreate(nullptr, 40, 4, text);
  EnableNavigationButtons();
}

// Shows the pane only if the setting allows it, but the heading is updated in either case. The
// ticks and the sort entry are set for the current kind before the pane appears.
void ShowSelectItemPane(bool refill) {
  if (!TaskUsesSelectItem()) return;
  if (refill) FillSelectItemList(true);
  if (Reg->SelectItemShow && ASelectItemF) {
    ASelectItemF->pmSelectItemSort->setVisible(KindHasSort(Kind()));
    ASelectItemF->pmSelectItemFullNames->setVisible(true);
    SetItemCheck(ASelectItemF->pmSelectItemSort, SortForSelectType());
    SetItemCheck(ASelectItemF->pmSelectItemFullNames, FullNamesForSelectType());
    ASelectItemF->show();
  }
  ShowSelectedItemHeading();
}

void SetSortMenuCaption() {
  if (!ASelectItemF) return;
  // With the caption "Teacher" and 42 entries this reads "Sort Teachers... 42 Items".
  ASelectItemF->pmSelectItemSort->setText("Sort " + Prjct->SelectTypeCaption() + "s... " +
                                         QString::number(SelectItemList().Count()) + " Items");
}

// Returns at once while the pane setting is on, as the header buttons matter when it is off. With
// index -1 and some entries, Next and Last are enabled and First and Previous are not; with an
// empty list all four are disabled.
void EnableNavigationButtons() {
  if (!Reg || Reg->SelectItemShow) return;
  const TItemList& list = SelectItemList();
  const int index = list.ItemIndex();
  EnableButtonByName("First", index > 0);
  EnableButtonByName("Previous", index > 0);
  EnableButtonByName("Next", index < list.Count() - 1);
  EnableButtonByName("Last", index < list.Count() - 1);
}

// Moves stop at the ends: with n = 5 and i = 4, next stays at 4. From -1, next gives 0 and
// previous stays at -1. An empty list must be ruled out by the caller, since last would give -1.
int StepItemIndex(int step, int n, int i) {
  switch (step) {
    case 0: return 0;
    case 1: return i < n - 1 ? i + 1 : i;
    case 2: return i > 0 ? i - 1 : i;
    case 3: return n - 1;
    default: return i;
  }
}

void GoToItem(int step) {
  try {
    TItemList& list = SelectItemList();
    if (list.Count() == 0) return;
    const int next = StepItemIndex(step, list.Count(), list.ItemIndex());
    // An unchanged index means the end was reached, so the display is not redrawn needlessly.
    if (next == list.ItemIndex()) return;
    list.SetItemIndex(next);
    ShowSelectedItem();
  } catch (...) {
  }
}

void SetSelectItemMenus() {
  if (!Reg) return;
  if (ASelectItemF) SetItemCheck(ASelectItemF->pmSelectItemAlign, Reg->SelectItemAlign);
  if (AHomePageQVF) {
    const QSignalBlocker quiet(AHomePageQVF->mmSelectItemShow);
    AHomePageQVF->mmSelectItemShow->setChecked(Reg->SelectItemShow);
  }
}

void AlignSelectItemPane() {
  if (!Reg || !ASelectItemF) return;
  if (Reg->SelectItemAlign) {
    // The place is remembered before docking, because docking replaces the geometry, and only if
    // the pane is floating now.
    if (ASelectItemF->isFloating()) gFloating = ASelectItemF->geometry();
    ASelectItemF->setFloating(false);
    if (AHomePageQVF) AHomePageQVF->addDockWidget(Qt::LeftDockWidgetArea, ASelectItemF);
  } else {
    ASelectItemF->setFloating(true);
    // Before any floating position is known the rectangle is empty, so the pane gets at least 100
    // by 100. A remembered width of 60 also becomes 100.
    const int width = gFloating.width() <= 100 ? 100 : gFloating.width();
    const int height = gFloating.height() <= 100 ? 100 : gFloating.height();
    ASelectItemF->setGeometry(gFloating.left(), gFloating.top(), width, height);
    ASelectItemF->raise();
  }
  SetSelectItemMenus();
}

// Stores the setting first, even if the current task cannot show the pane, so that a later task
// can follow it. The pane appears only for a task that uses items, and then only with a file name
// or in the QV module.
void ShowSelectItemPaneIfApplicable(bool show) {
  if (!Reg || !Prjct) return;
  Reg->SelectItemShow = show;
  SetSelectItemMenus();
  if (!ASelectItemF) return;
  // isHidden reports the pane's own state, whereas isVisible would also be false while the main
  // window is not yet shown.
  const bool wasVisible = !ASelectItemF->isHidden();
  const bool visible = show && Reg->SelectItemShow && TaskUsesSelectItem() &&
                       (!Prjct->FileName().isEmpty() || Prjct->Module() == TModule::QV);
  // A floating pane may shift when its visibility changes, so its position is noted here and
  // restored afterwards.
  const QPoint place = ASelectItemF->pos();
  ASelectItemF->setVisible(visible);
  if (ASelectItemF->isFloating()) ASelectItemF->move(place);
  // The list is refilled only when the pane changes from hidden to shown; one that was already
  // open is left as it is.
  if (visible && !wasVisible) ShowSelectItemPane(true);
}

}  // namespace corvelle

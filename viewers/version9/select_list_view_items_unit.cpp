/*
 * Holds the picker's model, its shared state and the routines behind the pane's controls. Opening
 * a task runs InitialListItemsForm, which empties the list and sets the controls for that task;
 * the rows come from FillListViewItems. User actions then pass through the click and key routines,
 * which update PickerItems, PickerControls and slMain, set the current item's number and call
 * MainList. Two flags steer this: initializeList silences item responses during bulk changes, and
 * changeList tells the filter whether it must refill before narrowing. Changes to PickerControls
 * reach the screen only through PickerRefresh.
 */
#include "viewers/version9/select_list_view_items_unit.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

#include <QLabel>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/lists/cycle_timetables_do.h"
#include "platform/modal_service.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "viewers/version9/list_views_qv.h"
#include "viewers/version9/methods_qv.h"

// While true, ResponseToListViewItemChecked, lvItemChecked and SortUpdate return at once.
bool initializeList = false;
// True when the last key pressed in the filter was Backspace or Delete.
bool changeList = false;
// Row that SelectDeselectItem settled on; ResponseToListViewItemChecked sets it back to -1 once it
// takes a response.
int itemSelected = -1;
QString maxItemText;
TColor ItemColor = clBlack;
int PickerNameFormat = 0;

namespace {
TPickerRefresh gRefresh = nullptr;
}

// --- The model --------------------------------------------------------------------------------------

int TPickerItemsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

// The check state is an empty value when check boxes are off, and the view then draws no box. A
// row gets its own colour only if painting is on and the colour is not clBlack; the others are
// striped by row number, so row 0 is white and row 1 grey.
QVariant TPickerItemsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  const TPickerItem& item = fItems[index.row()];
  switch (role) {
    case Qt::DisplayRole: return item.fCaption;
    case CodeRole: return item.fCode;
    case ColorRole: return QVariant::fromValue(quint32(item.fColor));
    case Qt::CheckStateRole:
      if (!fCheckBoxes) return {};
      return IsChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
      // A coloured item stands on its colour in the list's black text, as the legend shows it.
      if (fPaintColours && item.fColor != clBlack) return ColorToQColor(item.fColor, clBlack);
      return index.row() % 2 ? QColor(245, 245, 245) : QColor(Qt::white);
    case Qt::ForegroundRole:
      if (!fPaintColours || item.fColor == clBlack) return {};
      return QColor(Qt::black);
    default: return {};
  }
}

// Only the check state can be edited. A partially checked value counts as unchecked, since just
// Qt::Checked sets the tick.
bool TPickerItemsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= Count() || role != Qt::CheckStateRole) return false;
  SetChecked(index.row(), value.toInt() == Qt::Checked);
  return true;
}

Qt::ItemFlags TPickerItemsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (fCheckBoxes) result |= Qt::ItemIsUserCheckable;
  return result;
}

void TPickerItemsModel::Clear() {
  beginResetModel();
  fItems.clear();
  // Set before endResetModel, so that listeners to modelReset already read -1.
  fSelected = -1;
  endResetModel();
}

int TPickerItemsModel::Add(const QString& ACaption, const QString& ACode, TColor AColor, bool AChecked) {
  const int row = Count();
  beginInsertRows(QModelIndex(), row, row);
  // The code is stored trimmed because IndexOfCode trims its argument and then compares exactly.
  fItems.append({ACaption, ACode.trimmed(), AColor, AChecked ? 1 : 0});
  endInsertRows();
  return row;
}

void TPickerItemsModel::Remove(int ARow) {
  if (ARow < 0 || ARow >= Count()) return;
  beginRemoveRows(QModelIndex(), ARow, ARow);
  fItems.removeAt(ARow);
  endRemoveRows();
  // Keeps the selection on the same item: with row 5 selected, removing row 3 makes it 4, and
  // removing row 5 itself leaves -1. SelectedChanged is not emitted for this.
  if (fSelected == ARow)
    fSelected = -1;
  else if (fSelected > ARow)
    --fSelected;
}

int TPickerItemsModel::IndexOfCode(const QString& ACode) const {
  const QString code = ACode.trimmed();
  for (int row = 0; row < Count(); ++row)
    if (fItems[row].fCode == code) return row;
  return -1;
}

bool TPickerItemsModel::IsChecked(int ARow) const {
  if (ARow < 0 || ARow >= Count()) return false;
  const int checked = fItems[ARow].fChecked;
  // With check boxes shown only the value 1 is a tick; without them any non-zero value counts.
  return fCheckBoxes ? checked == 1 : checked != 0;
}

// Emits dataChanged even when the value stays the same, and with check boxes on the pane answers
// by calling lvItemChecked. Callers that loop over rows should hold initializeList.
void TPickerItemsModel::SetChecked(int ARow, bool AChecked) {
  if (ARow < 0 || ARow >= Count()) return;
  fItems[ARow].fChecked = AChecked ? 1 : 0;
  const QModelIndex at = index(ARow);
  emit dataChanged(at, at, {Qt::CheckStateRole});
}

void TPickerItemsModel::SetCheckBoxes(bool AOn) {
  if (fCheckBoxes == AOn) return;
  // A full reset is used because the check state and the flags change for all rows at once.
  beginResetModel();
  fCheckBoxes = AOn;
  endResetModel();
}

// A row out of range becomes -1. Selecting the current row again emits nothing, which also stops
// the signal from echoing between view and model.
void TPickerItemsModel::SetSelected(int ARow) {
  const int row = ARow >= 0 && ARow < Count() ? ARow : -1;
  if (row == fSelected) return;
  fSelected = row;
  emit SelectedChanged(row);
}

// Sorting moves the rows, so the selected item is remembered by code and looked up again
// afterwards; if two rows share a code, the first one is selected. The stable sort leaves captions
// that differ only in case in their previous order. The new row is set before the reset ends, for
// the pane's modelReset handler.
void TPickerItemsModel::SortByCaption() {
  const QString selected = fSelected >= 0 ? fItems[fSelected].fCode : QString();
  const bool hadSelection = fSelected >= 0;
  beginResetModel();
  std::stable_sort(fItems.begin(), fItems.end(), [](const TPickerItem& a, const TPickerItem& b) {
    return a.fCaption.compare(b.fCaption, Qt::CaseInsensitive) < 0;
  });
  fSelected = hadSelection ? IndexOfCode(selected) : -1;
  endResetModel();
}

// --- State ------------------------------------------------------------------------------------------

TPickerItemsModel& PickerItems() {
  static TPickerItemsModel* model = new TPickerItemsModel;  // lives as long as the program
  return *model;
}

// Codes of the ticked items, in the order lvItemChecked added them or in row order after
// Checkbox1ClickResponse.
QStringList& slMain() {
  static QStringList list;
  return list;
}

TPickerControls& PickerControls() {
  static TPickerControls controls;
  return controls;
}

// Passing nullptr detaches the pane, after which PickerRefresh does nothing.
void SetPickerRefresh(TPickerRefresh ARefresh) { gRefresh = ARefresh; }
void PickerRefresh() {
  if (gRefresh) gRefresh();
}

// InitialListItemsForm passes this answer to SetCheckBoxes, so after it a click on a row shows
// that item directly instead of ticking it.
bool ListView1CheckBoxesVisible() { return false; }

// These tasks get the five first-name and family-name formats, and UpdateFormWidth measures the
// longer sample text for them.
bool FindIfTaskUaseNameFamilyAndCode(TTaskQV ATask) {
  switch (ATask) {
    case GRTeacherTimetable:
    case GREmergencyTeacherTimetable:
    case GRStudentTimetable:
    case GRStudentTeachers:
    case GRTeacherClassLists:
    case GREmergencyTeacherClassLists:
    case GRStudentList: return true;
    default: return false;
  }
}

// The tasks listed hide the selection link; a task not named here shows it.
bool FindIfTaskUseLabelSelectedItems(TTaskQV ATask) {
  switch (ATask) {
    case GREmergencyTeacherTimetable:
    case GRTeachersFree:
    case GRStudentsFree:
    case GREmergencyTeacherClassLists:
    case GRRoomsFree:
    case GRStudentsAtActivities:
    case GRActivityClassLists:
    case GRMasterTimetable:
    case GRBulletins:
    case GRBulletinsInWord:
    case GRViewFiles: return false;
    default: return true;
  }
}

// True when one of the three "free" tasks follows itself. InitialListItemsForm then keeps the
// list, ticks and filter as they are.
bool FindIfTaskReusesListViews() {
  if (!Project) return false;
  const TTaskQV task = Project->GetTaskQV();
  if (task != GRTeachersFree && task != GRStudentsFree && task != GRRoomsFree) return false;
  return task == Project->fTaskQVPrevious;
}

int GetNumberOfSelected() {
  int count = 0;
  for (int row = 0; row < PickerItems().Count(); ++row)
    if (PickerItems().IsChecked(row)) ++count;
  return count;
}

// Takes the wider of the longest item and the longest format, adds 30 and allows no less than 220.
// An item of 150 and a format of 170 give 200, so 220 is used; an item of 260 gives 290.
// maxItemText must be set before the call.
void UpdateFormWidth() {
  const QFontMetrics metrics(QGuiApplication::font());
  const QString format = FindIfTaskUaseNameFamilyAndCode(Project ? Project->GetTaskQV() : NilG)
                             ? QStringLiteral("First Name / Family Name / Code")
                             : QStringLiteral("Name / Code");
  const int widest = std::max(metrics.horizontalAdvance(maxItemText), metrics.horizontalAdvance(format)) + 30;
  PickerControls().fWidth = std::max(220, widest);
  PickerRefresh();
}

// --- Routines of the pane ---------------------------------------------------------------------------

namespace {

TTaskQV Task() { return Project ? Project->GetTaskQV() : NilG; }
bool BulletinOrFiles() { return Task() == GRBulletins || Task() == GRViewFiles; }
// Records that the user has acted on the picker. InitialCheckBoxes does nothing until this flag is
// set.
void FirstListItemActive() {
  if (RegG) RegG->fFirstListItemActive = true;
}

QString SelectionSummary(TListType AListType) {
  const TBaseNameList* list = BaseListListType(AListType);
  return list ? list->SelectedLabel(ListTypeStr(AListType)) : QString();
}

int NoIncluded(TListType AListType) {
  const TBaseNameList* list = BaseListListType(AListType);
  return list ? list->NoIncluded() : 0;
}

QLabel* SelectedItemLabel() {
  THeaderF* header = GetHeader();
  return header ? header->lblSelectedItemCreate() : nullptr;
}

// Filling or sorting: item events are ignored and the cursor is busy until the scope ends.
class TListBusy {
public:
  // The scope does not nest: its end sets the flag to false whatever it was before. Code that
  // needs the flag after a call that may clear it has to set it again.
  TListBusy() { initializeList = true; }
  ~TListBusy() { initializeList = false; }
  TListBusy(const TListBusy&) = delete;
  TListBusy& operator=(const TListBusy&) = delete;

private:
  ModalService::TBusyCursor fCursor;
};

}  // namespace

// Prepares an empty list and the controls for the current task. The order matters:
// InitialCheckBoxes may hide the Select All box, and its final visibility is taken from the model
// after SetCheckBoxes. PickerRefresh comes last so that the pane shows the finished state in one
// pass.
void InitialListItemsForm() {
  if (FindIfTaskReusesListViews()) return;
  TPickerItemsModel& lv = PickerItems();
  TPickerControls& controls = PickerControls();
  const TTaskQV task = Task();
  lv.Clear();
  slMain().clear();
  controls.fBottomFormVisible = task == GRTeacherTimetable || task == GRStudentTimetable;
  controls.fPickerVisible = true;
  controls.fListEnabled = true;
  const TListType listType = SelectListTypeFromTask();
  // Day and period lists are not offered A-Z sorting.
  controls.fSortingVisible = listType != ltDayQV && listType != ltPeriodQV;
  InitialCheckBoxes();
  UpdateNameFormatComboBoxes();
  controls.fSearchText.clear();
  controls.fClearFilterVisible = false;
  controls.fSettingsVisible = !BulletinOrFiles();
  if (FindIfTaskUseLabelSelectedItems(task))
    SetSelectLabel();
  else
    controls.fSelectLabelVisible = false;
  lv.Clear();
  lv.SetCheckBoxes(ListView1CheckBoxesVisible());
  lv.SetPaintColours(task != GRStudentTeachers && !BulletinOrFiles());
  controls.fSelectAllVisible = lv.CheckBoxes();
  PickerRefresh();
}

// A task outside the switch leaves the caption empty, and the empty caption in turn hides the
// Changes panel. With an active date, GRRoomTimetables shows the panel while GRMasterTimetable
// does not.
void InitialCheckBoxes() {
  if (!RegG || !RegG->fFirstListItemActive) return;
  TPickerControls& controls = PickerControls();
  controls.fSelChangesCaption.clear();
  controls.fSelChangesChecked = false;
  controls.fSelectAllVisible = false;
  controls.fSelChangesVisible = HasActiveDate();
  switch (Task()) {
    case GRTeacherTimetable:
    case GRTeacherClassLists: controls.fSelChangesCaption = QStringLiteral("Show teachers with changes"); break;
    case GRStudentTimetable:
    case GRStudentList: controls.fSelChangesCaption = QStringLiteral("Show students with changes"); break;
    case GRRoomClassLists:
    case GRRoomTimetables: controls.fSelChangesCaption = QStringLiteral("Show rooms with changes"); break;
    case GRClassLists: controls.fSelChangesCaption = QStringLiteral("Show classes with changes"); break;
    case GRRollClassClassLists: controls.fSelChangesCaption = QStringLiteral("Show roll classes with changes"); break;
    default: break;
  }
  controls.fSelectAllPanelVisible = !BulletinOrFiles();
  controls.fSelChangesPanelVisible = HasActiveDate() && !controls.fSelChangesCaption.isEmpty();
  controls.fSearchVisible = !BulletinOrFiles();
  // Uses the same key as SortUpdate, so the box shows the choice last stored for this kind of
  // list.
  controls.fSortChecked = GetSort(ListSortFromListType(SelectListTypeFromTask()));
}

void UpdateNameFormatComboBoxes() {
  TPickerControls& controls = PickerControls();
  // The position in these lists is the value ComboNameFormatResponse stores, so reordering them
  // changes what a stored choice means. Index 0 is "Code" in the short list but "First Name /
  // Family Name" in the long one.
  if (FindIfTaskUaseNameFamilyAndCode(Task()))
    controls.fNameFormats = {"First Name / Family Name", "Family Name / First Name", "First Name / Family Name / Code",
                             "Family Name / First Name / Code", "Code"};
  else
    controls.fNameFormats = {"Code", "Name", "Name / Code"};
}

void ComboNameFormatResponse(int AIndex) {
  const TListNameFormat format = GetListFormatFromListType(SelectListTypeFromTask());
  // Only a format already in the dictionary is updated, and a negative index is not stored. The
  // list is refilled in either case.
  if (ListNameFormatDictionary && ListNameFormatDictionary->contains(format) && AIndex >= 0)
    ListNameFormatDictionary->insert(format, quint8(AIndex));
  FillListViewItems();
}

void cbNameFormatClick(int AIndex) {
  FirstListItemActive();
  ComboNameFormatResponse(AIndex);
}

void SetSelectLabel() {
  TPickerControls& controls = PickerControls();
  controls.fSelectLabelVisible = true;
  const TListType listType = SelectListTypeFromTask();
  const TBaseNameList* list = BaseListListType(listType);
  // A missing or empty list leaves the text alone; while that text is empty the pane shows "Master
  // Filter".
  if (list && !list->IsEmpty()) controls.fSelectLabel = SelectionSummary(listType);
}

void SelectLabelItemClick() {
  FirstListItemActive();
  const TListType listType = SelectListTypeFromTask();
  Selected1ListType = listType;
  // Must be read before SelectItemsFromListType, because the comparison after it decides whether
  // the summary is rewritten and the list refilled.
  const int before = NoIncluded(listType);
  SelectItemsFromListType(listType);
  if (NoIncluded(listType) == before) return;
  PickerControls().fSelectLabel = SelectionSummary(listType);
  PickerControls().fSelectAllChecked = false;
  FillListViewItems();
}

// --- Text filter ------------------------------------------------------------------------------------

void edtSearchKeyDown(int AKey) { changeList = AKey == Qt::Key_Backspace || AKey == Qt::Key_Delete; }

void edtSearchChange(const QString& AText) {
  FirstListItemActive();
  PickerControls().fSearchText = AText;
  PickerControls().fClearFilterVisible = !AText.isEmpty();
  EditSearchChange();
  PickerRefresh();
}

// Typing at the end of the filter can only narrow it, so rows are removed from those still listed:
// going from "an" to "ann" needs no refill. Deleting a character can bring rows back, and removed
// rows are gone from the model, so the list is filled again before the shorter text is applied.
void EditSearchChange() {
  const QString text = PickerControls().fSearchText;
  if (changeList) {
    FillListViewItems();
    if (!text.isEmpty()) deleteItems(text);
  } else {
    deleteItems(text);
  }
}

void deleteItems(const QString& AFilter) {
  const QString filter = AFilter.toUpper();
  TPickerItemsModel& lv = PickerItems();
  // Runs from the last row up, so a removal does not shift the rows still to be tested. Both sides
  // are upper-cased to ignore case.
  for (int row = lv.Count() - 1; row >= 0; --row)
    if (!lv.Item(row).fCaption.toUpper().contains(filter)) lv.Remove(row);
}

void btnClearFilterClick() {
  // The stored text is emptied before the refill, and the closing PickerRefresh then clears the
  // edit box as well.
  PickerControls().fSearchText.clear();
  PickerControls().fClearFilterVisible = false;
  FillListViewItems();
  PickerRefresh();
}

// --- Selection --------------------------------------------------------------------------------------

void lvClick() {
  FirstListItemActive();
  if (PickerItems().Selected() >= 0) ListViewItemClick();
}

// Bulletins and files have no item number, so they go straight to MainList and only the header
// label names the row. Elsewhere a list without check boxes shows the clicked item, while one with
// them responds only to a ticked row that is not already itemSelected.
void ListViewItemClick() {
  TPickerItemsModel& lv = PickerItems();
  const int row = lv.Selected();
  if (BulletinOrFiles()) {
    MainList();
    if (QLabel* label = SelectedItemLabel(); label && row >= 0)
      label->setText((Task() == GRBulletins ? QStringLiteral("Bulletin Item: ") : QStringLiteral("File Type: ")) +
                     lv.Item(row).fCaption);
    return;
  }
  if (row < 0 || lv.Count() == 0) return;
  if (!lv.CheckBoxes()) {  // without check boxes the clicked item is the one to show
    ResponseToListViewItemChecked(lv.Item(row).fCode, true);
    return;
  }
  if (!lv.IsChecked(row) || row == itemSelected) return;
  ResponseToListViewItemChecked(lv.Item(row).fCode, true);
}

// The common end of clicks, arrow keys and ticks. With ASelected false the grid is emptied and
// ACode is not used. Otherwise the item's number is set before MainList is called.
void ResponseToListViewItemChecked(const QString& ACode, bool ASelected) {
  if (initializeList) return;
  itemSelected = -1;
  if (!ASelected) {
    if (MainAsg()) sgNilData(MainAsg(), QString());
    return;
  }
  if (!BulletinOrFiles()) {
    const TListNumber number = ListNumberTypeSelectFromTask();
    const TBaseNameList* list = BaseList(number);
    const int index = list ? list->IndexFromCode(ACode.trimmed()) : -1;
    // The index counts from 0 and the number from 1, so index 4 becomes number 5. A code not found
    // gives -1 and leaves the number unchanged.
    if (index >= 0) SetTheNumber(index + 1, number);
  }
  if (MainAsg()) sgClear(MainAsg());
  MainList();
  sbButtonsEnabled();
  lblSelectedItemCaption(SelectListTypeFromTask());
}

void lvKeyDown(int AKey) {
  TPickerItemsModel& lv = PickerItems();
  if (lv.CheckBoxes() || lv.Count() == 0) return;
  const int row = lv.Selected();
  // Stays -1 at either end of the list, where the key does nothing. With no selection row is -1,
  // so Down goes to row 0 and Up is ignored.
  int next = -1;
  if (AKey == Qt::Key_Down && row < lv.Count() - 1) next = row + 1;
  if (AKey == Qt::Key_Up && row > 0) next = row - 1;
  if (next < 0) return;
  lv.SetSelected(next);
  ResponseToListViewItemChecked(lv.Item(next).fCode, true);
}

void lvDblClick() {
  FirstListItemActive();
  ListViewItemDoubleClick();
}

void ListViewItemDoubleClick() {
  TPickerItemsModel& lv = PickerItems();
  if (Task() == GRTeacherTimetable || BulletinOrFiles()) {
    MainList();
  } else if (lv.CheckBoxes() && lv.Selected() >= 0) {
    lv.SetChecked(lv.Selected(), !lv.IsChecked(lv.Selected()));
    lvItemChecked(lv.Selected());
  }
}

// Brings slMain into line with the row's tick, adding a code only once, and then picks the item to
// show. Unticking a row may move the display to another ticked one, so the code passed on comes
// from itemSelected rather than from ARow.
void lvItemChecked(int ARow) {
  TPickerItemsModel& lv = PickerItems();
  if (initializeList || ARow < 0 || ARow >= lv.Count()) return;
  FirstListItemActive();
  const QString code = lv.Item(ARow).fCode;
  if (lv.IsChecked(ARow)) {
    lv.SetSelected(ARow);
    if (!slMain().contains(code)) slMain().append(code);
  } else {
    slMain().removeAll(code);
  }
  const bool selected = SelectDeselectItem(ARow);
  ResponseToListViewItemChecked(itemSelected >= 0 ? lv.Item(itemSelected).fCode : QString(), selected);
}

// Looks for a ticked row above the selected one, then from the bottom of the list up. With row 7
// selected and rows 2 and 4 ticked it answers 4; with row 3 selected and rows 6 and 9 ticked it
// answers 9. The answer is -1 when nothing is ticked.
int GetPreviousItemsSelected() {
  const TPickerItemsModel& lv = PickerItems();
  for (int row = lv.Selected() - 1; row >= 0; --row)
    if (lv.IsChecked(row)) return row;
  for (int row = lv.Count() - 1; row >= 0; --row)
    if (lv.IsChecked(row)) return row;
  return -1;
}

// Returns false only when no tick is left, which tells the caller to empty the grid. It also sets
// itemSelected and may move the model's selection.
bool SelectDeselectItem(int ARow) {
  TPickerItemsModel& lv = PickerItems();
  if (lv.IsChecked(ARow)) {
    itemSelected = ARow;
    return true;
  }
  const int previous = GetPreviousItemsSelected();
  if (previous >= 0) {
    lv.SetSelected(previous);
    itemSelected = previous;
    return true;
  }
  itemSelected = ARow;
  return false;
}

// Applies the Select All or the Changes box to the rows and rebuilds slMain from the ticks that
// result. Each box disables the other while it is on. Without an active date nothing is changed.
void Checkbox1ClickResponse(TPickerBox ASender) {
  FirstListItemActive();
  if (!HasActiveDate()) return;
  {
    TListBusy busy;
    TPickerItemsModel& lv = PickerItems();
    TPickerControls& controls = PickerControls();
    slMain().clear();
    for (int row = 0; row < lv.Count(); ++row) {
      if (ASender == TPickerBox::SelectAll) {
        lv.SetChecked(row, controls.fSelectAllChecked);
        controls.fSelChangesEnabled = !controls.fSelectAllChecked;
      } else {
        // Only rows coloured clGreenQV follow the Changes box; other rows keep their ticks and are
        // still collected into slMain.
        if (lv.Item(row).fColor == clGreenQV) lv.SetChecked(row, controls.fSelChangesChecked);
        controls.fSelectAllEnabled = !controls.fSelChangesChecked;
      }
      if (lv.IsChecked(row)) slMain().append(lv.Item(row).fCode);
    }
    FillListViewItems();
    // Raised again so that the calls below run with responses silenced, whatever the refill left
    // in the flag.
    initializeList = true;
    sbButtonsEnabled();
    lblSelectedItemCaption(SelectListTypeFromTask());
  }
  // Called after the busy scope has closed, so initializeList is false again and the busy cursor
  // object is gone.
  MainList();
  PickerRefresh();
}

void chkSelAllClick(bool AChecked) {
  // Stored first, because Checkbox1ClickResponse reads the box's state from PickerControls and not
  // from an argument.
  PickerControls().fSelectAllChecked = AChecked;
  Checkbox1ClickResponse(TPickerBox::SelectAll);
}

void chkSelChangesClick(bool AChecked) {
  PickerControls().fSelChangesChecked = AChecked;
  if (!initializeList) Checkbox1ClickResponse(TPickerBox::Changes);
}

// Turning sorting on reorders the rows in place. That loses the earlier order, so turning it off
// fills the list again and puts the ticks back by code.
void SortUpdate(bool ASort) {
  if (initializeList) return;
  TListBusy busy;
  SetSort(ASort, ListSortFromListType(SelectListTypeFromTask()));
  TPickerItemsModel& lv = PickerItems();
  if (ASort) {
    lv.SortByCaption();
    return;
  }
  // A copy taken before the refill, so the restored ticks do not depend on what happens to slMain
  // meanwhile.
  const QStringList ticked = slMain();
  FillListViewItems();
  // Keeps the SetChecked calls below from reaching lvItemChecked, which would change slMain and
  // the shown item for each restored tick.
  initializeList = true;
  for (int row = 0; row < lv.Count(); ++row)
    if (ticked.contains(lv.Item(row).fCode)) lv.SetChecked(row, true);
}

void chkSortingClick(bool AChecked) {
  PickerControls().fSortChecked = AChecked;
  if (!initializeList) SortUpdate(AChecked);
}

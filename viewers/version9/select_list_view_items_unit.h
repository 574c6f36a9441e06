#pragma once
// The item picker's logic, apart from its widget: the task's items as a list model with a check role,
// the codes of the checked items, the text filter, the name-format choice and the A-Z sort. The widget
// (TSelectListViewItemsF) shows the model and hands its events to the routines here.
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/list_kinds.h"
#include "core/task_names.h"
#include "platform/colors.h"

// One item: the caption shown, its record's code (the key) and its colour (clBlack for none); checked
// is -1 while nobody set it.
struct TPickerItem {
  QString fCaption;
  QString fCode;
  TColor fColor = clBlack;
  int fChecked = -1;
};

class TPickerItemsModel : public QAbstractListModel {
  Q_OBJECT
public:
  enum Roles { CodeRole = Qt::UserRole + 1, ColorRole };

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Clear();
  int Add(const QString& ACaption, const QString& ACode, TColor AColor, bool AChecked);
  void Remove(int ARow);
  int Count() const { return int(fItems.size()); }
  const TPickerItem& Item(int ARow) const { return fItems[ARow]; }
  int IndexOfCode(const QString& ACode) const;  // -1 when no item has it
  // Without check boxes an item reads as checked unless it was explicitly unchecked.
  bool IsChecked(int ARow) const;
  void SetChecked(int ARow, bool AChecked);
  bool CheckBoxes() const { return fCheckBoxes; }
  void SetCheckBoxes(bool AOn);
  // The selected item; -1 for none. Removing or sorting items keeps the same item selected.
  int Selected() const { return fSelected; }
  void SetSelected(int ARow);
  void SortByCaption();  // stable, caseless
  // Items are painted in their colour; off for the tasks whose colours mean nothing.
  void SetPaintColours(bool AOn) { fPaintColours = AOn; }

signals:
  void SelectedChanged(int ARow);

private:
  QList<TPickerItem> fItems;
  int fSelected = -1;
  bool fCheckBoxes = false;
  bool fPaintColours = true;
};

// --- State of the picker, alive while the program runs ---------------------------------------------
TPickerItemsModel& PickerItems();  // created on first use
QStringList& slMain();              // codes of the checked items
extern bool initializeList;         // the list is being filled or sorted: item events are ignored
extern bool changeList;             // the last key of the filter deleted text
extern int itemSelected;            // the item last selected through a check; -1 for none
extern QString maxItemText;         // the widest text the list must show
extern TColor ItemColor;            // the colour of the next item a filler adds
extern int PickerNameFormat;        // the current name format of the picker's list

// The picker's controls as the logic sees them; the widget mirrors them.
struct TPickerControls {
  bool fPickerVisible = false;
  bool fListEnabled = true;
  bool fBottomFormVisible = false;
  bool fSortingVisible = true;
  bool fSortChecked = false;
  bool fSettingsVisible = true;
  bool fSelectLabelVisible = false;
  QString fSelectLabel;
  bool fSelectAllVisible = false;
  bool fSelectAllPanelVisible = false;
  bool fSelectAllChecked = false;
  bool fSelectAllEnabled = true;
  bool fSelChangesVisible = false;
  bool fSelChangesPanelVisible = false;
  bool fSelChangesChecked = false;
  bool fSelChangesEnabled = true;
  QString fSelChangesCaption;
  bool fSearchVisible = true;
  QString fSearchText;
  bool fClearFilterVisible = false;
  QStringList fNameFormats;
  int fNameFormatIndex = 0;
  bool fNameFormatEnabled = true;
  int fWidth = 220;
};
TPickerControls& PickerControls();

// Called when the picker's controls changed and the widget should show them again.
using TPickerRefresh = void (*)();
void SetPickerRefresh(TPickerRefresh ARefresh);
void PickerRefresh();

// --- Routines of the pane ---------------------------------------------------------------------------
void InitialListItemsForm();   // prepares the pane for the current task
void InitialCheckBoxes();
void UpdateNameFormatComboBoxes();
void ComboNameFormatResponse(int AIndex);
void SetSelectLabel();
void SelectLabelItemClick();
// The text filter: the key pressed (a Qt::Key), the new text, and the clear button.
void edtSearchKeyDown(int AKey);
void edtSearchChange(const QString& AText);
void EditSearchChange();
void deleteItems(const QString& AFilter);  // drops the items whose caption does not contain it, any case
void btnClearFilterClick();
// Selection.
void lvClick();
void ListViewItemClick();
void ResponseToListViewItemChecked(const QString& ACode, bool ASelected);
void lvKeyDown(int AKey);
void lvDblClick();
void ListViewItemDoubleClick();
void lvItemChecked(int ARow);
bool SelectDeselectItem(int ARow);
int GetPreviousItemsSelected();  // the nearest checked item before the selected one, else the last; -1
enum class TPickerBox { SelectAll, Changes };
void Checkbox1ClickResponse(TPickerBox ASender);
void chkSelAllClick(bool AChecked);
void chkSelChangesClick(bool AChecked);
void SortUpdate(bool ASort);
void chkSortingClick(bool AChecked);
void cbNameFormatClick(int AIndex);

bool ListView1CheckBoxesVisible();  // the picker never shows check boxes here
bool FindIfTaskUaseNameFamilyAndCode(TTaskQV ATask);
bool FindIfTaskUseLabelSelectedItems(TTaskQV ATask);
bool FindIfTaskReusesListViews();
int GetNumberOfSelected();
// The pane's width: at least 220, the widest item text and the widest name-format choice, plus 30.
void UpdateFormWidth();

#pragma once
// The select-item pane beside the grid: every item of the list kind the current task shows one at a
// time; choosing an entry makes it the current item and rebuilds the display. It also filters, sorts,
// changes the entries' name format, and docks at the left or floats. The file-inspection tasks use it
// to choose a table or a requirement sheet. SelectItemF serves the main display, SelectItemF2 the
// second one; Select is the pane in use.
#include <QStringList>
#include <QWidget>

#include "core/list_kinds.h"
#include "core/task_names.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

class TSelectItemF : public QWidget {
  Q_OBJECT
public:
  explicit TSelectItemF(QWidget* parent = nullptr);
  ~TSelectItemF() override;

  void FormCreate();
  void edtSearchChange();
  void ChkSortClick();
  void cbNameFormatChange();
  void chkAppendDisplaySettingsClick();
  void pmSelectItemAlignClick();

  QStringList Entries() const;            // in the order shown
  QString Text() const;                   // the selected entry; empty for none
  void SetText(const QString& AText);     // selects the entry of that text when there is one
  void SetEntries(const QStringList& AEntries);

  QMenu* pm1 = nullptr;
  QAction* pmSelectItemAlign = nullptr;
  QLabel* lblCaption = nullptr;
  QListWidget* cbFind = nullptr;
  QLineEdit* edtSearch = nullptr;
  QWidget* Panel1 = nullptr;
  QComboBox* cbNameFormat = nullptr;
  QCheckBox* chkAppendDisplaySettings = nullptr;
  QCheckBox* ChkSort = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TSelectItemF* SelectItemF;
extern TSelectItemF* SelectItemF2;
extern bool Start;                 // set while the program sets the pane's controls
extern QString SeachStr;           // the filter last applied
extern bool FileView;              // the pane lists the tables of a file-inspection task
extern int SelectItemFormTop, SelectItemFormWidth, SelectItemFormHeight, SelectItemFormLeft;

TSelectItemF* GetSelect();
void SetSelect(bool ASecond);
void CreateSelectItemForms(QWidget* AOwner);  // both panes, once at start-up

bool FindIfShowSelectItem();            // the current task shows one item at a time
TListType SelectListTypeFromTask();     // its default list kind; ltNil for other tasks
TListType SelectItemListTypeUnit();     // the kind the pane shows

bool ShowSelectItem(TListType AListType, bool AFill);
// On entering a task of the main display that uses the pane: the pane of its list kind and the header's
// current-item label naming the item; with all days shown only the label, empty. Returns whether shown.
bool ShowSelectItemForTask();
void ShowSelectItemFileDataView();
void ShowSelectItemTimetableDataView();
void ShowSelectItemRequirements();
QStringList FileViewTables(TModule AModule);
QStringList TimetableDataTables(TModule AModule);
QStringList RequirementSheetNames();

void FillComboBox(bool AUpdateNumber);
void UpdateWithTheNumber();
QString GetItemName();
int GetItemNo(const QString& AEntry);
// Sets the pane's name-format kind for the moment (entries resolved as that kind's); answers the old one.
TListNameFormat SwapItemNameFormat(TListNameFormat AFormat);
void RespondToComboClick();
bool FindIfOkToChangeSelectItem(const QString& AEntry);

// The home page's item navigation.
void SelectItem();
void SelectFirstItem();
void SelectPreviousItem();
void SelectNextItem();
void SelectLastItem();

void SelectItemShowPane(bool AShow);
void SelectItemFloat();
void SelectItemMenuSettings();

// The header's current-item label: the kind's word and the current item.
void lblSelectedItemCaption(TListType AListType);

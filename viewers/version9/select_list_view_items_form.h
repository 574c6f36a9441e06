#pragma once
// The item picker's pane: the "Master Filter" link, the "Select All" and "Changes" boxes, the filter,
// the list of the task's items and the name-format and sort settings. It shows the picker's model and
// state (select_list_view_items_unit.h) and hands every event to the routines there.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;

class TSelectListViewItemsF : public QWidget {
  Q_OBJECT
public:
  explicit TSelectListViewItemsF(QWidget* parent = nullptr);
  ~TSelectListViewItemsF() override;

  void Refresh();  // shows the picker's state again

  QWidget* pnlLeft = nullptr;
  QWidget* pnlSelectItemList = nullptr;
  QLabel* lblSelectItems = nullptr;
  QWidget* pnlSelectAll = nullptr;
  QCheckBox* chkSelAll = nullptr;
  QWidget* pnlSelChanges = nullptr;
  QCheckBox* chkSelChanges = nullptr;
  QWidget* pnlSearch = nullptr;
  QLineEdit* edtSearch = nullptr;
  QToolButton* btnClearFilter = nullptr;
  QListView* lv = nullptr;
  QWidget* pnlSettings = nullptr;
  QComboBox* cbNameFormat = nullptr;
  QWidget* pnlSorting = nullptr;
  QCheckBox* chkSorting = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ShowSelected(int ARow);
  bool fRefreshing = false;
};

extern TSelectListViewItemsF* SelectListViewItemsF;
// Creates the pane once; later calls answer the same one.
TSelectListViewItemsF* CreateSelectListViewItemsForm(QWidget* AParent);

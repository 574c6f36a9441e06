#pragma once
// The list controls the viewer's forms fill through TItemList: a list box, a combo box of the simple
// style (an edit line above an always-open list) and a drop-down list.
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QWidget>
#include <type_traits>

#include "viewers/version81/ui/item_list.h"

class QLineEdit;

namespace corvelle {

QStringList SortedCopy(const TItemList& list);  // the entries, letter case ignored in the order

// A list widget or a combo box as a TItemList: its entries, kept in order when sorted, and the chosen
// one. Filling a combo box chooses nothing and sends no signal.
template <class TWidget>
class TWidgetItemList : public TWidget, public TItemList {
public:
  explicit TWidgetItemList(QWidget* parent) : TWidget(parent) {}
  int Count() const override { return this->count(); }
  QString Item(int index) const override {
    if (index < 0 || index >= this->count()) return QString();
    if constexpr (kCombo)
      return this->itemText(index);
    else
      return this->item(index)->text();
  }
  void Clear() override { this->clear(); }
  int Add(const QString& text) override {
    const int index = fSorted ? SortedInsertIndex(*this, text) : this->count();
    const QSignalBlocker quiet(kCombo ? this : nullptr);
    const bool none = ItemIndex() < 0;
    this->insertItem(index, text);
    if (kCombo && none) SetItemIndex(-1);
    return index;
  }
  bool Sorted() const override { return fSorted; }
  void SetSorted(bool sorted) override {
    fSorted = sorted;
    if (!sorted) return;
    const QSignalBlocker quiet(kCombo ? this : nullptr);
    const QStringList items = SortedCopy(*this);
    this->clear();
    this->addItems(items);
  }
  int ItemIndex() const override {
    if constexpr (kCombo)
      return this->currentIndex();
    else
      return this->currentRow();
  }
  void SetItemIndex(int index) override {
    const int chosen = index >= 0 && index < this->count() ? index : -1;
    if constexpr (kCombo)
      this->setCurrentIndex(chosen);
    else
      this->setCurrentRow(chosen);
  }

private:
  static constexpr bool kCombo = std::is_base_of_v<QComboBox, TWidget>;
  bool fSorted = false;
};

class TListBox : public TWidgetItemList<QListWidget> {
  Q_OBJECT
public:
  explicit TListBox(QWidget* parent = nullptr) : TWidgetItemList(parent) {}
  QStringList Items() const { return CopyComboItems(*this); }
  QList<int> SelectedIndexes() const;  // in list order
};

class TSimpleCombo : public QWidget, public TItemList {
  Q_OBJECT
public:
  explicit TSimpleCombo(QWidget* parent = nullptr);
  int Count() const override;
  QString Item(int index) const override;
  void Clear() override;
  int Add(const QString& text) override;
  bool Sorted() const override { return fSorted; }
  void SetSorted(bool sorted) override;
  int ItemIndex() const override;
  void SetItemIndex(int index) override;  // the edit line shows the chosen entry
  bool IsSimpleStyle() const override { return true; }

  QString EditText() const;
  void SetEditText(const QString& text);
  QListWidget* List() const { return fList; }
  QLineEdit* Edit() const { return fEdit; }
  int ItemHeight() const;

signals:
  void Clicked();        // an entry was clicked
  void DoubleClicked();
  void KeyPressed(int key, bool& handled);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLineEdit* fEdit;
  QListWidget* fList;
  bool fSorted = false;
};

class TDropDownList : public TWidgetItemList<QComboBox> {
  Q_OBJECT
public:
  explicit TDropDownList(QWidget* parent = nullptr) : TWidgetItemList(parent) { setEditable(false); }
  void SetDropDownCount(int lines) override { setMaxVisibleItems(lines); }
};

}  // namespace corvelle

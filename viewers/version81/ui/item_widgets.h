#pragma once
// The list controls the viewer's forms fill through TItemList: a list box, a combo box of the simple
// style (an edit line above an always-open list) and a drop-down list.
#include <QComboBox>
#include <QListWidget>
#include <QWidget>

#include "viewers/version81/ui/item_list.h"

class QLineEdit;

namespace corvelle {

class TListBox : public QListWidget, public TItemList {
  Q_OBJECT
public:
  explicit TListBox(QWidget* parent = nullptr);
  int Count() const override { return count(); }
  QString Item(int index) const override;
  void Clear() override { clear(); }
  int Add(const QString& text) override;
  bool Sorted() const override { return fSorted; }
  void SetSorted(bool sorted) override;
  int ItemIndex() const override { return currentRow(); }
  void SetItemIndex(int index) override;
  QStringList Items() const { return CopyComboItems(*this); }
  QList<int> SelectedIndexes() const;  // in list order

private:
  bool fSorted = false;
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

class TDropDownList : public QComboBox, public TItemList {
  Q_OBJECT
public:
  explicit TDropDownList(QWidget* parent = nullptr);
  int Count() const override { return count(); }
  QString Item(int index) const override;
  void Clear() override { clear(); }
  int Add(const QString& text) override;
  bool Sorted() const override { return fSorted; }
  void SetSorted(bool sorted) override;
  int ItemIndex() const override { return currentIndex(); }
  void SetItemIndex(int index) override { setCurrentIndex(index >= 0 && index < count() ? index : -1); }
  void SetDropDownCount(int lines) override { setMaxVisibleItems(lines); }

private:
  bool fSorted = false;
};

}  // namespace corvelle

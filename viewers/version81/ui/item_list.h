#pragma once
// What a combo box or a list box offers the data classes that fill it: its entries, whether it keeps
// them sorted, and the chosen entry. The viewer's widgets implement it; TStringItemList holds the
// entries in memory.
#include <QString>
#include <QStringList>

namespace corvelle {

class TItemList {
public:
  virtual ~TItemList() = default;
  virtual int Count() const = 0;
  virtual QString Item(int index) const = 0;
  virtual void Clear() = 0;
  virtual int Add(const QString& text) = 0;  // the entry's index; a sorted list puts it in its place
  virtual bool Sorted() const = 0;
  virtual void SetSorted(bool sorted) = 0;
  virtual int ItemIndex() const = 0;         // -1: none chosen
  virtual void SetItemIndex(int index) = 0;  // outside the entries: none chosen
  virtual void SetDropDownCount(int lines) { (void)lines; }
  virtual bool IsSimpleStyle() const { return false; }
  QString Text() const;                      // the chosen entry's text
};

class TStringItemList : public TItemList {
public:
  int Count() const override { return int(fItems.size()); }
  QString Item(int index) const override;
  void Clear() override;
  int Add(const QString& text) override;
  bool Sorted() const override { return fSorted; }
  void SetSorted(bool sorted) override;
  int ItemIndex() const override { return fIndex; }
  void SetItemIndex(int index) override { fIndex = index >= 0 && index < Count() ? index : -1; }
  void SetDropDownCount(int lines) override { fDropDownCount = lines; }
  int DropDownCount() const { return fDropDownCount; }
  const QStringList& Items() const { return fItems; }

private:
  QStringList fItems;
  bool fSorted = false;
  int fIndex = -1;
  int fDropDownCount = 8;
};

// Where a sorted list puts a new entry: after the entries that sort before it or equal it, letter
// case ignored.
int SortedInsertIndex(const TItemList& list, const QString& text);
bool SortsBeforeCaseless(const QString& a, const QString& b);

// Combo-box helpers.
int IndexOfComboText(const TItemList& combo, const QString& text);    // exact; -1 when none
int IndexOfComboPrefix(const TItemList& combo, const QString& text);  // caseless prefix; -1 when none
void AddToCombo(TItemList& combo, const QString& text);
void AddToComboOnce(TItemList& combo, const QString& text);           // not empty, not already there
void SetDropDownCount(TItemList& combo);                              // entries, 1..20
QStringList CopyComboItems(const TItemList& combo);

}  // namespace corvelle

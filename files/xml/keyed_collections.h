#pragma once
// The keyed collections of the document mappers: a hash map from key text to one item (simple) or to a
// list of items (complex), plus the keys in the order of their first addition. Keys compare exactly.
// Collections of elements are compiled once (keyed_collections.cpp); a list of items that are their elements
// keeps the elements alone.
#include <QHash>
#include <deque>
#include <utility>
#include <vector>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "files/xml/xml_binding.h"
#include "files/xml/xml_errors.h"

namespace KeyedDetail {

// Keys and values in the order of addition, found through a table of slots. A slot holds a part of its
// key's hash beside the entry's position, so that a probe reads an entry only when that part matches, and
// growing never hashes a key again. The entries live in small blocks that never move, so that a large index
// costs no copying while it grows.
template <class V>
class TKeyTable {
  struct TEntry {
    quint32 hash;
    bool live;
    QString key;
    V value;
  };
  struct TSlot {
    quint32 hash;
    qint32 at;  // the entry, or kEmpty, or kDeleted
  };

public:
  const V* Find(const QString& key) const {
    const qint32 at = PositionOf(key, Hash(key));
    return at < 0 ? nullptr : &fEntries[size_t(at)].value;
  }
  V* Find(const QString& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

  // The value under the key, added with value when the key is new; true when it was added.
  bool Insert(const QString& key, const V& value, V** slot) {
    const quint32 hash = Hash(key);
    qint32 at = PositionOf(key, hash);
    if (at >= 0) {
      *slot = &fEntries[size_t(at)].value;
      return false;
    }
    if ((fEntries.size() + 1) * 2 > fSlots.size()) Grow();
    fEntries.push_back(TEntry{hash, true, key, value});
    fSlots[FreeSlot(hash)] = TSlot{hash, qint32(fEntries.size() - 1)};
    ++fCount;
    *slot = &fEntries.back().value;
    return true;
  }

  // Takes the value out; false for an unknown key.
  bool Take(const QString& key, V* value) {
    const quint32 hash = Hash(key);
    for (size_t slot = hash & fMask; !fSlots.empty(); slot = (slot + 1) & fMask) {
      const TSlot probe = fSlots[slot];
      if (probe.at == kEmpty) break;
      if (probe.at >= 0 && probe.hash == hash && fEntries[size_t(probe.at)].key == key) {
        TEntry& entry = fEntries[size_t(probe.at)];
        *value = std::move(entry.value);
        entry.value = V();
        entry.key = QString();
        entry.live = false;
        fSlots[slot].at = kDeleted;
        --fCount;
        return true;
      }
    }
    return false;
  }

  // The value under each key in turn (nullptr for a key it lacks), as Find gives it. Keys that come in the
  // order of the entries, as a key list kept beside the table does, cost no look-up.
  template <class F>
  void ForEachOf(const QStringList& keys, F visit) const {
    auto at = fEntries.cbegin();
    const auto end = fEntries.cend();
    for (const QString& key : keys) {
      while (at != end && !at->live) ++at;
      if (at != end && at->key.size() == key.size() && (at->key.constData() == key.constData() || at->key == key)) {
        visit(&at->value);
        ++at;
      } else {
        visit(Find(key));
      }
    }
  }

  void Clear() {
    fEntries.clear();
    fSlots.clear();
    fMask = 0;
    fCount = 0;
  }
  int Count() const { return fCount; }

  class TIterator {
  public:
    using TBase = typename std::deque<TEntry>::const_iterator;
    TIterator(TBase at, TBase end) : fAt(at), fEnd(end) { Skip(); }
    const V& operator*() const { return fAt->value; }
    TIterator& operator++() {
      ++fAt;
      Skip();
      return *this;
    }
    bool operator!=(const TIterator& other) const { return fAt != other.fAt; }

  private:
    void Skip() {
      while (fAt != fEnd && !fAt->live) ++fAt;
    }
    TBase fAt;
    TBase fEnd;
  };
  TIterator begin() const { return TIterator(fEntries.cbegin(), fEntries.cend()); }
  TIterator end() const { return TIterator(fEntries.cend(), fEntries.cend()); }

private:
  static constexpr qint32 kEmpty = -1;
  static constexpr qint32 kDeleted = -2;
  static quint32 Hash(const QString& key) {
    const size_t hash = qHash(key, size_t(0));
    return quint32(hash ^ (quint64(hash) >> 32));
  }

  qint32 PositionOf(const QString& key, quint32 hash) const {
    if (fSlots.empty()) return -1;
    for (size_t slot = hash & fMask;; slot = (slot + 1) & fMask) {
      const TSlot probe = fSlots[slot];
      if (probe.at == kEmpty) return -1;
      if (probe.at >= 0 && probe.hash == hash && fEntries[size_t(probe.at)].key == key) return probe.at;
    }
  }
  size_t FreeSlot(quint32 hash) const {
    size_t slot = hash & fMask;
    while (fSlots[slot].at >= 0) slot = (slot + 1) & fMask;
    return slot;
  }
  // Twice as many slots as keys at least; removed entries are dropped on the way.
  void Grow() {
    if (fCount < int(fEntries.size())) {
      std::deque<TEntry> live;
      for (TEntry& entry : fEntries)
        if (entry.live) live.push_back(std::move(entry));
      fEntries.swap(live);
    }
    size_t size = 16;
    while (size < (fEntries.size() + 1) * 2) size *= 2;
    fSlots.assign(size, TSlot{0, kEmpty});
    fMask = size - 1;
    for (size_t i = 0; i < fEntries.size(); ++i)
      fSlots[FreeSlot(fEntries[i].hash)] = TSlot{fEntries[i].hash, qint32(i)};
  }

  std::deque<TEntry> fEntries;
  std::vector<TSlot> fSlots;
  size_t fMask = 0;
  int fCount = 0;
};

}  // namespace KeyedDetail

// The items stored under one key of a complex collection, in the order of addition.
template <class T>
class TDestuctableList {
public:
  TDestuctableList() = default;
  TDestuctableList(const TDestuctableList&) = delete;
  TDestuctableList& operator=(const TDestuctableList&) = delete;
  virtual ~TDestuctableList() {
    while (!fItems.isEmpty()) fItems.removeLast();
  }

  void Add(const T& item) { fItems.append(item); }
  bool Contains(const T& item) const { return fItems.contains(item); }
  int Count() const { return int(fItems.size()); }
  const T& Items(int index) const {
    if (index < 0 || index >= fItems.size()) throw EListError(kArgumentOutOfRange);
    return fItems[index];
  }
  const T& operator[](int index) const { return Items(index); }
  void Delete(int index) {
    if (index < 0 || index >= fItems.size()) throw EListError(kArgumentOutOfRange);
    fItems.removeAt(index);
  }
  auto begin() const { return fItems.cbegin(); }
  auto end() const { return fItems.cend(); }

private:
  QList<T> fItems;
};

template <class T>
class TSimpleCollection {
public:
  using TItem = T;
  TSimpleCollection() = default;
  TSimpleCollection(const TSimpleCollection&) = delete;
  TSimpleCollection& operator=(const TSimpleCollection&) = delete;
  virtual ~TSimpleCollection() = default;

  // A new key is appended to the key list; a known one keeps its place and takes the new item.
  void AddItem(const QString& key, const T& item) {
    T* slot;
    if (fItems.Insert(key, item, &slot))
      fKeyList.append(key);
    else
      *slot = item;
  }

  // The item under the key at that position of the key list; none at or past the end.
  T IndexOf(int index) const {
    if (index < 0) throw EListError(kArgumentOutOfRange);
    if (index >= fKeyList.size()) return T();
    const T* item = fItems.Find(fKeyList[index]);
    return item ? *item : T();
  }

  void ClearAllData() {
    fItems.Clear();
    fKeyList.clear();
  }

  bool ContainsKey(const QString& key) const { return fItems.Find(key) != nullptr; }
  T Items(const QString& key) const {
    const T* item = fItems.Find(key);
    if (!item) throw EListError(ItemNotFound(key));
    return *item;
  }
  T operator[](const QString& key) const { return Items(key); }
  // The item under each key of the key list in turn, as Items gives it.
  template <class F>
  void ForEachItem(F visit) const {
    fItems.ForEachOf(fKeyList, [&](const T* item) {
      if (!item) throw EListError(kItemNotFound);
      visit(*item);
    });
  }
  // The item under the key, or none, in one look-up.
  T Value(const QString& key) const {
    const T* item = fItems.Find(key);
    return item ? *item : T();
  }
  int Count() const { return fItems.Count(); }
  // From the map only: a caller that removes a key takes it out of fKeyList as well.
  bool Remove(const QString& key) {
    T item;
    return fItems.Take(key, &item);
  }

  // The items in the map's own order, which callers do not rely on.
  auto begin() const { return fItems.begin(); }
  auto end() const { return fItems.end(); }

  QStringList fKeyList;  // every key once, in the order of its first addition

private:
  KeyedDetail::TKeyTable<T> fItems;
};

template <class T>
class TComplexCollection {
public:
  using TItem = T;
  using TList = TDestuctableList<T>;

  TComplexCollection() = default;
  TComplexCollection(const TComplexCollection&) = delete;
  TComplexCollection& operator=(const TComplexCollection&) = delete;
  virtual ~TComplexCollection() { ClearAllData(); }

  // The item joins its key's list unless that very item is there already.
  void AddItem(const QString& key, const T& item) {
    TList** slot;
    if (fItems.Insert(key, nullptr, &slot)) {
      *slot = NewList();
      fKeyList.append(key);
    }
    if (!(*slot)->Contains(item)) (*slot)->Add(item);
  }
  // An item known not to be under the key yet (a document walk meets every element once).
  void AddNewItem(const QString& key, const T& item) {
    TList** slot;
    if (fItems.Insert(key, nullptr, &slot)) {
      *slot = NewList();
      fKeyList.append(key);
    }
    (*slot)->Add(item);
  }

  TList& IndexOf(int index) const {
    if (index < 0 || index >= fKeyList.size()) throw EListError(kArgumentOutOfRange);
    return Items(fKeyList[index]);
  }

  // The lists are freed from the last key to the first.
  void ClearAllData() {
    for (qsizetype i = fKeyList.size() - 1; i >= 0; --i) {
      TList* list = nullptr;
      if (fItems.Take(fKeyList[i], &list)) delete list;
    }
    for (TList* list : fItems) delete list;  // keys a caller took out of fKeyList alone
    fItems.Clear();
    fKeyList.clear();
  }

  bool ContainsKey(const QString& key) const { return fItems.Find(key) != nullptr; }
  TList& Items(const QString& key) const {
    TList* const* list = fItems.Find(key);
    if (!list) throw EListError(ItemNotFound(key));
    return **list;
  }
  TList& operator[](const QString& key) const { return Items(key); }
  // The list under each key of the key list in turn, as Items gives it.
  template <class F>
  void ForEachList(F visit) const {
    fItems.ForEachOf(fKeyList, [&](TList* const* list) {
      if (!list) throw EListError(kItemNotFound);
      visit(**list);
    });
  }
  // The list under the key, or none, in one look-up.
  TList* Value(const QString& key) const {
    TList* const* list = fItems.Find(key);
    return list ? *list : nullptr;
  }
  int Count() const { return fItems.Count(); }
  // From the map only; the caller gets the key's list (none for an unknown key).
  std::unique_ptr<TList> Remove(const QString& key) {
    TList* list = nullptr;
    fItems.Take(key, &list);
    return std::unique_ptr<TList>(list);
  }

  QStringList fKeyList;

protected:
  // A new key's list; an index may hold lists of a type derived from TList.
  virtual TList* NewList() const { return new TList; }

private:
  KeyedDetail::TKeyTable<TList*> fItems;
};

extern template class KeyedDetail::TKeyTable<TXMLElement>;
extern template class KeyedDetail::TKeyTable<TDestuctableList<TXMLElement>*>;
extern template class TDestuctableList<TXMLElement>;
extern template class TSimpleCollection<TXMLElement>;
extern template class TComplexCollection<TXMLElement>;

namespace KeyedDetail {

inline const TXMLElement& ElementOf(const TXMLElement& element) { return element; }
template <class T>
TXMLElement ElementOf(const T& item) {
  return item.Node();
}

// The items of a list of elements as T.
template <class T, class TBase>
class TRecordIterator {
public:
  explicit TRecordIterator(TBase at) : fAt(at) {}
  T operator*() const { return T(*fAt); }
  TRecordIterator& operator++() {
    ++fAt;
    return *this;
  }
  bool operator!=(const TRecordIterator& other) const { return fAt != other.fAt; }

private:
  TBase fAt;
};

}  // namespace KeyedDetail

// The list of items that are their elements holds the elements; the items are made from them as they are read.
template <class T>
  requires kXMLElementRecord<T>
class TDestuctableList<T> : public TDestuctableList<TXMLElement> {
  using TElements = TDestuctableList<TXMLElement>;
  using TIterator = KeyedDetail::TRecordIterator<T, QList<TXMLElement>::const_iterator>;

public:
  void Add(const T& item) { TElements::Add(item.Node()); }
  bool Contains(const T& item) const { return TElements::Contains(item.Node()); }
  T Items(int index) const { return T(TElements::Items(index)); }
  T operator[](int index) const { return Items(index); }
  TIterator begin() const { return TIterator(TElements::begin()); }
  TIterator end() const { return TIterator(TElements::end()); }
};

// For collections of binding items: drops every entry whose item lies in the subtree (about to be removed
// from its document) or has been removed already, keys and all once nothing is left under them.
template <class T>
void DropItemsWithin(TSimpleCollection<T>& index, const TXMLElement& subtree) {
  QStringList kept;
  for (const QString& key : index.fKeyList) {
    const T item = index.Value(key);
    if (item.IsRemoved() || KeyedDetail::ElementOf(item).IsWithin(subtree))
      index.Remove(key);
    else
      kept.append(key);
  }
  index.fKeyList = kept;
}

template <class T>
void DropItemsWithin(TComplexCollection<T>& index, const TXMLElement& subtree) {
  QStringList kept;
  for (const QString& key : index.fKeyList) {
    TDestuctableList<T>* list = index.Value(key);
    for (int i = list ? list->Count() - 1 : -1; i >= 0; --i) {
      const T& item = (*list)[i];
      if (item.IsRemoved() || KeyedDetail::ElementOf(item).IsWithin(subtree)) list->Delete(i);
    }
    if (list && list->Count() == 0)
      index.Remove(key);
    else
      kept.append(key);
  }
  index.fKeyList = kept;
}

extern template void DropItemsWithin(TSimpleCollection<TXMLElement>&, const TXMLElement&);
extern template void DropItemsWithin(TComplexCollection<TXMLElement>&, const TXMLElement&);

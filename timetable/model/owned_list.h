#pragma once
// Plain lists of records with change notices to their owner (the timetable module's change marks). An
// owning list destroys what it deletes or removes and, when it goes, its items, without notices; a
// referring list never destroys anything. Extracting hands an item back without destroying it.
#include <QList>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>

#include "core/base_name_list.h"  // TListNotification

template <class T, bool Owns>
class TNotifyingList {
public:
  using TOnChange = std::function<void(T*, TListNotification)>;

  TNotifyingList() = default;
  ~TNotifyingList() {
    if constexpr (Owns) qDeleteAll(fItems);
  }
  TNotifyingList(const TNotifyingList&) = delete;
  TNotifyingList& operator=(const TNotifyingList&) = delete;

  int Count() const { return int(fItems.size()); }
  bool IsEmpty() const { return fItems.isEmpty(); }
  T* Items(int index) const { return index >= 0 && index < fItems.size() ? fItems.at(index) : nullptr; }
  T* First() const { return Items(0); }
  T* Last() const { return Items(Count() - 1); }
  int IndexOf(const T* item) const { return int(fItems.indexOf(const_cast<T*>(item))); }
  bool Contains(const T* item) const { return IndexOf(item) >= 0; }
  const QList<T*>& ItemList() const { return fItems; }
  QList<T*>& Raw() { return fItems; }  // for reordering: the members stay the same
  typename QList<T*>::const_iterator begin() const { return fItems.cbegin(); }
  typename QList<T*>::const_iterator end() const { return fItems.cend(); }

  void Add(T* item) {
    fItems.append(item);
    Notify(item, TListNotification::Added);
  }
  // Appended without the notice, which the caller gives where it is due.
  void AddUnnoticed(T* item) { fItems.append(item); }
  void Insert(int index, T* item) {
    fItems.insert(std::clamp(index, 0, Count()), item);
    Notify(item, TListNotification::Added);
  }
  void Delete(int index) {
    if (index < 0 || index >= Count()) return;
    T* item = fItems.takeAt(index);
    Notify(item, TListNotification::Removed);
    if constexpr (Owns) delete item;
  }
  bool Remove(T* item) {
    const int index = IndexOf(item);
    Delete(index);
    return index >= 0;
  }
  // Every occurrence; the number removed.
  int RemoveAll(const T* item) {
    int removed = 0;
    for (int i = Count() - 1; i >= 0; --i)
      if (fItems.at(i) == item) {
        Delete(i);
        ++removed;
      }
    return removed;
  }
  T* Extract(T* item) {
    const int index = IndexOf(item);
    if (index < 0) return nullptr;
    fItems.removeAt(index);
    Notify(item, TListNotification::Extracted);
    return item;
  }
  void Clear() {
    while (!fItems.isEmpty()) Delete(Count() - 1);
  }
  template <class TLess>
  void Sort(TLess less) {
    if (fItems.size() < 2) return;  // nothing to order: the list is not detached
    std::sort(fItems.begin(), fItems.end(), less);
  }

  TOnChange OnChange;

private:
  void Notify(T* item, TListNotification action) {
    if (OnChange) OnChange(item, action);
  }

  QList<T*> fItems;
};

// A list that is there or not, held in place: reached as through a pointer to it (null when absent),
// without an allocation of its own.
template <class L>
class TOptionalList {
public:
  void Make() { fList.emplace(); }
  L* get() const { return fList ? &*fList : nullptr; }
  L* operator->() const { return get(); }
  L& operator*() const { return *get(); }
  explicit operator bool() const { return fList.has_value(); }
  friend bool operator==(const TOptionalList& list, std::nullptr_t) { return !list; }

private:
  mutable std::optional<L> fList;  // as the list a const pointer points to stays changeable
};

template <class T>
using TOwnedList = TNotifyingList<T, true>;
template <class T>
using TRefList = TNotifyingList<T, false>;

// Adds the record when it is present and not yet listed.
template <class T>
void AddDistinct(QList<T*>& list, T* item) {
  if (item && !list.contains(item)) list.append(item);
}

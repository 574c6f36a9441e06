#pragma once
// A name list of one record kind that owns its records: destroying the list destroys them. Removing a
// record (Delete, DeleteIndex, DeleteObject) only unlinks it; the caller destroys it where that is meant.
#include <iterator>

#include "core/base_name_list.h"

// The records of a name list as their own kind: a snapshot that shares the list's storage until the
// list changes, so a walk stays valid while the list is changed under it.
template <class T>
class TRecordsOf {
public:
  explicit TRecordsOf(QList<TBaseName*> items) : fItems(std::move(items)) {}
  class iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T**;
    using reference = T*;
    explicit iterator(QList<TBaseName*>::const_iterator it) : fIt(it) {}
    T* operator*() const { return static_cast<T*>(*fIt); }
    iterator& operator++() {
      ++fIt;
      return *this;
    }
    bool operator==(const iterator& other) const { return fIt == other.fIt; }
    bool operator!=(const iterator& other) const { return fIt != other.fIt; }

  private:
    QList<TBaseName*>::const_iterator fIt;
  };
  iterator begin() const { return iterator(fItems.cbegin()); }
  iterator end() const { return iterator(fItems.cend()); }
  int size() const { return int(fItems.size()); }
  T* at(int index) const { return static_cast<T*>(fItems.at(index)); }

private:
  const QList<TBaseName*> fItems;
};

template <class T>
class TNameListOf : public TBaseNameList {
public:
  using TBaseNameList::TBaseNameList;
  ~TNameListOf() override { FreeItems(); }

  T* Item(int AIndex) const { return static_cast<T*>(Items(AIndex)); }
  T* ItemFromNumber(int ANumber) const { return static_cast<T*>(ObjectFromNumber(ANumber)); }
  T* ItemFromCode(const QString& ACode) const { return static_cast<T*>(ObjectFromCode(ACode)); }
  T* ItemFromGuid(const QString& AGuid) const { return static_cast<T*>(ObjectFromGuid(AGuid)); }
  T* FirstItem() const { return Item(0); }
  T* LastItem() const { return Item(Count() - 1); }

  // The records as their own kind, in list order; the walk may change the list.
  TRecordsOf<T> Records() const { return TRecordsOf<T>(ItemList()); }

  // Unlinks the record and destroys it.
  void DeleteAndFree(T* AItem) {
    if (!AItem || IndexOf(AItem) < 0) return;
    DeleteObject(AItem);
    delete AItem;
  }
};

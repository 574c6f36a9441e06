#pragma once
// What the document mappers share: a family's index behind one interface, the slots of a mapper's indexes
// (each created on first use), and the walk that files a family's items under their keys.
#include <QString>
#include <memory>

#include "files/xml/keyed_collections.h"
#include "files/xml/xml_binding.h"

namespace MapperDetail {

class TIndexBase {
public:
  virtual ~TIndexBase() = default;
  virtual void AddElement(const QString& key, const TXMLElement& item) = 0;
  // An element the index cannot hold yet: no test for it among its key's items.
  virtual void AddNewElement(const QString& key, const TXMLElement& item) = 0;
  virtual void ClearAllData() = 0;
  virtual void DropItemsWithin(const TXMLElement& subtree) = 0;
  virtual int Count() const = 0;
};

template <class C>
class TIndexOf : public TIndexBase {
public:
  void AddElement(const QString& key, const TXMLElement& item) override {
    collection.AddItem(key, typename C::TItem(item));
  }
  void AddNewElement(const QString& key, const TXMLElement& item) override {
    if constexpr (requires { collection.AddNewItem(key, typename C::TItem(item)); })
      collection.AddNewItem(key, typename C::TItem(item));
    else
      collection.AddItem(key, typename C::TItem(item));
  }
  void ClearAllData() override { collection.ClearAllData(); }
  void DropItemsWithin(const TXMLElement& subtree) override { ::DropItemsWithin(collection, subtree); }
  int Count() const override { return collection.Count(); }
  C collection;
};

using TIndexFactory = std::unique_ptr<TIndexBase> (*)();
template <class C>
std::unique_ptr<TIndexBase> MakeIndex() {
  return std::make_unique<TIndexOf<C>>();
}

// One index per family, by the family's number; a slot stays empty until its index is first asked for.
template <int N>
class TIndexSlots {
public:
  // factories: one per family, making that family's empty index.
  explicit TIndexSlots(const TIndexFactory* factories) : fFactories(factories) {}

  template <class C>
  C& Collection(int family) {
    return static_cast<TIndexOf<C>&>(Index(family)).collection;
  }
  TIndexBase& Index(int family) {
    if (!fSlots[family]) fSlots[family] = fFactories[family]();
    return *fSlots[family];
  }
  TIndexBase* Existing(int family) const { return fSlots[family].get(); }
  void Reset(int family) { fSlots[family].reset(); }
  void ResetAll() {
    for (std::unique_ptr<TIndexBase>& slot : fSlots) slot.reset();
  }
  // Empties every index there is; the others stay uncreated.
  void ClearAllData() {
    for (std::unique_ptr<TIndexBase>& slot : fSlots)
      if (slot) slot->ClearAllData();
  }
  void DropItemsWithin(const TXMLElement& subtree) {
    for (std::unique_ptr<TIndexBase>& slot : fSlots)
      if (slot) slot->DropItemsWithin(subtree);
  }

private:
  const TIndexFactory* fFactories;
  std::unique_ptr<TIndexBase> fSlots[N];
};

// The key an item is filed under: a text key as stored (a missing one as the empty text), an integer key in
// decimal digits; a new GUID text where the family has no key element.
QString KeyOf(const TXMLBoundNode& item, const TXMLField* key);

// Files every item of a family (the items of the collection element under parent) in document order; the
// family's index is created with its first item.
template <int N>
void IndexItems(TIndexSlots<N>& indexes, int family, const TXMLElement& parent, const char* collection,
                const char* item, const TXMLField* key) {
  const TXMLElement items = parent.ChildElement(collection);
  TXMLElement node = items.ChildElement(item);
  if (node.IsNull()) return;
  TIndexBase& index = indexes.Index(family);
  // Into an empty index every element of the walk comes once.
  const bool fresh = index.Count() == 0;
  for (; !node.IsNull(); node = node.NextSiblingElement(item))
    if (fresh)
      index.AddNewElement(KeyOf(TXMLBoundNode(node), key), node);
    else
      index.AddElement(KeyOf(TXMLBoundNode(node), key), node);
}

}  // namespace MapperDetail

#pragma once
// What the document mappers share: a family's index behind one interface, the slots of a mapper's indexes
// (each created on first use), and the walk that files a family's items under their keys. An index of
// elements (TSimpleRecordIndex, TComplexRecordIndex) is the same code for every family, compiled once; only
// its typed accessors are the family's.
#include <QString>
#include <memory>
#include <type_traits>
#include <vector>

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

// The index of a family's elements on a collection of them: one element under a key (TSimpleCollection) or a
// list of them (TComplexCollection). Its members are compiled in mapper_indexes.cpp alone.
template <class C>
class TElementIndex : public TIndexBase, public C {
public:
  using TElements = C;
  TElementIndex();
  ~TElementIndex() override;
  void AddElement(const QString& key, const TXMLElement& item) override;
  void AddNewElement(const QString& key, const TXMLElement& item) override;
  void ClearAllData() override;
  void DropItemsWithin(const TXMLElement& subtree) override;
  int Count() const override;
};
using TSimpleElementIndex = TElementIndex<TSimpleCollection<TXMLElement>>;
using TComplexElementIndex = TElementIndex<TComplexCollection<TXMLElement>>;
extern template class TElementIndex<TSimpleCollection<TXMLElement>>;
extern template class TElementIndex<TComplexCollection<TXMLElement>>;

using TIndexFactory = std::unique_ptr<TIndexBase> (*)();
// An index of elements is an index itself; any other collection is held in a TIndexOf.
template <class C>
std::unique_ptr<TIndexBase> MakeIndex() {
  if constexpr (std::is_base_of_v<TIndexBase, C>)
    return std::make_unique<C>();
  else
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
    if constexpr (std::is_base_of_v<TIndexBase, C>)
      return static_cast<C&>(Index(family));
    else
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

// A call on each item of a walk.
template <class A>
class TVisitorOf {
public:
  template <class F>
  explicit TVisitorOf(F& visit) : fVisit(&visit), fCall([](void* f, const A& item) { (*static_cast<F*>(f))(item); }) {}
  void operator()(const A& item) const { fCall(fVisit, item); }

private:
  void* fVisit;
  void (*fCall)(void*, const A&);
};
using TItemVisitor = TVisitorOf<TXMLElement>;

// A record met on a walk, with the texts of its family's fields (in the order of the fields): its element,
// or, where it has none yet, the walk's parent and the record as TXMLElement::ReadChildRecords gives it.
struct TRecordAt {
  const TXMLElement* element;
  const TXMLElement* parent;
  const void* child;
  quint64 stamp;
  const TXMLFieldView* views;
};
using TRecordVisitor = TVisitorOf<TRecordAt>;

// Visits the items of a family in the order a walk of its index, freshly filed by IndexItems, gives them:
// keys in the order of their first item; of a simple family the last item under each key, of a complex
// one every item in document order. Read straight from the document, with no index. False, having visited
// nothing, where only filing the items gives that order or its faults (a key not an ordinary text, a key
// that is not a single text, a key of other than ASCII characters).
bool WalkUnfiled(const TXMLElement& parent, const char* collection, const char* item, const TXMLField* key, bool simple,
                 const TItemVisitor& visit);
// The same walk over records, each with its fields (count of them, named names) read in one pass; key is
// the key's position among the fields, or -1 where the family has no key element.
bool WalkUnfiledRecords(const TXMLElement& parent, const char* collection, const char* item, const TXMLField* fields,
                        const char* const* names, int count, int key, bool simple, const TRecordVisitor& visit);

// The records of such a walk, read once and visited as often as wanted while the document is unchanged.
struct TRecordWalk {
  TXMLElement items;  // the family's element
  quint64 stamp = 0;
  std::vector<const void*> children;
  TXMLRecordViews views;   // each child's, in the order of children
  std::vector<int> order;  // of the children, as the walk visits them
};
// False where WalkUnfiledRecords would be, with walk left empty.
bool ReadUnfiledRecords(const TXMLElement& parent, const char* collection, const char* item, const TXMLField* fields,
                        const char* const* names, int count, int key, bool simple, TRecordWalk* walk);
// Throws, as the walk does, once the document has changed.
void VisitRecords(const TRecordWalk& walk, const TRecordVisitor& visit);

}  // namespace MapperDetail

// The typed views of the element indexes: the items of family interface T, made from the elements as they
// are read.
template <class T>
class TSimpleRecordIndex : public MapperDetail::TSimpleElementIndex {
  using TIterator = KeyedDetail::TRecordIterator<T, KeyedDetail::TKeyTable<TXMLElement>::TIterator>;

public:
  using TItem = T;
  void AddItem(const QString& key, const T& item) { TElements::AddItem(key, item.Node()); }
  T IndexOf(int index) const { return T(TElements::IndexOf(index)); }
  T Items(const QString& key) const { return T(TElements::Items(key)); }
  T operator[](const QString& key) const { return Items(key); }
  T Value(const QString& key) const { return T(TElements::Value(key)); }
  template <class F>
  void ForEachItem(F visit) const {
    TElements::ForEachItem([&](const TXMLElement& item) { visit(T(item)); });
  }
  TIterator begin() const { return TIterator(TElements::begin()); }
  TIterator end() const { return TIterator(TElements::end()); }
};

template <class T>
class TComplexRecordIndex : public MapperDetail::TComplexElementIndex {
public:
  using TItem = T;
  using TList = TDestuctableList<T>;
  void AddItem(const QString& key, const T& item) { TElements::AddItem(key, item.Node()); }
  TList& IndexOf(int index) const { return static_cast<TList&>(TElements::IndexOf(index)); }
  TList& Items(const QString& key) const { return static_cast<TList&>(TElements::Items(key)); }
  TList& operator[](const QString& key) const { return Items(key); }
  TList* Value(const QString& key) const { return static_cast<TList*>(TElements::Value(key)); }
  template <class F>
  void ForEachList(F visit) const {
    TElements::ForEachList([&](TElements::TList& list) { visit(static_cast<TList&>(list)); });
  }
  std::unique_ptr<TList> Remove(const QString& key) {
    return std::unique_ptr<TList>(static_cast<TList*>(TElements::Remove(key).release()));
  }

protected:
  // Every list of the index is a TList, which the typed accessors rely on.
  TElements::TList* NewList() const override { return new TList; }
};

#include "files/xml/mapper_indexes.h"

#include "core/system_services.h"
#include "files/xml/key_hash.h"
#include "files/xml/xml_values.h"
#include "files/xml/xml_errors.h"

#include <QtEndian>
#include <cstring>
#include <string_view>
#include <vector>

namespace MapperDetail {

template <class C>
TElementIndex<C>::TElementIndex() = default;
template <class C>
TElementIndex<C>::~TElementIndex() = default;
template <class C>
void TElementIndex<C>::AddElement(const QString& key, const TXMLElement& item) {
  C::AddItem(key, item);
}
template <class C>
void TElementIndex<C>::AddNewElement(const QString& key, const TXMLElement& item) {
  if constexpr (requires { C::AddNewItem(key, item); })
    C::AddNewItem(key, item);
  else
    C::AddItem(key, item);
}
template <class C>
void TElementIndex<C>::ClearAllData() {
  C::ClearAllData();
}
template <class C>
void TElementIndex<C>::DropItemsWithin(const TXMLElement& subtree) {
  ::DropItemsWithin<TXMLElement>(*this, subtree);
}
template <class C>
int TElementIndex<C>::Count() const {
  return C::Count();
}

template class TElementIndex<TSimpleCollection<TXMLElement>>;
template class TElementIndex<TComplexCollection<TXMLElement>>;

QString KeyOf(const TXMLBoundNode& item, const TXMLField* key) {
  if (!key) return GetGuid(QString());
  if (key->type == TXMLValueType::Integer) return XMLValue::FromInteger(item.ReadInteger(*key));
  return item.ReadText(*key);
}

namespace {

bool OrdinaryText(const TXMLField& key) {
  return key.type == TXMLValueType::Text && key.access == TXMLAccess::Ordinary;
}

bool KeyReadInPlace(TXMLTextState state, const char* text, qsizetype size) {
  return state != TXMLTextState::NotSingleText && XMLBinding::IsAscii(text, size);
}
bool KeyReadInPlace(const TXMLFieldView& view) { return view.state != TXMLTextState::NotSingleText && view.ascii; }

// The keys of a walk's items in document order, each with whether it is the key of the item before, and
// whether each key of another item than the one before comes after it (then no key comes back). The keys'
// hashes are made only where they are needed: where a key may come back.
struct TWalkKey {
  std::string_view text;
  quint64 hash;
  bool asBefore;
};
struct TWalkKeys {
  std::vector<TWalkKey> keys;
  bool increasing = true;
  // A key after the one before is another, and is not compared again.
  void Add(std::string_view key) {
    if (keys.empty() || (increasing && KeyAfter(keys.back().text, key))) {
      keys.push_back(TWalkKey{key, 0, false});
    } else if (SameKey(keys.back().text, key)) {
      keys.push_back(TWalkKey{key, 0, true});
    } else {
      increasing = false;
      keys.push_back(TWalkKey{key, 0, false});
    }
  }
  void Hash() {
    for (size_t i = 0; i < keys.size(); ++i) keys[i].hash = keys[i].asBefore ? keys[i - 1].hash : KeyHash(keys[i].text);
  }
};

// Each key's first position among the walk's items: open addressing over a table at most half full.
class TFirstPositions {
public:
  TFirstPositions(const TWalkKeys& keys, size_t count) : fKeys(keys) {
    size_t size = 16;
    while (size < count * 2) size *= 2;
    fMask = size - 1;
    fSlots.assign(size, TSlot{0, -1});
  }
  // The first position of the key of item i; -1, with i taken as its first, where it is new.
  int FirstOrAdd(int i) {
    const TWalkKey& at = fKeys.keys[size_t(i)];
    size_t slot = at.hash & fMask;
    while (fSlots[slot].first >= 0 &&
           !(fSlots[slot].hash == at.hash && SameKey(fKeys.keys[size_t(fSlots[slot].first)].text, at.text)))
      slot = (slot + 1) & fMask;
    if (fSlots[slot].first >= 0) return fSlots[slot].first;
    fSlots[slot] = TSlot{at.hash, i};
    return -1;
  }

private:
  struct TSlot {
    quint64 hash;
    int first;  // -1: free
  };
  const TWalkKeys& fKeys;
  std::vector<TSlot> fSlots;
  size_t fMask;
};

// The order where each key's items come together, as the files mostly give them: the items in document order,
// of a simple family the last of each key; false where a key comes back after others.
bool OrderOfRuns(TWalkKeys& keys, size_t count, bool simple, std::vector<int>* order) {
  if (!keys.increasing) {
    keys.Hash();
    TFirstPositions firsts(keys, count);
    for (int i = 0; i < int(count); ++i)
      if (!keys.keys[size_t(i)].asBefore && firsts.FirstOrAdd(i) >= 0) return false;
  }
  order->reserve(count);
  for (int i = 0; i < int(count); ++i)
    if (!simple || size_t(i) + 1 == count || !keys.keys[size_t(i) + 1].asBefore) order->push_back(i);
  return true;
}

// The positions of the walk's items in the order a freshly filed index gives them, from their keys in
// document order; with no keys, every item under a key of its own.
std::vector<int> WalkOrder(TWalkKeys& keys, size_t count, bool keyed, bool simple) {
  std::vector<int> order;
  if (!keyed) {
    order.resize(count);
    for (int i = 0; i < int(count); ++i) order[size_t(i)] = i;
    return order;
  }
  if (OrderOfRuns(keys, count, simple, &order)) return order;
  // Each key's first position, and the key's items chained in document order after it; an item under the key
  // of the item before joins its chain at once.
  TFirstPositions firsts(keys, count);
  std::vector<int> next(count, -1), last(count, -1), firstOf(count, -1);
  std::vector<int> firstOfKeys;
  for (int i = 0; i < int(count); ++i) {
    int first = keys.keys[size_t(i)].asBefore ? firstOf[size_t(i) - 1] : firsts.FirstOrAdd(i);
    if (first < 0) {
      firstOfKeys.push_back(i);
      last[size_t(i)] = i;
      firstOf[size_t(i)] = i;
      continue;
    }
    firstOf[size_t(i)] = first;
    next[size_t(last[size_t(first)])] = i;
    last[size_t(first)] = i;
  }
  order.reserve(count);
  for (const int first : firstOfKeys) {
    if (simple) {
      order.push_back(last[size_t(first)]);
    } else {
      for (int i = first; i >= 0; i = next[size_t(i)]) order.push_back(i);
    }
  }
  return order;
}

[[noreturn]] void ChangedWhileRead() {
  throw EXMLNodeError(QStringLiteral("The document changed while its items were read"));
}

}  // namespace

bool WalkUnfiled(const TXMLElement& parent, const char* collection, const char* item, const TXMLField* key, bool simple,
                 const TItemVisitor& visit) {
  if (key && !OrdinaryText(*key)) return false;
  const TXMLElement items = parent.ChildElement(collection);
  std::vector<TXMLKeyedChild> children;
  const quint64 stamp = items.KeyedChildren(item, key ? key->element : "", &children);
  TWalkKeys keys;
  if (key)
    for (const TXMLKeyedChild& child : children) {
      if (!KeyReadInPlace(child.keyState, child.key, child.keySize)) return false;
      keys.Add(std::string_view(child.key, size_t(child.keySize)));
    }
  for (const int i : WalkOrder(keys, children.size(), key != nullptr, simple)) {
    const TXMLElement element = items.KeyedChild(children[size_t(i)], stamp);
    if (element.IsNull()) ChangedWhileRead();
    visit(element);
  }
  return true;
}

bool ReadUnfiledRecords(const TXMLElement& parent, const char* collection, const char* item, const TXMLField* fields,
                        const char* const* names, int count, int key, bool simple, TRecordWalk* walk) {
  *walk = TRecordWalk();
  if (key >= 0 && !OrdinaryText(fields[key])) return false;
  walk->items = parent.ChildElement(collection);
  // The keys are taken as each record is read, while its texts are at hand.
  struct TKeyRead {
    int key;
    bool inPlace = true;
    TWalkKeys keys;
  } keyRead{key, true, {}};
  const auto read = [](void* context, const TXMLFieldView* views) {
    auto& k = *static_cast<TKeyRead*>(context);
    const TXMLFieldView& view = views[k.key];
    if (!k.inPlace) return;
    const std::string_view text = view.text ? std::string_view(view.text, size_t(view.size)) : std::string_view();
    if (!KeyReadInPlace(view)) {
      k.inPlace = false;
      return;
    }
    k.keys.Add(text);
  };
  walk->stamp = walk->items.ReadChildRecords(item, names, count, &walk->children, &walk->views,
                                             key >= 0 ? +read : nullptr, &keyRead);
  if (!keyRead.inPlace) {
    *walk = TRecordWalk();
    return false;
  }
  walk->order = WalkOrder(keyRead.keys, walk->children.size(), key >= 0, simple);
  return true;
}

void VisitRecords(const TRecordWalk& walk, const TRecordVisitor& visit) {
  for (const int i : walk.order) {
    if (!walk.items.UnchangedSince(walk.stamp)) ChangedWhileRead();
    visit(TRecordAt{nullptr, &walk.items, walk.children[size_t(i)], walk.stamp, walk.views.Record(size_t(i))});
  }
}

bool WalkUnfiledRecords(const TXMLElement& parent, const char* collection, const char* item, const TXMLField* fields,
                        const char* const* names, int count, int key, bool simple, const TRecordVisitor& visit) {
  if (key < 0) {
    // Visited in document order as they are read, nothing kept.
    const TXMLElement items = parent.ChildElement(collection);
    struct TContext {
      const TXMLElement* items;
      const TRecordVisitor* visit;
    } context{&items, &visit};
    const auto record = [](void* c, const void* child, quint64 stamp, const TXMLFieldView* views) {
      const auto& k = *static_cast<const TContext*>(c);
      (*k.visit)(TRecordAt{nullptr, k.items, child, stamp, views});
    };
    if (!items.VisitChildRecords(item, names, count, record, &context)) ChangedWhileRead();
    return true;
  }
  TRecordWalk walk;
  if (!ReadUnfiledRecords(parent, collection, item, fields, names, count, key, simple, &walk)) return false;
  VisitRecords(walk, visit);
  return true;
}

}  // namespace MapperDetail

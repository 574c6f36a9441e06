#include "files/xml/mapper_indexes.h"

#include "core/system_services.h"
#include "files/xml/key_hash.h"
#include "files/xml/xml_values.h"
#include "files/xml/xml_errors.h"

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

bool WalkUnfiled(const TXMLElement& parent, const char* collection, const char* item, const TXMLField* key, bool simple,
                 const TItemVisitor& visit) {
  if (key && (key->type != TXMLValueType::Text || key->access != TXMLAccess::Ordinary)) return false;
  const TXMLElement items = parent.ChildElement(collection);
  std::vector<TXMLKeyedChild> children;
  const quint64 stamp = items.KeyedChildren(item, key ? key->element : "", &children);
  // Without a key element every item is filed under a key of its own.
  std::vector<int> order;  // positions in children, in the order of the walk
  if (key) {
    for (const TXMLKeyedChild& child : children) {
      if (child.keyState == TXMLTextState::NotSingleText) return false;
      for (qsizetype i = 0; i < child.keySize; ++i)
        if (static_cast<unsigned char>(child.key[i]) >= 0x80) return false;
    }
    // Each key's first position (open addressing over a table at most half full), and the key's items
    // chained in document order after it.
    size_t size = 16;
    while (size < children.size() * 2) size *= 2;
    const size_t mask = size - 1;
    struct TSlot {
      quint64 hash;
      int first;  // -1: free
    };
    std::vector<TSlot> firsts(size, TSlot{0, -1});
    const auto keyOf = [&](int i) {
      return std::string_view(children[size_t(i)].key, size_t(children[size_t(i)].keySize));
    };
    std::vector<int> next(children.size(), -1), last(children.size(), -1);
    std::vector<int> keys;
    for (int i = 0; i < int(children.size()); ++i) {
      const std::string_view key = keyOf(i);
      const quint64 hash = KeyHash(key);
      size_t slot = hash & mask;
      while (firsts[slot].first >= 0 && !(firsts[slot].hash == hash && keyOf(firsts[slot].first) == key))
        slot = (slot + 1) & mask;
      if (firsts[slot].first < 0) {
        firsts[slot] = TSlot{hash, i};
        keys.push_back(i);
        last[size_t(i)] = i;
      } else {
        const int first = firsts[slot].first;
        next[size_t(last[size_t(first)])] = i;
        last[size_t(first)] = i;
      }
    }
    order.reserve(children.size());
    for (const int first : keys) {
      if (simple) {
        order.push_back(last[size_t(first)]);
      } else {
        for (int i = first; i >= 0; i = next[size_t(i)]) order.push_back(i);
      }
    }
  } else {
    order.resize(children.size());
    for (int i = 0; i < int(children.size()); ++i) order[size_t(i)] = i;
  }
  for (const int i : order) {
    const TXMLElement element = items.KeyedChild(children[size_t(i)], stamp);
    if (element.IsNull()) throw EXMLNodeError(QStringLiteral("The document changed while its items were read"));
    visit(element);
  }
  return true;
}

}  // namespace MapperDetail

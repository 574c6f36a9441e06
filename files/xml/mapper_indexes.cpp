#include "files/xml/mapper_indexes.h"

#include "core/system_services.h"
#include "files/xml/xml_values.h"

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

}  // namespace MapperDetail

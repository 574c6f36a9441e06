/*
 * Supplies the single definition behind each extern template declaration in the header; dropping
 * one here alone can break linking.
 */
#include "files/xml/keyed_collections.h"

template class KeyedDetail::TKeyTable<TXMLElement>;
// The table inside TComplexCollection, whose values are list pointers.
template class KeyedDetail::TKeyTable<TDestuctableList<TXMLElement>*>;
template class TDestuctableList<TXMLElement>;
template class TSimpleCollection<TXMLElement>;
template class TComplexCollection<TXMLElement>;
template void DropItemsWithin(TSimpleCollection<TXMLElement>&, const TXMLElement&);
template void DropItemsWithin(TComplexCollection<TXMLElement>&, const TXMLElement&);

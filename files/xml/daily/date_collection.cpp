/*
 * Keeps the records of one date in step with their indexes: an add writes to the document and then
 * files the new element, and a load rebuilds the indexes from the document. Clearing the records
 * changes the document alone.
 */
#include "files/xml/daily/date_collection.h"

#include "core/system_services.h"

using namespace DailyXML;

namespace {

// A slot is chosen by family number, so this order has to be that of TDODateFamily.
constexpr MapperDetail::TIndexFactory kDateIndexFactories[] = {
#define KS_DO_DATE_INDEX_FACTORY(Coll, Item, Intf, MStem, AStem, Key, Id, Kind, Form) \
  &MapperDetail::MakeIndex<T##MStem##Mapper>,
    KS_DO_DATE_FAMILIES(KS_DO_DATE_INDEX_FACTORY)
#undef KS_DO_DATE_INDEX_FACTORY
};

TXMLBoundCollection FamilyOf(const IXMLDates_Date& date, const TDOFamilyInfo& info) {
  return TXMLBoundCollection(date.Node(), info.collection, info.item);
}

}  // namespace

TDateCollection::TDateCollection(const IXMLDates_Date& ADateRef) : fDateRef(ADateRef), fIndexes(kDateIndexFactories) {}

TDateCollection::~TDateCollection() = default;

TXMLElement TDateCollection::AddItem(TDODateFamily family, const QString& key) {
  const TDOFamilyInfo& info = DODateFamilyInfo(family);
  const TXMLElement item = FamilyOf(fDateRef, info).AddNode();
  const TXMLBoundNode record(item);
  if (info.guidElement) record.WriteText(*DOField(info, info.guidElement), GetGuid(QString()));
  if (info.keyElement) record.WriteText(*DOField(info, info.keyElement), key);
  const QString indexKey = info.addForm == TDOAddForm::Key     ? key
                           : info.addForm == TDOAddForm::Given ? GetGuid(key)
                                                               : GetGuid(QString());
  // Comes last, so an add that fails on a removed date leaves the index unchanged.
  fIndexes.Index(int(family)).AddElement(indexKey, item);
  return item;
}

void TDateCollection::LoadXMLData() {
  // Has to precede ClearMappers, or a removed date would lose the indexes it still holds.
  if (fDateRef.IsNull()) return;
  ClearMappers();
  const TXMLElement date = fDateRef.Node();
  for (int family = 0; family < kDODateFamilyCount; ++family) {
    const TDOFamilyInfo& info = kDODateFamilies[family];
    MapperDetail::IndexItems(fIndexes, family, date, info.collection, info.item, DOField(info, info.keyElement));
  }
}

bool TDateCollection::HasData() const {
  for (int family = 0; family < kDODateFamilyCount; ++family) {
    if (family == int(TDODateFamily::ClassCancellations)) continue;
    // Existing does not create an index, so asking leaves the slots as they are.
    if (const MapperDetail::TIndexBase* index = fIndexes.Existing(family); index && index->Count() > 0) return true;
  }
  return false;
}

void TDateCollection::ClearCollectiveData() {
  for (const TDOFamilyInfo& info : kDODateFamilies) FamilyOf(fDateRef, info).Clear();
}

/*
 * Turns one record family of the open timetable comparison file into a flat table. ReadTDRecords
 * chooses the family and hands its getter to ReadFamily, which makes the columns from the item
 * type's field list and appends one record per node. Columns and values both run over kFields in
 * index order, which keeps each value under its own column.
 */
#include "files/version8/compare_tables.h"

#include <QStringList>
#include <QVariant>

#include "core/number_date_utils.h"
#include "files/version8/compare_file.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/client_data_set.h"

namespace {

// A field the item lacks gives null, which stays distinct from a stored 0 or empty text.
QVariant FieldValue(const TXMLBoundNode& AItem, const TXMLField& AField, bool ALoadsAsText) {
  if (!AItem.HasField(AField)) return {};
  switch (AField.type) {
    case TXMLValueType::Integer: {
      const int value = AItem.ReadInteger(AField);
      // A load is recognised by "Load" in its element name, letter case counting; other integers
      // stay numbers even when text is asked for.
      if (ALoadsAsText && QString::fromLatin1(AField.element).contains("Load")) return DecimalWrite(value);
      return value;
    }
    case TXMLValueType::Boolean: return AItem.ReadBoolean(AField) ? QStringLiteral("True") : QStringLiteral("False");
    case TXMLValueType::Real:
    case TXMLValueType::DateTime: return AItem.ReadReal(AField);
    case TXMLValueType::Text: break;
  }
  return AItem.ReadText(AField);
}

template <class TItem>
TCompareTable EmptyTable() {
  QStringList names;
  for (int f = 0; f < TItem::kFieldCount; ++f) names << QString::fromLatin1(TItem::kFields[f].element);
  return std::make_unique<TClientDataSet>(names);
}

template <class TItem>
void AppendItem(TClientDataSet& ATable, const TItem& AItem, bool ALoadsAsText) {
  QVariantList values;
  for (int f = 0; f < TItem::kFieldCount; ++f) values << FieldValue(AItem, TItem::kFields[f], ALoadsAsText);
  ATable.AppendRecord(values);
}

// One family of the open timetable comparison file.
template <class TCollection>
TCompareTable ReadFamily(TCollection (IXMLTimetableDevelopmentData::*AFamily)() const, bool ALoadsAsText) {
  using TItem = typename TCollection::TItem;
  // The table is made before the file is looked up, so the early return still hands back all the
  // columns.
  TCompareTable table = EmptyTable<TItem>();
  TTDDataModelMapper* file = CompareFileTD();
  if (!file) return table;
  const TCollection collection = (file->TimetableDevelopmentDataModel().*AFamily)();
  for (int i = 0; i < collection.Count(); ++i) AppendItem(*table, TItem(collection.GetNode(i)), ALoadsAsText);
  return table;
}

}  // namespace

TCompareTable ReadTDRecords(TTDFamily AFamily, bool ALoadsAsText) {
  switch (AFamily) {
#define KS_COMPARE_FAMILY(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  case TTDFamily::Coll: return ReadFamily(&IXMLTimetableDevelopmentData::Get_##Coll, ALoadsAsText);
    // Expands to one case per listed family, so a family added to the list is read here without
    // further code if the data interface has its Get_ method.
    KS_TD_FAMILIES(KS_COMPARE_FAMILY)
#undef KS_COMPARE_FAMILY
  }
  // A value that matches no listed family gives a null pointer, not an empty table.
  return nullptr;
}

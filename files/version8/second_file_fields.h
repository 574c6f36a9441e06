#pragma once
// Reading the items of a comparison file's families into table rows: element values by name, null where
// an item lacks the element, and the table builder the flat-table readers share.
#include <QList>
#include <QVariant>
#include <cstring>
#include <memory>

#include "core/number_date_utils.h"
#include "files/xml/xml_binding.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"

namespace SecondFile {

// The field of the item's element.
template <class TItem>
const TXMLField& Field(const char* AElement) {
  for (int f = 0; f < TItem::kFieldCount; ++f)
    if (std::strcmp(TItem::kFields[f].element, AElement) == 0) return TItem::kFields[f];
  throw EXMLError(QStringLiteral("No element %1").arg(QLatin1String(AElement)));
}

// The item holds the element, or reads the default of an optional one.
template <class TItem>
bool Present(const TItem& AItem, const TXMLField& AField) {
  return AItem.HasField(AField) || (AField.access == TXMLAccess::OptionalDefault && !AItem.IsNull());
}

// An element's value; null when the item lacks the element (an optional text reads its default).
template <class TItem>
QVariant Text(const TItem& AItem, const char* AElement) {
  const TXMLField& field = Field<TItem>(AElement);
  return Present(AItem, field) ? QVariant(AItem.ReadText(field)) : QVariant();
}
template <class TItem>
QVariant Integer(const TItem& AItem, const char* AElement) {
  const TXMLField& field = Field<TItem>(AElement);
  return Present(AItem, field) ? QVariant(AItem.ReadInteger(field)) : QVariant();
}
template <class TItem>
QVariant Boolean(const TItem& AItem, const char* AElement) {
  const TXMLField& field = Field<TItem>(AElement);
  return Present(AItem, field) ? QVariant(AItem.ReadBoolean(field)) : QVariant();
}
// A load in hundredths: as text with two decimals, or the number.
template <class TItem>
QVariant Load(const TItem& AItem, const char* AElement, bool AAdjust) {
  const QVariant value = Integer(AItem, AElement);
  return AAdjust && !value.isNull() ? QVariant(DecimalWrite(value.toInt())) : value;
}

inline TCDSField TextField(const QString& AName, int ASize) { return {AName, TCDSFieldType::Text, ASize}; }
inline TCDSField IntegerField(const QString& AName) { return {AName, TCDSFieldType::Integer, 0}; }
inline TCDSField BooleanField(const QString& AName) { return {AName, TCDSFieldType::Boolean, 0}; }
inline TCDSField LoadField(const QString& AName, bool AAdjust) {
  return AAdjust ? TextField(AName, 100) : IntegerField(AName);
}

// A table of the fields; its rows are appended value by value, cut to the text sizes.
class TTableBuilder {
public:
  explicit TTableBuilder(const QList<TCDSField>& AFields) : fTable(std::make_unique<TClientDataSet>(AFields)) {}
  void Append(const QVariantList& AValues) {
    fTable->Append();
    for (int i = 0; i < AValues.size() && i < fTable->FieldCount(); ++i)
      fTable->SetFieldValue(fTable->FieldName(i), AValues[i]);
    fTable->Post();
  }
  std::unique_ptr<TClientDataSet> Take() {
    fTable->First();
    return std::move(fTable);
  }

private:
  std::unique_ptr<TClientDataSet> fTable;
};

}  // namespace SecondFile

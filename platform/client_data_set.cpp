#include "platform/client_data_set.h"

void TClientDataSet::AppendRecord(const QVariantList& AValues) {
  QVariantList values = AValues.mid(0, FieldCount());
  while (values.size() < FieldCount()) values.append(QVariant());
  fRecords.append(values);
}

QVariant TClientDataSet::FieldValue(const QString& AFieldName) const {
  const qsizetype field = fFieldNames.indexOf(AFieldName);
  if (field < 0 || Eof()) return QVariant();
  return fRecords[fRecNo][field];
}

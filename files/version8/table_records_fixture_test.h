#pragma once
// The values of a client dataset's fields, record by record, for the table tests.
#include <QList>
#include <QStringList>
#include <QVariant>

#include "platform/client_data_set.h"

inline QList<QVariantList> Records(TClientDataSet& ATable, const QStringList& AFields) {
  QList<QVariantList> records;
  for (ATable.First(); !ATable.Eof(); ATable.Next()) {
    QVariantList values;
    for (const QString& field : AFields) values << ATable.FieldValue(field);
    records << values;
  }
  return records;
}

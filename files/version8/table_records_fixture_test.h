#pragma once
// The values of a client dataset's fields, record by record, for the table tests.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <ostream>

#include "files/version8/compare_file.h"
#include "platform/client_data_set.h"

// Field values show as their type and text when a comparison fails.
inline void PrintTo(const QVariant& AValue, std::ostream* AOut) {
  const char* type = AValue.typeName();
  *AOut << (type ? type : "null") << "(" << AValue.toString().toStdString() << ")";
}

inline QList<QVariantList> Records(TClientDataSet& ATable, const QStringList& AFields) {
  QList<QVariantList> records;
  for (ATable.First(); !ATable.Eof(); ATable.Next()) {
    QVariantList values;
    for (const QString& field : AFields) values << ATable.FieldValue(field);
    records << values;
  }
  return records;
}

// Writes a document of that root element and namespace holding the body, and opens it as the comparison
// file; false when either fails.
inline bool OpenSecondFile(const QString& APath, const QByteArray& ARoot, const QByteArray& ANamespace,
                           const QByteArray& ABody) {
  QFile file(APath);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write("<?xml version=\"1.0\"?><" + ARoot + " xmlns=\"" + ANamespace + "\">" + ABody + "</" + ARoot + ">");
  file.close();
  return OpenXmlCompareFile(APath, true);
}

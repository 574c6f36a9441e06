#pragma once
// An in-memory table as the lists read it: named fields, records of values and a current record that
// moves from the first record to the end.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TClientDataSet {
public:
  explicit TClientDataSet(const QStringList& AFieldNames) : fFieldNames(AFieldNames) {}

  void AppendRecord(const QVariantList& AValues);  // missing values are null, extra ones dropped
  int FieldCount() const { return int(fFieldNames.size()); }
  QString FieldName(int AIndex) const { return fFieldNames.value(AIndex); }
  int RecordCount() const { return int(fRecords.size()); }

  void First() { fRecNo = 0; }
  void Next() { if (fRecNo < RecordCount()) ++fRecNo; }
  bool Eof() const { return fRecNo >= RecordCount(); }
  // The current record's value of the field; null when there is no such field or no current record.
  QVariant FieldValue(const QString& AFieldName) const;

private:
  QStringList fFieldNames;
  QList<QVariantList> fRecords;
  int fRecNo = 0;
};

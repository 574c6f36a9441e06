/*
 * Keeps a table in memory as rows of variants, with one cursor that reading, searching and editing
 * share. Rows are padded or cut to the field count on entry, so a field index found by name fits
 * every row. SetFieldValue converts to the field's type, while AppendRecord stores values as
 * given. An edited record moves to its sorted place only on Post.
 */
#include "platform/client_data_set.h"

#include <QUuid>
#include <algorithm>

TClientDataSet::TClientDataSet(const QStringList& AFieldNames) {
  for (const QString& name : AFieldNames) fFields.append({name});
}

TClientDataSet::TClientDataSet(const QList<TCDSField>& AFields) : fFields(AFields) {}

int TClientDataSet::FieldIndex(const QString& AFieldName) const {
  for (int i = 0; i < fFields.size(); ++i)
    if (fFields[i].name.compare(AFieldName, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

const TCDSField* TClientDataSet::Field(const QString& AFieldName) const {
  const int field = FieldIndex(AFieldName);
  return field < 0 ? nullptr : &fFields[field];
}

// With three fields, {1} is stored as 1, null, null. The cursor number stays, so if it stood at
// the end, the new record becomes current.
void TClientDataSet::AppendRecord(const QVariantList& AValues) {
  QVariantList values = AValues.mid(0, FieldCount());
  while (values.size() < FieldCount()) values.append(QVariant());
  fRecords.append(values);
}

QVariant TClientDataSet::FieldValue(const QString& AFieldName) const {
  const int field = FieldIndex(AFieldName);
  if (field < 0 || Eof()) return QVariant();
  return fRecords[fRecNo][field];
}

QVariant TClientDataSet::FieldValueAt(int AIndex) const {
  if (AIndex < 0 || AIndex >= FieldCount() || Eof()) return QVariant();
  return fRecords[fRecNo][AIndex];
}

void TClientDataSet::EmptyDataSet() {
  fRecords.clear();
  fRecNo = 0;
}

// A null value reads as empty text here, so searching for an empty text also finds nulls.
bool TClientDataSet::Locate(const QString& AFieldName, const QString& AValue) {
  const int field = FieldIndex(AFieldName);
  if (field < 0) return false;
  for (int i = 0; i < fRecords.size(); ++i)
    if (fRecords[i][field].toString().compare(AValue, Qt::CaseInsensitive) == 0) {
      fRecNo = i;
      return true;
    }
  return false;
}

void TClientDataSet::Append() {
  AppendRecord({});
  fRecNo = RecordCount() - 1;
}

namespace {

// AResult may be written even when the answer is false, so use it only on true.
bool Converted(const TCDSField& AField, const QVariant& AValue, QVariant& AResult) {
  if (AValue.isNull()) {
    AResult = QVariant();
    return true;
  }
  bool ok = true;
  switch (AField.type) {
    case TCDSFieldType::Any: AResult = AValue; break;
    case TCDSFieldType::Text: {
      const QString text = AValue.toString();
      AResult = AField.size > 0 ? text.left(AField.size) : text;
      break;
    }
    case TCDSFieldType::Integer: AResult = AValue.toInt(&ok); break;
    case TCDSFieldType::Boolean:
      // This asks about the value's type and not its content: any text passes, and toBool reads
      // empty, "0" and "false" as false.
      ok = AValue.canConvert<bool>();
      AResult = AValue.toBool();
      break;
    case TCDSFieldType::Date: AResult = AValue.toDouble(&ok); break;
    case TCDSFieldType::Guid: {
      const QUuid guid(AValue.toString());
      // Malformed text gives a null QUuid, so this test refuses it, and the all-zero GUID too.
      ok = !guid.isNull();
      AResult = guid.toString(QUuid::WithBraces).toUpper();
      break;
    }
  }
  return ok;
}

}  // namespace

int CompareFieldValues(const QVariant& A, const QVariant& B) {
  // Null against 5 gives 0 - 1 = -1, so the null comes first; two nulls give 0.
  if (A.isNull() || B.isNull()) return int(!A.isNull()) - int(!B.isNull());
  if (A.typeId() == QMetaType::QString || B.typeId() == QMetaType::QString)
    return A.toString().compare(B.toString(), Qt::CaseInsensitive);
  const double a = A.toDouble(), b = B.toDouble();
  return a < b ? -1 : (a > b ? 1 : 0);
}


bool TClientDataSet::SetFieldValue(const QString& AFieldName, const QVariant& AValue) {
  const int field = FieldIndex(AFieldName);
  if (field < 0 || Eof()) return false;
  QVariant value;
  // Converted into a local first, so a refused value leaves the record untouched.
  if (!Converted(fFields[field], AValue, value)) return false;
  fRecords[fRecNo][field] = value;
  return true;
}

void TClientDataSet::Post() {
  if (fIndexFieldNames.isEmpty() || Eof()) return;
  // Keep the posted record current across the re-ordering.
  const QVariantList posted = fRecords[fRecNo];
  const int before = fRecNo;
  ApplyIndex();
  // The record is found again by value, so among identical records the first becomes current.
  for (int i = 0; i < RecordCount(); ++i)
    if (fRecords[i] == posted) {
      fRecNo = i;
      return;
    }
  fRecNo = before;
}

void TClientDataSet::SetIndexFieldNames(const QString& AFieldNames) {
  fIndexFieldNames = AFieldNames;
  ApplyIndex();
  fRecNo = 0;
}

void TClientDataSet::ApplyIndex() {
  QList<int> fields;
  for (const QString& name : fIndexFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (const int field = FieldIndex(name.trimmed()); field >= 0) fields.append(field);
  SortRecordsByFields(fRecords, fields);
}

void SortRecordsByFields(QList<QVariantList>& ARecords, const QList<int>& AFields) {
  if (AFields.isEmpty()) return;
  // value() answers null for an index outside a row, so a short row sorts as if it held nulls
  // there.
  std::stable_sort(ARecords.begin(), ARecords.end(), [&](const QVariantList& A, const QVariantList& B) {
    for (int field : AFields)
      if (const int c = CompareFieldValues(A.value(field), B.value(field)); c != 0) return c < 0;
    return false;
  });
}

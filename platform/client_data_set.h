#pragma once
// An in-memory table: named fields (optionally typed), records of values, a current record that moves
// from the first record to the end, appending and editing of the current record, and an index that
// orders the records by key fields. Owned by whoever made it.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The most values (records times fields) a table made from an outside source is let to hold.
inline constexpr long long kTableMaxValues = 10'000'000;

enum class TCDSFieldType { Any, Text, Integer, Boolean, Date, Guid };

// The order of two field values: nulls first, text without regard to case, else by number.
int CompareFieldValues(const QVariant& A, const QVariant& B);
// Sorts the records by those fields in turn, in that order; equal keys keep their order.
void SortRecordsByFields(QList<QVariantList>& ARecords, const QList<int>& AFields);

struct TCDSField {
  QString name;
  TCDSFieldType type = TCDSFieldType::Any;
  int size = 0;  // the most characters of a text field; 0 for no limit
};

class TClientDataSet {
public:
  explicit TClientDataSet(const QStringList& AFieldNames);
  explicit TClientDataSet(const QList<TCDSField>& AFields);

  void AppendRecord(const QVariantList& AValues);  // missing values are null, extra ones dropped
  int FieldCount() const { return int(fFields.size()); }
  QString FieldName(int AIndex) const { return AIndex >= 0 && AIndex < FieldCount() ? fFields[AIndex].name : QString(); }
  const TCDSField* Field(const QString& AFieldName) const;  // null when there is no such field
  int RecordCount() const { return int(fRecords.size()); }

  void First() { fRecNo = 0; }
  void Next() { if (fRecNo < RecordCount()) ++fRecNo; }
  bool Eof() const { return fRecNo >= RecordCount(); }
  // The current record's value of the field; null when there is no such field or no current record.
  QVariant FieldValue(const QString& AFieldName) const;
  // The same by 0-based field position.
  QVariant FieldValueAt(int AIndex) const;
  int RecNo() const { return fRecNo; }  // 0-based; RecordCount() at the end
  // The 0-based position of the field, by name without regard to case; -1 when there is none.
  int IndexOfField(const QString& AFieldName) const { return FieldIndex(AFieldName); }
  const QVariantList& Record(int AIndex) const { return fRecords[AIndex]; }
  // Removes every record; the fields stay.
  void EmptyDataSet();
  // Makes the first record whose field equals the text (without regard to case) current; false, with the
  // cursor unchanged, when none does.
  bool Locate(const QString& AFieldName, const QString& AValue);

  // A new empty record at the end, made current.
  void Append();
  // Stores the value, converted to the field's type (text cut to its size), in the current record;
  // false when there is no such field or no current record, or the value is not of the field's type.
  bool SetFieldValue(const QString& AFieldName, const QVariant& AValue);
  // Ends an edit: the records are put in index order again; the edited record stays current.
  void Post();

  // Orders the records by the fields named in the text ("Lesson No;Line No"), ascending, nulls first, text
  // without regard to case; equal keys keep their order. Empty leaves the order as it is.
  void SetIndexFieldNames(const QString& AFieldNames);
  QString IndexFieldNames() const { return fIndexFieldNames; }

private:
  void ApplyIndex();
  int FieldIndex(const QString& AFieldName) const;

  QList<TCDSField> fFields;
  QList<QVariantList> fRecords;
  int fRecNo = 0;
  QString fIndexFieldNames;
};

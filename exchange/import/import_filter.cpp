/*
 * Narrows the import source to the records whose value in one column is among chosen values.
 * SetFilterSet copies the matching rows into CDSFilterSet, which CurrentImportTable prefers over
 * the other tables, and runs CompareFiles again so that the record marks fit the smaller table;
 * ClearFilterSet drops the copy and compares again. FilterSource passes over that copy, so a
 * second filter starts from the whole source and not from the rows the first one left.
 */
#include "exchange/import/import_filter.h"

#include <QSet>

#include "core/text_utils.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "platform/client_data_set.h"

using namespace ImportUnit;

QStringList slFilter;
QString FilterFieldName;
int FilterFieldNo = 0;

namespace {

// The source the filter narrows: the in-memory table when it is read, else the source table.
TClientDataSet* FilterSource() { return IfCDS ? CurrentClientDataSet() : ADOTableWiz.get(); }

bool Holds(const QString& AValue) {
  for (const QString& value : slFilter)
    if (value.compare(AValue, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

bool FilterOffered() {
  switch (InfoType) {
    case itStudentsSO:
    case itOptionsSO:
    case itYardDutyAreasTD:
    case itFacultiesTD:
    case itTeachersTD:
    case itRoomsTD:
    case itYearLevelsTD:
    case itRollClassesTD:
    case itClassNamesTD:
    case itCoursesTD:
    case itUnscheduledDutiesTD: return NoRecordsNew > 0;
    case itGridSO:
    case itStudentClassesSO: return NoRecordsChanged > 0;
    default: return false;
  }
}

QStringList FilterItems() {
  QStringList items = {QStringLiteral("< No filter selected >")};
  if (const TClientDataSet* table = FilterSource())
    for (int i = 0; i < table->FieldCount(); ++i)
      if (table->FieldName(i) != QLatin1String("Options")) items += table->FieldName(i);
  return items;
}

// Values that differ only in case are listed apart, though the filter matches them alike: with
// "Ab" and "AB" listed, choosing either selects both. The cursor is moved by the walk and put back
// on the first record.
QStringList FilterValues(const QString& AFieldName) {
  QStringList values;
  QSet<QString> seen;
  TClientDataSet* table = CurrentImportTable();
  if (!table) return values;
  for (table->First(); !table->Eof(); table->Next()) {
    const QString value = strTrim(table->FieldValue(AFieldName).toString());
    if (!value.isEmpty() && !seen.contains(value)) {
      seen.insert(value);
      values += value;
    }
  }
  table->First();
  return values;
}

// With no filter set, no table, or an empty value in the column the record passes; otherwise the
// trimmed value must equal one in slFilter, case aside.
bool FindIfInFilter(int) {
  if (slFilter.isEmpty() || FilterFieldNo == 0 || FilterFieldName.isEmpty()) return true;
  TClientDataSet* table = CurrentImportTable();
  if (!table) return true;
  const QVariant value = table->FieldValue(FilterFieldName);
  if (value.isNull() || value.toString().isEmpty()) return true;
  return Holds(strTrim(value.toString()));
}

int FindNoRecordsPassFilter() {
  int count = 0;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    // Record numbers start at 1 and index the mark lists directly; the walk stops at the first
    // number RecordFilterChanged has no entry for.
    const int recNo = RecordNo();
    if (recNo >= RecordFilterChanged.size()) break;
    const bool passes = ((recNo < RecordNew.size() && RecordNew[recNo]) ||
                         (recNo < RecordChanged.size() && RecordChanged[recNo])) &&
                        FindIfInFilter(recNo);
    RecordFilterChanged[recNo] = passes;
    if (passes) ++count;
  }
  FirstRecord();
  return count;
}

void SetFilterSet(const QString& AFieldName, const QStringList& AValues) {
  CDSFilterSet.reset();
  TClientDataSet* source = FilterSource();
  if (!source) return;
  QList<TCDSField> fields;
  for (int i = 0; i < source->FieldCount(); ++i) fields.append({source->FieldName(i), TCDSFieldType::Text, 255});
  auto filtered = std::make_unique<TClientDataSet>(fields);
  // An unknown column gives -1 and the loop below never runs, so the table in force becomes an
  // empty one.
  const int column = source->IndexOfField(AFieldName);
  QSet<QString> wanted;
  for (const QString& value : AValues) wanted.insert(value.toLower());
  for (int r = 0; r < source->RecordCount() && column >= 0; ++r) {
    const QVariant value = source->Record(r).value(column);
    if (!value.isNull() && wanted.contains(strTrim(value.toString()).toLower())) filtered->AppendRecord(source->Record(r));
  }
  CDSFilterSet = std::move(filtered);
  CompareFiles(true);
}

void ClearFilterSet() {
  CDSFilterSet.reset();
  FilterFieldName.clear();
  FilterFieldNo = 0;
  slFilter.clear();
  CompareFiles(true);
}

void FreeFilter() {
  CDSFilterSet.reset();
  slFilter.clear();
  FilterFieldName.clear();
  FilterFieldNo = 0;
}

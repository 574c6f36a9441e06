#include "platform/access_database.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include <mdbtools.h>

#include "platform/client_data_set.h"

TAccessTable::TAccessTable(const QString& AName, QList<TAccessColumn> AColumns, QList<QVariantList> ARows)
    : fName(AName), fColumns(std::move(AColumns)), fFileRows(std::move(ARows)), fRows(fFileRows) {}

int TAccessTable::FieldIndex(const QString& AFieldName) const {
  for (int i = 0; i < fColumns.size(); ++i)
    if (fColumns[i].name.compare(AFieldName, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVariant TAccessTable::Value(int AField) const {
  if (Eof() || AField < 0 || AField >= fColumns.size()) return {};
  return fRows[fRecNo].value(AField);
}

void TAccessTable::Sort(const QStringList& AFieldNames) {
  QList<int> fields;
  for (const QString& name : AFieldNames)
    if (const int field = FieldIndex(name); field >= 0) fields.append(field);
  fRows = fFileRows;
  SortRecordsByFields(fRows, fields);
  fRecNo = 0;
}

struct TAccessDatabase::TImpl {
  MdbHandle* handle = nullptr;
  QByteArray data;  // the bytes of a database opened from memory

  ~TImpl() { Close(); }
  void Close() {
    if (handle) mdb_close(handle);
    handle = nullptr;
    data.clear();
  }
  bool Prepare() {
    if (!handle) return false;
    // Fixed output formats, never the locale's: ISO dates, Booleans as 1 and 0, GUIDs as grouped hex.
    mdb_set_date_fmt(handle, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(handle);
    mdb_set_repid_fmt(handle, MDB_NOBRACES_4_2_2_2_6);
    if (!mdb_read_catalog(handle, MDB_TABLE)) {
      Close();
      return false;
    }
    return true;
  }
  std::vector<MdbCatalogEntry*> UserTables() const {
    std::vector<MdbCatalogEntry*> tables;
    if (!handle || !handle->catalog) return tables;
    for (unsigned i = 0; i < handle->catalog->len; ++i) {
      auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(handle->catalog, i));
      if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry)) tables.push_back(entry);
    }
    return tables;
  }
};

TAccessDatabase::TAccessDatabase() : fImpl(std::make_unique<TImpl>()) {}
TAccessDatabase::~TAccessDatabase() = default;

bool TAccessDatabase::Open(const QString& AFileName) {
  Close();
  if (!QFileInfo(AFileName).isFile()) return false;
  fImpl->handle = mdb_open(QFile::encodeName(AFileName).constData(), MDB_NOFLAGS);
  return fImpl->Prepare();
}

bool TAccessDatabase::OpenData(const QByteArray& AData) {
  Close();
  if (AData.isEmpty()) return false;
  fImpl->data = AData;
  fImpl->data.detach();
  fImpl->handle = mdb_open_buffer(fImpl->data.data(), size_t(fImpl->data.size()), MDB_NOFLAGS);
  return fImpl->Prepare();
}

void TAccessDatabase::Close() { fImpl->Close(); }
bool TAccessDatabase::IsOpen() const { return fImpl->handle != nullptr; }

QStringList TAccessDatabase::TableNames() const {
  QStringList names;
  for (MdbCatalogEntry* entry : fImpl->UserTables()) names << QString::fromUtf8(entry->object_name);
  return names;
}

namespace {

TAccessColumnType ColumnType(int AType) {
  switch (AType) {
    case MDB_TEXT:
    case MDB_MEMO: return TAccessColumnType::Text;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: return TAccessColumnType::Integer;
    case MDB_BOOL: return TAccessColumnType::Boolean;
    case MDB_DATETIME: return TAccessColumnType::DateTime;
    case MDB_REPID: return TAccessColumnType::Guid;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC: return TAccessColumnType::Real;
    default: return TAccessColumnType::Other;
  }
}

QVariant FieldValue(MdbHandle* AHandle, const MdbColumn* AColumn, TAccessColumnType AType, const char* AText,
                    int ALength) {
  if (AType == TAccessColumnType::Boolean) return QVariant(qstrcmp(AText, "1") == 0);
  if (ALength <= 0) return {};
  const QString text = QString::fromUtf8(AText, qstrnlen(AText, size_t(ALength)));
  switch (AType) {
    case TAccessColumnType::Text: return text;
    case TAccessColumnType::Integer: {
      bool ok = false;
      const int value = text.toInt(&ok);
      return ok ? QVariant(value) : QVariant();
    }
    case TAccessColumnType::DateTime:
      // The stored day number itself, not the formatted text.
      if (AColumn->cur_value_len == 8) return mdb_get_double(AHandle->pg_buf, AColumn->cur_value_start);
      return {};
    case TAccessColumnType::Guid: return QString("{" + text.toUpper() + "}");
    case TAccessColumnType::Real: {
      bool ok = false;
      const double value = text.toDouble(&ok);
      return ok ? QVariant(value) : QVariant();
    }
    case TAccessColumnType::Boolean:
    case TAccessColumnType::Other: break;
  }
  return {};
}

}  // namespace

std::unique_ptr<TAccessTable> TAccessDatabase::ReadTable(const QString& ATableName) const {
  MdbCatalogEntry* entry = nullptr;
  for (MdbCatalogEntry* candidate : fImpl->UserTables())
    if (QString::fromUtf8(candidate->object_name).compare(ATableName, Qt::CaseInsensitive) == 0) {
      entry = candidate;
      break;
    }
  if (!entry) return nullptr;
  MdbTableDef* table = mdb_read_table(entry);
  if (!table) return nullptr;
  if (!mdb_read_columns(table)) {
    mdb_free_tabledef(table);
    return nullptr;
  }
  const int count = int(table->num_cols);
  QList<TAccessColumn> columns;
  std::vector<TAccessColumnType> types;
  std::vector<QByteArray> buffers(size_t(count), QByteArray(MDB_BIND_SIZE, '\0'));
  std::vector<int> lengths(size_t(count), 0);
  for (int i = 0; i < count; ++i) {
    auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
    const TAccessColumnType type = ColumnType(column->col_type);
    types.push_back(type);
    columns.append({QString::fromUtf8(column->name), type, column->col_type == MDB_TEXT ? column->col_size / 2 : 0});
    mdb_bind_column(table, i + 1, buffers[size_t(i)].data(), &lengths[size_t(i)]);
  }
  QList<QVariantList> rows;
  mdb_rewind_table(table);
  while (mdb_fetch_row(table)) {
    QVariantList row;
    row.reserve(count);
    for (int i = 0; i < count; ++i) {
      auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
      row.append(FieldValue(fImpl->handle, column, types[size_t(i)], buffers[size_t(i)].constData(),
                            lengths[size_t(i)]));
    }
    rows.append(row);
  }
  mdb_free_tabledef(table);
  return std::make_unique<TAccessTable>(QString::fromUtf8(entry->object_name), std::move(columns), std::move(rows));
}

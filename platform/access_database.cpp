#include "platform/access_database.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include <mdbtools.h>

#include "platform/client_data_set.h"
#include "platform/reader_helper.h"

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

int TAccessTable::BlankRowCount() const {
  QList<int> fields;
  for (int i = 0; i < fColumns.size(); ++i)
    if (fColumns[i].type != TAccessColumnType::Boolean) fields.append(i);
  if (fields.isEmpty()) return 0;
  int count = 0;
  for (const QVariantList& row : fFileRows)
    count += std::all_of(fields.cbegin(), fields.cend(), [&](int i) { return row.value(i).isNull(); });
  return count;
}

void TAccessTable::Sort(const QStringList& AFieldNames) {
  QList<int> fields;
  for (const QString& name : AFieldNames)
    if (const int field = FieldIndex(name); field >= 0) fields.append(field);
  fRows = fFileRows;
  SortRecordsByFields(fRows, fields);
  fRecNo = 0;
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
  const QString text = QString::fromUtf8(AText, qsizetype(qstrnlen(AText, size_t(ALength))));
  switch (AType) {
    case TAccessColumnType::Text: return text;
    case TAccessColumnType::Integer: {
      bool ok = false;
      const int value = text.toInt(&ok);
      return ok ? QVariant(value) : QVariant();
    }
    case TAccessColumnType::DateTime:
      // The stored day number itself, not the formatted text.
      if (AColumn->cur_value_len == 8 && AColumn->cur_value_start >= 0 &&
          AColumn->cur_value_start + 8 <= int(AHandle->fmt->pg_size))
        return mdb_get_double(AHandle->pg_buf, AColumn->cur_value_start);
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

// One table read whole through libmdb; false when it cannot be read, also when fewer rows come than its
// definition holds (pages lost from a damaged or cut file end the fetch early, as if the table ended).
bool ReadWhole(MdbHandle* AHandle, MdbCatalogEntry* AEntry, QList<TAccessColumn>& AColumns, QList<QVariantList>& ARows) {
  MdbTableDef* table = mdb_read_table(AEntry);
  if (!table) return false;
  if (!mdb_read_columns(table)) {
    mdb_free_tabledef(table);
    return false;
  }
  const int count = int(table->num_cols);
  std::vector<TAccessColumnType> types;
  std::vector<QByteArray> buffers(size_t(count), QByteArray(MDB_BIND_SIZE, '\0'));
  std::vector<int> lengths(size_t(count), 0);
  for (int i = 0; i < count; ++i) {
    auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
    const TAccessColumnType type = ColumnType(column->col_type);
    types.push_back(type);
    AColumns.append({QString::fromUtf8(column->name), type, column->col_type == MDB_TEXT ? column->col_size / 2 : 0});
    mdb_bind_column(table, i + 1, buffers[size_t(i)].data(), &lengths[size_t(i)]);
  }
  mdb_rewind_table(table);
  while (mdb_fetch_row(table)) {
    QVariantList row;
    row.reserve(count);
    for (int i = 0; i < count; ++i) {
      auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
      row.append(FieldValue(AHandle, column, types[size_t(i)], buffers[size_t(i)].constData(), lengths[size_t(i)]));
    }
    ARows.append(row);
  }
  const bool whole = ARows.size() == qsizetype(table->num_rows);
  mdb_free_tabledef(table);
  return whole;
}

// Every user table of the database, written to the stream: name, columns, rows. Runs in a child process,
// so that a damaged file can never bring the program down.
bool ReadDatabase(MdbHandle* AHandle, QDataStream& AOut) {
  if (!AHandle) return false;
  // Fixed output formats, never the locale's: ISO dates, Booleans as 1 and 0, GUIDs as grouped hex.
  mdb_set_date_fmt(AHandle, "%Y-%m-%d %H:%M:%S");
  mdb_set_boolean_fmt_numbers(AHandle);
  mdb_set_repid_fmt(AHandle, MDB_NOBRACES_4_2_2_2_6);
  if (!mdb_read_catalog(AHandle, MDB_TABLE) || !AHandle->catalog) return false;
  for (unsigned i = 0; i < AHandle->catalog->len; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(AHandle->catalog, i));
    if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) continue;
    QList<TAccessColumn> columns;
    QList<QVariantList> rows;
    const bool read = ReadWhole(AHandle, entry, columns, rows);
    AOut << QString::fromUtf8(entry->object_name) << read << qint32(columns.size());
    for (const TAccessColumn& column : columns) AOut << column.name << qint32(column.type) << qint32(column.width);
    AOut << rows;
  }
  return true;
}

}  // namespace

QByteArray ReadAccessDatabaseForHelper(const QString& AFileName, QByteArray* AData, bool* AOk) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  const QByteArray path = QFile::encodeName(AFileName);
  MdbHandle* handle = AData ? mdb_open_buffer(AData->data(), size_t(AData->size()), MDB_NOFLAGS)
                            : mdb_open(path.constData(), MDB_NOFLAGS);
  *AOk = ReadDatabase(handle, out);
  if (handle) mdb_close(handle);
  return bytes;
}

struct TAccessDatabase::TImpl {
  struct TTable {
    QString name;
    bool read = false;
    QList<TAccessColumn> columns;
    QList<QVariantList> rows;
  };
  bool open = false;
  QList<TTable> tables;

  void Close() {
    open = false;
    tables.clear();
  }
  // Runs the read in the helper program and takes its tables; false when the helper fails, crashes or
  // takes too long.
  bool Load(const QStringList& AArguments, const QByteArray& AInput) {
    Close();
    const Platform::TReaderHelperOutcome outcome = Platform::RunReaderHelper(AArguments, AInput);
    if (!outcome.ok) return false;
    QDataStream in(outcome.output);
    while (!in.atEnd()) {
      TTable table;
      qint32 count = 0;
      in >> table.name >> table.read >> count;
      for (qint32 c = 0; c < count && in.status() == QDataStream::Ok; ++c) {
        TAccessColumn column;
        qint32 type = 0, width = 0;
        in >> column.name >> type >> width;
        column.type = TAccessColumnType(type);
        column.width = width;
        table.columns.append(column);
      }
      in >> table.rows;
      if (in.status() != QDataStream::Ok) {
        tables.clear();
        return false;
      }
      tables.append(table);
    }
    open = true;
    return true;
  }
};

TAccessDatabase::TAccessDatabase() : fImpl(std::make_unique<TImpl>()) {}
TAccessDatabase::~TAccessDatabase() = default;

bool TAccessDatabase::Open(const QString& AFileName) {
  Close();
  if (!QFileInfo(AFileName).isFile()) return false;
  return fImpl->Load({QStringLiteral("access"), QFileInfo(AFileName).absoluteFilePath()}, QByteArray());
}

bool TAccessDatabase::OpenData(const QByteArray& AData) {
  Close();
  if (AData.isEmpty()) return false;
  return fImpl->Load({QStringLiteral("access"), QStringLiteral("-")}, AData);
}

void TAccessDatabase::Close() { fImpl->Close(); }
bool TAccessDatabase::IsOpen() const { return fImpl->open; }

QStringList TAccessDatabase::TableNames() const {
  QStringList names;
  for (const TImpl::TTable& table : fImpl->tables) names << table.name;
  return names;
}

std::unique_ptr<TAccessTable> TAccessDatabase::ReadTable(const QString& ATableName) const {
  for (const TImpl::TTable& table : fImpl->tables)
    if (table.name.compare(ATableName, Qt::CaseInsensitive) == 0)
      return table.read ? std::make_unique<TAccessTable>(table.name, table.columns, table.rows) : nullptr;
  return nullptr;
}

#pragma once
// Access (Jet 4) database files, read only: the list of user tables and whole tables read into memory
// with typed, null-aware values. Nothing is ever written to the file.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

enum class TAccessColumnType { Text, Integer, Boolean, DateTime, Guid, Real, Other };

struct TAccessColumn {
  QString name;
  TAccessColumnType type = TAccessColumnType::Other;
  int width = 0;  // characters of a text column
};

// One table as read: its columns in file order and its rows, with a cursor over them. Values are null
// for a null field; else text (QString), integers (int), Booleans (bool), date-times (double days since
// 30 December 1899), GUIDs (braced upper-case text) and reals (double).
class TAccessTable {
public:
  TAccessTable(const QString& AName, QList<TAccessColumn> AColumns, QList<QVariantList> ARows);

  QString Name() const { return fName; }
  const QList<TAccessColumn>& Columns() const { return fColumns; }
  int FieldIndex(const QString& AFieldName) const;  // letter case ignored; -1 when missing
  int RecordCount() const { return int(fRows.size()); }

  // Sorts the rows ascending by the fields in turn (nulls first, text without regard to case), replacing
  // any earlier sort; a field the table lacks is passed over. Rows equal in the fields keep file order.
  void Sort(const QStringList& AFieldNames);

  void First() { fRecNo = 0; }
  void Next() { if (fRecNo < RecordCount()) ++fRecNo; }
  bool Eof() const { return fRecNo >= RecordCount(); }
  QVariant Value(int AField) const;  // the current row's; null without a current row or such a field
  // Rows whose every field but the Booleans (which Jet keeps as bits and never as null) is null; none in a
  // table of Booleans alone.
  int BlankRowCount() const;

private:
  QString fName;
  QList<TAccessColumn> fColumns;
  QList<QVariantList> fFileRows;
  QList<QVariantList> fRows;
  int fRecNo = 0;
};

// The helper program's side of the read: every user table of the file (or of AData, when given) as the
// stream the caller takes; AOk false when the file cannot be read as a database.
QByteArray ReadAccessDatabaseForHelper(const QString& AFileName, QByteArray* AData, bool* AOk);

// The database is read by the helper program (platform/reader_helper.h), within its time limit.
class TAccessDatabase {
public:
  TAccessDatabase();
  ~TAccessDatabase();
  TAccessDatabase(const TAccessDatabase&) = delete;
  TAccessDatabase& operator=(const TAccessDatabase&) = delete;

  // False when the file is missing or is not a database this layer reads.
  bool Open(const QString& AFileName);
  bool OpenData(const QByteArray& AData);  // a database held in memory (kept by the object)
  void Close();
  bool IsOpen() const;

  QStringList TableNames() const;  // the user tables, in catalogue order
  // The named table (letter case ignored) read whole; null when the database has no such table or it
  // cannot be read.
  std::unique_ptr<TAccessTable> ReadTable(const QString& ATableName) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> fImpl;
};

#pragma once
// The tables of the version-8 timetable (".tdfx") and student options (".sofx") files: their numbers,
// names and columns in order, with each table's creation text.
#include <QString>
#include <QList>
#include <QStringList>

// 37 entries: entry 0 empty, then the timetable file's tables 1 to 36 in order.
extern const QStringList ArrayTableNamesTD;
// 24 entries: entry 0 empty, then the student options file's tables 1 to 23 in order.
extern const QStringList ArrayTableNamesSO;

// The table's number by its name, letter case ignored; -1 when the name is not listed (0 for "").
int FindTableNumberTDV8(const QString& ATableName);
int FindTableNumberSOV8(const QString& ATableName);
// The "CREATE TABLE" text of that table; empty for any other number.
QString FindTableSQLStrTDV8(int ANumber);
QString FindTableSQLStrSOV8(int ANumber);

// The columns of the numbered table, in order, as "name" and declared type ("Guid", "Integer", "Bit",
// "Date", "Text(n)"); none for any other number.
struct TV8ColumnLayout {
  const char* name;
  const char* type;
};
QList<TV8ColumnLayout> TableColumnsTDV8(int ANumber);
QList<TV8ColumnLayout> TableColumnsSOV8(int ANumber);

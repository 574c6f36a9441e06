#pragma once
// The one access layer to version-8 (Access) files: a connection per kind, the current table the readers
// read, the typed field readers with their defaults, and the write entry points. Files are only ever
// read: opening, connecting and reading change nothing in them. Writing Access files is not available
// here; the write entry points write nothing and answer false after the message.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class TAccessDatabase;
class TAccessTable;
class TClientDataSet;

enum TADOType { adoNil, adoSO, adoTD, adoDO, adoTemp, adoWiz };

extern const char* const kAccessWriteUnavailable;

// One open file of a kind (read only).
class TADOConnection {
public:
  TADOConnection();
  ~TADOConnection();
  bool Open(const QString& AFileName);
  void Close();
  bool Connected() const;
  QString FileName() const { return fFileName; }
  QStringList TableNames() const;  // system tables excluded
  std::unique_ptr<TAccessTable> ReadTable(const QString& ATableName) const;
  // The tables of the file that could not be read, or were read short or with blank rows, on any opening of
  // it since another file was opened or ForgetDamage was called (kept after closing); and whether it was
  // opened with a catalogue of no tables.
  const QStringList& UnreadTables() const { return fUnreadTables; }
  bool ListsNoTables() const { return fListsNoTables; }
  void NoteUnreadTable(const QString& ATableName);
  void NoteNoTables() { fListsNoTables = true; }
  void ForgetDamage();

private:
  std::unique_ptr<TAccessDatabase> fDatabase;
  QString fFileName;
  QString fDamageOf;  // the file the damage was met in
  QStringList fUnreadTables;
  bool fListsNoTables = false;
};

// The table made current on a connection: its rows, a cursor and a sort.
class TADOTable {
public:
  TADOTable();
  ~TADOTable();
  void Open(std::unique_ptr<TAccessTable> ATable);
  void Close();
  bool Active() const;
  QString TableName() const;
  bool HasField(const QString& AFieldName) const;
  QVariant FieldValue(const QString& AFieldName) const;  // the current row's; null when missing
  int RecordCount() const;
  void First();
  void Next();
  bool Eof() const;
  // An ascending sort by the columns of the text ("[Line No] ASC, [Option No] ASC"); columns the table
  // lacks are passed over. Leaves the first row current.
  void SetSort(const QString& ASortText);

private:
  std::unique_ptr<TAccessTable> fTable;
};

// The kind last selected, with its connection and table (null for adoNil and unknown kinds).
extern TADOType ADOType;
extern TADOConnection* ADOConnection;
extern TADOTable* ADOTable;

void SetADOConnections(TADOType AType);
// False when the file does not exist or cannot be opened, also when it lists no table (its catalogue is
// damaged; not so for the wizard's files); else the kind's connection is the file.
bool ADOConnectFile(const QString& AFileName, TADOType AType);
// Makes the named table current. A table the file lacks reads as empty for the SO, TD and DO kinds when
// their layouts name it; otherwise "Program unable to create table " + the name is shown and the answer
// is false. A table the file lists but that cannot be read (a damaged file) answers false and is noted on
// the connection: a reader must then fail rather than take the table as empty. So is a table of a file
// kind's own whose rows include one with every field null (its key column is required).
bool ADOConnectTable(const QString& ATableName);
void ADOSortField(const QString& AFieldName);
// The tables of the kind's last file that it lists but could not be read; empty when all were read.
QStringList ADOUnreadTables(TADOType AType);
// Whether the kind's last file was met damaged: a table not read whole, or no table listed.
bool ADOFileDamaged(TADOType AType);
// A reader of a whole file starts with this: what earlier reads of the kind met is forgotten.
void ADOForgetDamage(TADOType AType);
// The reason a reader gives for such a file: "the table X could not be read (the file is damaged)", or
// "the file lists no tables (the file is damaged)"; empty for a file met whole.
QString ADOUnreadTablesReason(TADOType AType);
// Closes the current kind's table and connection.
void ADOCloseConnection();

// One pair of enclosing brackets removed: "[Day No]" gives "Day No".
QString TrimBrackets(const QString& AFieldName);
void slNotesADOFieldMissing(const QString& ATableName, const QString& AFieldName);

QString ADOStringRead(const QString& AFieldName);
QString ADOStringReadCheck(const QString& AFieldName);
bool ADOBooleanRead(const QString& AFieldName);
int ADOIntegerRead(const QString& AFieldName, int ADefault);
double ADODateRead(const QString& AFieldName);      // whole days since 30 December 1899; 0 when none
double ADODateTimeRead(const QString& AFieldName);  // days and the fraction of the day; 0 when none
QVariant ADOVariantRead(const QString& AFieldName);

QString CDSStringRead(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName);
QString CDSStringReadCheck(const TClientDataSet* ACDS, const QString& AFieldName);
bool CDSBooleanRead(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName);
int CDSIntegerRead(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName, int ADefault);
QVariant CDSVariantRead(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName);

// The current row's field of a client dataset made in memory; false when the field does not exist or
// does not take the value.
bool CDSStringWrite(const QString& ATableName, TClientDataSet* ACDS, const QString& AFieldName, const QString& AValue);
bool CDSIntegerWrite(const QString& ATableName, TClientDataSet* ACDS, const QString& AFieldName, int AValue);
bool CDSBooleanWrite(const QString& ATableName, TClientDataSet* ACDS, const QString& AFieldName, bool AValue);
bool CDSDataTimeWrite(const QString& ATableName, TClientDataSet* ACDS, const QString& AFieldName, double AValue);

// Writing files: each writes nothing and answers false (null) after the message kAccessWriteUnavailable.
bool ADOCreateMDBFile(const QString& AFileName);
bool ADOCreateOneSOTable(const QString& ATableName);
bool ADODeleteRecords(const QString& ATableName);
bool ADOChangeTextWidth(TADOTable* ATable, const QString& AFieldName, int ASize);
bool ADOAddField(TADOTable* ATable, const QString& ANewField, const QString& ADataType);
bool SetDBConnection2(const QString& AFileName, TADOType AType);
TClientDataSet* SetClientDataSet(const QString& ATableName, const QString& AFieldNames);
bool DeleteAllClientSetRecords();

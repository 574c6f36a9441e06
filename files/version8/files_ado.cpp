/*
 * Reads version-8 (Access) files through one current table at a time. SetADOConnections points
 * ADOConnection and ADOTable at the slot of a file kind, ADOConnectFile opens a file in it,
 * ADOConnectTable loads a table, and the ADO read functions then fetch fields of that table's
 * current record. The CDS functions do the same for a client data set and share the conversions.
 * Damage met on the way is noted per connection and can be asked for after closing. Functions that
 * would create or change a file show a message and report failure.
 */
#include "files/version8/files_ado.h"

#include <QFileInfo>
#include <array>
#include <cmath>

#include "core/messages.h"
#include "core/text_utils.h"
#include "files/version8/table_layouts_v8.h"
#include "platform/access_database.h"
#include "platform/client_data_set.h"

const char* const kAccessWriteUnavailable = "Writing version-8 (Access) files is not available on this platform.";

TADOConnection::TADOConnection() : fDatabase(std::make_unique<TAccessDatabase>()) {}
TADOConnection::~TADOConnection() = default;

// The previous file is closed first, so after a failed opening nothing is connected.
bool TADOConnection::Open(const QString& AFileName) {
  Close();
  // What another file's reading met is not this one's; this file's, met on an earlier opening, stays.
  const QString path = QFileInfo(AFileName).absoluteFilePath();
  // Both sides are absolute paths, so a relative and a full spelling of one file keep the same
  // notes. The notes change hands even if the opening then fails.
  if (path != fDamageOf) {
    ForgetDamage();
    fDamageOf = path;
  }
  if (!fDatabase->Open(AFileName)) return false;
  fFileName = AFileName;
  return true;
}

// The damage notes stay, so a caller can close a bad file first and ask for the reason afterwards.
void TADOConnection::Close() {
  fDatabase->Close();
  fFileName.clear();
}

bool TADOConnection::Connected() const { return fDatabase->IsOpen(); }
QStringList TADOConnection::TableNames() const { return fDatabase->TableNames(); }
std::unique_ptr<TAccessTable> TADOConnection::ReadTable(const QString& ATableName) const {
  return fDatabase->ReadTable(ATableName);
}
void TADOConnection::NoteUnreadTable(const QString& ATableName) {
  // A table met twice is listed once, in the spelling first noted, whatever the letter case.
  if (!fUnreadTables.contains(ATableName, Qt::CaseInsensitive)) fUnreadTables << ATableName;
}
// The path the notes belong to is kept, so opening the same file again starts from empty notes and
// collects new ones.
void TADOConnection::ForgetDamage() {
  fUnreadTables.clear();
  fListsNoTables = false;
}

TADOTable::TADOTable() = default;
TADOTable::~TADOTable() = default;
// Takes ownership and frees the table held before. The position is not set here; ADOConnectTable
// calls First afterwards.
void TADOTable::Open(std::unique_ptr<TAccessTable> ATable) { fTable = std::move(ATable); }
void TADOTable::Close() { fTable.reset(); }
bool TADOTable::Active() const { return fTable != nullptr; }
QString TADOTable::TableName() const { return fTable ? fTable->Name() : QString(); }
bool TADOTable::HasField(const QString& AFieldName) const { return fTable && fTable->FieldIndex(AFieldName) >= 0; }
QVariant TADOTable::FieldValue(const QString& AFieldName) const {
  return fTable ? fTable->Value(fTable->FieldIndex(AFieldName)) : QVariant();
}
// A closed table behaves like an empty one: no records, and Eof is true at once, so a loop that
// runs until Eof ends without a special test.
int TADOTable::RecordCount() const { return fTable ? fTable->RecordCount() : 0; }
void TADOTable::First() { if (fTable) fTable->First(); }
void TADOTable::Next() { if (fTable) fTable->Next(); }
bool TADOTable::Eof() const { return !fTable || fTable->Eof(); }

// Takes a comma-separated list as used in a sort clause: "[Line No] ASC, Code" becomes the fields
// Line No and Code. On a closed table it does nothing.
void TADOTable::SetSort(const QString& ASortText) {
  if (!fTable) return;
  QStringList fields;
  for (QString part : ASortText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    part = part.trimmed();
    // The space belongs to the four characters removed, so a field name that merely ends in those
    // letters stays whole.
    if (part.endsWith(QLatin1String(" ASC"), Qt::CaseInsensitive)) part.chop(4);
    fields << TrimBrackets(part.trimmed());
  }
  fTable->Sort(fields);
}

namespace {

// Each kind keeps its own connection and table together, so switching to another kind leaves the
// first one's file open and its table in place.
struct TKindFile {
  TADOConnection connection;
  TADOTable table;
};

// One connection and table per kind, alive for the whole program.
std::array<TKindFile, 6>& KindFiles() {
  // Created on the first call and never moved, so the global pointers into it stay valid. The enum
  // value is the index, so a further kind within the tested range needs a larger array.
  static std::array<TKindFile, 6> files;
  return files;
}

// These kinds read a table their file lacks as an empty one; for the others ADOConnectTable
// reports a failure.
bool IsFileKind(TADOType AType) { return AType == adoSO || AType == adoTD || AType == adoDO; }

// The columns the kind's layout gives the table, for a table the file lacks; false when the kind
// creates no such table.
bool LayoutColumns(TADOType AType, const QString& ATableName, QList<TAccessColumn>& AColumns) {
  // The list stays empty for the daily file, so a table it lacks is accepted and opens with no
  // columns at all; every field read from it is then null.
  QList<TV8ColumnLayout> layout;
  if (AType == adoTD) {
    const int number = FindTableNumberTDV8(ATableName);
    if (number < 1) return false;
    layout = TableColumnsTDV8(number);
  } else if (AType == adoSO) {
    const int number = FindTableNumberSOV8(ATableName);
    if (number < 1) return false;
    layout = TableColumnsSOV8(number);
  } else if (AType != adoDO) {
    return false;
  }
  for (const TV8ColumnLayout& column : layout) AColumns.append({QString::fromLatin1(column.name)});
  return true;
}

// Every table of the kind's own layouts has a key column that is never null; the daily file's layouts are
// not kept here, but each of its tables has one too.
bool HasRequiredFields(TADOType AType, const QString& ATableName) {
  // Decides whether a blank row proves damage. Where a key must be filled a blank row cannot be
  // genuine; for a table not known here it is let through.
  switch (AType) {
    case adoTD: return FindTableNumberTDV8(ATableName) > 0;
    case adoSO:
    case adoTemp: return FindTableNumberSOV8(ATableName) > 0;
    case adoDO: return true;
    default: return false;
  }
}

void WriteUnavailable() { ShowError(QString::fromLatin1(kAccessWriteUnavailable)); }

// The field's value, null when the table is not open, lacks the field or holds null there.
QVariant CurrentValue(const QString& AFieldName) {
  // Null covers every reason for having no value; the conversions below turn it into empty text,
  // false, zero or the caller's default.
  if (!ADOTable || !ADOTable->Active()) return {};
  if (!ADOTable->HasField(AFieldName)) {
    slNotesADOFieldMissing(ADOTable->TableName(), AFieldName);
    return {};
  }
  return ADOTable->FieldValue(AFieldName);
}

// Same contract as CurrentValue, for a data set passed in; the table name serves just for the note
// on a missing field.
QVariant CDSValue(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName) {
  if (!ACDS) return {};
  if (!ACDS->Field(AFieldName)) {
    slNotesADOFieldMissing(ATableName, AFieldName);
    return {};
  }
  return ACDS->FieldValue(AFieldName);
}

// Null and blank text come out alike, so a caller of the text readers cannot tell them apart.
QString TextOf(const QVariant& AValue) { return AValue.isNull() ? QString() : strTrim(AValue.toString()); }

bool BooleanOf(const QVariant& AValue) { return !AValue.isNull() && BooleanSetValue(AValue.toString()); }

// The sentinel stands for "not a number" and, as stored, gives the default too.
int IntegerOf(const QVariant& AValue, int ADefault) {
  constexpr int kSentinel = -99999;
  if (AValue.isNull()) return ADefault;
  bool ok = false;
  // Converting through text lets a number kept as text be read too: " 12 " gives 12, while "12.5"
  // is no integer and gives the default.
  const int value = AValue.toString().trimmed().toInt(&ok);
  return ok && value != kSentinel ? value : ADefault;
}

// Null and unreadable values both give 0, so a result of 0 does not prove that a date was stored.
double DateTimeOf(const QVariant& AValue) {
  if (AValue.isNull()) return 0;
  bool ok = false;
  const double value = AValue.toDouble(&ok);
  return ok ? value : 0;
}

}  // namespace

// These three describe the current kind and are changed together by SetADOConnections. The
// pointers refer into the slots and own nothing.
TADOType ADOType = adoNil;
TADOConnection* ADOConnection = nullptr;
TADOTable* ADOTable = nullptr;

// Only redirects the globals and closes nothing. A kind outside the slot range leaves both
// pointers null, which the read functions accept.
void SetADOConnections(TADOType AType) {
  ADOType = AType;
  if (AType >= adoSO && AType <= adoWiz) {
    TKindFile& file = KindFiles()[size_t(AType)];
    ADOConnection = &file.connection;
    ADOTable = &file.table;
  } else {
    ADOConnection = nullptr;
    ADOTable = nullptr;
  }
}

bool ADOConnectFile(const QString& AFileName, TADOType AType) {
  // Tested before the kind is switched, so a path without a file leaves the current kind and its
  // open table alone. Any later failure happens with the new kind already selected.
  if (!QFileInfo(AFileName).isFile()) return false;
  SetADOConnections(AType);
  if (!ADOConnection) return false;
  // The slot may still hold a table of the file opened before; without this its records could be
  // read as the new file's.
  ADOTable->Close();
  if (!ADOConnection->Open(AFileName)) return false;
  // The program's files always hold tables: a catalogue that lists none is a damaged one.
  if (AType != adoWiz && ADOConnection->TableNames().isEmpty()) {
    // Noted before closing, and closing keeps the notes, so ADOFileDamaged still answers true
    // after the failure.
    ADOConnection->NoteNoTables();
    ADOConnection->Close();
    return false;
  }
  return true;
}

bool ADOConnectTable(const QString& ATableName) {
  if (!ADOConnection || !ADOTable) return false;
  // Done before anything can fail, so a false result leaves no earlier table to be read by mistake
  // under the new name.
  ADOTable->Close();
  if (!ADOConnection->Connected()) return false;
  std::unique_ptr<TAccessTable> table;
  const bool present = ADOConnection->TableNames().contains(ATableName, Qt::CaseInsensitive);
  if (present) {
    table = ADOConnection->ReadTable(ATableName);
    // One blank row in a table with a required key rejects the whole table. No message is shown
    // here; the name is noted, and ADOUnreadTablesReason supplies the wording.
    if (!table || (table->BlankRowCount() > 0 && HasRequiredFields(ADOType, ATableName))) {
      ADOConnection->NoteUnreadTable(ATableName);
      return false;
    }
  } else {
    // Nothing is created in the file: a table it lacks reads as the empty table its layout gives.
    QList<TAccessColumn> columns;
    if (!IsFileKind(ADOType) || !LayoutColumns(ADOType, ATableName, columns)) {
      ShowError("Program unable to create table " + ATableName);
      return false;
    }
    // Has the layout's columns but no rows, so callers reach Eof at once and need no separate path
    // for files without this table.
    table = std::make_unique<TAccessTable>(ATableName, columns, QList<QVariantList>());
  }
  ADOTable->Open(std::move(table));
  ADOTable->First();
  return true;
}

void ADOSortField(const QString& AFieldName) {
  // Sorting by a field the table lacks does nothing, so the order stays as it was.
  if (ADOTable && ADOTable->HasField(TrimBrackets(AFieldName)))
    ADOTable->SetSort("[" + TrimBrackets(AFieldName) + "] ASC");
}

// Looks up the given kind's slot and not the current one, so it works after another kind has been
// selected. A kind without a slot gives an empty list.
QStringList ADOUnreadTables(TADOType AType) {
  if (AType < adoSO || AType > adoWiz) return {};
  return KindFiles()[size_t(AType)].connection.UnreadTables();
}

bool ADOFileDamaged(TADOType AType) {
  if (AType < adoSO || AType > adoWiz) return false;
  const TADOConnection& connection = KindFiles()[size_t(AType)].connection;
  return connection.ListsNoTables() || !connection.UnreadTables().isEmpty();
}

void ADOForgetDamage(TADOType AType) {
  if (AType >= adoSO && AType <= adoWiz) KindFiles()[size_t(AType)].connection.ForgetDamage();
}

// Gives the rest of a sentence for a message, or empty text when nothing was noted. An empty
// catalogue takes precedence over single tables. One unread table A gives "the table A could not
// be read", two give "the tables A, B could not be read", each followed by the remark on damage.
QString ADOUnreadTablesReason(TADOType AType) {
  if (AType >= adoSO && AType <= adoWiz && KindFiles()[size_t(AType)].connection.ListsNoTables())
    return QStringLiteral("the file lists no tables (the file is damaged)");
  const QStringList tables = ADOUnreadTables(AType);
  if (tables.isEmpty()) return {};
  return (tables.size() == 1 ? "the table " + tables.first() + " could not be read"
                             : "the tables " + tables.join(", ") + " could not be read") +
         " (the file is damaged)";
}

// Closes the current kind only; files open in the slots of other kinds stay open.
void ADOCloseConnection() {
  if (ADOTable) ADOTable->Close();
  if (ADOConnection) ADOConnection->Close();
}

// "[Line No]" gives "Line No". A name with a bracket on one side only, or a lone bracket, comes
// back unchanged.
QString TrimBrackets(const QString& AFieldName) {
  if (AFieldName.size() > 1 && AFieldName.startsWith(QLatin1Char('[')) && AFieldName.endsWith(QLatin1Char(']')))
    return AFieldName.mid(1, AFieldName.size() - 2);
  return AFieldName;
}

void slNotesADOFieldMissing(const QString&, const QString&) {}

QString ADOStringRead(const QString& AFieldName) { return TextOf(CurrentValue(TrimBrackets(AFieldName))); }
QString ADOStringReadCheck(const QString& AFieldName) { return StrCheck(ADOStringRead(AFieldName), false); }
bool ADOBooleanRead(const QString& AFieldName) { return BooleanOf(CurrentValue(AFieldName)); }
int ADOIntegerRead(const QString& AFieldName, int ADefault) {
  return IntegerOf(CurrentValue(TrimBrackets(AFieldName)), ADefault);
}
// The whole part of the stored number is the day and the fraction the time, so 45000.75 gives
// 45000.
double ADODateRead(const QString& AFieldName) { return std::trunc(DateTimeOf(CurrentValue(TrimBrackets(AFieldName)))); }
double ADODateTimeRead(const QString& AFieldName) { return DateTimeOf(CurrentValue(TrimBrackets(AFieldName))); }
// Always holds text, trimmed as by ADOStringRead, whatever type the field is stored as.
QVariant ADOVariantRead(const QString& AFieldName) { return QVariant(ADOStringRead(AFieldName)); }

QString CDSStringRead(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName) {
  return TextOf(CDSValue(ATableName, ACDS, TrimBrackets(AFieldName)));
}
QString CDSStringReadCheck(const TClientDataSet* ACDS, const QString& AFieldName) {
  return StrCheck(CDSStringRead(QString(), ACDS, AFieldName), false);
}
bool CDSBooleanRead(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName) {
  return BooleanOf(CDSValue(ATableName, ACDS, AFieldName));
}
int CDSIntegerRead(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName, int ADefault) {
  return IntegerOf(CDSValue(ATableName, ACDS, TrimBrackets(AFieldName)), ADefault);
}
QVariant CDSVariantRead(const QString& ATableName, const TClientDataSet* ACDS, const QString& AFieldName) {
  return QVariant(CDSStringRead(ATableName, ACDS, AFieldName));
}

namespace {

// Shared by the typed writers below. A null data set gives false; otherwise the result is that of
// SetFieldValue. The change is made in the data set and not in a file.
bool CDSWrite(TClientDataSet* ACDS, const QString& AFieldName, const QVariant& AValue) {
  return ACDS && ACDS->SetFieldValue(TrimBrackets(AFieldName), AValue);
}

}  // namespace

bool CDSStringWrite(const QString&, TClientDataSet* ACDS, const QString& AFieldName, const QString& AValue) {
  return CDSWrite(ACDS, AFieldName, AValue);
}
bool CDSIntegerWrite(const QString&, TClientDataSet* ACDS, const QString& AFieldName, int AValue) {
  return CDSWrite(ACDS, AFieldName, AValue);
}
bool CDSBooleanWrite(const QString&, TClientDataSet* ACDS, const QString& AFieldName, bool AValue) {
  return CDSWrite(ACDS, AFieldName, AValue);
}
bool CDSDataTimeWrite(const QString&, TClientDataSet* ACDS, const QString& AFieldName, double AValue) {
  return CDSWrite(ACDS, AFieldName, AValue);
}

// This and the functions after it take no action beyond the message, so a caller has to treat the
// result as a failed step and not go on as if the file had changed.
bool ADOCreateMDBFile(const QString&) {
  WriteUnavailable();
  return false;
}
bool ADOCreateOneSOTable(const QString&) {
  WriteUnavailable();
  return false;
}
bool ADODeleteRecords(const QString&) {
  WriteUnavailable();
  return false;
}
bool ADOChangeTextWidth(TADOTable*, const QString&, int) {
  WriteUnavailable();
  return false;
}
bool ADOAddField(TADOTable*, const QString&, const QString&) {
  WriteUnavailable();
  return false;
}
bool SetDBConnection2(const QString&, TADOType) {
  WriteUnavailable();
  return false;
}
// The caller gets a null pointer; the CDS functions above accept one, reading defaults from it and
// returning false on a write.
TClientDataSet* SetClientDataSet(const QString&, const QString&) {
  WriteUnavailable();
  return nullptr;
}
bool DeleteAllClientSetRecords() {
  WriteUnavailable();
  return false;
}

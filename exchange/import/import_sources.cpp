/*
 * Turns an import source into one in-memory table that the readers then walk: a fixed-layout CSV,
 * other delimited text, a workbook sheet, a version-9 file or the DayMap absence view. Files of
 * delimited text pass through ForEachDelimitedRecord, which decodes them in pieces and hands over
 * whole records, so the value limit is tested while reading. Version-9 data lands in cdsImport;
 * the other sources end in Opened, which puts their table into ADOTableWiz. ConnectToExcel reads
 * the sheet named by WorksheetChoice, which ViewExcelSheetsa sets to the first sheet, so the
 * sheets are listed first. Many failures also set ImportPageRequest.
 */
#include "exchange/import/import_sources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include "core/csv.h"
#include "core/messages.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/version8/files_ado.h"
#include "platform/access_database.h"
#include "files/version8/second_file_so_tables.h"
#include "platform/client_data_set.h"
#include "platform/file_services.h"
#include "platform/office/sheet_reader.h"
#include "platform/text_file.h"
#include "platform/windows1252.h"

using namespace ImportUnit;

int DelimiterChoice = 0;
bool FirstRowNames = true;
QStringList WorksheetNames;
QString WorksheetChoice;

namespace {

// The reasons are worded to follow a colon; this raises the first letter where one starts a line
// of its own, so "the file cannot be read" becomes "The file cannot be read".
QString Capitalised(const QString& AText) { return AText.isEmpty() ? AText : AText.left(1).toUpper() + AText.mid(1); }

// One column of a fixed CSV layout. A column's place in its list is its place in the file, because
// the file's own header is never consulted; reordering a list changes which cells are read under
// which name.
struct TLayoutColumn {
  const char* name;
  TCDSFieldType type;
  int width;
};

const QList<TLayoutColumn> kStudentLayout = {
  {"StudentCode", TCDSFieldType::Text, 15}, {"LastName", TCDSFieldType::Text, 60},
  {"FirstName", TCDSFieldType::Text, 60},   {"MiddleName", TCDSFieldType::Text, 60},
  {"BOSCode", TCDSFieldType::Text, 15},     {"Gender", TCDSFieldType::Text, 1},
  {"UnitsToAssign", TCDSFieldType::Any, 0}, {"RollClass", TCDSFieldType::Text, 15},
  {"YearLevel", TCDSFieldType::Text, 15},   {"House", TCDSFieldType::Text, 15},
  {"HomeGroup", TCDSFieldType::Text, 15},   {"WCSet", TCDSFieldType::Text, 15},
  {"Email", TCDSFieldType::Text, 60}};
const QList<TLayoutColumn> kOptionLayout = {
  {"OptionCode", TCDSFieldType::Text, 15}, {"OptionName", TCDSFieldType::Text, 60},
  {"BOSCode", TCDSFieldType::Text, 15},    {"NoSubGrids", TCDSFieldType::Any, 0},
  {"NoUnits", TCDSFieldType::Any, 0},      {"Gender", TCDSFieldType::Text, 1},
  {"MaxClassSize", TCDSFieldType::Any, 0}, {"CorrespondingLines", TCDSFieldType::Any, 0},
  {"SameStudents", TCDSFieldType::Any, 0}};
const QList<TLayoutColumn> kPreferenceLayout = {
  {"StudentCode", TCDSFieldType::Text, 15}, {"OptionCode", TCDSFieldType::Text, 15},
  {"SubGridNo", TCDSFieldType::Any, 0}, {"PreferenceNo", TCDSFieldType::Any, 0}};
const QList<TLayoutColumn> kTeacherLayout = {
  {"TeacherCode", TCDSFieldType::Text, 60}, {"LastName", TCDSFieldType::Text, 60},
  {"FirstName", TCDSFieldType::Text, 60},   {"MiddleName", TCDSFieldType::Text, 60},
  {"Title", TCDSFieldType::Text, 15},       {"ProposedLoad", TCDSFieldType::Any, 0},
  {"DaysUnavailable", TCDSFieldType::Any, 0}, {"PeriodsUnavailable", TCDSFieldType::Any, 0},
  {"MaxYardDutyLoad", TCDSFieldType::Any, 0}, {"PeriodsOff", TCDSFieldType::Any, 0},
  {"Email", TCDSFieldType::Text, 60}};
// A record with more cells than the layout has columns loses the extra ones in ConnectToLayout, so
// a fifth cell here is ignored.
const QList<TLayoutColumn> kRoomLayout = {
  {"RoomCode", TCDSFieldType::Text, 15}, {"RoomName", TCDSFieldType::Text, 60},
  {"RoomSeats", TCDSFieldType::Any, 0}, {"RoomNotes", TCDSFieldType::Text, 200}};

// Takes ownership of the table and puts it in force at its first row. The filter set is dropped
// with the old table, so it does not carry over to the new rows. IfCDS is not touched here.
void Opened(std::unique_ptr<TClientDataSet> ATable) {
  CDSFilterSet.reset();
  ADOTableWiz = std::move(ATable);
  ADOTableWiz->First();
  DataSourceShowsCDS = false;
}

// The layout's file, always under its own name, in the chosen folder, read under the layout's columns
// (its first row is the header and is passed over).
bool ConnectToLayout(TFileType AType, const QList<TLayoutColumn>& AColumns) {
  // The name is matched without regard to case, so TEACHER.CSV serves for Teacher.csv. A missing
  // file, or a folder of that name, returns false with no message.
  const QString path = Platform::FileInFolderIgnoringCase(ImportFolder, FileTypeCaption(AType));
  if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
  QList<TCDSField> fields;
  for (const TLayoutColumn& column : AColumns) fields.append({QString::fromLatin1(column.name), column.type, column.width});
  auto table = std::make_unique<TClientDataSet>(fields);
  qint64 values = 0;
  bool header = true;
  QString reason;
  const bool read = ForEachDelimitedRecord(path, QLatin1Char(','), [&](const QStringList& record) {
    if (header) {
      header = false;
      return true;
    }
    // Each row is counted at the layout's full width, however few cells its record has. With the
    // 13 student columns 769,230 rows come to 9,999,990 values and pass; one more row goes over
    // the ten million.
    values += fields.size();
    if (values > kImportMaxValues) {
      // ForEachDelimitedRecord leaves its error text alone when the visitor stops it, so the
      // reason written here is the one the message below shows.
      reason = QStringLiteral("the file holds more than %L1 values, more than can be imported").arg(kImportMaxValues);
      return false;
    }
    table->Append();
    // A short record leaves its last columns unset, and an empty cell is left unset too.
    for (int c = 0; c < record.size() && c < fields.size(); ++c)
      if (!record[c].isEmpty()) table->SetFieldValue(fields[c].name, record[c]);
    return true;
  }, &reason);
  if (!read) {
    ShowInfo(QStringLiteral("The program was unable to connect with the import file or the file was empty.") +
             (reason.isEmpty() ? QString() : "\r" + Capitalised(reason)));
    ImportPageRequest = 1;
    return false;
  }
  // The table is installed only after the whole file has been read, so a failed read leaves the
  // earlier table in force.
  Opened(std::move(table));
  IfCDS = false;
  // Points the field-name variables at the layout's own columns (CodeTchr becomes TeacherCode, for
  // example) before the comparison runs.
  SetTableFieldsNames();
  CompareFiles();
  ImportPageRequest = 6;
  return true;
}

}  // namespace

int ImportPageRequest = -1;

QChar DelimiterOfIndex(int AIndex) {
  switch (AIndex) {
    case 1: return QLatin1Char('\t');
    case 2: return QLatin1Char('|');
    case 3: return QLatin1Char(';');
    // Index 0 and any index outside 1 to 3 mean comma.
    default: return QLatin1Char(',');
  }
}

namespace {

QStringList ColumnNames(const QStringList& AFirst, int AColumns, bool AHeader) {
  QStringList names;
  // Keyed by the lower-case name, so "code" after "Code" counts as a repeat.
  QHash<QString, int> used;
  for (int c = 0; c < AColumns; ++c) {
    // A header shorter than the widest row gives an empty name here, which becomes an F name
    // below.
    QString name = AHeader ? AFirst.value(c).trimmed() : QString();
    // Done before the test for repeats, so "a.b" and "a#b" are the same name and the second gets
    // its F number.
    name.replace(QLatin1Char('.'), QLatin1Char('#'));
    if (name.isEmpty() || used.contains(name.toLower())) name = QStringLiteral("F%1").arg(c + 1);
    used.insert(name.toLower(), c);
    names += name;
  }
  return names;
}

}  // namespace

std::unique_ptr<TClientDataSet> TableFromRows(const QList<QStringList>& ARows, bool AHeader) {
  int columns = 0;
  // The widest row sets the column count, so cells beyond the header's end are kept, under F
  // names.
  for (const QStringList& row : ARows) columns = std::max(columns, int(row.size()));
  const QStringList names = ColumnNames(ARows.value(0), columns, AHeader && !ARows.isEmpty());
  auto table = std::make_unique<TClientDataSet>(names);
  for (int r = AHeader ? 1 : 0; r < ARows.size(); ++r) {
    QVariantList values;
    // An empty cell is stored as a null value, not as an empty string.
    for (const QString& cell : ARows[r]) values.append(cell.isEmpty() ? QVariant() : QVariant(cell));
    table->AppendRecord(values);
  }
  return table;
}

bool ReadDelimitedText(const QString& AText, QChar ADelimiter, bool AHeader, std::unique_ptr<TClientDataSet>& ATable,
                       QString* AError) {
  QList<QStringList> rows;
  if (!CsvReadAll(AText, ADelimiter, rows, AError)) return false;
  // Reached only when all the text was read, so on failure the caller's table stays as it was.
  ATable = TableFromRows(rows, AHeader);
  return true;
}

// False only when the file cannot be opened; an empty file gives an empty text and true.
bool ReadSourceText(const QString& AFileName, QString& AText) {
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    AText = Platform::DecodeText(bytes, Platform::TTextEncoding::Utf8);
    return true;
  }
  // Stateless makes a character cut off at the end of the bytes an error, where a stateful decoder
  // would wait for the rest of it.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  AText = utf8.decode(bytes);
  // The error flag is set by the conversion above, so it can only be tested after it. A lone E9
  // byte before a line end is not UTF-8, for instance, and becomes é here.
  if (utf8.hasError()) AText = Platform::DecodeWindows1252(bytes);
  return true;
}

namespace {

constexpr qint64 kReadPiece = 1 << 20;           // bytes read from the file at a time
// Measured on the text still waiting for its record to end. At two bytes a character, 67,108,864
// characters take 128 MiB.
constexpr qsizetype kMaxRecordChars = 64 << 20;  // a record longer than this is taken as damage

// Lets a caller set the reason and return false in one statement; a null AError is allowed.
bool Failed(QString* AError, const QString& AReason) {
  if (AError) *AError = AReason;
  return false;
}

// Decodes a file piece by piece: the encoding of its byte-order mark, else UTF-8 when every byte of it is
// UTF-8, else Windows-1252 (checked in a pass of its own, so nothing is held).
class TSourceDecoder {
public:
  bool Open(const QString& AFileName) {
    fFile.setFileName(AFileName);
    if (!fFile.open(QIODevice::ReadOnly)) return false;
    // Peeking leaves the file at its start, and four bytes are enough for the longest mark, that
    // of UTF-32. The decoder drops the mark itself when the first piece is decoded.
    const QByteArray head = fFile.peek(4);
    if (const auto mark = QStringConverter::encodingForData(head)) {
      fDecoder = QStringDecoder(*mark);
      return true;
    }
    // This decoder keeps its state between calls, so a character split between two pieces is not
    // taken for an error.
    QStringDecoder check(QStringDecoder::Utf8);
    while (!fFile.atEnd()) {
      const QString decoded = check.decode(fFile.read(kReadPiece));  // decode() converts only when taken
      if (check.hasError()) break;
    }
    fWindows1252 = check.hasError();
    // The check has moved through the file and used up its decoder, so reading starts again from
    // the first byte with a fresh one.
    fFile.seek(0);
    fDecoder = QStringDecoder(QStringDecoder::Utf8);
    return true;
  }
  bool AtEnd() const { return fFile.atEnd(); }
  QString Next() {
    const QByteArray bytes = fFile.read(kReadPiece);
    // Windows-1252 has one byte to a character, so each piece can be decoded alone; the other
    // encodings need fDecoder, which carries a split character over to the next piece.
    return fWindows1252 ? Platform::DecodeWindows1252(bytes) : fDecoder.decode(bytes);
  }

private:
  QFile fFile;
  QStringDecoder fDecoder;
  bool fWindows1252 = false;
};

// The values of the record at APos, counted without making them (a quoted delimiter or line break ends no
// value); the count stops once past ALimit.
qint64 RecordValues(const QString& AText, qsizetype APos, QChar ADelimiter, qint64 ALimit) {
  // Values are one more than the delimiters between them, so an empty record counts as one.
  qint64 values = 1;
  bool quoted = false;
  for (qsizetype i = APos; i < AText.size() && values <= ALimit; ++i) {
    const QChar c = AText[i];
    // A doubled quote flips the state twice and so leaves it as it was: in "a""b" the text after
    // the pair is still inside the value.
    if (c == QLatin1Char('"'))
      quoted = !quoted;
    else if (!quoted && c == ADelimiter)
      ++values;
    else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
      break;
  }
  return values;
}

}  // namespace

bool ForEachDelimitedRecord(const QString& AFileName, QChar ADelimiter,
                            const std::function<bool(const QStringList&)>& AVisit, QString* AError) {
  TSourceDecoder source;
  if (!source.Open(AFileName)) return Failed(AError, QStringLiteral("the file cannot be read"));
  QString text;
  QStringList fields;
  for (;;) {
    // Asked before reading, so the final piece is still handled as if more could follow, and one
    // further turn with nothing to read finishes the tail. An empty file reaches that turn at once
    // and visits nothing.
    const bool last = source.AtEnd();
    if (!last) text += source.Next();
    // Whole lines only, but for the last piece: a record cut by the piece's end waits for the next piece. A
    // line ends at LF or at CR alone; a CR that ends the piece may be the first half of a CR LF.
    const qsizetype usable =
        last ? text.size()
             : std::max(text.lastIndexOf(QLatin1Char('\n')), text.size() < 2 ? -1 : text.lastIndexOf(QLatin1Char('\r'), -2)) + 1;
    // With "x\ny,z" only "x\n" is used and "y,z" waits. With no line end in the text usable is 0,
    // nothing is parsed and the text grows by the next piece. A final CR is left out by the search
    // from -2 until the character after it is known.
    const QString lines = text.left(usable);
    int pos = 0;
    while (pos < lines.size()) {
      // Kept so that a record that turns out to be incomplete can be read again from its start.
      const int start = pos;
      QString reason;
      // A record of more values than any import holds is refused before its values are made.
      if (RecordValues(lines, pos, ADelimiter, kImportMaxValues) > kImportMaxValues)
        return Failed(AError, QStringLiteral("a record holds more than %L1 values, more than can be imported")
                                  .arg(kImportMaxValues));
      if (!CsvReadRecord(lines, pos, ADelimiter, fields, &reason)) {
        // Before the last piece a failure may only mean that the closing quote has not arrived
        // yet; at the last piece nothing more can come, so the fault is real.
        if (last) return Failed(AError, reason);
        pos = start;  // a quoted line break: the record goes on in the next piece
        break;
      }
      // AError is left alone here, so a visitor can give its own reason for stopping.
      if (!AVisit(fields)) return false;
    }
    // lines is the front part of text, so pos counts in both; what remains is the unfinished
    // record.
    text.remove(0, pos);
    if (last) return true;
    if (text.size() > kMaxRecordChars) {  // a fault, or a record no import can mean
      int at = 0;
      QString reason;
      // The waiting text is parsed once more only to choose the message: a parser's reason is
      // passed on, otherwise the length is to blame.
      return Failed(AError, CsvReadRecord(text, at, ADelimiter, fields, &reason) || reason.isEmpty()
                                ? QStringLiteral("a record is longer than an import can hold")
                                : reason);
    }
  }
}

bool ReadDelimitedFile(const QString& AFileName, QChar ADelimiter, bool AHeader, std::unique_ptr<TClientDataSet>& ATable,
                       QString* AError) {
  // One pass for the shape, so that nothing is held before the size is known; one to fill the table.
  qint64 rows = 0;
  int columns = 0;
  if (!ForEachDelimitedRecord(AFileName, ADelimiter, [&](const QStringList& record) {
        ++rows;
        columns = std::max(columns, int(record.size()));
        // The table is rectangular, so its size is the rows so far times the widest record so far,
        // with the header counted as a row.
        return rows * columns <= kImportMaxValues;
      }, AError)) {
    // Over the limit means that the visitor stopped the walk and no reason was set; after any
    // other failure the reason from the walk is kept.
    if (rows * columns > kImportMaxValues && AError)
      *AError = QStringLiteral("the file holds more than %L1 values (%L2 rows read, %L3 columns), more than can be "
                               "imported").arg(kImportMaxValues).arg(rows).arg(columns);
    return false;
  }
  QList<QStringList> header;
  std::unique_ptr<TClientDataSet> table;
  bool first = true;
  const bool filled = ForEachDelimitedRecord(AFileName, ADelimiter, [&](const QStringList& record) {
    if (first) {
      first = false;
      // The width comes from the first pass, so a column that only later rows have gets its F name
      // from the start. Without a header this first record goes on to be stored as data.
      table = std::make_unique<TClientDataSet>(ColumnNames(record, columns, AHeader));
      if (AHeader) return true;
    }
    QVariantList values;
    values.reserve(record.size());
    for (const QString& cell : record) values.append(cell.isEmpty() ? QVariant() : QVariant(cell));
    table->AppendRecord(values);
    return true;
  }, AError);
  if (!filled) return false;
  // A file with no record never made a table; it gives one without columns, which ConnectToTextADO
  // refuses.
  ATable = table ? std::move(table) : TableFromRows({}, AHeader);
  return true;
}

// Returns the number of worksheets. An empty file name gives 0 silently, while an unreadable
// workbook gives 0 after a message.
int ViewExcelSheetsa(const QString& AFileName) {
  WorksheetNames.clear();
  WorksheetChoice.clear();
  if (AFileName.isEmpty()) return 0;
  QString error;
  // A workbook that cannot be read, or lists no worksheet, sends the user back to the file page.
  if (!Platform::ReadWorkbookSheetNames(AFileName, WorksheetNames, &error) || WorksheetNames.isEmpty()) {
    if (error.isEmpty()) error = QStringLiteral("it lists no worksheet");
    ShowInfo(QStringLiteral("The program was unable to open the workbook: ") + error + ".");
    WorksheetNames.clear();
    ImportPageRequest = 2;
    return 0;
  }
  if (!WorksheetNames.isEmpty()) WorksheetChoice = WorksheetNames.first();
  return int(WorksheetNames.size());
}

bool ConnectToExcel(const QString& AFileName, bool ACompare) {
  // The old table goes before the read, so after a failure no table is in force here, unlike
  // ConnectToLayout.
  ADOTableWiz.reset();
  QList<QStringList> rows;
  QString error;
  if (!Platform::ReadWorkbookSheet(AFileName, WorksheetChoice, rows, &error)) {
    ShowInfo((FileTypeImport == ftExcelx ? QStringLiteral("The program was unable to connect with Excel.xlsx file.")
                                         : QStringLiteral("The program was unable to connect with Excel.xls file.")) +
             (error.isEmpty() ? QString() : "\r" + Capitalised(error)));
    ImportPageRequest = 2;
    return false;
  }
  Opened(TableFromRows(rows, FirstRowNames));
  if (ACompare) CompareFiles();
  // Starts the readers at the first row, wherever the comparison left the table.
  FirstRecord();
  return true;
}

bool ConnectToTextADO(const QString& AFileName, bool ACompare) {
  // Tested before the old table is dropped: a missing file returns false without a message and
  // changes nothing.
  if (!QFileInfo::exists(AFileName)) return false;
  ADOTableWiz.reset();
  const QString name = QFileInfo(AFileName).fileName();
  if (FileTypeImport != ftSentralImport && name.size() > kMaxTextFileName) {
    ShowInfo("Text file name must be no more than 60 characters to be imported. The file name " + name +
             " is too long.");
    return false;
  }
  std::unique_ptr<TClientDataSet> table;
  // The Sentral download is comma-separated with a header row.
  const bool sentral = FileTypeImport == ftSentralImport;
  const QChar delimiter = sentral ? QLatin1Char(',') : DelimiterOfIndex(DelimiterChoice);
  QString reason;
  // An empty file reads without error but has no columns; the message then carries no reason.
  if (!ReadDelimitedFile(AFileName, delimiter, sentral || FirstRowNames, table, &reason) || table->FieldCount() == 0) {
    ShowInfo(QStringLiteral("The program was unable to connect with the import file or the file was empty.") +
             (reason.isEmpty() ? QString() : "\r" + Capitalised(reason)));
    ImportPageRequest = 2;
    return false;
  }
  Opened(std::move(table));
  if (ACompare) CompareFiles();
  FirstRecord();
  return true;
}

bool ConnectToStudentCSV() { return ConnectToLayout(ftSCSV, kStudentLayout); }
// The same columns as the student layout; only the file name looked for differs.
bool ConnectToEngageStudentsCSV() { return ConnectToLayout(ftEngageSCSV, kStudentLayout); }
bool ConnectToOptionCSV() { return ConnectToLayout(ftOCSV, kOptionLayout); }
bool ConnectToPrefrencCSV() { return ConnectToLayout(ftPCSV, kPreferenceLayout); }
bool ConnectToTeacherCSV() { return ConnectToLayout(ftTCSV, kTeacherLayout); }
bool ConnectToRoomCSV() { return ConnectToLayout(ftRCSV, kRoomLayout); }

namespace {

// InfoType alone picks the reader, and kinds that share a return get the same table. It reads from
// the file that ConnectToV9File has just opened, so it is called under that guard.
std::unique_ptr<TClientDataSet> ReadVersion9Table() {
  switch (InfoType) {
    case itStudentsSO:
    case itStudentCodesSO: return ReadSOStudents();
    case itOptionsSO: return ReadSOOptions();
    case itTalliesSO: return ReadSOTallies();
    case itPreferencesSO:
    case itStudentClassesSO: return ReadSOPreferences();
    case itLinesSO: return ReadSOLInes();
    case itGridSO: return ReadSOGrids();
    case itDayNamesTD: return ReadTDDayNames();
    case itPeriodDetailsTD: return ReadTDPeriodDetails();
    case itYardDutyAreasTD: return ReadTDYardDutyAreas();
    case itFacultiesTD:
    case itFacultyGroupFacultiesTD: return ReadTDFaculties();
    case itFacultyGroupsTD: return ReadTDFacultyGroups();
    case itTeachersTD: return ReadTDTeachers();
    case itRoomsTD: return ReadTDRooms();
    case itYearLevelsTD: return ReadTDYearLevels();
    case itMeetingsTD: return ReadTDMeetings();
    case itRollClassesTD: return ReadTDRollClasses();
    case itClassNamesTD:
    case itFacultyClassesTD: return ReadTDClassNames();
    case itCoursesTD: return ReadTDCourses();
    case itUnscheduledDutiesTD: return ReadTDUnscheduledDuties();
    case itMeetingTeachersTD: return ReadTDMeetingTeachers();
    case itFacultyTeachersTD: return ReadTDFacultyTeachers();
    case itTeachersUnavailableTD: return ReadTDTeachersUnavailable();
    case itYardDutySessionsTD:
    case itYardDutyTeacherAllocationsTD: return ReadTDYardDuties();
    case itYardDutySessionsTeacherUnavailableTD: return ReadTDYardDutySessionsTeachersUnavailable();
    case itYardDutySessionNamesTD: return ReadTDYardDutySessionNamesAndCodes();
    case itTeachersUnavailableYardAreasTD: return ReadTDYardDutyAreasTeachersUnavailable();
    case itStudentClassesTD: return ReadTDStudentLessons();
  }
  // A kind without a version-9 reader gives null, which ConnectToV9File turns into a failed
  // import.
  return nullptr;
}

}  // namespace

bool ConnectToV9File(const QString& AFileName) {
  if (AFileName.isEmpty()) return false;
  if (!Platform::FileHasExtension(AFileName, {".sof9", ".tdf9"})) {
    ShowError("The file " + AFileName + " does not exist.");
    ImportPageRequest = 2;
    return false;
  }
  try {
    // Lives until the end of the try block, on every way out of it, so the table has to be read
    // inside the block.
    TCompareFileGuard guard;
    if (!OpenXmlCompareFile(AFileName, true)) {
      ImportPageRequest = 2;
      return false;
    }
    cdsImport = ReadVersion9Table();
    // Sends a missing table down the same path as an exception from a reader.
    if (!cdsImport) throw std::runtime_error("no table");
  } catch (...) {
    cdsImport.reset();
    ShowInfo(QStringLiteral("The program was unable to connect with the import file."));
    ImportPageRequest = 2;
    return false;
  }
  // Switched only once the table is there; from here the readers take cdsImport.
  DataSourceShowsCDS = true;
  IfCDS = true;
  cdsImport->First();
  CompareFiles();
  return true;
}

// Every failure returns false with no message and no page request.
bool ConnectDayMap() {
  if (DayMapConnectionString.isEmpty()) return false;
  // The DayMap absence view, read through the Access layer; nothing is compared for absences.
  TADOConnection connection;
  if (!connection.Open(QDir(DayMapConnectionString).filePath(QStringLiteral("Absences.mdb")))) return false;
  std::unique_ptr<TAccessTable> view = connection.ReadTable(QStringLiteral("v_rrp_TT_AbsenceExport"));
  if (!view) return false;
  QStringList names;
  // The view's own column names are taken as they are, without the renaming that text headers go
  // through.
  for (const TAccessColumn& column : view->Columns()) names += column.name;
  auto table = std::make_unique<TClientDataSet>(names);
  for (view->First(); !view->Eof(); view->Next()) {
    QVariantList values;
    for (int c = 0; c < names.size(); ++c) values.append(view->Value(c));
    table->AppendRecord(values);
  }
  Opened(std::move(table));
  IfCDS = false;
  return true;
}

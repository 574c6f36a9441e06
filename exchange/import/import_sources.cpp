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
const QList<TLayoutColumn> kRoomLayout = {
  {"RoomCode", TCDSFieldType::Text, 15}, {"RoomName", TCDSFieldType::Text, 60},
  {"RoomSeats", TCDSFieldType::Any, 0}, {"RoomNotes", TCDSFieldType::Text, 200}};

void Opened(std::unique_ptr<TClientDataSet> ATable) {
  CDSFilterSet.reset();
  ADOTableWiz = std::move(ATable);
  ADOTableWiz->First();
  DataSourceShowsCDS = false;
}

// The layout's file, always under its own name, in the chosen folder, read under the layout's columns
// (its first row is the header and is passed over).
bool ConnectToLayout(TFileType AType, const QList<TLayoutColumn>& AColumns) {
  const QString path = Platform::FileInFolderIgnoringCase(ImportFolder, FileTypeCaption(AType));
  QString text;
  if (path.isEmpty() || !ReadSourceText(path, text)) return false;
  QList<QStringList> rows;
  if (!CsvReadAll(text, QLatin1Char(','), rows)) {
    ShowInfo(QStringLiteral("The program was unable to connect with the import file or the file was empty."));
    ImportPageRequest = 1;
    return false;
  }
  QList<TCDSField> fields;
  for (const TLayoutColumn& column : AColumns) fields.append({QString::fromLatin1(column.name), column.type, column.width});
  auto table = std::make_unique<TClientDataSet>(fields);
  for (int r = 1; r < rows.size(); ++r) {
    QVariantList values;
    for (const QString& cell : rows[r]) values.append(cell.isEmpty() ? QVariant() : QVariant(cell));
    table->Append();
    for (int c = 0; c < values.size() && c < fields.size(); ++c)
      if (!values[c].isNull()) table->SetFieldValue(fields[c].name, values[c]);
  }
  Opened(std::move(table));
  IfCDS = false;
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
    default: return QLatin1Char(',');
  }
}

std::unique_ptr<TClientDataSet> TableFromRows(const QList<QStringList>& ARows, bool AHeader) {
  int columns = 0;
  for (const QStringList& row : ARows) columns = std::max(columns, int(row.size()));
  QStringList names;
  QHash<QString, int> used;
  for (int c = 0; c < columns; ++c) {
    QString name = AHeader && !ARows.isEmpty() ? ARows[0].value(c).trimmed() : QString();
    name.replace(QLatin1Char('.'), QLatin1Char('#'));
    if (name.isEmpty() || used.contains(name.toLower())) name = QStringLiteral("F%1").arg(c + 1);
    used.insert(name.toLower(), c);
    names += name;
  }
  auto table = std::make_unique<TClientDataSet>(names);
  for (int r = AHeader ? 1 : 0; r < ARows.size(); ++r) {
    QVariantList values;
    for (const QString& cell : ARows[r]) values.append(cell.isEmpty() ? QVariant() : QVariant(cell));
    table->AppendRecord(values);
  }
  return table;
}

bool ReadDelimitedText(const QString& AText, QChar ADelimiter, bool AHeader, std::unique_ptr<TClientDataSet>& ATable,
                       QString* AError) {
  QList<QStringList> rows;
  if (!CsvReadAll(AText, ADelimiter, rows, AError)) return false;
  ATable = TableFromRows(rows, AHeader);
  return true;
}

bool ReadSourceText(const QString& AFileName, QString& AText) {
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    AText = Platform::DecodeText(bytes, Platform::TTextEncoding::Utf8);
    return true;
  }
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  AText = utf8.decode(bytes);
  if (utf8.hasError()) AText = Platform::DecodeWindows1252(bytes);
  return true;
}

int ViewExcelSheetsa(const QString& AFileName) {
  WorksheetNames.clear();
  WorksheetChoice.clear();
  if (AFileName.isEmpty()) return 0;
  QString error;
  if (!Platform::ReadWorkbookSheetNames(AFileName, WorksheetNames, &error)) {
    ShowInfo(QStringLiteral("The program was unable to open the workbook: ") + error + ".");
    return 0;
  }
  if (!WorksheetNames.isEmpty()) WorksheetChoice = WorksheetNames.first();
  return int(WorksheetNames.size());
}

bool ConnectToExcel(const QString& AFileName, bool ACompare) {
  ADOTableWiz.reset();
  QList<QStringList> rows;
  QString error;
  if (!Platform::ReadWorkbookSheet(AFileName, WorksheetChoice, rows, &error)) {
    ShowInfo(FileTypeImport == ftExcelx ? QStringLiteral("The program was unable to connect with Excel.xlsx file.")
                                        : QStringLiteral("The program was unable to connect with Excel.xls file."));
    ImportPageRequest = 2;
    return false;
  }
  Opened(TableFromRows(rows, FirstRowNames));
  if (ACompare) CompareFiles();
  FirstRecord();
  return true;
}

bool ConnectToTextADO(const QString& AFileName, bool ACompare) {
  if (!QFileInfo::exists(AFileName)) return false;
  ADOTableWiz.reset();
  const QString name = QFileInfo(AFileName).fileName();
  if (FileTypeImport != ftSentralImport && name.size() > kMaxTextFileName) {
    ShowInfo("Text file name must be no more than 60 characters to be imported. The file name " + name +
             " is too long.");
    return false;
  }
  QString text;
  std::unique_ptr<TClientDataSet> table;
  // The Sentral download is comma-separated with a header row.
  const bool sentral = FileTypeImport == ftSentralImport;
  const QChar delimiter = sentral ? QLatin1Char(',') : DelimiterOfIndex(DelimiterChoice);
  if (!ReadSourceText(AFileName, text) || !ReadDelimitedText(text, delimiter, sentral || FirstRowNames, table) ||
      table->FieldCount() == 0) {
    ShowInfo(QStringLiteral("The program was unable to connect with the import file or the file was empty."));
    ImportPageRequest = 2;
    return false;
  }
  Opened(std::move(table));
  if (ACompare) CompareFiles();
  FirstRecord();
  return true;
}

bool ConnectToStudentCSV() { return ConnectToLayout(ftSCSV, kStudentLayout); }
bool ConnectToEngageStudentsCSV() { return ConnectToLayout(ftEngageSCSV, kStudentLayout); }
bool ConnectToOptionCSV() { return ConnectToLayout(ftOCSV, kOptionLayout); }
bool ConnectToPrefrencCSV() { return ConnectToLayout(ftPCSV, kPreferenceLayout); }
bool ConnectToTeacherCSV() { return ConnectToLayout(ftTCSV, kTeacherLayout); }
bool ConnectToRoomCSV() { return ConnectToLayout(ftRCSV, kRoomLayout); }

namespace {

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
    TCompareFileGuard guard;
    if (!OpenXmlCompareFile(AFileName, true)) {
      ImportPageRequest = 2;
      return false;
    }
    cdsImport = ReadVersion9Table();
    if (!cdsImport) throw std::runtime_error("no table");
  } catch (...) {
    cdsImport.reset();
    ShowInfo(QStringLiteral("The program was unable to connect with the import file."));
    ImportPageRequest = 2;
    return false;
  }
  DataSourceShowsCDS = true;
  IfCDS = true;
  cdsImport->First();
  CompareFiles();
  return true;
}

bool ConnectDayMap() {
  if (DayMapConnectionString.isEmpty()) return false;
  // The DayMap absence view, read through the Access layer; nothing is compared for absences.
  TADOConnection connection;
  if (!connection.Open(QDir(DayMapConnectionString).filePath(QStringLiteral("Absences.mdb")))) return false;
  std::unique_ptr<TAccessTable> view = connection.ReadTable(QStringLiteral("v_rrp_TT_AbsenceExport"));
  if (!view) return false;
  QStringList names;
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

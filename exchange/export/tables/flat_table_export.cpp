/*
 * Chooses the export route for a file type and runs the route that writes a module's tables.
 * ExportDifferentFilesTypes stores the request in the three globals and dispatches;
 * CreateDifferentFilesTypes takes the file type from ExportFileType, so that global must be set
 * before it is called. Each table goes from its reader to a dataset, through FlatTableRows to
 * rows, and then either into a workbook sheet or through FlatTableLines into a file of its own. An
 * exception in one table is noted and the loop goes on; the noted tables end up in ExportFailure.
 */
#include "exchange/export/tables/flat_table_export.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "core/progress.h"
#include "core/project.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/tables/excel_workbook_writer.h"
#include "exchange/export/tables/layout_tables_v8.h"
#include "exchange/export/targets/eworkspace_export.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/version8/second_file_do_tables.h"
#include "files/version8/second_file_so_tables.h"
#include "platform/client_data_set.h"

TFileType ExportFileType = ftNilExport;
int ExportFormatType = 0;
bool ExportNameHeader = false;

namespace {

using TTableReader = std::function<std::unique_ptr<TClientDataSet>()>;

// Read is called when the table's turn comes, so listing the names through ModuleTableNames reads
// no data.
struct TModuleTable {
  QString Name;
  TTableReader Read;
};

struct TModuleTables {
  // The size given to the progress bar. The bar moves for a table with rows and once more after
  // the table at ExtraStepAfter.
  int Steps;
  QList<TModuleTable> Tables;
  int ExtraStepAfter = -1;  // index of the table followed by one more progress step
};

// Binds a reader that takes a flag into a callable without arguments, so that it fits
// TTableReader. The reader is a template argument and the flag is kept in the closure.
template <TCompareTable (*ARead)(bool)>
TTableReader TDReader(bool AAdjust = false) {
  return [AAdjust] { return ARead(AAdjust); };
}

// The list order is the order of reading and writing. In a workbook it comes out reversed, since
// each new sheet is inserted at the front.
TModuleTables TablesOf(TModule AModule) {
  switch (AModule) {
    case SO:
      return {6,
              {{"Classes", ReadSOGrids},
               {"Lines", ReadSOLInes},
               {"Tallies", ReadSOTallies},
               {"Preferences", ReadSOPreferences},
               {"Options", ReadSOOptions},
               {"Students", ReadSOStudents}}};
    case TD:
      // 25 tables and the extra step after index 3, Allocations, make the 26 steps when every
      // table has rows.
      return {26,
              {{"Timetable", TDReader<ReadTDTimetable>()},
               {"Student Lessons", TDReader<ReadTDStudentLessons>()},
               {"Students", TDReader<ReadTDStudents>()},
               {"Allocations", TDReader<ReadTDAllocations>()},
               {"Rooms Unavailable", TDReader<ReadTDRoomsUnavailable>()},
               {"Yard Duty Sessions Tchrs Unav", TDReader<ReadTDYardDutySessionsTeachersUnavailable>()},
               {"Yard Duty Areas Tchr Unav", TDReader<ReadTDYardDutyAreasTeachersUnavailable>()},
               {"Teachers Unavailable", TDReader<ReadTDTeachersUnavailable>()},
               {"Yard Duty Session Names and Codes", TDReader<ReadTDYardDutySessionNamesAndCodes>()},
               {"Yard Duty Sessions and Loads", TDReader<ReadTDYardDuties>(true)},
               {"Yard Duty Areas", TDReader<ReadTDYardDutyAreas>()},
               {"Faculty Teachers", TDReader<ReadTDFacultyTeachers>(true)},
               {"Class Names", TDReader<ReadTDClassNames>()},
               {"Courses", TDReader<ReadTDCourses>(true)},
               {"Class Groups", TDReader<ReadTDClassGroups>(true)},
               {"Rooms", TDReader<ReadTDRooms>()},
               {"Unscheduled Duties", TDReader<ReadTDUnscheduledDuties>(true)},
               {"Teachers", TDReader<ReadTDTeachers>(true)},
               {"Faculty Groups", TDReader<ReadTDFacultyGroups>()},
               {"Faculties", TDReader<ReadTDFaculties>(true)},
               {"Roll Classes", TDReader<ReadTDRollClasses>()},
               {"Year Levels", TDReader<ReadTDYearLevels>()},
               {"Periods", TDReader<ReadTDPeriodDetails>(true)},
               {"Days", TDReader<ReadTDDayNames>()},
               {"Settings", TDReader<ReadTDParameters>()}},
              3};
    case DOM:
      return {6,
              {{"Timetable Days", ReadDOTimetableDays},
               {"Teacher Absence Reasons", ReadDOTeacherAbsenceReasons},
               {"Cancel Reasons", ReadDOLessonCancelReasons},
               {"Room Availability Reasons", ReadDORoomAvailabilityReasons},
               {"Unsupervised Classes", ReadDOUnsupervisedClasses},
               {"Teacher Details", ReadDOTeacherDetails},
               {"Emergency Teachers", ReadDOEmergencyTeachers},
               {"Teacher Absences", ReadDOTeacherAbsences},
               {"Lesson Cancellations", ReadDOLessonCancellations},
               {"Teacher Activities", ReadDOTeacherActivities},
               {"Student Activities", ReadDOStudentActivities},
               {"Teacher Period Replacements", ReadDOTeacherPeriodReplacements},
               {"Teacher Yard Duty Session Replacements", ReadDOTeacherYardDutyReplacements},
               {"Room Period Replacements", ReadDORoomPeriodReplacements}}};
    // A module without tables gets an empty list, which CreateDifferentFilesTypes answers with
    // false before it asks for a save.
    default: return {0, {}};
  }
}

QString TableFile(const QString& AFolder, const QString& ATable, TFileType AFileType) {
  return ExportPath(AFolder, ATable + (AFileType == ftCSV ? QStringLiteral(".csv") : QStringLiteral(".txt")));
}

// Gives "Rooms (reason)", or the bare table name when the reason is empty.
QString Failed(const QString& ATable, const QString& AReason) {
  return AReason.isEmpty() ? ATable : ATable + " (" + AReason + ")";
}

}  // namespace

QStringList ModuleTableNames(TModule AModule) {
  QStringList names;
  for (const TModuleTable& table : TablesOf(AModule).Tables) names << table.Name;
  return names;
}

// Walks the dataset from its first record to its end, so the caller's cursor is moved. A dataset
// without records gives the header row alone.
QList<QStringList> FlatTableRows(TClientDataSet& ADataSet) {
  QStringList names;
  for (int i = 0; i < ADataSet.FieldCount(); ++i) names << ADataSet.FieldName(i);
  QList<QStringList> rows{names};
  for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
    QStringList values;
    // The value is taken by index and its field by name; DataSetText needs both to make the text.
    for (int i = 0; i < names.size(); ++i)
      values << DataSetText(ADataSet.FieldValueAt(i), ADataSet.Field(names.at(i))).trimmed();
    rows << values;
  }
  return rows;
}

QStringList FlatTableLines(const QList<QStringList>& ARows, int ADelimiter) {
  QStringList lines;
  // Each row is copied, so replacing the commas leaves the caller's rows as they were.
  for (QStringList values : ARows) {
    // A comma becomes one blank and the blank after it stays: "Hall, Main" turns into "Hall  Main"
    // with two. Workbook rows do not pass through here and keep their commas.
    for (QString& value : values) value.replace(u',', u' ');
    lines << ExportLine(values, true, ADelimiter, TCommaRule::Rfc4180);
  }
  return lines;
}

bool CreateDifferentFilesTypes(const QString& APath, bool, int ADelimiter) {
  const TModule module = ProjectModule();
  const TModuleTables tables = TablesOf(module);
  if (tables.Tables.isEmpty()) return false;
  // Saving has to come before the saved file is opened below, or the tables would lack the changes
  // made since the last save.
  if (!ExportHooks().SaveFileIfChanges()) {
    ExportFailure = QStringLiteral("The export was cancelled: the tables are read from the saved file.");
    return false;
  }
  const bool excel = ExportFileType == ftExcel;
  Progress().PBarSetUp(QStringLiteral("Exporting"), QStringLiteral("Please wait..."), tables.Steps);
  // A local object closes the progress window in its destructor, so each return below closes it
  // without a call of its own.
  struct TProgressClose {
    ~TProgressClose() { Progress().Close(); }
  } progressClose;
  TCompareFileGuard compareFile;
  // The daily tables are read from the open daily file; the others from the module's saved file.
  if (module != DOM && !OpenXmlCompareFile(Project ? Project->GetFileName() : QString(), true)) {
    ExportFailure = "The saved file " + QDir::toNativeSeparators(Project ? Project->GetFileName() : QString()) +
                    " could not be read for the export.";
    return false;
  }
  // Started only after the saved file could be opened, so the early returns above leave no
  // workbook behind in the writer's shared state.
  if (excel) CreateExcelFile(APath);
  QStringList failed;
  for (int i = 0; i < tables.Tables.size(); ++i) {
    const TModuleTable& table = tables.Tables.at(i);
    // For a workbook APath is a file and not a folder; the path made here is then not used, since
    // each use below is for text and CSV.
    const QString file = TableFile(APath, table.Name, ExportFileType);
    try {
      const std::unique_ptr<TClientDataSet> dataSet = table.Read();
      // A reader may return null, which is treated like a table without rows: no sheet, no file
      // and no progress step.
      if (dataSet && dataSet->RecordCount() > 0) {
        const QList<QStringList> rows = FlatTableRows(*dataSet);
        if (excel) {
          // A long name is cut: "Teacher Yard Duty Session Replacements" becomes "Teacher Yard
          // Duty Session Repla". CreateSheet cleans it further and resolves clashes.
          CreateSheet(table.Name.left(31), rows);
        } else {
          TExportLines out;
          for (const QString& line : FlatTableLines(rows, ADelimiter)) out.AddLiteral(line);
          out.Save(file, TExportEncoding::CodePage);
        }
        Progress().PBarPosUp();
      } else if (!excel) {
        DeleteExportFile(file);  // no older file of the table beside this export's
      }
    } catch (const TExportFileError& error) {
      // This handler stands before the general one so that the message can name the path that
      // could not be written.
      failed << Failed(table.Name, "could not write " + QDir::toNativeSeparators(error.Path()));
      // A failed table must not leave an older or half-written file that could pass for this
      // export's.
      if (!excel) DeleteExportFile(file);
    } catch (const std::exception& error) {
      failed << Failed(table.Name, QString::fromUtf8(error.what()));
      if (!excel) DeleteExportFile(file);
    }
    // This step is taken whether the table had rows, was empty or failed.
    if (i == tables.ExtraStepAfter) Progress().PBarPosUp();
  }
  if (excel) {
    QString error;
    // The workbook is closed even after tables have failed, so the sheets that were read still
    // reach the file. A failed close is reported in place of the table names.
    if (!CloseExcelFile(APath, &error)) {
      ExportFailure = "Excel aborted. " + error;
      return false;
    }
  }
  if (!failed.isEmpty()) {
    ExportFailure = "These tables could not be exported: " + failed.join(QStringLiteral("; ")) + ".";
    return false;
  }
  return true;
}

// The entry to all routes. The globals are set before the switch because the module-table route
// reads the file type from them.
bool ExportDifferentFilesTypes(TFileType AFileType, const QString& APath, bool AHeader, int ADelimiter) {
  ExportFormatType = ADelimiter;
  ExportFileType = AFileType;
  ExportNameHeader = AHeader;
  switch (AFileType) {
    case ftExcel:
    case ftTxt:
    case ftCSV: return CreateDifferentFilesTypes(APath, AHeader, ADelimiter);
    case ftAccess: return ExportAccessFile(APath);  // no Access writer here: writes and deletes nothing
    case ftCSVTimetableData:
    case ftAccessTimetabledata: {
      const TModule module = ProjectModule();
      // Timetable data exists for these two modules; another module is refused before a writer is
      // called.
      if (module != TD && module != DOM) return false;
      if (AFileType == ftAccessTimetabledata) return ExportAccessFile(APath);
      // The hook is an optional callable, and calling an empty one would throw, so it is tested
      // first.
      if (!ExportHooks().TimetableData) {
        ExportFailure = QStringLiteral("This export is not available yet.");
        return false;
      }
      return ExportHooks().TimetableData(APath, AHeader);
    }
    // Other kinds, HTML among them, get the layout tables built from the open timetable instead of
    // the saved file.
    default: return ExportAllFileTypes(AFileType, APath, AHeader, ADelimiter);
  }
}

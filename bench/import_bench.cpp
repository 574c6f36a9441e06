// The import wizard's two heavy steps: 3,000 imported students (half of them changed) compared with an
// options file of 3,000, and a 3,000-row .xlsx sheet read into the source table (--tiny: 60 of each).
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/no_dialogs.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_sources.h"
#include "exchange/import/import_unit.h"
#include "options/model/objects_so.h"
#include "options/model/student_so.h"
#include "platform/client_data_set.h"
#include "platform/modal_service.h"
#include "platform/office/sheet_reader.h"
#include "platform/office/workbook.h"

namespace {

// Times two import steps on data made once in main: a comparison of students in memory with an
// import table, and the reading of the same rows from a workbook on disk. main fills the options
// objects, the table and the sheet in one loop, so all three describe the same gCount students.
// The benchmark functions take no data as arguments; they reach it through globals, so everything
// must be in place before RunBenchmarks and is released after it.
int gCount = 3000;
QString gWorkbook;

// Pads the number to five digits: 7 gives S00007.
QString Code(int i) { return QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')); }

void CompareStudents(benchmark::State& state) {
  for (auto _ : state) {
    if (!CompareFiles(true)) return state.SkipWithError("the comparison failed");
    benchmark::DoNotOptimize(NoRecordsChanged);
  }
  // Odd-numbered students were given a changed family name, so 3,000 students must give 1,500
  // changed and none new. The counts are those of the last comparison.
  if (NoRecordsChanged != gCount / 2 || NoRecordsNew != 0) state.SkipWithError("unexpected marks");
}

void ReadWorkbookRows(benchmark::State& state) {
  for (auto _ : state) {
    QList<QStringList> rows;
    if (!Platform::ReadWorkbookSheet(gWorkbook, QStringLiteral("Students"), rows))
      return state.SkipWithError("the workbook could not be read");
    auto table = TableFromRows(rows, true);
    // The sheet holds gCount + 1 rows, the first being the titles, so a count equal to gCount also
    // shows that the titles were not taken as a record.
    if (table->RecordCount() != gCount) return state.SkipWithError("rows missing");
  }
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  // Must precede the filling loop and the runs, which all size themselves by gCount.
  if (args.tiny) gCount = 60;
  TNoDialogsResponder responder;
  const TBenchApplication<QApplication> app(args, responder);
  Project = new TProject;
  Project->SetModule(SO);
  CreateObjectsSO();
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Family", "First", "Email", "House"});
  Platform::TWorkbook book;
  Platform::TWorkbookSheet& sheet = book.AddSheet(QStringLiteral("Students"));
  const QStringList titles = {"Code", "Family", "First", "Email", "House"};
  for (int c = 0; c < titles.size(); ++c) sheet.SetValue(0, c, titles[c]);
  for (int i = 0; i < gCount; ++i) {
    const QString family = QStringLiteral("Family%1").arg(i), first = QStringLiteral("First%1").arg(i);
    const QString email = Code(i).toLower() + "@school.example";
    AddStudentSO(family, first, QString(), QString(), Code(i), QString(), "F", QString(), QString(), "Red", QString(),
                 QString(), email, QString(), QString(), QString(), QString(), 0, 0, 12, 0, false);
    // Only the family name can differ from the options record: student 1 becomes Family1x, student
    // 2 stays Family2.
    const QStringList row = {Code(i), i % 2 ? family + "x" : family, first, email, "Red"};
    ADOTableWiz->AppendRecord({row[0], row[1], row[2], row[3], row[4]});
    // Sheet row 0 holds the titles, so student i goes to row i + 1.
    for (int c = 0; c < row.size(); ++c) sheet.SetValue(i + 1, c, row[c]);
  }
  // The folder and the workbook in it are deleted when this object goes out of scope, so it has to
  // live until the benchmarks have run.
  QTemporaryDir work;
  gWorkbook = work.filePath(QStringLiteral("Students.xlsx"));
  if (!book.Save(gWorkbook)) return 1;
  InfoType = ImportUnit::itStudentsSO;
  FileTypeImport = ImportUnit::ftExcelx;
  IfCDS = false;
  SetTTFieldNames();
  // The names assigned here must match the column titles of the table built above.
  TTFieldNames[1] = "Code";
  TTFieldNames[2] = "Family";
  TTFieldNames[3] = "First";
  TTFieldNames[11] = "House";
  TTFieldNames[14] = "Email";
  benchmark::RegisterBenchmark("CompareStudents", CompareStudents)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ReadWorkbookRows", ReadWorkbookRows)->Unit(benchmark::kMillisecond);
  args.RunBenchmarks();
  FreeImportTables();
  ClearComparison();
  ClearFieldNames();
  FreeObjectsSO();
  delete Project;
  Project = nullptr;
  return 0;
}

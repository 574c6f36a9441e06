// Corvelle's timetable displays over a generated data folder: 1,500 students in a 10-day cycle of 6
// periods, each with about 47 lessons, so that "NStudTT.txt" holds some 70,000 lines. The first student
// display reads and indexes the file; the later ones use what was read. --tiny uses a small folder.
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

#include "platform/grid/adv_string_grid.h"
#include "bench/corvelle_bench_files.h"
#include "platform/modal_service.h"
#include "platform/windows1252.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/published_files_loader.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/ui/timetables.h"
#include "viewers/version81/viewer_project.h"

namespace {

using corvelle_bench::N;
using corvelle_bench::WriteFile;

using namespace corvelle;

struct TSize {
  int students, teachers, rooms, classes, days, periods, lessonsPerStudent;
};

bool gTiny = false;
TSize gSize;

corvelle_bench::TNoDialogs gResponder;

void GenerateFolder(const QString& folder, const TSize& size) {
  QList<QStringList> rows;
  for (int d = 1; d <= size.days; ++d) rows.append({"D" + N(d), "Day " + N(d)});
  WriteFile(folder, "NDayNames.txt", "\"Day Code\",\"Day Name\"", rows);
  rows.clear();
  for (int d = 1; d <= size.days; ++d)
    for (int p = 1; p <= size.periods; ++p) rows.append({N(d), "Period " + N(p), "P" + N(p)});
  WriteFile(folder, "NParamTT.txt", "\"Day No\",\"Period Name\",\"Period Code\"", rows);
  rows.clear();
  for (int t = 1; t <= size.teachers; ++t) rows.append({"T" + N(t), "Teacher " + N(t), "200", "190"});
  WriteFile(folder, "NTeachCF.txt", "\"Teacher Code\",\"Teacher Name\",\"Proposed Load\",\"Final Load\"", rows);
  rows.clear();
  for (int r = 1; r <= size.rooms; ++r) rows.append({"R" + N(r), "Room " + N(r)});
  WriteFile(folder, "NRoomCF.txt", "\"Room Code\",\"Room Name\"", rows);
  rows.clear();
  for (int c = 1; c <= size.classes; ++c) rows.append({"C" + N(c), "Class " + N(c)});
  WriteFile(folder, "NClassCF.txt", "\"Class Code\",\"Class Name\"", rows);
  rows.clear();
  const int rollClasses = std::max(1, size.students / 25);
  for (int c = 1; c <= rollClasses; ++c) rows.append({"RC" + N(c), "Roll Class " + N(c)});
  WriteFile(folder, "NRClassCF.txt", "\"Roll Class Code\",\"Roll Class Name\"", rows);
  rows.clear();
  for (int s = 1; s <= size.students; ++s)
    rows.append({"Student " + N(s), "S" + N(s), s % 2 ? "F" : "M", "House", "HG", "Year 7", "RC" + N(s % rollClasses + 1)});
  WriteFile(folder, "NPupils.txt", "\"Student Name\",\"Student Code\",\"Gender\"", rows);

  // The lessons: each teacher takes a class in most slots; each student sits some 47 of the 60 slots.
  rows.clear();
  for (int t = 1; t <= size.teachers; ++t)
    for (int d = 1; d <= size.days; ++d)
      for (int p = 1; p <= size.periods; ++p)
        if ((t + d + p) % 6 != 0)
          rows.append({"T" + N(t), "R" + N((t + p) % size.rooms + 1), N(d), N(p), "RC" + N(t % rollClasses + 1),
                       "C" + N((t * 7 + d) % size.classes + 1)});
  WriteFile(folder, "NTRTimeT.txt",
            "\"Teacher Code\",\"Room Code\",\"Day No\",\"Period No\",\"Roll Class Code\",\"Class Code\"", rows);
  rows.clear();
  const int slotCount = size.days * size.periods;
  for (int s = 1; s <= size.students; ++s)
    for (int k = 0; k < size.lessonsPerStudent; ++k) {
      const int slot = (s + k * 7) % slotCount;
      const int d = slot / size.periods + 1;
      const int p = slot % size.periods + 1;
      rows.append({"Student " + N(s), "S" + N(s), N(d), N(p), "C" + N((s + k) % size.classes + 1),
                   "T" + N((s + slot) % size.teachers + 1), "R" + N((s + p) % size.rooms + 1),
                   "RC" + N(s % rollClasses + 1), "C"});
    }
  WriteFile(folder, "NStudTT.txt",
            "\"Student Name\",\"Student Code\",\"Day No\",\"Period No\",\"Class Code\",\"Teacher Code\","
            "\"Room Code\",\"Roll Class Code\",\"Lesson Type\"",
            rows, true);
  WriteFile(folder, "NParams.txt", "\"Date\",\"Day No\"", {{"45355", "1"}});
}

// The first student display of a run: the file read and indexed, then the timetable built.
void FirstStudentDisplay(benchmark::State& state) {
  TAdvStringGrid grid;
  Prjct->SetTaskQV(TTaskQV::StudentTT);
  for (auto _ : state) {
    ForgetPublishedTables();
    StdntG->SetTheNumber(1);
    ListStudentTimetableCycle(grid);
  }
  if (grid.RowCount() < 2) state.SkipWithError("no timetable was built");
}
BENCHMARK(FirstStudentDisplay)->Unit(benchmark::kMillisecond);

// Another item's cycle and day timetable each time.
template <class TShow>
void LaterDisplays(benchmark::State& state, int items, TShow show) {
  TAdvStringGrid grid;
  int item = 0;
  for (auto _ : state) {
    item = item % items + 1;
    show(grid, item);
  }
  if (grid.RowCount() < 2) state.SkipWithError("no timetable was built");
}

void LaterStudentDisplays(benchmark::State& state) {
  ForgetPublishedTables();
  PublishedTable("NStudTT.txt").LinesWhere(2, QString());
  LaterDisplays(state, gSize.students, [](TAdvStringGrid& grid, int student) {
    StdntG->SetTheNumber(student);
    Prjct->SetTaskQV(TTaskQV::StudentTT);
    ListStudentTimetableCycle(grid);
    Prjct->SetTaskQV(TTaskQV::StudentTTD);
    ListStudentTimetableToday(grid);
  });
}
BENCHMARK(LaterStudentDisplays)->Unit(benchmark::kMillisecond);

void LaterTeacherDisplays(benchmark::State& state) {
  LaterDisplays(state, gSize.teachers, [](TAdvStringGrid& grid, int teacher) {
    TchrG->SetTheNumber(teacher);
    Prjct->SetTaskQV(TTaskQV::TeacherTT);
    ListTeacherTimetableCycle(grid);
    Prjct->SetTaskQV(TTaskQV::TeacherTTD);
    ListTeacherTimetableToday(grid);
  });
}
BENCHMARK(LaterTeacherDisplays)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tiny") == 0)
      gTiny = true;
    else
      args.push_back(argv[i]);
  }
  int count = int(args.size());
  // The displays size their columns with real fonts.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(count, args.data());
  ModalService::SetResponder(&gResponder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  QTemporaryDir dir;
  const QString data = dir.filePath("Corvelle Data");
  QDir().mkpath(data);
  QDir().mkpath(dir.filePath("Program"));
  gSize = gTiny ? TSize{30, 6, 4, 12, 2, 4, 6} : TSize{1500, 120, 60, 300, 10, 6, 47};
  GenerateFolder(data, gSize);
  QFile ini(dir.filePath("Program/NetFiles.Ini"));
  if (!ini.open(QIODevice::WriteOnly)) return 1;
  ini.write(Platform::EncodeWindows1252("[QV File Locations]\r\nData Location=" + data + "\r\n"));
  ini.close();
  SetProgramFilePath(dir.filePath("Program/Corvelle.exe"));
  SetToday(QDate(2024, 3, 4));
  CreateCoreObjects();
  CreateObjectsG();
  ReadPublishedTextFiles();
  if (StdntG->NoRecords() != gSize.students || !gResponder.lastText.isEmpty()) {
    fprintf(stderr, "the generated folder did not load: %s\n", qPrintable(gResponder.lastText));
    return 1;
  }
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeObjectsG();
  FreeCoreObjects();
  return 0;
}

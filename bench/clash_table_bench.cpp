// The clash table of groups and meetings and the allocation displays that set it up, on the large school
// made by testdata/timetable/make_school.py (--tiny: the tiny one), or on the schools given by
// --school=FILE (any number). Each display is timed as a first display (the table built) and as a redraw
// (the table kept), its set-up and listing into a grid; counters: the resident memory after it, in MB.
// --compare checks every cell of the table against a table of a cell for every pair, once a school.
#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "bench/bench_application.h"
#include "bench/td_bench_school.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/frame_hooks_install.h"
#include "testing/group_clash_reference.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/lists/allocation_grids_td.h"
#include "timetable/lists/check_entries_td.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/allocation_units_common_td.h"

namespace {

bool gCompare = false;

double ResidentMB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void Open(const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  TheNumberList->SetTheNumber(1, lnRollClassTD);
}

// The displays as their task routines set them up and list them.
struct TDisplay {
  const char* name;
  std::function<bool(TAdvStringGrid&, QPlainTextEdit&)> show;
};

bool RollClassAllocations(TAdvStringGrid& grid, QPlainTextEdit&) {
  if (!AnalysisTablesSetUp(false, false)) return false;
  AllocationsSetup(false);
  SpreadControl();
  const int rc = TBaseName::OrderNoOf(TheRollClassTDObj());
  const int blocks = FindBlcksForRCRmOrTchr(rClassA, rc);
  if (blocks >= 1 && !SetUpAllocationDisplayOld(rClassA, 1, blocks, rc, false)) return false;
  ListTPRollClassAllocations(&grid);
  return true;
}

const TDisplay kDisplays[] = {
    {"RollClassAllocations", RollClassAllocations},
    {"TeacherAllocations",
     [](TAdvStringGrid& grid, QPlainTextEdit&) {
       if (!AllocationUnitsTD::PrepareAllocationAnalysis(false)) return false;
       ListTPTeacherAllocations(&grid, false);
       return true;
     }},
    {"RoomAllocations",
     [](TAdvStringGrid& grid, QPlainTextEdit&) {
       if (!AllocationUnitsTD::PrepareAllocationAnalysis(false)) return false;
       ListTPRoomAllocations(&grid, false);
       return true;
     }},
    {"MeetingAllocations",
     [](TAdvStringGrid& grid, QPlainTextEdit&) {
       if (!AllocationUnitsTD::PrepareAllocationAnalysis(false)) return false;
       ListTPMeetingAllocations(&grid, false);
       return true;
     }},
    {"CheckAllocations",
     [](TAdvStringGrid&, QPlainTextEdit& memo) {
       if (!AnalysisTablesSetUp(false, false)) return false;
       AllocationsSetup(false);
       SpreadControl();
       ListTPCheckEntries(&memo, false);
       return true;
     }},
};

// A first display after the tables were released, or a redraw of a display just shown.
void Display(benchmark::State& state, const QString& AFile, const TDisplay* ADisplay, bool AFirst) {
  Open(AFile);
  TAdvStringGrid grid;
  QPlainTextEdit memo;
  if (!AFirst && !ADisplay->show(grid, memo)) state.SkipWithError("the display failed");
  for (auto _ : state) {
    if (AFirst) {
      state.PauseTiming();
      FreeAnalysisTables();
      state.ResumeTiming();
    }
    if (!ADisplay->show(grid, memo)) state.SkipWithError("the display failed");
  }
  state.counters["resident_mb"] = ResidentMB();
  state.counters["groups"] = NoGroupsTD();
  state.counters["meetings"] = NoMeetingsTD();
}

void Compare(benchmark::State& state, const QString& AFile) {
  Open(AFile);
  std::size_t differences = 0;
  for (auto _ : state) {
    if (!AnalysisTablesSetUp(false, false)) state.SkipWithError("the set-up failed");
    for (bool faculties : {false, true}) {
      SetUpArrayGroupClash(faculties);
      const std::vector<std::string> found =
          clash_reference::Differences(ArrayGroupClash, clash_reference::DenseGroupClash(faculties));
      for (const std::string& line : found) std::cerr << AFile.toStdString() << ": " << line << "\n";
      differences += found.size();
    }
  }
  state.counters["differences"] = double(differences);
  if (differences) state.SkipWithError("the table differs from the dense one");
}

void Register(const QString& AName, const QString& AFile) {
  for (const TDisplay& display : kDisplays)
    for (bool first : {true, false})
      benchmark::RegisterBenchmark((std::string(display.name) + (first ? "/first/" : "/redraw/") + AName.toStdString()).c_str(),
                                   Display, AFile, &display, first)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
  if (gCompare)
    benchmark::RegisterBenchmark(("Compare/" + AName).toStdString().c_str(), Compare, AFile)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
  QStringList schools;
  TBenchArgs args(argc, argv, [&](int, char** v, int& i) {
    if (std::strncmp(v[i], "--school=", 9) == 0) {
      schools << QString::fromLocal8Bit(v[i] + 9);
      return true;
    }
    if (std::strcmp(v[i], "--compare") == 0) return gCompare = true;
    return false;
  }, "[--school=FILE.tdf9...] [--compare]");
  InstallFrameHooks();
  td_bench::TNoDialogs responder;
  const TBenchApplication<QApplication> app(args, responder);
  QTemporaryDir folder;
  if (schools.isEmpty()) {
    const QString size = args.tiny ? QStringLiteral("--tiny") : QStringLiteral("--large");
    const QString file = td_bench::MakeSchoolFile(folder, size, td_bench::SchoolName(size) + ".tdf9");
    if (file.isEmpty()) return 1;
    Register(td_bench::SchoolName(size), file);
  }
  for (const QString& school : schools) Register(QFileInfo(school).completeBaseName(), school);
  Project = new TProject;
  Project->SetModule(TD);
  args.RunBenchmarks();
  td_bench::FreeTimetableProgram();
  return 0;
}

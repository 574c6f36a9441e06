// The daily teacher-details list of 400 teachers (the teacher school of the timetable benchmarks, as daily
// teachers, with a few emergency teachers) written into a grid, and one paint pass of the daily look rules
// over it: the background and the text colour of every cell. --tiny uses 40 teachers.
#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>

#include "bench/paint_pass.h"
#include "bench/td_bench_school.h"
#include "core/number_date_utils.h"
#include "daily/lists/cell_look_rules_do.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"

namespace {

// The teacher school's days, periods and teachers (codes and family names repeating as there), as the
// daily module holds them, on an active date.
void MakeDailyTeacherSchool(int teachers) {
  school_builder::MakeTeacherSchoolDays();
  for (int t = 1; t <= teachers; ++t) {
    const QString code = QStringLiteral("T%1").arg(t % 25 == 0 ? t - 1 : t);
    const QString family = QStringLiteral("Family%1").arg(t % 40 == 0 ? t - 1 : t);
    auto* teacher = new TTeacherDO(family, "First", "", code, "Ms", code.toLower() + "@school.example", "", "", "", "",
                                   1800 + t % 7 * 100, 0, 1700 + t % 5 * 100, 200, t % 4, t % 2, t, false, false);
    teacher->fPriority = t % 9 * 10;
    teacher->fUnCounted = t % 3 * 50;
    TeacherList()->AddTeacher(teacher);
  }
  for (int e = 1; e <= teachers / 10; ++e)
    EmergencyTeacherDOList->AddEmergencyTeacher(new TEmergencyTeacherDO(
        QStringLiteral("Relief%1").arg(e), "Sam", "", QStringLiteral("E%1").arg(e), "", "", "", "", "", "", "", "",
        "", "", "", 100, e));
  const int start = DateValueFromDate(QDate(2027, 2, 1));
  CalDO->SetStartDate(start);
  CalDO->SetEndDate(start + 60);
  CalDO->SetStartTimetableday(DayList()->Item(0));
  CalDO->SetActiveDate(start);
}

qint64 PaintPass(TAdvStringGrid& grid) { return PaintPass(grid, BrushColorDO, FontColorDO); }

void TeacherDetails(benchmark::State& state) {
  TAdvStringGrid grid;
  for (auto _ : state) {
    ListDITeacherDetails(&grid);
    benchmark::DoNotOptimize(grid.ColWidths(1));
  }
  if (grid.RowCount() != TeacherList()->Count() + 1) state.SkipWithError("not one row per teacher");
}

void TeacherDetailsPaint(benchmark::State& state) {
  TAdvStringGrid grid;
  ListDITeacherDetails(&grid);
  for (auto _ : state) benchmark::DoNotOptimize(PaintPass(grid));
  state.counters["cells"] = grid.RowCount() * grid.ColCount();
}

BENCHMARK(TeacherDetails)->Unit(benchmark::kMillisecond);
BENCHMARK(TeacherDetailsPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  const int teachers = args.tiny ? 40 : 400;
  UseOffscreenScreenUnlessSet();
  QApplication app(args.count, args.data());
  td_bench::TNoDialogs responder;
  ModalService::SetResponder(&responder);
  Project = new TProject;
  Project->SetModule(DOM);
  Project->fTaskDO = DITeacherDetails;
  CreateTimetableObjects(DOM);
  CreateDailyObjects(DOM);
  MakeDailyTeacherSchool(teachers);
  args.RunBenchmarks();
  FreeDailyObjects(DOM);
  FreeTimetableObjects(DOM);
  FreeRegD();
  FreeTheNumberObject();
  delete Project;
  Project = nullptr;
  return 0;
}

// The staffing run on an allocated planted school (--tiny: a small one): 120 teachers in eight faculties,
// 800 faculty-tagged classes whose planted teachers were taken away and 60 yard duties, staffed by the
// pre-test with its clash rules and the second stage (the engine and the proposal table). Counters: the
// columns to staff, those the proposal staffs (of them the duties), the periods at which the proposal
// gives a teacher two classes, and the shortfall (hundredths of a period the columns need beyond what
// the teachers offer, 0 when there is enough), with the pre-test's result and whether the run stopped
// with a report; the engine's passes, and the exchange repairs it tried and made.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <set>
#include <utility>

#include "bench/bench_args.h"
#include "bench/td_bench_school.h"
#include "core/project.h"
#include "testing/timetable_school_builder.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/staffing/auto_staff_keep.h"
#include "timetable/staffing/auto_staff_pretest.h"
#include "timetable/staffing/auto_staff_run.h"
#include "timetable/staffing/auto_staff_second_stage.h"
#include "timetable/staffing/auto_staff_setup.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"

namespace {

school_builder::TSchoolShape Shape(bool tiny) {
  school_builder::TSchoolShape shape;
  shape.rollClasses = tiny ? 10 : 100;
  shape.blocks = 8;
  shape.teachers = tiny ? 12 : 120;
  shape.rooms = tiny ? 10 : 100;
  shape.keepAllocations = true;
  shape.faculties = tiny ? 4 : 8;
  shape.facultyClasses = tiny ? 80 : 800;
  shape.yardDuties = tiny ? 6 : 60;
  shape.teacherLoad = 2800;
  return shape;
}

// The allocated periods as the allocation screens leave them.
void MarkAllocations() {
  TheCells.PossibleMA = Array2DByteSetLength({}, GroupList()->Count(), PeriodList()->Count());
  for (TGroupTD* group : GroupTDList->Records())
    for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      TheCells.PossibleMA[std::size_t(group->GetOrderNo())][std::size_t(a->fPeriod->GetOrderNo())] = 2;
}

void Staff(benchmark::State& state) {
  MarkAllocations();
  int result = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreeStaffingArrays();
    state.ResumeTiming();
    GetGroupValues();
    YardDutyCountNo = YardDutyList()->Count();
    SetUpTeachStore();
    initialLoad();
    result = getStaffTest(true, false);
    setUpData();
    theOtherStaffTest(result);
  }
  // Columns to staff: the untaught tagged classes and the duties without a teacher.
  const int C = StaffClassCount();
  int columns = 0, staffed = 0, duties = 0, clashes = 0;
  auto teacherOf = [](int x) { return x < int(minMatch[0].size()) ? minMatch[0][std::size_t(x)] : 0; };
  std::set<std::pair<int, int>> busy;  // (teacher, period) of the proposal
  for (TClassTD* c : *ClassList()) {
    if (c->GetTeacher() || !c->GetFaculty()) continue;
    ++columns;
    const int t = teacherOf(c->GetClassNo());
    if (t <= 0) continue;
    ++staffed;
    for (TPeriodAllocatedTD* a : c->GetClassGroup()->GetGroup()->_ListPeriodsAllocated)
      clashes += !busy.insert({t, a->fPeriod->GetOrderNo()}).second;
  }
  for (int k = 0; k < YardDutyList()->Count(); ++k)
    if (!YardDutyList()->Items(k)->GetTeacher()) {
      ++columns;
      duties += teacherOf(C + k + 1) > 0;
    }
  state.counters["teachers"] = TeacherList()->Count();
  state.counters["columns"] = columns;
  state.counters["columns_staffed"] = staffed + duties;
  state.counters["duties_staffed"] = duties;
  state.counters["teacher_clashes"] = clashes;
  state.counters["shortfall"] = double(SlackVal < 0 ? -SlackVal : 0);
  state.counters["pretest_result"] = result;
  state.counters["engine_message"] = autoStaffString.isEmpty() ? 0 : 1;  // a run that stopped with a report
  state.counters["passes"] = AutoStaffCounters.Passes;
  state.counters["exchanges_tried"] = double(AutoStaffCounters.ExchangesTried);
  state.counters["exchanges_made"] = double(AutoStaffCounters.ExchangesMade);
  FreeStaffingArrays();
  TheCells.PossibleMA.clear();
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  const bool tiny = args.tiny;
  benchmark::RegisterBenchmark(tiny ? "Staffing/tiny" : "Staffing/full", Staff)->Unit(benchmark::kMillisecond);
  QCoreApplication app(args.count, args.data());
  td_bench::TNoDialogs responder;
  ModalService::SetResponder(&responder);
  return td_bench::RunInTimetableModule(args, TPAutoStaff, [tiny] { school_builder::MakeStaffingSchool(Shape(tiny)); });
}

// One click in the upper grid of the teacher replacement screen: the row's session taken, the lower grid of
// free teachers and emergency teachers filled (statistics queries, ranking index, sort). A generated school
// of 150 teachers and 20 emergency teachers, a 10-day cycle of 8 periods with two yard-duty sessions a day,
// and replacement statistics on 200 school dates (--tiny: 24 teachers, 3 emergency teachers, 10 dates).
// "StatisticsQueries" times the queries of one fill alone, for the share they take.
#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/frame/task_routines.h"

namespace {

// Sizes of the generated school. The tiny run replaces them by position as {24, 3, 10}, so the
// member order matters. Teachers must stay above zero, since indexes are taken modulo it, and
// dates is an upper bound, because filling also stops at the calendar's end.
struct TShape {
  int teachers = 150, emergency = 20, dates = 200;
};

// Periods are added day by day, so a zero-based day d and period p sit at list position d *
// kPeriods + p; day 2 with p = 3 gives 19, the fourth period of Day 3.
constexpr int kDays = 10, kPeriods = 8;

// Position t holds the teacher with code T(t + 1); the lessons, duties, statistics and absence
// below rely on that match.
QList<TTeacherDO*> gTeachers;
TAdvStringGrid* gTop = nullptr;
TAdvStringGrid* gBtm = nullptr;

// A fixed start keeps the calendar and the stored statistics the same whatever day the benchmark
// runs.
int StartDate() { return DateValueFromDate(QDate(2026, 1, 5)); }

void BuildSchool(const TShape& shape) {
  for (int d = 1; d <= kDays; ++d) {
    DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
    for (int p = 1; p <= kPeriods; ++p) {
      // Count() is read before the Add, so the numbers run on across days: on Day 2 the first
      // period gets 9 while p starts again at 1.
      auto* period = new TPeriodTD(QString(), PeriodList()->Count() + 1, -1, PeriodList()->Count() + 1, p, d, false,
                                   true, true, true, QString(), QString(), QString(), QString());
      period->fLoad = 100;
      PeriodList()->Add(period);
    }
  }
  for (int t = 0; t < shape.teachers; ++t) {
    const QString code = "T" + QString::number(t + 1);
    auto* teacher = new TTeacherDO(code, "Ann", "", code, "", "", "", "", "", "", 0, 0, -1, 0, 0, 0, t + 1, false, false);
    // The different cycle lengths 5, 3 and 4 mix the values between teachers: t = 12 gets priority
    // 3, limit 500 and 200 uncounted, while t = 13 gets 4, -1 and 0.
    teacher->fPriority = 1 + t % 5;
    teacher->fCycleLimit = t % 3 == 0 ? 500 : -1;
    teacher->fUnCounted = t % 4 == 0 ? 200 : 0;
    TeacherList()->AddTeacher(teacher);
    gTeachers.append(teacher);
  }
  for (int e = 0; e < shape.emergency; ++e) {
    const QString code = "E" + QString::number(e + 1);
    EmergencyTeacherDOList->AddEmergencyTeacher(
        new TEmergencyTeacherDO("Relief", code, "", code, "", "", "", "", "", "", "", "", "", "", "", 10, e + 1));
  }
  // Every teacher teaches five of the eight periods of each day, a roll class per teacher.
  QList<std::pair<TClassGroupTD*, int>> allocations;
  for (int t = 0; t < shape.teachers; ++t) {
    auto* rollClass = new TRollClassTD("C" + QString::number(t + 1), "C" + QString::number(t + 1), "", "", t + 1);
    RollClassList()->Add(rollClass);
    for (int d = 0; d < kDays; ++d)
      for (int k = 0; k < 5; ++k) {
        const int p = (t + d + k * 2) % kPeriods;
        const QString name = "S" + QString::number(p + 1);
        auto* className = new TClassNameTD(name, name, name, name, "", "", "", "", "", nullptr,
                                           ClassNameList()->Count() + 1);
        ClassNameList()->Add(className);
        auto* classGroup = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, 0, 100, 0, 0, 0, 3,
                                             ClassGroupList()->Count() + 1, "", "");
        ClassGroupList()->Add(classGroup);
        classGroup->AddClass(gTeachers[t], nullptr, "", 1, 0, nullptr, className);
        // Only the pair is kept here; the period is allocated after the group list has been
        // created, because allocation goes through the class group's fGroup.
        allocations.append({classGroup, d * kPeriods + p});
      }
  }
  auto* area = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
  YardDutyAreaList()->Add(area);
  for (int d = 0; d < kDays; ++d)
    for (int s = 0; s < 2; ++s) {
      // Offsets 2 and 5 tie the sessions to the third and sixth period of the day; for d = 1 these
      // are list positions 10 and 13.
      auto* session = new TYardDutySessionTD(PeriodList()->Item(d * kPeriods + (s == 0 ? 2 : 5)), false, 1, s + 1, "",
                                             "", s == 0 ? "Recess" : "Lunch");
      YardDutySessionList()->Add(session);
      // One duty per fifteen teachers, rounded down: 10 per session for 150 teachers, 1 for 24.
      for (int k = 0; k < shape.teachers / 15; ++k) {
        auto* duty = new TYardDutyTD(session, area, 50, "");
        // Steps of 7 spread a session's duties over different teachers, and s and d shift the
        // start: k = 2, s = 1, d = 1 gives 18, teacher T19.
        duty->fTeacher = gTeachers[(k * 7 + s * 3 + d) % shape.teachers];
        YardDutyList()->Add(duty);
      }
    }
  GroupList()->CreateList();
  for (const auto& [classGroup, p] : allocations) classGroup->fGroup->AllocatePeriod(PeriodList()->Item(p), true);
  CalDO->SetStartDate(StartDate());
  CalDO->SetEndDate(StartDate() + 300);
  CalDO->SetStartTimetableday(DayList()->Item(0));
  CalDO->SetActiveDate(StartDate());
  CreatePeriodYardDutySessionList();
  CreatePeriodYardDutySessionDODAYList();
  TeacherStatusDOTDSET();
  // Every second emergency teacher, beginning with the first, is available at all sessions: 10 of
  // 20, or 2 of 3 in the tiny school.
  for (TPeriodYardDutySessionTD* session : *PeriodYardDutySessionDODAYList)
    for (int e = 0; e < EmergencyTeacherDOList->Count(); e += 2)
      EmergencyTeacherDOList->Item(e)->_ListPeriodYardDutySessionAvailable.append(session);

  // The statistics of the stored dates: on each school date a tenth of the teachers replace at two sessions.
  TTeacherStatistics* stats = NewTeacherStatistics();
  stats->RefreshTeacherData();
  // The list must not be empty, because its size is the divisor when the tasks below pick their
  // sessions.
  const QList<TPeriodYardDutySessionTD*> sessions = PeriodYardDutySessionDODAYList->ItemList();
  int stored = 0;
  for (int date = StartDate(); stored < shape.dates && date <= CalDO->EndDate(); ++date) {
    const TDateAndDayDO* entry = CalDO->DateAndDayDOObjFromDate(date);
    // A date without a calendar entry is passed over and does not count towards shape.dates.
    if (!entry) continue;
    ++stored;
    // stored has already been raised, so the first date starts at index 1 and the tenth at 0. On
    // the third date teachers 3, 13, 23 and so on each get sessions t and t + 1, wrapping at the
    // list's end. With 150 teachers that makes 30 tasks a date.
    for (int t = stored % 10; t < shape.teachers; t += 10)
      for (int k = 0; k < 2; ++k)
        stats->AddTask(gTeachers[t]->GetCode(), entry, sessions[(t + k) % sessions.size()],
                       TScheduledTask(TTaskType::Replacement, 100, t % 2 ? 100 : 0));
  }

  // Today one teacher is away all day.
  auto* sick = new TAbsenceReasonDO("Sick", "SK", "", true, 1);
  AbsenceReasonDOList->Add(sick);
  // The absence covers each session in the list and must be in place before main fills the upper
  // grid.
  for (TPeriodYardDutySessionTD* session : sessions) gTeachers[0]->AddAbsenceStatus(sick, session, session->Load(), 0);
}

// The upper row clicked: its session becomes current, then the lower grid is filled.
void Click(benchmark::State& state) {
  const int row = 1;
  for (auto _ : state) {
    // The cell holds the session's position as text. Reading it and making the session current is
    // timed as part of the click.
    SetTheNumber(gTop->Cells(ReplacementsTop::SessionPos, row).toInt(), lnPeriodYardDutySessionDayDO);
    ListDPAllocateTeacherReplacementsBtm(gBtm);
  }
  // The counters leave out the heading row and are set after the loop, outside the timing; the
  // candidates are those of the last fill.
  state.counters["upper rows"] = gTop->RowCount() - 1;
  state.counters["candidates"] = gBtm->RowCount() - 1;
}

// The statistics a fill reads: the ranking index over every teacher, then the figures of every teacher
// (the listed rows are a part of them).
void StatisticsQueries(benchmark::State& state) {
  const TTeacherStatistics* stats = TeacherStatistics();
  for (auto _ : state) {
    // The index is worked out anew in each pass, so its cost is part of every measured iteration.
    CalculateIndex();
    int sum = 0;
    for (const TTeacherDO* teacher : gTeachers) {
      const QString code = teacher->GetCode();
      sum += stats->GetTeachersLoad(code) + stats->GetTeachersInLieu(code) + stats->GetTeachersCycleUncount(code) +
             stats->GetTeachersCurrentCount(code) + stats->GetTeachersCurrentUncount(code) +
             stats->GetTeachersTotalCount(code) + stats->GetTeacherCycleCount(code);
      for (int v : stats->GetTeachersLast10Count(code)) sum += v;
    }
    // Using the sum keeps the compiler from dropping the reads whose results nothing else needs.
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // QCoreApplication keeps a reference to the argument count, so args is declared first and
  // outlives app.
  TBenchArgs args(argc, argv);
  QCoreApplication app(args.count, args.data());
  Project = new TProject;
  Project->SetModule(DOM);
  CreateTimetableObjects(DOM);
  CreateDailyObjects(DOM);
  TShape shape;
  if (args.tiny) shape = {24, 3, 10};
  BuildSchool(shape);
  gTop = new TAdvStringGrid;
  gBtm = new TAdvStringGrid;
  DeclareTaskRoutine<TAdvStringGrid*()>(QStringLiteral("TDPReplacementsF.asgTop"));
  // The lambda reads the global gTop when called, so the routine hands out the grid filled below.
  // It is bound before the first fill.
  BindTaskRoutine<TAdvStringGrid*()>(QStringLiteral("TDPReplacementsF.asgTop"), [] { return gTop; });
  ListDPAllocateTeacherReplacementsTop(gTop);
  gTop->SetRow(1);
  SetTheNumber(gTop->Cells(ReplacementsTop::SessionPos, 1).toInt(), lnPeriodYardDutySessionDayDO);
  // One fill before the benchmarks keeps any first-time work out of the timings.
  ListDPAllocateTeacherReplacementsBtm(gBtm);
  const char* size = args.tiny ? "tiny" : "generated";
  // The temporary name lives until the end of the statement, and the library keeps its own copy.
  // Process CPU time also counts work done on other threads.
  benchmark::RegisterBenchmark(QByteArray("ReliefCandidates/Click/").append(size).constData(), Click)
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime();
  benchmark::RegisterBenchmark(QByteArray("ReliefCandidates/StatisticsQueries/").append(size).constData(),
                               StatisticsQueries)
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime();
  args.RunBenchmarks();
  delete gTop;
  delete gBtm;
  UnbindTaskRoutines();
  ClearActivityAndTeacherChangeStatus();
  // Teardown runs against the order of creation: daily objects go before the timetable objects,
  // and Project last.
  FreeDailyObjects(DOM);
  FreePeriodYardDutySessionDAYLists();
  FreeTeacherStatistics();
  FreeTimetableObjects(DOM);
  delete Project;
  Project = nullptr;
  return 0;
}

// CorvelleIX's class lists for the active day of every teacher in a row, over the large school of
// make_school.py (176 teachers, 2,000 students) read as the viewer reads a published timetable, with a
// day of changes: every seventh teacher absent all day, each of their lessons covered or cancelled in
// turn, and one lesson in ten of the day moved to another room. --tiny uses the tiny school.
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iostream>

#include "bench/bench_args.h"
#include "bench/td_bench_school.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "files/xml/timetable/read_td_control.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/module_base_lists.h"
#include "core/frame_hooks.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "viewers/version9/class_lists_qv.h"

namespace {

// The day's changes, as the daily file's reader records them.
void MakeTheDay() {
  auto* sick = new TAbsenceReasonDO("Sick", "SK", "", false, 1);
  AbsenceReasonList()->Add(sick);
  auto* wet = new TCancelReasonDO("Wet", "WT", "", 1);
  CancelReasonList()->Add(wet);
  const int teachers = TeacherList()->Count();
  // The count runs on over the whole day instead of restarting per teacher or period, so the
  // outcomes alternate strictly: the first lesson is covered, the second cancelled, the third
  // covered again.
  int lessons = 0;
  for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionDAYList()) {
    // Yard-duty sessions are passed over because the lookups below need a timetable period.
    if (entry->GetYardDutySession()) continue;
    TPeriodTD* period = entry->GetPeriod();
    // With 176 teachers t runs 0, 7, up to 175, so 26 of them are absent at each period of the
    // day.
    for (int t = 0; t < teachers; t += 7) {
      auto* teacher = AsTeacherDO(static_cast<TTeacherTD*>(TeacherList()->Items(t)));
      teacher->AddAbsenceStatus(sick, entry, 100, 100);
      for (TClassTD* lesson : ClassListFromTeacherAndPeriod(teacher, period)) {
        if (++lessons % 2 == 0) {
          // A cancellation is recorded twice, once for the class and once against its room's
          // status, so that both views of the day agree.
          ClassCancellationList()->Add(new TClassCancellationDO(lesson, period, wet, ""));
          RoomStatusList()->AddCancellation(lesson, entry, wet);
        } else {
          // The modulo keeps the index in range for the last absentees: with 176 teachers, t = 175
          // gives 178 % 176 = 2. At that size no cover index is a multiple of seven, so nobody
          // absent is chosen as cover.
          auto* cover = static_cast<TTeacherTT*>(TeacherList()->Items((t + 3) % teachers));
          TeacherReplacementList()->Add(
              new TTeacherReplacementDO(lesson, nullptr, entry, teacher, cover, "", "", "", "", 0, 100, 0, 0, false));
        }
      }
    }
    // Unlike the count of lessons above, this one restarts at each period, so lessons 10, 20, 30
    // and so on of each period's walk are moved. The tenth goes to the room at index 10 % the
    // number of rooms.
    int n = 0;
    WalkAllocatedClasses(period, [&](TClassTD* lesson) {
      if (++n % 10 == 0 && RoomList()->Count() > 1)
        RoomStatusList()->AddRoomEdit(lesson, entry, static_cast<TRoomTD*>(RoomList()->Items(n % RoomList()->Count())));
      return false;
    });
  }
}

void TodaysClassListsOfAllTeachers(benchmark::State& state) {
  TAdvStringGrid grid;
  Project->fTaskQV = GRTeacherClassLists;
  qint64 columns = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter reports the columns of one pass however many the
    // benchmark runs.
    columns = 0;
    // The current teacher is chosen by a number counted from one, hence the inclusive upper bound.
    for (int t = 1; t <= TeacherList()->Count(); ++t) {
      TheNumberList->SetTheNumber(t, lnTeacherQV);
      ListGRClassListsToday(&grid);
      // One column is left out of each count, so a grid of a single column adds nothing and the
      // check for zero below can tell that no list held a class.
      columns += grid.ColCount() - 1;
    }
  }
  state.counters["teachers"] = TeacherList()->Count();
  state.counters["columns"] = double(columns);
  if (columns == 0) state.SkipWithError("no class list had a class");
}

BENCHMARK(TodaysClassListsOfAllTeachers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  UseOffscreenScreenUnlessSet();
  QApplication app(args.count, args.data());
  td_bench::TNoDialogs responder;
  ModalService::SetResponder(&responder);
  const QTemporaryDir folder;
  const QString file = td_bench::MakeSchoolFile(folder, args.tiny ? "--tiny" : "--large", "school.ptf9");
  // An empty path means the school file was not made; leaving here comes before any of the globals
  // exist.
  if (file.isEmpty()) return 1;
  Project = new TProject;
  Project->SetModule(QV);
  RegG = new TRegG;
  CreateTheNumberObject();
  FrameHooks().BaseList = ModuleBaseList;
  CreateTimetableObjects(QV);
  if (!TReadTDControl::ReadDataQV(file)) return 1;
  CreateDailyObjects(QV);
  CalDO = new TCalendarDO;
  const int start = DateValueFromDate(QDate(2027, 2, 1));
  CalDO->SetStartDate(start);
  CalDO->SetEndDate(start + 60);
  CalDO->SetStartTimetableday(DayList()->Item(0));
  // The active date is the calendar's first date, which is tied to the first timetable day by the
  // call before.
  CalDO->SetActiveDate(start);
  CreatePeriodYardDutySessionDODAYList();
  TeacherStatusDOTDSET();
  // The statuses are filled from the timetable first, because MakeTheDay then adds cancellations
  // and room moves on top of them.
  RoomStatusList()->ReadInRoomTimetableData();
  MakeTheDay();

  args.RunBenchmarks();

  // The statuses and daily records go before the timetable objects, since they were made with
  // pointers to its lessons, periods and teachers.
  ClearActivityAndTeacherChangeStatus();
  ClearRoomStatusList();
  FreeDailyObjects(QV);
  FreePeriodYardDutySessionDAYLists();
  delete CalDO;
  CalDO = nullptr;
  FreeTimetableObjects(QV);
  FreeTheNumberObject();
  delete RegG;
  RegG = nullptr;
  delete Project;
  Project = nullptr;
  return 0;
}

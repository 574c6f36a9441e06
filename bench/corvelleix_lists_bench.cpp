// The staff viewer's picker on the large school (make_school.py --large: 176 teachers, 176 rooms, 2,000
// students) with a busy active day: every fifth class of the day cancelled, every seventh given another
// room, every eleventh a replacement teacher and a tenth of the students moved between classes. Measured:
// building all the changed-today lists, one filter keystroke over the students (the worst kind, a
// Backspace: the list is refilled and filtered again), and the student timetable display (the cycle's
// and the active day's with its changes). --tiny uses the tiny school.
#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iostream>
#include <memory>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/td_bench_school.h"
#include "core/number_date_utils.h"
#include "core/frame_hooks.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/source_files.h"
#include "timetable/lists/module_base_lists.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "viewers/version9/list_dispatch_qv.h"
#include "viewers/version9/list_views_qv.h"
#include "viewers/version9/published_data_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"

namespace {

// The order matters: the calendar gets its dates first, then the day's session lists are made, and
// only then can the changes be attached to those sessions. The timetable must be loaded and CalDO
// and the daily objects created before the call.
void BusyDay() {
  const int start = DateValueFromDate(QDate(2027, 2, 1));
  CalDO->SetStartDate(start);
  CalDO->SetEndDate(start + 60);
  CalDO->SetStartTimetableday(DayList()->Item(0));
  CalDO->SetActiveDate(start);
  CreatePeriodYardDutySessionList();
  CreatePeriodYardDutySessionDODAYList();
  TeacherStatusDOTDSET();
  auto* reason = new TCancelReasonDO("Excursion", "EX", "", 1);
  CancelReasonQVList->Add(reason);
  // Counts each class at each period it is taught and is not reset between periods. The rules
  // below overlap: number 55 is divisible by 5 and by 11, so that class is cancelled and, if it
  // has a teacher, also given a replacement.
  int n = 0;
  for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionDAYList()) {
    TPeriodTD* period = entry->GetPeriod();
    // An entry without a period, or one for yard duty, has no classes to change.
    if (!period || entry->GetYardDutySession()) continue;
    for (TGroupTD* group : GroupList()->Records()) {
      if (!group->IfPeriodAllocated(period)) continue;
      for (TClassTD* cls : group->GetListClasses()) {
        ++n;
        if (n % 5 == 0) ClassCancellationQVList->Add(new TClassCancellationDO(cls, period, reason, ""));
        // A class without a teacher at this period has nobody to replace. It still used up its
        // number, so the choice of the later classes does not shift.
        if (n % 11 == 0 && cls->TeacherFromPeriod(period)) {
          // Wraps round the teacher list: with 176 teachers, n = 11 and n = 187 both pick index
          // 11.
          auto* by = static_cast<TTeacherTD*>(TeacherList()->Items(n % TeacherList()->Count()));
          TeacherReplacementQVList->Add(new TTeacherReplacementDO(cls, nullptr, entry, cls->TeacherFromPeriod(period),
                                                                  by, "", "", "", "", 0, 100, 0, 0, false));
        }
      }
    }
  }
  int s = 0;
  for (TBaseName* record : *StudentList()) {
    auto* student = static_cast<TStudentTD*>(record);
    const QList<TClassTD*>& classes = student->GetListClasses();
    // The count rises before the number of classes is looked at, so a tenth student with fewer
    // than two classes is skipped and not made up for by the next one. With 2,000 students at most
    // 200 are moved.
    if (++s % 10 != 0 || classes.size() < 2) continue;
    // The student owns this list, and assigning it replaces one that was there before.
    student->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
    // The move is from the student's first class to the second, at the first period of the list
    // and on the date BusyDay makes active.
    student->_ListAttendanceChanges->Add(
        new TStudentAttendanceChangeDO(QDate(2027, 2, 1), classes[0], classes[1], PeriodList()->Item(0)));
  }
}

void ChangedTodayLists(benchmark::State& state) {
  Project->fTaskQV = GRTeacherClassLists;
  for (auto _ : state) {
    // Freed at the start of a pass and not at its end, so every pass builds from nothing and the
    // last pass's sets are still there for the counters after the loop.
    FreeListViewStringLists();
    CreateSlTeachersChanged();
    CreateSlStudentsChanged();
    // The rooms set is built under the rooms task, as in ChangedList; the teachers' task is put
    // back for the sets that follow and for the next pass.
    Project->fTaskQV = GRRoomClassLists;
    CreateSlRoomsChanged();
    Project->fTaskQV = GRTeacherClassLists;
    CreateSlRollClassClassesChanged();
    CreateSlClassClassesChanged();
    benchmark::DoNotOptimize(SlStudentsChanged->size());
  }
  state.counters["students changed"] = double(SlStudentsChanged->size());
  state.counters["rooms changed"] = double(SlRoomsChanged->size());
}

void StudentFilterKeystroke(benchmark::State& state) {
  Project->fTaskQV = GRStudentTimetable;
  FillListViewItems();
  // Taken before any filter is typed, so it is the size of the full picker, which the check at the
  // end compares with the number of students.
  const int all = PickerItems().Count();
  for (auto _ : state) {
    // The key goes first and the changed text second, as in one real keystroke. The text is the
    // same each time, so every pass does the same work.
    edtSearchKeyDown(Qt::Key_Backspace);
    edtSearchChange(QStringLiteral("1"));
    benchmark::DoNotOptimize(PickerItems().Count());
  }
  state.counters["students"] = all;
  state.counters["shown"] = PickerItems().Count();
  if (all != StudentList()->Count()) state.SkipWithError("not one item per student");
}

// The display of the student with the most classes: 0 the cycle's timetable, 1 the active day's with
// its changes.
void StudentTimetableDisplay(benchmark::State& state) {
  Project->fTaskQV = GRStudentTimetable;
  // Has to be set before the loop, as the same function serves both displays: argument 0 gives
  // false, 1 gives true.
  RegG->fDisplayStudentTodaysTimetable = state.range(0) == 1;
  // A plain scan that replaces the candidate only on a strictly larger number of classes, so the
  // first of several equally busy students is kept and both displays show the same one.
  int busiest = 0;
  for (int k = 0; k < StudentList()->Count(); ++k)
    if (static_cast<TStudentTD*>(StudentList()->Items(k))->GetListClasses().size() >
        static_cast<TStudentTD*>(StudentList()->Items(busiest))->GetListClasses().size())
      busiest = k;
  // The scan gives an index from zero while the current number counts from one: index 0 becomes
  // student 1.
  SetTheNumber(busiest + 1, lnStudentQV);
  SetTheNumber(1, lnDayQV);
  TAdvStringGrid grid;
  for (auto _ : state) {
    ListsQV::TheListAsgQV(&grid);
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.counters["rows"] = grid.RowCount();
  state.counters["classes"] = double(static_cast<TStudentTD*>(StudentList()->Items(busiest))->GetListClasses().size());
  // A grid of fewer than two rows is taken as empty, so that the time of a display that built
  // nothing is not reported as a result.
  if (grid.RowCount() < 2) state.SkipWithError("no timetable was built");
}

// One list alone, to see where the time of all of them goes.
template <void (*Create)(), TGuidSet** List>
void ChangedList(benchmark::State& state) {
  // The template argument is the address of the global set pointer, so comparing addresses tells
  // which list is measured; the rooms set alone needs the rooms task.
  Project->fTaskQV = List == &SlRoomsChanged ? GRRoomClassLists : GRTeacherClassLists;
  for (auto _ : state) {
    FreeListViewStringLists();
    Create();
    // The pointer is followed only after Create, because the set of the previous pass was freed at
    // the top of this one.
    benchmark::DoNotOptimize((*List)->size());
  }
}

BENCHMARK(ChangedTodayLists)->Unit(benchmark::kMillisecond);
// Each registration must pair a builder with the set that it fills, as the size is read through
// the second argument.
BENCHMARK(ChangedList<CreateSlStudentsChanged, &SlStudentsChanged>)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangedList<CreateSlRoomsChanged, &SlRoomsChanged>)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangedList<CreateSlRollClassClassesChanged, &slRollClassClassesChanged>)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangedList<CreateSlClassClassesChanged, &slClassClassesChanged>)->Unit(benchmark::kMillisecond);
BENCHMARK(StudentFilterKeystroke)->Unit(benchmark::kMillisecond);
// Registers two runs, whose argument reaches the benchmark as state.range(0).
BENCHMARK(StudentTimetableDisplay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  td_bench::TNoDialogs responder;
  const TBenchApplication<QApplication> app(args, responder);
  const QTemporaryDir folder;
  const QString file = td_bench::MakeSchoolFile(folder, args.tiny ? "--tiny" : "--large", "school.ptf9");
  if (file.isEmpty()) return 1;
  Project = new TProject;
  Project->SetModule(QV);
  RegG = new TRegG;
  if (!ReadTDFileOnly(file)) {
    std::cerr << "the school could not be read\n";
    return 1;
  }
  CreateDailyObjects(QV);
  CalDO = new TCalendarDO;
  // Needed before the benchmarks, as the timetable display sets the current student and day
  // through it.
  CreateTheNumberObject();
  FrameHooks().BaseList = ModuleBaseList;
  // Called once for all benchmarks; none of them alters the changes made here, they only rebuild
  // lists and displays from them.
  BusyDay();
  args.RunBenchmarks();
  // The changed-today sets of the last pass are still alive at this point. They and the daily
  // objects are released before the timetable they were built from.
  FreeListViewStringLists();
  ClearRoomStatusList();
  delete CalDO;
  CalDO = nullptr;
  FreePeriodYardDutySessionDAYLists();
  FreeDailyObjects(QV);
  FreeObjectsQV();
  FreeTheNumberObject();
  delete Project;
  Project = nullptr;
  return 0;
}

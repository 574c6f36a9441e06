// One day of the daily module: the room statuses rebuilt from the timetable, the activities and the
// availabilities, then every teacher's status text (both forms) and every room's texts and colour at every
// session, from caches cleared first. A generated day of 120 teachers, 10 sessions (8 periods, 2 yard-duty
// sessions), 80 rooms, 30 absent teachers (two sessions each), 40 replacements and 6 activities (--tiny: a few of each).
#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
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

namespace {

// The size of the generated day. There must be at least 8 rooms, as BuildDay divides by an eighth
// of them, and no fewer teachers than rooms with lessons, or a teacher would hold two lessons at
// once.
struct TShape {
  int teachers = 120, rooms = 80, absences = 30, replacements = 40, activities = 6;
};

// BuildDay picks periods by fixed positions up to index 6, so fewer than seven would not do.
constexpr int kPeriods = 8;

// Plain pointers to objects that are also in the model's lists, kept with their daily types to
// spare casts. Nothing here deletes them, and they must not be used once the model is freed.
QList<TTeacherDO*> gTeachers;
QList<TRoomDO*> gRooms;
QList<TCalendarActivityDO*> gActivities;
TRoomAvailabilityReasonDO* gClosed = nullptr;

int Date() { return DateValueFromDate(QDate(2027, 2, 1)); }

// Gives null, not a failure, for an index outside the day's sessions.
TPeriodYardDutySessionTD* Session(int i) { return PeriodYardDutySessionDODAYList->ItemList().value(i); }

// Builds in order of dependence: the timetable, its groups and allocations, the calendar and the
// day's sessions, then the absences, replacements and activities that refer to those sessions. It
// adds to the globals without clearing them, so it is meant to run once.
void BuildDay(const TShape& shape) {
  DayList()->AddToList("Day 1", "D1", 1, 0, QString());
  for (int p = 1; p <= kPeriods; ++p) {
    auto* period = new TPeriodTD(QString(), p, -1, p, p, 1, false, true, true, true, QString(), QString(), QString(),
                                 QString());
    period->fLoad = 100;
    PeriodList()->Add(period);
  }
  for (int t = 0; t < shape.teachers; ++t) {
    const QString code = "T" + QString::number(t + 1);
    auto* teacher = new TTeacherDO(code, "Ann", "", code, "", "", "", "", "", "", 0, 0, -1, 0, 0, 0, t + 1, false, false);
    TeacherList()->AddTeacher(teacher);
    gTeachers.append(teacher);
  }
  for (int r = 0; r < shape.rooms; ++r) {
    const QString code = "R" + QString::number(r + 1);
    auto* room = new TRoomDO(code, r + 1, 30, 1, "", "", code);
    RoomList()->Add(room);
    gRooms.append(room);
  }
  // Every room but the last eighth holds a lesson of its roll class at every period; teachers rotate.
  const int used = shape.rooms - shape.rooms / 8;
  // Remembers which class group belongs to which period, because the groups are only there to be
  // allocated after CreateList.
  QList<std::pair<TClassGroupTD*, int>> allocations;
  for (int r = 0; r < used; ++r) {
    auto* rollClass = new TRollClassTD("C" + QString::number(r + 1), "C" + QString::number(r + 1), "", "", r + 1);
    RollClassList()->Add(rollClass);
    for (int p = 1; p <= kPeriods; ++p) {
      const QString name = "S" + QString::number(p);
      auto* className = new TClassNameTD(name, name, name, name, "", "", "", "", "", nullptr, ClassNameList()->Count() + 1);
      ClassNameList()->Add(className);
      auto* classGroup = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, 0, 100, 0, 0, 0, 3,
                                           ClassGroupList()->Count() + 1, "", "");
      ClassGroupList()->Add(classGroup);
      // Within one period the teacher index differs for each room as long as there are at least as
      // many teachers as used rooms, so nobody is booked twice. Room index 0 at period 1 gets
      // teacher index 13, and at period 2 index 26.
      TClassTD* lesson =
          classGroup->AddClass(gTeachers[(r + p * 13) % shape.teachers], nullptr, "", 1, 0, nullptr, className);
      lesson->SetRoom(gRooms[r]);
      allocations.append({classGroup, p});
    }
  }
  auto* area = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
  YardDutyAreaList()->Add(area);
  for (int s = 0; s < 2; ++s) {
    // Indexes 1 and 4 are periods 2 and 5, since the list counts from zero.
    auto* session = new TYardDutySessionTD(PeriodList()->Item(s == 0 ? 1 : 4), false, 1, s + 1, "", "",
                                           s == 0 ? "Recess" : "Lunch");
    YardDutySessionList()->Add(session);
    for (int k = 0; k < shape.teachers / 12; ++k) {
      auto* duty = new TYardDutyTD(session, area, 50, "");
      // Steps of seven spread the duties: with 120 teachers there are ten per session, at indexes
      // 0 to 63 for the first and 3 to 66 for the second.
      duty->fTeacher = gTeachers[(k * 7 + s * 3) % shape.teachers];
      YardDutyList()->Add(duty);
    }
  }
  GroupList()->CreateList();
  // Turns the period number, counted from one, into a list index.
  for (const auto& [classGroup, p] : allocations) classGroup->fGroup->AllocatePeriod(PeriodList()->Item(p - 1), true);
  CalDO->SetStartDate(Date());
  CalDO->SetEndDate(Date() + 13);
  CalDO->SetStartTimetableday(DayList()->Item(0));
  CalDO->SetActiveDate(Date());
  CreatePeriodYardDutySessionList();
  CreatePeriodYardDutySessionDODAYList();
  TeacherStatusDOTDSET();

  auto* sick = new TAbsenceReasonDO("Sick", "SK", "", true, 1);
  AbsenceReasonDOList->Add(sick);
  auto* excursion = new TCancelReasonDO("Excursion", "EX", "", 1);
  CancelReasonDOList->Add(excursion);
  gClosed = new TRoomAvailabilityReasonDO("Closed", "CL", "", 1);
  RoomAvailabilityReasonDOList->Add(gClosed);
  // Read only after the day's sessions were created above; it is the divisor that wraps the
  // absences.
  const int sessions = PeriodYardDutySessionDODAYList->Count();
  // Each absent teacher is away for two sessions running; the first lessons they miss are replaced by
  // the first teacher free at the period.
  QList<std::pair<TTeacherDO*, TPeriodYardDutySessionTD*>> absent;
  for (int i = 0; i < shape.absences; ++i)
    for (int k = 0; k < 2; ++k) {
      // Steps of four keep the absentees distinct while four times their number does not exceed
      // the teachers: 30 absences reach index 116 of 120.
      TTeacherDO* teacher = gTeachers[(i * 4) % shape.teachers];
      // The second session wraps at the end of the day: with ten sessions, i = 9 is away for the
      // last and the first.
      TPeriodYardDutySessionTD* session = Session((i + k) % sessions);
      teacher->AddAbsenceStatus(sick, session, 100, 100);
      absent.append({teacher, session});
    }
  int made = 0;
  // A second loop, so that every absence is already recorded when IfFree is asked who can take a
  // lesson.
  for (const auto& [teacher, session] : absent) {
    TClassTD* lesson = TTeacherStatusDOTD::ClassTD(teacher->TeacherStatusDOTD(session));
    // A teacher may have no lesson at the session missed, and then there is nothing to replace.
    if (made == shape.replacements || !lesson) continue;
    // Each replacement is added before the next search. If nobody is free the lesson stays without
    // one and made does not rise, so fewer than shape.replacements may result; the benchmark's
    // counter shows the true number.
    for (TTeacherDO* by : gTeachers)
      if (by != teacher && by->IfFree(session) == TTeacherStatusState::Free) {
        TeacherReplacementDOList->Add(
            new TTeacherReplacementDO(lesson, nullptr, session, teacher, by, "", "", "", "", 0, 100, 0, 0, false));
        ++made;
        break;
      }
  }
  for (int a = 0; a < shape.activities; ++a) {
    TCalendarActivityDO* activity;
    // Even numbers make teacher activities and odd ones student activities, so six give three of
    // each.
    if (a % 2 == 0) {
      auto* camp = new TTeacherActivityDO("Camp " + QString::number(a), "CA" + QString::number(a), sick, a + 1, "");
      TeacherActivityDOList->Add(camp);
      activity = camp;
    } else {
      auto* trip = new TStudentActivityDO("Trip " + QString::number(a), "TR" + QString::number(a), sick, excursion,
                                          gClosed, false, true, false, true, false, a + 1, "");
      trip->_ListRollClasses = {RollClassList()->Item(a % RollClassList()->Count())};
      StudentActivityDOList->Add(trip);
      activity = trip;
    }
    activity->AddDate(Date());
    auto* day = new TDayActivityDO(Date(), activity);
    activity->_ListDayActivity.Add(day);
    // Two neighbours in the teacher list: a = 1 takes indexes 20 and 21.
    day->_ListTeachers = {gTeachers[(a * 17 + 3) % shape.teachers], gTeachers[(a * 17 + 4) % shape.teachers]};
    // Counts back from the last room within the eighth without lessons: with 80 rooms, a = 0 takes
    // index 79 and a = 5 index 74.
    day->_ListRooms = {gRooms[shape.rooms - 1 - a % (shape.rooms / 8)]};
    // Positions 5 and 6 are periods 6 and 7; the lookup turns each into its session of the active
    // day.
    for (int p : {5, 6}) day->_ListPeriodYardDutySessions.append(PeriodYardDutyObjFromPeriodObjInDAYList(PeriodList()->Item(p)));
    gActivities.append(activity);
  }
}

void DayState(benchmark::State& state) {
  qint64 characters = 0;
  for (auto _ : state) {
    ClearActivityAndTeacherChangeStatus();
    ClearRoomStatusList();
    // Fetched after the clear, so that no pointer to a list from the previous pass is carried
    // over.
    TRoomStatusList* statuses = RoomStatusList();
    // The timetable gives the base, and the activities, the closed rooms and the cancellations are
    // then laid over it in this order. The caches are primed last, when the day is complete, so
    // the texts below are built from its final state.
    statuses->ReadInRoomTimetableData();
    for (TCalendarActivityDO* activity : gActivities) activity->CreateRoomsStatus(true);
    // The same index picks session and room, so the third room is closed at the third session; the
    // second bound covers a school of fewer than five rooms.
    for (int r = 0; r < 5 && r < gRooms.size(); ++r) statuses->AddRoomAvailability(Session(r), gRooms[r], gClosed, false);
    statuses->UpdateActivityCancellation();
    PrimeActivityAndTeacherChangeStatus();
    // Starts again on each pass, so the counter gives the length of one pass's texts. The sum also
    // makes use of every string, so none of the work can be dropped.
    characters = 0;
    for (TPeriodYardDutySessionTD* session : PeriodYardDutySessionDODAYList->ItemList()) {
      for (TTeacherDO* teacher : gTeachers) {
        characters += teacher->TeacherStatusDOStr(false, true, true, session, nullptr).size();
        characters += teacher->TeacherStatusDOStr(true, true, true, session, nullptr).size();
      }
      // A room without a status at the session is left out of the sum.
      for (TRoomDO* room : gRooms)
        if (TRoomStatusDO* status = room->RoomStatus(session)) {
          characters += status->ComboBoxStatusText().size() + status->LongStatusDescription().size() +
                        status->ShortStatusDescription(QString(), true).size();
          benchmark::DoNotOptimize(status->ShortDisplayBrushColour(QString(), clWindow));
        }
    }
    benchmark::DoNotOptimize(characters);
  }
  state.counters["characters"] = double(characters);
  state.counters["replacements"] = TeacherReplacementDOList->Count();
  state.counters["sessions"] = PeriodYardDutySessionDODAYList->Count();
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  QCoreApplication app(args.count, args.data());
  Project = new TProject;
  // The module is chosen before the objects are created, and the same one is passed to the calls
  // that create and free them.
  Project->SetModule(DOM);
  CreateTimetableObjects(DOM);
  CreateDailyObjects(DOM);
  TShape shape;
  // In the order of the fields: 24 teachers, 16 rooms, 3 absences, 4 replacements and 2
  // activities.
  if (args.tiny) shape = {24, 16, 3, 4, 2};
  BuildDay(shape);
  // Registered here and not by the macro because the name depends on the arguments, and it must be
  // done before the benchmarks are run.
  benchmark::RegisterBenchmark(args.tiny ? "DayState/tiny" : "DayState/generated", DayState)->Unit(benchmark::kMillisecond);
  args.RunBenchmarks();
  // The cached statuses go first and the timetable last, as the daily records point to its lessons
  // and sessions.
  ClearActivityAndTeacherChangeStatus();
  FreeDailyObjects(DOM);
  FreePeriodYardDutySessionDAYLists();
  FreeTimetableObjects(DOM);
  delete Project;
  Project = nullptr;
  return 0;
}

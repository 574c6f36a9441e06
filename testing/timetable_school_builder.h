#pragma once
// Made-up schools built into the open timetable model (CreateObjectsTD first, in the timetable module), for
// tests and benchmarks. MakePlantedSchool lays out a complete clash-free timetable first (every period of
// every group placed, no teacher, room or roll class twice at a period, doubles on double pairs, singles
// spread over the days, MRCGs at the same periods in their roll classes, unavailable periods only where the
// resource is free) and then, unless asked to keep it, clears the allocations, so that the school can be
// filled again completely. Everything is integer arithmetic in fixed scan orders: the same shape gives
// the same school.
#include <QList>
#include <QString>
#include <algorithm>
#include <vector>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace school_builder {

struct TSchoolShape {
  int days = 5;
  int periodsPerDay = 6;
  int rollClasses = 12;
  int blocks = 8;
  int teachers = 30;
  int rooms = 20;
  int mrcgs = 0;            // MRCGs of the first blocks of roll classes 1 and 2, 3 and 4 ...
  int doubleBlocks = 0;     // the last blocks of each roll class, taught in doubles only
  int doublesEach = 2;      // doubles of each of those blocks
  int freePerRollClass = 0; // periods of each roll class left without a class
  int unavailable = 0;      // unavailable periods, in turn of a teacher, a room and a group, where free
  int meetings = 0;         // meetings of two teachers at a period both are free
  bool keepAllocations = false;  // leave the planted timetable in the model
  // For staffing (MakeStaffingSchool): teacher t (from 0) a member of faculties t and t + 1 (mod faculties),
  // every third one with a maximum load in the second; the first facultyClasses classes (class-group list
  // order) tagged with their block's faculty (block b: faculty b mod faculties) and their teachers taken
  // away; yard duties round the periods, before them and then after them, on site 1.
  int faculties = 0;
  int facultyClasses = 0;
  int yardDuties = 0;
  int teacherLoad = 0;     // each teacher's proposed load, hundredths of a period
  int yardDutyLoad = 30;
  int yardDutyMax = 90;    // each teacher's yard-duty limit
};

// What was planted: per class group (in the class-group list's order) and per meeting, the order numbers
// of its periods; and the periods a complete run places (an MRCG's group counted once).
struct TPlantedSchool {
  std::vector<std::vector<int>> classGroupPeriods;
  std::vector<int> meetingPeriods;
  int groupPeriods = 0;
};

namespace detail {

inline QString RollClassCode(int r) {
  return QString::number(7 + r / 26) + QChar(char16_t(u'A' + r % 26));
}

// The block of each cell (day, slot) of one roll class, -1 or -2 where free, from the block sizes: the
// doubles first on pairs of slots, day by day (at most one a day per block), then the singles round the
// days, at most their even share on a day. A block's size is cut to what was laid out.
inline std::vector<std::vector<int>> LayOutDays(const TSchoolShape& s, std::vector<int>& periods,
                                                 std::vector<int>& doubles) {
  const int D = s.days, N = s.periodsPerDay, B = s.blocks;
  std::vector<std::vector<int>> cell(std::size_t(D), std::vector<int>(std::size_t(N), -1));
  // Free cells: the last slots of the last days.
  int freeLeft = s.freePerRollClass;
  for (int slot = N - 1; slot >= 0 && freeLeft > 0; --slot)
    for (int d = D - 1; d >= 0 && freeLeft > 0; --d, --freeLeft) cell[std::size_t(d)][std::size_t(slot)] = -2;
  periods.assign(std::size_t(B), 0);
  doubles.assign(std::size_t(B), 0);
  const int doubleBlocks = std::min(s.doubleBlocks, B);
  for (int b = B - doubleBlocks; b < B; ++b) {
    int placed = 0;
    for (int slot = 0; slot + 1 < N && placed < s.doublesEach; slot += 2)
      for (int d = 0; d < D && placed < s.doublesEach; ++d) {
        auto& day = cell[std::size_t(d)];
        bool taken = false;
        for (int x = 0; x < N; ++x) taken = taken || day[std::size_t(x)] == b;
        if (taken || day[std::size_t(slot)] != -1 || day[std::size_t(slot + 1)] != -1) continue;
        day[std::size_t(slot)] = day[std::size_t(slot + 1)] = b;
        ++placed;
      }
    doubles[std::size_t(b)] = placed;
    periods[std::size_t(b)] = 2 * placed;
  }
  int open = 0;
  for (const auto& day : cell)
    for (int c : day) open += c == -1;
  const int singleBlocks = B - doubleBlocks;
  for (int b = 0; b < singleBlocks; ++b) {
    const int want = open / singleBlocks + (b < open % singleBlocks ? 1 : 0);
    std::vector<int> onDay(std::size_t(D), 0);
    int placed = 0;
    const int most = (want + D - 1) / D;
    for (int level = 1; placed < want && level <= most; ++level)
      for (int slot = 0; slot < N && placed < want; ++slot)
        for (int d = 0; d < D && placed < want; ++d) {
          int& c = cell[std::size_t(d)][std::size_t(slot)];
          if (c != -1 || onDay[std::size_t(d)] >= level) continue;
          c = b;
          ++onDay[std::size_t(d)];
          ++placed;
        }
    periods[std::size_t(b)] = placed;
  }
  return cell;
}

// The layout of a roll class. A cycle of 10 days or more (an even number) lays out its first half and
// repeats it, so that every block has as many periods in each half, however the days are turned; its
// free cells and doubles each are rounded up to an even number.
inline std::vector<std::vector<int>> LayOut(const TSchoolShape& s, std::vector<int>& periods,
                                             std::vector<int>& doubles) {
  if (s.days < 10 || s.days % 2 != 0) return LayOutDays(s, periods, doubles);
  TSchoolShape half = s;
  half.days = s.days / 2;
  half.freePerRollClass = (s.freePerRollClass + 1) / 2;
  half.doublesEach = (s.doublesEach + 1) / 2;
  std::vector<std::vector<int>> cell = LayOutDays(half, periods, doubles);
  const std::vector<std::vector<int>> first = cell;
  cell.insert(cell.end(), first.begin(), first.end());
  for (int& n : periods) n *= 2;
  for (int& n : doubles) n *= 2;
  return cell;
}

// The days and periods of the cycle, the periods by order number (entry 0 empty); every period but the
// first of a day closes a double with the one before.
inline std::vector<TPeriodTD*> MakePeriods(int D, int N) {
  std::vector<TPeriodTD*> period(1, nullptr);
  for (int d = 1; d <= D; ++d) {
    DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
    for (int p = 1; p <= N; ++p) {
      auto* x = new TPeriodTD(QString(), PeriodList()->Count() + 1, -1, PeriodList()->Count() + 1, p, d, false, false,
                              false, p > 1, QString(), QString(), QString(), QString());
      PeriodList()->Add(x);
      period.push_back(x);
    }
  }
  return period;
}

inline bool FreeAt(const std::vector<std::vector<bool>>& busy, int x, const std::vector<int>& cells) {
  for (int p : cells)
    if (busy[std::size_t(x)][std::size_t(p)]) return false;
  return true;
}

}  // namespace detail

inline void ClearAllocations() {
  for (TGroupTD* group : GroupTDList->Records())
    for (int i = group->_ListPeriodsAllocated.Count() - 1; i >= 0; --i)
      group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Items(i));
  for (TMeetingTD* meeting : MeetingTDList->Records()) meeting->SetPeriod(nullptr);
}

inline TPlantedSchool MakePlantedSchool(const TSchoolShape& s) {
  const int D = s.days, N = s.periodsPerDay, P = D * N, B = s.blocks;
  const std::vector<TPeriodTD*> period = detail::MakePeriods(D, N);
  QList<TTeacherTD*> teachers;
  for (int t = 1; t <= s.teachers; ++t) {
    const QString code = "T" + QString::number(t);
    teachers << new TTeacherTD("Teacher" + QString::number(t), "Ann", false, false, t, 0, 0, 0, 0, "", "", "", "",
                               "", "", code, "");
    TeacherList()->AddTeacher(teachers.last());
  }
  QList<TRoomTD*> rooms;
  for (int r = 1; r <= s.rooms; ++r) {
    rooms << new TRoomTD("M" + QString::number(r), r, 0, 1, "", "", "M" + QString::number(r));
    RoomList()->Add(rooms.last());
  }
  QList<TClassNameTD*> names;
  for (int b = 1; b <= B; ++b) {
    const QString code = "S" + QString::number(b);
    names << new TClassNameTD(code, code, code, code, "", "", "", "", "", nullptr, b);
    ClassNameList()->Add(names.last());
  }

  std::vector<int> periods, doubles;
  const std::vector<std::vector<int>> layout = detail::LayOut(s, periods, doubles);
  std::vector<std::vector<bool>> teacherBusy(std::size_t(s.teachers), std::vector<bool>(std::size_t(P + 1)));
  std::vector<std::vector<bool>> roomBusy(std::size_t(s.rooms), std::vector<bool>(std::size_t(P + 1)));
  TPlantedSchool planted;
  const int mrcgRolls = std::min(2 * s.mrcgs, s.rollClasses - s.rollClasses % 2);
  QList<TClassGroupTD*> classGroups;
  for (int r = 0; r < s.rollClasses; ++r) {
    auto* rollClass = new TRollClassTD(detail::RollClassCode(r), detail::RollClassCode(r), "", "", r + 1);
    RollClassList()->Add(rollClass);
    // Each roll class turns the layout round the days and (in steps of a double) the slots; the two
    // roll classes of an MRCG turn it alike, so their first blocks meet at the same periods.
    const int key = r < mrcgRolls ? r - r % 2 : r;
    const int dayShift = key % D, slotShift = N % 2 == 0 ? (2 * (key / D)) % N : 0;
    for (int b = 0; b < B; ++b) {
      if (periods[std::size_t(b)] == 0) continue;
      std::vector<int> cells;
      for (int d = 0; d < D; ++d)
        for (int slot = 0; slot < N; ++slot)
          if (layout[std::size_t(d)][std::size_t(slot)] == b)
            cells.push_back(((d + dayShift) % D) * N + (slot + slotShift) % N + 1);
      std::sort(cells.begin(), cells.end());
      auto* cg = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, 1 + (b * 9 + r) % 70, 100, 0, 0,
                                   doubles[std::size_t(b)], periods[std::size_t(b)], b + 1, "", "");
      ClassGroupList()->Add(cg);
      classGroups << cg;
      const int n = int(classGroups.size()) - 1;
      TTeacherTD* teacher = nullptr;
      for (int i = 0; i < s.teachers && !teacher; ++i) {
        const int t = (n * 7 + i) % s.teachers;
        if (detail::FreeAt(teacherBusy, t, cells)) teacher = teachers[t];
      }
      // Every fifth block needs no room.
      TRoomTD* room = nullptr;
      for (int i = 0; i < s.rooms && !room && b % 5 != 4; ++i) {
        const int m = (n * 3 + i) % s.rooms;
        if (detail::FreeAt(roomBusy, m, cells)) room = rooms[m];
      }
      for (int p : cells) {
        if (teacher) teacherBusy[std::size_t(teacher->GetOrderNo() - 1)][std::size_t(p)] = true;
        if (room) roomBusy[std::size_t(room->GetOrderNo() - 1)][std::size_t(p)] = true;
      }
      cg->AddClass(teacher, room, "", 1, 0, nullptr, names[b]);
      planted.classGroupPeriods.push_back(cells);
    }
  }
  for (int m = 0; m < mrcgRolls / 2; ++m) {
    TMRCGTD* mrcg = AddMRCGTD("MR" + QString::number(m + 1), "", "", "");
    for (TClassGroupTD* cg : classGroups)
      if (cg->GetBlockNo() == 1 && (cg->GetRollClass()->GetOrderNo() - 1) / 2 == m) {
        mrcg->_ListClassGroups.Add(cg);
        cg->fMRCG = mrcg;
      }
  }
  GroupList()->CreateList();
  for (TGroupTD* group : GroupTDList->Records()) {
    TClassGroupTD* first = group->GetListClassGroups().first();
    const auto& cells = planted.classGroupPeriods[std::size_t(classGroups.indexOf(first))];
    for (int p : cells) group->AllocatePeriod(period[std::size_t(p)], false);
    planted.groupPeriods += int(cells.size());
  }

  for (int k = 0; k < s.meetings; ++k) {
    const int a = (k * 2) % s.teachers, b = (k * 2 + 1) % s.teachers;
    for (int i = 0; i < P; ++i) {
      const int p = 1 + (k * 11 + i) % P;
      if (teacherBusy[std::size_t(a)][std::size_t(p)] || teacherBusy[std::size_t(b)][std::size_t(p)]) continue;
      const QString code = "MT" + QString::number(k + 1);
      auto* meeting = new TMeetingTD(code, code, "", 100, MeetingTDList->Count() + 1);
      MeetingTDList->Add(meeting);
      meeting->AddTeacher(teachers[a]);
      meeting->AddTeacher(teachers[b]);
      meeting->SetPeriod(period[std::size_t(p)]);
      teacherBusy[std::size_t(a)][std::size_t(p)] = teacherBusy[std::size_t(b)][std::size_t(p)] = true;
      planted.meetingPeriods.push_back(p);
      ++planted.groupPeriods;
      break;
    }
  }

  // Unavailable periods where the resource is free, in turn: a teacher, a room, a group.
  for (int u = 0; u < s.unavailable; ++u) {
    const int first = 1 + (u * 13) % P;
    for (int i = 0; i < P; ++i) {
      const int p = 1 + (first - 1 + i) % P;
      if (u % 3 == 0) {
        const int t = (u * 5) % s.teachers;
        if (teacherBusy[std::size_t(t)][std::size_t(p)]) continue;
        teachers[t]->ListPeriodsUnavailableAdd(period[std::size_t(p)], "Unavailable", false);
        teacherBusy[std::size_t(t)][std::size_t(p)] = true;
      } else if (u % 3 == 1) {
        const int m = (u * 3) % s.rooms;
        if (roomBusy[std::size_t(m)][std::size_t(p)]) continue;
        rooms[m]->ListPeriodsUnavailableAdd(period[std::size_t(p)], "Unavailable");
        roomBusy[std::size_t(m)][std::size_t(p)] = true;
      } else {
        TGroupTD* group = GroupTDList->Item((u * 7) % GroupTDList->Count());
        bool placed = false;
        for (int j = 0; j < group->_ListPeriodsAllocated.Count(); ++j)
          placed = placed || group->_ListPeriodsAllocated.Items(j)->fPeriod == period[std::size_t(p)];
        if (placed) continue;
        group->ListPeriodsUnavailableAdd(period[std::size_t(p)], "Unavailable");
      }
      break;
    }
  }
  if (!s.keepAllocations) ClearAllocations();
  return planted;
}

// The teacher school's five days of six periods.
inline void MakeTeacherSchoolDays() {
  for (int d = 1; d <= 5; ++d) {
    DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
    for (int p = 1; p <= 6; ++p)
      PeriodList()->Add(new TPeriodTD(QString(), PeriodList()->Count() + 1, -1, PeriodList()->Count() + 1, p, d, false,
                                      true, true, true, QString(), QString(), QString(), QString()));
  }
}

// Five days of six periods; the teachers, each with classes in the class groups of 40 roll classes and a
// member of one of ten faculties with load limits. Every 25th code and every 40th name repeat the one
// before, so the duplicate colours have work to do.
inline void MakeTeacherSchool(int teachers) {
  MakeTeacherSchoolDays();
  for (int t = 1; t <= teachers; ++t) {
    const QString code = QStringLiteral("T%1").arg(t % 25 == 0 ? t - 1 : t);
    const QString family = QStringLiteral("Family%1").arg(t % 40 == 0 ? t - 1 : t);
    TeacherTDList->AddTeacher(new TTeacherTD(family, "First", t % 3 == 0, t % 5 == 0, t, t % 4, t % 2, 200,
                                             1800 + t % 7 * 100, "", "", "", "", code.toLower() + "@school.example",
                                             "Ms", code, ""));
  }
  for (int f = 1; f <= 10; ++f) {
    const QString code = QStringLiteral("F%1").arg(f);
    AddFacultyTD("Faculty " + code, code, "", f, 1200 + f * 50);
  }
  for (int r = 1; r <= 40; ++r) {
    auto* rollClass = new TRollClassTD(QStringLiteral("R%1").arg(r), QStringLiteral("R%1").arg(r), "", "", r);
    RollClassTDList->Add(rollClass);
    for (int b = 1; b <= 30; ++b) {
      auto* classGroup =
          new TClassGroupTD(rollClass, ClassGroupTDList->Count() + 1, 0, 100, 0, 0, 0, 4 + b % 3, b, "", "");
      ClassGroupTDList->Add(classGroup);
      const int n = ClassGroupTDList->Count();
      auto* className = new TClassNameTD(QStringLiteral("C%1").arg(n), QStringLiteral("C%1").arg(n), "", "", "", "",
                                         "", "", "", nullptr, ClassNameTDList->Count() + 1);
      ClassNameTDList->Add(className);
      TTeacherTD* teacher = TeacherTDList->Item(n % TeacherTDList->Count());
      classGroup->AddClass(teacher, nullptr, "", 1, 0, FacultyTDList->Item(n % 10), className);
    }
  }
  for (TTeacherTD* teacher : TeacherTDList->Records()) FacultyTDList->Item(teacher->GetOrderNo() % 10)->AddTeacher(teacher);
}

// The planted school of the shape with its staffing records (the shape's last fields): faculties with
// their members' load records, faculty-tagged classes left without a teacher and yard duties. The
// allocations stay or go as keepAllocations says.
inline TPlantedSchool MakeStaffingSchool(const TSchoolShape& s) {
  const TPlantedSchool planted = MakePlantedSchool(s);
  for (int f = 1; f <= s.faculties; ++f) {
    const QString code = "F" + QString::number(f);
    AddFacultyTD("Faculty " + code, code, "", f, 0);
  }
  QList<TTeacherTD*> teachers;
  for (TTeacherTD* teacher : TeacherList()->Records()) teachers << teacher;
  for (int t = 0; t < teachers.size(); ++t) {
    if (s.teacherLoad > 0) teachers[t]->SetLoadProposed(s.teacherLoad);
    teachers[t]->SetLoadMaxYD(s.yardDutyMax);
    if (s.faculties < 1) continue;
    FacultyList()->Item(t % s.faculties)->AddTeacherAndLoadLimits(teachers[t], 0, 0);
    if (s.faculties > 1)
      FacultyList()->Item((t + 1) % s.faculties)->AddTeacherAndLoadLimits(teachers[t], t % 3 == 2 ? s.teacherLoad / 2 : 0, 0);
  }
  int tagged = 0;
  for (TClassGroupTD* cg : ClassGroupList()->Records())
    for (TClassTD* c : *cg->GetListClasses()) {
      if (tagged >= s.facultyClasses || s.faculties < 1) break;
      TFacultyTD* f = FacultyList()->Item(cg->GetBlockNo() % s.faculties);
      c->GetClassName()->SetFaculty(f);
      c->SetFaculty(f);
      c->SetTeacher(nullptr);
      ++tagged;
    }
  if (s.yardDuties > 0) {
    auto* area = new TYardDutyAreaTD("Yard", "Y", "", 1, YardDutyAreaTDList->Count() + 1);
    YardDutyAreaTDList->Add(area);
    const int P = PeriodList()->Count();
    for (int k = 0; k < s.yardDuties; ++k) {
      auto* session = new TYardDutySessionTD(PeriodList()->Item(k % P), (k / P) % 2 == 0, 1,
                                             YardDutySessionTDList->Count() + 1, "", "", "");
      YardDutySessionTDList->Add(session);
      YardDutyTDList->Add(new TYardDutyTD(session, area, s.yardDutyLoad, ""));
    }
  }
  return planted;
}

// Two roll classes, "P1" and "P2", over a cycle of ADays days of APerDay periods, whose blocks share the
// chosen periods: block c + 1 of P1 and block r + 1 of P2 meet at AShared[c][r] periods, laid out pair by
// pair from the first period (the total must fit the cycle; what is left are free periods of both). A
// block's periods are its row's (column's) sum; every block has a teacher of its own and no room, so no
// two blocks clash and the chosen matching is one the pair can have. The allocations stay when AKeep.
inline void MakeMatchedPair(int ADays, int APerDay, const std::vector<std::vector<int>>& AShared, bool AKeep = false) {
  const std::vector<TPeriodTD*> period = detail::MakePeriods(ADays, APerDay);
  const int B1 = int(AShared.size()), B2 = B1 > 0 ? int(AShared[0].size()) : 0;
  std::vector<std::vector<int>> cells1(static_cast<std::size_t>(B1)), cells2(static_cast<std::size_t>(B2));
  int next = 1;
  for (int c = 0; c < B1; ++c)
    for (int r = 0; r < B2; ++r)
      for (int k = 0; k < AShared[std::size_t(c)][std::size_t(r)] && next < int(period.size()); ++k, ++next) {
        cells1[std::size_t(c)].push_back(next);
        cells2[std::size_t(r)].push_back(next);
      }
  QList<std::vector<int>*> cells;
  int n = 0;
  for (int side = 1; side <= 2; ++side) {
    auto* rollClass = new TRollClassTD("P" + QString::number(side), "P" + QString::number(side), "", "", side);
    RollClassList()->Add(rollClass);
    auto& lists = side == 1 ? cells1 : cells2;
    for (int b = 0; b < int(lists.size()); ++b) {
      ++n;
      const QString code = "S" + QString::number(n);
      auto* name = new TClassNameTD(code, code, code, code, "", "", "", "", "", nullptr, n);
      ClassNameList()->Add(name);
      auto* teacher = new TTeacherTD("Teacher" + QString::number(n), "Ann", false, false, n, 0, 0, 0, 0, "", "", "", "",
                                     "", "", "T" + QString::number(n), "");
      TeacherList()->AddTeacher(teacher);
      auto* cg = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, 1 + n % 70, 100, 0, 0, 0,
                                   int(lists[std::size_t(b)].size()), b + 1, "", "");
      ClassGroupList()->Add(cg);
      cg->AddClass(teacher, nullptr, "", 1, 0, nullptr, name);
      cells << &lists[std::size_t(b)];
    }
  }
  GroupList()->CreateList();
  if (!AKeep) return;
  int k = 0;
  for (TClassGroupTD* cg : ClassGroupList()->Records()) {
    for (int p : *cells[k]) cg->fGroup->AllocatePeriod(period[std::size_t(p)], false);
    ++k;
  }
}

}  // namespace school_builder

#pragma once
// The school's facts as the engines and the shared rules read them, one spelling each: what an engine's
// cell code says, whether two rows may share a period, a row's resources, the days a group's periods
// take, and the score of a state.
#include <cstdint>
#include <tuple>
#include <utility>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

int NoGroupsTD();

namespace SchoolFacts {

// The codes of an engine's cell (PossibleAA).
enum class TCell : std::uint8_t {
  Closed = 0,     // not eligible
  Open = 1,       // eligible
  Held = 2,       // allocated
  Shut = 3,       // eligible no more
  HeldNow = 4,    // allocated, and closed in the current round
  ShutNow = 5,    // closed in the current round
  TakenOver = 6,  // allocated, taken over by the second-generation engine
};

// An allocation: 2, 4 or 6.
constexpr bool Held(int ACode) { return (ACode == 2) | (ACode == 4) | (ACode == 6); }
constexpr bool Held(TCell ACell) { return Held(int(ACell)); }
// An allocation the first-generation engine counts as its own: 2 or 4 (6 is the other engine's).
constexpr bool HeldNotTakenOver(int ACode) { return (ACode == 2) | (ACode == 4); }
constexpr bool Open(int ACode) { return ACode == int(TCell::Open); }
constexpr bool Open(TCell ACell) { return ACell == TCell::Open; }

// Whether two rows whose ArrayGroupClash cell holds AKind may not share a period: every kind below
// xwillNotClash (they clash, or share a teacher or a room). xwillNotClash, like xdoesNotClash, lets them.
constexpr bool Clash(int AKind) { return AKind < xwillNotClash; }

// The kinds of resource a row holds, as the engines number them.
enum class TResourceKind : std::uint8_t { Teacher = 0, Room = 1, RollClass = 2 };

// A resource: its kind and its order number in its kind's list.
using TResource = std::pair<TResourceKind, int>;

// Where a group's roll classes come from: its class groups' roll classes, or its own list of them.
enum class TRollClasses : std::uint8_t { OfClassGroups, OfList };

// Calls f(kind, order number) for each resource of row g (a group, or meeting g - G), each occurrence,
// in order: a meeting's teachers; a group's classes' own teachers and rooms (not only shared), class by
// class, then its roll classes. Resources without an order number are left out.
template <class F> void ForEachResource(int g, TRollClasses ARollClasses, F&& f) {
  const auto visit = [&f](TResourceKind kind, const auto* r) {
    if (r && r->GetOrderNo() >= 1) f(kind, r->GetOrderNo());
  };
  const int G = NoGroupsTD();
  if (g > G) {
    for (TTeacherTD* t : MeetingTDList->Item(g - G - 1)->_ListTeachers) visit(TResourceKind::Teacher, t);
    return;
  }
  TGroupTD* group = GroupTDList->Item(g - 1);
  for (TClassTD* c : group->GetListClasses()) {
    if (!c->TeacherShare()) visit(TResourceKind::Teacher, c->GetTeacher());
    if (!c->RoomShare()) visit(TResourceKind::Room, c->GetRoom());
  }
  if (ARollClasses == TRollClasses::OfList) {
    for (TRollClassTD* rc : group->GetListRollClasses()) visit(TResourceKind::RollClass, rc);
  } else {
    for (TClassGroupTD* cg : group->GetListClassGroups()) visit(TResourceKind::RollClass, cg->GetRollClass());
  }
}

// A group's periods as the days they take: each double, triple or quadruple a day of its own (lessons),
// and the single periods left (below 0 where the lessons hold more periods than the group has).
struct TGroupDays {
  int lessons = 0, singles = 0;
};
constexpr TGroupDays GroupDays(int APeriods, int ADoubles, int ATriples, int AQuads) {
  return {ADoubles + ATriples + AQuads, APeriods - (2 * ADoubles + 3 * ATriples + 4 * AQuads)};
}
// The days the group needs with at most ALongest single periods a day beside its lessons' days.
constexpr int DaysNeeded(const TGroupDays& ADays, int ALongest) {
  return ADays.lessons + (ADays.singles > 0 ? (ADays.singles - 1) / ALongest + 1 : 0);
}
// The most single periods a day takes where the singles are spread evenly over the days of a cycle of
// ACycleDays that the lessons leave free; 0 where no day is free or no single is left.
constexpr int SinglesPerFreeDay(const TGroupDays& ADays, int ACycleDays) {
  const int free = ACycleDays - ADays.lessons;
  return free > 0 && ADays.singles > 0 ? (ADays.singles - 1) / free + 1 : 0;
}

// The score of a state: periods left, cells placed against a rule, resource-periods those cells hold
// twice. Fewer is better, in that order.
struct TScore {
  int left = 0, forced = 0, heldTwice = 0;
  friend bool operator<(const TScore& a, const TScore& b) {
    return std::tie(a.left, a.forced, a.heldTwice) < std::tie(b.left, b.forced, b.heldTwice);
  }
  friend bool operator==(const TScore&, const TScore&) = default;
};

}  // namespace SchoolFacts

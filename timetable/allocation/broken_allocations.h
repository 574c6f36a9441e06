#pragma once
// The allocations of an engine's cells that break a rule, judged from the model's teachers, rooms and
// roll classes, the room usage records, the analysis clash table and the groups' spread, the same way
// for both engines, so that the end of either run takes back the same things: a teacher, room or roll
// class held twice in a period, more rooms of a room usage record in use than it has, a day holding more
// of a group's periods than Check Allocations allows, a half of a long cycle holding more than the
// half-cycle limit allows, a double beyond those a group needs, and the lone half of a double.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "timetable/analysis/school_facts.h"

namespace BrokenAllocations {

// An engine's cells as the check reads them. Rows are groups 1..G, then meetings; columns 1..P.
struct TCells {
  std::function<bool(int, int)> placed;    // row g holds column c
  std::function<bool(int, int)> mayTake;   // the run made that allocation and may take it back
  std::function<void(int, int)> takeBack;  // takes it back; placed(g, c) is false afterwards
  std::function<int(int)> period;          // the model period of column c
  // Optional: the cells the run forced open against a rule and counts in its report. A day of a group
  // that holds one is not judged by the spread, nor a group that holds one by its doubles.
  std::function<bool(int, int)> forced;
  // Optional: what placed answers, as a byte table (row g's column c at table[g * width + c], not 0 where
  // held), read instead of calling placed; takeBack keeps it up to date.
  const std::uint8_t* table = nullptr;
  std::size_t width = 0;
};

struct TTakenBack {
  int clashes = 0, rooms = 0, spread = 0, halves = 0, doubles = 0, loneHalves = 0;
  int Total() const { return clashes + rooms + spread + halves + doubles + loneHalves; }
};

// The teachers, rooms and roll classes row g holds in a period, each once, as (kind, order number): kind
// 0 a teacher, 1 a room, 2 a roll class. Shared teachers and rooms are not held.
std::vector<SchoolFacts::TResource> RowResources(int g);
// Rows g and h may not share a period by the analysis clash table (false for a row outside it).
bool RowsClash(int g, int h);

// A room usage record as the take-back reads it: the rooms it has for a period, and the groups that need
// some of them, ascending, each with how many.
struct TRoomPool {
  int record = 0;  // its order number
  int rooms = 0;
  std::vector<std::pair<int, int>> groups;  // (group, rooms it needs)
};
// The room usage records that some group needs.
std::vector<TRoomPool> RoomPools();

// Takes back what breaks a rule, of what the run may take back: first the allocations that hold a
// resource twice in a period (the last row first), then those beyond a room usage record's rooms, then a
// group's periods on a day beyond what the spread allows, then those of a half of a long cycle beyond
// the half-cycle limit, then a period of each double beyond those the group needs, then periods outside
// the group's doubles beyond its singles (placed in full, its doubles as Check Allocations counts them).
TTakenBack TakeBack(const TCells& ACells);

}  // namespace BrokenAllocations

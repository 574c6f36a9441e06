// The walk over complete timetables on small schools given as plain tables, each roll class exactly full:
// from a start that breaks many rules it comes to a timetable, judged here cell by cell apart from the
// walk's own count; where no timetable exists it says so, within its stop, with every period still placed.
#include "timetable/allocation/complete_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace {

using CompleteWalk::Folded;
using CompleteWalk::TCells;
using CompleteWalk::TRow;
using CompleteWalk::TSchool;

// Days of six columns, a double on the pairs (0, 1), (2, 3), (4, 5) of each.
TSchool Columns(int ADays) {
  TSchool school;
  for (int d = 0; d < ADays; ++d)
    for (int slot = 0; slot < 6; ++slot) {
      school.day.push_back(d);
      school.endsDouble.push_back(char(slot % 2 == 1));
    }
  return school;
}

TRow Row(const TSchool& ASchool, std::vector<int> AResources, int APeriods, int ADoubles) {
  TRow row;
  row.resources = std::move(AResources);
  row.open.assign(ASchool.day.size(), 1);
  row.periods = APeriods;
  row.doubles = ADoubles;
  row.mostADay = 1;
  return row;
}

// Six roll classes (resources 0-5) of six subjects each, one a day over five days, teacher 6 + (k + s) % 6
// for subject s of class k: every teacher and roll class is held every period. A timetable: each subject
// at slot (s + 2k) % 6 every day. The first class's last subject (at slot 5 there) is closed at column 0.
TSchool ExactlyFull() {
  TSchool school = Columns(5);
  school.resources = 12;
  for (int k = 0; k < 6; ++k)
    for (int s = 0; s < 6; ++s) school.rows.push_back(Row(school, {k, 6 + (k + s) % 6}, 5, 0));
  school.rows[5].open[0] = 0;
  return school;
}

// Four roll classes with a double a day of their own teacher (4 + k) on a pair that turns with the day,
// and four singles a day of subjects whose teachers (8 + (k + s) % 4) each hold every single period.
TSchool WithDoubles() {
  TSchool school = Columns(5);
  school.resources = 12;
  for (int k = 0; k < 4; ++k) {
    school.rows.push_back(Row(school, {k, 4 + k}, 10, 5));
    for (int s = 0; s < 4; ++s) school.rows.push_back(Row(school, {k, 8 + (k + s) % 4}, 5, 0));
  }
  return school;
}

// What ACells break, counted apart from the walk: a row without its periods or its doubles (a day that
// holds just two of its periods side by side on a double pair is one), a day other than those of more
// periods than the row's most, a day of fewer than its least, a half of the cycle of more than its most; a cell closed to its row; a
// resource twice in a column; a room pool short of the rooms its rows take in a column.
std::vector<std::string> Faults(const TSchool& ASchool, const TCells& ACells) {
  std::vector<std::string> faults;
  std::set<std::pair<int, int>> held;
  std::map<std::pair<int, int>, int> taken;  // (pool, column): rooms
  for (std::size_t r = 0; r < ASchool.rows.size(); ++r) {
    const TRow& row = ASchool.rows[r];
    const std::string name = "row " + std::to_string(r);
    if (int(ACells[r].size()) != row.periods) faults.push_back(name + " holds " + std::to_string(ACells[r].size()));
    std::vector<std::vector<int>> days(std::size_t(ASchool.day.back() + 1));
    for (int c : ACells[r]) {
      if (!row.open[std::size_t(c)]) faults.push_back(name + " closed at " + std::to_string(c));
      for (int x : row.resources)
        if (!held.insert({x, c}).second) faults.push_back("resource " + std::to_string(x) + " twice at " + std::to_string(c));
      for (const auto& [pool, rooms] : row.pools) taken[{pool, c}] += rooms;
      days[std::size_t(ASchool.day[std::size_t(c)])].push_back(c);
    }
    int doubles = 0;
    for (const std::vector<int>& day : days) {
      if (day.size() == 2 && day[1] == day[0] + 1 && ASchool.endsDouble[std::size_t(day[1])]) ++doubles;
      else if (row.mostADay > 0 && int(day.size()) > row.mostADay) faults.push_back(name + " has a day of " + std::to_string(day.size()));
      if (int(day.size()) < row.leastADay) faults.push_back(name + " has a day of " + std::to_string(day.size()));
    }
    if (doubles != row.doubles) faults.push_back(name + " has " + std::to_string(doubles) + " doubles");
    const long first = std::count_if(ACells[r].begin(), ACells[r].end(), [&ASchool](int c) { return c < ASchool.halfway; });
    if (row.mostAHalf > 0 && std::max<long>(first, long(ACells[r].size()) - first) > row.mostAHalf)
      faults.push_back(name + " has " + std::to_string(first) + " in the first half");
  }
  for (const auto& [at, rooms] : taken)
    if (rooms > ASchool.poolRooms[std::size_t(at.first)])
      faults.push_back("pool " + std::to_string(at.first) + " short at " + std::to_string(at.second));
  return faults;
}

std::string Joined(const std::vector<std::string>& AList) {
  std::string all;
  for (const std::string& s : AList) all += s + "; ";
  return all;
}

// The same with three doubles of the five days' in the first rows and two singles on the other days, up to
// two a day: two singles side by side on a double pair would make a fourth.
TSchool WithSinglesBesideDoubles() {
  TSchool school = WithDoubles();
  for (std::size_t r = 0; r < school.rows.size(); r += 5) {
    school.rows[r].doubles = 3;
    school.rows[r].mostADay = 2;
  }
  return school;
}

TEST(CompleteWalkTest, ComesToATimetableFromAStartThatBreaksManyRules) {
  const struct {
    const char* name;
    TSchool school;
  } cases[] = {{"exactly full", ExactlyFull()},
               {"with doubles", WithDoubles()},
               {"with singles beside doubles", WithSinglesBesideDoubles()}};
  for (const auto& c : cases)
    for (const bool fromNothing : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (fromNothing ? ", from nothing" : ", from every period at column 0"));
      // From nothing the walk places every unit where it likes; the other start piles every row on column 0.
      TCells start(c.school.rows.size());
      if (!fromNothing)
        for (auto& cells : start) cells = {0};
      const auto begun = std::chrono::steady_clock::now();
      const auto stop = [begun] { return std::chrono::steady_clock::now() - begun > std::chrono::seconds(20); };
      TCells end;
      CompleteWalk::TWalkFigures figures;
      ASSERT_TRUE(CompleteWalk::Walk(c.school, start, stop, 7, end, &figures)) << "best " << figures.bestCost;
      EXPECT_GT(figures.startCost, 0);
      EXPECT_EQ(figures.bestCost, 0);
      EXPECT_EQ(Joined(Faults(c.school, end)), "");
      EXPECT_EQ(CompleteWalk::Broken(c.school, end), 0);
    }
}

// Over ten days, four rows of four periods share a teacher and may hold two in each half of the cycle:
// from all four in the first half, which breaks nothing else, the walk takes two of each to the second.
// The first row's fixed first column counts in its half.
TEST(CompleteWalkTest, KeepsToTheHalvesOfALongCycle) {
  TSchool school = Columns(10);
  school.halfway = 30;
  school.resources = 1;
  TCells start;
  for (int r = 0; r < 4; ++r) {
    school.rows.push_back(Row(school, {0}, 4, 0));
    school.rows.back().mostAHalf = 2;
    start.push_back({r, 6 + r, 12 + r, 18 + r});
  }
  school.rows[0].fixed = {0};
  TCells end;
  CompleteWalk::TWalkFigures figures;
  ASSERT_TRUE(CompleteWalk::Walk(school, start, [] { return false; }, 3, end, &figures));
  EXPECT_EQ(figures.startCost, 8);
  EXPECT_EQ(Joined(Faults(school, end)), "");
  EXPECT_EQ(end[0].front(), 0);
}

// Two days of two columns; roll class 0 holds row 0 twice on the first day, over its spread, and rows 1
// and 2 on the second; teacher 3 of those two is held every column, by rows of roll classes 1 and 2 on
// the first day. Each single move or trade leaves something broken; one chain of units between two
// columns, each in the way of the one before, breaks nothing: the walk takes it in its first step.
TEST(CompleteWalkTest, TakesAChainOfUnitsInOneStep) {
  TSchool school;
  school.day = {0, 0, 1, 1};
  school.endsDouble = {0, 0, 0, 0};
  school.resources = 11;
  const std::vector<std::vector<int>> resources = {{0, 4}, {0, 3}, {0, 3}, {1, 6}, {1, 3}, {1, 5}, {1, 7}, {2, 3}, {2, 8}, {2, 9}, {2, 10}};
  const TCells start = {{0, 1}, {2}, {3}, {0}, {1}, {2}, {3}, {0}, {1}, {2}, {3}};
  for (std::size_t r = 0; r < resources.size(); ++r) {
    school.rows.push_back(Row(school, resources[r], int(start[r].size()), 0));
    school.rows.back().mostADay = r == 0 ? 1 : 0;
  }
  TCells end;
  CompleteWalk::TWalkFigures figures;
  ASSERT_TRUE(CompleteWalk::Walk(school, start, [] { return false; }, 1, end, &figures));
  EXPECT_EQ(figures.startCost, 1);
  EXPECT_EQ(figures.moves, 1);
  EXPECT_EQ(Joined(Faults(school, end)), "");
}

// One day of six columns, no doubles, and a pool of two rooms: rows 0 and 1 take one of them for three periods, row 2
// one for two, row 3 both for one, and row 4 one for two and one of a second pool of one room, which row
// 5 draws on for two; rows 0 and 2 share a teacher. Piled on the first columns, the pools lack rooms and
// the teacher is held twice; the walk spreads them so that no column takes more rooms than a pool has,
// round the fixed column of row 4. The first pool is full: ten of its twelve rooms in five columns, and
// row 3's two in the sixth.
TEST(CompleteWalkTest, KeepsToTheRoomsOfAPool) {
  TSchool school = Columns(1);
  school.endsDouble.assign(6, 0);
  school.resources = 6;
  school.poolRooms = {2, 1};
  const std::vector<std::vector<int>> resources = {{0, 5}, {1}, {2, 5}, {3}, {4}, {}};
  const TCells start = {{0, 1, 2}, {0, 1, 2}, {0, 1}, {0}, {0, 3}, {0, 1}};
  for (std::size_t r = 0; r < resources.size(); ++r) {
    school.rows.push_back(Row(school, resources[r], int(start[r].size()), 0));
    school.rows.back().mostADay = 0;
    if (r < 5) school.rows.back().pools = {{0, r == 3 ? 2 : 1}};
  }
  school.rows[4].pools.push_back({1, 1});
  school.rows[5].pools = {{1, 1}};
  school.rows[4].fixed = {3};
  // The first pool lacks four rooms at column 0 and one at 1, the second one at 0; teacher 5 is held
  // twice at 0 and 1.
  EXPECT_EQ(CompleteWalk::Broken(school, start), 4 + 1 + 1 + 2);
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    TCells end;
    ASSERT_TRUE(CompleteWalk::Walk(school, start, [] { return false; }, seed, end)) << seed;
    EXPECT_EQ(Joined(Faults(school, end)), "") << seed;
    EXPECT_NE(std::find(end[4].begin(), end[4].end(), 3), end[4].end()) << seed;
  }
}

// Five days, no doubles: row 0 has seven periods, two a day at most and one at least, and shares a
// teacher with row 1, fixed in all but the last column of the last day. From four days of row 0, which
// break nothing else, the walk takes a period to that column.
TEST(CompleteWalkTest, KeepsToTheLeastADay) {
  TSchool school = Columns(5);
  school.endsDouble.assign(school.day.size(), 0);
  school.resources = 2;
  school.rows = {Row(school, {0}, 7, 0), Row(school, {0, 1}, 5, 0)};
  school.rows[0].mostADay = 2;
  school.rows[0].leastADay = 1;
  school.rows[1].mostADay = 0;
  school.rows[1].fixed = {24, 25, 26, 27, 28};
  const TCells start = {{0, 1, 6, 7, 12, 13, 18}, {}};
  EXPECT_EQ(CompleteWalk::Broken(school, start), 1);
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    TCells end;
    ASSERT_TRUE(CompleteWalk::Walk(school, start, [] { return false; }, seed, end)) << seed;
    EXPECT_EQ(Joined(Faults(school, end)), "") << seed;
    EXPECT_EQ(end[0].back(), 29) << seed;
  }
}

// A fixed column is held where it is, and counted in: the walk works round it.
TEST(CompleteWalkTest, KeepsTheFixedColumns) {
  TSchool school = ExactlyFull();
  school.rows[0].fixed = {0};
  school.rows[7].fixed = {13};
  TCells end;
  ASSERT_TRUE(CompleteWalk::Walk(school, {}, [] { return false; }, 3, end));
  EXPECT_EQ(Joined(Faults(school, end)), "");
  EXPECT_NE(std::find(end[0].begin(), end[0].end(), 0), end[0].end());
  EXPECT_NE(std::find(end[7].begin(), end[7].end(), 13), end[7].end());
}

// A double of a row closed at every column counts its two cells wherever it stands: moving it, or
// trading its place, changes nothing of the count. On one day, where a clash of two singles is all that
// breaks but those cells, one step that moves a single away ends the walk at its least; a walk that
// priced the double's step by the cells it leaves and not by those it comes to would take that step
// instead. Moved: the double has free columns to go to. Traded: it shares its teacher with two doubles
// that fill the rest of the day, so only trades take it elsewhere.
TEST(CompleteWalkTest, PricesTheStepsOfARowClosedAtEveryColumnByTheCellsItComesTo) {
  for (const bool traded : {false, true}) {
    TSchool school = Columns(1);
    school.resources = 5;
    TRow closed = Row(school, {1}, 2, 1);
    closed.open.assign(6, 0);
    school.rows = {Row(school, {0}, 1, 0), Row(school, {0}, 1, 0), closed};
    TCells start = {{0}, {0}, {0, 1}};
    if (traded) {
      school.rows.push_back(Row(school, {1, 2}, 2, 1));
      school.rows.push_back(Row(school, {1, 3}, 2, 1));
      start.push_back({2, 3});
      start.push_back({4, 5});
    }
    ASSERT_EQ(CompleteWalk::Broken(school, start), 3) << traded;
    int asked = 0;
    TCells end;
    CompleteWalk::TWalkFigures figures;
    EXPECT_FALSE(CompleteWalk::Walk(school, start, [&asked] { return ++asked > 1; }, 3, end, &figures)) << traded;
    EXPECT_EQ(figures.moves, 1) << traded;
    EXPECT_EQ(figures.bestCost, 2) << traded;
    EXPECT_EQ(CompleteWalk::Broken(school, end), 2) << traded;
    EXPECT_NE(end[0], end[1]) << traded;
  }
}

// One period more for a teacher than there are columns: no timetable. The walk ends at its stop, false,
// every period still placed, its count what its end breaks; a row whose doubles cannot fit is refused at
// once.
TEST(CompleteWalkTest, WithoutATimetableEndsAtItsStop) {
  TSchool school = ExactlyFull();
  school.rows.push_back(Row(school, {6}, 1, 0));
  int asked = 0;
  TCells end;
  CompleteWalk::TWalkFigures figures;
  // The stop is asked each step: some thousands of steps.
  EXPECT_FALSE(CompleteWalk::Walk(school, {}, [&asked] { return ++asked > 5000; }, 5, end, &figures));
  EXPECT_GT(asked, 5000);
  EXPECT_GT(figures.bestCost, 0);
  EXPECT_EQ(CompleteWalk::Broken(school, end), figures.bestCost);
  for (std::size_t r = 0; r < school.rows.size(); ++r) EXPECT_EQ(int(end[r].size()), school.rows[r].periods) << r;

  TSchool crowded = WithDoubles();
  crowded.rows[0].doubles = 6;  // six doubles in ten periods over five days
  crowded.rows[0].periods = 10;
  crowded.rows[0].fixed = {0, 2, 4};
  EXPECT_FALSE(CompleteWalk::Walk(crowded, {}, [] { return false; }, 5, end));
}

// Six roll classes (0-5) and six teachers (6-11) over five days, a pool of three rooms and a half of the
// cycle at column 15: rows of every kind, among them rows with doubles, with a least a day, with a most a
// half, drawing on the pool, closed at some columns, one closed everywhere, and one more period for a
// teacher than there are columns, so that no timetable exists and the walk takes all its steps.
TSchool EveryRule() {
  TSchool school = Columns(5);
  school.halfway = 15;
  school.resources = 12;
  school.poolRooms = {3};
  for (int r = 0; r < 30; ++r) {
    TRow row = Row(school, {r % 6, 6 + (r * 5 + r / 6) % 6}, 4 + r % 3, r % 4 == 1 ? 1 : 0);
    row.mostADay = r % 5 == 0 ? 0 : 2;
    if (r % 7 == 3) {
      row.leastADay = 1;
      row.periods = 5;
      row.doubles = 0;
    }
    if (r % 6 == 4) row.mostAHalf = 3;
    if (r % 3 == 0) row.pools = {{0, 1 + r % 2}};
    if (r % 8 == 2)
      for (int c = r % 6; c < 30; c += 7) row.open[std::size_t(c)] = 0;
    school.rows.push_back(row);
  }
  school.rows[29].open.assign(30, 0);
  school.rows[11].fixed = {8};
  // Teacher 6 holds 24 periods of the rows above: seven more are one more than the columns.
  school.rows.push_back(Row(school, {0, 6}, 7, 0));
  school.rows.back().mostADay = 0;
  return school;
}

// EveryRule's rows, each two of other roll classes with (r + 2s) % 6 == 0 sharing one more resource, as
// two rows the clash table keeps apart do: rows of more resources than units stand in a column.
TSchool EveryRuleSharingMore() {
  TSchool school = EveryRule();
  for (int r = 0; r < int(school.rows.size()); ++r)
    for (int s = r + 1; s < int(school.rows.size()); ++s)
      if ((r + 2 * s) % 6 == 0 && r % 6 != s % 6) {
        school.rows[std::size_t(r)].resources.push_back(school.resources);
        school.rows[std::size_t(s)].resources.push_back(school.resources++);
      }
  return school;
}

// The walk's steps are its own choice among equal offers, drawn at random: from one seed and a number of
// steps it comes to the same cells whatever work it spares itself on the way. Each end as the walk
// reached it when it costed every offer.
TEST(CompleteWalkTest, TakesTheSameStepsFromOneSeed) {
  const TSchool every = EveryRule(), sharing = EveryRuleSharingMore();
  const struct {
    const TSchool& school;
    std::uint32_t seed;
    long steps;
    int best;
    std::uint64_t folded;
  } cases[] = {{every, 1, 1500, 7, 0xb2bc5528fc8df923ull},  {every, 2, 1500, 7, 0x3702f12b01a5ba9aull},
               {every, 3, 5000, 7, 0x1c03234cf47adacbull},  {sharing, 1, 600, 16, 0x3bbe3592f55d1797ull},
               {sharing, 2, 1000, 16, 0x396edca84f716955ull}};
  for (const auto& c : cases) {
    long asked = 0;
    TCells end;
    CompleteWalk::TWalkFigures figures;
    EXPECT_FALSE(CompleteWalk::Walk(c.school, {}, [&asked, &c] { return ++asked > c.steps; }, c.seed, end, &figures));
    EXPECT_EQ(figures.moves, c.steps) << c.seed;
    EXPECT_EQ(figures.bestCost, c.best) << c.seed;
    EXPECT_EQ(Folded(end), c.folded) << c.seed;
  }
}

}  // namespace

// The walk over complete timetables alone, from a fixed start and seed, for a number of moves or until
// it comes to a timetable: prints the moves, the seconds, the moves a second, the count it began and
// ended at, and a hash of the cells it ended on (the same moves from the same seed end on the same
// cells, however fast). With no --problem a school is made here: twelve roll classes of five days of
// eight periods, thirty teachers, a room pool, doubles and spreads, from a start at random.
//
//   complete_walk_bench [--problem FILE] [--moves N] [--seed S] [--tiny]
//
// --problem a walk's school and start as plain numbers, whitespace apart: columns, halfway, resources,
//           pools, rows; per column its day and whether a double may end there; per pool its rooms; per
//           row its periods, doubles, most a day, least a day and most a half, then its resources, its
//           open flags (one digit a column, no spaces), its fixed columns, its pools (pool, rooms) and its
//           start columns, each list its length first.
// --moves   at most (20000; --tiny 200).
#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "bench/bench_args.h"
#include "timetable/allocation/complete_walk.h"

namespace {

using CompleteWalk::TCells;
using CompleteWalk::TRow;
using CompleteWalk::TSchool;

std::vector<int> List(std::istream& AIn) {
  std::size_t n = 0;
  AIn >> n;
  std::vector<int> list(n);
  for (int& x : list) AIn >> x;
  return list;
}

bool Read(const char* APath, TSchool& ASchool, TCells& AStart) {
  std::ifstream in(APath);
  std::size_t columns = 0, pools = 0, rows = 0;
  in >> columns >> ASchool.halfway >> ASchool.resources >> pools >> rows;
  for (std::size_t c = 0; c < columns; ++c) {
    int day = 0, ends = 0;
    in >> day >> ends;
    ASchool.day.push_back(day);
    ASchool.endsDouble.push_back(char(ends));
  }
  ASchool.poolRooms.resize(pools);
  for (int& rooms : ASchool.poolRooms) in >> rooms;
  for (std::size_t r = 0; r < rows && in; ++r) {
    TRow row;
    in >> row.periods >> row.doubles >> row.mostADay >> row.leastADay >> row.mostAHalf;
    row.resources = List(in);
    std::string open;
    in >> open;
    for (char o : open) row.open.push_back(char(o == '1'));
    row.fixed = List(in);
    const std::vector<int> pairs = List(in);
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) row.pools.push_back({pairs[i], pairs[i + 1]});
    AStart.push_back(List(in));
    ASchool.rows.push_back(std::move(row));
  }
  return bool(in) && ASchool.rows.size() == rows && ASchool.day.size() == columns;
}

// Each roll class full, its subjects' teachers drawn so that none teaches more than two periods short
// of full; a third of the subjects take a room of a pool too small for all of them at once.
TSchool Made(int AClasses) {
  constexpr int kDays = 5, kSlots = 8, kTeachers = 30;
  TSchool school;
  for (int d = 0; d < kDays; ++d)
    for (int s = 0; s < kSlots; ++s) {
      school.day.push_back(d);
      school.endsDouble.push_back(char(s % 2 == 1));
    }
  const int columns = kDays * kSlots;
  school.halfway = columns / 2;
  school.resources = AClasses + kTeachers;
  school.poolRooms = {AClasses / 4};
  std::mt19937 random(7);
  std::vector<int> load(kTeachers, 0);
  for (int k = 0; k < AClasses; ++k)
    for (int left = columns; left > 0;) {
      TRow row;
      row.periods = std::min(left, 2 + int(random() % 5));
      left -= row.periods;
      row.doubles = row.periods >= 4 ? int(random() % 2) : 0;
      row.mostADay = row.periods > kDays ? 2 : 1;
      row.mostAHalf = row.periods >= 4 && random() % 4 == 0 ? (row.periods + 1) / 2 + 1 : 0;
      int teacher = int(random() % kTeachers);
      while (load[std::size_t(teacher)] + row.periods > columns - 2) teacher = (teacher + 1) % kTeachers;
      load[std::size_t(teacher)] += row.periods;
      row.resources = {k, AClasses + teacher};
      row.open.assign(std::size_t(columns), 1);
      for (int c = int(random() % 9); c < columns; c += 9 + int(random() % 20)) row.open[std::size_t(c)] = 0;
      if (random() % 3 == 0) row.pools = {{0, 1}};
      school.rows.push_back(std::move(row));
    }
  return school;
}

}  // namespace

int main(int argc, char** argv) {
  const char* problem = nullptr;
  long moves = -1;
  std::uint32_t seed = 1;
  TBenchArgs args(
      argc, argv,
      [&](int n, char** v, int& i) {
        if (i + 1 >= n) return false;
        if (std::strcmp(v[i], "--problem") == 0) problem = v[++i];
        else if (std::strcmp(v[i], "--moves") == 0) moves = std::atol(v[++i]);
        else if (std::strcmp(v[i], "--seed") == 0) seed = std::uint32_t(std::atol(v[++i]));
        else return false;
        return true;
      },
      "[--problem FILE] [--moves N] [--seed S]", TBenchTiming::Own);
  if (moves < 0) moves = args.tiny ? 200 : 20000;
  TSchool school;
  TCells start;
  if (problem) {
    if (!Read(problem, school, start)) {
      std::cerr << "cannot read " << problem << '\n';
      return 1;
    }
  } else {
    school = Made(args.tiny ? 3 : 12);
  }
  long asked = 0;
  TCells end;
  CompleteWalk::TWalkFigures figures;
  const auto from = std::chrono::steady_clock::now();
  const bool done = CompleteWalk::Walk(school, start, [&asked, moves] { return ++asked > moves; }, seed, end, &figures);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
  std::cout << "moves " << figures.moves << " seconds " << seconds << " moves/s " << double(figures.moves) / seconds
            << " start " << figures.startCost << " best " << figures.bestCost << " timetable " << done << " cells "
            << std::hex << CompleteWalk::Folded(end) << std::dec << '\n';
  return 0;
}

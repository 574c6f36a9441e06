#pragma once
// A tabu walk over complete timetables: every row holds all its periods, in singles and doubles, and
// a step takes one of a row's units to another place open to it, trades the places of two units of one
// length that share a resource, or swings a chain of units of one length between two columns, each unit
// in the way of one before it at the other column. What the state breaks is counted: a resource held
// twice in a column, a cell closed to its row, a day holding more of a row than its spread allows or a
// double with more, or fewer than its least, two singles side by side where they would count as one more
// double, a half of the cycle holding more of a row than its limit, a room pool short of the rooms its
// rows take in a column. What keeps breaking weighs more as the walk goes, so that it leaves where it is
// stuck; at a count of 0 the cells are a timetable by these rules (the engine's own check still judges
// it). Knows nothing of either engine: a school is given as plain tables.
#include <cstdint>
#include <functional>
#include <vector>

namespace CompleteWalk {

struct TRow {
  std::vector<int> resources;  // 0 .. TSchool::resources - 1, each once
  std::vector<char> open;      // per column: the row may be placed there
  std::vector<int> fixed;      // columns the row holds that may not move (open or not)
  int periods = 0;             // in all, fixed ones included
  int doubles = 0;             // of them, in doubles
  int mostADay = 0;            // singles a day at most (0: no limit); a double alone on its day
  int leastADay = 0;           // periods every day at least
  int mostAHalf = 0;           // periods in either half of the cycle at most (0: no limit)
  // Per room pool it draws on: (pool, rooms it takes from it a column).
  std::vector<std::pair<int, int>> pools;
};

struct TSchool {
  std::vector<int> day;          // per column, 0 .. days - 1; columns of a day in order
  std::vector<char> endsDouble;  // per column: a double may end there, beginning in the column before
  int halfway = 0;               // the columns of the cycle's first half: 0 .. halfway - 1
  int resources = 0;
  std::vector<int> poolRooms;    // per room pool: the rooms it has for a column
  std::vector<TRow> rows;
};

// Per row, the columns it holds.
using TCells = std::vector<std::vector<int>>;

struct TWalkFigures {
  long moves = 0;
  int startCost = 0, bestCost = 0;
};

// From AStart (each row's fixed columns among them), a walk until the count is 0 or AStop says stop;
// true with the timetable in AEnd at 0, false (AEnd the least broken state seen) otherwise. A row closed
// at every column stands anywhere, its cells counted, and the walk also ends once the count is no more
// than those. False at once when a row cannot be made of its units (its periods, doubles and fixed
// columns do not fit).
bool Walk(const TSchool& ASchool, const TCells& AStart, const std::function<bool()>& AStop, std::uint32_t ASeed,
          TCells& AEnd, TWalkFigures* AFigures = nullptr);

// The cells as one number, to tell two ends apart: each row's columns in order, folded.
inline std::uint64_t Folded(const TCells& ACells) {
  std::uint64_t folded = 1469598103934665603ull;
  for (const std::vector<int>& row : ACells) {
    for (int c : row) folded = (folded ^ std::uint64_t(c + 1)) * 1099511628211ull;
    folded = (folded ^ 0xffu) * 1099511628211ull;
  }
  return folded;
}

// What ACells break by the walk's count: resources held twice, cells closed to their rows, days over
// their spread or short of their least, halves over their limit, rooms a pool lacks.
int Broken(const TSchool& ASchool, const TCells& ACells);

}  // namespace CompleteWalk

#pragma once
// Checks of the lookahead matrix search written apart from it: a matrix built from plain tables, the
// witness a "feasible" verdict leaves, and an exhaustive search for small matrices. Shared by the
// tests and the benchmark.
#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "timetable/lookahead/lookahead_matrix.h"

namespace matrix_check {

struct TPlainMatrix {
  std::vector<int> rows, cols;         // requirements
  std::vector<std::vector<int>> caps;  // [row][column] capacities, before the lines' caps
};

// The search's matrix for the tables: every cell the lesser of its capacity and its lines' requirements.
inline TLookaheadMatrix Build(const TPlainMatrix& m, int cyclePeriods) {
  TLookaheadMatrix x;
  x.rowtotal = int(m.rows.size());
  x.colTotal = int(m.cols.size());
  x.cyclePeriods = cyclePeriods;
  x.Size(x.rowtotal, x.colTotal);
  for (int r = 1; r <= x.rowtotal; ++r) x.rowPeriods[std::size_t(r)] = m.rows[std::size_t(r - 1)];
  for (int c = 1; c <= x.colTotal; ++c) x.colPeriods[std::size_t(c)] = m.cols[std::size_t(c - 1)];
  for (int r = 1; r <= x.rowtotal; ++r)
    for (int c = 1; c <= x.colTotal; ++c) x.SetCell(r, c, m.caps[std::size_t(r - 1)][std::size_t(c - 1)]);
  x.aRow = std::accumulate(m.rows.begin(), m.rows.end(), 0);
  x.aCol = std::accumulate(m.cols.begin(), m.cols.end(), 0);
  return x;
}

// What is wrong with the placement a feasible verdict left in currentAlloc (empty when nothing): every
// cell within the capacity it was built with, no line above its requirement, the smaller side's lines
// exactly at theirs, and min(aRow, aCol) periods placed. In mode 6 the cell the search pre-placed (ZA
// periods at XA, YA) is part of the placement.
inline std::string WitnessFault(const TLookaheadMatrix& built, const TLookaheadMatrix& after, int mode = 1) {
  const int R = built.rowtotal, C = built.colTotal;
  long long placed = 0;
  std::vector<long long> rowSum(std::size_t(R + 1)), colSum(std::size_t(C + 1));
  for (int r = 1; r <= R; ++r)
    for (int c = 1; c <= C; ++c) {
      const int v = after.currentAlloc[std::size_t(r)][std::size_t(c)] +
                    (mode == 6 && built.ZA > 0 && r == built.XA && c == built.YA ? built.ZA : 0);
      if (v < 0 || v > built.maximum[std::size_t(r)][std::size_t(c)])
        return "cell " + std::to_string(r) + "," + std::to_string(c) + " holds " + std::to_string(v);
      rowSum[std::size_t(r)] += v;
      colSum[std::size_t(c)] += v;
      placed += v;
    }
  const bool rowsExact = built.aRow <= built.aCol, colsExact = built.aCol <= built.aRow;
  for (int r = 1; r <= R; ++r) {
    const long long need = built.rowPeriods[std::size_t(r)];
    if (rowSum[std::size_t(r)] > need || (rowsExact && rowSum[std::size_t(r)] != need))
      return "row " + std::to_string(r) + " places " + std::to_string(rowSum[std::size_t(r)]);
  }
  for (int c = 1; c <= C; ++c) {
    const long long need = built.colPeriods[std::size_t(c)];
    if (colSum[std::size_t(c)] > need || (colsExact && colSum[std::size_t(c)] != need))
      return "column " + std::to_string(c) + " places " + std::to_string(colSum[std::size_t(c)]);
  }
  if (placed != std::min(built.aRow, built.aCol)) return "placed " + std::to_string(placed);
  return {};
}

// Whether some placement within the capacities brings min(total rows, total columns) periods without a
// line going above its requirement: the search's meaning of feasible, by trying every placement.
inline bool BruteForceFeasible(const TPlainMatrix& m) {
  const int R = int(m.rows.size()), C = int(m.cols.size());
  const int target = std::min(std::accumulate(m.rows.begin(), m.rows.end(), 0), std::accumulate(m.cols.begin(), m.cols.end(), 0));
  std::vector<int> rowLeft = m.rows, colLeft = m.cols;
  std::function<bool(int, int)> place = [&](int cell, int placed) {
    if (placed == target) return true;
    if (cell == R * C) return false;
    const int r = cell / C, c = cell % C;
    const int most = std::min({m.caps[std::size_t(r)][std::size_t(c)], rowLeft[std::size_t(r)], colLeft[std::size_t(c)]});
    for (int v = most; v >= 0; --v) {
      rowLeft[std::size_t(r)] -= v;
      colLeft[std::size_t(c)] -= v;
      const bool ok = place(cell + 1, placed + v);
      rowLeft[std::size_t(r)] += v;
      colLeft[std::size_t(c)] += v;
      if (ok) return true;
    }
    return false;
  };
  return place(0, 0);
}

}  // namespace matrix_check

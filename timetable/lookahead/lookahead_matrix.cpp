#include "timetable/lookahead/lookahead_matrix.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/roll_class_td.h"

TLookaheadState TheLookahead;

namespace {

constexpr int kColumnFloor = 85;  // the column tables never hold fewer columns

void Grow(Array1DInteger& a, int n) {
  if (int(a.size()) < n + 2) a.resize(std::size_t(n + 2), 0);
}
void Grow(Array2DInteger& a, int n, int m) {
  if (int(a.size()) < n + 2) a.resize(std::size_t(n + 2));
  for (Array1DInteger& row : a) Grow(row, m);
}

constexpr int kNoCap = std::numeric_limits<int>::max();

// Whether one of the cells m[1..n] is above its column's cap or ARowCap.
bool AboveCaps(const int* __restrict m, const int* __restrict columnCaps, int ARowCap, int n) {
  bool above = false;
  for (int c = 1; c <= n; ++c) above |= (m[c] > columnCaps[c]) | (m[c] > ARowCap);
  return above;
}

// Lowers m[c] over columns [from, to) to ACap and, where AColumnCap, to the column's periods where
// those are not negative, taking what it lowers off the columns' available sums; answers the sum.
int LowerCells(int* __restrict m, const int* __restrict columnPeriods, int* __restrict available, bool AColumnCap,
               int ACap, int from, int to) {
  int taken = 0;
  for (int c = from; c < to; ++c) {
    const int column = AColumnCap && columnPeriods[c] >= 0 ? columnPeriods[c] : kNoCap;
    const int S = std::min(column, ACap);
    const int T = m[c] > S ? m[c] - S : 0;
    m[c] -= T;
    taken += T;
    available[c] -= T;
  }
  return taken;
}

// A row's cells 1 to n as the search starts: their capacities kept in orig, none placed, each column's
// bound raised to them; answers the row's largest cell and 0.
int StartRow(const int* __restrict m, int* __restrict orig, int* __restrict placed, int* __restrict columnBound, int n) {
  int most = 0;
  for (int c = 1; c <= n; ++c) {
    orig[c] = m[c];
    placed[c] = 0;
    most = std::max(most, m[c]);
    columnBound[c] = std::max(columnBound[c], m[c]);
  }
  return most;
}

// A search's working vectors. Their storage passes from one search to the next on the thread.
struct TSearchVectors {
  // The rows of maximum, origMaximum and currentAlloc, which keep their storage through the search.
  std::vector<int*> fMaximum, fOrigMaximum, fCurrentAlloc;
  std::vector<char> fRowMarked, fColumnMarked;
  std::vector<int> fMarkedRows, fMarkedColumns;
  // At least the largest cell of each line and 0. Cells fall everywhere but in GiveBack, so a bound
  // rises only there; hinum lowers a line's bound to its largest cell when it reads the whole line.
  std::vector<int> fRowBound, fColumnBound;
  std::vector<int> fColumnCap;  // each column's cap at the first takeOut, kNoCap where none
};
thread_local TSearchVectors tSpareVectors;

// The search's working routines over one matrix; M is the mode.
class TSearch : TSearchVectors {
public:
  TSearch(TLookaheadMatrix& AMatrix, int AMode) : x(AMatrix), M(AMode), P1(AMatrix.cyclePeriods + 1) {
    static_cast<TSearchVectors&>(*this) = std::move(tSpareVectors);
    fMarkedRows.clear();
    fMarkedColumns.clear();
  }
  ~TSearch() { tSpareVectors = std::move(static_cast<TSearchVectors&>(*this)); }
  TSearch(const TSearch&) = delete;
  TSearch& operator=(const TSearch&) = delete;
  bool Run();

private:
  int& mx(int r, int c) { return fMaximum[std::size_t(r)][c]; }
  int& om(int r, int c) { return fOrigMaximum[std::size_t(r)][c]; }
  int& ca(int r, int c) { return fCurrentAlloc[std::size_t(r)][c]; }
  int& rp(int r) { return x.rowPeriods[std::size_t(r)]; }
  int& cp(int c) { return x.colPeriods[std::size_t(c)]; }
  int& ra(int r) { return x.rowAvailable[std::size_t(r)]; }
  int& cv(int c) { return x.colAvailable[std::size_t(c)]; }
  void mm2(int c, int r, int d) {
    if (M == 6) x.theMinMatch2[std::size_t(c)][std::size_t(r)] += d;
  }
  // The cell has lost capacity to the caps since the search began.
  bool Lost(int r, int c) { return mx(r, c) + ca(r, c) < om(r, c); }
  void GiveBack(int r, int c) {
    ++mx(r, c);
    Raised(r, c);
    ++ra(r);
    ++cv(c);
    MarkRow(r);
  }
  void Reopen(int r, int c) {
    ++rp(r);
    ++cp(c);
    ++x.aRow;
    ++x.aCol;
    MarkRow(r);
    MarkColumn(c);
  }
  // Keeps the bounds of the cell's lines at or above it.
  void Raised(int r, int c) {
    fRowBound[std::size_t(r)] = std::max(fRowBound[std::size_t(r)], mx(r, c));
    fColumnBound[std::size_t(c)] = std::max(fColumnBound[std::size_t(c)], mx(r, c));
  }
  // Lines whose cells may stand above a cap of their crossing lines; takeOut caps only their cells and
  // those of its own row and column (every cell before its first call).
  [[gnu::always_inline]] void MarkRow(int r) {
    if (fEveryCell || r < 1 || r > x.rowtotal || fRowMarked[std::size_t(r)]) return;
    fRowMarked[std::size_t(r)] = 1;
    fMarkedRows.push_back(r);
  }
  [[gnu::always_inline]] void MarkColumn(int c) {
    if (fEveryCell || c < 1 || c > x.colTotal || fColumnMarked[std::size_t(c)]) return;
    fColumnMarked[std::size_t(c)] = 1;
    fMarkedColumns.push_back(c);
  }
  void takeOut(int NO, int ROW, int COL);
  bool canGetRow(int z);
  bool canGetCol(int z);
  bool hinum();
  bool canChangeCol(int theCol);
  bool canChangeRow(int theRow);
  bool canRetrieveCol(int theCol);
  bool canRetrieveRow(int theRow);
  bool canRetRow(int zeRow1, int zeRow2, int zeCol1, int zeCol2);
  bool canRetCol(int zeeCol1, int zeeCol2, int zeeRow1, int zeeRow2);
  // The smallest slack of the columns (rows) that cover their requirement and cross row (column) k.
  int LeastColSlack(int row);
  int LeastRowSlack(int col);
  void ColumnStep(int wCol, int scope);
  void RowStep(int wRow, int scope);

  TLookaheadMatrix& x;
  const int M;
  const int P1;
  bool fEveryCell = true;  // no cell capped yet
};

void TSearch::takeOut(int NO, int ROW, int COL) {
  mx(ROW, COL) -= NO;
  if (NO < 0) Raised(ROW, COL);
  rp(ROW) -= NO;
  cp(COL) -= NO;
  ra(ROW) -= NO;
  cv(COL) -= NO;
  x.aRow -= NO;
  x.aCol -= NO;
  // Every cell but (ROW, COL) capped by its column's periods left outside row ROW and by its row's
  // outside column COL, where those are not negative, as capping by each in turn. A cell within both
  // caps stays so until its value rises or a cap of its lines changes, which marks the line: only the
  // cells of marked lines and of row ROW and column COL are capped (at the first call, those and the
  // rows holding a cell above its caps).
  const int* columnPeriods = x.colPeriods.data();
  int* available = x.colAvailable.data();
  const int split = COL >= 1 && COL <= x.colTotal ? COL : x.colTotal + 1;
  auto lower = [columnPeriods, available](int* m, bool AColumnCap, int ACap, int from, int to) {
    return LowerCells(m, columnPeriods, available, AColumnCap, ACap, from, to);
  };
  auto rowCapOf = [&](int r) { return rp(r) >= 0 ? rp(r) : kNoCap; };
  // The same for the one cell of row r in column c, whose cap is AColumnCap.
  auto lowerCell = [&](int r, int c, int AColumnCap, int ACap) {
    int& m = fMaximum[std::size_t(r)][c];
    const int S = std::min(AColumnCap, ACap);
    if (m <= S) return;
    available[c] -= m - S;
    ra(r) -= m - S;
    m = S;
  };
  // Row ROW takes only its row's cap, column COL only its column's; the crossing cell keeps its value.
  auto wholeRow = [&](int r) {
    int* m = fMaximum[std::size_t(r)];
    const int rowCap = rowCapOf(r);
    const bool columnCap = r != ROW;
    int taken = lower(m, columnCap, rowCap, 1, split);
    if (split <= x.colTotal) {
      taken += lower(m, columnCap, rowCap, split + 1, x.colTotal + 1);
      if (columnCap) taken += lower(m, true, kNoCap, split, split + 1);
    }
    ra(r) -= taken;
  };
  if (fEveryCell) {
    // Capping changes only the cells above a cap of their lines: the rows holding one are capped whole.
    fRowMarked.assign(std::size_t(x.rowtotal + 1), 0);
    fColumnMarked.assign(std::size_t(x.colTotal + 1), 0);
    fEveryCell = false;
    fColumnCap.resize(std::size_t(x.colTotal + 1));
    for (int c = 1; c <= x.colTotal; ++c) fColumnCap[std::size_t(c)] = columnPeriods[c] >= 0 ? columnPeriods[c] : kNoCap;
    for (int r = 1; r <= x.rowtotal; ++r)
      if (r != ROW && AboveCaps(fMaximum[std::size_t(r)], fColumnCap.data(), rowCapOf(r), x.colTotal)) MarkRow(r);
  }
  MarkRow(ROW);
  if (split <= x.colTotal) MarkColumn(split);
  for (const int r : fMarkedRows) wholeRow(r);
  for (const int c : fMarkedColumns) {
    const int columnCap = columnPeriods[c] >= 0 ? columnPeriods[c] : kNoCap;
    const char* rowMarked = fRowMarked.data();
    for (int r = 1, rows = x.rowtotal; r <= rows; ++r)
      if (!rowMarked[r]) lowerCell(r, c, columnCap, c == split ? kNoCap : rowCapOf(r));
  }
  for (const int r : fMarkedRows) fRowMarked[std::size_t(r)] = 0;
  for (const int c : fMarkedColumns) fColumnMarked[std::size_t(c)] = 0;
  fMarkedRows.clear();
  fMarkedColumns.clear();
  // Row ROW kept out of its columns' caps, column COL out of its rows'.
  MarkRow(ROW);
  if (split <= x.colTotal) MarkColumn(split);
  mm2(COL, ROW, NO);
  ca(ROW, COL) += NO;
}

bool TSearch::canGetRow(int z) {
  for (int n = 1; n <= x.colTotal; ++n)
    if (mx(z, n) > rp(z) && cv(n) <= cp(n)) return false;
  return true;
}

bool TSearch::canGetCol(int z) {
  for (int n = 1; n <= x.rowtotal; ++n)
    if (mx(n, z) > cp(z) && ra(n) <= rp(n)) return false;
  return true;
}

bool TSearch::hinum() {
  // A cell above both 0 and its line's slack is placed down to that slack. A line whose bound is not
  // above its slack holds no such cell. Nothing changes before the one placement, which ends the look.
  const int R = x.rowtotal, C = x.colTotal;
  const int* colPeriods = x.colPeriods.data();
  const int* colAvailable = x.colAvailable.data();
  const int* rowPeriods = x.rowPeriods.data();
  const int* rowAvailable = x.rowAvailable.data();
  int* const* rows = fMaximum.data();
  int* columnBound = fColumnBound.data();
  int* rowBound = fRowBound.data();
  for (int j = 1; j <= C; ++j) {
    if (colPeriods[j] <= 0) continue;
    const int slack = colAvailable[j] - colPeriods[j];
    const int above = std::max(0, slack);
    if (columnBound[j] <= above) continue;
    int most = 0;
    for (int i = 1; i <= R; ++i) {
      const int v = rows[i][j];
      if (v > above) {
        takeOut(v - slack, i, j);
        return true;
      }
      most = std::max(most, v);
    }
    columnBound[j] = most;
  }
  for (int i = 1; i <= R; ++i) {
    if (rowPeriods[i] <= 0) continue;
    const int slack = rowAvailable[i] - rowPeriods[i];
    const int above = std::max(0, slack);
    if (rowBound[i] <= above) continue;
    const int* m = rows[i];
    int most = 0;
    for (int j = 1; j <= C; ++j) {
      if (m[j] > above) {
        takeOut(m[j] - slack, i, j);
        return true;
      }
      most = std::max(most, m[j]);
    }
    rowBound[i] = most;
  }
  return false;
}

bool TSearch::canChangeCol(int theCol) {
  for (int i = 1; i <= x.rowtotal; ++i) {
    if (!Lost(i, theCol)) continue;
    for (int m = 1; m <= x.colTotal; ++m) {
      if (m == theCol || ca(i, m) <= 0 || cp(m) >= cv(m)) continue;
      for (int k = 1; k <= x.rowtotal; ++k) {
        if (k == i || mx(k, m) <= 0 || rp(k) <= 1 || !canGetRow(k)) continue;
        --ca(i, m);
        GiveBack(i, theCol);
        Reopen(i, m);
        mm2(m, i, -1);
        takeOut(1, i, theCol);
        takeOut(1, k, m);
        return true;
      }
    }
  }
  return false;
}

bool TSearch::canChangeRow(int theRow) {
  for (int j = 1; j <= x.colTotal; ++j) {
    if (!Lost(theRow, j)) continue;
    for (int n = 1; n <= x.rowtotal; ++n) {
      if (n == theRow || ca(n, j) <= 0 || rp(n) >= ra(n)) continue;
      for (int l = 1; l <= x.colTotal; ++l) {
        if (l == j || mx(n, l) <= 0 || cp(l) <= 1 || !canGetCol(l)) continue;
        --ca(n, j);
        GiveBack(theRow, j);
        Reopen(n, j);
        mm2(j, n, -1);
        takeOut(1, theRow, j);
        takeOut(1, n, l);
        return true;
      }
    }
  }
  return false;
}

bool TSearch::canRetRow(int zeRow1, int zeRow2, int zeCol1, int zeCol2) {
  if (rp(zeRow1) + rp(zeRow2) > 0) return false;
  for (int zeCol = 1; zeCol <= x.colTotal; ++zeCol) {
    if (zeCol == zeCol1 || zeCol == zeCol2 || ca(zeRow1, zeCol) <= 0) continue;
    for (int zeRow = 1; zeRow <= x.rowtotal; ++zeRow) {
      if (rp(zeRow) <= 0 || !Lost(zeRow, zeCol)) continue;
      --ca(zeRow1, zeCol);
      mm2(zeCol, zeRow1, -1);
      GiveBack(zeRow, zeCol);
      Reopen(zeRow1, zeCol);
      takeOut(1, zeRow, zeCol);
      return true;
    }
  }
  return false;
}

bool TSearch::canRetCol(int zeeCol1, int zeeCol2, int zeeRow1, int zeeRow2) {
  if (cp(zeeCol1) + cp(zeeCol2) > 0) return false;
  for (int zeRow = 1; zeRow <= x.rowtotal; ++zeRow) {
    if (zeRow == zeeRow1 || zeRow == zeeRow2 || ca(zeRow, zeeCol1) <= 0) continue;
    for (int zeCol = 1; zeCol <= x.colTotal; ++zeCol) {
      if (cp(zeCol) <= 0 || !Lost(zeRow, zeCol)) continue;
      --ca(zeRow, zeeCol1);
      mm2(zeeCol1, zeRow, -1);
      GiveBack(zeRow, zeCol);
      Reopen(zeRow, zeeCol1);
      takeOut(1, zeRow, zeCol);
      return true;
    }
  }
  return false;
}

bool TSearch::canRetrieveCol(int theCol) {
  for (int j = 1; j <= x.rowtotal; ++j) {
    if (!Lost(j, theCol)) continue;
    for (int n = 1; n <= x.colTotal; ++n) {
      if (n == theCol || ca(j, n) <= 0 || cp(n) != 0) continue;
      for (int l = 1; l <= x.rowtotal; ++l) {
        if (l == j || !Lost(l, n)) continue;
        if (rp(l) <= 0 && !canRetRow(l, j, theCol, n)) continue;
        --ca(j, n);
        mm2(n, j, -1);
        GiveBack(j, theCol);
        GiveBack(l, n);
        Reopen(j, n);
        takeOut(1, j, theCol);
        takeOut(1, l, n);
        return true;
      }
    }
  }
  return false;
}

bool TSearch::canRetrieveRow(int theRow) {
  for (int j = 1; j <= x.colTotal; ++j) {
    if (!Lost(theRow, j)) continue;
    for (int n = 1; n <= x.rowtotal; ++n) {
      if (n == theRow || ca(n, j) <= 0 || rp(n) != 0) continue;
      for (int l = 1; l <= x.colTotal; ++l) {
        if (l == j || !Lost(n, l)) continue;
        if (cp(l) <= 0 && !canRetCol(l, j, theRow, n)) continue;
        --ca(n, j);
        mm2(j, n, -1);
        GiveBack(theRow, j);
        GiveBack(n, l);
        Reopen(n, j);
        takeOut(1, theRow, j);
        takeOut(1, n, l);
        return true;
      }
    }
  }
  return false;
}

int TSearch::LeastColSlack(int row) {
  int least = P1;
  const int* m = fMaximum[std::size_t(row)];
  for (int c = 1; c <= x.colTotal && least > 0; ++c)
    if (m[c] > 0 && cv(c) >= cp(c)) least = std::min(least, cv(c) - cp(c));
  return least;
}

int TSearch::LeastRowSlack(int col) {
  int least = P1;
  for (int r = 1; r <= x.rowtotal && least > 0; ++r)
    if (mx(r, col) > 0 && ra(r) >= rp(r)) least = std::min(least, ra(r) - rp(r));
  return least;
}

void TSearch::ColumnStep(int wCol, int scope) {
  int best = 0, bestSlack = P1, amount = 0, first = 0;
  for (int i = 1; i <= x.rowtotal; ++i) {
    if (mx(i, wCol) <= 0) continue;
    if (mx(i, wCol) > scope) {
      takeOut(mx(i, wCol) - scope, i, wCol);
      return;
    }
    if (first == 0) first = i;
    const int n = ra(i) - rp(i);
    if (!(n < bestSlack || (n == bestSlack && (best == 0 || rp(i) > rp(best))))) continue;
    best = i;
    bestSlack = n;
    int t = P1;
    for (int c = 1; c <= x.colTotal && t > 0; ++c)
      if (c != wCol && mx(i, c) > 0) t = std::min(t, std::max(0, rp(i) - mx(i, c)));
    amount = mx(i, wCol);
    if (t >= 1 && t <= amount) amount = t;
  }
  if (M != 5 && hinum()) return;
  // Every crossing row with a slack above the start value: the first of them takes the step, where the
  // pass would otherwise place nothing and repeat for ever.
  if (best == 0 && first > 0) {
    best = first;
    amount = mx(first, wCol);
  }
  if (best > 0) takeOut(amount, best, wCol);
}

void TSearch::RowStep(int wRow, int scope) {
  int best = 0, bestSlack = P1, amount = 0, first = 0;
  for (int j = 1; j <= x.colTotal; ++j) {
    if (mx(wRow, j) <= 0) continue;
    if (mx(wRow, j) > scope) {
      takeOut(mx(wRow, j) - scope, wRow, j);
      return;
    }
    if (first == 0) first = j;
    const int n = cv(j) - cp(j);
    if (!(n < bestSlack || (n == bestSlack && (best == 0 || cp(j) > cp(best))))) continue;
    best = j;
    bestSlack = n;
    int t = P1;
    for (int r = 1; r <= x.rowtotal && t > 0; ++r)
      if (r != wRow && mx(r, j) > 0) t = std::min(t, std::max(0, cp(j) - mx(r, j)));
    amount = mx(wRow, j);
    if (t >= 1 && t <= amount) amount = t;
  }
  if (M != 5 && hinum()) return;
  if (best == 0 && first > 0) {
    best = first;
    amount = mx(wRow, first);
  }
  if (best > 0) takeOut(amount, wRow, best);
}

bool TSearch::Run() {
  const auto rowsOf = [this](Array2DInteger& ATable, std::vector<int*>& ARows) {
    ARows.assign(std::size_t(x.rowtotal + 1), nullptr);
    for (int r = 1; r <= x.rowtotal; ++r) ARows[std::size_t(r)] = ATable[std::size_t(r)].data();
  };
  rowsOf(x.maximum, fMaximum);
  rowsOf(x.origMaximum, fOrigMaximum);
  rowsOf(x.currentAlloc, fCurrentAlloc);
  fRowBound.assign(std::size_t(x.rowtotal + 1), 0);
  fColumnBound.assign(std::size_t(x.colTotal + 1), 0);
  if (M == 6 && x.ZA > 0) takeOut(x.ZA, x.XA, x.YA);
  for (int r = 1, R = x.rowtotal; r <= R; ++r)
    fRowBound[std::size_t(r)] = StartRow(fMaximum[std::size_t(r)], fOrigMaximum[std::size_t(r)],
                                         fCurrentAlloc[std::size_t(r)], fColumnBound.data(), x.colTotal);
  x.passes = 0;
  // Every pass places at least one period; a pass that places none (or more passes than periods) ends
  // the search as infeasible rather than repeating.
  const long long limit = 2LL * (std::max(x.aRow, 0) + std::max(x.aCol, 0)) + 2;
  while (static_cast<long long>(x.aRow) * x.aCol > 0) {
    if (++x.passes > limit) return true;
    const long long before = static_cast<long long>(x.aRow) + x.aCol;
    int scope = P1, wRow = 0, wCol = 0;
    // The least crossing slack of wRow (wCol), once asked; -1 before. Slacks are not negative, so no tie
    // displaces a line whose least is 0.
    int wRowSlack = -1, wColSlack = -1;
    bool repaired = false;
    // The lines' tables keep their storage through the search.
    const int* rowPeriods = x.rowPeriods.data();
    const int* rowAvailable = x.rowAvailable.data();
    const int* colPeriods = x.colPeriods.data();
    const int* colAvailable = x.colAvailable.data();
    for (int i = 1, R = x.rowtotal; i <= R && !repaired; ++i) {
      if (rowPeriods[i] <= 0) continue;
      if (rowPeriods[i] > rowAvailable[i]) {
        if (!canChangeRow(i) && !canRetrieveRow(i)) return true;
        repaired = true;
      } else if (const int d = rowAvailable[i] - rowPeriods[i]; d < scope) {
        scope = d;
        wRow = i;
        wRowSlack = -1;
      } else if (d == scope && wRow > 0 && wRowSlack != 0) {
        if (wRowSlack < 0) wRowSlack = LeastColSlack(wRow);
        if (const int least = LeastColSlack(i); least < wRowSlack) {
          wRow = i;
          wRowSlack = least;
        }
      }
    }
    for (int j = 1, C = x.colTotal; j <= C && !repaired; ++j) {
      if (colPeriods[j] <= 0) continue;
      if (colPeriods[j] > colAvailable[j]) {
        if (!canChangeCol(j) && !canRetrieveCol(j)) return true;
        repaired = true;
      } else if (const int d = colAvailable[j] - colPeriods[j]; d < scope) {
        scope = d;
        wCol = j;
        wColSlack = -1;
      } else if (d == scope && wCol > 0 && wColSlack != 0) {
        if (wColSlack < 0) wColSlack = LeastRowSlack(wCol);
        if (const int least = LeastRowSlack(j); least < wColSlack) {
          wCol = j;
          wColSlack = least;
        }
      }
    }
    if (repaired) continue;
    if (wCol > 0) {
      ColumnStep(wCol, scope);
    } else {
      if (wRow == 0)
        for (int i = 1; i <= x.rowtotal && wRow == 0; ++i)
          if (rp(i) > 0) wRow = i;
      if (wRow == 0) return true;  // totals open with no line left to place them
      RowStep(wRow, scope);
    }
    if (static_cast<long long>(x.aRow) + x.aCol >= before) return true;
  }
  return false;
}

}  // namespace

void TLookaheadMatrix::Size(int ARows, int ACols) {
  // Tables only grow here: where every one is long enough already there is nothing to do.
  if (ARows <= sizedRows && ACols <= sizedCols && ACols <= shortestRow && ARows <= shortestColumn) return;
  Grow(rowPeriods, ARows);
  Grow(rowAvailable, ARows);
  Grow(colPeriods, ACols);
  Grow(colAvailable, ACols);
  Grow(maximum, ARows, ACols);
  Grow(origMaximum, ARows, ACols);
  Grow(currentAlloc, ARows, ACols);
  Grow(theMinMatch2, ACols, ARows);
  // Every row now reaches the columns asked for, but rows added just now reach no further.
  shortestRow = ARows > sizedRows ? std::min(std::max(shortestRow, ACols), std::max(ACols, -2)) : std::max(shortestRow, ACols);
  shortestColumn =
      ACols > sizedCols ? std::min(std::max(shortestColumn, ARows), std::max(ARows, -2)) : std::max(shortestColumn, ARows);
  sizedRows = std::max(sizedRows, ARows);
  sizedCols = std::max(sizedCols, ACols);
}

void TLookaheadMatrix::SetCell(int ARow, int ACol, int ALimit) {
  int s = std::min(rowPeriods[std::size_t(ARow)], colPeriods[std::size_t(ACol)]);
  if (ALimit >= 0) s = std::min(s, ALimit);
  maximum[std::size_t(ARow)][std::size_t(ACol)] = s;
  rowAvailable[std::size_t(ARow)] += s;
  colAvailable[std::size_t(ACol)] += s;
}

bool SearchMatrix(TLookaheadMatrix& AMatrix, int AMode) { return TSearch(AMatrix, AMode).Run(); }

void LookaheadTestUnit::testing(int oneToSeven, int theNum, int num2) {
  bool infeasible = false;
  if (TheLookahead.SearchWatch) {
    const TLookaheadMatrix built = TheLookahead.LookaheadMatrix;
    infeasible = SearchMatrix(TheLookahead.LookaheadMatrix, oneToSeven);
    TheLookahead.SearchWatch(built, TheLookahead.LookaheadMatrix, oneToSeven, infeasible);
  } else {
    infeasible = SearchMatrix(TheLookahead.LookaheadMatrix, oneToSeven);
  }
  if (!infeasible) return;
  if (oneToSeven == 5) {
    if (theNum >= 0) {
      if (int(TheLookahead.oneOrder.size()) <= theNum) TheLookahead.oneOrder.resize(std::size_t(theNum + 2), false);
      TheLookahead.oneOrder[std::size_t(theNum)] = true;
    }
  } else if (theNum >= 0 && num2 >= 0) {
    if (int(TheLookahead.order.size()) <= theNum) TheLookahead.order.resize(std::size_t(theNum + 2));
    Array1DBoolean& row = TheLookahead.order[std::size_t(theNum)];
    if (int(row.size()) <= num2) row.resize(std::size_t(num2 + 2), false);
    row[std::size_t(num2)] = true;
  }
}

void setUpTestArrays() {
  const int rollClasses = RollClassTDList ? RollClassTDList->Count() : 0;
  TheLookahead.order = Array2DBooleanSetLength(std::move(TheLookahead.order), rollClasses, std::max(rollClasses, 2));
  const int periods = NoPeriodsTD();
  const int columns = std::max(NoGroupsTD() + NoMeetingsTD(), kColumnFloor);
  TheLookahead.LookaheadMatrix.cyclePeriods = periods;
  TheLookahead.LookaheadMatrix.Size(periods, columns);
}

void setMaxMatrix(int rowCell, int colCell) {
  int limit = -1;
  if (TheLookahead.MatrixMode == 6) limit = std::max(0, TableEntry(TheMatching.TheMaxMatch, colCell, rowCell, -1));
  TheLookahead.LookaheadMatrix.SetCell(rowCell, colCell, limit);
}

void setUpMatrix(int IndexNo, TRollClassTD* ARollClass1, TRollClassTD* ARollClass2) {
  TLookaheadMatrix& x = TheLookahead.LookaheadMatrix;
  x.Size(x.rowtotal + 1, x.colTotal + 1);
  x.aRow = TheMatching.CountRows;
  x.aCol = TheMatching.CountCols;
  for (int c = 1; c <= x.colTotal; ++c) {
    x.colAvailable[std::size_t(c)] = 0;
    x.colPeriods[std::size_t(c)] = At(TheMatching.ColPeriod, c);
  }
  for (int r = 1; r <= x.rowtotal; ++r) {
    x.rowAvailable[std::size_t(r)] = 0;
    x.rowPeriods[std::size_t(r)] = At(TheMatching.RowPeriod, r);
  }
  const int blocks2 = ARollClass2 ? BlocksOfRollClass(ARollClass2) : x.rowtotal;
  const int indexCol = IndexNo > 0 && blocks2 > 0 ? (IndexNo - 1) / blocks2 + 1 : 0;
  const int indexRow = IndexNo > 0 && blocks2 > 0 ? (IndexNo - 1) % blocks2 + 1 : 0;
  for (int c = 1; c <= x.colTotal; ++c)
    for (int r = 1; r <= x.rowtotal; ++r) {
      if (TableEntry(TheMatch, c, r) >= 0 || TheLookahead.MatrixMode == 6 ||
          (TheLookahead.MatrixMode == 1 && c == indexCol && r == indexRow))
        setMaxMatrix(r, c);
      else
        x.maximum[std::size_t(r)][std::size_t(c)] = 0;
    }
  const int rc1 = ARollClass1 ? ARollClass1->GetOrderNo() : 0, rc2 = ARollClass2 ? ARollClass2->GetOrderNo() : 0;
  if (rc1 < int(TheLookahead.order.size()) && rc2 < int(TheLookahead.order[std::size_t(rc1)].size()))
    TheLookahead.order[std::size_t(rc1)][std::size_t(rc2)] = false;
}

void fillSlackRow(TRollClassTD* ARollClass, int AColumns) {
  const int periods = NoPeriodsTD();
  if (!ARollClass || ARollClass->GetPeriods() >= periods) return;
  TLookaheadMatrix& x = TheLookahead.LookaheadMatrix;
  const int row = ++x.rowtotal;
  x.Size(row, std::max(AColumns, x.colTotal));
  const int free = periods - ARollClass->GetPeriods();
  x.rowPeriods[std::size_t(row)] = free;
  x.rowAvailable[std::size_t(row)] = 0;
  x.aRow += free;
  for (int c = 1; c <= AColumns; ++c) setMaxMatrix(row, c);
}

void fillSlackCol(TRollClassTD* ARollClass, int ARows) {
  const int periods = NoPeriodsTD();
  if (!ARollClass || ARollClass->GetPeriods() >= periods) return;
  TLookaheadMatrix& x = TheLookahead.LookaheadMatrix;
  const int col = ++x.colTotal;
  x.Size(std::max(ARows, x.rowtotal), col);
  const int free = periods - ARollClass->GetPeriods();
  x.colPeriods[std::size_t(col)] = free;
  x.colAvailable[std::size_t(col)] = 0;
  x.aCol += free;
  for (int r = 1; r <= ARows; ++r) setMaxMatrix(r, col);
}

void addEdges(TRollClassTD* ARollClass1, TRollClassTD* ARollClass2) {
  if (!ARollClass1 || !ARollClass2) return;
  const int periods = NoPeriodsTD();
  fillSlackRow(ARollClass2, BlocksOfRollClass(ARollClass1));
  fillSlackCol(ARollClass1, BlocksOfRollClass(ARollClass2));
  if (ARollClass1->GetPeriods() < periods && ARollClass2->GetPeriods() < periods)
    setMaxMatrix(TheLookahead.LookaheadMatrix.rowtotal, TheLookahead.LookaheadMatrix.colTotal);
}

// The matching tests between roll classes, on the lookahead's matrix.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/messages.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/roll_class_td.h"

using LookaheadTestUnit::testing;

namespace {

int OrderNo(const TRollClassTD* ARollClass) { return ARollClass ? ARollClass->GetOrderNo() : 0; }

bool Flag(int a, int b) {
  return a >= 0 && a < int(TheLookahead.order.size()) && b >= 0 && b < int(TheLookahead.order[std::size_t(a)].size()) &&
      TheLookahead.order[std::size_t(a)][std::size_t(b)];
}
void SetFlag(int a, int b, bool value) {
  if (int(TheLookahead.order.size()) <= a) TheLookahead.order.resize(std::size_t(a + 2));
  Array1DBoolean& row = TheLookahead.order[std::size_t(a)];
  if (int(row.size()) <= b) row.resize(std::size_t(b + 2), false);
  row[std::size_t(b)] = value;
}

int GroupPeriods(int g) { return g >= 0 && std::size_t(g) < TheSchool.PeriodsForGrp.size() ? TheSchool.PeriodsForGrp[std::size_t(g)] : 0; }
// Group 0 stands for a roll class's free periods, which clash with nothing.
bool Clash(int g1, int g2) {
  if (g1 <= 0 || g2 <= 0) return false;
  return SchoolFacts::Clash(TableEntry(ArrayGroupClash, g1, g2, 4)) || UpToThreeGroupsPassingRURLimit(g1, g2, 0);
}
// The next cell after k (of ACells) whose code is -1 or -3; 0 past the last.
template <class Code> int NextForbidden(int k, int ACells, Code&& code) {
  for (++k; k <= ACells; ++k)
    if (const int v = code(k); v == -1 || v == -3) return k;
  return 0;
}

int PairTest(TRollClassTD* RC1, TRollClassTD* RC2) {
  TLookaheadMatrix& x = TheLookahead.LookaheadMatrix;
  const int rc1 = OrderNo(RC1), rc2 = OrderNo(RC2);
  const int blocks1 = BlocksOfRollClass(RC1), blocks2 = BlocksOfRollClass(RC2);
  const int cells = blocks1 * blocks2;
  auto cell = [&](int i) -> int& { return TheMatch[std::size_t((i - 1) / blocks2 + 1)][std::size_t((i - 1) % blocks2 + 1)]; };
  int result = 0;
  for (int i = 0;;) {
    x.colTotal = blocks1;
    x.rowtotal = blocks2;
    setUpMatrix(i, RC1, RC2);
    addEdges(RC1, RC2);
    testing(1, rc1, rc2);
    const bool feasible = !Flag(rc1, rc2);
    if (i == 0 && feasible) {
      result = 1;
      break;
    }
    if (i > 0 && feasible) --cell(i);  // that forbidden pair alone stops the match
    i = blocks2 > 0 ? NextForbidden(i, cells, cell) : 0;
    if (i == 0) break;
  }
  TheMatching.CanMatch = result == 1;
  for (int c = 1; c <= blocks1; ++c)
    for (int r = 1; r <= blocks2; ++r)
      if (TheMatching.TheMinMatch[std::size_t(c)][std::size_t(r)] == 0 && TheMatch[std::size_t(c)][std::size_t(r)] <= 0)
        TheMatching.TheMaxMatch[std::size_t(c)][std::size_t(r)] = std::min(At(TheMatching.ColPeriod, c), At(TheMatching.RowPeriod, r));
  // The free periods of each roll class as a slack column and row of the matching.
  const int periods = NoPeriodsTD();
  const int m = RC1 ? periods - RC1->GetPeriods() : 0, k = RC2 ? periods - RC2->GetPeriods() : 0;
  const int lastCol = blocks1 + (m > 0 ? 1 : 0), lastRow = blocks2 + (k > 0 ? 1 : 0);
  TheMatch = Array2DIntegerSetLength(std::move(TheMatch), std::max(lastCol, TheMatching.ColTotalOrig), std::max(lastRow, TheMatching.RowTotalOrig));
  TheMatching.TheMinMatch = Array2DIntegerSetLength(std::move(TheMatching.TheMinMatch), std::max(lastCol, TheMatching.ColTotalOrig), std::max(lastRow, TheMatching.RowTotalOrig));
  TheMatching.TheMaxMatch = Array2DIntegerSetLength(std::move(TheMatching.TheMaxMatch), std::max(lastCol, TheMatching.ColTotalOrig), std::max(lastRow, TheMatching.RowTotalOrig));
  TheMatching.ColPeriod = Array1DIntegerSetLength(std::move(TheMatching.ColPeriod), std::max(lastCol, TheMatching.ColTotalOrig));
  TheMatching.RowPeriod = Array1DIntegerSetLength(std::move(TheMatching.RowPeriod), std::max(lastRow, TheMatching.RowTotalOrig));
  if (m > 0) {
    TheMatching.ColPeriod[std::size_t(lastCol)] = m;
    TheMatching.CountCols += m;
    for (int r = 1; r <= blocks2; ++r) {
      TheMatching.TheMaxMatch[std::size_t(lastCol)][std::size_t(r)] = m;
      TheMatching.TheMinMatch[std::size_t(lastCol)][std::size_t(r)] = 0;
    }
  }
  if (k > 0) {
    TheMatching.RowPeriod[std::size_t(lastRow)] = k;
    TheMatching.CountRows += k;
    for (int c = 1; c <= lastCol; ++c) {
      TheMatching.TheMaxMatch[std::size_t(c)][std::size_t(lastRow)] = k;
      TheMatching.TheMinMatch[std::size_t(c)][std::size_t(lastRow)] = 0;
    }
  }
  if (std::max(m, k) > 0) TheMatching.TheMaxMatch[std::size_t(lastCol)][std::size_t(lastRow)] = std::max(m, k);
  x.colTotal = lastCol;
  x.rowtotal = lastRow;
  return result;
}

// The third roll class against the matched pairs of the two matrix roll classes: the pairs are the
// columns, the third roll class's blocks and its free periods the rows.
int ThirdRollClassTest() {
  TLookaheadMatrix& x = TheLookahead.LookaheadMatrix;
  TRollClassTD* third = RollClass3Matrix;
  const int rc3 = OrderNo(third);
  const int blocks3 = BlocksOfRollClass(third);
  // The matched pairs of blocks, as the third-roll-class list numbers them.
  int pairs = 0;
  const int blocks1 = BlocksOfRollClass(RollClass1Matrix), blocks2 = BlocksOfRollClass(RollClass2Matrix);
  for (int c = 1; c <= blocks1; ++c)
    for (int r = 1; r <= blocks2; ++r)
      if (TableEntry(TheMatch, c, r) > 0) ++pairs;
  pairs = std::max(0, std::min({pairs, int(TheMatching.Col2Period.size()) - 2, int(TheMatching.theMatch2.size()) - 2}));
  const int cells = pairs * blocks3;
  auto code = [&](int k) -> int& {
    return TheMatching.theMatch2[std::size_t((k - 1) % pairs + 1)][std::size_t((k - 1) / pairs + 1)];
  };
  for (int k = 0;;) {
    x.colTotal = pairs;
    x.rowtotal = blocks3;
    x.Size(blocks3 + 1, pairs + 1);
    x.aCol = 0;
    x.aRow = 0;
    for (int c = 1; c <= pairs; ++c) {
      x.colPeriods[std::size_t(c)] = At(TheMatching.Col2Period, c);
      x.colAvailable[std::size_t(c)] = 0;
      x.aCol += At(TheMatching.Col2Period, c);
    }
    for (int r = 1; r <= blocks3; ++r) {
      x.rowPeriods[std::size_t(r)] = At(TheMatching.Row2Period, r);
      x.rowAvailable[std::size_t(r)] = 0;
      x.aRow += At(TheMatching.Row2Period, r);
    }
    for (int c = 1; c <= pairs; ++c)
      for (int r = 1; r <= blocks3; ++r) {
        const int cellNo = (r - 1) * pairs + c;
        if (TableEntry(TheMatching.theMatch2, c, r) >= 0 || cellNo == k)
          setMaxMatrix(r, c);
        else
          x.maximum[std::size_t(r)][std::size_t(c)] = 0;
      }
    SetFlag(rc3, 2, false);
    fillSlackRow(third, pairs);
    // The periods of the cycle outside the matched pairs take any block or free period of the third
    // roll class: with them both sides hold every period, and only the pairs' periods are constrained.
    if (const int other = NoPeriodsTD() - x.aCol; other > 0) {
      const int col = ++x.colTotal;
      x.Size(x.rowtotal, col);
      x.colPeriods[std::size_t(col)] = other;
      x.colAvailable[std::size_t(col)] = 0;
      x.aCol += other;
      for (int r = 1; r <= x.rowtotal; ++r) setMaxMatrix(r, col);
    }
    testing(2, rc3, 2);
    const bool feasible = !Flag(rc3, 2);
    if (k == 0 && feasible) return 1;
    if (k > 0 && feasible) --code(k);
    k = pairs > 0 ? NextForbidden(k, cells, code) : 0;
    if (k == 0) return 0;
  }
}

// The matched pairs of the matrix roll classes against every other roll class, with the message.
void TestWithThree(TRollClassTD* RC1, TRollClassTD* RC2) {
  TLookaheadMatrix& x = TheLookahead.LookaheadMatrix;
  int CountNo = 0;
  for (int c = 1; c <= TheMatching.ColTotalOrig; ++c)
    for (int r = 1; r <= TheMatching.RowTotalOrig; ++r) CountNo += std::max(0, TableEntry(TheMatch, c, r));
  QStringList failed;
  bool longer = false;
  const int blocks1 = BlocksOfRollClass(RC1), blocks2 = BlocksOfRollClass(RC2);
  if (RollClassTDList)
    for (TRollClassTD* C : RollClassTDList->Records()) {
      if (C == RC1 || C == RC2) continue;
      const int blocksC = BlocksOfRollClass(C);
      x.aRow = CountNo;
      x.colTotal = blocksC;
      x.aCol = C->GetPeriods();
      SetFlag(C->GetOrderNo(), 2, false);
      x.Size(std::max(x.rowtotal, 1), blocksC + 1);
      for (int j = 1; j <= blocksC; ++j) {
        x.colPeriods[std::size_t(j)] = GroupPeriods(GroupOfBlock(C, j));
        x.colAvailable[std::size_t(j)] = 0;
      }
      int k = 0;
      for (int c = 1; c <= TheMatching.ColTotalOrig; ++c)
        for (int r = 1; r <= TheMatching.RowTotalOrig; ++r) {
          const int v = TableEntry(TheMatch, c, r);
          if (v <= 0) continue;
          ++k;
          x.Size(k + 1, blocksC + 1);
          x.rowPeriods[std::size_t(k)] = v;
          x.rowAvailable[std::size_t(k)] = 0;
          x.XA = c <= blocks1 ? GroupOfBlock(RC1, c) : 0;  // 0: a free period of the roll class
          x.YA = r <= blocks2 ? GroupOfBlock(RC2, r) : 0;
          for (int j = 1; j <= blocksC; ++j) {
            x.ZA = GroupOfBlock(C, j);
            if (x.ZA == x.XA || x.ZA == x.YA) {
              x.maximum[std::size_t(k)][std::size_t(j)] = 0;
              x.aRow -= x.rowPeriods[std::size_t(k)];
              x.aCol -= x.colPeriods[std::size_t(j)];
              x.rowPeriods[std::size_t(k)] = 0;
              x.colPeriods[std::size_t(j)] = 0;
            } else if (Clash(x.XA, x.ZA) || Clash(x.YA, x.ZA)) {
              x.maximum[std::size_t(k)][std::size_t(j)] = 0;
            } else {
              setMaxMatrix(k, j);
            }
          }
        }
      x.ZA = 0;
      x.rowtotal = k;
      fillSlackCol(C, k);
      testing(4, C->GetOrderNo(), 2);
      if (Flag(C->GetOrderNo(), 2)) {
        failed << "  " + QString::number(failed.size() + 1) + ". " + C->GetCode();
        if (RC1 && RC2 && (C->GetPeriods() > RC1->GetPeriods() || C->GetPeriods() > RC2->GetPeriods())) longer = true;
      }
    }
  const QString pair = TBaseName::CodeOf(RC1) + " and " + TBaseName::CodeOf(RC2);
  QString text = "Matched groups from the Roll Classes " + pair;
  if (failed.isEmpty()) {
    text += " can be matched with groups from every other Roll Class";
  } else {
    text += " cannot be matched with groups from these Roll Classes\r\r" + failed.join(QString());
    if (longer)
      text += ".\r\rThis could be because " + pair +
              " could not be matched for as many periods as these other roll classes were to be held for.";
  }
  ShowInfo(text);
}

// Copies into x the part of the matrix a probe and its search can change: rows and columns 0 to R + 1 and
// C + 1 of the tables and line totals, and the counters. Both are sized for R rows and C columns.
void CopyWindow(TLookaheadMatrix& x, const TLookaheadMatrix& saved, int R, int C) {
  auto rows = [](Array2DInteger& to, const Array2DInteger& from, int n, int m) {
    for (int i = 0; i <= n + 1; ++i)
      std::copy_n(from[std::size_t(i)].begin(), m + 2, to[std::size_t(i)].begin());
  };
  rows(x.maximum, saved.maximum, R, C);
  rows(x.origMaximum, saved.origMaximum, R, C);
  rows(x.currentAlloc, saved.currentAlloc, R, C);
  rows(x.theMinMatch2, saved.theMinMatch2, C, R);
  std::copy_n(saved.rowPeriods.begin(), R + 2, x.rowPeriods.begin());
  std::copy_n(saved.rowAvailable.begin(), R + 2, x.rowAvailable.begin());
  std::copy_n(saved.colPeriods.begin(), C + 2, x.colPeriods.begin());
  std::copy_n(saved.colAvailable.begin(), C + 2, x.colAvailable.begin());
  x.rowtotal = saved.rowtotal;
  x.colTotal = saved.colTotal;
  x.aRow = saved.aRow;
  x.aCol = saved.aCol;
  x.ZA = saved.ZA;
  x.XA = saved.XA;
  x.YA = saved.YA;
  x.cyclePeriods = saved.cyclePeriods;
  x.passes = saved.passes;
}

// The narrowing of every cell's bounds: each open bound is probed with the search, moved inward while
// it is infeasible, and the bounds end as the extremes of the placements found.
int LastChanceSearch(const TRunStop* AStop) {
  TLookaheadMatrix& x = TheLookahead.LookaheadMatrix;
  int result = 0;
  x.colTotal = TheMatching.ColTotalOrig;
  x.rowtotal = TheMatching.RowTotalOrig;
  setUpMatrix(0, nullptr, nullptr);
  const int C = x.colTotal, R = x.rowtotal;
  x.Size(R, C);
  Array2DInteger bestMax = Array2DIntegerSetLength({}, C, R), bestMin = bestMax;
  for (auto* table : {&bestMax, &bestMin})
    for (Array1DInteger& column : *table) std::fill(column.begin(), column.end(), -1);
  // A probe changes the matrix only inside rows R + 1 and columns C + 1 (the search reads no further), so
  // only that window is kept to put back: the shared matrix is sized for the whole school. The copy's
  // storage is kept from one search to the next on the thread.
  thread_local TLookaheadMatrix saved;
  saved.Size(R, C);
  CopyWindow(saved, x, R, C);
  auto restore = [&] { CopyWindow(x, saved, R, C); };
  // [c * (R + 1) + r]: the cell has bounds to narrow. Its lower bound only rises, so this holds throughout.
  std::vector<char> open(std::size_t(C + 1) * std::size_t(R + 1), 0);
  auto openAt = [&](int c, int r) -> char& { return open[std::size_t(c) * std::size_t(R + 1) + std::size_t(r)]; };
  for (int c = 1; c <= C; ++c)
    for (int r = 1; r <= R; ++r) openAt(c, r) = TableEntry(TheMatching.TheMinMatch, c, r, -1) >= 0;
  auto isOpen = [&](int c, int r) { return openAt(c, r) != 0; };
  auto minAt = [](int c, int r) -> int& { return TheMatching.TheMinMatch[std::size_t(c)][std::size_t(r)]; };
  auto maxAt = [](int c, int r) -> int& { return TheMatching.TheMaxMatch[std::size_t(c)][std::size_t(r)]; };
  auto probe = [&](int YA, int XA, int ZA) {
    x.ZA = ZA;
    x.XA = XA;
    x.YA = YA;
    if (ZA == 0) {
      x.maximum[std::size_t(XA)][std::size_t(YA)] = 0;
      x.rowAvailable[std::size_t(XA)] = 0;
      for (int c = 1; c <= C; ++c) x.rowAvailable[std::size_t(XA)] += x.maximum[std::size_t(XA)][std::size_t(c)];
      x.colAvailable[std::size_t(YA)] = 0;
      for (int r = 1; r <= R; ++r) x.colAvailable[std::size_t(YA)] += x.maximum[std::size_t(r)][std::size_t(YA)];
    }
    SetFlag(0, 0, false);
    for (int c = 0; c <= C + 1; ++c) std::fill_n(x.theMinMatch2[std::size_t(c)].begin(), R + 2, 0);
    // A count above the cell's capacity cannot be placed at all.
    if (ZA > x.maximum[std::size_t(XA)][std::size_t(YA)])
      SetFlag(0, 0, true);
    else
      testing(6, 0, 0);
    return !Flag(0, 0);
  };
  for (int YA = 1; YA <= C; ++YA)
    for (int XA = 1; XA <= R; ++XA) {
      if (!isOpen(YA, XA)) continue;
      if (AStop && AStop->Now()) return result;
      bool cellDone = false;
      for (int k = 1; k <= 2 && !cellDone; ++k)
        for (;;) {
          if (maxAt(YA, XA) <= minAt(YA, XA)) break;
          if (k == 1 && maxAt(YA, XA) <= bestMax[std::size_t(YA)][std::size_t(XA)]) break;
          if (k == 2 && !(minAt(YA, XA) < bestMin[std::size_t(YA)][std::size_t(XA)] && bestMin[std::size_t(YA)][std::size_t(XA)] > -1))
            break;
          const int ZA = k == 1 ? maxAt(YA, XA) : minAt(YA, XA);
          const bool feasible = probe(YA, XA, ZA);
          if (feasible)
            for (int c = 1; c <= C; ++c) {
              const int* placedAt = x.theMinMatch2[std::size_t(c)].data();
              int* most = bestMax[std::size_t(c)].data();
              int* least = bestMin[std::size_t(c)].data();
              for (int r = 1; r <= R; ++r) {
                if (!isOpen(c, r)) continue;
                const int placed = placedAt[r];
                most[r] = std::max(most[r], placed);
                if (least[r] == -1 || placed < least[r]) least[r] = placed;
              }
            }
          restore();
          if (feasible) break;
          if (maxAt(YA, XA) == minAt(YA, XA)) {
            cellDone = true;
            break;
          }
          result |= 1;
          if (k == 1)
            maxAt(YA, XA) = ZA - 1;
          else
            minAt(YA, XA) = ZA + 1;
        }
    }
  for (int c = 1; c <= C; ++c)
    for (int r = 1; r <= R; ++r) {
      if (!isOpen(c, r)) continue;
      if (bestMax[std::size_t(c)][std::size_t(r)] < 0) {
        result |= 2;
      } else {
        // Bounds drawn in to the placements found are narrowed too: a cell they fix is then entered by
        // the match search's next round.
        if (maxAt(c, r) != bestMax[std::size_t(c)][std::size_t(r)] || minAt(c, r) != bestMin[std::size_t(c)][std::size_t(r)])
          result |= 1;
        maxAt(c, r) = bestMax[std::size_t(c)][std::size_t(r)];
        minAt(c, r) = bestMin[std::size_t(c)][std::size_t(r)];
      }
    }
  x.ZA = 0;
  return result;
}

}  // namespace

int theTest(int oneToSeven, TRollClassTD* RC1, TRollClassTD* RC2, const TRunStop* AStop) {
  if (oneToSeven != 3) setUpTestArrays();
  TheLookahead.LookaheadMatrix.ZA = 0;
  TheLookahead.MatrixMode = oneToSeven;
  int result = 0;
  switch (oneToSeven) {
    case 1:
      result = PairTest(RC1, RC2);
      break;
    case 2:
      result = ThirdRollClassTest();
      break;
    case 3: {
      TheLookahead.LookaheadMatrix.colTotal = BlocksOfRollClass(RC1);
      TheLookahead.LookaheadMatrix.rowtotal = BlocksOfRollClass(RC2);
      setUpMatrix(0, RC1, RC2);
      addEdges(RC1, RC2);
      testing(3, OrderNo(RC1), OrderNo(RC2));
      result = Flag(OrderNo(RC1), OrderNo(RC2)) ? 0 : 1;
      break;
    }
    case 4:
      TestWithThree(RC1, RC2);
      break;
    case 6:
      result = LastChanceSearch(AStop);
      break;
    default:
      break;
  }
  TheLookahead.MatrixMode = 0;
  return result;
}

/*
 * Matches the blocks of two roll classes against each other: columns are blocks of the first, rows
 * blocks of the second, and a cell tells how many periods the two groups run together. Initialise
 * must come first, as it fills the requirements, bounds and fixed entries held in TheMatch and
 * TheMatching. matchSearch then narrows the bounds and enters a cell when its minimum and maximum
 * meet. EnterMatch puts one chosen value in, searches again and checks the lines.
 */
#include "timetable/lookahead/match_values.h"

#include <algorithm>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/roll_class_td.h"

TMatchState TheMatching;

int BlocksOfRollClass(const TRollClassTD* ARollClass) {
  // Until the roll-class table covers this number, the class is treated as having no blocks.
  if (!ARollClass || GroupNoFromRC.size() <= std::size_t(ARollClass->GetOrderNo())) return 0;
  return FindBlcksForRCRmOrTchr(rClassA, ARollClass->GetOrderNo());
}

int GroupOfBlock(const TRollClassTD* ARollClass, int k) {
  return ARollClass ? FindGrpfromRCRmOrTchr(rClassA, ARollClass->GetOrderNo(), k) : 0;
}

namespace {

// Indexes run column first, then row, both from 1 and without a range check, so callers stay
// within ColTotalOrig and RowTotalOrig.
int& MinAt(int c, int r) { return TheMatching.TheMinMatch[std::size_t(c)][std::size_t(r)]; }
int& MaxAt(int c, int r) { return TheMatching.TheMaxMatch[std::size_t(c)][std::size_t(r)]; }
int& MatchAt(int c, int r) { return TheMatch[std::size_t(c)][std::size_t(r)]; }
int GroupPeriods(int g) { return g >= 0 && std::size_t(g) < TheSchool.PeriodsForGrp.size() ? TheSchool.PeriodsForGrp[std::size_t(g)] : 0; }
// A cell is open while its bounds differ. Entering a value sets both to 0, so an entered cell
// closes and drops out of the sums below.
bool Open(int c, int r) { return MinAt(c, r) < MaxAt(c, r); }

}  // namespace

int calcTotal(const TRollClassTD* ARollClass) {
  if (!ARollClass) return 0;
  // A roll class that does not fill the cycle gets one more line after its blocks, for the periods
  // it is not taught.
  return BlocksOfRollClass(ARollClass) + (ARollClass->GetPeriods() < NoPeriodsTD() ? 1 : 0);
}

void Initialise(TRollClassTD* RollClass1, TRollClassTD* RollClass2) {
  TheMatching.CanMatch = true;
  TheMatching.ColTotalOrig = calcTotal(RollClass1);
  TheMatching.RowTotalOrig = calcTotal(RollClass2);
  TheMatching.CountRows = RollClass2 ? RollClass2->GetPeriods() : 0;
  TheMatching.CountCols = RollClass1 ? RollClass1->GetPeriods() : 0;
  TheMatch = Array2DIntegerSetLength({}, TheMatching.ColTotalOrig, TheMatching.RowTotalOrig);
  // Both bounds start as copies of the zeroed matrix, so a cell not given a maximum below, such as
  // one in the extra line, starts closed.
  TheMatching.TheMinMatch = TheMatch;
  TheMatching.TheMaxMatch = TheMatch;
  TheMatching.RowPeriod = Array1DIntegerSetLength(std::move(TheMatching.RowPeriod), TheMatching.RowTotalOrig);
  TheMatching.ColPeriod = Array1DIntegerSetLength(std::move(TheMatching.ColPeriod), TheMatching.ColTotalOrig);
  const int blocks1 = BlocksOfRollClass(RollClass1), blocks2 = BlocksOfRollClass(RollClass2);
  // The requirements must be in place before the cells are visited, because EnterMatchNoInMatrix
  // compares with them and subtracts from them.
  for (int k = 1; k <= blocks1; ++k) TheMatching.ColPeriod[std::size_t(k)] = GroupPeriods(GroupOfBlock(RollClass1, k));
  for (int l = 1; l <= blocks2; ++l) TheMatching.RowPeriod[std::size_t(l)] = GroupPeriods(GroupOfBlock(RollClass2, l));
  for (int c = 1; c <= blocks1; ++c)
    for (int r = 1; r <= blocks2; ++r) {
      const int g1 = GroupOfBlock(RollClass1, c), g2 = GroupOfBlock(RollClass2, r);
      // A group shared by both roll classes runs with itself at all its periods, so its full count
      // is entered at once: 4 periods take 4 from both lines.
      if (g1 == g2) {
        EnterMatchNoInMatrix(c, r, GroupPeriods(g1));
      } else if (SchoolFacts::Clash(TableEntry(ArrayGroupClash, g1, g2, 4))) {
        MatchAt(c, r) = MinAt(c, r) = MaxAt(c, r) = -1;
      } else if (UpToThreeGroupsPassingRURLimit(g1, g2, 0)) {
        MatchAt(c, r) = -3;
      } else {
        MaxAt(c, r) = std::min(GroupPeriods(g1), GroupPeriods(g2));
      }
    }
}

bool EnterMatchNoInMatrix(int ColNo, int RowNo, int NoPrds) {
  // True means refused, with nothing changed, because one of the two lines has fewer periods left
  // than the value.
  if (At(TheMatching.RowPeriod, RowNo) < NoPrds || At(TheMatching.ColPeriod, ColNo) < NoPrds) return true;
  MatchAt(ColNo, RowNo) = NoPrds;
  TheMatching.CountRows -= NoPrds;
  TheMatching.CountCols -= NoPrds;
  TheMatching.RowPeriod[std::size_t(RowNo)] -= NoPrds;
  TheMatching.ColPeriod[std::size_t(ColNo)] -= NoPrds;
  // From here on the value stands in TheMatch alone; the requirements already have it taken off.
  MaxAt(ColNo, RowNo) = MinAt(ColNo, RowNo) = 0;
  return false;
}

namespace {

// One run of the three passes over every cell; Result a contradiction, PR the last entry attempt
// failed, Changed some bound or entry changed.
struct TMatchPasses {
  bool Result = false, PR = false, Changed = false;

  // Called after a bound has moved. Equal bounds fix the cell, and crossed bounds prove that no
  // value fits. PR reflects the latest attempt, so a later success clears an earlier refusal.
  void CellStep(int c, int r) {
    if (MaxAt(c, r) == MinAt(c, r)) {
      PR = EnterMatchNoInMatrix(c, r, MaxAt(c, r));
      Changed = Changed || !PR;
    } else if (MaxAt(c, r) < MinAt(c, r)) {
      Result = true;
    }
  }
  // Sums over the other open cells of row r (column c) of the maximums or minimums.
  static int RowSum(int c, int r, const Array2DInteger& ABound) {
    int sum = 0;
    for (int k = 1; k <= TheMatching.ColTotalOrig; ++k)
      if (k != c && Open(k, r)) sum += ABound[std::size_t(k)][std::size_t(r)];
    return sum;
  }
  static int ColSum(int c, int r, const Array2DInteger& ABound) {
    int sum = 0;
    for (int k = 1; k <= TheMatching.RowTotalOrig; ++k)
      if (k != r && Open(c, k)) sum += ABound[std::size_t(c)][std::size_t(k)];
    return sum;
  }
  template <class F> void EveryCell(F&& step) {
    for (int c = 1; c <= TheMatching.ColTotalOrig && !Result; ++c)
      for (int r = 1; r <= TheMatching.RowTotalOrig && !Result; ++r) step(c, r);
  }
  void Run() {
    PR = false;
    Changed = false;
    // First pass: cells whose bounds already agree on a positive value but have no entry yet.
    EveryCell([&](int c, int r) {
      if (MaxAt(c, r) == MinAt(c, r) && MaxAt(c, r) > 0 && MatchAt(c, r) == 0) CellStep(c, r);
    });
    EveryCell([&](int c, int r) {
      if (!Open(c, r)) return;
      // Second pass: if a row needs 5 and its other open cells can take at most 3, this cell must
      // take at least 2.
      const int B = RowSum(c, r, TheMatching.TheMaxMatch), rowNeed = At(TheMatching.RowPeriod, r);
      if (B < rowNeed && MinAt(c, r) < rowNeed - B) {
        MinAt(c, r) = rowNeed - B;
        Changed = true;
        CellStep(c, r);
      }
      // The row step may have entered this cell or found a contradiction, so both are tested again
      // before the column is used.
      if (Result || !Open(c, r)) return;
      const int A = ColSum(c, r, TheMatching.TheMaxMatch), colNeed = At(TheMatching.ColPeriod, c);
      if (A < colNeed && MinAt(c, r) < colNeed - A) {
        MinAt(c, r) = colNeed - A;
        Changed = true;
        CellStep(c, r);
      }
    });
    EveryCell([&](int c, int r) {
      // Third pass: if a row needs 5 and the other open cells take at least 4, this cell can take
      // at most 1. A closed cell is left alone, since with a maximum of 0 or less the two
      // conditions exclude each other.
      const int B = RowSum(c, r, TheMatching.TheMinMatch), rowNeed = At(TheMatching.RowPeriod, r);
      if (rowNeed >= B && rowNeed < MaxAt(c, r) + B) {
        MaxAt(c, r) = rowNeed - B;
        Changed = true;
        CellStep(c, r);
      }
      if (Result) return;
      const int A = ColSum(c, r, TheMatching.TheMinMatch), colNeed = At(TheMatching.ColPeriod, c);
      if (colNeed >= A && colNeed < MaxAt(c, r) + A) {
        MaxAt(c, r) = colNeed - A;
        Changed = true;
        CellStep(c, r);
      }
    });
  }
};

}  // namespace

bool matchSearch(const TRunStop* AStop) {
  TMatchPasses passes;
  int loopCount = 0;
  bool PR = false;
  do {
    ++loopCount;
    // The passes repeat while an entry attempt failed, and only while they still change something.
    do {
      passes.Run();
    } while (!passes.Result && TheMatching.CountRows != 0 && TheMatching.CountCols != 0 && passes.PR && passes.Changed &&
             !(AStop && AStop->Now()));
    // From here PR says whether to go round again. theTest is asked in the first round only, which
    // limits the search to two rounds.
    if (passes.Result || TheMatching.CountRows == 0 || TheMatching.CountCols == 0)
      PR = false;
    else
      PR = loopCount == 1 && (theTest(6, nullptr, nullptr, AStop) & 1) != 0;
  } while (!passes.Result && loopCount < 2 && PR);
  return passes.Result;
}

TMatchEntry EnterMatch(int theCol, int theRow, int value) {
  // A cell outside the matrix or a value outside the cell's bounds is ignored before anything is
  // changed.
  if (theCol < 1 || theRow < 1 || theCol > TheMatching.ColTotalOrig || theRow > TheMatching.RowTotalOrig) return TMatchEntry::Ignored;
  if (value < MinAt(theCol, theRow) || value > MaxAt(theCol, theRow)) return TMatchEntry::Ignored;
  EnterMatchNoInMatrix(theCol, theRow, value);
  // Either total is 0 for a null roll class, so the loops below do not reach into one.
  const int a = calcTotal(RollClass1Matrix), b = calcTotal(RollClass2Matrix);
  if (matchSearch()) return TMatchEntry::Contradiction;
  const int periods = NoPeriodsTD();
  const int blocks1 = BlocksOfRollClass(RollClass1Matrix), blocks2 = BlocksOfRollClass(RollClass2Matrix);
  // A line fails when its fixed counts pass its periods, or fall short of them with nothing left to match.
  auto fails = [&](int d, int e) { return d < e || (e < d && TheMatching.CountCols == 0); };
  for (int k = 1; k <= a; ++k) {
    // The line after the blocks stands for untaught periods: a cycle of 30 and a roll class of 28
    // give 2. Negative codes are left out of the sum.
    const int d = k <= blocks1 ? GroupPeriods(GroupOfBlock(RollClass1Matrix, k)) : periods - RollClass1Matrix->GetPeriods();
    int e = 0;
    for (int l = 1; l <= b; ++l) e += TableEntry(TheMatch, k, l) >= 1 ? TableEntry(TheMatch, k, l) : 0;
    if (fails(d, e)) return TMatchEntry::Contradiction;
  }
  for (int l = 1; l <= b; ++l) {
    const int d = l <= blocks2 ? GroupPeriods(GroupOfBlock(RollClass2Matrix, l)) : periods - RollClass2Matrix->GetPeriods();
    int e = 0;
    for (int k = 1; k <= a; ++k) e += TableEntry(TheMatch, k, l) >= 1 ? TableEntry(TheMatch, k, l) : 0;
    if (fails(d, e)) return TMatchEntry::Contradiction;
  }
  return TMatchEntry::Accepted;
}

bool MatchMatrixRollClasses(const TRunStop* AStop) {
  if (BlocksOfRollClass(RollClass1Matrix) < 1 || BlocksOfRollClass(RollClass2Matrix) < 1) return false;
  Initialise(RollClass1Matrix, RollClass2Matrix);
  // The result rests on theTest alone; the search after it narrows the matrix without altering the
  // answer.
  const bool ok = theTest(1, RollClass1Matrix, RollClass2Matrix) == 1;
  if (ok) matchSearch(AStop);
  return ok;
}

int CallMatchValuesFromAuto(const TRunStop* AStop) {
  // MatchMatrixRollClasses returns false both for missing blocks and for a failed test, so blocks
  // are checked here first: 1 means no blocks, 2 a failed test, 0 a match.
  if (BlocksOfRollClass(RollClass1Matrix) < 1 || BlocksOfRollClass(RollClass2Matrix) < 1) return 1;
  return MatchMatrixRollClasses(AStop) ? 0 : 2;
}

QString CannotMatch(int ACols, int ARows, const Array2DInteger& ACodes) {
  for (int c = 1; c <= ACols; ++c)
    for (int r = 1; r <= ARows; ++r) {
      const int code = TableEntry(ACodes, c, r);
      // One cell with any of these codes is enough for the first message; the second is given when
      // the whole matrix has none.
      if (code == -6 || code == -4 || code == -2) return "Remove any clash, highlighted in red, to make the matrix matchable";
    }
  return "At least two clashes have to be removed";
}

// The later phases: over-full classes relieved, units recounted, earlier preferences on tagged lines, and
// further chances for students whose units are not full.
#include "options/engines/auto_assign_so.h"
#include "options/model/reg_s.h"

// Sums only the excess, so room in one class does not offset another. Sizes 27, 20 and 26 against
// a maximum of 25 give 2 + 0 + 1 = 3. The sum is 64-bit so that the range check comes before
// narrowing.
int TAutoAssignSO::numberOver() const {
  std::int64_t n = 0;
  for (int c = 1; c <= NoClasses; ++c) {
    const int over = At(numberAssignedtoLesson, c) - At(MaxClssSize, c);
    if (over > 0) n += over;
  }
  if (n > INT32_MAX) throw std::overflow_error("students over the class maxima");
  return int(n);
}

// Tries to move students out of one class by running assignThem(2) on those who hold its option on
// this line. The result is true once any try lowers the total from numberOver, which covers all
// classes, not just this one.
bool TAutoAssignSO::phaseTwo(int line, int clssNo, bool notUnder) {
  lineCount = line;
  subCount = clssNo;
  bool result = false;
  int k = numberOver();
  for (int s = 1; s <= NoStudents; ++s) {
    studCount = s;
    // Rows are tried from last to first, so a student's later preferences are disturbed before the
    // earlier ones.
    for (int r = At(prefDivNumber, s); r >= 1; --r) {
      if (At(subDivPref, s, r) != At(ClssOptnSbNo, clssNo) || At(blockDivNo, s, r) != line) continue;
      if (Cell(s, r, line).Has(lockedAss)) continue;
      const int m = k;
      // These are shared members, not arguments, so they are set again before each try in case the
      // previous one changed them.
      lineCount = line;
      subCount = clssNo;
      assignThem(2);
      k = numberOver();
      if (k < m) {
        result = true;
        break;
      }
    }
    const int count = At(numberAssignedtoLesson, clssNo), max = At(MaxClssSize, clssNo);
    // With a maximum of 25, notUnder stops at 25, while without it the loop goes on until 24 or
    // the students run out. The test follows each student, so the first is looked at even if the
    // class already has room.
    if (count < max || (count == max && notUnder)) break;
  }
  return result;
}

void TAutoAssignSO::upDateUnitsCountAssign() {
  for (int s = 1; s <= NoStudents; ++s) {
    int units = 0;
    for (int r = 1; r <= At(prefDivNumber, s); ++r)
      if (At(blockDivNo, s, r) > 0) units += At(ClOptnSbUnits, At(subDivPref, s, r));
    At(countUnitsAssigned, s) = units;
  }
}

// Tells whether row r1 could take line l from row r2: r1's option must be wholly unplaced and have
// a class with room there, and r2's option a class of the same tag level and equal units.
bool TAutoAssignSO::tagTheSame(int s, int r1, int r2, int l) const {
  if (At(clssTagSetNo, l) == 0) return false;
  const int o1 = At(subDivPref, s, r1), o2 = At(subDivPref, s, r2);
  // optionNotAssigned: no row of r1's option holds a line
  for (int r = 1; r <= At(prefDivNumber, s); ++r)
    if (At(subDivPref, s, r) == o1 && At(blockDivNo, s, r) > 0) return false;
  // ClassNOS holds running totals: with 4 for the line before and 7 for this one, the line's
  // classes are 5, 6 and 7.
  for (int c1 = At(ClassNOS, l - 1) + 1; c1 <= At(ClassNOS, l); ++c1) {
    if (At(numberAssignedtoLesson, c1) >= At(MaxClssSize, c1) || At(ClssOptnSbNo, c1) != o1) continue;
    for (int c2 = At(ClassNOS, l - 1) + 1; c2 <= At(ClassNOS, l); ++c2)
      if (c2 != c1 && At(ClssOptnSbNo, c2) == o2 && At(clssTagLevel, c2) == At(clssTagLevel, c1) &&
          At(ClOptnSbUnits, o2) == At(ClOptnSbUnits, o1))
        return true;
  }
  return false;
}

void TAutoAssignSO::topTag() {
  for (int s = 1; s <= NoStudents; ++s) {
    studCount = s;
    const int rows = At(prefDivNumber, s);
    for (int r1 = 1; r1 <= rows - 1; ++r1)
      for (int r2 = r1 + 1; r2 <= rows && At(blockDivNo, s, r1) == 0; ++r2) {
        if (At(subDivPref, s, r1) == At(subDivPref, s, r2)) continue;
        const int l = At(blockDivNo, s, r2);
        if (l == 0 || Cell(s, r2, l).resultAss != hasAssigned || Cell(s, r1, l).resultAss != eligible) continue;
        if (!tagTheSame(s, r1, r2, l)) continue;
        // Class counts, cell results and blockDivNo must change together. Both options carry equal
        // units, so the student's unit total is unaffected.
        --At(numberAssignedtoLesson, Cell(s, r2, l).gridNumAss);
        SetCellResult(s, r2, l, eligible);
        At(blockDivNo, s, r2) = 0;
        ++At(numberAssignedtoLesson, Cell(s, r1, l).gridNumAss);
        SetCellResult(s, r1, l, hasAssigned);
        At(blockDivNo, s, r1) = l;
      }
  }
}

// Adds up units in preference order, once per preference at its lesson 1. With 12 units and
// options of 2, the seventh preference reaches 14, so a line held there is a reserve. A true
// result also refreshes the student's counts through getNumCanAssigns.
bool TAutoAssignSO::AreReservesNeeded(int s) {
  int units = 0;
  for (int r = 1; r <= At(prefDivNumber, s); ++r) {
    if (At(lessDivNum, s, r) == 1) units += At(ClOptnSbUnits, At(subDivPref, s, r));
    const int l = At(blockDivNo, s, r);
    if (l > 0 && units > At(StdntUnits, s) && !Cell(s, r, l).Has(equalToAss) && !Cell(s, r, l).Has(moreThanAss)) {
      getNumCanAssigns(true, s);
      return true;
    }
  }
  return false;
}

void TAutoAssignSO::findFull(int s, Array1DBoolean& NotYetTried) {
  const int rows = At(prefDivNumber, s);
  int PrefDivNo = rows, units = 0;
  for (int r = 1; r <= rows; ++r) {
    if (At(lessDivNum, s, r) == 1) units += At(ClOptnSbUnits, At(subDivPref, s, r));
    // Bounds the search to the preferences that fill the student's units, including the remaining
    // lessons of the last one. For 4 units and rows A1, A2, B1, B2, C1 at 2 units an option, the
    // sum is reached at B1 and the bound becomes row 4.
    if (units >= At(StdntUnits, s)) {
      PrefDivNo = r;
      while (PrefDivNo + 1 <= rows && At(lessDivNum, s, PrefDivNo + 1) != 1) ++PrefDivNo;
      break;
    }
  }
  // Accepts a row if its preference holds no line yet, or if another option within the bound is
  // eligible for the first line it holds and could fill the gap after a move.
  auto notThisPref = [&](int r) {
    int first = r;
    while (first > 1 && At(lessDivNum, s, first) != 1) --first;
    int held = 0;
    for (int x = first; x <= rows && (x == first || At(lessDivNum, s, x) != 1) && held == 0; ++x)
      held = At(blockDivNo, s, x);
    if (held == 0) return true;
    for (int x = 1; x <= PrefDivNo; ++x) {
      if (At(subDivPref, s, x) == At(subDivPref, s, r)) continue;
      if (Cell(s, x, held).resultAss == eligible) return true;
    }
    return false;
  };
  bool helped = false;
  for (int l = 1; l <= NoLines && !helped; ++l) {
    bool holds = false;
    for (int r = 1; r <= rows && !holds; ++r) holds = Cell(s, r, l).resultAss == hasAssigned;
    if (holds) continue;
    for (int r = 1; r <= PrefDivNo && !helped; ++r) {
      const assRecord& cell = Cell(s, r, l);
      if (cell.resultAss != isFull || cell.Has(lockedAss) || !notThisPref(r)) continue;
      const int c = cell.gridNumAss;
      lineCount = l;
      subCount = c;
      // Shared by all students and passes of phaseFour: a class that could not be relieved is
      // skipped until some other relief succeeds and resets the flags.
      if (!At(NotYetTried, c)) continue;
      const bool ok = phaseTwo(l, c, false);
      // phaseTwo leaves studCount on the last student it tried, so it must be restored before
      // assignThem(4).
      studCount = s;
      if (ok) {
        NotYetTried = Array1DBooleanInitialise(std::move(NotYetTried), true);
        const int before = At(numberAssignedtoLesson, c);
        assignThem(4);
        // Only a rise in this class's count ends the search; otherwise further rows and lines are
        // tried.
        helped = At(numberAssignedtoLesson, c) > before;
      } else {
        At(NotYetTried, c) = false;
      }
    }
  }
}

void TAutoAssignSO::phaseFour() {
  Array1DBoolean NotYetTried = Array1DBooleanInitialise(Array1DBooleanSetLength({}, NoClasses), true);
  const int passes = ninePointOneSO ? 6 : 10;
  for (int loopCount = 1; loopCount <= passes; ++loopCount) {
    // Passes 5 to 9 of 10 run forward and the rest backward, or 3 to 5 of 6 with ninePointOneSO,
    // so the same students do not always choose first.
    const bool forward = ninePointOneSO ? (loopCount >= 3 && loopCount <= 5) : (loopCount >= 5 && loopCount <= 9);
    if (PassOrderHook) PassOrderHook(loopCount, forward ? 1 : -1);
    for (int i = 1; i <= NoStudents; ++i) {
      const int s = forward ? i : NoStudents + 1 - i;
      studCount = s;
      const bool short_ = At(countUnitsAssigned, s) < At(StdntUnits, s);
      // AreReservesNeeded runs only for students with full units, which matters because it can
      // recount as well as test.
      if (!short_ && !AreReservesNeeded(s)) continue;
      studCount = s;
      // Odd passes simply try the student again; even passes first try to make room in full
      // classes.
      if (loopCount % 2 == 0) findFull(s, NotYetTried);
      else assignThem(4);
    }
  }
}

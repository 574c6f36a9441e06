// The search for one student: tries of the choosing pass from the stored cells, the best placing kept,
// retried with a same-class group given up or a further preference brought in.
#include "options/engines/auto_assign_so.h"

namespace {
// Full and eligible are the two states that hang only on class size, so prepareToAssign may
// re-judge them from the current counts.
bool Open(assResult r) { return r == isFull || r == eligible; }
}  // namespace

// Each pass runs actualAssign on the working grid, adopts the result if it beats the best so far,
// then decides whether to try again. Every retry must first rebuild the grid through
// prepareToAssign. The result is true however few preferences were placed.
bool TAutoAssignSO::assignThem(std::uint8_t phaseAss) {
  const int s = studCount;
  const int L = NoLines;
  // Taken once before the first try, since prepareToAssign copies these class counts back ahead of
  // every retry.
  numberAssignedToLessonBkup = numberAssignedtoLesson;
  bool sameAllRight = true;
  canUseSame = Array1DBooleanInitialise(std::move(canUseSame), true);
  prepareToAssign(phaseAss);
  PossibleAAssBkupSetUp(phaseAss);
  int CntNo = 0;
  for (;;) {
    actualAssign(phaseAss);
    bool ok = true;
    const int N = At(numCanAssign, s);
    // More placed preferences win outright; on equal numbers improvedOn decides. Adopting copies
    // the count into the backup, so A and B read below are then equal.
    if (At(PossibleAAss, 0, 0) > At(PossibleAAssBkup, 0, 0) ||
        (At(PossibleAAss, 0, 0) == At(PossibleAAssBkup, 0, 0) && improvedOn(phaseAss))) {
      NewIsBetter(phaseAss);
      ok = false;
    }
    const int U = At(countUnitsAssigned, s), T = At(StdntUnits, s);
    const int A = At(PossibleAAss, 0, 0), B = At(PossibleAAssBkup, 0, 0);
    bool retry = false, testRequirements = false;
    if (U < T && (phaseAss % 2) == 1) {
      // In odd phases a shortage of units leads to another try while the best placing holds fewer
      // preferences than are being considered.
      if (B < N) retry = true;
      else testRequirements = true;
    } else if (U < T) {
      if (A < B || (A == B && !improvedOn(phaseAss))) retry = true;
      else testRequirements = true;
    } else {
      testRequirements = true;
    }
    if (testRequirements) retry = reqMoreOk() || (ok && phaseAss == 4 && U == T);
    if (!retry) break;
    ++CntNo;
    // Giving up a group is tried only in the first ten retries and while sameAllRight holds;
    // otherwise the search moves on to a further preference.
    const int i = CntNo <= 10 && sameAllRight ? doNotUseSameNumber() : 0;
    if (i > 0) {
      if (i > 1) {
        // Walks down to the nearest lower group already given up and allows it again, so
        // combinations get tried. With i = 4, group 3 allowed and group 2 given up, j stops at 2
        // and group 2 returns as 4 goes out.
        int j = i - 1;
        while (j > 1 && At(canUseSame, j)) --j;
        if (!At(canUseSame, j)) At(canUseSame, j) = true;
      }
      At(canUseSame, i) = false;
      prepareToAssign(phaseAss);
      sameAllRight = false;
      // Another group may be given up later only if at least one allowed group still has an
      // eligible or held class.
      for (int j = 1; j <= NoSames && !sameAllRight; ++j) {
        const assResult r = sameValue.at(std::size_t(j)).at(0).resultSame;
        sameAllRight = (r == eligible || r == hasAssigned) && At(canUseSame, j);
      }
    } else if (At(numCanAssign, s) < At(prefNumberBkup, s)) {
      getNumCanAssigns(false, s);
      const int newN = At(numCanAssign, s);
      Array2DInteger bkup = Array2DIntegerSetLength(PossibleAAssBkup, newN + 2, L + 3);
      // The row of used lines sits at N + 2, so it must move when the number considered grows.
      // Going from 4 to 5, row 6 is copied to row 7, then row 6 is cleared because it now lies
      // between the preferences and the used lines.
      const int oldHeld = N + 2, newHeld = newN + 2;
      if (oldHeld < int(bkup.size()) && newHeld < int(bkup.size()) && newHeld != oldHeld) {
        bkup.at(std::size_t(newHeld)) = bkup.at(std::size_t(oldHeld));
        std::fill(bkup.at(std::size_t(newHeld - 1)).begin(), bkup.at(std::size_t(newHeld - 1)).end(), 0);
      }
      PossibleAAssBkup = std::move(bkup);
      canUseSame = Array1DBooleanInitialise(std::move(canUseSame), true);
      prepareToAssign(phaseAss);
    } else {
      break;
    }
  }
  amendSize(true);
  return true;
}

void TAutoAssignSO::prepareToAssign(std::uint8_t phaseAss) {
  const int s = studCount;
  const int L = NoLines;
  PrefDivLine.SetLength(maxdivPrefs, L);
  sameValue.assign(std::size_t(NoSames + 2), {});
  for (int v = 1; v <= NoSames; ++v)
    sameValue[std::size_t(v)].assign(std::size_t(At(SameNOS, v) - At(SameNOS, v - 1) + 2), sameRec{});
  for (int c = 1; c <= NoClasses; ++c) At(numberAssignedtoLesson, c) = At(numberAssignedToLessonBkup, c);
  const int rows = At(prefDivNumber, s);
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= L; ++j) {
      const assRecord& stored = Cell(s, i, j);
      assRecord& c = PrefDivLine(i, j);
      c = stored;
      // Unlocked placings are lifted, giving back their class place and units, so the try starts
      // with only the locked ones held.
      if (c.resultAss == hasAssigned && !c.Has(lockedAss)) {
        c.resultAss = eligible;
        --At(numberAssignedtoLesson, c.gridNumAss);
        At(countUnitsAssigned, s) -= c.unitValAss;
        // After phase 1 the cell at the current line and class is barred for this try, which
        // forces a different placing; NewIsBetter stores it as eligible again.
        if (phaseAss > 1 && j == lineCount && c.gridNumAss == subCount) c.resultAss = notAssigned;
      }
      // With a maximum of 20, a count of 20 makes the cell full and 19 makes it eligible. Cells
      // just lifted above are left out, so the student can return to a class that is otherwise
      // full.
      if (phaseAss > 1 && stored.resultAss != hasAssigned && Open(c.resultAss) && c.gridNumAss > 0)
        c.resultAss = At(numberAssignedtoLesson, c.gridNumAss) >= At(MaxClssSize, c.gridNumAss) ? isFull : eligible;
      if (phaseAss == 1 && c.resultAss == isFull) c.resultAss = eligible;
    }
  // 4. only the preferences taken into account, but in phase 2
  if (phaseAss != 2)
    for (int i = At(numDivCanAssign, s) + 1; i <= rows; ++i)
      for (int j = 1; j <= L; ++j)
        if (PrefDivLine(i, j).resultAss == eligible) PrefDivLine(i, j).resultAss = restricted;
  // Must follow the status changes above, because it counts the cells that are still eligible or
  // held.
  sameAdjust();
  if (NoSames == 0) return;
  const int considered = At(numDivCanAssign, s);
  auto offers = [&](const assRecord& c, int v) { return c.gridNumAss > 0 && At(SameNo, c.gridNumAss) == v; };
  auto inEqual = [&](int option, int g) {
    for (int x = 1; x <= At(reqEqualAss, option, 0); ++x)
      if (At(reqEqualAss, option, x) == g) return true;
    return false;
  };
  if (NoEqual > 0) {
    Array1DInteger alreadyReqs(std::size_t(NoEqual + 2), 0);
    // Index 0 collects classes outside any group, counted once per preference row; grouped classes
    // are counted for every eligible cell.
    Array2DInteger sameCountReqs(std::size_t(NoSames + 2), Array1DInteger(std::size_t(NoEqual + 2), 0));
    for (int i = 1; i <= considered; ++i) {
      const int o = At(subDivPref, s, i);
      bool held = false, firstPlain = false;
      for (int j = 1; j <= L; ++j) {
        const assRecord& c = PrefDivLine(i, j);
        if (c.resultAss == hasAssigned) held = true;
        if (c.resultAss != eligible) continue;
        const int v = c.gridNumAss > 0 ? At(SameNo, c.gridNumAss) : 0;
        for (int x = 1; x <= At(reqEqualAss, o, 0); ++x) {
          const int g = At(reqEqualAss, o, x);
          if (v > 0) ++At(sameCountReqs, v, g);
          else if (!firstPlain) ++At(sameCountReqs, 0, g);
        }
        if (v == 0) firstPlain = true;
      }
      // Unlocked placings were lifted earlier, so a held cell here is a locked one and already
      // counts towards its requirements.
      if (held)
        for (int x = 1; x <= At(reqEqualAss, o, 0); ++x) ++At(alreadyReqs, At(reqEqualAss, o, x));
    }
    for (int g = 1; g <= NoEqual; ++g)
      for (int v = 1; v <= NoSames; ++v) {
        const int need = At(minEqOptnsConsidered, g) - At(alreadyReqs, g);
        int others = 0;
        for (int n = 0; n <= NoSames; ++n)
          if (n != v) others += At(sameCountReqs, n, g);
        // If 2 are still needed and the group offers 3, the group would overshoot and is
        // restricted. If it offers exactly 2 and the rest only 1, the group is the only way to
        // reach 2, so the other eligible cells counting towards that requirement are restricted
        // instead.
        const bool tooMany = At(sameCountReqs, v, g) > need;
        const bool onlyThrough = !tooMany && At(sameCountReqs, v, g) == need && others < need;
        if (!tooMany && !onlyThrough) continue;
        for (int i = 1; i <= considered; ++i)
          for (int j = 1; j <= L; ++j) {
            assRecord& c = PrefDivLine(i, j);
            if (c.resultAss != eligible) continue;
            if (tooMany ? offers(c, v) : (!offers(c, v) && inEqual(At(subDivPref, s, i), g))) c.resultAss = restricted;
          }
      }
  }
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= L; ++j) {
      const assRecord& c = PrefDivLine(i, j);
      if ((c.resultAss != eligible && c.resultAss != hasAssigned) || c.gridNumAss == 0) continue;
      const int v = At(SameNo, c.gridNumAss);
      if (v == 0) continue;
      std::vector<sameRec>& group = sameValue.at(std::size_t(v));
      group.at(0).resultSame = c.resultAss;
      // SameNOS holds the end position of each group in SameClassNo. With ends 3 and 5, group 2
      // occupies positions 4 and 5, giving x = 1 and 2. The search has no bound, so a class must
      // be listed under the group SameNo gives it.
      int x = 1;
      while (At(SameClassNo, At(SameNOS, v - 1) + x) != c.gridNumAss) ++x;
      // A held cell is kept once recorded; otherwise a later cell for the same class replaces an
      // earlier one.
      if (group.at(std::size_t(x)).resultSame != hasAssigned) group[std::size_t(x)] = {i, j, c.resultAss};
    }
}

// Restricts the groups that were given up and those the student cannot take whole. The result is
// false when an incomplete group already has a held class, which is left in place.
bool TAutoAssignSO::sameAdjust() {
  const int s = studCount;
  bool result = true;
  if (NoSames == 0) return result;
  std::vector<int> studSame(std::size_t(NoSames + 2), 0);
  for (int i = 1; i <= At(prefDivNumber, s); ++i)
    for (int j = 1; j <= NoLines; ++j) {
      assRecord& c = PrefDivLine(i, j);
      if ((c.resultAss != eligible && c.resultAss != hasAssigned) || c.gridNumAss == 0) continue;
      const int v = At(SameNo, c.gridNumAss);
      if (v == 0) continue;
      if (At(canUseSame, v)) ++studSame.at(std::size_t(v));
      else if (c.resultAss == eligible) c.resultAss = restricted;
    }
  for (int v = 1; v <= NoSames; ++v) {
    const int n = studSame.at(std::size_t(v));
    // A group of 3 classes with only 2 usable cells is incomplete, so its eligible cells are
    // restricted below. Cells are counted, not distinct classes.
    if (n <= 0 || n >= At(SameNOS, v) - At(SameNOS, v - 1)) continue;
    for (int i = 1; i <= At(prefDivNumber, s); ++i)
      for (int j = 1; j <= NoLines; ++j) {
        assRecord& c = PrefDivLine(i, j);
        if (c.gridNumAss == 0 || At(SameNo, c.gridNumAss) != v) continue;
        if (c.resultAss == eligible) c.resultAss = restricted;
        else if (c.resultAss == hasAssigned) result = false;
      }
  }
  return result;
}

// In the backup, [0][0] is the number of placings, [1][0] their units, and a 2 in column L + 2
// marks a preference as held. Odd phases start from an empty record, so one placing beats it; even
// phases start from the stored placings, which a try has to match or better.
void TAutoAssignSO::PossibleAAssBkupSetUp(std::uint8_t phaseAss) {
  const int s = studCount;
  const int L = NoLines;
  PossibleAAssBkup = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(PossibleAAssBkup), At(prefNumberBkup, s) + 2, L + 3));
  if (phaseAss % 2 != 0) return;
  int k = 0;
  for (int r = 1; r <= At(prefDivNumber, s); ++r) {
    // A preference can span several rows, and lessDivNum 1 marks its first. Values 1, 2, 1 give k
    // = 1, 1, 2.
    if (At(lessDivNum, s, r) == 1) ++k;
    for (int j = 1; j <= L; ++j) {
      const assRecord& c = Cell(s, r, j);
      if (c.resultAss != hasAssigned) continue;
      At(PossibleAAssBkup, k, j) = 2;
      At(PossibleAAssBkup, k, L + 2) = 2;
      ++At(PossibleAAssBkup, 0, 0);
      At(PossibleAAssBkup, 1, 0) += c.unitValAss;
    }
  }
}

void TAutoAssignSO::NewIsBetter(std::uint8_t phaseAss) {
  const int s = studCount;
  const int L = NoLines;
  for (int r = 1; r <= At(prefDivNumber, s); ++r) {
    for (int l = 1; l <= L; ++l) {
      const assResult work = PrefDivLine(r, l).resultAss;
      const assResult stored = Cell(s, r, l).resultAss;
      // Restrictions and the barred cell apply to one try only, so they must not reach the stored
      // cells.
      const bool toEligible = work == restricted || (work == notAssigned && stored == hasAssigned && phaseAss > 1);
      SetCellResult(s, r, l, toEligible ? eligible : work);
    }
    At(blockDivNo, s, r) = 0;
  }
  for (int r = 1; r <= At(prefDivNumber, s); ++r)
    for (int l = 1; l <= L; ++l)
      if (Cell(s, r, l).resultAss == hasAssigned) {
        At(blockDivNo, s, r) = l;
        break;
      }
  amendSize(phaseAss > 1);
  const int N = At(numCanAssign, s);
  PossibleAAssBkup = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(PossibleAAssBkup), N + 2, L + 3));
  for (int k = 1; k <= N; ++k)
    for (int j = 1; j <= L; ++j)
      if (At(PossibleAAss, k, j) == 2) {
        At(PossibleAAssBkup, k, j) = 2;
        // Row N + 2 gathers the lines in use across all preferences.
        At(PossibleAAssBkup, N + 2, j) = 2;
        At(PossibleAAssBkup, k, L + 2) = 2;
      }
  At(PossibleAAssBkup, 0, 0) = At(PossibleAAss, 0, 0);
  At(PossibleAAssBkup, 1, 0) = At(countUnitsAssigned, s);
}

// The first preference held by one placing and not the other decides. If the try holds 1, 2, 4 and
// the best 1, 3, 4, preference 2 makes the try better. Identical sets count as improved only in
// phase 2.
bool TAutoAssignSO::improvedOn(std::uint8_t phaseAss) const {
  const int N = At(numCanAssign, studCount);
  const int L = NoLines;
  auto held = [L](const Array2DInteger& a, int k) {
    return k < int(a.size()) && L + 2 < int(a[std::size_t(k)].size()) && a[std::size_t(k)][std::size_t(L + 2)] == 2;
  };
  for (int k = 1; k <= N; ++k) {
    const bool a = held(PossibleAAss, k), b = held(PossibleAAssBkup, k);
    if (a != b) return a;
  }
  return phaseAss == 2;
}

// True asks for another try: some requirement attached to the student's options has a count at or
// below its minimum.
bool TAutoAssignSO::reqMoreOk() const {
  const int s = studCount;
  for (int r = 1; r <= At(prefDivNumber, s); ++r) {
    const int o = At(subDivPref, s, r);
    for (int x = 1; x <= At(reqMoreAss, o, 0); ++x) {
      const int g = At(reqMoreAss, o, x);
      if (reqMoreSofar.at(std::size_t(g)) <= At(minMoreOptnsConsidered, g)) return true;
    }
  }
  return false;
}

// Picks the lowest-numbered group that is wholly placed, unlocked and whose classes all have an
// alternative cell within their own preference. Returns 0 if there is none or the student's units
// are already met.
int TAutoAssignSO::doNotUseSameNumber() const {
  const int s = studCount;
  if (NoSames == 0 || At(countUnitsAssigned, s) >= At(StdntUnits, s)) return 0;
  for (int v = 1; v <= NoSames; ++v) {
    const std::vector<sameRec>& group = sameValue.at(std::size_t(v));
    if (group.at(0).resultSame != hasAssigned || At(OnlySamesInLine, v)) continue;
    const int size = At(SameNOS, v) - At(SameNOS, v - 1);
    bool all = true;
    for (int x = 1; x <= size && all; ++x) {
      const sameRec& e = group.at(std::size_t(x));
      if (e.prefDivSame == 0) {
        all = false;
        break;
      }
      const assRecord& c = PrefDivLine(e.prefDivSame, e.blockSame);
      if (c.resultAss != hasAssigned || c.Has(lockedAss)) {
        all = false;
        break;
      }
      // the preference could go elsewhere
      int first = e.prefDivSame;
      while (first > 1 && At(lessDivNum, s, first) != 1) --first;
      // The rows of one preference are adjacent. For lessDivNum 1, 2, 3, 1, an entry on row 2
      // searches rows 1 to 3.
      int last = first;
      while (last + 1 <= At(prefDivNumber, s) && At(lessDivNum, s, last + 1) != 1) ++last;
      bool elsewhere = false;
      for (int r = first; r <= last && !elsewhere; ++r)
        for (int l = 1; l <= NoLines && !elsewhere; ++l) {
          if (r == e.prefDivSame && l == e.blockSame) continue;
          const assRecord& o = PrefDivLine(r, l);
          // Full and restricted cells count as alternatives too, so a group can be chosen even
          // though the next try may fail to place its classes elsewhere.
          elsewhere = (o.resultAss == isFull || o.resultAss == restricted || o.resultAss == eligible) && !o.Has(lockedAss);
        }
      all = elsewhere;
    }
    if (all) return v;
  }
  return 0;
}

// Choosing the classes of one student: a candidate table of preferences by lines, narrowed pass by pass,
// and at most one preference placed per pass.
#include <climits>

#include "options/engines/auto_assign_so.h"

namespace {
int CountOf(const TSetOfByte& set) { return int(set.count()); }
void Add(TSetOfByte& set, int n) { set.set(std::size_t(n)); }  // throws beyond 255
// Gives false for a number outside 0 to 255, where Add would throw; a negative number passed to
// Add becomes a huge index and throws too.
bool In(const TSetOfByte& set, int n) { return n >= 0 && n <= 255 && set.test(std::size_t(n)); }
}  // namespace

// Holds the working state of one actualAssign call for one student. Each pass rebuilds the grid P
// from the results in C, marks the candidates, turns them into offers in countNum, and lets
// selectCells pick a cell that assignIt writes back to C. P is therefore a view that lasts one
// pass, while changes to C, the class counts and the requirement counts carry on into the next.
class TActualAssignSO {
public:
  // Student, preference count and line count are copied here and stay fixed, so the engine's
  // studCount must already be set and must not move while the object works.
  explicit TActualAssignSO(TAutoAssignSO& e)
      : e(e), s(e.studCount), N(At(e.numCanAssign, e.studCount)), L(e.NoLines) {}

  bool Run();

private:
  // Preferences run over k, lines over j. A cell is 0 for closed, 1 for candidate, 2 for assigned,
  // 3 for eligible though its line or preference is taken. Column L+1 counts a preference's
  // candidates, row N+1 a line's; P(0, L+1) and P(N+1, 0) count the preferences and lines that
  // have some. Column L+2 and row N+2 hold 2 once taken. Column L+3 counts same-class candidates,
  // and P(0, L+3) the preferences with two or more.
  int& P(int k, int j) { return At(e.PossibleAAss, k, j); }
  // Row r is a division row, not a preference number: a preference can cover several consecutive
  // rows. Go through FirstRow to get from k to r.
  assRecord& C(int r, int l) { return e.PrefDivLine(r, l); }
  int Units() const { return At(e.countUnitsAssigned, s); }
  int& UnitsRef() { return At(e.countUnitsAssigned, s); }
  // Covers the rows of preferences that can be assigned; loops bounded by prefDivNumber may go
  // further.
  int Rows() const { return At(e.numDivCanAssign, s); }
  // Gives 0 for a preference without a starting row, which callers have to test before using it as
  // a row.
  int FirstRow(int k) const { return At(firstRow, k); }
  bool Tagged(int line) const { return At(e.clssTagSetNo, line) != 0; }
  // Element 0 of an option's list is its length and the group numbers follow from 1, so an option
  // with 0 there belongs to no group.
  bool InGroups(const Array2DInteger& ass, int option, int g) const {
    for (int i = 1; i <= At(ass, option, 0); ++i)
      if (At(ass, option, i) == g) return true;
    return false;
  }
  int OptionOfPref(int k) const { return At(e.subPrefRem, s, k); }

  void PutAssignedIntoPossibleAAss();
  assResult possEligible(int row, int line);
  void MakingIneligible(int m, int j);
  bool NoPossibleAAssTotalEquals1();
  void PossibleAAssOneVal(int i);
  int countWipeOut(int cors);
  void setCount(bool notReq);
  bool noReqBlock(int prefNom, int blockNom);
  void allowForTagging();
  void selectCells();
  int assignIt(int row, int line);
  void assigning(int line);
  void findBestTagLevels();
  bool sameIneligible();
  bool OnlySames();
  bool AssignIncludeZeroes();
  void Candidates();
  void Requirements(bool more);
  void GeneralChoice();
  void Trim(bool afterPush);

  TAutoAssignSO& e;
  const int s, N, L;
  Array1DInteger firstRow;
  // Cleared by Run and assignIt and set only by assigning; a pass that ends with it false stops
  // the loop in Run.
  bool gotAssigned = true;
  // ZeroLoop is the row of the last zero-unit candidate met, 0 for none. reqIn and reqMoreIn are 0
  // when nothing is forced, positive when an offer was made and -1 when a requirement cannot be
  // met.
  int ZeroLoop = 0, numReservesPrefsAssigned = 0, reqIn = 0, reqMoreIn = 0, minNumTimes = 0, theMinNum = 0,
      sameRows = 0;
  // xSet holds preference numbers and ySet line numbers; setCount and countWipeOut read them as
  // they stand, so they must be filled before those calls.
  TSetOfByte xSet, ySet;
  // The offers of a pass: column 0 is how many lines preference k is offered, columns 1 onwards
  // are those lines, and column L+1 is how many candidates it has outside the chosen set.
  Array2DInteger countNum;
  // The Equal and Less counts live here, while the More-than counts live in the engine as
  // reqMoreSofar; a roll-back has to restore both places.
  Array1DInteger reqEqualSofar, reqLessSofar, reqEqualBkup, reqLessBkup;
  bool generalOffer = false;
  // assignIt's state
  int dDivRow = 0, dLine = 0, dGrid = 0;
  // Indexed by class number; false bars the class from the choice in assignIt. It is refilled with
  // true at the start of assignIt.
  Array1DBoolean dontSieveIt;
};

// The argument is not used, and the result is true on both paths of Run; what was placed is read
// from the engine's arrays.
bool TAutoAssignSO::actualAssign(std::uint8_t /*phaseAss*/) {
  TActualAssignSO run(*this);
  return run.Run();
}

// Looks at the parallel rows of one cell and returns how many are eligible, provided they are all
// same-class ones. Two eligible rows that both have sameAss give 2; if one lacks it, or none is
// eligible, the answer is 0.
int TAutoAssignSO::possSamed(int suDivPre, int lin) {
  const assRecord& c = PrefDivLine(suDivPre, lin);
  int n = 0, m = 0;
  for (int r = suDivPre; r <= suDivPre + (c.HiGridNum - c.loGridNum); ++r) {
    const assRecord& x = PrefDivLine(r, lin);
    if (x.resultAss != eligible) continue;
    ++n;
    if (x.Has(sameAss)) ++m;
  }
  return m > 0 && m == n ? m : 0;
}

// Takes a preference number and finds its first row by counting the rows with lesson number 1; a
// preference that is not there gives 0.
int TAutoAssignSO::possSamedCheck(int suPre, int lin) {
  int k = 0;
  for (int r = 1; r <= At(numDivCanAssign, studCount); ++r)
    if (At(lessDivNum, studCount, r) == 1 && ++k == suPre) return possSamed(r, lin);
  return 0;
}

bool TActualAssignSO::Run() {
  // 1. start of a call
  e.PossibleAAss = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(e.PossibleAAss), N + 2, L + 3));
  countNum = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(countNum), N + 2, L + 3));
  reqEqualSofar = reqEqualBkup = Array1DInteger(std::size_t(e.NoEqual + 2), 0);
  reqLessSofar = reqLessBkup = Array1DInteger(std::size_t(e.NoLess + 2), 0);
  e.reqMoreSofar.assign(std::size_t(e.NoMore + 2), 0);
  firstRow = Array1DInteger(std::size_t(N + 2), 0);
  // A row with lesson number 1 opens a preference. Lesson numbers 1, 2, 1, 1 give the first rows
  // 1, 3 and 4.
  for (int r = 1, k = 0; r <= Rows(); ++r)
    if (At(e.lessDivNum, s, r) == 1 && ++k <= N) At(firstRow, k) = r;
  int locked = 0;
  // Classes held from before count towards their requirement groups, reserves included, so this
  // walk uses prefDivNumber rather than Rows(). Only locked ones add to the units tested below.
  for (int r = 1; r <= At(e.prefDivNumber, s); ++r)
    for (int l = 1; l <= L; ++l) {
      const assRecord& c = C(r, l);
      if (c.resultAss != hasAssigned) continue;
      const int k = At(e.subDivPref, s, r);
      for (int i = 1; i <= At(e.reqEqualAss, k, 0); ++i) ++At(reqEqualSofar, At(e.reqEqualAss, k, i));
      for (int i = 1; i <= At(e.reqLessAss, k, 0); ++i) ++At(reqLessSofar, At(e.reqLessAss, k, i));
      for (int i = 1; i <= At(e.reqMoreAss, k, 0); ++i) ++At(e.reqMoreSofar, At(e.reqMoreAss, k, i));
      if (c.Has(lockedAss)) locked += c.unitValAss;
    }
  reqEqualBkup = reqEqualSofar;
  reqLessBkup = reqLessSofar;
  UnitsRef() = locked;
  // Locked classes alone already fill the student's units, so nothing is chosen; the grid and the
  // unit count are still rebuilt for the caller.
  if (locked >= At(e.StdntUnits, s)) {
    PutAssignedIntoPossibleAAss();
    return true;
  }
  // 2. passes: each places at most one preference, so the rows bound them
  const int maxPasses = At(e.prefDivNumber, s) + 2;
  // The bound guarantees an end even if the tests at the foot of the loop do not stop it.
  for (int pass = 0; pass < maxPasses; ++pass) {
    gotAssigned = false;
    PutAssignedIntoPossibleAAss();
    minNumTimes = 0;
    // With the units reached, candidates are still gathered when ZeroLoop shows that a zero-unit
    // class was left to place.
    if (Units() < At(e.StdntUnits, s) || ZeroLoop > 0) {
      Candidates();
      // The order gives priority: Equal groups first, More-than groups only if those decided
      // nothing, and a free choice only if neither did. A result of -1 also blocks the later steps
      // and leaves countNum empty, so selectCells places nothing and the loop ends.
      Requirements(false);
      if (reqIn == 0) Requirements(true);
      generalOffer = false;
      if (reqIn == 0 && reqMoreIn == 0) GeneralChoice();
      Trim(reqIn > 0 || reqMoreIn > 0);
      selectCells();
    }
    // AssignIncludeZeroes still reads the candidate marks made before this pass's placement,
    // together with the current results in C; it must be called before the grid is rebuilt.
    if (AssignIncludeZeroes() || !gotAssigned || minNumTimes == 0 || reqIn < 0 || reqMoreIn < 0) break;
  }
  // The last placement changed C after the grid was built, so grid and units are brought up to
  // date once more.
  PutAssignedIntoPossibleAAss();
  return true;
}

// Starts from an empty grid and recounts the units from the assigned cells, replacing the
// locked-only figure that Run stored first. Assigned cells of preferences numbered above
// StdntOptions are counted as reserves.
void TActualAssignSO::PutAssignedIntoPossibleAAss() {
  e.PossibleAAss = Array2DIntegerInitialise(std::move(e.PossibleAAss));
  UnitsRef() = 0;
  numReservesPrefsAssigned = 0;
  int k = 0;
  for (int r = 1; r <= Rows(); ++r) {
    if (At(e.lessDivNum, s, r) == 1) ++k;
    for (int j = 1; j <= L; ++j) {
      const assRecord& c = C(r, j);
      if (c.resultAss != hasAssigned) continue;
      P(k, j) = 2;
      P(N + 2, j) = 2;
      P(k, L + 2) = 2;
      ++P(0, 0);
      UnitsRef() += c.unitValAss;
      if (k > At(e.StdntOptions, s)) ++numReservesPrefsAssigned;
    }
  }
}

// The span loGridNum to HiGridNum gives the number of parallel rows: 11 to 13 means three rows
// from the first. One assigned row settles the answer, otherwise one eligible row is enough.
assResult TActualAssignSO::possEligible(int row, int line) {
  const assRecord& c = C(row, line);
  bool any = false;
  for (int r = row; r <= row + (c.HiGridNum - c.loGridNum); ++r) {
    const assResult x = C(r, line).resultAss;
    if (x == hasAssigned) return hasAssigned;
    any = any || x == eligible;
  }
  return any ? eligible : notEligible;
}

// Takes candidate j from preference m and keeps the totals in step. The cell must be 1 when
// called, or the counts would drop twice. C is left untouched, so the removal lasts only until the
// grid is next rebuilt.
void TActualAssignSO::MakingIneligible(int m, int j) {
  if (--P(N + 1, j) == 0) --P(N + 1, 0);
  if (--P(m, L + 1) == 0) {
    --P(0, L + 1);
    P(m, 0) = 0;
  }
  // P(0, L+3) counts preferences with at least two same-class lines, so it falls when the count
  // goes from 2 to 1, not when it reaches 0.
  if (e.possSamedCheck(m, j) > 0 && --P(m, L + 3) == 1) --P(0, L + 3);
  P(m, j) = 0;
}

bool TActualAssignSO::NoPossibleAAssTotalEquals1() {
  for (int k = 1; k <= N; ++k)
    if (P(k, L + 1) == 1) return false;
  for (int j = 1; j <= L; ++j)
    if (P(N + 1, j) == 1) return false;
  return true;
}

// Offers preference i its first candidate line and sets both sets and counters to match; with no
// candidate everything stays as it was.
void TActualAssignSO::PossibleAAssOneVal(int i) {
  int j = 1;
  while (j <= L && P(i, j) != 1) ++j;
  if (j > L) return;
  xSet.reset();
  ySet.reset();
  Add(xSet, i);
  Add(ySet, j);
  minNumTimes = theMinNum = sameRows = 1;
  At(countNum, i, 0) = 1;
  At(countNum, i, 1) = j;
}

void TActualAssignSO::Candidates() {
  // 3. candidates
  for (int k = 1; k <= N; ++k) {
    const int i = FirstRow(k);
    if (i == 0) continue;
    for (int j = 1; j <= L; ++j) {
      if (possEligible(i, j) != eligible) continue;
      // Such a cell is shown as 3 but kept out of the totals, so later steps do not take it for a
      // free candidate.
      if (P(N + 2, j) == 2 || P(k, L + 2) == 2) {
        P(k, j) = 3;
      } else if (P(k, j) == 0) {
        P(k, j) = 1;
        // The totals rise on the first candidate of a line or preference, the mirror of what
        // MakingIneligible takes off; a change to one needs the same change in the other.
        if (++P(N + 1, j) == 1) ++P(N + 1, 0);
        P(0, j) = 1;
        if (++P(k, L + 1) == 1) ++P(0, L + 1);
        P(k, 0) = 1;
        if (e.possSamed(i, j) > 0 && ++P(k, L + 3) == 2) ++P(0, L + 3);
      }
    }
  }
  // 4. a single-candidate line is kept for its preference
  for (int i = 1; i <= N - 1; ++i) {
    if (P(i, L + 1) != 1) continue;
    int j = 1;
    while (j <= L && P(i, j) != 1) ++j;
    // A tagged line is not reserved in this way.
    if (j > L || (e.NoTagSets > 0 && Tagged(j))) continue;
    for (int m = i + 1; m <= N; ++m)
      if (P(m, j) == 1) MakingIneligible(m, j);
  }
  // 5. two preferences sharing exactly two lines nobody else can use
  if (NoPossibleAAssTotalEquals1() && P(0, L + 1) > 2 && P(0, L + 1) <= P(N + 1, 0)) {
    int i = 0, m = 0;
    for (int k = 1; k <= N - 1 && i == 0; ++k)
      if (P(k, L + 1) >= 2) i = k;
    for (int k = i + 1; i > 0 && k <= N && m == 0; ++k)
      if (P(k, L + 1) >= 2) m = k;
    // Both have at least two candidates, so a sum of 4 means there is nothing left to remove.
    if (i > 0 && m > 0 && P(i, L + 1) + P(m, L + 1) > 4) {
      TSetOfByte pair;
      for (int j = 1; j <= L; ++j)
        if (P(N + 1, j) == 2 && P(i, j) == 1 && P(m, j) == 1) Add(pair, j);
      if (CountOf(pair) == 2) {
        for (int j = 1; j <= L; ++j)
          if (!In(pair, j) && P(m, j) == 1) MakingIneligible(m, j);
        for (int j = 1; j <= L; ++j)
          if (!In(pair, j) && P(i, j) == 1) MakingIneligible(i, j);
      }
    }
  }
}

// 6, 7. the Equal (more false) or More-than (more true) requirements
void TActualAssignSO::Requirements(bool more) {
  // Offers of an earlier call are wiped, so countNum holds only what this call forces.
  countNum = Array2DIntegerInitialise(std::move(countNum));
  int& in = more ? reqMoreIn : reqIn;
  in = 0;
  const int groups = more ? e.NoMore : e.NoEqual;
  const Array2DInteger& ass = more ? e.reqMoreAss : e.reqEqualAss;
  const Array2DBoolean& covered = more ? e.reqMoreCovered : e.reqEqualCovered;
  const Array1DInteger& min = more ? e.minMoreOptnsConsidered : e.minEqOptnsConsidered;
  auto sofar = [&](int g) { return more ? int(At(e.reqMoreSofar, g)) : At(reqEqualSofar, g); };
  int open = 0;
  for (int g = 1; g <= groups && in == 0; ++g) {
    minNumTimes = sameRows = 0;
    xSet.reset();
    ySet.reset();
    // More-than needs one beyond the minimum: with a minimum of 2 and 2 reached, an Equal group is
    // closed while a More-than group is still open.
    const bool isOpen = more ? sofar(g) < At(min, g) + 1 : sofar(g) < At(min, g);
    if (At(covered, s, g) && isOpen)
      for (int k = 1; k <= N; ++k)
        if (P(k, L + 1) > 0 && InGroups(ass, OptionOfPref(k), g)) Add(xSet, k);
    // xSet now holds the open preferences of the group; ySet becomes the union of their candidate
    // lines.
    if (xSet.any()) {
      for (int k = 1; k <= N; ++k)
        if (In(xSet, k))
          for (int j = 1; j <= L; ++j)
            if (P(k, j) == 1) Add(ySet, j);
      if (ySet.any()) ++open;
      sameRows = CountOf(xSet);
      minNumTimes = CountOf(ySet);
    }
    if (At(covered, s, g)) {
      // With a minimum of 3 and 1 reached, an Equal group needs 2 more and a More-than group 3. A
      // closed group gives 0 or less and so cannot count as impossible.
      const int need = more ? At(min, g) - sofar(g) + 1 : At(min, g) - sofar(g);
      // Too few open preferences remain, and the student has further preferences not yet among
      // those that can be assigned: -1 ends the run with what has been placed. Otherwise the group
      // is forced once its preferences are at least as many as their lines and the need fits those
      // lines.
      if (need > sameRows && At(e.numCanAssign, s) < At(e.prefNumberBkup, s)) {
        in = -1;
      } else if (sameRows >= minNumTimes && minNumTimes > 0 && (more ? need == minNumTimes : need <= minNumTimes)) {
        in = g;
        setCount(false);
      }
    }
  }
  // No group decided alone, but two or more are open: their preferences are taken together, and
  // forced if they have exactly as many lines as there are preferences. The result is then a
  // preference number, not a group, which Run can ignore as it tests only the sign.
  if (in == 0 && open > 1) {
    xSet.reset();
    ySet.reset();
    for (int k = 1; k <= N; ++k)
      if (P(k, L + 1) > 0 && At(ass, OptionOfPref(k), 0) > 0) Add(xSet, k);
    for (int k = 1; k <= N; ++k)
      if (In(xSet, k))
        for (int j = 1; j <= L; ++j)
          if (P(k, j) == 1) Add(ySet, j);
    if (xSet.any() && CountOf(xSet) == CountOf(ySet)) {
      int first = 1;
      while (!In(xSet, first)) ++first;
      in = first;
      minNumTimes = CountOf(ySet);
      sameRows = CountOf(xSet);
      setCount(false);
    }
  }
}

// Rates the loss to other preferences if the lines in ySet were taken. A positive result is how
// many would have no line left; otherwise it is minus the number of candidates lost. With ySet 2
// and 5, a preference holding just those gives 1; one holding 5 and 6 alone gives -1.
int TActualAssignSO::countWipeOut(int cors) {
  int n = 0;
  for (int k = 1; k <= N; ++k) {
    if (k == cors || P(k, L + 1) <= 0) continue;
    bool all = true;
    for (int j = 1; j <= L && all; ++j)
      if (P(k, j) == 1 && !In(ySet, j)) all = false;
    if (all) ++n;
  }
  if (n > 0) return n;
  for (int k = 1; k <= N; ++k)
    if (k != cors)
      for (int j = 1; j <= L; ++j)
        if (In(ySet, j) && P(k, j) == 1) --n;
  return n;
}

// Tries its ways in order, each starting only while ySet is empty; the last step then turns the
// chosen lines into offers.
void TActualAssignSO::GeneralChoice() {
  xSet.reset();
  ySet.reset();
  countNum = Array2DIntegerInitialise(std::move(countNum));
  const bool allRows = At(e.prefDivNumber, s) <= Rows();
  const bool allOptions = At(e.prefNumberBkup, s) == At(e.StdntOptions, s);
  // 8.1 one candidate
  if ((allRows && allOptions && P(0, L + 1) < P(N + 1, 0)) || (P(0, L + 1) == P(N + 1, 0) && allOptions))
    for (int i = 1; i <= N; ++i)
      if (P(i, L + 1) == 1) {
        PossibleAAssOneVal(i);
        break;
      }
  // 8.2 a same-class preference
  if (ySet.none() && P(0, L + 3) > 0) {
    int i = 0;
    // Takes the first preference with two same-class lines or a single candidate, whichever comes
    // first.
    for (int k = 1; k <= N && i == 0; ++k)
      if (P(k, L + 3) > 1 || P(k, L + 1) == 1) i = k;
    if (i > 0 && P(i, L + 3) > 0) {
      int best = N + 1;
      TSetOfByte kept;
      const int row = FirstRow(i);
      for (int j = 1; j <= L; ++j) {
        if (P(i, j) != 1) continue;
        // ySet is borrowed here for the lines the whole same-class group would take, as
        // countWipeOut reads it; the real choice gathers in kept and is put back after the loop.
        ySet.reset();
        const int c = C(row, j).gridNumAss;
        const int v = c > 0 ? At(e.SameNo, c) : 0;
        if (v > 0)
          for (std::size_t x = 1; x + 1 < e.sameValue.at(std::size_t(v)).size(); ++x)
            if (e.sameValue[std::size_t(v)][x].blockSame > 0) Add(ySet, e.sameValue[std::size_t(v)][x].blockSame);
        const int score = countWipeOut(i);
        // While the best score is positive a lower one wins; once it is negative, only a negative
        // one nearer to 0 does. Scores of 2, 1, -3 and -1 in turn leave the line with -1. Equal
        // scores join the list.
        if ((score < best && best > 0) || (best < score && score < 0)) {
          best = score;
          kept.reset();
          Add(kept, j);
          minNumTimes = sameRows = 1;
          At(countNum, i, 0) = 1;
          At(countNum, i, 1) = j;
        } else if (score == best) {
          Add(kept, j);
          ++minNumTimes;
          At(countNum, i, ++At(countNum, i, 0)) = j;
        }
      }
      ySet = kept;
      xSet.reset();
      Add(xSet, i);
    } else if (i > 0 && P(i, L + 1) == 1) {
      PossibleAAssOneVal(i);
    }
  }
  // 8.3 the least-wanted lines; untagged lines win ties
  if (ySet.none()) {
    theMinNum = L + 1;
    int firstChosen = 0;
    for (int j = 1; j <= L; ++j) {
      const int c = P(N + 1, j);
      if (c <= 0) continue;
      if (c < theMinNum || (c == theMinNum && firstChosen > 0 && Tagged(firstChosen) && !Tagged(j))) {
        theMinNum = c;
        ySet.reset();
        Add(ySet, j);
        firstChosen = j;
        minNumTimes = 1;
        xSet.reset();
        sameRows = 0;
        for (int k = 1; k <= N; ++k)
          if (P(k, j) == 1) {
            Add(xSet, k);
            ++sameRows;
          }
      } else if (c == theMinNum && (Tagged(firstChosen) || !Tagged(j))) {
        Add(ySet, j);
        ++minNumTimes;
        for (int k = 1; k <= N; ++k)
          if (P(k, j) == 1) {
            Add(xSet, k);
            // A preference is counted once for each tied line it wants, so sameRows can exceed the
            // number of preferences in xSet.
            ++sameRows;
          }
      }
    }
    if ((sameRows > 1 || minNumTimes > 1) && e.NoTagSets > 0) allowForTagging();
  }
  // 8.4 direct placing, else every preference is offered its lines in the chosen set
  if (sameRows >= 1 || minNumTimes >= 1) {
    int n = 0, j = 0;
    // Looks for an early preference with a single candidate, leaving out the last one and allowing
    // for reserves already placed. It gives up after as many open preferences as there are open
    // lines.
    for (int k = 1; k < N && k < At(e.StdntOptions, s) - numReservesPrefsAssigned; ++k) {
      if (P(k, L + 1) > 0) {
        ++n;
        if (P(k, L + 1) == 1) {
          j = k;
          break;
        }
      }
      if (n >= P(N + 1, 0)) break;
    }
    int line = 0;
    if (j > 0)
      for (int l = 1; l <= L && line == 0; ++l)
        if (P(j, l) == 1) line = l;
    // The direct offer is made only if it does not get in the way of another preference's
    // requirement. generalOffer stays false, so Trim leaves it alone.
    if (j > 0 && line > 0 && noReqBlock(j, line)) {
      sameRows = minNumTimes = 1;
      At(countNum, j, 0) = 1;
      At(countNum, j, 1) = line;
    } else {
      // setCount counts upwards from the value it finds, so the rows are cleared first.
      sameRows = 0;
      setCount(true);
      generalOffer = true;
    }
  }
}

// Offers preferences their candidates within ySet: all preferences when notReq is true, else those
// in xSet. Candidates 2, 4 and 7 with ySet 2 and 7 give two offers and 1 left outside, the figure
// Trim compares.
void TActualAssignSO::setCount(bool notReq) {
  for (int k = 0; k <= N; ++k) At(countNum, k, L + 1) = P(k, L + 1);
  for (int k = 1; k <= N; ++k) {
    if (!notReq && !In(xSet, k)) continue;
    int n = 0;
    for (int j = 1; j <= L; ++j)
      if (In(ySet, j) && P(k, j) == 1) At(countNum, k, ++n) = j;
    At(countNum, k, 0) = n;
    if (n >= 1) {
      ++sameRows;
      At(countNum, k, L + 1) -= n;
    } else {
      At(countNum, k, L + 1) = 0;
    }
  }
}

// Keeps the offers of preferences with the fewest other lines to fall back on. With 0, 2 and 1
// candidates outside the set, only the first keeps its offer.
void TActualAssignSO::Trim(bool afterPush) {
  if (!afterPush && !generalOffer) return;
  if (!afterPush && sameRows <= minNumTimes) return;
  int F = INT_MAX;
  bool more = false;
  for (int k = 1; k <= N; ++k)
    if (At(countNum, k, 0) > 0) F = qMin(F, At(countNum, k, L + 1));
  if (F == INT_MAX) return;
  for (int k = 1; k <= N; ++k)
    if (At(countNum, k, 0) > 0 && At(countNum, k, L + 1) > F) more = true;
  // A forced offer stops here even if nothing was removed; a general one goes on only when the
  // figures are all equal.
  if (afterPush || more) {
    for (int k = 1; k <= N; ++k)
      if (At(countNum, k, 0) > 0 && At(countNum, k, L + 1) > F) At(countNum, k, 0) = 0;
    return;
  }
  // On equal figures the highest-numbered preference goes first, because >= lets a later one
  // replace an earlier. Three preferences for two lines therefore lose the third.
  while (sameRows > minNumTimes) {
    int last = 0, high = INT_MIN;
    for (int k = 1; k <= N; ++k)
      if (At(countNum, k, 0) > 0 && At(countNum, k, L + 1) >= high) {
        high = At(countNum, k, L + 1);
        last = k;
      }
    if (last == 0) break;
    At(countNum, last, 0) = 0;
    --sameRows;
  }
}

// Tells whether preference prefNom may take line blockNom ahead of the others. False means that
// another open preference sharing one of its groups should keep its chance; without Equal or Less
// groups the answer is true at once.
bool TActualAssignSO::noReqBlock(int prefNom, int blockNom) {
  if (e.NoEqual == 0 && e.NoLess == 0) return true;
  Array1DInteger remainEq(std::size_t(e.NoEqual + 2), 0), remainLess(std::size_t(e.NoLess + 2), 0);
  Array1DInteger catchLess(std::size_t(e.NoLess + 2), 0);
  // Counts, group by group, the other preferences that still have a candidate.
  for (int k = 1; k <= N; ++k) {
    if (k == prefNom || P(k, L + 1) <= 0) continue;
    const int o = OptionOfPref(k);
    for (int i = 1; i <= At(e.reqEqualAss, o, 0); ++i) ++At(remainEq, At(e.reqEqualAss, o, i));
    for (int i = 1; i <= At(e.reqLessAss, o, 0); ++i) ++At(remainLess, At(e.reqLessAss, o, i));
  }
  const int own = OptionOfPref(prefNom);
  if (At(e.reqLessAss, own, 0) > 0)
    for (int j = 1; j < prefNom; ++j) {
      if (P(j, L + 1) <= 0) continue;
      const int o = OptionOfPref(j);
      for (int i = 1; i <= At(e.reqLessAss, o, 0); ++i) {
        const int g = At(e.reqLessAss, o, i);
        if (!InGroups(e.reqLessAss, own, g)) continue;
        ++At(catchLess, g);
        // Earlier preferences could bring the Less group to its limit by themselves. With a
        // minimum of 3 and 1 reached, a single earlier one gives 2, which is 3 - 1, and the
        // placement is refused.
        if (At(catchLess, g) + At(reqLessSofar, g) >= At(e.minLessOptnsConsidered, g) - 1) return false;
      }
    }
  // Later preferences matter only if they want the same line and share a group with prefNom.
  for (int k = prefNom + 1; k <= N; ++k) {
    if (P(k, blockNom) != 1) continue;
    const int o = OptionOfPref(k);
    for (int i = 1; i <= At(e.reqEqualAss, o, 0); ++i) {
      const int g = At(e.reqEqualAss, o, i);
      if (InGroups(e.reqEqualAss, own, g) && At(remainEq, g) + At(reqEqualSofar, g) > At(e.minEqOptnsConsidered, g))
        return false;
    }
    for (int i = 1; i <= At(e.reqLessAss, o, 0); ++i) {
      const int g = At(e.reqLessAss, o, i);
      if (InGroups(e.reqLessAss, own, g) &&
          At(remainLess, g) + At(reqLessSofar, g) >= At(e.minLessOptnsConsidered, g))
        return false;
    }
  }
  return true;
}

// Drops tagged lines from ySet when none of their classes has a tag level found among the
// candidates of the other lines in the tag set. A line whose partners offer no levels is kept.
void TActualAssignSO::allowForTagging() {
  TSetOfByte xSet1 = ySet;
  // Visits the tag levels of candidate classes on a line and stops as soon as the callback returns
  // true: the collecting callback returns false to see them all, the matching one stops at a hit.
  auto prefRows = [&](int line, auto&& each) {
    int k = 0;
    for (int r = 1; r <= Rows(); ++r) {
      if (At(e.lessDivNum, s, r) == 1) ++k;
      if (k >= 1 && k <= N && P(k, line) == 1 && C(r, line).gridNumAss > 0)
        if (each(At(e.clssTagLevel, C(r, line).gridNumAss))) return;
    }
  };
  for (int j = 1; j <= L; ++j) {
    if (!In(ySet, j)) continue;
    const int t = At(e.clssTagSetNo, j);
    if (t == 0) continue;
    TSetOfByte xSet2;
    // TagGroupNOS holds running ends: with 0, 3 and 5, set 2 owns entries 4 and 5 of TagLineLink.
    for (int i = At(e.TagGroupNOS, t - 1) + 1; i <= At(e.TagGroupNOS, t); ++i) {
      const int other = At(e.TagLineLink, i);
      if (other == j || P(N + 1, other) <= 0) continue;
      prefRows(other, [&](int level) {
        Add(xSet2, level);
        return false;
      });
    }
    if (xSet2.none()) continue;
    bool match = false;
    prefRows(j, [&](int level) { return match = In(xSet2, level); });
    if (!match) xSet1.reset(std::size_t(j));
  }
  // If the test would remove every line, ySet stays as it was, so a choice always remains.
  if (xSet1.any() && xSet1 != ySet) {
    ySet = xSet1;
    minNumTimes = CountOf(xSet1);
  }
}

// Turns the offers into chosen cells by elimination, then tries them in preference order until one
// is accepted by the Equal and Less limits.
void TActualAssignSO::selectCells() {
  // netCount holds the free places of an offered cell, with the number of open offers in column 0
  // and row 0. In chooseIt, 4 is open, 1 dropped and 5 chosen.
  Array2DInteger netCount(std::size_t(N + 4), Array1DInteger(std::size_t(L + 5), 0));
  Array2DInteger chooseIt(std::size_t(N + 4), Array1DInteger(std::size_t(L + 5), 0));
  const int students = e.NoStudents;
  for (int i = 1; i <= N; ++i)
    for (int x = 1; x <= At(countNum, i, 0); ++x) {
      const int k = At(countNum, i, x);
      const assRecord& c = C(FirstRow(i), k);
      int free = 0;
      // Adds up the free places of the parallel classes, capped at the number of students. Two
      // classes of 25 holding 20 and 24 give 6.
      for (int cl = c.loGridNum; cl <= c.HiGridNum && cl > 0; ++cl) {
        free += At(e.MaxClssSize, cl) - At(e.numberAssignedtoLesson, cl);
        if (free > students) free = students;
      }
      At(netCount, i, k) = free;
      ++At(netCount, i, 0);
      ++At(netCount, 0, k);
      At(chooseIt, i, k) = 4;
    }
  // elimination: a lone candidate is chosen, else the candidate with the fewest free places goes
  for (int guard = 0; guard <= (N + 1) * (L + 1); ++guard) {
    bool any = false;
    for (int i = 1; i <= N && !any; ++i) any = At(netCount, i, 0) > 0;
    if (!any) break;
    int lone = 0;
    for (int i = 1; i <= N && lone == 0; ++i)
      if (At(netCount, i, 0) == 1) lone = i;
    if (lone > 0) {
      // The lone preference takes its line, so the others lose their offer there; that may leave
      // another of them with a single offer for the next turn.
      int j = 1;
      while (j <= L && At(chooseIt, lone, j) != 4) ++j;
      for (int p = 1; p <= N; ++p)
        if (p != lone && At(chooseIt, p, j) == 4) {
          At(chooseIt, p, j) = 1;
          --At(netCount, p, 0);
          --At(netCount, 0, j);
        }
      At(chooseIt, lone, j) = 5;
      // Clearing both counts takes the preference and the line out of the elimination; otherwise
      // the same preference would be found as lone again.
      At(netCount, lone, 0) = At(netCount, 0, j) = 0;
    } else {
      int bi = 0, bk = 0;
      for (int i = 1; i <= N; ++i)
        for (int k = 1; k <= L; ++k)
          if (At(chooseIt, i, k) == 4 && (bi == 0 || At(netCount, i, k) < At(netCount, bi, bk))) {
            bi = i;
            bk = k;
          }
      if (bi == 0) break;
      At(chooseIt, bi, bk) = 1;
      --At(netCount, bi, 0);
      --At(netCount, 0, bk);
    }
  }
  // the chosen cells, one preference placed at most
  bool placed = false;
  for (int i = 1; i <= N && !placed; ++i) {
    int j = 0;
    for (int l = 1; l <= L && j == 0; ++l)
      if (At(chooseIt, i, l) == 5) j = l;
    if (j == 0) continue;
    const int m = FirstRow(i);
    const int k = At(e.subDivPref, s, m);
    reqEqualBkup = reqEqualSofar;
    reqLessBkup = reqLessSofar;
    const std::vector<std::int32_t> moreBkup = e.reqMoreSofar;
    bool lastChance = true;
    // The counts are raised as if the preference were placed, then tested. The increment stands to
    // the left of && so that it happens even after an earlier group has refused; the roll-back
    // restores whole arrays.
    for (int x = 1; x <= At(e.reqEqualAss, k, 0); ++x) {
      const int g = At(e.reqEqualAss, k, x);
      lastChance = ++At(reqEqualSofar, g) <= At(e.minEqOptnsConsidered, g) && lastChance;
    }
    for (int x = 1; x <= At(e.reqLessAss, k, 0); ++x) {
      const int g = At(e.reqLessAss, k, x);
      // An Equal group may reach its minimum, a Less group must stay under it: at a minimum of 2
      // with 1 reached, Equal accepts and Less refuses.
      lastChance = ++At(reqLessSofar, g) < At(e.minLessOptnsConsidered, g) && lastChance;
    }
    // More-than groups are only counted; they never refuse a placement.
    for (int x = 1; x <= At(e.reqMoreAss, k, 0); ++x) ++e.reqMoreSofar.at(std::size_t(At(e.reqMoreAss, k, x)));
    if (lastChance) {
      assignIt(m, j);
      reqEqualBkup = reqEqualSofar;
      reqLessBkup = reqLessSofar;
      placed = true;
    } else {
      // a rejected candidate leaves every count as it was, the More-than ones too
      reqEqualSofar = reqEqualBkup;
      reqLessSofar = reqLessBkup;
      e.reqMoreSofar = moreBkup;
      // The refusal is written to C, so the row is not offered again in later passes. The loop
      // then goes on to the next chosen preference.
      for (int l = 1; l <= L; ++l)
        if (C(m, l).resultAss == eligible) C(m, l).resultAss = restricted;
    }
  }
  // Closing one cell can close others, so this repeats until a round changes nothing; the guard
  // bounds the rounds.
  if (placed)
    for (int guard = 0; guard < 4 * (At(e.prefDivNumber, s) + 1) * (L + 1) && sameIneligible(); ++guard) {
    }
}

// Picks the class for a preference on a line and places it, with the rest of its same-class group
// if it has one. Returns the class number, or 0 if no class qualified, in which case gotAssigned
// stays false and Run stops.
int TActualAssignSO::assignIt(int row, int line) {
  dDivRow = row;
  dLine = line;
  dGrid = 0;
  gotAssigned = false;
  dontSieveIt.assign(std::size_t(e.NoClasses + 2), true);
  const assRecord& first = C(dDivRow, dLine);
  // Levels need weighing only where a tagged line has parallel classes; this must come before the
  // class loop, which reads dontSieveIt.
  if (e.NoTagSets > 0 && Tagged(dLine) && first.HiGridNum > first.loGridNum) findBestTagLevels();
  const int option = At(e.subDivPref, s, dDivRow);
  int best = INT_MIN, bestRow = 0;
  for (int c = At(e.ClassNOS, dLine - 1) + 1; c <= At(e.ClassNOS, dLine); ++c) {
    if (At(e.ClssOptnSbNo, c) != option || !dontSieveIt.at(std::size_t(c))) continue;
    // Moves from the current row to that of the class's lesson: from row 7 with lesson 1, a class
    // with lesson 3 belongs to row 9.
    const int lr = dDivRow + At(e.ClssLssNo, c) - At(e.lessDivNum, s, dDivRow);
    if (lr < 1 || lr > At(e.prefDivNumber, s) || C(lr, dLine).resultAss != eligible) continue;
    const int free = At(e.MaxClssSize, c) - At(e.numberAssignedtoLesson, c);
    // The first class with the most free places wins. As best starts at INT_MIN, a full class can
    // still be taken if none has room.
    if (free > best) {
      best = free;
      dGrid = c;
      bestRow = lr;
    }
  }
  if (dGrid == 0) return 0;
  dDivRow = bestRow;
  // dGrid is overwritten while the group is placed below, so the chosen class is kept for the
  // return value.
  const int chosen = dGrid;
  const int v = At(e.SameNo, dGrid);
  if (v == 0) {
    assigning(dLine);
    return chosen;
  }
  std::vector<sameRec>& group = e.sameValue.at(std::size_t(v));
  // Entry 0 stands for the group as a whole, and the members follow from 1. Marking it assigned
  // keeps sameIneligible from closing the group later.
  group.at(0).resultSame = hasAssigned;
  const int size = At(e.SameNOS, v) - At(e.SameNOS, v - 1);
  for (int x = 1; x <= size; ++x) {
    sameRec& entry = group.at(std::size_t(x));
    // Members without a row or already assigned are passed over; placing one twice would count its
    // units and its place in the class again.
    if (entry.prefDivSame == 0 || C(entry.prefDivSame, entry.blockSame).resultAss == hasAssigned) continue;
    entry.resultSame = hasAssigned;
    dDivRow = entry.prefDivSame;
    dLine = entry.blockSame;
    dGrid = C(dDivRow, dLine).gridNumAss;
    if (dGrid > 0) assigning(dLine);
  }
  return chosen;
}

// Writes one placement and closes what it rules out: other rows on the line and other lines of the
// same option. dDivRow and dGrid must already name the row and class.
void TActualAssignSO::assigning(int line) {
  gotAssigned = true;
  assRecord& cell = C(dDivRow, line);
  cell.resultAss = hasAssigned;
  ++At(e.numberAssignedtoLesson, dGrid);
  UnitsRef() += cell.unitValAss;
  const int rows = At(e.prefDivNumber, s);
  for (int r = 1; r <= rows; ++r)
    if (r != dDivRow && C(r, line).resultAss == eligible) C(r, line).resultAss = restricted;
  const int option = At(e.subDivPref, s, dDivRow);
  for (int r = 1; r <= rows; ++r) {
    if (At(e.subDivPref, s, r) != option) continue;
    for (int l = 1; l <= L; ++l)
      if (l != line && C(r, l).resultAss == eligible) C(r, l).resultAss = restricted;
  }
  // The other lines of the tag set may keep only classes of the same level. The tag set number
  // must be above 0 here, since t - 1 is used as an index.
  if (cell.Has(TaggedAss)) {
    const int t = At(e.clssTagSetNo, line);
    const int level = At(e.clssTagLevel, dGrid);
    for (int i = At(e.TagGroupNOS, t - 1) + 1; i <= At(e.TagGroupNOS, t); ++i) {
      const int other = At(e.TagLineLink, i);
      if (other == line) continue;
      for (int r = 1; r <= rows; ++r) {
        assRecord& c = C(r, other);
        if (c.resultAss == eligible && c.gridNumAss > 0 && At(e.clssTagLevel, c.gridNumAss) != level)
          c.resultAss = restricted;
      }
    }
  }
}

// Bars classes whose tag level leads to fewer units over the tag set than the best level does. A
// level worth 2 on one line and 3 on another scores 5, so a class at a level worth 4 is barred.
void TActualAssignSO::findBestTagLevels() {
  const int t = At(e.clssTagSetNo, dLine);
  const int maxLevelNo = At(e.TagGroupNOS, t) - At(e.TagGroupNOS, t - 1);
  Array2DInteger TagCount(4, Array1DInteger(std::size_t(maxLevelNo + 2), 0));
  const int option = At(e.subDivPref, s, dDivRow);
  int levels = 0;
  for (int c = At(e.ClassNOS, dLine - 1) + 1; c <= At(e.ClassNOS, dLine); ++c) {
    if (At(e.ClssOptnSbNo, c) != option) continue;
    const int lr = dDivRow + At(e.ClssLssNo, c) - At(e.lessDivNum, s, dDivRow);
    const int level = At(e.clssTagLevel, c);
    if (lr < 1 || lr > At(e.prefDivNumber, s) || C(lr, dLine).resultAss != eligible || level > maxLevelNo ||
        level < 0)
      continue;
    if (At(TagCount, 0, level)++ == 0) ++levels;
  }
  // With one level or none on this line there is nothing to compare, and no class is barred.
  if (levels <= 1) return;
  for (int i = At(e.TagGroupNOS, t - 1) + 1; i <= At(e.TagGroupNOS, t); ++i) {
    const int line = At(e.TagLineLink, i);
    for (int r = 1; r <= Rows(); ++r) {
      const assRecord& c = C(r, line);
      if (c.resultAss != eligible || c.gridNumAss == 0) continue;
      const int level = At(e.clssTagLevel, c.gridNumAss);
      if (level < 0 || level > maxLevelNo) continue;
      // Row 1 keeps the largest units of a level on the current line. It is added to row 2 and
      // cleared before the next line, so parallel classes do not add up.
      At(TagCount, 1, level) = qMax(At(TagCount, 1, level), At(e.ClOptnSbUnits, At(e.ClssOptnSbNo, c.gridNumAss)));
    }
    for (int level = 0; level <= maxLevelNo; ++level) {
      At(TagCount, 2, level) += At(TagCount, 1, level);
      At(TagCount, 1, level) = 0;
    }
  }
  int M = 0;
  for (int level = 0; level <= maxLevelNo; ++level) M = qMax(M, At(TagCount, 2, level));
  for (int c = At(e.ClassNOS, dLine - 1) + 1; c <= At(e.ClassNOS, dLine); ++c) {
    if (At(e.ClssOptnSbNo, c) != option) continue;
    const int level = At(e.clssTagLevel, c);
    // A level with no units at all is left in, so only levels that score something but less than
    // the best are barred.
    if (level >= 0 && level <= maxLevelNo && At(TagCount, 2, level) > 0 && At(TagCount, 2, level) < M)
      dontSieveIt.at(std::size_t(c)) = false;
  }
}

// Closes cells that the latest placement made impossible and returns true if it changed anything,
// which tells selectCells to call it again.
bool TActualAssignSO::sameIneligible() {
  bool result = false;
  const int rows = At(e.prefDivNumber, s);
  if (e.NoEqual > 0 || e.NoLess > 0)
    for (int r = 1; r <= rows; ++r) {
      const int o = At(e.subDivPref, s, r);
      bool closed = false;
      for (int i = 1; i <= At(e.reqEqualAss, o, 0) && !closed; ++i) {
        const int g = At(e.reqEqualAss, o, i);
        // An Equal group is full at its minimum, a Less group one below: with a minimum of 3, Less
        // is full at 2. One full group closes the row.
        closed = At(reqEqualSofar, g) >= At(e.minEqOptnsConsidered, g);
      }
      for (int i = 1; i <= At(e.reqLessAss, o, 0) && !closed; ++i) {
        const int g = At(e.reqLessAss, o, i);
        closed = At(reqLessSofar, g) >= At(e.minLessOptnsConsidered, g) - 1;
      }
      if (!closed) continue;
      for (int l = 1; l <= L; ++l)
        if (C(r, l).resultAss == eligible) {
          C(r, l).resultAss = restricted;
          result = true;
        }
    }
  // Waits until the requirements have nothing more to close. A group is taken whole, so one member
  // that is neither eligible nor assigned closes the rest.
  if (e.NoSames > 0 && !result) {
    for (int r = 1; r <= rows; ++r)
      for (int l = 1; l <= L; ++l) {
        const assRecord& c = C(r, l);
        if (c.resultAss == eligible || c.resultAss == hasAssigned || c.gridNumAss == 0) continue;
        const int v = At(e.SameNo, c.gridNumAss);
        if (v == 0) continue;
        std::vector<sameRec>& group = e.sameValue.at(std::size_t(v));
        // The loop below also marks entry 0 as restricted, so a group is handled once and the
        // repeated calls come to an end.
        if (group.at(0).resultSame != eligible) continue;
        for (sameRec& entry : group) {
          entry.resultSame = restricted;
          if (entry.prefDivSame > 0 && C(entry.prefDivSame, entry.blockSame).resultAss == eligible)
            C(entry.prefDivSame, entry.blockSame).resultAss = restricted;
        }
        result = true;
      }
  }
  // OnlySames stands before || so that it runs even when result is already true.
  if (e.NoSames > 0) result = OnlySames() || result;
  return result;
}

// Looks for a preference whose only line offers nothing but same-class groups, and for another
// that can supply those same groups. The second is then held to them: if the groups are 4 and 6,
// its eligible class of group 9 is closed.
bool TActualAssignSO::OnlySames() {
  bool result = false;
  for (int p = 1; p <= N; ++p) {
    const int r = FirstRow(p);
    if (r == 0) continue;
    int only = 0, lines = 0;
    for (int l = 1; l <= L; ++l)
      if (possEligible(r, l) == eligible) {
        ++lines;
        only = l;
      }
    if (lines != 1) continue;
    QList<int> SameRecd;
    bool plain = false;
    const assRecord& head = C(r, only);
    for (int x = r; x <= r + (head.HiGridNum - head.loGridNum); ++x) {
      const assRecord& c = C(x, only);
      if (c.resultAss != eligible) continue;
      if (!c.Has(sameAss) || c.gridNumAss == 0) plain = true;
      else if (!SameRecd.contains(At(e.SameNo, c.gridNumAss))) SameRecd << At(e.SameNo, c.gridNumAss);
    }
    // One eligible class outside a same-class group leaves the first preference free, so nothing
    // can be concluded.
    if (plain || SameRecd.isEmpty()) continue;
    for (int q = 1; q <= N; ++q) {
      if (q == p || P(q, L + 1) <= 0) continue;
      const int rq = FirstRow(q);
      // Groups are struck off this copy as they are found; the second preference qualifies only
      // when the copy is empty.
      QList<int> SameRecd2 = SameRecd;
      for (int l = 1; l <= L && !SameRecd2.isEmpty(); ++l) {
        if (P(q, l) != 1) continue;
        const assRecord& c0 = C(rq, l);
        // A line with fewer parallel classes than there are groups is not searched.
        if (c0.HiGridNum - c0.loGridNum + 1 < SameRecd.size()) continue;
        for (int x = rq; x <= rq + (c0.HiGridNum - c0.loGridNum); ++x) {
          const assRecord& c = C(x, l);
          if (c.resultAss == eligible && c.Has(sameAss) && c.gridNumAss > 0)
            SameRecd2.removeAll(At(e.SameNo, c.gridNumAss));
        }
      }
      if (!SameRecd2.isEmpty()) continue;
      for (int l = 1; l <= L; ++l) {
        if (P(q, l) != 1) continue;
        const assRecord& c0 = C(rq, l);
        for (int x = rq; x <= rq + (c0.HiGridNum - c0.loGridNum); ++x) {
          assRecord& c = C(x, l);
          if (c.resultAss != eligible) continue;
          if (!c.Has(sameAss) || c.gridNumAss == 0 || !SameRecd.contains(At(e.SameNo, c.gridNumAss))) {
            c.resultAss = restricted;
            result = true;
          }
        }
      }
      // Only the first matching partner of a preference is restricted; the next round may find
      // more.
      break;
    }
  }
  return result;
}

// Returns true when the run can stop. Short units mean go on; once they are reached, a zero-unit
// candidate still open also means go on, so that it can be placed.
bool TActualAssignSO::AssignIncludeZeroes() {
  if (Units() < At(e.StdntUnits, s)) return false;
  int k = 0;
  for (int i = 1; i <= Rows(); ++i) {
    if (At(e.lessDivNum, s, i) == 1) ++k;
    if (k < 1 || k > N) continue;
    for (int j = 1; j <= L; ++j)
      if (P(k, j) == 1 && C(i, j).resultAss == eligible && C(i, j).unitValAss == 0) {
        // Meeting the same row as last time shows that the extra pass did not settle it, so the
        // run stops instead of trying for ever.
        const int before = ZeroLoop;
        ZeroLoop = i;
        return i == before;
      }
  }
  return true;
}

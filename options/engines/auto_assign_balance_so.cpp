// Class sizes recounted and full classes marked; students moved between classes of one option to even
// them; the final clean-up of surplus units and better preferences.
#include "options/engines/auto_assign_so.h"

namespace {
// A cell marked isFull still counts as open because the mark can lag behind the class counts while
// students are being moved. Exchange and Move therefore test the live count with Room as well.
bool Open(assResult r) { return r == isFull || r == eligible; }
constexpr int kNoBits = 0;
}  // namespace

// ---- amendSize

void TAutoAssignSO::RemarkCells(int s, bool phaseAssOk) {
  // Rows, lines, students and classes are all numbered from 1 here, and class number 0 means that
  // the cell has no class.
  for (int r = 1; r <= At(prefDivNumber, s); ++r)
    for (int l = 1; l <= NoLines; ++l) {
      const assRecord& c = Cell(s, r, l);
      if (c.gridNumAss == 0) continue;
      const bool full = At(numberAssignedtoLesson, c.gridNumAss) >= At(MaxClssSize, c.gridNumAss);
      // Reopening happens on every call, but closing only with phaseAssOk. With a maximum of 20, a
      // count of 19 turns isFull back to eligible, while a count of 20 closes an eligible cell
      // only when asked to. Held cells match neither case and keep their result.
      if (c.resultAss == isFull && !full) SetCellResult(s, r, l, eligible);
      else if (phaseAssOk && c.resultAss == eligible && full) SetCellResult(s, r, l, isFull);
    }
}

// Brings the class counts and the full marks in line with the cells. The first run, and every run
// under AmendLiteral, goes through all the students; other runs rescan only those flagged in
// fDirty and leave the marking to RemarkChanged.
void TAutoAssignSO::amendSize(bool phaseAssOk) {
  // Gives the class numbers a student holds, at most one per row, since the scan of a row stops at
  // its first held line.
  auto counted = [this](int s) {
    std::vector<int> classes;
    for (int r = 1; r <= At(prefDivNumber, s); ++r)
      for (int l = 1; l <= NoLines; ++l)
        if (Cell(s, r, l).resultAss == hasAssigned) {
          classes.push_back(Cell(s, r, l).gridNumAss);
          break;
        }
    return classes;
  };
  const bool full = AmendLiteral || !fAmendStarted;
  if (full) {
    Array1DInteger count(std::size_t(NoClasses + 2), 0);
    for (int s = 1; s <= NoStudents; ++s) {
      fCounted.at(std::size_t(s)) = counted(s);
      for (int c : fCounted[std::size_t(s)]) ++At(count, c);
    }
    numberAssignedtoLesson = count;
    // Built once, on the first run, to tell which students have a cell of a given class. It stays
    // right only while the cells keep their class numbers; changes of result do not affect it.
    if (!fAmendStarted) {
      fClassStudents.assign(std::size_t(NoClasses + 2), {});
      for (int s = 1; s <= NoStudents; ++s) {
        for (int r = 1; r <= At(prefDivNumber, s); ++r)
          for (int l = 1; l <= NoLines; ++l) {
            const int c = Cell(s, r, l).gridNumAss;
            std::vector<int>& list = fClassStudents.at(std::size_t(c));
            // Students are visited in rising order, so a repeat can only be the last entry.
            // Student 5 with class 7 in two cells is added to its list once.
            if (c > 0 && (list.empty() || list.back() != s)) list.push_back(s);
          }
      }
    }
    for (int s = 1; s <= NoStudents; ++s) RemarkCells(s, phaseAssOk);
    fMarkedFull.assign(std::size_t(NoClasses + 2), 0);
    for (int c = 1; c <= NoClasses; ++c)
      fMarkedFull[std::size_t(c)] = At(numberAssignedtoLesson, c) >= At(MaxClssSize, c);
    std::fill(fDirtyMark.begin(), fDirtyMark.end(), 0);
    // A marking that did not close full classes leaves every student pending, so that the next
    // closing run visits them all.
    std::fill(fPendingFull.begin(), fPendingFull.end(), phaseAssOk ? 0 : 1);
  } else {
    // every count from the students' counted classes, changed only for the students whose cells changed
    Array1DInteger& count = numberAssignedtoLesson;
    // The totals are rebuilt from the stored class lists of all students, so a student who changed
    // class is taken out of the old total without any subtraction.
    std::fill(count.begin(), count.end(), 0);
    for (int s = 1; s <= NoStudents; ++s) {
      if (fDirty.at(std::size_t(s))) fCounted.at(std::size_t(s)) = counted(s);
      for (int c : fCounted[std::size_t(s)]) ++At(count, c);
    }
    RemarkChanged(phaseAssOk);
  }
  // Only the counting flags are cleared here. The marking has its own flags in fDirtyMark, because
  // EvenBalance runs RemarkChanged without a new count.
  std::fill(fDirty.begin(), fDirty.end(), 0);
  fAmendStarted = true;
}

// Marks as amendSize's step 3 does, but only the students whose cells changed, those with a cell of a class
// whose fullness changed since the last marking and, when full classes are closed, those marked since
// without it: the other cells already stand as the marking would leave them.
void TAutoAssignSO::RemarkChanged(bool phaseAssOk) {
  std::vector<char> todo = fDirtyMark;
  for (int c = 1; c <= NoClasses; ++c) {
    const char nowFull = At(numberAssignedtoLesson, c) >= At(MaxClssSize, c);
    // Compares with the state at the last marking, not the last count. If a class with maximum 20
    // has gone from 20 to 19 students, every student with a cell of it must be marked again, even
    // those whose own cells did not change.
    if (nowFull != fMarkedFull.at(std::size_t(c))) {
      fMarkedFull[std::size_t(c)] = nowFull;
      for (int s : fClassStudents.at(std::size_t(c))) todo.at(std::size_t(s)) = 1;
    }
  }
  for (int s = 1; s <= NoStudents; ++s) {
    const bool pending = fPendingFull[std::size_t(s)];
    if (phaseAssOk && pending) todo[std::size_t(s)] = 1;
    if (todo[std::size_t(s)]) RemarkCells(s, phaseAssOk);
    // A closing run settles the student. Otherwise the student stays pending, or becomes so if
    // marked now, because eligible cells of full classes were left open.
    fPendingFull[std::size_t(s)] = phaseAssOk ? 0 : (pending || todo[std::size_t(s)]);
  }
  // Cleared last, after RemarkCells has written its results, so the next run starts from changes
  // made after this marking.
  std::fill(fDirtyMark.begin(), fDirtyMark.end(), 0);
}

// Rebuilds the student's row-to-line table from the cells, where 0 means that the row holds
// nothing.
void TAutoAssignSO::upDateBlockDiv(int StdntNo) {
  Array1DInteger& block = blockDivNo.at(std::size_t(StdntNo));
  std::fill(block.begin(), block.end(), 0);
  for (int r = 1; r <= At(prefDivNumber, StdntNo); ++r)
    for (int l = 1; l <= NoLines; ++l)
      if (Cell(StdntNo, r, l).resultAss == hasAssigned) At(block, r) = l;
}

// From scratch the number is the smallest of options wanted, lines and preferences: 6, 5 and 4
// give 4. Otherwise it goes up by one with no cap applied.
void TAutoAssignSO::getNumCanAssigns(bool Scratch, int StudCount) {
  int& n = At(numCanAssign, StudCount);
  if (Scratch) {
    n = At(StdntOptions, StudCount);
    if (n > NoLines) n = NoLines;
    if (n > At(prefNumberBkup, StudCount)) n = At(prefNumberBkup, StudCount);
  } else {
    ++n;
  }
  int& rows = At(numDivCanAssign, StudCount);
  // Turns the number of preferences into a number of rows. A value of 1 in lessDivNum starts a new
  // preference, so with 1, 2, 1, 1 and two preferences allowed, the third starts at row 4 and the
  // rows become 3.
  rows = At(prefDivNumber, StudCount);
  int prefs = 0;
  for (int r = 1; r <= At(prefDivNumber, StudCount); ++r)
    if (At(lessDivNum, StudCount, r) == 1 && ++prefs > n) {
      rows = r - 1;
      break;
    }
}

// ---- EvenBalance

class TEvenBalanceSO {
public:
  TEvenBalanceSO(TAutoAssignSO& e, int s) : e(e), s(s) {}

  // Goes below zero when a class holds more students than its maximum, and the comparisons in
  // Exchange and Move still rank such a class correctly.
  int Free(int c) const { return At(e.MaxClssSize, c) - At(e.numberAssignedtoLesson, c); }
  bool Room(int c) const { return At(e.numberAssignedtoLesson, c) < At(e.MaxClssSize, c); }

  // The line held by the row, or 0 when it holds none or may not be moved. Exchange asks for
  // tagged cells to be refused outright, while Move lets them through and relies on tagOK for the
  // target.
  int findLine(int PrefDivNo, bool tagMatter) const {
    for (int l = 1; l <= e.NoLines; ++l) {
      const assRecord& c = e.Cell(s, PrefDivNo, l);
      if (c.resultAss != hasAssigned) continue;
      if (c.Has(lockedAss) && At(e.StdntLock, s)) return 0;
      if (tagMatter && c.Has(TaggedAss)) return 0;
      return l;
    }
    return 0;
  }

  bool tagOK(int LnNoIn, int ClssNoIn, int LnNoOut, int /*ClssNoOut*/) const {
    const int t = At(e.clssTagSetNo, LnNoIn);
    if (t == 0) return true;
    // TagGroupNOS holds running ends, so set t covers the entries after the end of set t - 1. With
    // ends 0, 2, 5, set 2 covers entries 3 to 5 of TagLineLink.
    for (int i = At(e.TagGroupNOS, t - 1) + 1; i <= At(e.TagGroupNOS, t); ++i) {
      const int l = At(e.TagLineLink, i);
      // The class on this line is about to be left, so its level must not block the move.
      if (l == LnNoOut) continue;
      for (int r = 1; r <= At(e.prefDivNumber, s); ++r) {
        const assRecord& c = e.Cell(s, r, l);
        if (c.resultAss != hasAssigned) continue;
        if (At(e.clssTagLevel, c.gridNumAss) != At(e.clssTagLevel, ClssNoIn)) return false;
        break;
      }
    }
    return true;
  }

  void SwapAssign(int ClssOldNo1, int ClssOldNo2, int ClssNewNo1, int ClssNewNo2, int LnNo1, int LnNo2,
                  int PrefDivNo1, int PrefDivNo2) {
    // Each vacated cell takes over the result of the cell its row moves to. Both copies must come
    // before the two hasAssigned writes, which would otherwise overwrite the values being copied.
    e.SetCellResult(s, PrefDivNo1, LnNo1, e.Cell(s, PrefDivNo1, LnNo2).resultAss);
    e.SetCellResult(s, PrefDivNo2, LnNo2, e.Cell(s, PrefDivNo2, LnNo1).resultAss);
    e.SetCellResult(s, PrefDivNo1, LnNo2, hasAssigned);
    e.SetCellResult(s, PrefDivNo2, LnNo1, hasAssigned);
    --At(e.numberAssignedtoLesson, ClssOldNo1);
    --At(e.numberAssignedtoLesson, ClssOldNo2);
    ++At(e.numberAssignedtoLesson, ClssNewNo1);
    ++At(e.numberAssignedtoLesson, ClssNewNo2);
    At(e.blockDivNo, s, PrefDivNo1) = LnNo2;
    At(e.blockDivNo, s, PrefDivNo2) = LnNo1;
    changeAss = true;
    result = true;
  }

  int FindLineNoFromClassNo(int ClssNo) const {
    for (int k = 1; k <= e.NoLines; ++k)
      if (At(e.ClassNOS, k) >= ClssNo) return k;
    return 0;
  }

  // SameNOS holds running ends too: with 0, 2, 5, group 2 has 3 members, at entries 3 to 5 of
  // SameClassNo, and h counts from 1.
  int Member(int v, int h) const { return At(e.SameClassNo, At(e.SameNOS, v - 1) + h); }
  int Size(int v) const { return At(e.SameNOS, v) - At(e.SameNOS, v - 1); }

  // The student's row among the first numDivCanAssign holding class c on line l; 0 none.
  int RowHolding(int c, int l) const {
    for (int r = 1; r <= At(e.numDivCanAssign, s); ++r) {
      const assRecord& x = e.Cell(s, r, l);
      if (x.resultAss == hasAssigned && x.gridNumAss == c) return r;
    }
    return 0;
  }

  // Every position is checked before any exchange: the groups are exchanged whole or not at all.
  void SamesOk(int ClssOldNo1, int ClssOldNo2, int ClssNewNo1, int ClssNewNo2) {
    const int g[4] = {At(e.SameNo, ClssOldNo1), At(e.SameNo, ClssOldNo2), At(e.SameNo, ClssNewNo1),
                      At(e.SameNo, ClssNewNo2)};
    for (int v : g)
      if (v == 0) return;
    const int n = Size(g[0]);
    for (int v : g) {
      if (Size(v) != n) return;
      // All members of a group must have the same number of students, in each of the four groups,
      // or nothing is exchanged.
      for (int h = 1; h <= n; ++h)
        if (At(e.numberAssignedtoLesson, Member(v, h)) != At(e.numberAssignedtoLesson, Member(v, 1))) return;
    }
    // The member left on one line must be on the same line as the member entered there. That pairs
    // the first old group with the second new one, and the second old group with the first new
    // one, as in SwapAssign.
    for (int h = 1; h <= n; ++h)
      if (FindLineNoFromClassNo(Member(g[0], h)) != FindLineNoFromClassNo(Member(g[3], h)) ||
          FindLineNoFromClassNo(Member(g[1], h)) != FindLineNoFromClassNo(Member(g[2], h)))
        return;
    struct TStep { int J, M, N1, N2, L1, L2, R1, R2; };
    // The rows are looked up while the cells are still unchanged and kept here, so a failure at
    // the third member leaves the first two untouched.
    std::vector<TStep> steps;
    for (int h = 1; h <= n; ++h) {
      TStep x{Member(g[0], h), Member(g[1], h), Member(g[2], h), Member(g[3], h), 0, 0, 0, 0};
      x.L1 = FindLineNoFromClassNo(x.J);
      x.L2 = FindLineNoFromClassNo(x.M);
      x.R1 = RowHolding(x.J, x.L1);
      x.R2 = RowHolding(x.M, x.L2);
      if (x.R1 == 0 || x.R2 == 0 || (x.R1 == x.R2 && x.L1 == x.L2)) return;
      if (!Open(e.Cell(s, x.R1, x.L2).resultAss) || !Open(e.Cell(s, x.R2, x.L1).resultAss)) return;
      steps.push_back(x);
    }
    for (const TStep& x : steps) SwapAssign(x.J, x.M, x.N1, x.N2, x.L1, x.L2, x.R1, x.R2);
  }

  // Looks for two rows of different options whose lines can be swapped so that the sizes become
  // more even. It stops after one swap, or one whole group, since the lines and classes read
  // before it no longer hold.
  void Exchange() {
    int prefs = 0;
    const int rows = At(e.numDivCanAssign, s);
    for (int r1 = 1; r1 <= rows - 1 && !changeAss; ++r1) {
      if (At(e.lessDivNum, s, r1) == 1) ++prefs;
      const int o1 = At(e.subDivPref, s, r1);
      // An option on a single line has nowhere to go. The preference count is raised before this
      // test, so skipped rows still count.
      if (At(e.noLinesOnGrid, o1) <= 1 || prefs >= At(e.numCanAssign, s)) continue;
      const int LnNo1 = findLine(r1, true);
      if (LnNo1 == 0) continue;
      for (int r2 = r1 + 1; r2 <= rows && !changeAss; ++r2) {
        const int o2 = At(e.subDivPref, s, r2);
        if (o2 == o1 || At(e.noLinesOnGrid, o2) <= 1) continue;
        const int LnNo2 = findLine(r2, true);
        if (LnNo2 == 0 || LnNo2 == LnNo1) continue;
        const assRecord& c1 = e.Cell(s, r1, LnNo2);
        const assRecord& c2 = e.Cell(s, r2, LnNo1);
        const int ClssOldNo1 = e.Cell(s, r1, LnNo1).gridNumAss, ClssOldNo2 = e.Cell(s, r2, LnNo2).gridNumAss;
        const int ClssNewNo1 = c1.gridNumAss, ClssNewNo2 = c2.gridNumAss;
        if (!ClssOldNo1 || !ClssOldNo2 || !ClssNewNo1 || !ClssNewNo2) continue;
        const int fullOld = (Room(ClssOldNo1) ? 0 : 1) + (Room(ClssOldNo2) ? 0 : 1);
        if (!Open(c1.resultAss) || !Open(c2.resultAss)) continue;
        if (c1.Has(lockedAss) && c2.Has(lockedAss) && At(e.StdntLock, s)) continue;
        if (c1.Has(TaggedAss) || c2.Has(TaggedAss)) continue;
        // With neither or both old classes full, each new class needs at least 2 more free places
        // than the one it replaces. Free places of 3 and 5 become 4 and 4, but 3 and 4 would only
        // turn into 4 and 3. When exactly one old class is full, room in both new classes is
        // enough.
        if ((fullOld == 0 || fullOld == 2) &&
            (Free(ClssNewNo1) < Free(ClssOldNo1) + 2 || Free(ClssNewNo2) < Free(ClssOldNo2) + 2))
          continue;
        if (!Room(ClssNewNo1) || !Room(ClssNewNo2)) continue;
        // If any of the four cells belongs to a same group, a single swap would split that group,
        // so SamesOk has to exchange the groups as a whole.
        if (!c1.Has(sameAss) && !c2.Has(sameAss) && !e.Cell(s, r1, LnNo1).Has(sameAss) &&
            !e.Cell(s, r2, LnNo2).Has(sameAss))
          SwapAssign(ClssOldNo1, ClssOldNo2, ClssNewNo1, ClssNewNo2, LnNo1, LnNo2, r1, r2);
        else
          SamesOk(ClssOldNo1, ClssOldNo2, ClssNewNo1, ClssNewNo2);
      }
    }
    if (changeAss) e.upDateBlockDiv(s);
  }

  // Moves one held row to another class of the same option on a line where the student holds
  // nothing. At most one move is made per call.
  void Move() {
    for (int r1 = 1; r1 <= At(e.numDivCanAssign, s); ++r1) {
      const int o = At(e.subDivPref, s, r1);
      if (At(e.noLinesOnGrid, o) < 2) continue;
      const int LnNo1 = findLine(r1, false);
      if (LnNo1 == 0) continue;
      const assRecord& held = e.Cell(s, r1, LnNo1);
      const int ClssOldNo1 = held.gridNumAss;
      int best = ClssOldNo1, bestRow = r1, bestLine = LnNo1;
      for (int l = 1; l <= e.NoLines; ++l) {
        if (l == LnNo1 || Holds(l)) continue;
        for (int r = 1; r <= At(e.prefDivNumber, s); ++r) {
          if (At(e.subDivPref, s, r) != o) continue;
          const assRecord& c = e.Cell(s, r, l);
          if (!Open(c.resultAss) || c.gridNumAss == 0) continue;
          // The best class so far starts as the held one, so a target needs at least as many free
          // places. Equal numbers pass, and on a tie the later cell wins.
          if (Free(c.gridNumAss) < Free(best) || !Room(c.gridNumAss)) continue;
          if (c.Has(lockedAss) && At(e.StdntLock, s)) continue;
          if (c.Has(sameAss) || held.Has(sameAss)) continue;
          if (c.Has(TaggedAss) && !tagOK(l, c.gridNumAss, LnNo1, ClssOldNo1)) continue;
          best = c.gridNumAss;
          bestRow = r;
          bestLine = l;
        }
      }
      if (best != ClssOldNo1) {
        // The vacated cell becomes eligible without a look at its class size; EvenBalance marks
        // the cells again once all students are done.
        e.SetCellResult(s, r1, LnNo1, eligible);
        --At(e.numberAssignedtoLesson, ClssOldNo1);
        e.SetCellResult(s, bestRow, bestLine, hasAssigned);
        ++At(e.numberAssignedtoLesson, best);
        result = true;
        e.upDateBlockDiv(s);
        return;
      }
    }
  }

  // Looks at all the student's rows, including those beyond numDivCanAssign, because a class held
  // there occupies the line just the same.
  bool Holds(int l) const {
    for (int r = 1; r <= At(e.prefDivNumber, s); ++r)
      if (e.Cell(s, r, l).resultAss == hasAssigned) return true;
    return false;
  }

  TAutoAssignSO& e;
  int s;
  // Ends the search in Exchange after its first success, while the flag below tells EvenBalance
  // that something moved.
  bool changeAss = false;
  bool result = false;
};

bool TAutoAssignSO::EvenBalance() {
  bool result = false;
  // The exchanges compare and adjust the class counts directly, so these must match the cells
  // before the first student is looked at.
  amendSize(true);
  for (int s = 1; s <= NoStudents; ++s) {
    TEvenBalanceSO b(*this, s);
    b.Exchange();
    result = result || b.result;
  }
  for (int s = 1; s <= NoStudents; ++s) {
    TEvenBalanceSO b(*this, s);
    b.Move();
    result = result || b.result;
  }
  // Swaps and moves change counts without closing or reopening the cells of other students, so the
  // marks are brought up to date here.
  if (result) {
    if (AmendLiteral)
      for (int s = 1; s <= NoStudents; ++s) RemarkCells(s, true);
    else
      RemarkChanged(true);
  }
  return result;
}

bool TAutoAssignSO::repeatEvenBalance() {
  bool result = false;
  int count = 0;
  do {
    ++count;
    result = EvenBalance();
  } while (result && count <= 10);
  return result;
}

// ---- notTooManyAndNotBelow

bool TAutoAssignSO::notRequired(int stdntNo, int PrefDivNo, int LnNo, bool takeOut) const {
  // Tells whether the constraints on a cell allow a change. Equal-to blocks both directions,
  // more-than blocks only taking out, and less-than blocks only putting in.
  const assRecord& c = Cell(stdntNo, PrefDivNo, LnNo);
  if (!c.Has(equalToAss) && !c.Has(moreThanAss) && !c.Has(LessThanAss)) return true;
  if (c.Has(equalToAss)) return false;
  return takeOut ? !c.Has(moreThanAss) : !c.Has(LessThanAss);
}

int TAutoAssignSO::PrefDivNoX(int s, int LnNo, const TSetOfByte& theSet) const {
  // The range is tested before the set, since testing a bit outside a bitset throws. A line that
  // is not in the set gives 0 even if a row holds it.
  if (At(prefDivNumber, s) == 0 || LnNo < 0 || LnNo > 255 || !theSet.test(std::size_t(LnNo))) return 0;
  for (int r = 1; r <= At(prefDivNumber, s); ++r)
    if (At(blockDivNo, s, r) == LnNo) return r;
  return 0;
}

int TAutoAssignSO::GetBestDiv(int s, int PrefDivNo, int LnNo) const {
  const assRecord& first = Cell(s, PrefDivNo, LnNo);
  int best = 0;
  // The span of class numbers gives the number of rows to try: from 7 to 9 means this row and the
  // next two. The eligible row with the fewest students wins, the first one on a tie, and 0 means
  // none.
  for (int r = PrefDivNo; r <= PrefDivNo + (first.HiGridNum - first.loGridNum); ++r) {
    const assRecord& c = Cell(s, r, LnNo);
    if (c.resultAss != eligible) continue;
    if (best == 0 ||
        At(numberAssignedtoLesson, c.gridNumAss) < At(numberAssignedtoLesson, Cell(s, best, LnNo).gridNumAss))
      best = r;
  }
  return best;
}

// Works from blockDivNo, which must match the cells on entry. The leave and enter helpers below
// change the cell, the class count and blockDivNo together, so the three stages can follow each
// other without a recount.
void TAutoAssignSO::notTooManyAndNotBelow() {
  auto room = [this](int c) { return At(numberAssignedtoLesson, c) < At(MaxClssSize, c); };
  auto leave = [this](int s, int r, int l) {
    SetCellResult(s, r, l, eligible);
    --At(numberAssignedtoLesson, Cell(s, r, l).gridNumAss);
    At(blockDivNo, s, r) = 0;
  };
  auto enter = [this](int s, int r, int l) {
    SetCellResult(s, r, l, hasAssigned);
    ++At(numberAssignedtoLesson, Cell(s, r, l).gridNumAss);
    At(blockDivNo, s, r) = l;
  };
  auto heldSet = [this](int s) {
    TSetOfByte set;
    for (int r = 1; r <= At(prefDivNumber, s); ++r)
      if (At(blockDivNo, s, r) > 0) set.set(std::size_t(At(blockDivNo, s, r)));
    return set;
  };
  // Checks a whole preference: the given first row and the rows after it up to the next one with
  // lessDivNum 1.
  auto prefHeld = [this](int s, int first) {
    for (int r = first; r <= At(prefDivNumber, s) && (r == first || At(lessDivNum, s, r) != 1); ++r)
      if (At(blockDivNo, s, r) > 0) return true;
    return false;
  };
  auto lastRowOfPref = [this](int s, int first) {
    int r = first;
    while (r + 1 <= At(prefDivNumber, s) && At(lessDivNum, s, r + 1) != 1) ++r;
    return r;
  };
  const int kPlain = (1 << lockedAss) | (1 << TaggedAss) | (1 << sameAss);

  // 1. not too many units
  for (int s = 1; s <= NoStudents; ++s) {
    int units = 0;
    for (int r = 1; r <= At(prefDivNumber, s); ++r)
      if (At(blockDivNo, s, r) > 0) units += Cell(s, r, At(blockDivNo, s, r)).unitValAss;
    if (units <= At(StdntUnits, s)) continue;
    // Goes from the last row upwards so that the lowest preferences are given up first. With 14
    // units held, a limit of 12 and 2 units each, one class goes. Locked and constrained rows are
    // passed over, so the total can stay above the limit.
    for (int r = At(prefDivNumber, s); r >= 1 && units > At(StdntUnits, s); --r) {
      const int l = At(blockDivNo, s, r);
      if (l == 0) continue;
      const assRecord& c = Cell(s, r, l);
      if ((c.Has(lockedAss) && At(StdntLock, s)) || !notRequired(s, r, l, true)) continue;
      units -= c.unitValAss;
      leave(s, r, l);
    }
  }

  // 2. a better preference on the same line
  for (int s = 1; s <= NoStudents; ++s) {
    bool changed = true;
    while (changed) {
      changed = false;
      // The set is a snapshot, so it is taken again after each change. Every change moves the
      // student to an earlier preference, which brings the loop to an end.
      const TSetOfByte set = heldSet(s);
      for (int q = 1; q <= NoLines && !changed; ++q) {
        if (!set.test(std::size_t(q))) continue;
        const int r = PrefDivNoX(s, q, set);
        if (r < 2) continue;
        const assRecord& held = Cell(s, r, q);
        if (held.posseAss & kPlain) continue;
        if (!room(held.gridNumAss)) continue;
        // the earlier preferences, nearest first
        int x = r;
        while (At(lessDivNum, s, x) != 1 && x > 1) --x;
        while (x > 1 && !changed) {
          int first = x - 1;
          while (first > 1 && At(lessDivNum, s, first) != 1) --first;
          // Set before the test below, because its continue would otherwise examine the same
          // preference for ever.
          x = first;
          if (prefHeld(s, first)) continue;
          int candidate = 0;
          for (int y = first; y <= lastRowOfPref(s, first) && candidate == 0; ++y) {
            const assRecord& c = Cell(s, y, q);
            if (c.resultAss == eligible && !(c.posseAss & kPlain) && c.gridNumAss > 0 && room(c.gridNumAss))
              candidate = y;
          }
          if (candidate && notRequired(s, r, q, true) && notRequired(s, candidate, q, false)) {
            leave(s, r, q);
            enter(s, candidate, q);
            changed = true;
          }
        }
      }
    }
  }

  // 3. a gap filled by a chain of two moves
  for (int s = 1; s <= NoStudents; ++s) {
    const int rows = At(prefDivNumber, s);
    int k = 0, lastHeldPref = 0;
    // Finds the first preference without a class that still has another after it, and the last
    // preference that has one. Only a later held preference can be given up to fill the gap.
    for (int r = 1; r <= rows; ++r)
      if (At(lessDivNum, s, r) == 1) {
        if (prefHeld(s, r)) lastHeldPref = r;
        else if (k == 0 && lastRowOfPref(s, r) < rows) k = r;
      }
    // Row 0 means there is no gap, and row 1 has no earlier preference that could make way for it.
    if (k < 2) continue;
    TSetOfByte wanted;
    for (int l = 1; l <= NoLines; ++l) {
      const assRecord& c = Cell(s, k, l);
      if (c.resultAss == eligible && !(c.posseAss & kPlain) && c.gridNumAss > 0 && room(c.gridNumAss))
        wanted.set(std::size_t(l));
    }
    if (wanted.none()) continue;
    const TSetOfByte set = heldSet(s);
    int dropRow = 0, m2 = 0, jRow = 0;
    for (int j = 1; j < k; ++j) {
      const int lj = At(blockDivNo, s, j);
      if (lj == 0 || !wanted.test(std::size_t(lj))) continue;
      int fj = j;
      while (fj > 1 && At(lessDivNum, s, fj) != 1) --fj;
      for (int l2 = 1; l2 <= NoLines; ++l2) {
        if (l2 == lj) continue;
        const assRecord& c = Cell(s, fj, l2);
        if (c.resultAss != eligible || c.posseAss != kNoBits || c.gridNumAss == 0 || !room(c.gridNumAss)) continue;
        const int cand = PrefDivNoX(s, l2, set);
        // The held row must come after the gap, and the highest such row is kept, so the lowest
        // preference is the one given up.
        if (cand > k && cand > dropRow) {
          dropRow = cand;
          m2 = l2;
          jRow = j;
        }
      }
    }
    if (dropRow == 0 || lastHeldPref <= k) continue;
    const int lj = At(blockDivNo, s, jRow);
    if (!notRequired(s, jRow, lj, true) || !notRequired(s, k, lj, false)) continue;
    if (!Open(Cell(s, k, lj).resultAss)) continue;
    // The earlier preference leaves its line before the gap takes it, and the dropped row leaves
    // the other line before the earlier preference enters there, so no line is held twice at any
    // point.
    leave(s, jRow, lj);
    enter(s, k, lj);
    leave(s, dropRow, m2);
    const int best = GetBestDiv(s, jRow, m2);
    if (best > 0) enter(s, best, m2);
  }
}

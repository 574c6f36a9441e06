// The automatic assignment's run: the phases in their order behind the progress form, the divided classes
// evened out, the classes written back into the preferences and the figures reported.
#include <QSet>
#include <memory>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/progress.h"
#include "options/engines/auto_assign_model_so.h"
#include "options/engines/auto_assign_so.h"
#include "options/engines/conflict_so.h"
#include "options/engines/check_grid_so.h"
#include "options/model/class_so.h"
#include "options/model/student_so.h"

using namespace AutoAssignModelSO;

// Runs the automatic assignment, from the model's arrays to the classes written into student
// records. autoAssignToStudents builds the arrays, runs the phases and collects the changes inside
// one try block, and student records are altered after that block has succeeded. automaticAssign
// places the students first, then relieves over-full classes by moving students or dropping
// preferences. collateAssign turns the placements in blockDivNo into a class position per student
// and line, evens divided classes and compares the outcome with the classes held. The phases share
// the current student, line and class through studCount, lineCount and subCount, so these are set
// before the calls that use them.
bool AutoAssignInjectFailure = false;
bool AutoAssignLiteralAmend = false;

namespace {
// The latest run stays alive after it ends so its arrays can still be read. The next run replaces
// it, which invalidates pointers handed out earlier.
std::unique_ptr<TAutoAssignSO> gLast;
}

// Null until a run has passed the grid check.
const TAutoAssignSO* LastAutoAssignSO() { return gLast.get(); }

// ---- automaticAssign

void TAutoAssignSO::automaticAssign() {
  TProgress& bar = Progress();
  bar.PBarSetUpModal(QStringLiteral("Auto Assign"), QStringLiteral("Please Wait..."), 100);
  bar.PBarPosition(0);
  numCanAssign = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(numCanAssign), NoStudents));
  numDivCanAssign = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(numDivCanAssign), NoStudents));
  countUnitsAssigned = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(countUnitsAssigned), NoStudents));
  // first pass
  for (int s = 1; s <= NoStudents; ++s) {
    // assignThem has no student parameter, so the student is set here first.
    studCount = s;
    At(countUnitsAssigned, s) = 0;
    getNumCanAssigns(true, s);
    assignThem(1);
    // Multiplying before dividing keeps the integer steps: with 40 students, student 4 gives 1 and
    // student 40 gives 10. Without students the loop body, and so the division, is not reached.
    bar.PBarPosition(10 * s / NoStudents);
    // With the switch on, the run ends after the first student through the catch in
    // autoAssignToStudents, before any student record is altered.
    if (AutoAssignInjectFailure) throw std::out_of_range("injected failure");
  }
  bar.PBarPosition(10);
  // Per option, the number of its classes and how many are at or above their maximum. Equal counts
  // mean the option has no room left: classes at 20/20, 21/20 and 18/20 give 3 and 2, so there is
  // still room.
  TotDivNum.assign(std::size_t(NoOptions + 2), 0);
  FullDivNum.assign(std::size_t(NoOptions + 2), 0);
  for (int c = 1; c <= NoClasses; ++c) {
    ++TotDivNum.at(std::size_t(At(ClssOptnSbNo, c)));
    if (At(numberAssignedtoLesson, c) >= At(MaxClssSize, c)) ++FullDivNum.at(std::size_t(At(ClssOptnSbNo, c)));
  }
  reduceClassSizes(true);
  bar.PBarPosition(13);
  repeatEvenBalance();
  bar.PBarPosition(14);

  int j1 = 0;
  // j1 keeps the first non-zero numberOver, and its fall to zero is mapped onto 14 to 94. With j1
  // = 8 and k = 2 the bar stands at 14 + 80 * 6 / 8 = 74. qMax holds it at 14 if the number rises
  // above j1.
  auto barAt = [&](int k) {
    if (j1 == 0 && k > 0) j1 = k;
    if (j1 > 0) bar.PBarPosition(14 + 80 * qMax(0, j1 - k) / j1);
  };
  // relief cycles are bounded: 10 for each class
  const int cap = 10 * qMax(1, NoClasses);
  // Shared by both relief steps, so the bound covers all their passes together.
  int cycles = 0;
  // Works on the over-full classes directly and goes round again as long as a pass had a success.
  auto reliefA = [&] {
    bool stillOver = true;
    while (numberOver() > 0 && stillOver) {
      Q_ASSERT(cycles < cap);
      // Q_ASSERT is absent from release builds, where this return ends the step. It leaves cycles
      // above cap, which the outer loop tests as well.
      if (++cycles > cap) return;
      barAt(numberOver());
      stillOver = false;
      for (int L = 1; L <= NoLines; ++L)
        for (int c = At(ClassNOS, L - 1) + 1; c <= At(ClassNOS, L); ++c)
          if (At(numberAssignedtoLesson, c) > At(MaxClssSize, c)) {
            lineCount = L;
            subCount = c;
            if (phaseTwo(L, c, true)) {
              repeatEvenBalance();
              stillOver = true;
            }
          }
    }
  };
  // Takes a detour for an over-full class c: a class j of another option on the same line, exactly
  // full, is worked on first, and c is tried again only if j's count has changed. Example: j goes
  // from 15/15 to 14/15, then c from 22/20 to 21/20. The excess fell from 2 to 1, which counts as
  // relief even if phaseTwo answers false.
  auto reliefB = [&] {
    bool relieved = true;
    while (numberOver() > 0 && relieved) {
      Q_ASSERT(cycles < cap);
      if (++cycles > cap) return;
      barAt(numberOver());
      relieved = false;
      for (int L = 1; L <= NoLines; ++L)
        for (int c = At(ClassNOS, L - 1) + 1; c <= At(ClassNOS, L); ++c) {
          if (At(numberAssignedtoLesson, c) <= At(MaxClssSize, c)) continue;
          for (int j = At(ClassNOS, L - 1) + 1; j <= At(ClassNOS, L); ++j) {
            const int o = At(ClssOptnSbNo, j);
            if (o == At(ClssOptnSbNo, c) || At(numberAssignedtoLesson, j) != At(MaxClssSize, j) ||
                At(noLinesOnGrid, o) <= 1)
              continue;
            // Working on j is worth while only if its option has a class with room on another
            // line. Classes on line L itself do not count.
            bool roomElsewhere = false;
            for (int x = 1; x <= NoClasses && !roomElsewhere; ++x)
              roomElsewhere = x != j && At(ClssOptnSbNo, x) == o && At(loNumber, x) > 0 &&
                              At(numberAssignedtoLesson, x) < At(MaxClssSize, x) &&
                              !(x > At(ClassNOS, L - 1) && x <= At(ClassNOS, L));
            if (!roomElsewhere) continue;
            lineCount = L;
            subCount = j;
            phaseTwo(L, j, false);
            if (At(numberAssignedtoLesson, j) == At(MaxClssSize, j)) continue;
            const int excess = At(numberAssignedtoLesson, c) - At(MaxClssSize, c);
            // Set back to c, because the attempt on j used the same fields.
            lineCount = L;
            subCount = c;
            const bool ok = phaseTwo(L, c, true);
            if (ok || At(numberAssignedtoLesson, c) - At(MaxClssSize, c) < excess) {
              relieved = true;
              repeatEvenBalance();
              // The counts have changed, so the search for a class j ends here and the next pass
              // judges c afresh.
              break;
            }
          }
        }
    }
  };
  reliefA();
  // Alternates the two steps until nothing is over, the cap is passed or a whole round leaves
  // numberOver unchanged. The last test ends the loop when neither step makes headway.
  for (;;) {
    const int k = numberOver();
    if (k == 0 || cycles > cap) break;
    reliefB();
    if (numberOver() > 0) reliefA();
    if (numberOver() == k) break;
  }
  bar.PBarPosition(94);
  // What is still over is now cut, whether or not other classes of the option have room.
  reduceClassSizes(false);
  bar.PBarPosition(98);
  phaseFour();
  bar.PBarPosition(100);
  upDateUnitsCountAssign();
  notTooManyAndNotBelow();
  topTag();
  bar.Close();
}

// With AllClasses true, only options whose classes are all full are treated; with false, each
// over-full class is.
void TAutoAssignSO::reduceClassSizes(bool AllClasses) {
  // A copy, because removePreference lowers prefNumberBkup during the pass while its shift works
  // with the length from before.
  Array1DInteger NomsStud = prefNumberBkup;
  if (numberOver() == 0) return;
  for (int L = 1; L <= NoLines; ++L)
    for (int c = At(ClassNOS, L - 1) + 1; c <= At(ClassNOS, L); ++c) {
      lineCount = L;
      subCount = c;
      const int o = At(ClssOptnSbNo, c);
      if ((!AllClasses || TotDivNum.at(std::size_t(o)) == FullDivNum.at(std::size_t(o))) &&
          At(numberAssignedtoLesson, c) > At(MaxClssSize, c))
        choosePreference(L, c, NomsStud);
    }
}

// Students out of an over-full class, least wanted first, each placed again.
void TAutoAssignSO::choosePreference(int LnNox, int ClssNox, const Array1DInteger& NomsStud) {
  const int o = At(ClssOptnSbNo, ClssNox);
  // Read again at each step, so the loops stop as soon as the class fits.
  auto over = [&] { return At(numberAssignedtoLesson, ClssNox) > At(MaxClssSize, ClssNox); };
  for (int p = MaxPrefsAll; p >= 1 && over(); --p) {
    // The direction of the search depends on the preference number: 1, 4, 6, 8 and so on start
    // from the first student, the others from the last. With 30 students and p = 5, i = 1 is
    // student 30.
    const bool forward = p == 1 || p == 4 || (p >= 5 && p % 2 == 0);
    for (int i = 1; i <= NoStudents && over(); ++i) {
      const int s = forward ? i : NoStudents + 1 - i;
      if (At(subPrefRem, s, p) != o) continue;
      int row = 0;
      // Looks for the row that holds this lesson on this line; a locked placement is passed over
      // and so stays.
      for (int r = 1; r <= At(prefDivNumber, s) && row == 0; ++r)
        if (At(subDivPref, s, r) == o && At(lessDivNum, s, r) == At(ClssLssNo, ClssNox) &&
            At(blockDivNo, s, r) == LnNox && !Cell(s, r, LnNox).Has(lockedAss))
          row = r;
      if (row == 0) continue;
      studCount = s;
      lineCount = LnNox;
      subCount = ClssNox;
      removePreference(p, row, At(NomsStud, s));
      assignThem(3);
    }
  }
}


// Takes student studCount out of class subCount; j is the preference, k its row and NumNom the
// length of the list to shift. Answers false if only the place was given up and true if the whole
// preference was dropped.
bool TAutoAssignSO::removePreference(int j, int k, int NumNom) {
  const int s = studCount;
  const int rows = At(prefDivNumber, s);
  for (int r = 1; r <= rows; ++r)
    for (int l = 1; l <= NoLines; ++l) {
      const assRecord& c = Cell(s, r, l);
      // Full classes are closed to the student before the new placement, so relief here does not
      // overfill another class. The class being left is marked separately below.
      if (c.gridNumAss > 0 && c.gridNumAss != subCount && c.resultAss == eligible &&
          At(numberAssignedtoLesson, c.gridNumAss) >= At(MaxClssSize, c.gridNumAss))
        SetCellResult(s, r, l, isFull);
    }
  // Units, cell, row and class count describe one placement and have to change together.
  At(countUnitsAssigned, s) -= Cell(s, k, lineCount).unitValAss;
  SetCellResult(s, k, lineCount, isFull);
  At(blockDivNo, s, k) = 0;
  --At(numberAssignedtoLesson, subCount);
  const int o = At(ClssOptnSbNo, subCount);
  // A class of the option had room by these counts, so the preference stays and may be placed
  // elsewhere.
  if (FullDivNum.at(std::size_t(o)) < TotDivNum.at(std::size_t(o))) return false;
  // the preference goes: the later ones, reserves included, move up
  for (int q = j; q <= NumNom - 1; ++q) {
    At(subPrefRem, s, q) = At(subPrefRem, s, q + 1);
    // Moves with the option, so the entry still knows its original preference position when the
    // lines are written back.
    At(studScaleSub, s, q) = At(studScaleSub, s, q + 1);
  }
  // The rows have not moved yet, so j still finds the rows of the dropped preference.
  const int first = FirstRowOfPref(s, j);
  const int d = LessonsOf(o);
  if (first > 0) {
    // Example: 6 rows, first = 3 and d = 2. Rows 5 and 6 move to 3 and 4, rows 5 and 6 are cleared
    // and 4 rows remain.
    for (int r = first; r + d <= rows; ++r) {
      At(subDivPref, s, r) = At(subDivPref, s, r + d);
      At(lessDivNum, s, r) = At(lessDivNum, s, r + d);
      At(blockDivNo, s, r) = At(blockDivNo, s, r + d);
      for (int l = 1; l <= NoLines; ++l) Cell(s, r, l) = Cell(s, r + d, l);
    }
    for (int r = qMax(first, rows - d + 1); r <= rows; ++r) {
      At(subDivPref, s, r) = At(lessDivNum, s, r) = At(blockDivNo, s, r) = 0;
      for (int l = 1; l <= NoLines; ++l) Cell(s, r, l) = assRecord{};
    }
    At(prefDivNumber, s) -= d;
  }
  --At(prefNumberBkup, s);
  MarkDirty(s);
  if (At(numCanAssign, s) > At(prefNumberBkup, s)) At(numCanAssign, s) = At(prefNumberBkup, s);
  getNumCanAssigns(false, s);
  return true;
}

// ---- the write-back

void TAutoAssignSO::StdntLnsAndLssns() {
  StdntLineNo = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(StdntLineNo), NoStudents, MaxPrefsAll));
  StdntLessonNo = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(StdntLessonNo), NoStudents, MaxPrefsAll));
  for (int s = 1; s <= NoStudents; ++s) {
    int k = 0;
    for (int r = 1; r <= At(prefDivNumber, s); ++r) {
      // Lesson 1 starts a new preference. The count comes before the skip below, because unplaced
      // preferences must be counted too.
      if (At(lessDivNum, s, r) == 1) ++k;
      const int l = At(blockDivNo, s, r);
      if (l == 0) continue;
      // Back to the position in the student's own list: if preference 2 of 3 was dropped, k = 2
      // gives position 3.
      const int position = At(studScaleSub, s, k);
      At(StdntLineNo, s, position) = l;
      At(StdntLessonNo, s, position) = At(lessDivNum, s, r);
    }
  }
}

void TAutoAssignSO::evenOffDivision() {
  auto free = [this](int c) { return At(MaxClssSize, c) - At(numberAssignedtoLesson, c); };
  for (int k = 1; k <= NoLines; ++k) {
    const int base = At(ClassNOS, k - 1);
    for (int c1 = base + 1; c1 < At(ClassNOS, k); ++c1) {
      if (At(ClssLssNo, c1) != 1 || At(ClssLssNo, c1 + 1) != 2 || At(ClssOptnSbNo, c1 + 1) != At(ClssOptnSbNo, c1))
        continue;
      const int o = At(ClssOptnSbNo, c1);
      // Length of the divided class: classes 5, 6 and 7 of one option give 3.
      int run = 1;  // numbsplit
      while (c1 + run <= At(ClassNOS, k) && At(ClssOptnSbNo, c1 + run) == o) ++run;
      for (int m = c1; m < c1 + run; ++m)
        for (int c = m + 1; c < c1 + run; ++c) {
          if (At(SameNo, m) > 0 || At(SameNo, c) > 0) continue;
          if (At(clssTagSetNo, k) != 0 && At(clssTagLevel, m) != At(clssTagLevel, c)) continue;
          // One move changes the difference by 2, so a difference of 1 cannot be improved. Free
          // places of 5 and 1 become 4 and 2, then 3 and 3.
          if (qAbs(free(m) - free(c)) < 2) continue;
          const int give = free(m) < free(c) ? m : c;
          const int take = give == m ? c : m;
          for (int s = 1; s <= NoStudents && qAbs(free(m) - free(c)) > 1; ++s) {
            if (At(preferNum, s, k) != give - base) continue;
            if (At(ClssLocked, take) && At(StdntLock, s)) continue;
            if (At(ClssLocked, give) && At(StdntLock, s)) continue;
            int row = 0;
            for (int r = 1; r <= At(prefDivNumber, s) && row == 0; ++r)
              if (At(blockDivNo, s, r) == k && At(subDivPref, s, r) == o && At(lessDivNum, s, r) == At(ClssLssNo, give))
                row = r;
            if (row == 0) continue;
            // An option's rows follow in lesson order like the classes of the run, so the step
            // between classes is also the step between rows. From class 8 in row 4, class 10 is
            // row 6.
            const int newRow = row + (take - give);
            if (newRow < 1 || newRow > At(prefDivNumber, s) || At(subDivPref, s, newRow) != o ||
                Cell(s, newRow, k).resultAss == notAssigned)
              continue;
            At(blockDivNo, s, newRow) = k;
            At(blockDivNo, s, row) = 0;
            --At(numberAssignedtoLesson, give);
            ++At(numberAssignedtoLesson, take);
            At(preferNum, s, k) = take - base;
          }
        }
    }
  }
}

// Answers the changes as student, preference and class, where class 0 means the held class is
// deleted. Only the run's own arrays are altered here. A student's deletions come before the
// additions.
QList<TAssignChangeSO> TAutoAssignSO::collateAssign() {
  // setUpPrefernum
  preferNum = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(preferNum), NoStudents, NoLines));
  for (int s = 1; s <= NoStudents; ++s)
    for (int r = 1; r <= At(prefDivNumber, s); ++r) {
      const int l = At(blockDivNo, s, r);
      if (l == 0) continue;
      for (int c = At(ClassNOS, l - 1) + 1; c <= At(ClassNOS, l); ++c)
        if (At(ClssOptnSbNo, c) == At(subDivPref, s, r) && At(ClssLssNo, c) == At(lessDivNum, s, r)) {
          At(preferNum, s, l) = c - At(ClassNOS, l - 1);
          break;
        }
    }
  // Needs preferNum and may move rows in blockDivNo, which the next call reads, so the order
  // matters.
  evenOffDivision();
  StdntLnsAndLssns();
  // every change worked out before any is made
  const TModelIndex& m = ModelIndex();
  QList<TAssignChangeSO> changes;
  for (int s = 1; s <= NoStudents; ++s) {
    const TModelIndex::TStudent& st = m.students[std::size_t(s - 1)];
    std::vector<int> held(st.prefs.size());
    for (std::size_t q = 0; q < st.prefs.size(); ++q) {
      const int c = st.prefs[q].classNo;
      held[q] = c;
      if (c == 0) continue;
      const int l = m.classes[std::size_t(c - 1)].line;
      // The outcome has another class, or none, on the line of the held class, so that class goes.
      if (At(preferNum, s, l) != c - At(ClassNOS, l - 1)) {
        changes.append({s, int(q) + 1, 0});
        held[q] = 0;
      }
    }
    for (std::size_t q = 0; q < st.prefs.size(); ++q) {
      if (held[q] != 0) continue;
      for (int l = 1; l <= NoLines; ++l) {
        const int position = At(preferNum, s, l);
        if (position == 0) continue;
        const int c = At(ClassNOS, l - 1) + position;
        if (At(ClssOptnSbNo, c) != st.prefs[q].option) continue;
        // the class goes to the first preference of its option, as the student's own assignment does
        std::size_t target = q;
        for (std::size_t x = 0; x < st.prefs.size(); ++x)
          if (st.prefs[x].option == st.prefs[q].option) {
            target = x;
            break;
          }
        // With option 7 as preferences 2 and 5, only preference 2 receives the class.
        if (target == q) {
          changes.append({s, int(q) + 1, c});
          held[q] = c;
        }
        break;
      }
    }
  }
  return changes;
}

// ---- the report

TAutoAssignSO::TFigures TAutoAssignSO::Figures() const {
  const TModelIndex& m = ModelIndex();
  TFigures f;
  for (int s = 1; s <= NoStudents; ++s) {
    const TModelIndex::TStudent& st = m.students[std::size_t(s - 1)];
    const int NoUnits = st.units;
    const int prefs = int(st.prefs.size());
    if (prefs == 0) {
      if (NoUnits > 0) ++f.notFullyAssigned;
      continue;
    }
    // AssignIndex2
    int sum = 0, taken = 0, index2 = 0;
    for (int q = 1; q <= prefs; ++q) {
      const int u = At(ClOptnSbUnits, st.prefs[std::size_t(q - 1)].option);
      ++taken;
      if (u != 0) ++index2;
      sum += u;
      if (sum >= NoUnits) break;
    }
    // g counts assigned preferences with units, h the missed ones that were needed, and before the
    // units of earlier preferences. In that example, missing the third gives h = 1; the assigned
    // fifth then lifts g + h above 3 and cancels the miss.
    int g = 0, h = 0, before = 0, assignedUnits = 0;
    bool res = false;
    for (int q = 1; q <= prefs; ++q) {
      const int u = At(ClOptnSbUnits, st.prefs[std::size_t(q - 1)].option);
      const bool assigned = q < int(StdntLineNo.at(std::size_t(s)).size()) && At(StdntLineNo, s, q) > 0;
      if (!assigned) {
        if (u >= 1 && before < NoUnits && g + h < index2) ++h;
      } else {
        ++f.assigned;
        if (u > 0) ++g;
        if (h > 0 && g + h > index2) --h;
        assignedUnits += u;
        if (u >= 1 && before >= NoUnits) {
          ++f.reserves;
          res = true;
        }
      }
      before += u;
    }
    if (res) ++f.reserveStudents;
    if (assignedUnits < NoUnits) {
      int noget = 0;
      if (g < index2) noget = index2 == g + h ? h : index2 - g;
      // A student short of units adds at least one, even where g already reaches index2.
      f.notAssigned += noget > 0 ? noget : 1;
      ++f.notFullyAssigned;
    }
  }
  return f;
}

QString TAutoAssignSO::ResultText() const {
  const TFigures f = Figures();
  return "Preferences Assigned = " + QString::number(f.assigned) + " (includes " + QString::number(f.reserves) +
         " reserve preferences involving " + QString::number(f.reserveStudents) + " students)" + "\r" + "\r" +
         "Preferences Not Assigned = " + QString::number(f.notAssigned) + " (involves " +
         QString::number(f.notFullyAssigned) + " students).";
}

// ---- the entry

namespace {

// Partly locked same-class groups locked whole; answers the classes it locked.
QList<TClassSO*> LockSames() {
  QList<TClassSO*> locked;
  if (!SameClassSOList) return locked;
  for (const TSameClassSO* g : SameClassSOList->ItemList()) {
    int n = 0;
    for (const TClassSO* c : g->_ListClasses) n += c->GetLocked() ? 1 : 0;
    // Groups wholly open or wholly locked need nothing. With one of three locked, the other two
    // are locked and answered, so that unlocking later leaves the first as it was.
    if (n == 0 || n == g->_ListClasses.size()) continue;
    for (TClassSO* c : g->_ListClasses)
      if (!c->GetLocked()) {
        c->SetLock(true);
        locked << c;
      }
  }
  return locked;
}

void UnlockSames(const QList<TClassSO*>& locked) {
  for (TClassSO* c : locked) c->SetLock(false);
}

// A missing or empty list counts as locked.
bool TotalLock() {
  if (ClassSOList)
    for (int c = 0; c < ClassSOList->Count(); ++c)
      if (!ClassSOList->Class(c)->GetLocked()) return false;
  if (StudentSOList)
    for (int s = 0; s < StudentSOList->Count(); ++s)
      if (!StudentSOList->Student(s)->GetLock()) return false;
  return true;
}

}  // namespace

// CanLock completes partly locked groups for the run, and KeepLock leaves them so after it. An
// exception undoes these locks in either case. Answers false if the grid check refuses, the arrays
// cannot be used or the run stops.
bool autoAssignToStudents(bool CanLock, bool KeepLock) {
  if (!IfGridFitsEnginesSO()) return false;
  const QList<TClassSO*> locked = CanLock ? LockSames() : QList<TClassSO*>();
  gLast = std::make_unique<TAutoAssignSO>();
  TAutoAssignSO& e = *gLast;
  e.AmendLiteral = AutoAssignLiteralAmend;
  bool initialised = false;
  QList<TAssignChangeSO> changes;
  try {
    const bool total = TotalLock();
    initialised = e.initialiseAssign();
    if (initialised) {
      if (total) {
        // With everything locked nothing is placed, but Figures still needs the line table.
        e.StdntLnsAndLssns();
      } else {
        e.removeNotOnGrid();
        e.automaticAssign();
        changes = e.collateAssign();
      }
    }
  } catch (const std::exception& error) {
    // The exception may have skipped the Close at the end of automaticAssign.
    Progress().Close();
    UnlockSames(locked);
    ShowError(QStringLiteral("Auto Assign stopped (%1) and has changed nothing.").arg(QString::fromUtf8(error.what())));
    return false;
  }
  // the write-back, every change worked out above
  const TModelIndex& m = ModelIndex();
  for (const TAssignChangeSO& x : changes) {
    TStudentSO* st = m.students[std::size_t(x.student - 1)].record;
    if (x.classNo == 0) {
      // Relies on the index still listing the classes held when the run was built.
      st->DeleteClassSO(m.classes[std::size_t(m.students[std::size_t(x.student - 1)].prefs[std::size_t(x.preference - 1)].classNo - 1)].record);
    } else {
      st->AssignClass(m.classes[std::size_t(x.classNo - 1)].record);
    }
  }
  if (CanLock && !KeepLock) UnlockSames(locked);
  if (initialised) {
    QString text = e.ResultText();
    if (TestSPGridCheckUnit(false)) {
      const QString label = FrameHooks().BranchLabelFromTaskSO(SPCheckGrid);
      text += "\r\rThere are messages listed on " + label + ".";
      if (!ShowQuestionGoToDisplay(text, label)) FrameHooks().TaskChangeSO(SPCheckGrid);
    } else {
      ShowInfo(text);
    }
  }
  return initialised;
}

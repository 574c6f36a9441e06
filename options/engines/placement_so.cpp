// Which option the creation run places next and on which line; placing and removing single classes.
#include <QtGlobal>
#include <climits>
#include <cmath>
#include <tuple>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "options/engines/conflict_so.h"
#include "options/engines/engine_common_so.h"
#include "options/model/lines_used_so.h"

using namespace EngineSO;

namespace {

// Numbers outside fNoLinesOptnSb count as 0 lines placed, so the searches can ask about an option
// before its entry exists.
int Placed(int o) { return o >= 0 && o < int(fNoLinesOptnSb.size()) ? At(fNoLinesOptnSb, o) : 0; }
int Needed(int o) { return Opt(o)->GetNoLines() - Placed(o); }

}  // namespace

// ---- class size

int EnterMaximimumClassSize(TOptionGrSO* AOptnGr, TLineSO* ALine, int AAllowance, int ADivided) {
  // Gives the size for a new class, or -1 when the group has no option or the prompt is declined.
  // Callers treat a negative size as "place nothing".
  TOptionSbSO* sub = TOptionGrSO::OptionSbOf(AOptnGr);
  if (!sub) return -1;
  const int max = TOptionRwSO::MaxClassSizeOf(sub->GetOptionRw());
  const int inc = sub->NoNominations(true, true), exc = sub->NoNominations(false, true);
  int size;
  // A class that has to hold all takers gets the row's maximum, or else the full nominations. Past
  // this branch the option has at least 2 lines, so the division below cannot be by zero.
  if (CreateMethod == ExamCreate || sub->GetNoLines() <= 1) {
    size = max > 0 ? max : inc;
  } else if (max > 0) {
    size = max;
  } else {
    // In extended precision, each step rounded: 120 nominations on 2 lines at 5 per cent give 63.
    const long double q = static_cast<long double>(inc) / static_cast<long double>(qMax(sub->GetNoLines(), sub->GetNoLessons()));
    const long double f = static_cast<long double>(AAllowance + 100) / 100.0L;
    const long double product = q * f;
    // Truncating and adding one rounds a fraction up: 25 nominations on 2 lines at 10 per cent
    // give 13.75, so 14. A product that is already whole gains a seat: 10 on 2 lines at 0 per cent
    // give 6.
    size = int(std::trunc(product)) + 1;
    size = qMin(size, NoStudents());
  }
  // The prompt belongs to NilCreate alone. FindClassForGrid switches the method during its trial
  // placements so that they do not open it.
  if (CreateMethod != NilCreate) return size;
  const QString caption = QStringLiteral("Maximum Class Size") +
                          (ADivided != 0 || IfDividedOptionGr(AOptnGr) ? QStringLiteral(" - Divided Class") : QString());
  const QString prompt = "Line " + TBaseName::NameOf(ALine) + " " + AOptnGr->GetName() + "\r" + "Nominations " +
                         QString::number(inc) + " (" + QString::number(exc) + " excluding reserves)";
  if (!InputInteger(caption, prompt, size, NoStudents(), 0)) return -1;
  return GlobalInteger;
}

// ---- placing and removing

TOptionGrSO* TConflictSO::AddClassOntoGrid(int OptnSbNo, int LnNo) {
  // Null means that no class was added. The possible codes are not refreshed here, so a caller
  // that goes on searching must run SetPossibleValuesForAllOptnSb first.
  TOptionSbSO* sub = Opt(OptnSbNo);
  if (LnNo <= 0 || !sub) return nullptr;
  TOptionGrSO* group = nullptr;
  for (int i = 0; i < OptionGrSOList->Count() && !group; ++i)
    if (OptionGrSOList->OptionGr(i)->GetOptionSb() == sub) group = OptionGrSOList->OptionGr(i);
  if (!group) return nullptr;
  // Asking for the line after the last one opens it, which is how the searches extend the grid
  // with U + 1. Lines opened here stay if a later check refuses the class.
  while (LineSOList->Count() < LnNo)
    if (!CreateNextLine()) return nullptr;
  TLineSO* line = LineSOObj(LnNo);
  if (!IfDividedClassInSameLineAParentClass(group, line)) {
    ShowInfo(QStringLiteral("A divided class must be placed in the same line(s) as its parent class, and these "
                            "divided classes must be in consecutive places."));
    return nullptr;
  }
  const int size = EnterMaximimumClassSize(group, line, MaxClassSizeAllowance, 0);
  if (size < 0) return nullptr;
  if (!ClassSOList->AddClass(group, line, size)) return nullptr;
  // Both refreshes must follow the change to the class list: Placed and Needed read
  // fNoLinesOptnSb, and old counts would let an option be placed too often.
  sub->ResetGridCounts();
  SetUpNoLinesAndClassesOptnSb();
  if (CreateMethod != ExamCreate) PutSameOn(group, LnNo);
  return group;
}

// Removes one class, matched by option, lesson and line, and leaves the loop straight after the
// deletion. False means that nothing matched and the grid is unchanged. As with adding, the
// possible codes are left for the caller to refresh.
bool TConflictSO::DeleteClassFromGrid(int OptnSbNo, int LessonNo, int LnNo) {
  TOptionSbSO* sub = Opt(OptnSbNo);
  if (!sub) return false;
  for (TClassSO* c : Classes())
    if (LineNoOf(c) == LnNo && LessonOf(c) == LessonNo && c->OptionSb() == sub) {
      ClassSOList->DeleteClass(c);
      sub->ResetGridCounts();
      SetUpNoLinesAndClassesOptnSb();
      return true;
    }
  return false;
}

// Links the classes of one row that stand at the same position in each of its sub-grids. It runs
// after each placement outside exam creation and does nothing until the last class of the set is
// on the grid.
void TConflictSO::PutSameOn(TOptionGrSO* AOptnGr, int LnNo) {
  if (FileSubGrids() <= 1 || !SameClassSOList) return;
  TOptionSbSO* sub = AOptnGr->GetOptionSb();
  TOptionRwSO* row = sub->GetOptionRw();
  if (!row || !row->GetSameStudents() || !row->GetCorrespondingLines()) return;
  const int k0 = FindSubGridNoFromLine(LnNo);
  const int pos = LnNo - Nos(k0 - 1);
  QList<int> lines;
  for (int k = 1; k <= row->GetNoSubGrids(); ++k) {
    const TOptionSbSO* other = OptionSbSOObjectFromOptionRwAndSubgridNo(row, k);
    if (!other || other->GetSubGridNo() == 0) return;
    lines << Nos(other->GetSubGridNo() - 1) + pos;
  }
  const int lesson = AOptnGr->GetLessonNo();
  QList<TClassSO*> found;
  for (TClassSO* c : Classes())
    if (c->OptionRw() == row && lines.contains(LineNoOf(c)) && (lesson == 1 || LessonOf(c) == lesson)) found << c;
  // For lesson 1, classes of any lesson on these lines are counted, so a divided class makes the
  // total differ from the number of sub-grids and no link is made.
  if (found.size() != row->GetNoSubGrids()) return;
  QList<TClassSO*> same;
  for (TClassSO* c : found)
    if (LessonOf(c) == lesson && !c->GetSameClass()) same << c;
  if (!same.isEmpty()) SameClassSOList->AddClassList(same);
}

// ---- the best line for one more class of an option

int TConflictSO::FindBestLineNoToPlaceOptionOnGrid(TOptionSbSO* OptnSb, bool GetConflicts, bool AllRecorded) {
  // Tries the cheap answers first: codes 8 to 14, then lines that are needed anyway. After that
  // the fewest conflicts decide, and FindLineWithOptimumSpread settles ties.
  EngineProgressSO().ProcessMessages();
  const int o = NoOf(OptnSb);
  // The 1 is a default, not a line that has been checked for this option.
  if (fMaxNoLines == 0 || Placed(o) >= OptnSb->GetNoLines()) return 1;
  for (int code = 8; code <= 14; ++code)
    if (const int L = FindLineNoForPossibleForOptnSbCodeSet(o, Codes({code})); L > 0) return L;
  // When the code 1 lines do not exceed the classes still needed, comparing them is pointless.
  // With 2 classes to place and 2 such lines, both will be used.
  if (FindNoLinesPossibleForOptnSbNoAndCodeSet(o, 0, Codes({1})) <= Needed(o))
    return FindLineNoForPossibleForOptnSbCodeSet(o, Codes({1}));
  const int U = TLineSOList::NoLines();
  const int col0 = int(OptnSbNoAndLineNoConflicts.size()) > o && !OptnSbNoAndLineNoConflicts[std::size_t(o)].empty()
                       ? At(OptnSbNoAndLineNoConflicts, o, 0)
                       : 0;
  TSetOfByte set;
  int c = 0, result = 0;
  if (AllRecorded && col0 > 0) return col0;
  if (AllRecorded && col0 < 0) {
    // Starting one above the number of students lets the first usable line replace it.
    int best = NoStudents() + 1;
    for (int L = 1; L <= U && L <= 255 && L <= fMaxNoLines; ++L) {
      const int v = At(OptnSbNoAndLineNoConflicts, o, L);
      if (!Possible(Code(o, L)) || v < 0) continue;
      // A lower count empties the set, and the equality test below then adds the same line, so c
      // covers the new best line too.
      if (v < best) {
        best = v;
        set.reset();
        c = 0;
      }
      if (v == best) {
        set.set(std::size_t(L));
        ++c;
      }
    }
    if (c <= 1) return -col0;
    result = -col0;
  } else {
    // With both flags false, the counts already in NoConflictsInLine are used. The caller must
    // have counted this same option just before, or the line is chosen on another option's
    // figures.
    if (GetConflicts || AllRecorded) {
      SearchType = 1;
      ConflictsCountForOptnSbNo(OptnSb, 0);
    }
    int best = NoStudents() + 1;
    for (int L = 1; L <= U && L <= 255 && L <= fMaxNoLines; ++L) {
      // This branch accepts code 1 alone, whereas the recorded figures above are open to any code
      // that Possible accepts. A negative count rules the line out.
      if (Code(o, L) != 1 || L >= int(NoConflictsInLine.size()) || At(NoConflictsInLine, L) < 0) continue;
      const int v = At(NoConflictsInLine, L);
      if (v < best) {
        best = v;
        set.reset();
        c = 0;
        result = L;
      }
      if (v == best) {
        set.set(std::size_t(L));
        ++c;
      }
    }
    if (result == 0) return 1;
  }
  if (c > 1) return FindLineWithOptimumSpread(set, OptnSb, c);
  return result;
}

// Narrows the tied lines in two steps, then ranks what is left. The set must hold at least one
// line from 1 to lines, because the threshold loop below ends only when it has kept one.
int TConflictSO::FindLineWithOptimumSpread(TSetOfByte set, TOptionSbSO* OptnSb, int) {
  const int o = NoOf(OptnSb);
  const int lines = qMin(qMax(NoLineRecords(), fMaxNoLines), 255);
  const QList<TClassSO*> classes = Classes();
  // 1. Spread the options marked not to split.
  if (At(CompulsoryNoSplitOptions, 0) > 3 && At(CompulsoryNoSplitOptions, o) != 0) {
    QList<int> a(lines + 1, 0);
    for (const TClassSO* cl : classes) {
      const int x = OptionNoOf(cl), L = LineNoOf(cl);
      if (LessonOf(cl) == 1 && L >= 1 && L <= lines && x < int(CompulsoryNoSplitOptions.size()) &&
          At(CompulsoryNoSplitOptions, x) != 0)
        ++a[L];
    }
    int least = INT_MAX;
    for (int L = 1; L <= lines; ++L) least = qMin(least, a[L]);
    for (int threshold = least;; ++threshold) {
      TSetOfByte kept;
      for (int L = 1; L <= lines; ++L)
        if (set.test(std::size_t(L)) && a[L] <= threshold) kept.set(std::size_t(L));
      if (kept.any()) {
        set = kept;
        break;
      }
    }
  }
  // 2. An option of one sub-grid goes to the sub-grids it is not on yet.
  const int S = FileSubGrids();
  if (set.count() > 1 && S > 1 && RowSubGrids(OptnSb) <= 1) {
    QList<int> standing(S + 1, 0), inSet(S + 1, 0);
    for (int L = 1; L <= lines; ++L) {
      const int k = FindSubGridNoFromLine(L);
      if (L <= fMaxNoLines && PlacedCode(Code(o, L))) ++standing[k];
      if (set.test(std::size_t(L))) ++inSet[k];
    }
    int on = 0, spanned = 0;
    bool setWhereOn = false, setWhereNot = false;
    for (int k = 1; k <= S; ++k) {
      if (standing[k] > 0) ++on;
      if (inSet[k] > 0) {
        ++spanned;
        (standing[k] > 0 ? setWhereOn : setWhereNot) = true;
      }
    }
    // Lines are dropped only if some tied line lies in a sub-grid without this option, so the set
    // cannot become empty. An option standing in sub-grid 1 with one tied line in each of two
    // sub-grids keeps the one in sub-grid 2.
    if (on >= 1 && on < S && spanned > 1 && setWhereOn && setWhereNot)
      for (int L = 1; L <= lines; ++L)
        if (set.test(std::size_t(L)) && standing[FindSubGridNoFromLine(L)] > 0) set.reset(std::size_t(L));
  }
  // 3. Seats already taken on each line.
  QList<int> size(lines + 1, 0), before(lines + 1, 0), after(lines + 1, 0);
  std::vector<TSetOfByte> lessonOneOn(std::size_t(NoOptions() + 2));
  const int noms = At(NoNominationsInc, o);
  for (TClassSO* cl : classes) {
    const int L = LineNoOf(cl);
    if (L < 1 || L > lines) continue;
    // A class counts for no more seats than this option has nominations: a maximum of 30 against
    // 12 nominations adds 12. One very large class therefore cannot dominate the comparison.
    if (set.test(std::size_t(L))) size[L] += qMin(cl->GetClassSizeMax(), noms);
    if (LessonOf(cl) == 1 && OptionNoOf(cl) >= 1) lessonOneOn[std::size_t(OptionNoOf(cl))].set(std::size_t(L));
  }
  // 4. Single-line options of the students who need this one, before and after it in their order.
  for (const TBaseName* item : *StudentSOList) {
    const auto* s = static_cast<const TStudentSO*>(item);
    const TOwnedList<TPreferenceSO>& prefs = s->ListPreferencesSO();
    int k = 0, units = 0, mine = 0;
    // Preferences count until the student's units are used up; later ones are ignored. With 3
    // units and preferences of 1 unit, the first three are looked at. If this option is not among
    // them, mine stays 0 and the student is skipped.
    while (k < prefs.Count() && units < s->fNoUnits) {
      units += TStudentSO::UnitsOf(prefs.Items(k));
      ++k;
      if (prefs.Items(k - 1)->fOptionSb == OptnSb) mine = k;
    }
    if (mine == 0) continue;
    for (int p = 1; p <= k; ++p) {
      const TOptionSbSO* other = prefs.Items(p - 1)->fOptionSb;
      const int x = NoOf(other);
      // An option with a single line offers the student no other place to take it, so sharing that
      // line is a certain clash.
      if (!other || other->GetNoLines() != 1 || x < 1) continue;
      for (int L = 1; L <= lines; ++L)
        if (set.test(std::size_t(L)) && lessonOneOn[std::size_t(x)].test(std::size_t(L))) {
          if (p < mine) ++before[L];
          else if (p > mine) ++after[L];
        }
    }
  }
  // 5, 6.
  int best = 0;
  QList<int> tied;
  for (int L = 1; L <= lines; ++L) {
    if (!set.test(std::size_t(L))) continue;
    // The tuple compares in order, so clashes with earlier preferences outweigh any number of
    // later ones, and seats only break ties: (0, 5, 90) beats (1, 0, 0).
    const auto key = std::make_tuple(before[L], after[L], size[L]);
    if (best == 0 || key < std::make_tuple(before[best], after[best], size[best])) {
      best = L;
      tied = {L};
    } else if (key == std::make_tuple(before[best], after[best], size[best])) {
      tied << L;
    }
  }
  if (tied.size() > 1) return o % 2 == 1 ? tied.last() : tied.first();
  return best;
}

// ---- choosing the next option

bool TConflictSO::CreateTightestNumbersUpdate(int OptnSbNo, int LnNo, const QString* ANote, int ASearchType) {
  // Records the choice for the caller to place. An option that is not created automatically is
  // refused before any field changes, so an earlier choice survives.
  TOptionSbSO* sub = OptnSbNo >= 1 ? Opt(OptnSbNo) : nullptr;
  if (!sub || !sub->GetAutoCreate()) return false;
  OptnSbNoTightest = OptnSbNo;
  LineNoTightest = ClassSOList->Count() > 0 ? LnNo : 1;
  if (ASearchType >= 0) SearchType = quint8(ASearchType);
  if (ANote) slNotesAdd(sub->NameListFormat() + " " + *ANote);
  return OptnSbNoTightest >= 1 && LineNoTightest >= 1;
}

// Takes the first option, in number order, that has a line with this code. It writes the choice
// directly, so SearchType keeps its value.
bool TConflictSO::GetLastChance(int ACode) {
  for (int o = 1; o <= NoOptions(); ++o) {
    TOptionSbSO* sub = Opt(o);
    if (sub->GetNoLines() >= Proposed() || !sub->GetAutoCreate() || At(NoNominationsInc, o) < 1) continue;
    if (const int L = FindLineNoForPossibleForOptnSbCodeSet(o, Codes({ACode})); L > 0) {
      OptnSbNoTightest = o;
      LineNoTightest = L;
      return true;
    }
  }
  return false;
}

// On true, OptnSbNoTightest and LineNoTightest hold the next placement; the caller places it and
// calls again. While the grid has fewer lines than proposed, the passes mostly open a new line;
// after that the existing lines are filled.
bool TConflictSO::FindTightestOptnSbNoAndLnNo(int AFindNo) {
  const TNominationsFrozenSO nominations(*this);  // the searches try placements, never preferences
  findNo = AFindNo;
  // The searches below read the possible codes, which placing and deleting leave out of date.
  SetPossibleValuesForAllOptnSb();
  for (int code = 8; code <= 14; ++code)
    if (GetLastChance(code)) {
      OptnSbNoAndLineNoConflicts = Array2DIntegerInitialise(OptnSbNoAndLineNoConflicts);
      return true;
    }
  const int U = TLineSOList::NoLines(), P = Proposed();
  if (U < P) {
    bool ok = false;
    for (int p = 1;; ++p) {
      if (p == 1) ok = IfExclusiveJoinsIn(nullptr, true);
      else if ((p == 3 && findNo == 2) || (p == 4 && findNo == 1)) ok = IfJoinsIn();
      else ok = NotAllLinesOnGrid(p);
      // The last pass is the larger of P + 3 and 6. With P = 4 the passes run from 1 to 7, and
      // pass 7 takes any option that can go on the new line.
      if (ok || !(p < P + 3 || p < 6)) break;
    }
    return ok;
  }
  return IfExclusiveJoinsIn(nullptr, true) || IfJoinsIn() || FindClassForGrid(1) || FindClassForGrid(2) ||
         FindClassForGrid(3) || FindClassForGrid(4);
}

// Has two uses. Without a list and with the flag set, it looks for the next placement that helps
// an unmet group; otherwise it reports the unmet groups, adding a text for each if there is a
// list.
bool TConflictSO::IfExclusiveJoinsIn(QStringList* AList, bool NoCheckForListing) {
  if (!OCExclusiveJoinList || OCExclusiveJoinList->Count() == 0) return false;
  const bool search = !AList && NoCheckForListing;
  const int C = NoLineRecords(), U = TLineSOList::NoLines(), P = Proposed();
  const QList<TClassSO*> classes = Classes();
  bool result = false, chosen = false, chosenWithComplete = false;
  for (int e = 0; e < OCExclusiveJoinList->Count(); ++e) {
    const TOC* E = OCExclusiveJoinList->Group(e);
    const int members = E->ListOptionSbs().Count();
    QList<int> g(C + 2, 0), s(C + 2, 0), all(C + 2, 0);
    for (const TClassSO* c : classes) {
      const int L = LineNoOf(c);
      if (L < 1 || L > C) continue;
      ++all[L];
      if (E->ListOptionSbs().Contains(c->OptionSb())) {
        ++g[L];
        if (LessonOf(c) == 1) ++s[L];
      }
    }
    int i = 0, j = 0;
    QList<int> own;
    for (int L = 1; L <= C; ++L) {
      // A line qualifies if no class from outside the group stands on it. An empty line passes as
      // well, since 0 equals 0, and so counts as one still to be filled.
      if (g[L] != all[L]) continue;
      // Lesson 1 classes are compared with the group size, so further lessons of a divided class
      // cannot make a line look complete. For a group of two, a line with both is complete and a
      // line with one goes to own.
      if (s[L] == members) ++i;
      else {
        ++j;
        own << L;
      }
    }
    if (i >= E->GetConstraint()) continue;
    if (search) {
      if (j > 0) {
        for (int L : own) {
          if (!(L <= U || (L == U + 1 && U < P)) || L > fMaxNoLines) continue;
          for (TOptionSbSO* sub : E->ListOptionSbs()) {
            const int x = NoOf(sub);
            if (Possible(Code(x, L)) && !PlacedCode(Code(x, L))) return CreateTightestNumbersUpdate(x, L, nullptr, 3);
          }
        }
      } else if (U < P && members > 0) {
        // With no line to fill, the group's first option opens a new one. A group that already has
        // a complete line replaces an earlier choice that had none; otherwise the first group
        // found stands.
        if (i == 0 && !chosen) {
          result = CreateTightestNumbersUpdate(NoOf(E->ListOptionSbs().First()), U + 1, nullptr, 4);
          chosen = result;
        } else if (i > 0 && !chosenWithComplete) {
          result = CreateTightestNumbersUpdate(NoOf(E->ListOptionSbs().First()), U + 1, nullptr, 4);
          chosen = chosenWithComplete = result;
        }
      }
    } else {
      bool allOff = true;
      for (TOptionSbSO* sub : E->ListOptionSbs())
        if (sub->GetAutoCreate()) allOff = false;
      if (allOff) continue;
      result = true;
      if (AList)
        *AList << QStringLiteral("Exclusive Join Number %1 needs its %2 option(s) exclusively  on %3 line(s).")
                      .arg(e + 1)
                      .arg(members)
                      .arg(E->GetConstraint());
    }
  }
  return result;
}

// Picks an option from a join that is not yet met but still can be. It returns false at once when
// findNo is 1.
bool TConflictSO::IfJoinsIn() {
  if (!OCJoinList || OCJoinList->Count() == 0 || findNo == 1) return false;
  const int C = NoLineRecords(), U = TLineSOList::NoLines(), P = Proposed();
  int chosenTotal = -1, chosenCount = 0, chosenDiff = 0, option = 0;
  for (int j = 0; j < OCJoinList->Count(); ++j) {
    const TOC* g = OCJoinList->Group(j);
    const int count = g->ListOptionSbs().Count();
    int joined0 = 0, eligible0 = 0;
    for (int L = 1; L <= fMaxNoLines; ++L) {
      int joined = 0, eligible = 0;
      for (TOptionSbSO* sub : g->ListOptionSbs()) {
        if (PlacedCode(Code(NoOf(sub), L))) ++joined;
        else if (Code(NoOf(sub), L) == 1) ++eligible;
      }
      if (joined == count) ++joined0;
      else if (joined + eligible == count) ++eligible0;
    }
    // A join is passed over when met or out of reach. With a constraint of 2, one joined line and
    // one eligible line keep it in play; one joined line alone does not.
    if (joined0 >= g->GetConstraint() || joined0 + eligible0 < g->GetConstraint()) continue;
    int diff = C + 1, diffOption = 0;
    for (TOptionSbSO* sub : g->ListOptionSbs())
      if (sub->GetAutoCreate() && Needed(NoOf(sub)) > 0 && sub->GetNoLines() - g->GetConstraint() < diff) {
        diff = sub->GetNoLines() - g->GetConstraint();
        diffOption = NoOf(sub);
      }
    const int total = joined0 + eligible0;
    // More joined and eligible lines win, then the smaller group, then the option with the fewest
    // lines to spare beyond the constraint.
    const bool take = chosenTotal < 0 || total > chosenTotal || (total == chosenTotal && count < chosenCount) ||
                      (total == chosenTotal && count == chosenCount && diff < chosenDiff);
    if (!take) continue;
    chosenTotal = total;
    chosenCount = count;
    chosenDiff = diff;
    if (diffOption > 0) option = diffOption;
  }
  if (option == 0) return false;
  // While the grid is growing, the class must go on the new line, so the search gives up if that
  // line is not free for the option.
  if (U < P && (U + 1 > fMaxNoLines || !FreeCode(Code(option, U + 1)))) return false;
  OptnSbNoTightest = option;
  LineNoTightest = U < P ? U + 1 : FindBestLineNoToPlaceOptionOnGrid(Opt(option), true, false);
  return true;
}

// One pass of the search for an option to open line U + 1. The pass number selects which options
// qualify; among them the one whose best existing line has the most conflicts is preferred.
bool TConflictSO::NotAllLinesOnGrid(int p) {
  const int N = NoOptions(), U = TLineSOList::NoLines(), P = Proposed();
  if (p == 4 && (!OCJoinList || OCJoinList->Count() == 0)) return false;
  // Pass 5 waits until at most one proposed line is missing and the nominated single-line options
  // are placed.
  if (p == 5) {
    if (U < P - 1) return false;
    for (int o = 1; o <= N; ++o)
      if (Opt(o)->GetAutoCreate() && At(NoNominationsInc, o) > 0 && Opt(o)->GetNoLines() == 1 && Placed(o) == 0)
        return false;
  }
  SearchType = 1;
  const int students = NoStudents();
  int mBest = 0, tBest = NoLineRecords() + 1, choice = 0, line = 0;
  for (int o = 1; o <= N; ++o) {
    TOptionSbSO* sub = Opt(o);
    if (At(NoNominationsInc, o) < 1 || Placed(o) >= sub->GetNoLines() || !sub->GetAutoCreate()) continue;
    if (U + 1 > fMaxNoLines || Code(o, U + 1) != 1) continue;
    bool fits;
    // Tested first, so with a small P the open pass comes before the numbered filters: at P = 2,
    // pass 5 already accepts any option. At P = 4, pass 6 takes options with 1 line.
    if (p >= P + 3) fits = true;
    else if (p == 2) fits = Placed(o) >= 1;
    else if (p == 3) fits = Needed(o) == 1;
    else if (p == 5) {
      int n = 0;
      for (int L = 2; L <= P && L <= fMaxNoLines; ++L)
        if (Possible(Code(o, L))) ++n;
      fits = n == Needed(o);
    } else if (p >= 6 && p <= P + 2) fits = sub->GetNoLines() == p - 5;
    else fits = true;
    if (!fits) continue;
    int m, t = 0;
    if (ClassSOList->Count() == 0) {
      // With no classes there are no conflicts to compare, so the nominations without reserves
      // stand in and the most wanted option leads.
      m = At(NoNominationsExc, o);
      t = 1;
    } else {
      ConflictsCountForOptnSbNo(sub, 0);
      m = students + 1;
      for (int L = 1; L <= U && L <= fMaxNoLines; ++L) {
        if (Code(o, L) != 1 || At(NoConflictsInLine, L) < 0) continue;
        if (At(NoConflictsInLine, L) < m) {
          m = At(NoConflictsInLine, L);
          t = 0;
        }
        if (At(NoConflictsInLine, L) == m) ++t;
      }
    }
    // An option that still has a conflict-free line does not need a new one yet, so passes below 5
    // leave it.
    if (m <= 0 && p < 5) continue;
    // A value of students + 1 means that no existing line can take the option, which puts it
    // ahead. Otherwise more conflicts win, and at equal conflicts fewer lines sharing them: 3 on
    // one line beats 3 on two.
    if (!(m == students + 1 || m > mBest || (m == mBest && t < tBest))) continue;
    if (p == 5) {
      // The existing lines are used if one is free of conflicts. The false flags reuse the counts
      // made just above for this option.
      line = m > 0 ? U + 1 : FindBestLineNoToPlaceOptionOnGrid(sub, false, false);
    } else {
      if (!(line < FindLineNoForPossibleForOptnSbCodeSet(o, Codes({1})) ||
            (choice > 0 && ConflictsCount(sub) > ConflictsCount(Opt(choice)))))
        continue;
      line = U + 1;
    }
    choice = o;
    mBest = m;
    tBest = t;
  }
  return choice > 0 && CreateTightestNumbersUpdate(choice, line, nullptr, 4);
}

// Chooses the next option when all proposed lines exist. It places all but one of an option's
// missing classes on trial, measures how hard the last one is to place, and takes the trials off
// again.
bool TConflictSO::FindClassForGrid(int p) {
  const int N = NoOptions(), U = TLineSOList::NoLines();
  const int students = NoStudents();
  SearchType = 1;
  OptnSbNoAndLineNoConflicts =
      Array2DIntegerSetLength({}, N, qMax(qMax(NoLineRecords(), Proposed()), fMaxNoLines) + 1);
  At(OptnSbNoAndLineNoConflicts, 0, 0) = p;
  const auto candidate = [&](int o) {
    TOptionSbSO* sub = Opt(o);
    if (At(NoNominationsInc, o) < 1 || Placed(o) >= sub->GetNoLines() || !sub->GetAutoCreate()) return false;
    bool free = false;
    for (int L = 1; L <= fMaxNoLines; ++L)
      if (Possible(Code(o, L))) free = true;
    if (!free) return false;
    switch (p) {
      case 1: return Placed(o) >= 1;
      case 2: return At(NoNominationsExc, o) > 0 && sub->GetNoLines() < NoLineRecords();
      case 3: return At(NoNominationsExc, o) > 0;
      default: return true;
    }
  };
  int choice = 0, line = 0, bestM = 0, bestShare = 0, bestTotal = 0;
  for (int o = 1; o <= N; ++o) {
    if (!candidate(o)) continue;
    TOptionSbSO* sub = Opt(o);
    QList<int> trial;
    // Under NilCreate each trial would ask the user for a class size. The method is put back as
    // soon as the trials are placed.
    const TCreateMethod method = CreateMethod;
    if (CreateMethod == NilCreate) CreateMethod = AutomaticCreate;
    for (int guard = 0; Placed(o) < sub->GetNoLines() - 1 && FindLineNoForPossibleForOptnSbCodeSet(o, Codes({1})) > 0 &&
                        guard <= fMaxNoLines;
         ++guard) {
      const int L = FindBestLineNoToPlaceOptionOnGrid(sub, true, false);
      if (!AddClassOntoGrid(o, L)) break;
      trial << L;
      // Without this the next trial would still see the line just used as possible.
      SetPossibleValuesForAllOptnSb();
    }
    CreateMethod = method;
    // The count is taken while the trial classes stand, so it describes the last missing class and
    // not the next one.
    ConflictsCountForOptnSbNo(sub, 0);
    int m = students + 1, first = 0, share = 0;
    for (int L = 1; L <= U && L < int(NoConflictsInLine.size()); ++L) {
      At(OptnSbNoAndLineNoConflicts, o, L) = At(NoConflictsInLine, L);
      if (L > fMaxNoLines || !Possible(Code(o, L)) || At(NoConflictsInLine, L) < 0) continue;
      if (At(NoConflictsInLine, L) < m) {
        m = At(NoConflictsInLine, L);
        first = L;
        share = 0;
      }
      if (At(NoConflictsInLine, L) == m) ++share;
    }
    // The sign tells FindBestLineNoToPlaceOptionOnGrid whether the line is the only best one or
    // must still be compared with its ties.
    At(OptnSbNoAndLineNoConflicts, o, 0) = share >= 2 ? -first : first;
    // The trials must be gone and the codes refreshed before the next option is measured, or its
    // figures would include classes that are not really placed.
    for (int i = int(trial.size()) - 1; i >= 0; --i) DeleteClassFromGrid(o, 1, trial[i]);
    SetPossibleValuesForAllOptnSb();
    const int total = ConflictsCount(sub);
    if (choice == 0 || m > bestM || (m == bestM && share < bestShare) ||
        (m == bestM && share == bestShare && total > bestTotal)) {
      choice = o;
      bestM = m;
      bestShare = share;
      bestTotal = total;
      // If there were trials, the first of them is where the next class belongs. Otherwise a tie
      // goes to the spread rules and a single best line is used directly.
      line = !trial.isEmpty() ? trial.first() : share >= 2 ? FindBestLineNoToPlaceOptionOnGrid(sub, false, false) : first;
    }
  }
  // If even the hardest option has more than two conflict-free lines, nothing is urgent and the
  // candidate with the most lines goes first. Each replacement must need more lines than the
  // current choice, so the lower number wins among equals.
  if (choice > 0 && bestShare > 2 && bestM == 0)
    for (int o = 1; o <= N; ++o)
      if (candidate(o) && Opt(o)->GetNoLines() > Opt(choice)->GetNoLines()) {
        choice = o;
        // The recorded line is negative when tied, hence the absolute value. A result of 0 makes
        // the search fail below.
        line = qAbs(At(OptnSbNoAndLineNoConflicts, o, 0));
      }
  return line > 0 && choice > 0 && CreateTightestNumbersUpdate(choice, line, nullptr, 4);
}

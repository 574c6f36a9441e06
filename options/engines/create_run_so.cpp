/*
 * Fills the option grid in one run, by automatic creation or for an exam timetable. AutoCreate
 * refuses a load that cannot fit, builds the shared ConflictSO engine and hands over to
 * AutomaticCreationOfGrid, which repeats placement passes until CanStop or a cancel ends them. A
 * run that is not for exams then goes through RetryExclusiveJoins, optimiseAssign and
 * DivideTheClasses before the report. Much of the state is global (CreateMethod, SearchType,
 * ClassSOList, MaxClassSizeAllowance), so CreateMethod must be set before AutoCreate is called.
 * Possible values are recalculated after grid changes, because later decisions read them through
 * Code.
 */
#include "options/engines/create_run_so.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtGlobal>
#include <functional>
#include <utility>

#include "core/frame_hooks.h"
#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/progress.h"
#include "options/engines/check_grid_so.h"
#include "options/engines/check_information_so.h"
#include "options/engines/conflict_so.h"
#include "options/engines/engine_common_so.h"
#include "options/engines/engine_hooks_so.h"
#include "options/engines/sub_grid_consistency_so.h"
#include "options/model/indices_so.h"
#include "options/model/lines_used_so.h"
#include "options/model/reg_s.h"

using namespace EngineSO;

bool StandardDisplay = true;

// Without a settings object the display counts as standard; a setting of 14 still passes and 15
// does not. AutomaticCreationOfGrid returns without a message while the flag is false.
void SetStandardDisplay() { StandardDisplay = !RegS || RegS->fGridDevelopDisplay <= 14; }

namespace {

QString Label(TTaskSO ATask) { return FrameHooks().BranchLabelFromTaskSO(ATask); }
QString Num(int n) { return QString::number(n); }
bool Cancelled() { return EngineProgressSO().Responsecancel(); }
// Reads the cached counts instead of walking the classes, so they must be current; an option
// number outside the array gives 0.
int LinesOnGrid(int o) { return o >= 0 && o < int(fNoLinesOptnSb.size()) ? At(fNoLinesOptnSb, o) : 0; }
// Gives 0 for a missing or empty list, which makes the unit limit in AutoCreate 0 as well.
int MaxRowUnits() {
  int units = 0;
  if (OptionRwSOList)
    for (const TOptionRwSO* row : RecordsAs<TOptionRwSO>(OptionRwSOList)) units = qMax(units, row->GetNoUnits());
  return units;
}
bool AnyGroups(const TOCList* list) { return list && list->Count() > 0; }

// TotalLessons x 1.1 rounded to the nearest whole number, halves to even, taken exactly.
int ProgressMaximum(int lessons) {
  // The value is held in tenths to avoid floating point: 5 lessons give 55, and the tie goes from
  // odd 5 up to 6, while 15 lessons give 165 and stay at even 16.
  const int v = lessons * 11;
  int q = v / 10;
  const int rem = v % 10;
  if (rem > 5 || (rem == 5 && q % 2 == 1)) ++q;
  return q;
}

// Lines still to place on the grid, of the options Auto Create places and students nominate, and one more
// when a grid constraint is unmet.
int GridShortfall() {
  // An option with 3 lines and 1 on the grid adds 2. The qMax stops a surplus on one option from
  // hiding a shortage on another. A result of 0 is what RetryExclusiveJoins takes as a grid that
  // meets everything.
  int missing = 0;
  for (int o = 1; o <= NoOptions(); ++o) {
    const TOptionSbSO* sub = Opt(o);
    if (sub->GetAutoCreate() && sub->NoNominations(true, true) > 0)
      missing += qMax(0, sub->GetNoLines() - LinesOnGrid(o));
  }
  return missing + (TestSPGridCheckUnit(true) ? 1 : 0);
}

bool AnyLineTagged() {
  for (int L = 1; L <= NoLineRecords(); ++L)
    if (LineSOObj(L) && LineSOObj(L)->GetLineTag()) return true;
  return false;
}

// Every class off the grid, the lines kept as they are.
void ClearGrid() {
  // The global flag is false only during the deletions and then gets back the value it had,
  // whatever that was. The loop takes the first class each time because the list shrinks under it.
  const bool renumber = std::exchange(GlobalBoolean, false);
  while (ClassSOList->Count() > 0) ClassSOList->DeleteClass(ClassSOList->Class(0));
  GlobalBoolean = renumber;
  // The counts held by the options and the shared count arrays are both refreshed; otherwise
  // LinesOnGrid would go on reporting the deleted classes.
  for (TOptionSbSO* sub : RecordsAs<TOptionSbSO>(OptionSbSOList)) sub->ResetGridCounts();
  SetUpNoLinesAndClassesOptnSb();
}

// One budget for all the join groups together. It is tested before an attempt starts, so an
// attempt under way runs to its end.
constexpr qint64 kJoinRetryMs = 3000;

}  // namespace

// Returns true only when the user cancelled. False covers a retry that was not needed, one that
// succeeded and one that ended with the first grid put back.
bool TConflictSO::RetryExclusiveJoins(const std::function<void()>& APasses) {
  // An exclusive join on the line the search gave it can leave other options no room: from an empty grid
  // the search runs again with the join's options first on another line, within a short time, and the first
  // grid that meets everything stays; else the grid of the first run comes back.
  if (noClassesAtStart != 0 || !AnyGroups(OCExclusiveJoinList) || AnyLineTagged() || GridShortfall() == 0)
    return false;
  // ClearGrid deletes the class objects, so the first grid is remembered as pairs of option and
  // line numbers rather than as pointers.
  QList<std::pair<int, int>> first;
  for (const TClassSO* c : Classes()) first << std::pair{OptionNoOf(c), LineNoOf(c)};
  const int searchType = SearchType;
  const bool spoken = Spoken;
  const QStringList notes = slNotes ? *slNotes : QStringList();
  QElapsedTimer clock;
  clock.start();
  for (const TOC* g : RecordsAs<TOC>(OCExclusiveJoinList)) {
    QList<int> members;
    for (const TOptionSbSO* sub : g->ListOptionSbs()) members << NoOf(sub);
    // Lines that held a member of this group in the first run are not tried again as its starting
    // line.
    QSet<int> taken;
    for (const auto& [o, L] : first)
      if (members.contains(o)) taken << L;
    for (int L = 1; L <= Proposed() && L <= MaxNoLines(); ++L) {
      if (taken.contains(L)) continue;
      if (clock.elapsed() > kJoinRetryMs) break;
      ClearGrid();
      SetPossibleValuesForAllOptnSb();
      bool placed = true;
      // Every member goes on the same line L. After the first failure the short circuit leaves the
      // remaining members unplaced, and the next ClearGrid removes what this attempt did add.
      // Values are recalculated after each member because a placement can change what the next one
      // may do.
      for (int o : members) {
        placed = placed && Possible(Code(o, L)) && AddClassOntoGrid(o, L);
        SetPossibleValuesForAllOptnSb();
      }
      if (!placed) continue;
      // The members are marked as not movable while the passes run, so that the line under trial
      // stays fixed. Their own flags come back before the cancel test, which keeps them right on
      // that way out too.
      QList<bool> movable;
      for (int o : members) {
        movable << bool(At(canBeMoved, o));
        At(canBeMoved, o) = false;
      }
      APasses();
      for (int k = 0; k < members.size(); ++k) At(canBeMoved, members[k]) = movable[k];
      if (Cancelled()) return true;
      // The new grid stays, together with the SearchType, Spoken and notes that its own passes
      // left behind.
      if (GridShortfall() == 0) return false;
    }
  }
  // No attempt met everything, so the first grid is rebuilt from its pairs. The search state and
  // the notes go back with it, because the closing report chooses its message from them.
  ClearGrid();
  for (const auto& [o, L] : first) AddClassOntoGrid(o, L);
  SetPossibleValuesForAllOptnSb();
  SearchType = searchType;
  Spoken = spoken;
  if (slNotes) *slNotes = notes;
  return false;
}

// False means that the run must not go on: either the input was declined or CreateMethod is
// neither of the two creation modes. An exam run uses 0. An automatic run asks only when some
// option row has no maximum class size above 0; a missing or empty list leaves the current
// allowance unchanged.
bool SetMaxClassSizeAllowance() {
  if (CreateMethod == ExamCreate) {
    MaxClassSizeAllowance = 0;
    return true;
  }
  if (CreateMethod != AutomaticCreate) return false;
  bool everyMax = true;
  if (OptionRwSOList)
    for (const TOptionRwSO* row : RecordsAs<TOptionRwSO>(OptionRwSOList)) everyMax = everyMax && row->GetMaxClassSize() > 0;
  if (everyMax) return true;
  if (!InputInteger("Create", "Allowable % above average class size", MaxClassSizeAllowance, 1000, 0)) return false;
  // The number entered is handed back through GlobalInteger, so it has to be copied before other
  // input overwrites it.
  MaxClassSizeAllowance = GlobalInteger;
  return true;
}

// StopIt 2 offers to stop once extra conflicts arise, and StopIt 1 allows the alternative join
// search. The checks up to the contradiction test return before any run state exists, so they need
// no release.
void TConflictSO::AutomaticCreationOfGrid(int StopIt) {
  if (!IfGridFitsEnginesSO()) return;
  if (!StandardDisplay || !SubGridMaxMinConsistencyTest(false, true)) return;
  const int proposed = Proposed();
  const int inUse = TLineSOList::NoLines();
  // Asked only for a partly used grid, for example 3 of 6 proposed lines, with at least four
  // options that have some but not all of their lines placed. An empty grid goes straight on.
  if (inUse > 0 && inUse < proposed) {
    int partly = 0;
    for (TOptionSbSO* sub : RecordsAs<TOptionSbSO>(OptionSbSOList))
      if (sub->GetNoLinesOnGrid() >= 1 && sub->GetNoLinesOnGrid() < sub->GetNoLines()) ++partly;
    if (partly >= 4 &&
        !ShowQuestion("A better solution may be obtained if the current grid is deleted. Do you want to continue anyway?"))
      return;
  }
  // Contradictions end the run whatever the answer is; the answer only decides whether the display
  // is changed here.
  if (CheckConstraintContradictions(nullptr)) {
    const QString label = Label(SPCheckInformation);
    if (!ShowQuestionGoToDisplay("On the " + label +
                                     " display there is at least one item under the CONTRADICTIONS WITH OPTION "
                                     "CONSTRAINTS listing. You cannot go ahead with Auto Create.",
                                 label))
      EngineHooksSO().TaskChange(SPCheckInformation);
    return;
  }

  // Released however the run ends.
  struct TCleanUp {
    // Declared before usesAuto is set, so the destructor covers each later return, including a
    // declined allowance.
    TConflictSO& e;
    ~TCleanUp() {
      e.usesAuto = false;
      e.modifyPlacementLines.clear();
      e.canBeMoved.clear();
      e.JoinCount.clear();
      e.ResourceCount.clear();
      e.ConflictsCompareOptnSbInLine.clear();
      Progress().Close();
    }
  } cleanUp{*this};

  const bool exam = CreateMethod == ExamCreate;
  usesAuto = true;
  PrepareRunState();
  const int n = NoOptions();
  const int nR = OCResourceList ? OCResourceList->Count() : 0;
  // Column 0 of a row counts the resource groups an option belongs to, and the columns after it
  // hold their order numbers. An option in groups with order numbers 2 and 5 gets the row 2, 2, 5.
  ResourceCount = Array2DIntegerSetLength({}, n, nR);
  for (int r = 0; r < nR; ++r) {
    const TOC* g = OCResourceList->Group(r);
    for (int i = 0; i < g->ListOptionSbs().Count(); ++i)
      if (const int o = NoOf(g->ListOptionSbs().Items(i)); o >= 1 && o <= n) {
        const int k = ++At(ResourceCount, o, 0);
        if (k <= nR + 1) At(ResourceCount, o, k) = g->GetOrderNo();
      }
  }
  // An exam run keeps this true without asking. Any other run gets true only when StopIt is 2 and
  // the user agrees; for other StopIt values the short circuit suppresses the question.
  StopAuto = true;
  bool ShiftPlace = true;
  if (!exam) StopAuto = StopIt == 2 && ShowQuestion("Do you want to stop Auto Create if additional conflicts have been caused? You can resume later.");
  const QList<TClassSO*> placed = Classes();
  if (!placed.isEmpty())
    ShiftPlace = ShowQuestion("Do you want to be able to move options, already placed, that are not locked or divided?");
  for (const TClassSO* c : placed) {
    const int o = OptionNoOf(c), L = LineNoOf(c);
    if (o < 1 || o > n) continue;
    // The flag belongs to the option, not to the class: one locked class, or one with a lesson
    // number above 1, fixes the whole option even if its other classes could move.
    if (!(ShiftPlace && !c->GetLocked() && LessonOf(c) <= 1)) At(canBeMoved, o) = false;
    if (L >= 0 && L < int(At(AlreadyPlaced, o).size())) {
      ++At(AlreadyPlaced, o, L);
      ++At(AlreadyPlaced, o, 0);
    }
  }
  if (!SetMaxClassSizeAllowance()) return;
  SetPossibleValuesForAllOptnSb();
  Array1DIntegerInitialise(CompulsoryNoSplitOptions);
  // With several sub-grids, movable options with more than two lines and one lesson per line are
  // marked when their choice is narrow. A 3-line option is marked with 5 open lines but not with
  // 6. Element 0 counts the marked options.
  if (FileSubGrids() > 1)
    for (int o = 1; o <= n; ++o) {
      TOptionSbSO* sub = Opt(o);
      const int lines = sub->GetNoLines();
      if (!RowCorresponding(sub) || !At(canBeMoved, o) || lines != sub->GetNoLessons() || lines <= 2) continue;
      int open = 0;
      for (int L = 1; L <= proposed && L <= MaxNoLines(); ++L) {
        const int c = Code(o, L);
        if (c == 1 || Required(c) || (c >= 101 && c <= 255)) ++open;
      }
      if (open < 2 * lines) {
        ++At(CompulsoryNoSplitOptions, 0);
        ++At(CompulsoryNoSplitOptions, o);
      }
    }
  // The bar later shows the number of classes, and the maximum is a tenth higher: with 100 lessons
  // it is 110, so 100 classes do not fill the bar.
  EngineProgressSO().SetUpWithCancel("Auto Create", "Creating Grid ... " + ProgressBarString(), "Please Wait...",
                                     ProgressMaximum(TotalLessons));
  Array1DIntegerInitialise(OldConflictNumbers);
  Array1DIntegerInitialise(OldConflictTimes);
  // RetryExclusiveJoins reads this and leaves a grid alone that already held classes at the start.
  noClassesAtStart = int(placed.size());
  SearchType = 2;

  // findNo: the earlier join search, when the joins leave room for it.
  auto noSpecialJoin = [&] {
    SetPossibleValuesForAllOptnSb();
    int E = 0;
    if (OCExclusiveJoinList)
      for (const TOC* g : RecordsAs<TOC>(OCExclusiveJoinList)) E += g->GetConstraint();
    const int G = OCJoinList ? OCJoinList->Count() : 0;
    int J = 0, best = 0;
    for (int o = 1; o <= n; ++o) {
      const int total = o < int(JoinCount.size()) && G + 1 < int(JoinCount[std::size_t(o)].size()) ? At(JoinCount, o, G + 1) : 0;
      if (total > best) {
        best = total;
        J = o;
      }
    }
    const int N = J > 0 ? Opt(J)->GetNoLines() : 0;
    if ((N + E) * 3 < NoLineRecords() * 2) return true;
    int a = 0, b = 0;
    for (int o = 1; o <= n; ++o) {
      if (o == J) continue;
      const int lines = Opt(o)->GetNoLines();
      if (lines == N || lines == N + 1) ++a;
      else if (lines == N + 2) ++b;
    }
    return a > 0 || b >= 2;
  };
  // The lambda stands last because it recalculates the possible values; it runs only when there
  // are joins, a single sub-grid and StopIt is 1.
  findNo = AnyGroups(OCJoinList) && FileSubGrids() < 2 && StopIt == 1 && noSpecialJoin() ? 2 : 1;
  // Only movable options that already have all their lines get starting figures; the others keep
  // the initial value.
  for (int o = 1; o <= n; ++o)
    if (At(canBeMoved, o) && LinesOnGrid(o) >= Opt(o)->GetNoLines()) {
      At(OldConflictTimes, o) = FindNoConflictsInLineFromOptnSbNo(o, false);
      At(OldConflictNumbers, o) = At(NoConflictsOptnSbNo, o);
    }

  bool cancelled = false;
  if (proposed <= 0) {
    // Spoken is set so that the closing report does not add a second message to this one.
    ShowInfo("The number of proposed grid lines must be > 0 (use Information|Parameters item).");
    Spoken = true;
  } else {
    Array2DInteger& T = OptnSbNoAndLineNoConflicts;
    // Reads outside the table give 0, so the pass can probe lines up to one beyond those in use
    // without checking the bounds itself.
    auto t = [&](int o, int k) {
      return o >= 0 && o < int(T.size()) && k >= 0 && k < int(T[std::size_t(o)].size()) ? At(T, o, k) : 0;
    };
    // Each round of the loop is one placement step on the current grid. It starts by resetting
    // CanStop, which lets RetryExclusiveJoins call the same lambda again after an earlier run has
    // stopped.
    const auto passes = [&] {
      do {
        CanStop = false;
        SearchType = 1;
        bool reported = false;
        const int U = TLineSOList::NoLines();
        // Looks for the first option that has some lines placed, still needs more and has no
        // possible line left. Only that one is noted in a pass, and the result of the update
        // decides whether the run stops.
        for (int o = 1; o <= n && !reported; ++o) {
          TOptionSbSO* sub = Opt(o);
          const int on = LinesOnGrid(o);
          if (on < 1 || on >= sub->GetNoLines()) continue;
          bool eligible = false;
          for (int L = 1; L <= proposed && L <= MaxNoLines(); ++L) eligible = eligible || Possible(Code(o, L));
          if (eligible) continue;
          reported = true;
          const QString note = QStringLiteral("cannot be placed on any of the lines due to constraints");
          if (CreateTightestNumbersUpdate(o, U + 1, &note, 3)) CanStop = true;
        }
        const int classesBefore = ClassSOList->Count();
        if (!CanStop) {
          if (!FindTightestOptnSbNoAndLnNo(findNo)) {
            CanStop = true;
          } else {
            const int O = OptnSbNoTightest;
            int L = LineNoTightest;
            TOptionSbSO* sub = Opt(O);
            bool cnflcts = false;
            const int lastK = TLineSOList::NoLines() + 1;
            // Taken when the option needs a number of lines other than exactly one. Cells of -1 in
            // its row are placed at once, and the values are then recalculated before another line
            // is chosen.
            if (t(0, 0) != 0 && LinesOnGrid(O) != sub->GetNoLines() - 1) {
              if (t(O, 0) != 0)
                for (int k = 1; k <= lastK && k <= proposed; ++k)
                  if (t(O, k) == -1) AddClassOntoGrid(O, k);
              SetPossibleValuesForAllOptnSb();
              int k = t(O, 0);
              cnflcts = k > 0 ? t(O, k) > 0 : k < 0 ? t(O, -k) > 0 : false;
              if (k <= 0) k = FindBestLineNoToPlaceOptionOnGrid(sub, true, sub->GetNoLines() == 1);
              else if (cnflcts)
                for (int j = 1; j <= lastK && j < int(NoConflictsInLine.size()); ++j) At(NoConflictsInLine, j) = t(O, j);
              L = k;
            } else {
              if (t(0, 0) > 0) {
                cnflcts = t(O, L) > 0;
                if (t(O, 0) < 0) {
                  L = FindBestLineNoToPlaceOptionOnGrid(sub, true, sub->GetNoLines() == 1);
                  LineNoTightest = L;
                } else if (cnflcts) {
                  for (int j = 1; j <= lastK && j < int(NoConflictsInLine.size()); ++j) At(NoConflictsInLine, j) = t(O, j);
                }
              } else {
                // Without a positive corner value the table is not used: the conflicts are counted
                // afresh, and a required line is not treated as conflicting.
                ConflictsCountForOptnSbNo(sub, 0);
                cnflcts = L >= 0 && L < int(NoConflictsInLine.size()) && At(NoConflictsInLine, L) > 0 &&
                          !Required(Code(O, L));
              }
            }
            // A line below 1 places nothing; the comparison of class counts further down then ends
            // the run.
            if (L >= 1) AddClassOntoGrid(O, L);
            SetPossibleValuesForAllOptnSb();
            // Optimising waits until the option has all its lines, and is tried only if the last
            // placement met conflicts and some line has one of the listed codes. A failed attempt
            // stops the run only when StopAuto is set.
            if (cnflcts && LinesOnGrid(O) >= sub->GetNoLines()) {
              bool optimise = false;
              for (int k = 1; k <= proposed && k <= MaxNoLines(); ++k) {
                const int c = Code(O, k);
                optimise = optimise || c == 0 || c == 3 || c == 21 || c == 31;
              }
              if (optimise) CanStop = !OptimiseConflicts(O) && StopAuto;
            }
          }
        }
        // A pass that could place nothing would repeat itself: the run stops instead.
        if (!CanStop && ClassSOList->Count() == classesBefore) CanStop = true;
        EngineProgressSO().SetCaption("Creating Grid  ...  " + ProgressBarString());
        Progress().PBarPosition(ClassSOList->Count());
        // Messages are processed before the test, so a cancel requested during the pass can be
        // noticed now rather than a pass later.
        EngineProgressSO().ProcessMessages();
        cancelled = Cancelled();
      } while (!CanStop && !cancelled);
    };
    passes();
    if (!exam && !cancelled) cancelled = RetryExclusiveJoins(passes);
  }

  if (!exam) {
    // The assignment inside the test keeps a cancel found here, so the division of classes is
    // skipped as well.
    if (!cancelled && !(cancelled = Cancelled())) optimiseAssign();
    if (!cancelled && !(cancelled = Cancelled())) DivideTheClasses();
  }
  // Runs after a cancel and for exams too, but leaves the classes of fixed options untouched.
  for (TClassSO* c : Classes())
    if (const int o = OptionNoOf(c); o >= 1 && o < int(canBeMoved.size()) && At(canBeMoved, o)) c->SuffixRefresh();
  if (!Spoken) {
    if (SearchType == 3) {
      // Only the last note is shown. It is copied first because clearing the list would take it
      // away.
      if (slNotes && !slNotes->isEmpty()) {
        const QString last = slNotes->last();
        slNotesClear();
        ShowInfo(last);
      }
    } else {
      finalReport();
    }
  }
}

// Adds classes where an option has more lessons than lines. Prop holds the wanted number of
// classes per option and line, Actual the number reached, and each gap is filled one class at a
// time.
void TConflictSO::DivideTheClasses() {
  const int n = NoOptions();
  const int lines = qMax(NoLineRecords(), Proposed());
  Array2DInteger Actual = Array2DIntegerSetLength({}, n, lines);
  Array2DInteger Prop = Array2DIntegerSetLength({}, n, lines);
  auto mol = [&](int o, int L) {
    return o < int(maxOptionLine.size()) && L < int(maxOptionLine[std::size_t(o)].size()) ? At(maxOptionLine, o, L) : 0;
  };
  auto upDateActual = [&] {
    Array2DIntegerInitialise(Actual);
    for (const TClassSO* c : Classes()) {
      const int o = OptionNoOf(c), L = LineNoOf(c);
      if (o >= 1 && o <= n && L >= 1 && L <= lines) At(Actual, o, L) = qMax(At(Actual, o, L), LessonOf(c));
    }
    // Column 0 is a running total of the most classes each option has on one line, counting at
    // least 1. Maxima of 2 and 1 give totals of 2 and 3, so the previous option's total is the
    // offset to an option's own groups.
    for (int o = 1; o <= n; ++o) {
      int most = 1;
      for (int L = 1; L <= lines; ++L) most = qMax(most, At(Actual, o, L));
      At(Actual, o, 0) = At(Actual, o - 1, 0) + most;
    }
  };
  upDateActual();
  for (int o = 1; o <= n; ++o) {
    const TOptionSbSO* sub = Opt(o);
    if (mol(o, 0) <= 0 || sub->GetNoLessons() <= sub->GetNoLines()) continue;
    // Whole-number division drops the remainder: 50 over 24 proposes 2 classes and 18 over 24
    // proposes none. The test above keeps the divisor positive.
    for (int L = 1; L <= lines; ++L) At(Prop, o, L) = mol(o, L) / mol(o, 0);
  }
  // Resource limits and corresponding lines.
  int M = 0;
  for (int L = 1; L <= lines; ++L) M = qMax(M, mol(0, L));
  ++M;
  if (OCResourceList)
    for (const TOC* R : RecordsAs<TOC>(OCResourceList)) {
      const int C = R->GetConstraint();
      for (int i = 0; i < R->ListOptionSbs().Count(); ++i) {
        const TOptionSbSO* sub = R->ListOptionSbs().Items(i);
        const int o = NoOf(sub), s = sub->GetSubGridNo();
        if (o < 1 || o > n) continue;
        const TOptionRwSO* row = sub->GetOptionRw();
        if (s > 1 && row && row->GetCorrespondingLines() && row->GetSameStudents()) {
          for (int L = Nos(s - 1) + 1; L <= Nos(s) && L <= lines; ++L) At(Prop, o, L) = At(Prop, o - s + 1, L - Nos(s - 1));
          continue;
        }
        // Moves one class off a line above the limit to the line with the lowest row 0 figure
        // among those with some classes but still below the limit. With a limit of 2, counts of 3,
        // 1, 1 and figures of 40 and 30 for the last two lines, the result is 2, 1, 2. An option
        // gets at most one move per resource group.
        for (int l = 1; l <= lines; ++l) {
          if (At(Prop, o, l) <= C) continue;
          int target = 0;
          for (int m = 1; m <= lines; ++m)
            if (m != l && At(Prop, o, m) > 0 && At(Prop, o, m) < C && mol(0, m) < M &&
                (target == 0 || mol(0, m) < mol(0, target)))
              target = m;
          if (target == 0) continue;
          ++At(Prop, o, target);
          --At(Prop, o, l);
          break;
        }
      }
    }
  // Built the same way as the totals in Actual, so that the two spans of an option can be compared
  // directly.
  for (int o = 1; o <= n; ++o) {
    int most = 1;
    for (int L = 1; L <= lines; ++L) most = qMax(most, At(Prop, o, L));
    At(Prop, o, 0) = At(Prop, o - 1, 0) + most;
  }
  for (int o = 1; o <= n; ++o) {
    TOptionSbSO* sub = Opt(o);
    auto actualSpan = [&] { return At(Actual, o, 0) - At(Actual, o - 1, 0); };
    const int propSpan = At(Prop, o, 0) - At(Prop, o - 1, 0);
    if (actualSpan() > propSpan) continue;
    int c = 1;
    for (int l = 1; l <= lines; ++l) {
      if (At(Prop, o, l) <= 1 || At(Actual, o, l) >= At(Prop, o, l)) continue;
      while (At(Actual, o, l) < At(Prop, o, l)) {
        TOptionGrSO* group = nullptr;
        // A new group is added only while the option may still grow and this line has reached c;
        // otherwise an existing group is looked up by position. With a previous total of 7 and 1
        // class on the line, that is group 9, the option's second.
        if (actualSpan() < propSpan && At(Actual, o, l) >= c) group = OptionGrSOList->AddOption(sub);
        else group = OptionGrObj(At(Actual, o - 1, 0) + At(Actual, o, l) + 1);
        const int before = At(Actual, o, l);
        // The looked-up position may belong to another option, so ownership is checked first. If
        // nothing is added, the count stays the same and the break below ends the loop.
        if (group && TOptionGrSO::OptionSbOf(group) == sub && LineSOObj(l))
          ClassSOList->AddClass(group, LineSOObj(l), mol(o, 0));
        sub->ResetGridCounts();
        ClassSOList->SortUpdate();
        // The totals are rebuilt after each addition because a larger span shifts the offsets of
        // all later options.
        upDateActual();
        if (At(Actual, o, l) <= before) break;  // nothing could be added here
        c = qMax(c, At(Actual, o, l));
      }
    }
  }
  SetUpNoLinesAndClassesOptnSb();
  // Same sets of the divided classes across sub-grids.
  if (!OptionGrSOList || !SameClassSOList) return;
  for (const TOptionGrSO* g : RecordsAs<TOptionGrSO>(OptionGrSOList)) {
    const TOptionSbSO* sub = g->GetOptionSb();
    const TOptionRwSO* row = TOptionSbSO::OptionRwOf(sub);
    if (!sub || sub->GetNoLessons() <= sub->GetNoLines() || !row || row->GetNoSubGrids() <= 1 ||
        !row->GetSameStudents() || !row->GetCorrespondingLines())
      continue;
    for (TClassSO* c : Classes()) {
      // Starts only from classes in the first sub-grid that have no set yet, so each set is built
      // from one end and not repeated.
      if (c->GetOptionGr() != g || c->GetSameClass() || FindSubGridNoFromLine(LineNoOf(c)) != 1) continue;
      QList<TClassSO*> list{c};
      for (int s = 2; s <= FileSubGrids(); ++s) {
        const int L = Nos(s - 1) + LineNoOf(c);
        if (L > Nos(s) || !LineSOObj(L)) continue;
        for (TClassSO* d : LineSOObj(L)->GetListClasses())
          if (d->OptionRw() == row && LessonOf(d) == g->GetLessonNo()) list << d;
      }
      // A class without a partner forms no set.
      if (list.size() > 1) SameClassSOList->AddClassList(list);
    }
  }
}

// Counts what is missing and then shows the first message in the chain that applies, so the order
// of the branches is their priority. Unmet grid constraints are raised separately at the end.
void TConflictSO::finalReport() {
  const bool exam = CreateMethod == ExamCreate;
  QString S;
  if (!exam && TestSPGridCheckUnit(true))
    S = "There are option constraints that have not been achieved listed in " + Label(SPCheckGrid) + ".";
  SetUpNoLinesAndClassesOptnSb();
  const int inUse = TLineSOList::NoLines();
  const int proposed = Proposed();
  const bool ok = inUse >= proposed || exam;
  int x = 0, u = 0, r = 0, m = 0, q = 0;
  QString names;
  for (int o = 1; o <= NoOptions(); ++o) {
    TOptionSbSO* sub = Opt(o);
    const int noms = o < int(NoNominationsInc.size()) ? At(NoNominationsInc, o) : 0;
    if (sub->GetNoLinesOnGrid() < sub->GetNoLines()) {
      // The tests exclude one another: an option with Auto Create off counts there even if nobody
      // nominated it. The last case counts only options that could still go on a line beyond those
      // in use.
      if (!sub->GetAutoCreate()) ++x;
      else if (noms == 0) ++u;
      else {
        bool remaining = false;
        for (int L = inUse + 1; L <= proposed && L <= MaxNoLines(); ++L) remaining = remaining || Possible(Code(o, L));
        if (remaining) ++r;
      }
    }
    if (sub->GetNoClassesOnGrid() < sub->GetNoLessons() && noms >= 1) {
      m += sub->GetNoLessons() - sub->GetNoClassesOnGrid();
      if (sub->GetNoLines() == 0) {
        ++q;
        // Only three names are collected; from the fourth option on, the message says that these
        // are the first 3.
        if (q <= 3) names += "   " + sub->NameListFormat();
      }
    }
  }
  const QString CR = QStringLiteral("\r");
  const QString classesLeft = "There are " + Num(m) + " classes that still need to be placed.";
  // The messages about options also say how many classes are still off the grid.
  const QString andClassesLeft = m >= 1 ? CR + CR + classesLeft : QString();
  if (!ok && r <= 0)
    ShowInfo(
        "There is no option, that can be placed with AutoCreate, with more lines to be placed on and any student "
        "nominations, that is eligible to be placed beyond line number " +
        Num(inUse) + "." + andClassesLeft);
  else if (u + x > 0)
    ShowInfo("There are " + Num(u + r + x) + " option(s) that have not been placed on the grid for the number of lines entered in " +
             Label(SITallies) + ":" + CR + CR + Num(u) + " option(s) were not nominated by any students." + CR + Num(x) +
             " option(s) have No in the Auto Create column in " + Label(SITallies) + "." + andClassesLeft);
  else if (m < 1)
    ShowInfo("Grid creation is complete.");
  else if (q < 1)
    ShowInfo(classesLeft);
  else
    ShowInfo("There are " + Num(q) + " nominated options that have classes but no lines." +
             (q < 4 ? " They are:- " : " The first 3 of these are:- ") + CR + CR + names + andClassesLeft);
  if (!S.isEmpty() && !ShowQuestionGoToDisplay(S, Label(SPCheckGrid))) EngineHooksSO().TaskChange(SPCheckGrid);
}

// Refuses the run when even one student needs more units than the lines can hold: 5 lines with at
// most 2 units give 10, so 10 passes and 11 does not. Reserve preferences are left out of the sum.
void AutoCreate(int StopIt) {
  const int limit = Proposed() * MaxRowUnits();
  int count = 0;
  for (const TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) {
    int units = 0;
    for (int p = 0; p < s->ListPreferencesSO().Count(); ++p) {
      const TOptionSbSO* o = s->ListPreferencesSO().Items(p)->fOptionSb;
      if (o && !s->IfOptionSbAReservePref(o)) units += TOptionRwSO::NoUnitsOf(o->GetOptionRw());
    }
    if (units > limit) ++count;
  }
  if (count > 0) {
    ShowInfo(Num(count) +
             " student(s) have more units to assign than the maximum possible given the proposed number of lines and "
             "option units");
    // The clean-up object does not exist yet at this point, so the mode is reset by hand.
    CreateMethod = NilCreate;
    return;
  }
  // The launcher's end, on every way out.
  struct TLauncherEnd {
    ~TLauncherEnd() {
      CreateMethod = NilCreate;
      // The allowance is put back after the redraw, so it outlives the run whatever that call does
      // to it. The engine is deleted only after the redraw.
      const int allowance = MaxClassSizeAllowance;
      EngineHooksSO().RedrawDevelopGrid();
      MaxClassSizeAllowance = allowance;
      delete ConflictSO;
      ConflictSO = nullptr;
      GetLineNo = 0;
      EngineHooksSO().ButtonsEnabled();
    }
  } end;
  delete ConflictSO;
  ConflictSO = nullptr;
  ConflictSO = new TConflictSO;
  const int groups = OptionGrSOList ? OptionGrSOList->Count() : 0;
  // Sized for the larger of the group and option counts and of the recorded and proposed lines,
  // because either figure can be the higher one.
  ConflictSO->OptnSbNoAndLineNoConflicts =
      Array2DIntegerSetLength({}, qMax(groups, NoOptions()), qMax(NoLineRecords(), Proposed()));
  ConflictSO->AutomaticCreationOfGrid(StopIt);
  if (CreateMethod == ExamCreate && ClassSOList->Count() < NoOptions()) {
    const int row = ConflictSO->OptnSbNoTightest > 0 ? ConflictSO->OptnSbNoTightest : 1;
    const int L = ConflictSO->LineNoTightest;
    EngineHooksSO().MoveGridCursor(row, L > 0 ? L + 3 : 4, L > 0 ? L + 4 : 0);
  }
}

void CreateAuto(int StopIt) {
  CreateMethod = AutomaticCreate;
  AutoCreate(StopIt);
}

// Both questions come before CreateMethod is set, so declining either leaves the mode as it was.
void CreateExam() {
  if (!ShowQuestion("The exam timetable may need more than the proposed number of lines (" + Num(Proposed()) +
                    ") to provide a clash free grid. If you want to increase this number, select " +
                    Label(SIParameters) + " on the Task Tree. Do you want to proceed?"))
    return;
  if ((AnyGroups(OCResourceList) || AnyGroups(OCJoinList) || AnyGroups(OCExclusiveJoinList)) &&
      !ShowQuestion("You have constraints such as joins, exclusive joins or resource usage to be considered. This may "
                    "result in more lines being required. Do you want to proceed?"))
    return;
  CreateMethod = ExamCreate;
  AutoCreate(0);
  // The engine is already deleted here, so the option is found through GetOptnSbNo. The first
  // group of that option gives the row, which stays 0 when there is none.
  if (SearchType == 3) {
    const TOptionSbSO* sub = OptionSbObj(GetOptnSbNo);
    int row = 0;
    if (sub && OptionGrSOList)
      for (const TOptionGrSO* g : RecordsAs<TOptionGrSO>(OptionGrSOList))
        if (g->GetOptionSb() == sub) {
          row = EngineHooksSO().RowOfOptionGr(g->GetOrderNo());
          break;
        }
    EngineHooksSO().MoveGridCursor(row, TLineSOList::NoLines() + 3, 0);
  }
}

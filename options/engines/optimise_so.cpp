// Conflict optimisation: after a placement, placed classes move from line to line while the option
// figures get no worse than the last accepted state, with the moves it chooses between and the repair
// of classes that fell off the grid on the way.
#include <QtGlobal>
#include <algorithm>

#include "core/messages.h"
#include "options/engines/conflict_so.h"
#include "options/engines/engine_common_so.h"
#include "options/engines/optimise_so.h"
#include "options/model/lines_used_so.h"

using namespace EngineSO;

// Sums, over options with included nominations and automatic creation, the lessons that have no
// class on the grid yet. An option with 4 lessons and 1 class placed adds 3.
QString TConflictSO::ProgressBarString() const {
  int n = 0;
  for (int o = 1; o <= NoOptions(); ++o) {
    TOptionSbSO* sub = Opt(o);
    const int missing = sub->GetNoLessons() - NoClassesOptionSbOnGrid(sub);
    // The test for a positive figure keeps an option with more classes than lessons from lowering
    // the total of the others.
    if (missing > 0 && At(NoNominationsInc, o) > 0 && sub->GetAutoCreate()) n += missing;
  }
  return QString::number(n) + QStringLiteral(" class(es) yet to be placed on grid            ");
}

// Each call builds a new optimiser, so its own tables last for one run. What must carry over
// between runs, such as OldConflictNumbers and Priority5Used, is kept in the engine.
bool TConflictSO::OptimiseConflicts(int OptnSbNoX) { return TOptimiseSO(*this).Run(OptnSbNoX); }

// Brings the codes up to date, then gives each option its conflict figures, counting afresh only
// where the grid has changed for it. Callers must run it after a move before they read
// HasConflicts or isWorseThan.
void TOptimiseSO::Evaluate() {
  Recompute();
  SearchType = 2;
  SingleOptionInLine = Array1DBooleanSetLength({}, N);
  for (int L = 1; L <= NoLineRecords(); ++L) {
    const QList<TClassSO*>& on = LineSOObj(L)->GetListClasses();
    if (on.size() == 1 && OptionNoOf(on.first()) >= 1) At(SingleOptionInLine, OptionNoOf(on.first())) = true;
  }
  Array1DBoolean changed = Array1DBooleanSetLength({}, N);
  const TNominationsFrozenSO nominations(e);  // only the grid changes while the options are counted
  for (int o = 1; o <= N; ++o)
    for (int L = 1; L <= M(); ++L) {
      // A line beyond the last snapshot reads as not placed, so a class on a newly added line
      // marks its option as changed.
      const bool was = L < int(possibleBoolean[std::size_t(o)].size()) && possibleBoolean[std::size_t(o)][std::size_t(L)];
      if (was != PlacedCode(Code(o, L))) At(changed, o) = true;
    }
  // Nothing below changes the grid, and every count is one of mode 2.
  e.fKeepCodes = TConflictSO::TKeepCodesSO::FirstCount;
  for (int o = 1; o <= N; ++o) {
    TOptionSbSO* sub = Opt(o);
    bool include = At(e.canBeMoved, o) && Placed(o) >= Lines(o) && !At(SingleOptionInLine, o) && !RowCorresponding(sub) &&
                   !(JoinLines(o) >= Lines(o) && JoinGroups(o) != 1) &&
                   e.FindNoLinesPossibleForOptnSbNoAndCodeSet(o, 0, Codes({0, 3, 21, 31})) > 0;
    At(ConflictInclude, o) = include;
    // An option left out gets 0 in both figures and so adds nothing to the three sums of
    // isWorseThan.
    if (!include) {
      At(ConflictNumbers, o) = 0;
      At(ConflictTimes, o) = 0;
      continue;
    }
    // Figures are reused only if they were counted earlier in this run and neither this option nor
    // one it conflicts with has gained or lost a placed line since. A move of option 4 thus forces
    // a recount of option 4 and of each option marked against it in OptionsConflict.
    bool reuse = !e.OptimiseLiteral && At(ConflictCalculated, o) && !At(changed, o);
    for (int x = 1; x <= N && reuse; ++x)
      if (At(changed, x) && At(e.OptionsConflict, o, x)) reuse = false;
    if (reuse) {
      // The stored figure may be negative, so its magnitude is handed to the engine together with
      // the line figures saved when this option was last counted in full.
      At(e.NoConflictsOptnSbNo, o) = qAbs(At(ConflictNumbers, o));
      e.fNoConflictsLinesCompare = e.ConflictsCompareOptnSbInLine[std::size_t(o)];
      At(ConflictTimes, o) = e.FindNoConflictsInLineFromOptnSbNo(o, true);
    } else {
      SearchType = 2;
      At(ConflictTimes, o) = e.FindNoConflictsInLineFromOptnSbNo(o, false);
      e.ConflictsCompareOptnSbInLine[std::size_t(o)] = e.fNoConflictsLinesCompare;
      At(ConflictCalculated, o) = true;
    }
    At(ConflictNumbers, o) = At(e.NoConflictsOptnSbNo, o);
  }
  e.fKeepCodes = TConflictSO::TKeepCodesSO::No;
  // The snapshot is taken after the count, so the next call compares with the grid these figures
  // belong to. A class lifted and put back in between leaves no change to recount.
  possibleBoolean = Array2DBooleanSetLength({}, N, M());
  for (int o = 1; o <= N; ++o)
    for (int L = 1; L <= M(); ++L) possibleBoolean[std::size_t(o)][std::size_t(L)] = PlacedCode(Code(o, L));
  SearchType = 2;
}

// Gives 0 as soon as it meets a negative option that is not above its old figure, otherwise 2 if
// some option is above its old figure, otherwise 1. The 0 overrides a 2 found earlier in the loop.
int TOptimiseSO::HasConflicts() const {
  int state = 1;
  for (int o = 1; o <= N; ++o) {
    if (F1(o) > At(e.OldConflictNumbers, o)) state = 2;
    else if (F1(o) < 0) return 0;
  }
  return state;
}

// Compares three sums in order of weight, each deciding only when those before it tie. With 4, 9,
// 2 now against 4, 7, 1 before, the first ties and 9 beats 7, so the grid is not worse and the
// third is not consulted. Equal grids are not worse, which lets sideways moves be accepted.
bool TOptimiseSO::isWorseThan(bool Old) const {
  if (HasConflicts() == 0) return false;
  // Old selects the figures the engine held when the run began; otherwise the comparison is with
  // the last state accepted in this run.
  const Array1DInteger& rn = Old ? e.OldConflictNumbers : ConfNumbersBkup;
  const Array1DInteger& rt = Old ? e.OldConflictTimes : ConfTimesBkup;
  const auto measures = [&](const Array1DInteger& n, const Array1DInteger& t) {
    long long a = 0, b = 0, c = 0;
    for (int o = 1; o <= N; ++o) {
      // A negative option counts here with the size of its times figure instead of its number, so
      // it cannot pull the sum down and make a grid look better.
      a += At(n, o) >= 0 ? At(n, o) : qAbs(At(t, o));
      if (At(n, o) >= 0) b += At(t, o);
      if (At(n, o) > 0) ++c;
    }
    return std::make_tuple(a, b, c);
  };
  const auto [a, b, c] = measures(ConflictNumbers, ConflictTimes);
  const auto [ra, rb, rc] = measures(rn, rt);
  if (a != ra) return a > ra;
  if (b != rb) return b < rb;
  return c > rc;
}

// The figures and the code table describe one grid and must be saved together, because Revert puts
// all three back.
void TOptimiseSO::BackUpConfs() {
  ConfNumbersBkup = ConflictNumbers;
  ConfTimesBkup = ConflictTimes;
  PossibleForOptnSbBkup = e.PossibleForOptnSb;
}

void TOptimiseSO::Revert() {
  // A copy is needed because placing classes alters the engine's table, while the second loop must
  // still know which classes the rejected grid had.
  const Array2DByte now = e.PossibleForOptnSb;
  // The two tables can differ in their number of lines; a cell outside either one reads as 0, that
  // is, not placed.
  const auto at = [](const Array2DByte& t, int o, int L) {
    return o < int(t.size()) && L < int(t[std::size_t(o)].size()) ? int(t[std::size_t(o)][std::size_t(L)]) : 0;
  };
  const int lines = std::max(int(PossibleForOptnSbBkup.empty() ? 0 : PossibleForOptnSbBkup[0].size()),
                             int(now.empty() ? 0 : now[0].size()));
  // Codes from 101 up hold the number of classes plus 100. A saved 102 where the grid now has 0
  // puts two classes back; a saved 0 where it now has 101 takes one class off in the loop after
  // this.
  for (int o = 1; o <= N; ++o)
    for (int L = 1; L < lines; ++L)
      if (at(PossibleForOptnSbBkup, o, L) >= 101 && at(now, o, L) < 101) PlaceLesson(o, L, at(PossibleForOptnSbBkup, o, L) - 100);
  for (int o = 1; o <= N; ++o)
    for (int L = 1; L < lines; ++L)
      if (at(PossibleForOptnSbBkup, o, L) <= 100 && at(now, o, L) >= 101) e.DeleteClassFromGrid(o, at(now, o, L) - 100, L);
  // The figures are restored, not recounted. The possibleBoolean snapshot still shows the rejected
  // grid, so the next Evaluate sees the undone moves as changes and recounts the options they
  // touch.
  ConflictNumbers = ConfNumbersBkup;
  ConflictTimes = ConfTimesBkup;
}

// Goes through the options once and keeps the most urgent one; a lower priority number wins and 6
// means none was found. The first three branches move to a more urgent level, the last three swap
// in a better option at the same level: for 1 the lowest F2, for 3 the highest F2, for 4 the
// highest F1, with ties settled by the second test.
void TOptimiseSO::FindPriorityNo() {
  priorityNo = 6;
  OptnSbRecNo = 0;
  for (int o = 1; o <= N; ++o) {
    if (!Opt(o)->ListLineJoins().isEmpty()) continue;
    // An option whose ConflictKeep has been cleared is still considered while it is negative, but
    // no longer for levels 3 and 4.
    if (!At(ConflictKeep, o) && F1(o) >= 0) continue;
    if (F1(o) == 0 && F2(o) == 1) continue;
    const int old = At(e.OldConflictNumbers, o);
    const int r = OptnSbRecNo;
    if (F1(o) < 0 && priorityNo > 1) setOptnSbNo(1, o);
    else if (F1(o) > old && F2(o) > 1 && priorityNo > 3) setOptnSbNo(3, o);
    else if (F1(o) > old && F2(o) == 1 && priorityNo > 4) setOptnSbNo(4, o);
    else if (priorityNo == 1 && r > 0 && ((F2(o) < F2(r) && F1(o) < 0) || (F2(o) == F2(r) && F1(o) < F1(r))))
      setOptnSbNo(1, o);
    else if (priorityNo == 3 && r > 0 && F1(o) > old && F2(o) >= 2 &&
             (F2(o) > F2(r) || (F2(o) == F2(r) && F1(o) > F1(r))))
      setOptnSbNo(3, o);
    else if (priorityNo == 4 && r > 0 && F1(o) > old && F2(o) == 1 &&
             (F1(o) > F1(r) || (F1(o) == F1(r) && Lines(o) < Lines(r))))
      setOptnSbNo(4, o);
  }
}

void TOptimiseSO::Begin(int OptnSbNoX) {
  N = NoOptions();
  J = OCJoinList ? OCJoinList->Count() : 0;
  students = NoStudents();
  OptnSbRecNo = OptnSbNoX;
  CanStopBkup = e.CanStop;
  CountRepeats = 0;
  ClassCount = ClassSOList->Count();
  Priority5UsedHere = false;
  lines = qMax(qMax(NoLineRecords(), Proposed()), e.fMaxNoLines);
  e.ConflictsCompareOptnSbInLine = Array2DIntegerSetLength({}, N, lines);
  // The old figures are replaced only if the array is too short for the present options. Otherwise
  // they must survive, as they are the baseline this run is judged against.
  if (int(e.OldConflictNumbers.size()) < N + 2) e.OldConflictNumbers = Array1DIntegerSetLength({}, N);
  if (int(e.OldConflictTimes.size()) < N + 2) e.OldConflictTimes = Array1DIntegerSetLength({}, N);
  if (int(e.canBeMoved.size()) < N + 2) e.canBeMoved = Array1DBooleanSetLength({}, N);
  if (int(e.OptionsConflict.size()) < N + 2) e.OptionsConflict = Array2DBooleanSetLength({}, N, N);
  ConflictNumbers = ConflictTimes = ConfTimesBkup = ConfNumbersBkup2 = ConfTimesBkup2 = Array1DIntegerSetLength({}, N);
  ConflictKeep = ConflictInclude = ConflictCalculated = SingleOptionInLine = Array1DBooleanSetLength({}, N);
  possibleBoolean = Array2DBooleanSetLength({}, N, lines);
}

// Sets up a first accepted state that is easy to beat: with 3 options and 120 students the
// reference sum is 3 x 121 = 363, so the first grid evaluated is accepted unless its own sum is
// higher. The starting grid is also stored separately for checkFallout, since the other copy moves
// on with each accepted state.
void TOptimiseSO::StartAccepted() {
    PossibleForOptnSbBkup = PossibleBkupForPriority5 = e.PossibleForOptnSb;
    ConflictKeep = Array1DBooleanInitialise(ConflictKeep, true);
    ConfNumbersBkup = Array1DIntegerSetLength({}, N);
    for (int o = 1; o <= N; ++o) At(ConfNumbersBkup, o) = students + 1;
}

// Picks one option and carries out its move. If priorityNo is still 6 on return, nothing was found
// to move and Run ends its loop.
void TOptimiseSO::ChooseAndMove() {
  int candidate = 0;
  for (int o = 1; o <= N; ++o) {
    // ConflictKeep can only go from true to false here. An option left out by one Evaluate stays
    // out of levels 3 and 4 for the rest of the run, even if a later pass would include it again.
    At(ConflictKeep, o) = At(ConflictInclude, o) && At(ConflictKeep, o);
    if ((At(ConflictInclude, o) && F1(o) < 0) || (At(ConflictKeep, o) && F1(o) > At(e.OldConflictNumbers, o)))
      candidate = o;
  }
  priorityNo = 6;
  if (HasConflicts() == 0 || isWorseThan(true)) {
    if (candidate > 0) FindPriorityNo();
    // Level 5 is the last resort, tried when no other level applies. Its limit counts runs, not
    // attempts, because Run adds one at its end however often the level was reached.
    if (priorityNo == 6 && e.Priority5Used < 4 && e.OptionsNeededOnGrid <= 100) CanPriorityBe5();
  }
  if ((priorityNo == 1 || priorityNo == 3 || priorityNo == 4) && OptnSbRecNo > 0) {
    // A local copy is needed because the moves can reach FindPriorityNo through fixUpNegatives,
    // which resets OptnSbRecNo.
    const int rec = OptnSbRecNo;
    if (priorityNo == 1) {
      // True means that the option ended on the lines it began on; going on would repeat the same
      // attempt, so the level is set to 6.
      if (pickUpNegative(rec)) priorityNo = 6;
    } else {
      // Both calls try the exchange themselves and return true only if there was no partner to try
      // it with. The direct moves below are therefore the second choice.
      const bool none = e.OptionsNeededOnGrid > 100 ? NotZeroMultiples() : NoZeroMultiples();
      if (none) {
        if (priorityNo == 3) pickUpMultiples();
        else if (Lines(rec) > JoinLines(rec)) pickUpSingles(3);
        else if (Lines(rec) == 1 && JoinGroups(rec) == 1) pickUpJoins();
      }
    }
    // Each option gets one turn at levels 3 and 4 per run, which keeps the loop in Run from
    // choosing it again and again.
    At(ConflictKeep, rec) = false;
  }
}

// Alternates between judging the grid and moving one option, then stores the final figures in the
// engine as the baseline of the next run. The result is false if an option ended above its old
// figure.
bool TOptimiseSO::Run(int OptnSbNoX) {
  const TNominationsFrozenSO nominations(e);  // the moves change the grid, never the preferences
  Begin(OptnSbNoX);
  e.OptimiseStop = TConflictSO::TOptimiseStopSO::NotRun;
  EngineProgressSO().SetCaption(QStringLiteral("Optimising  ...  ") + e.ProgressBarString());

  bool optimise = OptnSbNoX >= 1 && OptnSbNoX <= N && RowCorresponding(Opt(OptnSbNoX));
  // The loop runs only if the given option has a cell with one of these codes or a corresponding
  // row; otherwise OptimiseStop stays at NotRun.
  for (int L = 1; L <= M() && !optimise && OptnSbNoX >= 1 && OptnSbNoX <= N; ++L) {
    const int c = Code(OptnSbNoX, L);
    if (c == 0 || c == 1 || c == 3 || Required(c) || c == 21) optimise = true;
  }
  if (optimise) {
    StartAccepted();
    // Each pass moves at most one option; the cap only guards against a fault in the moves.
    const int cap = 20 * (N + 1) * (lines + 1);
    int pass = 0;
    // Set in advance, so leaving by the loop condition or by the later check for cancelling needs
    // no further step. The other exits overwrite it.
    e.OptimiseStop = TConflictSO::TOptimiseStopSO::Cancelled;
    while (!Cancelled()) {
      Q_ASSERT(pass < cap);
      // With 30 options and 6 lines the cap is 20 x 31 x 7 = 4340 passes.
      if (++pass > cap) {
        e.OptimiseStop = TConflictSO::TOptimiseStopSO::PassCap;
        break;
      }
      EngineProgressSO().ProcessMessages();
      Evaluate();
      // While an option is negative the grid is neither accepted nor undone, so a chain of moves
      // can settle the negatives before the outcome is judged.
      if (HasConflicts() != 0) {
        if (isWorseThan(false)) {
          Revert();
          ++CountRepeats;
        } else {
          BackUpConfs();
          CountRepeats = 0;
        }
      }
      // Counts reverts since the last accepted state. A pass with a negative option neither adds
      // to the count nor clears it.
      if (CountRepeats >= 3) {
        e.OptimiseStop = TConflictSO::TOptimiseStopSO::ThreeReverts;
        break;
      }
      if (Cancelled()) break;
      ChooseAndMove();
      if (priorityNo == 6) {
        e.OptimiseStop = TConflictSO::TOptimiseStopSO::NothingToDo;
        break;
      }
    }
  }
  e.OptimiseReverts = CountRepeats;
  if (Priority5UsedHere) ++e.Priority5Used;
  EngineProgressSO().SetCaption(QStringLiteral("Creating Grid  "));
  if (ClassSOList->Count() < ClassCount) checkFallout();
  e.CanStop = CanStopBkup;
  // Entry 0 belongs to no option and serves as a flag: it becomes 1 if some option ends with
  // conflicts.
  At(e.OldConflictNumbers, 0) = 0;
  bool result = true;
  for (int o = 1; o <= N; ++o) {
    // The comparison must come before the next statement, which overwrites the old figure.
    if (At(e.OldConflictNumbers, o) < F1(o)) result = false;
    At(e.OldConflictNumbers, o) = F1(o);
    if (F1(o) > 0) At(e.OldConflictNumbers, 0) = 1;
    At(e.OldConflictTimes, o) = F2(o);
  }
  if (At(e.OldConflictNumbers, 0) == 1) {
    if (CreateMethod == ExamCreate) {
      int first = 0;
      for (int o = 1; o <= N && first == 0; ++o)
        if (At(e.OldConflictNumbers, o) > 0) first = o;
      GetOptnSbNo = first;
      // One past the last line, so the option that still has conflicts is directed to a new line.
      e.LineNoTightest = NoLineRecords() + 1;
      ShowInfo("This option needs to be placed in a new line:- " + Opt(first)->NameListFormat() + "\r" +
               "(This goes beyond the limit.)");
      Recompute();
      for (int L = 1; L <= M(); ++L)
        if (Code(first, L) > 100) {
          e.DeleteClassFromGrid(first, 1, L);
          break;
        }
      SearchType = 3;
      // Must follow the restoring of CanStop above, which would otherwise undo it.
      e.CanStop = true;
      e.Spoken = true;
    } else if (!result && e.StopAuto) {
      slNotesAdd("The last " + QString::number(ClassSOList->Count() - e.noClassesAtStart) +
                 " class(es), placed onto the grid, have caused additional conflicts. On returning to the grid, "
                 "click the \"Conflicts\" button to assess all conflicts.");
      SearchType = 3;
      e.Spoken = false;
    }
  }
  return result;
}

// ---- moves

bool TOptimiseSO::pickUpNegative(int o) {
  // The lines held at the start are compared with those at the end, so true means nothing moved.
  // Each single class is lifted in turn; if a possible line then has a count equal to the option's
  // former F2, the engine picks the line, otherwise the class returns and the next one is tried.
  const TSetOfByte before = LinesOn(o);
  bool moved = false;
  for (int L = 1; L <= M() && !moved; ++L) {
    if (Code(o, L) != 101) continue;
    const int figure2 = F2(o), figure1 = F1(o);
    if (!Remove(o, L)) continue;
    Recompute();
    CountLines(o);
    int equal = 0;
    if (figure1 < 0)
      for (int L2 = 1; L2 <= M(); ++L2)
        if (Possible(Code(o, L2)) && LineConflicts(L2) == figure2) ++equal;
    const int to = equal >= 1 ? e.FindBestLineNoToPlaceOptionOnGrid(Opt(o), false, false) : L;
    Place(o, to);
    if (Placed(o) < Lines(o) && to != L) Place(o, L);  // the better line refused it: back where it was
    Recompute();
    moved = to != L && Code(o, to) > 100;
  }
  return LinesOn(o) == before;
}

// First lists, for each single class of the option, the lines whose count is no higher than its
// present figure, then tries each of them and looks for an option that turns negative. The best
// such move is made for good; if none is found the classes are back where they were.
void TOptimiseSO::pickUpMultiples() {
  const int rec = OptnSbRecNo;
  Recompute();
  const int limit = F1(rec);
  QList<QPair<int, QList<int>>> candidates;
  for (int L = 1; L <= M(); ++L) {
    if (Code(rec, L) != 101) continue;
    const bool lift = Lines(rec) > 1;
    if (lift && !Remove(rec, L)) continue;
    CountLines(rec);
    QList<int> to;
    for (int k = 1; k <= M(); ++k) {
      const int c = Code(rec, k);
      if (k != L && LineConflicts(k) >= 0 && LineConflicts(k) <= limit && (c == 0 || Possible(c))) to << k;
    }
    if (lift) Place(rec, L);
    candidates << qMakePair(L, to);
  }
  int out = 0, in = 0, bestF2 = 0, bestF1 = 0;
  Recompute();
  for (const auto& [L, to] : candidates) {
    // An option with several lines needs at least two lines to choose from, while one with a
    // single line makes do with one.
    if (!(to.size() > 1 || (to.size() >= 1 && Lines(rec) == 1))) continue;
    if (!e.DeleteClassFromGrid(rec, 1, L)) continue;
    for (int k : to) {
      if (Cancelled()) break;
      Place(rec, k);
      Evaluate();
      for (int x = 1; x <= N; ++x) {
        if (F1(x) >= 0) continue;
        // At level 3 the first negative option is taken as it is and the level becomes 1; from
        // then on only a better one replaces it. After F2 3 with F1 -1, an option with 3 and -2
        // takes over, but one with 4 and -5 does not.
        if (priorityNo == 3 || (priorityNo == 1 && (F2(x) < bestF2 || (F2(x) == bestF2 && F1(x) < bestF1)))) {
          out = L;
          in = k;
          bestF2 = F2(x);
          bestF1 = F1(x);
          priorityNo = 1;
        }
      }
      e.DeleteClassFromGrid(rec, 1, k);
    }
    Place(rec, L);
  }
  if (out > 0 && in > 0) {
    e.DeleteClassFromGrid(rec, 1, out);
    Place(rec, in);
  }
  Recompute();
}

// Applies the same conditions to a partner as NoZeroMultiples, but without touching the grid.
bool TOptimiseSO::PartnerExists() const {
  const int rec = OptnSbRecNo;
  if (e.FindNoLinesPossibleForOptnSbNoAndCodeSet(rec, 0, Codes({0, 3, 21, 31})) < 1) return false;
  for (int x = 1; x <= N; ++x)
    if (x != rec && At(e.canBeMoved, x) && Placed(x) >= Lines(x) && F1(x) == 0 && F2(x) >= 2 &&
        At(e.OptionsConflict, rec, x))
      return true;
  return false;
}

// Exchanges lines with each conflict-free partner in turn: both options come off the grid, this
// one goes back first with the partner out of its way, and the result is accepted or undone before
// the next partner. It returns true only if no pair was tried.
bool TOptimiseSO::NoZeroMultiples() {
  const int rec = OptnSbRecNo;
  bool answer = true;
  for (int x = 1; x <= N; ++x) {
    if (x == rec || !At(e.canBeMoved, x) || Placed(x) < Lines(x) || F1(x) != 0 || F2(x) < 2 ||
        !At(e.OptionsConflict, rec, x))
      continue;
    if (e.FindNoLinesPossibleForOptnSbNoAndCodeSet(rec, 0, Codes({0, 3, 21, 31})) < 1) break;
    for (int L = M(); L >= 1; --L)
      if (PlacedCode(Code(rec, L))) Remove(rec, L);
    Recompute();
    for (int L = M(); L >= 1; --L)
      if (PlacedCode(Code(x, L))) Remove(x, L);
    Recompute();
    PutInOption(rec, true);
    PutInOption(x, false);
    Evaluate();
    AcceptOrRevert();
    if (Cancelled()) return false;
    answer = false;
  }
  return answer;
}

// Moves one class at a time to lines whose count equals the option's present figure, keeping or
// undoing each step. SearchType is 5 while lines are counted, takes its former value for Evaluate
// and is restored at the end.
bool TOptimiseSO::NotZeroMultiples() {
  if (!PartnerExists()) return true;
  const int rec = OptnSbRecNo;
  Recompute();
  const quint8 kept = SearchType;
  SearchType = 5;
  GetOptnSbNo = rec;
  // Fixed before the moves, so a class that lands on a new line is not picked up again as if it
  // had started there.
  const TSetOfByte noted = LinesOn(rec);
  const int figure1 = F1(rec);
  for (int L2 = 1; L2 <= M() && L2 <= 255; ++L2) {
    if (!noted.test(std::size_t(L2)) || !PlacedCode(Code(rec, L2))) continue;
    GetLineNo = quint8(L2);
    SearchType = 5;
    e.ConflictsCountForOptnSbNo(Opt(rec), L2);
    // A copy, so that the loop keeps to the figures from before its own moves although Evaluate
    // counts again in between.
    const Array1DInteger counts = e.NoConflictsInLine;
    int at = L2, lastMoved = 0;
    for (int L3 = 1; L3 <= M() && L3 < int(counts.size()); ++L3) {
      if (Cancelled()) break;
      if (L3 == at || At(counts, L3) != figure1) continue;
      const int c = Code(rec, L3);
      const int k3 = FindSubGridNoFromLine(L3);
      // A cell with code 3 is accepted only in the sub-grid that the class is still in, or in the
      // one it was last moved to.
      const bool three = c == 3 && ((at == L2 && FindSubGridNoFromLine(L2) == k3) ||
                                    (lastMoved > 0 && FindSubGridNoFromLine(lastMoved) == k3));
      if (c != 0 && !three) continue;
      if (!Remove(rec, at)) break;
      Place(rec, L3);
      SearchType = kept;
      EngineProgressSO().ProcessMessages();
      Evaluate();
      AcceptOrRevert();
      Recompute();
      at = PlacedCode(Code(rec, L3)) ? L3 : at;
      lastMoved = L3;
      SearchType = 5;
    }
  }
  SearchType = kept;
  return false;
}

// ScaleNo sets how far this goes: 1 lifts the option, notes which option turns negative and puts
// the classes back; 2 also moves the negative option and leaves this one off for the caller to
// place; 3 places it again on its best line; 4 stops after lifting.
void TOptimiseSO::pickUpSingles(int ScaleNo) {
  const int rec = OptnSbRecNo;
  Recompute();
  TheLines = LinesOn(rec);
  for (int L = M(); L >= 1; --L)
    if (L <= 255 && TheLines.test(std::size_t(L))) Remove(rec, L);
  Recompute();
  if (AllLinesTakenWithResourcesOrJoins(TheLines) || ScaleNo == 4) return;
  Evaluate();
  OptnSbEnterNo = 0;
  for (int x = 1; x <= N; ++x) {
    if (F1(x) >= 0) continue;
    if (OptnSbEnterNo == 0 || F2(x) < F2(OptnSbEnterNo) || (F2(x) == F2(OptnSbEnterNo) && F1(x) < F1(OptnSbEnterNo)))
      OptnSbEnterNo = x;
  }
  if (OptnSbEnterNo > 0) {
    NoTms = F2(OptnSbEnterNo);
    NoCflcts = F1(OptnSbEnterNo);
  }
  if (OptnSbEnterNo > 0 && ScaleNo > 1) {
    pickUpNegative(OptnSbEnterNo);
    Evaluate();
    if (ScaleNo == 2) return;
    CountLines(rec);
    int least = students + 1, count = 0, line = 0;
    for (int L = 1; L <= M(); ++L) {
      if (!Possible(Code(rec, L)) || LineConflicts(L) < 0) continue;
      if (LineConflicts(L) < least) {
        least = LineConflicts(L);
        count = 0;
        line = L;
      }
      if (LineConflicts(L) == least) ++count;
    }
    // With counts 5, 2, 2 the lowest is 2 and occurs twice, so the engine chooses; a single lowest
    // line is used directly.
    if (count > 1) line = e.FindBestLineNoToPlaceOptionOnGrid(Opt(rec), false, false);
    if (line > 0) Place(rec, line);
  } else {
    for (int L = 1; L <= M() && L <= 255; ++L)
      if (TheLines.test(std::size_t(L))) Place(rec, L);
  }
  Recompute();
}

bool TOptimiseSO::AllLinesTakenWithResourcesOrJoins(const TSetOfByte& lines) {
  const int rec = OptnSbRecNo;
  const TSetOfByte free = CodeRange(Codes({1}), 8, 14);
  bool success = false;
  if (e.FindNoLinesPossibleForOptnSbNoAndCodeSet(rec, 0, free) < Lines(rec) && lines.any()) {
    for (int L = 1; L <= M() && L <= 255 && !success; ++L) {
      if (!lines.test(std::size_t(L)) || Code(rec, L) != 21) continue;
      for (int x = 1; x <= N && !success; ++x) {
        if (Code(x, L) != 101 ||
            e.FindNoLinesPossibleForOptnSbNoAndCodeSet(x, 0, CodeRange(Codes({0, 1}), 8, 14)) >= Lines(x))
          continue;
        for (const TOC* g : RecordsAs<TOC>(OCResourceList)) {
          if (!g->ListOptionSbs().Contains(Opt(x))) continue;
          int sum = 0;
          for (TOptionSbSO* m : g->ListOptionSbs())
            if (PlacedCode(Code(NoOf(m), L))) sum += Code(NoOf(m), L) - 100;
          // Two members with code 101 in a group with constraint 2 add up to 2: the group is full
          // on this line, and taking one class off frees a place.
          if (sum == g->GetConstraint() && Code(x, L) == 101) {
            e.DeleteClassFromGrid(x, 1, L);
            success = true;
            break;
          }
        }
      }
    }
    // The classes the caller lifted go back whether or not a place was freed.
    for (int L = 1; L <= M() && L <= 255; ++L)
      if (lines.test(std::size_t(L))) Place(rec, L);
    if (success) return true;
  }
  if (JoinLines(rec) == Lines(rec) && Placed(rec) < Lines(rec)) {
    bool answer = false;
    for (int L = 1; L <= M(); ++L) {
      if ((L <= 255 && lines.test(std::size_t(L))) || !Required(Code(rec, L))) continue;
      for (int i = 1; i <= JoinGroups(rec); ++i)
        for (TOptionSbSO* m : OCJoinList->Group(At(e.JoinCount, rec, i) - 1)->ListOptionSbs()) {
          const int y = NoOf(m);
          if (y == rec || !At(e.canBeMoved, y) || Code(y, L) != 0) continue;
          for (int L2 = 1; L2 <= M() && L2 <= 255; ++L2)
            if (lines.test(std::size_t(L2)) && Code(y, L2) == 101 && e.DeleteClassFromGrid(y, 1, L2)) answer = true;
        }
    }
    return answer;
  }
  return false;
}

// Counts the lines where all members are placed and those where no member is blocked. With 1
// joined, 1 free and a constraint of 3, 2 is less than 3 and the join cannot be completed.
bool TOptimiseSO::JoinWithNoWhereToGo(const TOC* g) const {
  int limit = qMax(NoLineRecords(), Proposed());
  if (FileSubGrids() > 1 && SubGridLinesNOS && !SubGridLinesNOS->isEmpty()) limit = qMax(limit, SubGridLinesNOS->last());
  limit = qMin(limit, M());
  int joined = 0, free = 0;
  for (int L = 1; L <= limit; ++L) {
    bool all = true, blocked = false;
    for (TOptionSbSO* m : g->ListOptionSbs()) {
      const int c = Code(NoOf(m), L);
      if (!PlacedCode(c)) all = false;
      if (Codes({3, 4, 5, 21, 22, 23, 24, 32}).test(std::size_t(c))) blocked = true;
    }
    if (all) ++joined;
    else if (!blocked) ++free;
  }
  return joined + free < g->GetConstraint();
}

void TOptimiseSO::pickUpJoins() {
  const int rec = OptnSbRecNo;
  Recompute();
  const TOC* g = OCJoinList->Group(At(e.JoinCount, rec, 1) - 1);
  if (JoinWithNoWhereToGo(g)) return;
  for (int L = 1; L <= M(); ++L) {
    if (Code(rec, L) != 101) continue;
    // Records which members stood on the line before the option was lifted; the restoring loop
    // further down reads it.
    PossibleForOptnSbBkup = e.PossibleForOptnSb;
    Remove(rec, L);
    Recompute();
    CountLines(rec);
    const int own = LineConflicts(L);
    QList<int> targets;
    // Starting from the count of its own line admits lines that are as good, not just better ones.
    // With 3 of its own and lines at 3, 2 and 2, the first is listed and then dropped for the two
    // with 2.
    int least = own;
    for (int L2 = 1; L2 <= M(); ++L2) {
      if (L2 == L || !Possible(Code(rec, L2)) || LineConflicts(L2) < 0) continue;
      if (LineConflicts(L2) < least) {
        least = LineConflicts(L2);
        targets.clear();
      }
      if (LineConflicts(L2) == least) targets << L2;
    }
    if (targets.isEmpty()) {
      Place(rec, L);
      Recompute();
      continue;
    }
    // The 1 stands for the option itself, which has already been lifted from the line.
    bool mayMove = ClassesOnLine(L) + 1 >= g->ListOptionSbs().Count();
    QList<int> removed;
    for (TOptionSbSO* m : g->ListOptionSbs()) {
      const int y = NoOf(m);
      if (!At(e.canBeMoved, y) || (y != rec && !PlacedCode(Code(y, L)))) mayMove = false;
    }
    if (mayMove)
      for (TOptionSbSO* m : g->ListOptionSbs()) {
        const int y = NoOf(m);
        if (y == rec || (RowSubGrids(m) > 1 && RowCorresponding(m)) || !PlacedCode(Code(y, L))) continue;
        Remove(y, L);
        removed << y;
        Recompute();
        CountLines(y);
        const int mine = LineConflicts(L);
        // Each member removes the lines that would be worse for it than its present one, so what
        // is left suits all members lifted so far. If nothing is left, the join goes back.
        targets.erase(std::remove_if(targets.begin(), targets.end(), [&](int t) { return LineConflicts(t) > mine; }),
                      targets.end());
        if (targets.isEmpty()) {
          mayMove = false;
          break;
        }
      }
    if (mayMove && !removed.isEmpty()) {
      int to = 0, smallest = students * 10;
      for (int t : targets) {
        const int size = LineClassSizeActualTotal(LineSOObj(t));
        if (size < smallest) {
          smallest = size;
          to = t;
        }
      }
      // Used when no line's total class size is below the starting value, so that the lifted
      // members still get a line.
      if (to == 0) to = targets.first();
      for (TOptionSbSO* m : g->ListOptionSbs()) Place(NoOf(m), to);
      Recompute();
    } else {
      for (TOptionSbSO* m : g->ListOptionSbs()) {
        const int y = NoOf(m);
        const int before = L < int(PossibleForOptnSbBkup[std::size_t(y)].size()) ? PossibleForOptnSbBkup[std::size_t(y)][std::size_t(L)] : 0;
        if (PlacedCode(before) && !PlacedCode(Code(y, L))) Place(y, L);
      }
      Recompute();
    }
    break;
  }
}

// True if some line holds nothing but classes of these options, so that lifting them would leave
// it empty. A line that is already empty counts too.
bool TOptimiseSO::WipeOutLine(int candidate, const QList<int>& listed) const {
  for (int L = 1; L <= NoLineRecords(); ++L) {
    bool others = false;
    for (TClassSO* c : LineSOObj(L)->GetListClasses()) {
      const int x = OptionNoOf(c);
      if (x != candidate && !listed.contains(x)) others = true;
    }
    if (!others) return true;
  }
  return false;
}

void TOptimiseSO::CanPriorityBe5() {
  if (HasConflicts() != 2) return;
  ConfNumbersBkup2 = ConflictNumbers;
  ConfTimesBkup2 = ConflictTimes;
  int candidate = 0, bestTms = 0, bestCflcts = 0;
  for (int x = 1; x <= N; ++x) {
    if (!At(ConflictKeep, x) || At(ConfNumbersBkup2, x) != 0 || At(ConfTimesBkup2, x) != 1) continue;
    OptnSbRecNo = x;
    priorityNo = 5;
    pickUpSingles(1);
    if (OptnSbEnterNo > 0) {
      // Prefers the lower times figure and, on a tie, the negative number closer to zero: 2 with
      // -1 replaces 2 with -4.
      if (candidate == 0 || (NoTms < bestTms && NoCflcts < 0) || (NoTms == bestTms && NoCflcts > bestCflcts)) {
        candidate = x;
        bestTms = NoTms;
        bestCflcts = NoCflcts;
      }
    }
    // The trial's Evaluate overwrote the figures, so those of the grid before the trials are put
    // back.
    ConflictNumbers = ConfNumbersBkup2;
    ConflictTimes = ConfTimesBkup2;
  }
  if (candidate == 0) {
    priorityNo = 6;
    return;
  }
  OptnSbRecNo = candidate;
  priorityNo = 5;
  Priority5UsedHere = true;
  pickUpSingles(2);
  fixUpNegatives();
  ConfNumbersBkup2 = ConflictNumbers;
  ConfTimesBkup2 = ConflictTimes;
  PutInOption(candidate, true);
  if (HasConflicts() != 2) return;
  Recompute();
  QList<int> listed;
  for (int x = 1; x <= N; ++x)
    if (At(ConflictInclude, x) && Lines(x) >= 2 && Placed(x) >= Lines(x) && At(ConfNumbersBkup2, x) == 0 &&
        At(ConfTimesBkup2, x) >= 2)
      listed << x;
  // Options with the most lines come first, then those with the higher times figure. They are
  // lifted in this order and put back in reverse, after the candidate.
  std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) {
    if (Lines(a) != Lines(b)) return Lines(a) > Lines(b);
    return At(ConfTimesBkup2, a) > At(ConfTimesBkup2, b);
  });
  if (listed.isEmpty()) return;
  if (WipeOutLine(candidate, listed)) {
    priorityNo = 6;
    return;
  }
  priorityNo = 5;
  for (int x : QList<int>{candidate} + listed) {
    OptnSbRecNo = x;
    pickUpSingles(4);
  }
  Evaluate();
  PutInOption(candidate, true);
  for (int i = int(listed.size()) - 1; i >= 0; --i) PutInOption(listed[i], true);
}

// Moves negative options one at a time until none is left, none qualifies or a move changes
// nothing; the bound ends a cycle. It leaves the level at 5, so Run sees that work was done and
// makes another pass.
void TOptimiseSO::fixUpNegatives() {
  for (int guard = 0; guard <= 4 * (N + 1); ++guard) {
    Evaluate();
    if (HasConflicts() != 0) break;
    const int keep = priorityNo;
    FindPriorityNo();
    if (priorityNo != 1 || OptnSbRecNo == 0) {
      priorityNo = keep;
      break;
    }
    if (pickUpNegative(OptnSbRecNo)) break;
  }
  priorityNo = 5;
}

void TOptimiseSO::PutInOption(int o, bool kept) {
  TOptionSbSO* sub = Opt(o);
  while (Placed(o) < Lines(o) && !Cancelled()) {
    const int before = Placed(o);
    const int L = e.FindBestLineNoToPlaceOptionOnGrid(sub, true, false);
    if (L > 0) Place(o, L);
    Recompute();
    // Every round must place at least one more class, otherwise the loop would not end.
    if (Placed(o) == before) {
      // No line takes the class: it stays off the grid.
      slNotesAdd(sub->NameListFormat() + QStringLiteral(" could not be put back on the grid."));
      break;
    }
  }
  if (kept) At(ConflictKeep, o) = false;
  fixUpNegatives();
}

void TOptimiseSO::checkFallout() {
  for (int o = 1; o <= N; ++o)
    for (int L = 1; L <= M(); ++L)
      if (Required(Code(o, L))) {
        Place(o, L);
        Recompute();
      }
  // If filling the required cells has brought the number of classes back, the comparison with the
  // starting grid is not needed.
  if (ClassSOList->Count() >= ClassCount) return;
  const auto entry = [&](int o, int L) {
    return o < int(PossibleBkupForPriority5.size()) && L < int(PossibleBkupForPriority5[std::size_t(o)].size())
               ? int(PossibleBkupForPriority5[std::size_t(o)][std::size_t(L)])
               : 0;
  };
  for (int o = 1; o <= N; ++o) {
    // Dividing by 100 reduces a code to placed or not: 101 and 102 both give 1, 31 gives 0.
    // Classes that were not there at the start come off first, which makes room for the limit on
    // lines in the loop that puts the lost ones back.
    for (int L = 1; L <= M(); ++L)
      if (Code(o, L) / 100 != entry(o, L) / 100 && Code(o, L) == 101) e.DeleteClassFromGrid(o, 1, L);
    Recompute();
    for (int L = 1; L <= M(); ++L)
      if (Code(o, L) / 100 != entry(o, L) / 100 && entry(o, L) == 101 && Placed(o) < Lines(o)) Place(o, L);
  }
  Recompute();
}

/*
 * Looks for option constraints that contradict one another or rule out Auto Create, and builds the
 * Check Information report. Most checks share a TFindings: given a string list they write every
 * finding, and with a null list they stop at the first one and only answer.
 * FindIfCreateNotPossible and CheckConstraintContradictions run the small checks in a fixed order
 * through a local "run" helper, which skips the rest once a silent run has its answer. The checks
 * read the global lists of options, groups and students, plus the placed-line counts and conflict
 * codes, so those counts are set up before the checks that need them. SPCheckInformationLines puts
 * the contradictions, the reserve checks and the data listings into one list, which
 * ListSPCheckInformation hands to the memo hook.
 */
#include "options/engines/check_information_so.h"

#include <QtGlobal>
#include <memory>

#include "core/frame_hooks.h"
#include "core/project.h"
#include "options/engines/conflict_so.h"
#include "options/engines/engine_common_so.h"
#include "options/engines/engine_hooks_so.h"
#include "options/engines/sub_grid_consistency_so.h"
#include "options/model/indices_so.h"
#include "options/model/lines_used_so.h"

using namespace EngineSO;

// The hooks object is a function-local static: it is built on the first call, and every caller
// gets a reference to the same one, so a hook set through one call is seen by all later calls.
TEngineHooksSO& EngineHooksSO() {
  static TEngineHooksSO hooks;
  return hooks;
}

namespace {

const QString chrSpace = QStringLiteral("      ");
const QString five = QStringLiteral("     ");

QString Label(TTaskSO ATask) { return FrameHooks().BranchLabelFromTaskSO(ATask); }
QString Num(int n) { return QString::number(n); }
QString Name(const TOptionSbSO* o) { return o ? o->NameListFormat() : QString(); }
QString RowName(const TOptionSbSO* o) {
  const TOptionRwSO* row = TOptionSbSO::OptionRwOf(o);
  return row ? row->NameListFormat() : QString();
}
// A null list gives an empty result, as in Subs and Students below, so the checks can loop over
// any global list without testing it first.
QList<TOC*> Groups(TOCList* list) { return list ? RecordsAs<TOC>(list) : QList<TOC*>(); }
QList<TOptionSbSO*> Members(const TOC* g) {
  QList<TOptionSbSO*> out;
  for (int i = 0; i < g->ListOptionSbs().Count(); ++i) out << g->ListOptionSbs().Items(i);
  return out;
}
// The const_cast only serves the lookup, because the list holds non-const pointers and contains()
// compares addresses. Nothing is changed through the pointer. The member list is rebuilt on each
// call, which counts inside nested loops.
bool InGroup(const TOC* g, const TOptionSbSO* o) { return Members(g).contains(const_cast<TOptionSbSO*>(o)); }
QList<TOptionSbSO*> Subs() { return OptionSbSOList ? RecordsAs<TOptionSbSO>(OptionSbSOList) : QList<TOptionSbSO*>(); }
QList<TStudentSO*> Students() { return StudentSOList ? RecordsAs<TStudentSO>(StudentSOList) : QList<TStudentSO*>(); }
// Number of lines the option is on now, read from fNoLinesOptnSb. That table has to be up to date
// before any check that calls this. An option whose number falls outside the table counts as
// placed on 0 lines.
int Placed(const TOptionSbSO* o) {
  const int n = NoOf(o);
  return n >= 0 && n < int(fNoLinesOptnSb.size()) ? At(fNoLinesOptnSb, n) : 0;
}
int Noms(const TOptionSbSO* o) { return o->NoNominations(true, true); }
int GroupNo(const TOC* g) { return g->GetOrderNo(); }

// A finding: written in list mode; the result either way.
struct TFindings {
  // Null means silent mode. The list belongs to the caller.
  QStringList* sl;
  bool found = false;
  void Add(const QString& line) {
    found = true;
    if (sl) sl->append(line);
  }
  bool Stop() const { return !sl && found; }  // silent mode ends at the first finding
};

// ---- feasibility checks

bool HaveToMerge(TFindings& f) {
  const QList<TOptionSbSO*> subs = Subs();
  QList<int> required(subs.size(), 0);
  // Gives -1 for an option that is not in subs, hence the test before each use as a subscript.
  auto index = [&](const TOptionSbSO* o) { return int(subs.indexOf(const_cast<TOptionSbSO*>(o))); };
  const QList<TOC*> joins = Groups(OCJoinList);
  const QList<TOC*> excl = Groups(OCExclusiveJoinList);
  bool found = false;
  if (!joins.isEmpty()) {
    for (const TOC* g : joins)
      for (const TOptionSbSO* o : Members(g))
        if (index(o) >= 0) required[index(o)] += g->GetConstraint();
    bool first = true;
    for (int i = 0; i < subs.size(); ++i) {
      const TOptionSbSO* o = subs[i];
      // An option that already has all its lines on the grid is left out of the Join test,
      // whatever its groups add up to.
      if (required[i] > o->GetNoLines() && Placed(o) < o->GetNoLines()) {
        found = true;
        if (!f.sl) return true;
        if (first)
          f.Add(chrSpace +
                "The following Options are in Group Joins that require more lines than they have to place on the grid.");
        first = false;
        f.Add(chrSpace + Name(o) + " has to be placed on the grid for only " + Num(o->GetNoLines()) +
              " lines, but the Join Groups require " + Num(required[i]) + ".");
      }
    }
  }
  // "required" is not reset, so this pass works on the Join totals plus the Exclusive Join
  // constraints, as its message says. Here the total is compared with the lines already placed,
  // not with whether placing is complete.
  if (!excl.isEmpty() && (f.sl || !found)) {
    for (const TOC* g : excl)
      for (const TOptionSbSO* o : Members(g))
        if (index(o) >= 0) required[index(o)] += g->GetConstraint();
    bool first = true;
    for (int i = 0; i < subs.size(); ++i) {
      const TOptionSbSO* o = subs[i];
      if (required[i] > o->GetNoLines() && required[i] > Placed(o)) {
        found = true;
        if (!f.sl) return true;
        if (first)
          f.Add(chrSpace + "The following Options are in Group Joins or Exclusive Joins that require more lines than "
                           "they have to place on the grid.");
        first = false;
        f.Add(chrSpace + Name(o) + " has to be placed on the grid for only " + Num(o->GetNoLines()) +
              " lines, but the Join and Exclusive Join Groups require " + Num(required[i]) + ".");
      }
    }
  }
  if (found) f.found = true;
  return found;
}

// Three direct tests come first: an Exclusive Join member with too few lines, a Join member with
// too few lines, and an option whose Exclusive Joins add up to too many. The findings go to a
// separate "mine", so that what f already holds does not influence the choice at the end.
bool CheckCreateConstraintForJoinsAndNoLines(TFindings& f) {
  TFindings mine{f.sl};
  for (const TOC* g : Groups(OCExclusiveJoinList))
    for (const TOptionSbSO* o : Members(g))
      if (o->GetNoLines() < g->GetConstraint()) {
        mine.Add(chrSpace + "Exclusive Join " + Num(GroupNo(g)) + " is to go on at least " + Num(g->GetConstraint()) +
                 " line(s), but at least one option in that Exclusive Join does not go on that many lines.");
        if (mine.Stop()) return f.found = true;
      }
  for (const TOC* g : Groups(OCJoinList))
    for (const TOptionSbSO* o : Members(g))
      if (o->GetNoLines() < g->GetConstraint()) {
        mine.Add(chrSpace + "Join " + Num(GroupNo(g)) + " in " + Label(SIOCJoins) + " is to go on at least " +
                 Num(g->GetConstraint()) +
                 " line(s), but at least 1 option in that Join does not go on that many lines in " + Label(SITallies) +
                 ".");
        if (mine.Stop()) return f.found = true;
        // One short member is enough to report the Join, so the rest of its members are skipped.
        break;
      }
  for (const TOptionSbSO* o : Subs()) {
    int n = 0, S = 0;
    for (const TOC* g : Groups(OCExclusiveJoinList))
      if (InGroup(g, o)) {
        ++n;
        S += g->GetConstraint();
      }
    // A single Exclusive Join was already tested above, so the sum only matters from two upwards.
    // With constraints 3 and 2 the option needs 5 lines, and one that goes on 4 is reported.
    if (n >= 2 && o->GetNoLines() < S) {
      mine.Add(chrSpace + Name(o) + " is in Exclusive Join(s) for " + Num(S) + " lines, but it can only go on " +
               Num(o->GetNoLines()) + " line(s).");
      if (mine.Stop()) return f.found = true;
    }
  }
  if (mine.found) return f.found = true;
  // The totals over all groups are only looked at when the direct tests found nothing, so the
  // report does not list both kinds for the same groups.
  return HaveToMerge(f);
}

// A Join puts its members on the same line, while a Resource limits how many of its classes a line
// may hold. If the limit is 2 and the Join shares 3 options with the Resource, 3 > 2 and the Join
// cannot be met. The same code serves both kinds of join; "exclusive" only changes the wording.
bool CheckCreateConstraintForJoinsAndResources(TFindings& f, TOCList* L, bool exclusive) {
  bool found = false;
  for (const TOC* R : Groups(OCResourceList)) {
    const int C = R->GetConstraint();
    for (const TOC* G : Groups(L)) {
      // A group with no more than C members cannot share more than C of them with the Resource, so
      // the counting can be skipped.
      if (G->ListOptionSbs().Count() <= C) continue;
      int v = 0;
      for (const TOptionSbSO* o : Members(R))
        if (InGroup(G, o)) ++v;
      if (v > C) {
        found = true;
        f.Add(chrSpace + (exclusive ? "Exclusive Join " : "Join ") + Num(GroupNo(G)) + " in " +
              Label(exclusive ? SIOCExclusiveJoins : SIOCJoins) + " has " + Num(v) +
              " options that are also in Resource " + Num(GroupNo(R)) + " in " + Label(SIOCResources) + " . Only " +
              Num(C) + " of these can be placed on any one line.");
        if (f.Stop()) return true;
      }
    }
  }
  return found;
}

bool CheckCreateConstraintForStudentNomination(TFindings& f, TOCList* L, bool exclusive) {
  bool found = false;
  for (const TOC* G : Groups(L))
    for (const TOptionSbSO* o : Members(G))
      if (!IfOptionSbNominated(o)) {
        found = true;
        if (exclusive)
          f.Add(chrSpace + "One or more options in Exclusive Join  " + Num(GroupNo(G)) +
                " has no students that nominated it. Remove the option(s) from the Exclusive Join before using Create "
                "(see highlighted options in " +
                Label(SIOCExclusiveJoins) + ")");
        else
          f.Add(chrSpace + "One or more options in Join " + Num(GroupNo(G)) +
                " has no students that nominated it. Remove the option(s) from the Join before using Create (see "
                "highlighted options in " +
                Label(SIOCJoins) + ")");
        if (f.Stop()) return true;
      }
  return found;
}

// Averages the classes of one option over its lines. If the average is above the limit, at least
// one line must break it however the classes are spread.
bool SingleOptionGroup(TFindings& f) {
  bool found = false;
  for (const TOC* R : Groups(OCResourceList))
    for (const TOptionSbSO* o : Members(R))
      if (o->GetNoLines() >= 1 && double(o->GetNoLessons()) / o->GetNoLines() > R->GetConstraint()) {
        found = true;
        f.Add(chrSpace + "Option " + Name(o) + " is in Resource Constraint " + Num(GroupNo(R)) +
              ". It requires more classes on an at least one line than the Max. allowed (" + Num(R->GetConstraint()) +
              ").");
        if (f.Stop()) return true;
      }
  return found;
}

bool CheckSubGridConsistency(TFindings& f, TOCList* L, bool exclusive) {
  const QList<TOC*> groups = Groups(L);
  if (groups.isEmpty()) return false;
  bool found = false;
  if (FileSubGrids() >= 2)
    for (const TOC* G : groups) {
      const QList<TOptionSbSO*> m = Members(G);
      for (int a = 0; a < m.size(); ++a)
        for (int b = a + 1; b < m.size(); ++b)
          if (RowSubGrids(m[a]) > 1 && RowSubGrids(m[b]) > 1 && m[a]->GetSubGridNo() != m[b]->GetSubGridNo()) {
            found = true;
            f.Add(chrSpace + (exclusive ? "Exclusive Join " : "Join ") + Num(GroupNo(G)) +
                  " has at least two options in it that have to be on different subgrids.");
            if (f.Stop()) return true;
          }
    }
  for (const TOptionSbSO* o : Subs())
    if (RowSubGrids(o) > 1 && SubGridLineCount(o->GetSubGridNo()) < o->GetNoLines()) {
      found = true;
      f.Add(chrSpace + "Option " + Name(o) + " has to be placed on more lines (" + Num(o->GetNoLines()) +
            ") than are available on sub-grid " + Num(o->GetSubGridNo()));
      if (f.Stop()) return true;
    }
  return found;
}

bool CheckCreateConstraintForSameOptions(TFindings& f) {
  bool found = false;
  for (const TOptionSbSO* o : Subs()) {
    const TOptionRwSO* row = TOptionSbSO::OptionRwOf(o);
    if (o->GetNoLines() >= 1 && row && row->GetNoSubGrids() >= 2 && row->GetSameStudents() &&
        !row->GetCorrespondingLines()) {
      found = true;
      f.Add(chrSpace +
            "You cannot use Create with \"Samed\" options on more than one sub-grid that do not have to be on "
            "corresponding lines. Refer to option " +
            Name(o) + " in " + Label(SIOptionDetails));
      if (f.Stop()) return true;
    }
  }
  return found;
}

// The walk of the corresponding-line checks: each sub-grid option against the one before it.
template <class F> bool CorrespondingPairs(F&& onPair) {
  const QList<TOptionSbSO*> subs = Subs();
  bool found = false;
  for (int i = 1; i < subs.size(); ++i) {
    const TOptionSbSO* o = subs[i];
    const TOptionSbSO* prev = subs[i - 1];
    if (RowSubGrids(o) >= 2 && RowCorresponding(o) && prev->GetOptionRw() == o->GetOptionRw() &&
        prev->GetNoLines() != o->GetNoLines()) {
      found = true;
      if (onPair(prev, o)) return true;
    }
  }
  return found;
}

bool CheckCreateConstraintForSubGridsLinesAndTallies(TFindings& f) {
  return CorrespondingPairs([&](const TOptionSbSO*, const TOptionSbSO* o) {
    f.Add(five + "Option " + RowName(o) + " is required on more than one sub-grid, on corresponding lines, but in " +
          Label(SITallies) + " there are a different number of lines for them to be placed on.");
    return f.Stop();
  });
}

bool CheckCreateConstraintForCorrespondingLinesAndNominations(TFindings& f) {
  return CorrespondingPairs([&](const TOptionSbSO* prev, const TOptionSbSO* o) {
    f.found = true;
    if (!f.sl) return true;
    if (IfOptionSbNominated(prev) != IfOptionSbNominated(o))
      f.Add(chrSpace + "Option " + RowName(o) +
            " is required to go on corresponding lines on more than one sub-grid, but this option on at least one of "
            "the subgrids has no students that have nominated it.");
    return false;
  });
}

// ---- contradictions

bool noBlankLines(QStringList* sl) {
  int empty = 0;
  for (int L = 1; L <= NoLineRecords(); ++L) {
    const int n = ClassesOnLine(L);
    if (n == 0) {
      ++empty;
      continue;
    }
    if (empty > 0) {
      if (sl)
        *sl << " Line " + LineSOObj(L)->GetCode() + " has " + Num(n) +
                   " classes on it. The previous line has no classes. There should be no such blank lines without "
                   "classes. Auto Assign cannot be used."
            << QString();
      return true;
    }
  }
  return false;
}

// Adds line placements, not distinct lines: two nominated options on 3 lines each give 6, even if
// a Join would put them on the same 3. The result is therefore the most lines the options could
// fill. Options without nominations or without lines add nothing.
int NoLinesThatCanBeCovered() {
  int covered = 0;
  for (const TOptionSbSO* o : Subs())
    if (o->GetNoLines() > 0 && Noms(o) > 0) covered += o->GetNoLines();
  return covered;
}

// A line listed both as a join and as a restriction of the same option can never be satisfied, so
// each such line is a finding by itself.
bool SameOptionJoinedAndRestricted(TFindings& f) {
  bool found = false;
  for (const TOptionSbSO* o : Subs())
    for (int L : o->ListLineJoins())
      for (int r : o->ListLineRestrictions())
        if (r == L) {
          found = true;
          f.Add(chrSpace + "Option " + Name(o) + " needs to be placed on line " + Num(L) + " in " +
                Label(SIOCLineJoins) + ", but in " + Label(SIOCLineRestrictions) +
                " this option must not be placed on this line.");
          if (f.Stop()) return true;
        }
  return found;
}

// Pairs of a group whose line joins of one meet the restrictions of the other too often.
bool JoinRestrictionPairs(TFindings& f, const TOC* G, const QString& tail) {
  bool found = false;
  const QList<TOptionSbSO*> m = Members(G);
  const int C = G->GetConstraint();
  auto judge = [&](const TOptionSbSO* joined, const TOptionSbSO* restricted) {
    int k = 0;
    for (int L : joined->ListLineJoins())
      for (int r : restricted->ListLineRestrictions())
        if (r == L) ++k;
    // The k clashing lines cannot be shared by the pair, which leaves the joined option its
    // remaining lines for the group. With 4 lines, 2 clashes and a constraint of 3, 4 - 2 = 2 is
    // below 3 and the pair is reported. With a constraint of 2 there is still room and nothing is
    // written.
    if (k == 0 || joined->GetNoLines() - k >= C) return false;
    for (int L : joined->ListLineJoins())
      for (int r : restricted->ListLineRestrictions())
        if (r == L) {
          found = true;
          f.Add("In " + Label(SIOCLineJoins) + " the option " + Name(joined) + " must be placed on line " + Num(L) +
                ", but in " + Label(SIOCLineRestrictions) + " the option " + Name(restricted) +
                " must not be placed on this line." + tail + Num(GroupNo(G)) + ".");
          if (f.Stop()) return true;
        }
    return false;
  };
  for (int a = 0; a < m.size(); ++a)
    for (int b = a + 1; b < m.size(); ++b) {
      const TOptionSbSO* A = m[a];
      const TOptionSbSO* B = m[b];
      if (!A->ListLineJoins().isEmpty() && !B->ListLineRestrictions().isEmpty() && judge(A, B)) return true;
      if (!A->ListLineRestrictions().isEmpty() && !B->ListLineJoins().isEmpty() && judge(B, A)) return true;
    }
  return found;
}

// Covers three cases: pairs inside a group that cannot meet, an outside option held to a line that
// a member must use, and Exclusive Joins that leave no proposed line for the other options.
bool CheckExclusiveJoins(TFindings& f) {
  bool found = false;
  const QList<TOC*> groups = Groups(OCExclusiveJoinList);
  for (const TOC* G : groups) {
    if (JoinRestrictionPairs(f, G, " These two options are both in Exclusive Join ")) return true;
    for (const TOptionSbSO* A : Members(G)) {
      // Only a member whose line joins fix all of its lines is examined. If it has lines to spare,
      // the group may still meet on a line that the outside option does not use.
      if (A->GetNoLines() != A->ListLineJoins().size()) continue;
      for (const TOptionSbSO* X : Subs()) {
        if (InGroup(G, X)) continue;
        for (int LX : X->ListLineJoins())
          for (int L : A->ListLineJoins())
            if (L == LX) {
              f.Add("In " + Label(SIOCLineJoins) + " the option " + Name(A) + " must be placed on line " + Num(L) +
                    ". This option is on line joins for all of its " + Num(int(A->ListLineJoins().size())) +
                    " proposed line(s)." + " It is also in the Exclusive Join " + Num(GroupNo(G)) + ", but the option " +
                    Name(X) + " is also placed on line " + Num(L) + " but it is not in Exclusive Join " +
                    Num(GroupNo(G)) + ".");
              if (f.Stop()) return true;
            }
      }
    }
  }
  int S = 0;
  for (const TOC* G : groups) S += G->GetConstraint();
  // When the Exclusive Joins together ask for at least as many lines as are proposed, an option
  // outside them has nowhere to go. With constraints 4 and 4 and 8 proposed lines, S is 8 and any
  // nominated option outside the groups is a problem. Skipped once the grid has as many lines as
  // proposed.
  if (S >= Proposed() && TLineSOList::NoLines() < Proposed())
    for (const TOptionSbSO* o : Subs()) {
      if (o->GetNoLines() < 1 || Noms(o) < 1) continue;
      bool inAny = false;
      for (const TOC* G : groups) inAny = inAny || InGroup(G, o);
      if (inAny) continue;
      f.Add(
          "The number of proposed lines on the grid all need to be taken up by Exclusive Joins. There is at least one "
          "nominated option to go onto the grid that is not in an exclusive join.");
      // The message names no option, so one example is enough.
      break;
    }
  return found || f.found;
}

bool CheckJoins(TFindings& f) {
  for (const TOC* G : Groups(OCJoinList))
    if (JoinRestrictionPairs(f, G, " These two options are both in Join ")) return true;
  return f.found;
}

bool CheckResourcesAndLineJoin(TFindings& f) {
  const int N = qMax(Proposed(), NoLineRecords());
  bool found = false;
  for (const TOC* R : Groups(OCResourceList)) {
    QList<int> count(N + 2, 0);
    for (const TOptionSbSO* o : Members(R))
      for (int L : o->ListLineJoins())
        if (L >= 1 && L <= N) ++count[L];
    for (int L = 1; L <= N; ++L)
      if (count[L] > R->GetConstraint()) {
        found = true;
        f.Add(chrSpace + "In Resource " + Num(GroupNo(R)) + " there is a limit of " + Num(R->GetConstraint()) +
              " classes from options in that resource that can be placed on a line. In " + Label(SIOCLineJoins) +
              " there are " + Num(count[L]) + " options from this resource that have to be placed on line no. " +
              Num(L));
        if (f.Stop()) return true;
      }
  }
  return found;
}

// Uses the conflict codes of each option on each line, so it takes the current placing on the grid
// into account and not just the constraint numbers. It tests, in turn, single options, Joins,
// Exclusive Joins and Resources for whether enough usable lines remain.
bool moreComplicatedContradictions(TFindings& f) {
  // From the check-information task (or with no run under way) the check has an engine of its own.
  std::unique_ptr<TConflictSOScope> own;
  const bool fromTask = Project && Project->GetTaskSO() == SPCheckInformation;
  // The scope object lives until the function returns, so the engine it provides is there for all
  // the code lookups below. ConflictSO has to be read after this line, because without a scope it
  // may still be null.
  if (fromTask || !ConflictSO) own = std::make_unique<TConflictSOScope>();
  TConflictSO* e = ConflictSO;
  // The codes and the placed-line counts are both brought up to date before anything reads them:
  // "code" depends on the first call and "left" on the counts.
  e->SetPossibleValuesForAllOptnSb();
  SetUpNoLinesAndClassesOptnSb();
  const int N = qMax(TLineSOList::NoLines(), Proposed());
  // Outside the engine's lines, or for an option without a number of 1 or more, the answer is 0.
  // Code 0 is in neither barred set, so such a line counts as not barred.
  auto code = [&](const TOptionSbSO* o, int L) {
    return L >= 1 && L <= e->MaxNoLines() && NoOf(o) >= 1 ? e->Code(NoOf(o), L) : 0;
  };
  // The two sets differ by code 31 alone. It bars a line for a single option but does not rule the
  // line out for a Join or Exclusive Join.
  const TSetOfByte barredAll = Codes({3, 4, 5, 21, 22, 23, 24, 31, 32});
  const TSetOfByte barred = Codes({3, 4, 5, 21, 22, 23, 24, 32});
  auto left = [](const TOptionSbSO* o) { return Placed(o) < o->GetNoLines(); };
  // False for an empty group as well. This matters below, where "all" starts as true and an empty
  // group would otherwise count every line as shared.
  auto anyLeft = [&](const TOC* g) {
    for (const TOptionSbSO* o : Members(g))
      if (left(o)) return true;
    return false;
  };
  bool found = false;
  const int proposed = Proposed();
  for (const TOptionSbSO* o : Subs()) {
    if (!left(o) || Noms(o) < 1) continue;
    int n = 0;
    for (int L = 1; L <= proposed; ++L)
      if (barredAll.test(std::size_t(code(o, L)))) ++n;
    // The lines left over are proposed - n, and the option needs GetNoLines() of them. With 8
    // proposed lines, an option on 5 lines and 4 barred lines, 8 - 5 = 3 is less than 4, so it is
    // reported: only 4 usable lines remain for 5.
    if (proposed - o->GetNoLines() < n) {
      found = true;
      f.Add(chrSpace + "Option " + Name(o) +
            " cannot be placed on the grid without breaking a constraint. There are not enough eligible lines.");
      if (f.Stop()) break;
    }
  }
  if (!f.Stop())
    for (const TOC* G : Groups(OCJoinList)) {
      if (!anyLeft(G)) continue;
      int shared = 0, open = 0;
      // Each line falls into one of three kinds: all members are placed there already (shared), no
      // member is barred (open), or it is of no use to the Join. "all" is tested before "bar", so
      // a line that already has the whole Join counts even if a member has a barred code there.
      for (int L = 1; L <= N; ++L) {
        bool all = true, bar = false;
        for (const TOptionSbSO* o : Members(G)) {
          all = all && PlacedCode(code(o, L));
          bar = bar || barred.test(std::size_t(code(o, L)));
        }
        if (all) ++shared;
        else if (!bar) ++open;
      }
      // Shared and open lines together are the most the Join can still reach. With a constraint of
      // 3, one shared line and one open line, 2 < 3 and the Join cannot be completed.
      if (shared + open < G->GetConstraint()) {
        found = true;
        f.Add(chrSpace + "In " + Label(SIOCJoins) + " options from Join " + Num(GroupNo(G)) +
              " cannot be placed on the grid without breaking a constraint.");
        if (f.Stop()) break;
      }
    }
  auto takenOrNeeded = [](int c) { return Required(c) || c >= 100; };
  if (!f.Stop())
    for (const TOC* G : Groups(OCExclusiveJoinList)) {
      if (!anyLeft(G)) continue;
      int shared = 0, open = 0;
      for (int L = 1; L <= N; ++L) {
        bool all = true, bar = false, outside = false;
        for (const TOptionSbSO* o : Members(G)) {
          all = all && takenOrNeeded(code(o, L));
          bar = bar || barred.test(std::size_t(code(o, L)));
        }
        // A line that an option outside the group occupies or must have is lost to the Exclusive
        // Join, even when all members are on it. That is why the line is skipped before either
        // count is raised.
        for (const TOptionSbSO* x : Subs())
          if (!InGroup(G, x) && takenOrNeeded(code(x, L))) outside = true;
        if (outside) continue;
        if (all) ++shared;
        else if (!bar) ++open;
      }
      if (shared + open < G->GetConstraint()) {
        found = true;
        f.Add(chrSpace + "In " + Label(SIOCExclusiveJoins) + " options from the Exclusive Join " + Num(GroupNo(G)) +
              " cannot be placed on the grid without breaking a constraint.");
        if (f.Stop()) break;
      }
    }
  if (!f.Stop())
    for (const TOC* R : Groups(OCResourceList)) {
      if (!anyLeft(R)) continue;
      const int C = R->GetConstraint();
      for (int c = 1; c <= N; ++c) {
        int placed = 0, needed = 0;
        for (const TOptionSbSO* o : Members(R)) {
          if (PlacedCode(code(o, c))) ++placed;
          else if (Required(code(o, c))) ++needed;
        }
        // Reports a line that is within the limit now but would pass it once the required options
        // are added. With a limit of 2, one placed and two needed, 1 <= 2 and 2 < 3, so the line
        // is listed. A line already over its limit is not the concern of this test.
        if (placed <= C && C < placed + needed) {
          found = true;
          const TLineSO* line = LineSOObj(c);
          f.Add(chrSpace + "In " + Label(SIOCResources) + " there are more options from the Resource " +
                Num(GroupNo(R)) + " that need to be placed on line " + (line ? line->NameListFormat() : Num(c)) +
                " than are allowed.");
          if (f.Stop()) break;
        }
      }
      // The break above only leaves the loop over lines; this one ends the loop over Resources in
      // silent mode.
      if (f.Stop()) break;
    }
  return found;
}

bool FewerClassesThanLines(TFindings& f) {
  bool found = false;
  for (const TOptionSbSO* o : Subs())
    if (o->GetNoLessons() < o->GetNoLines()) {
      // The heading goes straight to the list and only before the first finding, so nothing is
      // written when all options have enough classes.
      if (!found && f.sl) *f.sl << QString() << chrSpace + "Options with fewer classes than lines:" << QString();
      found = true;
      f.Add(five + Name(o));
      if (f.Stop()) return true;
    }
  return found;
}

// A group can only be placed as a whole, so one with some members marked for Auto Create and
// others not is reported. Groups with none or all of their members marked pass. The first pass
// covers the Exclusive Joins, the second the Joins.
bool onlyPartialExclJoinCanAutoCreate(TFindings& f) {
  const QString T =
      " that can be placed on the grid using Auto Create. See [5A] Tallies and look at the options with \"No\" in "
      "the Auto Create column and/or zero students in the Inc column.";
  bool found = false;
  for (int pass = 0; pass < 2; ++pass)
    for (const TOC* G : Groups(pass == 0 ? OCExclusiveJoinList : OCJoinList)) {
      const QList<TOptionSbSO*> m = Members(G);
      int n = 0;
      for (const TOptionSbSO* o : m)
        if (o->GetAutoCreate()) ++n;
      if (n > 0 && n < m.size()) {
        found = true;
        f.Add(five + (pass == 0 ? "Exclusive Join " : "Join number ") + Num(GroupNo(G)) +
              (pass == 0 ? " in [9C] Exclusive Joins has only " : " in [9B] Joins has only ") + Num(n) +
              " option(s) out of " + Num(int(m.size())) + T);
        if (f.Stop()) return true;
      }
    }
  return found;
}

// Compares the line joins and restrictions of each option with the maximum and minimum times it
// may go on each sub-grid. The per-sub-grid totals are collected first and then tested in two
// loops, joins against the maximum and restrictions against the minimum.
bool SubGridConstraints(TFindings& f) {
  const int S = FileSubGrids();
  const QList<TOptionSbSO*> subs = Subs();
  // Rows follow the option's position in subs, and columns are sub-grid numbers from 1 to S.
  // Options whose row is not on exactly one sub-grid keep zeros.
  QList<QList<int>> ExpectedJoin(subs.size(), QList<int>(S + 2, 0));
  QList<QList<int>> ExpectedRestrictions(subs.size(), QList<int>(S + 2, 0));
  for (int i = 0; i < subs.size(); ++i) {
    if (RowSubGrids(subs[i]) != 1) continue;
    for (int L : subs[i]->ListLineJoins())
      if (const int s = FindSubGridNoFromLine(L); s >= 1 && s <= S) ++ExpectedJoin[i][s];
    for (int L : subs[i]->ListLineRestrictions())
      if (const int s = FindSubGridNoFromLine(L); s >= 1 && s <= S) ++ExpectedRestrictions[i][s];
  }
  // The comparisons below rest on the minimum and maximum values, so when these do not agree among
  // themselves that is the only finding and the function ends here, in list mode too.
  if (!SubGridMaxMinConsistencyTest(false, false)) {
    f.Add(chrSpace + "The Constraints on " + Label(SIOCSubGridConstraints) +
          " need to be fixed so that there are no red numbers listed. " +
          " Until this is done Auto Create cannot go ahead and some comparisons with Line Joins and Restrictions "
          "cannot be made.");
    return true;
  }
  bool found = false;
  for (int i = 0; i < subs.size(); ++i) {
    const TOptionSbSO* o = subs[i];
    if (o->ListLineJoins().isEmpty()) continue;
    for (int s = 1; s <= S; ++s)
      if (ExpectedJoin[i][s] > o->MaxTimesOn(s)) {
        found = true;
        f.Add(chrSpace + "Option " + Name(o) + " can be placed on sub-grid " + Num(s) + " a maximum number of " +
              Num(o->MaxTimesOn(s)) + " time(s) in " + Label(SIOCSubGridConstraints) + ", but in " +
              Label(SIOCLineJoins) + " this option is to be placed on " + Num(ExpectedJoin[i][s]) +
              " line(s) on this sub-grid.");
        if (f.Stop()) return true;
      }
  }
  for (int i = 0; i < subs.size(); ++i) {
    const TOptionSbSO* o = subs[i];
    if (o->ListLineRestrictions().isEmpty()) continue;
    for (int s = 1; s <= S; ++s) {
      const int available = SubGridLineCount(s) - ExpectedRestrictions[i][s];
      // A sub-grid of 6 lines with 4 restrictions leaves 2, so an option that must go on it at
      // least 3 times is reported.
      if (available < o->MinTimesOn(s)) {
        found = true;
        f.Add(chrSpace + "On " + Label(SIOCSubGridConstraints) + " the minimum number of lines that the option " +
              Name(o) + " must be placed on sub-grid " + Num(s) + " is " + Num(o->MinTimesOn(s)) + ". On " +
              Label(SIOCLineRestrictions) + " this option has only " + Num(available) +
              " lines available for the option to be placed on this sub-grid.");
        if (f.Stop()) return true;
      }
    }
  }
  return found;
}

}  // namespace

// Runs the checks that concern Auto Create itself, the cheap comparisons of constraint numbers,
// without the conflict engine. HaveToMerge, reached through the first check, reads the placed-line
// counts, so these must be current when this is called.
bool FindIfCreateNotPossible(QStringList* sl) {
  TFindings f{sl};
  auto run = [&](auto&& check) {
    if (f.Stop()) return;
    // The return value has to be recorded here, because some silent exits answer true without
    // adding a finding. Without this the loss would be a false "possible", and the later checks
    // would run for nothing.
    if (check(f)) f.found = true;
  };
  run(CheckCreateConstraintForJoinsAndNoLines);
  run([](TFindings& g) { return CheckCreateConstraintForJoinsAndResources(g, OCExclusiveJoinList, true); });
  run([](TFindings& g) { return CheckCreateConstraintForJoinsAndResources(g, OCJoinList, false); });
  run([](TFindings& g) { return CheckCreateConstraintForStudentNomination(g, OCExclusiveJoinList, true); });
  run([](TFindings& g) { return CheckCreateConstraintForStudentNomination(g, OCJoinList, false); });
  run(SingleOptionGroup);
  run([](TFindings& g) { return CheckSubGridConsistency(g, OCExclusiveJoinList, true); });
  run([](TFindings& g) { return CheckSubGridConsistency(g, OCJoinList, false); });
  run(CheckCreateConstraintForSameOptions);
  run(CheckCreateConstraintForSubGridsLinesAndTallies);
  run(CheckCreateConstraintForCorrespondingLinesAndNominations);
  return f.found;
}

// Starts from the lines of all options as if none shared a line, then takes off what the Exclusive
// Joins save. Three options on 4 lines each need 12; an Exclusive Join of two of them for 2 lines
// saves 2 * (2 - 1), leaving 10. With 12 lines on the grid, 10 < 12 is reported.
bool NotEnoughOptionsForTheNumberOfLines(QStringList* sl) {
  int needed = 0;
  for (const TOptionSbSO* o : Subs()) needed += o->GetNoLines();
  for (const TOC* G : Groups(OCExclusiveJoinList)) needed -= G->GetConstraint() * (G->ListOptionSbs().Count() - 1);
  const int records = NoLineRecords();
  if (needed >= records) return false;
  if (sl)
    sl->append(chrSpace + "There are " + Num(records) + " lines to go on the grid, but only " + Num(needed) +
               " lines will be needed. Go to " + Label(SIParameters) +
               " and reduce the number of proposed lines on the grid to " + Num(needed) +
               " before using with Auto Create.");
  return true;
}

bool checkResourceJoinConflict(QStringList* sl) {
  const QList<TOptionSbSO*> subs = Subs();
  // "most" and "fewest" bound the number of classes an option may have on one of its lines. They
  // share the option's position in subs as their subscript.
  QList<int> most(subs.size(), 0), fewest(subs.size(), 0);
  for (int i = 0; i < subs.size(); ++i) {
    const int lines = subs[i]->GetNoLines(), lessons = subs[i]->GetNoLessons();
    if (lines == 0) most[i] = fewest[i] = 0;
    else if (lines >= lessons) most[i] = fewest[i] = 1;
    else if (lines == 1) most[i] = fewest[i] = lessons;
    else {
      // Every other line takes at least one class, so one line can hold at most the rest: 5
      // classes on 2 lines may be split as 4 and 1, giving most 4 and fewest 1.
      most[i] = lessons - lines + 1;
      fewest[i] = 1;
    }
  }
  auto index = [&](const TOptionSbSO* o) { return int(subs.indexOf(const_cast<TOptionSbSO*>(o))); };
  for (const TOC* R : Groups(OCResourceList)) {
    const int C = R->GetConstraint();
    for (const TOptionSbSO* o : Members(R)) {
      const int i = index(o);
      if (i < 0 || most[i] <= C || most[i] <= fewest[i] || o->GetNoLines() <= 1) continue;
      const int e = most[i] - C;
      const int q = e / (o->GetNoLines() - 1), r = e % (o->GetNoLines() - 1);
      if ((r > 0 && q + fewest[i] < C) || (r == 0 && q + fewest[i] <= C)) fewest[i] += q;
    }
  }
  bool found = false;
  for (const TOC* R : Groups(OCResourceList)) {
    const int C = R->GetConstraint();
    for (const TOC* J : Groups(OCJoinList)) {
      if (J->ListOptionSbs().Count() <= C) continue;
      int V = 0, n = 0;
      for (const TOptionSbSO* o : Members(J))
        if (InGroup(R, o) && index(o) >= 0) {
          V += fewest[index(o)];
          ++n;
        }
      if (V <= C) continue;
      if (!sl) return true;
      found = true;
      sl->append("There are " + Num(n) + " options that are in Resource Number " + Num(GroupNo(R)) + " in " +
                 Label(SIOCResources) + " and also in Join Number " + Num(GroupNo(J)) + " in " + Label(SIOCJoins) +
                 "." + " The " + Num(n) + " options from this Resource will require a minimum of " + Num(V) +
                 " classes to be placed on a line " + "to satisfy the Join and the Class/Line entries in " +
                 Label(SITallies) + ". The Resource has a limit of " + Num(C) + " classes that can be placed on a line");
    }
  }
  return found;
}

// Gathers all contradiction checks. Returns true when a TFindings check found something. In list
// mode the list always gets a heading, followed by findings, by "Nil", or by the note that the
// grid has already been created.
bool CheckConstraintContradictions(QStringList* sl) {
  // Writes its message ahead of the heading, and so before "mark" is taken; a blank line in the
  // grid does not suppress the "Nil" at the end.
  noBlankLines(sl);
  const int proposed = Proposed();
  const int covered = NoLinesThatCanBeCovered();
  int mark = 0;
  if (sl) {
    // Once no classes are left to insert and the options can cover the proposed lines, the report
    // has no use for the checks and ends here. The silent mode does not take this way out and goes
    // on to test.
    if (NoClassesToBeInserted() == 0 && covered >= proposed) {
      *sl << "CONTRADICTIONS WITH OPTION CONSTRAINTS"
          << chrSpace + "This information is not shown as the grid has been created";
      return false;
    }
    sl->append(
        "CONTRADICTIONS WITH OPTION CONSTRAINTS    *******  AUTO CREATE CANNOT BE USED UNTIL THESE ITEMS ARE FIXED  "
        "*****");
    // The size just after the heading. If the list has not grown by the end, "Nil" is written. The
    // coverage message that follows also counts as growth.
    mark = int(sl->size());
    if (covered < proposed)
      *sl << QString()
          << chrSpace + "There are " + Num(proposed) +
                 " lines that are proposed to be on the grid. But the total number of lines (See [5A] Tallies) for "
                 "which options can be placed on the grid is only " +
                 Num(covered) + "."
          << QString();
  }
  TFindings f{sl};
  for (const TOptionSbSO* o : Subs()) {
    if (o->GetNoLines() < o->ListLineJoins().size()) {
      f.Add(chrSpace + "Option " + Name(o) + " needs to be placed on " + Num(o->GetNoLines()) + " line(s) " +
            Label(SITallies) + ", but in " + Label(SIOCLineJoins) + " this option is to be placed on " +
            Num(int(o->ListLineJoins().size())) + " lines.");
      if (f.Stop()) return true;
    }
  }
  const int L = qMax(proposed, NoLineRecords());
  for (const TOptionSbSO* o : Subs()) {
    const int n = int(o->ListLineRestrictions().size());
    // The option needs its lines from those it is not barred from. With 8 lines, 5 needed and 4
    // restrictions, 8 - 5 = 3 is below 4 and the option is reported. Options without restrictions
    // are passed over.
    if (n > 0 && L - o->GetNoLines() < n) {
      f.Add(chrSpace + "Option " + Name(o) + " needs to be placed on " + Num(o->GetNoLines()) + " line(s) , but in " +
            Label(SIOCLineRestrictions) + " this option must not be placed on " + Num(n) +
            " lines, and there are only " + Num(L) + " line(s) on the grid.");
      if (f.Stop()) return true;
    }
  }
  // Has to come before the checks: HaveToMerge, reached through FindIfCreateNotPossible, reads the
  // placed-line counts.
  SetUpNoLinesAndClassesOptnSb();
  auto run = [&](auto&& check) {
    if (f.Stop()) return;
    if (check(f)) f.found = true;
  };
  run(SameOptionJoinedAndRestricted);
  if (OCExclusiveJoinList && OCExclusiveJoinList->Count() > 0) run(CheckExclusiveJoins);
  if (OCJoinList && OCJoinList->Count() > 0) run(CheckJoins);
  run(CheckResourcesAndLineJoin);
  // These functions take a string list and keep findings of their own, so only their result comes
  // back. "run" carries it over into f.found, which decides the return value and the silent stop.
  run([](TFindings& g) { return FindIfCreateNotPossible(g.sl); });
  run([](TFindings& g) { return NotEnoughOptionsForTheNumberOfLines(g.sl); });
  run([](TFindings& g) { return checkResourceJoinConflict(g.sl); });
  run(moreComplicatedContradictions);
  run(FewerClassesThanLines);
  run(onlyPartialExclJoinCanAutoCreate);
  if (FileSubGrids() >= 2) run(SubGridConstraints);
  if (sl) {
    if (int(sl->size()) == mark) sl->append(chrSpace + "Nil");
    else *sl << QString() << "Any subsequent listings may not prevent Auto Create being used." << QString();
  }
  return f.found;
}

// Finds students who reach a limit only through their reserve preferences. Only OCNo 3 is treated
// as "More Than"; any other number is judged and labelled as "Equal To". An empty or null group
// list gives false and writes nothing, not even a heading.
bool CheckReserveRestrictions(int OCNo, QStringList* sl) {
  TOCList* list = OCListObjectFromNumber(OCNo);
  const QList<TOC*> groups = Groups(list);
  if (groups.isEmpty()) return false;
  const QString W = OCNo == 3 ? QStringLiteral("More Than") : QStringLiteral("Equal To");
  bool result = false;
  for (const TOC* G : groups) {
    const int C = G->GetConstraint();
    for (const TStudentSO* s : Students()) {
      int main = 0, reserve = 0;
      for (const TOptionSbSO* o : Members(G)) {
        // The second test is reached only when the option is not a main preference, so an option
        // is never counted in both totals.
        if (s->IfOptionSbNominated(o, false)) ++main;
        else if (s->IfOptionSbNominated(o, true)) ++reserve;
      }
      // With a limit of 2, "More Than" needs at least 3: two main and one reserve give 2 <= 2 and
      // 3 > 2, a finding. For "Equal To", one main and one reserve give 1 < 2 and 2 >= 2. A
      // student whose main preferences are enough, or whose reserves do not help, is not listed.
      const bool found = OCNo == 3 ? (main <= C && main + reserve > C) : (main < C && main + reserve >= C);
      if (!found) continue;
      if (!sl) return true;
      if (!result)
        *sl << QString()
            << "CONTRADICTIONS WITH RESERVE PREFERENCES AND CONSTRAINTS (" + W +
                   "). ***** AUTO ASSIGN CAN BE USED BUT THESE CONTRADICTIONS SHOULD BE FIXED *****";
      result = true;
      sl->append(chrSpace + s->GetName() + " needs reserve preferences to meet the " + W + " restriction, Group " +
                 Num(GroupNo(G)));
    }
  }
  return result;
}

// Needs a real list, since it writes its heading without testing sl. The result is true only for
// students over the unit limit; the lines about single students do not affect it.
bool ExcessUnits(QStringList* sl) {
  sl->append(QString());
  sl->append("UNITS TO ASSIGN INCONSISTENT WITH NOMINATED UNITS (See " + Label(SIStudentPreferencesSummary) + ")");
  const int mark = int(sl->size());
  int maxUnits = 0;
  if (OptionRwSOList)
    for (const TOptionRwSO* row : RecordsAs<TOptionRwSO>(OptionRwSOList)) maxUnits = qMax(maxUnits, row->GetNoUnits());
  // The most units a student could take: one option of the largest unit value on every proposed
  // line. With 6 lines and a largest value of 2 the limit is 12.
  const int limit = Proposed() * maxUnits;
  int excess = 0;
  for (const TStudentSO* s : Students()) {
    int sum = 0, count = 0;
    const TOptionSbSO* previous = nullptr;
    const int N = s->GetNoUnits();
    for (int p = 0; p < s->ListPreferencesSO().Count(); ++p) {
      const TOptionSbSO* o = s->ListPreferencesSO().Items(p)->fOptionSb;
      if (!o || s->IfOptionSbAReservePref(o)) continue;
      ++count;
      const int u = TOptionRwSO::NoUnitsOf(o->GetOptionRw());
      sum += u;
      // Tested before the general case below, because both can hold for the same preference and
      // this message names the cause. It catches a same-students option whose sub-grid parts are
      // separated by the student's unit total. "previous" is the last main preference, as reserves
      // are skipped above.
      if (sum > N && sum - u <= N && previous && RowSubGrids(o) > 1 && o->GetOptionRw()->GetSameStudents() &&
          previous->GetOptionRw() == o->GetOptionRw()) {
        sl->append(chrSpace + s->GetName() + " has nominated the option " + RowName(o) + " on more than one sub-grid. " +
                   "This option must be assigned to the same students on each sub-grid, but this student has at least "
                   "one (and not all) nominations of this option as a reserve preference.");
        break;
      }
      // Reports a total that jumps over N without landing on it. With 10 units to assign and
      // preferences of 4, 4 and 4, the sum goes from 8 to 12, so the first 2 and the first 3
      // preferences are named. With 5, 5 and 5 the sum hits 10 exactly and nothing is written.
      if (sum > N && sum - u < N) {
        sl->append(chrSpace + s->GetName() + " has " + Num(N) + " units to assign. Assigning their first " +
                   Num(count - 1) + " preferences is " + Num(sum - u) + " units and first " + Num(count) +
                   " preferences is " + Num(sum) + " units.");
        break;
      }
      previous = o;
    }
    if (sum > limit) ++excess;
  }
  if (excess > 0)
    sl->append(chrSpace + Num(excess) + " students have an excess number of units (more than " + Num(limit) +
               ") to assign having regard to the proposed number of lines and option units.");
  if (int(sl->size()) == mark) sl->append(chrSpace + "Nil");
  return excess > 0;
}

namespace {

// Gives the listings one layout: a blank line, the heading, then the lines or "Nil". The lines
// must be collected beforehand, which lets one loop fill several sections.
void Section(QStringList& sl, const QString& heading, const QStringList& lines) {
  sl << QString() << heading;
  if (lines.isEmpty()) sl << chrSpace + "Nil";
  else sl << lines;
}

}  // namespace

// Builds the whole report in display order. The checks called with &sl append directly, so the
// order of the calls is the order on screen. The other sections are first gathered in lists of
// their own.
QStringList SPCheckInformationLines() {
  QStringList sl{QStringLiteral("Check Information"), QString()};
  CheckConstraintContradictions(&sl);
  CheckReserveRestrictions(3, &sl);
  CheckReserveRestrictions(5, &sl);
  QStringList a, b, c, d;
  for (TStudentSO* s : Students()) {
    if (s->ListPreferencesSO().Count() == 0) a << chrSpace + s->NameFull();
    if (s->GetNoUnitsNominated() < s->GetNoUnits()) b << chrSpace + s->NameFull();
  }
  for (const TOptionSbSO* o : Subs()) {
    if (o->GetNoLessons() < o->GetNoLines()) c << chrSpace + Name(o);
    const int max = TOptionRwSO::MaxClassSizeOf(o->GetOptionRw());
    // A maximum below 1 counts as no limit. With a maximum of 25 and 2 classes there is room for
    // 50, so 51 nominations are listed. Reserve preferences are left out here, unlike in Noms,
    // which passes true as the first argument.
    if (max >= 1 && o->NoNominations(false, true) > max * o->GetNoLessons()) d << chrSpace + Name(o);
  }
  Section(sl, "STUDENTS WITH NO PREFERENCES NOMINATED", a);
  Section(sl, "STUDENTS WITH INSUFFICIENT PREFERENCE NOMINATIONS", b);
  Section(sl, "OPTIONS WITH NUMBER OF LINES REQUIRED EXCEEDING NUMBER OF CLASSES SPECIFIED", c);
  Section(sl, "OPTIONS WITH INSUFFICIENT CLASSES SPECIFIED (EXCLUDING RESERVE PREFERENCES)", d);
  ExcessUnits(&sl);
  QStringList same;
  const QList<TOptionRwSO*> rows = OptionRwSOList ? RecordsAs<TOptionRwSO>(OptionRwSOList) : QList<TOptionRwSO*>();
  // Each pair of rows is compared once, ignoring case, so three rows with the same name give three
  // lines.
  for (int i = 0; i < rows.size(); ++i)
    for (int j = i + 1; j < rows.size(); ++j)
      if (rows[i]->GetName().compare(rows[j]->GetName(), Qt::CaseInsensitive) == 0)
        same << chrSpace + rows[i]->GetName() + " at " + Num(rows[i]->GetOrderNo()) + " and " + rows[j]->GetName() +
                    " at " + Num(rows[j]->GetOrderNo());
  Section(sl, "OPTIONS WITH THE SAME NAMES (See " + Label(SIOptionDetails) + ")", same);
  QStringList gender;
  for (const TOptionSbSO* o : Subs()) {
    const TOptionRwSO* row = o->GetOptionRw();
    const QString g = TOptionRwSO::GenderStrOf(row);
    // Only rows whose gender text starts with F or M are restricted. The others are skipped before
    // the loop over students.
    if (!row || !(g.startsWith('F') || g.startsWith('M'))) continue;
    for (const TStudentSO* s : Students())
      if (s->GetIncluded() && s->IfOptionSbNominated(o, true) && !row->StudentGenderCompatible(s->GetGender()))
        gender << s->NameFull() + " has nominated " + Name(o) + ".";
  }
  Section(sl, "STUDENTS INCORRECTLY NOMINATING GENDER-SPECIFIED CLASSES", gender);
  const int n = NoStudentsWithLockedLessonsFalse(), T = NoStudents();
  sl << QString() << "NUMBER OF STUDENTS WHO CAN BE ASSIGNED TO LOCKED CLASSES"
     << chrSpace + (n == T ? QStringLiteral("All") : Num(n)) + " of the " + Num(T) +
            " students can be assigned to locked classes.";
  // The hint on where to look is only of use when some students qualify and others do not, so it
  // is left out for none and for all.
  if (n > 0 && n < T)
    sl << chrSpace + "To view the students go to " + Label(SIStudentNames) +
              " and look at the students with Yes in the Locked column.";
  int m = 0;
  const QList<TOptionSbSO*> subs = Subs();
  for (const TOptionSbSO* o : subs)
    if (!o->GetAutoCreate() || Noms(o) == 0) ++m;
  const int P = int(subs.size());
  sl << QString() << "NUMBER OF OPTIONS NOT TO BE PLACED ON THE GRID"
     << chrSpace + (m == P ? QStringLiteral("All") : Num(m)) + " of the " + Num(P) +
            " options cannot be placed on the grid.";
  if (m > 0 && m < P)
    sl << chrSpace + "To view the options go to " + Label(SITallies) +
              " and look at the options with No in the Auto Create column and/or zero students in the Inc column.";
  return sl;
}

void ListSPCheckInformation() { EngineHooksSO().ShowMemo(SPCheckInformationLines()); }

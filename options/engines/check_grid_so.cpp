/*
 * Compares the grid, the students' classes and the option constraints with the rules they must
 * keep, and writes what breaks them as indented report lines. SPGridCheckLines joins the sections
 * into one report, while TestSPGridCheckUnit passes a null list and wants just a yes or no, so the
 * checks it calls here can stop at their first finding. The answers do not share one meaning: some
 * checks return true when all is well, others when something is wrong, so look at the return
 * before adding a call. Both entry points call SetUpNoLinesAndClassesOptnSb before the first
 * check. The data comes from global lists, and ConflictSO may be set for the length of one check.
 */
#include "options/engines/check_grid_so.h"

#include <memory>

#include "options/engines/conflict_so.h"
#include "options/engines/engine_common_so.h"
#include "options/model/grid_checks_so.h"
#include "options/model/lines_used_so.h"

using namespace EngineSO;

namespace {

const QString chrSpace = QStringLiteral("      ");

QString Num(int n) { return QString::number(n); }
// The const_cast is there because RecordsAs is given a non-const list; a null list yields no
// groups, so callers can loop without testing.
QList<TOC*> Groups(const TOCList* list) {
  return list ? RecordsAs<TOC>(const_cast<TOCList*>(list)) : QList<TOC*>();
}
bool HasGroups(const TOCList* list) { return list && list->Count() > 0; }
QList<TStudentSO*> Students() { return StudentSOList ? RecordsAs<TStudentSO>(StudentSOList) : QList<TStudentSO*>(); }
QList<TOptionSbSO*> Subs() { return OptionSbSOList ? RecordsAs<TOptionSbSO>(OptionSbSOList) : QList<TOptionSbSO*>(); }
QList<TOptionRwSO*> Rows() { return OptionRwSOList ? RecordsAs<TOptionRwSO>(OptionRwSOList) : QList<TOptionRwSO*>(); }
QList<TSameClassSO*> Sames() { return SameClassSOList ? SameClassSOList->ItemList() : QList<TSameClassSO*>(); }
// Never below 1, so a count of 0 is handled as a single sub-grid.
int LineSubGrids() { return qMax(1, TLineSOList::NoSubgrids()); }
void Heading(QStringList* sl, const QString& heading) {
  if (sl) *sl << QString() << heading;
}
// The flag must be true when nothing was found, so a caller whose check returns true on a
// violation has to negate it first.
void Nil(QStringList* sl, bool none) {
  if (sl && none) sl->append(chrSpace + "Nil");
}
bool ClassesOnGrid() { return ClassSOList && ClassSOList->Count() > 0; }
// A check of the model or the engine writes its lines bare; the report indents them as its own.
template <class F>
bool Indented(QStringList* sl, F check) {
  // The null list is handed on unchanged, so the check still knows that no text is wanted.
  // Otherwise it writes to a list of its own, and its lines are copied with the indent once it has
  // finished.
  if (!sl) return check(nullptr);
  QStringList lines;
  const bool result = check(&lines);
  for (const QString& line : lines) sl->append(chrSpace + line);
  return result;
}

// The exclusive joins as the engine checks them, on an engine of its own when none is running.
bool ExclusiveJoinsIn(QStringList* sl) {
  // Declared before the restore object and so destroyed after it: ConflictSO is cleared first,
  // then the engine it pointed to is deleted. The other order would leave the global pointing at a
  // deleted engine for a moment.
  std::unique_ptr<TConflictSO> own;
  TConflictSO* before = ConflictSO;
  if (!before) {
    own = std::make_unique<TConflictSO>();
    ConflictSO = own.get();
  }
  // Clears the global on every way out, including an exception. An engine that was already running
  // is left in place.
  struct TRestore {
    TConflictSO* before;
    ~TRestore() {
      if (!before) ConflictSO = nullptr;
    }
  } restore{before};
  return ConflictSO->IfExclusiveJoinsIn(sl, false);
}

}  // namespace

// Returns true when every option is placed correctly. It writes no heading, as SPGridCheckLines
// puts that in front of the call.
bool CheckOptionsOnCorrectSubGridAndCorrLines(QStringList* sl) {
  const int n = LineSubGrids();
  bool ok = true;
  for (const TOptionRwSO* row : Rows()) {
    // An option spanning 3 sub-grids cannot fit a grid with 2, so its placing is not examined
    // further. With a single sub-grid this is the one test made.
    if (row->GetNoSubGrids() > n) {
      if (sl) sl->append(chrSpace + "Option " + row->NameListFormat() + " needs more sub-grids than are available");
      ok = false;
      if (!sl) return false;
    } else if (n > 1) {
      const bool inSubGrid = Indented(sl, [row](QStringList* l) { return IfOptionRwInCorrectSubgrid(row, l); });
      // The corresponding lines are looked at only after the sub-grid test has passed, so one
      // option does not get lines from both tests.
      if (!inSubGrid) ok = false;
      else if (row->GetCorrespondingLines() &&
               !Indented(sl, [row](QStringList* l) { return IfOptionRwInCorrespondingLines(row, l); }))
        ok = false;
      if (!ok && !sl) return false;
    }
  }
  Nil(sl, ok);
  return ok;
}

void CheckGenderEligible(QStringList* sl) {
  Heading(sl, "STUDENTS INCORRECTLY DOING GENDER-SPECIFIED CLASSES");
  // This check answers true when all is right and goes to Nil as it is; the one for "same" classes
  // below answers true on a finding and is negated.
  Nil(sl, Indented(sl, IfGenderSpecificClassesHaveCorrectStudents));
}

void CheckStudentsInSameClasses(QStringList* sl) {
  Heading(sl, "STUDENTS DOING SOME OF THE \"SAME\" CLASSES OF A SET BUT NOT ALL OF THEM");
  Nil(sl, !Indented(sl, IfStudentsDoingSomeSameClassesButNotAll));
}

// Returns true when an inconsistency was found. The heading appears only with the first finding,
// so a consistent grid adds nothing to the report, not even "Nil".
bool CheckSamesAndLocksConsistent(QStringList* sl) {
  bool found = false;
  auto add = [&](const QString& line) {
    if (!found && sl) *sl << QString() << "THERE IS SOME INCONSISTENCY WITH SAMES AND LOCKS. (Auto Assigning cannot go ahead).";
    found = true;
    if (sl) sl->append(line);
    // Makes "condition && add(...)" serve both uses: without a list it yields true and the caller
    // returns at once, with a list it yields false and the search goes on. The conditions must
    // stay to the left of add, or lines would be written for sound data.
    return !sl;
  };
  for (TStudentSO* s : Students()) {
    // Locked classes cannot be given up, so their units are a lower bound. A student set to 4
    // units but holding 5 from locked classes is reported.
    const int k = s->NoUnitsFromLockedClasses();
    if (s->GetNoUnits() < k &&
        add(chrSpace + "Assigning cannot go ahead. " + s->NameFull() + " needs " + Num(k) + " units assigned, not " +
            Num(s->GetNoUnits()) + ", as " + Num(k) + " units have been assigned from locked classes."))
      return true;
  }
  const QList<TSameClassSO*> sames = Sames();
  for (const TSameClassSO* g : sames) {
    // Needed before first(), which must not be called on an empty list.
    if (g->_ListClasses.isEmpty()) continue;
    const TClassSO* first = g->_ListClasses.first();
    // Each class is compared with the first one only: maximums of 20, 25 and 25 give two lines,
    // one for each 25.
    for (const TClassSO* c : g->_ListClasses)
      if (c->GetClassSizeMax() != first->GetClassSizeMax() &&
          add(chrSpace + "The numbers that can be assigned in \"same\" classes must be equal. Attend to " +
              c->NameListFormat() + " and " + first->NameOrCode(false)))
        return true;
  }
  if (sames.isEmpty()) return found;
  for (const TStudentSO* s : Students())
    for (const TSameClassSO* g : sames) {
      const QList<TClassSO*>& cs = g->_ListClasses;
      // Takes each pair once. With three locked classes and a student in the first only, pairs 1-2
      // and 1-3 are reported, while 2-3 agree because the student is in neither.
      for (int a = 0; a < cs.size(); ++a)
        for (int b = a + 1; b < cs.size(); ++b) {
          if (!cs[a]->GetLocked() || !cs[b]->GetLocked()) continue;
          if (s->IfClassSOAssigned(cs[a]) != s->IfClassSOAssigned(cs[b]) &&
              add(chrSpace + s->NameFull() + " is in only one of " + cs[a]->NameListFormat() + " and " +
                  cs[b]->NameListFormat() +
                  ". Both of these classes have to be assigned to the same students and are locked"))
            return true;
        }
    }
  for (const TStudentSO* s : Students()) {
    // From here on the student's own lock matters: a locked student in a locked class C cannot
    // leave it, so every other class D of the group must be open to that student.
    if (!s->GetLock()) continue;
    for (const TSameClassSO* g : sames)
      for (const TClassSO* C : g->_ListClasses) {
        if (!C->GetLocked() || !s->IfClassSOAssigned(C)) continue;
        // D need not be locked itself. Three things can rule it out: it is barred for the student,
        // its line is held by another locked class, or its option was not nominated.
        for (TClassSO* D : g->_ListClasses) {
          if (D == C) continue;
          if (s->IfClassSONotToBeAssigned(D)) {
            if (add(chrSpace + s->NameFull() + " is \"locked\" in " + C->NameListFormat() + " and cannot be assigned to " +
                    D->NameListFormat() + ". Both of these classes have to be assigned to the same students."))
              return true;
          } else if (s->IfOptionSbNominated(D->OptionSb(), true)) {
            TLineSO* line = D->GetLine();
            // A class with no line cannot clash. C is left out of the search too, since it is the
            // class that ties the student to the group.
            if (line)
              for (TClassSO* E : line->GetListClasses())
                if (E != D && E != C && E->GetLocked() && s->IfClassSOAssigned(E) &&
                    add(chrSpace + s->NameFull() + " is \"locked\" into having " + E->NameListFormat() + " in line " +
                        line->NameOrCode(true) + ". It needs the class " + D->NameListFormat() +
                        " assigned in this line that is part of a \"same\"" + " group with the locked class " +
                        C->NameListFormat() + ". This needs to be attended to."))
                  return true;
          } else if (add(chrSpace + s->NameFull() + " has not nominated " +
                         (D->OptionSb() ? D->OptionSb()->NameListFormat() : QString()) + " and is locked into having " +
                         C->NameListFormat() + " assigned. The same students need to be " + " assigned to " +
                         D->NameListFormat() + " and " + C->NameListFormat() + ".")) {
            return true;
          }
        }
      }
  }
  return found;
}

// Returns true as soon as one group mixes locked and unlocked classes. It writes no text. An empty
// group is passed over, because the inner loop never reaches first().
bool CheckIfOnlySomeSamesHaveLocks(QStringList*) {
  for (const TSameClassSO* g : Sames())
    for (const TClassSO* c : g->_ListClasses)
      if (c->GetLocked() != g->_ListClasses.first()->GetLocked()) return true;
  return false;
}

// Returns true when all is well. Too many sub-grids is reported for any option, but the "same"
// marking is tested only for options that need the same students.
bool CheckSameSubjectsOnMoreThanOneSubGrid(QStringList* sl) {
  Heading(sl, "OPTIONS NEEDING TO BE PLACED ON MORE THAN ONE SUB-GRID AND MARKED AS \"SAME\" BUT ARE NOT");
  const int n = LineSubGrids();
  bool ok = true;
  for (const TOptionRwSO* row : Rows()) {
    if (row->GetNoSubGrids() > n) {
      if (sl) sl->append(chrSpace + "Option needs more sub-grids than available:- " + row->NameListFormat());
      ok = false;
    } else if (row->GetSameStudents() &&
               !Indented(sl, [row](QStringList* l) { return IfOptionRwMarkedAsSameInClass(row, l); })) {
      ok = false;
    }
    if (!ok && !sl) return false;
  }
  // The call stands to the left of "&& ok" so that it runs, and writes its lines, even after an
  // earlier failure. Swapping the operands would drop those lines from the report.
  ok = IfSamedOptionsOnMore1GridOnCorrespLines(sl) && ok;
  Nil(sl, ok);
  return ok;
}

void CheckOCExclJoins(QStringList* sl) {
  Heading(sl, "EXCLUSIVE \"JOINED\" OPTIONS THAT ARE NOT PLACED ON THE SAME LINE");
  Nil(sl, !Indented(sl, ExclusiveJoinsIn));
}

void CheckOCJoins(QStringList* sl) {
  Heading(sl, "\"JOINED\" OPTIONS THAT ARE NOT PLACED ON THE SAME LINE");
  Nil(sl, Indented(sl, IfJoinedOptionsOnSameLine));
}

namespace {

// The lines an option must (AOn) or must not be on, against the grid.
bool CheckLinesConstraint(QStringList* sl, bool AOn) {
  // "any" records that some option has such a constraint at all; heading and "Nil" depend on it,
  // so a grid without these constraints gets no section.
  bool any = false, violated = false;
  for (TOptionSbSO* o : Subs()) {
    const QList<int>& lines = AOn ? o->ListLineJoins() : o->ListLineRestrictions();
    if (lines.isEmpty()) continue;
    if (!any)
      Heading(sl, AOn ? "OPTIONS THAT MUST BE PLACED ON SPECIFIED LINES BUT ARE NOT"
                      : "OPTIONS THAT MUST NOT BE PLACED ON SPECIFIED LINES BUT ARE");
    any = true;
    // A required line can still be filled while the option has lines left to place: one needing 3
    // lines and on 2 is skipped. A forbidden line is wrong at once, so that case does not wait.
    if (AOn && o->GetNoLinesOnGrid() < o->GetNoLines()) continue;
    for (int L : lines) {
      TLineSO* line = LineSOObj(L);
      // A number with no line record counts as not on the line, which breaks a "must" constraint
      // and satisfies a "must not" one. The message then shows the bare number.
      const bool on = line && !ListClassesFromOptionSbAndLine(o, line).isEmpty();
      if (on == AOn) continue;
      violated = true;
      if (!sl) return true;
      sl->append(chrSpace + "Option " + o->NameListFormat() + (AOn ? " must be placed on Line: " : " must not be placed on Line: ") +
                 (line ? line->NameListFormat() : Num(L)));
    }
  }
  Nil(sl, any && !violated);
  return violated;
}

}  // namespace

bool CheckLinesOnConstraint(QStringList* sl) { return CheckLinesConstraint(sl, true); }
bool CheckLinesOffConstraint(QStringList* sl) { return CheckLinesConstraint(sl, false); }

// Returns true when the counts are within their limits, or when there is just one sub-grid to
// place on.
bool CheckSubGridsMinMaxConstraint(QStringList* sl) {
  const int n = LineSubGrids();
  if (n <= 1) return true;
  bool ok = true;
  for (TOptionSbSO* o : Subs()) {
    // Partly placed options are skipped, since a minimum could still be reached with the lines
    // left.
    if (RowSubGrids(o) != 1 || o->ListSubGridContraints().Count() == 0 || o->GetNoLinesOnGrid() < o->GetNoLines())
      continue;
    // Sub-grids are numbered from 1, so entry 0 stays unused. Only lesson 1 is counted below,
    // which keeps further lessons of the same option from raising the number.
    QList<int> count(n + 2, 0);
    for (const TClassSO* c : Classes())
      if (c->OptionSb() == o && LessonOf(c) == 1) {
        const int s = TLineSO::SubGridNoOf(c->GetLine());
        if (s >= 1 && s <= n) ++count[s];
      }
    for (int s = 1; s <= n; ++s) {
      QString what;
      int limit = 0;
      // With a minimum of 2 and a maximum of 3, a count of 1 reports the limit 2, a count of 4
      // reports 3, and counts of 2 or 3 go on to the next sub-grid.
      if (count[s] < o->MinTimesOn(s)) {
        what = " needs to be placed on a minimum of ";
        limit = o->MinTimesOn(s);
      } else if (count[s] > o->MaxTimesOn(s)) {
        what = " needs to be placed on a maximum of ";
        limit = o->MaxTimesOn(s);
      } else {
        continue;
      }
      if (ok) Heading(sl, "THE NUMBER OF TIMES THAT OPTIONS ARE PLACED ON SUBGRIDS WHICH ARE NOT WITHIN THE LIMITS");
      ok = false;
      if (!sl) return false;
      sl->append(chrSpace + "Option " + o->NameListFormat() + what + Num(limit) + " line(s) in sub-grid number " +
                 Num(s) + " and is placed on " + Num(count[s]) + " line(s).");
    }
  }
  return ok;
}

// Returns true when some line is over its limit. Each group is tried against each line separately.
bool CheckOCResource(QStringList* sl) {
  Heading(sl, "RESOURCES OVERUSED IN ANY ONE LINE");
  bool over = false;
  for (const TOC* R : Groups(OCResourceList))
    for (int L = 1; L <= NoLineRecords(); ++L) {
      TLineSO* line = LineSOObj(L);
      QList<TOptionSbSO*> inGroup;
      for (TOptionSbSO* o : ListOptionSbFromLine(line))
        if (R->ListOptionSbs().Contains(o)) inGroup << o;
      // The constraint is the highest number allowed: with 2, two options of the group on a line
      // pass and three are reported.
      if (inGroup.size() <= R->GetConstraint()) continue;
      over = true;
      if (!sl) return true;
      sl->append(chrSpace + "Resource number " + Num(R->GetOrderNo()) + " has more than " + Num(R->GetConstraint()) +
                 " class(es) on line " + line->NameListFormat());
      sl->append(chrSpace + "It has " + Num(int(inGroup.size())) + " from " + Num(R->ListOptionSbs().Count()) +
                 " option(s) :-");
      for (const TOptionSbSO* o : inGroup) sl->append(chrSpace + o->NameListFormat());
    }
  Nil(sl, !over);
  return over;
}

// Returns true when each student fits each included group. 'E' and 'M' are tested for by name; any
// other letter is handled as "less than".
bool IfCorrectNoOptionsConstraintAssigned(char AType, const TOCList* AList, QStringList* sl) {
  int wrong = 0;
  const QString kind = AType == 'E' ? "(Equal)" : AType == 'M' ? "(More)" : "(Less)";
  const QString rel = AType == 'E' ? "equal to" : AType == 'M' ? "more than" : "less than";
  for (const TOC* g : Groups(AList)) {
    if (!g->GetIncluded()) continue;
    const int C = g->GetConstraint();
    for (const TStudentSO* s : Students()) {
      int nominated = 0, assigned = 0;
      for (int i = 0; i < g->ListOptionSbs().Count(); ++i) {
        // No preference for the option means the student did not nominate it; a preference without
        // a class counts as nominated but not assigned.
        const TPreferenceSO* p = s->PreferenceSOObjFromOptionSb(g->ListOptionSbs().Items(i));
        if (!p) continue;
        ++nominated;
        if (p->GetClassSO()) ++assigned;
      }
      // Students with none of the group's options are not concerned. Without this line a "less
      // than 0" group would report them, as 0 >= 0 holds.
      if (nominated == 0) continue;
      // Equal and More apply only if enough was nominated to meet them. With C = 2, Equal reports
      // 3 nominated and 1 assigned but ignores 1 nominated; More reports 3 nominated and 2
      // assigned; Less reports 2 assigned however many were nominated.
      const bool bad = AType == 'E'   ? nominated >= C && assigned != C
                       : AType == 'M' ? nominated > C && assigned <= C
                                      : assigned >= C;
      if (!bad) continue;
      // Counts pairs of group and student, so a student who fails two groups adds 2 to the total.
      ++wrong;
      if (!sl) return false;
      *sl << chrSpace + "Restricted Options " + kind + " number " + Num(g->GetOrderNo()) + " is not " + rel + " " +
                 Num(C) + " for the student " + s->GetName() + " who has nominated " + Num(nominated)
          << chrSpace + "of these options and has " + Num(assigned) + " of them assigned";
    }
  }
  if (wrong > 0 && sl) sl->append(chrSpace + "Total:- " + Num(wrong));
  return wrong == 0;
}

void CheckOCEqual(QStringList* sl) {
  Heading(sl, "STUDENTS WHO DO NOT HAVE THE RIGHT NUMBER OF RESTRICTED OPTIONS (EQUAL) ASSIGNED");
  Nil(sl, IfCorrectNoOptionsConstraintAssigned('E', OCEqualList, sl));
}
void CheckOCMore(QStringList* sl) {
  Heading(sl, "STUDENTS WHO DO NOT HAVE THE RIGHT NUMBER OF RESTRICTED OPTIONS (MORE) ASSIGNED");
  Nil(sl, IfCorrectNoOptionsConstraintAssigned('M', OCMoreList, sl));
}
void CheckOCLess(QStringList* sl) {
  Heading(sl, "STUDENTS WHO DO NOT HAVE THE RIGHT NUMBER OF RESTRICTED OPTIONS (LESS) ASSIGNED");
  Nil(sl, IfCorrectNoOptionsConstraintAssigned('L', OCLessList, sl));
}

// Returns true when a student has classes of different levels on tagged lines.
bool CheckTags(QStringList* sl) {
  Heading(sl, "STUDENTS WHO HAVE TAGGED CLASSES ASSIGNED FROM DIFFERENT LEVELS");
  bool found = false;
  for (const TStudentSO* s : Students()) {
    if (!s->GetIncluded()) continue;
    for (int p = 0; p < s->ListPreferencesSO().Count(); ++p) {
      const TClassSO* c = s->ListPreferencesSO().Items(p)->GetClassSO();
      const TLineSO* line = TClassSO::LineOf(c);
      if (!line || !line->GetLineTag()) continue;
      // The search starts from each class the student holds, so where two lines list each other
      // one clash is written twice, once from either side.
      for (const TLineSO* other : line->ListTaggedLines()) {
        const TClassSO* d = s->ClassAssignedFromLine(other);
        if (!d || d == c || d->GetTagLevel() == c->GetTagLevel()) continue;
        found = true;
        if (!sl) return true;
        sl->append(chrSpace + s->NameFormatFull() + " has the class " + c->NameListFormat() + " at level " +
                   Num(c->GetTagLevel()) + " on line " + line->NameListFormat() + " and the class " +
                   d->NameListFormat() + " at level " + Num(d->GetTagLevel()) + " on line " + other->NameListFormat());
      }
    }
  }
  Nil(sl, !found);
  return found;
}

void CheckRepeatedClassCodes(QStringList* sl) {
  Heading(sl, "REPEATED CLASS CODES ON GRID");
  // Every code goes into "seen" once and into "repeated" at its second appearance, so a code used
  // four times is still listed once. The comparison is case-sensitive.
  QStringList seen, repeated;
  for (const TClassSO* c : Classes()) {
    const QString code = c->GetCode();
    if (seen.contains(code)) {
      if (!repeated.contains(code)) repeated << code;
    } else {
      seen << code;
    }
  }
  if (!sl) return;
  QString line;
  for (const QString& code : repeated) {
    line += line.isEmpty() ? chrSpace + code : "  " + chrSpace + code;
    // Starts a new report line once the text reaches 101 characters. Four-character codes take 10
    // characters for the first and 12 for each further one, so the ninth brings it to 106 and ends
    // the line.
    if (line.size() >= 101) {
      sl->append(line);
      line.clear();
    }
  }
  // Writes the last, shorter line, which the loop leaves behind unless it ended exactly on a full
  // one.
  if (!line.isEmpty()) sl->append(line);
  Nil(sl, repeated.isEmpty());
}

QStringList SPGridCheckLines() {
  if (!ClassesOnGrid()) return {chrSpace + "No options have been placed on the grid"};
  SetUpNoLinesAndClassesOptnSb();
  // The third entry is the heading of the first check, which does not write its own.
  QStringList sl{QStringLiteral("Check Grid"), QString(),
                 QStringLiteral("OPTIONS NEEDING TO BE PLACED IN MORE THAN ONE SUB-GRID THAT HAVE BEEN PLACED INCORRECTLY")};
  CheckOptionsOnCorrectSubGridAndCorrLines(&sl);
  CheckGenderEligible(&sl);
  CheckSamesAndLocksConsistent(&sl);
  CheckStudentsInSameClasses(&sl);
  CheckSameSubjectsOnMoreThanOneSubGrid(&sl);
  // From here some sections depend on the data: one without groups, students or tagged lines is
  // left out altogether instead of showing "Nil".
  if (HasGroups(OCExclusiveJoinList)) CheckOCExclJoins(&sl);
  if (HasGroups(OCJoinList)) CheckOCJoins(&sl);
  CheckLinesOnConstraint(&sl);
  CheckLinesOffConstraint(&sl);
  CheckSubGridsMinMaxConstraint(&sl);
  if (HasGroups(OCResourceList)) CheckOCResource(&sl);
  const bool students = NoStudents() > 0;
  if (HasGroups(OCEqualList) && students) CheckOCEqual(&sl);
  if (HasGroups(OCMoreList) && students) CheckOCMore(&sl);
  if (HasGroups(OCLessList) && students) CheckOCLess(&sl);
  if (NoTaggedLinesOnGrid()) CheckTags(&sl);
  CheckRepeatedClassCodes(&sl);
  return sl;
}

// Returns true when something is wrong. AutoCreate selects the checks on how the options are
// placed, plus the tags; otherwise the checks on the students' classes run. False therefore speaks
// for the chosen set only, and repeated class codes belong to neither.
bool TestSPGridCheckUnit(bool AutoCreate) {
  if (!ClassesOnGrid()) return false;
  SetUpNoLinesAndClassesOptnSb();
  bool found = false;
  // Skips the remaining checks after the first finding. Each lambda must return true for "wrong",
  // which is why checks that return true for "correct" are negated.
  auto test = [&](auto&& check) {
    if (!found) found = check();
  };
  if (AutoCreate) {
    test([] { return !CheckOptionsOnCorrectSubGridAndCorrLines(nullptr); });
    test([] { return !CheckSameSubjectsOnMoreThanOneSubGrid(nullptr); });
    if (HasGroups(OCExclusiveJoinList)) test([] { return ExclusiveJoinsIn(nullptr); });
    if (HasGroups(OCJoinList)) test([] { return !IfJoinedOptionsOnSameLine(nullptr); });
    test([] { return CheckLinesOnConstraint(nullptr); });
    test([] { return CheckLinesOffConstraint(nullptr); });
    test([] { return !CheckSubGridsMinMaxConstraint(nullptr); });
    if (HasGroups(OCResourceList)) test([] { return CheckOCResource(nullptr); });
    if (NoTaggedLinesOnGrid()) test([] { return CheckTags(nullptr); });
    return found;
  }
  test([] { return !IfGenderSpecificClassesHaveCorrectStudents(nullptr); });
  test([] { return CheckSamesAndLocksConsistent(nullptr); });
  test([] { return IfStudentsDoingSomeSameClassesButNotAll(nullptr); });
  const bool students = NoStudents() > 0;
  if (HasGroups(OCEqualList) && students) test([] { return !IfCorrectNoOptionsConstraintAssigned('E', OCEqualList, nullptr); });
  if (HasGroups(OCMoreList) && students) test([] { return !IfCorrectNoOptionsConstraintAssigned('M', OCMoreList, nullptr); });
  if (HasGroups(OCLessList) && students) test([] { return !IfCorrectNoOptionsConstraintAssigned('L', OCLessList, nullptr); });
  return found;
}

/*
 * Compares records across the global class, line, student, same-class and join lists, scanning
 * them afresh on each call. Class-based checks climb from a class through its group to the
 * sub-grid option and the whole option; student checks cross classes with the students'
 * assignments. True means in order, except for the same-class and tag-level checks and
 * ClassExcludesGenderOf, where true is the conflict, so results cannot be combined without care.
 * The text list may be null and is only added to, so a caller clears it between checks.
 */
#include "options/model/grid_checks_so.h"

#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/text_utils.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

namespace {

TOptionSbSO* OptionSbOfClass(const TClassSO* c) { return TOptionGrSO::OptionSbOf(c->GetOptionGr()); }
const TOptionRwSO* OptionRwOfClass(const TClassSO* c) { return TOptionSbSO::OptionRwOf(OptionSbOfClass(c)); }

}  // namespace

// Goes by the placed classes: each class must sit on a line whose sub-grid number equals that of
// its own sub-grid option. An option with fewer than two sub-grids passes without a scan. Each
// misplaced class adds its own text, so two wrong classes of one sub-grid option give the same
// text twice.
bool IfOptionRwInCorrectSubgrid(const TOptionRwSO* AOptnRw, QStringList* sl) {
  if (TOptionRwSO::NoSubGridsOf(AOptnRw) < 2) return true;
  bool result = true;
  for (const TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) {
    const TOptionSbSO* sub = OptionSbOfClass(c);
    // A class without a line is not placed yet, so it cannot be on the wrong sub-grid; the test
    // also guards the line access below.
    if (!sub || sub->GetOptionRw() != AOptnRw || !c->GetLine()) continue;
    if (c->GetLine()->GetSubGridNo() == sub->GetSubGridNo()) continue;
    result = false;
    if (sl) sl->append("Option placed on the wrong sub-grid:- " + sub->NameListFormat());
  }
  return result;
}

// An option marked for corresponding lines must, for each line it is on, also be on enough of the
// corresponding lines to cover all its sub-grids. Files or options with one sub-grid, unmarked
// options and options not on the grid pass at once.
bool IfOptionRwInCorrespondingLines(const TOptionRwSO* AOptnRw, QStringList* sl) {
  if (!AOptnRw || TMiscSO::NoSubGridsOf(MiscS()) <= 1 || AOptnRw->GetNoSubGrids() <= 1 ||
      !AOptnRw->GetCorrespondingLines() || !IfOptionRwOnGrid(AOptnRw))
    return true;
  bool result = true;
  const int subGrids = AOptnRw->GetNoSubGrids();
  for (const TLineSO* line : RecordsAs<TLineSO>(LineSOList)) {
    if (!IfOptionRwOnLine(AOptnRw, line)) continue;
    // The list is handed over by the call, so the smart pointer frees it on every path, the early
    // return included. A null list means there is nothing to compare for this line.
    std::unique_ptr<QList<TLineSO*>> corresponding(ListCorrespondingLines(line));
    if (!corresponding) continue;
    // Starts at 1 for the line itself. With three sub-grids and the option on this line and one
    // corresponding line, i ends at 2 and one line is still wanted.
    int i = 1;
    for (const TLineSO* other : *corresponding)
      if (IfOptionRwOnLine(AOptnRw, other)) ++i;
    if (i >= subGrids) continue;
    result = false;
    if (!sl) return false;
    const QString option = AOptnRw->NameListFormat();
    const QString tail = " :- " + AOptnRw->GetName();
    // The wording depends on the number still wanted. Only when one is wanted and there is a
    // single corresponding line can the text name the target; otherwise it names the line the
    // option is already on.
    if (subGrids - i != 1)
      sl->append(option + " to be placed on " + QString::number(subGrids - i) + " lines corresponding line  " +
                 line->NameListFormat() + tail);
    else if (corresponding->size() == 1)
      sl->append(option + " to be placed on corresponding line " + corresponding->first()->NameListFormat() + tail);
    else
      sl->append(option + " to be placed on one line corresponding to line " + line->NameListFormat() + tail);
  }
  return result;
}

bool ClassExcludesGenderOf(const TClassSO* AClass, const TStudentSO* AStudent) {
  const TOptionRwSO* option = AClass ? OptionRwOfClass(AClass) : nullptr;
  if (!option || !AStudent) return false;
  // Only a first letter F or M restricts the class; other gender texts leave it open to all
  // students, and a missing class, option or student excludes nobody.
  const QString gender = option->GenderStr().left(1);
  if (gender != QLatin1String("F") && gender != QLatin1String("M")) return false;
  return !option->StudentGenderCompatible(AStudent->GetGender());
}

bool IfGenderSpecificClassesHaveCorrectStudents(QStringList* sl) {
  bool result = true;
  for (const TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) {
    const TOptionRwSO* option = OptionRwOfClass(c);
    if (!option) continue;
    for (const TStudentSO* st : RecordsAs<TStudentSO>(StudentSOList)) {
      // Students not included are passed over. The assignment test comes before the gender test,
      // so the option's gender is looked at only for students who hold the class.
      if (!st->GetIncluded() || !st->IfClassSOAssigned(c) || !ClassExcludesGenderOf(c, st)) continue;
      result = false;
      if (sl)
        sl->append(st->NameFull() + " had " + option->NameListFormat() + " assigned in line " +
                   TBaseName::NameOf(c->GetLine()) + ".");
    }
  }
  return result;
}

// For each same-class group, counts how many of its classes an included student holds; a count
// strictly between none and all is the problem. One student can be reported once for each group.
bool IfStudentsDoingSomeSameClassesButNotAll(QStringList* sl) {
  if (!SameClassSOList) return false;
  bool result = false;
  for (int k = 0; k < SameClassSOList->Count(); ++k) {
    const TSameClassSO* group = SameClassSOList->Items(k);
    for (const TStudentSO* st : RecordsAs<TStudentSO>(StudentSOList)) {
      if (!st->GetIncluded()) continue;
      int count = 0;
      QStringList missing;
      for (const TClassSO* c : group->_ListClasses) {
        if (st->IfClassSOAssigned(c))
          ++count;
        else
          missing << c->NameListFormat() + " (Line " + TBaseName::CodeOf(c->GetLine()) + ")";
      }
      // Holding 0 or 3 classes of a group of three is consistent, while 1 or 2 is reported. An
      // empty group gives 0 of 0 and is skipped.
      if (count == 0 || count == group->_ListClasses.size()) continue;
      result = true;
      if (sl)
        sl->append(st->NameFull() + " was assigned " + QString::number(count) + " of " +
                   QString::number(group->_ListClasses.size()) + " classes in Same Class Set " +
                   QString::number(k + 1) + ". Classes not assigned: " + missing.join(", "));
    }
  }
  return result;
}

// Takes each assigned class on a tagged line and looks up what the student holds on the lines
// tagged with it. Two assigned classes with unequal tag levels end the search; lines where the
// student has no class are ignored.
bool IfStudentHasTaggedClassesFromDifferentLevels(const TStudentSO* AStudent) {
  if (!AStudent || AStudent->ListPreferencesSO().Count() == 0) return false;
  for (const TPreferenceSO* p : AStudent->ListPreferencesSO()) {
    const TClassSO* c = p->fClassSO;
    if (!c || !c->GetLine() || !c->GetLine()->GetLineTag()) continue;
    for (const TLineSO* line : c->GetLine()->ListTaggedLines()) {
      const TClassSO* other = AStudent->ClassAssignedFromLine(line);
      if (other && other->GetTagLevel() != c->GetTagLevel()) return true;
    }
  }
  return false;
}

// Leaves before touching the students when there are no classes, no lines or no tags, and
// otherwise stops at the first student with a conflict.
bool IfStudentsHaveTaggedClassesFromDifferentLevels() {
  if (!ClassSOList || ClassSOList->Count() == 0 || !LineSOList || !LineSOList->IfLinesTagged()) return false;
  for (const TStudentSO* st : RecordsAs<TStudentSO>(StudentSOList))
    if (IfStudentHasTaggedClassesFromDifferentLevels(st)) return true;
  return false;
}

bool IfOptionRwMarkedAsSameInClass(const TOptionRwSO* AOptnRw, QStringList* sl) {
  if (!AOptnRw || !AOptnRw->GetSameStudents()) return true;
  bool result = true;
  for (const TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) {
    // A class fails when its option asks for the same students but the class belongs to no
    // same-class group. An option with no classes therefore passes.
    if (OptionRwOfClass(c) != AOptnRw || c->GetSameClass()) continue;
    result = false;
    if (sl) slAdd(*sl, AOptnRw->NameListFormat(), false);
  }
  return result;
}

bool IfSamedOptionsOnMore1GridOnCorrespLines(QStringList* /*sl*/) { return true; }

// Works in two passes over one table. The first counts, for each join and line, whether all the
// join's options have a first-lesson class there, and checks the total against the join's
// constraint. The second uses those totals to find joins that share an option and have no spare
// line to avoid each other, so it must run after the first has finished.
bool IfJoinedOptionsOnSameLine(QStringList* sl) {
  bool result = true;
  if (!OCJoinList || !LineSOList || !OptionSbSOList) return result;
  const QList<TOC*> joins = RecordsAs<TOC>(OCJoinList);
  const QList<TLineSO*> lines = RecordsAs<TLineSO>(LineSOList);
  // Order numbers start at 1 here and index 0 holds totals, so both sizes need room beyond the
  // list counts.
  const int rows = int(joins.size()) + 2;
  const int cols = int(lines.size()) + 2;
  // Complete joins: one row per join (row 0 the line totals), one column per line (column 0 the join totals).
  std::vector<int> complete(size_t(rows) * size_t(cols), 0);
  // Rows lie one after another: with four lines there are 6 columns, so row 2, column 3 is element
  // 2 * 6 + 3 = 15.
  auto at = [&](int row, int col) -> int& { return complete[size_t(row) * size_t(cols) + size_t(col)]; };
  std::vector<bool> flags(size_t(OptionSbSOList->Count()) + 2, false);
  auto flagOf = [&](const TOptionSbSO* o) -> std::vector<bool>::reference {
    const int k = o->GetOrderNo();
    // An order number outside the table falls back to slot 0, which keeps the access within
    // bounds.
    return flags[size_t(k >= 0 && k < int(flags.size()) ? k : 0)];
  };

  for (const TOC* join : joins) {
    const int j = join->GetOrderNo();
    const int options = join->ListOptionSbs().Count();
    for (TLineSO* line : lines) {
      // The flags are shared by all joins and lines, so they must be cleared before each pair; a
      // flag left from the previous line would make a join look complete.
      std::fill(flags.begin(), flags.end(), false);
      for (const TOptionSbSO* o : join->ListOptionSbs())
        for (const TClassSO* c : line->GetListClasses())
          if (c->GetOptionGr() && c->GetOptionGr()->GetOptionSb() == o && c->GetOptionGr()->GetLessonNo() == 1)
            flagOf(o) = true;
      int set = 0;
      for (const TOptionSbSO* o : join->ListOptionSbs())
        if (flagOf(o)) ++set;
      // The join is complete on this line only if every option was flagged. The range tests keep
      // order numbers out of the total row and column and inside the table.
      if (set == options && j > 0 && j < rows && line->GetOrderNo() > 0 && line->GetOrderNo() < cols) {
        ++at(j, line->GetOrderNo());
        ++at(0, line->GetOrderNo());
        ++at(j, 0);
      }
    }
    const int completeLines = j > 0 && j < rows ? at(j, 0) : 0;
    if (completeLines >= join->GetConstraint()) continue;
    // A join that falls short is excused when it has options and none of them is marked for
    // automatic creation; one marked option is enough for it to be reported.
    bool exempt = options > 0;
    for (const TOptionSbSO* o : join->ListOptionSbs())
      if (o->GetAutoCreate()) exempt = false;
    if (exempt) continue;
    result = false;
    if (sl)
      sl->append("Join number " + join->OrderNoStr() + " needs at least " + QString::number(join->GetConstraint()) +
                 " line(s) with its " + QString::number(options) + " options.");
  }

  const int lastLine = qMin(TLineSOList::NoLines(), cols - 1);
  auto fullOn = [&](const TOC* g, int n) {
    const int j = g->GetOrderNo();
    return j > 0 && j < rows && at(j, n) > 0 && at(j, 0) == g->GetConstraint();
  };
  for (int n = 1; n <= lastLine; ++n) {
    // The line total counts complete joins, so fewer than two leave no pair to compare.
    if (at(0, n) <= 1) continue;
    for (const TOC* j1 : joins) {
      if (j1->GetOrderNo() >= int(joins.size()) || !fullOn(j1, n)) continue;
      for (const TOC* j2 : joins) {
        // Taking only higher order numbers for the second join reports a pair once per line, not
        // in both orders.
        if (j2->GetOrderNo() <= j1->GetOrderNo() || !fullOn(j2, n)) continue;
        bool shared = false;
        for (const TOptionSbSO* o : j1->ListOptionSbs())
          if (j2->ListOptionSbs().Contains(o)) shared = true;
        if (!shared) continue;
        result = false;
        if (sl)
          sl->append("Join numbers " + j1->OrderNoStr() + " and " + j2->OrderNoStr() +
                     " need their complete Joins on different lines.");
      }
    }
  }
  return result;
}

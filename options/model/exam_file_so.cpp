/*
 * Cuts the loaded options model down to one exam grid with a single sub-grid.
 * ExamOptionOnWrongSubGrid looks for a misplaced option; IncludeExamLines flags the lines to use,
 * and MakeExamModel reads those flags, so it must come after. MakeExamModel changes the global
 * lists in place: it keeps the options placed on included lines, then removes the classes and
 * resets limits and sub-grid numbers.
 */
#include "options/model/exam_file_so.h"

#include <QSet>

#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

TExamWrongSubGrid ExamOptionOnWrongSubGrid(int ASubGridsInUse) {
  TExamWrongSubGrid wrong;
  if (!LineSOList) return wrong;
  for (int k = 1; k <= ASubGridsInUse; ++k)
    for (TLineSO* line : RecordsAs<TLineSO>(LineSOList)) {
      if (line->GetSubGridNo() != k) continue;
      for (TClassSO* c : line->GetListClasses()) {
        TOptionSbSO* sub = c->OptionSb();
        const int subGrid = TOptionSbSO::SubGridNoOf(sub);
        // Later finds overwrite earlier ones, so the result is the last one on the highest
        // sub-grid; option sub-grid numbers below 2 are never reported.
        if (subGrid >= 2 && subGrid != k) wrong = {k, sub};
      }
    }
  return wrong;
}

int IncludeExamLines(int AExamSubGrid) {
  if (!LineSOList) return 0;
  int included = 0;
  for (TLineSO* line : RecordsAs<TLineSO>(LineSOList)) {
    const bool in = AExamSubGrid == 0 || line->GetSubGridNo() == AExamSubGrid;
    line->fIncluded = in;
    if (in) ++included;
  }
  return AExamSubGrid == 0 ? TLineSOList::NoLines() : included;
}

void MakeExamModel(int AExamSubGrid, int AIncludedLines) {
  // Options placed on an included line stay; classes elsewhere go.
  QSet<const TOptionRwSO*> placed;
  // Backwards, because deleting shortens the list being walked.
  for (int i = ClassSOList->Count() - 1; i >= 0; --i) {
    auto* c = static_cast<TClassSO*>(ClassSOList->Items(i));
    if (c->GetLine() && c->GetLine()->GetIncluded())
      placed.insert(c->OptionRw());
    else
      ClassSOList->DeleteClass(c);
  }
  for (int i = OptionRwSOList->Count() - 1; i >= 0; --i)
    if (!placed.contains(OptionRwSOList->Option(i))) DeleteOptionRwObj(OptionRwSOList->Option(i));
  // At most one line and one lesson each: 3 lines become 1 and 1, none stays 0 and 0.
  for (TOptionSbSO* sub : RecordsAs<TOptionSbSO>(OptionSbSOList)) sub->fNoLines = sub->fNoLessons = sub->fNoLines < 1 ? 0 : 1;

  for (TStudentSO* st : RecordsAs<TStudentSO>(StudentSOList)) {
    st->SetNoUnitsNominated(-1);
    st->SetNoUnitsNominatedExclRes(-1);
    st->SetNoUnitsAssigned(-1);
    // Must run while the classes exist: they are deleted next, and with them the assignments that
    // decide which preferences stay.
    st->DeletePreferencesNotAssigned();
    st->SetNoUnits(st->GetNoUnitsNominated());
  }

  for (int i = ClassSOList->Count() - 1; i >= 0; --i) ClassSOList->DeleteClass(static_cast<TClassSO*>(ClassSOList->Items(i)));
  for (int i = OptionGrSOList->Count() - 1; i >= 0; --i)
    if (OptionGrSOList->OptionGr(i)->GetLessonNo() > 1) DeleteOptionGrObj(OptionGrSOList->OptionGr(i));

  if (MiscSO && MiscSO->GetNoSubGrids() > 1)
    for (int i = OptionSbSOList->Count() - 1; i >= 0; --i) {
      TOptionSbSO* sub = OptionSbSOList->OptionSb(i);
      // Reads the option's sub-grid count, so this must come before the loop that sets it to 1.
      // For exam sub-grid 2, the option's entry 2 becomes 1 and its others go.
      if (TOptionRwSO::NoSubGridsOf(sub->fOptionRw) <= 1) continue;
      if (sub->fSubGridNo == AExamSubGrid)
        sub->fSubGridNo = 1;
      else
        DeleteOptionSbObj(sub);
    }

  for (TOptionSbSO* sub : RecordsAs<TOptionSbSO>(OptionSbSOList)) {
    sub->ListSubGridContraints().Clear();
    sub->SetLineRestrictionsWithStr(QString());
    sub->SetLineJoinsWithStr(QString());
    const int nominations = sub->NoNominations(true, true);
    if (!sub->fOptionRw) continue;
    // One class can then take every nomination.
    sub->fOptionRw->fMaxClassSize = nominations;
    if (nominations == 0) {
      sub->fAutoCreate = false;
      sub->fNoTeachers = sub->fNoLessons = sub->fNoLines = 0;
    }
  }
  for (TOptionRwSO* option : RecordsAs<TOptionRwSO>(OptionRwSOList)) {
    option->fCorrespondingLines = false;
    option->fSameStudents = false;
    option->fNoSubGrids = 1;
  }
  if (MiscSO) {
    MiscSO->SetNoSubgrids(1);
    MiscSO->fGridNoLinesProposed = AIncludedLines;
  }
  for (TLineSO* line : RecordsAs<TLineSO>(LineSOList)) line->SetSubGridNo(1);
  for (int n = 0; n <= 7; ++n)
    if (TOCList* list = OCListObjectFromNumber(n))
      while (!list->IsEmpty()) list->DeleteIndex(list->Count() - 1);
  // Sorted and renamed last, once the deletions and new sub-grid numbers are settled.
  OptionSbSOList->SortUpdate();
  OptionSbSOList->UpdateNames();
  OptionGrSOList->UpdateNames();
  ClassSOList->UpdateNames();
}

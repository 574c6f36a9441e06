/*
 * Answers questions about classes, lines and groups on the grid, keeps the boundaries between
 * sub-grids, and removes objects from the lists that refer to them. The boundaries in
 * SubGridLinesNOS are shared state: with several sub-grids they must be set, from the settings or
 * from the existing lines, before a line can be placed in a sub-grid or matched with its
 * counterpart in another. Deletions clear references first; where a function also removes the
 * object itself, that comes last, since the earlier steps still read it.
 */
#include "options/model/methods_so.h"

#include <algorithm>

#include "core/system_services.h"
#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/line_so.h"
#include "options/model/lines_used_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"

QList<int>* SubGridLinesNOS = nullptr;

namespace {

template <class F>
int CountClasses(F matches) {
  int n = 0;
  if (ClassSOList)
    for (const TBaseName* item : *ClassSOList)
      if (matches(static_cast<const TClassSO*>(item))) ++n;
  return n;
}

// Reads 0 for a missing table or an index outside it, -1 included, so the callers need no range
// checks of their own.
int Entry(int k) { return SubGridLinesNOS ? SubGridLinesNOS->value(k, 0) : 0; }

// Changes only a text that is a positive whole number: "3" follows the line to its new number,
// while "A", "0" or an empty text stays as it is.
void RenumberedText(QString& text, int number) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (ok && value > 0) text = QString::number(number);
}

}  // namespace

// ---- counts

int NoClassesOptionSbOnGrid(const TOptionSbSO* AOptionSb) {
  if (!AOptionSb) return 0;
  return CountClasses([&](const TClassSO* c) { return c->OptionSb() == AOptionSb; });
}

int NoClassesOptionSbOnSubGrid(const TOptionSbSO* AOptionSb, int ASubGridNo) {
  if (!AOptionSb) return 0;
  return CountClasses([&](const TClassSO* c) {
    return c->OptionSb() == AOptionSb && TLineSO::SubGridNoOf(c->GetLine()) == ASubGridNo;
  });
}

int NoLinesOptionSbOnGrid(const TOptionSbSO* AOptionSb) {
  if (!AOptionSb) return 0;
  return CountClasses([&](const TClassSO* c) { return c->OptionSb() == AOptionSb && c->LessonNo() == 1; });
}

int NoDividedClassesOptionSb(const TOptionSbSO* AOptionSb) {
  if (!AOptionSb || !OptionGrSOList) return 0;
  int n = 0;
  for (const TBaseName* item : *OptionGrSOList) {
    const TOptionSbSO* sub = static_cast<const TOptionGrSO*>(item)->GetOptionSb();
    // Relies on the groups being ordered by their sub-grid option's number: once a higher number
    // comes up, no further match can follow, so the loop ends.
    if (sub == AOptionSb)
      ++n;
    else if (TBaseName::OrderNoOf(sub) > AOptionSb->GetOrderNo())
      break;
  }
  return n;
}

int NoClassesToBeInserted() {
  // Refreshes the shared array before counting, so the call has a side effect. With shortfalls of
  // 0, 2 and 3 the loop ends at the second option and returns 2.
  SetUpNoLinesAndClassesOptnSb();
  int missing = 0;
  if (OptionSbSOList)
    for (TBaseName* item : *OptionSbSOList) {
      auto* sub = static_cast<TOptionSbSO*>(item);
      if (sub->NoNominations(true, true) <= 0) continue;
      missing += qMax(0, sub->GetNoLessons() - sub->GetNoClassesOnGrid());
      if (missing > 0) break;
    }
  return missing;
}

int NoLinesWithClassesOnGrid() { return TBaseName::OrderNoOf(LineSOObjectLastWithClasses()); }

// ---- look-ups

TClassSO* ClassSOObjectFromOptionGrAndLine(const TOptionGrSO* AOptionGr, TLineSO* ALine) {
  if (!AOptionGr || !ALine) return nullptr;
  // Reads the line's cached class list, so a class moved without updating that list is missed or
  // still found here.
  for (TClassSO* c : ALine->GetListClasses())
    if (c->GetOptionGr() == AOptionGr) return c;
  return nullptr;
}

TClassSO* ClassSOObjectFromClassCodeLineAndLessonNo(const QString& AClassCode, const TLineSO* ALine,
                                                    int ALessonNo) {
  const TClassSOList* classes = ClassSO::ClassList();
  if (AClassCode.isEmpty() || !ALine || !classes) return nullptr;
  for (TBaseName* item : *classes) {
    auto* c = static_cast<TClassSO*>(item);
    if (c->GetCode() == AClassCode && c->LessonNo() == ALessonNo && c->GetLine() == ALine) return c;
  }
  return nullptr;
}

TClassSO* ClassSOObjectFromClassCodeLineAndLessonNo(const QString& AClassCode, int ALineNo, int ALessonNo) {
  return ClassSOObjectFromClassCodeLineAndLessonNo(AClassCode, LineObjectFromOrderNo(ALineNo), ALessonNo);
}

TLineSO* LineObjectFromKey(const QString& AGuid) {
  const TLineSOList* lines = LineList();
  return lines ? static_cast<TLineSO*>(lines->ObjectFromGuid(AGuid)) : nullptr;
}

TLineSO* LineObjectFromOrderNo(int AOrderNo) { return LineSOObj(AOrderNo); }

TLineSO* LineSOObjectLastWithClasses() {
  const TClassSOList* classes = ClassSO::ClassList();
  const TLineSOList* lines = LineList();
  if (!classes || classes->IsEmpty() || !lines) return nullptr;
  for (int i = lines->Count() - 1; i >= 0; --i)
    if (!lines->Line(i)->GetListClasses().isEmpty()) return lines->Line(i);
  return nullptr;
}

TOptionGrSO* OptionGrObjectFromOptnSbSubGridAndNoLessonNo(const TOptionSbSO* AOptionSb, int ALessonNo) {
  if (!AOptionSb || !OptionGrSOList) return nullptr;
  for (TBaseName* item : *OptionGrSOList) {
    auto* group = static_cast<TOptionGrSO*>(item);
    if (group->GetOptionSb() == AOptionSb && group->GetLessonNo() == ALessonNo) return group;
  }
  return nullptr;
}

QList<TLineSO*> ListLinesOptionGrOn(const TOptionGrSO* AOptionGr) {
  QList<TLineSO*> lines;
  if (AOptionGr && ClassSOList)
    for (const TBaseName* item : *ClassSOList) {
      const auto* c = static_cast<const TClassSO*>(item);
      if (c->GetOptionGr() == AOptionGr && c->GetLine() && !lines.contains(c->GetLine())) lines << c->GetLine();
    }
  return lines;
}

namespace {
template <class T>
void SortOnOrderNo(QList<T*>& AList) {
  std::stable_sort(AList.begin(), AList.end(), [](const T* a, const T* b) { return a->GetOrderNo() < b->GetOrderNo(); });
}
}  // namespace

void SortLineSOListOnOrderNo(QList<TLineSO*>& AList) { SortOnOrderNo(AList); }
void SortClassSOListOnOrderNo(QList<TClassSO*>& AList) { SortOnOrderNo(AList); }
void SortOptionSbSOListOnOrderNo(QList<TOptionSbSO*>& AList) { SortOnOrderNo(AList); }
void SortStudentListOnOrderNo(QList<TStudentSO*>& AList) { SortOnOrderNo(AList); }

// ---- sub-grid layout

void SetSubGridLinesNOS(int ANoSubGrids) {
  if (!SubGridLinesNOS) SubGridLinesNOS = new QList<int>;
  const int proposed = TMiscSO::IntegerValuesOf(MiscS(), 2);
  SubGridLinesNOS->clear();
  SubGridLinesNOS->append(0);
  // Integer division spreads the proposed lines evenly: 10 lines over 3 sub-grids give 3 each and
  // boundaries 0, 3, 6, 9.
  for (int k = 1; k <= ANoSubGrids; ++k) SubGridLinesNOS->append(k * (proposed / qMax(ANoSubGrids, 1)));
  // Lines are created only for an empty list; existing lines keep their sub-grids even if the
  // boundaries above have changed.
  if (LineSOList && LineSOList->IsEmpty()) {
    for (int n = 1; n <= proposed; ++n) {
      auto* line = new TLineSO(QString::number(n), QString::number(n), n, 0, FindSubGridNoFromLine(n), QString());
      LineSOList->Add(line);
      const int k = line->GetSubGridNo();
      if (k >= 0 && k < SubGridLinesNOS->size() && (*SubGridLinesNOS)[k] < n) (*SubGridLinesNOS)[k] = n;
    }
  }
  if (LineSOList) LineSOList->CheckDuplicateCodes();
}

void SetSubGridLinesNOSFromLines() {
  if (!SubGridLinesNOS) SubGridLinesNOS = new QList<int>;
  const int subGrids = TMiscSO::NoSubGridsOf(MiscS());
  const int proposed = TMiscSO::IntegerValuesOf(MiscS(), 2);
  const int lines = LineSOList ? LineSOList->Count() : 0;
  SubGridLinesNOS->fill(0, subGrids + 1);
  if (subGrids == 1) {
    (*SubGridLinesNOS)[1] = qMax(lines, proposed);
    return;
  }
  if (lines == 0) return;
  int current = 0;
  for (const TBaseName* item : *LineSOList) {
    const auto* line = static_cast<const TLineSO*>(item);
    const int k = qBound(0, line->GetSubGridNo(), subGrids);
    if (line->GetOrderNo() == 1) {
      (*SubGridLinesNOS)[k] = 1;
      current = 1;
    } else {
      current = qMax(current, k);
      (*SubGridLinesNOS)[current] = line->GetOrderNo();
    }
  }
  if (lines < proposed) {
    const int last = qBound(1, LineSOList->Line(lines - 1)->GetSubGridNo(), subGrids);
    if (last == subGrids) {
      (*SubGridLinesNOS)[subGrids] = lines;
    } else {
      // Shares the proposed lines not yet created among the sub-grids after the last one in use.
      // With 4 lines ending in sub-grid 1, 10 proposed and 3 sub-grids, step is 3 and the
      // boundaries become 4, 7 and 10.
      const int step = (proposed - lines) / (subGrids - last);
      for (int k = last + 1; k <= subGrids; ++k) (*SubGridLinesNOS)[k] = (*SubGridLinesNOS)[k - 1] + step;
    }
  }
}

int FindSubGridNoFromLine(int LnNo) {
  const int subGrids = TMiscSO::NoSubGridsOf(MiscS());
  if (subGrids <= 1) return subGrids;
  for (int k = 1; k <= subGrids - 1; ++k)
    if (Entry(k - 1) < LnNo && LnNo <= Entry(k)) return k;
  return subGrids;
}

int SubGridLineCount(int ASubGridNo) { return Entry(ASubGridNo) - Entry(ASubGridNo - 1); }

TLineSO* CreateNextLine() {
  if (!LineSOList) return nullptr;
  const int n = LineSOList->Count() + 1;
  LineSOList->Add(new TLineSO(QString::number(n), QString::number(n), n, 0, FindSubGridNoFromLine(n), QString()));
  // The look-up goes through LineList, so this finds the added line only while LineList is
  // LineSOList.
  TLineSO* line = LineSOObj(n);
  LineSOList->CheckDuplicateCodes();
  return line;
}

void SwapLines(int AIndex1, int AIndex2) {
  if (!LineSOList || AIndex1 < 0 || AIndex2 < 0 || AIndex1 >= LineSOList->Count() || AIndex2 >= LineSOList->Count())
    return;
  LineSOList->Exchange(AIndex1, AIndex2);
  // Sub-grids belong to positions, not to lines, so each swapped line takes the sub-grid of its
  // new place, found from index + 1.
  for (int i : {AIndex1, AIndex2}) LineSOList->Line(i)->SetSubGridNo(FindSubGridNoFromLine(i + 1));
  LineSOList->OrderNoUpdate();
  if (ClassSOList) ClassSOList->SortUpdate();
  for (int i : {AIndex1, AIndex2}) {
    TLineSO* line = LineSOList->Line(i);
    RenumberedText(line->fName, line->GetOrderNo());
    RenumberedText(line->fCode, line->GetOrderNo());
  }
}

namespace {
int PositionInSubGrid(const TLineSO* line) { return line->GetOrderNo() - Entry(line->GetSubGridNo() - 1); }
}  // namespace

bool IfCorrespondingLines(const TLineSO* ALine1, const TLineSO* Aline2) {
  if (!ALine1 || !Aline2 || ALine1->GetSubGridNo() == Aline2->GetSubGridNo()) return false;
  return PositionInSubGrid(ALine1) == PositionInSubGrid(Aline2);
}

QList<TLineSO*>* ListCorrespondingLines(const TLineSO* ALine) {
  if (!ALine || !LineSOList || TMiscSO::NoSubGridsOf(MiscS()) <= 1) return nullptr;
  QList<TLineSO*>* lines = nullptr;
  for (TBaseName* item : *LineSOList) {
    auto* line = static_cast<TLineSO*>(item);
    if (line == ALine || PositionInSubGrid(line) != PositionInSubGrid(ALine)) continue;
    if (!lines) lines = new QList<TLineSO*>;
    lines->append(line);
  }
  return lines;
}

QList<TLineSO*> ListLinesTaggedFromLine(TLineSO* ALine) {
  QList<TLineSO*> lines;
  // A line without a tag of its own gives an empty list, even when another line is tagged to it.
  if (!ALine || !ALine->GetLineTag()) return lines;
  lines << ALine << ALine->GetLineTag();
  bool added = true;
  // Tags are followed both ways, from a tagged line to its target and back. A pass may miss lines
  // that come earlier in the list, so passes repeat until one adds nothing. No line is added
  // twice, so the loop ends.
  while (added && LineSOList) {
    added = false;
    for (TBaseName* item : *LineSOList) {
      auto* x = static_cast<TLineSO*>(item);
      TLineSO* tag = x->GetLineTag();
      if (!tag) continue;
      const bool hasX = lines.contains(x), hasTag = lines.contains(tag);
      if (!hasX && hasTag) {
        lines << x;
        added = true;
      } else if (hasX && !hasTag) {
        lines << tag;
        added = true;
      }
    }
  }
  SortLineSOListOnOrderNo(lines);
  return lines;
}

// ---- deletions

void DeleteClassObjFromLists(TClassSO* aClass) {
  // Clears the references to the class in students, same-class groups, line caches and class
  // student lists, and leaves the class itself in ClassSOList.
  if (!aClass) return;
  if (StudentSOList)
    for (TBaseName* item : *StudentSOList) {
      auto* student = static_cast<TStudentSO*>(item);
      if (student->IfClassSOAssigned(aClass)) student->DeleteClassSO(aClass);
      // The empty body repeats the call until nothing is left to extract, covering a class entered
      // more than once.
      while (student->ListClassesNotToBeAssigned().Extract(aClass)) {
      }
    }
  if (SameClassSOList)
    for (TSameClassSO* group : SameClassSOList->ItemList()) group->_ListClasses.removeAll(aClass);
  if (TOptionSbSO* sub = aClass->OptionSb()) sub->ResetGridCounts();
  TOptionGrSO* group = aClass->GetOptionGr();
  if (group && group->GetLessonNo() > 1) {
    const QList<TLineSO*> lines = ListLinesOptionGrOn(group);
    // Drops a divided group of lesson 2 or higher when the class's line is the only one it is on.
    // The class must still be in ClassSOList at this point, or the group's last line would not be
    // found.
    if (lines.size() == 1 && lines.first() == aClass->GetLine() && OptionGrSOList) {
      TOptionGrSO* last = OptionGrObjectFromOptnSbSubGridAndNoLessonNo(group->GetOptionSb(), group->GetLessonNo());
      if (last) OptionGrSOList->DeleteIndex(last->GetOrderNo() - 1);
    }
  }
  if (LineSOList)
    for (TBaseName* item : *LineSOList) static_cast<TLineSO*>(item)->ExtractFromListClasses(aClass);
  if (ClassStudentListSO) ClassStudentListSO->DeleteClass(aClass);
}

void DeleteStudentObjFromLists(TStudentSO* aStudent) {
  if (!aStudent) return;
  // Done before the student is removed, because the affected classes are reached through the
  // student's own preferences.
  for (const TPreferenceSO* p : aStudent->ListPreferencesSO())
    if (p->fClassSO) p->fClassSO->SetClassSizeActual(-1);
  if (ClassStudentListSO) ClassStudentListSO->DeleteStudentAllClasses(aStudent);
  if (StudentSOList) StudentSOList->DeleteObject(aStudent);
}

void DeleteOptionGrObj(TOptionGrSO* aOptionGR) {
  if (!aOptionGR || !ClassSOList) return;
  for (int i = ClassSOList->Count() - 1; i >= 0; --i) {
    TClassSO* c = ClassSOList->Class(i);
    if (c && c->GetOptionGr() == aOptionGR) {
      ClassSOList->DeleteClass(c);
      // A divided group goes with its last class: stop before reading it again.
      if (OptionGrSOList && OptionGrSOList->IndexOf(aOptionGR) < 0) return;
    }
  }
}

namespace {

// The options that require one of them lose their prerequisites before the entries are freed.
void DropPrerequisitesOf(const QList<TOptionSbSO*>& subs) {
  if (OptionSbSOList)
    for (TBaseName* item : *OptionSbSOList) {
      auto* other = static_cast<TOptionSbSO*>(item);
      for (int i = int(subs.size()) - 1; i >= 0; --i)
        if (other->IfOptionAPrerequisite(subs[i])) {
          other->DeletePrerequisite(subs[i]);
          break;
        }
    }
  if (PrerequisiteFileList)
    for (const TOptionSbSO* sub : subs) PrerequisiteFileList->DeleteEntriesOf(sub);
}

}  // namespace

void DeleteOptionSbObj(TOptionSbSO* aOptionSb) {
  if (!aOptionSb) return;
  DropPrerequisitesOf({aOptionSb});  // a sub-grid option also goes alone, when its option loses sub-grids
  if (OptionGrSOList) {
    for (int i = OptionGrSOList->Count() - 1; i >= 0; --i)
      if (OptionGrSOList->OptionGr(i)->GetOptionSb() == aOptionSb) OptionGrSOList->DeleteIndex(i);
  }
  TOptionSbStudentsSO::SetResetOf(OptionSbStudentListSO, true);
  if (StudentSOList)
    for (TBaseName* item : *StudentSOList) static_cast<TStudentSO*>(item)->DeleteOptionSb(aOptionSb);
  // The index is taken from the order number, which must therefore match the position in the list.
  // The option goes last because the steps above compare against its pointer.
  if (OptionSbSOList) OptionSbSOList->DeleteIndex(aOptionSb->GetOrderNo() - 1);
}

void DeleteOptionRwObj(TOptionRwSO* aOptionRw) {
  if (!aOptionRw) return;
  if (OptionGrSOList)
    for (int i = OptionGrSOList->Count() - 1; i >= 0; --i) {
      TOptionGrSO* group = OptionGrSOList->OptionGr(i);
      if (group && TOptionSbSO::OptionRwOf(group->GetOptionSb()) == aOptionRw) DeleteOptionGrObj(group);
    }
  QList<TOptionSbSO*> subs;
  if (OptionSbSOList)
    for (TBaseName* item : *OptionSbSOList)
      if (static_cast<TOptionSbSO*>(item)->GetOptionRw() == aOptionRw) subs << static_cast<TOptionSbSO*>(item);
  // Prerequisites are dropped for all the sub-grid options together, while none of them has been
  // deleted yet.
  DropPrerequisitesOf(subs);
  if (OptionSbSOList)
    for (int i = OptionSbSOList->Count() - 1; i >= 0; --i)
      if (OptionSbSOList->OptionSb(i)->GetOptionRw() == aOptionRw) DeleteOptionSbObj(OptionSbSOList->OptionSb(i));
  if (OptionRwSOList) OptionRwSOList->DeleteIndex(aOptionRw->GetOrderNo() - 1);
}

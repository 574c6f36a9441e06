// The counts, maxima, predicates, lists and look-ups of the options model that span its lists.
#include <algorithm>

#include "core/base_lists.h"
#include "core/frame_hooks.h"
#include "core/list_kinds.h"
#include "core/str_helpers.h"
#include "core/student_set.h"
#include "core/the_number.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"

namespace {

// A null list counts as empty. The cast is unchecked, so T must be the type the list really holds.
template <class T, class F>
void ForEach(const TBaseNameList* list, F f) {
  if (list)
    for (TBaseName* item : *list) f(static_cast<T*>(item));
}

template <class F>
void ForStudents(bool includedOnly, F f) {
  ForEach<TStudentSO>(StudentSOList, [&](TStudentSO* s) {
    if (!includedOnly || s->GetIncluded()) f(s);
  });
}

template <class F>
int CountStudents(bool includedOnly, F matches) {
  int n = 0;
  ForStudents(includedOnly, [&](TStudentSO* s) { n += matches(s) ? 1 : 0; });
  return n;
}

template <class F>
bool AnyStudent(bool includedOnly, F matches) {
  if (StudentSOList)
    for (TBaseName* item : *StudentSOList) {
      auto* s = static_cast<TStudentSO*>(item);
      if ((!includedOnly || s->GetIncluded()) && matches(s)) return true;
    }
  return false;
}

template <class F>
QList<TStudentSO*> IncludedStudents(F matches) {
  QList<TStudentSO*> list;
  ForStudents(true, [&](TStudentSO* s) {
    if (matches(s)) list << s;
  });
  return list;
}

// Returned by reference below, so it has to outlive the call; a null line then reads as a line
// without classes.
const QList<TClassSO*> NoClasses;
const QList<TClassSO*>& ClassesOn(TLineSO* ALine) { return ALine ? ALine->GetListClasses() : NoClasses; }

bool SubIncluded(const TClassSO* c) { return TBaseName::IncludedOf(c->OptionSb()); }

// Classes come from the line's cached list, and those of options not included count too unless the
// test rules them out.
template <class F>
int CountOnLine(TLineSO* ALine, F matches) {
  int n = 0;
  for (TClassSO* c : ClassesOn(ALine)) n += matches(c) ? 1 : 0;
  return n;
}

// Adds up only classes whose sub-grid option is included, so line totals leave out what an
// excluded option holds.
template <class F>
int SumOnLine(TLineSO* ALine, F value) {
  int total = 0;
  for (TClassSO* c : ClassesOn(ALine))
    if (SubIncluded(c)) total += value(c);
  return total;
}

template <class F>
bool AnyClass(F matches) {
  if (ClassSOList)
    for (TBaseName* item : *ClassSOList)
      if (matches(static_cast<TClassSO*>(item))) return true;
  return false;
}

// The number of listed options the student nominates, with a 16-bit counter; stops once stop(count).
template <class F>
quint16 CountNominated(const TStudentSO* s, const QList<TOptionSbSO*>& AList, bool AIncludeReserves, F stop) {
  quint16 count = 0;
  for (const TOptionSbSO* sub : AList)
    if (s->IfOptionSbNominated(sub, AIncludeReserves)) {
      ++count;
      if (stop(count)) break;
    }
  return count;
}

// The included students whose preference APrefNo exists (reserves counted or not) and is or is not assigned.
QList<TStudentSO*> ByPrefNo(int APrefNo, bool AIncludeReserves, bool assigned) {
  if (APrefNo < 1) return {};
  return IncludedStudents([&](TStudentSO* s) {
    // Preference 3 is item 2 of the list. A student with only two preferences is in neither the
    // assigned nor the not-assigned result, and an APrefNo below 1 was turned away before it could
    // index item -1.
    if (s->NoPreferences(AIncludeReserves) < APrefNo) return false;
    const TPreferenceSO* p = s->ListPreferencesSO().Items(APrefNo - 1);
    return (TPreferenceSO::ClassSOOf(p) != nullptr) == assigned;
  });
}

}  // namespace

// ---- maxima

int MaxNoPreferences(bool AIncludeReserves) {
  int most = 0;
  ForStudents(false, [&](TStudentSO* s) { most = qMax(most, s->NoPreferences(AIncludeReserves)); });
  return most;
}

int MaxNoPreferencesAllStudents() { return StudentSOList ? StudentSOList->MaxNoPreferences(true) : 0; }

int MaxNoPreferencesOptionGr() {
  int most = 0;
  ForStudents(false, [&](TStudentSO* s) { most = qMax(most, s->GetNoPreferencesOptionGr()); });
  return most;
}

int MaxNoSubGridsOptionRw() {
  // Starts at 1, so a missing or empty option list still reads as one sub-grid.
  int most = 1;
  ForEach<TOptionRwSO>(OptionRwSOList, [&](TOptionRwSO* o) { most = qMax(most, o->GetNoSubGrids()); });
  return most;
}

int MaxNoClassesPerLine() {
  int most = 0;
  // Skips lines not included but counts every class on the others, also those of options not
  // included, unlike NoClassesInLine.
  ForEach<TLineSO>(LineSOList, [&](TLineSO* l) {
    if (l->GetIncluded()) most = qMax(most, int(l->GetListClasses().size()));
  });
  return most;
}

// ---- classes and lines

int NoClassesLockedAllLines() {
  int n = 0;
  ForEach<TClassSO>(ClassSOList, [&](TClassSO* c) { n += c->GetLocked() ? 1 : 0; });
  return n;
}

int NoClassesLockedInLine(TLineSO* ALine) {
  return CountOnLine(ALine, [](const TClassSO* c) { return c->GetLocked(); });
}

int NoClassesInLine(TLineSO* ALine) { return CountOnLine(ALine, SubIncluded); }

int NoClassesInLineAndTeacherCode(const QString& ATeacherCode, TLineSO* ALine) {
  return CountOnLine(ALine, [&](const TClassSO* c) {
    // A class without a teacher text is ruled out first, so an empty ATeacherCode never counts the
    // classes that have none.
    const QString text = c->GetTeacherNameFormat();
    return !text.isEmpty() && SubIncluded(c) && Str::SameTextLocale(text, ATeacherCode);
  });
}

int NoClassesInLineAndRoomCode(const QString& ARoomCode, TLineSO* ALine) {
  return CountOnLine(ALine, [&](const TClassSO* c) {
    const QString text = c->GetRoomNameFormat();
    return !text.isEmpty() && SubIncluded(c) && Str::SameTextLocale(text, ARoomCode);
  });
}

int ClassNoInLine(const TClassSO* AClass) {
  if (!AClass || !AClass->GetLine() || !ClassSOList) return 0;
  // Gives the 1-based place of the class among those on its line, in ClassSOList order: with
  // classes X, Y and Z on the line, Z gives 3. The count goes up before the test for the class
  // itself, so it is included.
  int n = 0;
  for (const TBaseName* item : *ClassSOList) {
    const auto* c = static_cast<const TClassSO*>(item);
    if (c->GetLine() == AClass->GetLine()) ++n;
    if (c == AClass) break;
  }
  return n;
}

// ---- students

int NoStudentsWithLockedLessonsFalse() {
  return CountStudents(false, [](const TStudentSO* s) { return !s->GetLock(); });
}

int NoStudentsNoPreferenceNominations() {
  return CountStudents(true, [](const TStudentSO* s) { return s->ListPreferencesSO().Count() == 0; });
}

int NoStudentsAutoGeneratedCode() {
  return CountStudents(false, [](const TStudentSO* s) { return s->IfCodeAutoGenerated(); });
}

int NoStudentsExcessUnits() {
  return CountStudents(true, [](TStudentSO* s) { return s->GetNoUnitsAssigned() > s->GetNoUnits(); });
}

int NoStudentsReservePreferencesUsed() {
  return CountStudents(true, [](const TStudentSO* s) { return s->IfReservesdNeeded(); });
}

int NoStudentsWithMoreOptionsToBeAssignedThanOptionsNominated() {
  return CountStudents(true, [](TStudentSO* s) {
    // Students with no preferences are left out here; NoStudentsNoPreferenceNominations counts
    // them.
    return s->ListPreferencesSO().Count() > 0 && s->GetNoUnitsNominated() < s->GetNoUnits();
  });
}

int NoStudentsNotEnoughUnitsAssigned() {
  return CountStudents(true, [](TStudentSO* s) { return s->GetNoUnitsAssigned() < s->GetNoUnits(); });
}

int NoStudentsWithoutPrerequisiteOptionSb(const TOptionSbSO* AOptionSb) {
  // An option without prerequisites cannot be failed by anyone, so the students are not examined.
  if (!AOptionSb || AOptionSb->ListPrerequisites().Count() == 0) return 0;
  return CountStudents(true, [&](const TStudentSO* s) { return !s->IfOptionSbPrerequisites(AOptionSb); });
}

int NoStudentsNominatingTwoOptionSbStudentList(const QList<TStudentSO*>& AList, const TOptionSbSO* AOptionSb1,
                                               const TOptionSbSO* AOptionSb2, bool AIncludeReserves) {
  // The list is taken as given: null entries are skipped, but whether a student is included is not
  // checked.
  int n = 0;
  for (const TStudentSO* s : AList)
    if (s && s->IfOptionSbNominated(AOptionSb1, AIncludeReserves) && s->IfOptionSbNominated(AOptionSb2, AIncludeReserves))
      ++n;
  return n;
}

// ---- line totals

int LineClassSizeActualTotal(TLineSO* ALine) {
  return SumOnLine(ALine, [](TClassSO* c) { return c->GetClassSizeActual(); });
}

int LineLimitShortfallTotal(TLineSO* ALine) {
  // An overfull class counts negative and offsets free places elsewhere: with a maximum of 25,
  // sizes 20 and 28 give 5 - 3 = 2.
  return SumOnLine(ALine, [](TClassSO* c) { return c->GetClassSizeMax() - c->GetClassSizeActual(); });
}

int LineClassSizeMaximumTotal(TLineSO* ALine) {
  // With the setting on, a class counts for no more than its option's nominations: a maximum of 25
  // with 18 nominations adds 18, with 40 it adds 25. A missing RegS means the setting is off.
  const bool nominated = RegS && RegS->fSPGridNominatedClassSize;
  return SumOnLine(ALine, [&](TClassSO* c) {
    if (!nominated) return c->GetClassSizeMax();
    return qMin(c->GetClassSizeMax(), c->OptionSb()->NoNominations(true, true));
  });
}

// ---- predicates over students

bool IfStudentReservePreferences() {
  return AnyStudent(true, [](TStudentSO* s) {
    return s->ListPreferencesSO().Count() > 0 && s->GetNoUnitsNominated() > s->GetNoUnits();
  });
}

bool IfOptionsReservePreferences() {
  if (OptionSbSOList)
    for (TBaseName* item : *OptionSbSOList)
      if (item->GetIncluded() && IfOptionReservePreferences(static_cast<TOptionSbSO*>(item))) return true;
  return false;
}

bool IfOptionReservePreferences(const TOptionSbSO* AOptionSb) {
  return AnyStudent(true, [&](const TStudentSO* s) { return s->IfOptionSbAReservePref(AOptionSb); });
}

bool IfUnitsBelowValue(int value) {
  return AnyStudent(true, [&](const TStudentSO* s) { return s->GetNoUnits() < value; });
}

bool IfUnitsAboveValue(int value) {
  return AnyStudent(true, [&](const TStudentSO* s) { return s->GetNoUnits() > value; });
}

bool IfExcessUnits() {
  return AnyStudent(true, [](const TStudentSO* s) { return s->IfExcessUnits(); });
}

bool IfExcessUnitsLockedClasses() {
  return AnyStudent(true, [](const TStudentSO* s) { return s->NoUnitsFromLockedClasses() > s->GetNoUnits(); });
}

// Looks at every student, included or not, and takes reserves as nominations.
bool IfOptionSbNominated(const TOptionSbSO* AOptnSb) {
  return AnyStudent(false, [&](const TStudentSO* s) { return s->IfOptionSbNominated(AOptnSb, true); });
}

bool IfStudentAssignedAllSLOptions(const TStudentSO* AStudent, const QStringList& sl, bool AIncludeReserves) {
  (void)AIncludeReserves;
  // Fewer preferences than names cannot cover them, which settles it before any look-up; an empty
  // list of names passes for any student given.
  if (!AStudent || AStudent->ListPreferencesSO().Count() < sl.size()) return false;
  const int format = GetNameFormat(lfOptionSO);
  // Names are matched in the option format now in use, so sl must have been written in that
  // format. A name that finds no option fails the whole test.
  for (const QString& name : sl) {
    const auto* sub =
        OptionSbSOList ? static_cast<const TOptionSbSO*>(OptionSbSOList->ObjectFromNameFormat(name, format)) : nullptr;
    if (!sub || !AStudent->IfOptionSbAssigned(sub)) return false;
  }
  return true;
}

// ---- predicates over the grid

bool IfTeacherInLine(const TTeacherTD* ATeacher, TLineSO* ALine) {
  return CountOnLine(ALine, [&](const TClassSO* c) { return ObjsEqual(c->GetTeacher(), ATeacher); }) > 0;
}

// Unlike NoClassesInLineAndTeacherCode, this neither asks for an included option nor rules out an
// empty teacher text.
bool IfTeacherCodeInLine(const QString& ATeacherCode, TLineSO* ALine) {
  return CountOnLine(ALine, [&](const TClassSO* c) { return Str::SameTextLocale(c->GetTeacherNameFormat(), ATeacherCode); }) >
         0;
}

bool IfRoomInLine(const TRoomTD* ARoom, TLineSO* ALine) {
  return CountOnLine(ALine, [&](const TClassSO* c) { return ObjsEqual(c->GetRoom(), ARoom); }) > 0;
}

bool IfRoomCodeInLine(const QString& ARoomCode, TLineSO* ALine) {
  return CountOnLine(ALine, [&](const TClassSO* c) { return Str::SameTextLocale(c->GetRoomCode(), ARoomCode); }) > 0;
}

// Both the option and the line must be included, so a divided class on an excluded line does not
// count.
bool IfDividedClasses() {
  return AnyClass([](const TClassSO* c) {
    return SubIncluded(c) && TBaseName::IncludedOf(c->GetLine()) && c->IfDividedClass();
  });
}

bool IfDividedAndSameClasses() {
  return AnyClass([](const TClassSO* c) {
    return SubIncluded(c) && TBaseName::IncludedOf(c->GetLine()) && c->IfDividedClass() && c->GetSameClass();
  });
}

bool IfDividedOptionGr(const TOptionGrSO* AOptionGr) {
  if (!AOptionGr) return false;
  // A lesson above 1 exists only in a divided group. For lesson 1 the next group in the list
  // decides: the same sub-grid option there means another lesson follows. This needs the groups of
  // one option to stand side by side.
  if (AOptionGr->GetLessonNo() > 1) return true;
  const int index = OptionGrSOList ? OptionGrSOList->IndexOf(const_cast<TOptionGrSO*>(AOptionGr)) : -1;
  if (index < 0 || index + 1 >= OptionGrSOList->Count()) return false;
  return static_cast<const TOptionGrSO*>(OptionGrSOList->Items(index + 1))->GetOptionSb() == AOptionGr->GetOptionSb();
}

bool IfDividedClassInSameLineAParentClass(const TOptionGrSO* AOptnGr, TLineSO* ALine) {
  if (!AOptnGr || !ALine) return false;
  // Lesson 1 has no parent to look for, so it always passes.
  if (AOptnGr->GetLessonNo() == 1) return true;
  // A line numbered past the end of LineSOList also passes, without a look at its classes.
  if (ALine->GetOrderNo() > (LineSOList ? LineSOList->Count() : 0)) return true;
  // Lesson 3 needs a lesson 2 class of the same sub-grid option on the line.
  return CountOnLine(ALine, [&](const TClassSO* c) {
           return c->OptionSb() == AOptnGr->GetOptionSb() && c->LessonNo() == AOptnGr->GetLessonNo() - 1;
         }) > 0;
}

bool IfLineSOInClassList(const TLineSO* ALine, const QList<TClassSO*>& AList) {
  return ALine && std::any_of(AList.begin(), AList.end(), [&](const TClassSO* c) { return c && c->GetLine() == ALine; });
}

// Only lesson 1 counts, so a line holding just a later lesson of the option gives false;
// IfOptionRwOnGrid accepts any lesson.
bool IfOptionRwOnLine(const TOptionRwSO* AOptionRw, const TLineSO* ALine) {
  return AOptionRw && ALine && AnyClass([&](const TClassSO* c) {
           return c->GetLine() == ALine && c->LessonNo() == 1 && c->OptionRw() == AOptionRw;
         });
}

bool IfOptionRwOnGrid(const TOptionRwSO* AOptionRw) {
  return AOptionRw && AnyClass([&](const TClassSO* c) { return c->OptionRw() == AOptionRw; });
}

bool NoTaggedLinesOnGrid() {
  // Ends up true when at least one line has a tag, and false when none has or there is no list.
  bool tagged = false;
  ForEach<TLineSO>(LineSOList, [&](TLineSO* l) { tagged = tagged || l->GetLineTag(); });
  return tagged;
}

// ---- lists of students

QList<TStudentSO*> ListStudentsNominatingOptionSb(const TOptionSbSO* AOptionSb, bool AIncludeReserves) {
  return IncludedStudents([&](const TStudentSO* s) { return s->IfOptionSbNominated(AOptionSb, AIncludeReserves); });
}

QList<TStudentSO*> ListStudentsWithoutPrerequisiteOptionSb(const TOptionSbSO* AOptionSb) {
  return IncludedStudents([&](const TStudentSO* s) { return !s->IfOptionSbPrerequisites(AOptionSb); });
}

std::optional<QList<TStudentSO*>> ListStudentsNominatingMoreThanXOptionSbs(quint16 ANumber,
                                                                           const QList<TOptionSbSO*>* AList,
                                                                           bool AIncludeReserves) {
  // No list gives nullopt, which callers can tell from an empty result, where no student passed.
  if (!AList) return std::nullopt;
  return IncludedStudents([&](const TStudentSO* s) {
    // Counting stops one past the limit, which is enough: with ANumber 2, a third nomination
    // settles it.
    return CountNominated(s, *AList, AIncludeReserves, [&](quint16 n) { return n > ANumber; }) > ANumber;
  });
}

std::optional<QList<TStudentSO*>> ListStudentsNotNominatingXOptionSbs(quint16 ANumber, const QList<TOptionSbSO*>* AList,
                                                                      bool AIncludeReserves) {
  if (!AList) return std::nullopt;
  return IncludedStudents([&](const TStudentSO* s) {
    // Never stops early, since only the full count shows that a student stays below ANumber. An
    // empty AList gives 0, which passes for any ANumber above 0.
    return CountNominated(s, *AList, AIncludeReserves, [](quint16) { return false; }) < ANumber;
  });
}

std::optional<QList<TStudentSO*>> ListStudentsNominatingGTEqualToXOptionSbs(quint16 ANumber,
                                                                            const QList<TOptionSbSO*>* AList,
                                                                            bool AIncludeReserves) {
  if (!AList) return std::nullopt;
  // Decided only when a nominated option is counted, so a student nominating none never passes.
  return IncludedStudents([&](const TStudentSO* s) {
    bool reached = false;
    CountNominated(s, *AList, AIncludeReserves, [&](quint16 n) { return reached = n >= ANumber; });
    return reached;
  });
}

std::optional<QList<TStudentSO*>> ListStudentsNominatingEqualToXOptionSbs(quint16 ANumber,
                                                                          const QList<TOptionSbSO*>* AList,
                                                                          bool AIncludeReserves) {
  if (!AList) return std::nullopt;
  return IncludedStudents([&](const TStudentSO* s) {
    // The count must run to the end, as stopping at ANumber would let students with more
    // nominations pass.
    return CountNominated(s, *AList, AIncludeReserves, [](quint16) { return false; }) == ANumber;
  });
}

QList<TStudentSO*> ListStudentsAssignedPrefNo(int APrefNo, bool AIncludeReserves) {
  return ByPrefNo(APrefNo, AIncludeReserves, true);
}

QList<TStudentSO*> ListStudentsNotAssignedPrefNo(int APrefNo, bool AIncludeReserves) {
  return ByPrefNo(APrefNo, AIncludeReserves, false);
}

QList<TStudentSO*> ListStudentsAssignedOptionSb(const TOptionSbSO* AOptionSb) {
  return IncludedStudents([&](const TStudentSO* s) { return s->IfOptionSbAssigned(AOptionSb); });
}

QList<TStudentSO*> ListStudentsNotAssignedOptionSb(const TOptionSbSO* AOptionSb, bool AIncludeReserves) {
  return IncludedStudents([&](const TStudentSO* s) {
    // A student who never nominated the option is left out, so this is not the complement of
    // ListStudentsAssignedOptionSb.
    return s->IfOptionSbNominated(AOptionSb, AIncludeReserves) && !s->IfOptionSbAssigned(AOptionSb);
  });
}

QList<TStudentSO*> ListStudentsNotAssignedOptionInLine(const TLineSO* ALine) {
  return IncludedStudents([&](const TStudentSO* s) {
    const auto& prefs = s->ListPreferencesSO();
    // Without this test a student with no preferences would fall through the loop and be listed.
    if (prefs.Count() == 0) return false;
    for (int i = 0; i < prefs.Count(); ++i) {
      const TClassSO* c = s->ClassAssignedFromOptionSb(prefs.Items(i)->fOptionSb);
      // A null line excludes no one, so then every included student with preferences is returned.
      if (c && ALine && c->GetLine() == ALine) return false;
    }
    return true;
  });
}

QList<TStudentSO*> ListStudentsInFirstListOnly(const QList<TStudentSO*>& AList1, const QList<TStudentSO*>& AList2) {
  QList<TStudentSO*> list;
  if (AList2.size() >= AList1.size()) return list;
  for (TStudentSO* s : AList1)
    if (!AList2.contains(s)) list << s;
  return list;
}

QList<TStudentSO*> SameStudentsInTwoLists(const QList<TStudentSO*>& AList1, const QList<TStudentSO*>* AList2) {
  // A null second list means no restriction, while an empty one leaves nothing. The result keeps
  // the order of AList1.
  if (!AList2) return AList1;
  QList<TStudentSO*> list;
  for (TStudentSO* s : AList1)
    if (AList2->contains(s)) list << s;
  return list;
}

QList<TStudentSO*> ListStudentsSOFromSL(const QStringList& sl) {
  QList<TStudentSO*> list;
  if (!StudentSOList) return list;
  for (const QString& line : sl) {
    // Blank lines and names without a student are dropped, so the result can be shorter than sl; a
    // name given twice lists the student twice.
    const QString name = Str::Trim(line);
    if (name.isEmpty()) continue;
    if (TStudentSO* s = StudentSOList->ObjectFromNameFull(name)) list << s;
  }
  return list;
}

// ---- look-ups

TClassSO* ClassSOObjectFromOptionSbAndLine(const TOptionSbSO* AOptionSb, TLineSO* ALine) {
  if (!AOptionSb || !ALine) return nullptr;
  // The cached list is sorted by order number, so the lowest-numbered class wins when the option
  // has several on the line.
  for (TClassSO* c : ALine->GetListClasses())
    if (c->OptionSb() == AOptionSb) return c;
  return nullptr;
}

TClassSO* ClassSOObjectFromClassCodeAndRollClass(const QString& AClassCode, const TRollClassTD* ARollClass) {
  const TClassSOList* classes = ClassSO::ClassList();
  if (AClassCode.isEmpty() || !ARollClass || !classes) return nullptr;
  for (TBaseName* item : *classes) {
    auto* c = static_cast<TClassSO*>(item);
    if (c->GetCode() == AClassCode && ObjsEqual(c->GetRollClass(), ARollClass)) return c;
  }
  return nullptr;
}

TClassSO* ClassSOObjectFromColAndRow(int acol, int arow) {
  const TAdvStringGrid* asg = FrameHooks().GetAsg();
  if (!asg || !asg->IsInGrid(acol, arow) || asg->Cells(acol, arow).isEmpty() || !LineSOList || !OptionGrSOList)
    return nullptr;
  // The column's line is found by comparing the text in row 0 with the line's own text, so the
  // heading must be written as NameAndTaggedLine gives it; with equal texts the first line in the
  // list wins.
  TLineSO* line = LineSOList->LineObjFromNameAndTaggedLine(asg->Cells(acol, 0));
  if (!line) return nullptr;
  auto* group = static_cast<TOptionGrSO*>(OptionGrSOList->ObjectFromsgCol0Number(arow));
  return group ? ClassSOObjectFromOptionGrAndLine(group, line) : nullptr;
}

TClassSO* ClassSOObjectFromColAndRowSetNo(int acol, int arow) {
  TClassSO* c = ClassSOObjectFromColAndRow(acol, arow);
  // The current line, group and class numbers are set only when the cell holds a class; an empty
  // cell leaves the earlier selection in place.
  if (c) {
    SetTheNumber(TBaseName::OrderNoOf(c->GetLine()), lnLineSO);
    SetTheNumber(TBaseName::OrderNoOf(c->GetOptionGr()), lnOptionGrSO);
    SetTheNumber(c->GetOrderNo(), lnClassSO);
  }
  return c;
}

TLineSO* LineSOObjectFromCol(int Acol) {
  const TAdvStringGrid* asg = FrameHooks().GetAsg();
  if (!asg || !LineSOList) return nullptr;
  // With 2 fixed columns, column 2 asks for number 1 and column 4 for number 3.
  return static_cast<TLineSO*>(LineSOList->ObjectFromNumberIncluded(Acol - asg->FixedCols() + 1));
}

TSameClassSO* SameClassObjectFromClassSO(const TClassSO* AClass) {
  if (!SameClassSOList || !AClass) return nullptr;
  for (TSameClassSO* g : SameClassSOList->ItemList())
    if (g->_ListClasses.contains(const_cast<TClassSO*>(AClass))) return g;
  return nullptr;
}

TOptionSbSO* OptionSbSOObjectFromOptionRwAndSubgridNo(const TOptionRwSO* AOptionRw, int ASubGridNo) {
  if (!AOptionRw || ASubGridNo < 1 || !OptionSbSOList) return nullptr;
  for (TBaseName* item : *OptionSbSOList) {
    auto* sub = static_cast<TOptionSbSO*>(item);
    if (sub->GetOptionRw() == AOptionRw && sub->GetSubGridNo() == ASubGridNo) return sub;
  }
  return nullptr;
}

TOptionGrSO* OptionGrObjectFromOptnRwSubGridAndNoLessonNo(const TOptionRwSO* AOptionRw, int ASubGridNo, int ALessonNo) {
  if (!AOptionRw || ASubGridNo < 1 || !OptionGrSOList) return nullptr;
  for (TBaseName* item : *OptionGrSOList) {
    auto* group = static_cast<TOptionGrSO*>(item);
    const TOptionSbSO* sub = group->GetOptionSb();
    // A group without a sub-grid option is skipped; of the divided groups only the one with the
    // asked lesson number matches.
    if (sub && sub->GetOptionRw() == AOptionRw && sub->GetSubGridNo() == ASubGridNo && group->GetLessonNo() == ALessonNo)
      return group;
  }
  return nullptr;
}

bool IfLineColLastOfSubgrid(int acol) {
  const TAdvStringGrid* asg = FrameHooks().GetAsg();
  // The last grid column never ends a sub-grid, and neither does any column while there are fewer
  // than two sub-grids.
  if (!asg || acol < asg->FixedCols() || acol >= asg->ColCount() - 1 || !MiscSO || MiscSO->GetNoSubGrids() < 2 ||
      !LineSOList)
    return false;
  const int index = LineSOList->IndexFromNumberIncluded(acol - asg->FixedCols() + 1);
  if (index + 1 >= LineSOList->Count()) return false;
  return LineSOList->Line(index + 1)->GetSubGridNo() > LineSOList->Line(index)->GetSubGridNo();
}

// ---- other lists

QList<TOptionSbSO*> ListOptionSbFromLine(const TLineSO* ALine) {
  QList<TOptionSbSO*> list;
  if (ALine)
    ForEach<TClassSO>(ClassSOList, [&](TClassSO* c) {
      // One entry per class, so an option with two classes on the line appears twice.
      if (c->GetLine() == ALine) list << c->OptionSb();
    });
  return list;
}

QList<TClassSO*> ListClassesFromOptionSbAndLine(const TOptionSbSO* AOptionSb, const TLineSO* ALine) {
  QList<TClassSO*> list;
  if (AOptionSb && ALine)
    ForEach<TClassSO>(ClassSOList, [&](TClassSO* c) {
      // Reads ClassSOList, not the line's cache, so it gives every match and does not depend on
      // the cache being current.
      if (c->GetLine() == ALine && c->OptionSb() == AOptionSb) list << c;
    });
  return list;
}

QList<TClassSO*> ListClassesFromClassNameListFormat(const QString& value, int ANameFormat) {
  QList<TClassSO*> list;
  ForEach<TClassSO>(ClassSOList, [&](TClassSO* c) {
    if (c->NameFormat(ANameFormat) == value) list << c;
  });
  return list;
}

QList<TLineSO*> ListLinesTaggedFromSL(const QStringList& sl, int ANameFormat) {
  QList<TLineSO*> list;
  if (LineSOList)
    for (const QString& name : sl)
      if (auto* line = static_cast<TLineSO*>(LineSOList->ObjectFromNameFormat(name, ANameFormat))) list << line;
  return list;
}

std::optional<QList<TStudentSO*>> ListStudentsGenderBalance() {
  const TAdvStringGrid* asg = FrameHooks().GetAsg();
  // Without a grid that has more than one row there is no cell to describe; that gives nullopt,
  // while a missing student list gives an empty result.
  if (!asg || asg->RowCount() <= 1) return std::nullopt;
  static constexpr TSetType kRows[] = {stRollClass, stRollClass, stYearLevel, stYearLevel};
  static constexpr TSetType kCols[] = {stHouse, stHomeGroup, stHouse, stHomeGroup};
  // The index picks one entry from each of the two tables above: 0 is roll class by house, 3 year
  // level by home group. A value outside 0 to 3 is clamped, so -1 acts as 0.
  const int choice = std::clamp(FrameHooks().HeaderRadioGroupIndex(), 0, 3);
  const TSetType rowType = kRows[choice], colType = kCols[choice];
  const int col = asg->Col(), row = asg->Row();
  const auto setName = [](TSetType type, int index) {
    const TStudentSetList* sets = SetList(type);
    return sets && index >= 0 && index < sets->Count() ? sets->Items(index)->GetName() : QString();
  };
  // Data rows start at 2, and each column set takes four grid columns from column 1 on. Columns 1
  // to 4 give set 0, and column 6 gives (6 + 3) / 4 - 1 = 1.
  const QString rowName = setName(rowType, row - 2), colName = setName(colType, (col + 3) / 4 - 1);
  const bool totalsRow = row == asg->RowCount() - 1, withoutRow = row == asg->RowCount() - 2;
  const bool allColumns = col >= asg->ColCount() - 4;
  const auto genderPasses = [col](const QString& gender) {
    // The place within the four columns selects the gender: 6 % 4 = 2 keeps M, and 8 % 4 = 0, the
    // fourth column, keeps all.
    switch (col % 4) {
      case 1: return gender == "F";
      case 2: return gender == "M";
      case 3: return gender != "M" && gender != "F";
      default: return true;
    }
  };
  QList<TStudentSO*> students;
  if (!StudentSOList) return students;
  for (int i = 0; i < StudentSOList->Count(); ++i) {
    TStudentSO* student = StudentSOList->Student(i);
    if (!student->GetIncluded() || !genderPasses(student->GetGender())) continue;
    const QString studentRow = TStudentSet::NameOf(student->SetFromSetType(rowType));
    const QString studentCol = TStudentSet::NameOf(student->SetFromSetType(colType));
    // The totals row is tested first and puts no condition on the row set; its last four columns
    // therefore list every student that passed the gender test. The last four columns of another
    // row drop the column condition. In the remaining columns the second last row takes students
    // with an empty row set.
    const bool passes = totalsRow    ? allColumns || studentCol == colName
                        : allColumns ? studentRow == rowName
                        : withoutRow ? studentRow.isEmpty() && studentCol == colName
                                     : studentRow == rowName && studentCol == colName;
    if (passes) students << student;
  }
  return students;
}

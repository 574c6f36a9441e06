/*
 * Switches classes on and off for one student, checks whether the student may be left, and finds
 * the next student to look at. The edits test their refusals before they touch the student, then
 * flag the project as changed through one shared helper. The leaving check reads the preferences,
 * stops at the first hard refusal, and only then puts questions that the user may overlook. The
 * jumps share one circular walk over StudentSOList, each passing its own test to it. Null students
 * and classes are turned away at the entry points, and the walk also accepts a null starting
 * student.
 */
#include "options/engines/assign_to_student_so.h"

#include <QChar>
#include <QList>

#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/grid_checks_so.h"
#include "options/model/line_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

namespace {

const QChar CR(13);

void MarkChanged() {
  if (Project) Project->SetDataHasChanged(true);
}

// Lists the held classes in preference order, skipping preferences without a class, so the pair
// checks in FinishInteractiveAssign can use the entries without a null test.
QList<TClassSO*> Held(const TStudentSO* AStudent) {
  QList<TClassSO*> held;
  for (const TPreferenceSO* p : AStudent->ListPreferencesSO())
    if (p->GetClassSO()) held << p->GetClassSO();
  return held;
}

// Walks the student list from the one after (or before) AStudent, wrapping, until AStudent again.
TStudentSO* Search(TStudentSO* AStudent, bool AForwards, const std::function<bool(TStudentSO*)>& AFound) {
  if (!StudentSOList || StudentSOList->IsEmpty()) return nullptr;
  const int count = StudentSOList->Count();
  // A null student, or one not in the list, gives -1, and the walk then starts at the first
  // student going forwards or at the last going backwards.
  const int start = AStudent ? StudentSOList->IndexOf(AStudent) : -1;
  for (int step = 1; step <= count; ++step) {
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 3 students, start 0 and one step back, -1 becomes 2, the last student.
    const int index = start < 0 ? (AForwards ? step - 1 : count - step)
                                : ((start + (AForwards ? step : -step)) % count + count) % count;
    TStudentSO* s = StudentSOList->Student(index);
    if (s == AStudent) break;  // round to the current student again
    if (AFound(s)) return s;
  }
  return nullptr;
}

QString ConstraintQuestion(const TStudentSO* AStudent, const TOC* AGroup, int AKind, int ANominated, int AAssigned) {
  static const char* const kItem[] = {"(More)", "(Less)", "(Equal)"};
  static const char* const kLimit[] = {"more than ", "less than ", "equal to "};
  return AStudent->NameFormatFull() + " has nominated " + QString::number(ANominated) +
         " of the Restricted Options " + kItem[AKind] + " item number " + AGroup->GetName() + " and has " +
         QString::number(AAssigned) + " of them assigned." + CR + "The limit is meant to be " + kLimit[AKind] +
         QString::number(AGroup->GetConstraint()) + ". Do you want to overlook this?" + CR;
}

}  // namespace

TAssignResult AssignClassOnOff(TStudentSO* AStudent, TClassSO* AClass, const TOptionSbSO* AOption) {
  if (!AStudent || !AClass || AStudent->IfClassSONotToBeAssigned(AClass)) return TAssignResult::None;
  // A held class is switched off before the option is looked up, because the lookup below would
  // otherwise find the class's own line and refuse the removal.
  if (AStudent->IfClassSOAssigned(AClass)) {
    AStudent->DeleteClassSO(AClass);
    MarkChanged();
    return TAssignResult::Removed;
  }
  if (const TLineSO* line = AOption ? AStudent->LineAssignedFromOptionSb(AOption) : nullptr) {
    ShowInfo("This option is assigned on Line " + line->NameListFormat() + ".");
    return TAssignResult::None;
  }
  if (AClass->GetClassSizeActual() >= AClass->GetClassSizeMax()) {
    const QString lineName = AClass->GetLine() ? AClass->GetLine()->GetName() : QString();
    if (!ShowQuestion("Can the class " + AClass->GetCode() + " in line " + lineName + " have its limit (of " +
                      QString::number(AClass->GetClassSizeMax()) + ") raised by 1?"))
      return TAssignResult::None;
    // The raise comes before the assignment and is flagged on its own. A maximum of 20 becomes 21,
    // and another full turn would ask again.
    AClass->SetClassSizeMax(AClass->GetClassSizeMax() + 1);
    MarkChanged();
  }
  bool nominated = false;
  // The option is nominated before the class is assigned, as the last preference: with 2
  // preferences it goes in at number 3. The flag only selects the result reported to the caller.
  if (!AStudent->IfOptionSbNominated(AClass->OptionSb(), true)) {
    AStudent->InsertPref(AClass->OptionSb(), AStudent->ListPreferencesSO().Count() + 1);
    nominated = true;
  }
  AStudent->AssignClass(AClass);
  MarkChanged();
  return nominated ? TAssignResult::AssignedAndNominated : TAssignResult::Assigned;
}

bool NotAssignClassOnOff(TStudentSO* AStudent, TClassSO* AClass) {
  // A held class is refused here and a listed class is refused by AssignClassOnOff, so these two
  // functions keep a class from being both held and on the list.
  if (!AStudent || !AClass || AStudent->IfClassSOAssigned(AClass)) return false;
  TRefList<TClassSO>& restricted = AStudent->ListClassesNotToBeAssigned();
  if (restricted.Contains(AClass))
    restricted.Remove(AClass);
  else
    restricted.Add(AClass);
  MarkChanged();
  return true;
}

bool RemovePreferenceNomination(TStudentSO* AStudent, int APrefNo) {
  // Preference numbers count from 1 while Items counts from 0, so number 1 reads item 0 and the
  // range must be checked before the subtraction.
  if (!AStudent || APrefNo < 1 || APrefNo > AStudent->ListPreferencesSO().Count()) return false;
  if (AStudent->ListPreferencesSO().Items(APrefNo - 1)->GetClassSO()) return false;
  AStudent->DeletePrefNo(APrefNo);
  MarkChanged();
  return true;
}

bool FinishInteractiveAssign(TStudentSO* AStudent) {
  if (GlobalActivePrint || !AStudent || !LineSOList || LineSOList->IsEmpty()) return true;
  const QList<TClassSO*> held = Held(AStudent);
  // Compares each pair once. The null test on the line matters, as two classes without a line
  // would otherwise compare equal and be refused.
  for (int a = 0; a < held.size(); ++a)
    for (int b = a + 1; b < held.size(); ++b)
      if (held[a]->GetLine() && held[a]->GetLine() == held[b]->GetLine()) {
        ShowInfo("You can have only one option assigned in each line. Check line " +
                 held[a]->GetLine()->NameListFormat() + ".");
        return false;
      }
  for (int a = 0; a < held.size(); ++a)
    for (int b = a + 1; b < held.size(); ++b)
      if (held[a]->GetOptionGr() && held[a]->GetOptionGr() == held[b]->GetOptionGr()) {
        ShowInfo("Each option can only be assigned in one line. Check option " +
                 held[a]->GetOptionGr()->NameListFormat() + ".");
        return false;
      }
  if (IfStudentHasTaggedClassesFromDifferentLevels(AStudent)) {
    ShowInfo(AStudent->NameFormatFull() + " has tagged Classes assigned from different levels.");
    return false;
  }
  // Kinds 0, 1 and 2 read lists 3, 4 and 5 and also index the wording in ConstraintQuestion. The
  // first broken group of a kind asks and then ends that kind, so there is at most one question
  // per kind.
  for (int kind = 0; kind < 3; ++kind) {
    const TOCList* groups = OCListObjectFromNumber(3 + kind);
    for (int g = 0; groups && g < groups->Count(); ++g) {
      const TOC* group = groups->Group(g);
      int nominated = 0, assigned = 0;
      for (const TPreferenceSO* p : AStudent->ListPreferencesSO()) {
        if (!p->fOptionSb || !group->ListOptionSbs().Contains(p->fOptionSb)) continue;
        ++nominated;
        if (p->GetClassSO()) ++assigned;
      }
      const int limit = group->GetConstraint();
      // The nominated count keeps out limits the student could not reach. For "more than 1", 2
      // nominated and 1 assigned asks, but 1 nominated does not; for "equal to 2", 1 nominated
      // does not ask either.
      const bool broken = kind == 0   ? assigned <= limit && nominated > limit
                          : kind == 1 ? assigned >= limit
                                      : assigned != limit && nominated >= limit;
      if (!broken) continue;
      if (!ShowQuestion(ConstraintQuestion(AStudent, group, kind, nominated, assigned))) return false;
      break;
    }
  }
  if (AStudent->GetGender() != QLatin1String("N"))
    for (const TPreferenceSO* p : AStudent->ListPreferencesSO()) {
      const TClassSO* c = p->GetClassSO();
      const TOptionRwSO* row = c ? c->OptionRw() : nullptr;
      if (!row || row->StudentGenderCompatible(AStudent->GetGender())) continue;
      if (!ShowQuestion(AStudent->NameFormatFull() + " has had an option assigned " +
                        (c->GetOptionGr() ? c->GetOptionGr()->NameListFormat() : QString()) +
                        " which is gender exclusive." + CR + "Do you want to overlook this?" + CR))
        return false;
      break;
    }
  QString partial;
  for (int k = 0; SameClassSOList && k < SameClassSOList->Count(); ++k) {
    const QList<TClassSO*>& classes = SameClassSOList->Items(k)->_ListClasses;
    int holding = 0;
    // Only a share strictly between none and all counts as partial: 1 of 2 asks, 0 or 2 of 2 does
    // not. A later partial group replaces the text, so one question covers the last one.
    for (const TClassSO* c : classes) holding += AStudent->IfClassSOAssigned(c) ? 1 : 0;
    if (holding > 0 && holding < classes.size())
      partial = "This student " + AStudent->GetName() + " has some of the \"Same\" No " + QString::number(k + 1) +
                " classes from the grid, but not all of them." + CR + "Is this OK?";
  }
  return partial.isEmpty() || ShowQuestion(partial);
}

TStudentSO* StudentWithClass(TStudentSO* AStudent, const TClassSO* AClass, bool AForwards) {
  if (!AClass) return nullptr;
  return Search(AStudent, AForwards, [AClass](TStudentSO* s) { return s->IfClassSOAssigned(AClass); });
}

// False for a null student and for one with too few preferences, so a short preference list does
// not count as a missing class.
bool MissesPreference(const TStudentSO* AStudent, int APrefNo) {
  return AStudent && APrefNo >= 1 && AStudent->ListPreferencesSO().Count() >= APrefNo &&
         !AStudent->ListPreferencesSO().Items(APrefNo - 1)->GetClassSO();
}

bool MissesOption(const TStudentSO* AStudent, const TOptionSbSO* AOption) {
  return AStudent && AOption && AStudent->IfOptionSbNominated(AOption, true) && !AStudent->IfOptionSbAssigned(AOption);
}

// The filter runs before the preference test and must hold a callable, since calling an empty
// std::function throws.
TStudentSO* StudentMissingPreference(TStudentSO* AStudent, int APrefNo, const TStudentFilter& AQualifies) {
  return Search(AStudent, true, [&](TStudentSO* s) { return AQualifies(s) && MissesPreference(s, APrefNo); });
}

TStudentSO* StudentMissingOption(TStudentSO* AStudent, const TOptionSbSO* AOption, const TStudentFilter& AQualifies) {
  return Search(AStudent, true, [&](TStudentSO* s) { return AQualifies(s) && MissesOption(s, AOption); });
}

/*
 * Answers which classes a student has at a period from tables built once, so that walks over many
 * students and periods avoid a search at each pair. The constructor walks the allocated groups and
 * records, for each class and for each class name with its roll class, the places where it is
 * taught. SetStudent then turns one student's classes into finds by period, and ClassAt and
 * ClassesAt read those finds. The tables hold plain pointers and the allocations as they were, so
 * a new object is needed once groups, classes or class names change.
 */
#include "timetable/model/student_period_classes_td.h"

#include <QSet>
#include <QVarLengthArray>
#include <algorithm>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/student_td.h"

namespace {

const TRollClassTD* RollClassOfClass(const TClassTD* AClass) {
  return AClass && AClass->fClassGroup ? AClass->fClassGroup->fRollClass : nullptr;
}

}  // namespace

TStudentPeriodClasses::TStudentPeriodClasses() {
  const TGroupTDList* groups = GroupList();
  if (!groups) return;
  QHash<const TClassTD*, QSet<int>> periodsOfClass;  // a group allocated twice at one period counts once
  for (TGroupTD* group : groups->Records()) {
    const QList<TClassTD*> classes = group->GetListClasses();
    for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
      const TPeriodTD* period = group->_ListPeriodsAllocated.Items(i)->GetPeriod();
      auto number = fPeriodNumbers.constFind(period);
      if (number == fPeriodNumbers.constEnd()) {
        // Periods are numbered from 0 in the order they are first met, and the number is the index
        // into both fPeriods and fStudentAt.
        number = fPeriodNumbers.insert(period, int(fPeriods.size()));
        fPeriods.append(TAtPeriod());
      }
      TAtPeriod& at = fPeriods[*number];
      for (TClassTD* c : classes) {
        QSet<int>& seen = periodsOfClass[c];
        // The check goes by class and period, so a class reached through two groups also keeps
        // just its first place.
        if (seen.contains(*number)) continue;
        seen.insert(*number);
        TClassNameTD* name = c->ClassNameFromPeriod(period);
        const TSlot slot{*number, int(at.classes.size())};
        at.classes.append({c, name});
        fSlotsOfClass[c].append(slot);
        // A missing or blank name must not become a key, or unrelated classes without a name would
        // match each other.
        if (name && name != ClssNmBlank) fSlotsOfName[{name, RollClassOfClass(c)}].append(slot);
      }
    }
  }
  fStudentAt.resize(fPeriods.size());
}

void TStudentPeriodClasses::SetStudent(TStudentTD* AStudent) {
  // Clears just the periods the previous student filled, so a change of student costs what that
  // student had and not the whole timetable.
  for (int number : fTouched) {
    fStudentAt[number].own.clear();
    fStudentAt[number].matched.clear();
  }
  fTouched.clear();
  fStudent = AStudent;
  if (!AStudent) return;
  const auto touch = [this](int ANumber) -> TStudentAt& {
    TStudentAt& at = fStudentAt[ANumber];
    // Both lists empty means the period is met for the first time. The caller appends straight
    // away, which keeps a period from being listed twice.
    if (at.own.isEmpty() && at.matched.isEmpty()) fTouched.append(ANumber);
    return at;
  };
  QList<TNameKey> names;  // (class name, roll class) of the student's classes, each once
  for (TClassTD* c : AStudent->GetListClasses()) {
    const TNameKey key{c->fClassName, RollClassOfClass(c)};
    if (!names.contains(key)) names.append(key);
    // A class counts as own only where it runs under its usual name; at a period where it has
    // another name it can still be found through the name keys below.
    for (const TSlot& slot : fSlotsOfClass.value(c))
      if (fPeriods.at(slot.period).classes.at(slot.index).second == c->fClassName) touch(slot.period).own.append(c);
  }
  for (const TNameKey& key : names)
    for (const TSlot& slot : fSlotsOfName.value(key)) touch(slot.period).matched.append(slot.index);
}

TClassTD* TStudentPeriodClasses::ClassAt(const TPeriodTD* APeriod) const {
  if (!fStudent || !APeriod) return nullptr;
  const int number = fPeriodNumbers.value(APeriod, -1);
  if (number < 0) return nullptr;
  // First the student's own classes taught at the period under their own class name; then, in the
  // period's order, every class whose class name there the student takes in that class's roll class (the
  // own classes of the first step among them).
  const TStudentAt& at = fStudentAt.at(number);
  if (at.matched.isEmpty()) return PreferredClassOfStudent(fStudent, APeriod, std::span<TClassTD* const>(at.own.data(), at.own.size()));
  QVarLengthArray<TClassTD*, 8> candidates(at.own.cbegin(), at.own.cend());
  QVarLengthArray<int, 8> matched(at.matched.cbegin(), at.matched.cend());
  // The places were gathered name by name, so they may stand as 5, 2. Sorting brings back the
  // group order, on which the choice of the first candidate depends.
  std::sort(matched.begin(), matched.end());
  for (int index : matched) {
    TClassTD* c = fPeriods.at(number).classes.at(index).first;
    if (std::find(candidates.cbegin(), candidates.cend(), c) == candidates.cend()) candidates.append(c);
  }
  return PreferredClassOfStudent(fStudent, APeriod, std::span<TClassTD* const>(candidates.data(), candidates.size()));
}

QList<TClassTD*> TStudentPeriodClasses::ClassesAt(const TPeriodTD* APeriod, bool AIncludeClashes) const {
  QList<TClassTD*> result;
  if (!fStudent || !APeriod) return result;
  const int number = fPeriodNumbers.value(APeriod, -1);
  if (number < 0) return result;
  const TStudentAt& at = fStudentAt.at(number);
  if (!AIncludeClashes && !at.own.isEmpty()) return {at.own.front()};
  for (TClassTD* c : at.own) result.append(c);
  QVarLengthArray<int, 8> matched(at.matched.cbegin(), at.matched.cend());
  std::sort(matched.begin(), matched.end());
  // The places follow the groups' order, each group's classes together; without clashes only the first
  // class of each group counts.
  const TGroupTD* groupDone = nullptr;
  for (int index : matched) {
    TClassTD* c = fPeriods.at(number).classes.at(index).first;
    const TGroupTD* group = c->fClassGroup ? c->fClassGroup->fGroup : nullptr;
    // With places 0 and 1 in one group and 2 in the next, the classes at 0 and 2 remain. Comparing
    // with the last group is enough because a group's places are adjacent.
    if (!AIncludeClashes && group && group == groupDone) continue;
    if (result.contains(c)) continue;
    result.append(c);
    groupDone = group;
  }
  return result;
}

TClassTD* PreferredClassOfStudent(TStudentTD* AStudent, const TPeriodTD* APeriod, const QList<TClassTD*>& ACandidates) {
  return PreferredClassOfStudent(AStudent, APeriod, std::span<TClassTD* const>(ACandidates.constData(), ACandidates.size()));
}

// The lists are tried in the order E, O, S, B. Within one list, the first candidate running under
// its own name wins, otherwise the last candidate that list holds: for X and Y both in E and both
// renamed at the period, the answer is Y. Candidates in none of these lists, core classes for
// instance, leave the first one given. AStudent must not be null when there are two or more.
TClassTD* PreferredClassOfStudent(TStudentTD* AStudent, const TPeriodTD* APeriod, std::span<TClassTD* const> ACandidates) {
  if (ACandidates.empty()) return nullptr;
  if (ACandidates.size() == 1) return ACandidates.front();
  for (const TRefList<TClassTD>* list :
       {&AStudent->_ListClassesE, &AStudent->_ListClassesO, &AStudent->_ListClassesS, &AStudent->_ListClassesB}) {
    TClassTD* last = nullptr;
    for (TClassTD* c : ACandidates) {
      if (!list->Contains(c)) continue;
      if (c->ClassNameFromPeriod(APeriod) == c->fClassName) return c;
      last = c;
    }
    if (last) return last;
  }
  return ACandidates.front();
}

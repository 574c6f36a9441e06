#include "timetable/model/student_period_classes_td.h"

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
  for (TGroupTD* group : groups->Records()) {
    const QList<TClassTD*> classes = group->GetListClasses();
    for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
      const TPeriodTD* period = group->_ListPeriodsAllocated.Items(i)->GetPeriod();
      TAtPeriod& at = fPeriods[period];
      for (TClassTD* c : classes) {
        if (at.indexOf.contains(c)) continue;  // a group allocated twice at one period
        TClassNameTD* name = c->ClassNameFromPeriod(period);
        const int index = int(at.classes.size());
        at.classes.append({c, name});
        at.indexOf.insert(c, index);
        if (name && name != ClssNmBlank) at.byName.insert({name, RollClassOfClass(c)}, index);
      }
    }
  }
}

void TStudentPeriodClasses::SetStudent(TStudentTD* AStudent) {
  fStudent = AStudent;
  fNames.clear();
  if (!AStudent) return;
  for (const TClassTD* c : AStudent->GetListClasses()) {
    const TNameKey key{c->fClassName, RollClassOfClass(c)};
    if (!fNames.contains(key)) fNames.append(key);
  }
}

TClassTD* TStudentPeriodClasses::ClassAt(const TPeriodTD* APeriod) const {
  if (!fStudent || !APeriod) return nullptr;
  const auto at = fPeriods.constFind(APeriod);
  if (at == fPeriods.constEnd()) return nullptr;
  // First the student's own classes taught at the period under their own class name; then, in the
  // period's order, every class whose class name there the student takes in that class's roll class (the
  // own classes of the first step among them).
  QList<TClassTD*> candidates;
  for (TClassTD* c : fStudent->GetListClasses()) {
    const int index = at->indexOf.value(c, -1);
    if (index >= 0 && at->classes.at(index).second == c->fClassName) candidates.append(c);
  }
  QList<int> matches;
  for (const TNameKey& key : fNames)
    for (auto it = at->byName.constFind(key); it != at->byName.constEnd() && it.key() == key; ++it) matches << *it;
  std::sort(matches.begin(), matches.end());
  for (int index : matches) {
    TClassTD* c = at->classes.at(index).first;
    if (!candidates.contains(c)) candidates.append(c);
  }
  return PreferredClassOfStudent(fStudent, APeriod, candidates);
}

TClassTD* PreferredClassOfStudent(TStudentTD* AStudent, const TPeriodTD* APeriod, const QList<TClassTD*>& ACandidates) {
  if (ACandidates.size() <= 1) return ACandidates.value(0);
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
  return ACandidates.first();
}

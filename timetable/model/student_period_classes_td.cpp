#include "timetable/model/student_period_classes_td.h"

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
        if (at.nameOf.contains(c)) continue;  // a group allocated twice at one period
        TClassNameTD* name = c->ClassNameFromPeriod(period);
        at.classes.append({c, name});
        at.nameOf.insert(c, name);
      }
    }
  }
}

void TStudentPeriodClasses::SetStudent(TStudentTD* AStudent) {
  fStudent = AStudent;
  fOwn.clear();
  fNames.clear();
  if (!AStudent) return;
  for (const TClassTD* c : AStudent->GetListClasses()) {
    fOwn.insert(c);
    fNames.insert({c->fClassName, RollClassOfClass(c)});
  }
}

TClassTD* TStudentPeriodClasses::ClassAt(const TPeriodTD* APeriod) const {
  if (!fStudent || !APeriod) return nullptr;
  const auto at = fPeriods.constFind(APeriod);
  if (at == fPeriods.constEnd()) return nullptr;
  QList<TClassTD*> candidates;
  for (TClassTD* c : fStudent->GetListClasses()) {
    const auto name = at->nameOf.constFind(c);
    if (name != at->nameOf.constEnd() && *name == c->fClassName) candidates.append(c);
  }
  for (const auto& [c, name] : at->classes) {
    if (!name || name == ClssNmBlank || candidates.contains(c)) continue;
    if ((name == c->fClassName && fOwn.contains(c)) || fNames.contains({name, RollClassOfClass(c)}))
      candidates.append(c);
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

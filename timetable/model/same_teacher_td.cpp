/*
 * Keeps sets of classes that share a teacher, each with a teacher list held beside its class list.
 * Classes enter a set by their codes or by guid, under a set number that starts at 1. The teacher
 * list is derived data: adding by guid leaves it alone, so TeacherListUpdate has to run afterwards
 * for the set to show the teachers of its classes.
 */
#include "timetable/model/same_teacher_td.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "core/the_number.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

TSameTeacherTDList* SameTeacherTDList = nullptr;

TSameTeacherTD::TSameTeacherTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo,
                               TFacultyTD* AFaculty)
    : TBaseName(AName, ACode, AGuid, AOrderNo), fFaculty(AFaculty) {
  if (ProjectModule() != TD) return;
  // The global list is looked up when a change happens, not captured here, so a set built before
  // the list is assigned still reports its later changes.
  auto mark = [](auto*, TListNotification) {
    if (SameTeacherTDList) SameTeacherTDList->SetChanged(true);
  };
  _ListTeachers.OnChange = mark;
  _ListClasses.OnChange = mark;
}

void TSameTeacherTD::TeacherListUpdate() {
  _ListTeachers.Clear();
  _ListTeachers.Raw().reserve(_ListClasses.Count());  // room for them at once
  // Classes taught by T2, nobody, T1 and T2 give T2, null, T1. The sort counts null as 0, so with
  // order numbers 1 and 2 the result is null, T1, T2.
  for (const TClassTD* c : _ListClasses)
    if (!_ListTeachers.Contains(c->fTeacher)) _ListTeachers.Add(c->fTeacher);
  SortTeacherListOnOrderNo(_ListTeachers.Raw());
}

QStringList TSameTeacherTD::RollClassClassNameList() const {
  QStringList result;
  for (const TClassTD* c : _ListClasses) {
    const QString text = TBaseName::CodeOf(c->fClassGroup ? c->fClassGroup->fRollClass : nullptr) + " " +
                         TClassNameTD::NameListFormatOf(c->fClassName);
    // Texts that differ only in case count as one, and the spelling met first is kept.
    if (!result.contains(text, Qt::CaseInsensitive)) result.append(text);
  }
  return result;
}

void TSameTeacherTDList::AddClassByCodes(int ANumber, const QString& ARollClassCode, const QString& AClassCode,
                                         const QString& AFacultyName, const QString& ATeacherCode) {
  if (ANumber < 1 || ANumber > Count()) return;
  TFacultyTD* faculty = FacultyTDList ? FacultyTDList->ItemFromCode(AFacultyName) : nullptr;
  TClassTD* c = ClassObjFromRollClassCodeClassNameCodeAndFaculty(ARollClassCode, AClassCode, faculty);
  // The lookup that includes the faculty goes first; this one, by roll class and class code alone,
  // runs only when that finds nothing.
  if (!c && RollClassTDList) c = ClassObjFromRollClassAndClassCode(RollClassTDList->ItemFromCode(ARollClassCode), AClassCode);
  TTeacherTD* teacher = ATeacherCode.isEmpty() || !TeacherTDList ? nullptr : TeacherTDList->ItemFromCode(ATeacherCode);
  if (!c) return;
  TSameTeacherTD* set = Item(ANumber - 1);
  if (!set->_ListClasses.Contains(c)) set->_ListClasses.Add(c);
  // The teacher comes from the code passed in, not from the class, so TeacherListUpdate may later
  // replace it.
  if (teacher && !set->_ListTeachers.Contains(teacher)) set->_ListTeachers.Add(teacher);
}

void TSameTeacherTDList::AddClassByID(int ANumber, const QString& ClassKey) {
  if (ANumber < 1 || ANumber > Count()) return;
  if (TClassTD* c = ClassObjFromClassGuid(ClassKey)) Item(ANumber - 1)->_ListClasses.Add(c);
}

void TSameTeacherTDList::TeacherListUpdate() {
  for (TSameTeacherTD* set : Records()) set->TeacherListUpdate();
}

// Reorders the teachers already listed, without rebuilding them from the classes.
void TSameTeacherTDList::SortTeachers() {
  for (TSameTeacherTD* set : Records()) SortTeacherListOnOrderNo(set->_ListTeachers.Raw());
}

TSameTeacherTD* TheSameTeacherTDObj() { return static_cast<TSameTeacherTD*>(TheNumberList ? TheNumberList->GetTheObject(lnSameTeacherTD) : nullptr); }

/*
 * Answers student questions from hashed lists instead of searching all preferences each time. The
 * nomination index is filled in one pass over the students when its reset flag is set, and queries
 * filter and sort copies of its lists. The class index scans the students once per class and then
 * relies on AddStudent, DeleteStudent and the other edits being called with each change. Whether a
 * student is included is read at query time, so changing it needs no rebuild.
 */
#include "options/model/indices_so.h"

#include <algorithm>
#include <memory>

#include "options/model/class_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

TOptionSbStudentsSO* OptionSbStudentListSO = nullptr;
TClassStudentsSO* ClassStudentListSO = nullptr;

void SortStudentList(QList<TStudentSO*>& AList) {
  std::stable_sort(AList.begin(), AList.end(),
                   [](const TStudentSO* a, const TStudentSO* b) { return a->GetOrderNo() < b->GetOrderNo(); });
}

// Rebuilds both dictionaries when the reset flag is set and otherwise returns at once. Entries are
// made per preference, so a student who names an option twice is listed and counted twice.
void TOptionSbStudentsSO::CreateList() {
  if (!fReset) return;
  fReset = false;
  _DictRES.clear();
  _DictEXC.clear();
  // Every option gets empty lists first, so one that nobody nominates is still known, and
  // preferences for options outside the list can be recognised and skipped.
  if (OptionSbSOList)
    for (const TBaseName* item : *OptionSbSOList) {
      const auto* sub = static_cast<const TOptionSbSO*>(item);
      _DictRES.insert(sub, {});
      _DictEXC.insert(sub, {});
    }
  if (!StudentSOList) return;
  for (TBaseName* item : *StudentSOList) {
    auto* student = static_cast<TStudentSO*>(item);
    const int n = student->NoOptionsToBeAssigned();
    // Counts only preferences with a known option. With n = 2 and the preferences A, empty, B, C,
    // A and B take 0 and 1 and are ordinary, while C takes 2 and is a reserve.
    int k = 0;
    for (const TPreferenceSO* p : student->ListPreferencesSO()) {
      auto ordinary = _DictEXC.find(p->fOptionSb);
      if (ordinary == _DictEXC.end()) continue;  // empty, or no longer an option
      if (k < n)
        ordinary->append(student);
      else
        _DictRES[p->fOptionSb].append(student);
      ++k;
    }
  }
}

// An option missing from the dictionaries forces one rebuild, which picks up options added without
// a reset. True means only that the option is not null: one outside the option list still has no
// entry and reads as empty.
bool TOptionSbStudentsSO::CheckOption(const TOptionSbSO* AOptionSbSO) {
  if (!AOptionSbSO) return false;
  CreateList();
  if (!_DictEXC.contains(AOptionSbSO) || !_DictRES.contains(AOptionSbSO)) {
    fReset = true;
    CreateList();
  }
  return true;
}

bool TOptionSbStudentsSO::Known(const TOptionSbSO* AOptionSbSO) {
  // Testing the list first keeps an unlisted option from forcing a full rebuild at every query.
  if (!AOptionSbSO || !OptionSbSOList || OptionSbSOList->IndexOf(AOptionSbSO) < 0) return false;
  return CheckOption(AOptionSbSO);
}

QList<TStudentSO*>* TOptionSbStudentsSO::StudentList(const TOptionSbSO* AOptionSbSO, bool AIncludeReserves,
                                                      bool AllStudents) {
  if (!Known(AOptionSbSO)) return nullptr;
  auto* list = new QList<TStudentSO*>;
  const auto keep = [&](const QList<TStudentSO*>& from) {
    for (TStudentSO* s : from)
      if (AllStudents || s->GetIncluded()) list->append(s);
  };
  keep(_DictEXC.value(AOptionSbSO));
  if (AIncludeReserves) keep(_DictRES.value(AOptionSbSO));
  // Reserves were appended after the ordinary nominators, so sorting is what merges both into one
  // order.
  SortStudentList(*list);
  return list;
}

// Counts without building a list, applying the same filters as StudentList, so the two must be
// changed together. A null or unlisted option counts 0.
int TOptionSbStudentsSO::NoNominations(const TOptionSbSO* AOptionSbSO, bool AIncludeReserves, bool AllStudents) {
  if (!Known(AOptionSbSO)) return 0;
  const auto count = [&](const QList<TStudentSO*>& from) {
    if (AllStudents) return int(from.size());
    return int(std::count_if(from.begin(), from.end(), [](const TStudentSO* s) { return s->GetIncluded(); }));
  };
  return count(_DictEXC.value(AOptionSbSO)) + (AIncludeReserves ? count(_DictRES.value(AOptionSbSO)) : 0);
}

QList<TStudentSO*>* TOptionSbStudentsSO::StudentListAtPrefNoStudentsIncluded(const TOptionSbSO* AOptionSbSO,
                                                                              int AprefNo, bool AIncludeReserves) {
  if (!Known(AOptionSbSO)) return nullptr;
  auto* list = new QList<TStudentSO*>;
  const auto keep = [&](const QList<TStudentSO*>& from) {
    // The preference number is asked of the student at query time; the index itself does not store
    // it.
    for (TStudentSO* s : from)
      if (s->GetIncluded() && s->PrefNoFromOptionSb(AOptionSbSO) == AprefNo) list->append(s);
  };
  keep(_DictEXC.value(AOptionSbSO));
  if (AIncludeReserves) keep(_DictRES.value(AOptionSbSO));
  SortStudentList(*list);
  return list;
}

int TOptionSbStudentsSO::NoNominationsAtPrefNoStudentsIncluded(const TOptionSbSO* AOptionSbSO, int APrefNo,
                                                               bool AIncludeReserves) {
  // Takes ownership of the returned list so that it is freed after counting; null, for an unknown
  // option, becomes 0.
  std::unique_ptr<QList<TStudentSO*>> list(StudentListAtPrefNoStudentsIncluded(AOptionSbSO, APrefNo, AIncludeReserves));
  return list ? int(list->size()) : 0;
}

// Two options clash when one student is an ordinary nominator of both. Reserves do not count, but
// students who are not included do.
bool TOptionSbStudentsSO::IfStudentClash(const TOptionSbSO* AOptionSbSO1, const TOptionSbSO* AOptionSbSO2) {
  if (!AOptionSbSO1 || !AOptionSbSO2 || !CheckOption(AOptionSbSO1) || !CheckOption(AOptionSbSO2)) return false;
  const QList<TStudentSO*> second = _DictEXC.value(AOptionSbSO2);
  for (TStudentSO* s : _DictEXC.value(AOptionSbSO1))
    if (second.contains(s)) return true;
  return false;
}

// ---- class membership

bool TClassStudentsSO::UpdateList(const TClassSO* AClass) {
  if (!AClass) return false;
  if (_ClassStudentsSODictionary.contains(AClass)) return true;
  QList<TStudentSO*> students;
  if (StudentSOList)
    for (TBaseName* item : *StudentSOList)
      if (static_cast<TStudentSO*>(item)->IfClassSOAssigned(AClass)) students.append(static_cast<TStudentSO*>(item));
  students.squeeze();
  _ClassStudentsSODictionary.insert(AClass, students);
  return true;
}

void TClassStudentsSO::AddStudent(const TClassSO* AClass, TStudentSO* AStudent) {
  if (!AStudent || !UpdateList(AClass)) return;
  QList<TStudentSO*>& entry = _ClassStudentsSODictionary[AClass];
  // If the entry was only just built and the student already holds the class, the scan has added
  // them; the test prevents a second copy.
  if (!entry.contains(AStudent)) entry.append(AStudent);
}

void TClassStudentsSO::DeleteStudent(const TClassSO* AClass, TStudentSO* AStudent) {
  if (!AStudent || !UpdateList(AClass)) return;
  // Works whether the assignment is cleared before or after this call: an entry built just now may
  // still contain the student, and the removal takes them out.
  _ClassStudentsSODictionary[AClass].removeAll(AStudent);
}

void TClassStudentsSO::DeleteStudentAllClasses(TStudentSO* AStudent) {
  if (!AStudent) return;
  // Visits only classes that have an entry, and resets the size only where the student was really
  // removed. The keys are dereferenced here, so DeleteClass must drop an entry before its class is
  // destroyed.
  for (auto it = _ClassStudentsSODictionary.begin(); it != _ClassStudentsSODictionary.end(); ++it)
    if (it->removeAll(AStudent) > 0) const_cast<TClassSO*>(it.key())->SetClassSizeActual(-1);
}

void TClassStudentsSO::DeleteClass(const TClassSO* AClass) { _ClassStudentsSODictionary.remove(AClass); }

// Returns a copy, so a caller may sort or edit it without touching the entry. The order is that of
// the scan, followed by later additions.
QList<TStudentSO*> TClassStudentsSO::StudentList(const TClassSO* AClass) {
  if (!UpdateList(AClass)) return {};
  return _ClassStudentsSODictionary.value(AClass);
}

QList<TStudentSO*> TClassStudentsSO::StudentListIncluded(const TClassSO* AClass) {
  QList<TStudentSO*> included;
  for (TStudentSO* s : StudentList(AClass))
    if (s->GetIncluded()) included.append(s);
  return included;
}

int TClassStudentsSO::NoStudents(const TClassSO* AClass) { return int(StudentList(AClass).size()); }
int TClassStudentsSO::NoStudentsIncluded(const TClassSO* AClass) { return int(StudentListIncluded(AClass).size()); }

// Counts students whether included or not, and only an exact capital M; other spellings fall in
// neither gender count.
int TClassStudentsSO::NoMaleStudents(const TClassSO* AClass) {
  int n = 0;
  for (const TStudentSO* s : StudentList(AClass))
    if (s->GetGender() == "M") ++n;
  return n;
}

int TClassStudentsSO::NoFemaleStudents(const TClassSO* AClass) {
  int n = 0;
  for (const TStudentSO* s : StudentList(AClass))
    if (s->GetGender() == "F") ++n;
  return n;
}

#pragma once
// Two indices over the students of the open options file. The nomination index answers which students
// nominate a sub-grid option (ordinary or reserve); it is rebuilt whole after Reset. The class index
// answers which students hold a class; an entry is built on first use and then kept entry by entry.
#include <QHash>
#include <QList>

class TClassSO;
class TOptionSbSO;
class TStudentSO;

class TOptionSbStudentsSO {
public:
  TOptionSbStudentsSO() = default;
  void SetReset(bool Value) { fReset = Value; }
  static void SetResetOf(TOptionSbStudentsSO* index, bool Value) {
    if (index) index->SetReset(Value);
  }
  void CreateList();
  bool CheckOption(const TOptionSbSO* AOptionSbSO);
  // Null for a missing option or one not in OptionSbSOList; the caller owns the list.
  QList<TStudentSO*>* StudentList(const TOptionSbSO* AOptionSbSO, bool AIncludeReserves, bool AllStudents);
  int NoNominations(const TOptionSbSO* AOptionSbSO, bool AIncludeReserves, bool AllStudents);
  QList<TStudentSO*>* StudentListAtPrefNoStudentsIncluded(const TOptionSbSO* AOptionSbSO, int AprefNo,
                                                          bool AIncludeReserves);
  int NoNominationsAtPrefNoStudentsIncluded(const TOptionSbSO* AOptionSbSO, int APrefNo, bool AIncludeReserves);
  bool IfStudentClash(const TOptionSbSO* AOptionSbSO1, const TOptionSbSO* AOptionSbSO2);

  bool fReset = true;

private:
  bool Known(const TOptionSbSO* AOptionSbSO);

  QHash<const TOptionSbSO*, QList<TStudentSO*>> _DictRES;
  QHash<const TOptionSbSO*, QList<TStudentSO*>> _DictEXC;
};

class TClassStudentsSO {
public:
  bool UpdateList(const TClassSO* AClass);
  void AddStudent(const TClassSO* AClass, TStudentSO* AStudent);
  void DeleteStudent(const TClassSO* AClass, TStudentSO* AStudent);
  void DeleteStudentAllClasses(TStudentSO* AStudent);
  void DeleteClass(const TClassSO* AClass);
  QList<TStudentSO*> StudentList(const TClassSO* AClass);
  QList<TStudentSO*> StudentListIncluded(const TClassSO* AClass);
  int NoStudents(const TClassSO* AClass);
  int NoStudentsIncluded(const TClassSO* AClass);
  int NoMaleStudents(const TClassSO* AClass);
  int NoFemaleStudents(const TClassSO* AClass);
  bool HasEntry(const TClassSO* AClass) const { return _ClassStudentsSODictionary.contains(AClass); }

private:
  QHash<const TClassSO*, QList<TStudentSO*>> _ClassStudentsSODictionary;
};

extern TOptionSbStudentsSO* OptionSbStudentListSO;
extern TClassStudentsSO* ClassStudentListSO;

// By order number; equal numbers keep their order.
void SortStudentList(QList<TStudentSO*>& AList);

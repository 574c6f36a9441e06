#pragma once
// A student's class at each period, as ClassObjFromStudentAndPeriod answers it, for walks over every
// student and period: the classes allocated at each period and their class names there are found once,
// and each student's classes once, instead of at every (student, period) pair.
#include <QHash>
#include <QList>
#include <QVarLengthArray>
#include <span>
#include <utility>

class TClassNameTD;
class TClassTD;
class TPeriodTD;
class TRollClassTD;
class TStudentTD;

class TStudentPeriodClasses {
public:
  TStudentPeriodClasses();  // the current module's groups as they are allocated now
  void SetStudent(TStudentTD* AStudent);
  TStudentTD* Student() const { return fStudent; }
  TClassTD* ClassAt(const TPeriodTD* APeriod) const;
  // The student's classes at the period as ClassListFromStudentAndPeriod lists them.
  QList<TClassTD*> ClassesAt(const TPeriodTD* APeriod, bool AIncludeClashes) const;

private:
  using TNameKey = std::pair<const TClassNameTD*, const TRollClassTD*>;
  struct TSlot {
    int period;  // dense number of the period
    int index;   // the class's place among the period's classes
  };
  struct TAtPeriod {
    QList<std::pair<TClassTD*, TClassNameTD*>> classes;  // in group-list order, with the class name there
  };
  // The current student's finds at one period: own classes there under their own name, and the places of
  // the classes matched by (class name, roll class).
  struct TStudentAt {
    QVarLengthArray<TClassTD*, 4> own;
    QVarLengthArray<int, 4> matched;
  };
  QHash<const TPeriodTD*, int> fPeriodNumbers;
  QList<TAtPeriod> fPeriods;
  QHash<const TClassTD*, QList<TSlot>> fSlotsOfClass;
  QHash<TNameKey, QList<TSlot>> fSlotsOfName;  // by (class name there, roll class); blanks left out
  TStudentTD* fStudent = nullptr;
  QList<TStudentAt> fStudentAt;  // one a period
  QList<int> fTouched;           // the periods of fStudentAt the current student filled
};

// Of the candidates of a student at a period, the one ClassObjFromStudentAndPeriod picks.
TClassTD* PreferredClassOfStudent(TStudentTD* AStudent, const TPeriodTD* APeriod, std::span<TClassTD* const> ACandidates);
TClassTD* PreferredClassOfStudent(TStudentTD* AStudent, const TPeriodTD* APeriod, const QList<TClassTD*>& ACandidates);

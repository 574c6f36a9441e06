#pragma once
// A student's class at each period, as ClassObjFromStudentAndPeriod answers it, for walks over every
// student and period: the classes allocated at each period and their class names there are found once,
// and each student's classes once, instead of at every (student, period) pair.
#include <QHash>
#include <QList>
#include <QSet>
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
  TClassTD* ClassAt(const TPeriodTD* APeriod) const;

private:
  using TNameKey = std::pair<const TClassNameTD*, const TRollClassTD*>;
  struct TAtPeriod {
    QList<std::pair<TClassTD*, TClassNameTD*>> classes;  // in group-list order, with the class name there
    QHash<const TClassTD*, int> indexOf;
    QMultiHash<TNameKey, int> byName;  // the classes by (class name there, roll class); blanks left out
  };
  QHash<const TPeriodTD*, TAtPeriod> fPeriods;
  TStudentTD* fStudent = nullptr;
  QList<TNameKey> fNames;  // (class name, roll class) of the student's classes, each once
};

// Of the candidates of a student at a period, the one ClassObjFromStudentAndPeriod picks.
TClassTD* PreferredClassOfStudent(TStudentTD* AStudent, const TPeriodTD* APeriod, const QList<TClassTD*>& ACandidates);

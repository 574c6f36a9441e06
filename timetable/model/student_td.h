/*
 * Sorts each class a student takes into one of five public lists and merges them on demand into
 * one cached list. AddClass weighs the requested letter against the class's group, band sets and
 * own type letter, and takes the class out of its former list. The list of students runs the same
 * rebuilds over its students and gathers their change flags. Code that edits one of the five lists
 * directly must call DiscardListClasses afterwards, or GetListClasses can go on returning the old
 * merge.
 */
#pragma once
// The timetable's students with the classes they take, kept in five lists by the way the student came
// to take each class: C core, S multi-class group, O options preference, E given individually, B banded.
// The combined list is a cache of the five. The daily module also keeps each student's attendance
// changes of the day.
#include <QDate>
#include <QList>
#include <QStringList>
#include <memory>

#include "core/student_tt.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class QComboBox;
class QListWidget;
class TBandSetTD;
class TClassNameTD;
class TClassTD;
class TPeriodTD;
class TRollClassTD;

// The pointers are not owned, so the classes and the period must outlive the record. For a change
// from class X to class Y, NewClassAttendanceChange(X) gives Y and IfChangeIntoClass(Y) is true,
// while IfChangeOutOfClass(Y) is false.
class TStudentAttendanceChangeDO {
public:
  TStudentAttendanceChangeDO(const QDate& aDate, TClassTD* aClassNormal, TClassTD* aClassNew, TPeriodTD* aPeriod)
      : fDate(aDate), fClassNormal(aClassNormal), fClassNew(aClassNew), fPeriod(aPeriod) {}
  QDate fDate;
  TClassTD* fClassNormal = nullptr;
  TClassTD* fClassNew = nullptr;
  TPeriodTD* fPeriod = nullptr;
};

class TStudentTD : public TStudentTT {
public:
  TStudentTD(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
             const QString& AMiddleName, const QString& ACode, const QString& ABOSCode, const QString& AGender,
             const QString& ARollClass, const QString& AYearLevel, const QString& AHouse, const QString& AHomeGroup,
             const QString& AWebChoices, const QString& AEmail, const QString& AGuid, const QString& ASpareField1,
             const QString& ASpareField2, const QString& ASpareField3, int AOrderNo);
  TStudentTD(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
             const QString& AMiddleName, const QString& ACode, const QString& ABOSCode, const QString& AGender,
             const TSets& ASets, const QString& AEmail, const QString& AGuid, int AOrderNo);
  ~TStudentTD() override;

  QString NameListFormat() const;
  // E, O, B, S, C in that order, each class once; built when discarded.
  const QList<TClassTD*>& GetListClasses();
  // Frees the merged list, so a reference taken earlier from GetListClasses dangles after this
  // call.
  void DiscardListClasses() { _ListClasses.reset(); }

  // AType is only a request: "B" for a class of a split class group ends in S, and "3" for a block
  // without a band set ends in C. A class whose own letter is O enters only O, E or B; asking for
  // S then leaves the lists and the cache as they were.
  void AddClass(TClassTD* aClass, const QString& AType);
  void DeleteClass(TClassTD* aClass);  // with the classes of the same roll class and class-name code
  void RemoveClass(TClassTD* aClass);
  // Rebuilds C, taking classes of one roll class and class-name code together, once each, with
  // split ones put in S. A class already in E stays there. An options class the student does not
  // take in O holds back its whole set. C is marked changed even if it ends empty.
  void AddCoreClasses();
  void AddSplitClasses();
  // Moves split classes found in B or C to S, without doubling one that S already holds.
  void CheckBandAndSClasses();

  bool IfLessonChanged() const;
  bool IfLessonSEBChanged() const;
  void ResetLessonChanged();
  QString ClassType(const TClassTD* AClass) const;
  QString TypeofClass(const TClassTD* aClass) const;
  // The blank class name gives false even for a class the student takes.
  bool IfClassAssigned(const TClassTD* Aclass, const TClassNameTD* AClassName);
  bool IfClassNameAssignedOType(const TClassNameTD* AClassName) const;
  bool IfClassAssignedFromSLCodes(const QStringList& sl);
  bool IfInBandSet(TBandSetTD* ABandSet) const;
  bool IfInBandSet2(const TBandSetTD* ABandSet, const QList<TClassTD*>& AList) const;
  QList<TClassTD*> ListClassesInBandSet(TBandSetTD* ABandSet) const;
  TRollClassTD* RollClassInBandSet(const TBandSetTD* ABandSet) const;
  // False also clears fIncluded; true leaves it alone.
  void SetFilePresent(bool Value);
  void SetFileName(const QString& Value) { fFileName = Value; }
  QString ExportConfigureNameDetails(const QString& strLabel);
  // A null student gives " ,", so the exported column keeps its place.
  static QString ExportConfigureNameDetailsOf(TStudentTD* AStudent, const QString& strLabel);

  // Attendance changes (daily module); false or null without a change list.
  bool IfChangeIntoClass(const TClassTD* AClass, const TPeriodTD* APeriod) const;
  bool IfChangeIntoAClass(const TPeriodTD* APeriod) const;
  bool IfChangeOutOfClass(const TClassTD* AClass, const TPeriodTD* APeriod) const;
  TClassTD* NewClassAttendanceChange(const TClassTD* AClass, const TPeriodTD* APeriod) const;

  bool fFilePresent = false;
  bool fListClassesSChanged = false;
  bool fListClassesEChanged = false;
  bool fListClassesBChanged = false;
  bool fListClassesCChanged = false;
  bool fListClassesOChanged = false;
  QString fFileName;
  TRefList<TClassTD> _ListClassesC;
  TRefList<TClassTD> _ListClassesS;
  TRefList<TClassTD> _ListClassesO;
  TRefList<TClassTD> _ListClassesE;
  TRefList<TClassTD> _ListClassesB;
  std::unique_ptr<TOwnedList<TStudentAttendanceChangeDO>> _ListAttendanceChanges;

private:
  void SetUpLists();
  bool InAnyList(const TClassTD* aClass) const;
  QString RollClassSetName() const;

  std::unique_ptr<QList<TClassTD*>> _ListClasses;
};

class TStudentTDList : public TNameListOf<TStudentTD> {
public:
  TStudentTD* ObjectFromNameFormat(const QString& value, int ANameFormat) const;
  TStudentTD* ObjectFromNameFull(const QString& value) const;
  TStudentTD* ObjectFromNameFormatFull(const QString& value) const;
  // Returns a 1-based position, or 0 when nobody matches.
  int NumberFromListName(const QString& value, int ANameFormat) const;
  void FillListBoxesWithStudentNames(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const;
  void FillComboboxWithStudentNames(QComboBox* cb, int ANameFormat) const;
  void SetIncludedFromListBox(const QListWidget* lb, int ANameFormat);
  void SetIncludedFromFilePresent();
  void SetIncludedFromNameFull(const QStringList& Strings);
  void SetIncludedFromListOfStudents(const QList<TStudentTD*>* AList);
  static int NoStudentsInPresentFiles(const TStudentTDList* AList);
  static int NoStudentsCodeAutoGenerated(const TStudentTDList* AList);
  void UpdateNames();
  void CheckBandAndSClasses();
  // Must give each student the same lists as AddCoreClasses does for one alone.
  void CoreClasses();
  void SplitClasses();
  void ResetStudentClassChanges();
  void DeleteClassAssigned(TClassTD* AClass);
  bool IfClassOType(const TClassTD* AClass) const;
  bool StudentClassChanges() const;
  bool StudentClassSEBChanges() const;
  // Renumbers those left: when the second of three goes, the third gets order number 2.
  void DeleteStudentFromFileName(const QString& AFileName);
  void ClearESandBClasses();
  void ClearAllClasses();
  void RemoveFromListClassesO(TClassTD* AClass);
};

extern TStudentTDList* StudentTDList;
extern TStudentTDList* StudentDOList;
extern TStudentTDList* StudentQVList;

TStudentTDList* StudentList();
TStudentTD* StudentTDObj(int AOrderNo);  // 1-based in StudentList
TStudentTD* TheStudentTDObj();
void UpdateStudentFullNames();

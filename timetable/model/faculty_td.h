#pragma once
// Faculties (subject departments) with their teachers and per-teacher load limits, and faculty groups.
// A faculty's load limit is the most a teacher may teach in it; a teacher-load record overrides it for
// one teacher with a minimum and a maximum.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"
#include "timetable/model/owned_list.h"

class TFacultyGroupTD;
class TFacultyTD;
class TTeacherTD;

class TTeacherLoad {
public:
  TTeacherLoad(TTeacherTD* ATeacher, int AMinimum, int AMaximum, TFacultyTD* AFaculty)
      : fTeacher(ATeacher), fFaculty(AFaculty), fLoadLimitMax(AMaximum), fLoadLimitMin(AMinimum) {}

  int GetLoad() const;  // cached load the teacher teaches in the faculty
  void SetLoad(int value) { fLoad = value; }
  int GetLoadLimitMax() const { return fLoadLimitMax; }
  int GetLoadLimitMin() const { return fLoadLimitMin; }
  void SetLoadLimitMax(int value);  // lowers the minimum to it when above
  void SetLoadLimitMin(int value);  // raises the maximum to it when below
  QString LoadLimitStr() const;
  static QString LoadLimitStrOf(const TTeacherLoad* ARecord) { return ARecord ? ARecord->LoadLimitStr() : "Nil"; }

  TTeacherTD* fTeacher = nullptr;
  TFacultyTD* fFaculty = nullptr;
  int fLoadLimitMax = 0;
  int fLoadLimitMin = 0;
  mutable int fLoad = -1;
};

// What a teacher teaches in a faculty: class group periods x load, once per class group with a class of
// the teacher tagged with the faculty (or whose class name belongs to it) that does not share its teacher.
int TeacherLoadInFaculty(const TTeacherTD* ATeacher, const TFacultyTD* AFaculty);

class TFacultyTD : public TBaseName {
public:
  TFacultyTD(const QString& AName, int AOrderNo, int ALoadLimit, const QString& AGuid,
             const QString& AFacultyGroupCodeOrName, const QString& ACode);

  TFacultyGroupTD* GetFacultyGroup() const { return fFacultyGroup; }
  void SetFacultyGroup(TFacultyGroupTD* value);
  int GetLoadLimit() const { return fLoadLimit; }
  void SetLoadLimit(int value);  // outside 0-72000000: 0
  QString LoadLimitStr() const;
  bool ContainsTeacher(const TTeacherTD* ATeacher) const;  // the same teacher: two teachers may share a code
  void AddTeacher(TTeacherTD* ATeacher);
  void AddTeacherAndLoadLimits(TTeacherTD* ATeacher, int AMaximum, int AMinimum);
  void DeleteTeacher(TTeacherTD* ATeacher);
  // The teacher's record, none when it has none. Queries use this: a teacher without a record has the
  // faculty's limits.
  TTeacherLoad* FindTeacherLoad(const TTeacherTD* ATeacher) const;
  // The teacher's record, created with limits 0 for a teacher of the faculty without one: for editors.
  TTeacherLoad* TeacherLoad(TTeacherTD* ATeacher);
  int TeacherLoadMax(const TTeacherTD* ATeacher) const;
  int TeacherLoadMin(const TTeacherTD* ATeacher) const;
  void ResetTeacherLoads();
  QString NameListFormat() const;
  static void ResetTeacherLoadsOf(TFacultyTD* AFaculty) {
    if (AFaculty) AFaculty->ResetTeacherLoads();
  }
  static QString ExportConfigureNameDetails(const TFacultyTD* AFaculty, const QString& ALabel);

  TFacultyGroupTD* fFacultyGroup = nullptr;
  int fLoadLimit = 0;
  TRefList<TTeacherTD> _ListTeachers;
  TOwnedList<TTeacherLoad> _ListTeacherLoads;
};

class TFacultyTDList : public TNameListOf<TFacultyTD> {
public:
  QString GetSelectedFacultiesLabel();
  void SortTeachers();
  void UpdateTeacherLoadLimit();
  bool IfTeacherLoadLimitexception() const;
  void SetTeacherIncludedFromFacultyIncluded() const;
  void SetClassNameIncludedFromFacultyIncluded() const;
  void SetIncludedbyClassfacultyTag();

  QString fSelectedFacultiesLabel;
};

class TFacultyGroupTD : public TBaseName {
public:
  TFacultyGroupTD(const QString& AName, int AOrderNo, const QString& AGuid, const QString& ACode);

  void UpDateListFaculties();
  void AddFaculty(TFacultyTD* AFaculty);
  void DeleteFacultyList();
  bool IfTeacherInFacultyGroup(const TTeacherTD* ATeacher) const;
  QString NameListFormat() const;

  TRefList<TFacultyTD> _ListFaculties;
};

class TFacultyGroupTDList : public TNameListOf<TFacultyGroupTD> {
public:
  void UpdateFacultyLists();
  TFacultyGroupTD* ObjectFromFaculty(const TFacultyTD* AFaculty) const;
};

// A faculty-teacher link with a load limit; no routine of the model makes one.
class TFacultyTeacherTD : public TBase {
public:
  TFacultyTeacherTD(const QString& AFacultyName, int ALoadLimit, const QString& AGuid, const QString& ATeacherCode);
  TBaseName* fFaculty = nullptr;
  TBaseName* fTeacher = nullptr;
  int fLoadLimit = 0;
};
using TFacultyTeacherTDList = TOwnedList<TFacultyTeacherTD>;

extern TFacultyTDList* FacultyTDList;
extern TFacultyTDList* FacultyDOList;
extern TFacultyTDList* FacultyQVList;
extern TFacultyGroupTDList* FacultyGroupTDList;
extern TFacultyGroupTDList* FacultyGroupDOList;
extern TFacultyGroupTDList* FacultyGroupQVList;
extern TFacultyTeacherTDList* FacultyTeacherTDList;
extern TFacultyTeacherTDList* FacultyTeacherDOList;

TFacultyTDList* FacultyList();            // the timetable module's copy outside DOM and QV
TFacultyGroupTDList* FacultyGroupList();
TFacultyTD* FacultyTDObj(int AOrderNo);   // 0 reads as 1
TFacultyGroupTD* FacultyGroupTDObj(int AOrderNo);
TFacultyTD* TheFacultyTDObj();
TFacultyGroupTD* TheFacultyGroupTDObj();
bool AddFacultyTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo, int ALoadLimit);

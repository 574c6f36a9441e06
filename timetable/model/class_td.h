#pragma once
// Classes: one row of a class group with its class name, teacher, room, faculty tag and site, and the
// per-period edits that change the teacher, room or class name at one allocated period (an edit to a
// "<Blank>" sentinel blanks it). Reading the value at a period drops an edit that changes nothing.
#include <QList>
#include <QString>

#include "core/base_name.h"
#include "timetable/model/owned_list.h"

class TClassGroupTD;
class TClassNameTD;
class TFacultyTD;
class TGroupTD;
class TPeriodTD;
class TRoomTD;
class TTeacherTD;
class TTeacherTT;

class TClassTeacherEditTD : public TBase {
public:
  TClassTeacherEditTD(TPeriodTD* APeriod, const QString& AGuid, TTeacherTD* ATeacher)
      : TBase(AGuid), fPeriod(APeriod), fTeacher(ATeacher) {}
  TPeriodTD* fPeriod = nullptr;
  TTeacherTD* fTeacher = nullptr;
};

class TClassRoomEditTD : public TBase {
public:
  // The site is read from the first character of ASiteNo, only when no room is given.
  TClassRoomEditTD(TPeriodTD* APeriod, bool AAutoRoom, const QString& AGuid, const QString& ASiteNo, TRoomTD* ARoom);
  TPeriodTD* fPeriod = nullptr;
  TRoomTD* fRoom = nullptr;
  int fSiteNo = 0;
  bool fAutoRoom = false;
};

class TClassNameEditTD : public TBase {
public:
  TClassNameEditTD(TPeriodTD* APeriod, const QString& AGuid, TClassNameTD* AClassName)
      : TBase(AGuid), fPeriod(APeriod), fClassName(AClassName) {}
  TPeriodTD* fPeriod = nullptr;
  TClassNameTD* fClassName = nullptr;
};

class TClassTD : public TBase {
public:
  TClassTD(TClassGroupTD* aClassGroup, const QString& AGuid, int ASiteNo, TFacultyTD* AFaculty,
           TClassNameTD* AClassNm, TRoomTD* ARoom, TTeacherTD* ATeacher);

  void UpdateSettings();
  void SetTeacher(TTeacherTD* value);
  void SetRoom(TRoomTD* value);
  void SetClassName(TClassNameTD* value);
  void SetFaculty(TFacultyTD* value);
  void SetSiteNo(int value);
  void SetStudentOptionsClass(bool value) { fStudentOptionsClass = value; }
  void SetRow(int value) { fRow = value; }
  void SetClassRow(int value) { fClassRow = value; }
  void SetClassNo(int value) { fClassNo = value; }
  TClassGroupTD* GetClassGroup() const { return fClassGroup; }
  TTeacherTD* GetTeacher() const { return fTeacher; }
  TRoomTD* GetRoom() const { return fRoom; }
  TClassNameTD* GetClassName() const { return fClassName; }
  TFacultyTD* GetFaculty() const { return fFaculty; }
  int GetClassNo() const { return fClassNo; }
  int GetRow() const;
  int GetClassRow() const;  // renumbers all class rows first while it is 0
  int GetSiteNo() const;
  QString Site() const;
  int GetNoStudentsTimetabledLesson() const;
  bool IfSingleClassGroup() const;
  QString TypeOfClass() const;
  QString TypeOfClassFullName() const;
  QString GetTypeOf() const;
  bool TypeOfIs(char16_t letter) const;  // GetTypeOf() is that one letter
  void SetTypeOf(const QString& value);

  // Share flags: another class of the class group, or of a class group of its MRCG, with the same
  // teacher (room). TeacherShare: this is the sharing member, after the class that holds the composite.
  bool TeacherShareAll() const;
  bool TeacherShare() const;
  bool RoomShareAll() const;
  bool RoomShare() const;
  void ResetTeacherShareValues();
  void ResetRoomShareValues();
  int TeacherShareRollClasses() const;
  bool ShareARoom(const TClassTD* AClass, const TPeriodTD* APeriod) const;

  // At a period (edits applied).
  TTeacherTD* TeacherFromPeriod(const TPeriodTD* aPeriod);
  TRoomTD* RoomFromPeriod(const TPeriodTD* aPeriod);
  TClassNameTD* ClassNameFromPeriod(const TPeriodTD* aPeriod);
  // The three above at once, the group's allocations read once; not at all where AAllocated, a group
  // allocated at the period, is the class's own.
  struct TAtPeriod {
    TTeacherTD* teacher;
    TRoomTD* room;
    TClassNameTD* name;
  };
  TAtPeriod AtPeriod(const TPeriodTD* aPeriod, const TGroupTD* AAllocated = nullptr);
  TClassTeacherEditTD* TeacherEditForPeriod(const TPeriodTD* aPeriod) const;
  TClassRoomEditTD* RoomEditForPeriod(const TPeriodTD* aPeriod) const;
  TClassNameEditTD* ClassNameEditForPeriod(const TPeriodTD* aPeriod) const;
  bool TeacherShareClassForPeriod(const TPeriodTD* aPeriod);
  bool TeacherShareMRCGClassForPeriod(const TPeriodTD* aPeriod);
  bool TeacherShareForPeriod(const TPeriodTD* aPeriod);
  bool TeacherShareAllForPeriod(const TPeriodTD* aPeriod);
  bool RoomShareClassForPeriod(const TPeriodTD* aPeriod);
  bool RoomShareMRCGClassForPeriod(const TPeriodTD* aPeriod);
  bool RoomShareForPeriod(const TPeriodTD* aPeriod);
  bool RoomShareAllForPeriod(const TPeriodTD* aPeriod);
  TClassTD* TeacherCompositeMaster(const TPeriodTD* APeriod);
  TClassTD* RoomCompositeMaster(const TPeriodTD* APeriod);

  // Edits.
  void ListClassTeacherEditsAdd(TPeriodTD* APeriod, TTeacherTD* ATeacher, const QString& AGuid);
  void ListClassRoomEditsAdd(TPeriodTD* APeriod, TRoomTD* ARoom, bool AAuto, const QString& AGuid,
                             const QString& ASiteNo);
  void ListClassNameEditsAdd(TPeriodTD* APeriod, TClassNameTD* AClassName, const QString& AGuid);
  void ListClassTeacherEditsRemove(const TPeriodTD* APeriod);
  void ListClassNameEditsRemove(const TPeriodTD* APeriod);
  void ListClassRoomEditsRemove(const TPeriodTD* APeriod);

  // Texts.
  QString ClassOrSubject() const;
  QString ClassOrSubjectFromPeriod(const TPeriodTD* APeriod);
  QString MRCGorRollClassCode() const;
  QString RollClassClassOrSubject() const;
  QString RollClassClassOrSubjectFromPeriod(const TPeriodTD* APeriod, bool AMultiLine);
  QString GroupRowID() const;
  QString BalloonStr() const;
  QString BalloonStrPeriod(const TPeriodTD* APeriod);
  QString ExportConfigureNameDetails(const QString& strLabel) const;

  // Loads.
  qint64 TeacherLoad() const;
  qint64 TeacherLoadMinutes() const;

  // Like classes (same roll class and class-name code): new lists, the caller frees them.
  QList<TClassNameTD*> ListClassNamesAllocated() const;
  QList<TClassNameTD*> ListClassNamesAllocatedFromTeacher(const TTeacherTD* ATeacher) const;
  QList<TTeacherTD*> ListTeachersAllocated() const;
  QList<TTeacherTD*> ListTeachersAllocatedClassNameEdit(const TClassNameTD* AClassName) const;
  QList<TTeacherTD*> ListTeachersAssigned() const;
  QList<TRoomTD*> ListRoomsAllocated() const;
  QList<TRoomTD*> ListRoomsAllocatedClassNameEdit(const TClassNameTD* AClassName) const;
  QList<TRoomTD*> ListRoomsAssigned() const;

  static QString GroupRowIDOf(const TClassTD* AClass) { return AClass ? AClass->GroupRowID() : QString(); }

  TClassGroupTD* fClassGroup = nullptr;
  TTeacherTD* fTeacher = nullptr;
  TRoomTD* fRoom = nullptr;
  TClassNameTD* fClassName = nullptr;
  TFacultyTD* fFaculty = nullptr;
  mutable int fRow = 0;
  mutable int fClassRow = 0;
  int fClassNo = 0;
  mutable int fTeacherShare = -1;
  mutable int fRoomShare = -1;
  mutable int fTeacherShareAll = -1;
  mutable int fRoomShareAll = -1;
  int fSiteNo = 0;
  mutable int fNoStudents = -1;
  bool fStudentOptionsClass = false;
  mutable QString fTypeOf;
  TOwnedList<TClassTeacherEditTD> _ListClassTeacherEdits;
  TOwnedList<TClassRoomEditTD> _ListClassRoomEdits;
  TOwnedList<TClassNameEditTD> _ListClassNameEdits;

private:
  bool ShareAll(bool teachers) const;
  bool Share(bool teachers) const;
  bool IfGroupAllocated(const TPeriodTD* aPeriod) const;
  // At a period the group is allocated at.
  TTeacherTD* AllocatedTeacher(const TPeriodTD* aPeriod);
  TRoomTD* AllocatedRoom(const TPeriodTD* aPeriod);
  TClassNameTD* AllocatedClassName(const TPeriodTD* aPeriod);
  void ResetTeacherFinalLoadAt(const TPeriodTD* APeriod);
};

// The band number a stored class type letter names: decimal digits, or one character from "0" upward that
// is no letter (older files wrote band 10 as ":"); -1 for the type letters and anything else.
int BandNumberFromTypeLetter(const QString& ALetter);

extern TClassTD* TheClassTDObj;
extern TClassTD* TheClassDOObj;
extern TClassTD* TheClassQVObj;

#pragma once
// The four kinds of calendar activity (teacher, student, room, emergency teacher), their owning lists,
// the module accessors of both module copies and the by-number accessors.
#include <QStringList>

#include "daily/model/calendar_activity_do.h"

class TAbsenceReasonDO;
class TCancelReasonDO;
class TRollClassTD;
class TRoomAvailabilityReasonDO;

class TTeacherActivityDO : public TCalendarActivityDO {
public:
  TTeacherActivityDO(const QString& AName, const QString& ACode, TAbsenceReasonDO* AAbsenceReason, int AOrderNo,
                     const QString& AGuid, TActivityTypeDO AActivityType = caTeacher);
  void CopyFromTA(TTeacherActivityDO* Obj, bool OverwriteDayId);
  static TAbsenceReasonDO* GetAbsenceReason(const TTeacherActivityDO* AActivity) {
    return AActivity ? AActivity->fAbsenceReason : nullptr;
  }
  bool AbsentTeachersOnActiveDate();

  TAbsenceReasonDO* fAbsenceReason = nullptr;
  int fCount = 0;
};

class TStudentActivityDO : public TTeacherActivityDO {
public:
  TStudentActivityDO(const QString& AName, const QString& ACode, TAbsenceReasonDO* AAbsenceReason,
                     TCancelReasonDO* ACancelReason, TRoomAvailabilityReasonDO* ARoomAvailabilityReason,
                     bool AMakeTeachersAbsent, bool AMakeRoomUnavailable, bool ACancelMRCG, bool ACancelLessons,
                     bool ACancelComposites, int AOrderNo, const QString& AGuid,
                     TActivityTypeDO AActivityType = caStudent);
  void CopyFromSA(TStudentActivityDO* obj, bool OverwriteDayId);
  bool HasRollClass(const TRollClassTD* ARollClass) const;
  QString RollClasses() const;
  QList<TRollClassTD*> ListOfRollClasses() const { return _ListRollClasses; }
  void SetRollClassList(const QList<TRollClassTD*>* AList);
  TRoomTD* RoomFromLinkedTeacherCode(const QString& ATeacherCode, int ADate);
  bool AbsentTeachersOnActiveDate();  // hides the teacher activity's rule
  void ReplicateStudentsAllDays();
  void ReplicateLinksAndStudentsAllDays();

  bool fMakeTeachersAbsent = false;
  bool fMakeRoomsUnavailable = false;
  bool fCancelMRCG = false;
  bool fCancelLessons = false;
  bool fCancelComposites = false;
  TCancelReasonDO* fCancelReason = nullptr;
  TRoomAvailabilityReasonDO* fRoomAvailabilityReason = nullptr;
  QList<TRollClassTD*> _ListRollClasses;
};

class TRoomActivityDO : public TCalendarActivityDO {
public:
  TRoomActivityDO(const QString& AName, const QString& ACode, TRoomAvailabilityReasonDO* AAvailabilityReason,
                  bool AAvailable, int AOrderNo, const QString& AGuid, TActivityTypeDO AActivityType = caRoom);
  void CopyFromRA(TRoomActivityDO* obj, bool OverwriteDAGuid);

  TRoomAvailabilityReasonDO* fAvailabilityReason = nullptr;
  bool fAvailable = false;
};

class TEmergencyTeacherActivityDO : public TCalendarActivityDO {
public:
  TEmergencyTeacherActivityDO(const QString& AName, const QString& ACode, const QString& ANote,
                              const QString& AGuid, bool AAvailable, int AOrderNo,
                              TActivityTypeDO AActivityType = caEmergencyTeacher);
  void CopyFromETA(TEmergencyTeacherActivityDO* obj);

  bool fAvailable = false;
  QString fNote;
};

template <class T>
class TActivityDOList : public TBaseNameList {
public:
  ~TActivityDOList() override { FreeItems(); }
  T* Item(int AIndex) const { return static_cast<T*>(Items(AIndex)); }
  // Frees every activity and empties the list.
  void FreeAll() { FreeItems(); }
  // By first date, then by name: ordinal (with case) unless ANameNoCase.
  void SortOnDatesBy(bool ANameNoCase);
};

class TTeacherActivityDOList : public TActivityDOList<TTeacherActivityDO> {
public:
  void SortOnDates() { SortOnDatesBy(true); }
  void FillSortList(const QStringList& orderNos) { _DetailedSortList = orderNos; }
  QStringList _DetailedSortList;
};

class TStudentActivityDOList : public TActivityDOList<TStudentActivityDO> {
public:
  void SortOnDates() { SortOnDatesBy(false); }
  bool LessonsCancelledToday() const;
  void SortStudentLists() const;
  bool IfStudentAtAnActivityToday(const TStudentTD* AStudent) const;
  bool IfOnActiveDate() const;
};

class TRoomActivityDOList : public TActivityDOList<TRoomActivityDO> {
public:
  void SortOnDates() { SortOnDatesBy(false); }
};

class TEmergencyTeacherActivityDOList : public TActivityDOList<TEmergencyTeacherActivityDO> {
public:
  void SortOnDates() { SortOnDatesBy(false); }
  // Drops the daily module's replacements that no longer fit the activities.
  void ValidateActivityTeacherReplacements() const;
};

extern TTeacherActivityDOList* TeacherActivityDOList;
extern TTeacherActivityDOList* TeacherActivityQVList;
extern TStudentActivityDOList* StudentActivityDOList;
extern TStudentActivityDOList* StudentActivityQVList;
extern TRoomActivityDOList* RoomActivityDOList;
extern TRoomActivityDOList* RoomActivityQVList;
extern TEmergencyTeacherActivityDOList* EmergencyTeacherActivityDOList;
extern TEmergencyTeacherActivityDOList* EmergencyTeacherActivityQVList;

// The daily module's list in that module, the viewer's in every other.
TTeacherActivityDOList* TeacherActivityList();
TStudentActivityDOList* StudentActivityList();
TRoomActivityDOList* RoomActivityList();
TEmergencyTeacherActivityDOList* EmergencyTeacherActivityList();
// 1-based in the current module's list (rooms: always the daily module's); records the current item.
TTeacherActivityDO* TeacherActivityDOObj(int AOrderNo);
TStudentActivityDO* StudentActivityDOObj(int AOrderNo);
TEmergencyTeacherActivityDO* EmergencyTeacherActivityDOObj(int AOrderNo);
TRoomActivityDO* RoomActivityDOObj(int AOrderNo);
TStudentActivityDO* TheStudentActivityDOObj();
void TheStudentActivityDOObj(TStudentActivityDO* AStudentActivity);

// The module's teacher, student and emergency-teacher activities, in that order; the caller owns the list.
TCalendarActivityList* CalendarActivityList();
// Looked for among the student, teacher, room and emergency-teacher activities, in that order.
TCalendarActivityDO* CalendarActivityFromCode(const QString& ACode);

// The student's roll class (its roll-class set) is one of the list's, by code.
bool InRollClasses(const TStudentTD* AStudent, const QList<TRollClassTD*>& ARollClasses);
// The day of a student activity that the link and student organising screens work on.
extern TDayActivityDO* LinkTR_DayActivity;

// The activities of one of the lists above, in list order, as calendar activities; none for no list.
template <class L>
QList<TCalendarActivityDO*> ActivitiesOf(const L* AList) {
  QList<TCalendarActivityDO*> out;
  if (AList)
    for (int i = 0; i < AList->Count(); ++i) out << AList->Item(i);
  return out;
}

#pragma once
// Calendar activities of the daily file and their day activities: one per date, with the sessions,
// teachers, emergency teachers, rooms and students of that day, its placeholder teachers and rooms and
// its teacher-room links. An activity owns its day activities; a day activity owns its placeholders and
// links and nothing else.
#include <QList>
#include <QString>
#include <memory>

#include "core/base_name.h"
#include "core/base_name_list.h"
#include "timetable/model/owned_list.h"

class TDayActivityDO;
class TDayTD;
class TEmergencyTeacherDO;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TPeriodYardDutySessionTDList;
class TRoomTD;
class TStudentTD;
class TTeacherDO;
class TTeacherTT;

enum TActivityTypeDO { caTeacher, caStudent, caRoom, caEmergencyTeacher };

QString ActivityTypeStr(TActivityTypeDO AType);

// A teacher (or placeholder teacher) paired with a room (or placeholder room) and the students sent there.
class TLinkedTeacherRoomsDO : public TBase {
public:
  TLinkedTeacherRoomsDO(const QString& AGuid, TDayActivityDO* ADayActivity, TTeacherTT* ATeacher, TRoomTD* ARoom);
  static TTeacherTT* GetTeacher(const TLinkedTeacherRoomsDO* ALink) { return ALink ? ALink->fTeacher : nullptr; }
  static TRoomTD* GetRoom(const TLinkedTeacherRoomsDO* ALink) { return ALink ? ALink->fRoom : nullptr; }
  TDayActivityDO* DayActivity() const { return fDayActivity; }
  // Who takes the link at the session: a teacher of the module's list, else the replacement teacher of
  // a replacement for the link's teacher and activity there, else the link's own teacher.
  TTeacherTT* TeacherFromPeriodYardDutySession(const TPeriodYardDutySessionTD* aPeriodYardDutySession) const;
  // Where the link's students are at the session: a room of the module's list, else the room its
  // placeholder stands for there (OriginalRoom false when another room takes its place).
  TRoomTD* RoomFromPeriodYardDutySession(const TPeriodYardDutySessionTD* aPeriodYardDutySession,
                                         bool& OriginalRoom) const;

  TTeacherTT* fTeacher = nullptr;
  TRoomTD* fRoom = nullptr;
  TDayActivityDO* fDayActivity = nullptr;
  QList<TStudentTD*> _ListStudents;
};

class TCalendarActivityDO;

class TDayActivityDO : public TBase {
public:
  TDayActivityDO(int ADate, TCalendarActivityDO* AParentActivity);
  ~TDayActivityDO();
  TDayActivityDO(const TDayActivityDO&) = delete;
  TDayActivityDO& operator=(const TDayActivityDO&) = delete;

  TCalendarActivityDO* ParentActivity() const { return fParentActivity; }
  int Date() const { return fDate; }
  int AddTeachers() const { return fAddTeachers; }
  int AddRooms() const { return fAddRooms; }
  // Store the count and resize the placeholders without forcing; an unchanged value does nothing.
  void SetAddTeachers(int value);
  void SetAddRooms(int value);
  void AddTeachersAndRooms(int ANoTeachers, int ANoRooms, bool UpdateList);
  // Resize the placeholders to the count. Without Force a count of 0 or less leaves them as they are.
  void CreateAdditionalTeachersList(bool Force);
  void CreateAdditionalRoomsList(bool Force);

  TDayTD* Day() const;
  bool HasPeriod() const;
  bool HasYardDuty() const;
  bool HasPeriodYarddutySession(const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  // A session of the day equals the entry and the teacher's code is one of the day's teachers'.
  bool IsTeacherAtActivityAtPeriodYardDutySession(const TTeacherTT* ATeacher,
                                                  const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  static int ListPeriodYardDutySessionsCount(const TDayActivityDO* ADay) {
    return ADay ? int(ADay->_ListPeriodYardDutySessions.size()) : 0;
  }
  // Day number plus time of day; 0 when no session's period has a readable time.
  double GetStartTime() const;
  double GetFinishTime() const;
  bool VisibleByDate(int AIndex) const;
  // By list name or code among the day's teachers, then its placeholders; rooms by list name.
  TTeacherTT* TeacherobjFromTeacherStr(const QString& value) const;
  TRoomTD* RoomobjFromRoomStr(const QString& value) const;

  // Links: the first match in list order; a missing teacher or room counts as the empty code and name.
  TLinkedTeacherRoomsDO* LinkedTeacherRoomsDOobjFromRoom(const TRoomTD* ARoom) const;
  TLinkedTeacherRoomsDO* LinkedTeacherRoomsDOobjFromRoomStr(const QString& value) const;
  TLinkedTeacherRoomsDO* LinkedTeacherRoomsDOobjFromTeacher(const TTeacherTT* ATeacher) const;
  TLinkedTeacherRoomsDO* LinkedTeacherRoomsDOobjFromTeacherStr(const QString& value) const;
  TLinkedTeacherRoomsDO* LinkedTeacherRoomsDOobjFromStudent(const TStudentTD* AStudent) const;
  // A link whose teacher ATeacher itself replaces at the session.
  TLinkedTeacherRoomsDO* LinkedTeacherRoomsDOobjFromReplacementTeacher(
      const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  // Placeholder teacher n for placeholder room n, or the teacher replacing it for this activity there.
  TTeacherTT* GetDefaultTeacher(const TRoomTD* ARoom, const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                bool& OriginalTeacher) const;
  // The room placeholder teacher n has at the session: the room placeholder room n stands for there.
  TRoomTD* GetDefaultRoom(const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* APeriodYardDutySession,
                          bool& OriginalRoom) const;
  // The room of the day's teacher (or placeholder) with that code or list name: its link's room, else
  // its default room; none for a code that names nobody of the day.
  TRoomTD* RoomFromLinkedTeacherCode(const QString& ATeacherCode,
                                     const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  // The same for the teacher that the teacher with that code replaces at the session.
  TRoomTD* RoomFromLinkedReplacementTeacherCode(const QString& ATeacherCode,
                                                const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  // Links for which exactly one of the two names matches.
  QList<TLinkedTeacherRoomsDO*> LinksNotWithThisTeacherAndRoom(const QString& ATeacherStr,
                                                               const QString& ARoomStr) const;
  QList<TLinkedTeacherRoomsDO*> ListLinkedTeacherRoomsFromType(int AIndex) const;  // 0 teacher, 1 room, 2 all
  // The day's effect on the active date's room statuses, lessons and teachers' change statuses.
  void CreateRoomsStatus(bool IncludeAdditionalRooms);
  void UpdateRoomStatus();
  void RemoveRoomsStatus();
  void CleanOutAbsencesAndCancellations();
  void ClearTeacherChangeStatus();
  // The teachers whose lessons at the session's period the student activity cancels, each once.
  QList<TTeacherDO*> AllCancelledLessonTeachersForAPeriod(const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  void CreateListLinkedTeacherRooms(bool Force);
  void CheckLinkedTeachersAddRooms();
  void RefreshLinkStudents();
  QList<TStudentTD*> ListStudentsFromTeacherCode(const QString& ATeacherCode) const;
  QList<TStudentTD*> ListStudentsFromRoomStatusCode(const QString& ARoomStatusCode) const;

  TCalendarActivityDO* fParentActivity = nullptr;
  int fDate = 0;
  int fAddRooms = 0;
  int fAddTeachers = 0;
  QList<TTeacherDO*> _ListTeachers;
  QList<TTeacherDO*> _ListArchiveTeachers;
  QList<TEmergencyTeacherDO*> _ListEmergencyTeachers;
  QList<TRoomTD*> _ListRooms;
  TOwnedList<TTeacherTT> _ListAdditionalTeachers;
  TOwnedList<TRoomTD> _ListAdditionalRooms;
  QList<TPeriodYardDutySessionTD*> _ListPeriodYardDutySessions;
  TOwnedList<TLinkedTeacherRoomsDO> _ListLinkedTeacherRooms;
  QList<TStudentTD*> _ListStudents;

private:
  double SessionTime(bool AStart) const;
};

class TCalendarActivityDO : public TBaseName {
public:
  TCalendarActivityDO(const QString& AName, const QString& ACode, int AOrderNo, const QString& AGuid,
                      TActivityTypeDO AActivityType);
  ~TCalendarActivityDO() override;

  TActivityTypeDO ActivityType() const { return fActivityType; }
  QList<int>& GetDatesList();  // built from the day activities on first use
  void AddDate(int ADate);
  static bool IfOnActiveDate(TCalendarActivityDO* AActivity);
  static bool IfOnTheDate(TCalendarActivityDO* AActivity);
  static bool IfOnDate(TCalendarActivityDO* AActivity, int ADate);
  static bool IfCompleted(TCalendarActivityDO* AActivity);
  bool IfOnActiveDate() { return IfOnActiveDate(this); }
  bool IfOnDate(int ADate) { return IfOnDate(this, ADate); }
  bool IfCompleted() { return IfCompleted(this); }
  bool VisibleByDate(int AIndex);
  void SortListDayActivity();

  TDayActivityDO* DayActivityObjFromDate(int ADate);
  bool HasDayActivityObjFromDate(int ADate) const;
  TDayActivityDO* DayActivityObjFromGuid(const QString& AGuid) const;
  int DateFromDayActivityNo(int ADayActivityNo) const;
  bool IsDayOnDate(int ADate, int ADayActivityNo) const;
  bool HasArchivedTeachersOnDate(int ADate) const;

  QList<TTeacherDO*> ListOfTeachersDayActivityNo(int ADayActivityNo) const;
  QList<TEmergencyTeacherDO*> ListOfEmergencyTeachersDayActivityNo(int ADayActivityNo) const;
  QList<TRoomTD*> ListOfRoomsDayActivityNo(int ADayActivityNo) const;
  QList<TPeriodYardDutySessionTD*> ListOfPeriodYardDutySessionsDayActivityNo(int ADayActivityNo) const;
  QList<TPeriodYardDutySessionTD*> ListOfPeriodYardDutySessionsAllDays() const;
  // True when a link of that day lost its teacher and was removed.
  bool SetTeacherList(int AOrderNo, const QList<TTeacherDO*>* AList);
  void SetEmergencyTeacherList(int AOrderNo, const QList<TEmergencyTeacherDO*>* AList);
  void SetRoomList(int AOrderNo, const QList<TRoomTD*>* AList);
  void SetPeriodYardDutySessionList(int ADate, const QList<TPeriodYardDutySessionTD*>* AList);

  QString NameListFormat() const;
  static QString NameListFormatOf(const TCalendarActivityDO* AActivity) {
    return AActivity ? AActivity->NameListFormat() : QString();
  }
  QString ActivityTypeStr() const { return ::ActivityTypeStr(fActivityType); }
  QString TypeStr(int ADate) const;
  QString Dates();
  QString DayNames();
  QString PeriodYardDutyNamesFromDate(int ADate);
  QString TeacherNamesFromDate(int ADate);
  QString RoomNamesFromDate(int ADate);
  QString TeacherNamesAllDays() const;
  QString RoomNamesAllDays() const;
  // On the active date's day a session equals APrdYD and the teacher's code is one of the day's.
  bool IfEmergencyTeacherAtActivityAtPeriodYardDutySession(const TEmergencyTeacherDO* AEmergencyTeacher,
                                                           const TPeriodYardDutySessionTD* APrdYD);
  // On the active date's day at a matching session: one of its teachers (unless AIgnoreAbsences) or the
  // replacement teacher of one of its placeholders for this activity (unless AIgnoreReplacements).
  // On the active date's day at a matching session: one of its rooms, or, when it has rooms, a room whose
  // status there is replaced by another.
  void CreateRoomsStatus(bool IncludeAdditionalRooms);
  void UpdateRoomStatus();
  void RemoveRoomsStatus();
  void CleanOutAbsencesAndCancellations();
  void ClearTeachersChangeStatus();
  // A student activity whose cancellations would replace existing ones asks first; false for other kinds.
  bool ValidateClassCancellations();
  bool IfRoomAtActivityAtPeriodYardDutySession(const TRoomTD* ARoom,
                                               const TPeriodYardDutySessionTD* APeriodYardDutySession);
  bool IfTeacherAtActivityAtPeriodYardDutySession(const TTeacherTT* ATeacher,
                                                  const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                                  bool AIgnoreAbsences, bool AIgnoreReplacements);
  // On the active date's day a session matches and the code is one of its teachers' or placeholders'.
  bool IsTeacherNeedingReplacementToday(const QString& ATeacherCode,
                                        const TPeriodYardDutySessionTD* APeriodYardDutySession);
  bool IfOverlapsPeriodYDSession(const TPeriodYardDutySessionTD* APeriodYDSession);
  bool IfTeacherAtActivityAtPeriodAndDate(const TTeacherTT* ATeacher, int ADate,
                                          const TPeriodYardDutySessionTD* APeriodYardDutySession);
  // One of the teachers of the active date's day, whatever its sessions; ADate is not consulted.
  bool IfTeacherAtActivityOnDate(const TTeacherTT* ATeacher, int ADate);
  bool IfTeacherAtActivity(const TTeacherTT* ATeacher) const;
  bool IfTeacherCodeAtActivityAtPeriodYardDutyToday(const QString& ATeacherCode,
                                                    const TPeriodYardDutySessionTD* APeriodYardDutySession);
  // The distinct teachers of all days, as the module's teachers of those codes; the caller owns the list.
  QList<TTeacherDO*> ListTeachersInActivity() const;
  int NoRoomsInActivity() const;
  bool IfOverlapsPeriod(const TPeriodTD* APeriod);

  // This activity becomes a copy of Obj; its kind stays. The day activities are new objects.
  void CopyFromCA(TCalendarActivityDO* Obj, bool OverwriteDayId);
  void RemapDayIds(const TCalendarActivityDO* ACalendarActivity);

  QList<TStudentTD*> ListStudentsFromDate(int ADate);
  QList<TStudentTD*> ListStudentsFromDateAndTeacher(int ADate, const QString& ATeacherCode);
  bool IfStudentAtActivity(const TStudentTD* AStudent);

  void AddTeacherNo(bool Alldays, int ADayActivityNo, int ANumber);
  void AddRoomNo(bool Alldays, int ADayActivityNo, int ANumber);

  TActivityTypeDO fActivityType;
  std::unique_ptr<QList<int>> _ListDates;
  TOwnedList<TDayActivityDO> _ListDayActivity;
};

// Activities of several lists; does not own them.
class TCalendarActivityList : public TBaseNameList {
public:
  TCalendarActivityDO* Item(int AIndex) const { return static_cast<TCalendarActivityDO*>(Items(AIndex)); }
  TDayActivityDO* DayActivityFromGuid(const QString& AGuid) const;
  void SortOnDates();  // first date, then name by code units
  bool IfTeacherAtActivityOnPeriodAndDate(const TTeacherTT* ATeacher, int ADate,
                                          const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
};

// The first date of an activity (0 without one) and the order of the activity lists' date sorts.
int FirstDateOf(TCalendarActivityDO* AActivity);

// Placeholder codes and the number they carry; 0 when the text after the prefix is no number.
int PlaceholderNumber(const QString& ACode, const QString& APrefix);

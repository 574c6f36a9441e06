#pragma once
// The replacement statistics of the open daily file, never stored: teacher code -> cycle number -> date
// -> session order number -> the teacher's tasks there (absences, replacements taken, cancellations,
// activity absences and cancellations, and the active date's lessons and yard duties), with each date's
// load adjustment and each teacher's uncounted allowance per cycle. Loads, counts and in-lieu amounts
// are in hundredths. The rebuild from the daily document lives with the daily file's reader.
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

class TCalendarActivityDO;
class TClassTD;
class TDateAndDayDO;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TStudentActivityDO;
class TTeacherTD;

enum class TTaskType { Absence, Replacement, Cancellation, ActivityCancellation, ActivityAbsence, Lesson, YardDuty };

class TScheduledTask {
public:
  TScheduledTask(TTaskType AType, int ALoad, int ACount = 0) : ftaskType(AType), fLoadValue(ALoad), fCountValue(ACount) {}
  int GetCount() const { return fDuplicate ? 0 : fCountValue; }

  TTaskType ftaskType;
  int fLoadValue;
  int fCountValue;
  int fInLieuValue = 0;
  double fIndexValue = 0;
  QString fActivityRefTeacherCode;
  QString fActivityCode;
  bool fDuplicate = false;
};

// One load adjustment as the adjustment history lists it.
struct TAdjustment {
  int fDate = 0;
  int fLoad = 0;
  int fCount = 0;
  QString fNote;
};

// One teacher's sessions of one date, with the date's load adjustment.
class TPeriodStatistics {
public:
  explicit TPeriodStatistics(int ADate) : fDate(ADate) {}
  void AddTask(const TPeriodYardDutySessionTD* ASession, const TScheduledTask& ATask);
  void RemoveTask(const TPeriodYardDutySessionTD* ASession, TTaskType AType);  // the first of the type
  TScheduledTask* GetTask(const TPeriodYardDutySessionTD* ASession, TTaskType AType);

  int CountTotal() const;
  int UnCountTallyTotal() const;
  int UsedInLieuTotal() const;
  int InLieuTotal() const;
  int LoadTotal() const;
  int CancellationLoad() const;
  int GetTeacherReplacementStatus(const TPeriodYardDutySessionTD* ASession) const;
  // Uncounted value less used in-lieu and the adjustment's load, not below 0.
  int AllowanceUsed() const;
  int TaskCount(TTaskType AType) const;

  std::map<int, QList<TScheduledTask>> fSessions;  // session order number -> tasks in filing order
  int fAdjustmentCount = 0;
  int fAdjustmentLoad = 0;
  QString fAdjustmentNote;
  int fDate;
};

// One teacher's dates of one cycle.
class TDayStatistics {
public:
  TPeriodStatistics* Date(int ADate, bool ACreate);
  const TPeriodStatistics* Date(int ADate) const;
  int GetTeachersCount() const;
  int GetUncountedReplacements() const;
  int GetTeachersCycleUncount(int ADate) const;  // allowance used on the dates up to and including it

  std::map<int, TPeriodStatistics> fDates;
};

// One teacher: its cycles and its uncounted allowance per cycle.
class TCycleStatistics {
public:
  TDayStatistics* Cycle(int ACycle, bool ACreate);
  const TDayStatistics* Cycle(int ACycle) const;
  const TPeriodStatistics* DateOf(int ADate) const;  // through the date's cycle

  std::map<int, TDayStatistics> fCycles;
  int fUncount = 0;
};

class TTeacherStatistics {
public:
  // Filing on a date entry of the calendar; a date the calendar does not know files nothing.
  void AddTask(const QString& ACode, const TDateAndDayDO* ADate, const TPeriodYardDutySessionTD* ASession,
               const TScheduledTask& ATask);
  void RemoveTask(const QString& ACode, const TDateAndDayDO* ADate, const TPeriodYardDutySessionTD* ASession,
                  TTaskType AType);
  TScheduledTask* GetTask(const QString& ACode, const TDateAndDayDO* ADate, const TPeriodYardDutySessionTD* ASession,
                          TTaskType AType);
  // The teacher's entry, made when missing, with its allowance.
  void SetUncount(const QString& ACode, int AUncount);
  void UpdateUncount(const QString& ACode, int AUncount);  // an existing entry only
  // Every teacher of the teacher list gets an entry and its allowance.
  void RefreshTeacherData();

  // On the active date.
  void AddTeacherAbsence(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount, int ALoad);
  void RemoveTeacherAbsence(const QString& ACode, const TPeriodYardDutySessionTD* ASession);
  void AddReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount, int ALoad,
                      int AInLieu);
  void RemoveReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession);
  void UpdateReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount, int ALoad);
  void SetReplacementDuplicate(const QString& ACode, const TPeriodYardDutySessionTD* ASession, bool ADuplicate);
  void AddLessonCancellation(const QString& ACode, const TPeriodYardDutySessionTD* APeriod, int ALoad);
  void RemoveLessonCancellation(const QString& ACode, const TPeriodYardDutySessionTD* APeriod);
  void AddYardDutyCancellation(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ALoad);
  void RemoveYardDutyCancellation(const QString& ACode, const TPeriodYardDutySessionTD* ASession);
  void AddAdjustment(const QString& ACode, const QString& ANote, const TDateAndDayDO* ADate, int ACount, int ALoad);
  void RemoveAdjustment(const QString& ACode);

  // Every day, session and teacher of the activity; counted where a free period is given up for a
  // counted reason.
  void AddOrRemoveActivityAbsence(TCalendarActivityDO* AActivity, bool AAdd);
  // A student activity that cancels lessons: the lessons of its roll classes at its days' periods.
  void AddOrRemoveActivityCancellation(TStudentActivityDO* AActivity, bool AAdd);
  // Drops the activity's replacements whose reference teacher it no longer holds at the session today.
  void ValidateActivityReplacements(TCalendarActivityDO* AActivity);

  // Queries.
  int GetTeacherDateCount(const QString& ACode) const;
  int GetTeacherDateUncount(const QString& ACode) const;
  int GetTeacherCurrentBoth(const QString& ACode) const;
  int GetTeachersCurrentCount(const QString& ACode) const;
  int GetTeachersCurrentUncount(const QString& ACode) const;
  int GetTeacherCycleCount(const QString& ACode) const;
  int GetTeachersTotalCount(const QString& ACode) const;
  int GetTeacherUncountReplacementCycle(const QString& ACode) const;
  int GetTeacherUncountReplacementTotal(const QString& ACode) const;
  int GetTeachersCycleUncount(const QString& ACode) const;
  int GetTeachersInLieu(const QString& ACode) const;
  int GetTeachersTotalUncount(const QString& ACode) const;
  int GetTeachersLoad(const QString& ACode) const;
  int GetTeachersCancellationLoad(const QString& ACode) const;
  int GetTeacherReplacementStatus(const QString& ACode, const TPeriodYardDutySessionTD* ASession) const;
  QList<int> GetTeachersLast10Count(const QString& ACode) const;
  QList<int> GetTeachersLast10UnCount(const QString& ACode) const;
  QList<TAdjustment> GetTeacherLoadAdjustments(const QString& ACode, int ADate) const;
  // The counted part of a new replacement of ALoad: the active date's in-lieu credit first, then what
  // remains of the cycle's uncounted allowance. AInLieu gets the part the credit covers.
  int CalculateCount(const QString& ACode, int ALoad, int& AInLieu) const;

  // Tasks of the type over every date and session.
  int TaskCount(const QString& ACode, TTaskType AType) const;
  const TCycleStatistics* Teacher(const QString& ACode) const;

private:
  TPeriodStatistics* DateOf(const QString& ACode, const TDateAndDayDO* ADate, bool ACreate);
  const TPeriodStatistics* ActiveDateOf(const QString& ACode) const;
  int CycleSum(const QString& ACode, bool ACycleOnly, int (TPeriodStatistics::*AValue)() const) const;
  QList<int> Last10(const QString& ACode, int (TPeriodStatistics::*AValue)() const) const;
  int CurrentCycleAllowanceUsed(const QString& ACode) const;

  std::map<QString, TCycleStatistics> fTeachers;
};

// The teacher whom a cancelled lesson credits: the one who would have taught the class at the period, its
// teacher edits included. The commands and the rebuild file and remove the credit under him alike.
TTeacherTD* CancelledLessonTeacher(TClassTD* AClass, const TPeriodTD* APeriod);

// The open daily file's statistics, created empty on first use.
TTeacherStatistics* TeacherStatistics();
void FreeTeacherStatistics();
// Replaces the statistics by a new empty instance and answers it.
TTeacherStatistics* NewTeacherStatistics();
// Routines of the daily model that still stand in for their final form.
QStringList PendingDailyModelRoutines();

#pragma once
// The teacher statistics of the open daily file as the day model files and reads them: the tasks each
// teacher has at each session of each date (replacements taken, absences, activity absences, lesson
// cancellations) with their counts, loads and in-lieu amounts, in hundredths.
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TCalendarActivityDO;
class TPeriodYardDutySessionTD;
class TStudentActivityDO;

enum class TStatisticsTaskKind { Replacement, Absence, ActivityAbsence, ActivityCancellation, Cancellation };

class TTeacherStatistics {
public:
  // On the active date, at the session's order number.
  void AddReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount, int ALoad,
                      int AInLieu);
  void RemoveReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession);  // the last filed
  void AddTeacherAbsence(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount, int ALoad);
  void RemoveTeacherAbsence(const QString& ACode, const TPeriodYardDutySessionTD* ASession);
  void RemoveLessonCancellation(const QString& ATeacherCode, const TPeriodYardDutySessionTD* APeriod);
  // Every session and teacher of the activity's day on the active date.
  void AddOrRemoveActivityAbsence(TCalendarActivityDO* AActivity, bool AAdd);
  // A student activity that cancels lessons: the lessons of its roll classes at its periods on the
  // active date, filed for the teacher of each (MRCG lessons only when the activity does not spare them).
  void AddOrRemoveActivityCancellation(TStudentActivityDO* AActivity, bool AAdd);

  // The counted part of a new replacement of ALoad: the in-lieu credit of the active date first, then
  // what remains of the cycle's uncounted allowance. AInLieu gets the part the credit covers.
  int CalculateCount(const QString& ACode, int ALoad, int& AInLieu) const;
  int GetTeacherReplacementStatus(const QString& ACode, const TPeriodYardDutySessionTD* ASession) const;
  int GetTeachersCurrentCount(const QString& ACode) const;  // active date, never below 0
  int GetTeachersTotalCount(const QString& ACode) const;    // every date, never below 0
  int TaskCount(const QString& ACode, TStatisticsTaskKind AKind) const;  // over every date and session

private:
  struct TTask {
    TStatisticsTaskKind kind;
    int count;
    int load;
    int inLieu;
  };
  using TSessions = QMap<int, QList<TTask>>;  // session order number -> tasks in filing order
  using TDates = QMap<int, TSessions>;

  QList<TTask>* Tasks(const QString& ACode, const TPeriodYardDutySessionTD* ASession, bool ACreate);
  const QList<TTask>* Tasks(const QString& ACode, const TPeriodYardDutySessionTD* ASession) const;
  void RemoveLast(const QString& ACode, const TPeriodYardDutySessionTD* ASession, TStatisticsTaskKind AKind);
  static int CountOfDate(const TSessions& ASessions);
  int InLieuCredit(const QString& ACode) const;
  int RemainingAllowance(const QString& ACode) const;

  QHash<QString, TDates> fTeachers;
};

// The open daily file's statistics, created empty on first use.
TTeacherStatistics* TeacherStatistics();
void FreeTeacherStatistics();
// Routines of the daily model that still stand in for their final form.
QStringList PendingDailyModelRoutines();

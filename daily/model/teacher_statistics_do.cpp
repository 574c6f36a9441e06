#include "daily/model/teacher_statistics_do.h"

#include <algorithm>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/teacher_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"

namespace {

TTeacherStatistics* gStatistics = nullptr;

int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }

bool IsCancellation(TStatisticsTaskKind AKind) {
  return AKind == TStatisticsTaskKind::Cancellation || AKind == TStatisticsTaskKind::ActivityCancellation;
}

}  // namespace

QList<TTeacherStatistics::TTask>* TTeacherStatistics::Tasks(const QString& ACode,
                                                            const TPeriodYardDutySessionTD* ASession, bool ACreate) {
  if (ACode.isEmpty() || !ASession) return nullptr;
  if (!ACreate) {
    auto teacher = fTeachers.find(ACode);
    if (teacher == fTeachers.end()) return nullptr;
    auto date = teacher->find(ActiveDate());
    if (date == teacher->end()) return nullptr;
    auto session = date->find(ASession->GetOrderNo());
    return session == date->end() ? nullptr : &session.value();
  }
  return &fTeachers[ACode][ActiveDate()][ASession->GetOrderNo()];
}

const QList<TTeacherStatistics::TTask>* TTeacherStatistics::Tasks(const QString& ACode,
                                                                  const TPeriodYardDutySessionTD* ASession) const {
  return const_cast<TTeacherStatistics*>(this)->Tasks(ACode, ASession, false);
}

void TTeacherStatistics::RemoveLast(const QString& ACode, const TPeriodYardDutySessionTD* ASession,
                                    TStatisticsTaskKind AKind) {
  QList<TTask>* tasks = Tasks(ACode, ASession, false);
  if (!tasks) return;
  for (int i = int(tasks->size()) - 1; i >= 0; --i)
    if (tasks->at(i).kind == AKind) {
      tasks->removeAt(i);
      return;
    }
}

void TTeacherStatistics::AddReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount,
                                        int ALoad, int AInLieu) {
  if (QList<TTask>* tasks = Tasks(ACode, ASession, true))
    tasks->append({TStatisticsTaskKind::Replacement, ACount, ALoad, AInLieu});
}

void TTeacherStatistics::RemoveReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession) {
  RemoveLast(ACode, ASession, TStatisticsTaskKind::Replacement);
}

void TTeacherStatistics::AddTeacherAbsence(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount,
                                           int ALoad) {
  if (QList<TTask>* tasks = Tasks(ACode, ASession, true))
    tasks->append({TStatisticsTaskKind::Absence, ACount, ALoad, 0});
}

void TTeacherStatistics::RemoveTeacherAbsence(const QString& ACode, const TPeriodYardDutySessionTD* ASession) {
  RemoveLast(ACode, ASession, TStatisticsTaskKind::Absence);
}

void TTeacherStatistics::RemoveLessonCancellation(const QString& ATeacherCode,
                                                  const TPeriodYardDutySessionTD* APeriod) {
  RemoveLast(ATeacherCode, APeriod, TStatisticsTaskKind::Cancellation);
}

void TTeacherStatistics::AddOrRemoveActivityAbsence(TCalendarActivityDO* AActivity, bool AAdd) {
  TDayActivityDO* day = AActivity ? AActivity->DayActivityObjFromDate(ActiveDate()) : nullptr;
  if (!day) return;
  for (TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions)
    for (TTeacherDO* teacher : day->_ListTeachers) {
      if (!teacher) continue;
      if (AAdd) {
        if (QList<TTask>* tasks = Tasks(teacher->GetCode(), session, true))
          tasks->append({TStatisticsTaskKind::ActivityAbsence, session->Load(), session->Load(), 0});
      } else {
        RemoveLast(teacher->GetCode(), session, TStatisticsTaskKind::ActivityAbsence);
      }
    }
}

void TTeacherStatistics::AddOrRemoveActivityCancellation(TStudentActivityDO* AActivity, bool AAdd) {
  TDayActivityDO* day = AActivity && AActivity->fCancelLessons ? AActivity->DayActivityObjFromDate(ActiveDate()) : nullptr;
  if (!day) return;
  for (TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions) {
    const TPeriodTD* period = session && !session->GetYardDutySession() ? session->GetPeriod() : nullptr;
    if (!period) continue;
    for (const TRollClassTD* rollClass : AActivity->_ListRollClasses)
      for (TClassTD* lesson : ClassListFromRollClassAndPeriod(rollClass, period)) {
        if (AActivity->fCancelMRCG && lesson->GetClassGroup() && lesson->GetClassGroup()->GetMRCG()) continue;
        const QString code = TBaseName::CodeOf(lesson->TeacherFromPeriod(period));
        if (!AAdd) {
          RemoveLast(code, session, TStatisticsTaskKind::ActivityCancellation);
        } else if (QList<TTask>* tasks = Tasks(code, session, true)) {
          tasks->append({TStatisticsTaskKind::ActivityCancellation, 0, session->Load(), 0});
        }
      }
  }
}

int TTeacherStatistics::CountOfDate(const TSessions& ASessions) {
  int total = 0;
  for (const QList<TTask>& tasks : ASessions)
    for (const TTask& task : tasks)
      if (task.kind == TStatisticsTaskKind::Replacement || task.kind == TStatisticsTaskKind::Absence)
        total += task.count;
  return total;
}

int TTeacherStatistics::GetTeacherReplacementStatus(const QString& ACode,
                                                    const TPeriodYardDutySessionTD* ASession) const {
  const QList<TTask>* tasks = Tasks(ACode, ASession);
  if (!tasks) return 0;
  return int(std::count_if(tasks->begin(), tasks->end(),
                           [](const TTask& t) { return t.kind == TStatisticsTaskKind::Replacement; }));
}

int TTeacherStatistics::GetTeachersCurrentCount(const QString& ACode) const {
  const auto teacher = fTeachers.find(ACode);
  if (teacher == fTeachers.end()) return 0;
  const auto date = teacher->find(ActiveDate());
  return date == teacher->end() ? 0 : std::max(0, CountOfDate(*date));
}

int TTeacherStatistics::GetTeachersTotalCount(const QString& ACode) const {
  const auto teacher = fTeachers.find(ACode);
  if (teacher == fTeachers.end()) return 0;
  int total = 0;
  for (const TSessions& sessions : *teacher) total += CountOfDate(sessions);
  return std::max(0, total);
}

int TTeacherStatistics::TaskCount(const QString& ACode, TStatisticsTaskKind AKind) const {
  int total = 0;
  for (const TSessions& sessions : fTeachers.value(ACode))
    for (const QList<TTask>& tasks : sessions)
      total += int(std::count_if(tasks.begin(), tasks.end(), [&](const TTask& t) { return t.kind == AKind; }));
  return total;
}

// Cancelled load of the active date less the in-lieu already given to replacements that day.
int TTeacherStatistics::InLieuCredit(const QString& ACode) const {
  const auto teacher = fTeachers.find(ACode);
  if (teacher == fTeachers.end()) return 0;
  const auto date = teacher->find(ActiveDate());
  if (date == teacher->end()) return 0;
  int credit = 0;
  for (const QList<TTask>& tasks : *date)
    for (const TTask& task : tasks) {
      if (IsCancellation(task.kind)) credit += task.load;
      if (task.kind == TStatisticsTaskKind::Replacement) credit -= task.inLieu;
    }
  return std::max(0, credit);
}

// The daily teacher's uncounted allowance less what the cycle's dates up to the active date used of it.
int TTeacherStatistics::RemainingAllowance(const QString& ACode) const {
  const TTeacherDO* teacher = nullptr;
  if (const TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* t : teachers->Records())
      if (t->GetCode() == ACode) {
        teacher = AsTeacherDO(t);
        break;
      }
  if (!teacher || !CalDO) return 0;
  const int active = ActiveDate();
  const int cycle = CalDO->GetCycleNumber(active);
  int used = 0;
  const TDates dates = fTeachers.value(ACode);
  for (auto date = dates.begin(); date != dates.end() && date.key() <= active; ++date) {
    if (CalDO->GetCycleNumber(date.key()) != cycle) continue;
    int uncounted = 0;
    for (const QList<TTask>& tasks : *date)
      for (const TTask& task : tasks)
        if (task.kind == TStatisticsTaskKind::Replacement) uncounted += task.load - task.count - task.inLieu;
    used += std::max(0, uncounted);
  }
  return teacher->fUnCounted - used;
}

int TTeacherStatistics::CalculateCount(const QString& ACode, int ALoad, int& AInLieu) const {
  AInLieu = 0;
  if (!fTeachers.contains(ACode)) return ALoad;
  const int credit = InLieuCredit(ACode);
  if (credit >= ALoad) {
    AInLieu = ALoad;
    return 0;
  }
  AInLieu = credit;
  int result = ALoad - credit;
  const int remaining = RemainingAllowance(ACode);
  if (remaining > 0) result = std::max(0, result - remaining);
  return result;
}

TTeacherStatistics* TeacherStatistics() {
  if (!gStatistics) gStatistics = new TTeacherStatistics;
  return gStatistics;
}

void FreeTeacherStatistics() {
  delete gStatistics;
  gStatistics = nullptr;
}

QStringList PendingDailyModelRoutines() { return {"TeacherStatistics"}; }

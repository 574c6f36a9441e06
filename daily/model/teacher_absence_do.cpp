/*
 * Records a teacher's absences by period or yard duty and keeps replacements and statistics in
 * step with them. Adding an absence drops any replacement the teacher was taking; deleting one
 * drops the replacements that covered the teacher. AbsenceStatus combines the stored record with
 * the day's activities and timetable, and GetAbsenceTypes turns the day's reasons into time spans.
 * A deleted absence leaves its status record in place with a null reason, so readers must test the
 * reason and not just the record.
 */
#include "daily/model/teacher_absence_do.h"

#include <QDebug>

#include "core/number_date_utils.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"

namespace {

// Applies the same text tests as BuildTime, so a time accepted here fails there only when there is
// no calendar.
bool ReadableTime(const QString& AText) {
  QTime time;
  return !AText.trimmed().isEmpty() && TryStrToTime(AText, time);
}

// Accepts null so that callers can pass a look-up's result straight in.
void RemoveWithStats(TTeacherReplacementDO* AReplacement) {
  if (AReplacement && TeacherReplacementDOList) TeacherReplacementDOList->RemoveReplacementAndStats(AReplacement);
}

}  // namespace

// Sessions are compared by value, so a different object for the same session still finds the
// record. The record found may have no absence reason.
TTeacherStatusDO* TTeacherDO::TeacherStatusDO(const TPeriodYardDutySessionTD* aPeriodYardDutySession) const {
  if (!aPeriodYardDutySession) return nullptr;
  for (TTeacherStatusDO* record : _ListTeacherStatusDO)
    if (record->fPeriodYardDutySession && record->fPeriodYardDutySession->EqualTo(aPeriodYardDutySession))
      return record;
  return nullptr;
}

// Finds before adding, which keeps one record per session. The session must not be null, since
// null matches no record.
TTeacherStatusDO* TTeacherDO::ListTeacherStatusDOAdd(TPeriodYardDutySessionTD* aPeriodYardDutySession) {
  if (TTeacherStatusDO* found = TeacherStatusDO(aPeriodYardDutySession)) return found;
  auto* record = new TTeacherStatusDO(this, aPeriodYardDutySession);
  _ListTeacherStatusDO.Add(record);
  return record;
}

TTeacherStatusDO* TTeacherDO::AddAbsenceStatus(TAbsenceReasonDO* AAbsenceReason,
                                               TPeriodYardDutySessionTD* APeriodYardDutySession, int Aload,
                                               int ACount) {
  TTeacherStatusDO* record = ListTeacherStatusDOAdd(APeriodYardDutySession);
  // The old absence leaves the statistics before the new figures go in at the end, so marking the
  // same session absent again, perhaps with another load, replaces the entry and does not add a
  // second.
  TeacherStatistics()->RemoveTeacherAbsence(GetCode(), APeriodYardDutySession);
  record->fAbsenceReason = AAbsenceReason;
  record->fLoad = Aload;
  record->fCount = ACount;
  // An absent teacher cannot cover for someone else, so a replacement they were taking at this
  // session is removed along with its statistics.
  if (TTeacherReplacementDOList* replacements = TeacherReplacementList())
    if (TTeacherReplacementDO* taken = replacements->ObjFromRepTeacherCode(GetCode(), APeriodYardDutySession))
      replacements->RemoveReplacementAndStats(taken);
  TeacherStatistics()->AddTeacherAbsence(GetCode(), APeriodYardDutySession, record->fCount, record->fLoad);
  return record;
}

bool TTeacherDO::DeleteAbsenceStatus(const TAbsenceReasonDO* AAbsenceReason,
                                     const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  TTeacherStatusDO* record = nullptr;
  // A null reason matches whatever the record holds; a given reason must be the very same object.
  // If no record matches, nothing is changed and false is returned.
  for (TTeacherStatusDO* candidate : _ListTeacherStatusDO)
    if (candidate->fPeriodYardDutySession && candidate->fPeriodYardDutySession->EqualTo(APeriodYardDutySession) &&
        (!AAbsenceReason || candidate->fAbsenceReason == AAbsenceReason)) {
      record = candidate;
      break;
    }
  if (!record) return false;
  record->fAbsenceReason = nullptr;
  if (APeriodYardDutySession->GetYardDutySession()) {
    RemoveWithStats(TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(this, APeriodYardDutySession));
  } else {
    // A period can hold several lessons, each with its own replacement. This is not the DO variant
    // of the look-up, which leaves out a lesson already handed to a replacement teacher, the very
    // one wanted here.
    for (TClassTD* lesson : ClassListFromTeacherAndPeriod(this, APeriodYardDutySession->GetPeriod()))
      RemoveWithStats(
          TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(this, APeriodYardDutySession, lesson));
  }
  TeacherStatistics()->RemoveTeacherAbsence(GetCode(), APeriodYardDutySession);
  return true;
}

int TTeacherDO::ActiveAbsenceStatusTotal() const {
  int total = 0;
  // Records whose reason was cleared by a deletion stay in the list, so they must not be counted.
  for (const TTeacherStatusDO* record : _ListTeacherStatusDO)
    if (record->fAbsenceReason) ++total;
  return total;
}

std::unique_ptr<TAbsenceStatus> TTeacherDO::AbsenceStatus(TPeriodYardDutySessionTD* APeriodYardDutySession) {
  auto status = std::make_unique<TAbsenceStatus>(this, APeriodYardDutySession);
  status->fCurrentStatus = TeacherStatusDO(APeriodYardDutySession);
  // A reason from an activity goes into the status itself, while the recorded absence stays
  // reachable through fCurrentStatus.
  if (TStudentActivityDO* activity =
          StudentActivityObjFromTeacherAndPeriodYardDutySessionToday(this, APeriodYardDutySession, false)) {
    status->fAbsenceReason = activity->fAbsenceReason;
    status->fStudentCalendarCode = activity->GetGuid();
  }
  // Runs second, so when the teacher has both kinds of activity the teacher activity's reason
  // wins, while both calendar codes are kept.
  if (TTeacherActivityDO* activity = TeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(this, APeriodYardDutySession)) {
    status->fAbsenceReason = activity->fAbsenceReason;
    status->fTeacherCalendarCode = activity->GetGuid();
  }
  status->fCurrentTimetableStatus = TeacherStatusDOTD(APeriodYardDutySession);
  return status;
}

// The first record of the current day sets the reason, and the others must agree with it. With 6
// sessions in the day, 6 records of that reason return it; 5 of them and one of another reason
// count 5 and return null.
TAbsenceReasonDO* TTeacherDO::AbsenceAllDay() const {
  TAbsenceReasonDO* found = nullptr;
  bool started = false;
  int count = 0;
  for (const TTeacherStatusDO* record : _ListTeacherStatusDO) {
    if (!record->fPeriodYardDutySession || !IfCurrentDay(record->fPeriodYardDutySession->Day())) continue;
    if (!started) {
      started = true;
      found = record->fAbsenceReason;
      // One session without a reason already rules out a whole day's absence.
      if (!found) return nullptr;
      count = 1;
    } else if (record->fAbsenceReason == found) {
      ++count;
    }
  }
  if (!found || !CalDO) return nullptr;
  return count == NoPeriodsOrYardDutySessionsInDay(CalDO->ActiveDay()) ? found : nullptr;
}

// Builds one set per reason, spanning from its earliest start to its latest finish. Periods 9:00
// to 9:50 and 11:00 to 11:50 with the same reason become a single span, 9:00 to 11:50, and the gap
// is not recorded.
std::unique_ptr<TAbsenceSetList> TTeacherDO::GetAbsenceTypes() {
  auto sets = std::make_unique<TAbsenceSetList>();
  if (!PeriodYardDutySessionDODAYList) return sets;
  for (TPeriodYardDutySessionTD* session : *PeriodYardDutySessionDODAYList) {
    TAbsenceReasonDO* reason = ChangeStatus(session, true)->fAbsenceReason;
    const TPeriodTD* period = session->GetPeriod();
    // Yard duties have no period to take times from, so they add nothing to the spans.
    if (!reason || !period) continue;
    const QString start = period->GetStartTime();
    const QString finish = period->GetFinishTime();
    // Both times must be readable, or a span could be widened at one end only.
    if (!ReadableTime(start) || !ReadableTime(finish)) {
      qWarning().noquote() << "The times of period" << period->GetName()
                           << "cannot be read; the period is left out of the absence times.";
      continue;
    }
    if (TTeacherAbsenceSet* set = sets->GetSetByAbsence(reason))
      set->AddAbsenceTime(start, finish);
    else
      sets->Add(new TTeacherAbsenceSet(reason, start, finish));
  }
  return sets;
}

TAbsenceReasonDO* TAbsenceStatus::GetAbsenceReason(const TAbsenceStatus* s) {
  if (!s) return nullptr;
  // A reason taken from an activity goes before the one in the stored record.
  return s->fAbsenceReason ? s->fAbsenceReason : TTeacherStatusDO::GetAbsenceReason(s->fCurrentStatus);
}

// Gives the session's load only for a counted reason when the teacher has no class, yard duty or
// meeting timetabled then; otherwise 0.
int TAbsenceStatus::GetCount() const {
  const TAbsenceReasonDO* reason = GetAbsenceReason(this);
  if (!reason || !TAbsenceReasonDO::GetCounted(reason) || !fPeriodYardDutySession) return 0;
  if (TTeacherStatusDOTD::ClassTD(fCurrentTimetableStatus) || TTeacherStatusDOTD::YardDuty(fCurrentTimetableStatus) ||
      TTeacherStatusDOTD::Meeting(fCurrentTimetableStatus))
    return 0;
  return fPeriodYardDutySession->Load();
}

TTeacherReplacementDO* TAbsenceStatus::IsTakingAReplacement() const {
  return TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(fTeacher, fPeriodYardDutySession);
}

TTeacherAbsenceSet::TTeacherAbsenceSet(TAbsenceReasonDO* AAbsenceReason, const QString& AFirstStartTime,
                                       const QString& AFirstFinishTime)
    : fStartTime(BuildTime(AFirstStartTime)), fFinishTime(BuildTime(AFirstFinishTime)), fAbsenceReason(AAbsenceReason) {}

// Widens the span and never narrows it: 9:00 to 10:00 given 8:30 to 9:30 becomes 8:30 to 10:00. An
// invalid new time is ignored, and an invalid stored one gives way to the first valid time.
void TTeacherAbsenceSet::AddAbsenceTime(const QString& AStartTimeStr, const QString& AFinishTimeStr) {
  const QDateTime start = BuildTime(AStartTimeStr);
  const QDateTime finish = BuildTime(AFinishTimeStr);
  if (start.isValid() && (!fStartTime.isValid() || start < fStartTime)) fStartTime = start;
  if (finish.isValid() && (!fFinishTime.isValid() || finish > fFinishTime)) fFinishTime = finish;
}

// Puts the time on the active date, so that times of one set compare within the same day. Without
// a calendar, or with unreadable text, the result is an invalid QDateTime.
QDateTime TTeacherAbsenceSet::BuildTime(const QString& ATimeStr) {
  QTime time;
  if (!CalDO || ATimeStr.trimmed().isEmpty() || !TryStrToTime(ATimeStr, time)) return QDateTime();
  return QDateTime(DateFromDateValue(CalDO->GetActiveDate()), time);
}

// Matches by code, so two reason objects with the same code share a set.
TTeacherAbsenceSet* TAbsenceSetList::GetSetByAbsence(const TAbsenceReasonDO* AAbsenceReason) const {
  if (!AAbsenceReason) return nullptr;
  for (TTeacherAbsenceSet* set : *this)
    if (set->fAbsenceReason && set->fAbsenceReason->GetCode() == AAbsenceReason->GetCode()) return set;
  return nullptr;
}

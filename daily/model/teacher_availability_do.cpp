/*
 * Works out whether a teacher can take a replacement at one session, and gives the answer as a
 * single state, a set of states or a text. All three draw on the timetable status of the session,
 * a replacement already taken, absences, calendar activities and eligibility. IfFree returns at
 * the first match, so the order of its tests decides the result, while the set gathers every match
 * it finds. The text names timetable duties only when nothing else was found. Cancelled duties and
 * lessons do not hold the teacher.
 */
#include "daily/model/teacher_availability_do.h"

#include <QStringList>

#include "daily/model/activity_queries_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

using S = TTeacherStatusState;

namespace {

// A null session gives a null period, so callers can pass their session on untested.
const TPeriodTD* PeriodOf(const TPeriodYardDutySessionTD* ASession) { return ASession ? ASession->GetPeriod() : nullptr; }

bool IsYardDutySession(const TPeriodYardDutySessionTD* ASession) { return ASession && ASession->GetYardDutySession(); }

// False for a null duty as well as for a cancelled one, so callers can pass a status's or a
// replacement's duty without testing it first.
bool DutyRuns(const TYardDutyTD* AYardDuty) { return AYardDuty && !YardDutyCancellationObjFromYardDuty(AYardDuty); }

// The replacement must not be null; both callers' kinds of lookup are tested before this is
// reached. A replacement for a duty or an activity has no class and gives false.
bool ReplacedClassRuns(const TTeacherReplacementDO* AReplacement, const TPeriodYardDutySessionTD* ASession) {
  return AReplacement->fClass && !ClassCancellationObjFromClassAndPeriod(AReplacement->fClass, PeriodOf(ASession));
}

// Some class the teacher really takes in the period keeps its lesson: no cancellation, none by an activity.
bool TeachesInPeriod(const TTeacherDO* ATeacher, const TPeriodYardDutySessionTD* ASession) {
  const TPeriodTD* period = PeriodOf(ASession);
  // One running lesson is enough. The list holds the classes as taken on the day, so a lesson
  // handed to another teacher does not count here, and an empty list gives false.
  for (TClassTD* lesson : ClassListFromTeacherAndPeriodDO(ATeacher, period))
    if (!ClassCancelReasonObjFromClassAndPeriod(lesson, period, true)) return true;
  return false;
}

}  // namespace

// The order of the tests is the rule: timetable, replacement taken, recorded absence, activity,
// eligibility. An ineligible teacher with a lesson of their own therefore gives OwnLesson, not
// InEligable. NotAtSchool and the two limit states are not returned from here; they appear in the
// set.
TTeacherStatusState TTeacherDO::IfFree(TPeriodYardDutySessionTD* aPeriodYardDutySession) {
  if (const TTeacherStatusDOTD* status = TeacherStatusDOTD(aPeriodYardDutySession)) {
    if (DutyRuns(status->fYardDuty)) return S::OwnYardDuty;
    if (status->fYardDutySessionUnavailable) return S::UnavailableYardDuty;
    // Where the timetable has a class, an unavailable period is not looked at. If that class does
    // not run, the search goes on to the meeting and the later tests.
    if (status->fClassTD) {
      if (TeachesInPeriod(this, aPeriodYardDutySession)) return S::OwnLesson;
    } else if (status->fPeriodUnavailable) {
      return S::UnavailablePeriod;
    }
    if (status->fMeeting) return S::Meeting;
  }
  if (const TTeacherReplacementDO* taken =
          TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(this, aPeriodYardDutySession)) {
    if (DutyRuns(taken->fYardDuty)) return S::ReplacementYardDuty;
    if (ReplacedClassRuns(taken, aPeriodYardDutySession)) return S::ReplacementLesson;
    if (!taken->fActivityCode.isEmpty()) return S::ReplacementActivity;
  }
  const bool yardDuty = IsYardDutySession(aPeriodYardDutySession);
  // This looks at the recorded absence alone. An absence that comes from a calendar activity is
  // answered by the next test as a calendar activity state.
  if (TTeacherStatusDO::GetAbsenceReason(TeacherStatusDO(aPeriodYardDutySession)))
    return yardDuty ? S::AbsentYardDuty : S::AbsentLesson;
  if (IfTeacherAtCalendarActivityPeriodYardDutySessionToday(this, aPeriodYardDutySession))
    return yardDuty ? S::CalendarActivityYardDuty : S::CalendarActivityLesson;
  if (!fEligible) return S::InEligable;
  return S::Free;
}

bool TTeacherDO::IfCycleLimitReached() {
  // GetCycleLimit comes first because it raises a stored value below -1 to -1 before fCycleLimit
  // is read directly. Both 0 and -1 mean no limit. Reaching the limit is enough: a count of 100
  // with a limit of 100 gives true.
  return GetCycleLimit() > 0 && TeacherStatistics()->GetTeachersCurrentCount(GetCode()) >= fCycleLimit;
}

bool TTeacherDO::IfTotalLimitReached() {
  // Works as the cycle limit does, but against the total count.
  return GetOverallLimit() > 0 && TeacherStatistics()->GetTeachersTotalCount(GetCode()) >= fOverallLimit;
}

TTeacherStatusStateSet TTeacherDO::StatusSetFromPeriodYardDutySession(TPeriodYardDutySessionTD* aPeriodYardDutySession) {
  TTeacherStatusStateSet set;
  const TPeriodTD* period = PeriodOf(aPeriodYardDutySession);
  const bool yardDuty = IsYardDutySession(aPeriodYardDutySession);
  if (!fEligible) set.Include(S::InEligable);
  if (const TTeacherStatusDOTD* status = TeacherStatusDOTD(aPeriodYardDutySession)) {
    if (DutyRuns(status->fYardDuty)) set.Include(S::OwnYardDuty);
    if (status->fYardDutySessionUnavailable) set.Include(S::UnavailableYardDuty);
    // This tests the class of the timetable, not the classes the teacher really takes. When
    // another teacher replaces the lesson, OwnLesson stays in the set while IfFree can return
    // Free.
    if (status->fClassTD && !ClassCancellationObjFromClassAndPeriod(status->fClassTD, period) &&
        !ClassCancelReasonObjFromPeriodAndAllStudentActivities(status->fClassTD, period))
      set.Include(S::OwnLesson);
    if (status->fMeeting) set.Include(S::Meeting);
    if (status->fPeriodUnavailable)
      set.Include(status->fPeriodUnavailable->fNotAtSchool ? S::NotAtSchool : S::UnavailablePeriod);
  }
  // A running duty hides a lesson of the same replacement, but an activity code is tested
  // separately and can add its own state.
  if (const TTeacherReplacementDO* taken =
          TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(this, aPeriodYardDutySession)) {
    if (DutyRuns(taken->fYardDuty))
      set.Include(S::ReplacementYardDuty);
    else if (ReplacedClassRuns(taken, aPeriodYardDutySession))
      set.Include(S::ReplacementLesson);
    if (!taken->fActivityCode.isEmpty()) set.Include(S::ReplacementActivity);
  }
  if (TTeacherStatusDO::GetAbsenceReason(TeacherStatusDO(aPeriodYardDutySession)))
    set.Include(yardDuty ? S::AbsentYardDuty : S::AbsentLesson);
  if (IfTeacherAtCalendarActivityPeriodYardDutySessionToday(this, aPeriodYardDutySession)) {
    set.Include(yardDuty ? S::CalendarActivityYardDuty : S::CalendarActivityLesson);
    // Being at an activity does not by itself make the teacher absent, so this is asked
    // separately. Including a state already set by the recorded absence changes nothing.
    if (IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(this, aPeriodYardDutySession))
      set.Include(yardDuty ? S::AbsentYardDuty : S::AbsentLesson);
    // The limits are told with the activity only; the replacement confirmation warns of them itself.
    if (IfCycleLimitReached()) set.Include(S::CycleLimitReached);
    if (IfTotalLimitReached()) set.Include(S::TotalLimitReached);
  }
  return set;
}

QString TTeacherDO::StatusSetStrFromPeriodYardDutySession(TPeriodYardDutySessionTD* aPeriodYardDutySession,
                                                           const QString& areaCode) {
  // Eligibility is told first and alone, the reverse of IfFree, where it is tested last.
  if (!fEligible) return QStringLiteral("Ineligible");
  QStringList parts;
  const bool yardDuty = IsYardDutySession(aPeriodYardDutySession);
  if (const TTeacherReplacementDO* taken =
          TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(this, aPeriodYardDutySession)) {
    // The lookup above returns one replacement, so the statistics are asked whether the teacher
    // has two at the session.
    const bool two = TeacherStatistics()->GetTeacherReplacementStatus(GetCode(), aPeriodYardDutySession) == 2;
    if (DutyRuns(taken->fYardDuty))
      parts << (two ? "Two replacement yard duties" : "Replacement yard duty");
    else if (ReplacedClassRuns(taken, aPeriodYardDutySession))
      parts << (two ? "Two replacement lessons" : "Replacement lessons");
    if (!taken->fActivityCode.isEmpty()) parts << "Replacement activity";
  }
  // The combined view also takes the reason of an activity, so "Absent own yard duty" can appear
  // without a recorded absence. The snapshot is kept in a variable because it must outlive the raw
  // pointer passed on.
  const std::unique_ptr<TAbsenceStatus> absence = AbsenceStatus(aPeriodYardDutySession);
  if (TAbsenceStatus::GetAbsenceReason(absence.get()))
    parts << (yardDuty ? "Absent own yard duty" : "Absent own lesson");
  if (IfTeacherAtCalendarActivityPeriodYardDutySessionToday(this, aPeriodYardDutySession)) {
    parts << "Activity";
    if (IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(this, aPeriodYardDutySession)) parts << "Absent";
    if (IfCycleLimitReached()) parts << "Cycle limit reached";
    if (IfTotalLimitReached()) parts << "Overall limit reached";
  }
  const TTeacherStatusDOTD* status = TeacherStatusDOTD(aPeriodYardDutySession);
  // Timetable reasons fill in only when nothing was found above. A teacher with a duty who is away
  // at an activity reads "Absent own yard duty, Activity, Absent", without "Own yard duty".
  if (parts.isEmpty() && status) {
    if (DutyRuns(status->fYardDuty)) parts << "Own yard duty";
    if (status->fYardDutySessionUnavailable) parts << "Unavailable";
    // An empty code, a missing area list or an unknown code skips the area test without adding any
    // text.
    if (!areaCode.isEmpty())
      if (const TYardDutyAreaTDList* areas = YardDutyAreaList())
        if (const auto* area = static_cast<const TYardDutyAreaTD*>(areas->ObjectFromCode(areaCode)))
          if (UnavailableAtYardDutyArea(area)) parts << "Unavailable in area " + areaCode;
    // Unlike the set, this looks at the lessons really taken, so a lesson handed to a replacement
    // is not mentioned.
    if (status->fClassTD && TeachesInPeriod(this, aPeriodYardDutySession)) parts << "Own lesson";
    if (status->fMeeting) parts << "At meeting";
    if (status->fPeriodUnavailable) parts << (status->fPeriodUnavailable->fNotAtSchool ? "Not at School" : "Unavailable");
  }
  return parts.join(", ");
}

// The cell texts of a daily teacher at a session: the timetable duty and the day's changes.
#include <QStringList>

#include "core/number_date_utils.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Entries written in one of the two forms: codes after one blank (a replacing code starts the text
// again), full texts after a lone carriage return. A null code or full text is not written.
class TStatusWriter {
public:
  // AText is text already written. A null or empty AText means that the first entry gets no
  // separator in front of it.
  TStatusWriter(bool AFull, const QString& AText = QString()) : fFull(AFull), fText(AText) {}
  // AReplace acts on the codes alone; in the full form the entry is still added below the earlier
  // lines. From "L", a replacing "C" gives "C", while "Lesson: MA" becomes "Lesson: MA" and the
  // replacement's own line below it. Passing QString() as ACode or AFullText therefore keeps an
  // entry out of that form.
  void Entry(bool ACondition, const QString& ACode, const QString& AFullText, bool AReplace = false) {
    if (!ACondition) return;
    if (fFull) {
      if (AFullText.isNull()) return;
      fText = fText.isEmpty() ? AFullText : fText + QChar('\r') + AFullText;
    } else if (!ACode.isNull()) {
      fText = fText.isEmpty() || AReplace ? ACode : fText + QChar(' ') + ACode;
    }
  }
  // A counted (C) or uncounted (D) replacement of what the text names.
  void Counted(int ACount, const QString& AWhat, const QString& AName) {
    // At most one of the two entries is written: 1 gives "C", 0 gives "D", and a negative count
    // writes nothing. Both replace the codes so far, so they have to come before codes that must
    // stay, such as the absence reason.
    Entry(ACount > 0, "C", AWhat + " replacement counted: " + AName, true);
    Entry(ACount == 0, "D", AWhat + " replacement not counted: " + AName, true);
  }
  const QString& Text() const { return fText; }

private:
  bool fFull;
  QString fText;
};

const TPeriodTD* PeriodOf(const TPeriodYardDutySessionTD* ASession) { return ASession ? ASession->GetPeriod() : nullptr; }

QString ClassNameAt(TClassTD* AClass, const TPeriodTD* APeriod) {
  // The name depends on the period, so callers pass the period of the session being written.
  // Without a class the result is a null string, which leaves only the words around it in the
  // entry.
  return AClass ? TClassNameTD::NameListFormatOf(AClass->ClassNameFromPeriod(APeriod)) : QString();
}

QString AreaName(const TYardDutyTD* AYardDuty) {
  const TYardDutyAreaTD* area = TYardDutyTD::GetArea(AYardDuty);
  return area ? area->NameListFormat() : QString();
}

QString ReasonName(const TReasonDO* AReason) { return AReason ? AReason->NameListFormat() : QString(); }

// Today's day activity of the GUID and its calendar activity; null when the cache does not hold it.
TCalendarActivityDO* ActivityToday(const QString& AGuid) {
  // An empty GUID is the usual sign of "no activity", so it is answered before the day list is
  // searched.
  if (AGuid.isEmpty()) return nullptr;
  const TDayActivityDO* day = DayActivityListForToday()->Find(AGuid);
  return day ? day->ParentActivity() : nullptr;
}

QString Load(const TPeriodYardDutySessionTD* ASession) {
  // The text brings its own leading blank and Entry adds another, so the compact form has two
  // blanks before the bracket, as in "L", the reason, then "  (1.00)".
  return " (" + DecimalWrite(ASession ? ASession->Load() : 0) + ")";
}

}  // namespace

// Reads only the timetable record, so changes of the day do not show in the record's own entries.
// The result is null without a record, and empty when the record has nothing to write.
QString TTeacherDO::TeacherStatusDOTDStr(bool AFullName, TPeriodYardDutySessionTD* aPeriodYardDutySession) {
  const TTeacherStatusDOTD* status = TeacherStatusDOTD(aPeriodYardDutySession);
  if (!status) return QString();
  TStatusWriter w(AFullName);
  // A yard duty session has its own references in the record, so it is finished here and the
  // period's unavailability, meeting and lesson are not looked at.
  if (aPeriodYardDutySession->GetYardDutySession()) {
    w.Entry(status->fYardDuty, "Y", "Yard Area: " + AreaName(status->fYardDuty));
    if (const TYardDutySessionUnavailableTD* unavailable = status->fYardDutySessionUnavailable) {
      // The two conditions are opposites, so an unavailability gives exactly one of "N" and "U".
      w.Entry(unavailable->fNotAtSchool, "N", "Not at School");
      w.Entry(!unavailable->fNotAtSchool, "U", "Unavailable");
    }
    return w.Text();
  }
  if (const TPeriodUnavailableTD* unavailable = status->fPeriodUnavailable) {
    w.Entry(unavailable->fNotAtSchool, "N", "Not at School");
    w.Entry(!unavailable->fNotAtSchool, "U", "Unavailable");
  }
  // The test has to stand outside Entry: the arguments are built before Entry looks at its
  // condition, and a null meeting would be dereferenced.
  if (status->fMeeting) w.Entry(true, "M", "Meeting: " + status->fMeeting->NameListFormat());
  if (status->fClassTD) {
    if (AFullName) {
      w.Entry(status->fClassTD->TeacherShareAll(), QString(), "Composite Class");
      const TPeriodTD* period = PeriodOf(aPeriodYardDutySession);
      QStringList lines;
      // The record holds one lesson, but the full text lists each lesson found for the teacher in
      // this period. These can include one taken over today: BO at period 1 gets "Lesson: MA" and
      // "Lesson: AR".
      for (TClassTD* lesson : ClassListFromTeacherAndPeriodDO(this, period)) lines << "Lesson: " + ClassNameAt(lesson, period);
      w.Entry(!lines.isEmpty(), QString(), lines.join(QChar('\r')));
    } else {
      // One "L" stands for the teaching, however many lessons the full form would list.
      w.Entry(true, "L", QString());
    }
  }
  return w.Text();
}

// Starts from the timetable text and adds, in this order, a replacement taken, cancellations, and
// then the teacher's own activity or absence. The order matters because a replacement code wipes
// the codes before it, while those after it are appended. A changeStatus passed in is used as it
// is; otherwise the status is asked for here.
QString TTeacherDO::TeacherStatusDOStr(bool AFullNames, bool ShowCodes, bool IncludeActivity,
                                       TPeriodYardDutySessionTD* aPeriodYardDutySession, TChangeStatus* changeStatus) {
  TStatusWriter w(AFullNames, TeacherStatusDOTDStr(AFullNames, aPeriodYardDutySession));
  if (!aPeriodYardDutySession) return w.Text();
  TChangeStatus* cs = changeStatus ? changeStatus : ChangeStatus(aPeriodYardDutySession, true);
  if (!cs) return w.Text();
  const TReplacementChangeStatus* taken = cs->IsTakingAReplacement();
  const TPeriodTD* period = PeriodOf(aPeriodYardDutySession);
  // Uses taken without a test, so it may be called only in branches where taken is known to be
  // set. An activity that is not in today's list adds nothing.
  const auto activityEntries = [&] {
    if (const TCalendarActivityDO* activity = ActivityToday(taken->fDayActivityID))
      w.Counted(taken->fReplacement->fCount, "Activity", activity->NameListFormat());
  };
  if (aPeriodYardDutySession->GetYardDutySession()) {
    const TYardDutyChangeStatus* duty = taken ? taken->fYardDutyChangeStatus.get() : nullptr;
    // A cancelled duty no longer counts as a replacement unless the replacement is for a day
    // activity. In the first case the branch below names the cancellation instead.
    if (taken && ((duty && !duty->fYardDutyCancellation) || !taken->fDayActivityID.isEmpty())) {
      if (taken->fReplacement->fYardDuty)
        w.Counted(taken->fReplacement->fCount, "Yard duty", AreaName(taken->fReplacement->fYardDuty));
      else
        activityEntries();
    } else if (duty && duty->fYardDutyCancellation) {
      // There is no code for a cancelled duty, so the compact text stays as it was: CY, who would
      // have replaced there, shows "".
      w.Entry(true, QString(), "Yard duty cancelled: " + ReasonName(duty->fYardDutyCancellation->fCancelReason));
    }
  } else {
    const TClassChangeStatus* replaced = taken ? taken->fClassChangeStatus.get() : nullptr;
    // The same rule as for yard duties, except that a cancelled replaced class without an activity
    // writes nothing here. The cancellation entry below concerns the teacher's own lesson.
    if (taken && ((replaced && !replaced->fClassCancellation) || !taken->fDayActivityID.isEmpty())) {
      if (replaced)
        w.Counted(taken->fReplacement->fCount, "Class", ClassNameAt(replaced->fClass, period));
      else
        activityEntries();
    }
    if (const TClassChangeStatus* primary = cs->fPrimaryClass) {
      if (primary->fClassCancellation)
        w.Entry(true, QString(),
                "Lesson cancelled (" + ReasonName(primary->fClassCancellation->fCancelReason) +
                    "): " + ClassNameAt(primary->fClass, period));
      if (const auto* trip = dynamic_cast<const TStudentActivityDO*>(ActivityToday(primary->fDayActivityID))) {
        const TClassGroupTD* classGroup = primary->fClass ? primary->fClass->GetClassGroup() : nullptr;
        // A lesson without a class or class group counts as having no MRCG. This matters only when
        // fCancelMRCG is set; when it is clear, the entry below is written regardless.
        const bool noMRCG = !classGroup || !classGroup->GetMRCG();
        w.Entry((trip->fCancelLessons && trip->fCancelMRCG && noMRCG) || !trip->fCancelMRCG, QString(),
                "Lesson cancelled for student activity " + ReasonName(trip->fCancelReason));
      }
    }
  }
  // Replacements and cancellations are already written at this point; what the switch holds back
  // is the teacher's own activity and absence.
  if (!ShowCodes) return w.Text();
  // Written in the full form only, and not for a lesson that is cancelled or taken by a day
  // activity, since the teacher then misses nothing.
  const auto absentFrom = [&] {
    if (const TClassChangeStatus* primary = cs->fPrimaryClass)
      w.Entry(!primary->fClassCancellation && primary->fDayActivityID.isEmpty(), QString(),
              "Absent from " + ClassNameAt(primary->fClass, period));
  };
  // An activity goes before an absence reason. When activities are not wanted, or the activity is
  // not found for today, the absence reason is used instead.
  const TCalendarActivityDO* activity = IncludeActivity ? ActivityToday(cs->fDayActivityID) : nullptr;
  if (activity) {
    const TAbsenceReasonDO* reason = TTeacherActivityDO::GetAbsenceReason(dynamic_cast<const TTeacherActivityDO*>(activity));
    const QString kind = dynamic_cast<const TStudentActivityDO*>(activity) ? "Student activity: " : "Teacher activity: ";
    w.Entry(reason, ReasonName(reason), kind + activity->NameListFormat());
    w.Entry(TAbsenceReasonDO::GetCounted(reason), Load(aPeriodYardDutySession), QString());
    absentFrom();
  } else if (const TAbsenceReasonDO* reason = cs->fAbsenceReason) {
    w.Entry(true, ReasonName(reason), "Absence Reason: " + ReasonName(reason));
    // The load belongs to the reason just written, so it must follow it directly; an uncounted
    // reason shows no load.
    w.Entry(reason->fCounted, Load(aPeriodYardDutySession), QString());
    absentFrom();
  }
  return w.Text();
}

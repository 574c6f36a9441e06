/*
 * Answers whether a lesson or yard duty is cancelled by searching two sources: the day's
 * cancellation lists and the student activities. Each search walks its list in order and mostly
 * stops at the first hit, so list order decides between several matches.
 * ClassCancelReasonObjFromPeriodAndStudentActivities holds the rule for one activity and one
 * class; the functions that look through all activities, build the comment text or collect
 * cancelled classes call it for each candidate. Results are pointers to existing objects, and null
 * means no match or, for a reason, none to give.
 */
#include "daily/model/cancellation_queries_do.h"

#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/class_composite_do.h"
#include "daily/model/reason_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Gives an empty text when the class or its class group is missing, so callers can compare codes
// without checking either.
QString RollClassCode(const TClassTD* AClass) {
  const TClassGroupTD* group = AClass ? AClass->GetClassGroup() : nullptr;
  return group ? TBaseName::CodeOf(group->GetRollClass()) : QString();
}

}  // namespace

// Compares codes and row ids instead of pointers, so another class object with the same roll
// class, row and period code also matches. The three keys of the requested lesson are worked out
// once, before the loop.
TClassCancellationDO* ClassCancellationObjFromClassAndPeriod(const TClassTD* AClass, const TPeriodTD* APeriod) {
  const TClassCancellationDOList* list = ClassCancellationList();
  if (!AClass || !list) return nullptr;
  const QString rollClass = RollClassCode(AClass);
  const QString row = AClass->GroupRowID();
  const QString period = TBaseName::CodeOf(APeriod);
  for (TClassCancellationDO* cancellation : *list)
    if (cancellation->fClass && RollClassCode(cancellation->fClass) == rollClass &&
        cancellation->fClass->GroupRowID() == row && TBaseName::CodeOf(cancellation->fPeriod) == period)
      return cancellation;
  return nullptr;
}

// The teacher is looked up for the requested period, since TeacherFromPeriod takes a period and
// may answer differently for another. The period is compared with EqualTo, not by pointer.
TClassCancellationDO* ClassCancellationObjFromTeacherAndPeriod(TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  const TClassCancellationDOList* list = ClassCancellationList();
  if (!ATeacher || !list) return nullptr;
  for (TClassCancellationDO* cancellation : *list)
    if (cancellation->fCancelReason && cancellation->fClass && cancellation->fPeriod &&
        cancellation->fClass->TeacherFromPeriod(APeriod) == ATeacher && cancellation->fPeriod->EqualTo(APeriod))
      return cancellation;
  return nullptr;
}

// Looks at one activity, the one the lookup returns, and does not go on to others when that one
// leaves the lessons alone. Neither a cancel reason nor composites play a part here, unlike in the
// reason functions below.
bool StudentActivityClassCancellationFromClassAndPeriodSession(const TClassTD* AClass,
                                                               const TPeriodYardDutySessionTD* AEntry) {
  const TClassGroupTD* group = AClass ? AClass->GetClassGroup() : nullptr;
  if (!group) return false;
  const TStudentActivityDO* activity =
      StudentActivityObjFromRollClassAndPeriodYardDutySessionToday(group->GetRollClass(), AEntry);
  // A set fCancelMRCG spares MRCG groups, whatever its name suggests: with the flag set, an MRCG
  // group gives false and another group true; with the flag clear both give true.
  return activity && activity->fCancelLessons && (!activity->fCancelMRCG || !group->GetMRCG());
}

TYardDutyCancellationDO* YardDutyCancellationObjFromYardDuty(const TYardDutyTD* AYardDuty) {
  const TYardDutyCancellationDOList* list = YardDutyCancellationList();
  if (!AYardDuty || !list) return nullptr;
  for (TYardDutyCancellationDO* cancellation : *list)
    if (cancellation->fCancelReason && cancellation->fYardDuty == AYardDuty) return cancellation;
  return nullptr;
}

// The session is compared with the duty's own session, so a cancelled duty asked about under a
// different session gives null.
TYardDutyCancellationDO* YardDutyCancelled(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession) {
  const TYardDutyCancellationDOList* list = YardDutyCancellationList();
  if (!AYardDuty || !list) return nullptr;
  for (TYardDutyCancellationDO* cancellation : *list)
    if (cancellation->fCancelReason && cancellation->fYardDuty == AYardDuty &&
        AYardDuty->GetYardDutySession() == ASession)
      return cancellation;
  return nullptr;
}

bool IfYardDutyCancelled(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession) {
  return YardDutyCancelled(AYardDuty, ASession) != nullptr;
}

// Both arguments are compared as pointers and never followed, so null matches a duty that has no
// teacher or no session.
TYardDutyCancellationDO* YardDutyCancellationObjFromTeacherAndYardDutySession(const TTeacherTD* ATeacher,
                                                                              const TYardDutySessionTD* ASession) {
  const TYardDutyCancellationDOList* list = YardDutyCancellationList();
  if (!list) return nullptr;
  for (TYardDutyCancellationDO* cancellation : *list)
    if (cancellation->fCancelReason && cancellation->fYardDuty && cancellation->fYardDuty->GetTeacher() == ATeacher &&
        cancellation->fYardDuty->GetYardDutySession() == ASession)
      return cancellation;
  return nullptr;
}

TYardDutyCancellationDO* YardDutyCancellationObjFromYardDutySessionNameAndAreaName(const QString& ASession,
                                                                                   const QString& AArea) {
  const TYardDutyCancellationDOList* list = YardDutyCancellationList();
  if (!list) return nullptr;
  for (TYardDutyCancellationDO* cancellation : *list) {
    const TYardDutyTD* duty = cancellation->fYardDuty;
    // The duty, area and session are followed below, so an entry lacking one of them is passed
    // over and the search goes on.
    if (!cancellation->fCancelReason || !duty || !duty->fArea || !duty->GetYardDutySession()) continue;
    const TYardDutyAreaTD* area = duty->fArea;
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    // Matching is exact and case-sensitive. The two texts may be of different kinds, such as a
    // session code with an area name, but both have to fit the same duty.
    const bool areaMatch = area->GetName() == AArea || area->GetCode() == AArea || area->NameListFormat() == AArea;
    const bool sessionMatch = session->GetSessionName() == ASession || session->GetSessionCode() == ASession ||
                              session->SessionNameListFormat() == ASession;
    if (areaMatch && sessionMatch) return cancellation;
  }
  return nullptr;
}

// The activity has to cancel lessons, fall on the active date and overlap the period before its
// roll classes matter. An activity without a reason yields null, which callers read as not
// cancelled.
TCancelReasonDO* ClassCancelReasonObjFromPeriodAndStudentActivities(TClassTD* AClass, const TPeriodTD* APeriod,
                                                                    TStudentActivityDO* AActivity) {
  if (!AClass || !AActivity || !AActivity->fCancelLessons || !AActivity->IfOnActiveDate() ||
      !AActivity->IfOverlapsPeriod(APeriod))
    return nullptr;
  // Composites are tried first because this class may belong to a roll class the activity does not
  // list. A hit returns before the MRCG check, so an MRCG group is not spared on this path. While
  // ClassCompositeListDO is null the step is skipped and the roll class decides.
  if (AActivity->fCancelComposites && AClass->TeacherShareAll() && ClassCompositeListDO &&
      ClassCompositeListDO->CompositeInRollClasses(AClass, APeriod, AActivity->_ListRollClasses) &&
      AActivity->fCancelReason)
    return AActivity->fCancelReason;
  const TClassGroupTD* group = AClass->GetClassGroup();
  const QString rollClass = RollClassCode(AClass);
  for (const TRollClassTD* candidate : AActivity->_ListRollClasses)
    if (candidate && candidate->GetCode() == rollClass)
      return AActivity->fCancelMRCG && group && group->GetMRCG() ? nullptr : AActivity->fCancelReason;
  return nullptr;
}

TCancelReasonDO* ClassCancelReasonObjFromPeriodAndAllStudentActivities(TClassTD* AClass, const TPeriodTD* APeriod) {
  const std::unique_ptr<TActivityCancellationType> found = ActivityCancelObjFromPeriodAndAllStudentActivities(AClass, APeriod);
  return found ? found->fCancelReason : nullptr;
}

// Returns the activity along with its reason, for callers that must name it. The first activity in
// list order that gives a reason wins, so fCancelReason is not null in a returned object. The
// caller owns that object but not what it points to.
std::unique_ptr<TActivityCancellationType> ActivityCancelObjFromPeriodAndAllStudentActivities(TClassTD* AClass,
                                                                                             const TPeriodTD* APeriod) {
  if (const TStudentActivityDOList* list = StudentActivityList())
    for (int i = 0; i < list->Count(); ++i)
      if (TCancelReasonDO* reason = ClassCancelReasonObjFromPeriodAndStudentActivities(AClass, APeriod, list->Item(i)))
        return std::make_unique<TActivityCancellationType>(list->Item(i), reason);
  return nullptr;
}

// The day's own cancellation comes first. One without a reason does not block the activities: if
// ACheckStudentActivities is set, they are still asked.
TCancelReasonDO* ClassCancelReasonObjFromClassAndPeriod(TClassTD* AClass, const TPeriodTD* APeriod,
                                                        bool ACheckStudentActivities) {
  if (!AClass) return nullptr;
  TCancelReasonDO* reason = TClassCancellationDO::GetCancelReason(ClassCancellationObjFromClassAndPeriod(AClass, APeriod));
  if (!reason && ACheckStudentActivities) reason = ClassCancelReasonObjFromPeriodAndAllStudentActivities(AClass, APeriod);
  return reason;
}

QString ClassCancelReasonCommentFromClassAndPeriod(TClassTD* AClass, const TPeriodTD* APeriod) {
  if (!AClass) return QString();
  QString text;
  if (const TClassCancellationDOList* list = ClassCancellationList())
    for (const TClassCancellationDO* cancellation : *list)
      if (cancellation->fClass == AClass && cancellation->fPeriod == APeriod) {
        const TCancelReasonDO* reason = cancellation->fCancelReason;
        text = "Cancel Reason: " + (reason ? reason->NameListFormat() : QString());
        break;
      }
  if (const TStudentActivityDOList* activities = StudentActivityList())
    for (int i = 0; i < activities->Count(); ++i) {
      TStudentActivityDO* activity = activities->Item(i);
      const TCancelReasonDO* reason = ClassCancelReasonObjFromPeriodAndStudentActivities(AClass, APeriod, activity);
      if (!reason) continue;
      // A day cancellation without a reason has already written "Cancel Reason: ", so the text is
      // not empty and the separator is added after it.
      if (!text.isEmpty()) text += QChar('\r');
      text += "Cancel Reason: " + reason->NameListFormat() + " Student Activity: " + activity->NameListFormat();
    }
  return text;
}

// Groups not allocated at the period are skipped before their classes are checked. A class counts
// when the activity gives a reason for it, so an activity without a reason produces an empty list,
// as does a missing group list.
QList<TClassTD*> CancelledClassListFromStudentActivityAndPeriod(const TPeriodTD* APeriod, TStudentActivityDO* AActivity) {
  QList<TClassTD*> result;
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records()) {
      if (!group->IfPeriodAllocated(APeriod)) continue;
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* lesson : classGroup->ListClasses())
          if (ClassCancelReasonObjFromPeriodAndStudentActivities(lesson, APeriod, AActivity)) result.append(lesson);
    }
  return result;
}

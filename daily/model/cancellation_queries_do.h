#pragma once
// Whether a lesson or a yard duty of the active date is cancelled: by a cancellation of the day or by a
// student activity whose roll classes lose their lessons.
#include <QList>
#include <QString>
#include <memory>

class TCancelReasonDO;
class TClassCancellationDO;
class TStudentActivityDO;
class TTeacherTD;
class TClassTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TYardDutyCancellationDO;
class TYardDutySessionTD;
class TYardDutyTD;

// Same roll-class code and group-row id, period of the same code; with or without a reason.
TClassCancellationDO* ClassCancellationObjFromClassAndPeriod(const TClassTD* AClass, const TPeriodTD* APeriod);
// The first with a reason whose class that very teacher teaches at an equal period.
TClassCancellationDO* ClassCancellationObjFromTeacherAndPeriod(TTeacherTD* ATeacher, const TPeriodTD* APeriod);
// The first student activity at the entry today with the class's roll class cancels its lessons, MRCG
// lessons only when it does not spare them.
bool StudentActivityClassCancellationFromClassAndPeriodSession(const TClassTD* AClass,
                                                               const TPeriodYardDutySessionTD* AEntry);
// Only cancellations with a reason count; the duty (and session) are the very objects.
TYardDutyCancellationDO* YardDutyCancellationObjFromYardDuty(const TYardDutyTD* AYardDuty);
TYardDutyCancellationDO* YardDutyCancelled(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession);
bool IfYardDutyCancelled(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession);
TYardDutyCancellationDO* YardDutyCancellationObjFromTeacherAndYardDutySession(const TTeacherTD* ATeacher,
                                                                              const TYardDutySessionTD* ASession);
// The area by name, code or list text; the session by name, code or list text.
TYardDutyCancellationDO* YardDutyCancellationObjFromYardDutySessionNameAndAreaName(const QString& ASession,
                                                                                   const QString& AArea);

// That a student activity cancels a lesson, and with which reason.
class TActivityCancellationType {
public:
  TActivityCancellationType(TStudentActivityDO* AActivity, TCancelReasonDO* ACancelReason)
      : fCancelReason(ACancelReason), fActivity(AActivity) {}
  TCancelReasonDO* fCancelReason;
  TStudentActivityDO* fActivity;
};

// The reason with which the activity cancels the class at the period today, or null.
TCancelReasonDO* ClassCancelReasonObjFromPeriodAndStudentActivities(TClassTD* AClass, const TPeriodTD* APeriod,
                                                                    TStudentActivityDO* AActivity);
TCancelReasonDO* ClassCancelReasonObjFromPeriodAndAllStudentActivities(TClassTD* AClass, const TPeriodTD* APeriod);
std::unique_ptr<TActivityCancellationType> ActivityCancelObjFromPeriodAndAllStudentActivities(TClassTD* AClass,
                                                                                             const TPeriodTD* APeriod);
TCancelReasonDO* ClassCancelReasonObjFromClassAndPeriod(TClassTD* AClass, const TPeriodTD* APeriod,
                                                        bool ACheckStudentActivities);
// "Cancel Reason: " lines of the day's cancellation and of each activity, joined by a carriage return.
QString ClassCancelReasonCommentFromClassAndPeriod(TClassTD* AClass, const TPeriodTD* APeriod);
// The classes allocated at the period that the activity cancels; the caller owns the list only.
QList<TClassTD*> CancelledClassListFromStudentActivityAndPeriod(const TPeriodTD* APeriod, TStudentActivityDO* AActivity);

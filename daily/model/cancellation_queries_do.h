#pragma once
// Whether a lesson or a yard duty of the active date is cancelled: by a cancellation of the day or by a
// student activity whose roll classes lose their lessons.
class TClassCancellationDO;
class TClassTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TYardDutyCancellationDO;
class TYardDutySessionTD;
class TYardDutyTD;

// Same roll-class code and group-row id, period of the same code; with or without a reason.
TClassCancellationDO* ClassCancellationObjFromClassAndPeriod(const TClassTD* AClass, const TPeriodTD* APeriod);
// The first student activity at the entry today with the class's roll class cancels its lessons, MRCG
// lessons only when it does not spare them.
bool StudentActivityClassCancellationFromClassAndPeriodSession(const TClassTD* AClass,
                                                               const TPeriodYardDutySessionTD* AEntry);
// Only cancellations with a reason count; the duty (and session) are the very objects.
TYardDutyCancellationDO* YardDutyCancellationObjFromYardDuty(const TYardDutyTD* AYardDuty);
TYardDutyCancellationDO* YardDutyCancelled(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession);
bool IfYardDutyCancelled(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession);

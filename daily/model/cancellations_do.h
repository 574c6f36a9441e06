#pragma once
// The lesson and yard-duty cancellations of the active date, each with its cancel reason. The lists own
// their records; the classes, periods, yard duties and reasons are the timetable's and the file's.
#include "core/base_name.h"
#include "timetable/model/owned_list.h"

class TCancelReasonDO;
class TClassTD;
class TPeriodTD;
class TYardDutyTD;

class TClassCancellationDO : public TBase {
public:
  TClassCancellationDO(TClassTD* AClass, TPeriodTD* APeriod, TCancelReasonDO* ACancelReason, const QString& AGuid)
      : TBase(AGuid), fClass(AClass), fPeriod(APeriod), fCancelReason(ACancelReason) {}
  static TCancelReasonDO* GetCancelReason(const TClassCancellationDO* ACancellation) {
    return ACancellation ? ACancellation->fCancelReason : nullptr;
  }

  TClassTD* fClass;
  TPeriodTD* fPeriod;
  TCancelReasonDO* fCancelReason;
};

class TYardDutyCancellationDO : public TBase {
public:
  TYardDutyCancellationDO(TYardDutyTD* AYardDuty, TCancelReasonDO* ACancelReason, const QString& AGuid)
      : TBase(AGuid), fYardDuty(AYardDuty), fCancelReason(ACancelReason) {}

  TYardDutyTD* fYardDuty;
  TCancelReasonDO* fCancelReason;
};

class TClassCancellationDOList : public TOwnedList<TClassCancellationDO> {};
class TYardDutyCancellationDOList : public TOwnedList<TYardDutyCancellationDO> {};

extern TClassCancellationDOList* ClassCancellationDOList;
extern TClassCancellationDOList* ClassCancellationQVList;
extern TYardDutyCancellationDOList* YardDutyCancellationDOList;
extern TYardDutyCancellationDOList* YardDutyCancellationQVList;

// The daily module's list in that module, the viewer's in every other.
TClassCancellationDOList* ClassCancellationList();
TYardDutyCancellationDOList* YardDutyCancellationList();

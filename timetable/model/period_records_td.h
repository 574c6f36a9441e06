#pragma once
// What records keep per period: the statuses of a group in a period, allocations, unavailable periods
// with their reasons, the sites of a teacher in a period and the yard-duty sessions a teacher cannot take.
#include <QList>
#include <QString>
#include <bitset>

#include "core/base_name.h"
#include "timetable/model/owned_list.h"

class TPeriodTD;
class TYardDutySessionTD;

enum TStatus : quint8 {
  stAllocated, stDoesClash, stTeacherUnavailable, stRoomUnavailable, stMoving, stAnotherSite, stRUR,
  stGroupUnavailable, stSpreadCycle9Days, stLoad, stMayClash, stPeriodsNotConsecDays, stNotDaysOff, stBand,
  stSpread, stSpreadSameColourOrAdjAlloc, stSameColorSpread9Days, stAllDoubles
};
constexpr int kStatusCount = 18;

// One bit per status: bit n for the status of value n.
class TStatusSet {
public:
  bool Contains(TStatus s) const { return fBits.test(s); }
  void Include(TStatus s) { fBits.set(s); }
  void Exclude(TStatus s) { fBits.reset(s); }
  bool IsEmpty() const { return fBits.none(); }
  quint32 Bits() const { return quint32(fBits.to_ulong()); }
  bool operator==(const TStatusSet&) const = default;

private:
  std::bitset<kStatusCount> fBits;
};

class TPeriodStatusTD {
public:
  explicit TPeriodStatusTD(TPeriodTD* APeriod) : fPeriod(APeriod) {}
  TPeriodTD* fPeriod = nullptr;
  int fStatusNo = 0;
  TStatusSet fStatusSet;
};

class TPeriodAllocatedTD : public TBase {
public:
  TPeriodAllocatedTD(TPeriodTD* APeriod, const QString& AGuid, bool AManual)
      : TBase(AGuid), fPeriod(APeriod), fManual(AManual) {}
  TPeriodTD* GetPeriod() const { return fPeriod; }
  TPeriodTD* fPeriod = nullptr;
  bool fManual = false;  // placed by hand: the automatic allocation keeps it
};

class TPeriodUnavailableTD {
public:
  TPeriodUnavailableTD(TPeriodTD* APeriod, bool ANotAtSchool, const QString& AReason)
      : fPeriod(APeriod), fReason(AReason), fNotAtSchool(ANotAtSchool) {}

  TPeriodTD* GetPeriod() const { return fPeriod; }
  QString GetReason();            // the standard words follow the flag; stored back
  QString TypeCode() const;       // "N" not at school, "U" unavailable
  QString AvailabilityStr();
  static TPeriodTD* PeriodOf(const TPeriodUnavailableTD* ARecord) { return ARecord ? ARecord->fPeriod : nullptr; }

  TPeriodTD* fPeriod = nullptr;
  QString fReason;
  bool fNotAtSchool = false;
};

class TPeriodSitesTD {
public:
  TPeriodSitesTD(TPeriodTD* APeriod, int ASiteNo) : fPeriod(APeriod), _ListSites{ASiteNo} {}
  TPeriodTD* fPeriod = nullptr;
  QList<int> _ListSites;
};

class TYardDutySessionUnavailableTD {
public:
  TYardDutySessionUnavailableTD(TYardDutySessionTD* ASession, bool ANotAtSchool)
      : fYardDutySession(ASession), fNotAtSchool(ANotAtSchool) {}
  QString Reason(bool AFullName) const;
  TYardDutySessionTD* fYardDutySession = nullptr;
  bool fNotAtSchool = false;
};

using TPeriodAllocatedTDList = TOwnedList<TPeriodAllocatedTD>;
using TPeriodUnavailableTDList = TOwnedList<TPeriodUnavailableTD>;
using TPeriodStatusTDList = TOwnedList<TPeriodStatusTD>;

// Bumped whenever an allocation or an unavailable period of a group, teacher or room changes; the
// cached period statuses of groups built at an older generation are built again.
extern int PeriodStatusGeneration;
inline void PeriodStatusesChanged() { ++PeriodStatusGeneration; }

bool PeriodInPeriodAllocatedList(const TPeriodTD* APeriod, const TPeriodAllocatedTDList* AList);

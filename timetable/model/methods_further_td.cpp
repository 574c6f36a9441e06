#include "timetable/model/methods_further_td.h"

#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

TPeriodTD* PeriodObjFromDayNoAndPeriodNo(int ADayNo, int APeriodNo) {
  const TPeriodTDList* periods = PeriodList();
  if (!periods || APeriodNo < 1) return nullptr;
  int seen = 0;
  for (TPeriodTD* period : periods->Records())
    if (TBaseName::OrderNoOf(period->fDay) == ADayNo && ++seen == APeriodNo) return period;
  return nullptr;
}

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriodAndYardDutySession(const TPeriodTD* APeriod,
                                                                                const TYardDutySessionTD* ASession) {
  const TPeriodYardDutySessionTDList* timeline = ModuleCopy<TPeriodYardDutySessionTDList>(
      nullptr, PeriodYardDutySessionTDList, PeriodYardDutySessionDOList, PeriodYardDutySessionQVList);
  if (!timeline) return nullptr;
  for (TPeriodYardDutySessionTD* entry : *timeline)
    if (entry->fPeriod == APeriod && entry->fYardDutySession == ASession) return entry;
  return nullptr;
}

namespace {

bool DutyInSession(const TYardDutyTDList* duties, const TYardDutySessionTD* session) {
  if (duties)
    for (const TYardDutyTD* duty : *duties)
      if (duty->fYardDutySession == session) return true;
  return false;
}

int NoSessionsOnSide(const TPeriodTD* APeriod, bool precedes) {
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!sessions) return -1;
  const TYardDutyTDList* duties = YardDutyList();
  int count = 0;
  for (const TYardDutySessionTD* session : sessions->Records())
    if (session->fPeriod == APeriod && session->fPrecedes == precedes && DutyInSession(duties, session)) ++count;
  return count;
}

}  // namespace

int NoYardDutySessionsBeforePeriod(const TPeriodTD* APeriod) { return NoSessionsOnSide(APeriod, true); }

int NoYardDutySessionsAfterPeriod(const TPeriodTD* APeriod) { return NoSessionsOnSide(APeriod, false); }

bool IfYardDutyInYardDutySession(const TYardDutySessionTD* ASession) {
  const TYardDutyTDList* duties = YardDutyList();
  if (!ASession || !duties) return false;
  for (const TYardDutyTD* duty : *duties) {
    const TYardDutySessionTD* session = duty->fYardDutySession;
    if (session && session->fPeriod == ASession->fPeriod && session->fPrecedes == ASession->fPrecedes &&
        session->GetSessionNo() == ASession->GetSessionNo())
      return true;
  }
  return false;
}

TPeriodUnavailableTD* PeriodUnavailableObjFromListAndPeriod(const TOwnedList<TPeriodUnavailableTD>* AList,
                                                            const TPeriodTD* APeriod) {
  if (!AList || !APeriod) return nullptr;
  for (TPeriodUnavailableTD* record : *AList)
    if (record->fPeriod == APeriod) return record;
  return nullptr;
}

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriod(const TPeriodTD* aPeriod) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline || !aPeriod) return nullptr;
  const bool byIdentity = ProjectModule() == TD;
  for (TPeriodYardDutySessionTD* entry : *timeline) {
    if (entry->fYardDutySession || !entry->fPeriod) continue;
    if (byIdentity ? entry->fPeriod == aPeriod
                   : entry->fPeriod->GetCode() == aPeriod->GetCode() &&
                         TBaseName::CodeOf(entry->fPeriod->fDay) == TBaseName::CodeOf(aPeriod->fDay))
      return entry;
  }
  return nullptr;
}

TBandSetTD* BandSetObjFromRollClassAndBlockNo(const TRollClassTD* ARollClass, int ABlockNo) {
  const TBandTDList* bands = BandList();
  if (!ARollClass || !bands) return nullptr;
  auto blockOfRollClass = [&](const TBandSetTD* set, bool atLeast) {
    for (const TClassGroupTD* classGroup : set->_ListClassGroups)
      if (classGroup->fRollClass == ARollClass && (atLeast ? classGroup->fBlockNo >= ABlockNo : classGroup->fBlockNo < ABlockNo))
        return true;
    return false;
  };
  for (const TBandTD* band : bands->Records())
    for (int i = band->_ListBandSets.Count() - 1; i >= 0; --i) {
      TBandSetTD* set = band->_ListBandSets.Items(i);
      if (blockOfRollClass(set, true) && (i == 0 || blockOfRollClass(band->_ListBandSets.Items(i - 1), false)))
        return set;
    }
  return nullptr;
}

namespace {

bool IsSingle(const TClassGroupTD* classGroup) {
  return classGroup && !classGroup->fMRCG && classGroup->_ListClasses.Count() == 1;
}

TClassGroupTD* SingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber, bool previous) {
  if (!AClassGroup || IsSingle(AClassGroup) || !ClassGroupTDList) return AClassGroup;
  const int count = ClassGroupTDList->Count();
  const int start = previous ? AClassGroup->GetOrderNo() - 1 : AClassGroup->GetOrderNo();
  if (!previous && start >= count) return AClassGroup;
  int found = 0;
  for (int i = start; previous ? i >= 0 : i < count; previous ? --i : ++i) {
    TClassGroupTD* classGroup = ClassGroupTDList->Item(i);
    if (!classGroup || classGroup->fRollClass != AClassGroup->fRollClass || !IsSingle(classGroup)) continue;
    if (found++ == ANumber) return classGroup;
  }
  return AClassGroup;
}

}  // namespace

TClassGroupTD* PreviousSingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber) {
  return SingleClassGroupInRollClass(AClassGroup, ANumber, true);
}

TClassGroupTD* NextSingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber) {
  return SingleClassGroupInRollClass(AClassGroup, ANumber, false);
}

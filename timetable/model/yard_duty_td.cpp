#include "timetable/model/yard_duty_td.h"

#include "timetable/model/methods_further_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/yard_duty_session_td.h"

TYardDutyAreaTDList* YardDutyAreaTDList = nullptr;
TYardDutyAreaTDList* YardDutyAreaDOList = nullptr;
TYardDutyAreaTDList* YardDutyAreaQVList = nullptr;
TYardDutyTDList* YardDutyTDList = nullptr;
TYardDutyTDList* YardDutyDOList = nullptr;
TYardDutyTDList* YardDutyQVList = nullptr;

TYardDutyAreaTDList* YardDutyAreaList() {
  return ModuleCopy<TYardDutyAreaTDList>(nullptr, YardDutyAreaTDList, YardDutyAreaDOList, YardDutyAreaQVList);
}

TYardDutyTDList* YardDutyList() {
  return ModuleCopy<TYardDutyTDList>(nullptr, YardDutyTDList, YardDutyDOList, YardDutyQVList);
}

void CreatePeriodYardDutySessionList() {
  TPeriodYardDutySessionTDList* timeline = ModuleCopy<TPeriodYardDutySessionTDList>(
      nullptr, PeriodYardDutySessionTDList, PeriodYardDutySessionDOList, PeriodYardDutySessionQVList);
  if (!timeline) return;
  TPeriodTDList* periods = PeriodList();
  TYardDutySessionTDList* sessions = YardDutySessionList();
  const TYardDutyTDList* duties = YardDutyList();
  timeline->Clear();
  if (periods)
    for (TPeriodTD* period : periods->Records()) timeline->Add(new TPeriodYardDutySessionTD(period, nullptr));
  if (duties)
    for (const TYardDutyTD* duty : *duties) {
      TYardDutySessionTD* session = duty->fYardDutySession;
      if (!session) continue;
      TPeriodTD* period = session->fPeriod;
      if (!PeriodYardDutySessionObjFromPeriodAndYardDutySession(period, session))
        timeline->Add(new TPeriodYardDutySessionTD(period, session));
    }
  if (periods) periods->OrderNoUpdate();
  if (sessions) sessions->OrderNoUpdate();
  SortPeriodYardDutySessionList(*timeline);
  int number = 0;
  for (TPeriodYardDutySessionTD* entry : *timeline) entry->fOrderNo = number++;
  timeline->fBuiltFrom = {periods ? periods->Count() : 0, sessions ? sessions->Count() : 0,
                          duties ? duties->Count() : 0};
}

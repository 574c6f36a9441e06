#include "timetable/model/unscheduled_duty_td.h"

#include "timetable/model/module_choice.h"

TUnscheduledDutyTDList* UnscheduledDutyTDList = nullptr;
TUnscheduledDutyTDList* UnscheduledDutyDOList = nullptr;
TUnscheduledDutyTDList* UnscheduledDutyQVList = nullptr;

TUnscheduledDutyTDList* UnscheduledDutyList() {
  return ModuleCopy<TUnscheduledDutyTDList>(nullptr, UnscheduledDutyTDList, UnscheduledDutyDOList,
                                            UnscheduledDutyQVList);
}

#include "timetable/model/methods_counts_td.h"

#include "timetable/model/day_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/teacher_td.h"

int NoStudentsInClass(const TClassTD* AClass) {
  const TClassStudentsDictionary* dictionary = ClassStudentsDictionary();
  if (!AClass || !dictionary) return 0;
  const auto found = dictionary->constFind(AClass);
  return found == dictionary->cend() ? 0 : int(found.value().size());
}

int NoTeachersUnavailableInList(const TPeriodTD* APeriod, const QList<TTeacherTD*>& AList) {
  int count = 0;
  for (const TTeacherTD* teacher : AList)
    for (const TPeriodUnavailableTD* record : teacher->_ListPeriodsUnavailable)
      if (record->fPeriod == APeriod) ++count;
  return count;
}

int MaxNoPeriodInDay() {
  int most = 0;
  if (const TDayTDList* days = DayList())
    for (const TDayTD* day : days->Records()) most = qMax(most, day->GetPeriods());
  return most;
}

TDayTD* DayMaxPeriods() {
  const int most = MaxNoPeriodInDay();
  if (const TDayTDList* days = DayList())
    for (TDayTD* day : days->Records())
      if (day->GetPeriods() == most) return day;
  return nullptr;
}

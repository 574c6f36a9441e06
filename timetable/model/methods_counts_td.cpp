#include "timetable/model/methods_counts_td.h"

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

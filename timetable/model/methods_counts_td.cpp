/*
 * Answers small counting questions about classes, teachers, days, students and the timeline by
 * walking the lists afresh on each call, with no state of its own. An absent list is treated as an
 * empty one, so the answer is then zero, an empty list or null. The three band-set counts share
 * one template that walks the students and takes the membership test as a lambda, and
 * DayMaxPeriods builds on MaxNoPeriodInDay.
 */
#include "timetable/model/methods_counts_td.h"

#include "core/student_set.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/teacher_td.h"

int NoStudentsInClass(const TClassTD* AClass) {
  const TClassStudentsDictionary* dictionary = ClassStudentsDictionary();
  if (!AClass || !dictionary) return 0;
  const auto found = dictionary->constFind(AClass);
  return found == dictionary->cend() ? 0 : int(found.value().size());
}

QList<TStudentTD*> StudentListInClass(const TClassTD* AClass) {
  const TClassStudentsDictionary* dictionary = ClassStudentsDictionary();
  if (!AClass || !dictionary) return {};
  return dictionary->value(AClass);
}

// A teacher who stands twice in the list has each record counted twice. The list must hold no
// null, as each entry is dereferenced.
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
  // Equality with the maximum makes the earliest day win a tie. With days of 6, 7 and 7 periods
  // the second day is returned.
  if (const TDayTDList* days = DayList())
    for (TDayTD* day : days->Records())
      if (day->GetPeriods() == most) return day;
  return nullptr;
}

namespace {

template <class TTest>
int CountStudents(TTest test) {
  int count = 0;
  if (StudentTDList)
    for (const TStudentTD* student : StudentTDList->Records())
      if (test(student)) ++count;
  return count;
}

}  // namespace

int NoStudentsInBandSet(TBandSetTD* ABandSet) {
  return CountStudents([&](const TStudentTD* student) { return student->IfInBandSet(ABandSet); });
}

int NoStudentsInBandSet2(const TBandSetTD* ABandSet, const QList<TClassTD*>& Alist) {
  return CountStudents([&](const TStudentTD* student) { return student->IfInBandSet2(ABandSet, Alist); });
}

int NoStudentsInBandSetRollClass(const TBandSetTD* ABandSet) {
  if (!ABandSet) return 0;
  return CountStudents([&](const TStudentTD* student) {
    // The whole name must match, so a student of "7AB" is not counted for roll class "7A".
    const QString rollClass = TStudentSet::NameOf(student->GetRollClassSet());
    for (const TClassGroupTD* classGroup : ABandSet->_ListClassGroups)
      if (classGroup && TBaseName::CodeOf(classGroup->GetRollClass()) == rollClass) return true;
    return false;
  });
}

int NoPeriodsOrYardDutySessionsInDay(const TDayTD* ADay) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!ADay || !timeline) return 0;
  int count = 0;
  // Days are matched by code rather than by pointer, so ADay may be another object with the same
  // code. An entry without a period belongs to no day and is skipped.
  for (const TPeriodYardDutySessionTD* entry : *timeline)
    if (entry->fPeriod && TBaseName::CodeOf(entry->fPeriod->fDay) == ADay->GetCode()) ++count;
  return count;
}

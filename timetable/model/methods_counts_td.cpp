#include "timetable/model/methods_counts_td.h"

#include <algorithm>

#include "core/student_set.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

template <class TList, class F>
int CountOf(const TList& AItems, F AWanted) {
  int count = 0;
  for (const auto* item : AItems)
    if (AWanted(item)) ++count;
  return count;
}

template <class TList, class F>
int MostOf(const TList& AItems, F AValue) {
  int most = 0;
  for (const auto* item : AItems) most = std::max(most, AValue(item));
  return most;
}

int OpenDuties(const std::function<bool(const TYardDutySessionTD*)>& AWanted) {
  const TYardDutyTDList* duties = YardDutyList();
  if (!duties) return 0;
  return CountOf(*duties, [&](const TYardDutyTD* duty) { return !duty->fTeacher && AWanted(duty->fYardDutySession); });
}

int FlaggedTeachers(bool TTeacherTD::*AFlag) {
  const TTeacherTDList* teachers = TeacherList();
  return teachers ? CountOf(teachers->Records(), [&](const TTeacherTD* t) { return t->*AFlag; }) : 0;
}

int Students(const std::function<bool(const TStudentTD*)>& AWanted) {
  const TStudentTDList* students = StudentTDList;
  return students ? CountOf(students->Records(), AWanted) : 0;
}

}  // namespace

int NoYardDutiesToBeAllocated() {
  return OpenDuties([](const TYardDutySessionTD*) { return true; });
}

int NoYardDutiesToBeAllocatedFromYardDutySession(const TYardDutySessionTD* AYardDutySession) {
  return OpenDuties([&](const TYardDutySessionTD* session) { return AYardDutySession && session == AYardDutySession; });
}

int NoYardDutiesToBeAllocatedInDay(const TDayTD* ADay) {
  return OpenDuties([&](const TYardDutySessionTD* session) {
    return ADay && session && session->fPeriod && session->fPeriod->fDay == ADay;
  });
}

int NoPeriodsOrYardDutySessionsInDay(const TDayTD* ADay) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline || !ADay) return 0;
  const QString code = ADay->GetCode();
  return CountOf(*timeline, [&](const TPeriodYardDutySessionTD* entry) {
    return entry->fPeriod && entry->fPeriod->fDay && entry->fPeriod->fDay->GetCode() == code;
  });
}

int NoPeriodsInDay(const TDayTD* ADay) {
  const TPeriodTDList* periods = PeriodList();
  if (!periods || !ADay) return 0;
  return CountOf(periods->Records(), [&](const TPeriodTD* period) { return period->fDay == ADay; });
}

int NoClassRows() {
  const TClassListTD* classes = ClassList();
  return classes ? MostOf(*classes, [](const TClassTD* c) { return c->GetClassRow(); }) : 0;
}

int NoClassesSType(const TClassTD* AClass) {
  const TCachedClassList likeClasses = ClassListFromClassObjARollClassAndClassNameCodes(AClass);
  if (!likeClasses) return 0;
  return CountOf(likeClasses, [](const TClassTD* c) { return c->GetTypeOf() == QLatin1String("S"); });
}

int NoPeriodsAllocatedFromPeriodAndTeacherList(const TPeriodTD* APeriod, const QList<TTeacherTD*>& AList) {
  int count = 0;
  WalkAllocatedClasses(APeriod, [&](TClassTD* c) {
    TTeacherTD* teacher = c->TeacherFromPeriod(APeriod);
    if (teacher && AList.contains(teacher) && IfLessonHeld(c, APeriod)) ++count;
    return false;
  });
  return count;
}

int NoPeriodsAllocatedFromPeriodAndClassNameTList(const TPeriodTD* APeriod, const QList<TClassNameTD*>& AList) {
  int count = 0;
  WalkAllocatedClasses(APeriod, [&](TClassTD* c) {
    TClassNameTD* className = c->ClassNameFromPeriod(APeriod);
    if (className && AList.contains(className)) ++count;
    return false;
  });
  return count;
}

int NoTeachersUnavailableInList(const TPeriodTD* APeriod, const QList<TTeacherTD*>& AList) {
  int count = 0;
  for (const TTeacherTD* teacher : AList)
    for (const TPeriodUnavailableTD* record : teacher->_ListPeriodsUnavailable)
      if (record->fPeriod == APeriod) ++count;
  return count;
}

int NoTeachersPeriodsOFF() { return FlaggedTeachers(&TTeacherTD::fPeriodsOff); }

int NoTeachersConsecutivePeriods() { return FlaggedTeachers(&TTeacherTD::fConsecutivePeriods); }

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

int NoStudentsInBandSet(TBandSetTD* ABandSet) {
  return Students([&](const TStudentTD* student) { return student->IfInBandSet(ABandSet); });
}

int NoStudentsInBandSet2(const TBandSetTD* ABandSet, const QList<TClassTD*>& Alist) {
  return Students([&](const TStudentTD* student) { return student->IfInBandSet2(ABandSet, Alist); });
}

int NoStudentsInBandSetRollClass(const TBandSetTD* ABandSet) {
  if (!ABandSet) return 0;
  QStringList codes;
  for (const TClassGroupTD* classGroup : ABandSet->_ListClassGroups)
    codes.append(TBaseName::CodeOf(classGroup->fRollClass));
  return Students([&](const TStudentTD* student) {
    const TStudentSet* set = student->GetRollClassSet();
    return set && codes.contains(set->GetName());
  });
}

int MaxNoPeriodInDay() {
  const TDayTDList* days = DayList();
  return days ? MostOf(days->Records(), [](const TDayTD* day) { return day->GetPeriods(); }) : 0;
}

TDayTD* DayMaxPeriods() {
  const int most = MaxNoPeriodInDay();
  if (const TDayTDList* days = DayList())
    for (TDayTD* day : days->Records())
      if (day->GetPeriods() == most) return day;
  return nullptr;
}

int MaxNoPeriodsInRollClasses() {
  const TRollClassTDList* rollClasses = RollClassList();
  return rollClasses ? MostOf(rollClasses->Records(), [](const TRollClassTD* r) { return r->GetPeriods(); }) : 0;
}

int MaxNoBlocksInRollClasses() {
  const TRollClassTDList* rollClasses = RollClassList();
  return rollClasses ? MostOf(rollClasses->Records(), [](const TRollClassTD* r) { return r->GetBlocks(); }) : 0;
}

int MaxNoPeriodsInRollClassesInGroup(TGroupTD* AGroup) {
  if (!AGroup) return 0;
  return MostOf(AGroup->GetListClassGroups(),
                [](const TClassGroupTD* classGroup) { return classGroup->fRollClass ? classGroup->fRollClass->GetPeriods() : 0; });
}

int NoPeriodsHalfWay() {
  const TPeriodTDList* periods = PeriodList();
  const int n = periods ? periods->Count() : 0;
  const int half = n / 2;
  const int days = DayTDList ? DayTDList->Count() : 0;
  if (n % 2 == 0 || days % 2 != 0 || days == 0) return half;
  const TDayTD* lastOfFirstHalf = DayTDList->Item(days / 2 - 1);
  const int lastPeriod = lastOfFirstHalf->FirstPeriod() + lastOfFirstHalf->GetPeriods() - 1;
  return lastPeriod > half ? half + 1 : half;
}

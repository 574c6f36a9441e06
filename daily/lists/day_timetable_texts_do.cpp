/*
 * Looks up roll-class and class-name texts for a lesson and copies the day's sessions and the
 * daily teachers into plain lists. With no active day or no teacher list those lists come back
 * empty, so callers can loop over them without a check.
 */
#include "daily/lists/day_timetable_texts_do.h"

#include "core/base_name.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {
// Null when the class or its group is missing, or when the group has no roll class, so both
// callers have to cope with null.
const TRollClassTD* RollOf(const TClassTD* AClass) {
  return AClass && AClass->GetClassGroup() ? AClass->GetClassGroup()->GetRollClass() : nullptr;
}
}  // namespace

QString DayRollCode(const TClassTD* AClass) { return TBaseName::CodeOf(RollOf(AClass)); }

QString DayRollName(const TClassTD* AClass) {
  const TRollClassTD* roll = RollOf(AClass);
  return roll ? roll->NameListFormat() : QString();
}

QString DayClassNameAt(TClassTD* AClass, const TPeriodTD* APeriod) {
  return AClass ? TClassNameTD::NameListFormatOf(AClass->ClassNameFromPeriod(APeriod)) : QString();
}

QList<TPeriodYardDutySessionTD*> DaySessionsToday() {
  QList<TPeriodYardDutySessionTD*> sessions;
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList())
    for (TPeriodYardDutySessionTD* session : *day) sessions << session;
  return sessions;
}

QList<TTeacherDO*> DailyTeacherList() {
  QList<TTeacherDO*> teachers;
  // A teacher for whom AsTeacherDO gives null is left out, so the result can be shorter than the
  // teacher list.
  if (const TTeacherTDList* list = TeacherList())
    for (TTeacherTD* teacher : list->Records())
      if (TTeacherDO* daily = AsTeacherDO(teacher)) teachers << daily;
  return teachers;
}

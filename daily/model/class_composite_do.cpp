/*
 * Fills the table in two passes. The first walks the groups' allocated periods on the current day
 * and collects the classes; the second compares the classes of each period pairwise by teacher and
 * room code. The result is a snapshot holding plain class pointers, so later changes to
 * allocations, teachers or rooms show only after RenewClassCompositeListDO().
 */
#include "daily/model/class_composite_do.h"

#include "daily/model/period_yard_duty_session_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

TClassCompositeListDO* ClassCompositeListDO = nullptr;

void TClassCompositeListDO::FillData() {
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
        const TPeriodTD* period = allocated->fPeriod;
        if (!period || !IfCurrentDay(period->fDay)) continue;
        const QString code = period->GetCode();
        // Must come before fTable[code], which creates the entry and would make the code look
        // already known.
        if (!fTable.contains(code)) fPeriods.append(code);
        TPeriodEntry& entry = fTable[code];
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* lesson : classGroup->ListClasses()) {
            const QString guid = lesson->GetGuid();
            // The partners key also marks the class as seen, so a class met again at the same
            // period is listed once.
            if (lesson->TeacherShareAll() && !entry.partners.contains(guid)) {
              entry.classes.append(guid);
              entry.partners.insert(guid, {});
            }
            // Takes in classes that are not teacher-share-all too, unlike the period entries.
            if (!fClassList.contains(guid)) fClassList.insert(guid, lesson);
          }
      }
  for (const QString& code : fPeriods) {
    const TPeriodTD* period = PeriodTodayFromCodeOrName(code);
    TPeriodEntry& entry = fTable[code];
    for (const QString& guid : entry.classes) {
      TClassTD* lesson = fClassList.value(guid);
      const QString teacher = TBaseName::CodeOf(lesson->TeacherFromPeriod(period));
      const QString room = TBaseName::CodeOf(lesson->RoomFromPeriod(period));
      // Each pair is met from both sides. With X and Y under teacher T1 in room R1 and Z under T1
      // in R2, X gets Y, Y gets X and Z gets none.
      for (const QString& other : entry.classes) {
        if (other == guid) continue;
        TClassTD* partner = fClassList.value(other);
        if (TBaseName::CodeOf(partner->TeacherFromPeriod(period)) == teacher &&
            TBaseName::CodeOf(partner->RoomFromPeriod(period)) == room && !entry.partners[guid].contains(other))
          entry.partners[guid].append(other);
      }
    }
  }
}

QStringList TClassCompositeListDO::Partners(const QString& APeriodCode, const QString& AClassGuid) const {
  // An unknown period or class gives an empty list, since value() falls back to a default.
  return fTable.value(APeriodCode).partners.value(AClassGuid);
}

// Looks only at the partners' roll classes, not at the class's own; null candidates are skipped.
bool TClassCompositeListDO::CompositeInRollClasses(const TClassTD* AClass, const TPeriodTD* APeriod,
                                                   const QList<TRollClassTD*>& ARollClasses) const {
  if (!AClass || !APeriod) return false;
  for (const QString& guid : Partners(APeriod->GetCode(), AClass->GetGuid())) {
    const TClassTD* partner = fClassList.value(guid);
    const TClassGroupTD* group = partner ? partner->GetClassGroup() : nullptr;
    const QString rollClass = group ? TBaseName::CodeOf(group->GetRollClass()) : QString();
    for (const TRollClassTD* candidate : ARollClasses)
      if (candidate && candidate->GetCode() == rollClass) return true;
  }
  return false;
}

// The old table is freed first, so pointers to it taken earlier become invalid.
void RenewClassCompositeListDO() {
  FreeClassCompositeListDO();
  ClassCompositeListDO = new TClassCompositeListDO;
  ClassCompositeListDO->FillData();
}

void FreeClassCompositeListDO() {
  delete ClassCompositeListDO;
  // Reset to null so that a second call deletes nothing.
  ClassCompositeListDO = nullptr;
}

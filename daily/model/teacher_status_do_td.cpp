#include "daily/model/teacher_status_do_td.h"

#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/teacher_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

TTeacherStatusDOTD* RecordAt(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* AEntry) {
  if (TTeacherStatusDOTD* found = ATeacher->TeacherStatusDOTD(AEntry)) return found;
  auto* record = new TTeacherStatusDOTD(AEntry);
  ATeacher->_ListTeacherStatusDOTD.Add(record);
  return record;
}

}  // namespace

void TeacherStatusDOTDSET() {
  TTeacherTDList* teachers = TeacherList();
  if (!teachers) return;
  for (TTeacherTD* t : teachers->Records()) {
    TTeacherDO* teacher = AsTeacherDO(t);
    if (!teacher) continue;
    teacher->_ListTeacherStatusDOTD.Clear();
    for (TYardDutySessionUnavailableTD* unavailable : teacher->_ListYardDutySessionsUnavailable)
      if (TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromYardDutySessionObjInDAYList(unavailable->fYardDutySession))
        RecordAt(teacher, entry)->fYardDutySessionUnavailable = unavailable;
    for (TPeriodUnavailableTD* unavailable : teacher->_ListPeriodsUnavailable)
      if (TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromPeriodObjInDAYList(unavailable->fPeriod))
        RecordAt(teacher, entry)->fPeriodUnavailable = unavailable;
  }
  if (const TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (TTeacherDO* teacher = AsTeacherDO(duty->fTeacher))
        if (TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromYardDutySessionObjInDAYList(duty->fYardDutySession))
          RecordAt(teacher, entry)->fYardDuty = duty;
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
        TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromPeriodObjInDAYList(allocated->fPeriod);
        if (!entry) continue;
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* lesson : classGroup->ListClasses())
            if (TTeacherDO* teacher = AsTeacherDO(lesson->TeacherFromPeriod(allocated->fPeriod))) {
              TTeacherStatusDOTD* record = RecordAt(teacher, entry);
              if (!record->fClassTD) record->fClassTD = lesson;
            }
      }
  if (const TMeetingTDList* meetings = MeetingList())
    for (TMeetingTD* meeting : meetings->Records()) {
      TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromPeriodObjInDAYList(meeting->GetPeriod());
      if (!entry) continue;
      if (const TRefList<TTeacherTD>* members = TMeetingTD::GetListTeachers(meeting))
        for (TTeacherTD* member : *members)
          if (TTeacherDO* teacher = AsTeacherDO(member)) RecordAt(teacher, entry)->fMeeting = meeting;
    }
}

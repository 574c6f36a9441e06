/*
 * Rebuilds, for the open day, what each teacher has on at each of its sessions. Existing records
 * are cleared first, then unavailabilities, yard duties, lessons and meetings are laid over the
 * day in turn. Each source finds its day entry and asks one shared lookup for the teacher's record
 * there, so facts from different sources meet in the same record. A source whose period or session
 * has no entry in the day leaves no record.
 */
#include "daily/model/teacher_status_do_td.h"

#include <QHash>
#include <utility>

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

// A teacher's record at a session: its first record for that session, made when missing. Records are only
// added while the day is built, so the record found for a teacher and an entry stays the one to find.
class TDayRecords {
public:
  TTeacherStatusDOTD* At(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* AEntry) {
    // A pair seen for the first time gets a null pointer in the hash. Because this is a reference,
    // the assignments below fill the hash itself, and the teacher's list is searched once per pair
    // at most.
    TTeacherStatusDOTD*& record = fRecords[{ATeacher, AEntry}];
    if (record) return record;
    record = ATeacher->TeacherStatusDOTD(AEntry);
    if (!record) {
      record = new TTeacherStatusDOTD(AEntry);
      ATeacher->_ListTeacherStatusDOTD.Add(record);
    }
    return record;
  }

private:
  QHash<std::pair<const TTeacherDO*, const TPeriodYardDutySessionTD*>, TTeacherStatusDOTD*> fRecords;
};

}  // namespace

// Without a teacher list it returns before clearing, so nothing changes.
void TeacherStatusDOTDSET() {
  TTeacherTDList* teachers = TeacherList();
  if (!teachers) return;
  TDayRecords records;
  TDayEntriesOfPeriods entries;
  // Every record goes before any is made, so that none found stays behind in records.
  for (TTeacherTD* t : teachers->Records())
    if (TTeacherDO* teacher = AsTeacherDO(t)) teacher->_ListTeacherStatusDOTD.Clear();
  for (TTeacherTD* t : teachers->Records()) {
    TTeacherDO* teacher = AsTeacherDO(t);
    if (!teacher) continue;
    // The entry is tested before At is called, since At would add an empty record for a session
    // outside the day.
    for (TYardDutySessionUnavailableTD* unavailable : teacher->_ListYardDutySessionsUnavailable)
      if (TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromYardDutySessionObjInDAYList(unavailable->fYardDutySession))
        records.At(teacher, entry)->fYardDutySessionUnavailable = unavailable;
    for (TPeriodUnavailableTD* unavailable : teacher->_ListPeriodsUnavailable)
      if (TPeriodYardDutySessionTD* entry = entries.Of(unavailable->fPeriod))
        records.At(teacher, entry)->fPeriodUnavailable = unavailable;
  }
  if (const TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (TTeacherDO* teacher = AsTeacherDO(duty->fTeacher))
        if (TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromYardDutySessionObjInDAYList(duty->fYardDutySession))
          records.At(teacher, entry)->fYardDuty = duty;
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
        TPeriodYardDutySessionTD* entry = entries.Of(allocated->fPeriod);
        if (!entry) continue;
        // The teacher is asked for per period, so one class can mark different teachers at
        // different periods.
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* lesson : classGroup->ListClasses())
            if (TTeacherDO* teacher = AsTeacherDO(lesson->TeacherFromPeriod(allocated->fPeriod))) {
              TTeacherStatusDOTD* record = records.At(teacher, entry);
              // The first lesson in group order stays: with two classes for one teacher at the
              // same period, the second changes nothing. The other fields take the last one found.
              if (!record->fClassTD) record->fClassTD = lesson;
            }
      }
  // Of two meetings a teacher has at one period, the later in the list stays.
  if (const TMeetingTDList* meetings = MeetingList())
    for (TMeetingTD* meeting : meetings->Records()) {
      TPeriodYardDutySessionTD* entry = entries.Of(meeting->GetPeriod());
      if (!entry) continue;
      if (const TRefList<TTeacherTD>* members = TMeetingTD::GetListTeachers(meeting))
        for (TTeacherTD* member : *members)
          if (TTeacherDO* teacher = AsTeacherDO(member)) records.At(teacher, entry)->fMeeting = meeting;
    }
}

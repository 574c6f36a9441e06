/*
 * Fills the teachers' statistics with tasks taken from the timetable, the loaded daily document
 * and the activity lists. ReloadTeacherStatistics starts with the active date's yard duties and
 * lessons, then LoadData walks the document's dates and files absences, cancellations,
 * replacements and load adjustments, and adds the activities last. Except for adjustments, a
 * stored record must first be matched to a session of the present timetable, and one that finds
 * none files nothing. RemoveStoredAbsencesOfReason works the other way, deleting stored absences
 * together with their replacements and the tasks filed for them. Everything depends on the global
 * calendar, timetable and reason lists, so these have to be loaded first.
 */
#include "daily/file/teacher_statistics_load.h"

#include <memory>

#include "daily/file/archive_manager.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

using namespace DailyXML;

namespace {

// Compares days by code, not by pointer. A null on either side gives false, so two missing days
// never count as the same day.
bool SameDayCode(const TDayTD* a, const TDayTD* b) { return a && b && a->GetCode() == b->GetCode(); }

// An empty code or a missing teacher list gives null, so callers test the result before using it.
TTeacherDO* Teacher(const QString& code) {
  return code.isEmpty() || !TeacherList() ? nullptr : AsTeacherDO(TeacherList()->ItemFromCode(code));
}

// Each record of a date family; a record kept aside as no longer matching, or one that cannot be read,
// files nothing.
template <class TIndex, class F>
void EachRecord(const TIndex& index, F file) {
  // The try block surrounds one record, so an exception costs that record alone and the walk goes
  // on. Tasks the record had filed before it threw stay filed.
  const auto visit = [&](const auto& record) {
    try {
      if (record.Get_ArchiveErrorType() == 0) file(record);
    } catch (...) {
    }
  };
  // Chosen at compile time: an index that groups its records in lists offers ForEachList and is
  // walked list by list, any other is walked item by item. Both ways go through visit, so the same
  // filter applies.
  if constexpr (requires { index.ForEachList(visit); })
    index.ForEachList([&](const auto& list) {
      for (const auto& record : list) visit(record);
    });
  else
    index.ForEachItem(visit);
}

// The session of a stored absence on a date with that day.
TPeriodYardDutySessionTD* AbsenceSession(const IXMLTeacherAbsences_TeacherAbsence& r, const TDayTD* day) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline || !day) return nullptr;
  // The order number is tried first, but it counts only if it lands on the wanted day. Otherwise
  // the result is cleared and the fallbacks below search by code or period number.
  TPeriodYardDutySessionTD* session = timeline->ObjFromTimeframeOrderNo(r.Get_TimeframeOrderNo());
  if (session && !SameDayCode(session->Day(), day)) session = nullptr;
  const int isYardDuty = r.Get_IsYardDuty();
  // Only a missing session reaches the fallbacks. An IsYardDuty of 1 searches by period code and
  // session number with the last argument true, a 2 does the same with false, and 0 looks for a
  // period by its code. A negative value goes on to the period number, unless that is -1, which
  // leaves the session null.
  if (!session && isYardDuty > 0)
    session = timeline->SessionOnlyObjectFromCode(day, r.Get_PeriodCode(), r.Get_SessionNo(), isYardDuty == 1);
  else if (!session && isYardDuty == 0)
    session = timeline->PeriodOnlyObjectFromCode(day, r.Get_PeriodCode());
  else if (!session && r.Get_PeriodNo() != -1) {
    session = PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(day, r.Get_PeriodNo(), r.Get_SessionNo(),
                                                                             r.Get_Precedes());
    if (session && !SameDayCode(session->Day(), day)) session = nullptr;
  }
  return session;
}

// The two overloads share one name so that RemoveReplacementsFor can resolve a record of either
// replacement family without knowing which one it has.
TPeriodYardDutySessionTD* ReplacementSession(const IXMLPeriodReplacements_PeriodReplacement& r, const TDayTD* day) {
  return StoredEntryOfDay(day, r.Get_PeriodCode(), r.Get_PeriodNo(), 0, false);
}

TPeriodYardDutySessionTD* ReplacementSession(const IXMLYardDutyReplacements_YardDutyReplacement& r, const TDayTD* day) {
  return PeriodYardDutySessionObjFromDayPeriodCodeSessionNumberAndPrecedes(day, r.Get_PeriodCode(), r.Get_SessionNo(),
                                                                          r.Get_Precedes());
}

// On the active date the model decides: the record supplies only its load, while the teacher's
// change status says whether the absence still exists and what it counts. On other dates the
// record itself is the source, and its Counted value may be corrected on the way.
void LoadAbsences(TTeacherStatistics& s, TDateCollection& d, const TDateAndDayDO* date, bool active) {
  const TDayTD* day = date->fDay;
  EachRecord(d.GetTeacherAbsenceMapper(), [&](const IXMLTeacherAbsences_TeacherAbsence& r) {
    TPeriodYardDutySessionTD* session = AbsenceSession(r, day);
    if (!session) return;
    const QString code = r.Get_TeacherCode();
    TTeacherDO* teacher = Teacher(code);
    if (active) {
      const TChangeStatus* status = teacher ? teacher->ChangeStatus(session, true) : nullptr;
      if (status && status->fAbsenceReason)
        s.AddTask(code, date, session, TScheduledTask(TTaskType::Absence, r.Get_Load(), status->Counted()));
      // Leaving here keeps the active date's stored records unaltered; the corrections below are
      // for other dates only.
      return;
    }
    // Another date: only a free period given up counts; the correction reaches the file with the next save.
    if (r.Get_Counted() > 0 && (session->GetYardDutySession() || (teacher && !IfTeacherFree(teacher, session->GetPeriod()))))
      r.Set_Counted(0);
    const auto* reason =
        AbsenceReasonDOList ? static_cast<TAbsenceReasonDO*>(AbsenceReasonDOList->ObjectFromGuid(r.Get_TeacherAbsenceReasonID()))
                            : nullptr;
    // A record whose reason is no longer in the list files no task, though its Counted value may
    // already have been set to 0 above.
    if (!reason) return;
    // Must come before AddTask, which reads the value back from the record. With a stored Counted
    // of 1 and a reason that does not count, the record is set to 0 and the absence is filed with
    // its full load and a count of 0.
    if (!reason->fCounted) r.Set_Counted(0);
    s.AddTask(code, date, session, TScheduledTask(TTaskType::Absence, r.Get_Load(), r.Get_Counted()));
  });
}

void LoadCancellations(TTeacherStatistics& s, TDateCollection& d, const TDateAndDayDO* date) {
  const TDayTD* day = date->fDay;
  EachRecord(d.GetLessonCancellationMapper(), [&](const IXMLLessonCancellations_LessonCancellation& r) {
    TPeriodYardDutySessionTD* session = StoredEntryOfDay(day, r.Get_PeriodCode(), r.Get_PeriodNo(), 0, false);
    TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    if (!period) return;
    TClassTD* c = nullptr;
    // The class group's row ID takes precedence when stored. The roll class and class code are
    // used only when it is empty, not when the ID fails to find a class.
    if (!r.Get_ClassGroupRowID().isEmpty())
      c = ClassObjFromClassGroupRowID(r.Get_ClassGroupRowID());
    else if (TRollClassTD* roll = RollClassList() ? RollClassList()->ItemFromCode(r.Get_RollClassCode()) : nullptr)
      c = ClassObjFromRollClassAndClassCode(roll, r.Get_ClassCode());
    // The class may have moved since the cancellation was stored; if it is no longer on this
    // period, nothing is filed.
    if (!c || !IsClassOnThisPeriod(c, period)) return;
    // The teacher comes from the present timetable and the load from the session, not from the
    // record.
    if (const TTeacherTD* teacher = CancelledLessonTeacher(c, period))
      s.AddTask(teacher->GetCode(), date, session, TScheduledTask(TTaskType::Cancellation, session->Load()));
  });
  TYardDutyTDList* duties = YardDutyList();
  if (!duties || !day) return;
  EachRecord(d.GetYardDutyCancellationMapper(), [&](const IXMLYardDutyCancellations_YardDutyCancellation& r) {
    TYardDutyTD* duty = duties->GetYardDutyFromDayCodesTeacherSessionName(
        day->GetCode(), r.Get_TeacherCode(), r.Get_YardDutyCode(), r.Get_PeriodCode(), r.Get_SessionNo(), r.Get_Precedes());
    TPeriodYardDutySessionTD* session = duty ? PeriodYardDutySessionObjFromYardDutySession(duty->fYardDutySession) : nullptr;
    if (!session || !SameDayCode(session->Day(), day)) return;
    s.AddTask(TBaseName::CodeOf(duty->fTeacher), date, session, TScheduledTask(TTaskType::Cancellation, session->Load()));
  });
}

// A replacement for an activity stands while its reference teacher is at the activity there.
bool ActivityStands(const QString& referenceCode, int day, const TPeriodYardDutySessionTD* session) {
  // A reference code containing this text, in upper or lower case, skips the activity test: "add
  // tchr 2" stands without any teacher being looked up.
  if (referenceCode.contains(QLatin1String("Add Tchr"), Qt::CaseInsensitive)) return true;
  TTeacherDO* teacher = Teacher(referenceCode);
  // The list returned here is owned by this function and deleted when it returns, so no pointer to
  // it may be kept.
  const std::unique_ptr<TCalendarActivityList> activities(CalendarActivityList());
  return teacher && activities && activities->IfTeacherAtActivityOnPeriodAndDate(teacher, day, session);
}

void LoadReplacements(TTeacherStatistics& s, TDateCollection& d, const TDateAndDayDO* date, bool active) {
  const TDayTD* day = date->fDay;
  EachRecord(d.GetPeriodReplacementMapper(), [&](const IXMLPeriodReplacements_PeriodReplacement& r) {
    if (r.Get_IsComposites()) return;
    TPeriodYardDutySessionTD* session = ReplacementSession(r, day);
    if (!session) return;
    // Load and count are taken from the record, so a replacement keeps the values it was stored
    // with even if the session's load has changed since.
    TScheduledTask task(TTaskType::Replacement, r.Get_Load(), r.Get_Count());
    task.fIndexValue = r.Get_Index();
    task.fInLieuValue = r.Get_InLieu();
    task.fDuplicate = !r.Get_DuplicateReplacementID().isEmpty();
    if (!r.Get_ActivityCode().isEmpty()) {
      // Tested before the task is filed, so a replacement whose activity no longer stands leaves
      // no trace in the statistics.
      if (!ActivityStands(r.Get_ReferenceTeacherCode(), date->fDate, session)) return;
      task.fActivityCode = r.Get_ActivityCode();
      task.fActivityRefTeacherCode = r.Get_ReferenceTeacherCode();
    }
    const QString code = r.Get_ReplacementTeacherCode();
    s.AddTask(code, date, session, task);
    // The model is asked only for the active date. It can add the duplicate mark but never clears
    // one, so a mark taken from a stored duplicate ID remains.
    if (!active) return;
    TTeacherDO* teacher = Teacher(code);
    if (TTeacherReplacementDO* taken = TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(teacher, session))
      if (taken->NeedsDuplicate()) s.SetReplacementDuplicate(code, session, true);
  });
  EachRecord(d.GetYardDutyReplacementMapper(), [&](const IXMLYardDutyReplacements_YardDutyReplacement& r) {
    TPeriodYardDutySessionTD* session = ReplacementSession(r, day);
    if (!session) return;
    TScheduledTask task(TTaskType::Replacement, r.Get_Load(), r.Get_Count());
    task.fInLieuValue = r.Get_InLieu();
    if (!r.Get_ActivityCode().isEmpty()) {
      task.fActivityCode = r.Get_ActivityCode();
      task.fActivityRefTeacherCode = r.Get_ReferenceTeacherCode();
    }
    s.AddTask(r.Get_ReplacementTeacherCode(), date, session, task);
  });
}

void LoadAdjustments(TTeacherStatistics& s, TDateCollection& d, const TDateAndDayDO* date) {
  EachRecord(d.GetLoadAdjustmentMapper(), [&](const IXMLLoadAdjustments_LoadAdjustment& r) {
    // An adjustment belongs to a teacher and a date, not to a session, so it is filed even when
    // the timetable has changed.
    s.AddAdjustment(r.Get_TeacherCode(), r.Get_Notes(), date, r.Get_Count(), r.Get_Load());
  });
}

// The lessons of the roll classes of the student activities that cancel them, on each of their days.
void LoadActivityCancellations(TTeacherStatistics& s) {
  TGroupTDList* groups = GroupList();
  // This walks the activities' own days instead of the document's dates, so it covers the whole
  // calendar in one call.
  if (!groups || !StudentActivityDOList || !CalDO) return;
  for (TBaseName* item : *StudentActivityDOList) {
    const auto* activity = static_cast<const TStudentActivityDO*>(item);
    if (!activity->fCancelLessons) continue;
    for (const TDayActivityDO* day : activity->_ListDayActivity) {
      const TDateAndDayDO* date = CalDO->DateAndDayDOObjFromDate(day->fDate);
      if (!date) continue;
      for (TGroupTD* group : groups->Records())
        for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
          TPeriodYardDutySessionTD* session = PeriodYardDutySessionObjFromPeriod(allocated->fPeriod);
          if (!session) continue;
          // The allocated period must be among the sessions the activity holds that day, and on
          // the date's own timetable day. A date without a day fails SameDayCode for every session
          // and so files nothing.
          const bool held = std::any_of(
              day->_ListPeriodYardDutySessions.begin(), day->_ListPeriodYardDutySessions.end(),
              [&](const TPeriodYardDutySessionTD* e) { return e && e->EqualTo(session) && SameDayCode(e->Day(), date->fDay); });
          if (!held) continue;
          for (TClassGroupTD* classGroup : group->GetListClassGroups()) {
            if (!activity->HasRollClass(classGroup->GetRollClass())) continue;
            if (activity->fCancelMRCG && classGroup->GetMRCG()) continue;
            for (TClassTD* lesson : classGroup->ListClasses())
              if (const TTeacherTD* teacher = CancelledLessonTeacher(lesson, allocated->fPeriod))
                s.AddTask(teacher->GetCode(), date, session, TScheduledTask(TTaskType::ActivityCancellation, session->Load()));
          }
        }
    }
  }
}

template <class TList>
void LoadActivityAbsences(TTeacherStatistics& s, TList* list) {
  if (!list) return;
  // The cast requires every item of the list to be a TCalendarActivityDO; the true asks for
  // adding, not removing.
  for (TBaseName* item : *list) s.AddOrRemoveActivityAbsence(static_cast<TCalendarActivityDO*>(item), true);
}

// Last to first, the replacements of one family made for the absence of that teacher at that session (not
// those of an activity), with their statistics.
template <class TFamily>
void RemoveReplacementsFor(const TFamily& family, const QString& teacher, const TPeriodYardDutySessionTD* session,
                           const TDateAndDayDO* date, TTeacherStatistics* s) {
  // Deleting moves later records down one place, so the walk runs backwards. With three records,
  // deleting number 1 turns number 2 into number 1, which was already visited, and the walk goes
  // on with 0.
  for (int i = family.Count() - 1; i >= 0; --i) {
    try {
      const auto r = typename TFamily::TItem(family.GetNode(i));
      if (r.Get_ReferenceTeacherCode() != teacher || !r.Get_ActivityCode().isEmpty()) continue;
      const TPeriodYardDutySessionTD* at = ReplacementSession(r, date->fDay);
      if (!at || !at->EqualTo(session)) continue;
      // Has to precede the deletion, because the replacement teacher's code is read from the
      // record.
      if (s) s->RemoveTask(r.Get_ReplacementTeacherCode(), date, at, TTaskType::Replacement);
      family.Delete(i);
    } catch (...) {
    }
  }
}

}  // namespace

// Returns how many absences were removed, counting those kept aside for the active date but not
// the replacements deleted with them. A null reason, or a missing reason list or calendar, gives
// 0. The statistics may be null, in which case only the records are removed.
int RemoveStoredAbsencesOfReason(TDODataModelMapper& m, const TBaseName* AReason) {
  if (!AReason || !AbsenceReasonDOList || !CalDO) return 0;
  TTeacherStatistics* s = TeacherStatistics();
  int removed = 0;
  TDateMapper& dates = m.GetDateMapper();
  for (const QString& key : dates.fKeyList) {
    const std::shared_ptr<TDateCollection> d = dates.Value(key);
    if (!d || d->DateRef().IsNull()) continue;
    int value = 0;
    try {
      value = int(d->DateRef().Get_Date());
    } catch (...) {
      continue;
    }
    if (value == CalDO->GetActiveDate()) {
      // The model holds the active date's; of its records only those kept aside go back as they stand.
      removed += int(ArchiveManager().fTeacherAbsences.removeIf([&](const IXMLTeacherAbsences_TeacherAbsence& r) {
        try {
          return AbsenceReasonDOList->ObjectFromGuid(r.Get_TeacherAbsenceReasonID()) == AReason;
        } catch (...) {
          return false;
        }
      }));
      continue;
    }
    // May be null for a date the calendar does not know. Its absences are still deleted, but
    // without a session their replacements and tasks cannot be found and stay.
    const TDateAndDayDO* date = CalDO->DateAndDayDOObjFromDate(value);
    const IXMLDates_Date ref = d->DateRef();
    const auto absences = ref.Get_TeacherAbsences();
    int before = removed;
    for (int i = absences.Count() - 1; i >= 0; --i) {
      try {
        const IXMLTeacherAbsences_TeacherAbsence r = absences.Get_TeacherAbsence(i);
        if (AbsenceReasonDOList->ObjectFromGuid(r.Get_TeacherAbsenceReasonID()) != AReason) continue;
        const QString teacher = r.Get_TeacherCode();
        // Uses the same lookup as loading, so the task removed is the one filed under that
        // session. The replacements are found through this absence's teacher and session, which is
        // why they go before the absence itself.
        if (const TPeriodYardDutySessionTD* session = date && date->fDay ? AbsenceSession(r, date->fDay) : nullptr) {
          RemoveReplacementsFor(ref.Get_PeriodReplacements(), teacher, session, date, s);
          RemoveReplacementsFor(ref.Get_YardDutyReplacements(), teacher, session, date, s);
          if (s) s->RemoveTask(teacher, date, session, TTaskType::Absence);
        }
        absences.Delete(i);
        ++removed;
      } catch (...) {
      }
    }
    // The deletions went straight to the document, so the entry's index is read again, or it would
    // still list the removed records. If removed was 2 before this date and is 5 now, three went
    // and the index is rebuilt; if it is still 2, the reading is spared.
    if (removed != before) d->LoadXMLData();
  }
  return removed;
}

// Only the active date gets yard duty and lesson tasks. Without a calendar, an active date known
// to it or an active day, nothing is filed.
void LoadTimetableData(TTeacherStatistics& s) {
  if (!CalDO) return;
  const TDateAndDayDO* active = CalDO->DateAndDayDOObjFromDate(CalDO->GetActiveDate());
  const TDayTD* day = CalDO->ActiveDay();
  if (!active || !day) return;
  if (const TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties) {
      TPeriodYardDutySessionTD* session = PeriodYardDutySessionObjFromYardDutySession(duty->fYardDutySession);
      if (session && SameDayCode(session->Day(), day))
        s.AddTask(TBaseName::CodeOf(duty->fTeacher), active, session, TScheduledTask(TTaskType::YardDuty, session->Load()));
    }
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
        TPeriodYardDutySessionTD* session = PeriodYardDutySessionObjFromPeriod(allocated->fPeriod);
        if (!session || !SameDayCode(session->Day(), day)) continue;
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* lesson : classGroup->ListClasses())
            if (const TTeacherTD* teacher = lesson->TeacherFromPeriod(allocated->fPeriod))
              s.AddTask(teacher->GetCode(), active, session, TScheduledTask(TTaskType::Lesson, session->Load()));
      }
}

void LoadData(TTeacherStatistics& s, TDODataModelMapper& m) {
  s.RefreshTeacherData();
  if (!CalDO || !PeriodYardDutySessionList()) return;
  TDateMapper& dates = m.GetDateMapper();
  for (const QString& key : dates.fKeyList) {
    const std::shared_ptr<TDateCollection> d = dates.Value(key);
    if (!d || d->DateRef().IsNull()) continue;
    // The absence index stands for the whole entry: if it is missing, the entry is read now,
    // before any of its families is walked.
    if (!d->HasIndex(TDODateFamily::TeacherAbsences)) d->LoadXMLData();
    const TDateAndDayDO* date = nullptr;
    // A date that cannot be read leaves the pointer null, and the entry is skipped below like one
    // outside the calendar or without a timetable day.
    try {
      date = CalDO->DateAndDayDOObjFromDate(int(d->DateRef().Get_Date()));
    } catch (...) {
    }
    if (!date || !date->fDay) continue;
    const bool active = date->fDate == CalDO->GetActiveDate();
    LoadAbsences(s, *d, date, active);
    LoadCancellations(s, *d, date);
    LoadReplacements(s, *d, date, active);
    LoadAdjustments(s, *d, date);
  }
  // The activities come after the loop because they bring their own dates; inside it they would be
  // filed again for each entry.
  LoadActivityCancellations(s);
  LoadActivityAbsences(s, TeacherActivityDOList);
  LoadActivityAbsences(s, StudentActivityDOList);
  LoadActivityAbsences(s, RoomActivityDOList);
  LoadActivityAbsences(s, EmergencyTeacherActivityDOList);
}

// Rebuilds everything from the start instead of adjusting what is there. The document must already
// be loaded into the mapper, since LoadData takes its dates from it.
void ReloadTeacherStatistics(TDODataModelMapper& m) {
  TTeacherStatistics* s = NewTeacherStatistics();
  LoadTimetableData(*s);
  LoadData(*s, m);
}

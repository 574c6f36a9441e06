#include "timetable/lists/teacher_timetables_td.h"

#include <QHash>
#include <QList>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/model/period_lookup_index_td.h"

namespace {

using namespace AllocationGridsTD;
using namespace ReportListsTD;

bool Compress() { return RegT && RegT->fCompressTT; }
bool OneRow() { return RegT && RegT->fOneRowTT; }

QString Reason(TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  TPeriodUnavailableTD* u = ATeacher->PeriodUnavailableObjFromPeriod(APeriod);
  return u ? u->GetReason() : QString();
}

// A free teacher: nothing at all in the period.
bool Free(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return ATeacher->PeriodCodeWithEdits(APeriod).isEmpty();
}

void TeacherDayCells(TAdvStringGrid* asg, int row, TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  const int c = TimetablePeriodCol(asg, APeriod);
  const bool compress = Compress();
  const QList<TClassTD*> classes = ClassListFromTeacherAndPeriod(ATeacher, APeriod);
  for (TClassTD* cls : classes) {
    if (compress) {
      AppendCell(asg, c, row,
                 TimetableReplaceBlank(cls->RollClassClassOrSubjectFromPeriod(APeriod, false) + " " +
                                       CodeOf(cls->RoomFromPeriod(APeriod))),
                 true);
    } else {
      AppendCell(asg, c, row, TimetableRollClass(cls), false);
      AppendCell(asg, c + 1, row, TimetableReplaceBlank(cls->ClassOrSubjectFromPeriod(APeriod)), false);
      AppendCell(asg, c + 2, row, TimetableReplaceBlank(ListFormat(cls->RoomFromPeriod(APeriod))), false);
    }
  }
  if (classes.isEmpty())
    if (TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(ATeacher, APeriod)) {
      TimetableCellWrite(asg, c, row, meeting->NameListFormat());
      if (!compress) MergeAcross(asg, c, row, 2);
      return;
    }
  if (const QString reason = Reason(ATeacher, APeriod); !reason.isEmpty()) {
    TimetableCellWrite(asg, c, row, reason);
    if (!compress) MergeAcross(asg, c, row, 2);
  }
}

bool ShowYardDutySessions() {
  if (!RegT || !RegT->fTRIndivTeacherTTShowYardDuty || !Project) return false;
  const TTaskTD task = Project->GetTaskTD();
  return task != TPTeachersOnOff && task != TPEditTimetable && task != TPEditTeacherOnOff;
}

}  // namespace

void ListTRTeacherTimetables(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"No", "Teacher"}, asg);
  const TDayTD* day = TheDayTDObj();
  TimetablePeriodHeadingsForDay(asg, day, Compress());
  const QList<TTeacherTD*> teachers = IncludedTeachers();
  sgRowCountCheck(asg, int(teachers.size()));
  const QList<TPeriodTD*> periods = PeriodsOfDay(day);
  int row = 0;
  for (TTeacherTD* teacher : teachers) {
    ++row;
    TimetableCellWrite(asg, 0, row, QString::number(teacher->GetOrderNo()));
    TimetableCellWrite(asg, 1, row, NameColumn(teacher));
    for (const TPeriodTD* period : periods) TeacherDayCells(asg, row, teacher, period);
  }
  TimetableColWidthMergeCells(asg);
  TimetableRowHeightMultiLine(asg);
  asg->SetFixedCols(2);
  asg->SetFixedRows(1);
}

void ListTRIndividualTeacherTimetables(TAdvStringGrid* asg) {
  TPeriodLookupScope lookups;
  sgClear(asg);
  asg->SetMultiLineCells(true);
  const bool multiLine = TimetableMultiLine(asg) && !OneRow();
  const bool sessions = ShowYardDutySessions();
  TimetableDayHeadings(asg);
  TimetablePeriodYardDutySessionRawCodesIndivTT(asg, sessions);
  sgClearCells(asg);
  TTeacherTD* teacher = TheTeacherTDObj();
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (teacher && timeline) {
    const TTimetableHeadingColumns columns(asg);
    for (TPeriodYardDutySessionTD* slot : *timeline) {
      if (slot->fYardDutySession && !sessions) continue;
      const int col = columns.Of(slot);
      const TDayTD* day = slot->Day();
      if (col < 0 || !day) continue;
      const int row = day->GetOrderNo();
      TCellText cell(RegT && RegT->fTRIndivTeacherTTClashes);
      if (TYardDutySessionTD* session = slot->fYardDutySession) {
        if (TYardDutyTD* duty = YardDutyObjFromTeacherAndYardDutySession(teacher, session))
          if (duty->GetArea()) cell.Set(duty->GetArea()->NameListFormat(), false);
        for (const TYardDutySessionUnavailableTD* u : teacher->_ListYardDutySessionsUnavailable)
          if (u->fYardDutySession == session) cell.Set(u->Reason(true), false);
      } else if (const TPeriodTD* period = slot->fPeriod) {
        for (TClassTD* cls : ClassListFromTeacherAndPeriod(teacher, period)) {
          const QString room = ListFormat(cls->RoomFromPeriod(period));
          if (multiLine)
            cell.Set(cls->RollClassClassOrSubjectFromPeriod(period, true) + kLineBreak + room + " ", true);
          else
            cell.Set(cls->RollClassClassOrSubjectFromPeriod(period, false) + " " + room, true);
        }
        if (TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(teacher, period))
          cell.Set(meeting->NameListFormat(), false);
        if (const QString reason = Reason(teacher, period); !reason.isEmpty()) cell.Set(reason, false);
      }
      cell.Write(asg, col, row);
    }
  }
  UpdateTimetablePeriodYardDutySessionNamesFromRawCodes(asg);
  TimetableColWidthMergeCells(asg);
  TimetableRowHeightMultiLine(asg);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

namespace {

struct TTeacherMeetings {
  const TMeetingTDList* list = nullptr;
  int count = 0;
  QHash<const TTeacherTD*, QList<TMeetingTD*>> byTeacher;
};
TTeacherMeetings* ActiveTeacherMeetings = nullptr;

}  // namespace

TTeacherMeetingsScope::TTeacherMeetingsScope() {
  if (ActiveTeacherMeetings) return;
  auto* index = new TTeacherMeetings;
  if (TMeetingTDList* meetings = MeetingList()) {
    index->list = meetings;
    index->count = meetings->Count();
    for (TMeetingTD* meeting : meetings->Records())
      for (const TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting)) {
        QList<TMeetingTD*>& of = index->byTeacher[teacher];
        if (of.isEmpty() || of.last() != meeting) of << meeting;  // a teacher listed twice: the meeting once
      }
  }
  ActiveTeacherMeetings = index;
  fOwn = true;
}

TTeacherMeetingsScope::~TTeacherMeetingsScope() {
  if (!fOwn) return;
  delete ActiveTeacherMeetings;
  ActiveTeacherMeetings = nullptr;
}

QList<TMeetingTD*> MeetingsOfTeacher(const TTeacherTD* ATeacher) {
  const TTeacherMeetings* index = ActiveTeacherMeetings;
  TMeetingTDList* meetings = MeetingList();
  if (index && index->list && index->list == meetings && index->count == meetings->Count())
    return index->byTeacher.value(ATeacher);
  QList<TMeetingTD*> found;
  if (meetings)
    for (TMeetingTD* meeting : meetings->Records())
      if (meeting->HasTeacher(ATeacher)) found << meeting;
  return found;
}

void ListTRIndividualTeacherTimetablesSuppList(TAdvStringGrid* asg) {
  sgClear(asg);
  const bool loads = !Project || Project->GetModule() != TD || (RegT && RegT->fTRIndivTeacherTTLoadDetails);
  sgGridHeadings(loads ? QStringList{"Class / Duty", "Period", "Load"} : QStringList{"Class / Duty", "Period"}, asg);
  TTeacherTD* teacher = TheTeacherTDObj();
  if (!teacher) return;
  int row = 0;
  auto add = [&](const QString& what, const QString& when, qint64 load) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, what);
    asg->SetCells(1, row, when);
    if (loads) asg->SetCells(2, row, DecimalWrite(load));
  };
  add("Classes", QString(), teacher->ClassLoadFinalSelectedClasses(AllClassNamesIncluded()));
  // The periods whose load is counted already: the teacher's lessons, then each meeting's period once.
  // Where the period index answers, a lesson is looked up at the meeting's period, not over all groups.
  const TPeriodTDList* periods = PeriodList();
  const bool indexed = periods && periods->Count() > 0 && PeriodLookupIndex::Serves(periods->Item(0));
  QList<TPeriodTD*> taken = indexed ? QList<TPeriodTD*>() : ListPeriodsTeacherAllocated(teacher);
  const auto taught = [&](const TPeriodTD* period) {
    return indexed && PeriodLookupIndex::Serves(period) && PeriodLookupIndex::FirstClassOfTeacher(teacher, period);
  };
  for (TMeetingTD* meeting : MeetingsOfTeacher(teacher)) {
    TPeriodTD* period = meeting->GetPeriod();
    const bool counted = !period || taken.contains(period) || taught(period);
    if (period && !counted) taken << period;
    add(meeting->NameListFormat(), period ? period->DayAndPeriodNameListFormat() : QString(),
        counted ? 0 : TMeetingTD::LoadMinutes(meeting));
  }
  if (TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList())
    for (TPeriodYardDutySessionTD* slot : *timeline) {
      TYardDutySessionTD* session = slot->fYardDutySession;
      if (!session) continue;
      TYardDutyTD* duty = YardDutyObjFromTeacherAndYardDutySession(teacher, session);
      if (!duty || !duty->GetArea()) continue;
      add(duty->GetArea()->NameListFormat(),
          (session->Day() ? session->Day()->NameListFormat() : QString()) + " " + session->SessionNameListFormat(),
          TYardDutyTD::LoadMinutes(duty));
    }
  for (TUnscheduledDutyTD* duty : UnscheduledDutiesOf(teacher))
    add(duty->NameListFormat(), QString(), TUnscheduledDutyTD::LoadMinutes(duty));
  if (loads) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, "TOTAL LOAD");
    asg->SetCells(2, row, sgSumColumnFloat(asg, 2, 1, row - 1));
  }
  sgFormatListing(asg, row, 1, 1);
}

void ListTRUnscheduledTeachers(TAdvStringGrid* asg) { FreeOfDayList(asg, FreeNames(IncludedTeachers(), Free)); }

void ListTRUnscheduledTeachersAllDays(TAdvStringGrid* asg) {
  FreeOfCycleList(asg, FreeNames(IncludedTeachers(), Free));
}

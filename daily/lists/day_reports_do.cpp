/*
 * Writes two text reports for the active date as lists of lines: a check of what the replacements
 * leave undone or make clash, and the notices that tell each teacher about cancelled lessons and
 * replacements to take. Each report is a class used for a single run, whose Lines method first
 * loads the day's sessions and settings into fields and then lets its other methods append lines
 * in report order. The helpers at the top answer the questions both the sections and the notices
 * depend on, such as whether a teacher is absent or replaced and whether a lesson is cancelled.
 * The functions at the end return the lines or put them into a memo, and give no lines when no
 * calendar is loaded.
 */
#include "daily/lists/day_reports_do.h"

#include <QList>
#include <memory>

#include "core/base_name.h"
#include "core/list_controls.h"
#include "core/number_date_utils.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

const QString kCR(QChar(13));
const QString kIndent8(8, ' ');
// Carries its own carriage return, so it is added to the lines as it is and not through Line,
// which would append a second one.
const QString kNil = QStringLiteral("        Nil") + QChar(13);

int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }
QString DayName() { return CalDO ? TBaseName::NameOf(CalDO->ActiveDay()) : QString(); }
QString NameOf(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }
QString FullName(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameFormatFull() : QString(); }
QString RoomName(const TRoomTD* ARoom) { return TRoomTD::NameListFormatOf(ARoom); }
QString AreaName(const TYardDutyTD* ADuty) {
  return ADuty && ADuty->GetArea() ? ADuty->GetArea()->NameListFormat() : QString();
}
// The class's own name, independent of any period; elsewhere the reports use DayClassNameAt, which
// is asked for a given period.
QString OwnClassName(const TClassTD* AClass) {
  return AClass ? TClassNameTD::NameListFormatOf(AClass->GetClassName()) : QString();
}



// Being absent means having an absence reason: a status without one does not count. The status is
// handed over as an owned object, so it is held in a local while the reason is read from it.
bool IsAbsent(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* S) {
  const std::unique_ptr<TAbsenceStatus> status = ATeacher->AbsenceStatus(S);
  return TAbsenceStatus::GetAbsenceReason(status.get()) != nullptr;
}
// Looks the replacement up by the teacher's code and not by the object, so it serves real teachers
// as well as the placeholders that stand for additional teachers of an activity.
TTeacherReplacementDO* ReplacementOf(const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* S) {
  return TeacherReplacementObjFromRefTeacherCodeAndPeriodYardDutySession(ATeacher->GetCode(), S);
}
// A record alone is not enough. One that names no replacement teacher, for instance because none
// is required, still counts as not replaced.
bool IsReplaced(const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* S) {
  const TTeacherReplacementDO* rep = ReplacementOf(ATeacher, S);
  return rep && rep->fReplacementTeacher;
}
// A lesson can be cancelled directly or because its class is caught by a student activity; either
// is enough. The sections leave such lessons out, since nobody has to supervise them and they no
// longer occupy a room.
bool LessonCancelled(TClassTD* C, TPeriodYardDutySessionTD* S) {
  return ClassCancellationObjFromClassAndPeriod(C, S->GetPeriod()) ||
         StudentActivityClassCancellationFromClassAndPeriodSession(C, S);
}

// ---- the check report ---------------------------------------------------------------------------------

class TCheckReport {
public:
  // The sessions, teachers and roll class setting are loaded before the first section because the
  // section methods read them from the fields. Lines are appended and never cleared, so an object
  // is good for one call.
  QStringList Lines() {
    fLines << "CHECK REPLACEMENTS FOR " + DayName() + ": " + FormattedDateFromDate(ActiveDate()) + kCR << kCR;
    fSessions = DaySessionsToday();
    fTeachers = DailyTeacherList();
    fIncludeRollClasses = RegD()->fIncludeRollClasses;
    Section("1. UNSUPERVISED LESSONS REQUIRING SUPERVISION", &TCheckReport::UnsupervisedLessons);
    Section("2. STUDENT ACTIVITIES REQUIRING ADDITIONAL TEACHERS ASSIGNED", &TCheckReport::ActivityTeachers);
    Section("3. STUDENT ACTIVITIES REQUIRING ADDITIONAL ROOMS ASSIGNED", &TCheckReport::ActivityRooms);
    Section("4. UNSUPERVISED YARD DUTIES REQUIRING SUPERVISION", &TCheckReport::YardDuties);
    Section("5. UNSUPERVISED LESSONS NOT REQUIRING SUPERVISION", &TCheckReport::NotRequiringSupervision);
    Section("6. TEACHERS WITH UNUSED IN LIEU LOADS", &TCheckReport::InLieu);
    Section("7. TEACHER CLASHES CAUSED BY REPLACEMENTS", &TCheckReport::TeacherClashes);
    Section("8. TEACHERS WHOSE (CYCLE OR OVERALL) REPLACEMENTS EXCEED THE LIMIT", &TCheckReport::Limits);
    Section("9. ROOM CLASHES CAUSED BY ROOM CHANGES", &TCheckReport::RoomClashes);
    Section("10. STUDENTS SCHEDULED TO ATTEND TWO STUDENT ACTIVITIES AT ONCE", &TCheckReport::TwoActivities, true);
    return fLines;
  }

private:
  // Runs one section and notices by itself whether it found anything: the count is taken after the
  // heading, so if it has not changed when the method returns, the section was empty and gets the
  // Nil line. The section methods therefore need not report a result, but must add lines only for
  // real findings. An empty line separates sections, except after the last.
  void Section(const char* AHeading, void (TCheckReport::*AFill)(), bool ALast = false) {
    fLines << QString::fromLatin1(AHeading) + kCR;
    const qsizetype before = fLines.size();
    (this->*AFill)();
    if (fLines.size() == before) fLines << kNil;
    if (!ALast) fLines << kCR;
  }
  void Line(const QString& AText) { fLines << AText + kCR; }
  // Expects a session that has a period, not a yard duty. The room is the one in force for the
  // day, while the teacher is the one the class has for the period, who in these sections is the
  // absent one.
  void LessonLine(TClassTD* C, TPeriodYardDutySessionTD* S) {
    const TPeriodTD* P = S->GetPeriod();
    const QString roll = fIncludeRollClasses ? DayRollCode(C) + " " : QString();
    Line(kIndent8 + "Period " + PeriodYardDutyNameAndLoad(S) + ", Class " + roll + DayClassNameAt(C, P) + ", Room " +
         RoomName(RoomForTheDay(C, S)) + ", Teacher " + NameOf(C->TeacherFromPeriod(P)));
  }
  // Copies the pointers into a plain list so that callers can loop and index without testing for a
  // missing list; no list gives an empty result.
  QList<TStudentActivityDO*> StudentActivities() const {
    QList<TStudentActivityDO*> activities;
    if (const TStudentActivityDOList* list = StudentActivityList())
      for (int i = 0; i < list->Count(); ++i) activities << list->Item(i);
    return activities;
  }

  // Lists the lessons of absent teachers that still need somebody. A lesson drops out when its
  // class may be unsupervised, when it is cancelled, or when the replacement record names a
  // teacher or says none is required. Lessons that drop out because no supervision is needed are
  // picked up by section 5.
  void UnsupervisedLessons() {
    for (TPeriodYardDutySessionTD* S : fSessions) {
      if (S->GetYardDutySession()) continue;
      TPeriodTD* P = S->GetPeriod();
      for (TTeacherDO* teacher : fTeachers) {
        if (!IsAbsent(teacher, S)) continue;
        const TTeacherReplacementDO* rep = ReplacementOf(teacher, S);
        for (TClassTD* C : ClassListFromTeacherAndPeriodDO(teacher, P)) {
          // ClassListFromTeacherAndPeriodDO can give several classes for one teacher and period,
          // so these two tests are made class by class, whereas the replacement record belongs to
          // the teacher and session.
          if (TUnsupervisedClassDOList::ContainsClass(UnsupervisedClassDOList, C, P) || LessonCancelled(C, S)) continue;
          if (rep && (rep->fReplacementTeacher || rep->fNotRequired)) continue;
          LessonLine(C, S);
        }
      }
    }
  }

  // The day record of the active date of each student activity on it that overlaps the session.
  template <class TFill>
  void ActivityDays(TFill AFill) {
    // Shared walk for sections 2 and 3. The callback runs once for each session an activity
    // overlaps, so an activity over three sessions with one gap in each is reported three times.
    // Activities not on the active date, or without a day record for it, are passed over, and the
    // callback can rely on a non-null record.
    const int date = ActiveDate();
    for (TPeriodYardDutySessionTD* S : fSessions)
      for (TStudentActivityDO* activity : StudentActivities()) {
        if (!activity->IfOnActiveDate() || !activity->IfOverlapsPeriodYDSession(S)) continue;
        if (TDayActivityDO* day = activity->DayActivityObjFromDate(date)) AFill(S, activity, day);
      }
  }
  // Additional teachers are held as placeholders until a real teacher is assigned through a
  // replacement. Each placeholder still open gives its own line: with two added teachers and one
  // assigned, the activity is listed once for that session.
  void ActivityTeachers() {
    ActivityDays([this](TPeriodYardDutySessionTD* S, TStudentActivityDO* activity, TDayActivityDO* day) {
      if (day->AddTeachers() < 1) return;
      for (const TTeacherTT* placeholder : day->_ListAdditionalTeachers)
        if (!IsReplaced(placeholder, S))
          Line(kIndent8 + "Period " + PeriodYardDutyNameAndLoad(S) + ", " + activity->NameListFormat());
    });
  }
  void ActivityRooms() {
    const TRoomStatusList* statuses = RoomStatusList();
    ActivityDays([&](TPeriodYardDutySessionTD* S, TStudentActivityDO* activity, TDayActivityDO* day) {
      if (day->AddRooms() < 1) return;
      for (const TRoomTD* placeholder : day->_ListAdditionalRooms) {
        // The room's state is kept by session and room, so both keys are needed. A missing status
        // means nothing was ever assigned to the placeholder and counts the same as a status
        // without an extra replacement.
        const TRoomStatusDO* status = statuses ? statuses->GetStatusFromKeys(SessionKey(S), RoomKey(placeholder)) : nullptr;
        if (!status || !status->fActivityExtraReplacement)
          Line(kIndent8 + "Period " + PeriodYardDutyNameAndLoad(S) + ", " + activity->NameListFormat());
      }
    });
  }

  void YardDuties() {
    for (TPeriodYardDutySessionTD* S : fSessions) {
      if (!S->GetYardDutySession()) continue;
      for (TTeacherDO* teacher : fTeachers) {
        // A teacher can miss a yard duty on two grounds: an absence reason in their own status, or
        // an activity they attend at that session.
        const bool tests[] = {TTeacherStatusDO::GetAbsenceReason(teacher->TeacherStatusDO(S)) != nullptr,
                              ActivityFromPeriodAndActiveDate(teacher, S, true) != nullptr};
        for (bool holds : tests) {
          if (!holds) continue;
          // The duty comes from the timetabled status for the session. A teacher with no duty then
          // has nothing to be replaced in, and a cancelled duty needs no one.
          const TYardDutyTD* duty = TTeacherStatusDOTD::YardDuty(teacher->TeacherStatusDOTD(S));
          if (duty && !IfYardDutyCancelled(duty, S->GetYardDutySession()) && !IsReplaced(teacher, S))
            Line(kIndent8 + NameOf(teacher) + " is not replaced in area " + AreaName(duty) + " at " +
                 PeriodYardDutyNameAndLoad(S));
        }
      }
    }
  }

  // The counterpart of section 1: lessons of absent teachers that are left alone by decision,
  // either because the replacement record says none is required or because the class is on the
  // unsupervised list. Cancelled lessons are left out here too.
  void NotRequiringSupervision() {
    for (TPeriodYardDutySessionTD* S : fSessions) {
      if (S->GetYardDutySession()) continue;
      TPeriodTD* P = S->GetPeriod();
      for (TTeacherDO* teacher : fTeachers) {
        if (!IsAbsent(teacher, S)) continue;
        TClassTD* C = TTeacherStatusDOTD::ClassTD(teacher->TeacherStatusDOTD(S));
        if (!C || LessonCancelled(C, S)) continue;
        const TTeacherReplacementDO* rep = ReplacementOf(teacher, S);
        const bool qualifies = TTeacherReplacementDO::GetNotRequired(rep) ||
                               TUnsupervisedClassDOList::ContainsClass(UnsupervisedClassDOList, C, P);
        // A lesson that qualifies is still dropped when a replacement teacher has been named,
        // unless the record is also marked as not required. So an unsupervised class that somebody
        // takes after all does not appear.
        if (qualifies && (!rep || !rep->fReplacementTeacher || rep->fNotRequired)) LessonLine(C, S);
      }
    }
  }

  void InLieu() {
    const TTeacherStatistics* stats = TeacherStatistics();
    if (!stats) return;
    for (TTeacherDO* teacher : fTeachers) {
      // The load is what the teacher gained from cancelled lessons and the remainder is what is
      // not yet used, so the used part is their difference: 300 gained with 100 remaining gives
      // 200 used, before DecimalWrite formats the numbers. Teachers with nothing remaining are
      // left out.
      const int load = stats->GetTeachersCancellationLoad(teacher->GetCode());
      const int remaining = stats->GetTeachersInLieu(teacher->GetCode());
      if (load >= 1 && remaining >= 1)
        Line(kIndent8 + NameOf(teacher) + ": In Lieu " + DecimalWrite(load) + ", In Lieu Used " +
             DecimalWrite(load - remaining) + ", Remaining " + DecimalWrite(remaining));
    }
  }

  // For each period it compares the replacements a teacher takes with what else that teacher has
  // then: a second replacement, a meeting or a time marked unavailable. One replacement can give
  // several lines, since the tests do not exclude each other. Yard duty sessions are skipped.
  void TeacherClashes() {
    for (TPeriodYardDutySessionTD* S : fSessions) {
      if (S->GetYardDutySession()) continue;
      TPeriodTD* P = S->GetPeriod();
      const QString at = " in " + PeriodYardDutyNameAndLoad(S);
      for (TTeacherDO* teacher : fTeachers) {
        TTeacherStatusDOTD* status = teacher->TeacherStatusDOTD(S);
        const TMeetingTD* meeting = TTeacherStatusDOTD::Meeting(status);
        TClassTD* own = TTeacherStatusDOTD::ClassTD(status);
        const QList<TTeacherReplacementDO*> taken = TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(teacher, S);
        const QString name = kIndent8 + FullName(teacher);
        // Reported only when there are exactly two replacements, both for classes, and the teacher
        // has neither a meeting nor a lesson of their own at that time; with either of those, the
        // loop below looks at each replacement separately.
        if (!meeting && !own && taken.size() == 2 && taken[0]->fClass && taken[1]->fClass)
          Line(name + " is taking two replacements " + OwnClassName(taken[0]->fClass) + " and " +
               OwnClassName(taken[1]->fClass) + at);
        for (const TTeacherReplacementDO* rep : taken) {
          // A replacement without a class, such as one for a yard duty, has no class name to
          // report.
          if (!rep->fClass) continue;
          const QString className = DayClassNameAt(rep->fClass, P);
          if (meeting) Line(name + " is taking class " + className + " when at meeting " + meeting->NameListFormat() + at);
          if (TPeriodUnavailableTD* unavailable = TTeacherStatusDOTD::PeriodUnavailable(status))
            Line(name + " is taking class " + className + " when " + unavailable->AvailabilityStr() + at);
          if (own && !ClassCancelReasonObjFromClassAndPeriod(own, P, true))
            Line(name + " is timetabled for " + className + " when taking " + DayClassNameAt(own, P) + at);
        }
      }
    }
  }

  void Limits() {
    const TTeacherStatistics* stats = TeacherStatistics();
    if (!stats) return;
    for (TTeacherDO* teacher : fTeachers) {
      // A limit of 0 or less means no limit. The count must be above the limit to be reported, so
      // with a limit of 5 a count of 5 is still allowed and 6 is listed. The cycle and overall
      // limits are tested separately and can give a line each.
      const int cycleLimit = teacher->GetCycleLimit(), cycle = stats->GetTeacherCycleCount(teacher->GetCode());
      if (cycleLimit > 0 && cycleLimit < cycle)
        Line(kIndent8 + NameOf(teacher) + ": Cycle Limit " + DecimalWrite(cycleLimit) + ", Cycle Replacements " +
             DecimalWrite(cycle));
      const int overallLimit = teacher->GetOverallLimit(), total = stats->GetTeachersTotalCount(teacher->GetCode());
      if (overallLimit >= 1 && overallLimit < total)
        Line(kIndent8 + NameOf(teacher) + ": Overall Limit " + DecimalWrite(overallLimit) + ", Overall Replacements " +
             DecimalWrite(total));
    }
  }

  // Follows the chain from the room status the activity came from, through its activity status and
  // day record, to the parent activity. A gap at any of the first links passes null on instead of
  // being followed.
  static QString ActivityOf(const TRoomStatusDO* AOrigin) {
    const TDayActivityDO* day = AOrigin && AOrigin->fDayActivityStatus ? AOrigin->fDayActivityStatus->fDayActivity : nullptr;
    return TCalendarActivityDO::NameListFormatOf(day ? day->ParentActivity() : nullptr);
  }
  // Looks for clashes in three passes: room edits against each other, room edits against the
  // class, replacement or activity found in the assigned room, and finally, without regard to
  // edits, the classes timetabled in a room against replacements and activities moved into it.
  void RoomClashes() {
    const TRoomStatusList* statuses = RoomStatusList();
    const QString room9 = QStringLiteral("         The room ");
    QList<TRoomEditDO*> edits;
    if (const TRoomEditDOList* list = RoomEditList())
      for (TRoomEditDO* edit : *list) edits << edit;
    for (int i = 0; i < edits.size(); ++i)
      for (int j = i + 1; j < edits.size(); ++j) {
        const TRoomEditDO* a = edits[i];
        const TRoomEditDO* b = edits[j];
        if (!a->fPeriodYardDutySession || !a->fPeriodYardDutySession->EqualTo(b->fPeriodYardDutySession)) continue;
        if (!a->fClass || !b->fClass || a->fClass->GetGuid() == b->fClass->GetGuid()) continue;
        if (!a->fAssignedRoom || !b->fAssignedRoom || a->fAssignedRoom->GetCode() != b->fAssignedRoom->GetCode()) continue;
        const TPeriodTD* P = a->fPeriodYardDutySession->GetPeriod();
        Line(room9 + RoomName(a->fAssignedRoom) + " is used by more than one room edit " + DayClassNameAt(a->fClass, P) +
             " and " + DayClassNameAt(b->fClass, P) + " in " + a->fPeriodYardDutySession->NameListFormat());
      }
    for (const TRoomEditDO* edit : edits) {
      TPeriodYardDutySessionTD* S = edit->fPeriodYardDutySession;
      if (!S || !edit->fClass) continue;
      const TPeriodTD* P = S->GetPeriod();
      const QString head = room9 + RoomName(edit->fAssignedRoom) + " is used by the room edit " +
                           DayClassNameAt(edit->fClass, P);
      const QString in = " in " + S->NameListFormat();
      // An edit without an assigned room leaves both this class and the status null, so it falls
      // through the tests below without a line.
      TClassTD* there = edit->fAssignedRoom ? ClassObjFromTimetabledRoomAndPeriod(edit->fAssignedRoom, P) : nullptr;
      const TRoomStatusDO* status =
          edit->fAssignedRoom && statuses ? statuses->GetStatusFromKeys(SessionKey(S), RoomKey(edit->fAssignedRoom)) : nullptr;
      const TClassStatusDO* cs = status && there ? status->GetClassStatus(there->GroupRowID()) : nullptr;
      // The timetabled class is in the way only if it still uses the room: a cancelled lesson, or
      // one whose status shows a room edit or a replacement, does not count. In that case, and
      // when no class is timetabled there, the room may still be taken by a replacement or an
      // activity, which the other branch reports.
      if (there && !LessonCancelled(there, S) && !(cs && (cs->fRoomEdit || cs->fReplacement))) {
        Line(head + " and the class " + DayClassNameAt(there, P) + in);
      } else if (status) {
        for (const TClassStatusDO* moved : status->fReplacementClasses.Values())
          Line(head + " and the replacement " + DayClassNameAt(moved->fClass, P) + in);
        for (const TRoomStatusDO* origin : status->fActivityExtraReplacementOrigins.Values())
          Line(head + " and the activity " + ActivityOf(origin) + in);
      }
    }
    if (const TRoomTDList* rooms = RoomList())
      for (TRoomTD* roomTD : rooms->Records()) {
        // The session statuses belong to the daily kind of room, so a record of another kind in
        // the list is skipped.
        const auto* room = dynamic_cast<const TRoomDO*>(roomTD);
        if (!room) continue;
        for (TPeriodYardDutySessionTD* S : fSessions) {
          const TRoomStatusDO* status = room->RoomStatus(S);
          // A clash here needs two sides, a class in the room and something moved into it, so a
          // room lacking either is passed over before any text is built.
          if (!status || status->fClasses.IsEmpty() ||
              (status->fReplacementClasses.IsEmpty() && status->fActivityExtraReplacementOrigins.IsEmpty()))
            continue;
          const TPeriodTD* P = S->GetPeriod();
          const QString in = " in " + S->NameListFormat();
          for (const TClassStatusDO* cs : status->fClasses.Values()) {
            if (!cs->fClass || !cs->GetTakingOwnReplacement() || LessonCancelled(cs->fClass, S)) continue;
            const QString tail = " and the class " + DayClassNameAt(cs->fClass, P) + in;
            for (const TClassStatusDO* moved : status->fReplacementClasses.Values())
              Line(room9 + RoomName(room) + " is used by the replacement " + DayClassNameAt(moved->fClass, P) + tail);
            for (const TRoomStatusDO* origin : status->fActivityExtraReplacementOrigins.Values())
              Line(room9 + RoomName(room) + " is used by the activity replacement " + ActivityOf(origin) + tail);
          }
        }
      }
  }

  // Compares each pair of student activities once, at each session that both overlap on the active
  // date. A student in both gets one line for each shared session, so two activities that meet in
  // two periods list the same student twice.
  void TwoActivities() {
    const QList<TStudentActivityDO*> activities = StudentActivities();
    const TStudentTDList* students = StudentList();
    // A clash needs two activities, so with fewer the section ends at once and is shown as Nil.
    if (activities.size() < 2 || !students) return;
    for (int i = 0; i < activities.size(); ++i)
      for (int j = i + 1; j < activities.size(); ++j) {
        TStudentActivityDO* a = activities[i];
        TStudentActivityDO* b = activities[j];
        if (!a->IfOnActiveDate() || !b->IfOnActiveDate()) continue;
        for (TPeriodYardDutySessionTD* S : fSessions) {
          if (!a->IfOverlapsPeriodYDSession(S) || !b->IfOverlapsPeriodYDSession(S)) continue;
          for (TStudentTD* student : students->Records())
            if (a->IfStudentAtActivity(student) && b->IfStudentAtActivity(student))
              Line(kIndent8 + student->NameFull() + " attends " + a->NameListFormat() + " and " + b->NameListFormat() +
                   " at " + PeriodYardDutyNameAndLoad(S));
        }
      }
  }

  QStringList fLines;
  QList<TPeriodYardDutySessionTD*> fSessions;
  QList<TTeacherDO*> fTeachers;
  bool fIncludeRollClasses = false;
};

// ---- the teacher changes report -----------------------------------------------------------------------

QString AddIndent(int n) { return QString(12 * n, ' '); }
// The leading blank belongs to the name, so a missing room leaves just the label and no stray
// character after it.
QString FindRoom(const TRoomTD* ARoom) { return ARoom ? " " + ARoom->NameListFormat() : QString(); }

// Builds the notices teacher by teacher. Cancellations are written straight to fReport, while
// replacements and activities are gathered in fReplacements and appended after the teacher's last
// session, so the cancellations of the whole day come first. The order of calls matters: the
// heading flag and fReplacements must be reset for each teacher before the sessions are walked.
class TTeacherChanges {
public:
  QStringList Lines() {
    const TRegD* reg = RegD();
    fReg = reg;
    // With this setting at 2, each notice gets its own teacher heading; with other values the
    // heading is written once for a block of notices.
    fAddCLists = reg->fDRTeacherChangesNewPage == 2;
    fComposites = TRegD::GetDRShowComposites(reg);
    fDate = ActiveDate();
    fSessions = DaySessionsToday();
    fReport << "Teacher Changes on " + DayName() + ": " + FormattedDateFromDate(fDate) + kCR;
    // The setting limits the report to emergency teachers by skipping the daily ones. Emergency
    // teachers follow in either case, without the cancellation step.
    if (!reg->fDRTeacherChangesEmergTeachersOnly)
      for (TTeacherDO* teacher : DailyTeacherList()) {
        fHeadingDue = !fAddCLists;
        fReplacements.clear();
        for (TPeriodYardDutySessionTD* S : fSessions) {
          if (reg->fDRTeacherChangesLessonCancellations) Cancellations(teacher, S);
          Replacements(teacher, S);
          Activities(teacher, S, false);
        }
        fReport << fReplacements;
      }
    if (const TEmergencyTeacherDOList* emergency = EmergencyTeacherList())
      for (int i = 0; i < emergency->Count(); ++i) {
        TEmergencyTeacherDO* teacher = emergency->Item(i);
        fHeadingDue = true;
        fReplacements.clear();
        for (TPeriodYardDutySessionTD* S : fSessions) {
          Replacements(teacher, S);
          Activities(teacher, S, true);
        }
        fReport << fReplacements;
      }
    return fReport;
  }

private:
  void FindTeacher(const TTeacherTT* ATeacher, QStringList& ATarget) {
    const QString heading = "Teacher: " + NameOf(ATeacher) + kCR;
    // A heading is written for the first notice of a teacher, for each notice when fAddCLists is
    // set, and otherwise when the target does not hold it yet. The flag is needed because fReport
    // keeps the headings of earlier teachers: a second teacher with the same name would otherwise
    // find that heading and get none. A teacher with both cancellations and replacements gets one
    // heading in each of the two blocks.
    if (fHeadingDue || fAddCLists || !ATarget.contains(heading)) ATarget << kCR << heading;
    fHeadingDue = false;
  }
  static void Detail(QStringList& ATarget, const QString& ALabel, const QString& AValue) {
    ATarget << AddIndent(1) + ALabel + AValue;
  }
  static QString SessionLabel(const TPeriodYardDutySessionTD* S) {
    return S->GetYardDutySession() ? QStringLiteral("Time: ") : QStringLiteral("Period: ");
  }
  static void Students(QStringList& ATarget, const QList<TStudentTD*>& AStudents) {
    // The first student shares a line with the label and the others follow on lines of their own,
    // indented further. An empty list writes nothing, not even the label.
    for (int i = 0; i < AStudents.size(); ++i)
      ATarget << (i == 0 ? AddIndent(1) + "Students: " : AddIndent(2) + "     ") + AStudents[i]->NameFull();
  }
  // Reason, load, count and note of a replacement, each as the settings ask.
  void ReplacementDetails(const TTeacherReplacementDO* rep, TPeriodYardDutySessionTD* S) {
    if (fReg->fIncludeAbsenceReason) {
      TAbsenceReasonDO* reason = nullptr;
      // The replacement record holds no reason itself, so it is read from the absent teacher's
      // status at this session. A teacher who is not of the daily kind has no such status; the
      // reason line is then still written, with a null reason passed on for its name.
      if (auto* absent = dynamic_cast<TTeacherDO*>(rep->fAbsentTeacher)) {
        const std::unique_ptr<TAbsenceStatus> status = absent->AbsenceStatus(S);
        reason = TAbsenceStatus::GetAbsenceReason(status.get());
      }
      Detail(fReplacements, "Absence Reason: ", TBaseName::NameOf(reason));
    }
    if (fReg->fIncludeTeacherLoad) Detail(fReplacements, "Load: ", DecimalWrite(rep->fLoad));
    if (fReg->fIncludeTeacherCount) Detail(fReplacements, "Count: ", DecimalWrite(rep->fCount));
    // An empty note is left out altogether, unlike the load and count, which are written whenever
    // their setting is on.
    if (fReg->fIncludeReplacementNotes && !rep->fNote.isEmpty()) Detail(fReplacements, "Note: ", rep->fNote);
  }

  // Tells a teacher which of their own lessons and yard duties are cancelled, by going through
  // their timetabled statuses for the session.
  void Cancellations(TTeacherDO* teacher, TPeriodYardDutySessionTD* S) {
    for (const TTeacherStatusDOTD* status : teacher->_ListTeacherStatusDOTD) {
      if (!status->fPeriodYardDutySession || !status->fPeriodYardDutySession->EqualTo(S)) continue;
      // A teacher who is absent or at an activity would not have taken the lesson, so its
      // cancellation is no news for them.
      if (TTeacherStatusDO::GetAbsenceReason(teacher->TeacherStatusDO(S)) ||
          IfTeacherAtCalendarActivityPeriodYardDutySessionToday(teacher, S))
        continue;
      // Yard duty sessions get a null period, which switches off the class part below; the duty
      // part has its own test for the yard duty session.
      TPeriodTD* P = S->GetYardDutySession() ? nullptr : S->GetPeriod();
      if (TClassTD* C = P ? status->fClassTD : nullptr)
        if (const TCancelReasonDO* reason = ClassCancelReasonObjFromClassAndPeriod(C, P, true)) {
          FindTeacher(teacher, fReport);
          fReport << kCR + "This class has been cancelled";
          Detail(fReport, "Period: ", S->NameListFormat());
          Detail(fReport, "Class: ", DayClassNameAt(C, P));
          Detail(fReport, "Room: ", FindRoom(RoomForTheDay(C, S, true)));
          if (fReg->fIncludeCancellationReason) Detail(fReport, "Cancellation Reason: ", TBaseName::NameOf(reason));
        }
      const TYardDutyTD* duty = status->fYardDuty;
      if (S->GetYardDutySession() && duty && IfYardDutyCancelled(duty, S->GetYardDutySession())) {
        FindTeacher(teacher, fReport);
        fReport << kCR + "This yard duty has been cancelled";
        Detail(fReport, "Time: ", S->NameListFormat());
        Detail(fReport, "Area: ", AreaName(duty));
        if (fReg->fIncludeCancellationReason) {
          // The cancellation record is found by the names of the session and area. When there is
          // none, the reason line is still written with a null reason.
          const TYardDutyCancellationDO* cancelled = YardDutyCancellationObjFromYardDutySessionNameAndAreaName(
              S->GetYardDutySession()->SessionNameListFormat(), AreaName(duty));
          Detail(fReport, "Cancellation Reason: ", TBaseName::NameOf(cancelled ? cancelled->fCancelReason : nullptr));
        }
      }
    }
  }

  // Takes the common base type because both daily and emergency teachers can be replacements. A
  // record leads to a class notice or a yard duty notice, and to neither if what it covers has
  // been cancelled since.
  void Replacements(TTeacherTT* teacher, TPeriodYardDutySessionTD* S) {
    TPeriodTD* P = S->GetYardDutySession() ? nullptr : S->GetPeriod();
    for (TTeacherReplacementDO* rep : TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(teacher, S)) {
      // Composite replacements are passed over when the settings hide them; the composite classes
      // are then named under the main class instead.
      if (!fComposites && rep->GetIsComposite()) continue;
      TClassTD* C = rep->fClass;
      if (C && P && !ClassCancelReasonObjFromClassAndPeriod(C, P, true)) {
        FindTeacher(teacher, fReplacements);
        fReplacements << QStringLiteral("Please take this replacement class");
        Detail(fReplacements, SessionLabel(S), PeriodYardDutyNameAndLoad(S));
        if (fReg->fIncludeRollClasses) Detail(fReplacements, "Roll Class: ", DayRollName(C));
        Detail(fReplacements, "Class: ", DayClassNameAt(C, P));
        Detail(fReplacements, "Room: ", FindRoom(RoomForTheDay(C, S)));
        Detail(fReplacements, "Absent Teacher: ", NameOf(rep->fAbsentTeacher));
        ReplacementDetails(rep, S);
        QList<TClassTD*> composites;
        if (!C->TeacherShare())
          for (TClassTD* other : ClassListCompositeClasses(C))
            if (other != C && !(fComposites && TeacherReplacementObjFromClassAndPeriod(other, P))) composites << other;
        for (TClassTD* other : composites) Detail(fReplacements, "Composite Class: ", DayClassNameAt(other, P));
        if (fReg->fDRTeacherChangesStudentLists) {
          // The students of the composite classes follow those of the main class in one list, so
          // the replacement teacher sees the whole group under a single label.
          QList<TStudentTD*> students = StudentListInClassDO(C, P);
          for (TClassTD* other : composites) students << StudentListInClassDO(other, P);
          Students(fReplacements, students);
        }
      }
      const TYardDutyTD* duty = rep->fYardDuty;
      if (duty && S->GetYardDutySession() && !IfYardDutyCancelled(duty, S->GetYardDutySession())) {
        FindTeacher(teacher, fReplacements);
        fReplacements << QStringLiteral("Please take this replacement yard duty");
        Detail(fReplacements, "Time: ", PeriodYardDutyNameAndLoad(S));
        Detail(fReplacements, "Area: ", AreaName(duty));
        Detail(fReplacements, "Absent Teacher: ", NameOf(rep->fAbsentTeacher));
        ReplacementDetails(rep, S);
      }
    }
  }

  void Activities(TTeacherTT* teacher, TPeriodYardDutySessionTD* S, bool AEmergency) {
    // The list is handed over to the caller, so it is held in a unique_ptr and freed at the end of
    // each call.
    const std::unique_ptr<TCalendarActivityList> activities(CalendarActivityList());
    if (!activities) return;
    for (int i = 0; i < activities->Count(); ++i) {
      TCalendarActivityDO* activity = activities->Item(i);
      // Daily teachers are told about student activities only; emergency teachers get notices for
      // activities of any kind.
      if (!AEmergency && activity->ActivityType() != caStudent) continue;
      if (!activity->IfTeacherAtActivityAtPeriodYardDutySession(teacher, S, !AEmergency, false)) continue;
      FindTeacher(teacher, fReplacements);
      fReplacements << QStringLiteral("Please take this replacement activity");
      Detail(fReplacements, SessionLabel(S), PeriodYardDutyNameAndLoad(S));
      Detail(fReplacements, "Activity: ", activity->NameListFormat());
      const TDayActivityDO* day = activity->DayActivityObjFromDate(fDate);
      // The room is found through the teacher's code in the day record for the date; without a
      // record the label is written with no room.
      Detail(fReplacements, "Room: ", FindRoom(day ? day->RoomFromLinkedReplacementTeacherCode(teacher->GetCode(), S) : nullptr));
      const TTeacherReplacementDO* rep = TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(teacher, S);
      if (fReg->fIncludeReplacementNotes && rep && !rep->fNote.isEmpty()) Detail(fReplacements, "Note: ", rep->fNote);
      if (fReg->fDRTeacherChangesStudentLists) {
        // The activity's students are listed by teacher. When this teacher's replacement is for
        // the same activity, the students are those of the teacher being replaced, so that
        // teacher's code is used; otherwise the teacher takes part in their own right and their
        // own code applies.
        const QString code = rep && rep->fActivityCode == activity->GetCode() ? rep->GetTeacherCode() : teacher->GetCode();
        Students(fReplacements, activity->ListStudentsFromDateAndTeacher(fDate, code));
      }
    }
  }

  const TRegD* fReg = nullptr;
  // fReport is the finished text, fReplacements the block of the teacher being handled, emptied
  // before each one.
  QStringList fReport, fReplacements;
  QList<TPeriodYardDutySessionTD*> fSessions;
  bool fAddCLists = false, fHeadingDue = false, fComposites = true;
  int fDate = 0;
};

}  // namespace

QStringList CheckLessonReplacementsLines() {
  if (!CalDO) return {};
  // A new object for each call gives empty lines to start from and reads the sessions and settings
  // afresh.
  return TCheckReport().Lines();
}

void ListDRCheckLessonReplacements(QPlainTextEdit* memo) { MemoFillWithSL(memo, CheckLessonReplacementsLines()); }

QStringList TeacherChangesLines() {
  if (!CalDO) return {};
  return TTeacherChanges().Lines();
}

void ListDRTeacherChanges(QPlainTextEdit* memo) { MemoFillWithSL(memo, TeacherChangesLines()); }

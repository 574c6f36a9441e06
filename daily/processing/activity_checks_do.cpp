/*
 * Compares the days of one calendar activity with those in the teacher, student and room activity
 * lists, and its teachers with their other commitments. ForOverlaps finds the pairs of days that
 * share a date and a session, TeacherClash and RoomClash look for a common teacher or room in such
 * a pair, and the exported clash functions choose the list. Those functions answer true for a
 * clash, whereas TestTeacherAbsenseStatus answers true when the teacher may be added. That last
 * check can also change data, since a Yes to its question deletes absences.
 */
#include "daily/processing/activity_checks_do.h"

#include <functional>
#include <memory>

#include "core/messages.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"

namespace {

template <class T>
QString ListName(const T* AItem) {
  return AItem ? AItem->NameListFormat() : QString();
}


// Every pair of overlapping days: a day D of AActivity and a day E of another activity B of the list
// with D's date and a session in common. AVisit answers false to stop.
void ForOverlaps(TCalendarActivityDO* AActivity, const QList<TCalendarActivityDO*>& AList,
                 const std::function<bool(TCalendarActivityDO*, TDayActivityDO*, TDayActivityDO*)>& AVisit) {
  if (!AActivity) return;
  for (TCalendarActivityDO* other : AList) {
    // The activity is recognised by its GUID and not by its address, so a copy of it in the list
    // does not clash with itself.
    if (!other || other->GetGuid() == AActivity->GetGuid()) continue;
    for (TDayActivityDO* d : AActivity->_ListDayActivity)
      for (TDayActivityDO* e : other->_ListDayActivity) {
        // The cheap date test comes first, so sessions are compared only for days on the same
        // date.
        if (e->Date() != d->Date()) continue;
        if (!IfSamePeriodYardDutySessionsInTwoLists(d->_ListPeriodYardDutySessions, e->_ListPeriodYardDutySessions))
          continue;
        // Leaves all the loops at once, so a visitor that has its answer ends the whole search.
        if (!AVisit(other, d, e)) return;
      }
  }
}

// Goes through all overlaps so that one message can name every clash. A teacher found in several
// overlapping pairs of days gets a line for each of them. The text doubles as the result: if it is
// empty, there is no clash.
bool TeacherClash(TCalendarActivityDO* AActivity, const QList<TCalendarActivityDO*>& AList, bool Prompt) {
  QString text;
  ForOverlaps(AActivity, AList, [&](TCalendarActivityDO* other, TDayActivityDO* d, TDayActivityDO* e) {
    for (TTeacherDO* t : d->_ListTeachers)
      for (TTeacherDO* u : e->_ListTeachers)
        if (u == t) text += "\r" + t->NameListFormat() + " is in activity: " + other->GetName() + " that overlaps.";
    // True keeps the search going; stopping here would leave later clashes out of the message.
    return true;
  });
  if (text.isEmpty()) return false;
  if (Prompt) ShowInfo("The following teachers are not suitable selections: " + text);
  return true;
}

// Unlike the teacher test, this one ends at the first shared room, so at most one message appears.
// AKind is used only in the wording of that message.
bool RoomClash(TCalendarActivityDO* AActivity, const QList<TCalendarActivityDO*>& AList, const QString& AKind,
               bool Prompt) {
  bool clash = false;
  ForOverlaps(AActivity, AList, [&](TCalendarActivityDO* other, TDayActivityDO* d, TDayActivityDO* e) {
    for (TRoomTD* room : d->_ListRooms)
      if (e->_ListRooms.contains(room)) {
        clash = true;
        if (Prompt)
          ShowInfo("One room selected " + room->GetCode() + " is also in " + AKind + " activity: " + other->GetName() +
                   " that overlaps.");
        // Ends ForOverlaps as well as this visit; otherwise a message would appear for each
        // further room.
        return false;
      }
    return true;
  });
  return clash;
}

}  // namespace

// A null activity has no overlaps, so this and the other list-based tests answer false for it.
bool IfTeacherActivityClashFromTAS(TCalendarActivityDO* AActivity, bool Prompt) {
  return TeacherClash(AActivity, ActivitiesOf(TeacherActivityList()), Prompt);
}

bool IfTeacherActivityClashFromSAS(TCalendarActivityDO* AActivity, bool Prompt) {
  return TeacherClash(AActivity, ActivitiesOf(StudentActivityList()), Prompt);
}

// The list and the word passed for the message have to agree, because RoomClash cannot tell which
// kind of activity the list holds.
bool IfRoomClashFromTAS(TCalendarActivityDO* AActivity, bool Prompt) {
  return RoomClash(AActivity, ActivitiesOf(TeacherActivityList()), QStringLiteral("Teacher"), Prompt);
}

bool IfRoomClashFromSAS(TCalendarActivityDO* AActivity, bool Prompt) {
  return RoomClash(AActivity, ActivitiesOf(StudentActivityList()), QStringLiteral("Student"), Prompt);
}

bool IfRoomClashFromRAS(TCalendarActivityDO* AActivity, bool Prompt) {
  return RoomClash(AActivity, ActivitiesOf(RoomActivityList()), QStringLiteral("Room"), Prompt);
}

bool IfTeacherOtherClashFromTAS(TCalendarActivityDO* AActivity, bool Prompt) {
  if (!AActivity || !CalDO) return false;
  const int active = CalDO->GetActiveDate();
  QString text;
  bool full = false;
  for (TDayActivityDO* day : AActivity->_ListDayActivity) {
    // The day's status records describe the active date, so days on other dates are passed over
    // and add nothing to the result.
    if (day->Date() != active) continue;
    for (TTeacherDO* t : day->_ListTeachers) {
      for (TPeriodYardDutySessionTD* s : day->_ListPeriodYardDutySessions) {
        const QString session = s->NameListFormat();
        if (TAbsenceReasonDO* reason = TTeacherStatusDO::GetAbsenceReason(t->TeacherStatusDO(s)))
          text += "\r" + t->NameListFormat() + " is absent (" + reason->NameListFormat() + ") at " + session;
        TTeacherStatusDOTD* status = t->TeacherStatusDOTD(s);
        if (TMeetingTD* meeting = TTeacherStatusDOTD::Meeting(status))
          text += "\r" + t->NameListFormat() + " is at a meeting (" + meeting->NameListFormat() + ") at " + session;
        // Period unavailability is asked for only at sessions that are not yard duty sessions;
        // absences and meetings are looked up at both kinds.
        if (!s->GetYardDutySession())
          if (TPeriodUnavailableTD* unavailable = TTeacherStatusDOTD::PeriodUnavailable(status))
            text += "\r" + t->NameListFormat() + " is " + unavailable->GetReason() + " at " + session;
        // The length is measured after a session's entries are added, so the text can run past the
        // limit by those lines. At 740 characters the next session is still added in full, and
        // only then does the search end.
        if (text.size() > kDOOtherClashTextLimit) {
          text += "\r... and more...";
          full = true;
          break;
        }
      }
      // The break above leaves only the loop over sessions; full carries the stop through the
      // loops over teachers and days.
      if (full) break;
    }
    if (full) break;
  }
  if (text.isEmpty()) return false;
  if (!Prompt) return true;
  // The answer is turned round: Yes, proceed, means no clash for the caller, and No means a clash.
  return !ShowQuestion("The following teachers may not be suitable selections: " + text + "\r" +
                       "Do you want to proceed?");
}

bool TestTeacherAbsenseStatus(TCalendarActivityDO* AActivity, TTeacherDO* ATeacher, int ADayActivityNo) {
  // With nothing to test there is no objection. The same answer is given below for a day number
  // outside the list.
  if (!AActivity || !ATeacher || !CalDO) return true;
  TDayActivityDO* day =
      ADayActivityNo >= 1 && ADayActivityNo <= AActivity->_ListDayActivity.Count()
          ? AActivity->_ListDayActivity.Items(ADayActivityNo - 1)
          : nullptr;
  if (!day) return true;
  bool listed = false;
  // Teachers are matched by code, so another object for the same teacher also counts as listed.
  for (const TTeacherDO* t : day->_ListTeachers) listed |= t->GetCode() == ATeacher->GetCode();
  // Absences are asked about only for a teacher who is new to a day on the active date. Someone
  // already listed goes on to the search for other activities.
  if (day->Date() == CalDO->GetActiveDate() && !listed) {
    QStringList sessions;
    for (TPeriodYardDutySessionTD* s : day->_ListPeriodYardDutySessions) {
      // The status returned belongs to this function and is released at the end of each turn; only
      // the session's name is kept.
      const std::unique_ptr<TAbsenceStatus> absence = ATeacher->AbsenceStatus(s);
      if (TAbsenceStatus::GetAbsenceReason(absence.get())) sessions << s->NameListFormat();
    }
    if (sessions.isEmpty()) return true;
    if (!ShowQuestion(ATeacher->NameListFormat() + " is absent " + sessions.join(", ") +
                      ". If you proceed this absence will replace the existing one. Proceed?"))
      return false;
    // Runs only after a Yes, and for all sessions of the day, not just those named in the
    // question. The absences are gone from here on, even if the caller later gives up the edit.
    for (TPeriodYardDutySessionTD* s : day->_ListPeriodYardDutySessions) ATeacher->DeleteAbsenceStatus(nullptr, s);
    return true;
  }
  // Reached when the day is not on the active date or the teacher is already listed in it. The
  // activity being edited is left out by its code, and the first session with another activity
  // ends the test with a message and a refusal.
  for (TPeriodYardDutySessionTD* s : day->_ListPeriodYardDutySessions) {
    bool elsewhere = false;
    if (TStudentActivityDOList* list = StudentActivityList())
      for (int i = 0; i < list->Count() && !elsewhere; ++i)
        elsewhere = list->Item(i)->GetCode() != AActivity->GetCode() &&
                    list->Item(i)->IfTeacherAtActivityAtPeriodAndDate(ATeacher, day->Date(), s);
    if (TTeacherActivityDOList* list = TeacherActivityList())
      for (int i = 0; i < list->Count() && !elsewhere; ++i)
        elsewhere = list->Item(i)->GetCode() != AActivity->GetCode() &&
                    list->Item(i)->IfTeacherAtActivityAtPeriodAndDate(ATeacher, day->Date(), s);
    if (elsewhere) {
      ShowInfo(ATeacher->NameListFormat() +
               " is assigned to another activity. Removed them from that activity to make them available.");
      return false;
    }
  }
  return true;
}

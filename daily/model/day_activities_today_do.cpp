/*
 * Caches the day activities that fall on the calendar's active date and answers which teachers,
 * sessions and rooms an activity involves. DayActivityListForToday fills the cache on its first
 * call by asking each listed calendar activity for its day on the active date; lookups by
 * identifier, or by teacher and session, then search it. The TCalendarActivityDO methods here read
 * the activity's own days and not the cache. Teachers and rooms are matched by code, so separate
 * objects with one code count as one. The cache only points to day activities, so it must be
 * cleared or trimmed before they are freed.
 */
#include "daily/model/day_activities_today_do.h"

#include <algorithm>
#include <memory>

#include "core/teacher_tt.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"

namespace {

// Null means not built yet. An empty list is a built one, so a date without activities is not
// scanned again on each request.
std::unique_ptr<TDayActivityListForToday> gToday;

// Date 0 stands in when there is no calendar, so callers need no check of their own.
int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }

// Compares codes rather than pointers, since a day may hold another object for the same teacher.
// Null entries are skipped.
bool HasTeacherCode(const QList<TTeacherDO*>& ATeachers, const QString& ACode) {
  return std::any_of(ATeachers.begin(), ATeachers.end(),
                     [&](const TTeacherDO* t) { return t && t->GetCode() == ACode; });
}

bool HasPlaceholderCode(const TOwnedList<TTeacherTT>& APlaceholders, const QString& ACode) {
  return std::any_of(APlaceholders.begin(), APlaceholders.end(),
                     [&](const TTeacherTT* t) { return t && t->GetCode() == ACode; });
}

}  // namespace

// Keeps fOrder and fByGuid in step: both get the entry or neither does. Null is accepted because
// an activity may have no day on the active date, and the filling loop passes that result straight
// in.
void TDayActivityListForToday::Add(TDayActivityDO* ADayActivity) {
  if (!ADayActivity || fByGuid.contains(ADayActivity->GetGuid())) return;
  fByGuid.insert(ADayActivity->GetGuid(), ADayActivity);
  fOrder.append(ADayActivity);
}

void TDayActivityListForToday::Remove(const QString& AGuid) {
  // take() gives null for a GUID that is not cached, so fOrder is then left alone.
  if (TDayActivityDO* day = fByGuid.take(AGuid)) fOrder.removeAll(day);
}

void TDayActivityListForToday::UpdateCAEntry(TCalendarActivityDO* ACalendarActivity) {
  TDayActivityDO* day = ACalendarActivity ? ACalendarActivity->DayActivityObjFromDate(ActiveDate()) : nullptr;
  if (!day) return;
  // Removing by GUID also drops an older object cached under the same GUID, which Add would
  // otherwise keep in favour of the new one. The entry moves to the end of the order.
  Remove(day->GetGuid());
  Add(day);
}

QString TDayActivityListForToday::DayActivityGuidByCalendarActivityID(const QString& ACalendarActivityID) const {
  std::unique_ptr<TCalendarActivityList> activities(CalendarActivityList());
  if (!activities) return QString();
  for (int i = 0; i < activities->Count(); ++i) {
    TCalendarActivityDO* activity = activities->Item(i);
    // The identifier may be a GUID, a code or a name. A match without a cached day does not end
    // the search, so a later activity sharing the code or name can still answer.
    if (activity->GetGuid() != ACalendarActivityID && activity->GetCode() != ACalendarActivityID &&
        activity->GetName() != ACalendarActivityID)
      continue;
    TDayActivityDO* day = activity->DayActivityObjFromDate(ActiveDate());
    // The cached object must be this very day activity; another object under the same GUID does
    // not count.
    if (day && Find(day->GetGuid()) == day) return day->GetGuid();
  }
  return QString();
}

// When a teacher is at two activities in the same session, the one cached first wins.
TDayActivityDO* TDayActivityListForToday::DayActivityByTeacherAndPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  for (TDayActivityDO* day : fOrder)
    if (day->IsTeacherAtActivityAtPeriodYardDutySession(ATeacher, APeriodYardDutySession)) return day;
  return nullptr;
}

QString TDayActivityListForToday::DayActivityGuidByTeacherAndPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  const TDayActivityDO* day = DayActivityByTeacherAndPeriodYardDutySession(ATeacher, APeriodYardDutySession);
  return day ? day->GetGuid() : QString();
}

TDayActivityListForToday* DayActivityListForToday() {
  if (gToday) return gToday.get();
  gToday = std::make_unique<TDayActivityListForToday>();
  // The list of activities is owned here and released after the loop, while the cache keeps
  // pointers to the day activities themselves.
  if (std::unique_ptr<TCalendarActivityList> activities{CalendarActivityList()})
    for (int i = 0; i < activities->Count(); ++i)
      gToday->Add(activities->Item(i)->DayActivityObjFromDate(ActiveDate()));
  return gToday.get();
}

void ClearDayActivityListForToday() { gToday.reset(); }

void DropFromDayActivityListForToday(const TCalendarActivityDO* AActivity) {
  // Tests gToday directly instead of calling DayActivityListForToday, which would build a cache
  // just to remove entries from it. The days must still be alive, as their GUIDs are read.
  if (!gToday || !AActivity) return;
  for (const TDayActivityDO* day : AActivity->_ListDayActivity) gToday->Remove(day->GetGuid());
}

bool TDayActivityDO::IsTeacherAtActivityAtPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return ATeacher && HasPeriodYarddutySession(APeriodYardDutySession) &&
         HasTeacherCode(_ListTeachers, ATeacher->GetCode());
}

// Each flag switches off one way of being present: AIgnoreAbsences the activity's own teachers,
// AIgnoreReplacements the teachers who replace a placeholder. With both set the answer is false.
bool TCalendarActivityDO::IfTeacherAtActivityAtPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* APeriodYardDutySession, bool AIgnoreAbsences,
    bool AIgnoreReplacements) {
  const TDayActivityDO* day = DayActivityObjFromDate(ActiveDate());
  if (!day || !ATeacher || !APeriodYardDutySession) return false;
  const QString code = ATeacher->GetCode();
  for (const TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions) {
    if (!session || !session->EqualTo(APeriodYardDutySession)) continue;
    if (!AIgnoreAbsences && HasTeacherCode(day->_ListTeachers, code)) return true;
    // A placeholder is not a match by its own code here; what counts is the code of the teacher
    // assigned to replace it at this session.
    if (!AIgnoreReplacements)
      for (const TTeacherTT* placeholder : day->_ListAdditionalTeachers) {
        const TTeacherReplacementDO* replacement = TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
            placeholder->GetCode(), GetCode(), APeriodYardDutySession);
        if (TBaseName::CodeOf(TTeacherReplacementDO::GetReplacementTeacher(replacement)) == code) return true;
      }
  }
  return false;
}

// Counts the activity's own teachers and, unlike the date-based checks below, its placeholders
// too, matched by the placeholder's own code.
bool TCalendarActivityDO::IsTeacherNeedingReplacementToday(const QString& ATeacherCode,
                                                           const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  const TDayActivityDO* day = DayActivityObjFromDate(ActiveDate());
  return day && day->HasPeriodYarddutySession(APeriodYardDutySession) &&
         (HasTeacherCode(day->_ListTeachers, ATeacherCode) ||
          HasPlaceholderCode(day->_ListAdditionalTeachers, ATeacherCode));
}

bool TCalendarActivityDO::IfOverlapsPeriodYDSession(const TPeriodYardDutySessionTD* APeriodYDSession) {
  if (!IfOnActiveDate()) return false;
  for (const TDayActivityDO* day : _ListDayActivity)
    if (day->fDate == ActiveDate() && day->HasPeriodYarddutySession(APeriodYDSession)) return true;
  return false;
}

bool TCalendarActivityDO::IfOverlapsPeriod(const TPeriodTD* APeriod) {
  if (!APeriod) return false;
  for (const TDayActivityDO* day : _ListDayActivity) {
    if (day->fDate != ActiveDate()) continue;
    // Yard duty entries are passed over even if they carry a period, so only plain period sessions
    // overlap. Periods are compared by code.
    for (const TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions)
      if (session && !session->GetYardDutySession() && session->GetPeriod() &&
          session->GetPeriod()->GetCode() == APeriod->GetCode())
        return true;
  }
  return false;
}

bool TCalendarActivityDO::IfTeacherAtActivityAtPeriodAndDate(const TTeacherTT* ATeacher, int ADate,
                                                             const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  const TDayActivityDO* day = DayActivityObjFromDate(ADate);
  return day && ATeacher && day->HasPeriodYarddutySession(APeriodYardDutySession) &&
         HasTeacherCode(day->_ListTeachers, ATeacher->GetCode());
}

bool TCalendarActivityDO::IfTeacherAtActivityOnDate(const TTeacherTT* ATeacher, int) {
  const TDayActivityDO* day = DayActivityObjFromDate(ActiveDate());
  return day && ATeacher && HasTeacherCode(day->_ListTeachers, ATeacher->GetCode());
}

// Looks at every day of the activity, whatever the active date.
bool TCalendarActivityDO::IfTeacherAtActivity(const TTeacherTT* ATeacher) const {
  if (!ATeacher) return false;
  return std::any_of(_ListDayActivity.begin(), _ListDayActivity.end(), [&](const TDayActivityDO* day) {
    return HasTeacherCode(day->_ListTeachers, ATeacher->GetCode());
  });
}

bool TCalendarActivityDO::IfTeacherCodeAtActivityAtPeriodYardDutyToday(
    const QString& ATeacherCode, const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  return IsTeacherNeedingReplacementToday(ATeacherCode, APeriodYardDutySession);
}

// Gathers distinct codes in the order met, then looks each up among the timetable teachers, so the
// result holds those records and not the objects stored in the days. Days listing AB, CD and then
// CD, EF give AB, CD, EF; a code without a timetable record is left out.
QList<TTeacherDO*> TCalendarActivityDO::ListTeachersInActivity() const {
  QStringList codes;
  for (const TDayActivityDO* day : _ListDayActivity)
    for (const TTeacherDO* teacher : day->_ListTeachers)
      if (teacher && !codes.contains(teacher->GetCode())) codes.append(teacher->GetCode());
  QList<TTeacherDO*> result;
  if (const TTeacherTDList* teachers = TeacherList())
    for (const QString& code : codes)
      for (TTeacherTD* teacher : teachers->Records())
        if (teacher->GetCode() == code) {
          if (TTeacherDO* daily = AsTeacherDO(teacher)) result.append(daily);
          // Only the first record with the code is considered, so a code adds at most one teacher.
          break;
        }
  return result;
}

// Counts distinct room codes over all days: R1 and R2 on one day and R2 on the next make 2, not 3.
int TCalendarActivityDO::NoRoomsInActivity() const {
  QStringList codes;
  for (const TDayActivityDO* day : _ListDayActivity)
    for (const TRoomTD* room : day->_ListRooms)
      if (room && !codes.contains(room->GetCode())) codes.append(room->GetCode());
  return int(codes.size());
}

bool TCalendarActivityList::IfTeacherAtActivityOnPeriodAndDate(
    const TTeacherTT* ATeacher, int ADate, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  for (int i = 0; i < Count(); ++i)
    if (Item(i)->IfTeacherAtActivityAtPeriodAndDate(ATeacher, ADate, APeriodYardDutySession)) return true;
  return false;
}

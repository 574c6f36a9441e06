/*
 * Holds the calendar activities, their dated day activities and the teacher-room links inside each
 * day. An activity owns its days and keeps a separate list of dates, which most date questions
 * consult first, so days and dates have to be kept in step. A day can ask for extra teachers and
 * rooms; these become numbered placeholders whose codes lead to the replacements and room statuses
 * chosen later. Links pair the day's teachers, rooms and students, and must be rebuilt or pruned
 * when those lists change. Activity and day numbers passed in count from 1.
 */
#include "daily/model/calendar_activity_do.h"

#include <QDebug>
#include <QTime>
#include <algorithm>

#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/teacher_tt.h"
#include "core/text_utils.h"
#include "daily/model/calendar_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_names_do.h"
#include "platform/guid.h"
#include "platform/system_info.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"

namespace {

// The number is appended when a placeholder is made and read back by PlaceholderNumber, so both
// sides must use the same prefix.
const QString kAddTeacher = QStringLiteral("Add Tchr ");
const QString kAddRoom = QStringLiteral("Add Rm ");

// Tests a number that counts from 1, so 0 is out of range and the size of the list is still in
// range.
template <class T>
bool InRange(const QList<T*>& AList, int ANumber) {
  return ANumber >= 1 && ANumber <= AList.size();
}


}  // namespace

QString ActivityTypeStr(TActivityTypeDO AType) {
  switch (AType) {
    case caTeacher: return QStringLiteral("Teacher Activity");
    case caStudent: return QStringLiteral("Student Activity");
    case caRoom: return QStringLiteral("Room Activity");
    case caEmergencyTeacher: return QStringLiteral("Emergency Teacher Activity");
  }
  return QString();
}

// Reads the number back from a placeholder code: "Add Tchr 12" has the prefix at 0, the text after
// its nine characters is "12", and the result is 12. A missing prefix or a rest that is no number
// gives 0, which callers treat as no placeholder.
int PlaceholderNumber(const QString& ACode, const QString& APrefix) {
  const int at = ACode.indexOf(APrefix);
  if (at < 0) return 0;
  bool ok = false;
  const int n = ACode.mid(at + APrefix.size()).trimmed().toInt(&ok);
  return ok ? n : 0;
}

// --- links -------------------------------------------------------------------------------------------

TLinkedTeacherRoomsDO::TLinkedTeacherRoomsDO(const QString& AGuid, TDayActivityDO* ADayActivity,
                                             TTeacherTT* ATeacher, TRoomTD* ARoom)
    : TBase(AGuid), fTeacher(ATeacher), fRoom(ARoom), fDayActivity(ADayActivity) {
  // Called for its effect, as the result is dropped. Links made by CreateListLinkedTeacherRooms
  // arrive here with an empty GUID.
  GetGuid();
}

// --- day activity ------------------------------------------------------------------------------------

TTeacherTT* TLinkedTeacherRoomsDO::TeacherFromPeriodYardDutySession(
    const TPeriodYardDutySessionTD* aPeriodYardDutySession) const {
  const QString code = fTeacher ? fTeacher->GetCode() : QString();
  // A teacher found in the module's list by code is returned as that list's record, and
  // replacements are not consulted for him. Placeholders are not in that list and go on to the
  // lookup below.
  if (fTeacher)
    if (const TTeacherTDList* teachers = TeacherList())
      for (TTeacherTD* teacher : teachers->Records())
        if (teacher->GetCode() == code) return teacher;
  const QString activityCode =
      fDayActivity && fDayActivity->ParentActivity() ? fDayActivity->ParentActivity()->GetCode() : QString();
  // The activity code is needed because "Add Tchr 1" exists in many activities at once.
  if (const TTeacherReplacementDO* replacement =
          TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(code, activityCode,
                                                                                      aPeriodYardDutySession))
    return replacement->fReplacementTeacher;
  // Without a replacement the link's own teacher is the answer, which for an unfilled place is the
  // placeholder itself.
  return fTeacher;
}

// OriginalRoom is handed on only in the last step. On the earlier returns it keeps the caller's
// value, so the caller must set it beforehand.
TRoomTD* TLinkedTeacherRoomsDO::RoomFromPeriodYardDutySession(const TPeriodYardDutySessionTD* aPeriodYardDutySession,
                                                              bool& OriginalRoom) const {
  if (!fRoom) return nullptr;
  if (const TRoomTDList* rooms = RoomList())
    for (TRoomTD* room : rooms->Records())
      if (room->GetCode() == fRoom->GetCode()) return room;
  // Reached for rooms that are not in the module's list, such as placeholders. The status tells
  // which room is used at that session; without one the link's room stands.
  const TRoomStatusDO* status = RoomStatusOf(fRoom, aPeriodYardDutySession);
  return status ? TRoomStatusDO::CurrentRoom(status, nullptr, true, false, OriginalRoom) : fRoom;
}

// Each day starts with a new GUID, also when it is made as a copy. CopyFromCA and RemapDayIds put
// another one in its place where the identity has to carry over.
TDayActivityDO::TDayActivityDO(int ADate, TCalendarActivityDO* AParentActivity)
    : TBase(Platform::NewGuidText()), fParentActivity(AParentActivity), fDate(ADate) {}

TDayActivityDO::~TDayActivityDO() = default;

// An unchanged number returns at once, so calling this again with the same value does not rebuild
// the placeholders.
void TDayActivityDO::SetAddTeachers(int value) {
  if (value == fAddTeachers) return;
  fAddTeachers = value;
  CreateAdditionalTeachersList(false);
}

void TDayActivityDO::SetAddRooms(int value) {
  if (value == fAddRooms) return;
  fAddRooms = value;
  CreateAdditionalRoomsList(false);
}

// With UpdateList false only the numbers are stored, and the placeholder lists keep their size
// until one of the Create methods runs.
void TDayActivityDO::AddTeachersAndRooms(int ANoTeachers, int ANoRooms, bool UpdateList) {
  if (ANoTeachers != fAddTeachers) {
    fAddTeachers = ANoTeachers;
    if (UpdateList) CreateAdditionalTeachersList(false);
  }
  if (ANoRooms != fAddRooms) {
    fAddRooms = ANoRooms;
    if (UpdateList) CreateAdditionalRoomsList(false);
  }
}

// Grows or shrinks the list at its end, so existing placeholders keep their objects and codes.
// Going from 1 to 3 adds "Add Tchr 2" and "Add Tchr 3"; going back to 1 deletes them again, last
// first. A negative number counts as 0. A count of 0 leaves the list as it stands unless Force is
// set, which empties it.
void TDayActivityDO::CreateAdditionalTeachersList(bool Force) {
  const int count = std::max(fAddTeachers, 0);
  if (!Force && count == 0) return;
  while (_ListAdditionalTeachers.Count() < count) {
    // The next number is the count plus one, which keeps the codes running from 1 without gaps.
    // The pairing of extra rooms with extra teachers relies on that.
    const QString n = QString::number(_ListAdditionalTeachers.Count() + 1);
    _ListAdditionalTeachers.Add(new TTeacherTT(QString(), QString(), "Additional Teacher " + n, QString(),
                                               kAddTeacher + n, QString(), Platform::NewGuidText(), QString(), QString(),
                                               QString(), 0));
  }
  while (_ListAdditionalTeachers.Count() > count) _ListAdditionalTeachers.Delete(_ListAdditionalTeachers.Count() - 1);
}

// Follows the same rules as the teacher placeholders: changes happen at the end, and a count of 0
// empties the list only with Force.
void TDayActivityDO::CreateAdditionalRoomsList(bool Force) {
  const int count = std::max(fAddRooms, 0);
  if (!Force && count == 0) return;
  while (_ListAdditionalRooms.Count() < count) {
    const QString n = QString::number(_ListAdditionalRooms.Count() + 1);
    auto* room = new TRoomTD("Additional Room " + n, 0, 0, 0, Platform::NewGuidText(), QString(), kAddRoom + n);
    const QString activityCode = fParentActivity ? fParentActivity->GetCode() : QString();
    // The room code alone repeats between days and activities, so the status ID puts the activity
    // code and date before it. Activity TRIP on date value 45000 gives "TRIP45000Add Rm 1".
    room->SetStatusId(activityCode + QString::number(fDate) + room->GetCode());
    _ListAdditionalRooms.Add(room);
  }
  while (_ListAdditionalRooms.Count() > count) _ListAdditionalRooms.Delete(_ListAdditionalRooms.Count() - 1);
}

TDayTD* TDayActivityDO::Day() const { return CalDO ? CalDO->DayFromDate(fDate) : nullptr; }

// An entry counts as a period when it has no yard duty session. Null entries count as neither
// kind.
bool TDayActivityDO::HasPeriod() const {
  return std::any_of(_ListPeriodYardDutySessions.begin(), _ListPeriodYardDutySessions.end(),
                     [](const TPeriodYardDutySessionTD* s) { return s && !s->GetYardDutySession(); });
}

bool TDayActivityDO::HasYardDuty() const {
  return std::any_of(_ListPeriodYardDutySessions.begin(), _ListPeriodYardDutySessions.end(),
                     [](const TPeriodYardDutySessionTD* s) { return s && s->GetYardDutySession(); });
}

// Uses EqualTo and not the pointer, so an equal entry from another list is found too.
bool TDayActivityDO::HasPeriodYarddutySession(const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return std::any_of(_ListPeriodYardDutySessions.begin(), _ListPeriodYardDutySessions.end(),
                     [&](const TPeriodYardDutySessionTD* s) { return s && s->EqualTo(APeriodYardDutySession); });
}

// Gives the earliest start or the latest finish of the day's periods as the date plus a fraction
// of a day. With date value 45000 and a first period at 9:00 this is 32400000 / 86400000 = 0.375,
// so 45000.375. The result is 0 when no period has a readable time.
double TDayActivityDO::SessionTime(bool AStart) const {
  // Needed besides best, because 0 milliseconds is a real time, midnight, and cannot also mean
  // that nothing was found.
  bool found = false;
  int best = 0;  // milliseconds since midnight
  for (const TPeriodYardDutySessionTD* session : _ListPeriodYardDutySessions) {
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    if (!period) continue;
    const QString text = AStart ? period->GetStartTime() : period->GetFinishTime();
    // An empty time is passed over silently; only a text that cannot be read is worth the warning
    // below.
    if (text.trimmed().isEmpty()) continue;
    QTime time;
    if (!TryStrToTime(text, time)) {
      qWarning().noquote() << "The time" << text << "of period" << period->GetName()
                           << "cannot be read; the period is left out of the activity's times.";
      continue;
    }
    const int ms = time.msecsSinceStartOfDay();
    if (!found || (AStart ? ms < best : ms > best)) best = ms;
    found = true;
  }
  return found ? fDate + best / 86400000.0 : 0;
}

double TDayActivityDO::GetStartTime() const { return SessionTime(true); }
double TDayActivityDO::GetFinishTime() const { return SessionTime(false); }

// 0 shows every day, 1 only the active date and 2 the active date and later. Without a calendar, 1
// and 2 show nothing.
bool TDayActivityDO::VisibleByDate(int AIndex) const {
  switch (AIndex) {
    case 0: return true;
    case 1: return CalDO && fDate == CalDO->GetActiveDate();
    case 2: return CalDO && fDate >= CalDO->GetActiveDate();
    default: return false;
  }
}

// Accepts either the display name or the code, which lets RoomFromLinkedTeacherCode pass a code.
// The day's real teachers are tried before the placeholders.
TTeacherTT* TDayActivityDO::TeacherobjFromTeacherStr(const QString& value) const {
  for (TTeacherDO* t : _ListTeachers)
    if (t->NameListFormat() == value || t->GetCode() == value) return t;
  for (TTeacherTT* t : _ListAdditionalTeachers)
    if (t->NameListFormat() == value || t->GetCode() == value) return t;
  return nullptr;
}

// Unlike the teacher lookup, this matches the display name only, so a room code is not enough
// unless it is also the display name.
TRoomTD* TDayActivityDO::RoomobjFromRoomStr(const QString& value) const {
  for (TRoomTD* r : _ListRooms)
    if (r->NameListFormat() == value) return r;
  for (TRoomTD* r : _ListAdditionalRooms)
    if (r->NameListFormat() == value) return r;
  return nullptr;
}

namespace {

// Turns a missing record into an empty code, so two missing records compare as equal. Lookups that
// must not match on that need a null test of their own.
QString CodeOf(const TBaseName* ARecord) { return ARecord ? ARecord->GetCode() : QString(); }
QString TeacherName(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }
QString RoomName(const TRoomTD* ARoom) { return ARoom ? ARoom->NameListFormat() : QString(); }

// Runs through the links in list order and gives null when none fits. The links stay the property
// of the day.
template <class TMatch>
TLinkedTeacherRoomsDO* FirstLink(const TOwnedList<TLinkedTeacherRoomsDO>& ALinks, TMatch AMatch) {
  for (TLinkedTeacherRoomsDO* link : ALinks)
    if (AMatch(link)) return link;
  return nullptr;
}

}  // namespace

TLinkedTeacherRoomsDO* TDayActivityDO::LinkedTeacherRoomsDOobjFromRoom(const TRoomTD* ARoom) const {
  return FirstLink(_ListLinkedTeacherRooms, [&](const TLinkedTeacherRoomsDO* link) {
    return link->fRoom && link->fRoom->GetCode() == CodeOf(ARoom);
  });
}

TLinkedTeacherRoomsDO* TDayActivityDO::LinkedTeacherRoomsDOobjFromRoomStr(const QString& value) const {
  return FirstLink(_ListLinkedTeacherRooms, [&](const TLinkedTeacherRoomsDO* link) {
    return link->fRoom && RoomName(link->fRoom) == value;
  });
}

// There is no null test here: a null teacher has an empty code and finds the first link that has
// no teacher.
TLinkedTeacherRoomsDO* TDayActivityDO::LinkedTeacherRoomsDOobjFromTeacher(const TTeacherTT* ATeacher) const {
  return FirstLink(_ListLinkedTeacherRooms, [&](const TLinkedTeacherRoomsDO* link) {
    return CodeOf(link->fTeacher) == CodeOf(ATeacher);
  });
}

TLinkedTeacherRoomsDO* TDayActivityDO::LinkedTeacherRoomsDOobjFromTeacherStr(const QString& value) const {
  return FirstLink(_ListLinkedTeacherRooms, [&](const TLinkedTeacherRoomsDO* link) {
    // The null test keeps an empty text from matching a link that has no teacher.
    return link->fTeacher && TeacherName(link->fTeacher) == value;
  });
}

// Students are compared by pointer. The const_cast only fits the argument to the list's element
// type; the student is not changed.
TLinkedTeacherRoomsDO* TDayActivityDO::LinkedTeacherRoomsDOobjFromStudent(const TStudentTD* AStudent) const {
  return FirstLink(_ListLinkedTeacherRooms, [&](const TLinkedTeacherRoomsDO* link) {
    return link->_ListStudents.contains(const_cast<TStudentTD*>(AStudent));
  });
}

TLinkedTeacherRoomsDO* TDayActivityDO::LinkedTeacherRoomsDOobjFromReplacementTeacher(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return FirstLink(_ListLinkedTeacherRooms, [&](const TLinkedTeacherRoomsDO* link) {
    // This lookup goes by teacher code and session without the activity code, unlike the one in
    // GetDefaultTeacher.
    const TTeacherReplacementDO* replacement =
        TeacherReplacementObjFromRefTeacherCodeAndPeriodYardDutySession(CodeOf(link->fTeacher), APeriodYardDutySession);
    // The pointer must be that of the replacing teacher itself. Testing ATeacher first keeps a
    // null teacher from equalling a null replacement.
    return ATeacher && TTeacherReplacementDO::GetReplacementTeacher(replacement) == ATeacher;
  });
}

// Pairs the extra room with the extra teacher of the same number: "Add Rm 2" gives 2 and so
// Items(1), which is "Add Tchr 2". A room that is not a placeholder, or has no partner, gives null
// and leaves OriginalTeacher untouched.
TTeacherTT* TDayActivityDO::GetDefaultTeacher(const TRoomTD* ARoom,
                                              const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                              bool& OriginalTeacher) const {
  if (!ARoom) return nullptr;
  const TRoomTD* placeholder = nullptr;
  for (const TRoomTD* room : _ListAdditionalRooms)
    if (room->GetCode() == ARoom->GetCode()) {
      placeholder = room;
      break;
    }
  if (!placeholder) return nullptr;
  const int n = PlaceholderNumber(placeholder->GetCode(), kAddRoom);
  TTeacherTT* teacher = n >= 1 ? _ListAdditionalTeachers.Items(n - 1) : nullptr;
  if (!teacher) return nullptr;
  // Set once the partner is known, and taken back below if somebody replaces the placeholder at
  // that session.
  OriginalTeacher = true;
  const QString activityCode = fParentActivity ? fParentActivity->GetCode() : QString();
  if (TTeacherTT* replacing = TTeacherReplacementDO::GetReplacementTeacher(
          TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(teacher->GetCode(), activityCode,
                                                                                      APeriodYardDutySession))) {
    OriginalTeacher = false;
    return replacing;
  }
  return teacher;
}

// The reverse of GetDefaultTeacher, with one difference: the room comes from the room status, so a
// partner room without a status at that session gives null and not the placeholder.
TRoomTD* TDayActivityDO::GetDefaultRoom(const TTeacherTT* ATeacher,
                                        const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                        bool& OriginalRoom) const {
  if (!ATeacher) return nullptr;
  for (const TTeacherTT* placeholder : _ListAdditionalTeachers) {
    // Only the first placeholder with the teacher's code is used; its outcome is returned even
    // when it is null.
    if (placeholder->GetCode() != ATeacher->GetCode()) continue;
    const int n = PlaceholderNumber(placeholder->GetCode(), kAddTeacher);
    const TRoomTD* room = n >= 1 ? _ListAdditionalRooms.Items(n - 1) : nullptr;
    const TRoomStatusDO* status = room ? RoomStatusOf(room, APeriodYardDutySession) : nullptr;
    return status ? TRoomStatusDO::CurrentRoom(status, nullptr, true, false, OriginalRoom) : nullptr;
  }
  return nullptr;
}

TRoomTD* TDayActivityDO::RoomFromLinkedTeacherCode(const QString& ATeacherCode,
                                                   const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  // An unknown code would otherwise match the first link without a teacher.
  const TTeacherTT* teacher = TeacherobjFromTeacherStr(ATeacherCode);
  if (!teacher) return nullptr;
  bool original = true;
  TRoomTD* room = GetDefaultRoom(teacher, APeriodYardDutySession, original);
  // A link for the teacher has the last word over the numbered default, even when that link has no
  // room yet and the result becomes null.
  if (const TLinkedTeacherRoomsDO* link = LinkedTeacherRoomsDOobjFromTeacher(teacher)) room = link->fRoom;
  return room;
}

TRoomTD* TDayActivityDO::RoomFromLinkedReplacementTeacherCode(
    const QString& ATeacherCode, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  // Goes from the replacing teacher back to the one replaced: find the record for the code, find
  // his replacement at the session, then take the room of the teacher he stands in for.
  const TTeacherTT* teacher = nullptr;
  if (const TTeacherTDList* teachers = TeacherList())
    for (const TTeacherTD* t : teachers->Records())
      if (t->GetCode() == ATeacherCode) {
        teacher = t;
        break;
      }
  // Emergency teachers are searched only if no regular teacher has the code. The loop condition
  // stops at the first hit.
  if (!teacher)
    if (const TEmergencyTeacherDOList* emergency = EmergencyTeacherList())
      for (int i = 0; i < emergency->Count() && !teacher; ++i)
        if (emergency->Item(i)->GetCode() == ATeacherCode) teacher = emergency->Item(i);
  if (!teacher) return nullptr;
  const TTeacherReplacementDO* replacement =
      TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(teacher, APeriodYardDutySession);
  return replacement ? RoomFromLinkedTeacherCode(replacement->GetTeacherCode(), APeriodYardDutySession) : nullptr;
}

QList<TLinkedTeacherRoomsDO*> TDayActivityDO::LinksNotWithThisTeacherAndRoom(const QString& ATeacherStr,
                                                                             const QString& ARoomStr) const {
  QList<TLinkedTeacherRoomsDO*> result;
  // The two comparisons are joined by "not equal", so exactly one of them must hold. Asked for
  // teacher A and room R1, the links A-R2 and B-R1 are returned, while A-R1 and B-R2 are not.
  for (TLinkedTeacherRoomsDO* link : _ListLinkedTeacherRooms)
    if ((TeacherName(link->fTeacher) == ATeacherStr) != (RoomName(link->fRoom) == ARoomStr)) result.append(link);
  return result;
}

// 0 selects links with a teacher, 1 links with a room and 2 all of them; other values select
// nothing.
QList<TLinkedTeacherRoomsDO*> TDayActivityDO::ListLinkedTeacherRoomsFromType(int AIndex) const {
  QList<TLinkedTeacherRoomsDO*> result;
  for (TLinkedTeacherRoomsDO* link : _ListLinkedTeacherRooms)
    if ((AIndex == 0 && link->fTeacher) || (AIndex == 1 && link->fRoom) || AIndex == 2) result.append(link);
  return result;
}

// Completes the links in three passes: teachers, rooms, then pruning. Starting with no links,
// teachers A and B with rooms R1, R2 and R3 end as A-R1, B-R2 and a link with R3 alone. Links that
// exist already keep their partners and students as long as these are still in the day.
void TDayActivityDO::CreateListLinkedTeacherRooms(bool Force) {
  if (!Force) {
    // Each teacher and each room needs a place, so the larger of the two totals is the least
    // number of links. Two teachers with one placeholder and two rooms want 3. Without Force, a
    // day with that many links, or one not on the active date, is left alone.
    const int wanted = std::max(int(_ListTeachers.size()) + _ListAdditionalTeachers.Count(),
                                int(_ListRooms.size()) + _ListAdditionalRooms.Count());
    if (!CalDO || fDate != CalDO->GetActiveDate() || _ListLinkedTeacherRooms.Count() >= wanted) return;
  }
  QList<TTeacherTT*> teachers(_ListTeachers.begin(), _ListTeachers.end());
  teachers += _ListAdditionalTeachers.ItemList();
  for (TTeacherTT* teacher : teachers) {
    TLinkedTeacherRoomsDO* link = nullptr;
    for (TLinkedTeacherRoomsDO* l : _ListLinkedTeacherRooms)
      if (l->fTeacher && l->fTeacher->GetCode() == teacher->GetCode()) {
        link = l;
        break;
      }
    // The code matched but the object may be a newer one. The pointer is refreshed because the
    // pruning at the end compares pointers and would otherwise detach the teacher.
    if (link) link->fTeacher = teacher;
    else _ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO(QString(), this, teacher, nullptr));
  }
  QList<TRoomTD*> rooms = _ListRooms;
  rooms += _ListAdditionalRooms.ItemList();
  for (TRoomTD* room : rooms) {
    // A room that is already linked stays with its teacher; only new rooms are given out.
    if (LinkedTeacherRoomsDOobjFromRoom(room)) continue;
    TLinkedTeacherRoomsDO* free = nullptr;
    for (TLinkedTeacherRoomsDO* l : _ListLinkedTeacherRooms)
      if (!l->fRoom) {
        free = l;
        break;
      }
    // Rooms fill the links that lack one in list order, and only then get links of their own.
    if (free) free->fRoom = room;
    else _ListLinkedTeacherRooms.Add(new TLinkedTeacherRoomsDO(QString(), this, nullptr, room));
  }
  CheckLinkedTeachersAddRooms();
}

// Detaches teachers and rooms that are no longer in the day's lists and deletes links left with
// neither. A link that keeps one side also keeps its students.
void TDayActivityDO::CheckLinkedTeachersAddRooms() {
  // Runs from the end because Delete moves the later links down by one.
  for (int i = _ListLinkedTeacherRooms.Count() - 1; i >= 0; --i) {
    TLinkedTeacherRoomsDO* link = _ListLinkedTeacherRooms.Items(i);
    if (link->fTeacher && !_ListTeachers.contains(static_cast<TTeacherDO*>(link->fTeacher)) &&
        !_ListAdditionalTeachers.Contains(link->fTeacher))
      link->fTeacher = nullptr;
    if (link->fRoom && !_ListRooms.contains(link->fRoom) && !_ListAdditionalRooms.Contains(link->fRoom))
      link->fRoom = nullptr;
    if (!link->fTeacher && !link->fRoom) _ListLinkedTeacherRooms.Delete(i);
  }
}

// Only removes: a student who left the day leaves its links as well, but a student new to the day
// is not put into one.
void TDayActivityDO::RefreshLinkStudents() {
  for (TLinkedTeacherRoomsDO* link : _ListLinkedTeacherRooms)
    for (int i = link->_ListStudents.size() - 1; i >= 0; --i)
      if (!_ListStudents.contains(link->_ListStudents.at(i))) link->_ListStudents.removeAt(i);
}

QList<TStudentTD*> TDayActivityDO::ListStudentsFromTeacherCode(const QString& ATeacherCode) const {
  // The teacher's own link decides, even when its student list is empty.
  for (const TLinkedTeacherRoomsDO* link : _ListLinkedTeacherRooms)
    if (link->fTeacher && link->fTeacher->GetCode() == ATeacherCode) return link->_ListStudents;
  const bool dayTeacher =
      std::any_of(_ListTeachers.begin(), _ListTeachers.end(), [&](const TTeacherDO* t) { return t->GetCode() == ATeacherCode; }) ||
      std::any_of(_ListAdditionalTeachers.begin(), _ListAdditionalTeachers.end(),
                  [&](const TTeacherTT* t) { return t->GetCode() == ATeacherCode; });
  // A teacher of the day without a link is taken to have all the day's students; somebody who is
  // not in the day gets none.
  return dayTeacher ? _ListStudents : QList<TStudentTD*>();
}

QList<TStudentTD*> TDayActivityDO::ListStudentsFromRoomStatusCode(const QString& ARoomStatusCode) const {
  for (const TLinkedTeacherRoomsDO* link : _ListLinkedTeacherRooms)
    if (link->fRoom && link->fRoom->GetCode() == ARoomStatusCode) return link->_ListStudents;
  // In this fallback an extra room is recognised by its status ID, which carries the activity code
  // and date, because a code like "Add Rm 1" is not unique.
  const bool dayRoom =
      std::any_of(_ListRooms.begin(), _ListRooms.end(), [&](const TRoomTD* r) { return r->GetCode() == ARoomStatusCode; }) ||
      std::any_of(_ListAdditionalRooms.begin(), _ListAdditionalRooms.end(),
                  [&](const TRoomTD* r) { return r->GetStatusId() == ARoomStatusCode; });
  return dayRoom ? _ListStudents : QList<TStudentTD*>();
}

// --- calendar activity -------------------------------------------------------------------------------

TCalendarActivityDO::TCalendarActivityDO(const QString& AName, const QString& ACode, int AOrderNo,
                                         const QString& AGuid, TActivityTypeDO AActivityType)
    : TBaseName(AName, ACode, AGuid, AOrderNo), fActivityType(AActivityType) {}

TCalendarActivityDO::~TCalendarActivityDO() = default;

// Built from the days at the first call and not refreshed afterwards. A day added later is unknown
// to the date questions until AddDate is called for it. The reference is to the live list, so
// changes made through it stay.
QList<int>& TCalendarActivityDO::GetDatesList() {
  if (!_ListDates) {
    _ListDates = std::make_unique<QList<int>>();
    for (const TDayActivityDO* day : _ListDayActivity) _ListDates->append(day->fDate);
  }
  return *_ListDates;
}

// Fetching the list first makes sure that the dates of existing days are in it. A new date goes to
// the end without sorting, while Dates, IfCompleted and FirstDateOf take the first or last entry
// as the earliest or latest.
void TCalendarActivityDO::AddDate(int ADate) {
  QList<int>& dates = GetDatesList();
  if (!dates.contains(ADate)) dates.append(ADate);
}

bool TCalendarActivityDO::IfOnActiveDate(TCalendarActivityDO* AActivity) {
  return AActivity && CalDO && AActivity->GetDatesList().contains(CalDO->GetActiveDate());
}

// Asks for the calendar's GetTheDate, which is a separate value from the active date.
bool TCalendarActivityDO::IfOnTheDate(TCalendarActivityDO* AActivity) {
  return AActivity && CalDO && AActivity->GetDatesList().contains(CalDO->GetTheDate());
}

bool TCalendarActivityDO::IfOnDate(TCalendarActivityDO* AActivity, int ADate) {
  return AActivity && AActivity->GetDatesList().contains(ADate);
}

// No dates at all counts as completed, but a missing activity or calendar does not. With dates 10
// and 12 the activity is still open on active date 12 and completed on 13.
bool TCalendarActivityDO::IfCompleted(TCalendarActivityDO* AActivity) {
  if (!AActivity) return false;
  const QList<int>& dates = AActivity->GetDatesList();
  if (dates.isEmpty()) return true;
  return CalDO && dates.last() < CalDO->GetActiveDate();
}

// Uses the same numbers as the day's version, but 2 asks about the whole activity: it stays
// visible until its last date has passed.
bool TCalendarActivityDO::VisibleByDate(int AIndex) {
  switch (AIndex) {
    case 0: return true;
    case 1: return IfOnActiveDate();
    case 2: return !IfCompleted();
    default: return false;
  }
}

// Orders the days only; a date list that was built before keeps its own order.
void TCalendarActivityDO::SortListDayActivity() {
  _ListDayActivity.Sort([](const TDayActivityDO* a, const TDayActivityDO* b) { return a->fDate < b->fDate; });
}

// The date must be in the date list and a day must exist for it. A date entered through AddDate
// alone still gives null.
TDayActivityDO* TCalendarActivityDO::DayActivityObjFromDate(int ADate) {
  if (!GetDatesList().contains(ADate)) return nullptr;
  for (TDayActivityDO* day : _ListDayActivity)
    if (day->fDate == ADate) return day;
  return nullptr;
}

// Looks at the days directly and leaves the date list unbuilt, which is why it can be const. It
// may therefore answer differently from IfOnDate.
bool TCalendarActivityDO::HasDayActivityObjFromDate(int ADate) const {
  return std::any_of(_ListDayActivity.begin(), _ListDayActivity.end(),
                     [&](const TDayActivityDO* d) { return d->fDate == ADate; });
}

TDayActivityDO* TCalendarActivityDO::DayActivityObjFromGuid(const QString& AGuid) const {
  for (TDayActivityDO* day : _ListDayActivity)
    if (day->GetGuid() == AGuid) return day;
  return nullptr;
}

// Gives 0 when there is no day with that number, so 0 must not be taken for a date.
int TCalendarActivityDO::DateFromDayActivityNo(int ADayActivityNo) const {
  return InRange(_ListDayActivity.ItemList(), ADayActivityNo) ? _ListDayActivity.Items(ADayActivityNo - 1)->fDate : 0;
}

bool TCalendarActivityDO::IsDayOnDate(int ADate, int ADayActivityNo) const {
  return InRange(_ListDayActivity.ItemList(), ADayActivityNo) &&
         _ListDayActivity.Items(ADayActivityNo - 1)->fDate == ADate;
}

bool TCalendarActivityDO::HasArchivedTeachersOnDate(int ADate) const {
  return std::any_of(_ListDayActivity.begin(), _ListDayActivity.end(), [&](const TDayActivityDO* d) {
    return d->fDate == ADate && !d->_ListArchiveTeachers.isEmpty();
  });
}

// A number without a day gives an empty list. The result is a copy of the pointer list, so
// changing it does not change the day; the lists below work the same way.
QList<TTeacherDO*> TCalendarActivityDO::ListOfTeachersDayActivityNo(int ADayActivityNo) const {
  const TDayActivityDO* day = _ListDayActivity.Items(ADayActivityNo - 1);
  return day ? day->_ListTeachers : QList<TTeacherDO*>();
}

QList<TEmergencyTeacherDO*> TCalendarActivityDO::ListOfEmergencyTeachersDayActivityNo(int ADayActivityNo) const {
  const TDayActivityDO* day = _ListDayActivity.Items(ADayActivityNo - 1);
  return day ? day->_ListEmergencyTeachers : QList<TEmergencyTeacherDO*>();
}

QList<TRoomTD*> TCalendarActivityDO::ListOfRoomsDayActivityNo(int ADayActivityNo) const {
  const TDayActivityDO* day = _ListDayActivity.Items(ADayActivityNo - 1);
  return day ? day->_ListRooms : QList<TRoomTD*>();
}

QList<TPeriodYardDutySessionTD*> TCalendarActivityDO::ListOfPeriodYardDutySessionsDayActivityNo(
    int ADayActivityNo) const {
  const TDayActivityDO* day = _ListDayActivity.Items(ADayActivityNo - 1);
  return day ? day->_ListPeriodYardDutySessions : QList<TPeriodYardDutySessionTD*>();
}

// Joins the days' entries in list order and keeps repeats, so a period used on two days appears
// twice.
QList<TPeriodYardDutySessionTD*> TCalendarActivityDO::ListOfPeriodYardDutySessionsAllDays() const {
  QList<TPeriodYardDutySessionTD*> result;
  for (const TDayActivityDO* day : _ListDayActivity) result += day->_ListPeriodYardDutySessions;
  return result;
}

// Returns whether links were removed, not whether the list was set: false can also mean that there
// was no such day, or that all links were kept.
bool TCalendarActivityDO::SetTeacherList(int AOrderNo, const QList<TTeacherDO*>* AList) {
  if (!AList) return false;
  TDayActivityDO* target = _ListDayActivity.Items(AOrderNo - 1);
  if (!target) return false;
  target->_ListTeachers = *AList;
  for (TDayActivityDO* day : _ListDayActivity) SortTeacherDOListOnOrderNo(day->_ListTeachers);
  bool removed = false;
  // Runs from the end because of the deletions. Only teachers in the new list count as kept, so
  // links without a teacher or with a placeholder teacher go as well.
  for (int i = target->_ListLinkedTeacherRooms.Count() - 1; i >= 0; --i) {
    const TTeacherTT* teacher = target->_ListLinkedTeacherRooms.Items(i)->fTeacher;
    const bool kept = teacher && std::any_of(target->_ListTeachers.begin(), target->_ListTeachers.end(),
                                             [&](const TTeacherDO* t) { return t->GetCode() == teacher->GetCode(); });
    if (!kept) {
      target->_ListLinkedTeacherRooms.Delete(i);
      removed = true;
    }
  }
  return removed;
}

// Replaces the list of one day but sorts the lists of all days. The links are not touched, as they
// are in SetTeacherList.
void TCalendarActivityDO::SetEmergencyTeacherList(int AOrderNo, const QList<TEmergencyTeacherDO*>* AList) {
  if (!AList) return;
  TDayActivityDO* target = _ListDayActivity.Items(AOrderNo - 1);
  if (!target) return;
  target->_ListEmergencyTeachers = *AList;
  for (TDayActivityDO* day : _ListDayActivity) SortEmergencyTeacherDOListOnOrderNo(day->_ListEmergencyTeachers);
}

void TCalendarActivityDO::SetRoomList(int AOrderNo, const QList<TRoomTD*>* AList) {
  if (!AList) return;
  TDayActivityDO* target = _ListDayActivity.Items(AOrderNo - 1);
  if (!target) return;
  // Links to rooms that drop out stay until CheckLinkedTeachersAddRooms detaches them.
  target->_ListRooms = *AList;
  for (TDayActivityDO* day : _ListDayActivity) SortRoomListOnOrderNo(day->_ListRooms);
}

// Finds its day by date, where the other setters go by day number. A date without a day changes
// nothing.
void TCalendarActivityDO::SetPeriodYardDutySessionList(int ADate, const QList<TPeriodYardDutySessionTD*>* AList) {
  if (!AList) return;
  TDayActivityDO* day = nullptr;
  for (TDayActivityDO* d : _ListDayActivity)
    if (d->fDate == ADate) {
      day = d;
      break;
    }
  if (!day) return;
  TPeriodYardDutySessionTDList sorted;  // sorts the shared entries without owning them
  for (TPeriodYardDutySessionTD* s : *AList) sorted.Raw().append(s);
  SortPeriodYardDutySessionList(sorted);
  day->_ListPeriodYardDutySessions = sorted.ItemList();
  // Must come after the result is taken and before the list goes out of scope, otherwise the list
  // would treat the shared entries as its own. The day's copy is not affected by the clearing.
  sorted.Raw().clear();
}

QString TCalendarActivityDO::NameListFormat() const {
  return ListFormatOfModule(this, lfNil, lfNil, lfCalendarActivityDO, lfStudentActivityQV);
}

QString TCalendarActivityDO::TypeStr(int) const {
  return _ListDayActivity.Count() == 1 ? QStringLiteral("Single Day") : QStringLiteral("Multiple Days");
}

// Shows the first and last entry of the date list with a dash between them, or one date alone;
// gaps in between are not shown.
QString TCalendarActivityDO::Dates() {
  const QList<int>& dates = GetDatesList();
  const auto text = [](int d) { return DateFromDateValue(d).toString(Platform::ShortDateFormat()); };
  if (dates.isEmpty()) return QString();
  if (dates.size() == 1) return text(dates.first());
  return text(dates.first()) + " - " + text(dates.last());
}

// One date gives the name of its day; any other number gives a count, such as "3 Days".
QString TCalendarActivityDO::DayNames() {
  const QList<int>& dates = GetDatesList();
  if (dates.size() == 1) return CalDO ? CalDO->DayStrFromDate(dates.first()) : QString();
  return QString::number(dates.size()) + " Days";
}

// The comparison with the number of entries in the whole day comes first, so a day that has just
// one entry reads "All day" and not the name of that entry.
QString TCalendarActivityDO::PeriodYardDutyNamesFromDate(int ADate) {
  TDayActivityDO* day = DayActivityObjFromDate(ADate);
  if (!day || day->_ListPeriodYardDutySessions.isEmpty()) return QString();
  // A reference, so the sort below also reorders the day's own list.
  QList<TPeriodYardDutySessionTD*>& sessions = day->_ListPeriodYardDutySessions;
  if (sessions.size() == NoPeriodsOrYardDutySessionsInDay(day->Day())) return QStringLiteral("All day");
  if (sessions.size() == 1) return sessions.first()->NameListFormat();
  std::stable_sort(sessions.begin(), sessions.end(), [](const TPeriodYardDutySessionTD* a,
                                                        const TPeriodYardDutySessionTD* b) {
    return a->GetOrderNo() < b->GetOrderNo();
  });
  QStringList names;
  for (const TPeriodYardDutySessionTD* s : sessions) names << s->NameListFormat();
  return names.join(", ");
}

QString TCalendarActivityDO::TeacherNamesFromDate(int ADate) {
  const TDayActivityDO* day = DayActivityObjFromDate(ADate);
  if (!day) return QString();
  // Emergency-teacher activities keep their people in a separate list, so the type decides which
  // one is read.
  return strMultine(fActivityType == caEmergencyTeacher
                        ? EmergencyTeacherNamesFromListOfEmergencyTeachersDO(&day->_ListEmergencyTeachers)
                        : TeacherNamesFromListOfTeachersDO(&day->_ListTeachers));
}

QString TCalendarActivityDO::RoomNamesFromDate(int ADate) {
  const TDayActivityDO* day = DayActivityObjFromDate(ADate);
  return day ? strMultine(RoomNamesFromListOfRoomsDO(&day->_ListRooms)) : QString();
}

// Repeats are dropped by display name, in the order of first appearance. Two teachers shown under
// the same name appear once.
QString TCalendarActivityDO::TeacherNamesAllDays() const {
  QStringList names;
  for (const TDayActivityDO* day : _ListDayActivity)
    for (const TTeacherDO* teacher : day->_ListTeachers)
      if (!names.contains(teacher->NameListFormat())) names << teacher->NameListFormat();
  return strFromSL(names);
}

bool TCalendarActivityDO::IfEmergencyTeacherAtActivityAtPeriodYardDutySession(
    const TEmergencyTeacherDO* AEmergencyTeacher, const TPeriodYardDutySessionTD* APrdYD) {
  if (!AEmergencyTeacher || !CalDO) return false;
  // Answers for the active date only. An activity that does not run then, or not at that session,
  // gives false before the teachers are looked at.
  TDayActivityDO* day = DayActivityObjFromDate(CalDO->GetActiveDate());
  if (!day || !day->HasPeriodYarddutySession(APrdYD)) return false;
  return std::any_of(day->_ListEmergencyTeachers.begin(), day->_ListEmergencyTeachers.end(),
                     [&](const TEmergencyTeacherDO* t) { return t->GetCode() == AEmergencyTeacher->GetCode(); });
}

bool TCalendarActivityDO::IfRoomAtActivityAtPeriodYardDutySession(
    const TRoomTD* ARoom, const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  if (!ARoom || !CalDO) return false;
  const TDayActivityDO* day = DayActivityObjFromDate(CalDO->GetActiveDate());
  if (!day || !day->HasPeriodYarddutySession(APeriodYardDutySession)) return false;
  if (std::any_of(day->_ListRooms.begin(), day->_ListRooms.end(),
                  [&](const TRoomTD* r) { return r->GetCode() == ARoom->GetCode(); }))
    return true;
  // A room outside the day's list still counts when its status marks it as an extra replacement
  // for an activity. The status is asked only when the day has rooms of its own.
  const TRoomStatusDO* status = day->_ListRooms.isEmpty() ? nullptr : RoomStatusOf(ARoom, APeriodYardDutySession);
  return status && status->fActivityExtraReplacement;
}

QString TCalendarActivityDO::RoomNamesAllDays() const {
  QStringList names;
  for (const TDayActivityDO* day : _ListDayActivity)
    for (const TRoomTD* room : day->_ListRooms)
      if (!names.contains(room->NameListFormat())) names << room->NameListFormat();
  return strFromSL(names);
}

// Makes this activity a copy of Obj, including code and GUID. Copying onto itself is refused,
// since clearing the days would destroy the source.
void TCalendarActivityDO::CopyFromCA(TCalendarActivityDO* Obj, bool OverwriteDayId) {
  if (!Obj || Obj == this) return;
  // Kept before SetCode overwrites it, because the replacements are moved from the old code to the
  // new one at the end.
  const QString oldCode = GetCode();
  // Has to run while the old days still exist, as today's list refers to them and they are cleared
  // below.
  DropFromDayActivityListForToday(this);
  SetName(Obj->GetName());
  SetCode(Obj->GetCode());
  fIncluded = Obj->fIncluded;
  SetGuid(Obj->GetGuid());
  // Sorts a copy, so the date list of Obj keeps its order.
  QList<int> dates = Obj->GetDatesList();
  std::sort(dates.begin(), dates.end());
  _ListDates = std::make_unique<QList<int>>(dates);
  _ListDayActivity.Clear();
  for (const TDayActivityDO* source : Obj->_ListDayActivity) {
    auto* day = new TDayActivityDO(source->fDate, this);
    // Without OverwriteDayId the copied day keeps the new GUID from its constructor and is a day
    // in its own right.
    if (OverwriteDayId) day->SetGuid(source->GetGuid());
    _ListDayActivity.Add(day);
    day->_ListPeriodYardDutySessions = source->_ListPeriodYardDutySessions;
    day->_ListTeachers = source->_ListTeachers;
    day->_ListEmergencyTeachers = source->_ListEmergencyTeachers;
    day->_ListRooms = source->_ListRooms;
    // Setting the numbers makes the copy build its own placeholders, which must exist before the
    // links below are copied.
    day->SetAddTeachers(source->fAddTeachers);
    day->SetAddRooms(source->fAddRooms);
    for (const TLinkedTeacherRoomsDO* link : source->_ListLinkedTeacherRooms) {
      TTeacherTT* teacher = link->fTeacher;
      // A link to a placeholder of the source is turned to this day's placeholder with the same
      // code, so "Add Tchr 2" leads to the copy's own "Add Tchr 2". The source's object belongs to
      // the source and may be deleted with it. If there is no counterpart, the link has no
      // teacher.
      if (teacher && source->_ListAdditionalTeachers.Contains(teacher)) {
        teacher = nullptr;
        for (TTeacherTT* own : day->_ListAdditionalTeachers)
          if (own->GetCode() == link->fTeacher->GetCode()) teacher = own;
      }
      TRoomTD* room = link->fRoom;
      if (room && source->_ListAdditionalRooms.Contains(room)) {
        room = nullptr;
        for (TRoomTD* own : day->_ListAdditionalRooms)
          if (own->GetCode() == link->fRoom->GetCode()) room = own;
      }
      // The link takes over the source's GUID whatever OverwriteDayId says.
      auto* copy = new TLinkedTeacherRoomsDO(link->GetGuid(), day, teacher, room);
      copy->_ListStudents = link->_ListStudents;
      day->_ListLinkedTeacherRooms.Add(copy);
    }
    day->_ListStudents = source->_ListStudents;
    day->_ListArchiveTeachers = source->_ListArchiveTeachers;
  }
  // Replacements store the activity code as text, so they would lose this activity when its code
  // changes. An Obj without days leaves them as they are.
  if (!Obj->_ListDayActivity.IsEmpty()) UpdateTeacherReplacementActivityCode(oldCode, GetCode());
}

// Takes over day GUIDs by date, not by position. With days 10 and 11 here and a partner only for
// 11, the day on 10 keeps its own GUID.
void TCalendarActivityDO::RemapDayIds(const TCalendarActivityDO* ACalendarActivity) {
  if (!ACalendarActivity || ACalendarActivity->_ListDayActivity.IsEmpty()) return;
  for (TDayActivityDO* day : _ListDayActivity)
    for (const TDayActivityDO* partner : ACalendarActivity->_ListDayActivity)
      if (partner->fDate == day->fDate) {
        day->SetGuid(partner->GetGuid());
        break;
      }
}

QList<TStudentTD*> TCalendarActivityDO::ListStudentsFromDate(int ADate) {
  const TDayActivityDO* day = DayActivityObjFromDate(ADate);
  return day ? day->_ListStudents : QList<TStudentTD*>();
}

// Narrows the day's students to those of the teacher's link; without a link, a teacher of the day
// gets them all.
QList<TStudentTD*> TCalendarActivityDO::ListStudentsFromDateAndTeacher(int ADate, const QString& ATeacherCode) {
  const TDayActivityDO* day = DayActivityObjFromDate(ADate);
  return day ? day->ListStudentsFromTeacherCode(ATeacherCode) : QList<TStudentTD*>();
}

bool TCalendarActivityDO::IfStudentAtActivity(const TStudentTD* AStudent) {
  const TDayActivityDO* day = CalDO ? DayActivityObjFromDate(CalDO->GetActiveDate()) : nullptr;
  if (!day || !AStudent) return false;
  // A student may be in the day's list or only in one of its links; either is enough.
  return day->_ListStudents.contains(const_cast<TStudentTD*>(AStudent)) || day->LinkedTeacherRoomsDOobjFromStudent(AStudent);
}

void TCalendarActivityDO::AddTeacherNo(bool Alldays, int ADayActivityNo, int ANumber) {
  // Placeholders are built at once only if the activity runs on the active date; otherwise just
  // the number is stored. The test covers the whole activity, so with Alldays its other days are
  // built as well.
  const bool update = IfOnActiveDate();
  for (int i = 0; i < _ListDayActivity.Count(); ++i)
    if (Alldays || i == ADayActivityNo - 1) {
      TDayActivityDO* day = _ListDayActivity.Items(i);
      // The present number of rooms is passed along unchanged, so only the teachers are affected.
      day->AddTeachersAndRooms(ANumber, day->fAddRooms, update);
    }
}

// Works like AddTeacherNo with the roles exchanged: the number of teachers is passed back
// unchanged.
void TCalendarActivityDO::AddRoomNo(bool Alldays, int ADayActivityNo, int ANumber) {
  const bool update = IfOnActiveDate();
  for (int i = 0; i < _ListDayActivity.Count(); ++i)
    if (Alldays || i == ADayActivityNo - 1) {
      TDayActivityDO* day = _ListDayActivity.Items(i);
      day->AddTeachersAndRooms(day->fAddTeachers, ANumber, update);
    }
}

// --- lists -------------------------------------------------------------------------------------------

int FirstDateOf(TCalendarActivityDO* AActivity) {
  // A missing activity and one without dates both give 0, which puts them before dated activities
  // when sorting.
  if (!AActivity) return 0;
  const QList<int>& dates = AActivity->GetDatesList();
  return dates.isEmpty() ? 0 : dates.first();
}

// Searches the activities in list order and ends at the first day with that GUID.
TDayActivityDO* TCalendarActivityList::DayActivityFromGuid(const QString& AGuid) const {
  for (int i = 0; i < Count(); ++i)
    if (TDayActivityDO* day = Item(i)->DayActivityObjFromGuid(AGuid)) return day;
  return nullptr;
}

// Orders by first date and, where that is equal, by name. The first date is the first entry of the
// date list, so that list must be in ascending order.
void TCalendarActivityList::SortOnDates() {
  Sort([](const TBaseName* a, const TBaseName* b) {
    // The const is cast away because GetDatesList may have to build its list at the first call.
    auto* x = static_cast<TCalendarActivityDO*>(const_cast<TBaseName*>(a));
    auto* y = static_cast<TCalendarActivityDO*>(const_cast<TBaseName*>(b));
    const int dx = FirstDateOf(x), dy = FirstDateOf(y);
    if (dx != dy) return dx < dy;
    return x->GetName() < y->GetName();
  });
}

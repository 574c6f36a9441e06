/*
 * Finds periods and yard duty sessions in two sequences of entries: the whole timeline, and a day
 * list holding only the active day's entries. An entry with fYardDutySession set stands for a
 * session, and one without it for a period. The day list is a snapshot built by
 * CreatePeriodYardDutySessionDODAYList, so it must be built again when the active day or the
 * timeline changes. Lookups compare codes, numbers or EqualTo rather than addresses, and return
 * null when nothing fits. The last function turns a selection of entries into short text with
 * ranges.
 */
#include "daily/model/period_yard_duty_session_do.h"

#include <algorithm>

#include "core/frame_hooks.h"
#include "core/project.h"
#include "daily/model/calendar_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

TPeriodYardDutySessionDODAYList* PeriodYardDutySessionDODAYList = nullptr;
TPeriodYardDutySessionDODAYList* PeriodYardDutySessionQVDAYList = nullptr;

namespace {

bool InViewer() { return Project && Project->GetModule() == QV; }

TDayTD* ActiveDay() { return CalDO ? CalDO->ActiveDay() : nullptr; }

const TDayTD* DayOfPeriod(const TPeriodTD* APeriod) { return APeriod ? APeriod->GetDay() : nullptr; }

// The accessors below return references, so the empty case needs an object that outlives the call;
// a temporary list would leave the reference dangling.
const QList<TPeriodYardDutySessionTD*> kNoEntries;

const QList<TPeriodYardDutySessionTD*>& Timeline() {
  const TPeriodYardDutySessionTDList* list = PeriodYardDutySessionList();
  return list ? list->ItemList() : kNoEntries;
}

const QList<TPeriodYardDutySessionTD*>& DayEntries() {
  const TPeriodYardDutySessionDODAYList* list = PeriodYardDutySessionDAYList();
  return list ? list->ItemList() : kNoEntries;
}

// The first period entry whose period is EqualTo the period.
TPeriodYardDutySessionTD* PeriodEntryIn(const QList<TPeriodYardDutySessionTD*>& AEntries, const TPeriodTD* APeriod) {
  if (!APeriod) return nullptr;
  // A session entry can carry a period as well, so it must be skipped here or it could be returned
  // in place of the period itself.
  for (TPeriodYardDutySessionTD* entry : AEntries)
    if (!entry->fYardDutySession && entry->fPeriod && entry->fPeriod->EqualTo(APeriod)) return entry;
  return nullptr;
}

// Type 1 takes periods, type 2 takes sessions, and any other value takes both.
bool OfKind(const TPeriodYardDutySessionTD* AEntry, int AListType) {
  switch (AListType) {
    case 1: return !AEntry->fYardDutySession;
    case 2: return AEntry->fYardDutySession != nullptr;
    default: return true;
  }
}

}  // namespace

// The viewer's list is used only while the module is QV; without a project the daily list is
// returned.
TPeriodYardDutySessionDODAYList* PeriodYardDutySessionDAYList() {
  return InViewer() ? PeriodYardDutySessionQVDAYList : PeriodYardDutySessionDODAYList;
}

// Replaces the current module's day list with the timeline entries of the active day. The pointers
// are copied, so both lists refer to the same entry objects, and pointers to the old list are
// invalid afterwards.
void CreatePeriodYardDutySessionDODAYList() {
  auto* list = new TPeriodYardDutySessionDODAYList;
  TPeriodYardDutySessionDODAYList*& global = InViewer() ? PeriodYardDutySessionQVDAYList : PeriodYardDutySessionDODAYList;
  delete global;
  global = list;
  const TDayTD* day = ActiveDay();
  // The new list is already in place, so without an active day it is empty rather than null.
  if (!day) return;
  for (TPeriodYardDutySessionTD* entry : Timeline())
    if (day->IsSameDay(entry->Day())) list->Add(entry);
}

// Frees the lists of both modules whatever the current one is, and nulls them so that later
// lookups find no entries.
void FreePeriodYardDutySessionDAYLists() {
  delete PeriodYardDutySessionDODAYList;
  PeriodYardDutySessionDODAYList = nullptr;
  delete PeriodYardDutySessionQVDAYList;
  PeriodYardDutySessionQVDAYList = nullptr;
}

// Days are compared by order number, so a different object for the same day also counts. A null
// day or no active day gives false.
bool IfCurrentDay(const TDayTD* ADay) {
  const TDayTD* active = ActiveDay();
  return ADay && active && ADay->GetOrderNo() == active->GetOrderNo();
}

TPeriodTD* PeriodObjFromPeriodNoInDAYList(int APeriodNo) {
  for (const TPeriodYardDutySessionTD* entry : DayEntries())
    if (!entry->fYardDutySession && entry->fPeriod && entry->fPeriod->GetPeriodNo() == APeriodNo) return entry->fPeriod;
  return nullptr;
}

// Counts period entries only, starting at 1. If the day list holds a period, a session and a
// second period, ordinal 2 gives the third entry.
TPeriodYardDutySessionTD* PeriodOnlyPeriodYardDutySessionFromPeriodOrderNoToday(int AOrdinal) {
  if (AOrdinal < 1) return nullptr;
  int n = 0;
  for (TPeriodYardDutySessionTD* entry : DayEntries())
    if (!entry->fYardDutySession && ++n == AOrdinal) return entry;
  return nullptr;
}

TPeriodYardDutySessionTD* PeriodYardDutyObjFromPeriodObjInDAYList(const TPeriodTD* APeriod) {
  return PeriodEntryIn(DayEntries(), APeriod);
}

// Remembers each answer by the period's address, including null, so a period that is not in the
// day list is searched for only once. Remembered answers do not follow a rebuilt day list, so the
// object should serve only while that list stays the same.
TPeriodYardDutySessionTD* TDayEntriesOfPeriods::Of(const TPeriodTD* APeriod) {
  if (const auto known = fEntries.constFind(APeriod); known != fEntries.cend()) return *known;
  TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromPeriodObjInDAYList(APeriod);
  fEntries.insert(APeriod, entry);
  return entry;
}

TPeriodYardDutySessionTD* PeriodYardDutyObjFromYardDutySessionObjInDAYList(const TYardDutySessionTD* ASession) {
  if (!ASession) return nullptr;
  // The code and session code are compared together with the day's code, so a session with the
  // same codes on another day is not taken.
  const QString dayCode = TBaseName::CodeOf(DayOfPeriod(ASession->fPeriod));
  for (TPeriodYardDutySessionTD* entry : DayEntries()) {
    const TYardDutySessionTD* session = entry->fYardDutySession;
    if (session && session->GetCode() == ASession->GetCode() && session->GetSessionCode() == ASession->GetSessionCode() &&
        TBaseName::CodeOf(DayOfPeriod(entry->fPeriod)) == dayCode)
      return entry;
  }
  return nullptr;
}

TPeriodYardDutySessionTD* PeriodYardDutyObjFromPeriodObjFromAColInDAYList(int ACol) {
  // Builds the day list on first use. It is also built again while empty, so an active day set
  // after an earlier attempt is picked up. After this line the list is not null.
  if (!PeriodYardDutySessionDAYList() || PeriodYardDutySessionDAYList()->IsEmpty()) CreatePeriodYardDutySessionDODAYList();
  const TAdvStringGrid* asg = FrameHooks().GetAsg();
  // Fixed columns hold no entries: with one fixed column, column 3 is index 2. Without a grid, the
  // column is used as the index.
  const int index = ACol - (asg ? asg->FixedCols() : 0);
  return PeriodYardDutySessionDAYList()->Items(index);
}

// The result starts at 1. An entry that is not found gets one more than the size, so in a list of
// five it is 6, which places it after all the others.
int OrderNoFromPeriodYardDutyObjInDayList(const TPeriodYardDutySessionTD* AEntry) {
  const QList<TPeriodYardDutySessionTD*>& entries = DayEntries();
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i]->EqualTo(AEntry)) return i + 1;
  return int(entries.size()) + 1;
}

TPeriodYardDutySessionTD* PeriodYardDutySessionFromPeriod(const TPeriodTD* APeriod) {
  return PeriodEntryIn(Timeline(), APeriod);
}

TPeriodYardDutySessionTD* PeriodYardDutySessionFromYardDutySession(const TYardDutySessionTD* ASession) {
  if (!ASession) return nullptr;
  for (TPeriodYardDutySessionTD* entry : Timeline()) {
    const TYardDutySessionTD* session = entry->fYardDutySession;
    // One period can have several sessions, so the session number and the side of the period,
    // fPrecedes, must both match as well.
    if (session && entry->fPeriod && ASession->fPeriod && entry->fPeriod->EqualTo(ASession->fPeriod) &&
        session->GetSessionNo() == ASession->GetSessionNo() && session->fPrecedes == ASession->fPrecedes)
      return entry;
  }
  return nullptr;
}

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriodOrderNoSessionNumberAndPrecedes(int APeriodOrderNo,
                                                                                             int ASessionNo,
                                                                                             bool APrecedes) {
  for (TPeriodYardDutySessionTD* entry : Timeline()) {
    if (!entry->fPeriod || entry->fPeriod->GetOrderNo() != APeriodOrderNo) continue;
    const TYardDutySessionTD* session = entry->fYardDutySession;
    // A session number of 0 or less asks for the period's own entry, and APrecedes is then
    // ignored. With a positive number, both the number and the side must match.
    if (ASessionNo <= 0 ? !session : session && session->GetSessionNo() == ASessionNo && session->fPrecedes == APrecedes)
      return entry;
  }
  return nullptr;
}

// Resolves a stored reference within one day. The code is tried first, and the period number is
// used only when the code is empty or finds nothing.
TPeriodYardDutySessionTD* StoredEntryOfDay(const TDayTD* ADay, const QString& ACode, int APeriodNo, int ASessionNo,
                                           bool APrecedes) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline || !ADay) return nullptr;
  if (!ACode.isEmpty())
    if (TPeriodYardDutySessionTD* entry = ASessionNo < 1 ? timeline->PeriodOnlyObjectFromCode(ADay, ACode)
                                                         : timeline->SessionOnlyObjectFromCode(ADay, ACode, ASessionNo,
                                                                                               APrecedes))
      return entry;
  // A period number of -1 means that none was given, so there is nothing left to try.
  if (APeriodNo == -1) return nullptr;
  TPeriodYardDutySessionTD* entry =
      PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(ADay, APeriodNo, ASessionNo, APrecedes);
  const TDayTD* entryDay = entry ? entry->Day() : nullptr;
  // The entry found by number is accepted only if its day has the code of ADay; otherwise the
  // result is null.
  return entryDay && entryDay->GetCode() == ADay->GetCode() ? entry : nullptr;
}

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromDayAndNameFormat(const QString& AText, int ANameFormat) {
  for (TPeriodYardDutySessionTD* entry : Timeline())
    if (entry->DayAndNameFormat(ANameFormat) == AText) return entry;
  return nullptr;
}

QList<TPeriodYardDutySessionTD*> PeriodYardDutySessionListFromADay(const TDayTD* ADay) {
  QList<TPeriodYardDutySessionTD*> entries;
  if (!ADay) return entries;
  // The day is taken from the entry's period, so an entry without a period, or whose period has no
  // day, is left out.
  for (TPeriodYardDutySessionTD* entry : Timeline())
    if (DayOfPeriod(entry->fPeriod) && DayOfPeriod(entry->fPeriod)->GetCode() == ADay->GetCode()) entries.append(entry);
  return entries;
}

// Reads the full period list rather than the day list, so it works before the day list has been
// built.
QList<TPeriodTD*> PeriodListFromToday() {
  QList<TPeriodTD*> periods;
  const TDayTD* active = ActiveDay();
  if (!active || !PeriodList()) return periods;
  for (TPeriodTD* period : PeriodList()->Records())
    if (period->GetDay() && period->GetDay()->GetCode() == active->GetCode()) periods.append(period);
  return periods;
}

TPeriodTD* PeriodTodayFromCodeOrName(const QString& AText) {
  const QList<TPeriodTD*> today = PeriodListFromToday();
  // All codes are tried before any name. If the text is the name of the first period and the code
  // of the third, the third is returned.
  for (TPeriodTD* period : today)
    if (period->GetCode() == AText) return period;
  for (TPeriodTD* period : today)
    if (period->GetName() == AText) return period;
  return nullptr;
}

// A class has periods only through the group of its class group, so a class missing either link is
// on no period.
bool IsClassOnThisPeriod(const TClassTD* AClass, const TPeriodTD* APeriod) {
  if (!AClass || !APeriod || !AClass->GetClassGroup() || !AClass->GetClassGroup()->GetGroup()) return false;
  return AClass->GetClassGroup()->GetGroup()->IfPeriodAllocated(APeriod);
}

bool IsYardDutyOnThisSession(const TYardDutyTD* AYardDuty, const TYardDutySessionTD* ASession) {
  if (!AYardDuty || !ASession || !AYardDuty->fYardDutySession) return false;
  const TYardDutySessionTD* own = AYardDuty->fYardDutySession;
  const TDayTD* a = DayOfPeriod(own->fPeriod);
  const TDayTD* b = DayOfPeriod(ASession->fPeriod);
  // Both days must exist, because the session's order number alone does not tell the day. Two
  // sessions without a day do not match.
  return own->GetOrderNo() == ASession->GetOrderNo() && a && b && a->GetOrderNo() == b->GetOrderNo();
}

namespace {

// Shared search behind the two functions below. It goes through the yard duties on the active day
// and tests session number, side and teacher code; the caller's test adds how period and session
// name are compared.
TYardDutyTD* YardDutyToday(const QString& ATeacherCode, int ASessionNo, bool APrecedes,
                           const std::function<bool(const TPeriodTD*, const TYardDutySessionTD*)>& matches) {
  const TYardDutyTDList* duties = YardDutyList();
  if (!duties) return nullptr;
  for (TYardDutyTD* duty : *duties) {
    const TYardDutySessionTD* session = duty->fYardDutySession;
    // This also ensures that the period passed to the caller's test is not null.
    if (!session || !session->fPeriod || !IfCurrentDay(session->fPeriod->GetDay())) continue;
    if (session->GetSessionNo() == ASessionNo && session->fPrecedes == APrecedes && matches(session->fPeriod, session) &&
        TBaseName::CodeOf(duty->fTeacher) == ATeacherCode)
      return duty;
  }
  return nullptr;
}

}  // namespace

TYardDutyTD* YardDutyFromCodesTeacherSessionName(const QString& ATeacherCode, const QString& ASessionName,
                                                 const QString& APeriodCode, int ASessionNo, bool APrecedes) {
  return YardDutyToday(ATeacherCode, ASessionNo, APrecedes, [&](const TPeriodTD* period, const TYardDutySessionTD* s) {
    return period->GetCode() == APeriodCode && s->GetSessionName() == ASessionName;
  });
}

// Identifies the period by its order number alone, and leaves the session name out of the
// comparison.
TYardDutyTD* YardDutyFromNoTeacherSessionName(const QString& ATeacherCode, int APeriodOrderNo, int ASessionNo,
                                              bool APrecedes) {
  return YardDutyToday(ATeacherCode, ASessionNo, APrecedes, [&](const TPeriodTD* period, const TYardDutySessionTD*) {
    return period->GetOrderNo() == APeriodOrderNo;
  });
}

// Describes the selected entries as "All Day", or as names with ranges. Unless it returns "All
// Day", it changes the caller's list, removing nulls and sorting by order number.
QString PeriodYardDutyListDescription(QList<TPeriodYardDutySessionTD*>& AList, int AListType) {
  if (!AList.isEmpty() && AList.first()) {
    const TDayTD* day = AList.first()->Day();
    int onDay = 0, listed = 0;
    // Both counts use the same day and kind. For type 1, a day with six periods and two sessions
    // needs six listed periods to read as "All Day".
    for (const TPeriodYardDutySessionTD* entry : Timeline())
      if (day && day->IsSameDay(entry->Day()) && OfKind(entry, AListType)) ++onDay;
    for (const TPeriodYardDutySessionTD* entry : AList)
      if (entry && day && day->IsSameDay(entry->Day()) && OfKind(entry, AListType)) ++listed;
    if (onDay == listed) return QStringLiteral("All Day");
  }
  AList.removeAll(nullptr);
  // Ranges are found by comparing neighbours, so the entries must be in order first; the nulls
  // were removed because the comparison reads both entries.
  std::stable_sort(AList.begin(), AList.end(), [](const TPeriodYardDutySessionTD* a, const TPeriodYardDutySessionTD* b) {
    return a->GetOrderNo() < b->GetOrderNo();
  });
  if (AList.isEmpty()) return QString();
  QString text = AList.first()->NameListFormat();
  bool run = false;
  for (int i = 1; i + 1 < AList.size(); ++i) {
    const int no = AList[i]->GetOrderNo();
    // An entry with direct neighbours on both sides lies inside a run and is not named; only the
    // first such entry adds the dash. For entries A, B, C and E numbered 1, 2, 3 and 5, B adds
    // "-", C ends the run by its name, and the text becomes "A-C, E".
    if (AList[i - 1]->GetOrderNo() + 1 == no && AList[i + 1]->GetOrderNo() - 1 == no) {
      if (!run) {
        text += "-";
        run = true;
      }
    } else if (run) {
      text += AList[i]->NameListFormat();
      run = false;
    } else {
      text += ", " + AList[i]->NameListFormat();
    }
  }
  // The loop stops before the last entry, which is added here. An open run already ends in a dash,
  // so it needs no comma: 1, 2, 3 gives "A-C", but 1, 2 gives "A, B".
  if (AList.size() > 1) text += (run ? QString() : QStringLiteral(", ")) + AList.last()->NameListFormat();
  return text;
}

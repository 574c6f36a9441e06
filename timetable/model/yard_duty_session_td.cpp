/*
 * Models the supervision slots on either side of a period and the list that looks them up, sorts,
 * numbers and prunes them. A session reaches its day through its period, and reads its load from
 * the yard duties that point to it, caching the result. Several list methods count or number by
 * list position, so SortList decides what they return. Removing a session renumbers the ones left
 * on the same side of that period.
 */
#include "timetable/model/yard_duty_session_td.h"

#include <QSet>

#include "core/str_helpers.h"
#include "core/the_number.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/yard_duty_td.h"

TYardDutySessionTDList* YardDutySessionTDList = nullptr;
TYardDutySessionTDList* YardDutySessionDOList = nullptr;
TYardDutySessionTDList* YardDutySessionQVList = nullptr;

namespace {

QString SideAndPeriod(bool precedes, const QString& periodText, int number) {
  return (precedes ? QStringLiteral("Before ") : QStringLiteral("After ")) + periodText + " (" +
         QString::number(number) + ")";
}

}  // namespace

TYardDutySessionTD::TYardDutySessionTD(TPeriodTD* APeriod, bool APrecedes, quint8 ASessionNo, int AOrderNo,
                                       const QString& AGuid, const QString& ASessionCode,
                                       const QString& ASessionName)
    : TBaseName(SideAndPeriod(false, TBaseName::NameOf(APeriod), 0),
                SideAndPeriod(false, TBaseName::CodeOf(APeriod), 0), AGuid, AOrderNo) {
  fPeriod = APeriod;
  // The period's count of sessions on this side is raised to take in the new number and is never
  // lowered here: session 2 on a side that had 1 makes it 2, while session 1 on a side that has 3
  // leaves it at 3.
  if (fPeriod) {
    if (APrecedes) {
      if (ASessionNo > fPeriod->GetYardDutySessionsBefore()) fPeriod->SetYardDutySessionsBefore(ASessionNo);
    } else if (ASessionNo > fPeriod->GetYardDutySessionsAfter()) {
      fPeriod->SetYardDutySessionsAfter(ASessionNo);
    }
  }
  fPrecedes = APrecedes;
  fSessionNo = ASessionNo;
  // DefaultName and DefaultCode read the period, side and number, so those fields must be set
  // first. Session 1 after a period named "Lunch" becomes "After Lunch (1)".
  fSessionName = ASessionName.isEmpty() ? DefaultName() : ASessionName;
  fSessionCode = ASessionCode.isEmpty() ? DefaultCode() : ASessionCode;
  fLoad = -1;
}

// The load is searched for once and then kept; the first duty in list order that points to this
// session decides it. With no such duty the value stays -1 and the next call searches again.
// TYardDutyTD::SetLoad puts it back to -1 when a duty's load changes.
int TYardDutySessionTD::GetLoad() const {
  if (fLoad == -1)
    if (const TYardDutyTDList* duties = YardDutyList())
      for (const TYardDutyTD* duty : *duties)
        if (duty->fYardDutySession == this) {
          fLoad = duty->fLoad;
          break;
        }
  return fLoad;
}

QString TYardDutySessionTD::GetSessionName() const { return fSessionName.isEmpty() ? DefaultName() : fSessionName; }

QString TYardDutySessionTD::GetSessionCode() const {
  // From here on the stored code is returned, even if the side or number changes later;
  // DefaultCode gives the text for the present values.
  if (fSessionCode.isEmpty()) fSessionCode = DefaultCode();
  return fSessionCode;
}

QString TYardDutySessionTD::DefaultName() const {
  return SideAndPeriod(fPrecedes, TBaseName::NameOf(fPeriod), fSessionNo);
}

QString TYardDutySessionTD::DefaultCode() const {
  return SideAndPeriod(fPrecedes, TBaseName::CodeOf(fPeriod), fSessionNo);
}

QString TYardDutySessionTD::SessionNameFormat(int AFormat) const {
  switch (AFormat) {
    case 0: return GetSessionCode();
    case 1: return GetSessionName();
    case 2: return GetSessionName() + " / " + GetSessionCode();
    default: return QString();
  }
}

QString TYardDutySessionTD::SessionNameListFormat() const {
  switch (ProjectModule()) {
    case TD: return SessionNameFormat(GetNameFormat(lfYardDutySessionTD));
    case DOM: return SessionNameFormat(GetNameFormat(lfYardDutySessionDO));
    case QV: return SessionNameFormat(GetNameFormat(lfYardDutySessionQV));
    default: return QString();
  }
}

// ObjFromDayAndSessionNameListFormat compares against this text to get back to the session, so a
// change in its layout changes what that lookup accepts.
QString TYardDutySessionTD::DayAndSessionNameListFormat() const {
  return TDayTD::NameListFormatOf(Day()) + " " + SessionNameListFormat();
}

// Null for a session without a period. The day comparisons in the list are by pointer, so passing
// a null day to them selects the sessions that have no day.
TDayTD* TYardDutySessionTD::Day() const { return fPeriod ? fPeriod->fDay : nullptr; }

// ---- the list ---------------------------------------------------------------------------------------

bool TYardDutySessionTDList::IfCodeOnDay(const QString& ACode, const TDayTD* ADay) const {
  for (const TYardDutySessionTD* session : Records())
    if (session->Day() == ADay && Str::SameTextLocale(session->GetSessionCode(), ACode)) return true;
  return false;
}

bool TYardDutySessionTDList::IfNameOnDay(const QString& AName, const TDayTD* ADay) const {
  for (const TYardDutySessionTD* session : Records())
    if (session->Day() == ADay && Str::SameTextLocale(session->GetSessionName(), AName)) return true;
  return false;
}

// Only the text passed in is trimmed. The first match in list order wins, whatever its day, so a
// name used on two days gives the earlier entry.
int TYardDutySessionTDList::IndexFromSessionName(const QString& AName) const {
  const QString name = Str::Trim(AName);
  for (int i = 0; i < Count(); ++i)
    if (Str::SameTextLocale(Item(i)->GetSessionName(), name)) return i;
  return -1;
}

int TYardDutySessionTDList::IndexFromSessionCode(const QString& ACode) const {
  const QString code = Str::Trim(ACode);
  for (int i = 0; i < Count(); ++i)
    if (Str::SameTextLocale(Item(i)->GetSessionCode(), code)) return i;
  return -1;
}

TYardDutySessionTD* TYardDutySessionTDList::ObjFromDayAndSessionNameListFormat(const QString& AText) const {
  for (TYardDutySessionTD* session : Records())
    if (session->DayAndSessionNameListFormat() == AText) return session;
  return nullptr;
}

// The comparison is exact, with no trimming, and the day is matched by its order number and not by
// its pointer.
TYardDutySessionTD* TYardDutySessionTDList::ObjFromDayNoAndSessionCode(int ADayNo, const QString& ACode) const {
  for (TYardDutySessionTD* session : Records())
    if (session->GetSessionCode() == ACode && TBaseName::OrderNoOf(session->Day()) == ADayNo) return session;
  return nullptr;
}

TYardDutySessionTD* TYardDutySessionTDList::ObjFromDayNoAndSessionName(int ADayNo, const QString& AName) const {
  for (TYardDutySessionTD* session : Records())
    if (session->GetSessionName() == AName && TBaseName::OrderNoOf(session->Day()) == ADayNo) return session;
  return nullptr;
}

int TYardDutySessionTDList::NoYardDutySessionsInDay(const TDayTD* ADay) const {
  int count = 0;
  for (const TYardDutySessionTD* session : Records())
    if (session->Day() == ADay) ++count;
  return count;
}

// The number is the session's place, from 1, among the sessions of its day in list order. In a
// list of Monday, Tuesday, Monday the third session gets 2. A session that is not in the list gets
// the number of sessions on its day.
int TYardDutySessionTDList::YardDutySessionNoInDay(const TYardDutySessionTD* ASession) const {
  if (!ASession) return 0;
  int number = 0;
  for (const TYardDutySessionTD* session : Records()) {
    if (session->Day() != ASession->Day()) continue;
    ++number;
    if (session == ASession) return number;
  }
  return number;
}

// The key of a session is its day's code and its session code (or name) as a pair, so that day "A" with
// session "B1" and day "AB" with session "1" stay apart.
bool TYardDutySessionTDList::IfDuplicateCodesSameday() const {
  QSet<QPair<QString, QString>> seen;
  for (const TYardDutySessionTD* session : Records()) {
    // Case is folded in both parts, so "y1" and "Y1" on one day count as the same code.
    const QPair<QString, QString> key(TBaseName::CodeOf(session->Day()).toCaseFolded(),
                                      session->GetSessionCode().toCaseFolded());
    if (seen.contains(key)) return true;
    seen.insert(key);
  }
  return false;
}

bool TYardDutySessionTDList::IfDuplicateNamesSameday() const {
  QSet<QPair<QString, QString>> seen;
  for (const TYardDutySessionTD* session : Records()) {
    const QPair<QString, QString> key(TBaseName::CodeOf(session->Day()), session->GetSessionName());
    if (seen.contains(key)) return true;
    seen.insert(key);
  }
  return false;
}

// Orders by period, then the sessions before the period ahead of those after it, then by number:
// Before 1, Before 2, After 1.
void TYardDutySessionTDList::SortList() {
  Sort([](const TBaseName* a, const TBaseName* b) {
    const auto* sa = static_cast<const TYardDutySessionTD*>(a);
    const auto* sb = static_cast<const TYardDutySessionTD*>(b);
    const int pa = TBaseName::OrderNoOf(sa->fPeriod);
    const int pb = TBaseName::OrderNoOf(sb->fPeriod);
    if (pa != pb) return pa < pb;
    if (sa->fPrecedes != sb->fPrecedes) return sa->fPrecedes;
    return sa->fSessionNo < sb->fSessionNo;
  });
}

void TYardDutySessionTDList::RemoveUnusedYardDutySession(TYardDutySessionTD* ASession) {
  // The list check comes first, so a session that belongs to another list is neither destroyed nor
  // causes any renumbering.
  if (!ASession || IndexOf(ASession) < 0 || IfYardDutyInYardDutySession(ASession)) return;
  // Period and side are copied out because the session is destroyed before the renumbering needs
  // them.
  TPeriodTD* period = ASession->fPeriod;
  const bool precedes = ASession->fPrecedes;
  DeleteAndFree(ASession);
  // The rest of that side is numbered from 1 in list order, closing the gap: after 2 is removed
  // from 1, 2, 3, the old 3 becomes 2.
  int number = 0;
  for (TYardDutySessionTD* session : Records())
    if (session->fPeriod == period && session->fPrecedes == precedes) session->fSessionNo = ++number;
}

void TYardDutySessionTDList::RemoveUnusedYardDutySessions() {
  // Going backwards keeps the indexes still to be visited valid when an item is deleted. The check
  // against Count() guards Item(i) should the list have become shorter than i.
  for (int i = Count() - 1; i >= 0; --i)
    if (i < Count()) RemoveUnusedYardDutySession(Item(i));
}

// Numbering restarts only when a day number higher than any before it turns up, so the list has to
// be in day order. Days 1, 1, 2 give Y1, Y2, Y1; with days 2, 1 the second session would get Y2.
void TYardDutySessionTDList::UpdateYardDutySessionCodesV8() {
  int counter = 0;
  int highestDay = 0;
  for (TYardDutySessionTD* session : Records()) {
    const int dayNo = TBaseName::OrderNoOf(session->Day());
    if (dayNo > highestDay) {
      counter = 1;
      highestDay = dayNo;
    } else {
      ++counter;
    }
    session->fSessionCode = "Y" + QString::number(counter);
  }
}

TYardDutySessionTDList* YardDutySessionList() {
  return ModuleCopy<TYardDutySessionTDList>(nullptr, YardDutySessionTDList, YardDutySessionDOList,
                                            YardDutySessionQVList);
}

TYardDutySessionTD* TheYardDutySessionTDObj() {
  return TheObjectOf<TYardDutySessionTD>(lnNil, lnYardDutySessionTD, lnNil, lnNil);
}

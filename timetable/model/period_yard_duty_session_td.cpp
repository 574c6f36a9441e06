/*
 * Answers questions about the day timeline, whose entries stand for a bare period, or for a yard
 * duty session hung on a period when fYardDutySession is set. PeriodYardDutySessionList is the way
 * in: it picks the current module's list, has it rebuilt when the source lists have changed in
 * size, and returns it. The searches then walk that list from the front, and return the first
 * match or null. An entry has no day of its own, so day tests go through its period.
 */
#include "timetable/model/period_yard_duty_session_td.h"

#include <QSet>
#include <QTime>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "timetable/model/day_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

// One timeline for each module that has periods; ModuleTimeline chooses among them.
TPeriodYardDutySessionTDList* PeriodYardDutySessionTDList = nullptr;
TPeriodYardDutySessionTDList* PeriodYardDutySessionDOList = nullptr;
TPeriodYardDutySessionTDList* PeriodYardDutySessionQVList = nullptr;

namespace {

// Gives the list as it stands, with no check for a rebuild, so GetOrderNo can use it without
// setting one off. The result may be null and callers test for that.
TPeriodYardDutySessionTDList* ModuleTimeline() {
  return ModuleCopy<TPeriodYardDutySessionTDList>(nullptr, PeriodYardDutySessionTDList,
                                                  PeriodYardDutySessionDOList, PeriodYardDutySessionQVList);
}

// Compares by code, so day objects from different lists can match; a null day matches nothing, not
// even another null.
bool SameDayCode(const TDayTD* a, const TDayTD* b) { return a && b && a->GetCode() == b->GetCode(); }

}  // namespace

TDayTD* TPeriodYardDutySessionTD::Day() const { return fPeriod ? fPeriod->fDay : nullptr; }

// Only -1 leads to the search; an entry at index 4 then gives 5, and IndexOf's -1 for an absent
// entry becomes 0.
int TPeriodYardDutySessionTD::GetOrderNo() const {
  if (fOrderNo != -1) return fOrderNo;
  const TPeriodYardDutySessionTDList* timeline = ModuleTimeline();
  return timeline ? timeline->IndexOf(this) + 1 : 0;
}

// A session entry also has a period, so the session must be asked first or the period's load would
// be counted in its place.
int TPeriodYardDutySessionTD::Load() const {
  if (fYardDutySession) return fYardDutySession->GetLoad();
  return fPeriod ? fPeriod->fLoad : 0;
}

QString TPeriodYardDutySessionTD::NameFormat(int AFormat) const {
  if (fYardDutySession) return fYardDutySession->SessionNameFormat(AFormat);
  return TBaseName::NameFormatOf(fPeriod, AFormat);
}

// The module matters only for a bare period; a session gives its text in any module.
QString TPeriodYardDutySessionTD::NameListFormat() const {
  if (fYardDutySession) return fYardDutySession->SessionNameListFormat();
  switch (ProjectModule()) {
    case TD:
    case DOM:
    case QV: return TPeriodTD::NameListFormatOf(fPeriod);
    default: return QString();
  }
}

// An entry without a name gives an empty string, not a day followed by a loose comma; day "Mon"
// and name "P1" give "Mon, P1".
QString TPeriodYardDutySessionTD::DayAndNameFormat(int AFormat) const {
  const QString text = NameFormat(AFormat);
  return text.isEmpty() ? QString() : TBaseName::NameFormatOf(Day(), AFormat) + ", " + text;
}

// Compares content, not pointers, so entries from two timelines can be equal. The periods match by
// GUID, or by code and name together, and the sessions likewise, with side and session number
// added to the second test.
bool TPeriodYardDutySessionTD::EqualTo(const TPeriodYardDutySessionTD* AOther) const {
  if (!AOther || !fPeriod || !AOther->fPeriod) return false;
  const TPeriodTD* a = fPeriod;
  const TPeriodTD* b = AOther->fPeriod;
  const bool samePeriod = a->GetGuid() == b->GetGuid() || (a->GetCode() == b->GetCode() && a->GetName() == b->GetName());
  // The day codes must agree even when the GUIDs already matched.
  if (!samePeriod || TBaseName::CodeOf(a->fDay) != TBaseName::CodeOf(b->fDay)) return false;
  const TYardDutySessionTD* s = fYardDutySession;
  const TYardDutySessionTD* t = AOther->fYardDutySession;
  // Two bare periods are equal here; a bare period and a session on that period are not.
  if (!s || !t) return !s && !t;
  return s->GetGuid() == t->GetGuid() || (s->GetCode() == t->GetCode() && s->GetName() == t->GetName() &&
                                          s->fPrecedes == t->fPrecedes && s->fSessionNo == t->fSessionNo);
}

// ---- the list ---------------------------------------------------------------------------------------

TPeriodYardDutySessionTD* TPeriodYardDutySessionTDList::PeriodOnlyObjectFromCode(const TDayTD* ADay,
                                                                                  const QString& AText) const {
  // Session entries are skipped because they carry the same period, and one lying before it would
  // be found first.
  for (TPeriodYardDutySessionTD* entry : *this)
    if (!entry->fYardDutySession && SameDayCode(entry->Day(), ADay) &&
        (TBaseName::CodeOf(entry->fPeriod) == AText || TBaseName::NameOf(entry->fPeriod) == AText))
      return entry;
  return nullptr;
}

TPeriodYardDutySessionTD* TPeriodYardDutySessionTDList::SessionOnlyObjectFromCode(const TDayTD* ADay,
                                                                                   const QString& AText,
                                                                                   int ASessionNo,
                                                                                   bool APrecedes) const {
  for (TPeriodYardDutySessionTD* entry : *this) {
    const TYardDutySessionTD* s = entry->fYardDutySession;
    // Number and side are settled before the text, because the text may be just the period's code:
    // "P3" with number 2 and APrecedes true means the second session before P3.
    if (!s || !SameDayCode(entry->Day(), ADay) || s->GetSessionNo() != ASessionNo || s->fPrecedes != APrecedes)
      continue;
    if (s->GetCode() == AText || s->GetName() == AText || s->GetSessionCode() == AText ||
        s->GetSessionName() == AText || s->DefaultCode() == AText || s->DefaultName() == AText ||
        TBaseName::CodeOf(entry->fPeriod) == AText || TBaseName::NameOf(entry->fPeriod) == AText)
      return entry;
  }
  return nullptr;
}

TPeriodYardDutySessionTD* TPeriodYardDutySessionTDList::SessionOnlyObjectFromGuid(const TDayTD* ADay,
                                                                                   const QString& AGuid) const {
  for (TPeriodYardDutySessionTD* entry : *this)
    if (entry->fYardDutySession && SameDayCode(entry->Day(), ADay) && entry->fYardDutySession->GetGuid() == AGuid)
      return entry;
  return nullptr;
}

TPeriodYardDutySessionTD* TPeriodYardDutySessionTDList::ObjFromDayAndCodeOrSessionName(const TDayTD* ADay,
                                                                                        const QString& AText) const {
  for (TPeriodYardDutySessionTD* entry : *this) {
    // The day must be the same object here, unlike in the searches by day code, and a null day
    // finds nothing.
    if (!ADay || entry->Day() != ADay) continue;
    if (const TYardDutySessionTD* s = entry->fYardDutySession) {
      if (Str::SameTextLocale(s->DefaultCode(), AText) || Str::SameTextLocale(s->GetSessionName(), AText) ||
          Str::SameTextLocale(s->DefaultName(), AText))
        return entry;
    } else if (TBaseName::CodeOf(entry->fPeriod) == AText) {
      // A bare period is found by its exact code only; its name is not tried.
      return entry;
    }
  }
  return nullptr;
}

TPeriodYardDutySessionTD* TPeriodYardDutySessionTDList::YardDutySessionObjFromPeriod(const TPeriodTD* APeriod) const {
  for (TPeriodYardDutySessionTD* entry : *this)
    if (!entry->fYardDutySession && APeriod && entry->fPeriod == APeriod) return entry;
  return nullptr;
}

TPeriodYardDutySessionTD* TPeriodYardDutySessionTDList::ObjFromTimeframeOrderNo(int AOrderNo) const {
  // An entry without an assigned number is counted in the current module's timeline, which need
  // not be this list.
  for (TPeriodYardDutySessionTD* entry : *this)
    if (entry->GetOrderNo() == AOrderNo) return entry;
  return nullptr;
}

// True only if every entry's period has two readable times with the start strictly earlier, so
// 23:30 to 00:15 fails. A session entry is judged by its period's times, and an empty timeline
// gives true.
bool TPeriodYardDutySessionTDList::HasPeriodYardDutyTimes() const {
  for (const TPeriodYardDutySessionTD* entry : *this) {
    const TPeriodTD* period = entry->fPeriod;
    if (!period || period->fStartTime.isEmpty() || period->fFinishTime.isEmpty()) return false;
    QTime start;
    QTime finish;
    if (!TryStrToTime(period->fStartTime, start) || !TryStrToTime(period->fFinishTime, finish)) return false;
    if (!(start < finish)) return false;
  }
  return true;
}

bool TPeriodYardDutySessionTDList::IfDuplicatesSameday(const TDayTD* ADay, bool codes) const {
  QSet<QString> seen;
  for (const TPeriodYardDutySessionTD* entry : *this) {
    if (ADay && entry->Day() != ADay) continue;
    // The day code in the key keeps days apart when ADay is null. Code "R" on "Mon" becomes "mon
    // rp" for a period and "mon ry" for a session, so repeats are looked for within each kind,
    // ignoring case.
    QString key = TBaseName::CodeOf(entry->Day()) + " ";
    if (const TYardDutySessionTD* s = entry->fYardDutySession)
      key += (codes ? s->GetSessionCode() : s->GetSessionName()) + "Y";
    else
      key += (codes ? TBaseName::CodeOf(entry->fPeriod) : TBaseName::NameOf(entry->fPeriod)) + "P";
    key = key.toCaseFolded();
    if (seen.contains(key)) return true;
    seen.insert(key);
  }
  return false;
}

bool TPeriodYardDutySessionTDList::IfDuplicateNamesSameday(const TDayTD* ADay) const {
  return IfDuplicatesSameday(ADay, false);
}

bool TPeriodYardDutySessionTDList::IfDuplicateCodesSameday(const TDayTD* ADay) const {
  return IfDuplicatesSameday(ADay, true);
}

bool TPeriodYardDutySessionTDList::IfSamePeriodAndYardDutySessionNamesAndCodes(const TDayTD* ADay,
                                                                               bool AShowMessage) const {
  // Names come first and end the check, so at most one message appears; true means that duplicates
  // were found.
  if (IfDuplicateNamesSameday(ADay)) {
    if (AShowMessage)
      ShowInfo(QString::fromUtf8(
          "There are duplicate period and yard duty session names on the same day.  Refer to [1C] Period Details "
          "\u2013 Period Name and [10C] Yard Duty Session Names and Codes.  This must be changed before publishing "
          "the Timetable file for the Dazer Ovurududo."));
    return true;
  }
  const bool codes = IfDuplicateCodesSameday(ADay);
  if (codes && AShowMessage)
    ShowInfo(QString::fromUtf8(
        "There are duplicate period and yard duty session codes on the same day.  Refer to [1C] Period Details "
        "\u2013 Period Code and [10C] Yard Duty Session Names and Codes.  This must be changed before publishing "
        "the Timetable file for the Dazer Ovurududo."));
  return codes;
}

TPeriodYardDutySessionTDList* PeriodYardDutySessionList() {
  TPeriodYardDutySessionTDList* timeline = ModuleTimeline();
  if (!timeline) return nullptr;
  const TPeriodTDList* periods = PeriodList();
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  const TYardDutyTDList* duties = YardDutyList();
  // A null list counts as 0. The -1 defaults of TBuiltFrom equal no count, so a new timeline is
  // built on first use.
  const TPeriodYardDutySessionTDList::TBuiltFrom current{periods ? periods->Count() : 0,
                                                         sessions ? sessions->Count() : 0,
                                                         duties ? duties->Count() : 0};
  // Only the three counts are compared. The pointer fetched above is returned after the rebuild,
  // so the rebuild must refill that same list object and record the new counts in it.
  if (!(current == timeline->fBuiltFrom)) CreatePeriodYardDutySessionList();
  return timeline;
}

// May rebuild the timeline before looking; order number 1 is index 0.
TPeriodYardDutySessionTD* PeriodYardDutySessionTDObj(int AOrderNo) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  return timeline ? timeline->Items(AOrderNo - 1) : nullptr;
}

/*
 * Holds the yard-duty areas and the duties that tie an area, a session and a teacher together. A
 * duty's load feeds values cached in its session and its teacher, so the setters here mark those
 * as unknown with -1 when they change something. AddYardDuty creates the session when the period
 * has none that fits, and RemoveDuty lets the session list drop one that is no longer used.
 * CreatePeriodYardDutySessionList then merges periods and the sessions in use into a single
 * ordered timeline.
 */
#include "timetable/model/yard_duty_td.h"

#include "core/text_utils.h"
#include "daily/model/calendar_do.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"

TYardDutyAreaTDList* YardDutyAreaTDList = nullptr;
TYardDutyAreaTDList* YardDutyAreaDOList = nullptr;
TYardDutyAreaTDList* YardDutyAreaQVList = nullptr;
TYardDutyTDList* YardDutyTDList = nullptr;
TYardDutyTDList* YardDutyDOList = nullptr;
TYardDutyTDList* YardDutyQVList = nullptr;

namespace {

bool CodeFree(const QString& code) {
  const TYardDutyAreaTDList* areas = YardDutyAreaList();
  if (!areas) return true;
  // The base class is named in the call because the area's own static GetCode(AName) hides the
  // inherited getter. Case is ignored, so "on" blocks "ON".
  for (const TYardDutyAreaTD* area : areas->Records())
    if (area->TBaseName::GetCode().compare(code, Qt::CaseInsensitive) == 0) return false;
  return true;
}

// Characters that may not become the second letter of a derived code.
bool Usable(QChar c) { return c != '/' && c != '(' && c != ')' && c != QChar(0); }

// The number of duties is cleared along with both loads, since a change of teacher alters all
// three.
void ResetYardDutyValues(TTeacherTD* teacher) {
  if (!teacher) return;
  teacher->fYardDutyLoad = -1;
  teacher->fNoYardDuties = -1;
  teacher->fYardDutyLoadFinal = -1;
}

}  // namespace

// ---- areas -------------------------------------------------------------------------------------------

TYardDutyAreaTD::TYardDutyAreaTD(const QString& AName, const QString& ACode, const QString& AGuid, int ASiteNo,
                                 int AOrderNo)
    : TBaseName(AName, ACode.isEmpty() ? GetCode(AName).isEmpty() ? QString(LetterFromNumber(AOrderNo)) : GetCode(AName)
                                       : ACode,
                AGuid, AOrderNo) {
  SetSiteNo(ASiteNo);
}

// Derives a two-letter code that no listed area has: the first letter plus the start of a later
// word, else plus the last character, else plus any usable character. "Oval North" tries ON, then
// Oh, then Ov and onwards. When every pair is taken, the last character alone is returned without
// a check that it is free, or an empty string if the name ends in ")". The constructor replaces an
// empty result with a letter made from the order number.
QString TYardDutyAreaTD::GetCode(const QString& AName) {
  if (AName.isEmpty()) return QString();
  const QChar first = AName.at(0);
  for (int i = 1; i < AName.size(); ++i)
    if (Usable(AName.at(i)) && AName.at(i - 1) == ' ' && CodeFree(QString(first) + AName.at(i)))
      return QString(first) + AName.at(i);
  QString result;
  const QChar last = AName.back();
  // A closing bracket is no use as a code letter: "Gym (A)" skips this step and gets "Gy" from the
  // loop below, if that is free.
  if (last != ')') {
    result = QString(last);
    if (CodeFree(QString(first) + last)) return QString(first) + last;
  }
  for (int i = 1; i < AName.size(); ++i)
    if (Usable(AName.at(i)) && CodeFree(QString(first) + AName.at(i))) return QString(first) + AName.at(i);
  return result;
}

void TYardDutyAreaTD::SetSiteNo(int value) {
  if (value == fSiteNo) return;
  // Site numbers run from 1 to the number of sites; anything outside falls back to 1. With three
  // sites, 3 is kept, while 0 and 4 both become 1.
  fSiteNo = value <= 0 || value > TMiscTD::NoSitesOf(MiscTD) ? 1 : value;
}

QString TYardDutyAreaTD::NameListFormat() const {
  return ListFormatOfModule(this, lfNil, lfYardDutyAreaTD, lfYardDutyAreaDO, lfYardDutyAreaQV);
}

// The highest site number in use, not a count of different sites: areas on sites 1 and 3 give 3.
// An empty list gives 1.
int TYardDutyAreaTDList::NoSites() const {
  int sites = 1;
  for (const TYardDutyAreaTD* area : Records()) sites = qMax(sites, area->fSiteNo);
  return sites;
}

// ---- duties ------------------------------------------------------------------------------------------

void TYardDutyTD::SetTeacher(TTeacherTD* ATeacher) {
  // Reset before the assignment, while fTeacher still points to the teacher who is losing the
  // duty; the second call does the same for the one who gains it.
  ResetYardDutyValues(fTeacher);
  fTeacher = ATeacher;
  ResetYardDutyValues(fTeacher);
}

void TYardDutyTD::SetLoad(int value) {
  fLoad = value;
  // The session takes its load from its first duty, which may be this one, so it has to look
  // again. The teacher's number of duties stays cached, as a new load does not change it.
  if (fYardDutySession) fYardDutySession->fLoad = -1;
  if (fTeacher) {
    fTeacher->fYardDutyLoad = -1;
    fTeacher->fYardDutyLoadFinal = -1;
  }
}

qint64 TYardDutyTD::LoadMinutes(const TYardDutyTD* ADuty) { return ADuty ? LoadMinutesOf(ADuty->fLoad) : 0; }

namespace {

// The test shared by the lookups by code. A null AYardDutyCode or ADayCode leaves that condition
// out, while an empty string is still compared. AYardDutyCode may be either the session's name or
// its code.
bool SessionMatches(const TYardDutyTD* duty, const QString& ATeacherCode, const QString* AYardDutyCode,
                    const QString& APeriodCode, int ASessionNo, bool APrecedes, const QString* ADayCode) {
  const TYardDutySessionTD* session = duty->fYardDutySession;
  // GetSessionNo reads a stored 0 as 1, so a caller asking for session 1 also finds a session that
  // was never numbered.
  if (!session || session->GetSessionNo() != ASessionNo || session->fPrecedes != APrecedes) return false;
  if (ADayCode && TBaseName::CodeOf(session->fPeriod ? session->fPeriod->fDay : nullptr) != *ADayCode) return false;
  if (TBaseName::CodeOf(session->fPeriod) != APeriodCode) return false;
  if (AYardDutyCode && session->GetSessionName() != *AYardDutyCode && session->GetSessionCode() != *AYardDutyCode)
    return false;
  return TBaseName::CodeOf(duty->fTeacher) == ATeacherCode;
}

}  // namespace

TYardDutyTD* TYardDutyTDList::GetYardDutyFromCodesTeacherSessionName(const QString& ATeacherCode,
                                                                     const QString& AYardDutyCode,
                                                                     const QString& APeriodCode, int ASessionNo,
                                                                     bool APrecedes) const {
  for (TYardDutyTD* duty : *this)
    if (SessionMatches(duty, ATeacherCode, &AYardDutyCode, APeriodCode, ASessionNo, APrecedes, nullptr)) return duty;
  return nullptr;
}

TYardDutyTD* TYardDutyTDList::GetYardDutyFromDayCodesTeacherSessionName(const QString& ADayCode,
                                                                        const QString& ATeacherCode,
                                                                        const QString& AYardDutyCode,
                                                                        const QString& APeriodCode, int ASessionNo,
                                                                        bool APrecedes) const {
  for (TYardDutyTD* duty : *this)
    if (SessionMatches(duty, ATeacherCode, &AYardDutyCode, APeriodCode, ASessionNo, APrecedes, &ADayCode)) return duty;
  return nullptr;
}

// Looks on the calendar's active day for a duty that meets every condition. If there is none, it
// searches that day again without the session name or code, so a duty whose session has been
// renamed is still found by its teacher, period, side and number.
TYardDutyTD* TYardDutyTDList::GetYardDutyFromCodesTeacherSessionNameToday(const QString& ATeacherCode,
                                                                          const QString& AYardDutyCode,
                                                                          const QString& APeriodCode, int ASessionNo,
                                                                          bool APrecedes) const {
  const QString dayCode = TBaseName::CodeOf(CalDO ? CalDO->ActiveDay() : nullptr);
  if (TYardDutyTD* duty = GetYardDutyFromDayCodesTeacherSessionName(dayCode, ATeacherCode, AYardDutyCode, APeriodCode,
                                                                    ASessionNo, APrecedes))
    return duty;
  for (TYardDutyTD* duty : *this)
    if (SessionMatches(duty, ATeacherCode, nullptr, APeriodCode, ASessionNo, APrecedes, &dayCode)) return duty;
  return nullptr;
}

// Matches by pointer, so a null argument finds a duty that has no area or no session.
TYardDutyTD* TYardDutyTDList::GetYardDutyFromAreaAndYardDutySession(const TYardDutyAreaTD* AArea,
                                                                    const TYardDutySessionTD* AYardDutySession) const {
  for (TYardDutyTD* duty : *this)
    if (duty->fArea == AArea && duty->fYardDutySession == AYardDutySession) return duty;
  return nullptr;
}

TYardDutyTD* TYardDutyTDList::GetYardDutyFromGuid(const QString& AGuid) const {
  for (TYardDutyTD* duty : *this)
    if (duty->GetGuid() == AGuid) return duty;
  return nullptr;
}

void TYardDutyTDList::RemoveDuty(TYardDutyTD* AYardDuty) {
  if (!AYardDuty || !Contains(AYardDuty)) return;
  if (AYardDuty->fTeacher) AYardDuty->fTeacher->fYardDutyLoad = -1;
  // The session is noted first because the duty is not touched again after Remove. The clean-up
  // has to follow the removal: while this duty is still listed, its session counts as used and
  // would be kept.
  TYardDutySessionTD* session = AYardDuty->fYardDutySession;
  Remove(AYardDuty);
  if (TYardDutySessionTDList* sessions = YardDutySessionList(); sessions && session)
    sessions->RemoveUnusedYardDutySession(session);
}

qint64 TYardDutyTDList::SumLoad(bool ACovered) const {
  qint64 sum = 0;
  for (const TYardDutyTD* duty : *this)
    if (!ACovered || duty->fTeacher) sum += duty->fLoad;
  return sum;
}

// Like SumLoad, but a duty counts only if its session lies at a period. Loads of 100 at a period
// and 40 without a session give 100.
qint64 TYardDutyTDList::SumLoadAllocated(bool ACovered) const {
  qint64 sum = 0;
  for (const TYardDutyTD* duty : *this)
    if ((!ACovered || duty->fTeacher) && duty->fYardDutySession && duty->fYardDutySession->fPeriod) sum += duty->fLoad;
  return sum;
}

// Follows the order of the session list, period, then side, then number, and uses the area to
// separate duties in the same session. A duty without a session counts as lying after its period,
// with number 0.
void TYardDutyTDList::SortList() {
  Sort([](const TYardDutyTD* a, const TYardDutyTD* b) {
    const TYardDutySessionTD* sa = a->fYardDutySession;
    const TYardDutySessionTD* sb = b->fYardDutySession;
    const int pa = TBaseName::OrderNoOf(sa ? sa->fPeriod : nullptr);
    const int pb = TBaseName::OrderNoOf(sb ? sb->fPeriod : nullptr);
    if (pa != pb) return pa < pb;
    const bool before_a = sa && sa->fPrecedes, before_b = sb && sb->fPrecedes;
    if (before_a != before_b) return before_a;
    const int na = TYardDutySessionTD::SessionNoOf(sa), nb = TYardDutySessionTD::SessionNoOf(sb);
    if (na != nb) return na < nb;
    return TBaseName::OrderNoOf(a->fArea) < TBaseName::OrderNoOf(b->fArea);
  });
}

void TYardDutyTDList::SortListYardDutyArea() {
  Sort([](const TYardDutyTD* a, const TYardDutyTD* b) {
    return TBaseName::OrderNoOf(a->fArea) < TBaseName::OrderNoOf(b->fArea);
  });
}

TYardDutyAreaTDList* YardDutyAreaList() {
  return ModuleCopy<TYardDutyAreaTDList>(nullptr, YardDutyAreaTDList, YardDutyAreaDOList, YardDutyAreaQVList);
}

TYardDutyTDList* YardDutyList() {
  return ModuleCopy<TYardDutyTDList>(nullptr, YardDutyTDList, YardDutyDOList, YardDutyQVList);
}

TYardDutyAreaTD* YardDutyAreaTDObj(int n) {
  const TYardDutyAreaTDList* areas = YardDutyAreaList();
  return areas ? areas->ItemFromNumber(n) : nullptr;
}

// Duties are numbered from 1 here, so n = 1 is the first item.
TYardDutyTD* YardDutyTDObj(int n) {
  const TYardDutyTDList* duties = YardDutyList();
  return duties ? duties->Items(n - 1) : nullptr;
}

void AddYardDuty(TYardDutyAreaTD* AArea, int ADayNo, int APeriodNo, int ALoad, int ASessionNo, bool APrecedes,
                 const QString& ASessionName, const QString& ASessionCode, const QString& ATeacherCode,
                 const QString& AGuid) {
  // A negative load or an unknown period ends the call before anything is created.
  if (ALoad < 0) return;
  TPeriodTD* period = PeriodObjFromDayNoAndPeriodNo(ADayNo, APeriodNo);
  if (!period) return;
  TYardDutySessionTD* session = YardDutySessionObjFromPeriodSessionNoPrecedes(period, ASessionNo, APrecedes);
  TYardDutySessionTDList* sessions = YardDutySessionList();
  // Duties on the same period, side and number share one session; the name and code passed in are
  // used only when a new session is made. Its constructor takes the number as a quint8, hence the
  // limit: 300 becomes 255 and does not wrap to 44.
  if (!session && sessions) {
    // The GUID is the duty's: the new session gets one of its own.
    session = new TYardDutySessionTD(period, APrecedes, quint8(qBound(0, ASessionNo, 255)), 0, QString(),
                                     ASessionCode, ASessionName);
    sessions->Add(session);
  }
  TYardDutyTDList* duties = YardDutyList();
  if (!AArea || !session || !duties) return;
  auto* duty = new TYardDutyTD(session, AArea, ALoad, AGuid);
  duties->Add(duty);
  const TModule module = ProjectModule();
  // Only these two modules assign the teacher; in the others the duty stays without one.
  // SetTeacher is used so that the teacher's cached values are cleared.
  if (module == TD || module == DOM)
    if (TTeacherTDList* teachers = TeacherList()) duty->SetTeacher(teachers->ItemFromCode(ATeacherCode));
}

// Rebuilds the timeline from nothing. Every period gets an entry of its own, without a session,
// and each session that has a duty gets one more.
void CreatePeriodYardDutySessionList() {
  TPeriodYardDutySessionTDList* timeline = ModuleCopy<TPeriodYardDutySessionTDList>(
      nullptr, PeriodYardDutySessionTDList, PeriodYardDutySessionDOList, PeriodYardDutySessionQVList);
  if (!timeline) return;
  TPeriodTDList* periods = PeriodList();
  TYardDutySessionTDList* sessions = YardDutySessionList();
  const TYardDutyTDList* duties = YardDutyList();
  timeline->Clear();
  if (periods)
    for (TPeriodTD* period : periods->Records()) timeline->Add(new TPeriodYardDutySessionTD(period, nullptr));
  if (duties)
    for (const TYardDutyTD* duty : *duties) {
      TYardDutySessionTD* session = duty->fYardDutySession;
      if (!session) continue;
      TPeriodTD* period = session->fPeriod;
      // Several duties can share a session, so an entry is added only if the pair is not there
      // yet: three duties in one session give one entry.
      if (!PeriodYardDutySessionObjFromPeriodAndYardDutySession(period, session))
        timeline->Add(new TPeriodYardDutySessionTD(period, session));
    }
  if (periods) periods->OrderNoUpdate();
  if (sessions) sessions->OrderNoUpdate();
  SortPeriodYardDutySessionList(*timeline);
  int number = 0;
  // Numbered after the sort, from 0, so fOrderNo equals the entry's position in the timeline.
  for (TPeriodYardDutySessionTD* entry : *timeline) entry->fOrderNo = number++;
  // Records how many periods, sessions and duties there were at this build, with 0 for a list that
  // does not exist. Replacing one duty by another leaves these counts the same.
  timeline->fBuiltFrom = {periods ? periods->Count() : 0, sessions ? sessions->Count() : 0,
                          duties ? duties->Count() : 0};
}

/*
 * Builds per-teacher statistics of absences, replacements, cancellations, adjustments and calendar
 * activities from a set of linked daily files. The results form a tree: teacher code, then date,
 * then file key, then one item holding that file's records. LoadData clears the tree, enters the
 * known teachers, and runs a short-lived loader per file that resolves stored codes against the
 * lists and timetable in memory and files the records. Queries go down the same tree and add up
 * integers, or hand out lists of pointers to records the tree still owns. The mappers stay in the
 * tree as well, because records keep nodes read from them. Any result holding pointers is
 * therefore valid just until the next Clear or LoadData.
 */
#include "daily/file/teacher_totals_list.h"

#include <algorithm>
#include <cmath>

#include "core/number_date_utils.h"
#include "daily/file/linked_daily_file.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/xml_errors.h"
#include "platform/system_info.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

using namespace DailyXML;

namespace {

TPeriodYardDutySessionTDList* Timeline() { return PeriodYardDutySessionList(); }

// Days are compared by code, not by address, so two objects for the same timetable day match. A
// missing day matches nothing, not even another missing day.
bool SameDay(const TDayTD* a, const TDayTD* b) { return a && b && a->GetCode() == b->GetCode(); }

// The entry of the day with the period number (the period's number within its day), session number and
// side; none on another day.
TPeriodYardDutySessionTD* DayEntryByNumber(const TDayTD* ADay, int APeriodNo, int ASessionNo, bool APrecedes) {
  // A negative period number means the record carries no number, so callers go on to search by
  // code.
  if (!ADay || APeriodNo < 0) return nullptr;
  TPeriodYardDutySessionTD* entry =
      PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(ADay, APeriodNo, ASessionNo, APrecedes);
  // The found entry's own day is checked, so a number that leads into a neighbouring day gives
  // null and not another day's lesson.
  return entry && SameDay(entry->Day(), ADay) ? entry : nullptr;
}

TPeriodYardDutySessionTD* LessonOfDay(const TDayTD* ADay, const QString& ACodeOrName) {
  return Timeline() && ADay ? Timeline()->PeriodOnlyObjectFromCode(ADay, ACodeOrName) : nullptr;
}

TPeriodYardDutySessionTD* SessionOfDay(const TDayTD* ADay, const QString& ACode, int ASessionNo, bool APrecedes) {
  return Timeline() && ADay ? Timeline()->SessionOnlyObjectFromCode(ADay, ACode, ASessionNo, APrecedes) : nullptr;
}

// The cast to T is unchecked: the caller must name the type the list really holds. An empty text
// or a missing list gives null without a search.
template <class T>
T* ByCodeOrName(TBaseNameList* AList, const QString& AText) {
  return AList && !AText.isEmpty() ? static_cast<T*>(AList->ObjectFromCodeOrName(AText)) : nullptr;
}

template <class T>
T* ByGuid(TBaseNameList* AList, const QString& AGuid) {
  return AList && !AGuid.isEmpty() ? static_cast<T*>(AList->ObjectFromGuid(AGuid)) : nullptr;
}

// Drops the time of day from a stored date. Floor and not truncation, so the result also goes down
// for negative values: 45000.75 gives 45000, and -0.5 gives -1 where a plain cast would give 0.
int WholeDate(double AValue) { return int(std::floor(AValue)); }

// A record with a value that cannot be read is skipped, as the daily reader skips records that do not fit.
template <class F>
void IfReadable(F AFile) {
  // Only EXMLError is swallowed; any other exception goes up to LoadData, which ends the load with
  // an error naming the file. What the callable did before it threw stays done, so loaders must
  // read the values they need before they change the tree.
  try {
    AFile();
  } catch (const EXMLError&) {
  }
}

QString ReasonCode(const TAbsenceReasonDO* AReason) { return TBaseName::CodeOf(AReason); }
// A record without a reason does not count, the same as one whose reason is not included.
bool Counts(const TAbsenceReasonDO* AReason) { return AReason && AReason->GetIncluded(); }

// Null on either side is unequal, so two records that both lack a timetable entry are not taken
// for the same lesson.
bool Equal(const TPeriodYardDutySessionTD* a, const TPeriodYardDutySessionTD* b) { return a && b && a->EqualTo(b); }

// The session list-format name of an entry's yard-duty session; empty for a lesson.
QString SessionName(const TPeriodYardDutySessionTD* AEntry) {
  const TYardDutySessionTD* session = AEntry ? AEntry->GetYardDutySession() : nullptr;
  return session ? session->SessionNameListFormat() : QString();
}

}  // namespace

// ---- records ------------------------------------------------------------------------------------------

TAbsence::TAbsence(const TDayTD* ADay, TAbsenceReasonDO* AAbsenceReason, const IXMLTeacherAbsences_TeacherAbsence& r)
    : fCount(r.Get_Counted()), fLoad(r.Get_Load()), fAbsenceReason(AAbsenceReason) {
  // The numbers are tried first, and codes are used only when there is no number or it names no
  // entry of this day. If both fail the entry stays null, and AddAbsence then drops the record.
  const int periodNo = r.Get_PeriodNo();
  if (periodNo >= 0) fPeriodYardDutySession = DayEntryByNumber(ADay, periodNo, r.Get_SessionNo(), r.Get_Precedes());
  if (fPeriodYardDutySession) return;
  // IsYardDuty carries two facts for the search by code: 1 is a yard-duty session with the
  // precedes side set, a higher value such as 2 is a session on the other side, and 0 or less is a
  // lesson.
  const int isYardDuty = r.Get_IsYardDuty();
  fPeriodYardDutySession = isYardDuty > 0 ? SessionOfDay(ADay, r.Get_PeriodCode(), r.Get_SessionNo(), isYardDuty == 1)
                                          : LessonOfDay(ADay, r.Get_PeriodCode());
}

TCancellation::TCancellation(const QString& AFileName, int ALoad, const IXMLClasscancellation_ClassCancellation& ACancellation)
    : fCancellation(ACancellation), fLoad(ALoad), fTimeframeOrderNo(ACancellation.Get_TimeframeOrderNo()),
      fClassGroupRowID(ACancellation.Get_ClassGroupRowID()) {
  fFileName = AFileName;
}

TReplacement::TReplacement(TPeriodYardDutySessionTD* APeriodYDSession, const IXMLPeriodReplacements_PeriodReplacement& r)
    : fPeriodReplacement(r), fPeriodYardDutySession(APeriodYDSession) {
  // Reading happens in the constructor, so an unreadable value throws while the loader still
  // guards the record, and no half-read replacement reaches a teacher.
  ReadNode();
}

TReplacement::TReplacement(TPeriodYardDutySessionTD* APeriodYDSession,
                           const IXMLYardDutyReplacements_YardDutyReplacement& r)
    : fYardDutyReplacement(r), fPeriodYardDutySession(APeriodYDSession) {
  ReadNode();
}

// Copies the values out of whichever of the two nodes the constructor set; the other is null and
// is passed over. The accessors then answer from these copies and need no further reading of the
// document.
void TReplacement::ReadNode() {
  const auto read = [this](const auto& node) {
    if (node.IsNull()) return;
    fReferenceTeacherCode = node.Get_ReferenceTeacherCode();
    fReplacementTeacherCode = node.Get_ReplacementTeacherCode();
    fNotes = node.Get_Notes();
    fLoad = node.Get_Load();
    fCount = node.Get_Count();
    fInLieu = node.Get_InLieu();
    // A teacher recorded as replacing himself is no replacement taken. The flag keeps such a
    // record out of the replacement sums and makes its in-lieu part 0.
    fNotOwn = fReplacementTeacherCode != fReferenceTeacherCode;
  };
  read(fPeriodReplacement);
  read(fYardDutyReplacement);
  // A period replacement that names a duplicate replacement ID is treated like an own one, so it
  // adds nothing to the sums. This must come after the reads, which set the flag from the two
  // teacher codes.
  if (IsPeriodReplacement() && !fPeriodReplacement.Get_DuplicateReplacementID().isEmpty()) fNotOwn = false;
}

QString TReplacement::ReferenceTeacherCode() const { return fReferenceTeacherCode; }
QString TReplacement::ReplacementTeacherCode() const { return fReplacementTeacherCode; }
QString TReplacement::Notes() const { return fNotes; }
int TReplacement::Load() const { return fLoad; }
int TReplacement::Count() const { return fCount; }
int TReplacement::InLieu() const { return fNotOwn ? fInLieu : 0; }
bool TReplacement::NotOwnReplacement() const { return fNotOwn; }

// What remains of the load after the counted and in-lieu parts. With load 100, count 60 and in
// lieu 20 it is 100 - (60 + 20) = 20; for an own replacement it is 0 whatever the stored numbers.
int TReplacement::Uncount() const { return NotOwnReplacement() ? Load() - (Count() + InLieu()) : 0; }

// Searches the timetable's teachers, then the emergency teachers, then the previous ones, and the
// first match wins. A code used in two of the lists therefore gets the name from the earlier one,
// the same precedence FillTeacherList applies.
QString TReplacement::AbsentTeacher() const {
  const QString code = ReferenceTeacherCode();
  const TTeacherTT* person = ByCodeOrName<TTeacherTT>(TeacherList(), code);
  if (!person) person = ByCodeOrName<TTeacherTT>(EmergencyTeacherDOList, code);
  if (!person) person = ByCodeOrName<TTeacherTT>(PreviousTeacherDOList, code);
  return person ? person->NameListFormat() : QString();
}

QString TReplacement::PeriodYDSession() const {
  return fPeriodYardDutySession ? fPeriodYardDutySession->NameListFormat() : QString();
}

QString TReplacement::RollClass() const { return TBaseName::NameOf(fRollClass); }

// The class name depends on the period, so both a class and a period are needed. A yard-duty entry
// without a period gives an empty text.
QString TReplacement::Clss() const {
  TPeriodTD* period = fPeriodYardDutySession ? fPeriodYardDutySession->GetPeriod() : nullptr;
  if (!fClass || !period) return QString();
  return TClassNameTD::NameListFormatOf(fClass->ClassNameFromPeriod(period));
}

QString TReplacement::Room() const { return TRoomTD::NameListFormatOf(fRoom); }

// Answers 0 when no timetable entry was found, so replacements without one all share the number 0
// when compared by order number.
int TReplacement::PeriodOrderNo() const { return fPeriodYardDutySession ? fPeriodYardDutySession->GetOrderNo() : 0; }

TCalendarActivity::TCalendarActivity(const QString& AFileName, const QString& AActivityName,
                                     TCancelReasonDO* ACancelationReason, TAbsenceReasonDO* AAbsenceReason,
                                     const QString& ARollClasses, const QString& APeriodList, int AActivityType,
                                     int ALoad, TTotalsDate AStartDate, TTotalsDate AEndDate,
                                     std::shared_ptr<TSessionList> APeriodYDSessionList)
    : fCancelationReason(ACancelationReason), fAbsenceReason(AAbsenceReason), fActivityName(AActivityName),
      fRollClasses(ARollClasses), fPeriodList(APeriodList), factivityType(AActivityType), fStartDate(AStartDate),
      fEndDate(AEndDate), fLoadVal(ALoad), fPeriodYardDutySessionList(std::move(APeriodYDSessionList)) {
  fFileName = AFileName;
  // The list pointer is never null after construction: a missing list becomes an empty one. The
  // list itself is shared between the teachers of one activity day, so a change through one record
  // would show in the others.
  if (!fPeriodYardDutySessionList) fPeriodYardDutySessionList = std::make_shared<TSessionList>();
}

QString TCalendarActivity::CancelReason() const { return fCancelationReason ? fCancelationReason->NameListFormat() : QString(); }
QString TCalendarActivity::AbsenceReason() const { return fAbsenceReason ? fAbsenceReason->NameListFormat() : QString(); }
QString TCalendarActivity::ActivityType() const {
  // Anything but 0 reads as a student activity; the loader lets only types 0 and 1 through.
  return factivityType == 0 ? QStringLiteral("TeacherAct") : QStringLiteral("StudentAct");
}

// ---- query results --------------------------------------------------------------------------------------

QString TPeriodList::PeriodNames() const {
  QStringList names;
  for (const TPeriodYardDutySessionTD* entry : *this)
    if (entry && !entry->GetYardDutySession()) names << (entry->GetPeriod() ? entry->GetPeriod()->NameListFormat() : QString());
  return names.join(", ");
}

// Unlike PeriodNames this skips no entry: one without a yard-duty session leaves an empty place
// between the commas. It suits lists that hold yard duties only, as GetYardDutyAbsences builds
// them.
QString TPeriodList::YardDutyNames() const {
  QStringList names;
  for (const TPeriodYardDutySessionTD* entry : *this) names << SessionName(entry);
  return names.join(", ");
}

// Reasons and lists are parallel: the same position in both belongs together, so they must grow
// together. A new reason is appended, which keeps reasons in order of first appearance; a null
// reason gets a list of its own. The returned reference may dangle once a later call appends, so
// use it at once.
TPeriodList& TPeriodAbsenseList::Of(TAbsenceReasonDO* AReason) {
  const qsizetype at = fReasons.indexOf(AReason);
  if (at >= 0) return fLists[at];
  fReasons.append(AReason);
  fLists.append(TPeriodList());
  return fLists.last();
}

TSummaryItem::TSummaryItem(const QString& AFileKey, const QString& ASummaryType, TTotalsDate ADate, TDayTD* ADay)
    : fFileKey(AFileKey), fSummaryType(ASummaryType), fDay(ADay), fDate(ADate) {}

void TSummaryItem::AddSummaryItem(const QString& AItem) {
  if (!fSummary.isEmpty()) fSummary += ", ";
  fSummary += AItem;
}

// True when at least two replacements of the list have the order number. For numbers 3, 5, 3 it is
// true for 3 and false for 5.
bool HasMoreThanOneReplacement(const QList<TReplacement*>& AList, int APeriodOrderNo) {
  return std::count_if(AList.begin(), AList.end(),
                       [APeriodOrderNo](const TReplacement* r) { return r->PeriodOrderNo() == APeriodOrderNo; }) > 1;
}

// ---- one file item ------------------------------------------------------------------------------------

void TFileTotalsItem::AddAbsence(const QString& AFileName, const TDayTD* ADay, TAbsenceReasonDO* AAbsenceReason,
                                 const IXMLTeacherAbsences_TeacherAbsence& AAbsenceData) {
  // The record is built completely before it is filed, so a value that cannot be read leaves both
  // absence lists unchanged.
  auto absence = std::make_unique<TAbsence>(ADay, AAbsenceReason, AAbsenceData);
  absence->fFileName = AFileName;
  // A current record is filed by the entry its numbers name; an older one (IsYardDuty 0 or above) by the
  // session found for it, which its IsYardDuty chose.
  TPeriodYardDutySessionTD* filedBy =
      AAbsenceData.Get_IsYardDuty() == -1
          ? DayEntryByNumber(ADay, AAbsenceData.Get_PeriodNo(), AAbsenceData.Get_SessionNo(), AAbsenceData.Get_Precedes())
          : absence->fPeriodYardDutySession;
  // Without an entry on this day nothing tells a lesson from a yard duty, so the record is
  // dropped. Otherwise the entry decides which of the two lists gets it, and the lesson and
  // yard-duty sums rely on that split.
  if (!filedBy) return;
  (filedBy->GetYardDutySession() ? fYardDutyAbsenceList : fPeriodAbsenceList).push_back(std::move(absence));
}

bool TFileTotalsItem::HasCancellation(int ATimeframeOrderNo) const {
  return std::any_of(fCancellations.begin(), fCancellations.end(), [&](const auto& c) {
    return c->fTimeframeOrderNo == ATimeframeOrderNo;
  });
}

// The narrower test for lessons: several classes can share a timeframe, and cancelling one of them
// must not hide the replacements of the others. The row ID has to match exactly, an empty one
// matching only an empty one.
bool TFileTotalsItem::HasCancellation(int ATimeframeOrderNo, const QString& AClassGroupRowID) const {
  return std::any_of(fCancellations.begin(), fCancellations.end(), [&](const auto& c) {
    return c->fTimeframeOrderNo == ATimeframeOrderNo && c->fClassGroupRowID == AClassGroupRowID;
  });
}

namespace {

// The sum of a value over the records whose absence reason is included.
template <class TList, class F>
int SumCounting(const TList& AList, F AValue) {
  int total = 0;
  for (const auto& record : AList)
    if (Counts(record->fAbsenceReason)) total += AValue(*record);
  return total;
}

}  // namespace

// Lesson absences and calendar activities are summed together: an absence of load 100 and an
// activity covering two lessons of 100 each give 300, provided both reasons are included.
int TFileTotalsItem::PeriodsAbsentTotal() const {
  return SumCounting(fPeriodAbsenceList, [](const TAbsence& a) { return a.fLoad; }) +
         SumCounting(fActivitities, [](const TCalendarActivity& c) { return c.fLoadVal; });
}

int TFileTotalsItem::PeriodsAbsentCounted() const {
  return SumCounting(fPeriodAbsenceList, [](const TAbsence& a) { return a.fCount; }) +
         SumCounting(fActivitities, [](const TCalendarActivity& c) { return c.fCountVal; });
}

int TFileTotalsItem::YardDutyAbsentTotal() const {
  return SumCounting(fYardDutyAbsenceList, [](const TAbsence& a) { return a.fCount + a.fLoad; });
}

int TFileTotalsItem::YardDutyAbsentCounted() const {
  return SumCounting(fYardDutyAbsenceList, [](const TAbsence& a) { return a.fCount; });
}

// Included reasons alone decide, so a teacher can have records on a date and still not be absent.
// DaysAbsentTotal builds on this.
bool TFileTotalsItem::IsAbsent() const {
  const auto counts = [](const auto& r) { return Counts(r->fAbsenceReason); };
  return std::any_of(fPeriodAbsenceList.begin(), fPeriodAbsenceList.end(), counts) ||
         std::any_of(fActivitities.begin(), fActivitities.end(), counts) ||
         std::any_of(fYardDutyAbsenceList.begin(), fYardDutyAbsenceList.end(), counts);
}

// Adds the load of missed lessons for which someone stood in. Matching asks whether any
// replacement fits, so a lesson split between two replacements still adds its load once.
// Activities are matched session by session: with loads 100 and 50 and only the second replaced,
// 50 is added.
int TFileTotalsItem::LessonsReplaced() const {
  const auto replaced = [this](const TPeriodYardDutySessionTD* S) {
    return std::any_of(fAbsentTeacherReplacements.begin(), fAbsentTeacherReplacements.end(),
                       [S](const auto& r) { return Equal(r->fPeriodYardDutySession, S); });
  };
  int total = 0;
  for (const auto& a : fPeriodAbsenceList)
    if (replaced(a->fPeriodYardDutySession)) total += a->fLoad;
  for (const auto& c : fActivitities) {
    if (!Counts(c->fAbsenceReason)) continue;
    for (const TPeriodYardDutySessionTD* S : c->PeriodList())
      if (replaced(S)) total += S->Load();
  }
  return total;
}

namespace {

// The replacements taken that a selection keeps: only those that count for the teacher; a composite
// repeat (its period shared with another of the list) is left out by selection A only right after one of
// the same period, by selection B always.
QList<TReplacement*> Selection(const std::vector<std::shared_ptr<TReplacement>>& AReplacements, bool ASelectionA) {
  QList<TReplacement*> all;
  for (const auto& r : AReplacements) all << r.get();
  QList<TReplacement*> kept;
  int previousOrderNo = 0;
  for (TReplacement* r : all) {
    const int orderNo = r->PeriodOrderNo();
    const bool repeat = r->fIsComposite && HasMoreThanOneReplacement(all, orderNo);
    const bool leftOut = repeat && (!ASelectionA || orderNo == previousOrderNo);
    // Moves on even when the record was left out, so a run of three repeats keeps its first at
    // most.
    previousOrderNo = orderNo;
    if (r->NotOwnReplacement() && !leftOut) kept << r;
  }
  return kept;
}

}  // namespace

// Selection A applies to this sum and the counted one, selection B to the in-lieu and uncounted
// sums. Two composite records in one period, each with load 100 and count 0, one right after the
// other, give a total of 100 here and 0 uncounted, so the parts need not add up to the total.
int TFileTotalsItem::ReplacementsTotal() const {
  int total = 0;
  for (const TReplacement* r : Selection(fReplacements, true)) total += r->Load();
  return total;
}

int TFileTotalsItem::ReplacementsCounted() const {
  int total = 0;
  for (const TReplacement* r : Selection(fReplacements, true)) total += r->Count();
  return total;
}

int TFileTotalsItem::ReplacementsInLieu() const {
  int total = 0;
  for (const TReplacement* r : Selection(fReplacements, false)) total += r->InLieu();
  return total;
}

int TFileTotalsItem::ReplacementsUncounted() const {
  int total = 0;
  // The same formula as TReplacement::Uncount; its test for own replacements is not needed because
  // Selection has already removed them.
  for (const TReplacement* r : Selection(fReplacements, false)) total += r->Load() - (r->Count() + r->InLieu());
  return total;
}

int TFileTotalsItem::Cancellations() const {
  int total = 0;
  for (const auto& c : fCancellations) total += c->fLoad;
  return total;
}

int TFileTotalsItem::AdjustmentsTotal() const {
  // A null node means no adjustment was added. Otherwise load and count are separate parts and the
  // total is their sum: load 50 and count 100 give 150.
  return fLoadAdjustment.IsNull() ? 0 : fAdjustmentLoad + fAdjustmentCount;
}

int TFileTotalsItem::AdjustmentsCounted() const { return fLoadAdjustment.IsNull() ? 0 : fAdjustmentCount; }

// An item holds one adjustment, so a later record for the same teacher, date and file replaces the
// earlier one. Both numbers are read before anything is assigned: if either throws, the former
// adjustment stays whole.
void TFileTotalsItem::AddAdjustment(const IXMLLoadAdjustments_LoadAdjustment& ALoadAdjustment) {
  const int load = ALoadAdjustment.Get_Load();
  const int count = ALoadAdjustment.Get_Count();
  fLoadAdjustment = ALoadAdjustment;
  fAdjustmentLoad = load;
  fAdjustmentCount = count;
}

// Reasons are compared by code, and whether the reason is included plays no part here, so this can
// answer more than 0 for a reason that PeriodsAbsentTotal leaves out.
int TFileTotalsItem::PeriodsAbsentTotalOnReason(const TAbsenceReasonDO* AAbsenceReason) const {
  const QString code = ReasonCode(AAbsenceReason);
  int total = 0;
  for (const auto& a : fPeriodAbsenceList)
    if (ReasonCode(a->fAbsenceReason) == code) total += a->fLoad;
  for (const auto& c : fActivitities)
    if (ReasonCode(c->fAbsenceReason) == code) total += c->fLoadVal;
  return total;
}

// Adds the load once for each matching replacement, unlike LessonsReplaced, which adds it once per
// lesson. For single absences composite replacements are skipped, so a class shared out among
// composite records does not multiply the load.
int TFileTotalsItem::LessonsReplacedOnReason(const TAbsenceReasonDO* AAbsenceReason) const {
  const QString code = ReasonCode(AAbsenceReason);
  int total = 0;
  for (const auto& a : fPeriodAbsenceList) {
    if (ReasonCode(a->fAbsenceReason) != code) continue;
    for (const auto& r : fAbsentTeacherReplacements)
      if (!r->fIsComposite && Equal(r->fPeriodYardDutySession, a->fPeriodYardDutySession)) total += a->fLoad;
  }
  for (const auto& c : fActivitities) {
    if (ReasonCode(c->fAbsenceReason) != code) continue;
    for (const TPeriodYardDutySessionTD* S : c->PeriodList())
      for (const auto& r : fAbsentTeacherReplacements)
        if (Equal(r->fPeriodYardDutySession, S)) total += S->Load();
  }
  return total;
}

namespace {

// Groups by the reason object's address, not its code. The lists hold pointers to timetable
// entries and own nothing.
TPeriodAbsenseList AbsencesByReason(const std::vector<std::unique_ptr<TAbsence>>& AList) {
  TPeriodAbsenseList result;
  for (const auto& a : AList) result.Of(a->fAbsenceReason).append(a->fPeriodYardDutySession);
  return result;
}

QString Hundredths(int AValue) { return DecimalWrite(AValue); }

// The replacement must have a timetable entry, since it is dereferenced without a test;
// GetSummaryData skips those that have none. Roll class, class and room appear only when the
// loader found them.
void AddLessonParts(TSummaryItem& line, const TReplacement& r, const QString& ATeacherPart) {
  line.AddSummaryItem("Period " + TBaseName::CodeOf(r.fPeriodYardDutySession->GetPeriod()));
  line.AddSummaryItem(ATeacherPart);
  if (r.fRollClass) line.AddSummaryItem("RollClass " + r.fRollClass->GetCode());
  if (r.fClass && r.fClass->GetClassName()) line.AddSummaryItem("Class Code " + r.fClass->GetClassName()->GetCode());
  if (r.fRoom) line.AddSummaryItem("Room Code " + r.fRoom->GetCode());
}

void AddYardDutyParts(TSummaryItem& line, const TReplacement& r, const QString& ATeacherPart) {
  const TYardDutySessionTD* session = r.fPeriodYardDutySession->GetYardDutySession();
  line.AddSummaryItem("Yard Duty Session" + TBaseName::CodeOf(session));
  line.AddSummaryItem(ATeacherPart);
  if (r.fYardDuty) line.AddSummaryItem("Yard Duty " + TBaseName::CodeOf(TYardDutyTD::GetArea(r.fYardDuty)));
}

void AddNumberParts(TSummaryItem& line, const TReplacement& r) {
  line.AddSummaryItem("Load " + Hundredths(r.Load()));
  line.AddSummaryItem("Count " + Hundredths(r.Count()));
  line.AddSummaryItem("In Lieu " + Hundredths(r.InLieu()));
  // Notes come last and only when there are some, so their free text does not split the numbers
  // before them.
  if (!r.Notes().isEmpty()) line.AddSummaryItem("Notes " + r.Notes());
}

}  // namespace

TPeriodAbsenseList TFileTotalsItem::GetPeriodAbsences() const { return AbsencesByReason(fPeriodAbsenceList); }
TPeriodAbsenseList TFileTotalsItem::GetYardDutyAbsences() const { return AbsencesByReason(fYardDutyAbsenceList); }

TReplacementList TFileTotalsItem::GetReplacements() const {
  TReplacementList list;
  for (const auto& r : fReplacements) list << r.get();
  return list;
}

TActivityList TFileTotalsItem::GetActivities() const {
  TActivityList list;
  for (const auto& c : fActivitities) list << c.get();
  return list;
}

// Turns one item into display lines: one line for all lesson absences, one for all yard-duty
// absences, then a line per replacement taken, per replacement received and per activity. The file
// key, date and day are passed in because an item does not know its place in the tree.
TSummaryList TFileTotalsItem::GetSummaryData(const QString& AFileKey, TTotalsDate ADate, TDayTD* ADay) const {
  TSummaryList lines;
  const auto absences = [&](const std::vector<std::unique_ptr<TAbsence>>& AList, const QString& AType, bool AYardDuty) {
    if (AList.empty()) return;
    TSummaryItem line(AFileKey, AType, ADate, ADay);
    bool first = true;
    for (const auto& a : AList) {
      const TPeriodYardDutySessionTD* S = a->fPeriodYardDutySession;
      // An older yard-duty or lesson record always has its entry here, but the test also covers a
      // current one, whose filing does not look at the stored pointer.
      if (!S) continue;
      const QString name = AYardDuty ? TBaseName::NameOf(S->GetYardDutySession()) : TBaseName::CodeOf(S->GetPeriod());
      line.AddSummaryItem(name + "(" + ReasonCode(a->fAbsenceReason) + ")");
      // The joined line takes its order number and file name from the first absence shown, so it
      // sorts where that absence stands.
      if (first) {
        line.fOrderNo = QString::number(S->GetOrderNo());
        line.fFileName = a->fFileName;
        first = false;
      }
    }
    lines << line;
  };
  absences(fPeriodAbsenceList, QStringLiteral("Period Absence"), false);
  absences(fYardDutyAbsenceList, QStringLiteral("Yard Duty Absence"), true);
  const auto replacementLine = [&](const TReplacement& r, const QString& AType, bool ATaken) {
    TSummaryItem line(AFileKey, AType, ADate, ADay);
    // The line names the other party: a replacement taken names the teacher who was absent, one
    // received names the teacher who stood in.
    const QString teacher = ATaken ? "Absent Teacher " + r.ReferenceTeacherCode()
                                   : "Replacement Teacher " + r.ReplacementTeacherCode();
    if (r.IsPeriodReplacement())
      AddLessonParts(line, r, teacher);
    else
      AddYardDutyParts(line, r, teacher);
    AddNumberParts(line, r);
    line.fFileName = r.fFileName;
    line.fOrderNo = QString::number(r.PeriodOrderNo());
    lines << line;
  };
  // Replacements without a timetable entry have no place in the day and get no line, though they
  // still count in the sums. Lessons need no cancellation test here because LoadPeriodReplacement
  // already dropped the cancelled ones.
  for (const auto& r : fReplacements) {
    if (!r->fPeriodYardDutySession) continue;
    if (r->IsPeriodReplacement())
      replacementLine(*r, QStringLiteral("Lesson Replacement taken"), true);
    else if (!HasCancellation(r->fPeriodYardDutySession->GetOrderNo()))
      replacementLine(*r, QStringLiteral("Yard Duty Replacement taken"), true);
  }
  for (const auto& r : fAbsentTeacherReplacements) {
    if (!r->fPeriodYardDutySession) continue;
    const int orderNo = r->fPeriodYardDutySession->GetOrderNo();
    if (r->IsPeriodReplacement()) {
      // A lesson is hidden only by a cancellation of its own class at that time, a yard duty by
      // any cancellation of this teacher at that time. Order numbers are matched against the
      // cancellations' timeframe order numbers, so both must follow the same numbering.
      if (!HasCancellation(orderNo, TClassTD::GroupRowIDOf(r->fClass)))
        replacementLine(*r, QStringLiteral("Lesson Replaced by"), false);
    } else if (!HasCancellation(orderNo)) {
      replacementLine(*r, QStringLiteral("Yard Duty Replaced by"), false);
    }
  }
  for (const auto& c : fActivitities) {
    TSummaryItem line(AFileKey, QStringLiteral("Activity Absence"), ADate, ADay);
    QString text = "Activity: " + c->fActivityName;
    if (!c->fRollClasses.isEmpty()) text += " Roll Classes: " + c->fRollClasses;
    text += " Periods: " + c->fPeriodList;
    line.AddSummaryItem(text);
    line.fFileName = c->fFileName;
    // An activity of which no session was found in the timetable gets order number 0 and not the
    // number of a first session it does not have.
    line.fOrderNo = c->PeriodList().isEmpty() ? QStringLiteral("0") : QString::number(c->PeriodList().first()->GetOrderNo());
    lines << line;
  }
  return lines;
}

// ---- one date -----------------------------------------------------------------------------------------

TFileTotalsItem& TTotalsFileList::Item(const QString& AFileKey) {
  // Creates the item on first use, while Find leaves the tree as it is. Questions should go
  // through Find, or empty items would appear in the lists built from the tree.
  std::unique_ptr<TFileTotalsItem>& item = fItems[AFileKey];
  if (!item) item = std::make_unique<TFileTotalsItem>();
  return *item;
}

const TFileTotalsItem* TTotalsFileList::Find(const QString& AFileKey) const {
  const auto at = fItems.find(AFileKey);
  return at == fItems.end() ? nullptr : at->second.get();
}

// Takes the query as a member pointer, so a single summing path from item to date to teacher
// serves all plain totals. A new total needs only a const int method of the item without
// arguments.
int TTotalsFileList::Sum(int (TFileTotalsItem::*AQuery)() const) const {
  int total = 0;
  for (const auto& [key, item] : fItems) total += (item.get()->*AQuery)();
  return total;
}

bool TTotalsFileList::IsAbsent() const {
  return std::any_of(fItems.begin(), fItems.end(), [](const auto& entry) { return entry.second->IsAbsent(); });
}

int TTotalsFileList::PeriodsAbsentTotalOnReason(const TAbsenceReasonDO* AAbsenceReason) const {
  int total = 0;
  for (const auto& [key, item] : fItems) total += item->PeriodsAbsentTotalOnReason(AAbsenceReason);
  return total;
}

int TTotalsFileList::LessonsReplacedOnReason(const TAbsenceReasonDO* AAbsenceReason) const {
  int total = 0;
  for (const auto& [key, item] : fItems) total += item->LessonsReplacedOnReason(AAbsenceReason);
  return total;
}

namespace {

// Runs one query on each file's item and keeps the file key, so the result has the shape of the
// tree. Files with an empty answer stay in, and pointers in the answers still belong to the tree.
template <class TResult, class F>
TFileListOf<TResult> PerFile(const TTotalsFileList& ADate, F AQuery) {
  TFileListOf<TResult> result;
  result.fDate = ADate.fdate;
  result.fDay = ADate.fday;
  for (const auto& [key, item] : ADate.fItems) result.fFiles.insert(key, AQuery(*item));
  return result;
}

template <class TResult, class F>
QMap<TTotalsDate, TFileListOf<TResult>> PerDate(const TDateTotalsList& ATeacher, F AQuery) {
  QMap<TTotalsDate, TFileListOf<TResult>> result;
  for (const auto& [date, entry] : ATeacher.fDates) result.insert(date, AQuery(*entry));
  return result;
}

}  // namespace

TFilePeriodAbsenceList TTotalsFileList::GetPeriodAbsences() const {
  return PerFile<TPeriodAbsenseList>(*this, [](const TFileTotalsItem& i) { return i.GetPeriodAbsences(); });
}
TFilePeriodAbsenceList TTotalsFileList::GetYardDutyAbsences() const {
  return PerFile<TPeriodAbsenseList>(*this, [](const TFileTotalsItem& i) { return i.GetYardDutyAbsences(); });
}
TFileReplacementList TTotalsFileList::GetReplacements() const {
  return PerFile<TReplacementList>(*this, [](const TFileTotalsItem& i) { return i.GetReplacements(); });
}
TFileActivityList TTotalsFileList::GetActivities() const {
  return PerFile<TActivityList>(*this, [](const TFileTotalsItem& i) { return i.GetActivities(); });
}

TSummaryList TTotalsFileList::GetSummaryData() const {
  TSummaryList lines;
  // Key, date and day are handed down here, the level that knows them.
  for (const auto& [key, item] : fItems) lines << item->GetSummaryData(key, fdate, fday);
  return lines;
}

// ---- one teacher --------------------------------------------------------------------------------------

TTotalsFileList& TDateTotalsList::DateEntry(TTotalsDate ADate, TDayTD* ADay) {
  std::unique_ptr<TTotalsFileList>& entry = fDates[ADate];
  if (!entry) entry = std::make_unique<TTotalsFileList>(ADate, ADay);
  return *entry;
}

const TTotalsFileList* TDateTotalsList::Find(TTotalsDate ADate) const {
  const auto at = fDates.find(ADate);
  return at == fDates.end() ? nullptr : at->second.get();
}

int TDateTotalsList::Sum(int (TFileTotalsItem::*AQuery)() const) const {
  int total = 0;
  for (const auto& [date, entry] : fDates) total += entry->Sum(AQuery);
  return total;
}

int TDateTotalsList::DaysAbsentTotal() const {
  // Counts dates, not records or files: three absences on one date, even from two files, make one
  // day absent.
  return int(std::count_if(fDates.begin(), fDates.end(), [](const auto& entry) { return entry.second->IsAbsent(); }));
}

int TDateTotalsList::PeriodsAbsentTotalOnFileAndReason(TTotalsDate ADate, const TAbsenceReasonDO* AAbsenceReason) const {
  // A date without an entry answers 0 and is not created by asking.
  const TTotalsFileList* entry = Find(ADate);
  return entry ? entry->PeriodsAbsentTotalOnReason(AAbsenceReason) : 0;
}

int TDateTotalsList::LessonsReplacedOnFileAndReason(TTotalsDate ADate, const TAbsenceReasonDO* AAbsenceReason) const {
  const TTotalsFileList* entry = Find(ADate);
  return entry ? entry->LessonsReplacedOnReason(AAbsenceReason) : 0;
}

TDateFilePeriodAbsenceList TDateTotalsList::GetPeriodAbsences() const {
  return PerDate<TPeriodAbsenseList>(*this, [](const TTotalsFileList& d) { return d.GetPeriodAbsences(); });
}
TDateFilePeriodAbsenceList TDateTotalsList::GetYardDutyAbsences() const {
  return PerDate<TPeriodAbsenseList>(*this, [](const TTotalsFileList& d) { return d.GetYardDutyAbsences(); });
}
TDateFileReplacementList TDateTotalsList::GetReplacementsList() const {
  return PerDate<TReplacementList>(*this, [](const TTotalsFileList& d) { return d.GetReplacements(); });
}
TDateFileActivityList TDateTotalsList::GetActivitiesList() const {
  return PerDate<TActivityList>(*this, [](const TTotalsFileList& d) { return d.GetActivities(); });
}

TSummaryList TDateTotalsList::GetSummaryData() const {
  TSummaryList lines;
  for (const auto& [date, entry] : fDates) lines << entry->GetSummaryData();
  return lines;
}

// ---- all teachers -------------------------------------------------------------------------------------

TTeacherTotalsList::TTeacherTotalsList() = default;
// Defined where the mapper type is complete, which destroying the owned mappers requires.
TTeacherTotalsList::~TTeacherTotalsList() = default;

TTeacherTotalsList& TTeacherTotalsList::List() {
  // One list for the whole program, created at the first call. Its contents are empty until
  // LoadData runs.
  static TTeacherTotalsList fTeacherTotalsList;
  return fTeacherTotalsList;
}

void TTeacherTotalsList::Clear() {
  // The teachers' records go first: they point at the additional teachers and hold nodes from the
  // mappers' documents, both of which are released below. All pointers handed out by earlier
  // queries dangle from here on.
  fItems.clear();
  fCalendarActivityTeacherList.clear();
  fCalendarActivityList.clear();
  fCalendarActivityTeacherRoomList.clear();
  fMappers.clear();
  fLoaded.clear();
  fOverlaps.clear();
}

TDateTotalsList* TTeacherTotalsList::Find(const QString& ACode) {
  const auto at = fItems.find(ACode);
  return at == fItems.end() ? nullptr : at->second.get();
}

const TDateTotalsList* TTeacherTotalsList::Teacher(const QString& ACode) const {
  const auto at = fItems.find(ACode);
  return at == fItems.end() ? nullptr : at->second.get();
}

// Enters everyone who can have statistics; a record for a code not entered here is ignored later.
// The first list with a code wins, so a timetable teacher takes precedence over an emergency or
// previous one with the same code.
void TTeacherTotalsList::FillTeacherList() {
  const auto add = [this](TBaseName* APerson) {
    if (!APerson || fItems.count(APerson->GetCode())) return;
    fItems[APerson->GetCode()] = std::make_unique<TDateTotalsList>(static_cast<TTeacherTT*>(APerson));
  };
  if (TTeacherTDList* teachers = TeacherList())
    for (TBaseName* t : *teachers) add(t);
  if (EmergencyTeacherDOList)
    for (TBaseName* t : *EmergencyTeacherDOList) add(t);
  if (PreviousTeacherDOList)
    for (TBaseName* t : *PreviousTeacherDOList) add(t);
}

void TTeacherTotalsList::LoadData(const TFileUsedDOList* AFileList) {
  // Emptied before anything else, so even a missing file list leaves no old figures, just the
  // known teachers with zero totals.
  Clear();
  FillTeacherList();
  if (!AFileList) return;
  for (const TBaseName* item : *AFileList) {
    const auto* link = static_cast<const TFileUsedDO*>(item);
    if (link->TypeOf() != QLatin1String("T") || !link->IsAvailable()) continue;
    // Reports shared dates without rejecting the file. With an earlier file for days 1 to 10 and
    // this one for 8 to 15, from is max(1, 8) = 8 and to is min(10, 15) = 10, so 8 to 10 are
    // reported. ItemOf later refuses exactly those days, and 11 to 15 still load.
    for (const TFileUsedDO* earlier : fLoaded) {
      const int from = std::max(earlier->fStartDate, link->fStartDate), to = std::min(earlier->fEndDate, link->fEndDate);
      if (from > to) continue;
      const auto shown = [](int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); };
      fOverlaps << "The dates " + shown(from) + " to " + shown(to) + " of " + link->fFileName +
                       " are counted once, from " + earlier->fFileName + ".";
    }
    // Opened outside the try block, so an error from opening reaches the caller as it is; there
    // are no records yet that would need the mapper.
    std::unique_ptr<TDODataModelMapper> mapper = OpenLinkedDailyFile(*link);
    try {
      LoadFile(*link, *mapper);
    } catch (const ELinkedDailyFileError&) {
      // The mapper is kept even on failure: records filed before the error hold nodes from its
      // document, and they stay in the tree until the next Clear. This error already names the
      // file, so it is passed on unchanged and must be caught before the general case.
      fMappers.push_back(std::move(mapper));
      throw;
    } catch (const std::exception& e) {
      fMappers.push_back(std::move(mapper));
      // Other errors are turned into one that carries the file's name and GUID, so the caller can
      // tell which linked file stopped the load.
      throw ELinkedDailyFileError(link->fFileName, link->GetGuid(), QString::fromUtf8(e.what()));
    }
    fMappers.push_back(std::move(mapper));
    // Added only after the file has loaded: ItemOf refuses dates covered by a file in this list,
    // so adding the link earlier would make the file shut out its own records. The pointers are
    // borrowed from the caller's list.
    fLoaded << link;
  }
}

// An unknown teacher code answers 0, the same as a teacher without records.
int TTeacherTotalsList::Sum(const QString& ACode, int (TFileTotalsItem::*AQuery)() const) const {
  const TDateTotalsList* teacher = Teacher(ACode);
  return teacher ? teacher->Sum(AQuery) : 0;
}

int TTeacherTotalsList::PeriodsAbsentTotal(const QString& ACode) const { return Sum(ACode, &TFileTotalsItem::PeriodsAbsentTotal); }
int TTeacherTotalsList::PeriodsAbsentCounted(const QString& ACode) const {
  return Sum(ACode, &TFileTotalsItem::PeriodsAbsentCounted);
}
int TTeacherTotalsList::YardDutyAbsentTotal(const QString& ACode) const {
  return Sum(ACode, &TFileTotalsItem::YardDutyAbsentTotal);
}
int TTeacherTotalsList::YardDutyAbsentCounted(const QString& ACode) const {
  return Sum(ACode, &TFileTotalsItem::YardDutyAbsentCounted);
}
int TTeacherTotalsList::DaysAbsentTotal(const QString& ACode) const {
  const TDateTotalsList* teacher = Teacher(ACode);
  return teacher ? teacher->DaysAbsentTotal() : 0;
}
int TTeacherTotalsList::LessonsReplaced(const QString& ACode) const { return Sum(ACode, &TFileTotalsItem::LessonsReplaced); }
int TTeacherTotalsList::ReplacementsTotal(const QString& ACode) const {
  return Sum(ACode, &TFileTotalsItem::ReplacementsTotal);
}
int TTeacherTotalsList::ReplacementsCounted(const QString& ACode) const {
  return Sum(ACode, &TFileTotalsItem::ReplacementsCounted);
}
int TTeacherTotalsList::ReplacementsUncounted(const QString& ACode) const {
  return Sum(ACode, &TFileTotalsItem::ReplacementsUncounted);
}
int TTeacherTotalsList::ReplacementsInLieu(const QString& ACode) const {
  return Sum(ACode, &TFileTotalsItem::ReplacementsInLieu);
}
int TTeacherTotalsList::Cancellations(const QString& ACode) const { return Sum(ACode, &TFileTotalsItem::Cancellations); }
int TTeacherTotalsList::AdjustmentsTotal(const QString& ACode) const { return Sum(ACode, &TFileTotalsItem::AdjustmentsTotal); }
int TTeacherTotalsList::AdjustmentsCounted(const QString& ACode) const {
  return Sum(ACode, &TFileTotalsItem::AdjustmentsCounted);
}

int TTeacherTotalsList::PeriodsAbsentTotalOnDate(const QString& ACode, TTotalsDate ADate) const {
  const TDateTotalsList* teacher = Teacher(ACode);
  // The date's files are summed together, although at most one file supplies a given date, since
  // ItemOf gives it to the first.
  const TTotalsFileList* date = teacher ? teacher->Find(ADate) : nullptr;
  return date ? date->Sum(&TFileTotalsItem::PeriodsAbsentTotal) : 0;
}

int TTeacherTotalsList::PeriodsAbsentTotalOnDateAndFileAndReason(const QString& ACode, TTotalsDate ADate,
                                                                 const TAbsenceReasonDO* AAbsenceReason) const {
  const TDateTotalsList* teacher = Teacher(ACode);
  return teacher ? teacher->PeriodsAbsentTotalOnFileAndReason(ADate, AAbsenceReason) : 0;
}

int TTeacherTotalsList::LessonsReplacedOnDateAndFileAndReason(const QString& ACode, TTotalsDate ADate,
                                                              const TAbsenceReasonDO* AAbsenceReason) const {
  const TDateTotalsList* teacher = Teacher(ACode);
  return teacher ? teacher->LessonsReplacedOnFileAndReason(ADate, AAbsenceReason) : 0;
}

// ---- loading one file ---------------------------------------------------------------------------------

struct TTeacherTotalsList::TLoadFile {
  TTeacherTotalsList& fTree;
  const TFileUsedDO& fLink;
  TDODataModelMapper& fMapper;
  QString fKey, fPath;
  // Yard-duty replacements for an activity the open file does not know, given the activity's additional
  // teacher once the file's calendar activities are read.
  QList<std::shared_ptr<TReplacement>> fUnknownActivityReplacements;

  // The gate to the tree, through which records reach a teacher. It answers null for a date that
  // an earlier file covers, both ends included, and for a code FillTeacherList did not enter;
  // callers then skip the record. Otherwise it creates the date and file entries as needed.
  TFileTotalsItem* ItemOf(const QString& ACode, TTotalsDate ADate, TDayTD* ADay) {
    for (const TFileUsedDO* earlier : fTree.fLoaded)
      if (ADate >= earlier->fStartDate && ADate <= earlier->fEndDate) return nullptr;
    TDateTotalsList* teacher = fTree.Find(ACode);
    return teacher ? &teacher->Item(ADate, ADay, fKey) : nullptr;
  }

  void Run() {
    // Without teachers or absence reasons in memory nothing could be resolved, so the file adds
    // nothing and no error is raised.
    if (!TeacherList() || !AbsenceReasonDOList) return;
    ForEachLinkedDate(fMapper, fLink, [this](int ADate, const QString& ADay, TDateCollection& d) {
      TDayTD* day = DayList() ? static_cast<TDayTD*>(DayList()->ObjectFromCodeOrName(ADay)) : nullptr;
      LoadAbsences(d, ADate, day);
      LoadAdjustments(d, ADate, day);
      // Cancellations must be loaded before replacements, because LoadPeriodReplacement looks them
      // up to drop replacements for cancelled classes.
      LoadCancellation(d, ADate, day);
      LoadReplacements(d, ADate, day);
    });
    // The window's dates that the open calendar gives a timetable day: only those with an activity day
    // of the file can add anything, so only they are looked up (a window may span years).
    if (CalDO && fLink.fStartDate <= fLink.fEndDate) {
      // Collects the activity days by date first; the loop below then goes through those dates
      // alone.
      PrepareActivities();
      for (const auto& [date, days] : fActivityDays)
        if (TDayTD* day = CalDO->DayFromDate(date)) LoadCalendarActivities(date, day);
    }
    // Has to come last: the additional teachers and their rooms become known only while the
    // activity days above are loaded.
    for (const auto& r : fUnknownActivityReplacements) NameUnknownActivity(*r);
  }

  void LoadAbsences(TDateCollection& d, TTotalsDate ADate, TDayTD* ADay) {
    const TTeacherAbsenceReasonMapper& reasons = fMapper.GetTeacherAbsenceReasonMapper();
    d.GetTeacherAbsenceMapper().ForEachList([&](const auto& list) {
      for (const IXMLTeacherAbsences_TeacherAbsence& r : list)
        IfReadable([&] {
          TAbsenceReasonDO* reason = nullptr;
          const IXMLTeacherAbsenceReasons_TeacherAbsenceReason linked = reasons.Value(r.Get_TeacherAbsenceReasonID());
          // The file's own reason ID leads to a code, and the code to the reason in memory. If
          // either step finds nothing the absence is still filed with a null reason, which keeps
          // it out of the sums that ask for an included reason.
          if (!linked.IsNull()) reason = ByCodeOrName<TAbsenceReasonDO>(AbsenceReasonDOList, linked.Get_Code());
          if (TFileTotalsItem* item = ItemOf(r.Get_TeacherCode(), ADate, ADay)) item->AddAbsence(fPath, ADay, reason, r);
        });
    });
  }

  void LoadAdjustments(TDateCollection& d, TTotalsDate ADate, TDayTD* ADay) {
    d.GetLoadAdjustmentMapper().ForEachList([&](const auto& list) {
      for (const IXMLLoadAdjustments_LoadAdjustment& r : list)
        IfReadable([&] {
          if (TFileTotalsItem* item = ItemOf(r.Get_TeacherCode(), ADate, ADay)) item->AddAdjustment(r);
        });
    });
  }

  void LoadCancellation(TDateCollection& d, TTotalsDate ADate, TDayTD* ADay) {
    // LoadCancellationItem uses the timeline without a test, so it must not be reached when there
    // is none.
    if (!Timeline()) return;
    d.GetClassCancellationMapper().ForEachItem([&](const IXMLClasscancellation_ClassCancellation& r) {
      IfReadable([&] { LoadCancellationItem(r, ADate, ADay); });
    });
  }

  void LoadCancellationItem(const IXMLClasscancellation_ClassCancellation& r, TTotalsDate ADate, TDayTD* ADay) {
    // The load comes from the timetable in memory, not from the record, so a cancellation whose
    // timeframe no longer exists there is skipped.
    const TPeriodYardDutySessionTD* S = Timeline()->ObjFromTimeframeOrderNo(r.Get_TimeframeOrderNo());
    if (!S) return;
    if (TFileTotalsItem* item = ItemOf(r.Get_TeacherCode(), ADate, ADay))
      item->AddCancellation(std::make_unique<TCancellation>(fPath, S->Load(), r));
  }

  // The absent teacher's classes at a period, found once per file (the search walks every group).
  std::map<std::pair<const TTeacherTD*, TPeriodTD*>, QList<TClassTD*>> fTeacherClasses;

  // Decides from the timetable whether a lesson is shared among teachers, for records that are not
  // marked composite themselves. It finds the period by number, then by code, and asks the absent
  // teacher's class with the stored code. Anything not found answers false.
  bool IsCompositeClass(const IXMLPeriodReplacements_PeriodReplacement& r, const TDayTD* ADay) {
    const TTeacherTD* absent = TeacherList() ? TeacherList()->ItemFromCode(r.Get_ReferenceTeacherCode()) : nullptr;
    if (!absent) return false;
    TPeriodYardDutySessionTD* S = DayEntryByNumber(ADay, r.Get_PeriodNo(), 0, false);
    if (!S) S = SessionOfDay(ADay, r.Get_PeriodCode(), 0, false);
    TPeriodTD* period = S ? S->GetPeriod() : nullptr;
    if (!period) return false;
    const auto key = std::make_pair(absent, period);
    auto at = fTeacherClasses.find(key);
    // The answer is kept even when it is an empty list, so a teacher without classes at that
    // period is not searched again.
    if (at == fTeacherClasses.end()) at = fTeacherClasses.emplace(key, ClassListFromTeacherAndPeriod(absent, period)).first;
    const QString classCode = r.Get_ClassCode();
    for (TClassTD* c : at->second)
      if (c->GetClassName() && c->GetClassName()->GetCode() == classCode) return c->TeacherShareForPeriod(period);
    return false;
  }

  // The student activity the replacement was made for: false when it names one that has no day on the
  // date (the replacement is dropped); the activity's name, teacher and room when it has.
  bool StudentActivity(TReplacement& ARep, const QString& AActivityCode, TTotalsDate ADate, bool* AKnown) {
    *AKnown = false;
    if (AActivityCode.isEmpty() || !StudentActivityDOList) return true;
    auto* activity = static_cast<TStudentActivityDO*>(StudentActivityDOList->ObjectFromCode(AActivityCode));
    // An unknown activity does not drop the replacement; AKnown stays false, which lets
    // LoadYardDutyReplacement queue it for naming later.
    if (!activity) return true;
    *AKnown = true;
    TDayActivityDO* day = activity->DayActivityObjFromDate(ADate);
    if (!day) return false;
    const QString reference = ARep.ReferenceTeacherCode();
    ARep.fActivityName = activity->NameListFormat();
    ARep.fActivityTeacher = day->TeacherobjFromTeacherStr(reference);
    ARep.fActivityRoom = day->RoomFromLinkedTeacherCode(reference, ARep.fPeriodYardDutySession);
    return true;
  }

  // One shared record goes to both sides: as taken for the replacing teacher and as received for
  // the absent one. Each side is checked by itself, so one may be credited when the other is
  // unknown. A name filled in later by NameUnknownActivity shows on both.
  void Credit(const std::shared_ptr<TReplacement>& ARep, TTotalsDate ADate, TDayTD* ADay) {
    if (TFileTotalsItem* item = ItemOf(ARep->ReplacementTeacherCode(), ADate, ADay)) item->AddReplacement(ARep);
    if (TFileTotalsItem* item = ItemOf(ARep->ReferenceTeacherCode(), ADate, ADay)) item->AddAbsenceReplacement(ARep);
  }

  void LoadReplacements(TDateCollection& d, TTotalsDate ADate, TDayTD* ADay) {
    d.GetPeriodReplacementMapper().ForEachItem([&](const IXMLPeriodReplacements_PeriodReplacement& r) {
      IfReadable([&] { LoadPeriodReplacement(r, ADate, ADay); });
    });
    d.GetYardDutyReplacementMapper().ForEachItem([&](const IXMLYardDutyReplacements_YardDutyReplacement& r) {
      IfReadable([&] { LoadYardDutyReplacement(r, ADate, ADay); });
    });
  }

  void LoadPeriodReplacement(const IXMLPeriodReplacements_PeriodReplacement& r, TTotalsDate ADate, TDayTD* ADay) {
    auto rep = std::make_shared<TReplacement>(LessonOfDay(ADay, r.Get_PeriodCode()), r);
    rep->fIsComposite = r.Get_IsComposites();
    const QString rowId = r.Get_ClassGroupRowID();
    // The row ID identifies the class directly. Records without one are resolved by roll class
    // plus class code, and without a known roll class the class stays unset.
    if (!rowId.isEmpty()) {
      rep->fClass = ClassObjFromClassGroupRowID(rowId);
    } else {
      rep->fRollClass = ByCodeOrName<TRollClassTD>(RollClassList(), r.Get_RollClassCode());
      if (rep->fRollClass) rep->fClass = ClassObjFromRollClassAndClassCode(rep->fRollClass, r.Get_ClassCode());
    }
    if (rep->fClass) rep->fRoom = rep->fClass->GetRoom();
    // The stored mark is believed when set; the timetable is asked only when it is not.
    if (!rep->fIsComposite) rep->fIsComposite = IsCompositeClass(r, ADay);
    // Looks with Find at every level so that asking creates no empty entries. Only this file's
    // item of the absent teacher is consulted, and the check comes before Credit, so a cancelled
    // lesson counts for neither teacher.
    if (const TDateTotalsList* absent = fTree.Find(r.Get_ReferenceTeacherCode()))
      if (const TTotalsFileList* date = absent->Find(ADate))
        if (const TFileTotalsItem* item = date->Find(fKey))
          if (item->HasCancellation(r.Get_TimeframeOrderNo(), rowId)) return;
    rep->fFileName = fPath;
    bool known = false;
    // Reached before Credit so that a replacement for an activity with no day on this date is
    // dropped from both teachers.
    if (!StudentActivity(*rep, r.Get_ActivityCode(), ADate, &known)) return;
    Credit(rep, ADate, ADay);
  }

  void LoadYardDutyReplacement(const IXMLYardDutyReplacements_YardDutyReplacement& r, TTotalsDate ADate,
                               TDayTD* ADay) {
    auto rep = std::make_shared<TReplacement>(
        SessionOfDay(ADay, r.Get_YardDutyCode(), r.Get_SessionNo(), r.Get_Precedes()), r);
    // The second attempt reads the session from the period code, for records whose yard-duty code
    // names no session of the day.
    if (!rep->fPeriodYardDutySession)
      rep->fPeriodYardDutySession = SessionOfDay(ADay, r.Get_PeriodCode(), r.Get_SessionNo(), r.Get_Precedes());
    if (YardDutyList() && ADay)
      rep->fYardDuty = YardDutyList()->GetYardDutyFromDayCodesTeacherSessionName(
          ADay->GetCode(), r.Get_ReferenceTeacherCode(), r.Get_YardDutyCode(), r.Get_PeriodCode(), r.Get_SessionNo(),
          r.Get_Precedes());
    rep->fFileName = fPath;
    bool known = false;
    if (!StudentActivity(*rep, r.Get_ActivityCode(), ADate, &known)) return;
    // Queued as well as credited: the replacement counts at once, and just its activity name,
    // teacher and room wait until the calendar activities are read.
    if (!known && !r.Get_ActivityCode().isEmpty()) fUnknownActivityReplacements << rep;
    Credit(rep, ADate, ADay);
  }

  // ---- calendar activities of the linked file

  struct TActivityDay {
    IXMLCalendarActivities_CalendarActivity activity;
    IXMLCalendarActivityDays_CalendarActivityDay day;
    // The span of the whole activity, which can reach beyond the file's dates, while the day above
    // is the single date being filed.
    TTotalsDate start = 0, end = 0;
    QString rollClasses;
  };
  std::map<TTotalsDate, QList<TActivityDay>> fActivityDays;
  std::map<QString, IXMLCalendarActivityTeacherRoomLinks_CalendarActivityTeacherRoomLink> fDayLinks;

  void PrepareActivities() {
    fMapper.GetCalendarActivityTeacherRoomLinkMapper().ForEachItem(
        [&](const IXMLCalendarActivityTeacherRoomLinks_CalendarActivityTeacherRoomLink& link) {
          // If a day has several links, emplace keeps the first.
          fDayLinks.emplace(link.Get_CalendarActivityDayID(), link);
        });
    fMapper.GetCalendarActivityMapper().ForEachItem([&](const IXMLCalendarActivities_CalendarActivity& a) {
      IfReadable([&] { PrepareActivity(a); });
    });
  }

  void PrepareActivity(const IXMLCalendarActivities_CalendarActivity& a) {
    const int type = a.Get_ActivityType();
    // Other activity types are ignored entirely, before their code is entered.
    if (type != 0 && type != 1) return;
    // Entered even if the activity turns out to have no days. The list belongs to the whole tree,
    // so try_emplace keeps the additional teachers an earlier file gathered under the same code.
    fTree.fCalendarActivityList.try_emplace(a.Get_Code());
    const auto* days = fMapper.GetCalendarActivityDayMapper().Value(a.Get_CalendarActivityID());
    if (!days || days->Count() == 0) return;
    TActivityDay entry;
    entry.activity = a;
    bool first = true;
    // A first pass over all days finds the span, a second files the days. For days 100, 105 and
    // 103 with a file window of 104 to 110, start is 100 and end is 105, but only 105 is filed. An
    // unreadable date throws in this pass, before any day of the activity is filed.
    for (const IXMLCalendarActivityDays_CalendarActivityDay& day : *days) {
      const int date = WholeDate(day.Get_Date());
      entry.start = first ? date : std::min(entry.start, date);
      entry.end = first ? date : std::max(entry.end, date);
      first = false;
    }
    QString names;
    if (const auto* rolls = fMapper.GetCalendarActivityRollClassMapper().Value(a.Get_CalendarActivityID())) {
      for (const IXMLCalendarActivityRollClasses_CalendarActivityRollClass& roll : *rolls) {
        const TRollClassTD* rollClass = RollClassList() ? RollClassList()->ItemFromCode(roll.Get_RollClassCode()) : nullptr;
        names += TBaseName::NameOf(rollClass) + ", ";
      }
      // Removes the separator after the last name; with no roll classes there is nothing to
      // remove.
      names.chop(2);
    }
    entry.rollClasses = names;
    for (const IXMLCalendarActivityDays_CalendarActivityDay& day : *days) {
      const int date = WholeDate(day.Get_Date());
      if (date < fLink.fStartDate || date > fLink.fEndDate) continue;
      entry.day = day;
      fActivityDays[date].append(entry);
    }
  }

  // Goes from the most exact match to the loosest: the numbers, then for teacher activities the
  // period code, then the session code. Each step runs only if the one before found nothing, and
  // the answer can be null.
  TPeriodYardDutySessionTD* ActivityYardDuty(const IXMLCalendarActivityYardDuties_CalendarActivityYardDuty& r,
                                             const TDayTD* ADay, bool ATeacherActivity) {
    const int sessionNo = r.Get_SessionNo();
    const bool precedes = r.Get_Precedes();
    TPeriodYardDutySessionTD* entry = DayEntryByNumber(ADay, r.Get_PeriodNo(), sessionNo, precedes);
    if (!entry && ATeacherActivity && !r.Get_PeriodCode().isEmpty())
      entry = SessionOfDay(ADay, r.Get_PeriodCode(), sessionNo, precedes);
    if (!entry) entry = SessionOfDay(ADay, r.Get_YardDutySessionCode(), sessionNo, precedes);
    return entry;
  }

  void LoadCalendarActivities(TTotalsDate ADate, TDayTD* ADay) {
    // The date comes from the map's own keys, so this lookup inserts nothing while Run is
    // iterating over the map.
    for (const TActivityDay& entry : fActivityDays[ADate]) IfReadable([&] { LoadActivityDay(entry, ADate, ADay); });
  }

  void LoadActivityDay(const TActivityDay& entry, TTotalsDate ADate, TDayTD* ADay) {
    const IXMLCalendarActivities_CalendarActivity& a = entry.activity;
    const QString dayId = entry.day.Get_CalendarActivityDayID();
    // One session list for all teachers of the day; each teacher's record shares it.
    auto sessions = std::make_shared<TSessionList>();
    int load = 0;
    // Sessions not found in the timetable are left out of both list and load, so the two always
    // agree. Lessons of 100 and 100 plus a duty of 50 give a load of 250, and each teacher of the
    // activity gets that full load.
    const auto add = [&](TPeriodYardDutySessionTD* S) {
      if (!S) return;
      sessions->append(S);
      load += S->Load();
    };
    if (const auto* periods = fMapper.GetCalendarActivityPeriodMapper().Value(dayId))
      for (const IXMLCalendarActivityPeriods_CalendarActivityPeriod& p : *periods) add(LessonOfDay(ADay, p.Get_PeriodCode()));
    if (const auto* duties = fMapper.GetCalendarActivityYardDutyMapper().Value(dayId))
      for (const IXMLCalendarActivityYardDuties_CalendarActivityYardDuty& y : *duties)
        add(ActivityYardDuty(y, ADay, a.Get_ActivityType() == 0));
    const auto link = fDayLinks.find(dayId);
    if (link != fDayLinks.end())
      fTree.fCalendarActivityTeacherRoomList.try_emplace(link->second.Get_TeacherCodeLink(), link->second.Get_RoomCodeLink());
    const QString description = PeriodYardDutyListDescription(*sessions, 0);
    // Activities refer to their reasons by GUID, unlike absences, which go by code. An absence
    // reason not found stays null, and the activity then does not make the teacher absent.
    auto* cancelReason = ByGuid<TCancelReasonDO>(CancelReasonDOList, a.Get_LessonCancelReasonID());
    auto* absenceReason = ByGuid<TAbsenceReasonDO>(AbsenceReasonDOList, a.Get_AbsenceReasonID());
    if (const auto* teachers = fMapper.GetCalendarActivityTeacherMapper().Value(dayId))
      for (const IXMLCalendarActivityTeachers_CalendarActivityTeacher& t : *teachers)
        if (TFileTotalsItem* item = ItemOf(t.Get_TeacherCode(), ADate, ADay))
          item->AddCalendarActivity(std::make_unique<TCalendarActivity>(
              fPath, a.Get_Name(), cancelReason, absenceReason, entry.rollClasses, description, a.Get_ActivityType(),
              load, entry.start, entry.end, sessions));
    // Additional teachers are numbered from 1 on every day, so the same person object, such as
    // "Add Tchr 2", is shared by all activities and files. The codes are gathered per activity,
    // which NameUnknownActivity uses to check that a replacement belongs to it.
    for (int i = 1; i <= entry.day.Get_AddTeachers(); ++i) {
      const QString code = "Add Tchr " + QString::number(i);
      if (!fTree.fCalendarActivityTeacherList.count(code))
        fTree.fCalendarActivityTeacherList[code] = std::make_unique<TTeacherTT>(
            QString(), QString(), "Additional Teacher " + QString::number(i), QString(), code, QString(), QString(),
            QString(), QString(), QString(), 0);
      QStringList& codes = fTree.fCalendarActivityList[a.Get_Code()];
      if (!codes.contains(code)) codes << code;
    }
  }

  void NameUnknownActivity(TReplacement& ARep) {
    const QString activity = ARep.fYardDutyReplacement.Get_ActivityCode();
    const QString reference = ARep.ReferenceTeacherCode();
    const auto codes = fTree.fCalendarActivityList.find(activity);
    // Names the replacement only if the activity is known from a linked file and the absent
    // teacher is one of its additional teachers; otherwise the record stays unnamed but still
    // counted.
    if (codes == fTree.fCalendarActivityList.end() || !codes->second.contains(reference)) return;
    // The open file has no such activity, so the stored code serves as its name.
    ARep.fActivityName = activity;
    const auto person = fTree.fCalendarActivityTeacherList.find(reference);
    // Borrowed from the tree, which owns the additional teachers until Clear.
    if (person != fTree.fCalendarActivityTeacherList.end()) ARep.fActivityTeacher = person->second.get();
    const auto room = fTree.fCalendarActivityTeacherRoomList.find(reference);
    if (room != fTree.fCalendarActivityTeacherRoomList.end() && RoomList())
      ARep.fActivityRoom = RoomList()->ItemFromCode(room->second);
  }
};

void TTeacherTotalsList::LoadFile(const TFileUsedDO& ALink, TDODataModelMapper& AMapper) {
  // The braces fill the members in the order they are declared: the GUID becomes the key in the
  // tree, the file name the text shown with records, and the four working containers start empty.
  // Moving or adding a member means changing this list. The loader is gone after Run, but the
  // mapper must outlive the records.
  TLoadFile load{*this, ALink, AMapper, ALink.GetGuid(), ALink.fFileName, {}, {}, {}, {}};
  load.Run();
}

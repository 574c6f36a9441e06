/*
 * Keeps meetings and their teachers in step with the values derived from them. A change to a
 * meeting's period, load or teachers sets the affected teachers' meeting loads to -1, and changes
 * of period, column or teachers also announce that the period lookups are out of date. The changed
 * flag belongs to the TD module's list alone, so it is raised only when that module is running.
 * The list methods total loads and attendances, and MeetingList picks the list of the current
 * module.
 */
#include "timetable/model/meeting_td.h"
#include "core/text_utils.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

TMeetingTDList* MeetingTDList = nullptr;
TMeetingTDList* MeetingDOList = nullptr;
TMeetingTDList* MeetingQVList = nullptr;

namespace {

// Counts the meetings already listed: with three in the list the answer is 4, with no list it is
// 1. A new meeting therefore has to be added before the next one is constructed, or both take the
// same number.
int NextNumber() {
  const TMeetingTDList* meetings = MeetingList();
  return (meetings ? meetings->Count() : 0) + 1;
}

// The name and code a meeting takes: the given text itself where it is not empty, else a default written
// into made (a temporary of the caller's, which outlives the use of the answer).
const QString& DefaultName(const QString& AName, QString&& made) {
  if (!AName.isEmpty()) return AName;
  made = "Meeting" + QString::number(NextNumber());
  return made;
}

// The code is built from the name as given, not from the default name: with both texts empty and
// no meetings listed, the name becomes "Meeting1" and the code "Mtng1". A name that
// StrRemoveVowels reduces to nothing takes the numbered form too.
const QString& DefaultCode(const QString& AName, const QString& ACode, QString&& made) {
  if (!ACode.isEmpty()) return ACode;
  if (!AName.isEmpty()) made = StrRemoveVowels(AName);
  if (made.isEmpty()) made = "Mtng" + QString::number(NextNumber());
  return made;
}

// Flags MeetingTDList whatever the module, so callers first make sure that the module is TD.
void MarkMeetingsChanged() {
  if (MeetingTDList) MeetingTDList->SetChanged(true);
}

void ResetTeacherMeetingLoads(TTeacherTD* teacher) {
  if (!teacher) return;
  teacher->fMeetingLoad = -1;
  teacher->fMeetingLoadFinal = -1;
  teacher->SetNoPeriods(-1);  // the allotment counts the teacher's meetings
}

}  // namespace

// AOrderNo has no effect: a meeting constructed with 7 while the list is empty still becomes
// number 1.
TMeetingTD::TMeetingTD(const QString& AName, const QString& ACode, const QString& AGuid, int ALoad, int /*AOrderNo*/)
    : TBaseName(DefaultName(AName, QString()), DefaultCode(AName, ACode, QString()), AGuid, NextNumber()),
      fLoad(ALoad) {
  // Decided once, at construction. In other modules no callback is attached, so methods that
  // change the teachers must reset their loads themselves, as AddTeacher does.
  if (ProjectModule() != TD) return;
  _ListPeriodsUnavailable.OnChange = [](TPeriodUnavailableTD*, TListNotification) { MarkMeetingsChanged(); };
  _ListTeachers.OnChange = [](TTeacherTD* teacher, TListNotification) {
    MarkMeetingsChanged();
    ResetTeacherMeetingLoads(teacher);
  };
}

void TMeetingTD::SetPeriod(TPeriodTD* value) {
  if (value == fPeriod) return;
  fPeriod = value;
  PeriodLookupAllocationsChanged();
  if (ProjectModule() == TD) MarkMeetingsChanged();
  // The flag makes the next GetResetTeacherLoadsFinal cover the teachers of the listed meetings;
  // the loop below resets this meeting's teachers at once.
  if (TMeetingTDList* meetings = MeetingList()) meetings->fResetTeacherLoadsFinal = true;
  if (!value) fManualAllocation = false;
  for (TTeacherTD* teacher : _ListTeachers) teacher->SetMeetingLoadFinal(-1);
}

// Teacher loads stay untouched here, because the allocated load depends on fPeriod and not on the
// display column.
void TMeetingTD::SetColPeriod(TPeriodTD* value) {
  if (value == fColPeriod) return;
  fColPeriod = value;
  PeriodLookupAllocationsChanged();
  if (ProjectModule() == TD) MarkMeetingsChanged();
}

void TMeetingTD::SetLoad(int value) {
  if (value == fLoad) return;
  fLoad = value;
  ResetTeacherLoads();
}

void TMeetingTD::ResetTeacherLoads() {
  for (TTeacherTD* teacher : _ListTeachers) ResetTeacherMeetingLoads(teacher);
}

void TMeetingTD::AddTeacher(TTeacherTD* ATeacher) {
  if (!ATeacher || _ListTeachers.Contains(ATeacher)) return;
  _ListTeachers.Add(ATeacher);
  PeriodLookupAllocationsChanged();
  ResetTeacherMeetingLoads(ATeacher);
}

void TMeetingTD::AddTeachers(const QStringList& ALines, int ANameFormat) {
  // This must come before Clear: afterwards the list no longer knows the teachers who are leaving,
  // and outside the TD module no callback would reset them.
  ResetTeacherLoads();
  _ListTeachers.Clear();
  PeriodLookupAllocationsChanged();
  // A null lookup result or a teacher named twice is dropped by AddTeacher.
  if (TeacherTDList)
    for (const QString& line : ALines)
      AddTeacher(static_cast<TTeacherTD*>(TeacherTDList->ObjectFromNameFormat(line, ANameFormat)));
  SortTeacherListOnOrderNo(_ListTeachers.Raw());
}

// The first record for a period stays: a second call with another reason changes nothing.
void TMeetingTD::ListPeriodsUnavailableAdd(TPeriodTD* APeriod, const QString& AReason) {
  if (!APeriod) return;
  for (const TPeriodUnavailableTD* record : _ListPeriodsUnavailable)
    if (record->fPeriod == APeriod) return;
  _ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(APeriod, false, AReason));
}

qint64 TMeetingTD::LoadMinutes(const TMeetingTD* AMeeting) { return AMeeting ? LoadMinutesOf(AMeeting->fLoad) : 0; }

QString TMeetingTD::NameListFormat() const { return ListFormatOfModule(this, lfNil, lfMeetingTD, lfMeetingDO, lfMeetingQV); }

// ---- the list ------------------------------------------------------------------------------------------

void TMeetingTDList::AddTeachers(const QString& AMeetingCode, const QString& ATeacherCode) {
  TMeetingTD* meeting = ItemFromCode(AMeetingCode);
  TTeacherTD* teacher = TeacherTDList ? TeacherTDList->ItemFromCode(ATeacherCode) : nullptr;
  if (meeting && teacher) meeting->_ListTeachers.Add(teacher);
}

void TMeetingTDList::SortTeachers() {
  for (TMeetingTD* meeting : Records()) SortTeacherListOnOrderNo(meeting->_ListTeachers.Raw());
}

bool TMeetingTDList::IfMeetingsAllocated() const {
  for (const TMeetingTD* meeting : Records())
    if (meeting->fPeriod) return true;
  return false;
}

// A meeting's load counts once for each of its teachers, so three teachers at load 100 add 300.
// The cast comes before the multiplication to keep the product in 64 bits.
qint64 TMeetingTDList::SumTeacherLoad() const {
  qint64 sum = 0;
  for (const TMeetingTD* meeting : Records()) sum += qint64(meeting->_ListTeachers.Count()) * meeting->fLoad;
  return sum;
}

qint64 TMeetingTDList::SumTeacherLoadAllocated() const {
  qint64 sum = 0;
  for (const TMeetingTD* meeting : Records())
    if (meeting->fPeriod) sum += qint64(meeting->_ListTeachers.Count()) * meeting->fLoad;
  return sum;
}

// Counts attendances, not people: a teacher in two meetings counts twice.
int TMeetingTDList::NoTeachersAtMeetings() const {
  int count = 0;
  for (const TMeetingTD* meeting : Records()) count += meeting->_ListTeachers.Count();
  return count;
}

// Answers true once per raised flag: the flag is lowered after the resets, so a second call
// returns false until another meeting changes its period.
bool TMeetingTDList::GetResetTeacherLoadsFinal() {
  if (!fResetTeacherLoadsFinal) return false;
  for (const TMeetingTD* meeting : Records())
    for (TTeacherTD* teacher : meeting->_ListTeachers) teacher->SetMeetingLoadFinal(-1);
  fResetTeacherLoadsFinal = false;
  return true;
}

// The first argument is null, so callers test the answer before using it.
TMeetingTDList* MeetingList() { return ModuleCopy<TMeetingTDList>(nullptr, MeetingTDList, MeetingDOList, MeetingQVList); }

TMeetingTD* MeetingTDObj(int n) {
  const TMeetingTDList* meetings = MeetingList();
  return meetings ? meetings->ItemFromNumber(n) : nullptr;
}

TMeetingTD* TheMeetingTDObj() { return TheObjectOf<TMeetingTD>(lnNil, lnMeetingTD, lnNil, lnNil); }

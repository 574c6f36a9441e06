/*
 * Works out which timetable day and cycle number fall on the dates of a span, and answers
 * questions about closures, cycles, stored data and grid or combo contents from that. The date
 * list is built on first read by GetListDateAndDays, which calls CreateListDateAndDaysContinuous;
 * an empty list is the sign that it has to be built. Changed settings empty that list and the day
 * edits, while closures and set days rebuild it and leave the edits alone. Day edits sit in a
 * second list that DayFromDate consults first. Cycle start dates are a separate ascending list,
 * unrelated to the cycle number held in the entries. The active date and the start of its cycle
 * are cached, with 0 meaning no cycle start has been worked out.
 */
#include "daily/model/calendar_do.h"

#include <QComboBox>
#include <QDateTime>
#include <QLocale>
#include <algorithm>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/model/day_td.h"

TCalendarDO* CalDO = nullptr;

namespace {

// The days from first to last, both included, counted in 64 bits so that a last day at the integer limit
// ends the walk instead of overflowing.
struct TDays {
  struct TIt {
    qint64 day;
    TDate operator*() const { return TDate(day); }
    TIt& operator++() { ++day; return *this; }
    bool operator!=(const TIt& other) const { return day != other.day; }
  };
  qint64 first, last;
  TIt begin() const { return {first}; }
  // The end is held at first when last lies before it, because the loop stops on equality: for
  // first 10 and last 5 the end is 10, so nothing is walked, where 6 would never be reached.
  TIt end() const { return {qMax(first, last + 1)}; }
};
TDays DaysFromTo(TDate first, TDate last) { return {first, last}; }

// The key under which day data is looked up: the time stamp of the date's midnight, so one date
// gives one key.
QString DateKey(TDate ADate) { return BuildTimeStamp(QDateTime(DateFromDateValue(ADate), QTime(0, 0)), true); }

// Keeps the list ascending but does not look for duplicates; callers test for the date first.
void InsertSorted(QList<TDate>& AList, TDate ADate) {
  AList.insert(std::lower_bound(AList.begin(), AList.end(), ADate), ADate);
}

}  // namespace

TDate TodayDateValue() { return DateValueFromDate(QDate::currentDate()); }

// --- Set days -----------------------------------------------------------------------------------

void TStartDateList::AddDate(const TStartDate& AStartDate, bool RemoveRemainingDates) {
  // The map has to be asked before the insert below, otherwise the date would look present already
  // and never reach the sorted list.
  if (!fDays.contains(AStartDate.Date)) InsertSorted(fDateList, AStartDate.Date);
  fDays.insert(AStartDate.Date, AStartDate);
  if (!RemoveRemainingDates) return;
  // The dates are ascending, so later set days can be taken off the back until the new date is
  // last. Map and list are shortened together to stay in step.
  while (!fDateList.isEmpty() && fDateList.last() > AStartDate.Date) {
    fDays.remove(fDateList.last());
    fDateList.removeLast();
  }
}

// The result points into the map and holds only until the set days next change; null means the
// date has no set day.
const TStartDate* TStartDateList::Find(TDate ADate) const {
  const auto it = fDays.constFind(ADate);
  return it == fDays.cend() ? nullptr : &it.value();
}

void TStartDateList::Remove(TDate ADate) {
  fDays.remove(ADate);
  fDateList.removeAll(ADate);
}

void TStartDateList::Clear() {
  fDays.clear();
  fDateList.clear();
}

// --- Settings -----------------------------------------------------------------------------------

TCalendarDO::TCalendarDO() {
  fStartDate = TodayDateValue();
  fEndDate = fStartDate + 1;
}

// Frees the entries of both lists. The timetable days they point to belong elsewhere and are left
// alone.
TCalendarDO::~TCalendarDO() { ClearDateAndDayLists(true); }

TDayTDList* TCalendarDO::Days() const { return DayList(); }

// Both lists own their entries, so a TDateAndDayDO pointer obtained earlier is dead after this
// call. The emptied date list is rebuilt at the next GetListDateAndDays; the day edits are gone
// for good.
void TCalendarDO::EmptyDateLists() {
  qDeleteAll(fListDateAndDays);
  fListDateAndDays.clear();
  qDeleteAll(fListDateAndDayEdits);
  fListDateAndDayEdits.clear();
}

void TCalendarDO::SetStartDate(TDate value) {
  // Setting the same value again returns early, which keeps the day edits from being thrown away
  // for nothing.
  if (value == fStartDate) return;
  fStartDate = value;
  EmptyDateLists();
}

void TCalendarDO::SetEndDate(TDate value) {
  if (value == fEndDate) return;
  fEndDate = value;
  EmptyDateLists();
}

bool TCalendarDO::GetContinuous() {
  const int used = NodaysUsed();
  const int days = Days() ? Days()->Count() : 0;
  // With 5 weekdays in use, 10 timetable days leave no remainder and the stored mode stands; 7
  // days leave 2 and force continuous. The field is written directly, not through SetContinuous,
  // because the list build calls this method and emptying the lists there would lose the entries
  // kept by a partial rebuild.
  if (!fContinuous && used > 0 && days % used != 0) fContinuous = true;
  return fContinuous;
}

void TCalendarDO::SetContinuous(bool value) {
  if (value == fContinuous) return;
  fContinuous = value;
  EmptyDateLists();
}

void TCalendarDO::SetStartTimetableday(TDayTD* ADay) {
  if (!ADay || ADay == fStartTimetableday) return;
  fStartTimetableday = ADay;
  EmptyDateLists();
}

// The array has eight slots so that weekday numbers 1 to 7 index it directly. An index out of
// range counts as a day not in use.
bool TCalendarDO::IfDayUsed(int AIndex) const { return AIndex >= 0 && AIndex <= 7 && fDayUsed[AIndex]; }

void TCalendarDO::SetDayUsed(int AIndex, bool value) {
  if (AIndex >= 0 && AIndex <= 7) fDayUsed[AIndex] = value;
  EmptyDateLists();
}

// Counts slots 1 to 7; slot 0 stands for no weekday and is left out.
int TCalendarDO::NodaysUsed() const { return int(std::count(fDayUsed + 1, fDayUsed + 8, true)); }

void TCalendarDO::SortDates() {
  std::sort(fListCycleStartDates.begin(), fListCycleStartDates.end());
  std::sort(fListClosureDates.begin(), fListClosureDates.end());
}

// Without All, just the built list and the day edits go. With All, closures, cycle starts, set
// days and the cached cycle start go as well, while the span, weekdays and mode stay.
void TCalendarDO::ClearDateAndDayLists(bool All) {
  EmptyDateLists();
  if (!All) return;
  fListClosureDates.clear();
  fListCycleStartDates.clear();
  fListStartDates.Clear();
  fCycleStartDate = 0;
}

// --- Mapping a date -----------------------------------------------------------------------------

const QList<TDateAndDayDO*>& TCalendarDO::GetListDateAndDays() {
  // When there is no start day, no timetable day or no weekday in use, the build leaves the list
  // empty, so callers must cope with an empty result. The reference is to the member itself and
  // shows later rebuilds.
  if (fListDateAndDays.isEmpty()) CreateListDateAndDaysContinuous(fStartDate, fStartTimetableday);
  return fListDateAndDays;
}

TDayTD* TCalendarDO::DayFromDate(TDate ADate, bool IgnoreEdits) {
  // An edit wins even when its day is null; the built list is then not consulted. IgnoreEdits
  // gives the day the plain sequence assigns.
  if (!IgnoreEdits)
    if (TDateAndDayDO* edit = DateAndDayDOObjFromList(ADate, nullptr, fListDateAndDayEdits)) return edit->fDay;
  TDateAndDayDO* entry = DateAndDayDOObjFromList(ADate, nullptr, GetListDateAndDays());
  return entry ? entry->fDay : nullptr;
}

TDateAndDayDO* TCalendarDO::DateAndDayDOObjFromDate(TDate ADate) {
  if (TDateAndDayDO* edit = DateAndDayDOObjFromList(ADate, nullptr, fListDateAndDayEdits)) return edit;
  return DateAndDayDOObjFromList(ADate, nullptr, GetListDateAndDays());
}

// A null ADay matches on the date alone; otherwise both date and day must agree. The first match
// is returned.
TDateAndDayDO* TCalendarDO::DateAndDayDOObjFromList(TDate ADate, const TDayTD* ADay,
                                                    const QList<TDateAndDayDO*>& AList) {
  for (TDateAndDayDO* entry : AList)
    if (entry->fDate == ADate && (!ADay || entry->fDay == ADay)) return entry;
  return nullptr;
}

// Valid means listed, and day edits do not count. A closure on a weekday in use has no entry in
// continuous mode but keeps one in the other mode, so there it is still valid.
bool TCalendarDO::IfValidDate(TDate ADate) { return DateAndDayDOObjFromList(ADate, nullptr, GetListDateAndDays()); }

bool TCalendarDO::IfSchoolClosed(TDate ADate) const {
  // Dates outside the span are reported as not closed, so NextOpenDateFromDate hands them back
  // unchanged.
  if (ADate < fStartDate || ADate > fEndDate) return false;
  return !IfDayUsed(DayOfWeekFromValue(ADate)) || fListClosureDates.contains(ADate);
}

TDate TCalendarDO::NextOpenDateFromDate(TDate ADate) {
  if (!IfSchoolClosed(ADate)) return ADate;
  // Entries are ascending, so the first hit is the nearest. The closure test is needed because the
  // list still holds closures when the mode is not continuous. With Monday to Friday in use, a
  // closed Friday leads to Monday; if no open date follows, ADate itself comes back.
  for (const TDateAndDayDO* entry : GetListDateAndDays())
    if (entry->fDate >= ADate && !fListClosureDates.contains(entry->fDate)) return entry->fDate;
  return ADate;
}

// Gives the last entry on or before ADate. Dates past the span give the last entry, and dates
// before the first entry give the first one; the result is null just when the list is empty.
TDateAndDayDO* TCalendarDO::LastOpenDateAndDayFromDate(TDate ADate) {
  const QList<TDateAndDayDO*>& list = GetListDateAndDays();
  if (list.isEmpty()) return nullptr;
  if (ADate > fEndDate) return list.last();
  if (ADate <= fStartDate) return list.first();
  TDateAndDayDO* answer = list.first();
  for (TDateAndDayDO* entry : list) {
    if (entry->fDate > ADate) break;
    answer = entry;
  }
  return answer;
}

QString TCalendarDO::DayStrFromDate(TDate ADate) {
  const TDayTD* day = DayFromDate(ADate);
  return day ? day->NameListFormat() : QStringLiteral("School closed");
}

QString TCalendarDO::TimetableDayStrFromDate(TDate ADate) {
  // The built list is asked first, so an edit on an unlisted date still reads as closed here,
  // whereas DayStrFromDate would show the edit's day.
  if (!IfValidDate(ADate)) return QStringLiteral("School closed");
  const TDayTD* day = TimetableDayFromDate(ADate);
  return day ? day->GetName() : QStringLiteral("School closed");
}

QString TCalendarDO::DayStrFromIndex(int AIndex, const QString& AUnchanged) {
  static const char* const kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return AIndex >= 1 && AIndex <= 7 ? QString::fromLatin1(kNames[AIndex - 1]) : AUnchanged;
}

// Compares with the same text FillComboCalendarTimetableDays puts in its combo, so a chosen item
// leads back to its day. With equal texts the first day wins.
TDayTD* TCalendarDO::TimetableDayFromName(const QString& ADayName) const {
  if (const TDayTDList* days = Days())
    for (TDayTD* day : days->Records())
      if (day->NameListFormat() == ADayName) return day;
  return nullptr;
}

// Gives the Sunday on or before the date: Sunday is 1 and moves back 0 days, Wednesday is 4 and
// moves back 3.
TDate TCalendarDO::GetWeekStartDate(TDate ADate) { return ADate - (DayOfWeekFromValue(ADate) - 1); }

QList<TDate> TCalendarDO::GetTimetableDatesForAWeek(TDate ADate) const {
  QList<TDate> dates;
  const TDate sunday = GetWeekStartDate(ADate);
  // Leaves out unused weekdays and dates outside the span, but keeps closures, so the result can
  // hold fewer than seven dates.
  for (TDate d = sunday; d < sunday + 7; ++d)
    if (IfDayUsed(DayOfWeekFromValue(d)) && d >= fStartDate && d <= fEndDate) dates.append(d);
  return dates;
}

QList<TDateAndDayDO*> TCalendarDO::GetDateDaysFromStartEndDates(TDate AStartDate, TDate AEndDate) {
  QList<TDateAndDayDO*> entries;
  for (const TDate d : DaysFromTo(AStartDate, AEndDate))
    if (IfDayUsed(DayOfWeekFromValue(d))) entries.append(DateAndDayDOObjFromDate(d));
  return entries;
}

// --- Active date and today ----------------------------------------------------------------------

TDate TCalendarDO::GetActiveDate() {
  const TDate d = NextOpenDateFromDate(fActiveDate);
  // The day is read again when the date had to move on from a closed one or when no day is held.
  // Otherwise a day put in place by SetActiveDay stays.
  if (d != fActiveDate || !fActiveDay) {
    fActiveDate = d;
    fActiveDay = DayFromDate(d);
  }
  return d;
}

void TCalendarDO::SetActiveDate(TDate value) {
  if (value == fActiveDate) return;
  fActiveDate = NextOpenDateFromDate(value);
  fActiveDay = DayFromDate(fActiveDate);
  // The cached cycle start was found from the old active date, so it is dropped and worked out
  // again on demand.
  fCycleStartDate = 0;
}

void TCalendarDO::SetActiveDay(TDayTD* ADay) {
  if (ADay != fActiveDay) fActiveDay = ADay;
}

void TCalendarDO::ResetActiveDay() { fActiveDay = DayFromDate(fActiveDate); }

TDate TCalendarDO::GetTheDate() {
  const TDate today = fClock ? fClock() : TodayDateValue();
  if (fTheDate == 0 || fTheDateToday != today) {
    fTheDate = NextOpenDateFromDate(today);
    fTheDateToday = today;
  }
  return fTheDate;
}

// --- Cycles -------------------------------------------------------------------------------------

int TCalendarDO::GetCycleNumber(TDate ADate) const {
  if (ADate < fStartDate || ADate > fEndDate) return 0;
  int count = 0;
  // Relies on the ascending order to stop early. With starts at 100, 110 and 120, date 115 gives
  // 2; a date before the first start gives 0.
  for (TDate start : fListCycleStartDates) {
    if (start > ADate) break;
    ++count;
  }
  return count;
}

TDate TCalendarDO::GetCycleStartDate() {
  if (fCycleStartDate == 0) {
    const TDate active = GetActiveDate();
    // The span's start serves when no cycle start lies on or before the active date; otherwise the
    // latest such start replaces it.
    fCycleStartDate = fStartDate;
    for (TDate start : fListCycleStartDates) {
      if (start > active) break;
      fCycleStartDate = start;
    }
  }
  return fCycleStartDate;
}

TDate TCalendarDO::GetCycleEndDate() {
  // Steps past the active date and returns the first date outside the current cycle: a start of
  // 100 with an active date of 104 gives 105. A start later than the active date is returned as it
  // is.
  TDate d = GetCycleStartDate();
  while (IfCurrentCycle(d)) ++d;
  return d;
}

// The current cycle reaches from its start to the active date, both included, not to the next
// cycle start.
bool TCalendarDO::IfCurrentCycle(TDate dt) {
  const TDate start = GetCycleStartDate();
  return start > 0 && start <= dt && dt <= GetActiveDate();
}

bool TCalendarDO::IfCycleStartDate(TDate dt) const { return fListCycleStartDates.contains(dt); }

void TCalendarDO::AddRemoveCycleStartDate(bool AAdd, TDate dt) {
  if (AAdd) {
    if (!fListCycleStartDates.contains(dt)) fListCycleStartDates.append(dt);
  } else {
    fListCycleStartDates.removeAll(dt);
  }
  fCycleStartDate = 0;
  // A new date was appended at the end, and both GetCycleNumber and GetCycleStartDate stop at the
  // first later date, so the order must be restored.
  SortDates();
}

void TCalendarDO::SetCycleStartDates(bool AcalendarDays, const QString& ADayName) {
  // Each question is put at most once per call, at the first date that needs it, and its answer
  // holds for the rest of the walk.
  bool askClosure = true, askEdited = true;
  bool closureAnswer = false, editedAnswer = false;
  bool carry = false, firstAdded = false;
  fListCycleStartDates.clear();
  fCycleStartDate = 0;
  // The duplicate test matters when an edited date has just been added and a start carried over
  // from a closure lands on that same date.
  auto add = [this](TDate d) {
    if (!fListCycleStartDates.contains(d)) fListCycleStartDates.append(d);
  };
  auto dayName = [this](TDate d, bool ignoreEdits) {
    const TDayTD* day = DayFromDate(d, ignoreEdits);
    return day ? day->GetName() : QString();
  };
  for (const TDate d : DaysFromTo(fStartDate, fEndDate)) {
    const bool used = IfDayUsed(DayOfWeekFromValue(d));
    // ADayName is a weekday name such as Monday with AcalendarDays, and otherwise a timetable
    // day's name, matched with day edits taken into account.
    const bool startsCycle = AcalendarDays ? DayStrFromIndex(DayOfWeekFromValue(d)) == ADayName
                                           : dayName(d, false) == ADayName;
    if (IfSchoolClosed(d)) {
      // A weekday not in use is no closure in this sense: it is passed over without a question and
      // leaves a pending start pending.
      if (!used) continue;
      if (askClosure) {
        askClosure = false;
        closureAnswer = ShowQuestion("One or more " + ADayName +
                                     " is a School Closure Day.  Set the cycle to start on the next day that is not a "
                                     "School Closure Day?");
      }
      // Remembers that a start is owed. If Monday and Tuesday are closed and Monday should start a
      // cycle, the start goes to Wednesday.
      if (closureAnswer && startsCycle) carry = true;
      continue;
    }
    if (AcalendarDays) {
      // By calendar day, the first open date starts a cycle whatever its weekday: a span opening
      // on a Wednesday with Monday chosen gives that Wednesday and then the Mondays.
      if (startsCycle || !firstAdded) {
        add(d);
        carry = false;
        firstAdded = true;
      }
    } else if (startsCycle) {
      add(d);
      carry = false;
      firstAdded = true;
    } else if (dayName(d, true) == ADayName) {
      if (askEdited) {
        askEdited = false;
        editedAnswer = ShowQuestion("One or more  Timetable days have been edited to become a " + ADayName +
                                    ".  Include these days as cycle start dates?");
      }
      if (editedAnswer) {
        add(d);
        firstAdded = true;
      }
    }
    // Pays the owed start on the first open date that did not already settle it above.
    if (carry) {
      add(d);
      carry = false;
    }
  }
}

void TCalendarDO::RemoveCycleStartDatesOnUnusedDays() {
  fListCycleStartDates.removeIf([this](TDate d) { return !IfDayUsed(DayOfWeekFromValue(d)); });
  // The cached start may be one of the dates just removed.
  fCycleStartDate = 0;
}

// --- Closures, edits, set days and stored data --------------------------------------------------

void TCalendarDO::CreateListDateAndDaysContinuous(TDate AStartDate, TDayTD* AStartDay) {
  const TDayTDList* days = Days();
  // The day to go on from is read off the old entries, so this must come before they are deleted.
  // The test for a list with entries also prevents endless recursion, since
  // LastOpenDateAndDayFromDate would build an empty list by calling this method again.
  if (!AStartDay && !fListDateAndDays.isEmpty()) {
    const TDateAndDayDO* last = LastOpenDateAndDayFromDate(AStartDate);
    if (last && days) AStartDay = days->FindNextDay(last->fDay);
  }
  if (AStartDate == fStartDate) {
    qDeleteAll(fListDateAndDays);
    fListDateAndDays.clear();
  } else {
    // Entries before AStartDate are kept. Going backwards means takeAt shifts just the entries
    // already looked at.
    for (int i = int(fListDateAndDays.size()) - 1; i >= 0; --i)
      if (fListDateAndDays[i]->fDate >= AStartDate) delete fListDateAndDays.takeAt(i);
  }
  // Leaving here is after the deletion on purpose of order: what was removed stays removed, and a
  // full rebuild ends with an empty list.
  if (!AStartDay || !days || days->Count() == 0 || NodaysUsed() == 0) return;
  const int dayCount = days->Count();
  // Order numbers count from 1, positions in the day list from 0.
  int dayIndex = AStartDay->GetOrderNo() - 1;
  int cycle = 1;
  const bool continuous = GetContinuous();
  for (const TDate d : DaysFromTo(AStartDate, fEndDate)) {
    if (!IfDayUsed(DayOfWeekFromValue(d))) continue;
    // In continuous mode a closure uses up no timetable day; in the other mode it does, which
    // keeps days tied to weekdays. With five days from Monday and Tuesday closed, Wednesday gets
    // day 2 in continuous mode and day 3 otherwise.
    if (continuous && fListClosureDates.contains(d)) continue;
    if (const TStartDate* set = fListStartDates.Find(d)) dayIndex = set->DayNo;
    // Past the last day the sequence starts over and the cycle number rises: three days begun at
    // position 1 give positions 1, 2, 0 with cycles 1, 1, 2. A set day whose position is beyond
    // the current day list lands here too.
    if (dayIndex < 0 || dayIndex >= dayCount) {
      dayIndex = 0;
      ++cycle;
    }
    fListDateAndDays.append(new TDateAndDayDO(d, days->Item(dayIndex), cycle));
    ++dayIndex;
  }
}

void TCalendarDO::AddStartDate(TDate ADate, TDayTD* ADay, bool ANextCycle) {
  if (!ADay) return;
  // ANextCycle also drops the set days after ADate, so the sequence begun here runs on undisturbed
  // to the end of the span.
  fListStartDates.AddDate(TStartDate{ADate, ADay->GetOrderNo() - 1}, ANextCycle);
  // From the start: a set day on a date the build skips then changes nothing, as in any later rebuild.
  CreateListDateAndDaysContinuous(fStartDate, fStartTimetableday);
}

void TCalendarDO::AddClosureDate(TDate ADate) {
  if (fListClosureDates.contains(ADate)) return;
  InsertSorted(fListClosureDates, ADate);
  // A list not yet built needs no work, as its first read will take the closure into account.
  // Unlike EmptyDateLists, the rebuild keeps the day edits.
  if (!fListDateAndDays.isEmpty()) CreateListDateAndDaysContinuous(fStartDate, fStartTimetableday);
}

void TCalendarDO::RemoveClosureDate(TDate ADate) {
  if (!fListClosureDates.removeAll(ADate)) return;
  if (!fListDateAndDays.isEmpty()) CreateListDateAndDaysContinuous(fStartDate, fStartTimetableday);
}

TDateAndDayDO* TCalendarDO::AddDateAndDayEdit(TDate ADate, TDayTD* ADay, int ACycleNo) {
  // Removing first keeps one edit per date and frees the old entry. The calendar owns the returned
  // one.
  DeleteDateAndDayEditFromDate(ADate);
  auto* edit = new TDateAndDayDO(ADate, ADay, ACycleNo);
  fListDateAndDayEdits.append(edit);
  return edit;
}

void TCalendarDO::DeleteDateAndDayEditFromDate(TDate ADate) {
  for (int i = int(fListDateAndDayEdits.size()) - 1; i >= 0; --i)
    if (fListDateAndDayEdits[i]->fDate == ADate) delete fListDateAndDayEdits.takeAt(i);
}

void TCalendarDO::RemoveAlteredDate(TDate BaseDate) {
  const QList<TDateAndDayDO*>& list = GetListDateAndDays();
  const auto found = std::find_if(list.crbegin(), list.crend(), [&](const TDateAndDayDO* e) { return e->fDate == BaseDate; });
  if (found == list.crend()) return;
  QString storedCode;
  if (!FrameHooks().DODayData(DateKey(BaseDate), &storedCode)) return;
  // The stored code is compared with the date's present day, edits included, so the new mapping
  // must be in place before this runs. An empty stored code queues nothing.
  const TDayTD* day = DayFromDate(BaseDate);
  if (!storedCode.isEmpty() && storedCode != (day ? day->GetCode() : QString())) FrameHooks().DOQueueDateClear(BaseDate);
}

void TCalendarDO::RemoveAlteredDatesFrom(TDate ADate) {
  // Takes the field as it stands, since GetActiveDate could move the active date on.
  const TDate active = fActiveDate;
  const QList<TDateAndDayDO*> list = GetListDateAndDays();
  for (const TDateAndDayDO* entry : list)
    if (entry->fDate >= ADate && entry->fDate != active) RemoveAlteredDate(entry->fDate);
}

bool TCalendarDO::DateHasData(TDate ADate) {
  return IfValidDate(ADate) && FrameHooks().DODayData(DateKey(ADate), nullptr);
}

bool TCalendarDO::FutureHasData(TDate ADate) {
  for (const TDateAndDayDO* entry : GetListDateAndDays())
    if (entry->fDate >= ADate && FrameHooks().DODayData(DateKey(entry->fDate), nullptr)) return true;
  return false;
}

bool TCalendarDO::ValidateDataRemoval(TDate ADate) {
  QStringList dates;
  for (const TDateAndDayDO* entry : GetListDateAndDays())
    if (entry->fDate >= ADate && FrameHooks().DODayData(DateKey(entry->fDate), nullptr))
      dates.append(FormattedDateFromDate(entry->fDate));
  if (dates.isEmpty()) return true;
  QString question = QStringLiteral(
      "Dazer Ovurududo changes may have already been stored in one or more dates you have chosen to change.\n\n"
      "If the timetable day of these dates are altered, all changes for these dates will be deleted.\n\n"
      "Do you wish to continue?");
  question += "\n\n" + dates.join(", ");
  return ShowQuestion(question);
}

// --- Display operations -------------------------------------------------------------------------

TDate TCalendarDO::DateFromFormattedDate(const QString& AText) const {
  // Formats date after date and compares texts rather than parsing, so it follows whichever format
  // is set. The text must have been written under the same setting; the earliest match wins and 0
  // means none.
  for (const TDate d : DaysFromTo(fStartDate, fEndDate))
    if (FormattedDateFromDate(d) == AText) return d;
  return 0;
}

TDate TCalendarDO::DateFromDayAndWeekGrid(const TAdvStringGrid* Asg, int ACol, int ARow) const {
  if (!Asg || ACol <= 0 || ARow <= 0) return 0;
  // A filled first column marks a row that carries dates. The row directly beneath it, with an
  // empty first column, takes its dates from the row above; a second such row gives 0.
  if (!Asg->Cells(0, ARow).isEmpty()) return CellDate(Asg, ACol, ARow);
  if (!Asg->Cells(0, ARow - 1).isEmpty()) return CellDate(Asg, ACol, ARow - 1);
  return 0;
}

void TCalendarDO::FillGridComboDates(QComboBox* cb, TDate AFromDate) {
  if (!cb) return;
  cb->clear();
  const TDate active = GetActiveDate();
  for (const TDateAndDayDO* entry : GetListDateAndDays()) {
    // Closures need their own test because the list contains them when the mode is not continuous.
    if (entry->fDate < AFromDate || fListClosureDates.contains(entry->fDate)) continue;
    cb->addItem(FormattedDateFromDate(entry->fDate), entry->fDate);
    if (entry->fDate == active) cb->setCurrentIndex(cb->count() - 1);
  }
}

void TCalendarDO::FillComboDates(QComboBox* cb, TDate AStartDate, TDate ADate) {
  if (!cb) return;
  cb->clear();
  // Starting from the earlier date keeps ADate on offer when it lies before AStartDate, so that it
  // can be selected.
  const TDate from = std::min(AStartDate, ADate);
  for (const TDateAndDayDO* entry : GetListDateAndDays()) {
    if (entry->fDate < from || IfSchoolClosed(entry->fDate)) continue;
    cb->addItem(FormattedDateFromDate(entry->fDate), entry->fDate);
    if (entry->fDate == ADate) cb->setCurrentIndex(cb->count() - 1);
  }
}

void TCalendarDO::FillComboCalendarDays(QComboBox* cb) const {
  if (!cb) return;
  cb->clear();
  // Unused weekdays are skipped, so an item's index is not its weekday number: with Monday to
  // Friday in use, index 0 is Monday, weekday 2.
  for (int i = 1; i <= 7; ++i)
    if (IfDayUsed(i)) cb->addItem(DayStrFromIndex(i));
  if (cb->count() > 0) cb->setCurrentIndex(0);
}

void TCalendarDO::FillComboCalendarTimetableDays(QComboBox* cb, const TDayTD* ADay) const {
  if (!cb) return;
  cb->clear();
  if (const TDayTDList* days = Days())
    for (const TDayTD* day : days->Records()) {
      cb->addItem(day->NameListFormat());
      // Compares identifiers rather than pointers, so another object for the same day is still
      // matched.
      if (ADay && day->GetGuid() == ADay->GetGuid()) cb->setCurrentIndex(cb->count() - 1);
    }
}

// Callers pick the value for a cell without a date so that it cannot pass their test: the search
// for future dates passes 0, and the one for past dates passes today, because 0 would count as
// past.
TDate TCalendarDO::DateOfCell(const TAdvStringGrid* asg, int ACol, int ARow, TDate AUnreadable) const {
  const TDate d = CellDate(asg, ACol, ARow);
  return d ? d : AUnreadable;
}

bool TCalendarDO::GridHasFutureDates(const TAdvStringGrid* asg, int ACol) {
  if (!asg) return false;
  const TDate today = TodayDateValue();
  const TDate active = GetActiveDate();
  for (int row = 1; row < asg->RowCount(); ++row) {
    const TDate d = DateOfCell(asg, ACol, row, 0);
    if (d > today && d != active) return true;
  }
  return false;
}

bool TCalendarDO::GridHasPastDates(const TAdvStringGrid* asg, int ACol) {
  if (!asg) return false;
  const TDate today = TodayDateValue();
  const TDate active = GetActiveDate();
  for (int row = 1; row < asg->RowCount(); ++row) {
    const TDate d = DateOfCell(asg, ACol, row, today);
    if (d < today && d != active) return true;
  }
  return false;
}

bool TCalendarDO::GridHasSelectedDate(const TAdvStringGrid* asg, int ACol) {
  if (!asg) return false;
  const TDate today = TodayDateValue();
  const TDate active = GetActiveDate();
  for (int row = 1; row < asg->RowCount(); ++row)
    if (DateOfCell(asg, ACol, row, today) == active) return true;
  return false;
}

bool TCalendarDO::GridHasTodayDate(const TAdvStringGrid* asg, int ACol) {
  if (!asg) return false;
  const TDate today = TodayDateValue();
  for (int row = 1; row < asg->RowCount(); ++row)
    if (DateOfCell(asg, ACol, row, 0) == today) return true;
  return false;
}

// --- Unit routines ------------------------------------------------------------------------------

QString FormattedDateFromDate(TDate ADate) {
  if (ADate == 0) return QString();
  const QDate date = DateFromDateValue(ADate);
  // With module QV the short default form is used and the setting is not read. Formats 1 and
  // default write English names whatever the system language, while 2 and 3 take their pattern
  // from the platform.
  const int format = Project && Project->GetModule() == QV ? 0 : RegD()->fDateFormat;
  const QLocale english(QLocale::English);
  switch (format) {
    case 1: return english.toString(date, QStringLiteral("ddd d MMM yy"));
    case 2: return date.toString(Platform::ShortDateFormat());
    case 3: return date.toString(Platform::LongDateFormat());
    default: return english.toString(date, QStringLiteral("ddd d MMM"));
  }
}

TDate GetNextValidDate(TDate ADate) {
  if (!CalDO) return ADate;
  // Tries seven dates, a full week, so every weekday comes up once; the start date is the answer
  // when none of them is listed.
  for (TDate d = ADate; d <= ADate + 6; ++d)
    if (CalDO->IfValidDate(d)) return d;
  return CalDO->StartDate();
}

void SetCellDate(TAdvStringGrid* asg, int ACol, int ARow, TDate ADate) {
  // The day number itself is stored as the pointer value, so nothing is allocated or freed and the
  // pointer must not be dereferenced. Date 0 becomes a null pointer, which CellDate reads back as
  // no date.
  if (asg) asg->SetObjects(ACol, ARow, reinterpret_cast<void*>(static_cast<intptr_t>(ADate)));
}

TDate CellDate(const TAdvStringGrid* asg, int ACol, int ARow) {
  return asg ? TDate(reinterpret_cast<intptr_t>(asg->Objects(ACol, ARow))) : 0;
}

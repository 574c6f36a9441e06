#pragma once
// The daily file's calendar: its span of dates, the weekdays in use, the timetable mode, closures, day
// edits, set days and cycle start dates, and the timetable day and cycle of every date they give. Dates
// are whole day numbers since 30 December 1899 (0 = none); weekdays run 1 Sunday .. 7 Saturday.
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

class QComboBox;
class TAdvStringGrid;
class TDayTD;
class TDayTDList;

using TDate = int;

class TDateAndDayDO {
public:
  TDateAndDayDO(TDate ADate, TDayTD* ATimetableDay, int ACycleNo) : fDate(ADate), fDay(ATimetableDay), fCycleNo(ACycleNo) {}
  TDate Date() const { return fDate; }
  TDayTD* Day() const { return fDay; }
  int CycleNo() const { return fCycleNo; }

  TDate fDate;
  TDayTD* fDay;  // not owned
  int fCycleNo;
};

struct TStartDate {
  TDate Date = 0;
  int DayNo = 0;  // 0-based position of the timetable day in the day list
};

// The set days by date, with their dates kept ascending.
class TStartDateList {
public:
  // Replaces a set day of the same date; with RemoveRemainingDates every later set day goes too.
  void AddDate(const TStartDate& AStartDate, bool RemoveRemainingDates);
  const TStartDate* Find(TDate ADate) const;
  void Remove(TDate ADate);
  void Clear();
  int Count() const { return int(fDateList.size()); }
  const QList<TDate>& Dates() const { return fDateList; }

private:
  QMap<TDate, TStartDate> fDays;
  QList<TDate> fDateList;
};

class TCalendarDO {
public:
  TCalendarDO();
  ~TCalendarDO();
  TCalendarDO(const TCalendarDO&) = delete;
  TCalendarDO& operator=(const TCalendarDO&) = delete;

  // Settings; a change empties the date list and the day edits, so the list is rebuilt on next use.
  TDate StartDate() const { return fStartDate; }
  TDate EndDate() const { return fEndDate; }
  void SetStartDate(TDate value);
  void SetEndDate(TDate value);
  // Continuous unless the number of timetable days is a multiple of the weekdays in use; a stored
  // same-calendar-day mode that is not possible becomes continuous for good. With no weekday in use the
  // stored mode.
  bool GetContinuous();
  bool Continuous() { return GetContinuous(); }
  void SetContinuous(bool value);
  int ContinuousIndex() { return GetContinuous() ? 1 : 0; }
  TDayTD* GetStartTimetableday() const { return fStartTimetableday; }
  TDayTD* StartTimetableday() const { return fStartTimetableday; }
  void SetStartTimetableday(TDayTD* ADay);  // a missing day is ignored
  bool IfDayUsed(int AIndex) const;
  void SetDayUsed(int AIndex, bool value);
  int NodaysUsed() const;
  void SortDates();
  void ClearDateAndDayLists(bool All);

  // Mapping a date.
  const QList<TDateAndDayDO*>& GetListDateAndDays();
  const QList<TDateAndDayDO*>& ListDateAndDays() { return GetListDateAndDays(); }
  TDayTD* DayFromDate(TDate ADate, bool IgnoreEdits = false);
  TDayTD* TimetableDayFromDate(TDate ADate) { return DayFromDate(ADate); }
  TDateAndDayDO* DateAndDayDOObjFromDate(TDate ADate);
  static TDateAndDayDO* DateAndDayDOObjFromList(TDate ADate, const TDayTD* ADay, const QList<TDateAndDayDO*>& AList);
  bool IfValidDate(TDate ADate);
  bool IfSchoolClosed(TDate ADate) const;
  TDate NextOpenDateFromDate(TDate ADate);
  TDateAndDayDO* LastOpenDateAndDayFromDate(TDate ADate);
  QString DayStrFromDate(TDate ADate);
  QString TimetableDayStrFromDate(TDate ADate);
  static QString DayStrFromIndex(int AIndex, const QString& AUnchanged = QString());
  TDayTD* TimetableDayFromName(const QString& ADayName) const;
  static TDate GetWeekStartDate(TDate ADate);
  QList<TDate> GetTimetableDatesForAWeek(TDate ADate) const;
  // One slot per date of the range on a weekday in use: its entry, or null when it has none.
  QList<TDateAndDayDO*> GetDateDaysFromStartEndDates(TDate AStartDate, TDate AEndDate);

  // Active date and today.
  TDate GetActiveDate();
  TDate ActiveDate() { return GetActiveDate(); }
  void SetActiveDate(TDate value);
  TDayTD* ActiveDay() const { return fActiveDay; }
  void SetActiveDay(TDayTD* ADay);
  void ResetActiveDay();
  // The next open date from today; worked out again once the real date has moved on.
  TDate GetTheDate();
  TDate TheDate() { return GetTheDate(); }
  TDate PastDate() const { return fPastDate; }
  void SetPastDate(TDate value) { fPastDate = value; }

  // Cycles.
  int GetCycleNumber(TDate ADate) const;
  TDate GetCycleStartDate();
  TDate CycleStartDate() { return GetCycleStartDate(); }
  TDate GetCycleEndDate();
  TDate CycleEndDate() { return GetCycleEndDate(); }
  bool IfCurrentCycle(TDate dt);
  bool IfCycleStartDate(TDate dt) const;
  void AddRemoveCycleStartDate(bool AAdd, TDate dt);
  void SetCycleStartDates(bool AcalendarDays, const QString& ADayName);
  void RemoveCycleStartDatesOnUnusedDays();

  // Closures, edits, set days and stored data.
  void CreateListDateAndDaysContinuous(TDate AStartDate, TDayTD* AStartDay);
  void AddStartDate(TDate ADate, TDayTD* ADay, bool ANextCycle);
  void AddClosureDate(TDate ADate);
  void RemoveClosureDate(TDate ADate);
  bool IfClosureDate(TDate ADate) const { return fListClosureDates.contains(ADate); }
  // A day edit: the timetable day of one date only; replaces an edit of the same date.
  TDateAndDayDO* AddDateAndDayEdit(TDate ADate, TDayTD* ADay, int ACycleNo);
  void DeleteDateAndDayEditFromDate(TDate ADate);
  // Queues the date's stored day data for removal at the next save when it was stored under another
  // timetable day. Callers ask ValidateDataRemoval first; reading or rebuilding the list never queues.
  void RemoveAlteredDate(TDate BaseDate);
  // RemoveAlteredDate for every listed date from ADate on but the active date.
  void RemoveAlteredDatesFrom(TDate ADate);
  bool DateHasData(TDate ADate);
  bool FutureHasData(TDate ADate);
  // True when no listed date from ADate on holds stored data, else the user's answer; the dates that hold
  // data are listed under the question.
  bool ValidateDataRemoval(TDate ADate);

  // The display operations of the calendar grids and date lists.
  TDate DateFromFormattedDate(const QString& AText) const;
  TDate DateFromDayAndWeekGrid(const TAdvStringGrid* Asg, int ACol, int ARow) const;
  void FillGridComboDates(QComboBox* cb, TDate AFromDate);
  void FillComboDates(QComboBox* cb, TDate AStartDate, TDate ADate);
  void FillComboCalendarDays(QComboBox* cb) const;
  void FillComboCalendarTimetableDays(QComboBox* cb, const TDayTD* ADay) const;
  bool GridHasFutureDates(const TAdvStringGrid* asg, int ACol);
  bool GridHasPastDates(const TAdvStringGrid* asg, int ACol);
  bool GridHasSelectedDate(const TAdvStringGrid* asg, int ACol);
  bool GridHasTodayDate(const TAdvStringGrid* asg, int ACol);

  const QList<TDate>& ListClosureDates() const { return fListClosureDates; }
  const QList<TDate>& ListCycleStartDates() const { return fListCycleStartDates; }
  TStartDateList& ListStartDates() { return fListStartDates; }
  const QList<TDateAndDayDO*>& ListDateAndDayEdits() const { return fListDateAndDayEdits; }

  bool fEditValid = true;
  TDate fTimetableStartDate = 0;
  std::function<TDate()> fClock;  // today's day number; the system clock when empty

private:
  TDayTDList* Days() const;
  void EmptyDateLists();
  TDate DateOfCell(const TAdvStringGrid* asg, int ACol, int ARow, TDate AUnreadable) const;

  TDate fStartDate = 0;
  TDate fEndDate = 0;
  bool fContinuous = false;
  bool fDayUsed[8] = {false, false, true, true, true, true, true, false};
  TDayTD* fStartTimetableday = nullptr;
  TDate fCycleStartDate = 0;
  TDate fTheDate = 0;
  TDate fTheDateToday = 0;  // the real date fTheDate was worked out on
  TDate fPastDate = 0;
  TDate fActiveDate = 0;
  TDayTD* fActiveDay = nullptr;
  QList<TDate> fListClosureDates;
  QList<TDate> fListCycleStartDates;
  TStartDateList fListStartDates;
  QList<TDateAndDayDO*> fListDateAndDays;
  QList<TDateAndDayDO*> fListDateAndDayEdits;
};

// The open daily file's calendar; null while none is open.
extern TCalendarDO* CalDO;

// A date as the daily grids and lists write it, by the daily date-format setting; empty for 0.
QString FormattedDateFromDate(TDate ADate);
// For the global calendar: the date when listed, else the first listed one of the next six days, else
// the start date.
TDate GetNextValidDate(TDate ADate);
// A calendar grid cell keeps its date beside its text.
void SetCellDate(TAdvStringGrid* asg, int ACol, int ARow, TDate ADate);
TDate CellDate(const TAdvStringGrid* asg, int ACol, int ARow);  // 0 when the cell holds none
// Today as a day number.
TDate TodayDateValue();

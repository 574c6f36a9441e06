/*
 * Checks how TCalendarDO lays numbered timetable days over a span of dates, in a same-day mode and
 * in a continuous mode. The fixture gives each test a new project, ten days and a three-week
 * calendar; the tests then change closures, set days, edits or the mode and read back what the
 * calendar derives from them. Questions to the user are answered through Responder(), and the
 * answer has to be placed before the call that asks. Stored day data is simulated through
 * FrameHooks(), which outlives a single test.
 */
#include "daily/model/calendar_do.h"

#include <QComboBox>
#include <climits>
#include <gtest/gtest.h>

#include "core/frame_hooks.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"

namespace {

TDate D(int month, int day) { return DateValueFromDate(QDate(2027, month, day)); }  // 1 Feb 2027 is a Monday

class Calendar : public ::testing::Test {
protected:
  // MakeDays has to run before Day(1) is handed to the calendar, because Day reads the list it
  // fills. Ten days over a five-day week make a two-week cycle, so the three weeks hold days 1 to
  // 10 and then 1 to 5 again.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    CreateTimetableObjects(DOM);
    MakeDays(10);
    cal.SetStartDate(D(2, 1));
    cal.SetEndDate(D(2, 21));  // three weeks, Monday to Sunday
    cal.SetStartTimetableday(Day(1));
    cal.SetContinuous(false);
    cal.AddRemoveCycleStartDate(true, D(2, 1));
  }
  // The hooks are global, and one test installs a lambda that captures its local list by
  // reference, so neutral ones must replace it before other code calls it. The objects are then
  // released in the reverse order of SetUp.
  void TearDown() override {
    FrameHooks().DODayData = [](const QString&, QString*) { return false; };
    FrameHooks().DOQueueDateClear = [](int) {};
    FreeTimetableObjects(DOM);
    delete Project;
    Project = nullptr;
  }
  // Deletes the present day objects before refilling the list, so a pointer taken earlier from
  // Day() is invalid afterwards. Codes follow the number: day 1 gets "D1", which the data removal
  // test relies on.
  void MakeDays(int count) {
    qDeleteAll(DayDOList->ItemList());
    DayDOList->Clear();
    for (int i = 1; i <= count; ++i)
      DayDOList->AddToList("Day " + QString::number(i), "D" + QString::number(i), i, 6, QString());
  }
  // Counts from 1 as the order numbers do, so Day(1) is Item(0).
  static TDayTD* Day(int n) { return DayDOList->Item(n - 1); }
  int DayNo(TDate d) {
    const TDayTD* day = cal.DayFromDate(d);
    return day ? day->GetOrderNo() : 0;
  }
  // The timetable day numbers of the fifteen weekdays, 0 where a date has none.
  QList<int> Weekdays() {
    QList<int> days;
    // Day-of-week values start with Sunday as 1, so 2 to 6 are Monday to Friday. Index 0 of the
    // result is 1 Feb, index 5 is 8 Feb and index 10 is 15 Feb.
    for (TDate d = D(2, 1); d <= D(2, 21); ++d)
      if (DayOfWeekFromValue(d) >= 2 && DayOfWeekFromValue(d) <= 6) days.append(DayNo(d));
    return days;
  }
  TCalendarDO cal;
};

TEST_F(Calendar, TimetableDaysOfBothModesWithAClosureASetDayAndAnEdit) {
  struct Case {
    const char* name;
    bool continuous;
    bool closure;
    // 0 stands for no set day; setDayNo is then not read.
    TDate setDay;
    int setDayNo;
    QList<int> days;
  };
  // In same-day mode a closure leaves the numbering alone: 3 Feb keeps day 3 and 4 Feb is day 4.
  // In continuous mode the closed date gets no day and the sequence waits, so day 3 falls on 4 Feb
  // and the last weekday ends on day 4 instead of 5. A set day restarts the count at its own date:
  // day 8 on 17 Feb is followed by 9 and 10.
  const Case cases[] = {
      {"same day, plain", false, false, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5}},
      {"same day, closure on day 3", false, true, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5}},
      {"continuous, closure on day 3", true, true, 0, 0, {1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4}},
      {"same day, set day", false, true, D(2, 17), 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 8, 9, 10}},
      {"continuous, set day", true, true, D(2, 10), 1, {1, 2, 0, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one calendar, so each has to begin with cleared lists.
    cal.ClearDateAndDayLists(true);
    cal.SetContinuous(c.continuous);
    if (c.closure) cal.AddClosureDate(D(2, 3));
    if (c.setDay) cal.AddStartDate(c.setDay, Day(c.setDayNo), true);
    EXPECT_EQ(cal.Continuous(), c.continuous);
    EXPECT_EQ(Weekdays(), c.days);
    EXPECT_EQ(cal.IfSchoolClosed(D(2, 3)), c.closure);
    // A closed date stays valid in same-day mode because it keeps its entry; in continuous mode it
    // has none.
    EXPECT_EQ(cal.IfValidDate(D(2, 3)), !(c.closure && c.continuous));
    EXPECT_EQ(cal.IfSchoolClosed(D(2, 6)), true);  // a Saturday
    EXPECT_EQ(cal.DayStrFromDate(D(2, 6)), "School closed");
    EXPECT_EQ(cal.DayStrFromDate(D(2, 22)), "School closed");  // after the span
  }

  // A day edit changes its own date only.
  cal.ClearDateAndDayLists(true);
  cal.SetContinuous(false);
  const QList<int> before = Weekdays();
  cal.AddDateAndDayEdit(D(2, 11), Day(1), cal.GetCycleNumber(D(2, 11)));
  QList<int> expected = before;
  // Index 8 is 11 Feb, the Thursday of week 2, which carries day 9 without the edit.
  expected[8] = 1;
  EXPECT_EQ(Weekdays(), expected);
  // With true as second argument the lookup ignores the edit and gives the day of the underlying
  // sequence.
  EXPECT_EQ(cal.DayFromDate(D(2, 11), true), Day(9));
  cal.DeleteDateAndDayEditFromDate(D(2, 11));
  EXPECT_EQ(Weekdays(), before);
}

TEST_F(Calendar, SetDaysRestartTheSequenceUpToTheNextOrForGood) {
  cal.SetContinuous(true);
  cal.AddStartDate(D(2, 15), Day(5), false);  // Monday of week 3 takes day 5
  cal.AddStartDate(D(2, 8), Day(1), false);   // reset up to the next set day
  // Week 2 restarts at day 1 and reaches day 5 on its Friday. The set day of 15 Feb then takes
  // over, so day 5 comes twice in a row.
  EXPECT_EQ(Weekdays(), (QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9}));
  EXPECT_EQ(cal.ListStartDates().Count(), 2);
  // Passing true also drops later set days, so the one on 15 Feb disappears and the sequence runs
  // on from 5 to 6 there.
  cal.AddStartDate(D(2, 8), Day(1), true);  // reset all days from this day
  EXPECT_EQ(cal.ListStartDates().Count(), 1);
  EXPECT_EQ(Weekdays(), (QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // A set day on a Saturday is never reached by the build.
  cal.AddStartDate(D(2, 13), Day(9), false);
  EXPECT_EQ(Weekdays(), (QList<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // A day number beyond the list starts from the first day in a new cycle.
  cal.ListStartDates().AddDate(TStartDate{D(2, 17), 12}, false);
  cal.CreateListDateAndDaysContinuous(D(2, 17), Day(3));
  EXPECT_EQ(DayNo(D(2, 17)), 1);
  EXPECT_EQ(cal.DateAndDayDOObjFromDate(D(2, 17))->CycleNo(), 2);
  EXPECT_EQ(DayNo(D(2, 16)), 7);  // earlier entries kept
}

TEST_F(Calendar, ModeIsForcedContinuousWhenTheCycleDoesNotFitTheWeek) {
  MakeDays(6);
  // MakeDays has deleted the day set in SetUp, so the calendar needs the new first day.
  cal.SetStartTimetableday(Day(1));
  cal.SetContinuous(false);
  // Six days do not divide into five-day weeks, so a weekday could not keep the same day numbers,
  // and the request for same-day mode is overridden.
  EXPECT_TRUE(cal.Continuous());
  EXPECT_EQ(cal.ContinuousIndex(), 1);
  MakeDays(10);
  EXPECT_TRUE(cal.Continuous());  // stays so
}

TEST_F(Calendar, CycleNumbersAndCycleDates) {
  // Added out of order on purpose: the list has to come back sorted, since a cycle number counts
  // the start dates up to the given date.
  cal.AddRemoveCycleStartDate(true, D(2, 15));
  cal.AddRemoveCycleStartDate(true, D(2, 8));
  EXPECT_EQ(cal.ListCycleStartDates(), (QList<TDate>{D(2, 1), D(2, 8), D(2, 15)}));
  EXPECT_EQ(cal.GetCycleNumber(D(2, 1)), 1);
  EXPECT_EQ(cal.GetCycleNumber(D(2, 12)), 2);
  EXPECT_EQ(cal.GetCycleNumber(D(2, 15)), 3);
  EXPECT_EQ(cal.GetCycleNumber(D(2, 22)), 0);  // outside the span
  EXPECT_EQ(cal.GetCycleNumber(D(1, 31)), 0);
  cal.AddRemoveCycleStartDate(false, D(2, 1));
  EXPECT_EQ(cal.GetCycleNumber(D(2, 5)), 0);  // before the first cycle start date
  cal.SetActiveDate(D(2, 10));
  EXPECT_EQ(cal.CycleStartDate(), D(2, 8));
  EXPECT_EQ(cal.CycleEndDate(), D(2, 11));
  EXPECT_TRUE(cal.IfCurrentCycle(D(2, 9)));
  EXPECT_FALSE(cal.IfCurrentCycle(D(2, 11)));
  cal.AddRemoveCycleStartDate(false, D(2, 8));
  cal.AddRemoveCycleStartDate(false, D(2, 15));
  EXPECT_EQ(cal.CycleStartDate(), D(2, 1));  // none: the start date
}

TEST_F(Calendar, ClosedActiveDatesMoveToTheNextOpenDate) {
  cal.AddClosureDate(D(2, 3));
  cal.SetActiveDate(D(2, 3));
  EXPECT_EQ(cal.ActiveDate(), D(2, 4));
  // Same-day mode still spends day 3 on the closed date, so the next open date has day 4.
  EXPECT_EQ(cal.ActiveDay(), Day(4));
  cal.SetActiveDate(D(2, 6));  // a Saturday
  EXPECT_EQ(cal.ActiveDate(), D(2, 8));
  EXPECT_EQ(cal.ActiveDay(), Day(6));
  // A stored active date that becomes closed moves on when next asked.
  cal.AddClosureDate(D(2, 8));
  EXPECT_EQ(cal.ActiveDate(), D(2, 9));
  cal.SetActiveDate(D(3, 1));  // outside the span: kept
  EXPECT_EQ(cal.ActiveDate(), D(3, 1));
  // Only a Sunday is left in the span after this Saturday, so the search finds nothing and gives
  // back its argument.
  EXPECT_EQ(cal.NextOpenDateFromDate(D(2, 20)), D(2, 20));  // closed, and no open date follows
  EXPECT_EQ(GetNextValidDate(D(2, 1)), D(2, 1));  // no global calendar: unchanged
  // The global points at a fixture member, so it has to be null again before the test ends and cal
  // is destroyed.
  CalDO = &cal;
  EXPECT_EQ(GetNextValidDate(D(2, 6)), D(2, 8));  // listed, though closed
  // A date after the span leads back to the first valid date.
  EXPECT_EQ(GetNextValidDate(D(3, 1)), D(2, 1));
  CalDO = nullptr;
}

TEST_F(Calendar, NoWeekdayInUseLeavesTheListEmptyAndEveryDateClosed) {
  for (int i = 1; i <= 7; ++i) cal.SetDayUsed(i, false);
  MakeDays(7);
  EXPECT_FALSE(cal.Continuous());  // the stored mode, not forced
  EXPECT_TRUE(cal.ListDateAndDays().isEmpty());
  for (TDate d = D(2, 1); d <= D(2, 21); ++d) EXPECT_TRUE(cal.IfSchoolClosed(d));
  EXPECT_EQ(cal.LastOpenDateAndDayFromDate(D(2, 10)), nullptr);
  EXPECT_EQ(cal.DayStrFromDate(D(2, 10)), "School closed");
}

TEST_F(Calendar, NoStartDayLeavesTheListEmpty) {
  TCalendarDO bare;
  bare.SetStartDate(D(2, 1));
  bare.SetEndDate(D(2, 21));
  EXPECT_TRUE(bare.ListDateAndDays().isEmpty());
  EXPECT_EQ(bare.DayFromDate(D(2, 2)), nullptr);
  EXPECT_EQ(bare.LastOpenDateAndDayFromDate(D(2, 2)), nullptr);
}

TEST_F(Calendar, BuildingTheListQueuesNoRemovalOnlyAConfirmedChangeDoes) {
  QList<TDate> queued;
  // Every date holds day data stored under day 1.
  FrameHooks().DODayData = [](const QString&, QString* code) {
    if (code) *code = "D1";
    return true;
  };
  FrameHooks().DOQueueDateClear = [&](int d) { queued.append(d); };
  cal.SetActiveDate(D(2, 2));
  EXPECT_EQ(cal.ListDateAndDays().size(), 15);
  cal.SetContinuous(true);
  EXPECT_EQ(cal.ListDateAndDays().size(), 15);
  EXPECT_TRUE(queued.isEmpty());

  Responder().Answer(mrNo);
  EXPECT_FALSE(cal.ValidateDataRemoval(D(2, 18)));
  EXPECT_TRUE(Responder().LastText().startsWith(
      "Dazer Ovurududo changes may have already been stored in one or more dates you have chosen to change.\n\n"
      "If the timetable day of these dates are altered, all changes for these dates will be deleted.\n\n"
      "Do you wish to continue?\n\n"));
  // The question names the dates that hold data from the given one to the end of the span, without
  // the weekend of 20 and 21 Feb.
  EXPECT_TRUE(Responder().LastText().endsWith("Thu 18 Feb, Fri 19 Feb"));
  Responder().Answer(mrYes);
  ASSERT_TRUE(cal.ValidateDataRemoval(D(2, 1)));
  cal.RemoveAlteredDatesFrom(D(2, 1));
  // Dates of day 1 keep their data; the active date is never queued.
  QList<TDate> expected;
  // Of the fifteen weekdays, 1 and 15 Feb are day 1 and 2 Feb is the active date, which leaves
  // twelve dates to be queued in date order.
  for (TDate d = D(2, 1); d <= D(2, 21); ++d)
    if (cal.IfValidDate(d) && d != D(2, 2) && cal.DayFromDate(d) != Day(1)) expected.append(d);
  EXPECT_EQ(queued, expected);

  FrameHooks().DODayData = [](const QString&, QString*) { return false; };
  EXPECT_TRUE(cal.ValidateDataRemoval(D(2, 1)));  // nothing stored: no question
  EXPECT_FALSE(cal.DateHasData(D(2, 2)));
}

TEST_F(Calendar, TodayIsWorkedOutAgainWhenTheDateMovesOn) {
  TDate today = D(2, 6);  // Saturday
  // The replaced clock lets the test move today forward; a result kept from the first call would
  // still say 8 Feb.
  cal.fClock = [&] { return today; };
  EXPECT_EQ(cal.TheDate(), D(2, 8));
  today = D(2, 9);
  EXPECT_EQ(cal.TheDate(), D(2, 9));
}

TEST_F(Calendar, WeekdayCycleStartsCarryPastClosures) {
  cal.AddClosureDate(D(2, 8));
  cal.AddClosureDate(D(2, 9));
  Responder().Answer(mrYes);
  cal.SetCycleStartDates(true, "Monday");
  cal.SortDates();
  EXPECT_EQ(Responder().LastText(),
            "One or more Monday is a School Closure Day.  Set the cycle to start on the next day that is not a School "
            "Closure Day?");
  // The Mondays are 1, 8 and 15 Feb. With 8 and 9 closed, the middle start moves two days to 10
  // Feb, and 1 Feb, already present from SetUp, is not listed twice.
  EXPECT_EQ(cal.ListCycleStartDates(), (QList<TDate>{D(2, 1), D(2, 10), D(2, 15)}));
}

TEST_F(Calendar, WeeksDatesAndFormattedTexts) {
  // Weeks begin on Sunday here, so a Sunday is its own week start.
  EXPECT_EQ(TCalendarDO::GetWeekStartDate(D(2, 3)), D(1, 31));
  EXPECT_EQ(TCalendarDO::GetWeekStartDate(D(1, 31)), D(1, 31));
  EXPECT_EQ(cal.GetTimetableDatesForAWeek(D(2, 19)), (QList<TDate>{D(2, 15), D(2, 16), D(2, 17), D(2, 18), D(2, 19)}));
  EXPECT_EQ(cal.GetDateDaysFromStartEndDates(D(2, 19), D(2, 22)).size(), 2);  // Friday and Monday slots
  // The weekend gets no slot, while Monday 22 Feb gets an empty one because it lies after the
  // span.
  EXPECT_EQ(cal.GetDateDaysFromStartEndDates(D(2, 19), D(2, 22)).at(1), nullptr);
  EXPECT_EQ(TCalendarDO::DayStrFromIndex(1), "Sunday");
  EXPECT_EQ(TCalendarDO::DayStrFromIndex(8, "x"), "x");
  EXPECT_EQ(FormattedDateFromDate(0), "");
  EXPECT_EQ(FormattedDateFromDate(D(2, 3)), "Wed 3 Feb");
  RegD()->fDateFormat = 1;
  EXPECT_EQ(FormattedDateFromDate(D(2, 3)), "Wed 3 Feb 27");
  // The format is a global setting, so it is put back for the parsing below and for later tests.
  RegD()->fDateFormat = 0;
  EXPECT_EQ(cal.DateFromFormattedDate("Wed 3 Feb"), D(2, 3));
  // 3 March 2027 really is a Wednesday, but the calendar's span ends in February, so the text
  // finds no date.
  EXPECT_EQ(cal.DateFromFormattedDate("Wed 3 Mar"), 0);

  // Grid cells keep their dates; the day-name row under a week row reads the date above it.
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetCells(0, 1, "1");
  grid.SetCells(1, 1, FormattedDateFromDate(D(2, 1)));
  SetCellDate(&grid, 1, 1, D(2, 1));
  EXPECT_EQ(cal.DateFromDayAndWeekGrid(&grid, 1, 1), D(2, 1));
  // Row 2 has no week number in column 0, which marks it as the day-name row belonging to row 1.
  EXPECT_EQ(cal.DateFromDayAndWeekGrid(&grid, 1, 2), D(2, 1));
  EXPECT_EQ(cal.DateFromDayAndWeekGrid(&grid, 0, 2), 0);
  cal.SetActiveDate(D(2, 1));
  EXPECT_TRUE(cal.GridHasSelectedDate(&grid, 1));
  EXPECT_FALSE(cal.GridHasFutureDates(&grid, 1));

  QComboBox cb;
  cal.AddClosureDate(D(2, 3));
  cal.FillComboDates(&cb, D(2, 15), D(2, 16));
  EXPECT_EQ(cb.count(), 5);
  EXPECT_EQ(cb.currentText(), "Tue 16 Feb");
  cal.FillComboCalendarDays(&cb);
  // Still five entries, so the second fill replaces the first instead of adding to it.
  EXPECT_EQ(cb.count(), 5);
  EXPECT_EQ(cb.currentText(), "Monday");
}

}  // namespace

namespace {

// A span that ends at the integer limit ends the day walk there instead of overflowing the day count.
TEST_F(Calendar, ASpanEndingAtTheIntegerLimitEndsTheWalk) {
  cal.ClearDateAndDayLists(true);
  // The span covers ten dates up to the largest int. Stepping a signed counter past that value is
  // undefined behaviour, so a walk has to stop on the last date before it increments.
  cal.SetStartDate(INT_MAX - 9);
  cal.SetEndDate(INT_MAX);
  cal.SetStartTimetableday(Day(1));
  int listed = 0;
  for (const TDateAndDayDO* entry : cal.GetListDateAndDays()) {
    EXPECT_GE(entry->fDate, INT_MAX - 9);
    ++listed;
  }
  EXPECT_GT(listed, 0);
  // The weekdays of these dates are not worked out here, so the test checks bounds instead of an
  // exact count; weekends may take some of the ten.
  EXPECT_LE(listed, 10);
  EXPECT_LE(cal.GetDateDaysFromStartEndDates(INT_MAX - 2, INT_MAX).size(), 3);
}

}  // namespace

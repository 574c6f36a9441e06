/*
 * Exercises the timetable days and cycle start dates screens against a fixture calendar of
 * February weeks, one grid row to a week and columns 1 to 5 for Monday to Friday. The tests pick a
 * cell, call the screen's routine and then read the calendar object, which both screens change.
 * Questions and dialogs are answered by a scripted responder, so replies must be queued before the
 * routine that asks. The grid has to be listed again after a test alters the calendar's end date
 * or a display setting directly.
 */
#include "daily/lists/di_timetable_days_unit.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/frame_hooks.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/button_sets_do.h"
#include "daily/lists/display_routing_do.h"
#include "daily/lists/information_lists_do.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_change.h"
#include "daily/processing/calendar_dialogs_do.h"
#include "timetable/model/day_td.h"
#include <QComboBox>
#include <QRadioButton>
#include "testing/scripted_responder.h"

namespace {

// Handlers passed to AnswerWith must return a whole reply; this sets the button result and leaves
// the other fields at their defaults.
TModalReply Reply(int AResult) {
  TModalReply reply;
  reply.modalResult = AResult;
  return reply;
}

class DailyTimetableDays : public TDailyListsTest {
protected:
  void SetUp() override {
    // The base fixture comes first, as the task, calendar and grid used below rely on it. The date
    // and day list is built before the grid is listed, so that the cells have dates to show.
    TDailyListsTest::SetUp();
    Task(DITimetableDays);
    CalDO->GetListDateAndDays();
    ListDITimetableDays(Grid());
  }
  void TearDown() override {
    // Some tests replace this global hook with one that claims every date holds data. Putting back
    // an answer of false keeps that claim out of later tests.
    FrameHooks().DODayData = [](const QString&, QString*) { return false; };
    FreeDISetTimetableDaysF();
    FreeDICycleStartDatesF();
    TDailyListsTest::TearDown();
  }
  // The closure routines take no date and work on the grid's current cell, so this is how a test
  // chooses one: column 3, row 1 is Wednesday 3 February.
  void At(int col, int row) {
    Grid()->SetCol(col);
    Grid()->SetRow(row);
  }
};

TEST_F(DailyTimetableDays, ClosingAndReopeningADateMovesTheLaterDays) {
  // The cycle has two days, so moving the sequence by one open date must give 4 February the other
  // day. Reopening the 3rd must bring back the very same day object.
  TDayTD* before = CalDO->DayFromDate(Date(4));
  At(3, 1);  // Wednesday 3 February
  DITimetableDaysUnit::ClosureDay();
  EXPECT_TRUE(CalDO->IfClosureDate(Date(3)));
  EXPECT_NE(CalDO->DayFromDate(Date(4)), before);  // continuous: the days move one open date on
  At(3, 1);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_FALSE(CalDO->IfClosureDate(Date(3)));
  EXPECT_EQ(CalDO->DayFromDate(Date(4)), before);
}

TEST_F(DailyTimetableDays, FirstAndLastDateAndWeekCannotClose) {
  struct {
    int col, row;
    void (*action)();
    const char* message;
  } cases[] = {
      {1, 1, DITimetableDaysUnit::ClosureDay, kDONoCloseFirstDate},
      {1, 1, DITimetableDaysUnit::ClosureWeek, kDONoCloseFirstWeek},
      {5, 2, DITimetableDaysUnit::ClosureWeek, kDONoCloseLastWeek},
  };
  // Ending the calendar on Friday 12 February makes row 2 the last week, so two rows are enough to
  // reach both ends. The grid is listed again to match.
  CalDO->SetEndDate(Date(12));
  ListDITimetableDays(Grid());
  for (const auto& c : cases) {
    At(c.col, c.row);
    // Clearing the responder for each case keeps an earlier message from satisfying the next
    // comparison.
    Responder().Reset();
    Responder().Answer(mrOk);
    c.action();
    EXPECT_EQ(Responder().LastText(), c.message);
  }
  At(5, 2);  // Friday 12 February, the end date
  Responder().Answer(mrOk);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_EQ(Responder().LastText(), kDONoCloseLastDate);
  // Checked once after all four refusals: a refusal that still recorded its closure would show up
  // here.
  EXPECT_TRUE(CalDO->ListClosureDates().isEmpty());
}

TEST_F(DailyTimetableDays, AClosureThatMovesStoredDaysAsksFirstNamingTheDates) {
  FrameHooks().DODayData = [](const QString&, QString*) { return true; };  // every date holds data
  At(3, 1);
  Responder().Answer(mrNo);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_FALSE(CalDO->IfClosureDate(Date(3)));  // No changes nothing
  EXPECT_TRUE(Responder().LastText().startsWith(
      "Dazer Ovurududo changes may have already been stored in one or more dates you have chosen to change."));
  // The date named is 4 February, not the closed 3rd: its stored data would end up under a
  // different timetable day.
  EXPECT_TRUE(Responder().LastText().contains(FormattedDateFromDate(Date(4))));
  Responder().Answer(mrYes);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_TRUE(CalDO->IfClosureDate(Date(3)));
}

TEST_F(DailyTimetableDays, ClosingAWeekAndReopeningIt) {
  // With the end date on 19 February the week of the 8th is neither first nor last, so neither
  // refusal applies.
  CalDO->SetEndDate(Date(19));
  ListDITimetableDays(Grid());
  At(2, 2);  // Tuesday 9 February
  DITimetableDaysUnit::ClosureWeek();
  for (int d = 8; d <= 12; ++d) EXPECT_TRUE(CalDO->IfClosureDate(Date(d))) << d;
  // Reopening starts from Thursday although closing started from Tuesday: any date of the week
  // stands for the whole week, and the same routine toggles it.
  At(4, 2);
  DITimetableDaysUnit::ClosureWeek();
  EXPECT_TRUE(CalDO->ListClosureDates().isEmpty());
}

TEST_F(DailyTimetableDays, TickingACycleStartDateAndItsLegend) {
  // A legend slot may be absent or hold no label. Both read as an empty string, so a legend that
  // is not shown can be compared like any other text.
  const auto legend = [](int index) {
    QLabel** slot = HeaderF->LblColourSlot(index);
    return slot && *slot ? (*slot)->text() : QString();
  };
  Task(DICycleStartDates);
  CalDO->AddClosureDate(Date(9));
  ListDITimetableDays(Grid());
  DICycleStartDatesUnit::CheckBoxClick(1, 2, true);  // Monday 8 February
  EXPECT_TRUE(CalDO->IfCycleStartDate(Date(8)));
  EXPECT_EQ(legend(7), " Cycle start date ");
  // The 9th was closed above, so the tick must leave no cycle start behind.
  DICycleStartDatesUnit::CheckBoxClick(2, 2, true);  // a closure date ignores clicks
  EXPECT_FALSE(CalDO->IfCycleStartDate(Date(9)));
  DICycleStartDatesUnit::CheckBoxClick(1, 2, false);
  EXPECT_FALSE(CalDO->IfCycleStartDate(Date(8)));
  // With the last cycle start cleared its legend goes, while the closure legend stays because the
  // 9th is still closed.
  EXPECT_EQ(legend(7), QString());
  EXPECT_EQ(legend(5), " School closed ");
}

// As the user clicks, through the grid in edit mode: each click on a date's box ticks or clears it, on week
// rows of either parity, and no text editor opens over the date to take the next click.
TEST_F(DailyTimetableDays, EachClickOnADatesBoxTicksOrClearsIt) {
  // Listens to the grid and remembers whether a text editor was ever requested, which would mean a
  // click had missed the check box.
  struct TEditorWatch : TGridListener {
    void GridEditorRequested(int, int) override { asked = true; }
    bool asked = false;
  } watch;
  InstallDailyDisplay();
  InstallTimetableDaysUnit();
  Task(DICycleStartDates);
  ListDITimetableDays(Grid());
  SetAsgEditMode(true);
  Grid()->AddListener(&watch);
  const struct {
    int col, row, day;
  } cells[] = {{2, 1, 2}, {1, 2, 8}};  // Tuesday 2 and Monday 8 February
  for (const auto& c : cells)
    for (bool ticked : {true, false, true}) {
      // The box is located again before every click, so the press always lands on its current
      // centre. Three clicks per cell run through ticked, cleared and ticked, which shows that a
      // click still works after an earlier one has changed the state.
      const QPoint box = Grid()->CheckBoxRect(c.col, c.row).center();
      Grid()->MouseDown(mbLeft, 0, box.x(), box.y());
      Grid()->MouseUp(mbLeft, 0, box.x(), box.y());
      EXPECT_EQ(CalDO->IfCycleStartDate(Date(c.day)), ticked) << c.day;
      EXPECT_EQ(Grid()->CheckBoxState(c.col, c.row), ticked) << c.day;
    }
  EXPECT_FALSE(watch.asked);
  // The listener is a local variable, so the grid must let go of it before the test returns.
  Grid()->RemoveListener(&watch);
  DisplayDO = {};
}

TEST_F(DailyTimetableDays, DayEditsAskFirstAndRevertToTheDerivedDay) {
  // Showing the timetable days adds a row of day names beneath each row of dates, which is why the
  // edits below address row 2 for the first week.
  RegD()->fDITimetableDaysShow = true;
  ListDITimetableDays(Grid());
  TDayTD* derived = CalDO->DayFromDate(Date(4));
  // Takes item 1 when the derived day is item 0, and item 0 otherwise, so the edit is a real
  // change whichever day 4 February has.
  TDayTD* other = DayList()->Item(derived == DayList()->Item(0) ? 1 : 0);
  Responder().Answer(mrNo);
  EXPECT_FALSE(DITimetableDaysUnit::ValidateCurrentDate(other->NameListFormat(), Date(4)));
  EXPECT_EQ(Responder().LastText(), "You are about to change the day for " + FormattedDateFromDate(Date(4)) + " from " +
                                        derived->NameListFormat() + " to " + other->NameListFormat() +
                                        ".\n\nNo data has been entered for this date.\n\nDo you wish to proceed?");
  FrameHooks().DODayData = [](const QString&, QString*) { return true; };
  Responder().Answer(mrYes);
  // Agreeing only returns true; the calendar changes when EditApply is called.
  EXPECT_TRUE(DITimetableDaysUnit::ValidateCurrentDate(other->NameListFormat(), Date(4)));
  EXPECT_TRUE(Responder().LastText().contains(kDODayDataDeleted));
  // Row 2 is the day-name row under 1-5 February; column 4 is Thursday.
  DITimetableDaysUnit::EditApply(4, 2, other->NameListFormat());
  EXPECT_EQ(CalDO->DayFromDate(Date(4)), other);
  ASSERT_EQ(CalDO->ListDateAndDayEdits().size(), 1);
  DITimetableDaysUnit::EditApply(4, 2, derived->NameListFormat());
  EXPECT_TRUE(CalDO->ListDateAndDayEdits().isEmpty());  // its own day again: no edit kept
  EXPECT_EQ(CalDO->DayFromDate(Date(4)), derived);
}

TEST_F(DailyTimetableDays, EditingTheOpenDatesDayReloadsItsData) {
  // The reload routine is bound to a lambda that notes the date it is given, so 0 at the end would
  // mean no reload took place.
  int reloaded = 0;
  DeclareTaskRoutine<bool(bool, int)>(QStringLiteral("DISelectDateUnit.ResetDateData"));
  BindTaskRoutine<bool(bool, int)>(QStringLiteral("DISelectDateUnit.ResetDateData"), [&](bool extended, int date) {
    EXPECT_TRUE(extended);
    reloaded = date;
    return true;
  });
  TDayTD* other = DayList()->Item(CalDO->DayFromDate(Date(1)) == DayList()->Item(0) ? 1 : 0);
  // Two answers are needed: one for the warning about the open date, 1 February, and one for the
  // usual question about changing the day.
  Responder().Answer(mrYes);
  Responder().Answer(mrYes);
  ASSERT_TRUE(DITimetableDaysUnit::ValidateCurrentDate(other->NameListFormat(), Date(1)));
  EXPECT_EQ(Responder().Texts().first(), kDOEditOpenDate);
  DITimetableDaysUnit::EditApply(1, 1, other->NameListFormat());
  EXPECT_EQ(CalDO->ActiveDay(), other);
  EXPECT_EQ(reloaded, Date(1));
  // The request is used up by the edit it belonged to, so a later edit does not reload again.
  EXPECT_FALSE(DITimetableDaysUnit::RefreshRequested());
}

TEST_F(DailyTimetableDays, SetDaysFromADateKeepsOrDropsLaterSetDays) {
  CalDO->SetEndDate(Date(19));
  // A set day already stands on 15 February, later than the 8th chosen below. Its fate is what
  // tells the dialog's two options apart.
  CalDO->AddStartDate(Date(15), DayList()->Item(0), false);
  ListDITimetableDays(Grid());
  At(1, 2);  // Monday 8 February
  // Queues replies for one full run: first the dialog, where index 1 picks the second timetable
  // day, then the message about reopening the file. The second run needs no new cell, as the grid
  // still stands on 8 February.
  const auto choose = [](bool resetAll) {
    Responder().AnswerWith([resetAll](const TModalRequest& request) {
      auto* form = static_cast<TDISetTimetableDaysF*>(request.form);
      EXPECT_EQ(form->Label1->text(), "The linked Timetable file has a 2 day cycle");
      EXPECT_EQ(form->ChosenDate(), Date(8));  // the clicked date
      form->cbbSetTimetableDays->setCurrentIndex(1);
      (resetAll ? form->rb1 : form->rb2)->setChecked(true);
      return Reply(mrOk);
    });
    Responder().Answer(mrOk);
  };
  choose(false);
  DITimetableDaysUnit::SetTimetableDays();
  EXPECT_EQ(Responder().LastText(), kDOSetDaysReopen);
  ASSERT_NE(CalDO->ListStartDates().Find(Date(8)), nullptr);
  EXPECT_NE(CalDO->ListStartDates().Find(Date(15)), nullptr);  // up to the next set day
  EXPECT_EQ(CalDO->DayFromDate(Date(8)), DayList()->Item(1));
  choose(true);
  DITimetableDaysUnit::SetTimetableDays();
  EXPECT_EQ(CalDO->ListStartDates().Find(Date(15)), nullptr);
}

TEST_F(DailyTimetableDays, CycleDatesByWeekdayOrTimetableDay) {
  Task(DICycleStartDates);
  TDICycleStartDatesF* form = DICycleStartDatesF();
  form->Fill();
  EXPECT_TRUE(form->cbCalendarDays->isEnabled());
  EXPECT_FALSE(form->cbTimetableDays->isEnabled());
  // A real click is used so that the form's own handling runs: one choice clears the other, and
  // only the chosen one's list stays enabled.
  form->rbTimetableDays->click();
  EXPECT_FALSE(form->rbCalendarDays->isChecked());
  EXPECT_FALSE(form->cbCalendarDays->isEnabled());
  EXPECT_TRUE(form->cbTimetableDays->isEnabled());

  CalDO->SetStartDate(Date(3));  // a Wednesday
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* dialog = static_cast<TDICycleStartDatesF*>(request.form);
    dialog->cbCalendarDays->setCurrentText("Monday");
    return Reply(mrOk);
  });
  DICycleStartDatesUnit::SetCycleDates();
  // The calendar's start date opens a cycle although it is a Wednesday; the next start is the 8th,
  // the first Monday after it.
  EXPECT_EQ(CalDO->ListCycleStartDates(), (QList<int>{Date(3), Date(8)}));
  EXPECT_EQ(HeaderF->LblColourSlot(7) && *HeaderF->LblColourSlot(7) ? (*HeaderF->LblColourSlot(7))->text() : "",
            " Cycle start date ");
  Responder().AnswerWith([](const TModalRequest&) { return Reply(mrCancel); });
  DICycleStartDatesUnit::SetCycleDates();
  EXPECT_EQ(CalDO->ListCycleStartDates().size(), 2);  // Cancel changes nothing
}

TEST_F(DailyTimetableDays, TheScreensRoutinesAreBound) {
  // The button actions are declared before the install routines bind anything, and the names are
  // then looked up exactly as spelled here.
  DeclareButtonActions(ButtonTableDO());
  InstallDailyDisplay();
  InstallTimetableDaysUnit();
  for (const char* name : {"ClosureDay", "ClosureWeek", "SetTimetableDays", "DeleteDayEdit", "DeleteDayEdits",
                           "SetCycleDates", "DITimetableDaysUnit.ValidateCurrentDate", "DITimetableDaysUnit.EditApply"})
    EXPECT_TRUE(TaskRoutineBound(name)) << name;
}

}  // namespace

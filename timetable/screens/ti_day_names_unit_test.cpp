/*
 * Runs the day names task against a model fixture, with scripted answers in place of the user's
 * replies to questions and input boxes. The tests follow one pattern: build a cycle, show it in
 * the grid, queue the answers, call the routine, then compare days, period records and message
 * texts. Several of them check the moment of change, since edited periods per day reach the
 * records only through CheckOnClose.
 */
#include "timetable/screens/ti_day_names_unit.h"

#include <QLabel>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Supplies what the task's routines look for outside the model: grid forms, a header for the
// legends and the four buttons.
class DayNamesUnit : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    Project->fTaskTD = TIDayNames;
    HeaderF = &header;
    // ButtonsEnabled works on buttons by these names, so they have to exist before it is called.
    sbDetails({"&Add Days", "&Delete Day", "&Edit Periods/Day for All Days", "&Sort Days"},
              {"Add", "Delete", "EditPeriods", "Sort"}, {}, {});
    // The notes are global, so they are emptied before and after each test.
    slNotesClear();
  }
  void TearDown() override {
    FreeSbLists();
    // The header is a member of the fixture, so the global pointer must not outlive it.
    HeaderF = nullptr;
    slNotesClear();
    TModelTest::TearDown();
  }
  static TAdvStringGrid* Asg() { return GetAsg(); }
  // Gives number and code of each period, as in "2:2", in the order of PeriodList, so a wrong sort
  // shows up as well as a wrong count.
  static QStringList Codes(const TDayTD* day) {
    QStringList codes;
    for (const TPeriodTD* period : PeriodList()->Records())
      if (period->fDay == day) codes << QString::number(period->fPeriodNo) + ":" + period->GetCode();
    return codes;
  }
  QString Legend(int n) {
    // A legend that was never made and one with blank text both read as an empty string.
    QLabel* label = *header.LblColourSlot(n);
    return label ? label->text().trimmed() : QString();
  }

  TGridFormsForTests forms;
  THeaderF header;
};

TEST_F(DayNamesUnit, ANewTimetableAsksForItsDaysAndLeavingMakesTheirPeriods) {
  // Answers are queued before the call, because the question comes up inside it.
  Responder().AnswerInput("5");
  TIDayNamesUnit::FormatDisplay();
  EXPECT_EQ(Responder().Requests().front().caption, "Days in Cycle");
  EXPECT_EQ(Responder().Requests().front().text, "Number of days (range 1 - 20)");
  ASSERT_EQ(DayList()->Count(), 5);
  EXPECT_EQ(DayList()->Item(4)->GetName(), "Day5");
  EXPECT_EQ(DayList()->Item(4)->GetCode(), "D5");
  ASSERT_EQ(Asg()->RowCount(), 6);
  EXPECT_EQ(Asg()->Rows(5), QStringList({"5", "Day5", "D5", "1"}));
  // The days exist but have no periods until the task is left.
  EXPECT_EQ(PeriodList()->Count(), 0);

  EXPECT_TRUE(TIDayNamesUnit::CheckOnClose());
  EXPECT_EQ(PeriodList()->Count(), 5);
  for (const TDayTD* day : DayList()->Records()) EXPECT_EQ(Codes(day), QStringList({"1:1"}));
}

TEST_F(DayNamesUnit, LeavingBringsEachDayToItsPeriodsPerDay) {
  MakeCycle(2, 6);
  TTeacherTD* teacher = Teacher("KIM");
  // Ties the teacher to period 6 of the first day, to see later that deleting the period removes
  // this entry too.
  teacher->ListPeriodsUnavailableAdd(Period(1, 6), "Away", false);
  TDayTD* first = DayList()->Item(0);
  TDayTD* second = DayList()->Item(1);

  MainList();
  // Column 3 holds the periods per day, so day 1 goes from 6 to 8.
  TIDayNamesUnit::EditApply(3, 1, "8");
  EXPECT_TRUE(TIDayNamesUnit::IfPeriodsChanged());
  EXPECT_EQ(PeriodList()->Count(), 12);  // nothing happens before the task is left
  EXPECT_TRUE(TIDayNamesUnit::CheckOnClose());
  EXPECT_EQ(Codes(first), QStringList({"1:1", "2:2", "3:3", "4:4", "5:5", "6:6", "7:7", "8:8"}));
  EXPECT_EQ(Codes(second).size(), 6);
  EXPECT_FALSE(TIDayNamesUnit::IfPeriodsChanged());

  // The day now has 8 records, so leaving deletes periods 8, 7 and 6.
  TIDayNamesUnit::EditApply(3, 1, "5");
  EXPECT_TRUE(TIDayNamesUnit::CheckOnClose());
  EXPECT_EQ(Codes(first), QStringList({"1:1", "2:2", "3:3", "4:4", "5:5"}));
  EXPECT_EQ(teacher->GetListPeriodsUnavailable()->Count(), 0);  // its period 6 went with the day's surplus
  // 5 periods in the first day and 6 in the second.
  EXPECT_EQ(PeriodList()->Count(), 11);
}

TEST_F(DayNamesUnit, RollClassesHoldThePeriodsBack) {
  MakeCycle(2, 6);
  ClassGroup(RollClass("7A"), 1, 11);
  MakeGroups();
  MainList();
  TIDayNamesUnit::EditApply(3, 1, "4");  // 10 periods left for a roll class needing 11
  EXPECT_FALSE(TIDayNamesUnit::CheckNoPeriodsFromDayList());

  Responder().Answer(mrNo);
  EXPECT_FALSE(TIDayNamesUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(),
            "One or more roll classes require 11 periods in the cycle. You cannot reduce the number of periods below "
            "this number. Do you wish to proceed by restoring previous Periods/Day?");
  // The refusal left all the records, and also the edited 4, so the next call asks the same
  // question again.
  EXPECT_EQ(PeriodList()->Count(), 12);

  Responder().Answer(mrYes);
  EXPECT_TRUE(TIDayNamesUnit::CheckOnClose());
  EXPECT_EQ(DayList()->Item(0)->GetPeriods(), 6);  // restored to its records
  EXPECT_EQ(PeriodList()->Count(), 12);
}

TEST_F(DayNamesUnit, FailedAllotmentChecksAskBeforeLeaving) {
  MakeCycle(1, 2);
  // A need of 5 against a cycle of 2. The periods per day were not edited, so the question about
  // roll classes is passed over and only the allotment check speaks.
  ClassGroup(RollClass("7A"), 1, 5);  // more periods than the cycle has
  MakeGroups();
  // No comes first: it changes nothing, so the second round meets the same failure.
  for (int answer : {mrNo, mrYes}) {
    Responder().Answer(answer);
    EXPECT_EQ(TIDayNamesUnit::CheckOnClose(), answer == mrYes);
    EXPECT_EQ(Responder().LastText(), "Do you want to proceed and accept current periods/day");
  }
}

TEST_F(DayNamesUnit, AllDaysTakeOnePeriodsPerDayUpToTheCycleLimit) {
  MakeCycle(1, 6);
  MainList();
  sgRow(Asg(), 1);
  Responder().AnswerInput("100");
  TIDayNamesUnit::EditPeriodsPerDayAllDays();
  EXPECT_EQ(Responder().Requests().back().text, "Periods per day (range 1 - 120)");
  EXPECT_EQ(Responder().Requests().back().inputValue, "6");
  EXPECT_EQ(DayList()->Item(0)->GetPeriods(), 100);
  // Only the number for the day is 100; its records wait for CheckOnClose.
  EXPECT_EQ(PeriodList()->Count(), 6);

  // Adds a second day to the first, which brings the upper limit down from 120 to 36.
  MakeCycle(1, 6);
  MainList();
  sgRow(Asg(), 2);
  // Forgets the requests of the first half, so that front() below is the new question.
  Responder().Reset();
  Responder().AnswerInput("37");  // refused, asked again
  // Closes the message about the refused 37.
  Responder().Answer(mrOk);
  Responder().AnswerInput("7");
  TIDayNamesUnit::EditPeriodsPerDayAllDays();
  EXPECT_EQ(Responder().Requests().front().text, "Periods per day (range 1 - 36)");
  for (const TDayTD* day : DayList()->Records()) EXPECT_EQ(day->GetPeriods(), 7);
  EXPECT_EQ(Asg()->Cells(3, 1), "7");
}

TEST_F(DayNamesUnit, DeletingADayTakesItsPeriodsAndRenumbersTheLaterDays) {
  MakeCycle(3, 2);
  TTeacherTD* teacher = Teacher("KIM");
  // An entry on day 2, which must disappear together with that day.
  teacher->ListPeriodsUnavailableAdd(Period(2, 1), "Away", false);
  MainList();
  sgRow(Asg(), 2);
  Responder().Answer(mrNo);
  TIDayNamesUnit::DeleteDay();
  EXPECT_EQ(Responder().LastText(), "Delete day Day 2 and all periods in this day?");
  // After a No, all three days are still there.
  EXPECT_EQ(DayList()->Count(), 3);

  Responder().Answer(mrYes);
  TIDayNamesUnit::DeleteDay();
  ASSERT_EQ(DayList()->Count(), 2);
  EXPECT_EQ(DayList()->Item(1)->GetCode(), "D3");
  // D3 keeps its code and takes over order number 2.
  EXPECT_EQ(DayList()->Item(1)->GetOrderNo(), 2);
  // Three days of 2 periods less the 2 of the deleted day.
  EXPECT_EQ(PeriodList()->Count(), 4);
  EXPECT_EQ(teacher->GetListPeriodsUnavailable()->Count(), 0);
  EXPECT_EQ(Asg()->Rows(2), QStringList({"2", "Day 3", "D3", "2"}));
  EXPECT_TRUE(Project->GetDataHasChanged());
}

TEST_F(DayNamesUnit, LegendsAndButtons) {
  MakeCycle(2, 1);
  MainList();
  // Gives the second day the code of the first; the edit alone has to bring up the legend, and the
  // next one has to clear it.
  TIDayNamesUnit::EditApply(2, 2, "D1");
  EXPECT_EQ(Legend(1), "Duplicate names/codes");
  TIDayNamesUnit::EditApply(2, 2, "D2");
  EXPECT_EQ(Legend(1), "");
  TIDayNamesUnit::ButtonsEnabled();
  for (const char* name : {"Add", "Delete", "EditPeriods", "Sort"}) EXPECT_TRUE(ifsbButtonEnabled(name)) << name;
  // Removed straight from the list, which avoids the question DeleteDay asks. One day is enough
  // for Delete but too few for Sort.
  DayList()->DeleteAndFree(DayList()->Item(1));
  TIDayNamesUnit::ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("Sort"));
  EXPECT_TRUE(ifsbButtonEnabled("Delete"));
}

}  // namespace

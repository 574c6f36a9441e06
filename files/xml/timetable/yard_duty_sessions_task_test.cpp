// The yard-duty sessions, loads and session names tasks on the sample school: loads typed into session
// columns, an extra session inserted and loaded on every day, loads removed, session names edited, and
// each change found again in the saved file.
#include "core/list_kinds.h"
#include "core/the_number.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/ti_yard_duty_sessions_and_loads_unit.h"

namespace {

// Drives the sessions grid of one day at a time: ShowDay chooses the day, AfterColumnOf finds the
// first session column to the right of a period, and CursorOn puts the cursor there. Loads are
// then typed or set with the buttons, and the result is looked up in the model by period, area and
// session number. Pointers to periods and areas are fetched again after the document is reopened.
class YardDutyTask : public TSampleTaskTest {
protected:
  void ShowDay(int ADayNo, TTaskTD ATask = TIYardDutySessionsAndLoads) {
    // The day is set before the task is shown, because the grid is built for the current day.
    SetTheNumber(ADayNo, lnDayTD);
    Show(ATask);
  }
  // The cursor on the area row and the first session column after the period with APeriodCode.
  int AfterColumnOf(const QString& APeriodCode) {
    // Period codes stand in row 0, and a period's sessions start one column to its right. The
    // result is -1 when no column has the code.
    for (int col = 2; col < Asg()->ColCount(); ++col)
      if (Asg()->Cells(col, 0) == APeriodCode) return col + 1;
    return -1;
  }
  void CursorOn(int ACol, int ARow) {
    Asg()->SetCol(ACol);
    Asg()->SetRow(ARow);
    // The buttons depend on the cell, so their state is worked out again once both column and row
    // are in place.
    TIYardDutySessionsAndLoadsUnit::ButtonsEnabled();
  }
  static TYardDutyTD* DutyAfter(const TPeriodTD* APeriod, const TYardDutyAreaTD* AArea, int ASessionNo) {
    // The false asks for a session after the period, not one that precedes it.
    return YardDutyObjFromPeriodAreaAndSessionDetails(APeriod, AArea, ASessionNo, false);
  }
};

TEST_F(YardDutyTask, ASessionIsInsertedAndLoadedOnEveryDayThenSavedAndRemoved) {
  ASSERT_GE(DayList()->Count(), 2);
  ASSERT_GT(YardDutyAreaList()->Count(), 0);
  ShowDay(1);
  TDayTD* day1 = DayList()->Item(0);
  TPeriodTD* period = PeriodObjFromDayAndPeriodNo(day1, 1);
  ASSERT_NE(period, nullptr);
  // The code is kept because the column is searched for again after the reopening, when the period
  // pointer is out of date.
  const QString periodCode = period->GetCode();
  TYardDutyAreaTD* area = YardDutyAreaList()->Item(0);
  int col = AfterColumnOf(periodCode);
  ASSERT_GT(col, 2);

  // A load typed into the first session after period 1; a period column takes none.
  CursorOn(col, 1);
  ASSERT_TRUE(Type(col, 1, "2.5"));
  ASSERT_NE(DutyAfter(period, area, 1), nullptr);
  // Loads are held in hundredths: 2.5 is stored as 250, and 3.00 below as 300.
  EXPECT_EQ(DutyAfter(period, area, 1)->GetLoad(), 250);
  EXPECT_TRUE(TIYardDutySessionsAndLoadsUnit::UpdateList);
  // One column to the left is the period itself. The edit there must be ignored, so the load of
  // 250 beside it stays.
  TIYardDutySessionsAndLoadsUnit::EditApply(col - 1, 1, "9");
  EXPECT_EQ(DutyAfter(period, area, 1)->GetLoad(), 250);

  // An extra session after period 1 on every day, loaded for all areas on all days.
  ShowDay(1);
  CursorOn(col, 1);
  // Noted before the insertion, for the expected count and for the new column: with one session
  // before, the new one is at col + 1.
  const int before = period->GetYardDutySessionsAfter();
  TPeriodTD* day2Period = PeriodObjFromDayAndPeriodNo(DayList()->Item(1), 1);
  const int day2Before = day2Period->GetYardDutySessionsAfter();
  Click("InsertSession");
  EXPECT_EQ(period->GetYardDutySessionsAfter(), before + 1);
  EXPECT_EQ(day2Period->GetYardDutySessionsAfter(), day2Before + 1);
  EXPECT_EQ(Asg()->Cells(col + before, 0), " ");
  CursorOn(col + before, 1);
  // The input is the load, and the Yes that follows extends it to all days.
  Responder().AnswerInput("3.00");
  Responder().Answer(mrYes);
  Click("EditAll");
  const int newSession = before + 1;
  for (const TDayTD* day : DayList()->Records()) {
    const TPeriodTD* first = PeriodObjFromDayAndPeriodNo(day, 1);
    for (const TYardDutyAreaTD* each : YardDutyAreaList()->Records()) {
      ASSERT_NE(DutyAfter(first, each, newSession), nullptr) << qPrintable(day->GetCode());
      EXPECT_EQ(DutyAfter(first, each, newSession)->GetLoad(), 300);
    }
  }
  // Leaving the task clears UpdateList, which the first typed load had set.
  TIYardDutySessionsAndLoadsUnit::OnClose();
  EXPECT_FALSE(TIYardDutySessionsAndLoadsUnit::UpdateList);

  ASSERT_TRUE(SaveAndReopen());
  period = PeriodObjFromDayAndPeriodNo(DayList()->Item(0), 1);
  area = YardDutyAreaList()->Item(0);
  ASSERT_NE(DutyAfter(period, area, 1), nullptr);
  EXPECT_EQ(DutyAfter(period, area, 1)->GetLoad(), 250);
  ASSERT_NE(DutyAfter(PeriodObjFromDayAndPeriodNo(DayList()->Item(1), 1), area, newSession), nullptr);
  // After reading, each duty must point to a session that is in the session list.
  for (const TYardDutyTD* duty : *YardDutyList())
    EXPECT_GE(YardDutySessionList()->IndexOf(duty->GetYardDutySession()), 0);

  // The session's duties removed on every day take the session records with them.
  ShowDay(1);
  col = AfterColumnOf(periodCode);
  // Session n stands at col + n - 1, so session 2 is one column right of the first.
  CursorOn(col + newSession - 1, 1);
  Responder().Answer(mrYes);
  Click("DeleteLoadAll");
  for (const TDayTD* day : DayList()->Records())
    EXPECT_EQ(YardDutySessionObjFromPeriodSessionNoPrecedes(PeriodObjFromDayAndPeriodNo(day, 1), newSession, false),
              nullptr);
}

TEST_F(YardDutyTask, FindReplaceRemovesALoadEverywhereAndTheFirstDayIsReplicated) {
  ShowDay(1);
  TPeriodTD* period = PeriodObjFromDayAndPeriodNo(DayList()->Item(0), 1);
  const int col = AfterColumnOf(period->GetCode());
  TYardDutyAreaTD* area = YardDutyAreaList()->Item(0);
  CursorOn(col, 1);
  Responder().AnswerInput("7.25");
  Responder().Answer(mrYes);
  Click("EditAll");
  const auto count725 = [] {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise; 7.25 is looked for as 725.
    for (const TYardDutyTD* duty : *YardDutyList()) n += duty->GetLoad() == 725;
    return n;
  };
  const int everywhere = count725();
  // More matches than there are areas means that more than one day has the load; otherwise
  // removing it from one day could not be told from removing it everywhere.
  ASSERT_GT(everywhere, YardDutyAreaList()->Count());

  // The same value written again changes nothing; -1 removes the loads of the day, then of every day.
  Responder().AnswerInput("7.25");
  Responder().AnswerInput("7.25");
  Click("FindReplace");
  EXPECT_EQ(count725(), everywhere);
  // The first input is the load to find and the second its replacement, where -1 means removal. No
  // keeps to the shown day: with 4 areas on 5 days, 20 loads become 16.
  Responder().AnswerInput("7.25");
  Responder().AnswerInput("-1");
  Responder().Answer(mrNo);
  Click("FindReplace");
  EXPECT_EQ(count725(), everywhere - YardDutyAreaList()->Count());
  EXPECT_EQ(DutyAfter(period, area, 1), nullptr);

  // A load of the first day replicated to every day replaces the other days' loads of that session.
  ShowDay(1);
  CursorOn(col, 1);
  // The removal left the day's session empty, so this puts a load of 400 in one area only.
  ASSERT_TRUE(Type(col, 1, "4"));
  ShowDay(1);
  CursorOn(col, 1);
  ASSERT_TRUE(ifsbButtonEnabled("Replicate"));
  Responder().Answer(mrYes);
  Click("Replicate");
  // Replicating also carries over the empty areas: the 725 loads on the other days disappear, and
  // only the first area has a load afterwards.
  EXPECT_EQ(count725(), 0);
  for (const TDayTD* day : DayList()->Records()) {
    const TPeriodTD* first = PeriodObjFromDayAndPeriodNo(day, 1);
    ASSERT_NE(DutyAfter(first, area, 1), nullptr) << qPrintable(day->GetCode());
    EXPECT_EQ(DutyAfter(first, area, 1)->GetLoad(), 400);
    for (const TYardDutyAreaTD* each : YardDutyAreaList()->Records())
      if (each != area) EXPECT_EQ(DutyAfter(first, each, 1), nullptr);
  }
  // Only the first day can be the source, so the button is off on the second day in the same
  // column.
  ShowDay(2);
  CursorOn(col, 1);
  EXPECT_FALSE(ifsbButtonEnabled("Replicate"));
}

TEST_F(YardDutyTask, InsertingNextToAnEmptySessionIsRefused) {
  ShowDay(1);
  TPeriodTD* period = PeriodObjFromDayAndPeriodNo(DayList()->Item(0), 1);
  const int col = AfterColumnOf(period->GetCode());
  // RemoveDuty changes the list, so the loop runs over a copy of it.
  for (TYardDutyTD* duty : QList<TYardDutyTD*>(YardDutyList()->ItemList()))
    if (duty->GetYardDutySession()->GetPeriod() == period && !duty->GetYardDutySession()->GetPrecedes())
      YardDutyList()->RemoveDuty(duty);
  // The duties were removed in the model directly, so the grid is shown again before the button is
  // tried.
  ShowDay(1);
  CursorOn(col, 1);
  const int before = period->GetYardDutySessionsAfter();
  Responder().Answer(mrOk);
  Click("InsertSession");
  EXPECT_EQ(Responder().LastText().toStdString(),
            "You can insert an extra session once a duty has been assigned to the current session in at least one day.");
  EXPECT_EQ(period->GetYardDutySessionsAfter(), before);
}

TEST_F(YardDutyTask, SessionNamesAreEditedRefusedWhenRepeatedAndSaved) {
  ShowDay(1);
  const int col = AfterColumnOf(PeriodObjFromDayAndPeriodNo(DayList()->Item(0), 1)->GetCode());
  CursorOn(col, 1);
  // A load gives the day a session, so that the names task has at least one row under its
  // headings.
  ASSERT_TRUE(Type(col, 1, "1"));
  ShowDay(1, TIYardDutySessionNames);
  ASSERT_GE(Asg()->RowCount(), 2);
  // Column 0 shows the session's default name, which together with the day leads from the row back
  // to the record.
  TYardDutySessionTD* session = YardDutySessionObjFromDayAndDefaultName(DayList()->Item(0), Asg()->Cells(0, 1));
  ASSERT_NE(session, nullptr);
  // The names change in this test, so the GUID is what identifies the session in the reopened
  // file.
  const QString guid = session->GetGuid();
  // Column 1 holds the session's name and column 2 its short code.
  TIYardDutySessionNamesUnit::EditApply(1, 1, "Morning Recess");
  TIYardDutySessionNamesUnit::EditApply(2, 1, "MR");
  EXPECT_EQ(session->GetSessionName(), "Morning Recess");
  EXPECT_TRUE(TIYardDutySessionNamesUnit::CheckonClose());
  // Another session of the day under the same name holds the task open.
  TIYardDutySessionsAndLoadsUnit::CreateYardDutySession(PeriodObjFromDayAndPeriodNo(DayList()->Item(0), 1),
                                                        YardDutyAreaList()->Item(0), 100, 9, true);
  // This session precedes the period, while the first one follows it, so they are two records of
  // the same day that can clash by name.
  TYardDutySessionTD* other =
      YardDutySessionObjFromPeriodSessionNoPrecedes(PeriodObjFromDayAndPeriodNo(DayList()->Item(0), 1), 9, true);
  ASSERT_NE(other, nullptr);
  other->SetSessionName("Morning Recess");
  Responder().Answer(mrOk);
  EXPECT_FALSE(TIYardDutySessionNamesUnit::CheckonClose());
  EXPECT_EQ(Responder().LastText(), "There are duplicate yard duty session names on the same day. This must be changed.");
  // Removes the duty that was created for the clash before saving, so that the duplicate name does
  // not stay in the document.
  YardDutyList()->RemoveDuty(YardDutyObjFromYardDutySessionAndArea(other, YardDutyAreaList()->Item(0)));

  ASSERT_TRUE(SaveAndReopen());
  const TYardDutySessionTD* reread = nullptr;
  for (const TYardDutySessionTD* each : YardDutySessionList()->Records())
    if (each->GetGuid() == guid) reread = each;
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->GetSessionName(), "Morning Recess");
  EXPECT_EQ(reread->GetSessionCode(), "MR");
}

}  // namespace

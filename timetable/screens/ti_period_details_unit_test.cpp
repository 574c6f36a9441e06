/*
 * Runs the period routines on small cycles with real grid and header objects, while a scripted
 * responder answers their questions. Show picks the view, fills the grid and places the cursor,
 * which the commands then act on; Day reads one day back as "number:code" texts for comparison.
 * The cases cover the period commands, times, button states and the checks on leaving.
 */
#include "timetable/screens/ti_period_details_unit.h"

#include "core/grid_utils.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class PeriodDetailsUnit : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    Project->fTaskTD = TIPeriodDetails;
    HeaderF = &header;
    // The buttons are created under the names that ButtonsEnabled uses, so their states can be
    // read back.
    sbDetails({"Insert &Period", "&Append Period", "&Delete Period", "&Quick Edit", "&Replicate First Day",
               "Replicate &First Day All Periods", "&Import Data"},
              {"Insert", "Append", "Delete", "QuickEdit", "Replicate", "ReplicateAll", "Import"}, {}, {});
  }
  void TearDown() override {
    // The button lists are released while the header is still reachable through HeaderF.
    FreeSbLists();
    HeaderF = nullptr;
    TModelTest::TearDown();
  }
  // With RegT the view must be stored before the header controls are created, as the radio group
  // starts from it; otherwise it is set on the group by hand. The cursor comes last, after the
  // final MainList, so that filling the grid cannot move it.
  void Show(int view, int col = 1, int row = 1) {
    if (RegT) RegT->fTIPeriodDetailItem = view;
    CreateHeaderControls();
    TIPeriodDetailsUnit::FormatDisplay();
    if (!RegT) header.rg1->SetItemIndex(view);
    MainList();
    sgCol(GetAsg(), col);
    sgRow(GetAsg(), row);
  }
  // Keeps the order of the period list, so a wrongly sorted list fails the comparison as well as a
  // wrong number or code.
  static QStringList Day(int dayNo) {
    QStringList texts;
    for (const TPeriodTD* period : PeriodList()->Records())
      if (TBaseName::OrderNoOf(period->fDay) == dayNo)
        texts << QString::number(period->fPeriodNo) + ":" + period->GetCode();
    return texts;
  }

  TGridFormsForTests forms;
  THeaderF header;
};

TEST_F(PeriodDetailsUnit, TheViewComesFromTheSettings) {
  MakeCycle(1, 2);
  Show(1);
  ASSERT_NE(header.rg1, nullptr);
  EXPECT_EQ(header.rg1->title(), "Select period detail item to display and edit");
  EXPECT_EQ(header.rg1->Items().size(), 8);
  EXPECT_EQ(header.rg1->ItemIndex(), 1);
  EXPECT_EQ(GetAsg()->Rows(1), QStringList({DayList()->Item(0)->NameListFormat(), "1", "2"}));
}

TEST_F(PeriodDetailsUnit, InsertBeforeTheCursorPeriodForOneDayOrAll) {
  MakeCycle(2, 3);
  Period(1, 3)->SetCode("C");
  Show(1, 2, 1);
  Responder().Answer(mrNo);
  TIPeriodDetailsUnit::InsertPeriod();
  EXPECT_EQ(Responder().LastText(), "Insert one period in all days?\rYes - All days.\rNo - Selected day only.");
  // The old period 2 keeps code 2 but becomes number 3, and C moves from 3 to 4.
  EXPECT_EQ(Day(1), QStringList({"1:1", "2:2", "3:2", "4:C"}));  // the new period takes number 2
  EXPECT_EQ(Day(2), QStringList({"1:1", "2:2", "3:3"}));
  EXPECT_EQ(GetAsg()->Rows(1).mid(1), QStringList({"1", "2", "2", "C"}));

  Responder().Answer(mrCancel);
  TIPeriodDetailsUnit::InsertPeriod();
  // Four periods on day 1 and three on day 2: Cancel has added none.
  EXPECT_EQ(PeriodList()->Count(), 7);

  Responder().Answer(mrYes);
  TIPeriodDetailsUnit::InsertPeriod();
  EXPECT_EQ(Day(1).size(), 5);
  EXPECT_EQ(Day(2), QStringList({"1:1", "2:2", "3:2", "4:3"}));
  EXPECT_TRUE(Project->GetDataHasChanged());
}

TEST_F(PeriodDetailsUnit, AppendAddsALastPeriod) {
  MakeCycle(2, 2);
  // The cursor is on row 2, so the answer No below means day 2.
  Show(0, 1, 2);
  Responder().Answer(mrNo);
  TIPeriodDetailsUnit::AppendPeriod();
  EXPECT_EQ(Day(1).size(), 2);
  EXPECT_EQ(Day(2), QStringList({"1:1", "2:2", "3:3"}));
  Responder().Answer(mrYes);
  TIPeriodDetailsUnit::AppendPeriod();
  EXPECT_EQ(Day(1), QStringList({"1:1", "2:2", "3:3"}));
  EXPECT_EQ(Day(2).size(), 4);
  // The heading column plus the four periods of the longest day.
  EXPECT_EQ(GetAsg()->ColCount(), 5);
}

TEST_F(PeriodDetailsUnit, DeleteKeepsRollClassesSuppliedAndEveryDayAPeriod) {
  // Each call adds one day, giving days of 3, 2 and 1 periods and a cycle of 6.
  MakeCycle(1, 3);
  MakeCycle(1, 2);
  MakeCycle(1, 1);
  TRollClassTD* rollClass = RollClass("7A");
  ClassGroup(rollClass, 1, 5);
  MakeGroups();
  Show(0, 3, 1);
  // Period 3 exists on one day only: 5 of 6 periods would be left, enough for the roll class.
  Responder().Answer(mrYes);
  TIPeriodDetailsUnit::DeletePeriod();
  EXPECT_EQ(Day(1), QStringList({"1:1", "2:2"}));
  EXPECT_EQ(PeriodList()->Count(), 5);

  // Period 2 on two days would leave 3 of 5.
  sgCol(GetAsg(), 2);
  // The first answer is for the question, the second for the refusal that follows it.
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  TIPeriodDetailsUnit::DeletePeriod();
  EXPECT_EQ(Responder().LastText(), "Roll Class 7A requires 5 periods in the cycle. Delete not allowed.");
  EXPECT_EQ(PeriodList()->Count(), 5);

  // The class group now needs one period, and the roll class's own total is set to -1 so that it
  // is worked out again instead of staying at 5.
  ClassGroupList()->Item(0)->fPeriods = 1;
  rollClass->fPeriods = -1;
  // Period 1 is the only one on day 3. Four periods would remain, enough for the roll class, so it
  // is the day's minimum that refuses.
  sgCol(GetAsg(), 1);
  sgRow(GetAsg(), 3);
  Responder().Answer(mrNo);
  Responder().Answer(mrOk);
  TIPeriodDetailsUnit::DeletePeriod();
  EXPECT_EQ(Responder().LastText(), "This period cannot be deleted from Day 3.  All days must have a minimum of 1 period.");
  EXPECT_EQ(Day(3), QStringList({"1:1"}));
}

TEST_F(PeriodDetailsUnit, ReplicateCopiesTheViewsItemFromTheFirstDay) {
  MakeCycle(1, 3);
  MakeCycle(1, 3);
  MakeCycle(1, 1);
  // All flags start cleared, so a true one on day 2 can only have come from day 1.
  for (TPeriodTD* period : PeriodList()->Records()) period->SetDoubles(false);
  Period(1, 2)->SetDoubles(true);
  Period(1, 3)->SetName("Last");
  Show(4, 1, 1);  // doubles: column 1 holds period 2's flag
  TIPeriodDetailsUnit::ReplicateFirstday(false);
  EXPECT_TRUE(Period(2, 2)->GetDoubles());
  // Period 3 belongs to column 2, which the single-column command does not touch.
  EXPECT_FALSE(Period(2, 3)->GetDoubles());
  EXPECT_EQ(Period(2, 3)->GetName(), "Period 3");  // only the view's item is copied
  EXPECT_EQ(Day(3), QStringList({"1:1"}));          // the short day is left alone

  Show(0, 1, 1);
  TIPeriodDetailsUnit::ReplicateFirstday(true);
  EXPECT_EQ(Period(2, 3)->GetName(), "Last");
  // Column 3 of row 2 is period 3 of day 2, so the grid was redrawn as well.
  EXPECT_EQ(GetAsg()->Cells(3, 2), "Last");
}

TEST_F(PeriodDetailsUnit, TimesAreStoredOrRefused) {
  MakeCycle(1, 2);
  // With one day, row 2 takes the starts and row 3 the finishes.
  Show(7, 1, 2);
  TIPeriodDetailsUnit::EditApply(1, 2, "8:05 pm");
  TIPeriodDetailsUnit::EditApply(2, 3, "9:15");
  EXPECT_EQ(Period(1, 1)->GetStartTime(), "8:05 PM");
  EXPECT_EQ(Period(1, 2)->GetFinishTime(), "9:15 AM");
  // A refused time leaves the stored one as it was, whereas the empty text below clears it.
  Responder().Answer(mrOk);
  TIPeriodDetailsUnit::EditApply(1, 2, "25:00");
  EXPECT_EQ(Responder().LastText(), "25:00 is not a valid time.");
  EXPECT_EQ(Period(1, 1)->GetStartTime(), "8:05 PM");
  TIPeriodDetailsUnit::EditApply(1, 2, "");
  EXPECT_EQ(Period(1, 1)->GetStartTime(), "");
}

TEST_F(PeriodDetailsUnit, LeavingChecksNamesCodesAndRollClassNeeds) {
  MakeCycle(1, 3);
  Period(1, 3)->SetName("Period 1");
  Responder().Answer(mrOk);
  EXPECT_FALSE(TIPeriodDetailsUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(), "There are duplicate period names on the same day. This must be changed.");
  // The name is put right first, because the name check comes before the code check and would hide
  // it.
  Period(1, 3)->SetName("Period 3");
  Period(1, 3)->SetCode("1");
  Responder().Answer(mrOk);
  EXPECT_FALSE(TIPeriodDetailsUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(), "There are duplicate period codes on the same day. This must be changed.");
  Period(1, 3)->SetCode("3");

  // Four periods are needed and the cycle has three. Yes stays in the task to add one, No lets it
  // be left.
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 4);
  MakeGroups();
  Responder().Answer(mrYes);
  EXPECT_FALSE(TIPeriodDetailsUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(),
            "One or more roll classes require more periods in the cycle than has been allowed for. For example, roll "
            "class 7A requires 4 periods. Do you wish to Append periods to meet this requirement?");
  Responder().Answer(mrNo);
  EXPECT_TRUE(TIPeriodDetailsUnit::CheckOnClose());

  // Two periods now fit into three, so the period question drops out and the one double is tested.
  // The totals are reset to -1 to be counted again.
  classGroup->fPeriods = 2;
  classGroup->fDoubles = 1;
  classGroup->GetRollClass()->fPeriods = -1;
  classGroup->GetRollClass()->fDoubles = -1;
  // With no period marked for doubles, even one double is too many.
  for (TPeriodTD* period : PeriodList()->Records()) period->SetDoubles(false);
  Responder().Answer(mrYes);
  EXPECT_FALSE(TIPeriodDetailsUnit::CheckOnClose());
  EXPECT_EQ(Responder().LastText(),
            "One or more roll classes require more doubles in the cycle than has been allowed for. For example, roll "
            "class 7A requires 1 doubles. Do you wish to change periods suitable for doubles to meet this requirement?");
}

TEST_F(PeriodDetailsUnit, ButtonsFollowQuickEditAndTheTimesDayRows) {
  MakeCycle(1, 2);
  Show(7, 1, 1);
  TIPeriodDetailsUnit::ButtonsEnabled();
  EXPECT_TRUE(ifsbButtonEnabled("Insert"));
  EXPECT_FALSE(ifsbButtonEnabled("QuickEdit"));  // a day-name row
  sgRow(GetAsg(), 2);
  TIPeriodDetailsUnit::ButtonsEnabled();
  EXPECT_TRUE(ifsbButtonEnabled("QuickEdit"));
  // A quick-edit column is what switches quick edit on here, without going through its button.
  AsgQuickEditCol = 1;
  TIPeriodDetailsUnit::ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("Insert"));
  EXPECT_FALSE(ifsbButtonEnabled("Import"));
}

}  // namespace

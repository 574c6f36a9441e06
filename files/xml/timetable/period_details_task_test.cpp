// The road of the cycle's tasks on the sample school: the day list is shown and edited with its checks,
// a period is inserted in the middle of every day from the period details, and the saved file reopens
// with the later periods renumbered.
#include <QLabel>
#include <QRadioButton>

#include "core/grid_utils.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/radio_group.h"
#include "testing/scripted_responder.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "ui/frame/task_routines.h"
#include "timetable/screens/ti_allocation_constraints_unit.h"
#include "timetable/screens/ti_day_names_unit.h"
#include "timetable/screens/ti_parameters_general_unit.h"
#include "timetable/screens/ti_period_details_unit.h"
#include "ui/dialogs/time_picker.h"

namespace {

class CycleTasks : public TSampleTaskTest {
protected:
  void TearDown() override {
    FreeStartEndTimePickerF();
    TSampleTaskTest::TearDown();
  }
  // A value typed into a cell, as the grid checks it: with the cell current.
  bool Type(int col, int row, const QString& text) {
    sgCol(Asg(), col);
    sgRow(Asg(), row);
    QString value = text;
    return CellValidateProcess(col, row, value);
  }
  // "number:code" of each period of the day, in list order.
  static QStringList DayPeriods(int dayNo) {
    QStringList texts;
    for (const TPeriodTD* period : PeriodTDList->Records())
      if (TBaseName::OrderNoOf(period->GetDay()) == dayNo)
        texts << QString::number(period->GetPeriodNo()) + ":" + period->GetCode();
    return texts;
  }
};

TEST_F(CycleTasks, AMiddlePeriodIsInsertedInEveryDayAndTheFileKeepsTheNewNumbers) {
  Show(TIDayNames);
  ASSERT_EQ(Asg()->RowCount(), 6);
  EXPECT_EQ(Asg()->Rows(0), QStringList({"No ", "Day Name", "Code", "Periods/Day"}));
  EXPECT_EQ(Asg()->Cells(3, 1), "6");
  EXPECT_TRUE(GetAsgEditMode());
  EXPECT_FALSE(Type(2, 2, Asg()->Cells(2, 1)));  // a code another day has
  EXPECT_EQ(Asg()->InvalidEntryText(), "The value already exists in this column.");
  EXPECT_FALSE(Type(3, 1, "37"));
  EXPECT_EQ(Asg()->InvalidEntryText(), "Enter a number between 1 - 36");
  EXPECT_FALSE(Project->GetDataHasChanged());

  RegT->fTIPeriodDetailItem = 1;  // codes
  Show(TIPeriodDetails);
  ASSERT_NE(HeaderF->rg1, nullptr);
  EXPECT_EQ(HeaderF->rg1->ItemIndex(), 1);
  ASSERT_EQ(Asg()->RowCount(), 6);
  EXPECT_EQ(Asg()->Cells(0, 0), "Day / Period");
  EXPECT_EQ(Asg()->Rows(1).mid(1), QStringList({"P1", "P2", "P3", "P4", "P5", "P6"}));
  EXPECT_FALSE(Type(1, 1, "ABC"));  // codes are at most two characters

  sgCol(Asg(), 3);
  sgRow(Asg(), 2);
  Responder().Answer(mrYes);
  sbButtonClick(sbList().Find("Insert")->Tag());
  EXPECT_EQ(Responder().LastText(), "Insert one period in all days?\rYes - All days.\rNo - Selected day only.");
  for (int day = 1; day <= 5; ++day)
    EXPECT_EQ(DayPeriods(day), QStringList({"1:P1", "2:P2", "3:3", "4:P3", "5:P4", "6:P5", "7:P6"})) << day;
  EXPECT_EQ(Asg()->ColCount(), 8);
  EXPECT_EQ(Asg()->Rows(2).mid(1), QStringList({"P1", "P2", "3", "P3", "P4", "P5", "P6"}));
  EXPECT_TRUE(Project->GetDataHasChanged());

  // The new period's default name repeats the old third period's; leaving is refused until it is renamed.
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnClose());
  EXPECT_EQ(Responder().LastText(), "There are duplicate period names on the same day. This must be changed.");
  EXPECT_TRUE(Type(3, 1, "RC"));
  EXPECT_EQ(DayPeriods(1)[2], "3:RC");
  for (int day = 1; day <= 5; ++day) PeriodObjFromDayNoAndPeriodNo(day, 3)->SetName("Recess");

  ASSERT_TRUE(TSaveTDControl::SaveData(fFile));
  ASSERT_TRUE(Open());
  EXPECT_EQ(PeriodTDList->Count(), 35);
  EXPECT_EQ(DayPeriods(1), QStringList({"1:P1", "2:P2", "3:RC", "4:P3", "5:P4", "6:P5", "7:P6"}));
  EXPECT_EQ(DayPeriods(5), QStringList({"1:P1", "2:P2", "3:3", "4:P3", "5:P4", "6:P5", "7:P6"}));
  EXPECT_EQ(DayTDList->Item(0)->GetPeriods(), 7);
}

// The view group on the strip is the header tables' one; its options rebuild the display, and in the
// start-finish view a click on a start or finish cell takes a time from the picker.
TEST_F(CycleTasks, TheViewGroupRebuildsTheDisplayAndTimeCellsTakeTheirTimeFromThePicker) {
  Show(TIPeriodDetails);
  const QList<TRadioGroup*> groups = HeaderF->findChildren<TRadioGroup*>();
  ASSERT_EQ(groups.size(), 1);
  ASSERT_EQ(groups[0], HeaderF->rg1);
  const QList<QRadioButton*> options = HeaderF->rg1->findChildren<QRadioButton*>();
  ASSERT_EQ(options.size(), 8);
  EXPECT_EQ(options[7]->text(), "Start-finish times");

  options[7]->click();
  EXPECT_EQ(RegT->fTIPeriodDetailItem, 7);
  ASSERT_EQ(Asg()->RowCount(), 16);  // three rows a day
  EXPECT_EQ(Asg()->Cells(0, 5), "Start");
  ASSERT_NE(HeaderF->lblColour1, nullptr);
  EXPECT_EQ(HeaderF->lblColour1->text(), " Start-finish times apply to selected exports only. ");
  EXPECT_TRUE(GetAsgEditMode());

  const auto pick = [](int box) {
    Responder().AnswerWith([box](const TModalRequest& request) {
      auto* picker = static_cast<TStartEndTimePickerF*>(request.form);
      EXPECT_EQ(request.caption, "Time Picker");
      picker->TimeClick(box);
      return TModalReply{picker->result(), false, {}};
    });
  };
  Asg()->OnClickCell(2, 4);  // day 2's name row opens nothing
  Asg()->OnClickCell(0, 5);  // nor does the fixed column
  EXPECT_TRUE(Responder().Requests().isEmpty());
  pick(15);
  Asg()->OnClickCell(2, 5);
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(PeriodObjFromDayNoAndPeriodNo(2, 2)->GetStartTime(), "9:15 AM");  // in the typed times' format
  EXPECT_EQ(Asg()->Cells(2, 5).trimmed(), "9:15 AM");
  const QString start = PeriodObjFromDayNoAndPeriodNo(2, 3)->GetStartTime();
  pick(0);
  Asg()->OnClickCell(3, 6);
  EXPECT_EQ(PeriodObjFromDayNoAndPeriodNo(2, 3)->GetFinishTime(), "8:00 AM");
  EXPECT_EQ(PeriodObjFromDayNoAndPeriodNo(2, 3)->GetStartTime(), start);
  EXPECT_TRUE(Project->GetDataHasChanged());

  // Back to names: one row a day, and a name repeated on a day keeps its legend after the rebuild.
  PeriodObjFromDayNoAndPeriodNo(3, 2)->SetName(PeriodObjFromDayNoAndPeriodNo(3, 1)->GetName());
  options[0]->click();
  EXPECT_EQ(RegT->fTIPeriodDetailItem, 0);
  EXPECT_EQ(Asg()->RowCount(), 6);
  ASSERT_NE(HeaderF->lblColour1, nullptr);
  EXPECT_EQ(HeaderF->lblColour1->text(), " Duplicate names/codes on same day ");
  Asg()->OnClickCell(2, 2);  // no picker outside the times view
  EXPECT_EQ(Responder().Requests().size(), 2);
}

TEST_F(CycleTasks, TheCycleUnitsServeEveryCallTheirDisplaysMake) {
  const QStringList pending = PendingTaskRoutines();
  for (const char* unit :
       {"TIParametersGeneralUnit.", "TIDayNamesUnit.", "TIPeriodDetailsUnit.", "TIAllocationConstraintsUnit."})
    for (const QString& slot : pending) EXPECT_FALSE(slot.startsWith(unit)) << slot.toStdString();
  for (const char* slot : {"DeleteDay", "EditPeriodsPerDayAllDays", "InsertPeriod", "AppendPeriod"})
    EXPECT_FALSE(pending.contains(slot)) << slot;
}

}  // namespace

#include "ui/dialogs/period_picker.h"

#include <QLabel>

#include "core/global_values.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"

namespace {

class PeriodPicker : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    CreateTheNumberObject();
  }
  void TearDown() override {
    FreeSelectPeriodsF();
    TModelTest::TearDown();
  }
  // Runs the picker; the answer works the open form and closes it with the result.
  static bool Pick(QStringList& sl, TPeriodType type, std::function<void(TSelectPeriodsF&)> use, int result = mrOk) {
    Responder().AnswerWith([use, result](const TModalRequest& request) {
      use(*static_cast<TSelectPeriodsF*>(request.form));
      return TModalReply{result, false, {}};
    });
    return SelectPeriods(sl, type);
  }
  static TColor Brush(int col, int row) { return SelectPeriodsF->asg->CellAppearance(col, row).Brush; }
};

// A cycle of 36 days of 20 periods has 720 periods; choices beyond the 255th are kept like the others.
TEST_F(PeriodPicker, ATeachersUnavailablePeriodsBeyondThe255thArePreselectedAndReturned) {
  MakeCycle(36, 20);
  ASSERT_EQ(PeriodList()->Count(), 720);
  TTeacherTD* teacher = Teacher("T1");
  teacher->ListPeriodsUnavailableAdd(Period(35, 20), "Course", false);  // order number 700
  teacher->ListPeriodsUnavailableAdd(Period(1, 3), "Course", false);
  SetTheNumber(1, lnTeacherTD);

  QStringList sl{"left over"};
  const bool ok = Pick(sl, ptTeacherUnavailableTD, [](TSelectPeriodsF& form) {
    EXPECT_EQ(form.windowTitle(), "Select Periods");
    EXPECT_EQ(form.lblNote->text(),
              "Click yellow cell to remove existing Not at School/Unavailable. Click a white cell to add Unavailable");
    EXPECT_TRUE(form.lblNote->styleSheet().contains("rgb(156, 0, 0)"));
    EXPECT_EQ(form.asg->RowCount(), 36);
    EXPECT_EQ(form.asg->ColCount(), 21);
    EXPECT_EQ(PeriodOrderNoAt(20, 34), 700);
    EXPECT_EQ(Brush(20, 34), clYellow);
    EXPECT_EQ(Brush(3, 0), clYellow);
    EXPECT_EQ(Brush(4, 0), clWindow);
    EXPECT_EQ(Brush(0, 0), clBtnFace);
    GlobalBoolean = true;  // a display painting for print keeps the base colours
    EXPECT_EQ(Brush(20, 34), clWindow);
    GlobalBoolean = false;
    form.asgClickCell(1, 35);  // order number 701 joins them
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(sl, QStringList({Period(1, 3)->DayAndPeriodNameListFormat(), Period(35, 20)->DayAndPeriodNameListFormat(),
                             Period(36, 1)->DayAndPeriodNameListFormat()}));
}

TEST_F(PeriodPicker, SelectAllTogglesEmptyCellsStayOutAndCancelEmptiesTheList) {
  MakeCycle(1, 4);
  MakeCycle(1, 2);  // day 2 has two periods: its cells 3 and 4 are empty
  QStringList sl;
  EXPECT_TRUE(Pick(sl, ptPeriodsTD, [](TSelectPeriodsF& form) {
    EXPECT_EQ(form.lblNote->text(), "Click cell to select / not select");
    EXPECT_TRUE(form.asg->Cells(3, 1).isEmpty());
    form.asgClickCell(3, 1);
    EXPECT_TRUE(SelectedItems.empty());
    form.sbSelectAllClick();
    EXPECT_EQ(SelectedItems.size(), 6u);
    form.sbSelectAllClick();
    EXPECT_TRUE(SelectedItems.empty());
    form.asgClickCell(2, 1);
    form.asgClickCell(4, 0);
    form.asgClickCell(4, 0);  // a second click takes it out again
  }));
  EXPECT_EQ(sl, QStringList({Period(2, 2)->DayAndPeriodNameListFormat()}));

  sl = QStringList{"kept?"};
  EXPECT_FALSE(Pick(sl, ptPeriodsTD, [](TSelectPeriodsF& form) { form.sbSelectAllClick(); }, mrCancel));
  EXPECT_TRUE(sl.isEmpty());
}

}  // namespace

/*
 * Checks the padded texts of the time board, then follows a click from the modal dialog through
 * the global text into a period of a small model. The scripted responder plays the user, and the
 * apply function is called directly with columns and rows, so no grid is needed.
 */
#include "ui/dialogs/time_picker.h"

#include <QLabel>

#include "core/global_values.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"

namespace {

TEST(TimePicker, TheBoardHoldsTheQuarterHoursAsTheyHaveAlwaysBeenWritten) {
  const QStringList texts = TimePickerTexts();
  ASSERT_EQ(texts.size(), 56);
  // An index is column times 14 plus row: 15 is column 1, row 1, so 9:15 AM, and 55 is column 3,
  // row 13, so 9:45 PM.
  const std::pair<int, const char*> boxes[] = {{0, "    8:00 AM"},   {4, "   12:00 PM"}, {13, "    9:00 PM"},
                                               {15, "    9:15 AM"},  {18, "   12:15 PM"}, {16, "   10:15 AM"},
                                               {30, "  10:30 AM"},   {28, "   8:30 AM"}, {45, "    11:45 AM"},
                                               {55, "     9:45 PM"}};
  for (const auto& [index, text] : boxes) EXPECT_EQ(texts[index], text) << index;
}

class TimePickerOnPeriods : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    // Two days of three periods, so column 4 below finds no period.
    MakeCycle(2, 3);
  }
  void TearDown() override {
    // The picker is a global, so it is freed here to keep it from reaching the next test.
    FreeStartEndTimePickerF();
    TModelTest::TearDown();
  }
};

// Rows come in threes per day: row 5 is the start row of day 2, row 6 its finish row.
TEST_F(TimePickerOnPeriods, AClickedTimeBecomesTheStartOrFinishOfThePeriodOfTheRow) {
  RegT->fTIPeriodDetailItem = 7;
  CreateStartEndTimePickerF(nullptr);
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TStartEndTimePickerF*>(request.form);
    EXPECT_EQ(form->windowTitle(), "Time Picker");
    EXPECT_FALSE(form->applyChanged);
    // Ends the modal run as a mouse click would: it stores the text, sets applyChanged and closes
    // with mrOk.
    form->TimeClick(15);
    return TModalReply{form->result(), false, {}};
  });
  StartEndTimePickerF->FormShow();
  ModalService::ExecForm(*StartEndTimePickerF);
  EXPECT_TRUE(StartEndTimePickerF->applyChanged);
  EXPECT_EQ(GlobalSelectDateAndTime, "    9:15 AM");

  EXPECT_TRUE(StartEndTimePickerApply(1, 5, GlobalSelectDateAndTime));
  EXPECT_EQ(Period(2, 1)->GetStartTime(), "9:15 AM");  // kept as a typed time is
  EXPECT_TRUE(Period(1, 1)->GetStartTime().isEmpty());
  EXPECT_TRUE(Project->GetDataHasChanged());
  EXPECT_TRUE(StartEndTimePickerApply(3, 6, "    2:00 PM"));
  EXPECT_EQ(Period(2, 3)->GetFinishTime(), "2:00 PM");

  EXPECT_FALSE(StartEndTimePickerApply(1, 4, "    8:00 AM"));  // not a time row
  EXPECT_FALSE(StartEndTimePickerApply(4, 5, "    8:00 AM"));  // no fourth period
  // Any value but 7 takes the period details out of the start-finish view.
  RegT->fTIPeriodDetailItem = 0;
  EXPECT_TRUE(StartEndTimePickerApply(2, 5, "    8:00 AM"));
  EXPECT_TRUE(Period(2, 2)->GetStartTime().isEmpty());  // only the start-finish view takes times
}

}  // namespace

// The daily tasks' header controls on the strip: each shows its setting and a change stores it.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "daily/lists/daily_lists_fixture_test.h"
#include "platform/radio_group.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_change.h"

namespace {

// Drives the header strip itself: Show builds it for a task, then the test compares the controls
// with the settings and works them.
class DailyHeaderControls : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    InstallHeaderControls();
  }
  void TearDown() override {
    // The handlers are cleared before the base fixture is torn down, the reverse of the order in
    // SetUp.
    HeaderHandlers = THeaderHandlers();
    TDailyListsTest::TearDown();
  }
  // The task is set first because the controls are created for the current task. Fetch control
  // pointers again after each call.
  static void Show(TTaskDO ATask) {
    Project->fTaskDO = ATask;
    InitialiseFormatDisplay();
    CreateHeaderControls();
  }
  static QCheckBox* Box(int ABox) { return *GetHeader()->ChkSlot(ABox); }
  static QRadioButton* Item(TRadioGroup* AGroup, int AIndex) {
    return AGroup->findChildren<QRadioButton*>().value(AIndex);
  }
};

// Each task follows much the same path: store a setting, show the task, check the control, change
// it and read the setting back.
TEST_F(DailyHeaderControls, SortTextsDateCaptionsAndSwitchesFollowTheirSettings) {
  int clicks = 0;
  BindTaskRoutine<void()>("DPAllocateTeacherReplacementsUnit.sgClickTop", [&] { ++clicks; });
  RegD()->fDPReplacementsSortTeacherTop = "9. Sort by Anything";
  Show(DPAllocateTeacherReplacements);
  QComboBox* sort = GetHeader()->cb1;
  ASSERT_TRUE(sort);
  EXPECT_EQ(sort->currentIndex(), 0);  // a stored text not among the items
  RegD()->fDPReplacementsSortTeacherTop = "3. Sort by Class";
  Show(DPAllocateTeacherReplacements);
  // The item texts are numbered from 1 and the indexes from 0, so "3." is index 2 and index 4
  // stores the text that begins with "5.".
  EXPECT_EQ(GetHeader()->cb1->currentIndex(), 2);
  GetHeader()->cb1->setCurrentIndex(4);
  Cb1OnClick();
  EXPECT_EQ(RegD()->fDPReplacementsSortTeacherTop, "5. Sort by Absent Teacher");
  EXPECT_EQ(clicks, 1);

  RegD()->fDisplayIndexReminderNotes = 1;
  Show(DIReminderNotes);
  TRadioGroup* reminders = GetHeader()->rg1;
  ASSERT_TRUE(reminders);
  EXPECT_EQ(reminders->title(), "Selected date: " + FormattedDateFromDate(Date(1)));
  EXPECT_EQ(reminders->ItemIndex(), 1);
  Item(reminders, 2)->click();
  EXPECT_EQ(RegD()->fDisplayIndexReminderNotes, 2);
  ASSERT_TRUE(Box(1));
  EXPECT_EQ(Box(1)->text(), "Combine multiple notes");

  RegD()->fDRUnscheduledShowPeriods = false;
  Show(DRUnscheduledTeachers);
  TRadioGroup* show = GetHeader()->rg2;
  ASSERT_TRUE(show);
  // Index 0 stands for true and index 1 for false.
  EXPECT_EQ(show->ItemIndex(), 1);
  Item(show, 0)->click();
  EXPECT_TRUE(RegD()->fDRUnscheduledShowPeriods);

  // Created unchecked whatever is stored; a click stores it.
  RegD()->fDisplayMasterTimetableWithoutChanges = true;
  Show(DRMasterTimetables);
  ASSERT_TRUE(Box(1));
  EXPECT_FALSE(Box(1)->isChecked());
  // The first click checks the box and stores true, the value already there; only the second,
  // which stores false, shows that a click is stored.
  Box(1)->click();
  Box(1)->click();
  EXPECT_FALSE(RegD()->fDisplayMasterTimetableWithoutChanges);

  RegD()->fDITimetableDaysShow = false;
  Show(DITimetableDays);
  ASSERT_TRUE(Box(1));
  Box(1)->click();
  EXPECT_TRUE(RegD()->fDITimetableDaysShow);

  Show(DRTeacherTimetables);  // today's boxes need an active date, which the fixture has
  ASSERT_TRUE(Box(1) && Box(3) && Box(4));
  EXPECT_EQ(Box(4)->toolTip(), "Show composite classes and clashes");
}

}  // namespace

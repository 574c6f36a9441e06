// The display settings dialog as the pop-up menu opens it: duplicate names forcing codes, the current
// task's string against the all-tasks string, Reset ALL, and the settings surviving a restart.
#include "timetable/lists/display_settings_tdf.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>

#include "core/reg_core.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/display_routing_td.h"
#include "timetable/lists/display_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/task_branches_td.h"

namespace {

// Gives each test the model, the installed display and a fresh dialog with the teacher names task
// current. The tests work the dialog through Open, which goes by the display's own entry instead
// of calling FormShow and FormClose directly.
class DisplaySettings : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();  // the settings objects of the model included
    RegCore = new TRegCore;
    // Comes before the dialog is made, because CreateDisplaySettingsTDF binds its routine without
    // declaring it.
    InstallTimetableDisplay();
    CreateDisplaySettingsTDF(nullptr);
    Project->fTaskTD = TITeacherNames;
  }
  void TearDown() override {
    FreeDisplaySettingsTDF();
    UnbindTaskRoutines();
    delete RegCore;
    RegCore = nullptr;
    TModelTest::TearDown();
  }
  // Opens the dialog from the menu; the controls are worked by `work`, which answers OK or Cancel.
  void Open(std::function<int(TDisplaySettingsTDF&)> work) {
    // The answer runs while the dialog is open, after FormShow and before FormClose, so the
    // controls already hold the loaded settings and the returned value is the modal result.
    Responder().AnswerWith([work](const TModalRequest& request) {
      return TModalReply{work(*static_cast<TDisplaySettingsTDF*>(request.form)), false, {}};
    });
    DisplaySettingsTD();
    // A leftover answer would mean that the dialog, or a message the test expected, did not
    // appear.
    EXPECT_EQ(Responder().PendingAnswers(), 0);
  }
  // click() sends the clicked signal and so runs the handlers; setChecked would not.
  static void Click(QButtonGroup* group, int item) { group->button(item)->click(); }
};

TEST_F(DisplaySettings, NameTurnsToBothWhereNamesRepeatWithTheMessageOnlyForTheCurrentTask) {
  for (const char* code : {"T1", "T2"})  // two teachers of one name
    TeacherList()->AddTeacher(new TTeacherTD("Smith", "Ann", false, false, TeacherList()->Count() + 1, 0, 0, 0, 0, "",
                                             "", "", "", "", "", code, ""));
  Room("R1");
  RoomList()->Add(new TRoomTD("R1", 2, 0, 1, "", "", "R2"));  // a second room named "R1"
  const struct {
    TTaskTD task;
    bool allTasks;
    // Pointer to the dialog's member, as the case table is built before a dialog is at hand.
    QButtonGroup* TDisplaySettingsTDF::*group;
    int expected;
    QString message;
  } cases[] = {
      {TITeacherNames, false, &TDisplaySettingsTDF::rgTeachersNameFormat, 2,
       "There are duplicate teacher names in the list of items. The format will be changed to show Name/Code."},
      {TITeacherNames, true, &TDisplaySettingsTDF::rgTeachersNameFormat, 2, ""},
      {TIRoomNames, false, &TDisplaySettingsTDF::rgRoomsNameFormat, 2,
       "There are duplicate room names in the list of items. The format will be changed to show Name/Code."},
      {TRMasterTimetables, false, &TDisplaySettingsTDF::rgRoomsNameFormat, 1, ""},
  };
  for (const auto& c : cases) {
    Project->fTaskTD = c.task;
    Responder().Reset();
    int shown = -1;
    Open([&](TDisplaySettingsTDF& form) {
      // Set without a click, so chkAllTasksClick does not correct the row first and the click
      // below is what is tested.
      form.chkAllTasks->setChecked(c.allTasks);
      // Queued before the click, because the message box opens inside it and needs its answer at
      // once.
      if (!c.message.isEmpty()) Responder().Answer(mrOk);
      Click(form.*c.group, 1);
      shown = TDisplaySettingsTDF::ItemIndex(form.*c.group);
      return mrCancel;
    });
    EXPECT_EQ(shown, c.expected) << int(c.task);
    // One request is the dialog itself; the second is the message. The last case stays on 1
    // because rooms are not corrected in a reports task.
    EXPECT_EQ(Responder().Requests().size(), c.message.isEmpty() ? 1 : 2) << int(c.task);
    if (!c.message.isEmpty()) EXPECT_EQ(Responder().LastText(), c.message);
  }
}

// Covers both ways a task's string is stored: no entry when it equals the string for all tasks, an
// entry of its own when it differs.
TEST_F(DisplaySettings, ATaskStringEqualToTheAllTasksStringDropsTheTasksEntry) {
  RegT->_DictionaryNameFormat.insert(TITeacherNames, "1111111111");
  Open([](TDisplaySettingsTDF& form) {
    EXPECT_EQ(form.GetSettingsStringValue(), "1111111111");
    for (QButtonGroup* group : {form.rgFacultiesNameFormat, form.rgTeachersNameFormat, form.rgRoomsNameFormat,
                                form.rgClassesNameFormat, form.rgMeetingNameFormat, form.rgUnscheduledDutiesNameFormat,
                                form.rgYardDutyAreasNameFormat, form.rgDayNameFormat, form.rgPeriodNameFormat,
                                form.rgYardDutySessionNameFormat})
      Click(group, 0);
    return mrOk;
  });
  EXPECT_FALSE(RegT->_DictionaryNameFormat.contains(TITeacherNames));
  // With its entry gone, the task follows the new all-tasks string.
  RegT->SetNameFormatAllTasks("2222222222");
  EXPECT_EQ(RegT->NameFormatOfTask(TITeacherNames), "2222222222");
  // A different string is kept for the task alone.
  Open([](TDisplaySettingsTDF& form) {
    Click(form.rgDayNameFormat, 1);
    return mrOk;
  });
  // Days are position 8 of the string, so one click on Name changes only the eighth digit:
  // 2222222122. The room names task still has the all-tasks string.
  EXPECT_EQ(RegT->NameFormatOfTask(TITeacherNames), "2222222122");
  EXPECT_EQ(RegT->NameFormatOfTask(TIRoomNames), "2222222222");
}

TEST_F(DisplaySettings, ResetAllToCodeGivesTenCodesAndIsClearedOnTheNextOpening) {
  // Mixed digits, so that ten zeros can only come from the reset.
  RegT->_DictionaryNameFormat.insert(TITeacherNames, "1212121212");
  Open([](TDisplaySettingsTDF& form) {
    Click(form.rgResetAll, 0);
    EXPECT_EQ(form.GetSettingsStringValue(), "0000000000");
    form.chkAllTasks->setChecked(true);
    return mrOk;
  });
  // Storing for all tasks also removes the entry the teacher names task had.
  EXPECT_TRUE(RegT->_DictionaryNameFormat.isEmpty());
  EXPECT_EQ(RegT->NameFormatOfTask(TITeacherNames), "0000000000");
  Open([](TDisplaySettingsTDF& form) {
    EXPECT_EQ(TDisplaySettingsTDF::ItemIndex(form.rgResetAll), -1);
    return mrCancel;
  });
}

TEST_F(DisplaySettings, OKStoresTheSettingsForTheNextStartAndCancelChangesNothing) {
  Open([](TDisplaySettingsTDF& form) {
    Click(form.rgTeachersNameFormat, 1);
    form.ChkCompress->setChecked(true);
    form.chkGender->setChecked(true);
    form.chkNameCodeFixedCol->setChecked(true);
    Click(form.rgClassOrSubject, 1);
    form.chkSpareField1->setChecked(true);  // hidden: no spare-field titles
    EXPECT_TRUE(form.chkSpareField1->isHidden());
    return mrOk;
  });
  Open([](TDisplaySettingsTDF& form) {
    // Changed and then cancelled: neither this tick nor the teachers' Both may turn up in the
    // values checked below.
    form.chkOneRow->setChecked(true);
    Click(form.rgTeachersNameFormat, 2);
    return mrCancel;
  });
  // New settings objects stand in for a restart, so the checks see what was written out and not
  // what was left in memory.
  delete RegT;
  RegT = new TRegT;
  delete RegCore;
  RegCore = new TRegCore;
  RegCore->ReadRegistry();
  // Teachers are position 2, hence the single 1 in second place; the room names task keeps ten
  // zeros because the string was stored for the current task alone.
  EXPECT_EQ(RegT->NameFormatOfTask(TITeacherNames), "0100000000");
  EXPECT_EQ(RegT->NameFormatOfTask(TIRoomNames), "0000000000");
  EXPECT_TRUE(RegT->fCompressTT);
  EXPECT_TRUE(RegT->fShowStudentGender);
  EXPECT_EQ(RegT->fClassOrSubject, 1);
  EXPECT_FALSE(RegT->fOneRowTT);
  // The box was ticked while hidden, and FormClose skips a spare field that has no title.
  EXPECT_FALSE(RegT->fShowStudentSpareField1);
  EXPECT_TRUE(RegCore->fNameCodeFixedCol2);
  // With a title the box shows under it and its setting is stored.
  MiscTD->fStudentSpareField1 = "Sport";
  Open([](TDisplaySettingsTDF& form) {
    EXPECT_EQ(form.chkSpareField1->text(), "Sport");
    EXPECT_FALSE(form.chkSpareField1->isHidden());
    EXPECT_TRUE(form.chkSpareField2->isHidden());
    form.chkSpareField1->setChecked(true);
    return mrOk;
  });
  EXPECT_TRUE(RegT->fShowStudentSpareField1);
}

}  // namespace

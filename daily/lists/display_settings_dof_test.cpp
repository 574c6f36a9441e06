// The daily display settings as the display's command opens them: repeated names forcing codes, the
// current task's string against the all-tasks string, and the settings kept over a restart.
#include "daily/lists/display_settings_dof.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>

#include "core/reg_core.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/display_routing_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reason_do.h"
#include "testing/scripted_responder.h"
#include "timetable/model/student_td.h"
#include "timetable/lists/display_settings_tdf.h"
#include "ui/frame/task_tree_do.h"

namespace {

// Opens the dialog through its command, so FormShow and FormClose run around the scripted work as
// they do in use.
class DailyDisplaySettings : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    // Without a RegCore the dialog skips the fixed-column setting, and the last test could not
    // check it.
    RegCore = new TRegCore;
    CreateDisplaySettingsDOF(nullptr);
    Task(DITeacherAbsenceReasons);
  }
  void TearDown() override {
    // The dialog and its binding go before the base fixture is torn down, as the dialog's rules
    // read the daily lists.
    FreeDisplaySettingsDOF();
    delete RegCore;
    RegCore = nullptr;
    TDailyListsTest::TearDown();
  }
  // Opens the dialog; `work` works the controls and answers OK or Cancel.
  void Open(std::function<int(TDisplaySettingsDOF&)> work) {
    // The work runs while the dialog counts as open, after FormShow and before FormClose, and its
    // return value becomes the dialog's result.
    Responder().AnswerWith([work](const TModalRequest& request) {
      return TModalReply{work(*static_cast<TDisplaySettingsDOF*>(request.form)), false, {}};
    });
    DisplaySettingsDO();
    // An answer left over means that an expected message box did not appear.
    EXPECT_EQ(Responder().PendingAnswers(), 0);
  }
  // Clicks the button as a user would; merely checking it would not start the group's rule.
  static void Click(QButtonGroup* group, int item) { group->button(item)->click(); }
  static int Index(QButtonGroup* group) { return TDisplaySettingsTDF::ItemIndex(group); }
  // A daily teacher and an emergency teacher, both Ann Smith.
  static void SameNamedTeachers() {
    // The names match but the codes differ, SM and ES, and each list holds the name once. Only a
    // search over both lists finds the repeat.
    TeacherList()->AddTeacher(new TTeacherDO("Smith", "Ann", "", "SM", "", "", "", "", "", "", 0, 0, -1, 0, 0, 0,
                                             TeacherList()->Count() + 1, false, false));
    EmergencyTeacherDOList->AddEmergencyTeacher(new TEmergencyTeacherDO(
        "Smith", "Ann", "", "ES", "", "", "", "", "", "", "", "", "", "", "", 100, 1));
  }
};

TEST_F(DailyDisplaySettings, RepeatedNamesTurnNameIntoBothWithTheirMessage) {
  SameNamedTeachers();
  // Two reasons named Sick, with different codes, give the absence rule something to act on.
  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Sick", "S1", "", true, 1));
  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Sick", "S2", "", false, 2));
  const QString teachers = "There are duplicate teacher or emergency teacher names. The format will be changed to "
                           "show Name/Code.\n\nDuplicate Teacher(s):\n" +
                           DuplicateTeacherNamesDO().join('\n') + ".";  // an information box ends in a stop
  const QString reasons =
      "Absence codes must be shown in the Information and Process stages because duplicate names exist.  See " +
      BranchLabelFromTaskDO(DITeacherAbsenceReasons) + ".";
  // In each case Name (1) is clicked: 2 means that the rule made it Both, and 1 that the choice
  // stood. With all tasks ticked the teacher group is still changed, but without a message.
  const struct {
    TTaskDO task;
    bool allTasks;
    QButtonGroup* TDisplaySettingsDOF::*group;
    int expected;
    QString message;
  } cases[] = {
      {DITeacherAbsenceReasons, false, &TDisplaySettingsDOF::rgTeachersNameFormat, 2, teachers},
      {DITeacherAbsenceReasons, true, &TDisplaySettingsDOF::rgTeachersNameFormat, 2, ""},
      {DPTeachersAbsent, false, &TDisplaySettingsDOF::rgAbsenceReasonsNameFormat, 2, reasons},
      {DRAbsentTeachers, false, &TDisplaySettingsDOF::rgAbsenceReasonsNameFormat, 1, ""},  // a report may
  };
  for (const auto& c : cases) {
    Task(c.task);
    Responder().Reset();
    int shown = -1;
    Open([&](TDisplaySettingsDOF& form) {
      // Set from code and not clicked, so chkAllTasksClick does not run and add a message of its
      // own.
      form.chkAllTasks->setChecked(c.allTasks);
      // Queued only now, because the answer before it was the one that runs this dialog.
      if (!c.message.isEmpty()) Responder().Answer(mrOk);
      Click(form.*c.group, 1);
      shown = Index(form.*c.group);
      return mrCancel;
    });
    EXPECT_EQ(shown, c.expected) << int(c.task);
    // The dialog itself is one request, and a message box makes two.
    EXPECT_EQ(Responder().Requests().size(), c.message.isEmpty() ? 1 : 2) << int(c.task);
    if (!c.message.isEmpty()) EXPECT_EQ(Responder().LastText().toStdString(), c.message.toStdString());
  }
  EXPECT_EQ(DuplicateTeacherNamesDO().size(), 1);

  // A stored "name" opens as "both", silently, and OK stores it so.
  Task(DITeacherDetails);
  // The first digit is the teachers' format, here set to name.
  RegD()->SetNameFormat(DITeacherDetails, "100000000000");
  Responder().Reset();
  Open([](TDisplaySettingsDOF& form) {
    EXPECT_EQ(Index(form.rgTeachersNameFormat), 2);
    return mrOk;
  });
  // The single request is the dialog, so the correction was made without a message.
  EXPECT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(RegD()->GetNameFormatTask(DITeacherDetails), "200000000000");
}

TEST_F(DailyDisplaySettings, AllTasksDropsSingleTaskFormatsAndAnEqualTaskFormatLeavesNoEntry) {
  // A format for one other task, which storing for all tasks has to remove.
  RegD()->SetNameFormat(DRAbsentTeachers, "111111111111");
  Open([](TDisplaySettingsDOF& form) {
    Click(form.rgResetAll, 2);
    EXPECT_EQ(form.GetSettingsStringValue(), "222222222222");
    form.chkAllTasks->setChecked(true);
    return mrOk;
  });
  EXPECT_TRUE(RegD()->DictionaryNameFormat.isEmpty());
  EXPECT_EQ(RegD()->fNameFormatAllTasks, "222222222222");
  Open([](TDisplaySettingsDOF& form) {
    // Meetings are the last group, so only the twelfth digit changes.
    Click(form.rgMeetingsNameFormat, 0);
    return mrOk;
  });
  EXPECT_EQ(RegD()->GetNameFormatTask(DITeacherAbsenceReasons), "222222222220");
  Open([](TDisplaySettingsDOF& form) {
    EXPECT_EQ(Index(form.rgResetAll), -1);
    // Back at 2, the task's string equals the one for all tasks, and a separate entry for it is no
    // longer kept.
    Click(form.rgMeetingsNameFormat, 2);
    return mrOk;
  });
  EXPECT_FALSE(RegD()->DictionaryNameFormat.contains(DITeacherAbsenceReasons));
}

TEST_F(DailyDisplaySettings, OKKeepsEveryBoxOverARestartAndCancelChangesNothing) {
  // Two students with one name and the codes J1 and J2, which makes showing the code compulsory.
  StudentDOList->Add(new TStudentTD("Lee", "Jo", "", "", "J1", "", "", "", "", "", "", "", "", "", "", "", "", 1));
  StudentDOList->Add(new TStudentTD("Lee", "Jo", "", "", "J2", "", "", "", "", "", "", "", "", "", "", "", "", 2));
  Open([](TDisplaySettingsDOF& form) {
    EXPECT_TRUE(form.chkCode->isChecked());  // the repeated names tick it silently
    EXPECT_FALSE(form.chkEmail->isEnabled());
    form.chkStudentNamesSeparateColumns->click();
    EXPECT_TRUE(form.chkEmail->isEnabled());
    Responder().Answer(mrOk);
    // The click clears the box and the rule ticks it again at once. The message appears during the
    // click, so its answer is queued beforehand.
    form.chkCode->click();
    EXPECT_TRUE(form.chkCode->isChecked());
    EXPECT_EQ(Responder().LastText(), "Codes must be shown because duplicate student names exist.");
    for (QCheckBox* box : {form.chkPeriodLoad, form.chkTranspose, form.chkReplacementsSortByTeacher, form.chkHouse,
                           form.chkNameCodeFixedCol})
      box->setChecked(true);
    EXPECT_TRUE(form.chkSpareField1->isHidden());  // no spare-field titles
    // Days are the fourth group, so the stored string becomes "000100000000".
    Click(form.rgDaysNameFormat, 1);
    form.chkAllTasks->setChecked(true);
    return mrOk;
  });
  // These two changes are cancelled; the checks at the end must find neither of them.
  Open([](TDisplaySettingsDOF& form) {
    form.chkRollClasses->setChecked(true);
    Click(form.rgDaysNameFormat, 2);
    return mrCancel;
  });
  // Writing the settings, dropping the object and asking for it again acts as a restart, so the
  // values below come from storage and not from memory.
  RegD()->WriteSettings();
  FreeRegD();
  TRegD* reg = RegD();
  EXPECT_EQ(reg->fNameFormatAllTasks, "000100000000");
  EXPECT_TRUE(reg->fIncludePeriodLoad);
  EXPECT_TRUE(reg->fTransposeTT);
  EXPECT_TRUE(reg->fDPReplacementsSortByTeacher);
  EXPECT_TRUE(reg->fShowStudentHouse);
  EXPECT_TRUE(reg->fShowStudentCode);
  EXPECT_TRUE(reg->fStudentNamesSeparateColumns);
  EXPECT_FALSE(reg->fIncludeRollClasses);
  // RegCore is the same object throughout, so this shows that OK set the value, not that it
  // outlives a restart.
  EXPECT_TRUE(RegCore->fNameCodeFixedCol2);
}

}  // namespace

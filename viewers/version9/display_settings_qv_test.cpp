/*
 * Checks the viewer's display settings at two levels. The DisplaySettingsQVUnit tests work on a
 * TDisplaySettingsQV value, mostly taken out of a local TRegG and stored back, with no dialog
 * involved. The DisplaySettingsQVDialog tests open the real form through DisplaySettings() while a
 * scripted answer plays the user, and then read the global RegG. An answer has to be queued before
 * the call that opens the dialog, because the dialog is closed by that answer.
 */
#include "viewers/version9/display_settings_qv_form.h"
#include "viewers/version9/display_settings_qv_unit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "core/project.h"
#include "core/reg_g.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_change.h"
#include "viewers/version9/format_display_qv.h"
#include "viewers/version9/viewer_folder_fixture_test.h"

namespace {

// Teachers on name (1) and every other kind on code; the bulletin sorted by teacher.
const QByteArray kIni =
    "[QV Display Settings]\r\n"
    "Name Format Teachers=1\r\n"
    "Name Format Rooms=2\r\n"
    "Sort Teachers Bulletin=1\r\n"
    "Student Code=1\r\n";

// EXPECT_TRUE is used here because the ASSERT macros return without a value and cannot stand in a
// function that returns a QString. The QFile destructor closes the file on return, so the text is
// on disk before a caller reads the folder.
QString FolderWithIni() {
  const QString folder = TestEnvironment::NewTempFolder();
  QFile file(QDir(folder).filePath("NetFiles.Ini"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kIni);
  return folder;
}

TEST(DisplaySettingsQVUnit, TheDigitStringFollowsTheKindsAndTheTask) {
  TRegG reg;
  reg.SetNameFormatAllTasks("0120000000000");
  reg.SetNameFormat(GRRoomTimetables, "2222222222222");
  TDisplaySettingsQV settings = DisplaySettingsOfTask(reg, GRTeacherTimetable);
  EXPECT_EQ(GetSettingsStringValue(settings), "0120000000000");
  EXPECT_EQ(GetSettingsStringValue(DisplaySettingsOfTask(reg, GRRoomTimetables)), "2222222222222");
  // A group without a choice counts as code.
  settings.fNameFormats[12] = -1;
  // Index 10 is the eleventh digit: "012", seven zeros for indexes 3 to 9, then the 2, then the
  // digits of 11 and 12. The -1 at index 12 comes out as 0, so the string still has thirteen
  // digits.
  settings.fNameFormats[10] = 2;  // activities
  EXPECT_EQ(GetSettingsStringValue(settings), "0120000000200");

  // Stored for one task, the others keep the all-tasks string; stored for all, the per-task strings go.
  StoreDisplaySettings(settings, false, GRStudentTimetable, reg);
  // The student task now has its own string with 2 for activities. The teacher task still reads 0
  // from the all-tasks string, and the room task still reads 2 from the string given to it above.
  EXPECT_EQ(reg.GetNameFormatTask(lfStudentActivityQV, GRStudentTimetable), 2);
  EXPECT_EQ(reg.GetNameFormatTask(lfStudentActivityQV, GRTeacherTimetable), 0);
  EXPECT_EQ(reg.GetNameFormatTask(lfRoomQV, GRRoomTimetables), 2);
  ResetAllNameFormats(settings, 1);
  EXPECT_EQ(GetSettingsStringValue(settings), "1111111111111");
  ResetAllNameFormats(settings, -1);  // no choice made: nothing moves
  EXPECT_EQ(GetSettingsStringValue(settings), "1111111111111");
  StoreDisplaySettings(settings, true, GRStudentTimetable, reg);
  EXPECT_TRUE(reg.DictionaryNameFormat.isEmpty());
  for (TTaskQV task : {GRTeacherTimetable, GRRoomTimetables, GRStudentTimetable})
    for (TListNameFormat kind : NameFormatKindsQV) EXPECT_EQ(reg.GetNameFormatTask(kind, task), 1) << int(kind);
}

TEST(DisplaySettingsQVUnit, EachBoxStoresItsOwnSetting) {
  // The pairs are written out here instead of being read from the unit, so that a setting in the
  // wrong place in the unit's table, or a box moved in the enum, makes a case fail.
  const std::pair<TDisplayBoxQV, bool TRegG::*> cases[] = {
      {dbHomeGroup, &TRegG::fShowStudentHomeGroup},
      {dbHouse, &TRegG::fShowStudentHouse},
      {dbYearLevel, &TRegG::fShowStudentYearLevel},
      {dbCode, &TRegG::fShowStudentCode},
      {dbRollClass, &TRegG::fShowStudentRollClass},
      {dbGender, &TRegG::fShowStudentGender},
      {dbSpareField1, &TRegG::fShowStudentSpareField1},
      {dbSpareField2, &TRegG::fShowStudentSpareField2},
      {dbSpareField3, &TRegG::fShowStudentSpareField3},
      {dbBOSCode, &TRegG::fShowStudentBOSCode},
      {dbWebChoices, &TRegG::fShowStudentWebChoices},
      {dbNamesSeparateColumns, &TRegG::fStudentNamesSeparateColumns},
      {dbEmail, &TRegG::fShowEmailaddress},
      {dbRCCodeinTT, &TRegG::fShowRollClassCodeOnTT},
      {dbTranspose, &TRegG::fShowTranspose},
      {dbOneRow, &TRegG::fOneRowTT},
      {dbReplacementTeachersFirstColumn, &TRegG::fReplacementTeachersFirstColumn},
      {dbSortTeachers, &TRegG::fSortTeachers}};
  ASSERT_EQ(std::size(cases), size_t(dbBoxCount));
  for (const auto& [box, field] : cases) {
    TRegG reg;
    for (const auto& [other, otherField] : cases) reg.*otherField = false;
    TDisplaySettingsQV settings = DisplaySettingsOfTask(reg, GRTeacherTimetable);
    settings.fBoxes[box] = true;
    StoreDisplaySettings(settings, false, GRTeacherTimetable, reg);
    // Every field is compared, not just the one under test, so a box that also reached a second
    // setting would be caught.
    for (const auto& [other, otherField] : cases)
      EXPECT_EQ(reg.*otherField, other == box) << "box " << int(box) << ", field of box " << int(other);
    // And it shows what it stored.
    EXPECT_TRUE(DisplaySettingsOfTask(reg, GRTeacherTimetable).fBoxes[box]) << int(box);
  }
}

TEST(DisplaySettingsQVUnit, OnlyNameOnlyGroupsOfRepeatedNamesMoveToBoth) {
  struct Case {
    int teachers, rooms;
    bool teacherRepeat, roomRepeat;
    bool moved;
    int teachersAfter, roomsAfter;
  };
  // The third row has both groups moving in one call; it fails if the teacher group is skipped
  // once the room group has moved.
  const Case cases[] = {
      {1, 1, true, false, true, 2, 1},
      {1, 1, false, true, true, 1, 2},
      {1, 1, true, true, true, 2, 2},
      {0, 2, true, true, false, 0, 2},  // code or both already show codes
      {1, 1, false, false, false, 1, 1},
  };
  for (const Case& c : cases) {
    TDisplaySettingsQV settings;
    settings.fNameFormats.fill(1);
    settings.fNameFormats[1] = c.teachers;
    settings.fNameFormats[2] = c.rooms;
    EXPECT_EQ(IncludeCodesForDuplicateNames(settings, c.teacherRepeat, c.roomRepeat), c.moved);
    EXPECT_EQ(settings.fNameFormats[1], c.teachersAfter);
    EXPECT_EQ(settings.fNameFormats[2], c.roomsAfter);
    EXPECT_EQ(settings.fNameFormats[0], 1);  // classes are never moved
  }
}

TEST(DisplaySettingsQVUnit, ARestartShowsTheSettingsFileAgainAndTheFileIsNotWritten) {
  const QString folder = FolderWithIni();
  const QString ini = QDir(folder).filePath("NetFiles.Ini");
  TRegG first;
  first.ReadIniFiles(folder);
  TDisplaySettingsQV settings = DisplaySettingsOfTask(first, GRTeacherTimetable);
  EXPECT_EQ(GetSettingsStringValue(settings), "0120000000000");
  EXPECT_TRUE(settings.fBoxes[dbSortTeachers]);
  EXPECT_TRUE(settings.fBoxes[dbCode]);
  // These changes all differ from what the file gives, so the values read after the restart can
  // only come from the file and not from the stored state.
  ResetAllNameFormats(settings, 0);
  settings.fBoxes[dbSortTeachers] = false;
  settings.fBoxes[dbTranspose] = true;
  StoreDisplaySettings(settings, true, GRTeacherTimetable, first);
  EXPECT_EQ(first.GetNameFormatTask(lfTeacherQV, GRTeacherTimetable), 0);

  TRegG restarted;
  restarted.ReadIniFiles(folder);
  const TDisplaySettingsQV again = DisplaySettingsOfTask(restarted, GRTeacherTimetable);
  EXPECT_EQ(GetSettingsStringValue(again), "0120000000000");
  EXPECT_TRUE(again.fBoxes[dbSortTeachers]);
  EXPECT_FALSE(again.fBoxes[dbTranspose]);
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), kIni);
}

// The dialog on the viewer's sample folder, opened through View > "Display Settings".
class DisplaySettingsQVDialog : public TViewerFolderTest {
protected:
  // The base class is set up first and torn down last, so what this class adds lives inside it.
  // DisplayQV is copied before InstallDisplayQV, which can write to it, and the header and the
  // form exist before Show displays the teacher timetable.
  void SetUp() override {
    TViewerFolderTest::SetUp();
    RegG->ReadIniFiles(FolderWithIni());
    fSavedDisplay = DisplayQV;
    InstallDisplayQV();
    HeaderF2 = new THeaderF;
    CreateDisplaySettingsQVF(nullptr);
    Show(GRTeacherTimetable);
  }
  void TearDown() override {
    delete DisplaySettingsQVF;
    delete HeaderF2;
    HeaderF2 = nullptr;
    DisplayQV = fSavedDisplay;
    TViewerFolderTest::TearDown();
  }
  // Reads the chosen button of each group in the order of the digit string, so that position 1 is
  // teachers and position 2 rooms, as in fNameFormats. A group with no button checked gives -1.
  static QList<int> Formats(const TDisplaySettingsQVF& form) {
    QList<int> formats;
    for (QButtonGroup* group :
         {form.rgClassesNameFormat, form.rgTeachersNameFormat, form.rgRoomsNameFormat, form.rgDaysNameFormat,
          form.rgPeriodsNameFormat, form.rgYardDutyAreasNameFormat, form.rgYardDutySessionsNameFormat,
          form.rgAbsenceReasonsNameFormat, form.rgCancellationReasonsNameFormat,
          form.rgRoomAvailabilityReasonsNameFormat, form.rgCalendarActivitiesNameFormat, form.rgMeetingsNameFormat,
          form.rgUnscheduledDutiesNameFormat})
      formats << group->checkedId();
    return formats;
  }
  TDisplayModule fSavedDisplay;
};

TEST_F(DisplaySettingsQVDialog, ChoicesChangeTheSessionOnlyAfterOK) {
  // Two teachers of the same name.
  ASSERT_GE(TeacherList()->Count(), 2);
  // This leaves teachers as the list with a repeated name, while rooms are asserted to have none.
  TeacherList()->Items(1)->SetName(TeacherList()->Items(0)->GetName());
  ASSERT_FALSE(RoomList()->IfDuplicateNames());
  MiscTDQV->fStudentSpareField1 = "Sport";
  MiscTDQV->fStudentSpareField2.clear();
  MiscTDQV->fStudentSpareField3.clear();

  // The expectations in the answer run only if the dialog opens; this flag, asserted after the
  // call, keeps the test from passing when it never did.
  bool shown = false;
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TDisplaySettingsQVF*>(request.form);
    EXPECT_NE(form, nullptr);
    if (!form) return TModalReply{mrCancel, false, {}};
    shown = true;
    EXPECT_EQ(form->windowTitle(), "Display Settings - Corvelle");
    EXPECT_EQ(Formats(*form), (QList<int>{0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form->rgResetAll->checkedId(), -1);
    EXPECT_TRUE(form->chkSortTeachers->isChecked());
    EXPECT_TRUE(form->chkCode->isChecked());
    // The e-mail box can be used only together with separate name columns, so it starts disabled
    // and the click on the other box enables it.
    EXPECT_FALSE(form->chkEmail->isEnabled());
    form->chkNamesSeparateColumns->click();
    EXPECT_TRUE(form->chkEmail->isEnabled());
    EXPECT_EQ(form->chkSpareField1->text(), "Sport");
    EXPECT_FALSE(form->chkSpareField1->isHidden());
    EXPECT_TRUE(form->chkSpareField2->isHidden());
    EXPECT_TRUE(form->chkSpareField3->isHidden());

    // Teachers on name with repeated names: ticking "ALL Tasks" moves them to both, each time.
    for (int round = 0; round < 2; ++round) {
      // The previous round left teachers on both (2), so the group is put back on name (1) to give
      // the check something to move again.
      form->rgTeachersNameFormat->button(1)->click();
      // The message appears during the click below, so its answer has to be queued first.
      Responder().Answer(mrOk);
      form->chkAllTasks->click();
      EXPECT_EQ(form->rgTeachersNameFormat->checkedId(), 2);
      EXPECT_EQ(Responder().LastText(),
                "Settings were changed to include codes for relevant items where duplicate names exist.");
      form->chkAllTasks->click();  // unticked: no check
      // The loop ends with the box unticked, which is why the OK below stores for the current task
      // only.
      EXPECT_FALSE(form->chkAllTasks->isChecked());
    }
    // Overrides the 2 that the check gave teachers: all thirteen groups, teachers included, go to
    // name.
    form->rgResetAll->button(1)->click();
    EXPECT_EQ(Formats(*form), QList<int>(kNameFormatsQV, 1));
    form->chkTranspose->setChecked(true);
    return TModalReply{mrOk, false, {}};
  });
  DisplaySettings();  // View > "&Display Settings" and the header's Display button
  ASSERT_TRUE(shown);
  // Stored for the current task only; the others keep the settings file's formats.
  EXPECT_EQ(RegG->GetNameFormatTask(lfMeetingQV, GRTeacherTimetable), 1);
  // Meetings are 0 and rooms 2 for the room task, as the file gave them, although the dialog was
  // closed with 1 in every group.
  EXPECT_EQ(RegG->GetNameFormatTask(lfMeetingQV, GRRoomTimetables), 0);
  EXPECT_EQ(RegG->GetNameFormatTask(lfRoomQV, GRRoomTimetables), 2);
  EXPECT_TRUE(RegG->fShowTranspose);
  EXPECT_TRUE(RegG->fStudentNamesSeparateColumns);
  EXPECT_TRUE(RegG->fSortTeachers);
  EXPECT_EQ(HeaderF2->lblTask->text(), ListsQV::TheListTitleQV(false));

  // Opened again: the box for all tasks kept its state; Cancel changes nothing.
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TDisplaySettingsQVF*>(request.form);
    if (!form) return TModalReply{mrCancel, false, {}};
    EXPECT_FALSE(form->chkAllTasks->isChecked());
    EXPECT_EQ(Formats(*form), QList<int>(kNameFormatsQV, 1));
    // Both changes differ from the stored values, so a Cancel that stored them would show as a 2
    // or as an unsorted bulletin below.
    form->rgResetAll->button(2)->click();
    form->chkSortTeachers->setChecked(false);
    return TModalReply{mrCancel, false, {}};
  });
  DisplaySettings();
  EXPECT_EQ(RegG->GetNameFormatTask(lfMeetingQV, GRTeacherTimetable), 1);
  EXPECT_TRUE(RegG->fSortTeachers);
}

TEST_F(DisplaySettingsQVDialog, ApplyingToAllTasksReplacesEveryTasksFormats) {
  // Gives the room task a string of its own, so that there is something for the all-tasks store to
  // remove.
  RegG->SetNameFormat(GRRoomTimetables, "2222222222222");
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = qobject_cast<TDisplaySettingsQVF*>(request.form);
    if (!form) return TModalReply{mrCancel, false, {}};
    form->chkAllTasks->click();  // no repeated names: no message
    form->rgResetAll->button(0)->click();
    return TModalReply{mrOk, false, {}};
  });
  DisplaySettings();
  // The one request is the dialog itself; a message about repeated names would make it two.
  EXPECT_EQ(Responder().Requests().size(), 1);
  EXPECT_TRUE(RegG->DictionaryNameFormat.isEmpty());
  EXPECT_EQ(RegG->GetNameFormatTask(lfRoomQV, GRRoomTimetables), 0);
  EXPECT_EQ(RegG->GetNameFormatTask(lfTeacherQV, GRStudentTimetable), 0);
  // Without student spare-field names the three boxes are hidden.
  MiscTDQV->fStudentSpareField1.clear();
  DisplaySettingsQVF->FormShow();
  EXPECT_TRUE(DisplaySettingsQVF->chkSpareField1->isHidden());
  EXPECT_TRUE(DisplaySettingsQVF->chkSpareField2->isHidden());
  EXPECT_TRUE(DisplaySettingsQVF->chkSpareField3->isHidden());
}

}  // namespace

#include "options/screens/display_settings_sof.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>

#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/display_settings_tdf.h"

namespace {

class DisplaySettingsSO : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Option("Art", "ART");
    Option("Art", "AR2");
  }
  void TearDown() override {
    Responder().Reset();
    TOptionsModelTest::TearDown();
  }
  // Name chosen for options in the task; the choice the group is left on.
  int ChooseOptionsByName(TTaskSO ATask, bool AAllTasks) {
    Project->fTaskSO = ATask;
    dialog.FormShow();
    dialog.chkAllTasks->setChecked(AAllTasks);
    TDisplaySettingsTDF::SetItemIndex(dialog.rgOptionsNameFormat, 1);
    dialog.rgOptionsNameFormatClick();
    return TDisplaySettingsTDF::ItemIndex(dialog.rgOptionsNameFormat);
  }
  TDisplaySettingsSOF dialog;
};

// Two options named alike: name turns to both in an information task, with the message; a report task keeps
// name; with all tasks ticked the long message names every stage.
TEST_F(DisplaySettingsSO, RepeatedOptionNamesKeepTheCodesWhereTheStageNeedsThem) {
  Responder().Answer(mrOk);
  EXPECT_EQ(ChooseOptionsByName(SIOptionDetails, false), 2);
  EXPECT_TRUE(Responder().LastText().startsWith(
      "Option codes must be shown in the Information and Process stages because duplicate names exist. See "))
      << Responder().LastText().toStdString();
  Responder().Reset();
  EXPECT_EQ(ChooseOptionsByName(SRGridReport, false), 1);
  EXPECT_TRUE(Responder().LastText().isEmpty());
  Responder().Answer(mrOk);
  EXPECT_EQ(ChooseOptionsByName(SRGridReport, true), 2);
  EXPECT_TRUE(Responder().LastText().startsWith(
      "Settings were changed to include codes for relevant items where duplicate names exist.\n\n"));
}

// "Code only" greys the other details; a spare field without a title has no box and is stored hidden.
TEST_F(DisplaySettingsSO, CodeOnlyAndUntitledSpareFields) {
  RegS->fShowStudentSpareField2 = true;
  Project->fTaskSO = SIStudentNames;
  dialog.FormShow();
  EXPECT_TRUE(dialog.chkSpareField2->isHidden());
  dialog.chkCodeOnly->setChecked(true);
  dialog.chkCodeOnlyClick();
  EXPECT_FALSE(dialog.chkRollClass->isEnabled());
  EXPECT_FALSE(dialog.chkCode->isEnabled());
  dialog.FormClose(mrOk);
  EXPECT_TRUE(RegS->fShowStudentCodeOnly);
  EXPECT_FALSE(RegS->fShowStudentSpareField2);
}

}  // namespace

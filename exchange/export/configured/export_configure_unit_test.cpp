// The configured export dialog's logic without a window: names of new settings, the empty state, choosing
// and deleting settings, saving a setting without fields, and the close question.
#include "exchange/export/configured/export_configure_unit.h"

#include <gtest/gtest.h>

#include "core/project.h"
#include "exchange/export/configured/export_config.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/registry.h"
#include "testing/scripted_responder.h"
#include "timetable/model/reg_t.h"

using namespace ExportConfigureFormUnit;

namespace {

TExportConfigureControls& C() { return ExportConfigureControls(); }

// Queues the answers before the call, because SettingNew asks for them while it runs. The mrOk
// closes the one message that follows a typed name, whether the name is accepted or refused.
void NewSetting(const QString& AName) {
  Responder().AnswerInput(AName);
  Responder().Answer(mrOk);
  SettingNew();
}

QString LastUsed() {
  TRegistry reg;
  return reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Export\\ExportConfig\\Configurations", false)
             ? reg.ReadString("Last Used")
             : QString("<none>");
}

}  // namespace

class ExportConfigureUnit : public testing::Test {
protected:
  // Project and RegT come first because FormatDisplay reads RegT and ButtonsEnabled reads Project.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    Project->fFileTD = "/school/sample.tdf9";
    RegT = new TRegT;
    FormatDisplay();
  }
  // Clearing HasChanged keeps OnClose from asking a question for which no answer is queued. The
  // globals are set back to null so that later code does not meet a freed object.
  void TearDown() override {
    HasChanged = false;
    OnClose();
    delete RegT;
    RegT = nullptr;
    delete Project;
    Project = nullptr;
  }
};

TEST_F(ExportConfigureUnit, WithNothingStoredOnlyNewSettingIsOffered) {
  EXPECT_EQ(C().asg->ColCount(), 1);
  EXPECT_EQ(C().asg->Cells(0, 0), NoSettingsText);
  EXPECT_TRUE(C().sbNewSetting);
  for (bool enabled : {C().cbSettings, C().sbSaveSetting, C().sbDeleteSetting, C().sbFileName, C().sbIncludeField,
                       C().sbExcludeField, C().sbFieldUp, C().sbFieldDown, C().sbNullFields, C().sbExport})
    EXPECT_FALSE(enabled);
  EXPECT_TRUE(C().cbSettingsItems.isEmpty());
  EXPECT_EQ(C().rgDelimiterIndex, 0);
  EXPECT_FALSE(C().chkInvertedCommas);
}

TEST_F(ExportConfigureUnit, NewSettingNamesMustBeLongerThanOneCharacterAndUnusedInAnyCase) {
  NewSetting("Office");
  EXPECT_EQ(Responder().LastText(), "Select the fields that comprise the new setting, Office, by double-clicking the field names.");
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"X", "The name must be more than one char long, so there is no setting recorded."},
      {" Y ", "The name must be more than one char long, so there is no setting recorded."},
      {"OFFICE", "The name OFFICE is already in use. Click New Setting again and choose a different name."},
  };
  for (const auto& c : cases) {
    NewSetting(c.name);
    EXPECT_EQ(Responder().LastText(), c.message);
  }
  EXPECT_EQ(NoSettings, 1);
  EXPECT_EQ(C().cbSettingsItems, QStringList{"Office"});
  // A cancelled input shows no message, so no mrOk is queued and NewSetting cannot be used here.
  Responder().AnswerInputCancel();
  SettingNew();
  EXPECT_EQ(NoSettings, 1);
}

TEST_F(ExportConfigureUnit, ChoosingASettingWritesLastUsedAtOnceWithoutMarkingAChange) {
  NewSetting("Office");
  NewSetting("Board");
  // Board, the setting made last, is current, so both changes land there. Office keeps the
  // starting values, comma and quoting on, which the checks after cbClick(0) rely on.
  DelimiterClickClick(2);
  InvertedCommasClick(false);
  EXPECT_EQ(ECClassDetails->Setting(2)->fDelimiter, 2);
  // Column 0 is kind 1 and row 2 its first field. With no field included, SettingSave would ask
  // about deleting instead of writing.
  C().asg->FocusCell(0, 2);
  FieldInclude();
  ASSERT_TRUE(SettingSave());
  EXPECT_FALSE(C().sbSaveSetting);
  EXPECT_EQ(LastUsed(), "Board");

  cbClick(0);
  EXPECT_EQ(LastUsed(), "Office");
  EXPECT_EQ(SettingCurrent, "Office");
  EXPECT_FALSE(HasChanged);
  EXPECT_FALSE(C().sbSaveSetting);
  EXPECT_TRUE(C().chkInvertedCommas);
  EXPECT_EQ(C().rgDelimiterIndex, 0);
  cbClick(1);
  EXPECT_FALSE(C().chkInvertedCommas);
  EXPECT_EQ(C().rgDelimiterIndex, 2);
}

TEST_F(ExportConfigureUnit, DeletingMovesToTheNextSettingAndTheLastLeavesNone) {
  for (const char* name : {"One", "Two", "Three"}) NewSetting(name);
  cbClick(1);
  Responder().Answer(mrNo);
  SettingDelete();
  EXPECT_EQ(Responder().LastText(), "Delete settings for Two?");
  EXPECT_EQ(NoSettings, 3);
  Responder().Answer(mrYes);
  SettingDelete();
  EXPECT_EQ(*slSettingNames, QStringList({"One", "Three"}));
  EXPECT_EQ(SettingCurrent, "Three");
  // Three moved from index 2 to index 1 when Two was removed, so the selected index is the same as
  // before the deletion.
  EXPECT_EQ(C().cbSettingsIndex, 1);
  // The settings of another kind have shrunk as well, which shows that the lists stay in step.
  EXPECT_EQ(ECTeacherDuty->ListFieldSettings.size(), 2u);
  Responder().Answer(mrYes);
  SettingDelete();
  EXPECT_EQ(SettingCurrent, "One");
  Responder().Answer(mrYes);
  SettingDelete();
  EXPECT_EQ(NoSettings, 0);
  EXPECT_TRUE(SettingCurrent.isEmpty());
  EXPECT_EQ(C().asg->Cells(0, 0), NoSettingsText);
  EXPECT_TRUE(C().sbSaveSetting);
  EXPECT_EQ(LastUsed(), "Two");  // nothing stored until a save
}

TEST_F(ExportConfigureUnit, SavingSettingsWithoutFieldsOffersToDeleteInstead) {
  NewSetting("Empty");
  Responder().Answer(mrNo);
  // The result is true although nothing was stored, because false is kept for a failed write. The
  // declined deletion leaves the setting and its change mark in place.
  EXPECT_TRUE(SettingSave());
  EXPECT_EQ(Responder().LastText(), "Delete settings for Empty?");
  EXPECT_TRUE(HasChanged);
  EXPECT_EQ(LastUsed(), "<none>");
}

TEST_F(ExportConfigureUnit, ClosingAfterAChangeAsksAndCancelKeepsTheChanges) {
  EXPECT_TRUE(C().asg);
  NewSetting("Office");
  Responder().Answer(mrCancel);
  EXPECT_FALSE(OnClose());
  EXPECT_EQ(Responder().LastText(), "Save changes to export settings?");
  EXPECT_EQ(SettingCurrent, "Office");
  EXPECT_TRUE(HasChanged);

  Responder().Answer(mrNo);
  EXPECT_TRUE(OnClose());
  EXPECT_EQ(EC, nullptr);
  // Loading again shows what was really stored, and gives TearDown a model to close.
  FormatDisplay();
  EXPECT_EQ(NoSettings, 0);  // nothing was saved
}

TEST_F(ExportConfigureUnit, AFileNameThatLeavesTheExportFolderIsRefused) {
  NewSetting("Office");
  // Column 3 is kind 4, whose setting the checks below read.
  C().asg->FocusCell(3, 2);
  const struct {
    const char* typed;
    const char* kept;
    bool refused;
  } cases[] = {{"../Timetable.txt", "Timetable.txt", true},
               {"sub/Timetable.txt", "Timetable.txt", true},
               {"", "Timetable.txt", false},
               {" Lessons.csv ", "Lessons.csv", false}};
  // The cases share one setting and run in order, so the accepted name comes last; placed earlier,
  // it would change what the following cases keep.
  for (const auto& c : cases) {
    Responder().AnswerInput(c.typed);
    if (c.refused) Responder().Answer(mrOk);
    FileNameEdit();
    EXPECT_EQ(ECTimetableDetails->Setting(1)->fFileName, c.kept) << c.typed;
    EXPECT_EQ(C().asg->Cells(3, 1), c.kept);
    // An answer left over would mean that an expected message did not appear.
    EXPECT_EQ(Responder().PendingAnswers(), 0);
  }
  EXPECT_TRUE(Responder().Texts().contains(
      "The file name ../Timetable.txt cannot be used: it must name a file in the export folder, without \\ / : * ? \" < > | "
      "or \"..\"."));
}

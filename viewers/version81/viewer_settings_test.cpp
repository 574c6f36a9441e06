/*
 * Checks how the settings file is turned into settings, hints and display names. The fixture tests
 * build a temporary program folder with a NetFiles.Ini, point PrjctG at it and run ReadSettings,
 * then compare the shared objects RegG, Reg and StdntLstG and the recorded home page labels. The
 * failure cases check which values stay untouched as well as the texts shown. The grid font size
 * needs none of this and is tested on a plain TReg.
 */
#include "viewers/version81/viewer_settings.h"

#include <QDir>
#include <QFile>

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {
namespace {

class ViewerSettings : public fixture::TViewerTest {
protected:
  // Runs a complete successful start: a data folder is made first because its path has to go into
  // the settings file, and the text in "more" is added to that file. The result is that of
  // ReadSettings, so a caller expects true.
  bool Read(const QString& more) {
    const QString data = fixture::MakeDataFolder();
    SetProgramFilePath(fixture::MakeProgramFolder(fixture::IniWithDataLocation(data, more)));
    // Takes the path of the program file, not of its folder; the setter keeps the folder part,
    // where NetFiles.Ini is looked for.
    PrjctG->SetFolderQVProgram(ProgramFilePath());
    return RegG->ReadSettings();
  }
};

TEST_F(ViewerSettings, AbsentKeysGiveTheDefaults) {
  // The flag is true before the reading, so the false expected afterwards shows that the default
  // was really written and not just left over.
  EXPECT_TRUE(StdntLstG->ShowCode());
  EXPECT_TRUE(Read(QString()));
  EXPECT_FALSE(StdntLstG->ShowCode());
  // Here too the start value is the opposite, true in TReg.
  EXPECT_FALSE(Reg->SelectItemShow);
  EXPECT_FALSE(labels.selectItemChecked);
  EXPECT_TRUE(RegG->ShowPeriodNames() && RegG->ShowFullDayNames() && RegG->ShowFullClassNames());
  EXPECT_TRUE(RegG->ShowRollClass() && RegG->ShowTeacherLoads() && RegG->PageOrientation());
  EXPECT_FALSE(RegG->Transpose());
  EXPECT_EQ(RegG->PhotoSize(), "Eighth");
  EXPECT_EQ(RegG->StudentInfo(), "Code");
  EXPECT_EQ(RegG->StudentsPerRow(), 6);
  EXPECT_EQ(RegG->PhotoFontSize(), 6);
  EXPECT_EQ(RegG->SchoolFontname(), "Franklin Gothic Medium");
  EXPECT_EQ(RegG->SchoolFontSize(), 14);
  EXPECT_EQ(RegG->HeadingFontSize(), 10);
  EXPECT_EQ(RegG->MainFontSize(), 8);
  EXPECT_EQ(RegG->SettingsChangedBy(), QString());
}

TEST_F(ViewerSettings, KeysAsTheViewerConfigurationWritesThem) {
  // The values cover more than plain 0 and 1: "Gender=2" has to count as true, and "Student per
  // row=x" is no number and has to fall back to 6. Of the italic keys, the school font has only
  // the form with "s", while the heading font has both with opposite values to show which one
  // wins.
  EXPECT_TRUE(Read("[QV Display Settings]\r\nSelect Item Pane=1\r\nTranspose=1\r\nStudent Code=1\r\nGender=2\r\n"
                   "Period Names=0\r\nQV Settings Changed By=J. Smith\r\n"
                   "[Photo Settings]\r\nFolder=\\\\server\\photos\r\nStudent per row=x\r\nPhoto Size=Half\r\n"
                   "[QV Default Print Fonts]\r\nSchool Font Italics=1\r\nHeading Font Italic=0\r\n"
                   "Heading Font Italics=1\r\n"
                   "Main Font Size=11\r\nPage Orientation=0\r\n"));
  EXPECT_TRUE(Reg->SelectItemShow);
  EXPECT_TRUE(labels.selectItemChecked);
  EXPECT_TRUE(RegG->Transpose());
  EXPECT_TRUE(StdntLstG->ShowCode() && StdntLstG->ShowGender());
  EXPECT_FALSE(RegG->ShowPeriodNames());
  EXPECT_EQ(RegG->SettingsChangedBy(), "J. Smith");
  EXPECT_EQ(RegG->PhotoFolder(), "\\\\server\\photos");
  EXPECT_EQ(RegG->StudentsPerRow(), 6);
  EXPECT_EQ(RegG->PhotoSize(), "Half");
  EXPECT_TRUE(RegG->SchoolFontITalic());   // Marlowick's "Italics"
  EXPECT_FALSE(RegG->HeadingFontITalic());  // "Italic" first
  EXPECT_EQ(RegG->MainFontSize(), 11);
  EXPECT_FALSE(RegG->PageOrientation());
}

// The settings file itself is fine here, but its data folder is empty, so the reading has to stop
// before the display section.
TEST_F(ViewerSettings, WithoutTimetableDataNoOtherKeyIsRead) {
  const QString empty = TestEnvironment::NewTempFolder();
  // Both keys are the opposite of the start values, false for Transpose and true for
  // SelectItemShow, so reading either of them would show up below.
  SetProgramFilePath(fixture::MakeProgramFolder(
      fixture::IniWithDataLocation(empty, "[QV Display Settings]\r\nTranspose=1\r\nSelect Item Pane=0\r\n")));
  PrjctG->SetFolderQVProgram(ProgramFilePath());
  EXPECT_FALSE(RegG->ReadSettings());
  EXPECT_FALSE(RegG->Transpose());
  EXPECT_TRUE(Reg->SelectItemShow);
  // The folder label is written even on this failure, since ShowdatabaseNames runs before the
  // reading stops.
  EXPECT_EQ(labels.folder, kNoFolderText);
}

TEST_F(ViewerSettings, WithoutADataFolderTheHomePageSaysWhereItIsSet) {
  const QString empty = TestEnvironment::NewTempFolder();
  const QString program = TestEnvironment::NewTempFolder();
  const QString ini = QDir::toNativeSeparators(program + "/NetFiles.Ini");
  const QString key = "\"Data Location\" in the [QV File Locations] section of " + ini;
  // Only the folder part of this path matters; the program file is never created.
  SetProgramFilePath(program + "/Corvelle.exe");
  PrjctG->SetFolderQVProgram(ProgramFilePath());
  EXPECT_FALSE(RegG->ReadSettings());  // no settings file
  // Without a settings file ShowdatabaseNames is not reached, so the folder label still has the
  // fixture's starting text and not kNoFolderText.
  EXPECT_EQ(labels.folder, "Nil");
  EXPECT_EQ(labels.settingsHint, "No settings file: Corvelle reads its data folder from " + key + ".");

  // The first case lacks the key, so the location is empty. The second names a folder that exists
  // but holds no NParamTT.txt; the program folder has none either, so no data folder remains.
  const struct {
    QString text, hint;
  } cases[] = {
      {"[QV File Locations]\r\n", "No data folder is set: Corvelle reads it from " + key + "."},
      {"[QV File Locations]\r\nData Location=" + empty + "\r\n",
       "The data folder " + QDir::toNativeSeparators(empty) + " does not exist or holds no NParamTT.txt. It is set by " +
           key + "."},
  };
  for (const auto& c : cases) {
    QFile file(program + "/NetFiles.Ini");
    // Truncating matters because the same file is rewritten for each case; the reading then picks
    // up the new text, as it opens the file afresh on each call.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.text.toLatin1());
    file.close();
    EXPECT_FALSE(RegG->ReadSettings());
    EXPECT_EQ(labels.folder, kNoFolderText);
    EXPECT_EQ(labels.settingsHint, c.hint);
  }
  // A good start after the failures has to replace the old hint, in a new program folder.
  EXPECT_TRUE(Read(QString()));
  EXPECT_TRUE(labels.settingsHint.startsWith("Set by \"Data Location\""));
}

// Relies on the full name settings starting as true, as ReadSettings is not called here.
TEST_F(ViewerSettings, CodesInChangeTextsBecomeNamesWhenTheSettingsAsk) {
  RmG->ReadNRoomCF({"h", "R1,Lab", "R3,"});
  TchrG->ReadNTeachCF({"h", "ABC,Alice Brown,1,1"});
  ClssNmG->ReadNClassCF({"h", "MAT7,Maths 7"});
  EXPECT_EQ(DisplayNameFromCode(0, "R1"), "Lab");
  // R3 is listed with an empty name, so its code is shown.
  EXPECT_EQ(DisplayNameFromCode(0, "R3"), "R3");
  // The lookup respects letter case: "r1" is not found, and an unknown code gives an empty text
  // rather than the code.
  EXPECT_EQ(DisplayNameFromCode(0, "r1"), QString());
  EXPECT_EQ(DisplayNameFromCode(1, "ABC"), "Alice Brown");
  EXPECT_EQ(DisplayNameFromCode(2, "MAT7"), "Maths 7");
  // Kind 3 does not exist, so the code passes through although it is a known class.
  EXPECT_EQ(DisplayNameFromCode(3, "MAT7"), "MAT7");
  // With the settings off, the same codes as above come back unchanged.
  RegG->SetShowFullRoomNames(false);
  RegG->SetShowFullTeacherNames(false);
  EXPECT_EQ(DisplayNameFromCode(0, "R1"), "R1");
  EXPECT_EQ(DisplayNameFromCode(1, "ABC"), "ABC");
}

TEST(ViewerDisplayOptions, StartValuesAndTheGridFontSize) {
  TReg reg;
  EXPECT_TRUE(reg.TaskTreeShow && reg.SuppListShow && reg.SelectItemShow && reg.SelectItemAlign);
  EXPECT_EQ(reg.AlignDefaultWidth, 200);
  EXPECT_EQ(reg.GridDisplayFontSize(), 9);
  reg.GridDisplayFontSizeIndex = 1;
  EXPECT_EQ(reg.GridDisplayFontSize(), 8);
  reg.GridDisplayFontSizeIndex = 2;
  EXPECT_EQ(reg.GridDisplayFontSize(), 7);
  // An index beyond the known ones falls back to the size of index 0.
  reg.GridDisplayFontSizeIndex = 5;
  EXPECT_EQ(reg.GridDisplayFontSize(), 9);
}

}  // namespace
}  // namespace corvelle

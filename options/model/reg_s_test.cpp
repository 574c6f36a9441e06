// The options settings' name formats: names alone give way to "name / code" where names repeat, in the
// tasks each rule covers.
#include <gtest/gtest.h>

#include "core/frame_hooks.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "platform/registry.h"
#include "timetable/model/teacher_td.h"

namespace {

// Each task's format differs from the all-tasks one in its last digit only, so it counts as the
// task's own, and every digit under test starts as "1" and is open to change.
class RegSNameFormats : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    // The hooks are shared by the whole program, so the earlier function is kept here and put back
    // in TearDown; otherwise later tests would see these made-up stages.
    fStages = FrameHooks().StageNoFromTaskSO;
    // One task of each stage: names (1), checking the grid (2), a report (3).
    FrameHooks().StageNoFromTaskSO = [](TTaskSO ATask) {
      return ATask == SIStudentNames ? 1 : ATask == SPCheckGrid ? 2 : ATask == SRStudentsAllOptions ? 3 : 0;
    };
    RegS->fNameFormatAllTasks = "11111111";
    for (TTaskSO task : {SIStudentNames, SPCheckGrid, SRStudentsAllOptions}) RegS->_DictionaryNameFormat[task] = "11111110";
  }
  void TearDown() override {
    FrameHooks().StageNoFromTaskSO = fStages;
    TOptionsModelTest::TearDown();
  }
  // The order is all tasks, then stages 1, 2 and 3, and the expected lists below follow it.
  // Indexing the map adds an empty entry for a task that has none, so a lost format would show as
  // an empty text.
  static QStringList Formats() {
    return {RegS->fNameFormatAllTasks, RegS->_DictionaryNameFormat[SIStudentNames],
            RegS->_DictionaryNameFormat[SPCheckGrid], RegS->_DictionaryNameFormat[SRStudentsAllOptions]};
  }
  std::function<int(TTaskSO)> fStages;
};

TEST_F(RegSNameFormats, RepeatedOptionNamesShowCodesUpToTheProcessingTasks) {
  Option("English", "ENG");
  Option("Mathematics", "MAT");
  RegS->ChangeNameFormatDuplicateOptionNames();
  EXPECT_EQ(Formats(), QStringList({"11111111", "11111110", "11111110", "11111110"}));  // no name repeats

  // The name repeats although the code differs, and the name alone decides. The report's format,
  // last in the list, keeps its "1".
  Option("English", "EN2");
  RegS->ChangeNameFormatDuplicateOptionNames();
  EXPECT_EQ(Formats(), QStringList({"21111111", "21111110", "21111110", "11111110"}));
}

TEST_F(RegSNameFormats, RepeatedTeacherNamesShowCodesInTheProcessingAndReportTasks) {
  // Two teachers with the same name and different codes. No room is added, so position 5 should
  // stay "1" throughout.
  for (const char* code : {"T1", "T2"})
    TeacherSOList->Add(new TTeacherTD("Smith", "Ann", false, false, TeacherSOList->Count() + 1, 0, 0, 0, 0, "", "",
                                      "", "", "", "", code, ""));
  RegS->ChangeNameFormatDuplicateTeacherAndRoomNames();
  // Position 4 changes for all tasks and for stages 2 and 3, while the names task of stage 1 is
  // left alone.
  EXPECT_EQ(Formats(), QStringList({"11121111", "11111110", "11121110", "11121110"}));

  // Opening a file checks them all but the reports: options, lines, teachers and rooms.
  RegS->fNameFormatAllTasks = "11111111";
  // Set back to the starting texts, since the call above has already changed three of the four.
  for (TTaskSO task : {SIStudentNames, SPCheckGrid, SRStudentsAllOptions}) RegS->_DictionaryNameFormat[task] = "11111110";
  RegS->CheckNameFormatAllTasks();
  // The other way round from above: the names task is now corrected and the report is not.
  EXPECT_EQ(Formats(), QStringList({"11121111", "11121110", "11121110", "11111110"}));
}

// The settings store round: what a closing file writes, the next opening reads.
class RegSStore : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    // Copies both functions, so TearDown can bring back whatever was bound before the test.
    fNames = RegSTaskNames();
    // Only two tasks get a name. Any other has an empty one, so a format set for it would not be
    // written.
    RegSTaskNames().ShortName = [](TTaskSO ATask) {
      return ATask == SIStudentNames ? QString("Student Names") : ATask == SITallies ? QString("Tallies") : QString();
    };
    // Must mirror ShortName: a name that does not lead back to its task is skipped on reading.
    RegSTaskNames().TaskFromName = [](const QString& AName) {
      return AName == "Student Names" ? SIStudentNames : AName == "Tallies" ? SITallies : NilS;
    };
  }
  void TearDown() override {
    RegSTaskNames() = fNames;
    TOptionsModelTest::TearDown();
  }
  static QStringList StoredNameFormats() {
    TRegistry registry;
    registry.OpenKey("\\Software\\Marlowick\\Kestrane\\NameFormatSO", false);
    QStringList names = registry.GetValueNames();
    // Sorted so that the comparison does not depend on the order in which the registry lists the
    // names.
    names.sort();
    return names;
  }
  static QString Stored(const QString& AName) {
    TRegistry registry;
    registry.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", false);
    return registry.ReadString(AName);
  }
  TRegSTaskNames fNames;
};

TEST_F(RegSStore, AFirstStartGivesTheDefaults) {
  // The constructor reads the store, so a new object stands for the next opening of a file.
  const TRegS reg;
  EXPECT_EQ(reg.fShowDisplayFields, "111111111111111000");
  EXPECT_EQ(reg.fNameFormatAllTasks, "00000000");
  EXPECT_TRUE(reg.fShowRedTriangleDetails);
  EXPECT_TRUE(reg.fIncludeReservePreferences);
  EXPECT_FALSE(reg.fSelectOptionsWithNominations);
  EXPECT_EQ(reg.fCompareFileSelected, -1);
  EXPECT_EQ(reg.fAddItemPosition, 1);
  EXPECT_EQ(reg.fIncludeExcludeShowNameCode, 2);
  EXPECT_TRUE(reg._DictionaryNameFormat.isEmpty());
}

TEST_F(RegSStore, WhatIsWrittenIsReadBackUnderItsNames) {
  RegS->fGridDevelopDisplay = 15;
  RegS->fMergeDoubles = true;
  RegS->fOneRowTT = true;
  RegS->fTransposeStudentTimetable = true;
  RegS->fSIStudentsCompareTallies = true;
  // Set against its default of true; a value that failed to be stored would come back as true and
  // be noticed.
  RegS->fShowRedTriangleDetails = false;
  RegS->fCompareFileSelected = 3;
  RegS->fShowStudentSpareField2 = true;
  RegS->fShowDisplayFields = "101010101010101010";
  RegS->fNameFormatAllTasks = "11000000";
  RegS->fShowStudentPreferences = true;  // kept for the run only
  RegS->fWarnDeleteStudent = false;      // "Don't ask again this session."
  // Comes after the all-tasks format is set, because SetNameFormat compares with it to decide
  // whether the task keeps an entry.
  RegS->SetNameFormat(SIStudentNames, "22000000");
  RegS->SetNameFormat(SITallies, "11000000");  // as all tasks: nothing of its own
  RegS->WriteSettings();

  EXPECT_EQ(Stored("SO Grid Develop Display"), "15");
  // The blank at the end belongs to the stored name; without it a different value would be read.
  EXPECT_EQ(Stored("SO Show Display Fields "), "101010101010101010");
  EXPECT_EQ(Stored("SO Merge Doubles"), "1");
  EXPECT_EQ(StoredNameFormats(), QStringList({"Student Names"}));

  // Reads from the registry alone, so nothing can pass over from the fields of RegS.
  const TRegS reg;
  EXPECT_EQ(reg.fGridDevelopDisplay, 15);
  EXPECT_TRUE(reg.fMergeDoubles && reg.fOneRowTT && reg.fTransposeStudentTimetable && reg.fSIStudentsCompareTallies);
  EXPECT_FALSE(reg.fShowRedTriangleDetails);
  EXPECT_EQ(reg.fCompareFileSelected, 3);
  EXPECT_TRUE(reg.fShowStudentSpareField2);
  EXPECT_EQ(reg.fShowDisplayFields, "101010101010101010");
  // Neither this field nor the warning is stored, so both come back with their starting values,
  // false and true.
  EXPECT_FALSE(reg.fShowStudentPreferences);
  EXPECT_TRUE(reg.fWarnDeleteStudent);
  EXPECT_EQ(reg.GetNameFormatTask(SIStudentNames), "22000000");
  // Tallies has no entry, so this answer is the all-tasks format.
  EXPECT_EQ(reg.GetNameFormatTask(SITallies), "11000000");
  EXPECT_EQ(reg._DictionaryNameFormat.size(), 1);
}

TEST_F(RegSStore, StoredTextsAreMendedWhenRead) {
  {
    // The inner block ends this registry object before TRegS opens its own.
    TRegistry registry;
    registry.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", true);
    registry.WriteString("SO Show Display Fields ", "0101");
    registry.WriteString("SO Name Format All Tasks", "12000000");
    registry.OpenKey("\\Software\\Marlowick\\Kestrane\\NameFormatSO", true);
    registry.WriteString("Student Names", "11111110");
    registry.WriteString("Tallies", "12000000");      // as all tasks
    registry.WriteString("No Such Task", "22222222");  // no task of that name
  }
  // Added before the settings are read, because repeated option names are corrected during the
  // reading.
  Option("English", "ENG");
  Option("English", "EN2");
  const TRegS reg;
  // The four stored flags, followed by the default from its fifth character on.
  EXPECT_EQ(reg.fShowDisplayFields, "010111111111111000");
  EXPECT_EQ(reg._DictionaryNameFormat.keys(), QList<TTaskSO>({SIStudentNames}));
  EXPECT_EQ(reg.GetNameFormatTask(SIStudentNames), "21111110");  // option names repeat
}

TEST_F(RegSStore, TheAllTasksFormatIsCorrectedAndReplacesEveryTasksOwn) {
  Option("English", "ENG");
  Option("English", "EN2");
  // Gives the task an entry of its own, so that its removal can be seen at the end.
  RegS->SetNameFormat(SIStudentNames, "22000000");
  RegS->SetNameFormatAllTasks("11000000");
  EXPECT_EQ(RegS->fNameFormatAllTasks, "21000000");
  EXPECT_TRUE(RegS->_DictionaryNameFormat.isEmpty());
}

TEST_F(RegSStore, SpareFieldsWithoutATitleAreNotShown) {
  RegS->fShowDisplayFields = "111111111111111111";
  EXPECT_EQ(RegS->GetShowDisplayFields(), "111111111111111000");
  // The field is checked as well as the answer, because the getter changes the stored flags.
  EXPECT_EQ(RegS->fShowDisplayFields, "111111111111111000");
  MiscSO->SetStringValues(4, "Sport");
  // The flags have to be switched on again, as the first call cleared the last three. With spare
  // field 1 titled, only the last two now go off.
  RegS->fShowDisplayFields = "111111111111111111";
  EXPECT_EQ(RegS->GetShowDisplayFields(), "111111111111111100");
}

TEST_F(RegSStore, TheReserveSwitchesAnswerForTheCurrentTask) {
  // Names, for each task, the field that each of the three setters is expected to reach. The
  // trailing underscore avoids requires, a keyword since C++20.
  struct TCase {
    TTaskSO task;
    bool TRegS::*include;
    bool TRegS::*requires_;
    bool TRegS::*showNames;
  };
  const TCase cases[] = {
      {SITallies, &TRegS::fIncludeReservePreferences, &TRegS::fRequiresReservePreferences, &TRegS::fOCShowStudentNames},
      {SIOCNotNominated, &TRegS::fIncludeReservePreferencesSIOCNotNominated, &TRegS::fRequiresReservePreferences,
       &TRegS::fOCShowStudentNamesSIOCNotNominated},
      {SIOCNominated, &TRegS::fIncludeReservePreferencesSIOCNominated, &TRegS::fRequiresReservePreferences,
       &TRegS::fOCShowStudentNamesSIOCNominated},
      {SIOCMoreThan, &TRegS::fIncludeReservePreferences, &TRegS::fRequiresReservePreferencesSIOCMoreThan,
       &TRegS::fOCShowStudentNamesSIOCMoreThan},
      {SIOCEqual, &TRegS::fIncludeReservePreferences, &TRegS::fRequiresReservePreferencesSIOCEqual,
       &TRegS::fOCShowStudentNamesSIOCEqual},
  };
  for (const TCase& c : cases) {
    // Adds the task's number to a failure message, since all the cases share the same checks.
    SCOPED_TRACE(int(c.task));
    // A new object for each case, so switches turned off in one case do not carry over to the
    // next.
    TRegS reg;
    Project->fTaskSO = c.task;
    reg.SetIncludeReservePreferences(false);
    reg.SetRequiresReservePreferences(false);
    reg.SetOCShowStudentNames(false);
    // Looks at the fields directly, then through the getters, so a getter and setter that agree on
    // the wrong field would still fail.
    EXPECT_FALSE(reg.*c.include || reg.*c.requires_ || reg.*c.showNames);
    EXPECT_FALSE(reg.GetIncludeReservePreferences() || reg.GetRequiresReservePreferences() || reg.GetOCShowStudentNames());
    // SIParameters has no row in the tables and so shows the shared switches. After SIOCNominated
    // the shared include switch is still on; after SITallies it is off, as that task wrote to the
    // shared one.
    Project->fTaskSO = SIParameters;  // the shared switches stay on unless this task owned them
    EXPECT_EQ(reg.GetIncludeReservePreferences(), c.include != &TRegS::fIncludeReservePreferences);
    EXPECT_EQ(reg.GetOCShowStudentNames(), c.showNames != &TRegS::fOCShowStudentNames);
  }
}

}  // namespace

// The options settings' name formats: names alone give way to "name / code" where names repeat, in the
// tasks each rule covers.
#include <gtest/gtest.h>

#include "core/frame_hooks.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "timetable/model/teacher_td.h"

namespace {

class RegSNameFormats : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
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

  Option("English", "EN2");
  RegS->ChangeNameFormatDuplicateOptionNames();
  EXPECT_EQ(Formats(), QStringList({"21111111", "21111110", "21111110", "11111110"}));
}

TEST_F(RegSNameFormats, RepeatedTeacherNamesShowCodesInTheProcessingAndReportTasks) {
  for (const char* code : {"T1", "T2"})
    TeacherSOList->Add(new TTeacherTD("Smith", "Ann", false, false, TeacherSOList->Count() + 1, 0, 0, 0, 0, "", "",
                                      "", "", "", "", code, ""));
  RegS->ChangeNameFormatDuplicateTeacherAndRoomNames();
  EXPECT_EQ(Formats(), QStringList({"11121111", "11111110", "11121110", "11121110"}));

  // Opening a file checks them all but the reports: options, lines, teachers and rooms.
  RegS->fNameFormatAllTasks = "11111111";
  for (TTaskSO task : {SIStudentNames, SPCheckGrid, SRStudentsAllOptions}) RegS->_DictionaryNameFormat[task] = "11111110";
  RegS->CheckNameFormatAllTasks();
  EXPECT_EQ(Formats(), QStringList({"11121111", "11121110", "11121110", "11111110"}));
}

}  // namespace

/*
 * Checks the timetable task tree through its public functions: first the structure of the raw
 * table, then the answers by task, then the way back from name to task. The expected values are
 * written out by hand, so a change to rows, headings or short names has to be matched here.
 */
#include "timetable/model/task_branches_td.h"

#include "core/task_branches.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskBranchesTD, ShapeOfTheTable) {
  // An ASSERT, because the loop below indexes by this count and should not run on an unexpected
  // table.
  ASSERT_EQ(TaskBranchTDCount(), 119);
  const TTreeBranch* branches = TaskBranchesTD();
  EXPECT_EQ(branches[0].fTask, TITimetableDevelopmentModule);
  int headings = 0;
  // Starts at 1 because the checks read the row before, and because the root also has child number
  // 0 and would be counted as a 26th heading.
  for (int i = 1; i < TaskBranchTDCount(); ++i) {
    if (branches[i].fChildNo == 0) ++headings;
    // A heading with children carries its first child's task.
    if (branches[i].fChildNo == 1) {
      EXPECT_EQ(branches[i - 1].fTask, branches[i].fTask) << i;
    }
    // Equal stages are allowed; only a step back, such as a stage 1 row after a stage 2 row,
    // fails.
    EXPECT_GE(branches[i].fStageNo, branches[i - 1].fStageNo) << i;
  }
  EXPECT_EQ(headings, 25);
}

TEST(TaskBranchesTD, StagesShortNamesAndLabels) {
  struct TCase {
    TTaskTD task;
    int stage;
    const char* shortName;
    const char* label;
  };
  const TCase cases[] = {
      {TITimetableDevelopmentModule, 0, "Duzivaruz Aduvirerada Module", "[0] Duzivaruz Aduvirerada Module"},
      {TIParametersGeneral, 1, "General", "[1A] General"},
      {TIDayNames, 1, "Day Names and Periods per Day", "[1B] Day Names and Periods per Day"},
      {TIClassInformation, 1, "Class Information", "[7A] Class Information"},
      {TIClassesInFaculty, 1, "Classes in Faculty", "[8B] Classes in Faculty"},
      {TIRoomNames, 1, "Room Details", "[5] Room Details"},
      {TPEditTimetable, 2, "Edit Timetable", "[14] Edit Timetable"},
      {TRMasterTimetables, 3, "Master Timetables", "[17A] Master Timetables"},
      {TRRollClassStatistics, 3, "Roll Class Statistics", "[25D] Roll Class Statistics"},
      // Tasks without a branch: stage 0, a fixed short name or none, no label.
      {TPTeachersUnavailable, 0, "Teachers Unavailable or Not at School", ""},
      {TITeachersCompareFiles, 0, "Compare Teacher Files", ""},
      {TIViewFileData, 0, "", ""},
      {NilT, 0, "", ""},
  };
  // The task number is printed on failure to show which case broke.
  for (const TCase& c : cases) {
    EXPECT_EQ(StageNoFromTaskTD(c.task), c.stage) << int(c.task);
    EXPECT_EQ(BranchShortNameFromTaskTD(c.task), QString(c.shortName)) << int(c.task);
    EXPECT_EQ(BranchLabelFromTaskTD(c.task), QString(c.label)) << int(c.task);
  }
}

TEST(TaskBranchesTD, TaskFromBranchName) {
  EXPECT_EQ(TaskTDFromBranchName("Class Information"), TIClassInformation);
  EXPECT_EQ(TaskTDFromBranchName("Parameters"), TIParametersGeneral);  // the heading
  EXPECT_EQ(TaskTDFromBranchName("Yard Duty Areas Unavailable"), TPYardDutyAreasTeachersUnavailable);
  EXPECT_EQ(TaskTDFromBranchName("class information"), NilT);  // exact
  EXPECT_EQ(TaskTDFromBranchName(""), NilT);
  // Every task with a short name reads back to itself, but for the one fixed name that a branch also
  // has: the branch comes first.
  EXPECT_EQ(TaskTDFromBranchName("Teacher Loads"), TRTeacherLoads);
  // Tasks without a short name are skipped, since an empty name reads back as NilT and not as the
  // task.
  for (int t = 0; t <= int(TRPublishHistory); ++t) {
    const QString name = BranchShortNameFromTaskTD(TTaskTD(t));
    if (!name.isEmpty() && t != TITeacherLoads) {
      EXPECT_EQ(TaskTDFromBranchName(name), TTaskTD(t)) << name.toStdString();
    }
  }
}

}  // namespace

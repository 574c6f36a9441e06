/*
 * Checks the task table, the predicates and the starting state of TPrjct on plain objects, without
 * the viewer's fixture or global project.
 */
#include "viewers/version81/ui/tasks.h"

#include <gtest/gtest.h>

namespace corvelle {
namespace {

// The module has to be QV, or each task would read as NilG and the predicates would be false.
TPrjct ProjectAt(TTaskQV task) {
  TPrjct project;
  project.SetModule(TModule::QV);
  project.SetTaskQV(task);
  return project;
}

TEST(ViewerTasks, SelectAndNumberTypesFollowTheTask) {
  using T = TTaskQV;
  EXPECT_EQ(ProjectAt(T::HPG).SelectTypeCaption(), QString());
  EXPECT_EQ(ProjectAt(T::TeachersFreeTT).SelectTypeCaption(), "Day");
  EXPECT_EQ(ProjectAt(T::RCCL).SelectTypeCaption(), "Roll Class");
  EXPECT_EQ(ProjectAt(T::ClassListD).SelectTypeCaption(), "Class");
  EXPECT_EQ(ProjectAt(T::Bulletin).NumberType(), TNumberType::NumberBlltnG);
  // Fixes the enum values themselves, so that inserting or removing a name ahead of these is
  // noticed.
  EXPECT_EQ(int(TSelectType::SelectTchrG), 18);
  EXPECT_EQ(int(TSelectType::SelectDyG), 25);
  EXPECT_EQ(int(TNumberType::NumberTchrG), 25);
  EXPECT_EQ(int(TNumberType::NumberBlltnG), 32);
  // Today's free lists and the student list offer nothing to pick, while the free lists for the
  // cycle are picked by day.
  for (const T task : {T::TeachersFreeTTD, T::RoomsFreeTTD, T::StudentsFreeTTD, T::StudentList})
    EXPECT_EQ(ProjectAt(task).SelectType(), TSelectType::SelectNil) << int(task);
  EXPECT_EQ(CaptionCodeOfTask(T::NilG), -1);
  EXPECT_EQ(CaptionCodeOfTask(T::StudentTeachers), 125);
  EXPECT_EQ(CaptionCodeOfTask(T::StudentList), 240);

  TPrjct home;  // created on the home page module
  // The task is stored, but module HP hides it from TaskQV(), the select type and the predicates.
  home.SetTaskQV(T::TeacherTT);
  EXPECT_EQ(home.TaskQV(), T::NilG);
  EXPECT_EQ(home.SelectType(), TSelectType::SelectNil);
  EXPECT_FALSE(home.FindIfTaskUsesGrid());
}

TEST(ViewerTasks, PredicatesOfTheSupplementaryListAndTheGrid) {
  using T = TTaskQV;
  EXPECT_TRUE(ProjectAt(T::RoomCLD).FindIfTaskListsgCols());
  // Today's room list differs here from the cycle list checked below, although both list their
  // columns.
  EXPECT_FALSE(ProjectAt(T::RoomCLD).FindIfTaskHasStudentsInSuppList());
  EXPECT_TRUE(ProjectAt(T::RoomCL).FindIfTaskListsgCols());
  EXPECT_TRUE(ProjectAt(T::RoomCL).FindIfTaskHasSelectedItemInSuppList());
  EXPECT_FALSE(ProjectAt(T::RCCLD).FindIfTaskHasStudentsInSuppList());
  EXPECT_TRUE(ProjectAt(T::ActivityD).FindIfTaskFindStudent());
  EXPECT_TRUE(ProjectAt(T::StudentList).FindIfTaskUsesStudentTrailor());
  EXPECT_FALSE(ProjectAt(T::TeacherTT).FindIfTaskUsesStudentTrailor());
  EXPECT_FALSE(ProjectAt(T::TeacherTT).FindIfTaskListsgCols());
  EXPECT_TRUE(ProjectAt(T::Bulletin).FindIfTaskUsesGrid());
  EXPECT_FALSE(ProjectAt(T::Bulletin).FindIfTaskUsesMemo());
}

TEST(ViewerTasks, TheProjectStartsOnTheHomePageAndDrawsOnlyWhileNotClosing) {
  TPrjct project;
  EXPECT_EQ(project.Module(), TModule::HP);
  // Needed before reading the task, which would be NilG on module HP.
  project.SetModule(TModule::QV);
  EXPECT_EQ(project.TaskQV(), TTaskQV::HPG);
  EXPECT_EQ(project.TaskQVPrevious(), TTaskQV::HPG);
  EXPECT_EQ(project.TaskQVTemp(), TTaskQV::NilG);
  EXPECT_FALSE(project.DrawGrid());
  project.SetDrawGrid(true);
  EXPECT_TRUE(project.DrawGrid());
  // The drawing flag is still set; closing alone turns the answer to false.
  project.SetClosingModule(true);
  EXPECT_FALSE(project.DrawGrid());
  EXPECT_EQ(project.FileName(), QString());
}

}  // namespace
}  // namespace corvelle

/*
 * Checks the project state: tasks hidden outside their module, the list of visited tasks, file
 * paths, and what a task needs of the display. Each test gets a fresh object in the global
 * Project, picks modules with SetModule and writes the task fields directly. A scripted responder
 * answers the message about a missing file and records its text.
 */
#include <QFile>
#include <QMenu>
#include <QTabBar>
#include <gtest/gtest.h>

#include "core/project.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "ui/grid/second_form.h"

namespace {

class ProjectState : public testing::Test {
protected:
  void SetUp() override { Project = new TProject; }
  void TearDown() override {
    delete Project;
    // The pointer is reset as well as deleted, since ProjectModule tests it for null.
    Project = nullptr;
  }
};

TEST_F(ProjectState, TasksOfOtherModulesReadAsNoTask) {
  Project->fTaskSO = SIStudentNames;
  Project->SetModule(TD);
  EXPECT_EQ(Project->GetTaskSO(), NilS);
  EXPECT_EQ(Project->GetTaskTD(), TITimetableDevelopmentModule);
  EXPECT_EQ(Project->fTaskSO, SIStudentNames);
  Project->SetDataHasChanged(true);
  EXPECT_TRUE(Project->GetDataHasChanged());
  // QV has no flag of its own, so the report is dropped and the flag set under TD stays.
  Project->SetModule(QV);
  Project->SetDataHasChanged(true);
  EXPECT_FALSE(Project->GetDataHasChanged());
  EXPECT_TRUE(Project->fDataHasChangedTD);
  EXPECT_FALSE(Project->fDataHasChangedSO);
}

TEST_F(ProjectState, VisitedTasksOnceEachMostRecentFirst) {
  Project->SetModule(TD);
  // Each call records the task being left, so the four calls record the root task, TIRoomNames,
  // TIDayNames and TIRoomNames again; the repeat moves to the head instead of adding a fourth
  // entry.
  for (TTaskTD task : {TIRoomNames, TIDayNames, TIRoomNames}) {
    Project->SetTaskPrevious();
    Project->fTaskTD = task;
  }
  Project->SetTaskPrevious();
  EXPECT_EQ(*Project->TasksPrevious(TD),
            (QStringList{"Room Details", "Day Names and Periods per Day", "Duzivaruz Aduvirerada Module"}));
  EXPECT_EQ(Project->fTaskTDPrevious, TIRoomNames);
  ASSERT_TRUE(Project->PreviousTasksMenu());
  EXPECT_EQ(Project->PreviousTasksMenu()->actions().size(), 3);
  EXPECT_EQ(Project->TasksPrevious(SO), nullptr);
}

TEST_F(ProjectState, FilePathsNeedExistingFiles) {
  const QString file = TestEnvironment::NewTempFolder() + "/a.tdf9";
  QFile(file).open(QIODevice::WriteOnly);
  Project->SetFileTD(file);
  EXPECT_EQ(Project->GetFileTD(), file);
  Responder().Answer(mrOk);
  Project->SetFileTD("/nowhere/b.tdf9");
  EXPECT_EQ(Responder().LastText(), "File /nowhere/b.tdf9 does not exist.");
  EXPECT_EQ(Project->GetFileTD(), file);
  Project->SetFileSOTD(file);
  Project->SetFileSOTD("/nowhere/b.tdf9");  // silently kept
  EXPECT_EQ(Project->GetFileSOTD(), file);
  // Only the refused SetFileTD showed a message; the refused SetFileSOTD showed none.
  EXPECT_EQ(Responder().Requests().size(), 1);
  Project->SetFileTD("");
  EXPECT_EQ(Project->GetFileTD(), "");
  // GetFileName reads the current module's path, so TD has to be current to see the cleared one.
  Project->SetModule(TD);
  EXPECT_EQ(Project->GetFileName(), "");
}

TEST_F(ProjectState, WhatTheTaskNeedsOfTheDisplay) {
  EXPECT_FALSE(Project->FindIfTaskUsesGrid());  // the home page
  Project->SetModule(TD);
  EXPECT_FALSE(Project->FindIfTaskUsesGrid());  // the root task
  Project->fTaskTD = TIStudentDataCheck;
  EXPECT_TRUE(Project->FindIfTaskUsesMemo());
  EXPECT_FALSE(Project->FindIfTaskUsesGrid());
  Project->fTaskTD = TIStudentsToBands;
  EXPECT_TRUE(Project->FindIfTaskUsesCutAndPaste());
  EXPECT_TRUE(Project->FindIfTaskUsesSortSingleColumn());
  EXPECT_TRUE(Project->FindIfTaskUsesSort());
  EXPECT_TRUE(Project->FindIfTaskListsgCols());
  Project->fTaskTD = TPAutoStaff;  // the memo only on the second form's last tab
  EXPECT_FALSE(Project->FindIfTaskUsesMemo());
  TSecondF second;
  SecondF = &second;
  second.tc1->addTab("Staff");
  second.tc1->addTab("Notes");
  second.tc1->setCurrentIndex(1);
  EXPECT_TRUE(Project->FindIfTaskUsesMemo());
  // The form is local to this test, so the global pointer is cleared before it goes out of scope.
  SecondF = nullptr;
  Project->SetModule(QV);
  Project->fTaskQV = GRBulletins;
  EXPECT_TRUE(Project->FindIfTaskUsesGrid());
  Project->SetModule(SO);
  Project->fTaskSO = SIPreferencesMouse3;
  EXPECT_TRUE(Project->FindIfTaskHasOptionsInSuppList());
  EXPECT_TRUE(Project->FindIfTaskHasSelectedItemInSuppList());
  EXPECT_FALSE(Project->FindIfTaskUsesSort());
}

}  // namespace

/*
 * Checks the QV module's task tree in both directions: from a task to its branch number, names and
 * tabs, and from a branch number or name back to a task. The fixture builds a new project and
 * branch list for each test, and a test picks the current task by writing Project->fTaskQV, which
 * the lookups without a task argument depend on. The last test covers the history of visited
 * tasks.
 */
#include "core/task_branches_qv.h"

#include <gtest/gtest.h>

#include "core/next_prev_task.h"
#include "core/project.h"
#include "core/task_branches.h"

namespace {

class TaskTreeQV : public ::testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(QV);
    CreateTaskBranchQVList();
  }
  // TheListTitleQV is a global, so a title left by one test would otherwise reach the branch names
  // in the next.
  void TearDown() override {
    delete Project;
    Project = nullptr;
    TheListTitleQV.clear();
  }
  static void Current(TTaskQV task) { Project->fTaskQV = task; }
};

TEST_F(TaskTreeQV, CurrentTaskNamesItsBranchAndTabs) {
  struct Case {
    TTaskQV task;
    int branchNo;
    const char* fullName;
    const char* shortName;
    QStringList tabs;
    int selected;
  };
  const QStringList timetables{"Teacher Timetables", "Emergency Teacher Timetables", "Student Timetables",
                               "Room Timetables", "Master Timetable"};
  const QStringList classLists{"Teacher Class Lists", "Emergency Teacher Class Lists", "Room Class Lists",
                               "Roll Class Class Lists", "All Class Lists"};
  // The selected tab is the branch's place below its heading, counted from 0: branch 9 lies under
  // heading 6, so 9 - 6 - 1 = 2. The last two rows are tasks without a branch.
  const Case cases[] = {
      {GRTeacherTimetable, 1, "View Teacher Timetables", "Teacher Timetables", timetables, 0},
      {GRMasterTimetable, 5, "View Master Timetable for Selected Day", "Master Timetable", timetables, 4},
      {GRRoomClassLists, 9, "View Room Class Lists", "Room Class Lists", classLists, 2},
      {GRTeachersFree, 13, "View Free Teachers", "Free Teachers", {"Free Teachers", "Free Students", "Free Rooms"}, 0},
      {GRViewFiles, 26, "View Word, Excel or PDF Files", "View Files",
       {"Bulletin Items Today", "View Bulletin Today in Word", "View Files"}, 2},
      {GRClassListsForAll, 0, "", "", {}, -1},
      {GICorvelleModule, 0, "", "", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.task));
    Current(c.task);
    EXPECT_EQ(BranchNoFromTaskQV(), c.branchNo);
    EXPECT_EQ(BranchNameFromTaskQV(true), c.fullName);
    EXPECT_EQ(BranchNameFromTaskQV(false), c.shortName);
    const TTabLabels tabs = TaskBranchQVList->TabLabels(c.task, GICorvelleModule);
    EXPECT_EQ(tabs.names, c.tabs);
    EXPECT_EQ(tabs.selected, c.selected);
  }
}

TEST_F(TaskTreeQV, SecondFormClassListsTakeTheListTitle) {
  TheListTitleQV = "Class List: 7A English";
  for (TTaskQV task : {GRClassListASG, GRClassListClass, GRClassListActivity}) {
    Current(task);
    EXPECT_EQ(BranchNameFromTaskQV(true), TheListTitleQV);
    EXPECT_EQ(BranchNoFromTaskQV(), 0);
  }
  // The title is still set here, so the empty name shows that it serves the three class list tasks
  // and not just any task.
  Current(GRRollClassTimetable);
  EXPECT_EQ(BranchNameFromTaskQV(true), "");
}

TEST_F(TaskTreeQV, LookUpsByNameAndHeadings) {
  // A heading's name opens its first child: Free is branch 12, and the result is the task of
  // branch 13. By number the same heading gives NilG.
  EXPECT_EQ(TaskQVFromBranchName("Free"), GRTeachersFree);
  EXPECT_EQ(TaskQVFromBranchName("Free Rooms"), GRRoomsFree);
  EXPECT_EQ(TaskQVFromBranchName("free rooms"), NilG);
  EXPECT_EQ(BranchNoFromBranchNameQV("Room Class Lists"), 9);
  EXPECT_EQ(BranchNoFromBranchNameQV("Unknown"), 0);
  EXPECT_EQ(BranchShortNameFromTaskQV(GRTeacherTimetable), "Timetables");
  EXPECT_EQ(BranchShortNameFromTaskQV(GRStudentsFree), "Free Students");
  EXPECT_EQ(BranchShortNameFromTaskQV(GRClassListClass), "");

  // The stale entry proves that the call replaces the list's contents and does not add to them.
  QStringList names{"stale"};
  slChildbranchNamesQV(names, "Bulletin");
  EXPECT_EQ(names, QStringList({"Bulletin Items Today", "View Bulletin Today in Word", "View Files"}));
  slChildbranchNamesQV(names, "Free Rooms");
  EXPECT_TRUE(names.isEmpty());
  EXPECT_TRUE(IfBranchHasSubMenuQV(23));
  EXPECT_FALSE(IfBranchHasSubMenuQV(26));
}

TEST_F(TaskTreeQV, DropDownEntriesOpenTheirBranchTaskAndHeadingsNothing) {
  const std::pair<int, TTaskQV> entries[] = {
      {1, GRTeacherTimetable},  {2, GREmergencyTeacherTimetable}, {3, GRStudentTimetable},
      {4, GRRoomTimetables},    {5, GRMasterTimetable},           {7, GRTeacherClassLists},
      {8, GREmergencyTeacherClassLists}, {9, GRRoomClassLists},   {10, GRRollClassClassLists},
      {11, GRClassLists},       {13, GRTeachersFree},             {14, GRStudentsFree},
      {15, GRRoomsFree},        {17, GRStudentsAtActivities},     {18, GRActivityClassLists},
      {20, GRStudentList},      {21, GRRollClassStudentList},     {22, GRStudentTeachers},
      {24, GRBulletins},        {25, GRBulletinsInWord},          {26, GRViewFiles}};
  for (const auto& [branch, task] : entries) EXPECT_EQ(MenuTaskOfBranchQV(branch), task) << branch;
  for (int heading : {0, 6, 12, 16, 19, 23, 27, -1}) EXPECT_EQ(MenuTaskOfBranchQV(heading), NilG) << heading;
}

TEST_F(TaskTreeQV, TreePicturesNumberHeadingsAndLetterChildren) {
  const QList<int> images = TreeImagesQV();
  ASSERT_EQ(images.size(), 27);
  // Each heading takes the next number from 1, and the children restart at 26 under it: branches 1
  // to 5 have 26 to 30, and branch 6, a heading, has 2.
  EXPECT_EQ(images.mid(0, 7), QList<int>({1, 26, 27, 28, 29, 30, 2}));
  EXPECT_EQ(images.mid(23), QList<int>({6, 26, 27, 28}));
}

TEST_F(TaskTreeQV, HistoryStepsOverTheCurrentTask) {
  TNextPrevTask history;
  history.AddItem(GRRoomsFree);
  EXPECT_FALSE(history.GetEnablePrevious());
  EXPECT_EQ(history.Previous(), NilG);

  // The top of the stack equals the current task, so Previous has to pass it. Both entries move to
  // fNext in the order they were taken, which leaves GRStudentList on top for Next to pass in the
  // same way.
  history.fPrevious.push(GRStudentList);
  history.fPrevious.push(GRRoomsFree);
  Current(GRRoomsFree);
  EXPECT_EQ(history.Previous(), GRStudentList);
  EXPECT_FALSE(history.GetEnablePrevious());
  EXPECT_TRUE(history.GetEnableNext());
  EXPECT_EQ(QList<TTaskQV>(history.fNext), QList<TTaskQV>({GRRoomsFree, GRStudentList}));
  Current(GRStudentList);
  EXPECT_EQ(history.Next(), GRRoomsFree);
  EXPECT_EQ(QList<TTaskQV>(history.fPrevious), QList<TTaskQV>({GRStudentList, GRRoomsFree}));
}

}  // namespace

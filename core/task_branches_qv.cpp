/*
 * Holds the staff viewer's branch table and answers questions about it, mostly by passing them to
 * the shared look-ups in TTaskBranchList. The list object is made on first use, so no look-up
 * depends on an earlier call to create it. Functions without a task parameter take the current
 * task from Project. Class lists that have no branch of their own get their name from
 * TheListTitleQV instead, and the tree pictures are numbered here and not by the shared list.
 */
#include "core/task_branches_qv.h"

#include <iterator>

#include "core/project.h"
#include "core/task_branches.h"

// Points to a static object inside CreateTaskBranchQVList, so it must not be deleted.
const TTaskBranchList* TaskBranchQVList = nullptr;
QString TheListTitleQV;

namespace {

// Branch numbers are positions in this table, so inserting a row shifts all later ones. Child
// numbers must run 1, 2, 3 without a gap after their heading, because the tab look-up counts back
// by them. There is no root row: index 0 is the Timetables heading.
constexpr TTreeBranch kBranchesQV[] = {
    {3, GRTeacherTimetable, "Timetables", "Timetables", 0},
    {3, GRTeacherTimetable, "Teacher Timetables", "View Teacher Timetables", 1},
    {3, GREmergencyTeacherTimetable, "Emergency Teacher Timetables", "View Emergency Teacher Timetables", 2},
    {3, GRStudentTimetable, "Student Timetables", "View Student Timetables", 3},
    {3, GRRoomTimetables, "Room Timetables", "View Room Timetables", 4},
    {3, GRMasterTimetable, "Master Timetable", "View Master Timetable for Selected Day", 5},
    {3, GRTeacherClassLists, "Class Lists", "Class Lists", 0},
    {3, GRTeacherClassLists, "Teacher Class Lists", "View Teacher Class Lists", 1},
    {3, GREmergencyTeacherClassLists, "Emergency Teacher Class Lists", "View Emergency Teacher Class Lists", 2},
    {3, GRRoomClassLists, "Room Class Lists", "View Room Class Lists", 3},
    {3, GRRollClassClassLists, "Roll Class Class Lists", "View Roll Class Class Lists", 4},
    {3, GRClassLists, "All Class Lists", "View All Class Lists", 5},
    {3, GRTeachersFree, "Free", "View Free Teachers", 0},
    {3, GRTeachersFree, "Free Teachers", "View Free Teachers", 1},
    {3, GRStudentsFree, "Free Students", "View Free Students", 2},
    {3, GRRoomsFree, "Free Rooms", "View Free Rooms", 3},
    {3, GRStudentsAtActivities, "Activities", "View Students at Activities Today", 0},
    {3, GRStudentsAtActivities, "Students at Activities", "View Students at Activities Today", 1},
    {3, GRActivityClassLists, "Activity Class Lists", "View Activity Class Lists Today", 2},
    {3, GRStudentList, "Student Lists", "View All Students List", 0},
    {3, GRStudentList, "All Students", "View All Students List", 1},
    {3, GRRollClassStudentList, "Students by Roll Class", "View Student List by Selected Roll Class", 2},
    {3, GRStudentTeachers, "Student Teachers", "View Student Teachers", 3},
    {3, GRBulletins, "Bulletin", "Preview and Print Bulletin", 0},
    {3, GRBulletins, "Bulletin Items Today", "Preview and Print Bulletin", 1},
    {3, GRBulletinsInWord, "View Bulletin Today in Word", "View Bulletin Today in Word", 2},
    {3, GRViewFiles, "View Files", "View Word, Excel or PDF Files", 3},
};

const TTaskBranchList& List() {
  CreateTaskBranchQVList();
  return *TaskBranchQVList;
}

// NilG also stands in while no project exists, so the look-ups can be called before one is
// created.
TTaskQV CurrentTaskQV() { return Project ? Project->fTaskQV : NilG; }

}  // namespace

void CreateTaskBranchQVList() {
  // Both thresholds are 0 because only Images() uses them, and the viewer takes its pictures from
  // TreeImagesQV.
  static const TTaskBranchList list(kBranchesQV, 0, 0);
  TaskBranchQVList = &list;
}

TTaskQV TaskQVOfBranch(int ABranchNo) {
  return ABranchNo >= 0 && ABranchNo < int(std::size(kBranchesQV)) ? TTaskQV(kBranchesQV[ABranchNo].fTask) : NilG;
}

bool IfBranchHasSubMenuQV(int ABranchNo) { return List().IfBranchHasSubMenu(ABranchNo); }

int BranchNoFromTaskQV() { return List().BranchNoFromTask(CurrentTaskQV()); }

// Gives the heading's name where the task is shared: GRTeacherTimetable yields "Timetables" here
// but "Teacher Timetables" from BranchNameFromTaskQV.
QString BranchShortNameFromTaskQV(TTaskQV ATask) {
  const int index = List().FirstBranchOf(ATask);
  return index < 0 ? QString() : List().ShortName(index);
}

TTaskQV TaskQVFromBranchName(const QString& AName) { return TTaskQV(List().TaskFromBranchName(AName)); }

void slChildbranchNamesQV(QStringList& AList, const QString& AName) { AList = List().ChildBranchNames(AName); }

// The result 0 means either an unknown name or the Timetables heading.
int BranchNoFromBranchNameQV(const QString& AName) { return List().BranchNoFromBranchName(AName); }

QString BranchNameFromTaskQV(bool AFullName) {
  // The class lists of the second form have no row in the table, so their title has to come from
  // elsewhere.
  if (List().FirstBranchOf(CurrentTaskQV()) < 0) return BranchNameFromTaskQVSecondForm(AFullName);
  return List().NameFromTask(CurrentTaskQV(), AFullName);
}

QString BranchNameFromTaskQVSecondForm(bool) {
  switch (CurrentTaskQV()) {
    case GRClassListASG:
    case GRClassListClass:
    case GRClassListActivity: return TheListTitleQV;
    default: return QString();
  }
}

// Differs from TaskQVOfBranch for headings: branch 0 gives NilG here though its row carries a
// task, while branch 1 gives GRTeacherTimetable.
TTaskQV MenuTaskOfBranchQV(int ABranchNo) {
  if (ABranchNo < 0 || ABranchNo >= int(std::size(kBranchesQV)) || kBranchesQV[ABranchNo].fChildNo == 0)
    return NilG;
  return TTaskQV(kBranchesQV[ABranchNo].fTask);
}

QList<int> TreeImagesQV() {
  QList<int> images;
  int heading = 0;
  int child = 0;
  for (const TTreeBranch& branch : kBranchesQV) {
    if (branch.fChildNo == 0) {
      images << ++heading;
      // Each group starts its letters afresh, so the five children of the first heading get 26 to
      // 30 and the next group begins at 26 again.
      child = 0;
    } else {
      images << 25 + ++child;
    }
  }
  return images;
}

/*
 * Pins down the three task trees and their look-ups. Some tests check shapes, pictures, labels and
 * tabs by example, one measures the tree pane, and one reduces each tree with its look-ups to a
 * digest that changes with any of its texts or numbers. The name functions read the globals
 * Project and TaskTreeDOBuilt, so tests that need a project create it, then delete it and reset
 * the pointer for the next test.
 */
#include <QCryptographicHash>
#include <QCoreApplication>
#include <QTabBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "core/project.h"
#include "core/task_branches.h"
#include "ui/frame/task_tree.h"
#include "ui/frame/task_tree_do.h"
#include "ui/frame/task_tree_so.h"
#include "ui/frame/task_tree_td.h"

namespace {

// The list is held by reference, which works because the lists are shared objects that outlive the
// test. The branch count includes the home page row; the heading counts do not.
struct TShape {
  const char* name;
  const TTaskBranchList& list;
  int branches, headings1, headings2, headings3;
};

TEST(TaskTrees, ShapesOfTheThreeTrees) {
  const TShape shapes[] = {{"TD", TaskBranchTDList(), 119, 10, 6, 9},
                           {"SO", TaskBranchSOList(), 71, 9, 3, 7},
                           {"DO", TaskBranchDOList(), 71, 7, 7, 8}};
  for (const TShape& s : shapes) {
    // A wrong count ends the whole test, so the trees after it are not looked at; the other checks
    // report and go on.
    ASSERT_EQ(s.list.Count(), s.branches) << s.name;
    int headings[4] = {0, 0, 0, 0};
    // Starts at 1 because the checks compare with row i - 1, and because the home page has child
    // number 0 without being a numbered heading.
    for (int i = 1; i < s.list.Count(); ++i) {
      const TTreeBranch& b = s.list.Branch(i);
      if (b.fChildNo == 0) ++headings[b.fStageNo];
      // A heading with children must hold the same task as its first child, so that choosing
      // either leads to the same place.
      if (b.fChildNo == 1) EXPECT_EQ(s.list.Branch(i - 1).fTask, b.fTask) << s.name << " " << i;
      EXPECT_GE(b.fStageNo, s.list.Branch(i - 1).fStageNo) << s.name << " " << i;
    }
    EXPECT_EQ(headings[1], s.headings1) << s.name;
    EXPECT_EQ(headings[2], s.headings2) << s.name;
    EXPECT_EQ(headings[3], s.headings3) << s.name;
  }
}

// Each heading shows its number in its stage's colour, each first child the letter A of it.
TEST(TaskTrees, PicturesFollowHeadingNumbersAndStages) {
  const QList<int> td = TaskBranchTDList().Images();
  const QList<int> so = TaskBranchSOList().Images();
  const QList<int> dos = TaskBranchDOList().Images();
  // Collects the pictures of the headings in tree order. Position 0 of the result is heading 1, so
  // mid(10, 6) starts at heading 11.
  const auto headingImages = [](const TTaskBranchList& list, const QList<int>& images) {
    QList<int> result;
    for (int i = 1; i < list.Count(); ++i)
      if (list.Branch(i).fChildNo == 0) result << images[i];
    return result;
  };
  const QList<int> tdHeadings = headingImages(TaskBranchTDList(), td);
  // In stage 2 the expected picture is the heading number plus 13: heading 11 gives 24 here, and
  // heading 8 of the daily tree gives 21 below.
  EXPECT_EQ(tdHeadings.mid(10, 6), (QList<int>{24, 25, 26, 27, 28, 29}));
  // In stage 3 it is the heading number plus 40: heading 17 gives 57, and heading 13 of the
  // options tree gives 53.
  EXPECT_EQ(tdHeadings.mid(16, 9), (QList<int>{57, 58, 59, 60, 61, 62, 63, 64, 65}));
  EXPECT_EQ(headingImages(TaskBranchSOList(), so).mid(12), (QList<int>{53, 54, 55, 56, 57, 58, 59}));
  EXPECT_EQ(headingImages(TaskBranchDOList(), dos).mid(7, 7), (QList<int>{21, 22, 23, 24, 25, 26, 27}));
  EXPECT_EQ(td[0], 0);
  EXPECT_EQ(td[2], 11);  // "General": A in blue
  const int firstProcessingChild = TaskBranchTDList().BranchNoFromTask(TPTighteningsByRooms);
  EXPECT_EQ(td[firstProcessingChild], 39);
  EXPECT_EQ(td[TaskBranchTDList().BranchNoFromTask(TRFacultyTimetables)], 67);  // B in green
}

// The numbers in the labels run on through the stages: the daily tree has 14 headings before stage
// 3, so the eighth heading there is 22 and its first child "[22A]".
TEST(TaskTrees, LabelsAndNamesOfOptionsAndDailyTasks) {
  EXPECT_EQ(BranchLabelFromTaskSO(SIParameters), "[1] Parameters");
  EXPECT_EQ(BranchLabelFromTaskSO(SIGenderBalance), "[2C] Gender Balance");
  EXPECT_EQ(BranchLabelFromTaskSO(SPDevelopGrid), "[11A] Develop Grid");
  EXPECT_EQ(BranchLabelFromTaskDO(DPTeachersAbsent), "[8A] Teachers Absent");
  EXPECT_EQ(BranchLabelFromTaskDO(DRCheckLessonReplacements), "[15] Check Replacements");
  EXPECT_EQ(BranchLabelFromTaskDO(DRFileStatistics), "[22A] File Statistics");
  EXPECT_EQ(StageNoFromTaskDO(DRBulletinMessage), 3);
  EXPECT_EQ(BranchShortNameFromTaskSO(SPSetsDividedClass), "Students in Divided Class:");
  EXPECT_EQ(BranchShortNameFromTaskDO(DISelectDate), "");

  EXPECT_EQ(TaskSOFromBranchName("Students in Divided Class: 11 Maths A"), SPSetsDividedClass);
  EXPECT_EQ(TaskSOFromBranchName("students not to be assigned: x"), SPSetsNotAssign);
  EXPECT_EQ(TaskSOFromBranchName("View Table of Options Assigned"), SRStudentsAllOptions);
  EXPECT_EQ(TaskSOFromBranchName("View Student Numbers in Set"), NilS);
  EXPECT_EQ(TaskSOFromBranchName("Develop Grid"), SPDevelopGrid);
  // The daily tree answers only once it has been built.
  TaskTreeDOBuilt = false;
  // The flag is a global that other tests may have left set, so it is cleared by hand before this
  // check. It stays true afterwards.
  EXPECT_EQ(TaskDOFromBranchName("Teacher Changes"), NilD);
  TaskTreeDOBuilt = true;
  EXPECT_EQ(TaskDOFromBranchName("Teacher Changes"), DRTeacherChanges);
  EXPECT_EQ(TaskDOFromBranchName("teacher changes"), NilD);
}

// Tabs exist only for a heading with children. A heading without any, the home page itself and a
// task outside the tree all give an empty list of names.
TEST(TaskTrees, HomePageTabsOfAGroup) {
  const TTaskBranchList& td = TaskBranchTDList();
  TTabLabels tabs = td.TabLabels(TIClassesInFaculty, TITimetableDevelopmentModule);
  EXPECT_EQ(tabs.names.first(), "Teachers in Faculties");
  EXPECT_EQ(tabs.names.size(), 9);
  EXPECT_EQ(tabs.selected, 1);
  EXPECT_EQ(tabs.stage, 1);
  EXPECT_TRUE(td.TabLabels(TIRoomNames, TITimetableDevelopmentModule).names.isEmpty());  // a leaf heading
  EXPECT_TRUE(td.TabLabels(TITimetableDevelopmentModule, TITimetableDevelopmentModule).names.isEmpty());
  EXPECT_TRUE(td.TabLabels(TPTeachersOnOff, TITimetableDevelopmentModule).names.isEmpty());  // no branch
  EXPECT_EQ(td.ChildBranchNames("Student Files"),
            (QStringList{"Link Student Files", "Student List", "Check Student Data"}));
}

// Every branch of a tree (stage, task, names, child number, picture), and for every task number what
// the module's look-ups answer: stage, short name, label, the task its short name selects, and the full
// and short name of the current task. Summed up, so that any change to a tree shows.
std::string TreeDigest(TModule AModule) {
  const TTaskBranchList& list = *TaskBranchListOf(AModule);
  const QList<int> images = list.Images();
  QStringList lines;
  for (int i = 0; i < list.Count(); ++i) {
    const TTreeBranch& b = list.Branch(i);
    // Each arg call fills the lowest place markers still open, so the order of the calls must
    // follow the columns; the call with two texts fills %3 and %4.
    lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(b.fStageNo)
                 .arg(b.fTask)
                 .arg(list.ShortName(i), list.FullName(i))
                 .arg(b.fChildNo)
                 .arg(images[i]);
  }
  // The caller must have created Project. Module and task are set on it because BranchNameFromTask
  // takes no task and answers for the current one.
  Project->SetModule(AModule);
  // Without this, the column of selected tasks would hold NilD in every row of the daily tree.
  TaskTreeDOBuilt = true;
  // Goes through all numbers from 0 to 255, not only those with a branch, so the empty answers
  // count as well.
  for (int task = 0; task < 256; ++task) {
    QString stage, shortName, label, selects;
    switch (AModule) {
      case SO:
        Project->fTaskSO = TTaskSO(task);
        stage = QString::number(StageNoFromTaskSO(TTaskSO(task)));
        shortName = BranchShortNameFromTaskSO(TTaskSO(task));
        label = BranchLabelFromTaskSO(TTaskSO(task));
        // Feeds the short name back in, which shows whether a task's own name leads to it again.
        selects = QString::number(TaskSOFromBranchName(shortName));
        break;
      case TD:
        Project->fTaskTD = TTaskTD(task);
        stage = QString::number(StageNoFromTaskTD(TTaskTD(task)));
        shortName = BranchShortNameFromTaskTD(TTaskTD(task));
        label = BranchLabelFromTaskTD(TTaskTD(task));
        selects = QString::number(TaskTDFromBranchName(shortName));
        break;
      default:
        Project->fTaskDO = TTaskDO(task);
        stage = QString::number(StageNoFromTaskDO(TTaskDO(task)));
        shortName = BranchShortNameFromTaskDO(TTaskDO(task));
        label = BranchLabelFromTaskDO(TTaskDO(task));
        selects = QString::number(TaskDOFromBranchName(shortName));
        break;
    }
    // The last two columns can depend on the second form's tab and the kind of header in use, so
    // state left behind by another test could change the digest.
    lines << QStringList{QString::number(task), stage, shortName, label, selects, BranchNameFromTask(true),
                         BranchNameFromTask(false)}
                 .join('|');
  }
  return QCryptographicHash::hash(lines.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
}

// At the width it asks for, the pane shows every entry of each tree whole.
TEST(TaskTrees, ThePaneIsWideEnoughForEveryEntry) {
  Project = new TProject;
  for (TModule module : {SO, TD, DOM}) {
    TTaskTreeF pane(module);
    pane.CreateTree(module == SO ? TaskBranchSOList() : module == TD ? TaskBranchTDList() : TaskBranchDOList());
    // Takes the larger of the two minimum widths, the least the pane may be given, so a text that
    // fits here fits in any wider pane.
    pane.resize(pane.minimumSizeHint().expandedTo(pane.minimumSize()).width(), 2000);
    pane.show();
    pane.tv->expandAll();
    // Lets Qt carry out the pending layout first, so that the rectangles measured below belong to
    // the shown, expanded tree.
    QCoreApplication::processEvents();
    QTreeWidgetItemIterator it(pane.tv);
    for (; *it; ++it) {
      const QRect shown = pane.tv->visualItemRect(*it);
      const int text = pane.tv->fontMetrics().horizontalAdvance((*it)->text(0));
      const int icon = (*it)->icon(0).isNull() ? 0 : pane.tv->iconSize().width();
      // The right edge of an entry is its indentation plus icon plus text. The viewport leaves out
      // a vertical scroll bar, so the space such a bar takes counts against the width.
      EXPECT_LE(shown.left() + icon + text, pane.tv->viewport()->width())
          << module << " " << (*it)->text(0).toStdString();
    }
  }
  delete Project;
  Project = nullptr;
}

// A failure says that something changed but not what; comparing the joined lines inside TreeDigest
// shows the row. After an intended change to a tree, its digest here has to be replaced.
TEST(TaskTrees, EachTreeAndItsLookUpsStayAsTheyAre) {
  Project = new TProject;
  EXPECT_EQ(TreeDigest(TD), "69afa92f161840dffcef48864fc94d70152cd7d9");
  EXPECT_EQ(TreeDigest(SO), "328a881d138d1bd3b33c0475828393f82f562a81");
  EXPECT_EQ(TreeDigest(DOM), "38519d80e9d40b6af267744c68e439293d8464e4");
  delete Project;
  Project = nullptr;
}

// Gives each test a fresh project. The pointer is reset after the delete because the name
// functions test it for null before reading the task.
class HelpTopic : public testing::Test {
protected:
  void SetUp() override { Project = new TProject; }
  void TearDown() override {
    delete Project;
    Project = nullptr;
  }
};

TEST_F(HelpTopic, FromTheTasksShortName) {
  EXPECT_EQ(HelpTopicFromTask(), "KN_Kestrane_Version_9");  // the home page
  Project->SetModule(TD);
  Project->fTaskTD = TRTeacherOnOffList;
  EXPECT_EQ(HelpTopicFromTask(), "TD_Teacher_On_Off_List");
  Project->SetModule(SO);
  Project->fTaskSO = SIPreferencesMouse1;
  // Each space and the hyphen become an underscore, so " - " turns into three; the brackets stay.
  EXPECT_EQ(HelpTopicFromTask(), "SO_Preferences___Mouse_(1)");
  Project->SetModule(DOM);
  Project->fTaskDO = DINewParameters;
  // This task has no branch, so the topic uses the text BranchNameFromTaskDOSecondForm supplies
  // for it.
  EXPECT_EQ(HelpTopicFromTask(), "DO_Enter_Calendar_Parameters_for_New_File");
}

}  // namespace

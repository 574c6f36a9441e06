
/*
 * Answers look-ups on a flat list of tree branches by scanning it from the start, so the first
 * match wins. A heading with children shares its task with the first child, and a search by task
 * therefore meets the heading first; NamingBranchOf steps on to the child, and the name, number
 * and tab look-ups build on it. Children are found by position, as the run of non-zero child
 * numbers after a heading, so the order of the list must be kept.
 */
#include "core/task_branches.h"
#include "core/text_utils.h"

int TTaskBranchList::FirstBranchOf(int ATask) const {
  for (int i = 0; i < fCount; ++i)
    if (fBranches[i].fTask == ATask) return i;
  return -1;
}

bool TTaskBranchList::IfBranchHasSubMenu(int AIndex) const {
  // The bound on AIndex + 1 comes before the read of the next branch, so the last heading in a
  // list is handled as one without children.
  return AIndex >= 0 && AIndex + 1 < fCount && fBranches[AIndex].fChildNo == 0 &&
         fBranches[AIndex + 1].fChildNo != 0;
}

int TTaskBranchList::StageNoFromTask(int ATask) const {
  const int index = FirstBranchOf(ATask);
  return index < 0 ? 0 : fBranches[index].fStageNo;
}

int TTaskBranchList::NamingBranchOf(int ATask) const {
  const int index = FirstBranchOf(ATask);
  if (index < 0) return -1;
  return IfBranchHasSubMenu(index) ? index + 1 : index;
}

// The -1 for a task without a branch becomes 0, which a caller cannot tell from the first branch.
int TTaskBranchList::BranchNoFromTask(int ATask) const { return qMax(NamingBranchOf(ATask), 0); }

int TTaskBranchList::BranchNoFromBranchName(const QString& ABranchName) const {
  for (int i = 0; i < fCount; ++i)
    if (ABranchName == ShortName(i)) return i;
  return 0;
}

int TTaskBranchList::TaskFromBranchName(const QString& AName) const {
  for (int i = 0; i < fCount; ++i)
    if (AName == ShortName(i)) return fBranches[i].fTask;
  return 0;
}

QString TTaskBranchList::ShortNameFromTask(int ATask) const {
  const int index = NamingBranchOf(ATask);
  if (index >= 0) return ShortName(index);
  // The fixed names are reached only when no branch has the task, so a branch name takes
  // precedence.
  for (const TFixedBranchName& fixed : fFixedNames)
    if (fixed.fTask == ATask) return QString::fromUtf8(fixed.fShortName);
  return QString();
}

int TTaskBranchList::TaskFromShortName(const QString& AName) const {
  // Task 0 counts as not found, so the search then goes on to the fixed names.
  if (const int task = TaskFromBranchName(AName)) return task;
  for (const TFixedBranchName& fixed : fFixedNames)
    if (AName == QLatin1String(fixed.fShortName)) return fixed.fTask;
  return 0;
}

QString TTaskBranchList::NameFromTask(int ATask, bool AFullName) const {
  const int index = NamingBranchOf(ATask);
  if (index < 0) return QString();
  return AFullName ? FullName(index) : ShortName(index);
}

QStringList TTaskBranchList::ChildBranchNames(const QString& AHeading) const {
  QStringList names;
  for (int i = 0; i < fCount; ++i) {
    if (fBranches[i].fChildNo != 0 || ShortName(i) != AHeading) continue;
    for (int c = i + 1; c < fCount && fBranches[c].fChildNo != 0; ++c) names << ShortName(c);
    // Only the first heading of that name counts, even if it has no children.
    break;
  }
  return names;
}

QString TTaskBranchList::BranchLabelFromTask(int ATask) const {
  // Starts at -1 so that a root at the front counts as 0 and the first group heading as 1.
  int heading = -1;
  for (int i = 0; i < fCount; ++i) {
    const TTreeBranch& branch = fBranches[i];
    if (branch.fChildNo == 0) ++heading;
    if (branch.fTask != ATask) continue;
    QString letter;
    QString name = ShortName(i);
    if (branch.fChildNo > 0) {
      letter = LetterFromNumber(branch.fChildNo);
    } else if (IfBranchHasSubMenu(i)) {
      // The scan stops at the heading for a first child's task, so the letter and the name of that
      // child are supplied here.
      letter = QStringLiteral("A");
      name = ShortName(i + 1);
    }
    return "[" + QString::number(heading) + letter + "] " + name;
  }
  return QString();
}

TTabLabels TTaskBranchList::TabLabels(int ATask, int ARootTask) const {
  TTabLabels tabs;
  if (ATask == ARootTask) return tabs;
  // A task without a branch gives index 0, and the child number 0 of a root or heading there leads
  // to the empty result below.
  const int i = BranchNoFromTask(ATask);
  const int child = fBranches[i].fChildNo;
  if (child == 0) return tabs;
  tabs.stage = fBranches[i].fStageNo;
  // Goes back to the first child of the group: for index 9 and child number 3 it starts at 7, and
  // the selected tab is 2.
  for (int k = i - child + 1; k < fCount && fBranches[k].fChildNo != 0; ++k) tabs.names << ShortName(k);
  tabs.selected = child - 1;
  return tabs;
}

QList<int> TTaskBranchList::Images() const {
  QList<int> images;
  int heading = 0;
  int letter = 1;
  for (int i = 0; i < fCount; ++i) {
    const TTreeBranch& branch = fBranches[i];
    if (branch.fStageNo == 0) {
      images << 0;
    } else if (branch.fChildNo == 0) {
      ++heading;
      // Later stages take their number pictures further along: with fT1 = 6 and fT2 = 9, heading 6
      // gives 6, heading 7 gives 20 and heading 10 gives 50.
      images << (heading <= fT1 ? heading : heading <= fT2 ? heading + 13 : heading + 40);
      letter = 1;
    } else {
      // The letter is raised before use, so the first child has 2 and gets picture 11, 39 or 66
      // depending on the stage.
      ++letter;
      images << letter + (branch.fStageNo == 1 ? 9 : branch.fStageNo == 2 ? 37 : 64);
    }
  }
  return images;
}

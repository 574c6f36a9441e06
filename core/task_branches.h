#pragma once
// A module's task tree as a fixed list of branches: the root, then each group heading followed by its
// children. The list order is the tree order; a heading with children carries its first child's task.
// These look-ups serve the three trees alike.
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

struct TTreeBranch {
  quint8 fStageNo;  // 0 root, 1 information, 2 processing, 3 reports
  quint8 fTask;     // a value of the module's task enumeration
  const char* fShortName;
  const char* fFullName;
  quint8 fChildNo;  // 0 for the root and a heading; 1, 2, 3 ... for the children of a heading
};

// A task shown without a branch that still has a short name.
struct TFixedBranchName {
  quint8 fTask;
  const char* fShortName;
};

// The home-page tabs of a task: the short names of its group's children, the selected one and the
// stage whose letter pictures they take. Empty for the root, a leaf heading and a task without a branch.
struct TTabLabels {
  QStringList names;
  int selected = -1;
  int stage = 0;
};

class TTaskBranchList {
public:
  // The picture thresholds: headings up to T1 are information headings, up to T2 processing ones.
  TTaskBranchList(std::span<const TTreeBranch> ABranches, int AThreshold1, int AThreshold2,
                  std::span<const TFixedBranchName> AFixedNames = {})
      : fBranches(ABranches.data()), fCount(int(ABranches.size())), fT1(AThreshold1), fT2(AThreshold2),
        fFixedNames(AFixedNames) {}

  int Count() const { return fCount; }
  const TTreeBranch& Branch(int AIndex) const { return fBranches[AIndex]; }
  QString ShortName(int AIndex) const { return QString::fromUtf8(fBranches[AIndex].fShortName); }
  QString FullName(int AIndex) const { return QString::fromUtf8(fBranches[AIndex].fFullName); }

  int FirstBranchOf(int ATask) const;            // -1 when the task has no branch
  bool IfBranchHasSubMenu(int AIndex) const;     // a heading followed by children
  int StageNoFromTask(int ATask) const;          // 0 when the task has no branch
  // The branch that names the task: its first child for a heading with children; -1 for none.
  int NamingBranchOf(int ATask) const;
  int BranchNoFromTask(int ATask) const;         // the naming branch's index; 0 for none
  int BranchNoFromBranchName(const QString& ABranchName) const;  // 0 for none
  int TaskFromBranchName(const QString& AName) const;            // exact; 0 for none
  // The naming branch's short name, else the task's fixed name; "" for none.
  QString ShortNameFromTask(int ATask) const;
  // Exact branch names, then exact fixed names; 0 for none.
  int TaskFromShortName(const QString& AName) const;
  // The naming branch's full or short name; "" for none.
  QString NameFromTask(int ATask, bool AFullName) const;
  QStringList ChildBranchNames(const QString& AHeading) const;
  QString BranchLabelFromTask(int ATask) const;  // "[7A] Class Information"; "" for none
  TTabLabels TabLabels(int ATask, int ARootTask) const;
  // The picture of each branch in the tree: 0 the module, numbers for headings, letters for children.
  QList<int> Images() const;

private:
  const TTreeBranch* fBranches;
  int fCount;
  int fT1;
  int fT2;
  std::span<const TFixedBranchName> fFixedNames;
};

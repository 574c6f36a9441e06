#pragma once
// What the assignment reads of the open options file, by 1-based position in each list: built once at the
// start of a run, so that the engine never touches the model while it works.
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

class TClassSO;
class TLineSO;
class TStudentSO;

namespace AutoAssignModelSO {

class TModelIndex {
public:
  struct TClass {
    TClassSO* record = nullptr;
    int line = 0, option = 0, group = 0, lesson = 0, tagLevel = 0, max = 0, actual = 0;
    bool locked = false;
  };
  struct TPref {
    int option = 0;
    int classNo = 0;  // the class the preference holds, 0 none
  };
  struct TStudent {
    TStudentSO* record = nullptr;
    bool locked = false;
    int units = 0, optionsToBeAssigned = 0;
    std::vector<TPref> prefs;
    std::vector<int> notToBeAssigned;  // classes, in class order
    QHash<int, int> lineOfGroup;       // option group -> line held through it
    int LineOfGroup(int group) const { return lineOfGroup.value(group, 0); }
  };
  struct TGroup {
    int constraint = 0;
    QList<int> options;
  };

  void Build();
  int GroupOption(int g) const { return groupOption.at(std::size_t(g - 1)); }
  int OptionUnits(int o) const { return optionUnits.at(std::size_t(o - 1)); }
  int NoTagLines() const { return noTagLines; }
  QList<int> LinesTaggedWith(int line) const;
  QString StudentName(int s) const;

  std::vector<TStudent> students;
  std::vector<TClass> classes;
  std::vector<TLineSO*> lines;
  std::vector<int> options;  // placeholder per option (its count)
  std::vector<int> groups;
  std::vector<QList<int>> sames;
  std::vector<TGroup> more, equal, less;
  std::vector<QList<int>> optionClasses;  // per option (index = option number), its classes in class order

private:
  std::vector<int> groupOption;
  std::vector<int> optionUnits;
  int noTagLines = 0;
};

// The index of the run under way (one per process, the engine runs on the user-interface thread).
TModelIndex& ModelIndex();
int MaxNoPreferencesAll();         // every student's preferences, reserves included
int MaxNoPreferencesOptionGrAll();  // every student's preference rows

}  // namespace AutoAssignModelSO

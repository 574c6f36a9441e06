#pragma once
// Deterministic options models for tests and benchmarks, built into the open options file's globals
// (CreateObjectsSO first, in the options module). Random choices come from our own SplitMix64 and
// integer arithmetic on its output, so an instance is the same on every machine and library.
#include <QList>
#include <QString>
#include <QtMath>
#include <cstdint>

#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

namespace OptionsInstances {

class TSplitMix64 {
public:
  explicit TSplitMix64(std::uint64_t seed) : fState(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (fState += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 2^53) scaled to [0, limit): exact in double arithmetic for the sizes used here.
  double Unit() { return double(Next() >> 11) / 9007199254740992.0; }

private:
  std::uint64_t fState;
};

struct TShape {
  int subGrids = 1;
  QList<int> linesPerSubGrid = {6};
  int options = 40;
  int maxClassSize = 25;
  int students = 1200;
  int units = 6;
  int preferences = 8;  // units ordinary ones of 1 unit, the rest reserves
  int lockEvery = 20;         // every n-th student is locked
  int lockClassesEvery = 20;  // every n-th class; 0 none
  bool placeClasses = true;
  bool onEverySubGridEveryThird = false;  // every third option on all sub-grids
  std::uint64_t seed = 20261216;
};

// Preferences drawn without repetition with weights 1/(i+5) over the sub-grid options.
inline QList<int> DrawPreferences(TSplitMix64& rng, int count, int choices) {
  QList<double> weights;
  for (int i = 0; i < choices; ++i) weights << 1.0 / (i + 5);
  QList<int> drawn;
  for (int p = 0; p < count && p < choices; ++p) {
    double total = 0;
    for (double w : weights) total += w;
    double u = rng.Unit() * total;
    int pick = 0;
    while (pick < choices - 1 && (u -= weights[pick]) >= 0) ++pick;
    while (weights[pick] == 0) pick = (pick + 1) % choices;  // rounding at the end of the range
    drawn << pick;
    weights[pick] = 0;
  }
  return drawn;
}

// Classes of a sub-grid option on the lines of its sub-grid: ceil(ordinary nominations / max) classes,
// one per line for the first group, further groups beyond; each goes to the line with the fewest seats.
inline void PlaceClasses(TOptionSbSO* sub, int ordinary, int maxSize, QList<int>& seats, int firstLine, int lines) {
  const int classes = (ordinary + maxSize - 1) / maxSize;
  TOptionGrSO* group = OptionGrSOList->OptnGrObjLastFromOptnSb(sub);
  int onGroup = 0;
  for (int c = 0; c < classes; ++c) {
    if (onGroup == lines) {
      group = OptionGrSOList->AddOption(sub);
      onGroup = 0;
    }
    int best = -1;
    for (int l = firstLine; l < firstLine + lines; ++l)
      if (!ClassSOObjectFromOptionGrAndLine(group, LineSOObj(l)) && (best < 0 || seats[l] < seats[best])) best = l;
    ClassSOList->AddClass(group, LineSOObj(best), maxSize);
    seats[best] += maxSize;
    ++onGroup;
  }
}

inline void Build(const TShape& shape) {
  TSplitMix64 rng(shape.seed);
  int proposed = 0;
  for (int n : shape.linesPerSubGrid) proposed += n;
  delete MiscSO;
  MiscSO = TMiscSO::CreateDefault();
  MiscSO->SetNoSubgrids(shape.subGrids);
  MiscSO->SetIntegerValues(2, proposed);
  MiscSO->SetIntegerValues(6, shape.units);
  SetSubGridLinesNOS(shape.subGrids);
  // The split of the given lines, not the even one.
  SubGridLinesNOS->clear();
  *SubGridLinesNOS << 0;
  for (int n : shape.linesPerSubGrid) *SubGridLinesNOS << SubGridLinesNOS->last() + n;
  for (int l = 1; l <= LineSOList->Count(); ++l) LineSOObj(l)->SetSubGridNo(FindSubGridNoFromLine(l));

  for (int i = 0; i < shape.options; ++i) {
    const QString code = QStringLiteral("OP%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    const int subGrids = shape.onEverySubGridEveryThird && i % 3 == 0 ? shape.subGrids : 1;
    AddOptionRwSO("Option " + QString::number(i + 1), code, "", "B", "", "", subGrids, 1, shape.maxClassSize,
                  i + 1, false, false);
  }
  const int choices = OptionSbSOList->Count();
  for (int s = 0; s < shape.students; ++s) {
    const QString code = QStringLiteral("ST%1").arg(s + 1, 4, 10, QLatin1Char('0'));
    AddStudentSO("Family" + QString::number(s + 1), "First", "", "", code, "", s % 2 ? "M" : "F", "", "", "", "", "",
                 "", "", "", "", "", 0, 0, shape.units, s + 1, s % shape.lockEvery == 0);
    TStudentSO* student = StudentSOList->Student(s);
    for (int pick : DrawPreferences(rng, shape.preferences, choices)) student->InsertPref(OptionSbSOList->OptionSb(pick), 0);
  }
  if (!shape.placeClasses) return;
  QList<int> seats(LineSOList->Count() + 1, 0);
  for (int i = 0; i < choices; ++i) {
    TOptionSbSO* sub = OptionSbSOList->OptionSb(i);
    const int k = sub->GetSubGridNo();
    PlaceClasses(sub, sub->NoNominations(false, true), shape.maxClassSize, seats, SubGridLinesNOS->value(k - 1) + 1,
                 shape.linesPerSubGrid.value(k - 1));
  }
  if (shape.lockClassesEvery > 0)
    for (int c = 0; c < ClassSOList->Count(); c += shape.lockClassesEvery) ClassSOList->Class(c)->SetLock(true);
}

// 1 sub-grid of 6 lines, 40 options of 1 unit (maximum 25), 1,200 students with 6 units and 8 preferences.
inline void Main() { Build(TShape()); }
// The same with the grid left empty.
inline void GridCreation() {
  TShape shape;
  shape.placeClasses = false;
  Build(shape);
}
// 600 students, 30 options on 2 sub-grids of 4 lines, one tagged pair of lines with two levels, three
// same-class groups, two Equal-to groups and one More-than group, 10% of students locked.
inline void Companion() {
  TShape shape;
  shape.subGrids = 2;
  shape.linesPerSubGrid = {4, 4};
  shape.options = 30;
  shape.students = 600;
  shape.units = 4;
  shape.preferences = 6;
  shape.lockEvery = 10;
  shape.lockClassesEvery = 0;
  shape.onEverySubGridEveryThird = true;
  shape.seed = 600;
  Build(shape);
  LineSOObj(1)->SetLineTag(LineSOObj(5));
  LineSOObj(5)->SetLineTag(LineSOObj(1));
  int level = 0;
  for (TLineSO* line : {LineSOObj(1), LineSOObj(5)})
    for (TClassSO* c : line->GetListClasses()) c->SetTagLevel(1 + (level++ % 2));
  for (int g = 0; g < 3; ++g) {
    const QList<TClassSO*>& two = LineSOObj(2 + g)->GetListClasses();
    if (two.size() >= 1 && LineSOObj(6 + g)->GetListClasses().size() >= 1)
      SameClassSOList->AddClassList({two.first(), LineSOObj(6 + g)->GetListClasses().first()});
  }
  // Equal-to groups: {1, 2, 3} with X 1 and {4, 5} with X 0; a More-than group: {6, 7, 8, 9} with X 2.
  const auto group = [](TOCList* list, TOCType kind, int x, const QList<int>& options) {
    const int n = list->Count() + 1;
    list->Add(new TOC(n, x, n, QString(), QString(), kind));
    for (int i : options) list->Group(n - 1)->ListOptionSbs().Add(OptionSbSOList->OptionSb(i - 1));
  };
  group(OCEqualList, ocEqualTo, 1, {1, 2, 3});
  group(OCEqualList, ocEqualTo, 0, {4, 5});
  group(OCMoreList, ocMoreThan, 2, {6, 7, 8, 9});
}

}  // namespace OptionsInstances

#pragma once
// An open options file for the engine tests: single-line options on one or more sub-grids, students
// nominating them, and an independent count of conflicts by matching needed options to distinct lines.

#include <algorithm>

#include "options/engines/conflict_so.h"
#include "options/model/indices_so.h"
#include "options/model/lines_used_so.h"
#include "options/model/options_model_fixture_test.h"
#include "testing/options_grid_checks.h"

class TEngineTest : public TOptionsModelTest {
protected:
  void TearDown() override {
    SearchType = 0;
    GetOptnSbNo = 0;
    GetLineNo = 0;
    ConflictList.clear();
    TOptionsModelTest::TearDown();
  }
  // ALines proposed lines, each line record made.
  void Lines(int ANoSubGrids, int ALines) {
    Grid(ANoSubGrids, ALines);
    while (LineSOList->Count() < ALines) CreateNextLine();
    for (int l = 1; l <= LineSOList->Count(); ++l) LineSOObj(l)->SetSubGridNo(FindSubGridNoFromLine(l));
  }
  TOptionSbSO* Opt(const QString& code, int lines = 1, int subGrids = 1) {
    TOptionRwSO* row = Option("Option " + code, code, 1, subGrids);
    TOptionSbSO* sub = Sub(row);
    sub->SetNoLines(lines);
    sub->SetNoLessons(lines);
    return sub;
  }
  static TClassSO* PlaceSub(TOptionSbSO* sub, int line, int lesson = 1) {
    TOptionGrSO* group = OptionGrObjectFromOptnSbSubGridAndNoLessonNo(sub, lesson);
    if (!group) group = OptionGrSOList->AddToList(sub, lesson);
    return ClassSOList->AddClass(group, Line(line), 25);
  }
  TStudentSO* Nominate(int units, const QList<TOptionSbSO*>& prefs) {
    TStudentSO* s = Student(QStringLiteral("S%1").arg(StudentSOList->Count() + 1), units, prefs);
    OptionSbStudentListSO->SetReset(true);
    return s;
  }
  static void AllStudentsInConflictList() {
    ConflictList.clear();
    for (int s = 1; s <= StudentSOList->Count(); ++s) ConflictList << StudentSOObj(s);
  }

  static QList<int> LinesOf(const TOptionSbSO* sub) { return OptionsGridChecks::LinesOf(sub); }
  static int Matching(const QList<QList<int>>& options, int banned) { return OptionsGridChecks::Matching(options, banned); }
  // Lesson-1 lines of every sub-grid option, in option order.
  static QList<QList<int>> Placement() {
    QList<QList<int>> lines;
    for (int o = 1; o <= OptionSbSOList->Count(); ++o) {
      QList<int> l = LinesOf(OptionSbObj(o));
      std::sort(l.begin(), l.end());
      lines << l;
    }
    return lines;
  }
  // Students for whom a class of the option on line L leaves fewer of their other needed options on
  // distinct lines than before, and who are no better off on any of the option's present lines.
  static int BruteForceConflicts(const TOptionSbSO* sub, int L) {
    const QList<int> own = LinesOf(sub);
    int n = 0;
    for (const TBaseName* item : *StudentSOList) {
      const auto* s = static_cast<const TStudentSO*>(item);
      if (!s->IfOptionSbNominated(sub, false)) continue;
      QList<QList<int>> others;
      const int needed = s->NoOptionsToBeAssigned();
      for (int p = 0; p < needed; ++p) {
        const TOptionSbSO* other = s->ListPreferencesSO().Items(p)->fOptionSb;
        if (other == sub || LinesOf(other).isEmpty()) continue;
        others << LinesOf(other);
      }
      const int all = Matching(others, 0);
      bool conflict = Matching(others, L) < all;
      for (int line : own) conflict = conflict && Matching(others, line) < all;
      if (conflict) ++n;
    }
    return n;
  }
};

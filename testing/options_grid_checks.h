#pragma once
// Independent checks of an options grid for tests and benchmarks: the lines an option stands on, and a
// brute-force matching of a student's options to lines of their own.
#include <QList>
#include <functional>
#include <vector>

#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

namespace OptionsGridChecks {

// Lines holding a lesson-1 class of the option, in class-list order.
inline QList<int> LinesOf(const TOptionSbSO* sub) {
  QList<int> lines;
  for (const TBaseName* item : *ClassSOList) {
    const auto* c = static_cast<const TClassSO*>(item);
    if (c->OptionSb() == sub && c->LessonNo() == 1) lines << c->GetLine()->GetOrderNo();
  }
  return lines;
}

// Largest number of the options that get distinct lines of their own, a banned line (0: none) left out.
inline int Matching(const QList<QList<int>>& options, int banned = 0) {
  std::vector<int> owner(257, -1);
  int matched = 0;
  for (int i = 0; i < options.size(); ++i) {
    std::vector<bool> seen(257, false);
    std::function<bool(int)> augment = [&](int a) {
      for (int L : options[a]) {
        if (L == banned || seen[std::size_t(L)]) continue;
        seen[std::size_t(L)] = true;
        if (owner[std::size_t(L)] < 0 || augment(owner[std::size_t(L)])) {
          owner[std::size_t(L)] = a;
          return true;
        }
      }
      return false;
    };
    if (augment(i)) ++matched;
  }
  return matched;
}

// Students whose needed options on the grid cannot all stand on lines of their own.
inline int StudentsInConflict() {
  int n = 0;
  for (const TBaseName* item : *StudentSOList) {
    const auto* s = static_cast<const TStudentSO*>(item);
    QList<QList<int>> options;
    for (int p = 0; p < s->NoOptionsToBeAssigned() && p < s->ListPreferencesSO().Count(); ++p) {
      const QList<int> lines = LinesOf(s->ListPreferencesSO().Items(p)->fOptionSb);
      if (!lines.isEmpty()) options << lines;
    }
    if (Matching(options) < options.size()) ++n;
  }
  return n;
}

}  // namespace OptionsGridChecks

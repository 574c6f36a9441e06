/*
 * Gives the engine short, mostly null-tolerant access to the lists of the open file, so that a
 * list that does not exist reads as empty. Options and lines are addressed by order numbers that
 * start at 1, while the lists underneath start at 0. The predicates at the end sort the engine's
 * integer grid codes into overlapping groups.
 */
#pragma once
// Shared look-ups of the engine's source files over the open options file.
#include <QList>

#include "core/array_utils.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

namespace EngineSO {

inline int NoOptions() { return OptionSbSOList ? OptionSbSOList->Count() : 0; }
inline int NoLineRecords() { return LineSOList ? LineSOList->Count() : 0; }
inline int NoStudents() { return StudentSOList ? StudentSOList->Count() : 0; }
inline int Proposed() { return TMiscSO::IntegerValuesOf(MiscS(), 2); }
inline int FileSubGrids() { return MiscSO ? MiscSO->GetNoSubGrids() : 1; }
// Option 1 is entry 0 of the list.
inline TOptionSbSO* Opt(int o) { return OptionSbSOList ? OptionSbSOList->OptionSb(o - 1) : nullptr; }
inline int NoOf(const TOptionSbSO* o) { return TBaseName::OrderNoOf(o); }
inline int RowSubGrids(const TOptionSbSO* o) { return TOptionRwSO::NoSubGridsOf(TOptionSbSO::OptionRwOf(o)); }
inline bool RowCorresponding(const TOptionSbSO* o) {
  const TOptionRwSO* row = TOptionSbSO::OptionRwOf(o);
  return row && row->GetCorrespondingLines();
}
// Entry k of the sub-grid boundaries (0 outside the list).
inline int Nos(int k) { return SubGridLinesNOS ? SubGridLinesNOS->value(k) : 0; }
inline int LineNoOf(const TClassSO* c) { return TBaseName::OrderNoOf(c->GetLine()); }
inline int LessonOf(const TClassSO* c) { return TOptionGrSO::LessonNoOf(c->GetOptionGr()); }
inline int OptionNoOf(const TClassSO* c) { return NoOf(TOptionGrSO::OptionSbOf(c->GetOptionGr())); }
inline QList<TClassSO*> Classes() { return RecordsAs<TClassSO>(ClassSOList); }
// Every call walks the whole class list, so the count is current but costs more as the grid fills.
inline int ClassesOnLine(int L) {
  int n = 0;
  if (ClassSOList)
    for (const TBaseName* item : *ClassSOList)
      if (LineNoOf(static_cast<const TClassSO*>(item)) == L) ++n;
  return n;
}
// The groups overlap: 1 is possible and free but not required, 8 to 14 are possible and required
// but not free, and 0 is free but not possible.
inline bool Possible(int c) { return c == 1 || (c >= 8 && c <= 14); }
inline bool Required(int c) { return c >= 8 && c <= 14; }
inline bool FreeCode(int c) { return c < 2; }
inline bool PlacedCode(int c) { return c > 100; }
inline TSetOfByte Codes(std::initializer_list<int> list) {
  TSetOfByte s;
  for (int c : list) s.set(std::size_t(c));
  return s;
}
// The set is passed by value, so the caller's own is unchanged. Both ends are included, and from
// above to adds nothing.
inline TSetOfByte CodeRange(TSetOfByte s, int from, int to) {
  for (int c = from; c <= to; ++c) s.set(std::size_t(c));
  return s;
}
}  // namespace EngineSO

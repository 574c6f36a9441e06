#pragma once
// The analysis tables the matrix displays read, numbered from 1: GroupNoFromRC and ArrayGroupClash are
// built by the set-up (GetGroupValues, SetUpArrayGroupClash); TheMatch by the lookahead's matching.
#include "core/array_utils.h"
#include "timetable/analysis/group_clash_array.h"

extern Array2DInteger TheMatch;         // [block of roll class 1][block of roll class 2]: above 0 matched
extern Array2DInteger GroupNoFromRC;    // [roll class order number][block]; entry 0 the number of blocks
extern bool NinePointOneTD;             // the allocation displays use the 9.1 rules

// NinePointOneTD set to AOn while the scope lasts, and put back as it was at its end.
class TNinePointOneFor {
public:
  explicit TNinePointOneFor(bool AOn) : fBefore(NinePointOneTD) { NinePointOneTD = AOn; }
  ~TNinePointOneFor() { NinePointOneTD = fBefore; }
  TNinePointOneFor(const TNinePointOneFor&) = delete;
  TNinePointOneFor& operator=(const TNinePointOneFor&) = delete;

private:
  const bool fBefore;
};

// The entry, or AMissing where the table has none.
int TableEntry(const Array2DInteger& ATable, int AIndex1, int AIndex2, int AMissing = 0);
int TableEntry(const TGroupClashTable& ATable, int AIndex1, int AIndex2, int AMissing = 0);

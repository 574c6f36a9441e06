#pragma once
// The advice both allocation engines give when a run ends on an infeasibility: the first note of
// nonAllocate turned into one message, with the periods at which a short teacher, room or roll class is
// neither open nor busy. Each engine says which of its cells are allocated and which period a column of
// PossibleAA stands for.
#include <QString>

class TRollClassTD;

namespace AllocationAdvice {

struct TEngineCells {
  bool (*Placed)(int row, int column);
  int (*PeriodOfColumn)(int column);
  TRollClassTD* (*SpreadRollClass)(int row);  // the roll class named by the odd-doubles spread note
};

QString SuggestionsText(bool madeNoAllocations, const TEngineCells& cells);
// Appends ". Look at the period(s):-" (or columns on the blocking task) and the free periods of resource x
// of kind t (teacherA, roomA, rClassA) when it needs more periods than it has open.
void notenuf(QString& st, int t, int x, const TEngineCells& cells);

}  // namespace AllocationAdvice

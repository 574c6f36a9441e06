#pragma once
// For tests: routines that stand in for the current module's list routines while they are set.
#include <functional>

class QPlainTextEdit;
class TAdvStringGrid;

struct TListRoutinesForTests {
  std::function<void(TAdvStringGrid*)> TheListAsg;
  std::function<void(QPlainTextEdit*)> TheListMemo;
  std::function<void(TAdvStringGrid*)> TheSuppList;
};
extern TListRoutinesForTests ListRoutinesForTests;

#pragma once
// What the grid-creation run and its checks reach of the screens at run time: changing task, the memo
// of a check display, the develop grid's redraw, its buttons and its cursor. The screens install them;
// until then each does nothing.
#include <QStringList>
#include <functional>

#include "core/task_names.h"

struct TEngineHooksSO {
  std::function<void(TTaskSO)> TaskChange = [](TTaskSO) {};
  std::function<void(const QStringList&)> ShowMemo = [](const QStringList&) {};
  // The develop grid's display formatted again (only while it is the current task).
  std::function<void()> RedrawDevelopGrid = [] {};
  std::function<void()> ButtonsEnabled = [] {};
  // The develop grid's cursor to a row and column; the grid is widened to AMinCols columns when narrower.
  std::function<void(int ARow, int ACol, int AMinCols)> MoveGridCursor = [](int, int, int) {};
  // The row of the develop grid that shows an option group; 0 when none.
  std::function<int(int AOptionGrNo)> RowOfOptionGr = [](int) { return 0; };
};
TEngineHooksSO& EngineHooksSO();

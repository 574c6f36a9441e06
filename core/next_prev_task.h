#pragma once
// The staff viewer's task history: two stacks of tasks. The viewer records no task in it (going back is
// the View menu's previous task), so its arrows stay disabled.
#include <QStack>

#include "core/task_names.h"

class TNextPrevTask {
public:
  void AddItem(TTaskQV) {}
  bool GetEnablePrevious() const { return !fPrevious.isEmpty(); }
  bool GetEnableNext() const { return !fNext.isEmpty(); }
  // The task before (after) the current viewer task, moved onto the other stack; NilG when none.
  TTaskQV Previous();
  TTaskQV Next();

  QStack<TTaskQV> fNext, fPrevious;
  TTaskQV fItem = NilG;
  int fItemMax = 10;
  bool fEnablePrevious = false;
  bool fEnableNext = false;
};

extern TNextPrevTask* NextPrevTaskQV;

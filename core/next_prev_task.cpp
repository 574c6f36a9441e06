/*
 * Steps through the task history by moving tasks between two stacks, so that a step back can be
 * undone by a step forward.
 */
#include "core/next_prev_task.h"

#include "core/project.h"

TNextPrevTask* NextPrevTaskQV = nullptr;

namespace {

TTaskQV Move(QStack<TTaskQV>& from, QStack<TTaskQV>& to) {
  if (from.isEmpty()) return NilG;
  TTaskQV task = from.pop();
  // The task on display is carried over and passed by: with A below a current B, both move and A
  // is returned; with B alone, B moves and the result is NilG.
  if (Project && task == Project->fTaskQV) {
    to.push(task);
    if (from.isEmpty()) return NilG;
    task = from.pop();
  }
  to.push(task);
  return task;
}

}  // namespace

TTaskQV TNextPrevTask::Previous() {
  const TTaskQV task = Move(fPrevious, fNext);
  fEnablePrevious = !fPrevious.isEmpty();
  fEnableNext = !fNext.isEmpty();
  return task;
}

TTaskQV TNextPrevTask::Next() {
  const TTaskQV task = Move(fNext, fPrevious);
  fEnablePrevious = !fPrevious.isEmpty();
  fEnableNext = !fNext.isEmpty();
  return task;
}

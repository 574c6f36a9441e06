// Every Marlowick test executable runs with the hooks the program installs at start-up.
#include "testing/frame_hooks_for_tests.h"

#include "shell/frame_hooks_install.h"
#include "ui/frame/task_routines.h"

namespace {
QStringList InstallAndKeepRefusals() {
  const qsizetype before = RefusedTaskRoutineBinds().size();
  InstallFrameHooks();
  return RefusedTaskRoutineBinds().mid(before);
}
const QStringList kRefusedAtStartUp = InstallAndKeepRefusals();
}  // namespace

const QStringList& RefusedBindsAtStartUp() { return kRefusedAtStartUp; }

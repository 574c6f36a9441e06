#include "shell/frame_hooks_install.h"

void InstallFrameHooks() {
  // The tables' routines are declared first, so that every bind made below finds its name.
  InstallTaskRoutines();
  InstallCoreFrameHooks();
  InstallModelFrameHooks();
  InstallUiFrameHooks();
}

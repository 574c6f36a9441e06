#include "shell/frame_hooks_install.h"

void InstallFrameHooks() {
  InstallCoreFrameHooks();
  InstallModelFrameHooks();
  InstallUiFrameHooks();
  InstallTaskRoutines();
}

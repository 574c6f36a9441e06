#include "shell/frame_hooks_install.h"

void InstallUiFrameHooks() {}

// Every Marlowick test executable runs with the hooks the program installs at start-up.
#include "shell/frame_hooks_install.h"

namespace {
const bool kFrameHooksInstalled = (InstallFrameHooks(), true);
}

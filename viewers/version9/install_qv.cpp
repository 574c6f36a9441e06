#include "viewers/version9/install_qv.h"

#include "shell/frame_hooks_install.h"
#include "viewers/version9/format_display_qv.h"
#include "viewers/version9/print_install_qv.h"

void InstallCorvelleIX() {
  InstallFrameHooks();
  InstallDisplayQV();
  InstallPrintQV();
}

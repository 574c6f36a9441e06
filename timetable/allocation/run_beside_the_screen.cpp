#include "timetable/allocation/run_beside_the_screen.h"

#include <QScopeGuard>
#include <functional>

#include "core/frame_hooks.h"
#include "platform/screen_hand_over.h"

namespace AllocationRun {

void RunBesideTheScreen(TMode AMode, bool ALocked) {
  if (Platform::BesideTheScreen()) {
    Run(AMode, ALocked);
    return;
  }
  TFrameHooks& hooks = FrameHooks();
  const std::function<void()> repaint = hooks.RepaintAsgNow;
  hooks.RepaintAsgNow = [&repaint] { Platform::OnTheScreen(repaint); };
  const auto restore = qScopeGuard([&repaint] { FrameHooks().RepaintAsgNow = repaint; });
  Platform::RunBesideTheScreen([AMode, ALocked] { Run(AMode, ALocked); });
}

}  // namespace AllocationRun

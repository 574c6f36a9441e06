/*
 * Swaps the repaint hook for one that goes through Platform::OnTheScreen while Run works, and puts
 * the old hook back on leaving.
 */
#include "timetable/allocation/run_beside_the_screen.h"

#include <QScopeGuard>
#include <functional>

#include "core/frame_hooks.h"
#include "platform/screen_hand_over.h"

namespace AllocationRun {

TRunResult RunBesideTheScreen(TMode AMode, bool ALocked, const TRunSettings& ASettings) {
  // Already beside the screen, the hook is left as it is.
  if (Platform::BesideTheScreen()) return Run(AMode, ALocked, ASettings);
  TFrameHooks& hooks = FrameHooks();
  // This must be a copy: through a reference, the wrapper would call itself.
  const std::function<void()> repaint = hooks.RepaintAsgNow;
  hooks.RepaintAsgNow = [&repaint] { Platform::OnTheScreen(repaint); };
  const auto restore = qScopeGuard([&repaint] { FrameHooks().RepaintAsgNow = repaint; });
  TRunResult result;
  Platform::RunBesideTheScreen([AMode, ALocked, &ASettings, &result] { result = Run(AMode, ALocked, ASettings); });
  return result;
}

}  // namespace AllocationRun

#include "core/progress.h"

namespace {

class TNoProgress : public TProgress {
public:
  void PBarSetUp(const QString&, const QString&, int) override {}
  void PBarPosUp() override {}
  void PBarPosition(int) override {}
  void Close() override {}
};

TNoProgress gNoProgress;
TProgress* gProgress = nullptr;

}  // namespace

TProgress& Progress() { return gProgress ? *gProgress : gNoProgress; }

void InstallProgress(TProgress* AProgress) { gProgress = AProgress; }

namespace {
std::chrono::milliseconds gCancelInterval{100};
}  // namespace

void TCancelPoll::SetInterval(std::chrono::milliseconds AInterval) { gCancelInterval = AInterval; }

std::chrono::milliseconds TCancelPoll::Interval() { return gCancelInterval; }

bool TCancelPoll::Pressed() {
  if (fPressed) return true;
  const auto now = std::chrono::steady_clock::now();
  // A zero fAsked means nothing was asked since Reset, so the first poll asks at once; at 100 ms,
  // one 40 ms later returns false.
  if (fAsked != std::chrono::steady_clock::time_point{} && now - fAsked < gCancelInterval) return false;
  fAsked = now;
  fPressed = Progress().Responsecancel();
  return fPressed;
}

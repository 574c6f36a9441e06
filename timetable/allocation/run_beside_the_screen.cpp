#include "timetable/allocation/run_beside_the_screen.h"

#include <QScopeGuard>
#include <chrono>
#include <optional>
#include <utility>

#include "core/frame_hooks.h"
#include "core/progress.h"
#include "platform/screen_hand_over.h"

namespace AllocationRun {

namespace {

// The installed progress, each call handed to the screen's thread. A run moves the bar and sets the
// caption thousands of times a second, where the form draws what they show at most ten times a second:
// those two are kept and handed over together at most every 100 ms (the first after a set-up at once),
// and before any other call.
class TProgressOnTheScreen : public TProgress {
public:
  explicit TProgressOnTheScreen(TProgress& AShown) : fShown(AShown) {}
  void PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps) override {
    SetUp([&] { fShown.PBarSetUp(AHeading, ASubHeading, ASteps); });
  }
  void PBarSetUpModal(const QString& AHeading, const QString& ASubHeading, int ASteps) override {
    SetUp([&] { fShown.PBarSetUpModal(AHeading, ASubHeading, ASteps); });
  }
  void PBarSetUpCancel(const QString& AHeading, const QString& ASubHeading, int ASteps, bool AModal) override {
    SetUp([&] { fShown.PBarSetUpCancel(AHeading, ASubHeading, ASteps, AModal); });
  }
  void PBarPosUp() override {
    Hand([&] { fShown.PBarPosUp(); });
  }
  void PBarPosition(int APosition) override {
    fPosition = APosition;
    HoldOrHand();
  }
  void PBarCaption(const QString& ACaption) override {
    fCaption = ACaption;
    HoldOrHand();
  }
  void PBarDrawNow() override {
    Hand([&] { fShown.PBarDrawNow(); });
  }
  bool Responsecancel() override {
    bool pressed = false;
    Hand([&] { pressed = fShown.Responsecancel(); });
    return pressed;
  }
  void Close() override {
    Hand([&] { fShown.Close(); });
  }
  // What is still held, handed over.
  void HandWhatIsHeld() {
    if (fPosition || fCaption) Hand([] {});
  }

private:
  // AShow handed over after what is held.
  void Hand(const std::function<void()>& AShow) {
    Platform::OnTheScreen([&] {
      if (fCaption) fShown.PBarCaption(*std::exchange(fCaption, std::nullopt));
      if (fPosition) fShown.PBarPosition(*std::exchange(fPosition, std::nullopt));
      AShow();
    });
    fHanded = std::chrono::steady_clock::now();
  }
  void SetUp(const std::function<void()>& AShow) {
    Hand(AShow);
    fHanded = {};
  }
  void HoldOrHand() {
    if (std::chrono::steady_clock::now() - fHanded >= std::chrono::milliseconds(100)) Hand([] {});
  }

  TProgress& fShown;
  std::optional<int> fPosition;
  std::optional<QString> fCaption;
  std::chrono::steady_clock::time_point fHanded{};
};

}  // namespace

void RunBesideTheScreen(TMode AMode, bool ALocked) {
  if (Platform::BesideTheScreen()) {
    Run(AMode, ALocked);
    return;
  }
  TProgressOnTheScreen progress(Progress());
  TProgress* installed = InstallProgress(&progress);
  TFrameHooks& hooks = FrameHooks();
  const std::function<void()> repaint = hooks.RepaintAsgNow;
  hooks.RepaintAsgNow = [&repaint] { Platform::OnTheScreen(repaint); };
  const auto restore = qScopeGuard([&] {
    InstallProgress(installed);
    FrameHooks().RepaintAsgNow = repaint;
  });
  Platform::RunBesideTheScreen([AMode, ALocked, &progress] {
    Run(AMode, ALocked);
    progress.HandWhatIsHeld();
  });
}

}  // namespace AllocationRun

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

#pragma once
// The two-bar progress: an overall bar over the stages of the work and a step bar over the current stage,
// both with the first three positions reserved. Callers show and hide it themselves as well.
#include <memory>

#include "ui/dialogs/step_progress.h"

class TPBarParallelFormF;

class TPBarParallelF : public TStepProgress {
public:
  TPBarParallelF();
  ~TPBarParallelF() override;

  void PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps);
  void PBarSetUpCancelResponse(const QString& AHeading, const QString& ASubHeading, bool ACanCancel, int ASteps);
  void PBarSetUpPercentage(const QString& AHeading, const QString& ASubHeading, int AOverallSteps, int ASteps);
  void PBarSetUpCancelResponsePercentage(const QString& AHeading, const QString& ASubHeading, bool ACanCancel,
                                         int AOverallSteps, int ASteps);
  // AOverallSteps -1 leaves out the heading and the overall bar.
  void InitialingFrom(const QString& AHeading, const QString& ASubHeading, bool ACanCancel, int AOverallSteps,
                      int ASteps);
  void PBarPositionTotal(int APosition);  // the overall bar; ignored outside 0 to its maximum
  // Starts the next stage of ASteps steps: the step bar starts again, the overall bar moves one on.
  void UpdateProgress(int ASteps);

  bool OverallShown() const { return fOverallShown; }
  int TotalPosition() const { return fTotalPosition; }
  int TotalMax() const { return fTotalMax; }
  QString Heading() const { return fHeading; }
  int FormHeight() const { return fOverallShown ? 135 : 85; }
  TPBarParallelFormF* Form() const { return fForm.get(); }  // null without a widget application

private:
  QWidget* FormWindow(bool AMake) override;
  void Refresh() override;

  QString fHeading = QStringLiteral("lblHeading");
  bool fOverallShown = true;
  int fTotalMax = 100;
  int fTotalPosition = 0;
  std::unique_ptr<TPBarParallelFormF> fForm;
};

// This unit's own flags, apart from those of the single progress form.
namespace PBarParallel {
extern bool Responsecancel;
extern bool showCancelButton;
}  // namespace PBarParallel

// The one two-bar progress object, created on first use.
TPBarParallelF* PBarParallelF();
void FreePBarParallelF();

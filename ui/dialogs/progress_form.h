#pragma once
// The progress of long work on the user-interface thread: a heading, a sub-heading and one bar. This object
// holds the state; its modeless form (made when a widget application runs) shows it.
#include <memory>

#include "core/progress.h"
#include "ui/dialogs/step_progress.h"

class TPBarFormF;

class TPBarF : public TStepProgress {
public:
  TPBarF();
  ~TPBarF() override;

  // Sets up for ASteps steps without Cancel and shows the progress (busy cursor on).
  void PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps);
  // The same, the form application-modal until it closes; with ACanCancel, Cancel offered as below.
  void PBarSetUpModal(const QString& AHeading, const QString& ASubHeading, int ASteps, bool ACanCancel = false);
  bool Modal() const { return fModal; }
  // The same; clears the cancel flag and offers Cancel when allowed.
  void PBarSetUpCancelResponse(const QString& AHeading, const QString& ASubHeading, bool ACanCancel, int ASteps);

  TPBarFormF* Form() const { return fForm.get(); }  // null without a widget application

private:
  QWidget* FormWindow(bool AMake) override;
  void Refresh() override;

  std::unique_ptr<TPBarFormF> fForm;
  bool fModal = false;
  bool fAwaitingFirstPaint = false;  // shown, not yet put on the screen by the window system
  bool fTitleMeasured = false;       // the form's width fitted to the title it has
};

extern bool Responsecancel;     // set by Cancel; long loops poll it
extern bool showCancelButton;   // set by some callers before a run; cleared when the form closes or hides
extern QString stringCancel;

// The one progress object, created on first use.
TPBarF* PBarF();
void FreePBarF();
// The progress of the files and the engines, shown by the one progress object.
TProgress& PBarProgress();

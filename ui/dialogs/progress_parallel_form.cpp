/*
 * Shows the progress of staged work in a modeless window with an overall bar and a step bar. The
 * progress object keeps captions, ranges and positions in its own fields, and Refresh copies them
 * to the widgets, so a change shows only once Refresh has run. The four set-up methods lead to
 * InitialingFrom, and UpdateProgress then opens each further stage. The Cancel button only raises
 * a flag.
 */
#include "ui/dialogs/progress_parallel_form.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/progress_parallel_form_widget.h"

namespace PBarParallel {
bool Responsecancel = false;
bool showCancelButton = false;
}  // namespace PBarParallel

namespace {

TPBarParallelF* gPBarParallelF = nullptr;

}  // namespace

TPBarParallelFormF::TPBarParallelFormF(QWidget* parent) : QDialog(parent) {
  setObjectName("PBarParallelF");
  setWindowTitle(QStringLiteral("ProgressBarParallelForm"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  lblHeading = new QLabel(QStringLiteral("lblHeading"), this);
  pbPercentage = new QProgressBar(this);
  pbPercentage->setTextVisible(false);
  lblSubHeading = new QLabel(QStringLiteral("lblSubHeading"), this);
  pbProgress = new QProgressBar(this);
  pbProgress->setTextVisible(false);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  layout->addWidget(lblHeading);
  layout->addWidget(pbPercentage);
  layout->addWidget(lblSubHeading);
  layout->addWidget(pbProgress);
  layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
  setMinimumWidth(360);
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

// A click neither closes the window nor stops the work; it leaves a flag for the running work to
// read.
void TPBarParallelFormF::btnCancelClick() { PBarParallel::Responsecancel = true; }

TPBarParallelF::TPBarParallelF() : TStepProgress(PBarParallel::Responsecancel, PBarParallel::showCancelButton) {}
TPBarParallelF::~TPBarParallelF() = default;

// The window is made at the first request that passes AMake as true, and only if CanMakeForm
// agrees. Otherwise the result is null, which callers must expect.
QWidget* TPBarParallelF::FormWindow(bool AMake) {
  if (!fForm && AMake && CanMakeForm()) fForm = std::make_unique<TPBarParallelFormF>();
  return fForm.get();
}

void TPBarParallelF::Refresh() {
  if (!fForm) return;
  fForm->setWindowTitle(fCaption);
  fForm->lblHeading->setText(fHeading);
  fForm->lblHeading->setVisible(fOverallShown);
  fForm->pbPercentage->setVisible(fOverallShown);
  // QProgressBar ignores a value outside its range, so the maximum goes in before the position
  // here and for the step bar.
  fForm->pbPercentage->setMaximum(fTotalMax);
  fForm->pbPercentage->setValue(fTotalPosition);
  fForm->lblSubHeading->setText(fSubHeading);
  fForm->pbProgress->setMaximum(fMax);
  fForm->pbProgress->setValue(fPosition);
  fForm->btnCancel->setVisible(fCancelShown);
  if (fForm->height() != FormHeight()) fForm->setFixedHeight(FormHeight());
  fForm->update();
}

void TPBarParallelF::InitialingFrom(const QString& AHeading, const QString& ASubHeading, bool ACanCancel,
                                    int AOverallSteps, int ASteps) {
  SetUpSteps(AHeading, ASubHeading, ACanCancel, ASteps);
  // With -1 the heading and overall totals keep their earlier values and are merely hidden.
  fOverallShown = AOverallSteps != -1;
  if (fOverallShown) {
    fHeading = AHeading;
    // Ten overall steps give a maximum of 13 and a start at 3, so ten stages fill the bar exactly.
    fTotalMax = AOverallSteps + 3;
    fTotalPosition = 3;
  }
  Show();
}

void TPBarParallelF::PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps) {
  InitialingFrom(AHeading, ASubHeading, false, -1, ASteps);
}

void TPBarParallelF::PBarSetUpCancelResponse(const QString& AHeading, const QString& ASubHeading, bool ACanCancel,
                                             int ASteps) {
  InitialingFrom(AHeading, ASubHeading, ACanCancel, -1, ASteps);
}

void TPBarParallelF::PBarSetUpPercentage(const QString& AHeading, const QString& ASubHeading, int AOverallSteps,
                                         int ASteps) {
  InitialingFrom(AHeading, ASubHeading, false, AOverallSteps, ASteps);
}

void TPBarParallelF::PBarSetUpCancelResponsePercentage(const QString& AHeading, const QString& ASubHeading,
                                                       bool ACanCancel, int AOverallSteps, int ASteps) {
  InitialingFrom(AHeading, ASubHeading, ACanCancel, AOverallSteps, ASteps);
}

void TPBarParallelF::PBarPositionTotal(int APosition) {
  if (APosition < 0 || APosition > fTotalMax) return;
  fTotalPosition = APosition;
  Refresh();
  LetMessagesThrough();
}

void TPBarParallelF::UpdateProgress(int ASteps) {
  // The step range is set before PBarPositionTotal, which redraws both bars. For 5 steps the bar
  // runs from 3 to 8. Once the overall bar is full its advance is ignored, but the step bar still
  // starts again.
  fMax = ASteps + 3;
  fPosition = 3;
  PBarPositionTotal(fTotalPosition + 1);
  PBarPosUp();
}

TPBarParallelF* PBarParallelF() {
  if (!gPBarParallelF) gPBarParallelF = new TPBarParallelF;
  return gPBarParallelF;
}

void FreePBarParallelF() {
  // Clearing the pointer lets the next PBarParallelF call build a fresh object.
  delete gPBarParallelF;
  gPBarParallelF = nullptr;
}

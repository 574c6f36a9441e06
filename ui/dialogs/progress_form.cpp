#include "ui/dialogs/progress_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/window_services.h"
#include "ui/dialogs/progress_form_widget.h"

bool Responsecancel = false;
bool showCancelButton = false;
QString stringCancel;

namespace {

TPBarF* gPBarF = nullptr;

class TPBarProgress : public TProgress {
public:
  void PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps) override {
    PBarF()->PBarSetUp(AHeading, ASubHeading, ASteps);
  }
  void PBarSetUpModal(const QString& AHeading, const QString& ASubHeading, int ASteps) override {
    PBarF()->PBarSetUpModal(AHeading, ASubHeading, ASteps);
  }
  void PBarPosUp() override { PBarF()->PBarPosUp(); }
  void PBarPosition(int APosition) override { PBarF()->PBarPosition(APosition); }
  void PBarCaption(const QString& ACaption) override { PBarF()->PBarCaption(ACaption); }
  void PBarDrawNow() override { PBarF()->DrawNow(); }
  void PBarSetUpCancel(const QString& AHeading, const QString& ASubHeading, int ASteps, bool AModal) override {
    if (AModal) PBarF()->PBarSetUpModal(AHeading, ASubHeading, ASteps, true);
    else PBarF()->PBarSetUpCancelResponse(AHeading, ASubHeading, true, ASteps);
  }
  // A press of Cancel comes in a round of the window messages: one that began less than the poll's
  // interval ago has already let it through.
  bool Responsecancel() override {
    PBarF()->DrawPending();
    Platform::ProcessMessagesNowAndThen(TCancelPoll::Interval());
    return ::Responsecancel;
  }
  void Close() override { PBarF()->Close(); }
};

}  // namespace

TPBarFormF::TPBarFormF(QWidget* parent) : QDialog(parent) {
  setObjectName("PBarF");
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  lblSubHeading = new QLabel(QStringLiteral("lblSubHeading"), this);
  pb1 = new QProgressBar(this);
  pb1->setTextVisible(false);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  layout->addWidget(lblSubHeading);
  layout->addWidget(pb1);
  layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
  setMinimumWidth(360);
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
}

void TPBarFormF::btnCancelClick() { Responsecancel = true; }

void TPBarFormF::reject() {
  if (btnCancel->isVisible()) btnCancelClick();
}

void TPBarFormF::closeEvent(QCloseEvent* AEvent) {
  if (!isVisible()) return QDialog::closeEvent(AEvent);
  AEvent->ignore();
  reject();
}

TPBarF::TPBarF() : TStepProgress(Responsecancel, showCancelButton) { fRaiseOnStep = true; }
TPBarF::~TPBarF() = default;

QWidget* TPBarF::FormWindow(bool AMake) {
  if (!fForm && AMake && CanMakeForm()) fForm = std::make_unique<TPBarFormF>();
  if (fForm && !fForm->isVisible()) {
    fForm->setWindowModality(fModal ? Qt::ApplicationModal : Qt::NonModal);
    fAwaitingFirstPaint = AMake;
  }
  return fForm.get();
}

void TPBarF::Refresh() {
  if (!fForm) return;
  // The caption carries the count of what is left: the form kept as wide as its title, which is measured
  // only when it changes (a run refreshes the form ten times a second, mostly under the same caption).
  if (!fTitleMeasured || fForm->windowTitle() != fCaption) {
    fForm->setWindowTitle(fCaption);
    Platform::KeepTitleWhole(*fForm);
    fTitleMeasured = true;
  }
  fForm->lblSubHeading->setText(fSubHeading);
  fForm->pb1->setMaximum(fMax);
  if (UnderWay() && fForm->pb1->value() != fPosition) {
    // Under way, the bar that moved is painted with the next messages let through, together with what else
    // changed, rather than at once on its own as it would paint itself: each paint is a round of the window
    // system. The sub-heading paints itself when it changes; drawn again whole with Cancel, the form costs
    // more than the bar.
    fForm->pb1->setUpdatesEnabled(false);
    fForm->pb1->setValue(fPosition);
    fForm->pb1->setUpdatesEnabled(true);  // which asks for its paint
  } else {
    fForm->pb1->setValue(fPosition);
  }
  fForm->btnCancel->setVisible(fCancelShown);
  if (!UnderWay()) fForm->update();
  if (fAwaitingFirstPaint && fForm->isVisible()) {
    // The window system puts a new window on the screen a moment after it is shown; work on the screen's
    // thread that lets no messages through meanwhile would leave it blank. The form waits a little for it
    // and paints. Work beside the screen does not wait: the screen's thread paints it as it comes.
    fAwaitingFirstPaint = false;
    QElapsedTimer waited;
    waited.start();
    const QWindow* window = fShownBesideTheScreen ? nullptr : fForm->windowHandle();
    while (window && !window->isExposed() && waited.elapsed() < 500) {
      QCoreApplication::processEvents();
      if (!window->isExposed()) QThread::msleep(5);
    }
    fForm->repaint();
  }
}

void TPBarF::PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps) {
  fModal = false;
  PBarSetUpCancelResponse(AHeading, ASubHeading, false, ASteps);
}

void TPBarF::PBarSetUpModal(const QString& AHeading, const QString& ASubHeading, int ASteps, bool ACanCancel) {
  fModal = true;
  SetUpSteps(AHeading, ASubHeading, ACanCancel, ASteps);
  Show();
}

void TPBarF::PBarSetUpCancelResponse(const QString& AHeading, const QString& ASubHeading, bool ACanCancel,
                                     int ASteps) {
  fModal = false;
  SetUpSteps(AHeading, ASubHeading, ACanCancel, ASteps);
  Show();
}

TPBarF* PBarF() {
  if (!gPBarF) gPBarF = new TPBarF;
  return gPBarF;
}

void FreePBarF() {
  delete gPBarF;
  gPBarF = nullptr;
}

TProgress& PBarProgress() {
  static TPBarProgress progress;
  return progress;
}

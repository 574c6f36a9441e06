#include "ui/dialogs/progress_form.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/modal_service.h"
#include "ui/dialogs/progress_form_widget.h"

bool Responsecancel = false;
bool showCancelButton = false;
QString stringCancel;

namespace {

TPBarF* gPBarF = nullptr;

void LetMessagesThrough() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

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

TPBarF::TPBarF() = default;
TPBarF::~TPBarF() = default;

void TPBarF::Show() {
  fVisible = true;
  if (!fForm && qobject_cast<QApplication*>(QCoreApplication::instance())) fForm = std::make_unique<TPBarFormF>();
  if (fForm) {
    fForm->show();
    fForm->raise();
  }
  Refresh();
}

void TPBarF::Refresh() {
  if (!fForm) return;
  fForm->setWindowTitle(fCaption);
  fForm->lblSubHeading->setText(fSubHeading);
  fForm->pb1->setMaximum(fMax);
  fForm->pb1->setValue(fPosition);
  fForm->btnCancel->setVisible(fCancelShown);
  fForm->update();
}

void TPBarF::PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps) {
  PBarSetUpCancelResponse(AHeading, ASubHeading, false, ASteps);
}

void TPBarF::PBarSetUpCancelResponse(const QString& AHeading, const QString& ASubHeading, bool ACanCancel,
                                     int ASteps) {
  if (!fVisible) ModalService::SetBusyCursor(true);
  if (ACanCancel) Responsecancel = false;
  fCancelShown = ACanCancel;
  fCaption = AHeading;
  fSubHeading = ASubHeading;
  fMax = ASteps + 3;
  fPosition = 3;
  Show();
  LetMessagesThrough();
}

void TPBarF::PBarPosition(int APosition) {
  if (APosition < 0 || APosition > fMax) return;
  fPosition = APosition;
  Refresh();
  LetMessagesThrough();
}

void TPBarF::PBarPosUp() {
  if (!fVisible || fPosition >= fMax) return;
  if (fForm) fForm->raise();
  PBarPosition(fPosition + 1);
}

void TPBarF::PBarPosUpWithProgressDetails() {
  if (fPosition >= fMax) return;
  fSubHeading += QStringLiteral("  ( %1 of %2 )").arg(fPosition + 1 - 3).arg(fMax - 3);
  PBarPosition(fPosition + 1);
}

void TPBarF::PBarPosUpSubHeading(const QString& ASubHeading) {
  fSubHeading = ASubHeading;
  Refresh();
  PBarPosUp();
}

void TPBarF::PBarSubHeadingPosition(const QString& ASubHeading, int APosition) {
  fSubHeading = ASubHeading;
  PBarPosition(APosition);
}

void TPBarF::PBarResume() {
  if (fVisible) return;
  ModalService::SetBusyCursor(true);
  Show();
  LetMessagesThrough();
}

void TPBarF::SetResponseCancel(bool AValue) { Responsecancel = AValue; }

void TPBarF::Hide() {
  if (fForm) fForm->hide();
  fVisible = false;
  Responsecancel = false;
  showCancelButton = false;
}

void TPBarF::Close() {
  if (!fVisible) return;
  Hide();
  ModalService::SetBusyCursor(false);
}

TPBarF* PBarF() {
  if (!gPBarF) gPBarF = new TPBarF;
  return gPBarF;
}

void FreePBarF() {
  delete gPBarF;
  gPBarF = nullptr;
}

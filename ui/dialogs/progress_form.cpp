#include "ui/dialogs/progress_form.h"

#include <QCoreApplication>

#include "platform/modal_service.h"

bool Responsecancel = false;

namespace {

TPBarF* gPBarF = nullptr;

void LetMessagesThrough() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace

void TPBarF::PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps) {
  if (!fVisible) ModalService::SetBusyCursor(true);
  fCaption = AHeading;
  fSubHeading = ASubHeading;
  fMax = ASteps + 3;
  fVisible = true;
  PBarPosition(3);
}

void TPBarF::PBarPosition(int APosition) {
  if (APosition < 0 || APosition > fMax) return;
  fPosition = APosition;
  LetMessagesThrough();
}

void TPBarF::PBarPosUp() {
  if (!fVisible || fPosition >= fMax) return;
  PBarPosition(fPosition + 1);
}

void TPBarF::Close() {
  if (!fVisible) return;
  fVisible = false;
  Responsecancel = false;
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

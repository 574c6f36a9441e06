#include "platform/window_services.h"

#include <QCoreApplication>
#include <QWidget>

namespace Platform {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void BringWindowToFront(QWidget* AWindow) {
  if (!AWindow) return;
  if (AWindow->isMinimized()) AWindow->showNormal();
  AWindow->show();
  AWindow->raise();
  AWindow->activateWindow();
}

}  // namespace Platform

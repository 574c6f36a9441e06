#include "platform/window_services.h"

#include <QApplication>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace Platform {

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void BringWindowToFront(QWidget* AWindow) {
  if (!AWindow) return;
  if (AWindow->isMinimized()) AWindow->showNormal();
  AWindow->show();
  AWindow->raise();
  AWindow->activateWindow();
}

int TitleWidth(const QWidget& AWindow) {
  QString title = AWindow.windowTitle().remove(QStringLiteral("[*]"));
  const QString name = QGuiApplication::applicationDisplayName();
  // The platform appends a display name of the program's own to every title that does not end in it.
  if (name != QCoreApplication::applicationName() && !title.endsWith(name))
    title += (title.isEmpty() ? QString() : QStringLiteral(" \u2014 ")) + name;
  if (title.isEmpty()) return 0;
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

void KeepTitleWhole(QWidget& AWindow) {
  // A window shown again under a shorter title goes back to its own least width.
  const char* own = "ownMinimumWidth";
  if (!AWindow.property(own).isValid()) AWindow.setProperty(own, AWindow.minimumWidth());
  const int width = std::max(TitleWidth(AWindow), AWindow.property(own).toInt());
  if (AWindow.maximumWidth() < width) AWindow.setMaximumWidth(width);
  AWindow.setMinimumWidth(width);
}

}  // namespace Platform

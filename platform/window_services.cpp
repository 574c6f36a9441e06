#include "platform/window_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/screen_hand_over.h"

namespace Platform {

void ProcessMessages() {
  OnTheScreen([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
}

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

void FitFileDialogColumns(QFileDialog& ADialog) {
  auto* view = ADialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  QHeaderView* header = view ? view->header() : nullptr;
  if (!header || header->count() == 0) return;
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int section = 1; section < header->count(); ++section)
    header->setSectionResizeMode(section, QHeaderView::ResizeToContents);
}

}  // namespace Platform

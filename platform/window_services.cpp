#include "platform/window_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QTreeView>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <atomic>

#include "platform/screen_hand_over.h"

namespace Platform {

namespace {
using TClock = std::chrono::steady_clock;
// When the last round of messages began (0: none yet); the screen's thread and work beside it may both
// ask for one.
std::atomic<TClock::rep> gLastRound{0};
}  // namespace

void ProcessMessages() {
  gLastRound = TClock::now().time_since_epoch().count();
  OnTheScreen([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
}

void ProcessMessagesNowAndThen(std::chrono::milliseconds AGap) {
  const TClock::rep last = gLastRound.load();
  if (last != 0 && TClock::now() - TClock::time_point(TClock::duration(last)) < AGap) return;
  ProcessMessages();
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

QWidget* MainWindow() {
  const auto shownMain = [](QWidget* AWindow) {
    return AWindow && qobject_cast<QMainWindow*>(AWindow) && AWindow->isVisible() && !AWindow->isMinimized();
  };
  if (QWidget* active = QApplication::activeWindow(); shownMain(active)) return active;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (shownMain(window)) return window;
  return nullptr;
}

void CentreOverMainWindow(QWidget& AWindow) {
  // Left to the toolkit, a window without a parent is placed from whatever window system state there is
  // at the moment it is shown, at times the screen's top left corner with its title off the screen.
  const QWidget* main = MainWindow();
  QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  const QRect over = main ? main->frameGeometry() : free;
  // The frame as the window system draws it: the window's own once it has been shown, else the main
  // window's, which has the same decorations.
  const QWidget* framed = AWindow.testAttribute(Qt::WA_WState_Created) ? &AWindow : main;
  QMargins frame;
  if (framed) {
    const QRect outer = framed->frameGeometry(), inner = framed->geometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
  }
  AWindow.adjustSize();
  const QSize size = AWindow.size().grownBy(frame);
  QPoint topLeft = over.center() - QPoint(size.width() / 2, size.height() / 2);
  topLeft.setX(std::max(free.left(), std::min(topLeft.x(), free.right() + 1 - size.width())));
  topLeft.setY(std::max(free.top(), std::min(topLeft.y(), free.bottom() + 1 - size.height())));
  AWindow.move(topLeft);  // a window's position is that of its frame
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

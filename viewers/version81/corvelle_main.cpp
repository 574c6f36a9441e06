// Corvelle, the version-8.1 staff viewer: its main window reads the published text files once while it is
// created and shows the home page.
#include <QApplication>
#include <QScreen>

#include "viewers/version81/ui/home_page.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Corvelle");
  corvelle::TAHomePageQVF window;
  if (const QScreen* screen = QApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return app.exec();
}

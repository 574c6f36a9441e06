// The one main of every test executable.
#include <QApplication>
#include <QFont>
#include <QLocale>
#include <gtest/gtest.h>

namespace TestEnvironment { void InstallListener(); }

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TZ", "Australia/Sydney");
  testing::InitGoogleTest(&argc, argv);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kestrane tests");
  QApplication::setFont(QFont("DejaVu Sans", 9));
  TestEnvironment::InstallListener();
  return RUN_ALL_TESTS();
}

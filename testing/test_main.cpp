// The one main of every test executable.
#include <QApplication>
#include <QFont>
#include <QLocale>
#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"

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
  // A list that writes past its grid loses what it writes: in the tests that is a failure.
  TAdvStringGrid::SetOutOfGridWriteHook([](int col, int row, int colCount, int rowCount) {
    ADD_FAILURE() << "a grid write outside the grid: cell (" << col << ", " << row << ") of a grid of " << colCount
                  << " columns and " << rowCount << " rows";
  });
  return RUN_ALL_TESTS();
}

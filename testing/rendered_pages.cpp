/*
 * Runs pdftoppm on a PDF into a fresh temporary folder and loads the PNG files it leaves there as
 * RGB32 images.
 */
#include "testing/rendered_pages.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "testing/test_environment.h"

namespace TestEnvironment {

QList<QImage> RenderedPages(const QString& pdf, int dotsPerInch) {
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdftoppm.isEmpty()) return {};
  const QString folder = NewTempFolder();
  EXPECT_EQ(QProcess::execute(pdftoppm, {"-png", "-r", QString::number(dotsPerInch), pdf, folder + "/page"}), 0);
  QList<QImage> pages;
  // pdftoppm pads page numbers with zeros to one width, so name order is page order: 02 before 10.
  for (const QString& name : QDir(folder).entryList({"page*.png"}, QDir::Files, QDir::Name))
    pages << QImage(folder + '/' + name).convertToFormat(QImage::Format_RGB32);
  return pages;
}

}  // namespace TestEnvironment

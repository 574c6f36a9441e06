// The report preview: the kept pages paint what the device would have been painted with, the preview
// paints only the pages it shows, and Print paints every page.
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <gtest/gtest.h>

#include "platform/office/print_pages.h"
#include "platform/office/print_preview.h"
#include "platform/office/print_surface.h"
#include "testing/rendered_pages.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace Platform {
namespace {

// Pages of texts in two fonts and colours (some in slots shorter than the font), fills under framed
// cells, a picture and the footers, as a report paints them.
bool PaintReport(TPrintSurface& surface, int pages) {
  if (!surface.Begin()) return false;
  QFont body("DejaVu Sans"), heading("DejaVu Serif");
  body.setPointSizeF(9);
  heading.setPointSize(14);
  heading.setBold(true);
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  surface.SetFooters(QStringLiteral("left foot"), QStringLiteral("right foot"), body, 10, 10, 10);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) surface.NewPage();
    surface.SetFont(heading);
    surface.Text(15, 12, QStringLiteral("Timetable of teacher %1").arg(page), Qt::darkBlue);
    surface.Picture(QRectF(160, 10, 30, 15), logo);
    surface.SetFont(body);
    for (int row = 0; row < 12; ++row) {
      const double top = 30 + row * 6;
      if (row % 3 == 0) surface.FillRect(QRectF(15, top, 60, 6), QColor(255, 230, 200));
      surface.Text(16, top, QStringLiteral("7ENG%1 T%2").arg(row).arg(page), row % 2 ? Qt::red : Qt::black, 4);
      surface.Line(15, top, 75, top, row == 0 ? 8 : 1);
    }
    surface.Line(15, 30, 15, 102, 8, Qt::blue);
  }
  surface.End();
  return true;
}

int Ink(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 160;
  return ink;
}

// The box of the ink on a page.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(PrintPreview, KeptPagesPaintWhatTheDeviceIsPaintedWith) {
  const QString folder = TestEnvironment::NewTempFolder();
  const auto writer = [](QPdfWriter& pdf) {
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
  };
  {
    QPdfWriter direct(folder + "/direct.pdf");
    writer(direct);
    TPrintSurface surface(direct);
    ASSERT_TRUE(PaintReport(surface, 3));
  }
  TPrintPages pages;
  {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter metrics(&sink);
    writer(metrics);
    TPrintSurface surface(metrics, pages);
    ASSERT_TRUE(PaintReport(surface, 3));
    EXPECT_EQ(sink.size(), 0);  // nothing painted on the device
  }
  ASSERT_EQ(pages.Count(), 3);
  {
    QPdfWriter kept(folder + "/kept.pdf");
    writer(kept);
    kept.setPageLayout(QPageLayout(kept.pageLayout().pageSize(), QPageLayout::Portrait, QMarginsF(),
                                   QPageLayout::Millimeter, QMarginsF()));
    QPainter painter(&kept);
    for (int page = 1; page <= pages.Count(); ++page) {
      if (page > 1) kept.newPage();
      pages.Paint(page, painter, kept.logicalDpiY());
    }
  }
  const QList<QImage> direct = TestEnvironment::RenderedPages(folder + "/direct.pdf", 100);
  if (direct.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF is not rendered";
  const QList<QImage> kept = TestEnvironment::RenderedPages(folder + "/kept.pdf", 100);
  ASSERT_EQ(kept.size(), direct.size());
  for (int k = 0; k < direct.size(); ++k) {
    EXPECT_GT(Ink(direct[k]), 1000) << k;
    EXPECT_EQ(kept[k], direct[k]) << "page " << k + 1;
    // On a screen's dots an inch, as the preview shows them: the same ink in the same place.
    QImage screen(direct[k].size(), QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(screen.width() / pages.PageSize().width(), screen.height() / pages.PageSize().height());
    pages.Paint(k + 1, painter, screen.logicalDpiY());
    painter.end();
    const QRect want = InkBox(direct[k]), got = InkBox(screen);
    for (const auto& [a, b] : {std::pair{want.left(), got.left()}, {want.top(), got.top()},
                               {want.right(), got.right()}, {want.bottom(), got.bottom()}})
      EXPECT_NEAR(a, b, 3) << "page " << k + 1;
    EXPECT_NEAR(Ink(screen), Ink(direct[k]), Ink(direct[k]) * 0.2) << "page " << k + 1;
  }
}

class PreviewOfPages : public ::testing::Test {
protected:
  void SetUp() override {
    fPrinter.setOutputFormat(QPrinter::PdfFormat);
    fPrinter.setOutputFileName(TestEnvironment::NewTempFolder() + "/printed.pdf");
  }
  QPrinter fPrinter{QPrinter::HighResolution};
  int fPrepared = 0;
  std::function<bool(TPrintSurface&)> fPrepare = [this](TPrintSurface& surface) {
    ++fPrepared;
    return PaintReport(surface, 40);
  };
};

TEST_F(PreviewOfPages, OnlyThePagesShownArePainted) {
  TPrintPreviewF preview(fPrinter, fPrepare);
  ASSERT_TRUE(preview.Prepare());
  EXPECT_EQ(preview.PageCount(), 40);
  EXPECT_EQ(preview.Pages().Count(), 40);
  EXPECT_EQ(preview.PagesDrawn(), 0);  // laid out, nothing painted
  preview.resize(700, 600);
  preview.show();
  QApplication::processEvents();
  // The whole first page in view.
  EXPECT_EQ(preview.CurrentPage(), 1);
  EXPECT_GE(preview.PagesDrawn(), 1);
  EXPECT_LE(preview.PagesDrawn(), 2);
  EXPECT_EQ(preview.lblPageCount->text().trimmed(), "/ 40");

  const int before = preview.PagesDrawn();
  preview.edtPage->setText("30");
  emit preview.edtPage->editingFinished();
  QApplication::processEvents();
  EXPECT_EQ(preview.CurrentPage(), 30);
  EXPECT_LE(preview.PagesDrawn() - before, 2);
  preview.actNext->trigger();
  preview.actLast->trigger();
  QApplication::processEvents();
  EXPECT_EQ(preview.CurrentPage(), 40);
  EXPECT_EQ(preview.edtPage->text(), "40");
  EXPECT_FALSE(preview.actNext->isEnabled());
  EXPECT_LE(preview.PagesDrawn(), 8);

  // A new zoom paints the pages in view again, and only those.
  const int atFit = preview.PagesDrawn();
  preview.FitToWidth();
  QApplication::processEvents();
  EXPECT_EQ(preview.CurrentPage(), 40);
  EXPECT_GE(preview.PagesDrawn() - atFit, 1);
  EXPECT_LE(preview.PagesDrawn() - atFit, 2);
  // Facing pages: two a row, the page kept in view.
  const int single = preview.PagesDrawn();
  preview.actFacing->trigger();
  QApplication::processEvents();
  EXPECT_EQ(preview.CurrentPage(), 40);  // in the row of pages 39 and 40
  EXPECT_GE(preview.PagesDrawn() - single, 2);
  EXPECT_LE(preview.PagesDrawn() - single, 4);
  // Eight times its size a page is painted, the part in view, each time it shows.
  preview.SetZoomFactor(8);
  QApplication::processEvents();
  const int large = preview.PagesDrawn();
  EXPECT_GT(large, single);
  EXPECT_EQ(preview.cbZoom->currentText(), "800%");
  EXPECT_EQ(preview.CurrentPage(), 40);
  preview.actPrevious->trigger();
  QApplication::processEvents();
  EXPECT_EQ(preview.CurrentPage(), 39);
  EXPECT_GT(preview.PagesDrawn(), large);
  EXPECT_EQ(fPrepared, 1);
}

TEST_F(PreviewOfPages, PrintPaintsEveryPageOnThePrinter) {
  TPrintPreviewF preview(fPrinter, fPrepare);
  ASSERT_TRUE(preview.Prepare());
  Responder().Answer(mrCancel);  // the print dialog
  EXPECT_FALSE(preview.Print());
  EXPECT_EQ(fPrepared, 1);
  Responder().Answer(mrOk);
  preview.show();
  preview.actPrint->trigger();
  EXPECT_EQ(fPrepared, 2);
  EXPECT_EQ(preview.result(), QDialog::Accepted);  // printed, the preview closes
  EXPECT_FALSE(preview.isVisible());
  const QList<QImage> printed = TestEnvironment::RenderedPages(fPrinter.outputFileName(), 20);
  if (printed.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF is not rendered";
  EXPECT_EQ(printed.size(), 40);
}

}  // namespace
}  // namespace Platform

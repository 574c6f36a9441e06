#pragma once
// A printed page in millimetres over a Qt paged device (printer, preview or PDF): the page and its
// printable part, text width and line height in the current font, text, filled rectangles, lines,
// the two footers and new pages. Measuring and painting use the same device metrics, so a layout
// worked out before painting matches the painted pages. Line widths are pixels of a 600-dpi page.
#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QIODevice;

namespace Platform {

class TPrintSurface {
public:
  // Paints onto the device, which outlives the surface.
  explicit TPrintSurface(QPagedPaintDevice& device);
  // Measures and paints into nothing: an A4 PDF page written to a discarded buffer.
  TPrintSurface();
  ~TPrintSurface();
  TPrintSurface(const TPrintSurface&) = delete;
  TPrintSurface& operator=(const TPrintSurface&) = delete;

  // Before Begin.
  void SetOrientation(QPageLayout::Orientation orientation);
  QMarginsF Unprintable() const;  // the device's least margins, mm

  bool Begin();  // false when the device cannot be painted on
  void End();    // prints the last page's footers
  bool Active() const;

  double PageWidth() const;   // mm, the whole sheet in its orientation
  double PageHeight() const;
  void NewPage();             // prints the footers of the page that ends
  int PageNumber() const { return fPage; }

  void SetFont(const QFont& font);
  const QFont& Font() const { return fFont; }
  // Zero: the line height follows the font; else 25.4 / lines mm.
  void SetLinesPerInch(int lines) { fLinesPerInch = lines; }
  double TextWidth(const QString& text) const;  // mm
  double LineHeight() const;                    // mm
  double FontLineHeight() const;                // mm, the font's own

  void Text(double x, double top, const QString& text, const QColor& color);
  void FillRect(const QRectF& mm, const QColor& color);
  void Line(double x1, double y1, double x2, double y2, int width, const QColor& color = Qt::black);

  // Printed at the foot of every page as it ends, in the font set with them.
  void SetFooters(const QString& left, const QString& right, const QFont& font, double leftMargin,
                  double rightMargin, double bottomMargin);

private:
  double Px(double mm) const;
  double Mm(double px) const;
  void PrintFooters();

  std::unique_ptr<QIODevice> fSink;
  std::unique_ptr<QPagedPaintDevice> fOwned;
  QPagedPaintDevice* fDevice = nullptr;
  std::unique_ptr<QPainter> fPainter;
  QFont fFont;
  int fLinesPerInch = 0;
  int fPage = 0;
  QString fLeftFooter, fRightFooter;
  QFont fFooterFont;
  double fFooterLeft = 0, fFooterRight = 0, fFooterBottom = 0;
};

}  // namespace Platform

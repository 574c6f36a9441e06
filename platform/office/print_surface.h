#pragma once
// A printed page in millimetres over a Qt paged device (printer, preview or PDF): the page and its
// printable part, text width and line height in the current font, text, filled rectangles, lines,
// the two footers and new pages. Measuring and painting use the same device metrics, so a layout
// worked out before painting matches the painted pages. Line widths are pixels of a 600-dpi page.
// A measurer may stand in for the device's metrics (tests use fixed ones); a recording takes the
// pages' texts, lines and fills instead of a device; a page list keeps what the device's pages would
// have painted, to paint them later.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSize>
#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QFontMetricsF;

class QPagedPaintDevice;
class QPainter;
class QPen;
class QIODevice;
class QImage;

namespace Platform {

// Text measuring in millimetres.
class TTextMeasurer {
public:
  virtual ~TTextMeasurer() = default;
  virtual double TextWidth(const QString& text, const QFont& font) const = 0;
  virtual double LineHeight(const QFont& font) const = 0;
};

// What a recording surface was asked to print, page by page (pages count from 1), in millimetres.
struct TRecordedText {
  int page = 0;
  double x = 0, top = 0;
  QString text;
  QFont font;
  QColor color;
  bool footer = false;
};
struct TRecordedLine {
  int page = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 0;
  QColor color;
};
struct TRecordedFill {
  int page = 0;
  QRectF rect;
  QColor color;
};
struct TRecordedPicture {
  int page = 0;
  QRectF rect;
  QSize size;  // the picture's own pixels
};
struct TPrintRecording {
  int pages = 0;
  double pageWidth = 0, pageHeight = 0;
  QList<TRecordedText> texts;
  QList<TRecordedLine> lines;
  QList<TRecordedFill> fills;
  QList<TRecordedPicture> pictures;
  QStringList PageTexts(int page, bool footers = false) const;  // in the order printed
};

class TPrintPages;

class TPrintSurface {
public:
  // Paints onto the device, which outlives the surface.
  explicit TPrintSurface(QPagedPaintDevice& device);
  // Measures and paints into nothing: an A4 PDF page written to a discarded buffer.
  TPrintSurface();
  // Measures as the PDF page above and records into the recording instead of painting.
  explicit TPrintSurface(TPrintRecording& recording);
  // Measures with the device and keeps its pages in the page list; nothing is painted on the device.
  TPrintSurface(QPagedPaintDevice& device, TPrintPages& pages);
  ~TPrintSurface();
  TPrintSurface(const TPrintSurface&) = delete;
  TPrintSurface& operator=(const TPrintSurface&) = delete;

  // Before Begin.
  void SetOrientation(QPageLayout::Orientation orientation);
  void SetPageSize(const QPageSize& size);
  // Null: the device's own metrics. The measurer outlives the surface.
  void SetMeasurer(const TTextMeasurer* measurer) { fMeasurer = measurer; }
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

  // A positive slot is the height the line has: a font taller than it has its capitals and descenders
  // centred on it, the capitals never above it.
  void Text(double x, double top, const QString& text, const QColor& color, double slot = 0);
  void FillRect(const QRectF& mm, const QColor& color);
  // Lines are painted when their page ends, over the page's fills and texts: a cell's background painted
  // after its neighbour's frame neither covers part of that frame nor shows the ends of its lines.
  void Line(double x1, double y1, double x2, double y2, int width, const QColor& color = Qt::black);
  // The picture scaled into the rectangle.
  void Picture(const QRectF& mm, const QImage& image);

  // Printed at the foot of every page as it ends, in the font set with them.
  void SetFooters(const QString& left, const QString& right, const QFont& font, double leftMargin,
                  double rightMargin, double bottomMargin);

private:
  double Px(double mm) const;
  double Mm(double px) const;
  // The current font's ascent, descent and capitals as drawn (the font's own cap height can be short of
  // them), in device pixels, measured once a font.
  struct TFontPixels {
    double ascent = 0, descent = 0, capitals = 0;
  };
  const TFontPixels& FontPixels();
  void PrintFooters();
  void PaintLines();  // the page's lines, in the order given
  // The painter's font and pen set only when they differ from those it has: a preview records every
  // setting it is given. A new page starts without them.
  void UsePainterFont();
  void UsePainterPen(const QPen& pen);

  struct TPendingLine {
    double x1, y1, x2, y2;
    int width;
    QColor color;
  };
  QList<TPendingLine> fLines;

  std::unique_ptr<QIODevice> fSink;
  std::unique_ptr<QPagedPaintDevice> fOwned;
  QPagedPaintDevice* fDevice = nullptr;
  std::unique_ptr<QPainter> fPainter;
  TPrintRecording* fRecording = nullptr;
  bool fRecordingActive = false;
  TPrintPages* fPages = nullptr;
  bool fPagesActive = false;
  bool fInFooter = false;
  const TTextMeasurer* fMeasurer = nullptr;
  QFont fFont;
  QHash<QString, TFontPixels> fFontPixels;  // by font key
  QFont fPixelsFont;                         // the font of fPixels
  // Text widths in mm by font key, and those of the font last measured.
  mutable std::map<QString, QHash<QString, double>> fFontWidths;  // its values stay put
  mutable QHash<QString, double>* fWidths = nullptr;
  mutable QFont fWidthsFont;
  const TFontPixels* fPixels = nullptr;
  bool fPainterHasFont = false, fPainterHasPen = false;
  QFont fPainterFont;
  std::unique_ptr<QPen> fPainterPen;
  int fLinesPerInch = 0;
  int fPage = 0;
  QString fLeftFooter, fRightFooter;
  QFont fFooterFont;
  double fFooterLeft = 0, fFooterRight = 0, fFooterBottom = 0;
};

}  // namespace Platform

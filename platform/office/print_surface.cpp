/*
 * Sends drawing given in millimetres to one of three targets: a recording, a page list or a
 * painter on the device. Begin starts the target chosen by the constructor, and until End texts,
 * fills and pictures go straight to it, while lines for a page list or painter wait in fLines
 * until their page ends. NewPage and End both print the footers first and then the waiting lines.
 * Measuring needs no Begin, since each constructor provides a device.
 */
#include "platform/office/print_surface.h"

#include "platform/office/print_pages.h"

#include <algorithm>

#include <QBuffer>
#include <QImage>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>

namespace Platform {

TPrintSurface::TPrintSurface(QPagedPaintDevice& device) : fDevice(&device) {}

TPrintSurface::TPrintSurface() {
  auto sink = std::make_unique<QBuffer>();
  sink->open(QIODevice::WriteOnly);
  auto writer = std::make_unique<QPdfWriter>(sink.get());
  writer->setResolution(600);
  writer->setPageSize(QPageSize(QPageSize::A4));
  // The writer keeps a pointer to the buffer. fSink is declared before fOwned, so the writer is
  // destroyed first.
  fSink = std::move(sink);
  fOwned = std::move(writer);
  fDevice = fOwned.get();
}

TPrintSurface::TPrintSurface(TPrintRecording& recording) : TPrintSurface() { fRecording = &recording; }

TPrintSurface::TPrintSurface(QPagedPaintDevice& device, TPrintPages& pages) : fDevice(&device), fPages(&pages) {}

// Ends a job still open, which prints footers and waiting lines, so the recording or page list
// must still exist here too.
TPrintSurface::~TPrintSurface() { End(); }

QStringList TPrintRecording::PageTexts(int page, bool footers) const {
  QStringList result;
  for (const TRecordedText& text : texts)
    if (text.page == page && text.footer == footers) result << text.text;
  return result;
}

void TPrintSurface::SetPageSize(const QPageSize& size) { fDevice->setPageSize(size); }

void TPrintSurface::SetOrientation(QPageLayout::Orientation orientation) {
  fDevice->setPageOrientation(orientation);
}

QMarginsF TPrintSurface::Unprintable() const {
  QPageLayout layout = fDevice->pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  return layout.minimumMargins();
}

bool TPrintSurface::Begin() {
  if (Active()) return true;
  if (fRecording) {
    fRecordingActive = true;
    fPage = 1;
    fRecording->pages = 1;
    fRecording->pageWidth = PageWidth();
    fRecording->pageHeight = PageHeight();
    return true;
  }
  QPageLayout layout = fDevice->pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  // Full page mode puts the origin at the corner of the sheet instead of at the margins, so
  // positions count from the paper's edge. It is set before the painter or page list starts.
  layout.setMode(QPageLayout::FullPageMode);
  fDevice->setPageLayout(layout);
  if (fPages) {
    const QRectF page = layout.fullRect(QPageLayout::Millimeter);
    fPages->Start(QSizeF(Px(page.width()), Px(page.height())), fDevice->logicalDpiY());
    fPagesActive = true;
    fPage = 1;
    return true;
  }
  fPainter = std::make_unique<QPainter>();
  if (!fPainter->begin(fDevice)) {
    // With the painter gone Active() is false, so later drawing calls do nothing.
    fPainter.reset();
    return false;
  }
  fPage = 1;
  fPainterHasFont = fPainterHasPen = false;
  return true;
}

void TPrintSurface::End() {
  if (!Active()) return;
  // Footers and lines come before the flags are cleared: both look at those flags to find their
  // target. A recording has taken its lines already and skips PaintLines.
  PrintFooters();
  if (fRecordingActive) {
    fRecordingActive = false;
    return;
  }
  PaintLines();
  if (fPagesActive) {
    fPagesActive = false;
    return;
  }
  fPainter->end();
  fPainter.reset();
}

bool TPrintSurface::Active() const {
  return fRecordingActive || fPagesActive || (fPainter && fPainter->isActive());
}

double TPrintSurface::PageWidth() const {
  return fDevice->pageLayout().fullRect(QPageLayout::Millimeter).width();
}

double TPrintSurface::PageHeight() const {
  return fDevice->pageLayout().fullRect(QPageLayout::Millimeter).height();
}

void TPrintSurface::NewPage() {
  // The footers belong to the page that ends, so they go out while fPage still holds its number.
  PrintFooters();
  if (fRecordingActive) {
    fRecording->pages = fPage + 1;
  } else if (fPagesActive) {
    PaintLines();
    fPages->NewPage();
  } else if (Active()) {
    PaintLines();
    fDevice->newPage();
    fPainterHasFont = fPainterHasPen = false;
  }
  ++fPage;
}

// One scale serves both axes: at 600 dpi, 25.4 mm is 600 pixels across as well as down.
double TPrintSurface::Px(double mm) const { return mm * fDevice->logicalDpiY() / 25.4; }
double TPrintSurface::Mm(double px) const { return px * 25.4 / fDevice->logicalDpiY(); }

void TPrintSurface::SetFont(const QFont& font) { fFont = font; }

void TPrintSurface::UsePainterFont() {
  if (fPainterHasFont && fPainterFont == fFont) return;
  fPainter->setFont(fFont);
  fPainterFont = fFont;
  fPainterHasFont = true;
}

void TPrintSurface::UsePainterPen(const QPen& pen) {
  if (fPainterHasPen && *fPainterPen == pen) return;
  fPainter->setPen(pen);
  fPainterPen = std::make_unique<QPen>(pen);
  fPainterHasPen = true;
}

double TPrintSurface::TextWidth(const QString& text) const {
  // A measurer bypasses the cache, so its widths never mix with the device's.
  if (fMeasurer) return fMeasurer->TextWidth(text, fFont);
  // A report measures the same codes and names over and over: each text measured once a font.
  if (!fWidths || !(fWidthsFont == fFont)) {
    // The pointer spares building the font's key while the font stays the same; going back to an
    // earlier font finds its widths again.
    fWidths = &fFontWidths[fFont.key()];
    fWidthsFont = fFont;
  }
  auto found = fWidths->constFind(text);
  if (found != fWidths->constEnd()) return *found;
  return *fWidths->insert(text, Mm(QFontMetricsF(fFont, fDevice).horizontalAdvance(text)));
}

double TPrintSurface::FontLineHeight() const {
  if (fMeasurer) return fMeasurer->LineHeight(fFont);
  return Mm(QFontMetricsF(fFont, fDevice).lineSpacing());
}

double TPrintSurface::LineHeight() const {
  return fLinesPerInch > 0 ? 25.4 / fLinesPerInch : FontLineHeight();
}

void TPrintSurface::Text(double x, double top, const QString& text, const QColor& color, double slot) {
  if (!Active() || text.isEmpty()) return;
  if (fRecordingActive) {
    fRecording->texts.append({fPage, x, top, text, fFont, color, fInFooter});
    return;
  }
  const TFontPixels& metrics = FontPixels();
  double baseline = metrics.ascent;
  // The baseline is set so that the gaps above the capitals and below the descenders are equal.
  // With ascent 100, descent 30, capitals 75 and a height of 110 it is 77.5, leaving 2.5 at each
  // end. A height of 90 would give 67.5, raised to 75: the capitals start at the top and the
  // descenders run 15 past the foot.
  if (const double height = Px(slot); slot > 0 && metrics.ascent + metrics.descent > height)
    baseline = std::clamp((height + metrics.capitals - metrics.descent) / 2, metrics.capitals, metrics.ascent);
  const QPointF at(Px(x), Px(top) + baseline);
  if (fPagesActive) {
    fPages->Text(at, text, fFont, color);
    return;
  }
  UsePainterFont();
  UsePainterPen(QPen(color));
  fPainter->drawText(at, text);
}

const TPrintSurface::TFontPixels& TPrintSurface::FontPixels() {
  if (fPixels && fPixelsFont == fFont) return *fPixels;
  const QString key = fFont.key();
  auto found = fFontPixels.constFind(key);
  if (found == fFontPixels.constEnd()) {
    const QFontMetricsF metrics(fFont, fDevice);
    // The rectangle's top is negative above the baseline, hence the minus sign.
    found = fFontPixels.insert(
        key, {metrics.ascent(), metrics.descent(), -metrics.tightBoundingRect(QStringLiteral("H")).top()});
  }
  fPixelsFont = fFont;
  // A later insert may move the hash's values, but inserts happen only in this method, which then
  // sets the pointer anew.
  fPixels = &*found;
  return *fPixels;
}

void TPrintSurface::FillRect(const QRectF& mm, const QColor& color) {
  if (!Active()) return;
  if (fRecordingActive) {
    fRecording->fills.append({fPage, mm, color});
    return;
  }
  const QRectF px(Px(mm.left()), Px(mm.top()), Px(mm.width()), Px(mm.height()));
  if (fPagesActive) fPages->Fill(px, color);
  else fPainter->fillRect(px, color);
}

void TPrintSurface::Picture(const QRectF& mm, const QImage& image) {
  if (!Active() || image.isNull()) return;
  if (fRecordingActive) {
    fRecording->pictures.append({fPage, mm, image.size()});
    return;
  }
  const QRectF px(Px(mm.left()), Px(mm.top()), Px(mm.width()), Px(mm.height()));
  if (fPagesActive) fPages->Picture(px, image);
  else fPainter->drawImage(px, image);
}

void TPrintSurface::Line(double x1, double y1, double x2, double y2, int width, const QColor& color) {
  if (!Active() || width <= 0) return;
  if (fRecordingActive) {
    fRecording->lines.append({fPage, x1, y1, x2, y2, width, color});
    return;
  }
  // No page number is kept, because PaintLines empties the list before the next page starts.
  fLines.append({x1, y1, x2, y2, width, color});
}

void TPrintSurface::PaintLines() {
  for (const TPendingLine& line : fLines) {
    // Width 6 is 6 pixels at 600 dpi and 3 at 300 dpi, so the printed thickness stays the same.
    const double width = line.width * fDevice->logicalDpiY() / 600.0;
    const QPointF from(Px(line.x1), Px(line.y1)), to(Px(line.x2), Px(line.y2));
    if (fPagesActive) {
      fPages->Line(from, to, width, line.color);
      continue;
    }
    QPen pen(line.color);
    pen.setWidthF(width);
    // A square cap runs half the pen's width past each end, which fills the corner where two lines
    // meet.
    pen.setCapStyle(Qt::SquareCap);
    UsePainterPen(pen);
    fPainter->drawLine(from, to);
  }
  fLines.clear();
}

void TPrintSurface::SetFooters(const QString& left, const QString& right, const QFont& font, double leftMargin,
                               double rightMargin, double bottomMargin) {
  fLeftFooter = left;
  fRightFooter = right;
  fFooterFont = font;
  fFooterLeft = leftMargin;
  fFooterRight = rightMargin;
  fFooterBottom = bottomMargin;
}

void TPrintSurface::PrintFooters() {
  if (!Active() || (fLeftFooter.isEmpty() && fRightFooter.isEmpty())) return;
  const QFont kept = fFont;
  // TextWidth, FontLineHeight and Text all work from fFont, so the footer font takes its place
  // until the footers are done.
  fFont = fFooterFont;
  fInFooter = true;
  const double top = PageHeight() - fFooterBottom - FontLineHeight();
  Text(fFooterLeft, top, fLeftFooter, Qt::black);
  // Right-aligned by its measured width: on a 210 mm page with a margin of 10, a footer 30 mm wide
  // starts at 170.
  Text(PageWidth() - fFooterRight - TextWidth(fRightFooter), top, fRightFooter, Qt::black);
  fInFooter = false;
  fFont = kept;
}

}  // namespace Platform

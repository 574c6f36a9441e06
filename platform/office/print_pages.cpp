/*
 * Records what is painted on each page as small ops and replays a page later on any painter. A
 * page must be begun, as Start does, before anything is drawn, since drawing appends to the last
 * page. Ops carry indexes into lists of texts, fonts and pictures shared by all pages, and Paint
 * looks these up, sizing the fonts for its target.
 */
#include "platform/office/print_pages.h"

#include <QHash>
#include <QPainter>
#include <QPen>

namespace Platform {

void TPrintPages::Start(const QSizeF& pageSize, double dpi) {
  *this = TPrintPages();
  fPageSize = pageSize;
  fDpi = dpi;
  NewPage();
}

void TPrintPages::NewPage() { fPageOps.emplace_back(); }

void TPrintPages::Text(const QPointF& baseline, const QString& text, const QFont& font, const QColor& color) {
  // A run of texts in one font skips the search of fFonts. A negative index means that no font is
  // remembered yet.
  if (fLastFontIndex < 0 || !(fLastFont == font)) {
    fLastFontIndex = int(fFonts.indexOf(font));
    if (fLastFontIndex < 0) {
      fLastFontIndex = int(fFonts.size());
      fFonts.append(font);
    }
    fLastFont = font;
  }
  const int index = fLastFontIndex;
  TOp op{TKind::Text};
  op.font = index;
  op.item = int(fTexts.size());
  op.rect = QRectF(baseline, QSizeF());
  op.color = color.rgba();
  fTexts.append(text);
  Add(op);
}

void TPrintPages::Fill(const QRectF& rect, const QColor& color) {
  TOp op{TKind::Fill};
  op.rect = rect;
  op.color = color.rgba();
  Add(op);
}

void TPrintPages::Line(const QPointF& from, const QPointF& to, double width, const QColor& color) {
  TOp op{TKind::Line};
  // The corners are not put in order: a line from x 75 to x 15 has width -60 and its right edge is
  // still 15, so Paint gets both ends back.
  op.rect = QRectF(from, to);
  op.width = width;
  op.color = color.rgba();
  Add(op);
}

void TPrintPages::Picture(const QRectF& rect, const QImage& image) {
  TOp op{TKind::Picture};
  op.rect = rect;
  op.item = int(fPictures.size());
  fPictures.append(image);
  Add(op);
}

QStringList TPrintPages::PageTexts(int page) const {
  QStringList texts;
  if (page < 1 || page > Count()) return texts;
  for (const TOp& op : fPageOps[page - 1])
    if (op.kind == TKind::Text) texts << fTexts[op.item];
  return texts;
}

void TPrintPages::Paint(int page, QPainter& painter, double targetDpi) const {
  if (page < 1 || page > Count()) return;
  // A point size is drawn at the target's dots an inch, so it is scaled back to the device's.
  QHash<int, QFont> fonts;
  const auto fontOf = [&](int index) {
    auto found = fonts.constFind(index);
    if (found != fonts.constEnd()) return *found;
    QFont font = fFonts[index];
    // Laid out at 600 dpi, a 9 point font for a 96 dpi target becomes 9 * 600 / 96 = 56.25 points:
    // 75 pixels there, as on the device. A font sized in pixels has no positive point size and is
    // left alone.
    if (font.pointSizeF() > 0 && targetDpi > 0) font.setPointSizeF(font.pointSizeF() * fDpi / targetDpi);
    return *fonts.insert(index, font);
  };
  int fontNow = -1;
  for (const TOp& op : fPageOps[page - 1]) {
    const QColor color = QColor::fromRgba(op.color);
    switch (op.kind) {
      case TKind::Text:
        if (op.font != fontNow) {
          painter.setFont(fontOf(op.font));
          fontNow = op.font;
        }
        painter.setPen(color);
        painter.drawText(op.rect.topLeft(), fTexts[op.item]);
        break;
      case TKind::Fill: painter.fillRect(op.rect, color); break;
      case TKind::Line: {
        QPen pen(color);
        pen.setWidthF(op.width);
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        painter.drawLine(op.rect.topLeft(), op.rect.bottomRight());
        break;
      }
      case TKind::Picture: painter.drawImage(op.rect, fPictures[op.item]); break;
    }
  }
}

}  // namespace Platform

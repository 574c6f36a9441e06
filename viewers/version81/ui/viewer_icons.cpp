/*
 * Draws the viewer's small icons in code, so no image files are needed. Glyph picks a drawing by
 * name and TreeImage by index; both build on the badge, arrow and sheet shapes or on drawings of
 * their own. Drawn supplies each of them with a transparent square pixmap and a smoothing painter.
 */
#include "viewers/version81/ui/viewer_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace corvelle {
namespace {

constexpr int kSize = 16;

template <class TDraw>
QIcon Drawn(TDraw draw) {
  QPixmap pixmap(kSize, kSize);
  // A new pixmap's contents are undefined, so it must be cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  // The painter must let go of the pixmap before the icon is made from it.
  painter.end();
  return QIcon(pixmap);
}

QIcon Badge(const QString& text, const QColor& colour) {
  return Drawn([&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(1, 1, kSize - 2, kSize - 2);
    p.setPen(Qt::white);
    QFont font = p.font();
    // Sized in pixels so that the text fits the circle whatever the screen's resolution.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
  });
}

QIcon Arrow(bool left, bool toEnd) {
  return Drawn([&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    // The two directions mirror each other about x = 8: tips at 3 and 13, backs at 11 and 5.
    const int tip = left ? 3 : 13;
    const int back = left ? 11 : 5;
    p.drawPolygon(QPolygon({QPoint(tip, 8), QPoint(back, 3), QPoint(back, 13)}));
    // The bar meets the tip, spanning x 1 to 3 on the left or 13 to 15 on the right.
    if (toEnd) p.drawRect(left ? 1 : 13, 3, 2, 10);
  });
}

QIcon Sheet(const QColor& colour, bool lines) {
  return Drawn([&](QPainter& p) {
    p.setPen(QColor(80, 80, 80));
    p.setBrush(colour);
    p.drawRect(2, 1, 11, 13);
    if (lines)
      for (int y = 4; y <= 11; y += 3) p.drawLine(4, y, 11, y);
  });
}

}  // namespace

// Names must match exactly, including case; an unknown name gives a null icon.
QIcon Glyph(const QString& name) {
  if (name == "HomeYellow")
    return Drawn([](QPainter& p) {
      p.setPen(QColor(120, 90, 0));
      p.setBrush(QColor(250, 205, 40));
      p.drawPolygon(QPolygon({QPoint(8, 1), QPoint(15, 8), QPoint(13, 8), QPoint(13, 15), QPoint(3, 15),
                              QPoint(3, 8), QPoint(1, 8)}));
    });
  if (name == "Tree")
    return Drawn([](QPainter& p) {
      p.setPen(QColor(60, 60, 60));
      p.drawLine(4, 3, 4, 13);
      p.drawLine(4, 8, 9, 8);
      p.drawLine(4, 13, 9, 13);
      p.setBrush(QColor(90, 160, 90));
      // The boxes come after the lines so that they cover the line ends.
      for (const QPoint& at : {QPoint(2, 1), QPoint(9, 6), QPoint(9, 11)}) p.drawRect(at.x(), at.y(), 4, 4);
    });
  if (name == "ListView") return Sheet(Qt::white, true);
  if (name == "Help") return Badge("?", QColor(40, 90, 170));
  if (name == "Print")
    return Drawn([](QPainter& p) {
      p.setPen(QColor(60, 60, 60));
      p.setBrush(Qt::white);
      p.drawRect(4, 1, 8, 6);
      p.setBrush(QColor(150, 150, 150));
      // Painted over the lower edge of the paper; the printed sheet is then painted over this
      // body.
      p.drawRect(1, 6, 14, 6);
      p.setBrush(Qt::white);
      p.drawRect(4, 10, 8, 5);
    });
  if (name == "Save") return Sheet(QColor(60, 90, 160), false);
  if (name == "Select") return Badge("S", QColor(20, 130, 80));
  if (name == "First") return Arrow(true, true);
  if (name == "Previous") return Arrow(true, false);
  if (name == "Next") return Arrow(false, false);
  if (name == "Last") return Arrow(false, true);
  if (name == "Checkbox")
    return Drawn([](QPainter& p) {
      p.setPen(QColor(60, 60, 60));
      p.setBrush(Qt::white);
      p.drawRect(2, 2, 11, 11);
      p.setPen(QPen(QColor(20, 130, 80), 2));
      p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    });
  if (name == "Users")
    return Drawn([](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 110, 170));
      p.drawEllipse(5, 1, 6, 6);
      // Qt counts angles in sixteenths of a degree, so this is the upper half of the circle, the
      // shoulders. The lower half would fall outside the pixmap.
      p.drawChord(2, 8, 12, 12, 0, 180 * 16);
    });
  return QIcon();
}

QIcon TreeImage(int index) {
  switch (index) {
    case 5: return Glyph("HomeYellow");
    case 6: return Sheet(QColor(200, 225, 250), true);
    case 7: return Sheet(QColor(250, 235, 190), true);
    case 8: return Sheet(QColor(250, 210, 210), true);
    // Other indexes show their number counted from 1, so index 0 gives 1 and index 4 gives 5.
    default: return NumberImage(index + 1);
  }
}

QIcon NumberImage(int number) { return Badge(QString::number(number), QColor(40, 90, 170)); }

}  // namespace corvelle

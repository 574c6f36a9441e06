/*
 * Paints the numbered and lettered badges and the house picture once, when the form object is
 * built, and keeps them in lists. Callers pick a picture by its position, so the order in which
 * the constructor appends is part of the contract. LettersOfStage gives the letter list for a
 * stage's colour.
 */
#include "ui/frame/image_lists_form.h"

#include <QPainter>
#include <QPixmap>

TImageListsF* ImageListsF = nullptr;

namespace {

const QColor kBlue(40, 90, 190);
const QColor kYellow(214, 160, 0);
const QColor kGreen(40, 140, 60);

QIcon Badge(const QString& text, const QColor& colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QFont font = painter.font();
  // Two digits, as in "10", need the smaller font to fit the 16-pixel badge.
  font.setPixelSize(text.size() > 1 ? 9 : 11);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
  return QIcon(pixmap);
}

QIcon House() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(28, 47, 103));
  painter.setPen(Qt::NoPen);
  const QPointF roof[] = {{8, 1}, {15, 8}, {1, 8}};
  painter.drawPolygon(roof, 3);
  painter.drawRect(QRectF(3, 8, 10, 7));
  return QIcon(pixmap);
}

void AddNumbers(QList<QIcon>& list, int from, int to, const QColor& colour) {
  for (int n = from; n <= to; ++n) list << Badge(QString::number(n), colour);
}

void AddLetters(QList<QIcon>& list, const QColor& colour) {
  for (char c = 'A'; c <= 'I'; ++c) list << Badge(QString(QChar(c)), colour);
}

}  // namespace

TImageListsF::TImageListsF(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("ImageListsF"));
  imgNumbersAndLetters << House();
  AddNumbers(imgNumbersAndLetters, 1, 10, kBlue);
  AddLetters(imgNumbersAndLetters, kBlue);
  // The numbers start at 7 here and at 8 in green, so position and number differ by a fixed step:
  // the house, 10 numbers and 9 letters fill 0 to 19, yellow 7 sits at 20 (n + 13), and green 8 at
  // 48 (n + 40). Inserting a picture shifts all that follow it.
  AddNumbers(imgNumbersAndLetters, 7, 25, kYellow);
  AddLetters(imgNumbersAndLetters, kYellow);
  AddNumbers(imgNumbersAndLetters, 8, 25, kGreen);
  AddLetters(imgNumbersAndLetters, kGreen);
  AddLetters(imgBlueLetters, kBlue);
  AddLetters(imgYellowLetters, kYellow);
  AddLetters(imgGreenLetters, kGreen);
  AddNumbers(imgBlueNumbers, 1, 10, kBlue);
  AddNumbers(imgYellowNumbers, 1, 10, kYellow);
  AddNumbers(imgGreenNumbers, 1, 10, kGreen);
}

// The pointer leads into this object and lives no longer than it does; a stage outside 1 to 3
// gives null.
const QList<QIcon>* TImageListsF::LettersOfStage(int AStage) const {
  switch (AStage) {
    case 1: return &imgBlueLetters;
    case 2: return &imgYellowLetters;
    case 3: return &imgGreenLetters;
    default: return nullptr;
  }
}

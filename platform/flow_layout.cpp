/*
 * Places items in rows at their size hints and wraps when the next one would pass the right edge.
 * setGeometry positions them through DoLayout, and heightForWidth runs the same pass with testOnly
 * set, so the measured height and the placement agree. Right to left mirrors x only, so the
 * wrapping is the same. The layout owns its items and deletes them when destroyed.
 */
#include "platform/flow_layout.h"

#include <QWidget>

TFlowLayout::TFlowLayout(QWidget* parent, Qt::LayoutDirection ADirection) : QLayout(parent), fDirection(ADirection) {
  setContentsMargins(4, 4, 4, 4);
  setSpacing(4);
}

TFlowLayout::~TFlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) { fItems.append(item); }

QLayoutItem* TFlowLayout::takeAt(int index) {
  return index >= 0 && index < fItems.size() ? fItems.takeAt(index) : nullptr;
}

QSize TFlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : fItems) size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  if (fItems.isEmpty()) return QSize(m.left() + m.right(), 0);
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void TFlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  DoLayout(rect, false);
}

int TFlowLayout::DoLayout(const QRect& rect, bool testOnly) const {
  if (fItems.isEmpty()) return 0;
  const QMargins m = contentsMargins();
  const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
  int x = area.x();
  int y = area.y();
  int lineHeight = 0;
  for (QLayoutItem* item : fItems) {
    if (item->widget() && item->widget()->isHidden()) continue;
    const QSize hint = item->sizeHint();
    // QRect::right() is left + width - 1, hence the + 1. An item wider than the area stays on a
    // still empty row instead of leaving a blank one above.
    if (x + hint.width() > area.right() + 1 && lineHeight > 0) {
      x = area.x();
      y += lineHeight + spacing();
      lineHeight = 0;
    }
    if (!testOnly) {
      QRect place(QPoint(x, y), hint);
      if (fDirection == Qt::RightToLeft) place.moveLeft(area.right() + 1 - (x - area.x()) - hint.width());
      item->setGeometry(place);
    }
    x += hint.width() + spacing();
    lineHeight = qMax(lineHeight, hint.height());
  }
  return y + lineHeight - rect.y() + m.bottom();
}

#include "platform/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace {
constexpr int kPreferredChars = 48;  // the width a label asks for before the layout gives it more
constexpr int kLeastChars = 20;  // a file name of the usual length shows whole
}  // namespace

TElidedLabel::TElidedLabel(const QString& AText, QWidget* AParent) : QLabel(AText, AParent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);  // shrinks to minimumSizeHint
}

QSize TElidedLabel::minimumSizeHint() const {
  return QSize(fontMetrics().averageCharWidth() * kLeastChars, QLabel::minimumSizeHint().height());
}

QSize TElidedLabel::sizeHint() const {
  const QSize full = QLabel::sizeHint();
  return QSize(qMin(full.width(), fontMetrics().averageCharWidth() * kPreferredChars), full.height());
}

QString TElidedLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void TElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), ShownText(),
                        foregroundRole());
}

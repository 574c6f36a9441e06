#pragma once
// A label for a file name or path: it takes the room its layout gives it and shortens its text in the
// middle to fit, so a long name never widens the window; text() keeps the whole text.
#include <QLabel>

class TElidedLabel : public QLabel {
public:
  explicit TElidedLabel(const QString& AText = QString(), QWidget* AParent = nullptr);
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;
  QString ShownText() const;  // the text as it fits the label's width now

protected:
  void paintEvent(QPaintEvent* event) override;
};

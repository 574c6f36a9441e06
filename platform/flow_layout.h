#pragma once
// A layout that places its widgets in a row and starts a new row when the next one does not fit, as a
// flow panel does. An empty layout takes no height beyond its margins.
#include <QLayout>
#include <QList>

class TFlowLayout : public QLayout {
public:
  explicit TFlowLayout(QWidget* parent = nullptr, Qt::LayoutDirection ADirection = Qt::LeftToRight);
  ~TFlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return int(fItems.size()); }
  QLayoutItem* itemAt(int index) const override { return fItems.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return DoLayout(QRect(0, 0, width, 0), true); }
  QSize minimumSize() const override;
  QSize sizeHint() const override { return minimumSize(); }
  void setGeometry(const QRect& rect) override;

private:
  int DoLayout(const QRect& rect, bool testOnly) const;

  QList<QLayoutItem*> fItems;
  Qt::LayoutDirection fDirection;
};

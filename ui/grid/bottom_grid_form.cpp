/*
 * Lays out the pane once in the constructor and leaves two calls to fill it. SetPicture touches
 * the photo label alone, ShowGrid the title and the grid view, so one can change without
 * disturbing the other. Neither call shows the pane itself, which starts hidden, so the caller
 * must do that.
 */
#include "ui/grid/bottom_grid_form.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"

TBottomGridF* BottomGridF = nullptr;

TBottomGridF::TBottomGridF(QWidget* parent) : QWidget(parent), fGrid(std::make_unique<TAdvStringGrid>()) {
  setObjectName(QStringLiteral("BottomGridF"));
  asgBtm = fGrid.get();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  lblSecondGridTitle = new QLabel(this);
  lblSecondGridTitle->setObjectName(QStringLiteral("lblSecondGridTitle"));
  QFont font = lblSecondGridTitle->font();
  font.setBold(true);
  lblSecondGridTitle->setFont(font);
  layout->addWidget(lblSecondGridTitle);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  imgPhoto = new QLabel(this);
  imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
  imgPhoto->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  imgPhoto->hide();
  row->addWidget(imgPhoto, 0, Qt::AlignTop);
  asgBtmView = new TAdvStringGridView(asgBtm, this);
  asgBtmView->setMinimumHeight(120);
  row->addWidget(asgBtmView, 1);
  layout->addLayout(row, 1);
  hide();
}

void TBottomGridF::SetPicture(const QImage& AImage) {
  if (AImage.isNull()) {
    imgPhoto->clear();
    imgPhoto->hide();
    return;
  }
  // Images are only ever shrunk, keeping their proportions: one 200 wide and 300 high becomes 100
  // by 150, while one 90 high keeps its size.
  const QImage shown = AImage.height() > kPictureHeight
                           ? AImage.scaledToHeight(kPictureHeight, Qt::SmoothTransformation)
                           : AImage;
  imgPhoto->setPixmap(QPixmap::fromImage(shown));
  imgPhoto->setFixedSize(shown.size());
  imgPhoto->show();
}

void TBottomGridF::ShowGrid(const QString& ATitle, bool AVisible) {
  lblSecondGridTitle->setText(ATitle);
  lblSecondGridTitle->setVisible(!ATitle.isEmpty());
  asgBtmView->setVisible(AVisible);
}

// The view listens to the grid: it goes first.
TBottomGridF::~TBottomGridF() {
  delete asgBtmView;
  // Cleared only while it points at this pane, so destroying another instance leaves the global
  // usable.
  if (BottomGridF == this) BottomGridF = nullptr;
}

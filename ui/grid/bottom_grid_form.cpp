#include "ui/grid/bottom_grid_form.h"

#include <QLabel>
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
  asgBtmView = new TAdvStringGridView(asgBtm, this);
  asgBtmView->setMinimumHeight(120);
  layout->addWidget(asgBtmView, 1);
  hide();
}

// The view listens to the grid: it goes first.
TBottomGridF::~TBottomGridF() {
  delete asgBtmView;
  if (BottomGridF == this) BottomGridF = nullptr;
}

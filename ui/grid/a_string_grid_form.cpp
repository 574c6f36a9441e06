#include "ui/grid/a_string_grid_form.h"

#include <QVBoxLayout>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"

TAStringGridF* asgF = nullptr;
TAStringGridF* asgF2 = nullptr;

TAStringGridF::TAStringGridF(QWidget* parent) : QWidget(parent), fGrid(std::make_unique<TAdvStringGrid>()) {
  asg = fGrid.get();
}

TAdvStringGridView* TAStringGridF::CreateView() {
  if (fView) return fView;
  fView = new TAdvStringGridView(asg, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(fView);
  return fView;
}

// The view listens to the grid: it goes first.
TAStringGridF::~TAStringGridF() { delete fView; }

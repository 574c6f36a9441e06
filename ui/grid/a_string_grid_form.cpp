#include "ui/grid/a_string_grid_form.h"

#include "platform/grid/adv_string_grid.h"

TAStringGridF* asgF = nullptr;
TAStringGridF* asgF2 = nullptr;

TAStringGridF::TAStringGridF(QWidget* parent) : QWidget(parent), fGrid(std::make_unique<TAdvStringGrid>()) {
  asg = fGrid.get();
}

TAStringGridF::~TAStringGridF() = default;

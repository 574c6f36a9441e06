#include "ui/grid/supp_list_form.h"

#include "platform/grid/adv_string_grid.h"

TSuppListF* SuppListF = nullptr;
TSuppListF* SuppListF2 = nullptr;

namespace {

bool SecondPaneCurrent = false;

}  // namespace

TSuppListF::TSuppListF(QWidget* parent) : QWidget(parent), fGrid(std::make_unique<TAdvStringGrid>()) {
  asg = fGrid.get();
}

TSuppListF::~TSuppListF() = default;

void SetSuppList(bool SecondForm) { SecondPaneCurrent = SecondForm; }

TSuppListF* GetSuppList() { return SecondPaneCurrent ? SuppListF2 : SuppListF; }

TAdvStringGrid* GetSuppListAsg() {
  TSuppListF* pane = GetSuppList();
  return pane ? pane->asg : nullptr;
}

#pragma once
// Holds a grid's views back while a list is written: they follow once, when the last batch closes.
#include "platform/grid/adv_string_grid.h"

class TGridUpdateBatch {
public:
  explicit TGridUpdateBatch(TAdvStringGrid* asg) : fAsg(asg) {
    if (fAsg) fAsg->BeginUpdate();
  }
  ~TGridUpdateBatch() {
    if (fAsg) fAsg->EndUpdate();
  }
  TGridUpdateBatch(const TGridUpdateBatch&) = delete;
  TGridUpdateBatch& operator=(const TGridUpdateBatch&) = delete;

private:
  TAdvStringGrid* fAsg;
};

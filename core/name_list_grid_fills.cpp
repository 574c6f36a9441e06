// The name-list operations that read the main grid or fill a grid's combo editor.
#include "core/base_name_list.h"
#include "core/frame_hooks.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"

TBaseName* TBaseNameList::ObjectFromsgCol0Number(int ARow) const {
  if (ARow < 1 || ARow > Count()) return nullptr;
  const TAdvStringGrid* asg = FrameHooks().GetAsg();
  // An empty cell, text, zero or a negative number falls back to the row itself: a blank in row 2
  // gives item 2, while a 3 in row 1 gives item 3.
  const int number = asg ? Str::StrToIntDef(Str::Trim(asg->CellRef(0, ARow)), 0) : 0;
  return ObjectFromNumber(number > 0 ? number : ARow);
}

void TBaseNameList::SetIncludedFromCol0Number() {
  const TAdvStringGrid* asg = FrameHooks().GetAsg();
  if (!asg || asg->RowCount() < 1) return;
  // Column 0 is read once as text; an item whose number is missing there loses its mark.
  const QStringList numbers = asg->Cols(0);
  for (TBaseName* item : fItems)
    if (item) item->fIncluded = numbers.contains(item->OrderNoStr());
}

void TBaseNameList::FillGridCombo(TAdvStringGrid* cb, int ANameFormat, bool ASort) const {
  if (!cb) return;
  QStringList items;
  // Items are listed whether or not they are included.
  FillSLWithNames(items, ANameFormat);
  cb->SetComboItems(items);
  cb->SetComboSorted(ASort);
}

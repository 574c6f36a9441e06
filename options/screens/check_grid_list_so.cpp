/*
 * Fills the display's memo with the grid checks' lines, under a busy cursor held until it returns.
 */
#include "options/screens/check_grid_list_so.h"

#include "core/list_controls.h"
#include "options/engines/check_grid_so.h"
#include "platform/modal_service.h"
#include "ui/frame/memo_form.h"

void ListSPGridCheckUnit() {
  ModalService::TBusyCursor busy;
  const QStringList slCheckGrid = SPGridCheckLines();
  MemoFillWithSL(GetMemo(), slCheckGrid);
}

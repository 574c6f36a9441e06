/*
 * Carries out a lookahead move on screen and then shows its message, except that a general move
 * shows the message before opening the second form.
 */
#include "timetable/screens/lookahead_navigation_td.h"

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lookahead/lookahead_run.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

void LookaheadMoveToItem(const TLookaheadMove& AMove) {
  if (AMove.general) {
    if (Project) Project->fTaskTD = AMove.task;
    ShowInfo(AMove.message);
    OpenSecondForm();
    // The earlier task isn't put back: blocking picks which of two tasks follows the form.
    if (Project) Project->fTaskTD = AMove.blocking ? TPBlockRollClassAllocations : TPRollClassAllocations;
    return;
  }
  if (AMove.changeTask) {
    TaskChangeTD(AMove.task);
  } else {
    if (AMove.itemInStep) {
      UpdateWithTheNumber();
      RespondToComboClick();
    }
    if (TAdvStringGrid* asg = AMove.moveCursor ? GetAsg() : nullptr) {
      sgRow(asg, AMove.cursorRow);
      // A period above 0 counts from the first unfixed column: with 2 fixed columns, period 3
      // gives column 4. Period 0 gives column 1.
      sgCol(asg, AMove.cursorPeriod > 0 ? asg->FixedCols() + AMove.cursorPeriod - 1 : AMove.cursorPeriod + 1);
    }
  }
  ShowInfo(AMove.message);
}

void InstallLookaheadNavigation() { SetLookaheadDisplayHooks({LookaheadMoveToItem, [] { MainList(); }}); }

#pragma once
// The lookahead of the allocation displays: whether allocating can go on and what is most urgent. It
// builds the table of where each group may still go (possibleLA), scans every roll class, room and
// teacher with the lookahead matrix, and gives one message, after which the displays move to the item
// it is about. It never changes the model; its results (QVal, OVal, GVal, PVal, degfreedom,
// lookAheadValue, TestColour, LastChanceIndex) stay for the displays. Needs the analysis tables and
// the displays' allocation copy (AllocationsSetup) of the stage it is called in.
#include <QString>
#include <functional>

#include "core/task_names.h"

// Where the displays go for a message: the lookahead has made the item, period and day current and
// put the task into the project's next task (fTaskTDTemp); the screens carry out the rest.
struct TLookaheadMove {
  QString message;
  int itemType = 0;  // 1 teacher, 2 room, 3 roll class, 4 room usage record, 5 general, 8 meeting
  int itemNo = 0, period = 0, group = 0;
  bool blocking = false;
  // A general message: the rooms on/off display opens as a second form with the message, then the
  // current task is set back to the roll-class display of the stage.
  bool general = false;
  TTaskTD task = NilT;      // the display to show; the current one when no change
  bool changeTask = false;  // task differs from the one shown
  bool itemInStep = false;  // the item picker follows the current item
  // In the roll-class displays: the cursor row (the work line plus the group's block) and the period
  // whose column it goes to (0: the first column after the row labels).
  bool moveCursor = false;
  int cursorRow = 0, cursorPeriod = 0;
};
// Installed by the screens; without them a message is only shown.
struct TLookaheadDisplayHooks {
  std::function<void(const TLookaheadMove&)> MoveToItem;  // moves the displays and shows the message
  std::function<void()> RefreshList;                      // refills the main display
};
void SetLookaheadDisplayHooks(TLookaheadDisplayHooks AHooks);

// The lookahead: false when allocating cannot go on. pre: the blocking stage (pattern columns and the
// "Blocked" tasks); unlisted: a silent run, which takes the allocation engine's table (PossibleAA) as
// the eligibility table and moves and shows nothing through the navigation.
bool LookAhead(bool pre, bool unlisted);
// Shows the message and moves the displays to the item (types as TLookaheadMove; 0, 6, 7 no move).
void LookaheadTestMessage(const QString& st, int ItemType, int ItemNo, int PrdNoAll, int GrpNo);

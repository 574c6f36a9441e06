#pragma once
// How the displays follow a lookahead message: the task change, the item picker, the cursor of the
// roll-class displays, the rooms on/off display as a second form for a general message, and the
// message itself. Installed with the timetable task units.
struct TLookaheadMove;

void LookaheadMoveToItem(const TLookaheadMove& AMove);
void InstallLookaheadNavigation();

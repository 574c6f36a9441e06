#pragma once
// The displays about groups that cannot share a period: the tightenings caused by rooms and the clash
// matrix between the blocks of two roll classes, their matching and the test of a third roll class.
#include <QStringList>

class TAdvStringGrid;

void ListTPTighteningsByRooms(TAdvStringGrid* asg);
void ListTPClashMatrix(TAdvStringGrid* asg);
// The matching values of the same two roll classes, with the matching unit's legends on the display grid.
void ListTPMatchingMatrix(TAdvStringGrid* asg);
// The matched pairs of the two roll classes tested against the blocks of a third.
void ListTPMatch3rdRC(TAdvStringGrid* asg);
// A clash matrix cell from its report lines: sorted and joined by carriage returns, or the count and
// " clashes" from 11 lines on.
QString ClashMatrixCellText(QStringList ALines);

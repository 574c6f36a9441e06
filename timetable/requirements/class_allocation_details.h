#pragma once
// The classes of the classes sheets. A class is part of a split class when its class group has the
// colour number of the class group of a neighbouring block of its roll class, judged on the roll class's
// first class row; a chain of such blocks is one split class. With both, CList takes every class and
// TeachPer and RoomPer count, per teacher or room and period, the classes that use it (a composite class
// or a shared room once).
#include <QList>

#include "core/array_utils.h"

class TClassTD;

extern QList<TClassTD*> CList;
extern Array2DInteger TeachPer;  // [teacher order number][period order number]
extern Array2DInteger RoomPer;   // [room order number][period order number]

// Sorts the class list by roll class, class row and block and fills CList in block, then class-row order:
// every class with both, else the split classes (split) or the others.
void getClassAllocationDetails(bool split, bool both);
void FreeClassAllocationDetails();

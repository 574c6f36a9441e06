#pragma once
// Colour groups (blocks of one roll class sharing a colour), the band tables and the thick column
// lines of the blocking grid.
class TBandTD;

void GetGroupColourValues();  // the group tables set up again, then the colour tables from them
void GetColourValuesOfGroupTables();  // the colour tables from the group tables as they stand
int findColourNofromGroup(int GrpNo);
bool findColorGroup(int GrpNo, int ColorNo);
bool IsGroupWithClr(int GrpNo, int ClrNo);
int DaysReqd(int RecNo);
int DailyPrdsReqd(int RecNo);
// Source: 1 PossibleAA (2, 4, 6 allocated), 2 PossibleMA (2, 3), 3 possibleLA (2).
int calculateBandPeriods(TBandTD* Bnd, int Source);
void SetThickLinesForBlocks();
// Whether a thick line follows column k of the blocking grid (false outside the table).
bool BlockLineDrawAt(int k);

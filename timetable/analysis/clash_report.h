#pragma once
// The words behind one cell's allocation code: ReportClash fills slNotes with a headed section per
// reason and shows it in the supplementary list's memo (the four roll-class clash tasks read slNotes
// themselves). The code's set-up for the same resource has run (SetUpAllocationDisplay).
#include "timetable/analysis/analysis_state.h"

class TGroupTD;
class TPeriodTD;

// The group of the block last reported; none for a meeting.
extern TGroupTD* TheGroupTDObj;

void ReportClash(AllocateType TheType, TPeriodTD* Prd, int BlckNo, int CodeNo, bool Blocking);

#pragma once
// The allocation grids of the processing stage: one roll class on periods or on block columns with its
// work line, the overview of automatic allocation, and one teacher, room or meeting. Each asks the
// analysis library for the allocation codes of its blocks before drawing; the tables themselves come
// from the unit's set-up (AnalysisTablesSetUp and AllocationsSetup).
class QPlainTextEdit;
class TAdvStringGrid;
class TRollClassTD;

void ListTPRollClassAllocations(TAdvStringGrid* asg);
void ListTPBlockRollClassAllocations(TAdvStringGrid* asg);
// The block rows of the block grid for the current roll class, written afresh: the adjacent-rule marks,
// doubles and periods left, the letter and each column's status code, yellow where the group is placed.
void WriteBlockAllocationRows(TAdvStringGrid* asg, TRollClassTD* rc);
void ListTPAutoAllocate(TAdvStringGrid* asg);
void ListTPRollClassAllocationsSupplistMemo();

void ListTPTeacherAllocations(TAdvStringGrid* asg, bool blocking);
void ListTPRoomAllocations(TAdvStringGrid* asg, bool blocking);
void ListTPMeetingAllocations(TAdvStringGrid* asg, bool blocking);
void ListTPTeacherAllocationsSupplistMemo(TAdvStringGrid* asg);
// Per roll class and period the rooms of the current room usage record the allocated group needs, and
// per period the rooms used in all.
void ListTPRURNumbers(TAdvStringGrid* asg, bool blocked);

// The work line of the roll-class grids, for the look rules and the unit.
void InstallAllocationGridsTD();

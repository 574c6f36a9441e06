#pragma once
// The block allocation display: the roll-class allocation grid over the columns of the blocking
// pattern. Blocks of the current roll class are placed into columns and taken off again; every change
// goes through the blocking twins of the display copy's primitives.
#include <QStringList>

#include "platform/colors.h"
#include "platform/grid/grid_types.h"

class QPlainTextEdit;
class TAdvStringGrid;
class TGroupTD;

namespace TPBlockRollClassAllocationsUnit {

void FormatDisplay();
void ButtonsEnabled();
void sgClick(int ACol, int ARow);
// Cell colours; Color is the grid's own, answered where no rule applies.
TColor BrushColor(TAdvStringGrid* Asg, const QString& st, int Acol, TColor Color, int ARow);
TColor FontColor(TAdvStringGrid* Asg, const QString& st, int Acol, TColor Color, int ARow);
void ClashInformation();
void ClashesVertical();
void ClashesHorizontal();
void ListTPVerticalClashes(QPlainTextEdit* Mem);
void ListTPHorizontalClashes(QPlainTextEdit* Mem);
void TimetableView();

// Editing.
bool DeletePreAllocationApply(int PrdNo, int RCNo, int BlckNo);  // always false
void AllocateGroupOnOff();
void sgDblClick();
void DeleteKeyPressed();
void OnKeyDown(int& key, TShiftState sShift);
void AutoStaff();
void LookaheadTest();
// Refreshes the grid after a block allocation of the group at the pattern column changed: that column
// alone, or the whole grid when the rows above the work line changed.
void ListTPBlockRollClassAllocationsForColumn(TAdvStringGrid* asg, TGroupTD* AGroup, int APeriod);
// The sieve: chosen roll classes' groups lose their block allocations (only the automatic ones when
// just that box is ticked); an empty pattern goes back to the natural column order.
void Sieve();
void SieveAllocations(bool SingleClassGroups, bool Meetings, bool RollClassGroups, bool AllGroups,
                      bool AutomaticAllocations, const QStringList& ARollClasses, int ANameFormat);

// Building the pattern wholesale: Add Matching, Get Roll Class Allocations and Auto Block.
void BringOver();
void GetRollClassAllocations();
void AutoBlocking();

}  // namespace TPBlockRollClassAllocationsUnit

void InstallBlockRollClassAllocationsUnit();

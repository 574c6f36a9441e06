#pragma once
// The block allocation display: the roll-class allocation grid over the columns of the blocking
// pattern. Blocks of the current roll class are placed into columns and taken off again; every change
// goes through the blocking twins of the display copy's primitives.
#include "platform/colors.h"
#include "platform/grid/grid_types.h"

class QPlainTextEdit;
class QString;
class TAdvStringGrid;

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

}  // namespace TPBlockRollClassAllocationsUnit

void InstallBlockRollClassAllocationsUnit();

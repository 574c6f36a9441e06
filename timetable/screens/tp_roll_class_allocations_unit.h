#pragma once
// The roll-class allocation display: the grid on which the scheduler places one roll class's groups
// into periods by hand, sees the rest of the school's allocations above the work line, swaps periods,
// sieves allocations and brings the blocking pattern over. Every change goes through the display
// copy's primitives (timetable/lookahead/allocations_setup.h) and redraws one period column or the
// grid. The unit's state lives for the program run.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "core/task_names.h"

#include "platform/colors.h"
#include "platform/grid/grid_types.h"

class QPlainTextEdit;
class TAdvStringGrid;
class TGroupTD;
class TPeriodTD;
class TRollClassTD;
enum AllocateType : std::uint8_t;

namespace TPRollClassAllocationsUnit {

extern int TheBlockNo;                        // block of the cell last clicked; 0 for none
extern int QuickSwapPrdNo1, QuickSwapPrdNo2;  // the periods of the last quick swap; 0 for none
extern bool Blocking;                         // the display works on blocking columns
extern bool QuickSwapActive;
extern bool IgnoreHotKey;  // set while a typed letter is allocated; the buttons it reaches clear it

// The grid.
void FormatDisplay();
void ListTPRollClassAllocationsForPeriod(TAdvStringGrid* asg, TGroupTD* AGroup, TPeriodTD* APeriod);
void ButtonsEnabled();
void sgClick(int ACol, int ARow);
void ClashesHorizontal();
void ClashesVertical();
void ListTPVerticalClashes(QPlainTextEdit* Mem);
void ListTPHorizontalClashes(QPlainTextEdit* Mem);
// The supplementary list's explanation of a lookahead requirement.
void RequiredInformation(AllocateType TheType, int PrdNo, int BlckNo, bool pre, const QString& msg, int TheNo);
QString LastBlockingOrAllocation();
// The last lookahead's advice is dropped unless the previous task is one of these.
void KeepLookaheadAdviceFrom(std::initializer_list<TTaskTD> ATasks);  // the "Latest changed" text of header label 2

// Cell colours.
TColor BrushColor(TAdvStringGrid* Asg, const QString& st, int Acol, TColor Color, int ARow);
TColor FontColor(TAdvStringGrid* Asg, const QString& st, int Acol, TColor Color, int ARow);

// Allocating by hand.
void AllocateGroup(int BlckNo, int PrdNoAll);
int FindBlockNo();
void AllocateGroupOnOff();
void sgDblClick();
void DeleteKeyPressed();
void OnKeyDown(int& key, TShiftState sShift);
// The block a key typed on the work line names (letters, then lower case past 26 blocks, then digits).
int BlockOfTypedKey(int key, TShiftState sShift, int blocks);
bool DeleteAllocationApply(int PrdNo, int RCNo, int BlckNo);  // always false
void GroupUnavailable();
bool GroupUnavailableApply(TAdvStringGrid* Asg, int PrdNoAll, int RCNo, int BlckNo);

// Swaps.
void SwapAllocationsChoosePeriods();
bool SwapAllocationsUpdate(TPeriodTD* Prd1, TPeriodTD* Prd2);  // false when the user declined
void QuickSwap(bool Apply);
bool QuickSwapDrag(bool AStart, int ARowStartDrag, int ARowEndDrag, int AColEndDrag, int AColStartDrag);
void QuickSwapUndo();

// Bulk operations (tp_roll_class_allocations_sieve.cpp).
void Sieve();
// ARollClasses: the chosen roll classes' names in ANameFormat (0 code, 1 name, 2 name / code).
void SieveAllocations(bool SingleClassGroups, bool Meetings, bool RollClassGroups, bool AllGroups,
                      bool AutomaticAllocations, const QStringList& ARollClasses, int ANameFormat);
void BringOver();
void FreeSieveForm();
// Asks for the roll classes to sieve and the sieve dialog's boxes, then, with the hourglass, sieves with
// them (the roll classes' names in the picker's name format) and drops the lookahead advice. False when
// either step was cancelled or nothing was chosen.
using TSieveRoutine = void (*)(bool SingleClassGroups, bool Meetings, bool RollClassGroups, bool AllGroups,
                               bool AutomaticAllocations, const QStringList& ARollClasses, int ANameFormat);
bool AskAndSieve(const TSieveRoutine& ASieve);
// The roll class's name in a picker's name format (0 code, 1 name, 2 name / code).
QString RollClassText(const TRollClassTD* ARollClass, int AFormat);

// The engine buttons (tp_roll_class_allocations_engines.cpp). Auto Allocate opens the auto-allocate task
// and writes the engine's result back; Auto Staff shows the staffing proposal in the second form.
void LookaheadTest();
void AutoAllocate();
void AutoStaff();
// A group with periods still to place may have no quadruple or triple left; false after telling which.
bool TriplesAndQuadruplesMade();
// The adjacent allocation rules that hold a multi-class group are allocated; false after telling which not.
bool AdjacentAllocationsMade();

// The button actions of the display that no unit binds yet: they do nothing and stay disabled.
QStringList PendingRollClassAllocationsActions();

}  // namespace TPRollClassAllocationsUnit

void InstallRollClassAllocationsUnit();

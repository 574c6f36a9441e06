#pragma once
// The look rules that belong to the task units: one task routine each (ui/frame/task_routines.h),
// named as the comments say. An unbound rule answers the colour handed in (false, or "none" for the
// unit state), so a display paints plainly until its unit binds it.
#include <QString>
#include <functional>

#include "platform/colors.h"

class TAdvStringGrid;

struct TCellLookSlotsTD {
  using TColourRule = std::function<TColor(TAdvStringGrid*, int col, int row, const QString& text, TColor colour)>;
  using TBoolRule = std::function<bool(TAdvStringGrid*, int col, int row)>;

  // Backgrounds.
  TColourRule BrushColorTeachersCompareFiles;       // TITeachersCompareFilesUnit.BrushColor
  TColourRule BrushColorClassInformation;           // TIClassInformationUnit.BrushColorClassInformation
  TColourRule BrushColorYardDutySessionsAndLoads;   // TIYardDutySessionsAndLoadsUnit.BrushColor
  TColourRule BrushColorBlockRollClassAllocations;  // TPBlockRollClassAllocationsUnit.BrushColor
  TColourRule BrushColorAutoAllocate;               // TPAutoAllocateUnit.BrushColor
  TColourRule BrushColorRollClassAllocations;       // TPRollClassAllocationsUnit.BrushColor
  TColourRule BrushColorEditTimetable;              // TPEditTimetableUnit.BrushColorEditTimetable
  TColourRule BrushColorMasterTimetables;           // TRMasterTimetablesUnit.BrushColorMasterTimetables
  // Text colours: the colour so far is handed in.
  TColourRule FontColorBlockRollClassAllocations;   // TPBlockRollClassAllocationsUnit.FontColor
  TColourRule FontColorAutoAllocate;                // TPAutoAllocateUnit.FontColor
  TColourRule FontColorRollClassAllocations;        // TPRollClassAllocationsUnit.FontColor
  TColourRule FontColorEditTimetable;               // TPEditTimetableUnit.FontColorEditTimetable
  TColourRule FontColorMasterTimetable;             // TRMasterTimetablesUnit.FontColorMasterTimetable
  TBoolRule FontBoldClassInformationTD;             // TIClassInformationUnit.FontBoldClassInformationTD
  // Unit state the rules read.
  std::function<int()> WorkLine;              // the roll-class allocation grid's work line
  std::function<int(int row)> FindRURNo;      // TIRURsUnit.FindRURNo: the record shown at a row
  std::function<bool(int k)> BlockLineDraw;   // a block boundary follows column k
  std::function<int()> theFileNo;             // the requirement sheet shown
  std::function<int(int col)> scaleRequire;   // the sheet's column kind of a display column
  std::function<int()> GridSource;            // the grid a print takes; 1 the supplementary list
};

// The rules as bound now.
const TCellLookSlotsTD& CellLookSlotsTD();
void DeclareCellLookRoutinesTD();

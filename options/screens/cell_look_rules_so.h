#pragma once
// The options module's look rules: the background and text colour of a cell, bold text, the separator
// lines after columns and under rows, and the supplementary list's backgrounds. Each consults only the
// cell, its row and a few model look-ups; a few put a colour legend on the header strip.
#include <QString>
#include <functional>

#include "platform/colors.h"

class TAdvStringGrid;

TColor BrushColorSO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);
TColor BrushColorSuppListSO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);
TColor FontColorSO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ABrush);
bool FontBoldSO(TAdvStringGrid* asg, int ACol, int ARow);
bool DrawColSO(TAdvStringGrid* asg, int ACol);
bool DrawRowSO(TAdvStringGrid* asg, int ARow);

// The student of a grid row: by the full name under a "Student" heading, else by the code under a "Code"
// heading, else by the full name in the cell itself.
class TStudentSO;
TStudentSO* GetStudent(TAdvStringGrid* asg, int ACol, int ARow);

// What the look rules read of the task units, each a task routine named in its comment; unbound, a
// rule answers the colour handed in, no note, or the main grid.
struct TCellLookSlotsSO {
  using TColourRule = std::function<TColor(TAdvStringGrid*, int col, int row, const QString& text, TColor colour)>;
  TColourRule BrushColorCompareFiles;      // SIStudentsCompareFilesUnit.BrushColor
  TColourRule BrushColorDevelopGrid;       // SPDevelopGridUnit.BrushColor
  TColourRule BrushColorSetsDividedClass;  // SPDivideStudentsUnit.BrushColorSetsDividedClass
  std::function<QString(int col, int row)> MinMaxText;  // SIOptionConstraintsUnit.MinMaxText: the sub-grid
                                                        // constraint's consistency note of a cell
  std::function<int()> GridSource;                      // GridSource: the grid a print takes, 0 the main one
};
const TCellLookSlotsSO& CellLookSlotsSO();  // fetched again after each bind
void DeclareCellLookRoutinesSO();

void InstallOptionsCellLookRules();

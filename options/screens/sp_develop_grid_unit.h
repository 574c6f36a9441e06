#pragma once
// The develop-grid task: its display set-up, button enabling, close check, click and cell colours, the
// legend window, the quick redraws, and the buttons that change single classes (Add, Delete, Divide,
// Lock/Unlock, Max Class Size, Delete Grid, Refresh Class Codes).
//
// Grid geometry (develop_grid_lists_so.h): row 0 the headings, the last row the line totals; column 0
// the option-group number, column 2 the lines still to place, column 3 the nominations; line n stands
// in column n + 3.
#include <QDialog>
#include <QList>
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;
class TClassSO;

namespace SPDevelopGridUnit {

extern bool SameClassOn;                 // a "same" selection is under way
extern QList<TClassSO*> ASameClassList;  // the classes picked in it
extern bool TestActive, TestAllActive;   // a Test or Test All colouring is on screen

void FormatDisplay();
void ButtonsEnabled();
void OnClose();
void sgClick(int ACol, int ARow);
TColor BrushColor(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);

void AddClass();
void DeleteClass();
void DivideClass();
void LockClass();
void EditClass();  // the Edit Class dialog for the class in the current cell
void RefreshClassCodes();
void MaxClassSize();  // the user picks the options
void DeleteGrid();    // the user picks the lines
void DeleteGridLines(const QList<int>& ALineNumbers);  // Delete Grid once the lines are picked
void SetMaxClassSize(const QList<int>& AOptionSbNumbers);  // Max Class Size once the options are picked

// Quick redraws.
void QuickListClass(TClassSO* AClass, int ACol, int ARow);
void QuickListClasses(bool ATotals);
void QuickListLinesCol(TClassSO* AClass, int ARow);
void GridTotals(TAdvStringGrid* asg);

}  // namespace SPDevelopGridUnit

// "Develop Grid Legend": what the develop grid's colours and markers mean. Esc closes it.
class TSPGridDevelopLegendF : public QDialog {
public:
  explicit TSPGridDevelopLegendF(QWidget* AParent = nullptr);
};

// Shows the legend window, made on first use; freed with the program's forms.
TSPGridDevelopLegendF* ShowDevelopGridLegend();
void FreeDevelopGridLegend();

// Binds the task's routines, buttons and legend.
void InstallDevelopGridUnit();

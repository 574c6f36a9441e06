#pragma once
// Moving from one task to another and preparing the grid for the new task; every button, tab, tree node
// and menu entry that changes the display ends here.
#include <QString>

class TAdvStringGrid;

namespace corvelle {

void SelectTaskByName(const QString& caption);  // a short caption
void ChangeTask();                              // to TPrjct::TaskQVTemp
void ReturnToPreviousTask();
void ShowHomePage();
void ShowHomePagePanels();
void SetPrintMenus();
void ClearTaskDisplay();
void RefreshDisplay();   // rebuilds the current display, keeping the cursor cell
void RefreshSuppList();
void SelectItemByName(const QString& text, bool full);
bool SaveCurrentFile(int, int);  // the viewer saves nothing
int GridFirstDataRow();
int GridLastDataRow(const TAdvStringGrid& grid);
int ColumnGroupStart();
int TextWidthOnHomePage(const QString& text);

}  // namespace corvelle

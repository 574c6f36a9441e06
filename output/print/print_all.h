#pragma once
// "All" outputs: how many items the current task's list has, how item k is made current so that the
// list builders produce its table, the tables stacked into one grid with separator rows, and the
// per-task print rules.
#include <QString>
#include <QStringList>
#include <vector>

class TAdvStringGrid;

// The stacked listings of the last PrintAllGridsInSamePage: one heading and one row count each.
extern QStringList PrintAllInOnePageHeader;
extern std::vector<int> PrintAllInOnePageGridCount;

int NumberofSheets();
void SetTheNumberPrint(int No);
TAdvStringGrid* CreatePrintAllLists(TAdvStringGrid* Asg, int ASheet);
// Stacks the tables of all items into APrint, using ATmp for each: an empty row, the title row, the
// table and a separator row ("=", the item number, its row count) per item.
void PrintAllGridsInSamePage(TAdvStringGrid* APrint, TAdvStringGrid* ATmp);
// Asks whether each item goes on its own page; false on Cancel.
bool SetDiffPage(int NoSheets);

bool FindIfTaskNeedsNewPage();
bool FindIfTaskUseDaysInHeader();
bool FindIfTaskUsePeriodsInHeader();
bool FindIfTaskToPrintSuppListOnGrid();
bool FindIfTaskToPrintEmailWithColorOnGrid();
bool FindIfTaskUseColumnForSuppList();
bool FindIfTaskNeedsMainListInPrintAll(bool AStacked);

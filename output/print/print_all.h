#pragma once
// "All" outputs: how many items the current task's list has, how item k is made current so that the
// list builders produce its table, the tables stacked into one grid with separator rows, and the
// per-task print rules.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/grid_sizes_unread.h"
#include "platform/colors.h"
#include "platform/grid/grid_update_batch.h"
#include "timetable/model/period_lookup_index_td.h"

class TAdvStringGrid;

// Held while the items of an "All" output are made current one after another: each item's list is
// rebuilt on the display, whose look the print reads, but the display's window follows once, after the
// walk; and the timetable's period look-ups are indexed once for the whole walk. A walk that lays its
// pages out from the print grid leaves the display alone for the tasks whose pages read nothing of it
// (TaskPrintsFromOwnLists), and the print grid unsized, its sizes unread by the report.
struct TPrintAllWalk {
  explicit TPrintAllWalk(TAdvStringGrid* APrintGrid = nullptr);
  ~TPrintAllWalk();
  TPrintAllWalk(const TPrintAllWalk&) = delete;
  TPrintAllWalk& operator=(const TPrintAllWalk&) = delete;
  TGridUpdateBatch display;
  TPeriodLookupScope lookups;
  std::shared_ptr<void> listsHeld;  // what the module's lists hold for the walk
  bool displayLeft = false;
  std::unique_ptr<TGridSizesUnread> printSizes;
};
// The tasks whose printed pages take the texts and the cell rules from the print grid and nothing from
// the display but its headings, which are the same for every item: the individual teacher timetables,
// while the display merges no doubles.
bool TaskPrintsFromOwnLists();

// Made as a walk begins and freed as it ends: what the module's lists hold for a walk (an index of what
// their items share), set by the lists; empty: nothing.
std::function<std::shared_ptr<void>()>& PrintAllWalkHold();

// The stacked listings of the last PrintAllGridsInSamePage: one heading and one row count each.
extern QStringList PrintAllInOnePageHeader;
extern std::vector<int> PrintAllInOnePageGridCount;
// The stored look of every cell of the stacked grid, by row and column (empty: no lines, white).
extern std::vector<QStringList> PrintAllInOnePageCellProperties;

// A cell's stored look: the merge mark (0 none, 1 first cell, 2 covered), the border weights, colours.
struct TPrintCellProperty {
  int Merge = 0;
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
  TColor Background = clWhite, Text = clBlack;
};
// The mark, the four weights a digit each, the background's colour text, "-" and the text's.
QString CellPropertyText(const TPrintCellProperty& AProperty);
// False for an empty text; an unreadable mark or weight reads as 0, an unreadable colour as white
// behind and black in front.
bool ReadCellProperty(const QString& AText, TPrintCellProperty& AProperty);
// A colour as text: the standard colour's name ("clWhite") or "$" and eight hexadecimal digits.
QString PrintColourText(TColor AColour);
TColor PrintTextToColour(const QString& AText, TColor ADefault);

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

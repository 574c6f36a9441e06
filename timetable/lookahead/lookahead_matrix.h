#pragma once
// The lookahead's one working matrix: rows and columns with the periods each still has to place,
// cells with the periods they may still take, and the greedy search that decides whether every line
// can place its periods. The matching tests between roll classes and the lookahead of the allocation
// screens build their matrices here, one at a time.
#include <cstdint>
#include <functional>
#include <limits>

#include "core/array_utils.h"

class TRollClassTD;

struct TLookaheadMatrix {
  int rowtotal = 0, colTotal = 0;
  Array1DInteger rowPeriods, colPeriods;      // periods each line still has to place
  Array1DInteger rowAvailable, colAvailable;  // sums of the line's remaining cell capacities
  Array2DInteger maximum;                     // [row][column]: remaining capacity
  Array2DInteger origMaximum;                 // [row][column]: capacities when the search started
  Array2DInteger currentAlloc;                // [row][column]: periods the search placed
  Array2DInteger theMinMatch2;                // [column][row]: the matching's last-chance placement
  int aRow = 0, aCol = 0;                     // requirements still open on each side
  int ZA = 0, XA = 0, YA = 0;                 // a cell pre-placed by the last-chance search: ZA periods at row XA, column YA
  int cyclePeriods = 0;                       // periods in the cycle: the best slack starts one above it
  int passes = 0;                             // passes of the last search
  // What Size has made of the tables, less the two spare elements: the most rows and columns asked for,
  // and the shortest row of maximum, origMaximum and currentAlloc and of theMinMatch2.
  int sizedRows = -2, sizedCols = -2, shortestRow = std::numeric_limits<int>::max(),
      shortestColumn = std::numeric_limits<int>::max();

  // Sizes every table for ARows rows and ACols columns (spare elements at both ends), keeping what fits.
  void Size(int ARows, int ACols);
  // Sets the cell to the lesser of its row's and column's requirement, capped by ALimit when it is
  // 0 or more, and adds it to the line sums.
  void SetCell(int ARow, int ACol, int ALimit = -1);

  bool operator==(const TLookaheadMatrix&) const = default;
};

// The lookahead's state: the shared matrix, the verdicts of the last tests, the outcome of the last
// lookahead, and the mode of the pair-matrix builders below.
struct TLookaheadState {
  TLookaheadMatrix LookaheadMatrix;
  Array2DBoolean order;    // [roll class][roll class]: the last test of the pair found it infeasible
  Array1DBoolean oneOrder;  // [test number]: the same for the lookahead's searches
  int lookAheadValue = 0;   // outcome of the last lookahead
  bool RefreshNeed = false;  // the lookahead changed the allocation grid's data
  int MatrixMode = 0;        // the running mode of the pair-matrix builders (the mode of the current theTest call)
  // When set (tests), called after every search of testing with the matrix as it was built, as the search
  // left it, the mode and the verdict (true: infeasible).
  std::function<void(const TLookaheadMatrix& built, const TLookaheadMatrix& after, int mode, bool infeasible)>
      SearchWatch;
};
extern TLookaheadState TheLookahead;

// The search on a matrix a builder has just filled; answers true when it found the matrix infeasible.
// AMode 5 uses no forced-placement scan; mode 6 pre-places ZA and records its placement in theMinMatch2.
bool SearchMatrix(TLookaheadMatrix& AMatrix, int AMode);
namespace LookaheadTestUnit {
// The search on the shared matrix: on infeasibility sets order[theNum][num2] (oneOrder[theNum] in mode
// 5); a feasible end leaves the flag as it was.
void testing(int oneToSeven, int theNum, int num2);
}  // namespace LookaheadTestUnit

// Sizes the shared matrix and the verdict tables for the open timetable.
void setUpTestArrays();
// The roll-class pair matrix from the matching state: the first roll class's blocks are the columns,
// the second's the rows; IndexNo names the one forbidden cell mode 1 allows (0: none).
void setUpMatrix(int IndexNo, TRollClassTD* ARollClass1, TRollClassTD* ARollClass2);
void setMaxMatrix(int rowCell, int colCell);
// The free periods of a roll class as an extra row crossing AColumns columns, or an extra column
// crossing ARows rows.
void fillSlackRow(TRollClassTD* ARollClass, int AColumns);
void fillSlackCol(TRollClassTD* ARollClass, int ARows);
void addEdges(TRollClassTD* ARollClass1, TRollClassTD* ARollClass2);

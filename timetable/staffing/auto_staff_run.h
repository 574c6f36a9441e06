#pragma once
// The working state of one staffing run, shared by its steps: the narrowing of each row's eligibility
// by load bookkeeping, the last-chance tests and forced choices, and the distribution stage. Rows and
// columns are matrix rows and columns (1 .. TotRow, 1 .. TotCol; TotCol is the spare column).
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "timetable/staffing/auto_staff_state.h"

// What the last engine run did: the passes of its main loop, the exchange repairs it tried for columns
// nobody could take any more, and those that made an exchange.
struct TAutoStaffCounters {
  int Passes = 0;
  long long ExchangesTried = 0;
  long long ExchangesMade = 0;
};
extern TAutoStaffCounters AutoStaffCounters;

class TAutoStaffRun {
public:
  TAutoStaffRun();

  void Run();  // prepareValues, the passes, then the commit or the restore

  // Primitives.
  bool withinFacultyColLim(int tea, int deCol) const;
  bool theyClash(int cors1, int cors2) const;
  void makeIneligible(int staff, int clars);
  void allocating(int deStaff, int deVal, int deCours);
  int CanGoOn(int ZeeRow, int ZeeCol) const;
  bool exCanGoOn(int ZeeRow, int ZeeCol, int exCol) const;
  void takeOut(int NO, int ROW, int COL);
  void allocatem();

  // Preparing the values.
  void prepareValues();
  bool hasNotClashed(int zeRow, int zecol) const;
  void AllocationClashes();
  void reVamp();
  int corseAvail(int deStaff, int deVal);

  // Degrees of freedom.
  void reCalcDegFree();
  std::int64_t InitialMin(int zeeStaff, std::int64_t PeriodsRem) const;
  int minCalc(int zeeStaff, int zeeVal) const;

  // Last-chance tests and forced choices.
  bool lastChance();
  void zeeString();
  void deAllocate(int corsNo);
  bool notThere(int dTeach, int dCors) const;

  // The distribution stage (assignGroups and its helpers).
  bool assignGroups();

  int ValueClassOf(int load) const {
    return load >= 0 && load < int(cPeriodsToVal.size()) ? cPeriodsToVal[std::size_t(load)] : 0;
  }
  int ColVal(int j) const { return ValueClassOf(cPerStaff[std::size_t(j)]); }
  // The faculty index of a column: F + 1 for a yard duty, the class's faculty, 0 for none.
  int ColFac(int j) const { return colFac[std::size_t(j)]; }
  bool IsYardDutyCol(int j) const { return scaleCol[std::size_t(j)] > C; }
  // The cell's clash list: levels 2 .. n of aMatch for the row's teacher and the column.
  int ClashLen(int row, int col) const;
  int ClashEntry(int level, int row, int col) const;
  int Load1(int row, int col) const;  // level 1 of aMatch for the row's teacher and the column

  int T = 0, C = 0, F = 0;
  int periodCount = 0;
  bool yardDutiesTakePart = false;

  bool finito = false;
  bool ok = false;
  int NoCVal = 0;
  std::int64_t theSlackVal = 0, deSlack = 0, Total = 0;
  Array1DInteger minRow;
  Array1DInteger cPeriodsToVal, cValToPeriods;
  Array2DInteger draftEligible;
  std::vector<std::vector<int>> CountColClash;           // [j]: [0] count, then the rows
  std::vector<std::vector<std::vector<int>>> CountPerClash;  // [i][v]: [0] count, then the columns
  Array2DInteger minVal;
  std::vector<std::int64_t> alocYRow;
  Array2DInteger FacAutoLimit;
  std::vector<std::int64_t> facReq;
  std::vector<std::vector<std::int64_t>> facElig;
  Array2DInteger facCol;
  Array2DInteger facVal;
  Array1DInteger alocYCol;
  Array2DInteger Eligible;
  std::vector<std::vector<char>> aClash;
  std::vector<std::int64_t> StaffSlack;
  Array2DInteger eligPer;

  // Read from the model once per run.
  Array1DInteger colFac;                              // per matrix column
  std::vector<std::vector<int>> facultyMembers;       // [f]: teacher order numbers in list order
  std::vector<std::vector<std::pair<int, int>>> facultyMemberMin;  // [f]: (teacher, his minimum), teacher list order
  std::vector<std::vector<std::pair<int, int>>> facultyRecordMin;  // [f]: (teacher, minimum > 0), record order
  std::vector<std::vector<int>> memberOf;             // [t]: faculty indices the teacher belongs to
  Array1DInteger loadMaxYD;                           // per teacher order number

private:
  void FillCountLists();
  mutable std::unordered_map<std::int64_t, bool> clashMemo;
  bool memoValid = false;
};

// The run's lists hold their count at [0] and the entries after it.
inline int ListFind(const std::vector<int>& list, int value) {
  for (int p = 1; p <= list[0]; ++p)
    if (list[p] == value) return p;
  return 0;
}
inline void ListAppend(std::vector<int>& list, int value) {
  list.push_back(value);
  ++list[0];
}
inline void ListRemove(std::vector<int>& list, int pos) {
  list.erase(list.begin() + pos);
  --list[0];
}

// Display names for the run's messages by order number; empty for none.
QString StaffTeacherName(int t);
QString StaffFacultyName(int f);

// Runs the engine on the unit arrays the pre-test and its second stage left; the result is in
// currentAlloc, or the teachers are restored when the run reported itself infeasible.
void AutoStaff();

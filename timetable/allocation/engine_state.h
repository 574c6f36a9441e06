#pragma once
// The first-generation allocation engine's state: its globals, the per-run set-up of the resource
// counters and PossibleAA, and the primitives that close and reopen a cell of PossibleAA.
// Cells: 1 open, 2 allocated, 4 allocated in the current batch, 3 closed, 5 closed in the current batch.
// In blocking mode (AutoBlock) the columns of PossibleAA follow ScalePeriod; a column's day, double
// flag and site move are those of the period it shows.
#include <cstdint>
#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/model/period_index.h"

class TGroupTD;

namespace FirstGeneration {

extern bool AddClass;
extern int SumPeriodsLeft;
extern int MCGPeriodsLeft;
extern int CurrentlyAllocated;
extern TAllocRecord Allocate;
extern std::vector<std::vector<std::uint8_t>> meetingClassUsed;  // [meeting][class position]: site number
extern int AllocCount, AllocLoopCount;
extern Array1DInteger AllocSumPer, AllocCountNum;
extern TAllocRecord CountAllocate;

// The period a column of PossibleAA shows (the column itself outside blocking mode).
inline int ColumnPeriod(int AColumn) {
  if (AutoBlock && AColumn >= 0 && std::size_t(AColumn) < ScalePeriod.size()) {
    const int p = ScalePeriod[std::size_t(AColumn)];
    if (p > 0) return p;
  }
  return AColumn;
}
inline int ColumnDay(int AColumn) { return At(TheSchool.PeriodDay, ColumnPeriod(AColumn)); }
inline bool ColumnDouble(int AColumn) { return At(TheSchool.DoublePeriod, ColumnPeriod(AColumn)); }
// Calls AVisit(c) for each column c of day d, in column order. Outside blocking mode the days are read
// through a pointer once the table is known to hold every column; otherwise column by column.
template <class TVisit>
void EachColumnOfDay(int d, int AColumns, TVisit AVisit) {
  if (!AutoBlock && AColumns >= 1 && std::size_t(AColumns) < TheSchool.PeriodDay.size()) {
    const int* day = TheSchool.PeriodDay.data();
    for (int c = 1; c <= AColumns; ++c)
      if (day[c] == d) AVisit(c);
    return;
  }
  for (int c = 1; c <= AColumns; ++c)
    if (ColumnDay(c) == d) AVisit(c);
}

// Builds the run's state; PossibleAA must be sized (G + M) x P and the analysis tables set up.
void InitialiseTheData();
int AllocationOnDay(int DyNo, int GrpNo);              // cells 2 and 4 of the day
std::uint16_t EligPerOnDay(int DayNo, int GrpNo);      // cells 1 of the day
void Noteligible(int PrdNo, int GrpNo);                // closes an open cell, with the double knock-ons
void makenoteligible(int PrdNo, int GrpNo);            // closes one cell and lowers the counters
bool notHalfThere(int PrdNo, int GrpNo);
void PNOT(int PrdNo, int GrpNo);                       // reopens a cell holding 5
// nam2 [class position][period]: the class's teacher already teaches at that period of day DyNo.
void setUpTeacherDayLoad(TGroupTD* Grp, int ThePrdNo, int DyNo, Array2DBoolean& nam2);

}  // namespace FirstGeneration

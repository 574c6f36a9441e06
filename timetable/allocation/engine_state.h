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

// Of one row, the teachers, rooms and roll classes whose counters closing one of its cells lowers.
struct TRowCounters {
  std::vector<int> teachers, rooms, rollClasses;
};

// What the last run did, for the benchmark and the tests.
struct TRunCounters {
  int Passes = 0;         // feasibility passes
  int ChoiceRounds = 0;   // rounds of free choices
  int StepBacks = 0;      // choices taken back to try the next one
  int Retries = 0;        // searches again from the best state
  int RetriesBetter = 0;  // of them, those that left fewer periods
  int Refills = 0;        // fills made again, some allocations lifted, once the searches gave way
  int RefillsBetter = 0;  // of them, those that left fewer periods
  int StartOvers = 0;     // searches again and fills started over from the first search's state
  int Walks = 0;          // walks over complete timetables from the best state, once a fill stalled
  int FirstStartLeft = 0;  // periods the first start's fill left, before any start over
};

// What the engine keeps while a run goes on and from one call to the next: whether a class is being added,
// the weighted periods left (and those of multi-class groups), the open step's allocations, each meeting's
// class sites, the repair's allocation counts, and each row's counters ([0] unused), built with the run's
// state from the model, which stays as it is while the run goes on.
struct TEngineState {
  bool AddClass = false;
  int SumPeriodsLeft = 0;
  int MCGPeriodsLeft = 0;
  int CurrentlyAllocated = 0;
  TAllocRecord Allocate;
  std::vector<std::vector<std::uint8_t>> meetingClassUsed;  // [meeting][class position]: site number
  int AllocCount = 0, AllocLoopCount = 0;
  Array1DInteger AllocSumPer, AllocCountNum;
  TAllocRecord CountAllocate;
  std::vector<TRowCounters> gRowCounters;
  // The driver's: what the last run did; whether the search is the first of a run; the cells after the
  // last preparation, when only the model has closed any (empty when it failed); the count of passes at
  // which a search stops as at the limit (0: none); whether the last preparation locked; the periods left
  // when the run started.
  TRunCounters gCounters;
  bool gDesignedSearch = false;
  Array2DByte gPrepared;
  int gPassBound = 0;
  bool gLocked = false;
  int gStartLeft = 0;
};
TEngineState& State();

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

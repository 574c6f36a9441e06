#pragma once
// The state of the second-generation (9.1) allocation engine: what it keeps, the figures of a run, and the
// routines that only compute or read the state. Rows are 1..G groups and G+1..G+M meetings; cells of
// PossibleAA: 0 never, 1 open, 2 allocated, 3 closed, 4 allocated in the open step, 5 closed in the open
// step, 6 allocated before the run. The doubles left (SumDoublesLeft) are the analysis state's: this
// engine keeps them, and the feasibility rules read them under its rules.
#include <cstdint>
#include <optional>

#include "timetable/allocation/best_state.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/school_facts.h"

namespace SecondGeneration {

// The state with the fewest periods left the progress has shown since the preparation, and that count:
// the periods it leaves once the run's allocations since runStart that break a rule are taken back (those
// of *keep aside), as the close takes them; *keep as it was in that state. Working out what the take-back
// leaves is dear: of the states that might show fewer, every sixteenth is worked out (the first of them at
// once), and a complete one.
struct TShownBest {
  Array2DByte cells;
  int least = -1;
  Array2DByte runStart;
  Array2DBoolean* keep = nullptr;
  Array2DBoolean keepThen;
  int passedOver = 0;
};

// What a run did, for tests and benchmarks (never shown to users).
struct TEngineStatistics {
  int periodsPlaced = 0;
  int forcedMoves = 0;
  int candidatesTried = 0;
  int stepBacks = 0;
  int repairsCalled = 0;
  int repairsSucceeded = 0;
  int targetedMovesTried = 0;
  int targetedMovesSucceeded = 0;
  int lastTryCalls = 0;
  int bestStateSaves = 0;
  int bestStateRestores = 0;
  int recodings = 0;
  int countMismatches = 0;  // primitives whose counts differed from a full recount (CheckCounts)
  int clashesTakenBack = 0;  // allocations of a run taken back at its end for holding a resource twice
  int phasesMovedOn = 0;  // trial phases left for the next after passes that placed nothing
  int searchAgainAttempts = 0;  // searches from the best state after the designed one stopped
  int forcedCellsMoved = 0;  // cells the trial mode forced and then moved to a period open to the row
};

// What the engine keeps from one step of a run to the next: the best state of the run so far, its periods
// left weighted as SumPeriodsLeft weighs them (none until one is kept, and none again after each
// preparation); the repair's records of the infeasibilities that came back: how many times the one being
// repaired did, and for each teacher, room and roll class (by period, then day) and each group's spread
// and doubles; the allocation the one-teacher test names when asked to choose; the weighted periods left
// when the data was set up; the display copy as the run found it. What one repair and its targeted moves
// share: the infeasibility being repaired, its snapshots of the cells, whether it wipes first, the
// analysis's last answer, its window of periods and blocks, and the kind and number of what it names. The
// best state the progress showed.
struct TEngineState {
  std::optional<AllocationRun::TBestState> best;
  int WipeLoopCount = 0;
  Array1DInteger SpreadCrash, DoubleCrash;
  Array2DInteger Teach2DCrash, Room2DCrash, RC2DCrash;
  int AllGrpNo = 0, AllPrdNo = 0, AllRCNo = 0;
  int sumPeriodsOrig = 0;
  Array2DByte possibleMABkup;
  AllocRecord InFeasFix;
  Array2DByte possibleAABkup, possibleAABkup2;
  bool wipeFirst = false;
  DegreesOfFeasibility df = MoreThanNoDegrees;
  int LoLim = 0, HiLim = 0, LoBlck = 0, HiBlck = 0, ANo = 0;
  AllocateType ZeeType = teacherA;
  TShownBest shown;

  // Weighted periods still to place (a row's weight is its number of teachers, at least 1 for a group), the
  // same restricted to multi-class groups, with their doubles, and the figures of the progress bar.
  int SumPeriodsLeft = 0, MCGPeriodsLeft = 0, MCGDoublesLeft = 0;
  int CurrentlyAllocated = 0;
  TAllocRecord Allocate;  // the open step, entries 1..CurrentlyAllocated
  bool AddClass = false;
  Array2DBoolean UnLocked;
  Array1DInteger fullRCOrder;  // [0] roll classes complete, [rc] the rank it became complete in
  Array2DInteger possibleAASymbol;
  TEngineStatistics Statistics;
  bool countsExact = false;    // the primitives' counts agree with a full recount
  bool engineRunning = false;  // a TEngineRun is held

  // The school's tables this engine derives at its preparation: each roll class's periods in single-class
  // groups, and what each pair of roll classes shares ([rc][rc]).
  struct TSchool {
    Array1DInteger SCGPeriodsForRC;
    Array2DInteger GroupPeriodClash, GroupNumberClash;
  } school;
};
TEngineState& State();

// When set, every primitive compares the resource counts it keeps with a full recount and counts each
// difference in Statistics.countMismatches (tests set it).
extern bool CheckCounts;

// Held for the length of a run (nested holds share the outer one's): a full recount keeps its inputs and
// results, and the next works in only the rows whose open cells or periods left changed. The block lists
// are taken as fixed while held. Under CheckCounts or CheckRecodingMemo each such recount is compared with
// a full one, and a difference counted in Statistics.countMismatches.
class TRecountMemo {
public:
  TRecountMemo();
  ~TRecountMemo();
  TRecountMemo(const TRecountMemo&) = delete;
  TRecountMemo& operator=(const TRecountMemo&) = delete;
};

// Held for the length of a run or a trial phase; a start while one is held is refused (the progress is
// application-modal, and the recoding lets pending messages through).
class TEngineRun {
public:
  TEngineRun();
  ~TEngineRun();
  TEngineRun(const TEngineRun&) = delete;
  TEngineRun& operator=(const TEngineRun&) = delete;
  bool Refused() const { return fRefused; }
  static bool Running();

private:
  bool fRefused = false;
  TFeasibilityMemo fMemo;
  TRecodingMemo fRecoding;
  TRecountMemo fRecount;
};

void InitialiseTheData();
void CalculateResourcePeriodsAndAllotments();
inline int AllocationOnDay(int DyNo, int GrpNo) { return HeldOnDay(DyNo, GrpNo); }  // cells 2, 4 and 6 of the day
std::int16_t EligPerOnDay(int DayNo, int GrpNo);       // cells 1 of the day
bool meetingsLeft();
void adjustFullRC();

// A row's weight: a meeting's teachers; a group's teachers, at least 1.
int RowWeight(int GrpNo);
bool MultiClassGroup(int GrpNo);  // a group of two or more teachers
int AllocatedCells();  // cells 2, 4 and 6 of every row

// The counts the primitives keep, compared with a full recount; true when they agree, or when a cell was
// held since the last recount (a held cell stays counted as open until the next recount, by design).
bool CountsAgreeWithRecount();
bool CountsAgreeWithFullRecount();  // the same whether or not a cell was held
void CountsRecounted();  // the counts are exact again (after a full recount)
void CellHeld();         // a cell was held without a recount

}  // namespace SecondGeneration

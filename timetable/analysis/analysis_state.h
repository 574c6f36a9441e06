#pragma once
// The analysis library's state: the school's tables and the cell state that describe the current
// timetable as numbers, the switches and counts the engines and displays share, and the accessors of a
// resource's blocks.
// Every table is sized n + 2 and used from 1 (Array*SetLength); every index goes through .at(), so an
// index outside a table throws std::out_of_range, which the entry points turn into a refusal.
// Group numbers 1..G are groups in GroupTDList order, G + m is meeting m.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/array_utils.h"
#include "core/block_set.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/period_index.h"

enum AllocateType : std::uint8_t {
  teacherA, roomA, rClassA, autoA, lastSpread, Lastdouble, DoubleA, RClassDayA, TeacherDayA, RoomDayA, notElig, putA
};

struct AllocRecord {
  AllocateType AllocType = teacherA;
  std::int32_t AllocNumber = 0;
  std::int32_t AllocGroup = 0;
  std::int32_t AllocPeriod = 0;
};
using TAllocRecord = std::vector<AllocRecord>;  // used from entry 1

enum DegreesOfFeasibility : std::uint8_t { NotFeasible, NoDegrees, IsInEligible, MoreThanNoDegrees };

// The designed bound of the block dimension; the tables are sized to the larger of it and the data.
constexpr int kDesignedBlocks = 85;
constexpr int NoColours = 70;

// Switches and scalar results.
extern std::uint8_t FeasibilityValue;
extern std::uint8_t AutoTrial;
extern int TheLANo;
extern AllocateType TheLAType;
extern int DegreesOfFreedom;
extern int Halfway;
extern bool OnlyTopRC;
extern bool AutoBlock;
// Block numbers marked by the feasibility rules during one pass; emptied by the engines before a run.
extern TBlockSet setBlcks;

// What a press derives from the school once and keeps for the run: its rows, periods, days, colours
// and resources as numbers. The set-aside changes a cut row's needs for a run and gives them back; the
// 9.1 trial orders the columns (ReversePeriodIndex, BlockLineDraw) by the top roll class's periods.
struct TSchoolTables {
  // Group tables (GetGroupValues), and the block dimension it sized the block tables to (at least 85).
  Array1DInteger PeriodsForGrp, DoublesForGrp, TriplesForGrp, QuadsForGrp;
  Array1DInteger NoClassesInGrpWithTchrOrRoom, MaxSinglePrdsPerDayForGrp;
  Array2DInteger GroupNoFromRm, GroupNoFromTchr, RCBandBlockNo;
  Array2DInteger GroupMaxPeriodsPerDay;
  int BlockDimension = kDesignedBlocks;

  // Colour tables and the count of colour groups.
  Array1DInteger GroupColorNo, ColorGroupNum, ColorGroup, ColorRollClass;
  Array1DBoolean ColourListNum;
  Array2DInteger ColorMaxPeriodsPerDay;
  int NoColorGroups = 0;

  // Period tables (ThePeriodIndex, ScalePeriod and ReverseScalePeriod are the model's), and the load
  // most periods carry.
  Array1DInteger ReversePeriodIndex, PeriodLoad, PeriodDay, PeriodsOnDay;
  Array1DBoolean DoublePeriod, TriplePeriod, QuadPeriod, PeriodSiteMove, BlockLineDraw;
  int PeriodLoadMostUsedNo = 0;

  // Resource tables.
  Array2DInteger RURGroups;
  Array1DInteger RURRoomLimit, RCPeriods, RmPeriods, TchrPeriods;
  Array2DInteger RemainMaxTeachDay, RemainMinTeachDay;
  Array2DSetOfByte TheSite;
  Array2DInteger MaxMatch, MinMatch;

  // Every table emptied in place (each keeps its storage); the counts stay.
  void Clear();
};

// The cells and what a search keeps beside them as it places and lifts: the cell codes (PossibleAA,
// the 9.1 engine's PossibleMA, the lookahead's possibleLA), the counts left, the resources' periods
// and lots, the spread checks, and the feasibility pass's records with their counts.
struct TCellState {
  // Cell codes.
  Array2DByte PossibleAA, PossibleMA, possibleLA;
  Array2DInteger AllocationCode;

  // Group counts left. SumDoublesLeft: doubles still to place, each counted once for every teacher of
  // its row (at least once for a group), kept where the cells change by the engine that runs by the 9.1
  // rules, and read by the feasibility rules under those rules (NinePointOneTD).
  Array1DInteger PeriodsRemForGrp, DoublesRemForGrp, TriplesRemForGrp, QuadsRemForGrp;
  int SumDoublesLeft = 0;

  // Period and band counts.
  Array1DInteger PeriodSpreadCheck;
  Array1DInteger BandPeriods, BandPeriodsAlloc;

  // Resource use.
  Array2DInteger RURPeriods;
  Array2DInteger TResourcePeriod, RResourcePeriod, RCResourcePeriod;
  Array1DInteger TLotAct, RLotAct, RCLotAct, TLotMax, RLotMax, RCLotMax;

  // Last-chance tables, and the pass's records with the counts written into them.
  Array2DInteger LastChanceIndex;
  Array2DString LastChanceMessage;
  TAllocRecord LastAllocate, MoreThan1DegFreeAllocate, nonAllocate;
  int LastCount = 0, LastIneligCount = 0, MoreThan1DegFreeCount = 0, NoInfeasibilities = 0;

  // Every table emptied in place (each keeps its storage); the counts stay.
  void Clear();
};

// The one school and the one cell state the library works on.
extern TSchoolTables TheSchool;
extern TCellState TheCells;

// Counts of the timetable module's lists (0 without a list).
int NoGroupsTD();
int NoMeetingsTD();
int NoPeriodsTD();
int NoDaysTD();

// The larger of the designed block bound and the given count: the bound of a block dimension (and,
// plus 1, of a starting value that must exceed every block count).
int BlockBound(int ACount);

// The resource kinds, each with its day variant, and the plain kind of a day variant.
bool IsTeacherKind(AllocateType t);
bool IsRoomKind(AllocateType t);
bool IsRollClassKind(AllocateType t);
AllocateType PlainKind(AllocateType t);

// Accessors of the tables. The block accessors are inline: the passes and the engine call them in
// their innermost loops.
// The groups by block of the resources of a kind (column 0 their count), or null for another kind.
inline const Array2DInteger* GroupsByBlock(AllocateType TheType) {
  return TheType == teacherA || TheType == TeacherDayA ? &TheSchool.GroupNoFromTchr
         : TheType == roomA || TheType == RoomDayA     ? &TheSchool.GroupNoFromRm
         : TheType == rClassA || TheType == RClassDayA ? &GroupNoFromRC
                                                       : nullptr;
}
inline int FindGrpfromRCRmOrTchr(AllocateType TheType, int TheNo, int BlckNo) {
  const Array2DInteger* table = GroupsByBlock(TheType);
  return table ? table->at(std::size_t(TheNo)).at(std::size_t(BlckNo)) : 0;
}
inline int FindBlcksForRCRmOrTchr(AllocateType TheType, int TheNo) { return FindGrpfromRCRmOrTchr(TheType, TheNo, 0); }
QString GetGrpOrMtng(int GrpNo);
QString listDayPeriodOrColumn(int PrdNo, int sos, bool pre);
int ThisGroupOn(AllocateType TheType, int PrdNo, int TheNo, const Array2DByte& possible, const TSetOfByte& InSet);
bool FindIfEligibleOnPeriod(AllocateType TheType, int TheNo, int PrdNo);
int MaxSinglePeriodsForGroupOnDay(int GrpNo, int DyNo);
// The cells of row GrpNo that hold an allocation on day DyNo (2, 4 and 6 of PossibleAA).
int HeldOnDay(int DyNo, int GrpNo);
void ClearLastChance();
// A byte set of the given values.
TSetOfByte ByteSet(std::initializer_list<int> AValues);

// Releases every table (program end).
void FreeAnalysisTables();

// One operation of the library at a time: a run holds the guard; a second run while one is held is
// refused (Busy() answers true and the entry point does nothing).
class TAnalysisRun {
public:
  TAnalysisRun();
  ~TAnalysisRun();
  TAnalysisRun(const TAnalysisRun&) = delete;
  TAnalysisRun& operator=(const TAnalysisRun&) = delete;
  bool Refused() const { return fRefused; }
  static bool Running();

private:
  bool fRefused = false;
};

#pragma once
// The analysis library's state: the tables that describe the current timetable as numbers, the
// switches and counts the engines and displays share, and the accessors of a resource's blocks.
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
extern int PeriodLoadMostUsedNo;
extern int NoColorGroups;
extern int LastCount;
extern int LastIneligCount;
extern int NoInfeasibilities;
extern int TheLANo;
extern AllocateType TheLAType;
extern int MoreThan1DegFreeCount;
extern int DegreesOfFreedom;
extern int Halfway;
extern bool OnlyTopRC;
extern bool AutoBlock;
// Doubles still to place, each counted once for every teacher of its row (at least once for a group):
// kept where the cells change by the engine that runs by the 9.1 rules, and read by the feasibility rules
// under those rules (NinePointOneTD).
extern int SumDoublesLeft;
// Block numbers marked by the feasibility rules during one pass; emptied by the engines before a run.
extern TBlockSet setBlcks;
// The block dimension the last GetGroupValues sized its block tables to (at least 85).
extern int BlockDimension;

// Group tables (GetGroupValues).
extern Array1DInteger PeriodsForGrp, DoublesForGrp, TriplesForGrp, QuadsForGrp;
extern Array1DInteger PeriodsRemForGrp, DoublesRemForGrp, TriplesRemForGrp, QuadsRemForGrp;
extern Array1DInteger NoClassesInGrpWithTchrOrRoom, MaxSinglePrdsPerDayForGrp;
extern Array2DInteger GroupNoFromRm, GroupNoFromTchr, RCBandBlockNo;
extern Array2DInteger GroupMaxPeriodsPerDay;

// Colour and band tables.
extern Array1DInteger GroupColorNo, ColorGroupNum, ColorGroup, ColorRollClass;
extern Array1DBoolean ColourListNum;
extern Array2DInteger ColorMaxPeriodsPerDay;
extern Array1DInteger BandPeriods, BandPeriodsAlloc;

// Period tables (ThePeriodIndex, ScalePeriod and ReverseScalePeriod are the model's).
extern Array1DInteger ReversePeriodIndex, PeriodLoad, PeriodDay, PeriodsOnDay, PeriodSpreadCheck;
extern Array1DBoolean DoublePeriod, TriplePeriod, QuadPeriod, PeriodSiteMove, BlockLineDraw;

// Resource tables.
extern Array2DInteger RURGroups, RURPeriods;
extern Array1DInteger RURRoomLimit, RCPeriods, RmPeriods, TchrPeriods;
extern Array2DInteger TResourcePeriod, RResourcePeriod, RCResourcePeriod;
extern Array1DInteger TLotAct, RLotAct, RCLotAct, TLotMax, RLotMax, RCLotMax;
extern Array2DInteger RemainMaxTeachDay, RemainMinTeachDay;
extern Array2DSetOfByte TheSite;
extern Array2DInteger MaxMatch, MinMatch;

// Allocation and last-chance tables.
extern Array2DByte PossibleAA, PossibleMA, possibleLA;
extern Array2DInteger AllocationCode;
extern Array2DInteger LastChanceIndex;
extern Array2DString LastChanceMessage;
extern TAllocRecord LastAllocate, MoreThan1DegFreeAllocate, nonAllocate;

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
  return TheType == teacherA || TheType == TeacherDayA ? &GroupNoFromTchr
         : TheType == roomA || TheType == RoomDayA     ? &GroupNoFromRm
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

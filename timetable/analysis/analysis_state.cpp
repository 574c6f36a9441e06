/*
 * Holds the tables and switches the analysis works on and answers questions about them by number.
 * A resource lookup goes from kind and number to a block count, then through the blocks to group
 * rows, whose cell at a period is tested against a set of codes. A flag shared by the guard
 * objects admits one operation at a time, so a guard must live as long as the work it covers.
 */
#include "timetable/analysis/analysis_state.h"

#include "timetable/analysis/school_facts.h"

#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"

std::uint8_t FeasibilityValue = 0;
std::uint8_t AutoTrial = 0;
int TheLANo = 0;
AllocateType TheLAType = teacherA;
int DegreesOfFreedom = 0;
int Halfway = 0;
bool OnlyTopRC = false;
bool AutoBlock = false;
TBlockSet setBlcks;

TSchoolTables TheSchool;
TCellState TheCells;

int NoGroupsTD() { return GroupTDList ? GroupTDList->Count() : 0; }
int NoMeetingsTD() { return MeetingTDList ? MeetingTDList->Count() : 0; }
int NoPeriodsTD() { return PeriodTDList ? PeriodTDList->Count() : 0; }
int NoDaysTD() { return DayTDList ? DayTDList->Count() : 0; }

// With 60 blocks the bound stays 85; with 91 it is 91.
int BlockBound(int ACount) { return std::max(kDesignedBlocks, ACount); }

bool IsTeacherKind(AllocateType t) { return t == teacherA || t == TeacherDayA; }
bool IsRoomKind(AllocateType t) { return t == roomA || t == RoomDayA; }
bool IsRollClassKind(AllocateType t) { return t == rClassA || t == RClassDayA; }

AllocateType PlainKind(AllocateType t) {
  if (t == RClassDayA) return rClassA;
  if (t == TeacherDayA) return teacherA;
  if (t == RoomDayA) return roomA;
  return t;
}

namespace {

bool gRunning = false;

}  // namespace

// Numbers past the group count are meetings: with 40 groups, 43 is meeting 3. A number with no
// record behind it gives an empty string.
QString GetGrpOrMtng(int GrpNo) {
  const int G = NoGroupsTD();
  if (GrpNo <= G) {
    TGroupTD* group = GroupTDObj(GrpNo);
    return group ? group->RollClassCodeAndBlock() : QString();
  }
  TMeetingTD* meeting = MeetingTDList ? MeetingTDList->ItemFromNumber(GrpNo - G) : nullptr;
  return meeting ? meeting->NameListFormat() : QString();
}

QString listDayPeriodOrColumn(int PrdNo, int, bool pre) {
  if (pre) return "Column " + QString::number(TheSchool.ReversePeriodIndex.at(std::size_t(PrdNo)));
  return TPeriodTD::DayAndPeriodNameListFormatOf(PeriodTDObj(PrdNo));
}

// The lowest block wins when several groups match. 0 means no match, as group numbers start at 1;
// a kind without a block table has 0 blocks and gives 0 too.
int ThisGroupOn(AllocateType TheType, int PrdNo, int TheNo, const Array2DByte& possible, const TSetOfByte& InSet) {
  const int blocks = FindBlcksForRCRmOrTchr(TheType, TheNo);
  for (int b = 1; b <= blocks; ++b) {
    const int g = FindGrpfromRCRmOrTchr(TheType, TheNo, b);
    if (InSet.test(possible.at(std::size_t(g)).at(std::size_t(PrdNo)))) return g;
  }
  return 0;
}

bool FindIfEligibleOnPeriod(AllocateType TheType, int TheNo, int PrdNo) {
  // Code 1 alone counts as eligible, so a cell that already holds an allocation does not.
  return ThisGroupOn(TheType, PrdNo, TheNo, TheCells.PossibleAA, ByteSet({1})) > 0;
}

int MaxSinglePeriodsForGroupOnDay(int GrpNo, int) { return TheSchool.MaxSinglePrdsPerDayForGrp.at(std::size_t(GrpNo)); }

int HeldOnDay(int DyNo, int GrpNo) {
  int n = 0;
  // PeriodsOnDay is a running total: with three periods a day it reads 3, 6, 9, so day 2 covers
  // periods 4 to 6.
  for (int p = At(TheSchool.PeriodsOnDay, DyNo - 1) + 1; p <= At(TheSchool.PeriodsOnDay, DyNo); ++p) n += SchoolFacts::Held(At(TheCells.PossibleAA, GrpNo, p));
  return n;
}

void ClearLastChance() {
  if (!TheCells.LastChanceIndex.empty()) {
    const int P = NoPeriodsTD();
    // The last row is spare, so 92 rows are filled up to row 90. Casting before subtracting keeps
    // a single row from wrapping round: the bound is -1 and the loop is skipped.
    for (int b = 0; b <= int(TheCells.LastChanceIndex.size()) - 2; ++b)
      for (int p = 0; p <= P; ++p) TheCells.LastChanceIndex.at(std::size_t(b)).at(std::size_t(p)) = 1;
  }
  TheCells.LastChanceMessage = Array2DStringInitialise(std::move(TheCells.LastChanceMessage));
}

TSetOfByte ByteSet(std::initializer_list<int> AValues) {
  TSetOfByte set;
  for (int v : AValues) set.set(std::size_t(v));
  return set;
}

void TSchoolTables::Clear() {
  for (Array1DInteger* t : {&PeriodsForGrp, &DoublesForGrp, &TriplesForGrp, &QuadsForGrp, &NoClassesInGrpWithTchrOrRoom,
                            &MaxSinglePrdsPerDayForGrp, &GroupColorNo, &ColorGroupNum, &ColorGroup, &ColorRollClass,
                            &ReversePeriodIndex, &PeriodLoad, &PeriodDay, &PeriodsOnDay, &RURRoomLimit, &RCPeriods,
                            &RmPeriods, &TchrPeriods})
    t->clear();
  for (Array1DBoolean* t : {&ColourListNum, &DoublePeriod, &TriplePeriod, &QuadPeriod, &PeriodSiteMove, &BlockLineDraw})
    t->clear();
  for (Array2DInteger* t : {&GroupNoFromRm, &GroupNoFromTchr, &RCBandBlockNo, &GroupMaxPeriodsPerDay,
                            &ColorMaxPeriodsPerDay, &RURGroups, &RemainMaxTeachDay, &RemainMinTeachDay, &MaxMatch,
                            &MinMatch})
    t->clear();
  TheSite.clear();
}

void TCellState::Clear() {
  for (Array2DByte* t : {&PossibleAA, &PossibleMA, &possibleLA}) t->clear();
  for (Array1DInteger* t : {&PeriodsRemForGrp, &DoublesRemForGrp, &TriplesRemForGrp, &QuadsRemForGrp, &PeriodSpreadCheck,
                            &BandPeriods, &BandPeriodsAlloc, &TLotAct, &RLotAct, &RCLotAct, &TLotMax, &RLotMax,
                            &RCLotMax})
    t->clear();
  for (Array2DInteger* t : {&AllocationCode, &RURPeriods, &TResourcePeriod, &RResourcePeriod, &RCResourcePeriod,
                            &LastChanceIndex})
    t->clear();
  LastChanceMessage.clear();
  for (TAllocRecord* t : {&LastAllocate, &MoreThan1DegFreeAllocate, &nonAllocate}) t->clear();
}

void FreeAnalysisTables() {
  TheSchool.Clear();
  TheCells.Clear();
  // These tables are globals outside both structs, so neither Clear reaches them.
  for (Array1DInteger* t : {&ThePeriodIndex, &ScalePeriod, &ReverseScalePeriod}) t->clear();
  for (Array2DInteger* t : {&GroupNoFromRC, &TheMatch}) t->clear();
  ArrayGroupClash.clear();
}

TAnalysisRun::TAnalysisRun() {
  // The old value is read before the flag is set, so the first guard is admitted and one made
  // during its life is refused.
  fRefused = gRunning;
  gRunning = true;
}

TAnalysisRun::~TAnalysisRun() {
  // A refused guard leaves the flag alone; otherwise its end would admit another operation while
  // the first is still running.
  if (!fRefused) gRunning = false;
}

bool TAnalysisRun::Running() { return gRunning; }

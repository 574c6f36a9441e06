#include "timetable/analysis/analysis_state.h"

#include "timetable/analysis/school_facts.h"

#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"

std::uint8_t FeasibilityValue = 0;
std::uint8_t AutoTrial = 0;
int PeriodLoadMostUsedNo = 0;
int NoColorGroups = 0;
int LastCount = 0;
int LastIneligCount = 0;
int NoInfeasibilities = 0;
int TheLANo = 0;
AllocateType TheLAType = teacherA;
int MoreThan1DegFreeCount = 0;
int DegreesOfFreedom = 0;
int Halfway = 0;
bool OnlyTopRC = false;
bool AutoBlock = false;
int SumDoublesLeft = 0;
TBlockSet setBlcks;
int BlockDimension = kDesignedBlocks;

Array1DInteger PeriodsForGrp, DoublesForGrp, TriplesForGrp, QuadsForGrp;
Array1DInteger PeriodsRemForGrp, DoublesRemForGrp, TriplesRemForGrp, QuadsRemForGrp;
Array1DInteger NoClassesInGrpWithTchrOrRoom, MaxSinglePrdsPerDayForGrp;
Array2DInteger GroupNoFromRm, GroupNoFromTchr, RCBandBlockNo;
Array2DInteger GroupMaxPeriodsPerDay;
Array1DInteger GroupColorNo, ColorGroupNum, ColorGroup, ColorRollClass;
Array1DBoolean ColourListNum;
Array2DInteger ColorMaxPeriodsPerDay;
Array1DInteger BandPeriods, BandPeriodsAlloc;
Array1DInteger ReversePeriodIndex, PeriodLoad, PeriodDay, PeriodsOnDay, PeriodSpreadCheck;
Array1DBoolean DoublePeriod, TriplePeriod, QuadPeriod, PeriodSiteMove, BlockLineDraw;
Array2DInteger RURGroups, RURPeriods;
Array1DInteger RURRoomLimit, RCPeriods, RmPeriods, TchrPeriods;
Array2DInteger TResourcePeriod, RResourcePeriod, RCResourcePeriod;
Array1DInteger TLotAct, RLotAct, RCLotAct, TLotMax, RLotMax, RCLotMax;
Array2DInteger RemainMaxTeachDay, RemainMinTeachDay;
Array2DSetOfByte TheSite;
Array2DInteger MaxMatch, MinMatch;
Array2DByte PossibleAA, PossibleMA, possibleLA;
Array2DInteger AllocationCode;
Array2DInteger LastChanceIndex;
Array2DString LastChanceMessage;
TAllocRecord LastAllocate, MoreThan1DegFreeAllocate, nonAllocate;

int NoGroupsTD() { return GroupTDList ? GroupTDList->Count() : 0; }
int NoMeetingsTD() { return MeetingTDList ? MeetingTDList->Count() : 0; }
int NoPeriodsTD() { return PeriodTDList ? PeriodTDList->Count() : 0; }
int NoDaysTD() { return DayTDList ? DayTDList->Count() : 0; }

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
  if (pre) return "Column " + QString::number(ReversePeriodIndex.at(std::size_t(PrdNo)));
  return TPeriodTD::DayAndPeriodNameListFormatOf(PeriodTDObj(PrdNo));
}

int ThisGroupOn(AllocateType TheType, int PrdNo, int TheNo, const Array2DByte& possible, const TSetOfByte& InSet) {
  const int blocks = FindBlcksForRCRmOrTchr(TheType, TheNo);
  for (int b = 1; b <= blocks; ++b) {
    const int g = FindGrpfromRCRmOrTchr(TheType, TheNo, b);
    if (InSet.test(possible.at(std::size_t(g)).at(std::size_t(PrdNo)))) return g;
  }
  return 0;
}

bool FindIfEligibleOnPeriod(AllocateType TheType, int TheNo, int PrdNo) {
  return ThisGroupOn(TheType, PrdNo, TheNo, PossibleAA, ByteSet({1})) > 0;
}

int MaxSinglePeriodsForGroupOnDay(int GrpNo, int) { return MaxSinglePrdsPerDayForGrp.at(std::size_t(GrpNo)); }

int HeldOnDay(int DyNo, int GrpNo) {
  int n = 0;
  for (int p = At(PeriodsOnDay, DyNo - 1) + 1; p <= At(PeriodsOnDay, DyNo); ++p) n += SchoolFacts::Held(At(PossibleAA, GrpNo, p));
  return n;
}

void ClearLastChance() {
  if (!LastChanceIndex.empty()) {
    const int P = NoPeriodsTD();
    for (int b = 0; b <= int(LastChanceIndex.size()) - 2; ++b)
      for (int p = 0; p <= P; ++p) LastChanceIndex.at(std::size_t(b)).at(std::size_t(p)) = 1;
  }
  LastChanceMessage = Array2DStringInitialise(std::move(LastChanceMessage));
}

TSetOfByte ByteSet(std::initializer_list<int> AValues) {
  TSetOfByte set;
  for (int v : AValues) set.set(std::size_t(v));
  return set;
}

void FreeAnalysisTables() {
  for (Array1DInteger* t : {&PeriodsForGrp, &DoublesForGrp, &TriplesForGrp, &QuadsForGrp, &PeriodsRemForGrp,
                            &DoublesRemForGrp, &TriplesRemForGrp, &QuadsRemForGrp, &NoClassesInGrpWithTchrOrRoom,
                            &MaxSinglePrdsPerDayForGrp, &GroupColorNo, &ColorGroupNum, &ColorGroup, &ColorRollClass,
                            &BandPeriods, &BandPeriodsAlloc, &ThePeriodIndex, &ReversePeriodIndex, &ScalePeriod,
                            &ReverseScalePeriod, &PeriodLoad, &PeriodDay, &PeriodsOnDay, &PeriodSpreadCheck,
                            &RURRoomLimit, &RCPeriods, &RmPeriods, &TchrPeriods, &TLotAct, &RLotAct, &RCLotAct,
                            &TLotMax, &RLotMax, &RCLotMax})
    t->clear();
  for (Array1DBoolean* t : {&ColourListNum, &DoublePeriod, &TriplePeriod, &QuadPeriod, &PeriodSiteMove, &BlockLineDraw})
    t->clear();
  for (Array2DInteger* t : {&GroupNoFromRC, &GroupNoFromRm, &GroupNoFromTchr, &RCBandBlockNo, &GroupMaxPeriodsPerDay,
                            &ColorMaxPeriodsPerDay, &RURGroups, &RURPeriods, &TResourcePeriod, &RResourcePeriod,
                            &RCResourcePeriod, &RemainMaxTeachDay, &RemainMinTeachDay, &MaxMatch, &MinMatch,
                            &AllocationCode, &LastChanceIndex, &TheMatch})
    t->clear();
  ArrayGroupClash.clear();
  PossibleAA.clear();
  PossibleMA.clear();
  possibleLA.clear();
  TheSite.clear();
  LastChanceMessage.clear();
  LastAllocate.clear();
  MoreThan1DegFreeAllocate.clear();
  nonAllocate.clear();
}

TAnalysisRun::TAnalysisRun() {
  fRefused = gRunning;
  gRunning = true;
}

TAnalysisRun::~TAnalysisRun() {
  if (!fRefused) gRunning = false;
}

bool TAnalysisRun::Running() { return gRunning; }

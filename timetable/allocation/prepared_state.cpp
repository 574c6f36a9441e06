#include "timetable/allocation/prepared_state.h"

#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/model/period_index.h"

namespace FirstGeneration {

void TPreparedState::Take() {
  fCells = PossibleAA;
  fScale = ScalePeriod;
  fReverseScale = ReverseScalePeriod;
  fMaxSingle = MaxSinglePrdsPerDayForGrp;
  fPeriodsRem = PeriodsRemForGrp;
  fDoublesRem = DoublesRemForGrp;
  fSpreadCheck = PeriodSpreadCheck;
  fBandPeriods = BandPeriods;
  fBandAlloc = BandPeriodsAlloc;
  fTeachers = TResourcePeriod;
  fRooms = RResourcePeriod;
  fRollClasses = RCResourcePeriod;
  fRoomUsage = RURPeriods;
  fMaxTeachDay = RemainMaxTeachDay;
  fMinTeachDay = RemainMinTeachDay;
  fTLotAct = TLotAct;
  fTLotMax = TLotMax;
  fRLotAct = RLotAct;
  fRLotMax = RLotMax;
  fRCLotAct = RCLotAct;
  fRCLotMax = RCLotMax;
  fMeetingClasses = meetingClassUsed;
  fAllocate = Allocate;
  fBlocks = setBlcks;
  fCannot = CannotAllocate;
  fHalfway = Halfway;
  fSumLeft = SumPeriodsLeft;
  fMCGLeft = MCGPeriodsLeft;
  fAllocated = CurrentlyAllocated;
  fAddClass = AddClass;
}

void TPreparedState::Give() const {
  PossibleAA = fCells;
  ScalePeriod = fScale;
  ReverseScalePeriod = fReverseScale;
  MaxSinglePrdsPerDayForGrp = fMaxSingle;
  PeriodsRemForGrp = fPeriodsRem;
  DoublesRemForGrp = fDoublesRem;
  PeriodSpreadCheck = fSpreadCheck;
  BandPeriods = fBandPeriods;
  BandPeriodsAlloc = fBandAlloc;
  TResourcePeriod = fTeachers;
  RResourcePeriod = fRooms;
  RCResourcePeriod = fRollClasses;
  RURPeriods = fRoomUsage;
  RemainMaxTeachDay = fMaxTeachDay;
  RemainMinTeachDay = fMinTeachDay;
  TLotAct = fTLotAct;
  TLotMax = fTLotMax;
  RLotAct = fRLotAct;
  RLotMax = fRLotMax;
  RCLotAct = fRCLotAct;
  RCLotMax = fRCLotMax;
  meetingClassUsed = fMeetingClasses;
  Allocate = fAllocate;
  setBlcks = fBlocks;
  CannotAllocate = fCannot;
  Halfway = fHalfway;
  SumPeriodsLeft = fSumLeft;
  MCGPeriodsLeft = fMCGLeft;
  CurrentlyAllocated = fAllocated;
  AddClass = fAddClass;
}

}  // namespace FirstGeneration

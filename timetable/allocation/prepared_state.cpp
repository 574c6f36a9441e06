#include "timetable/allocation/prepared_state.h"

#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/model/period_index.h"

namespace FirstGeneration {

// Each kept field beside the engine's own, for both ways of copying.
template <class TKept, class TCopy>
void TPreparedState::EachField(TKept& AKept, TCopy ACopy) {
  ACopy(AKept.fCells, PossibleAA);
  ACopy(AKept.fScale, ScalePeriod);
  ACopy(AKept.fReverseScale, ReverseScalePeriod);
  ACopy(AKept.fMaxSingle, MaxSinglePrdsPerDayForGrp);
  ACopy(AKept.fPeriodsRem, PeriodsRemForGrp);
  ACopy(AKept.fDoublesRem, DoublesRemForGrp);
  ACopy(AKept.fSpreadCheck, PeriodSpreadCheck);
  ACopy(AKept.fBandPeriods, BandPeriods);
  ACopy(AKept.fBandAlloc, BandPeriodsAlloc);
  ACopy(AKept.fTeachers, TResourcePeriod);
  ACopy(AKept.fRooms, RResourcePeriod);
  ACopy(AKept.fRollClasses, RCResourcePeriod);
  ACopy(AKept.fRoomUsage, RURPeriods);
  ACopy(AKept.fMaxTeachDay, RemainMaxTeachDay);
  ACopy(AKept.fMinTeachDay, RemainMinTeachDay);
  ACopy(AKept.fTLotAct, TLotAct);
  ACopy(AKept.fTLotMax, TLotMax);
  ACopy(AKept.fRLotAct, RLotAct);
  ACopy(AKept.fRLotMax, RLotMax);
  ACopy(AKept.fRCLotAct, RCLotAct);
  ACopy(AKept.fRCLotMax, RCLotMax);
  ACopy(AKept.fMeetingClasses, meetingClassUsed);
  ACopy(AKept.fAllocate, Allocate);
  ACopy(AKept.fBlocks, setBlcks);
  ACopy(AKept.fCannot, CannotAllocate);
  ACopy(AKept.fHalfway, Halfway);
  ACopy(AKept.fSumLeft, SumPeriodsLeft);
  ACopy(AKept.fMCGLeft, MCGPeriodsLeft);
  ACopy(AKept.fAllocated, CurrentlyAllocated);
  ACopy(AKept.fAddClass, AddClass);
}

void TPreparedState::Take() {
  EachField(*this, [](auto& kept, const auto& live) { kept = live; });
}

void TPreparedState::Give() const {
  EachField(*this, [](const auto& kept, auto& live) { live = kept; });
}

}  // namespace FirstGeneration

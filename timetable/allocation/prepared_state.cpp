/*
 * Copies the engine's global working state into an object and back. EachField pairs each kept
 * field with its live one in a single list, and Take and Give pass it opposite copy steps, so a
 * pair added there is both kept and restored. Give needs an earlier Take: before one it would put
 * empty arrays and zeros in place of the engine's state.
 */
#include "timetable/allocation/prepared_state.h"

#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/model/period_index.h"

namespace FirstGeneration {

// Each kept field beside the engine's own, for both ways of copying.
template <class TKept, class TCopy>
void TPreparedState::EachField(TKept& AKept, TCopy ACopy) {
  ACopy(AKept.fCells, TheCells.PossibleAA);
  ACopy(AKept.fScale, ScalePeriod);
  ACopy(AKept.fReverseScale, ReverseScalePeriod);
  ACopy(AKept.fMaxSingle, TheSchool.MaxSinglePrdsPerDayForGrp);
  ACopy(AKept.fPeriodsRem, TheCells.PeriodsRemForGrp);
  ACopy(AKept.fDoublesRem, TheCells.DoublesRemForGrp);
  ACopy(AKept.fSpreadCheck, TheCells.PeriodSpreadCheck);
  ACopy(AKept.fBandPeriods, TheCells.BandPeriods);
  ACopy(AKept.fBandAlloc, TheCells.BandPeriodsAlloc);
  ACopy(AKept.fTeachers, TheCells.TResourcePeriod);
  ACopy(AKept.fRooms, TheCells.RResourcePeriod);
  ACopy(AKept.fRollClasses, TheCells.RCResourcePeriod);
  ACopy(AKept.fRoomUsage, TheCells.RURPeriods);
  ACopy(AKept.fMaxTeachDay, TheSchool.RemainMaxTeachDay);
  ACopy(AKept.fMinTeachDay, TheSchool.RemainMinTeachDay);
  ACopy(AKept.fTLotAct, TheCells.TLotAct);
  ACopy(AKept.fTLotMax, TheCells.TLotMax);
  ACopy(AKept.fRLotAct, TheCells.RLotAct);
  ACopy(AKept.fRLotMax, TheCells.RLotMax);
  ACopy(AKept.fRCLotAct, TheCells.RCLotAct);
  ACopy(AKept.fRCLotMax, TheCells.RCLotMax);
  ACopy(AKept.fMeetingClasses, State().meetingClassUsed);
  ACopy(AKept.fAllocate, State().Allocate);
  ACopy(AKept.fBlocks, setBlcks);
  ACopy(AKept.fCannot, CannotAllocate);
  ACopy(AKept.fHalfway, Halfway);
  ACopy(AKept.fSumLeft, State().SumPeriodsLeft);
  ACopy(AKept.fMCGLeft, State().MCGPeriodsLeft);
  ACopy(AKept.fAllocated, State().CurrentlyAllocated);
  ACopy(AKept.fAddClass, State().AddClass);
}

void TPreparedState::Take() {
  // The live side is const here and the kept side in Give, so a copy in the wrong direction does
  // not compile.
  EachField(*this, [](auto& kept, const auto& live) { kept = live; });
}

void TPreparedState::Give() const {
  // Assignment copies rather than moves, so one Take can serve several Gives.
  EachField(*this, [](const auto& kept, auto& live) { live = kept; });
}

}  // namespace FirstGeneration

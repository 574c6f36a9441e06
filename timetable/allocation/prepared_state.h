#pragma once
// The first-generation engine's state as a preparation from the model leaves it: the cells, the
// counters, the per-run working arrays and switches that the preparation sets. Taken once, given back
// in place of building the state again from the model, while the model and its tables stay as they were.
#include <cstdint>
#include <vector>

#include "timetable/analysis/analysis_state.h"

namespace FirstGeneration {

class TPreparedState {
public:
  void Take();
  // The state as taken; arrays of the same shape keep their storage.
  void Give() const;

private:
  template <class TKept, class TCopy>
  static void EachField(TKept& AKept, TCopy ACopy);

  Array2DByte fCells;
  Array1DInteger fScale, fReverseScale, fMaxSingle, fPeriodsRem, fDoublesRem, fSpreadCheck, fBandPeriods,
      fBandAlloc;
  Array2DInteger fTeachers, fRooms, fRollClasses, fRoomUsage, fMaxTeachDay, fMinTeachDay;
  Array1DInteger fTLotAct, fTLotMax, fRLotAct, fRLotMax, fRCLotAct, fRCLotMax;
  std::vector<std::vector<std::uint8_t>> fMeetingClasses;
  TAllocRecord fAllocate;
  TBlockSet fBlocks;
  AllocRecord fCannot{};
  int fHalfway = 0, fSumLeft = 0, fMCGLeft = 0, fAllocated = 0;
  bool fAddClass = false;
};

}  // namespace FirstGeneration

#pragma once
// One call of the infeasibility repair: the notes of nonAllocate are tried in order, each with the
// repairs of its kind, every move tentative through the engine's own primitives. The repairs are the
// members of this object and share only the displacement table and the note list.
#include <bitset>
#include <optional>

#include "timetable/allocation/put_back.h"
#include "timetable/allocation/run_stop.h"
#include "timetable/analysis/analysis_state.h"

class TClassTD;
class TGroupTD;

namespace FirstGeneration {

class TInfeasibilityRepair {
public:
  TInfeasibilityRepair() = default;
  explicit TInfeasibilityRepair(const TRunStop* AStop) : fStop(AStop) {}
  bool Run();  // the whole call: loop guard, the notes, confirmation

  // The frame of the call.
  void CanAdjustCaughtLoop();
  bool RepairNote(const AllocRecord& R);  // the repairs of the note's kind, in order
  bool Fallback(const AllocRecord& R);
  bool CanCoverPeriods(const AllocRecord& R);
  void PeriodGroupFound(int GrpNo);
  void ClearFinder();

  // Cover tests.
  bool canCoverIt(int GrpNo, int PrdNo, int GrpNoNew, bool Double);
  bool IsTeachRoomRCThere(int GrpNo, int PrdNo, int TheNo, int GrpNoNew, bool Duble, AllocateType TheType);

  // Period availability tests.
  bool FindIfEnufPeriodsAvailable(int GrpNo, int DyNo, int PrdNo);
  bool FindIfEnufDoublesAvailable(int GrpNo, int PrdNo, int DyNo);
  int FindHowManySinglesAvailable(int GrpNo, int PrdNo, int DyNo, int firstDay, int LastDay, int firstLoop,
                                  int LastLoop);
  bool canReplaceWithClash(int GrpNoNew, int PrdNoNew, int PrdNoOld, bool includeClash);
  bool FindIfEnufDoublesAvailableWithoutClash(int GrpNo, int PrdNo, int DyNo);
  int FindHowManySinglesAvailableWithoutClash(int GrpNo, int PrdNo, int DyNo, int firstDay, int LastDay);
  int DoubleConsideration(int GrpNo, int PrdNo, bool investigate);

  // Exchanges.
  bool Switching(int theGrpNo, int GrpNo, int PrdNo, int theNo, int DyNo, AllocateType theType);
  bool canSwitch(int GrpNoNew, int GrpNo, int PrdNo, int TheNo, AllocateType TheType);
  bool NoRUROverload(int GrpNo1In, int GrpNo2In, int GrpNo1Out, int GrpNo2Out, int ThePrdNo);

  // Making a period eligible.
  bool MakeEligiblePeriod(int TheNo, int ThePrdNo, AllocateType TheType);
  bool canMoveDouble(int PrdNo, int GrpNo, int GrpNo2);
  // The double (q - 1, q) of g on day D, where exactly one half has one clash: its group moved away.
  bool OpenDoubleWithOneClash(int g, int q, int D);
  bool findNewGroupAndNewPeriodforSwitch(int GrpNewNo, int GrpOldNo, int ThePrdNo);
  bool EnoughGroupsAvailable(AllocateType TheType, int TheNo, int GrpNo, int OldPrdNo, int NewPrdNo);
  bool MakeEligiblePeriodDay(int TheNo, AllocateType TheType);

  // Making a day eligible.
  bool MakeEligibleDay(int theDyNo, int TheNo, AllocateType TheType);
  bool CanReplaceGroupOnDay(int GrpNoIn, int DyNo);
  bool FromDifferentTypeAndNo(AllocateType TheType, int TheNo, int GrpNoIn);

  // Making a double eligible.
  bool MakeEligibleDouble(int TheGrpNo, int ThePrdNo);
  bool canGetDouble(int theGrpNo, int TheGrpNo2, int ThePrdNo);
  bool GiveTeacherPeriodsOff(TGroupTD* TheGrp, int ThePrdNo, int TheDyNo);
  bool CanMakeEligibleDouble(int TheNo, int ThePrdNo, AllocateType TheType);
  int FindGrpAllocated(int TheNo, int ZePrdNo, AllocateType TheType);

  // Making a group eligible and the roll-class shuffle.
  bool MakeEligibleGroup(int TheNum, int TheGrpNo, bool Primary);
  bool adjacentDayLimitations(int GrpNo);
  bool CanMakeRoomWithLargePrdGrp(int TheGrpNo, int DyNo);
  bool PrimarySchoolShuffle(int thePrdNo, int TheNo);

  // Overlapping blocks of a resource that is not full.
  bool RCRmTchrNotFull(int TheNo, int ThePrdNo, AllocateType TheType);
  void GetSubSetOLap();
  bool clashInNonOLap(int TheDyNo, int ThePrdNo, int TheGrpNo);
  int OtherClashingGroup(int TheGrpNo, int GrpNo, int PrdNo);

  // PeriodGroupFinder[p]: the group to be taken out of p for the group under test; [0] their count.
  Array1DInteger PeriodGroupFinder;
  int fixNo = 0;

private:
  const TRunStop* fStop = nullptr;  // asked between two notes; none: never stops
  // The per-day table of one FindIfEnufPeriodsAvailable call and its nested counts.
  Array1DInteger fDayCount;
  int fDayCountNo = 0;
  // The day MakeEligibleDouble and MakeEligibleGroup are on, for their nested routines.
  int fDoubleDay = 0;
  int fGroupDay = 0;
  // The period of MakeEligiblePeriod, for canMoveDouble.
  int fPeriodTarget = 0;
  // The resource of MakeEligibleDay, for CanReplaceGroupOnDay.
  AllocateType fDayType = teacherA;
  int fDayNo = 0;
  // One RCRmTchrNotFull call.
  struct TOverlap {
    AllocateType TheType = teacherA;
    int TheNo = 0;
    std::bitset<256> OLap, NonOLap;  // blocks above 255 are never members
    Array1DInteger PeriodCount;
    int LoopCount = 0;
    int BlckNo2 = 0;
    // Held while the call only looks: ended before its moves.
    std::optional<TUnchangedState>* unchanged = nullptr;
  } fOverlap;
};

// Helpers of the repair files.
namespace repair {
bool Singles(int g);                   // the group has single periods
bool HasRoom(int g, int d);            // below its daily maximum, or the optimum spread does not apply
bool DoubleThrough(int g, int p);      // g holds a double through p
bool IsResourceKind(AllocateType t);
Array2DInteger& Counts(AllocateType t);  // TResourcePeriod, RResourcePeriod or RCResourcePeriod
int LotAct(AllocateType t, int n);
int LotMax(AllocateType t, int n);
bool ClassOf(TClassTD* c, AllocateType t, int n);  // the class uses resource n of that kind
int RollClassOfGroup(int g);
int Blocks(AllocateType t, int n);
int GroupOfBlock(AllocateType t, int n, int b);
void Open(int g, int p);  // a closed cell opened with its counters, for a double about to be placed
}  // namespace repair

}  // namespace FirstGeneration

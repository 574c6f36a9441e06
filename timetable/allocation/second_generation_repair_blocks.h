#pragma once
// The building blocks the repair and its targeted moves share, that remove, force, test and put back; what
// they share of one repair (the infeasibility being repaired, its snapshots, its window) is in State().
#include "timetable/analysis/analysis_state.h"

class TGroupTD;

namespace SecondGeneration::Repair {

bool IsGroupRow(int g);
TGroupTD* Group(int g);                 // null for a meeting row
int RollClassOf(int g);                 // of the group's (first) class group, 0 when none
bool OrdinaryGroup(int g);              // a group of fewer than 2 teachers and fewer than 2 class groups
bool Allocated(int g, int p);
bool Removable(int g, int p);
bool DayKind(AllocateType t);
inline bool ResourceKind(AllocateType t) { return t == teacherA || t == roomA || t == rClassA || DayKind(t); }
AllocateType BaseKind(AllocateType t);  // a day kind's resource kind
void Recode();
bool Feasible();                        // the ineligible test only; also sets df
void Force(int g, int p, AllocateType t, int n);
void ClearInfeasibility();

void backUpPossibleAA(Array2DByte& possible);
void KeepAsBest();  // the state as the best, whatever the best was
bool SaveIfBest();  // keeps the state as the best when none is kept or it leaves fewer periods: true then
void recoverAllocations(int GrpNo, const Array2DByte& possibleAABk);
void revert();
bool wipeGroup(AllocateType AType, int GrpNo);
bool WipeRow(AllocateType AType, int ANo);
int findClashingGroup(int GrpNo, int PrdNo);
int noTypeClash(AllocateType AType, int theNo, int grpNo, int PrdNo);
bool makeAmends(int PrdNo, int GrpNo, int RCNo);

bool switchAbout();  // the targeted moves
// A move of a period out of a group's full half of a long cycle, aimed at the infeasibility.
bool halfCycleRepair();

}  // namespace SecondGeneration::Repair

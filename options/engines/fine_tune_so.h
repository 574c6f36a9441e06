#pragma once
// The grid's fine tuning (TConflictSO::optimiseAssign): passes of a trial assignment of every student
// to the grid as it stands, held in working tables only, and between passes one class moved to a line
// where it meets fewer conflicts; a move after which the trial satisfies fewer nominations is undone.
// Lines and preferences are held in sets of 0 to 255.
#include <bitset>
#include <vector>

#include "options/engines/conflict_so.h"

class TFineTuneSO {
public:
  explicit TFineTuneSO(TConflictSO& AEngine);
  void Run();

  // The steps of one pass, for the tests: the working tables, places per option and line, the trial
  // assignment, and the move search.
  void Allocate();
  void SetUpPass();
  void TrialAssignment();
  bool TestForLineImprovement();

  int LoopCount = 0;
  int Moves = 0;
  int Reverts = 0;
  int Satisfied() const { return At(LinePlacedCount, 0, 0); }
  int NoUnts() const { return noUnts; }
  int Places(int o, int L) const { return At(LinePlacedMax, o, L); }
  int Given(int o, int L) const { return At(LinePlacedCount, o, L); }
  int StatusOf(int s, int p, int L) const { return St(s, p, L); }
  int PrefCount0(int s) const { return PC(s, 0); }

private:
  using TSet = std::bitset<256>;
  TConflictSO& e;
  int nO = 0, nL = 0, nS = 0, maxNo = 0, nR = 0, nJ = 0, S = 1;
  bool okX = false;
  int noUnts = 0;
  int OptnSbChNo = 0, LnChInNo = 0, LnChOutNo = 0, OptnSbChNoX = 0, LnChInNoX = 0, LnChOutNoX = 0;
  quint8 SearchTypeBkup = 0;

  Array2DInteger LinePlacedMax, LinePlacedCount, LinePlacedMaxBkup, LinePlacedCountBkup, LinePlacedCount2;
  Array2DInteger ResourceAssign, KeepForJoin;
  Array2DBoolean UnLocked;
  std::vector<TSet> LineChanged;  // option x line
  std::vector<QList<int>> ResourcesOf;  // per option: the resource groups holding it

  // The per-student tables of the trial assignment.
  std::vector<int> StudentPref, PrefCounts, LineCounts;  // student x preference, student x line
  std::vector<TSet> PrefSets, LineSets;
  std::vector<quint8> AssignStatusNo;  // student x preference x line
  std::vector<quint8> StatusBkup;
  std::vector<TSet> PrefSetBkup, LineSetBkup;
  std::vector<int> PrefCountBkup, LineCountBkup;
  std::vector<int> NoPrefsExc, NoPrefsInc;
  std::vector<QList<std::pair<int, int>>> LockedOf;  // per student: (line, option) of its locked classes

  int& SP(int s, int p) { return StudentPref[std::size_t(s) * (maxNo + 2) + p]; }
  int& PC(int s, int p) { return PrefCounts[std::size_t(s) * (maxNo + 2) + p]; }
  int PC(int s, int p) const { return PrefCounts[std::size_t(s) * (maxNo + 2) + p]; }
  int& LC(int s, int L) { return LineCounts[std::size_t(s) * (nL + 2) + L]; }
  TSet& PS(int s, int p) { return PrefSets[std::size_t(s) * (maxNo + 2) + p]; }
  TSet& LS(int s, int L) { return LineSets[std::size_t(s) * (nL + 2) + L]; }
  quint8& St(int s, int p, int L) { return AssignStatusNo[(std::size_t(s) * (maxNo + 2) + p) * (nL + 2) + L]; }
  int St(int s, int p, int L) const { return AssignStatusNo[(std::size_t(s) * (maxNo + 2) + p) * (nL + 2) + L]; }
  int Spare(int s, int p, int L) {
    const int o = SP(s, p);
    return At(LinePlacedMax, o, L) - At(LinePlacedCount, o, L);
  }
  int Code(int o, int L) const { return L >= 1 && L <= e.MaxNoLines() ? e.Code(o, L) : 0; }

  void CheckJoins();
  void getLinePlacements();
  void BetterDivisions();
  bool ResourceLimitOk(int o, int L) const;
  void LinePlacedConfirm();
  void LinePlacedRevert();

  void SetUpAssigning();
  void AssignOption(int s, int p, int L, int o, int status);
  void InEligibleOption(int s, int p, int L, int status);
  void UnAssignOption(int s, int p, int L, int o);
  void Assigning(int s);
  bool UnitCheck(int s);
  void PairChoice(int s, int A, int B, int L1, int L2);
  void OptimiseAssigning(bool limits);
  bool ALineUnder(int o) const;
  void UnAssignExcesses();
  int Status4Count(int s);
  void SaveStudent(int s);
  void RestoreStudent(int s);

  bool CorrClear(int In, int o) const;
  int CorrConfCount(int In, int Out, int r, int o) const;
  bool JoinsInOtherLine(int o, int In, int Out);
  bool subGridLimitNotReached(int o, int gIn, int gOut) const;
  void MoveClass(int o, int from, int to);
};

#pragma once
// The distribution stage of a staffing run: a private teacher x column assignment matrix on which every
// column still open gets one teacher within the teachers' overall and faculty limits. Cell codes: 0 not
// eligible, 1 open, 2 assigned to the row, 3 open but the column is assigned to another row, 4 excluded
// by the row's limits, 5 and up blocked by that many of the row's assigned columns that clash with it.
#include <initializer_list>
#include <vector>

#include "timetable/staffing/auto_staff_run.h"

class TAssignGroups {
public:
  explicit TAssignGroups(TAutoStaffRun& ARun) : r(ARun), F(ARun.F), nCols(TotCol - 1) {}

  bool Run();

  // The steps, open to the stage's tests.
  bool CanCoverClasses();
  void InitialisePossible();
  bool arrangePossible();
  void AssignTeacher(int TheRow, int TheCol);
  void UnAssignTeacher(int TheRow, int TheCol);
  bool MaxFacultyLimitsOK(int RowNo, int ClssIn1, int ClssIn2, int ClssOut1, int ClssOut2);
  bool MinMaxFacTests(bool initial);
  bool distribution();
  bool findTeacherToUnassignFromClass(int ClssNo, int TheNumIn, int TheNumOut);
  // An exchange: columns taken from and given to rows in order, then the faculty limits propagated.
  enum TMoveKind { kOut, kIn };
  struct TMove {
    TMoveKind kind;
    int row, col;
  };
  bool Moves(std::initializer_list<TMove> moves) {
    ++AutoStaffCounters.ExchangesMade;
    for (const TMove& move : moves)
      if (move.kind == kOut)
        UnAssignTeacher(move.row, move.col);
      else
        AssignTeacher(move.row, move.col);
    MinMaxFacTests(false);
    return true;
  }
  void getClashNumbers();
  void findIfNoDegFreedom();
  void EveningOutYardDuties();

  // The faculty of a class column, 0 for none or a yard duty.
  int Fac(int j) const {
    const int f = r.ColFac(j);
    return f > F ? 0 : f;
  }
  // The limit a column counts against: its faculty, or F + 1 for a yard duty (the yard-duty maximum).
  int LimitFac(int j) const { return r.ColFac(j); }
  int Per(int j) const { return cPerStaff[j]; }
  bool Clash(int a, int b) const { return r.aClash[a][b] != 0; }
  void Exclude(int m, int j) {
    if (PossibleAS[m][j] == 1) {
      --PossibleAS[m][0];
      --PossibleAS[0][j];
    }
    PossibleAS[m][j] = 4;
  }
  // Row k could take column j of faculty n (passes B to E).
  bool CouldTake(int k, int j, int n) const {
    const int after = TeachValFac[k][n] + Per(j);
    return TeachValFacMax[k][n] == 0 || (TeachValFacMin[k][n] <= after && after <= TeachValFacMax[k][n]);
  }
  int OtherTakers(int m, int j, int n) const {
    int count = 0;
    for (int k = 1; k <= TotRow; ++k)
      if (k != m && PossibleAS[k][j] == 3 && CouldTake(k, j, n)) ++count;
    return count;
  }

  TAutoStaffRun& r;
  const int F;
  const int nCols;
  Array2DInteger PossibleAS, PossibleBkupAS, TeachValFac, TeachValFacMin, TeachValFacMax, ClashNumbers;
  std::vector<char> Feasible;
  Array1DInteger ClashCount, FacultyOldVal, TeachStoreQuick;
  int NoAssigned = 0, NoInfeas = 0;
  int NextCol = 0, NextRow = 0;
};

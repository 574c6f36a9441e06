// The distribution stage of a staffing run: its matrix, its primitives, the faculty limit tests, the
// search with its exchange repairs and the spreading of yard duties.
#include <algorithm>
#include <vector>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/staffing/auto_staff_assign.h"

// The scratch arrays come first, since MaxFacultyLimitsOK writes to FacultyOldVal and distribution
// to TeachStoreQuick. A stop in arrangePossible also gives true, with r.finito set by
// MinMaxFacTests; false can come only from distribution.
bool TAssignGroups::Run() {
  bool result = true;
  FacultyOldVal = Array1DIntegerSetLength({}, F + 1);
  TeachStoreQuick = Array1DIntegerSetLength({}, StaffClassCount() + YardDutyCountNo + 2);
  if (CanCoverClasses() && arrangePossible()) result = distribution();
  return result;
}

// Sets up the limit tables that the later steps read, so it must run before arrangePossible. Index
// 0 of a row is the teacher's total, 1 to F the faculties and F + 1 the yard duties. The result is
// true in every case.
bool TAssignGroups::CanCoverClasses() {
  TeachValFacMax = Array2DIntegerSetLength({}, TotRow, F + 1);
  TeachValFacMin = Array2DIntegerSetLength({}, TotRow, F + 1);
  TeachValFac = Array2DIntegerSetLength({}, TotRow, F + 1);
  ClashNumbers = Array2DIntegerSetLength({}, TotRow, nCols);
  for (int i = 1; i <= TotRow; ++i) {
    TeachValFacMax[i][0] = int(std::min<std::int64_t>(r.alocYRow[i], INT32_MAX));
    for (int k = 1; k <= F + 1; ++k) {
      // A row's limit is what remains after the load in teachFacAutoAlloc: 600 with 200 there
      // leaves 400, while 100 with 200 there gives 0 rather than a negative limit.
      const int A = teachFacAutoAlloc[scaleRow[i]][k];
      TeachValFacMax[i][k] = r.FacAutoLimit[i][k] < A ? 0 : r.FacAutoLimit[i][k] - A;
    }
  }
  for (int k = 1; k <= F; ++k) {
    std::int64_t total = 0;
    for (const auto& [t, M] : r.facultyMemberMin[k]) {
      // A member without a row writes to row 0, which the loops over the rows do not read, but his
      // minimum still counts in the total.
      const int i = t < int(RevTeacher.size()) ? RevTeacher[t] : 0;
      const int A = teachFacAutoAlloc[t][k];
      if (M - A >= 1) {
        TeachValFacMin[i][k] = M - A;
        total += M - A;
      }
    }
    // Keeps back what the other members need for their minimums. With minimums of 500 in all, 200
    // of them his own, a maximum of 600 falls to 600 - 500 + 200 = 300.
    if (r.facCol[k][0] >= total)
      for (int i = 1; i <= TotRow; ++i)
        if (TeachValFacMin[i][k] < total) TeachValFacMax[i][k] = int(TeachValFacMax[i][k] - total + TeachValFacMin[i][k]);
  }
  return true;
}

// Puts the matrix back to the draft with nothing assigned. Column 0 of a row counts its open
// cells; row 0 of a column counts its open cells too, or holds minus the row that has the column
// once it is assigned. The other routines must keep both in step with the cells.
void TAssignGroups::InitialisePossible() {
  for (auto& row : TeachValFac) std::fill(row.begin(), row.end(), 0);
  for (auto& row : PossibleAS) std::fill(row.begin(), row.end(), 0);
  for (int m = 1; m <= TotRow; ++m)
    for (int n = 1; n <= nCols; ++n)
      if (r.draftEligible[m][n] == 1) {
        PossibleAS[m][n] = 1;
        ++PossibleAS[m][0];
        ++PossibleAS[0][n];
      }
}

bool TAssignGroups::arrangePossible() {
  Feasible.assign(std::size_t(nCols + 2), 1);
  ClashCount = Array1DIntegerSetLength({}, nCols);
  // Counts the columns each one clashes with; distribution uses the number to choose between
  // columns with equally few open teachers.
  for (int m = 1; m <= nCols; ++m)
    for (int n = 1; n <= nCols; ++n)
      if (m != n && Clash(m, n)) ++ClashCount[m];
  PossibleAS = Array2DIntegerSetLength({}, TotRow, nCols);
  PossibleBkupAS = Array2DIntegerSetLength({}, TotRow, nCols);
  InitialisePossible();
  return MinMaxFacTests(true);
}

// Gives the column to the row and brings the rest of the matrix into line: first the loads, then
// the row's clashing cells, then its cells that no longer fit the limits, last the other rows'
// cells in this column. The limit tests read the loads, so the loads must be raised before them.
void TAssignGroups::AssignTeacher(int TheRow, int TheCol) {
  // Only an open cell counts among the row's open ones (an exchange may assign one that was not).
  if (PossibleAS[TheRow][TheCol] == 1) --PossibleAS[TheRow][0];
  PossibleAS[TheRow][TheCol] = 2;
  PossibleAS[0][TheCol] = -TheRow;
  if (const int f = LimitFac(TheCol)) TeachValFac[TheRow][f] += Per(TheCol);
  TeachValFac[TheRow][0] += Per(TheCol);
  for (int j = 1; j <= nCols; ++j) {
    if (j == TheCol || !Clash(TheCol, j)) continue;
    int& cell = PossibleAS[TheRow][j];
    // The first clash turns a cell into 5 and takes it out of both open counts; a second makes it
    // 6. UnAssignTeacher counts down the same way, so two blockers must both go before the cell
    // can open.
    if (cell == 1) {
      cell = 5;
      --PossibleAS[TheRow][0];
      --PossibleAS[0][j];
    } else if (cell == 3 || cell == 4) {
      cell = 5;
    } else if (cell > 4) {
      ++cell;
    }
  }
  for (int j = 1; j <= nCols; ++j) {
    if (j == TheCol) continue;
    int& cell = PossibleAS[TheRow][j];
    // A column held by another row is tested as well, so that a 3 does not outlive the room for
    // it. With 300 held and a total limit of 500, a further 200 stays as it is and a 300 becomes
    // 4.
    if (cell != 1 && cell != 3) continue;
    if (!MaxFacultyLimitsOK(TheRow, j, 0, 0, 0) ||
        std::int64_t(TeachValFac[TheRow][0]) + Per(j) > TeachValFacMax[TheRow][0]) {
      if (cell == 1) {
        --PossibleAS[TheRow][0];
        --PossibleAS[0][j];
      }
      cell = 4;
    }
  }
  // These rows lose an open cell, but the column's own count is not lowered, because it already
  // holds minus the new holder.
  for (int i = 1; i <= TotRow; ++i)
    if (PossibleAS[i][TheCol] == 1) {
      PossibleAS[i][TheCol] = 3;
      --PossibleAS[i][0];
    }
}

// The reverse of AssignTeacher. The loads come down first, so that the tests on the row's other
// cells see the room that has been gained.
void TAssignGroups::UnAssignTeacher(int TheRow, int TheCol) {
  PossibleAS[TheRow][TheCol] = 1;
  ++PossibleAS[TheRow][0];
  if (const int f = LimitFac(TheCol)) TeachValFac[TheRow][f] -= Per(TheCol);
  TeachValFac[TheRow][0] -= Per(TheCol);
  for (int i = 1; i <= TotRow; ++i)
    if (PossibleAS[i][TheCol] == 3) {
      PossibleAS[i][TheCol] = 1;
      ++PossibleAS[i][0];
    }
  auto fits = [&](int j) {
    return MaxFacultyLimitsOK(TheRow, j, 0, 0, 0) &&
           std::int64_t(TeachValFac[TheRow][0]) + Per(j) <= TeachValFacMax[TheRow][0];
  };
  for (int j = 1; j <= nCols; ++j) {
    if (j == TheCol || PossibleAS[TheRow][j] != 4 || !fits(j)) continue;
    // A cell that fits again is open only if its column has no holder; otherwise it becomes 3 and
    // stays out of the open counts.
    if (PossibleAS[0][j] < 0) {
      PossibleAS[TheRow][j] = 3;
    } else {
      PossibleAS[TheRow][j] = 1;
      ++PossibleAS[TheRow][0];
      ++PossibleAS[0][j];
    }
  }
  for (int j = 1; j <= nCols; ++j) {
    if (j == TheCol || !Clash(TheCol, j)) continue;
    int& cell = PossibleAS[TheRow][j];
    // The last blocker has gone. The cell is open unless another row holds the column, and a limit
    // that is still exceeded outranks both, leaving 4.
    if (cell == 5) {
      cell = 1;
      if (PossibleAS[0][j] < 0) cell = 3;
      if (!fits(j)) cell = 4;
      if (cell == 1) {
        ++PossibleAS[TheRow][0];
        ++PossibleAS[0][j];
      }
    } else if (cell > 5) {
      --cell;
    }
  }
  // The column's entry in row 0 held minus the row until now, so the open cells are counted afresh
  // instead of being adjusted.
  int open = 0;
  for (int i = 1; i <= TotRow; ++i)
    if (PossibleAS[i][TheCol] == 1) ++open;
  PossibleAS[0][TheCol] = open;
}

// Tries up to two columns in and two out for a row; 0 stands for no column. The changes are made
// in the live loads and undone before returning, so the loads end as they were. The total in index
// 0 is not tested here, and callers compare it themselves.
bool TAssignGroups::MaxFacultyLimitsOK(int RowNo, int ClssIn1, int ClssIn2, int ClssOut1, int ClssOut2) {
  Array1DInteger& row = TeachValFac[RowNo];
  for (int f = 1; f <= F + 1; ++f) FacultyOldVal[f] = row[f];
  // The yard duties count against the teacher's yard-duty maximum, after the faculties.
  auto MakeChange = [&](int ClssNo, bool AddOn) {
    if (ClssNo == 0) return;
    row[LimitFac(ClssNo)] += AddOn ? Per(ClssNo) : -Per(ClssNo);
  };
  MakeChange(ClssIn1, true);
  MakeChange(ClssIn2, true);
  MakeChange(ClssOut1, false);
  MakeChange(ClssOut2, false);
  bool result = true;
  for (int f = 1; f <= F + 1 && result; ++f) {
    const int N = row[f], O = FacultyOldVal[f];
    // Limits whose load is unchanged are passed over, and a load outside its range passes if it
    // moves the right way. With a minimum of 500, going from 300 to 400 is accepted; with a
    // maximum of 600, so is going from 700 to 650.
    if (N == O) continue;
    result = (N <= TeachValFacMax[RowNo][f] || N < O) && (N >= TeachValFacMin[RowNo][f] || N > O);
  }
  MakeChange(ClssIn1, false);
  MakeChange(ClssIn2, false);
  MakeChange(ClssOut1, true);
  MakeChange(ClssOut2, true);
  return result;
}

// Works through each row and faculty with a minimum above 0, closing cells or moving columns so
// that the load can still land between minimum and maximum. The first call, with nothing assigned,
// can report a teacher who cannot get there and return false; later calls return true.
bool TAssignGroups::MinMaxFacTests(bool initial) {
  const int NoCVal = r.NoCVal;
  auto V = [&](int p) { return r.cValToPeriods[p]; };
  std::vector<int> EligToGoIn(std::size_t(NoCVal + 2));
  for (int m = 1; m <= TotRow; ++m)
    for (int n = 1; n <= F; ++n) {
      if (TeachValFacMin[m][n] <= 0) continue;
      // Read anew at each use, because the passes below change the load while they loop.
      auto Fm = [&] { return TeachValFac[m][n]; };
      const int Min = TeachValFacMin[m][n], Max = TeachValFacMax[m][n];
      auto inRange = [&](int load) { return Min <= load && load <= Max; };
      auto ofFaculty = [&](int j) { return r.facCol[n][j] > 0; };
      std::fill(EligToGoIn.begin(), EligToGoIn.end(), 0);
      std::int64_t K = 0;
      for (int j = 1; j <= nCols; ++j)
        if (ofFaculty(j) && PossibleAS[m][j] == 1) {
          K += Per(j);
          // Open columns are counted by load value, so the passes can ask whether a size is open
          // to the row without scanning the columns.
          ++EligToGoIn[r.ColVal(j)];
        }
      auto say = [&](const QString& text) {
        ShowInfo(text);
        r.finito = true;
        return false;
      };
      if (initial && Fm() + K < Min)
        return say("The teacher " + StaffTeacherName(scaleRow[m]) + " does not have enough eligible groups available to meet the minimum group requirement of " +
                   DecimalWrite(Min) + " in the faculty " + StaffFacultyName(n) + ".");
      if (Fm() < Min) {
        bool anyFree = false;
        for (int p = 1; p <= NoCVal; ++p)
          if (!(EligToGoIn[p] == 0 || Fm() + V(p) > Max)) anyFree = true;
        if (initial && !anyFree)
          return say("The teacher " + StaffTeacherName(scaleRow[m]) + " does not have any eligible groups available that will not exceed the maximum group requirement of " +
                     DecimalWrite(Max) + " in the faculty " + StaffFacultyName(n) + ".");
      }
      if (Fm() == 0) {
        if (!initial) continue;
        // Pass F: sizes that can never lead into the range are excluded.
        for (int p = 1; p <= NoCVal; ++p) {
          if (EligToGoIn[p] <= 0) continue;
          // A size is kept if it lands in the range alone or leaves room for a second open size.
          // In a range of 500 to 600 with sizes 200, 300 and 450 open, 300 pairs with 200, but 450
          // + 200 = 650 is too much, so the 450s are excluded.
          bool usable = inRange(V(p));
          if (!usable && V(p) < Min)
            for (int p2 = 1; p2 <= NoCVal && !usable; ++p2)
              usable = EligToGoIn[p2] > 0 && V(p) + V(p2) <= Max;
          if (!usable)
            for (int j = 1; j <= nCols; ++j)
              if (ofFaculty(j) && Per(j) == V(p) && PossibleAS[m][j] == 1) Exclude(m, j);
        }
        continue;
      }
      for (bool again = true; again;) {
        again = false;
        bool done = false;
        // Pass A.
        for (int p = 1; p <= NoCVal; ++p) {
          // When some open size completes the range, the open sizes that would overshoot it are
          // closed. At 300 in a range of 500 to 600, an open 200 completes it and an open 400
          // would make 700.
          if (!(EligToGoIn[p] > 0 && inRange(Fm() + V(p)))) continue;
          for (int p2 = 1; p2 <= NoCVal; ++p2) {
            if (!(EligToGoIn[p2] > 0 && Fm() + V(p2) > Max)) continue;
            for (int j = 1; j <= nCols; ++j)
              if (ofFaculty(j) && Per(j) == V(p2) && PossibleAS[m][j] == 1) Exclude(m, j);
            EligToGoIn[p2] = 0;
          }
          done = true;
        }
        // Pass B.
        if (!done)
          for (int p = 1; p <= NoCVal; ++p) {
            if (!(Fm() + V(p) > Max && EligToGoIn[p] > 0)) continue;
            for (int j = 1; j <= nCols; ++j)
              if (ofFaculty(j) && PossibleAS[m][j] == 2 && inRange(Fm() + V(p) - Per(j)) && OtherTakers(m, j, n) > 0) {
                UnAssignTeacher(m, j);
                Exclude(m, j);
                done = true;
              }
          }
        // Pass C.
        if (!done)
          for (int p = 1; p <= NoCVal; ++p) {
            // No open column has the completing size, so one held by another row is looked for.
            // The holder must keep his minimum: with 400 held he can lose a 200 if his minimum is
            // 200, but not if it is 400.
            if (!(inRange(Fm() + V(p)) && EligToGoIn[p] == 0)) continue;
            for (int j = 1; j <= nCols; ++j) {
              if (!(ofFaculty(j) && PossibleAS[m][j] == 3 && Per(j) == V(p))) continue;
              bool clashes = false;
              for (int c = 1; c <= nCols && !clashes; ++c) clashes = PossibleAS[m][c] == 2 && Clash(c, j);
              if (clashes) continue;
              const int holder = -PossibleAS[0][j];
              if (holder <= 0) continue;
              if (TeachValFacMax[holder][n] == 0 || TeachValFac[holder][n] - Per(j) >= TeachValFacMin[holder][n]) {
                UnAssignTeacher(holder, j);
                AssignTeacher(m, j);
                // Ends after one move, as the counts in EligToGoIn were made before it; the next
                // call starts again from the current matrix.
                return true;
              }
            }
          }
        // Pass D.
        if (!done)
          for (int p = 1; p <= NoCVal; ++p) {
            // The same sum as in pass B, but the larger column is closed to this row by its limits
            // and open to some other row. Giving up the smaller one lets UnAssignTeacher test the
            // larger again with the lower load.
            if (!(Fm() + V(p) > Max && !inRange(Fm()) && EligToGoIn[p] == 0)) continue;
            for (int j = 1; j <= nCols; ++j) {
              if (!(ofFaculty(j) && PossibleAS[m][j] == 2 && inRange(Fm() + V(p) - Per(j)))) continue;
              for (int j2 = 1; j2 <= nCols; ++j2)
                if (ofFaculty(j2) && Per(j2) == V(p) && PossibleAS[m][j2] == 4 && PossibleAS[0][j2] > 0 &&
                    OtherTakers(m, j, n) > 0) {
                  UnAssignTeacher(m, j);
                  Exclude(m, j);
                  return true;
                }
            }
          }
        // Pass E.
        if (!done) {
          bool okE = false;
          for (int p = 1; p <= NoCVal - 1; ++p) {
            done = false;
            if (Fm() + V(p) > Max && !inRange(Fm()) && EligToGoIn[p] == 0)
              for (int j = 1; j <= nCols; ++j) {
                // Trades a held column for a smaller one. At 400 in a range of 500 to 600, taking
                // a 300 instead leaves 200 to 300 to find rather than 100 to 200, which other
                // sizes may fill.
                if (!(ofFaculty(j) && PossibleAS[m][j] == 2 && V(p) < Per(j))) continue;
                for (int j2 = 1; j2 <= nCols && PossibleAS[m][j] == 2; ++j2) {
                  if (!(ofFaculty(j2) && Per(j2) == V(p) && PossibleAS[0][j2] != 0)) continue;
                  const int cell = PossibleAS[m][j2];
                  if (!(cell == 3 || cell == 4 || (cell == 5 && Clash(j2, j)))) continue;
                  if (OtherTakers(m, j, n) == 0) continue;
                  UnAssignTeacher(m, j);
                  // A holder must give the column up before this row is assigned it, or both rows
                  // would show it as theirs and carry its load.
                  if (PossibleAS[0][j2] < 0) UnAssignTeacher(-PossibleAS[0][j2], j2);
                  Exclude(m, j);
                  AssignTeacher(m, j2);
                  done = okE = true;
                }
              }
            if (done) p = 0;
          }
          again = okE;
        }
      }
    }
  return true;
}

// Makes up to four attempts from the same draft and hands on the one with the most columns
// assigned. Each round picks the column that is hardest to fill, then a teacher for it, and lets
// MinMaxFacTests follow up.
bool TAssignGroups::distribution() {
  const int C = StaffClassCount();
  const int task = Project ? int(Project->GetTaskTD()) : 0;
  for (int c = 1; c <= C + YardDutyCountNo; ++c)
    TeachStoreQuick[c] = c < int(teachStore.size()) ? TBaseName::OrderNoOf(teachStore[c]) : 0;
  bool Result = true;
  int noAssigned2 = 0;
  NoAssigned = 0;
  for (int attemptNo = 1; attemptNo <= 4; ++attemptNo) {
    std::fill(Feasible.begin(), Feasible.end(), 1);
    NoInfeas = 0;
    do {
      int noClashes = 0, noAv = TotRow + 2;
      NextCol = NextRow = 0;
      Result = true;
      for (int j = 1; j <= nCols; ++j) {
        // Columns marked in row 0 of the draft and those already given up are passed over.
        // Assigned ones have a negative count and fall through both branches below.
        if (r.draftEligible[0][j] != 0 || !Feasible[j]) continue;
        if (PossibleAS[0][j] == 0) {
          // Nobody is open for the column, so exchanges are tried, the clash kind last.
          // ClashNumbers is not kept up by the assignments, so it is worked out just before that
          // search reads it.
          if (!findTeacherToUnassignFromClass(j, 4, 3) && !findTeacherToUnassignFromClass(j, 4, 4)) {
            getClashNumbers();
            if (!findTeacherToUnassignFromClass(j, 5, 4)) {
              Feasible[j] = 0;
              ++NoInfeas;
              Result = false;
            }
          }
          // A round that only repaired a column or gave it up still needs a column number here,
          // because 0 would end the search.
          NextCol = j;
        } else if (PossibleAS[0][j] > 0) {
          // Fewest open teachers first: a column with 2 goes before one with 5. Between two
          // columns with 2, the one that clashes with more columns goes first.
          if (PossibleAS[0][j] < noAv || (PossibleAS[0][j] == noAv && ClashCount[j] > noClashes)) {
            NextCol = j;
            noAv = PossibleAS[0][j];
            noClashes = ClashCount[j];
          }
        }
      }
      const int f = NextCol > 0 ? Fac(NextCol) : 0;
      // A teacher who cannot spare this class for his minimum is looked for first; if one is
      // found, the choice by attempt below is skipped.
      if (Result && NextCol > 0 && NextRow == 0 && !r.IsYardDutyCol(NextCol)) findIfNoDegFreedom();
      if (Result && NextCol > 0 && NextRow == 0) {
        const int preferred = attemptNo >= 3 && scaleCol[NextCol] < int(TeachStoreQuick.size())
                                  ? TeachStoreQuick[scaleCol[NextCol]]
                                  : 0;
        for (int i = 1; i <= TotRow; ++i) {
          if (PossibleAS[i][NextCol] != 1) continue;
          if (NextRow == 0) {
            // From the third attempt the stored teacher comes first if he is still open for the
            // column. The store holds teacher numbers, so RevTeacher is needed to find his row.
            if (attemptNo >= 3 && preferred > 0 && preferred < int(RevTeacher.size()) && RevTeacher[preferred] > 0 &&
                RevTeacher[preferred] <= TotRow && PossibleAS[RevTeacher[preferred]][NextCol] == 1) {
              NextRow = RevTeacher[preferred];
              break;
            }
            NextRow = i;
            continue;
          }
          // The first attempt keeps the first open row. The second prefers the row further below
          // its faculty minimum: 100 of 400 is 300 short and beats 300 of 400. Failing that, the
          // row with fewer open cells wins, which is also the rule of the later attempts.
          if (attemptNo == 1) break;
          const int cur = NextRow;
          if (attemptNo == 2) {
            const int gapI = TeachValFac[i][f] - TeachValFacMin[i][f];
            const int gapCur = TeachValFac[cur][f] - TeachValFacMin[cur][f];
            if (TeachValFac[i][f] < TeachValFacMin[i][f] && gapI < gapCur)
              NextRow = i;
            else if (PossibleAS[i][0] < PossibleAS[cur][0])
              NextRow = i;
          } else if (PossibleAS[i][0] < PossibleAS[cur][0]) {
            NextRow = i;
          }
        }
      }
      if (Result && NextRow > 0 && NextCol > 0) {
        AssignTeacher(NextRow, NextCol);
        MinMaxFacTests(false);
      }
      noAssigned2 = 0;
      for (int j = 1; j <= nCols; ++j)
        if (PossibleAS[0][j] < 0) ++noAssigned2;
      if (TotCol > 1) Progress().PBarPosition(65 + 35 * (noAssigned2 / (TotCol - 1)));
      if (NoInfeas + noAssigned2 >= nCols || NextCol == 0) break;
    } while (true);
    // Done before the attempt is compared and copied, so the saved matrix has the duties already
    // spread.
    if (task == TPAutoStaffYD) EveningOutYardDuties();
    // A later attempt must assign more columns to replace the saved one; on a tie the earlier
    // stays.
    if (noAssigned2 > NoAssigned) {
      NoAssigned = noAssigned2;
      PossibleBkupAS = PossibleAS;
    }
    // The outcome of the third attempt becomes the list of preferred teachers for the fourth. It
    // has to be read before InitialisePossible clears the matrix.
    if (attemptNo == 3)
      for (int j = 1; j <= nCols; ++j)
        if (scaleCol[j] < int(TeachStoreQuick.size()))
          TeachStoreQuick[scaleCol[j]] = PossibleAS[0][j] < 0 ? scaleRow[-PossibleAS[0][j]] : 0;
    InitialisePossible();
    if (NoAssigned >= nCols) break;
  }
  // PossibleAS is back at the draft by now, so the assignments are handed on from the saved copy.
  for (int j = 1; j <= nCols; ++j)
    if (PossibleBkupAS[0][j] < 0) r.allocating(-PossibleBkupAS[0][j], r.ColVal(j), j);
  r.finito = Result;
  return Result;
}

// Finds the open row with the least slack, which is the open load in the faculty less what is
// missing to its minimum. With a minimum of 500, 200 held and 300 open, the slack is 0 and he
// needs all of it. Rows at or above their minimum start at TotCol + 1 and so are not chosen.
void TAssignGroups::findIfNoDegFreedom() {
  const int g = Fac(NextCol);
  int best = 0;
  std::int64_t bestSlack = 0;
  for (int a = 1; a <= TotRow; ++a) {
    if (PossibleAS[a][NextCol] != 1) continue;
    std::int64_t slack = TotCol + 1;
    if (g > 0 && TeachValFacMin[a][g] > TeachValFac[a][g]) {
      std::int64_t open = 0;
      for (int k = 1; k <= nCols; ++k)
        if (PossibleAS[a][k] == 1 && Fac(k) == g) open += Per(k);
      slack = open - (TeachValFacMin[a][g] - TeachValFac[a][g]);
      const int after = TeachValFac[a][g] + Per(NextCol);
      // Spare load does not count against a row that this column would bring into its range. At
      // 200 of 500 to 600 with 400 open the slack is 100, but a column of 300 makes it 0.
      if (slack > 0 && TeachValFacMin[a][g] <= after && after <= TeachValFacMax[a][g]) slack = 0;
    }
    if (!best || slack < bestSlack) {
      best = a;
      bestSlack = slack;
    }
  }
  if (NextRow == 0 && best && bestSlack <= 0) NextRow = best;
}

void TAssignGroups::getClashNumbers() {
  // A blocked cell's number is the row's first assigned column (in column order) that clashes with it.
  std::vector<int> assigned;
  for (int i = 1; i <= TotRow; ++i) {
    assigned.clear();
    for (int k = 1; k <= nCols; ++k)
      if (PossibleAS[i][k] == 2) assigned.push_back(k);
    for (int j = 1; j <= nCols; ++j) {
      ClashNumbers[i][j] = 0;
      // Cells above 5 keep number 0, since giving up one column would not free them.
      if (PossibleAS[i][j] != 5) continue;
      for (int k : assigned)
        if (Clash(k, j)) {
          ClashNumbers[i][j] = k;
          break;
        }
    }
  }
}

// Looks for an exchange that lets some row take a column nobody is open for. The two codes say why
// that row is kept from it and how the next row stands to the column given up. All tests are made
// before Moves, so a false result leaves the matrix unchanged.
bool TAssignGroups::findTeacherToUnassignFromClass(int ClssNo, int TheNumIn, int TheNumOut) {
  ++AutoStaffCounters.ExchangesTried;
  auto Fv = [&](int row, int f) { return std::int64_t(TeachValFac[row][f]); };
  auto Mx = [&](int row, int f) { return std::int64_t(TeachValFacMax[row][f]); };
  for (int i = 1; i <= TotRow; ++i) {
    const int cell = PossibleAS[i][ClssNo];
    if (TheNumIn == 4 && TheNumOut == 3 && cell == 4) {
      for (int k = 1; k <= nCols; ++k) {
        // Row i must be able to swap k for the wanted column. With a total limit of 500 and 300
        // held, another 300 does not fit, but 300 - 300 + 300 does.
        if (PossibleAS[i][k] != 2 || !MaxFacultyLimitsOK(i, ClssNo, 0, k, 0) ||
            Fv(i, 0) - Per(k) + Per(ClssNo) > Mx(i, 0))
          continue;
        for (int m = 1; m <= TotRow; ++m) {
          if (PossibleAS[m][k] != 3 || !MaxFacultyLimitsOK(m, k, 0, 0, 0)) continue;
          if (Fv(m, 0) + Per(k) <= Mx(m, 0)) {
            return Moves({{kOut, i, k}, {kIn, m, k}, {kIn, i, ClssNo}});
          }
          // Row m has no room for k, so he first passes a column j to a third row m2. The chain
          // then runs j to m2, k to m and the wanted column to i.
          for (int j = 1; j <= nCols; ++j) {
            if (j == k || j == ClssNo || PossibleAS[m][j] != 2) continue;
            for (int m2 = 1; m2 <= TotRow; ++m2) {
              if (m2 == m || PossibleAS[m2][j] != 3) continue;
              const int fj = Fac(j);
              if (!MaxFacultyLimitsOK(m2, j, 0, 0, 0) || !MaxFacultyLimitsOK(m, k, 0, j, 0)) continue;
              if (fj > 0 && Fv(m2, fj) + Per(j) > Mx(m2, fj)) continue;
              if (Fv(m2, 0) + Per(j) > Mx(m2, 0) || Fv(m, 0) - Per(j) + Per(k) > Mx(m, 0)) continue;
              return Moves({{kOut, m, j}, {kIn, m2, j}, {kOut, i, k}, {kIn, m, k}, {kIn, i, ClssNo}});
            }
          }
        }
      }
    } else if (TheNumIn == 4 && TheNumOut == 4 && cell == 4) {
      for (int k = 1; k <= nCols; ++k) {
        if (PossibleAS[i][k] != 2) continue;
        for (int m = 1; m <= TotRow; ++m) {
          if (m == i || PossibleAS[m][k] != 4) continue;
          for (int j = 1; j <= nCols; ++j) {
            if (PossibleAS[m][j] != 2 || PossibleAS[i][j] != 4) continue;
            if (!MaxFacultyLimitsOK(i, j, ClssNo, k, 0) || !MaxFacultyLimitsOK(m, k, 0, j, 0) ||
                Fv(m, 0) - Per(j) + Per(k) > Mx(m, 0))
              continue;
            // Rows i and m swap k and j, and i also takes the wanted column. At 300 under a limit
            // of 350, giving 300 for 150 and adding 200 makes 350. If j were 200 the sum would be
            // 400, so a third row has to take j.
            if (Fv(i, 0) - Per(k) + Per(j) + Per(ClssNo) <= Mx(i, 0)) {
              return Moves({{kOut, m, j}, {kOut, i, k}, {kIn, i, j}, {kIn, m, k}, {kIn, i, ClssNo}});
            }
            if (Fv(i, 0) - Per(k) + Per(ClssNo) <= Mx(i, 0))
              for (int m2 = 1; m2 <= TotRow; ++m2)
                if (PossibleAS[m2][j] == 3) {
                  return Moves({{kOut, m, j}, {kOut, i, k}, {kIn, m2, j}, {kIn, m, k}, {kIn, i, ClssNo}});
                }
          }
        }
      }
    } else if (TheNumIn == 5 && TheNumOut == 4 && cell == 5) {
      // Column k alone blocks row i, and column c alone blocks row m from k. Row i must not be
      // blocked from c by a clash, so that the two can trade and i can take the wanted column too.
      const int k = ClashNumbers[i][ClssNo];
      if (k <= 0) continue;
      for (int m = 1; m <= TotRow; ++m) {
        const int c = ClashNumbers[m][k];
        if (c <= 0 || PossibleAS[m][c] != 2 || !(PossibleAS[i][c] == 3 || PossibleAS[i][c] == 4)) continue;
        if (MaxFacultyLimitsOK(i, c, ClssNo, k, 0) && MaxFacultyLimitsOK(m, k, 0, c, 0) &&
            Fv(m, 0) - Per(c) + Per(k) <= Mx(m, 0) && Fv(i, 0) - Per(k) + Per(c) + Per(ClssNo) <= Mx(i, 0)) {
          return Moves({{kOut, i, k}, {kIn, m, k}, {kOut, m, c}, {kIn, i, c}, {kIn, i, ClssNo}});
        }
      }
    }
  }
  return false;
}

// Moves duties from the rows with the most to teachers with none, one at a time. Counts of 3, 0
// and 1 become 2, 1 and 1, and then it ends because nobody is left without one.
void TAssignGroups::EveningOutYardDuties() {
  std::vector<int> TeacherYDNos(std::size_t(TotRow + 2), 0);
  for (int rr = 1; rr <= TotRow; ++rr)
    for (int j = 1; j <= nCols; ++j)
      if (PossibleAS[rr][j] == 2) ++TeacherYDNos[rr];
  auto YDHighest = [&] {
    int h = 0;
    for (int rr = 1; rr <= TotRow; ++rr) h = std::max(h, TeacherYDNos[rr]);
    return h;
  };
  for (;;) {
    const int h = YDHighest();
    if (h <= 1) return;
    bool changed = false;
    for (const TTeacherTD* teacher : TeacherTDList->Records()) {
      // One move a round, because the highest count may have changed and is worked out again.
      if (changed) break;
      const int t = teacher->GetOrderNo();
      const int p = t >= 1 && t < int(RevTeacher.size()) ? RevTeacher[t] : 0;
      if (p <= 0 || p > TotRow || TeacherYDNos[p] != 0) continue;
      for (int tr = 1; tr <= TotRow && !changed; ++tr) {
        if (TeacherYDNos[tr] != h) continue;
        for (int c = 1; c <= nCols; ++c) {
          if (PossibleAS[tr][c] != 2 || PossibleAS[p][c] != 3 || Per(c) > teacher->GetLoadMaxYD()) continue;
          // The duty is added to the loads in the teacher's own record and must stay within his
          // proposed load, a test apart from the limits in the matrix.
          if (std::int64_t(teacher->GetMeetingLoadFinal()) + teacher->GetUnscheduledDutyLoad() +
                  teacher->GetClassLoadFinal() + Per(c) >
              teacher->GetLoadProposed())
            continue;
          UnAssignTeacher(tr, c);
          AssignTeacher(p, c);
          TeacherYDNos[p] = 1;
          --TeacherYDNos[tr];
          changed = true;
          break;
        }
        // Marks a teacher who could not take a duty from this row, so that later rounds pass over
        // him unless another row at the highest count still serves him in this one.
        if (!changed) TeacherYDNos[p] = -1;
      }
    }
    if (!changed) return;
  }
}

// The matrix lives only for this call; the outcome reaches the run through allocating and finito.
bool TAutoStaffRun::assignGroups() {
  TAssignGroups stage(*this);
  return stage.Run();
}

// The run's working values: value classes, allowances, eligible cells and their lists, and the
// degrees of freedom recomputed at the start of every pass.
#include <algorithm>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_run.h"


// Builds the tables a staffing run works on: rows 1 to TotRow are teachers, columns 1 to TotCol -
// 1 are classes and yard duties. The order of steps matters. The value classes come first because
// later tables are sized by NoCVal, the allowances come before the eligibility test that reads
// alocYRow, and the eligible lists come before reVamp, which counts from them.
void TAutoStaffRun::prepareValues() {
  const int Y = YardDutyCountNo;
  // No load is above maxNo, so it can size the tables indexed by load and also serve as the
  // starting value when a minimum is sought.
  int maxNo = periodCount * 10;
  for (int j = 1; j <= TotCol - 1; ++j) maxNo = std::max(maxNo, cPerStaff[j]);
  minRow = Array1DIntegerSetLength({}, TotRow);
  for (int i = 1; i <= TotRow; ++i) minRow[i] = maxNo;

  // Columns of equal load share a value class. Loads of 40, 60 and 60 give NoCVal = 2,
  // cValToPeriods 40 and 60, and cPeriodsToVal[60] = 2. The classes rise with the load, and the
  // searches in InitialMin and minCalc rely on that order. A load of 0 gets no class.
  Array1DInteger perLoad = Array1DIntegerSetLength({}, maxNo);
  for (int j = 1; j <= TotCol - 1; ++j)
    if (cPerStaff[j] >= 0) ++perLoad[cPerStaff[j]];
  cPeriodsToVal = Array1DIntegerSetLength({}, maxNo);
  cValToPeriods = Array1DIntegerSetLength({}, maxNo);
  NoCVal = 0;
  for (int p = 1; p <= maxNo; ++p)
    if (perLoad[p] > 0) {
      cValToPeriods[++NoCVal] = p;
      cPeriodsToVal[p] = NoCVal;
    }
  cValToPeriods.resize(std::size_t(NoCVal + 2));

  // The faculties, their members, minima and load records, read once.
  facultyMembers.assign(std::size_t(F + 2), {});
  facultyMemberMin.assign(std::size_t(F + 2), {});
  facultyRecordMin.assign(std::size_t(F + 2), {});
  memberOf.assign(std::size_t(T + 2), {});
  loadMaxYD = Array1DIntegerSetLength({}, T);
  for (int t = 1; t <= T; ++t)
    if (const TTeacherTD* teacher = TeacherTDList->ItemFromNumber(t)) loadMaxYD[t] = teacher->GetLoadMaxYD();
  for (int f = 1; f <= F; ++f) {
    TFacultyTD* faculty = FacultyList()->ItemFromNumber(f);
    if (!faculty) continue;
    for (const TTeacherTD* teacher : faculty->_ListTeachers) {
      const int t = teacher->GetOrderNo();
      if (t < 1 || t > T) continue;
      const TTeacherLoad* record = faculty->FindTeacherLoad(teacher);
      facultyMembers[f].push_back(t);
      facultyMemberMin[f].push_back({t, record ? record->GetLoadLimitMin() : 0});
      memberOf[t].push_back(f);
    }
    // The two minimum lists differ: the member list has an entry for each numbered member, 0
    // without a record, while this one keeps positive minima only and also takes a recorded
    // teacher who is not among the members.
    for (const TTeacherLoad* record : faculty->_ListTeacherLoads)
      if (record->GetLoadLimitMin() > 0 && record->fTeacher)
        facultyRecordMin[f].push_back({record->fTeacher->GetOrderNo(), record->GetLoadLimitMin()});
  }

  // Row 0 holds the row proposed for a column, 0 while the column is open. In the rows below, 1
  // means the teacher may take it.
  draftEligible = Array2DIntegerSetLength({}, TotRow + 1, TotCol);
  // These lists keep their length in element 0 and their entries from 1, so an empty list is {0}
  // and never an empty vector.
  CountColClash.assign(std::size_t(TotCol + 2), std::vector<int>{0});
  CountPerClash.assign(std::size_t(TotRow + 2), std::vector<std::vector<int>>(std::size_t(NoCVal + 2), {0}));
  minVal = Array2DIntegerSetLength({}, TotRow, NoCVal);
  alocYRow.assign(std::size_t(TotRow + 2), 0);
  for (int i = 1; i <= TotRow; ++i) alocYRow[i] = rPerStaff[i];

  Array2DInteger facAlready = Array2DIntegerSetLength({}, T, F + 1);
  if (TClassListTD* classes = ClassList())
    for (const TClassTD* c : *classes) {
      const TClassGroupTD* cg = c->GetClassGroup();
      const int t = TBaseName::OrderNoOf(c->GetTeacher()), f = TBaseName::OrderNoOf(c->GetFaculty());
      if (cg && t >= 1 && t <= T && f >= 1 && f <= F) facAlready[t][f] += cg->GetPeriods() * cg->GetLoad();
    }
  FacAutoLimit = Array2DIntegerSetLength({}, TotRow, F + 1);
  for (int t = 1; t <= T; ++t) {
    // RevTeacher turns a teacher number into a row of this run. A teacher without a row is
    // skipped, and his allowances stay unset.
    const int i = t < int(RevTeacher.size()) ? RevTeacher[t] : 0;
    if (i <= 0) continue;
    for (int f : memberOf[t]) {
      const TFacultyTD* faculty = FacultyList()->ItemFromNumber(f);
      const TTeacherLoad* record = faculty->FindTeacherLoad(TeacherTDList->ItemFromNumber(t));
      // A teacher's own maximum goes before the general limit of the faculty, and 0 means that
      // none is set. An own maximum of 300 with 120 already taught leaves 180. TotCol * 1000
      // stands for no limit.
      if (record && record->GetLoadLimitMax() != 0)
        FacAutoLimit[i][f] = record->GetLoadLimitMax() - facAlready[t][f];
      else if (faculty->GetLoadLimit() != 0)
        FacAutoLimit[i][f] = faculty->GetLoadLimit();
      else
        FacAutoLimit[i][f] = TotCol * 1000;
    }
    // Yard duties are handled as one more faculty, F + 1, so the loops up to F + 1 cover them
    // without a special case.
    FacAutoLimit[i][F + 1] = loadMaxYD[t];
  }

  // Scale numbers above C are yard duties. A class without a valid faculty keeps 0 and stays out
  // of the faculty sums.
  colFac = Array1DIntegerSetLength({}, TotCol);
  for (int j = 1; j <= TotCol - 1; ++j)
    if (scaleCol[j] > C)
      colFac[j] = F + 1;
    else if (const int f = scaleCol[j] < int(FacultyClass.size()) ? FacultyClass[scaleCol[j]] : 0; f > 0 && f <= F)
      colFac[j] = f;
  // Element 0 of a faculty's row is the total load of its columns.
  facCol = Array2DIntegerSetLength({}, F + 1, TotCol);
  for (int j = 1; j <= TotCol - 1; ++j)
    if (const int f = colFac[j]) {
      facCol[f][j] += cPerStaff[j];
      facCol[f][0] += cPerStaff[j];
    }

  // A teacher can't use more than his faculties and the yard duties can give him. With 200 left, a
  // faculty limit of 120 against a demand of 300, and a duty limit of 20 against 50, m is 140 and
  // alocYRow falls to 140.
  for (int t = 1; t <= T; ++t) {
    const int i = t < int(RevTeacher.size()) ? RevTeacher[t] : 0;
    if (i <= 0) continue;
    std::int64_t m = 0;
    for (int f : memberOf[t]) m += std::min<std::int64_t>(FacAutoLimit[i][f], facCol[f][0]);
    m += std::min<std::int64_t>(FacAutoLimit[i][F + 1], facCol[F + 1][0]);
    if (alocYRow[i] > m) alocYRow[i] = m;
  }

  for (int j = 1; j <= TotCol - 1; ++j)
    for (int i = 1; i <= TotRow; ++i) {
      const int load = Load1(i, j);
      // The load must fit whole into what the teacher has left. Row 0 of draftEligible is still
      // empty at this point, so hasNotClashed turns nobody away on this first fill.
      if (load > 0 && hasNotClashed(i, j) && load <= alocYRow[i] && withinFacultyColLim(i, j)) {
        ListAppend(CountColClash[j], i);
        const int v = ColVal(j);
        ListAppend(CountPerClash[i][v], j);
        // Row 0 counts the eligible pairs of teacher and column in a value class; its list has no
        // entries, only this count.
        ++CountPerClash[0][v][0];
        if (cPerStaff[j] > 0 && cPerStaff[j] < minRow[i]) minRow[i] = cPerStaff[j];
        draftEligible[i][j] = 1;
      }
    }

  alocYCol = Array1DIntegerSetLength({}, NoCVal);
  Eligible = Array2DIntegerSetLength({}, TotRow, NoCVal);
  // The clash matrix is kept symmetric, so a pair can be looked up in either order. A clashing
  // entry that has no column in this run maps to 0 and marks only the spare row and column 0.
  aClash.assign(std::size_t(TotCol + 2), std::vector<char>(std::size_t(TotCol + 2), 0));
  for (int j = 1; j <= TotCol - 1; ++j)
    for (int i = 1; i <= TotRow; ++i) {
      if (Load1(i, j) <= 0) continue;
      const int n = ClashLen(i, j);
      for (int level = 2; level <= n; ++level) {
        const int e = ClashEntry(level, i, j);
        const int y = e > 0 && e < int(RevCourse.size()) ? RevCourse[e] : 0;
        aClash[j][y] = aClash[y][j] = 1;
      }
    }
  if (Project && Project->GetTaskTD() == TPAutoStaff) AllocationClashes();

  for (int j = 1; j <= TotCol - 1; ++j)
    if (cPerStaff[j] > 0) ++alocYCol[ColVal(j)];
  reVamp();
  Progress().PBarPosition(50);
  Total = 0;
  for (int v = 1; v <= NoCVal; ++v) Total += std::int64_t(cValToPeriods[v]) * alocYCol[v];
  // Load beyond the sum of a teacher's eligible columns can't be used. With 200 left and eligible
  // columns of 60 and 80, alocYRow drops to 140. Otherwise reCalcDegFree would count the other 60
  // as slack.
  for (int i = 1; i <= TotRow; ++i) {
    std::int64_t sum = 0;
    for (int j = 1; j <= TotCol - 1; ++j)
      if (draftEligible[i][j] == 1) sum += cPerStaff[j];
    if (alocYRow[i] > sum) alocYRow[i] = sum;
  }
  StaffSlack.assign(std::size_t(TotRow + 2), 0);
  (void)Y;
}

// Levels from 2 up list what clashes with this column for this teacher. The answer is false as
// soon as one of them is already proposed to the same row; entries outside the run are passed
// over.
bool TAutoStaffRun::hasNotClashed(int zeRow, int zecol) const {
  const int n = ClashLen(zeRow, zecol);
  if (n <= 1) return true;
  for (int level = 2; level <= n; ++level) {
    const int e = ClashEntry(level, zeRow, zecol);
    const int y = e > 0 && e < int(RevCourse.size()) ? RevCourse[e] : 0;
    if (y > 0 && draftEligible[0][y] == zeRow) return false;
  }
  return true;
}

// Adds the clashes that come from the timetable itself: two class columns clash when a class
// behind one and a class behind the other have groups allocated to the same period. Marks already
// in aClash are kept, so this only adds to them.
void TAutoStaffRun::AllocationClashes() {
  // The group of every class by class number, and the classes joined to each class.
  std::vector<int> groupOf(std::size_t(C + 2), 0);
  if (TClassListTD* classes = ClassList())
    for (const TClassTD* c : *classes)
      if (c->GetClassNo() >= 1 && c->GetClassNo() <= C && c->GetClassGroup())
        groupOf[c->GetClassNo()] = TBaseName::OrderNoOf(c->GetClassGroup()->GetGroup());
  auto joined = [](int x) {
    std::vector<int> list;
    // Element 0 of classJoin is the number of joined classes. A class with no joins is returned as
    // a list of itself, so the caller can always loop over the result.
    if (x < int(classJoin.size()) && !classJoin[x].empty() && classJoin[x][0] > 0)
      for (int k = 1; k <= classJoin[x][0]; ++k) list.push_back(classJoin[x][k]);
    else
      list.push_back(x);
    return list;
  };
  auto allocated = [&](int g, int p) {
    // A class without a group has group number 0 and therefore counts as never allocated, which
    // means it can't cause a clash here.
    if (g <= 0 || g >= int(TheCells.PossibleMA.size()) || p >= int(TheCells.PossibleMA[g].size())) return false;
    return TheCells.PossibleMA[g][p] == 2 || TheCells.PossibleMA[g][p] == 3;
  };
  for (int i = 1; i <= TotCol - 2; ++i) {
    if (scaleCol[i] > C) continue;
    const std::vector<int> ji = joined(scaleCol[i]);
    for (int j = i + 1; j <= TotCol - 1; ++j) {
      // Yard duties have no group to compare, and a pair already marked needs no search through
      // the periods.
      if (scaleCol[j] > C || aClash[i][j]) continue;
      bool clash = false;
      for (int a : joined(scaleCol[j])) {
        for (int b : ji)
          for (int p = 1; p <= periodCount && !clash; ++p)
            clash = allocated(groupOf[a], p) && allocated(groupOf[b], p);
        if (clash) break;
      }
      if (clash) aClash[i][j] = aClash[j][i] = 1;
    }
  }
}

// Recomputes Eligible[i][v], the number of columns of value class v that teacher i could still
// take, as the smallest of several bounds: columns listed, load left, columns free of mutual
// clashes, and faculty room. Row 0 gets the sums over the teachers.
void TAutoStaffRun::reVamp() {
  // The clash memo is emptied on entry and marked valid only until the end of this call, so
  // results from an earlier state of the run are not carried over.
  clashMemo.clear();
  memoValid = true;
  // How many class-v columns each row's faculty allowances leave room for.
  std::vector<std::vector<std::int64_t>> facSum(std::size_t(F + 2), std::vector<std::int64_t>(std::size_t(NoCVal + 2)));
  std::fill(Eligible[0].begin(), Eligible[0].end(), 0);
  for (int i = 1; i <= TotRow; ++i) {
    for (auto& row : facSum) std::fill(row.begin(), row.end(), 0);
    for (int j = 1; j <= TotCol - 1; ++j)
      if (draftEligible[i][j] == 1)
        if (const int f = colFac[j]) facSum[f][ColVal(j)] += facCol[f][j];
    std::vector<std::int64_t> roomFor(std::size_t(NoCVal + 2), 0);
    for (int f = 1; f <= F + 1; ++f) {
      // Whole columns count, so the division rounds down: two eligible columns of 60 with 100 left
      // in the faculty give min(120, 100) / 60 = 1. An overdrawn allowance counts as 0.
      const std::int64_t left = std::max<std::int64_t>(0, FacAutoLimit[i][f] - teachFacAutoAlloc[scaleRow[i]][f]);
      for (int v = 1; v <= NoCVal; ++v)
        if (cValToPeriods[v] > 0) roomFor[v] += std::min(facSum[f][v], left) / cValToPeriods[v];
    }
    for (int v = 1; v <= NoCVal; ++v) {
      std::int64_t e = CountPerClash[i][v][0];
      // With five columns of 60 listed and 200 left, k is 3 and e falls to 3. A negative remainder
      // gives 0.
      const std::int64_t k = cValToPeriods[v] > 0 ? alocYRow[i] / cValToPeriods[v] : 0;
      if (e > k) e = k < 0 ? 0 : k;
      // A single column can't clash with another, so the costly pairwise count is needed only from
      // two up.
      if (e > 1) e = std::min<std::int64_t>(e, corseAvail(i, v));
      e = std::min(e, roomFor[v]);
      Eligible[i][v] = int(e);
      Eligible[0][v] += int(e);
    }
  }
  memoValid = false;
}

// Counts how many columns of one value class a teacher could take together without clashes. The
// pick is greedy: the column with the most compatible partners goes first, and those that clash
// with it drop out.
int TAutoStaffRun::corseAvail(int deStaff, int deVal) {
  const std::vector<int>& list = CountPerClash[deStaff][deVal];
  const int k = list[0];
  std::vector<int> value(std::size_t(k + 1), 0);
  std::vector<std::vector<char>> studClash(std::size_t(k + 1), std::vector<char>(std::size_t(k + 1), 0));
  for (int a = 1; a <= k; ++a)
    for (int b = a + 1; b <= k; ++b) {
      const bool clash = theyClash(list[a], list[b]);
      studClash[a][b] = studClash[b][a] = clash;
      if (!clash) {
        ++value[a];
        ++value[b];
      }
    }
  int picked = 0;
  for (;;) {
    int num = 0;
    // Negative values mark columns already picked or dropped. Of three columns where only 1 and 2
    // clash, the values are 1, 1 and 2: column 3 is picked, then 1, which drops 2, and the result
    // is 2.
    for (int p = 1; p <= k; ++p)
      if (value[p] >= 0 && (!num || value[p] > value[num])) num = p;
    if (!num) break;
    value[num] = -2;
    ++picked;
    for (int m = 1; m <= k; ++m)
      if (m != num && value[m] >= 0) {
        if (studClash[m][num])
          value[m] = -3;
        else
          --value[m];
      }
  }
  return picked;
}

// Degrees of freedom.

void TAutoStaffRun::reCalcDegFree() {
  // Eligible must be fresh before anything else here, since the slack, the minima and the faculty
  // figures are all derived from it or checked against it.
  reVamp();
  Progress().PBarPosition(65);
  int maxNo = periodCount * 10 + 1;
  for (int j = 1; j <= TotCol - 1; ++j) maxNo = std::max(maxNo, cPerStaff[j]);
  // A teacher with no open eligible column keeps this high value, which the comparisons with
  // alocYRow below read as having nothing to take.
  for (int i = 1; i <= TotRow; ++i) minRow[i] = maxNo;
  std::fill(alocYCol.begin(), alocYCol.end(), 0);
  for (int j = 1; j <= TotCol - 1; ++j) {
    if (draftEligible[0][j] != 0) continue;
    if (cPerStaff[j] > 0) {
      ++alocYCol[ColVal(j)];
      for (int i = 1; i <= TotRow; ++i)
        if (draftEligible[i][j] == 1 && cPerStaff[j] < minRow[i]) minRow[i] = cPerStaff[j];
    }
  }
  Total = 0;
  for (int v = 1; v <= NoCVal; ++v) Total += std::int64_t(cValToPeriods[v]) * alocYCol[v];
  // deSlack is the load the teachers have left minus the load still to be placed. With 500 left
  // and 440 open it is 60; below 0 the open columns can't be covered.
  deSlack = -Total;
  theSlackVal = 0;
  for (int i = 1; i <= TotRow; ++i) {
    deSlack += alocYRow[i];
    if (alocYRow[i] < minRow[i]) theSlackVal += alocYRow[i];
  }
  StaffSlack[0] = 0;
  for (int i = 1; i <= TotRow; ++i) {
    // StaffSlack is the part of a teacher's load that is bound to stay unused: everything if even
    // his lightest column doesn't fit, else the smallest remainder InitialMin finds. Element 0
    // must be complete before minCalc runs, as minCalc reads it.
    StaffSlack[i] = alocYRow[i] < minRow[i] ? alocYRow[i] : InitialMin(i, alocYRow[i]);
    StaffSlack[0] += StaffSlack[i];
  }
  for (auto& row : minVal) std::fill(row.begin(), row.end(), 0);
  // The value classes go upwards because minCalc subtracts the minima already found for the
  // lighter classes.
  for (int i = 1; i <= TotRow; ++i)
    if (alocYRow[i] >= minRow[i])
      for (int j = 1; j <= NoCVal; ++j) minVal[i][j] = std::max(minVal[i][j], minCalc(i, j));

  // The slack that remains once the unavoidable leftovers are taken off; a teacher may waste this
  // much on top.
  const std::int64_t p = std::max<std::int64_t>(0, deSlack - StaffSlack[0]);
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 1; i <= TotRow; ++i) {
      std::int64_t all = 0;
      for (int k = 1; k <= NoCVal; ++k) all += std::int64_t(cValToPeriods[k]) * Eligible[i][k];
      for (int j = 1; j <= NoCVal; ++j) {
        const std::int64_t V = cValToPeriods[j];
        const std::int64_t m = all - V * Eligible[i][j];
        const std::int64_t n = V * minVal[i][j];
        // If all his other eligible columns plus the spare slack still leave load over, he must
        // take more of this class. With 200 left, load 60, three eligible, m = 60 and p = 20,
        // three would need 260, but two need exactly 200, so the minimum becomes 2. Minima only
        // rise and stop at Eligible, so the loop ends.
        if (!(alocYRow[i] > n + m + p && minVal[i][j] < Eligible[i][j])) continue;
        if (V * Eligible[i][j] + m + p <= alocYRow[i]) {
          minVal[i][j] = Eligible[i][j];
          changed = true;
        } else if (Eligible[i][j] > minVal[i][j] + 1) {
          int q = Eligible[i][j] - 1;
          while (q > minVal[i][j] + 1 && V * q + m + p > alocYRow[i]) --q;
          if (V * q + m + p <= alocYRow[i]) {
            minVal[i][j] = q;
            changed = true;
          }
        }
      }
    }
  }
  minVal[0][0] = 0;
  // Row 0 is rebuilt after the minima have settled, with the grand total in minVal[0][0].
  for (int j = 1; j <= NoCVal; ++j) {
    minVal[0][j] = 0;
    Eligible[0][j] = 0;
    for (int i = 1; i <= TotRow; ++i) {
      minVal[0][j] += minVal[i][j];
      Eligible[0][j] += Eligible[i][j];
    }
    minVal[0][0] += minVal[0][j];
  }

  for (auto& row : facCol) std::fill(row.begin(), row.end(), 0);
  for (int j = 1; j <= TotCol - 1; ++j)
    if (const int f = colFac[j]) {
      facCol[f][j] += cPerStaff[j];
      facCol[f][0] += cPerStaff[j];
    }
  facReq.assign(std::size_t(F + 2), 0);
  facElig.assign(std::size_t(TotRow + 2), std::vector<std::int64_t>(std::size_t(F + 2), 0));
  facVal = Array2DIntegerSetLength({}, F + 1, NoCVal);
  for (int j = 1; j <= TotCol - 1; ++j) {
    const int f = colFac[j];
    if (f == F + 1 || (f > 0 && cPerStaff[j] > 0)) {
      ++facVal[f][ColVal(j)];
      ++facVal[f][0];
    }
  }
  for (int j = 1; j <= TotCol - 1; ++j) {
    const int f = colFac[j];
    // Only open columns count, both as demand in facReq and as supply in facElig. Row 0 of facElig
    // sums over the teachers and column 0 over a teacher's faculties.
    if (draftEligible[0][j] != 0 || f == 0) continue;
    facReq[f] += facCol[f][j];
    for (int k = 1; k <= TotRow; ++k)
      if (draftEligible[k][j] == 1) {
        facElig[k][f] += facCol[f][j];
        facElig[0][f] += facCol[f][j];
        facElig[k][0] += facCol[f][j];
      }
  }
  std::vector<std::int64_t> teachCount(std::size_t(TotRow + 2), 0);
  for (int i = 1; i <= TotRow; ++i) teachCount[i] = alocYRow[i] - StaffSlack[i];
  // A cut has to leave the cell and both totals together, or the comparisons with facReq and
  // teachCount below would go wrong.
  auto lower = [&](int i, int f, std::int64_t m) {
    facElig[i][f] -= m;
    facElig[0][f] -= m;
    facElig[i][0] -= m;
  };
  // Supply is cut first to the faculty allowance still open, then to the load the teacher can use.
  // An eligible 300 with an allowance of 180 and a usable 150 is lowered by 120 and then by 30.
  for (int i = 1; i <= TotRow; ++i)
    for (int f = 1; f <= F + 1; ++f)
      if (const std::int64_t m = facElig[i][f] - (FacAutoLimit[i][f] - teachFacAutoAlloc[scaleRow[i]][f]); m > 0)
        lower(i, f, m);
  for (int i = 1; i <= TotRow; ++i)
    for (int f = 1; f <= F + 1; ++f)
      if (const std::int64_t m = facElig[i][f] - teachCount[i]; m > 0) lower(i, f, m);

  std::vector<std::int64_t> facMin(std::size_t(F + 2)), facCount(std::size_t(F + 2));
  for (int i = 1; i <= TotRow; ++i)
    for (int j = 1; j <= NoCVal; ++j) {
      if (minVal[i][j] <= 0) continue;
      std::fill(facMin.begin(), facMin.end(), 0);
      std::fill(facCount.begin(), facCount.end(), 0);
      for (int n = 1; n <= NoCVal; ++n)
        if (n != j && minVal[i][n] > 0)
          for (int q = 1; q <= CountPerClash[i][n][0]; ++q) {
            const int c = CountPerClash[i][n][q];
            for (int k = 1; k <= F + 1; ++k) facMin[k] += facCol[k][c];
          }
      for (int k = 1; k <= F + 1; ++k)
        if (facVal[k][j] > 0)
          for (int q = 1; q <= CountPerClash[i][j][0]; ++q)
            if (facCol[k][CountPerClash[i][j][q]] > 0) ++facCount[k];
      for (int k = 1; k <= F + 1; ++k) {
        if (facMin[k] <= 0 || facCount[k] >= minVal[i][j]) continue;
        // If the teacher must take three columns of load 60 and only one he can take belongs to
        // faculty k, at least two go elsewhere, so k loses 120 of his supply. The two limits after
        // it keep his other required load in k and don't push the faculty's supply below its
        // demand.
        std::int64_t pr = (minVal[i][j] - facCount[k]) * std::int64_t(cValToPeriods[j]);
        pr = std::min(pr, facElig[i][k] - facMin[k]);
        pr = std::min(pr, facElig[0][k] - facReq[k]);
        if (pr > 0) lower(i, k, pr);
      }
    }

  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 1; i <= TotRow; ++i) {
      // A teacher may still be counted for more than he can use. The excess is taken off only
      // where the choice is forced, and the loop starts over because a cut can force the next one.
      if (facElig[i][0] <= teachCount[i]) continue;
      int K = 0, M = 0, N = 0;
      for (int j = 1; j <= F + 1; ++j) {
        if (!(facElig[i][j] > 0 && facElig[0][j] > facReq[j])) continue;
        ++K;
        M = j;
        N = 0;
        for (int q = 1; q <= TotRow; ++q)
          if (facElig[q][0] > teachCount[q] && facElig[q][j] > 0) ++N;
        if (N == 1) break;
      }
      // K is 1 when just one faculty with surplus can give way; N is 1 when he is the only
      // overcounted teacher in faculty M. The cut is the smaller of surplus and excess, so a
      // surplus of 30 and an excess of 40 give 30.
      if (K == 1 || N == 1) {
        const std::int64_t d = std::min(facElig[0][M] - facReq[M], facElig[i][0] - teachCount[i]);
        lower(i, M, d);
        changed = true;
      }
    }
  }
}

// Finds the smallest remainder of PeriodsRem the search can reach with the eligible columns. It
// fills from the heaviest class down, then gives single heavy columns back and refills with
// lighter ones. temp holds load, not a number of columns.
std::int64_t TAutoStaffRun::InitialMin(int zeeStaff, std::int64_t PeriodsRem) const {
  std::vector<std::int64_t> temp(std::size_t(NoCVal + 2), 0);
  std::int64_t R = PeriodsRem;
  auto fill = [&](int c) {
    for (int k = c - 1; k >= 1 && R > 0; --k) {
      const std::int64_t V = cValToPeriods[k];
      const std::int64_t m = Eligible[zeeStaff][k] - temp[k] / V;
      const std::int64_t q = std::min(m, R / V);
      if (q > 0) {
        R -= q * V;
        temp[k] += q * V;
      }
    }
  };
  fill(NoCVal + 1);
  std::int64_t best = R;
  // With 90 left, one column of 50 and three of 30, the first fill takes 50 and 30 and leaves 10.
  // Giving the 50 back lets three of 30 fit, so the best remainder is 0.
  while (R > 0) {
    R += temp[1];
    temp[1] = 0;
    int k = NoCVal;
    for (int c = 1; c <= NoCVal; ++c)
      if (std::int64_t(Eligible[zeeStaff][c]) * cValToPeriods[c] > temp[c]) {
        k = c;
        break;
      }
    int i = 0;
    if (k < NoCVal) {
      for (int c = k + 1; c <= NoCVal && !i; ++c)
        if (temp[c] > 0) i = c;
    } else if (NoCVal > 0 && temp[NoCVal] > 0 &&
               std::int64_t(Eligible[zeeStaff][NoCVal]) * cValToPeriods[NoCVal] == temp[NoCVal]) {
      i = NoCVal;
    }
    if (!i) break;
    R += cValToPeriods[i];
    temp[i] -= cValToPeriods[i];
    fill(i);
    best = std::min(best, R);
  }
  return std::max<std::int64_t>(best, 0);
}

// Finds how many columns of class zeeVal a teacher must take at least: r rises until the rest of
// his load can be filled from the other classes to within the slack. With 180 left, no slack, four
// eligible at 60 and one other at 40, r = 0, 1, 2 leave 140, 80 and 20, so the answer is 3.
int TAutoStaffRun::minCalc(int zeeStaff, int zeeVal) const {
  const std::int64_t slack = std::max(StaffSlack[zeeStaff], deSlack - StaffSlack[0] + StaffSlack[zeeStaff]);
  std::int64_t prev = 0;
  for (int j = 1; j < zeeVal; ++j) prev += std::int64_t(minVal[zeeStaff][j]) * cValToPeriods[j];
  const int elig = Eligible[zeeStaff][zeeVal];
  std::vector<std::int64_t> temp(std::size_t(NoCVal + 2), 0);
  std::int64_t count = 0;
  auto usable = [&](int k) {
    return Eligible[zeeStaff][k] - std::max<std::int64_t>(minVal[zeeStaff][k], temp[k] / cValToPeriods[k]);
  };
  auto fill = [&](int c) {
    for (int k = c - 1; k >= 1 && count > slack; --k) {
      if (k == zeeVal) continue;
      const std::int64_t V = cValToPeriods[k];
      const std::int64_t q = std::min(usable(k), count / V);
      if (q > 0) {
        count -= q * V;
        temp[k] += q * V;
      }
    }
  };
  int r = -1;
  bool first = true;
  // r gets no higher than elig - 1; the loop over the minima in reCalcDegFree can raise it to the
  // full number. With nothing eligible the body never runs and the result is 0.
  while (r + 1 < elig && (first || (elig - minVal[zeeStaff][zeeVal] > r && count > slack))) {
    first = false;
    ++r;
    count = alocYRow[zeeStaff] - prev - std::int64_t(cValToPeriods[zeeVal]) * r;
    std::fill(temp.begin(), temp.end(), 0);
    fill(NoCVal + 1);
    // The lightest class other than zeeVal is handed back whole in each round, so the refill can
    // start from there.
    const int smallest = zeeVal == 1 ? 2 : 1;
    while (count > slack) {
      if (smallest <= NoCVal) {
        count += temp[smallest];
        temp[smallest] = 0;
      }
      int k = NoCVal;
      for (int c = 1; c <= NoCVal; ++c)
        if (c != zeeVal &&
            std::int64_t(Eligible[zeeStaff][c] - minVal[zeeStaff][c]) * cValToPeriods[c] > temp[c]) {
          k = c;
          break;
        }
      int i = 0;
      for (int c = k + 1; c <= NoCVal && !i; ++c)
        if (c != zeeVal && temp[c] > 0) i = c;
      if (i) {
        count += cValToPeriods[i];
        temp[i] -= cValToPeriods[i];
        fill(i);
        continue;
      }
      // No heavier column is left to hand back, so this is the last try for this r: the classes
      // between are emptied and class k is added one column at a time while it fits.
      for (int c = 2; c <= k - 1; ++c)
        if (c != zeeVal) {
          count += temp[c];
          temp[c] = 0;
        }
      if (k != zeeVal)
        while (std::int64_t(Eligible[zeeStaff][k] - minVal[zeeStaff][k]) * cValToPeriods[k] > temp[k] &&
               cValToPeriods[k] <= count) {
          count -= cValToPeriods[k];
          temp[k] += cValToPeriods[k];
        }
      break;
    }
  }
  return std::max(r, 0);
}


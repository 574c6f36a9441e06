/*
 * Turns the pre-test's candidate matrix into the proposal table minMatch. Yard duties are
 * corrected first, then rows and columns out of play are squeezed out, the engine runs on the
 * smaller matrix, and its answer is translated back to teacher and class numbers through scaleRow
 * and scaleCol. Only after that translation are merged loads split, forced classes written and
 * joined classes filled in, since those steps index minMatch by class number. The matrix totals,
 * the scale arrays and currentAlloc are shared with the engine and changed in place.
 */
#include "timetable/staffing/auto_staff_second_stage.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_run.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"

namespace {

// A number outside the load table counts as load 0, so callers need no range check.
int ClassLoadOf(int x) { return x >= 0 && x < int(ClassAndYDLoad.size()) ? ClassAndYDLoad[x] : 0; }

// The yard-duty offers of teachers unavailable in the duty's session are withdrawn.
void fixPartTimeYD(int C) {
  if (YardDutyCountNo <= 0 || !TeacherTDList || !YardDutyList()) return;
  for (const TTeacherTD* teacher : TeacherTDList->Records()) {
    const int t = teacher->GetOrderNo();
    for (const TYardDutySessionUnavailableTD* entry : teacher->_ListYardDutySessionsUnavailable)
      for (int k = 1; k <= YardDutyList()->Count() && k <= YardDutyCountNo; ++k) {
        const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
        if (duty->GetTeacher() || !entry->fYardDutySession || duty->GetYardDutySession() != entry->fYardDutySession)
          continue;
        const int x = C + k;
        // The offer is read before its levels are zeroed. If two entries name the same session,
        // the second finds 0 and subtracts nothing more.
        const int a = AMatchAt(1, t, x);
        cAvStaff[x] -= a;
        rAvStaff[t] = rAvStaff[t] > a ? rAvStaff[t] - a : 0;
        for (int level = 0; level <= MaxLevel && level < int(aMatch.size()); ++level) aMatch[level][t][x] = 0;
      }
  }
}

// Splits a merged column's load among the classes behind it and records each pair in both
// directions in combine, where [x][0] is the count and the partners follow.
class TPutBack {
public:
  explicit TPutBack(int AC) : C(AC) {
    combine = Array2DIntegerSetLength({}, C, 1);
    for (int x = 0; x <= C; ++x) combine[x][0] = combine[x][1] = 0;
  }

  // Tries classes of the same name and roll class in other blocks first, then the same-teacher
  // sets containing cor. cor must keep at least zeeLoad: with 10 allocated, zeeLoad 4 and a
  // partner of load 6, 4 + 6 <= 10 holds, so the partner gets 6 and cor drops to 4.
  void putCourseBack(int Teac, int cor, int zeeLoad) {
    const TClassTD* corClass = ClassObjFromClassNo(cor);
    const TClassGroupTD* corGroup = corClass ? corClass->GetClassGroup() : nullptr;
    const TRollClassTD* RC = corGroup ? corGroup->GetRollClass() : nullptr;
    bool ok = false;
    if (RC && ClassList())
      for (const TClassTD* c2 : *ClassList()) {
        const TClassGroupTD* cg = c2->GetClassGroup();
        if (!cg || cg->GetRollClass() != RC || cg->GetBlockNo() == corGroup->GetBlockNo() ||
            c2->GetClassName() != corClass->GetClassName() || c2->GetTeacher())
          continue;
        const int j = c2->GetClassNo();
        // A class this teacher already has a load for is passed over, so no load is handed out to
        // it twice.
        if (minMatch[Teac][j] != 0) continue;
        if (ClassLoadOf(j) + zeeLoad <= minMatch[Teac][cor]) {
          ReChannel(Teac, cor, j);
          ok = true;
        }
      }
    // The sets are still searched when the first pass moved nothing or left more than cor's own
    // load.
    if (ok && minMatch[Teac][cor] <= ClassLoadOf(cor)) return;
    // Only the sets that hold the merged column gave it their classes.
    if (!SameTeacherTDList || !corClass) return;
    for (const TSameTeacherTD* set : SameTeacherTDList->Records()) {
      if (!set->_ListClasses.Contains(corClass)) continue;
      ok = false;
      for (const TClassTD* c2 : *ClassList()) {
        if (c2 == corClass || !set->_ListClasses.Contains(c2) || c2->GetTeacher()) continue;
        const int j = c2->GetClassNo();
        if (minMatch[Teac][j] != 0) continue;
        if (minMatch[Teac][cor] >= ClassLoadOf(j) + zeeLoad) {
          ReChannel(Teac, cor, j);
          ok = true;
        }
      }
      if (ok) return;
    }
  }

private:
  void ReChannel(int Teac, int cor, int j) {
    const int a = ClassLoadOf(j);
    minMatch[Teac][cor] -= a;
    minMatch[Teac][j] = a;
    minMatch[0][j] = Teac;
    Append(cor, j);
    Append(j, cor);
  }
  void Append(int x, int y) {
    const int n = combine[x][0] + 1;
    upIt(n);
    combine[x][0] = n;
    combine[x][n] = y;
  }
  void upIt(int newMaxComb) {
    if (maxComb >= newMaxComb) return;
    combine = Array2DIntegerSetLength(std::move(combine), C, newMaxComb);
    // Append raises a count by one at a time, so the table grows by a single column and clearing
    // that one is enough.
    for (int m = 0; m <= C; ++m) combine[m][newMaxComb] = 0;
    maxComb = newMaxComb;
  }

  const int C;
  int maxComb = 1;
};

}  // namespace

// Expects the totals still numbered by teacher and class, because the scale arrays restart as the
// identity here. TotRow, TotCol and the totals are compacted in place, so a second call needs them
// rebuilt first.
void theOtherStaffTest(int indexIt) {
  (void)indexIt;
  const int T = TeacherTDList ? TeacherTDList->Count() : 0, C = StaffClassCount(), Y = YardDutyCountNo;
  scaleRow.resize(std::size_t(TotRow + 2));
  scaleCol.resize(std::size_t(TotCol + 2));
  fixPartTimeYD(C);
  ACol = ARow = 0;
  // Both sums are taken before compaction, so they include the rows and columns dropped below.
  for (int j = 1; j <= TotCol; ++j) ACol += cPerStaff[j];
  for (int i = 1; i <= TotRow; ++i) ARow += rPerStaff[i];
  for (int j = 0; j <= TotCol; ++j) scaleCol[j] = j;
  for (int i = 0; i <= TotRow; ++i) scaleRow[i] = i;

  // Rows with nothing left to take and columns nobody offers to are dropped; the spare column stays last.
  int rows = 0;
  for (int i = 1; i <= TotRow; ++i)
    if (rAvStaff[i] > 0) {
      ++rows;
      // rows never exceeds i, so the in-place copy cannot overwrite an entry still to be read. If
      // row 2 of 4 is dropped, scaleRow[1..3] becomes 1, 3, 4.
      rAvStaff[rows] = rAvStaff[i];
      rPerStaff[rows] = rPerStaff[i];
      scaleRow[rows] = scaleRow[i];
    }
  TotRow = rows;
  const int m = cAvStaff[TotCol];
  if (m == 0) cAvStaff[TotCol] = 1;
  int cols = 0;
  for (int j = 1; j <= TotCol; ++j)
    if (j == TotCol || cAvStaff[j] != 0) {
      ++cols;
      cAvStaff[cols] = cAvStaff[j];
      cPerStaff[cols] = cPerStaff[j];
      scaleCol[cols] = scaleCol[j];
    }
  TotCol = cols;
  // The spare column gets its real total back, which may be 0.
  cAvStaff[TotCol] = m;

  RevCourse = Array1DIntegerSetLength({}, C + Y + 1);
  for (int j = 1; j <= TotCol; ++j) RevCourse[scaleCol[j]] = j;
  RevTeacher = Array1DIntegerSetLength({}, T + 1);
  for (int i = 1; i <= TotRow; ++i) RevTeacher[scaleRow[i]] = i;
  currentAlloc = Array2DIntegerSetLength({}, TotRow, TotCol);
  AutoStaffCounters = TAutoStaffCounters();
  // With one column left there is only the spare one, and nothing to distribute.
  if (TotCol > 1) AutoStaff();

  TPutBack putBack(C);
  minMatch = Array2DIntegerSetLength(std::move(minMatch), T, C + Y + 1);
  for (auto& row : minMatch) std::fill(row.begin(), row.end(), 0);
  // Row 0 of currentAlloc holds matrix row numbers, not loads, so it is translated separately from
  // the rows below.
  for (int j = 1; j <= TotCol; ++j)
    if (currentAlloc[0][j] > 0) minMatch[0][scaleCol[j]] = scaleRow[currentAlloc[0][j]];
  for (int i = 1; i <= TotRow; ++i)
    for (int j = 0; j <= TotCol; ++j) minMatch[scaleRow[i]][scaleCol[j]] = currentAlloc[i][j];

  for (int j = 1; j <= TotCol; ++j) {
    const int k = scaleCol[j];
    // Yard duties and the spare column lie above C and have no merged classes to split.
    if (k > C) continue;
    const int load = ClassLoadOf(k);
    for (int i = 1; i <= TotRow; ++i)
      if (minMatch[scaleRow[i]][k] > load) {
        putBack.putCourseBack(scaleRow[i], k, load);
        break;
      }
  }

  if (ClassList() && !teacherCourse.empty())
    for (const TClassTD* c : *ClassList()) {
      const int x = c->GetClassNo();
      if (x < 1 || x > C) continue;
      for (int t = 1; t <= T; ++t) {
        // Forced classes overwrite whatever the engine left, unless t is already the class's sole
        // teacher. If several teachers must have x, row 0 keeps the highest number while each gets
        // the load in his own row.
        if (teacherCourse[t][x] != mustHave) continue;
        if (TBaseName::OrderNoOf(c->GetTeacher()) == t && !c->TeacherShare()) continue;
        minMatch[0][x] = t;
        minMatch[t][x] = ClassLoadOf(x);
      }
    }

  if (!classJoin.empty())
    for (int j = 1; j <= C && j < int(classJoin.size()); ++j) {
      const int n = classJoin[j][0];
      if (n <= 1) continue;
      int found = 0, teacher = 0;
      for (int p = 1; p <= n && !found; ++p)
        if (minMatch[0][classJoin[j][p]] > 0) {
          found = p;
          teacher = minMatch[0][classJoin[j][p]];
        }
      if (!found) continue;
      for (int p = 1; p <= n; ++p) {
        const int member = classJoin[j][p];
        // The first member with a teacher lends him to joined members of load 0 that have none. A
        // member with a load of its own stays unassigned, as it would need real capacity.
        if (p != found && minMatch[0][member] == 0 && ClassLoadOf(member) == 0) minMatch[0][member] = teacher;
      }
    }
}

// The staffing engine's primitives on the run's working state, its main loop and its commit step.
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
#include "timetable/staffing/auto_staff_keep.h"
#include "timetable/staffing/auto_staff_run.h"

// Run replaces the whole record before its first pass, so the counts belong to the latest run and
// must be read before another one starts.
TAutoStaffCounters AutoStaffCounters;

QString StaffTeacherName(int t) {
  const TTeacherTD* teacher = TeacherTDList ? TeacherTDList->ItemFromNumber(t) : nullptr;
  return teacher ? teacher->NameListFormat() : QString();
}

QString StaffFacultyName(int f) {
  const TFacultyTD* faculty = FacultyList() ? FacultyList()->ItemFromNumber(f) : nullptr;
  return faculty ? faculty->NameListFormat() : QString();
}

// The sizes are read once, here. Teachers, classes, faculties or periods added later are not seen,
// so the lists must be complete before a run is constructed.
TAutoStaffRun::TAutoStaffRun() {
  T = TeacherTDList ? TeacherTDList->Count() : 0;
  C = StaffClassCount();
  F = StaffFacultyCount();
  periodCount = PeriodList() ? PeriodList()->Count() : 0;
  yardDutiesTakePart = YardDutyCountNo > 0;
}

// Rows and columns are the run's compact numbers; scaleRow and scaleCol turn them into the numbers
// the match table uses. Level 0 holds the last level in use, level 1 the load, and levels 2 up to
// that last one name the clashing columns in uncompacted numbers, so callers translate those
// through RevCourse.
int TAutoStaffRun::ClashLen(int row, int col) const { return AMatchAt(0, scaleRow[row], scaleCol[col]); }
int TAutoStaffRun::ClashEntry(int level, int row, int col) const {
  return AMatchAt(level, scaleRow[row], scaleCol[col]);
}
int TAutoStaffRun::Load1(int row, int col) const { return AMatchAt(1, scaleRow[row], scaleCol[col]); }

// Slot F + 1 is the yard-duty allowance beside the F faculties. Reaching a limit exactly is
// allowed. The limits go by compact row, the held loads by teacher number.
bool TAutoStaffRun::withinFacultyColLim(int tea, int deCol) const {
  const Array1DInteger& held = teachFacAutoAlloc[scaleRow[tea]];
  for (int f = 1; f <= F + 1; ++f)
    if (std::int64_t(held[f]) + facCol[f][deCol] > FacAutoLimit[tea][f]) return false;
  return true;
}

// Looks only at the first candidate the two columns share: they clash if his clash levels for
// cors1 name cors2. Two columns with no shared candidate count as clashing. Answers are remembered
// only while memoValid holds, because they depend on candidate lists that makeIneligible changes.
bool TAutoStaffRun::theyClash(int cors1, int cors2) const {
  const std::int64_t key = std::int64_t(cors1) * (TotCol + 2) + cors2;
  if (memoValid) {
    auto found = clashMemo.find(key);
    if (found != clashMemo.end()) return found->second;
  }
  const std::vector<int>& l1 = CountColClash[cors1];
  const std::vector<int>& l2 = CountColClash[cors2];
  int common = 0;
  for (int a = 1; a <= l1[0] && !common; ++a)
    for (int b = 1; b <= l2[0]; ++b)
      if (l1[a] == l2[b]) {
        common = l1[a];
        break;
      }
  bool result = true;
  if (common) {
    result = false;
    const int n = ClashLen(common, cors1);
    for (int level = 2; level <= n; ++level)
      if (const int y = ClashEntry(level, common, cors1); y > 0 && y < int(RevCourse.size()) && RevCourse[y] == cors2)
        result = true;
  }
  if (memoValid) clashMemo.emplace(key, result);
  return result;
}

// Both positions are found before either list is touched, so the column's list of teachers and the
// teacher's list of columns stay in step; if one lacks the entry nothing changes.
void TAutoStaffRun::makeIneligible(int staff, int clars) {
  std::vector<int>& rows = CountColClash[clars];
  const int p = ListFind(rows, staff);
  if (!p) return;
  std::vector<int>& cols = CountPerClash[staff][ColVal(clars)];
  const int q = ListFind(cols, clars);
  if (!q) return;
  ListRemove(rows, p);
  ListRemove(cols, q);
  --CountPerClash[0][ColVal(clars)][0];
  draftEligible[staff][clars] = 3;
  memoValid = false;
}

// Gives a free column to a teacher and then withdraws every candidacy this rules out. A column
// that already has a holder is left as it is.
void TAutoStaffRun::allocating(int deStaff, int deVal, int deCours) {
  if (draftEligible[0][deCours] != 0) return;
  alocYRow[deStaff] -= cValToPeriods[deVal];
  alocYCol[deVal] -= 1;
  for (int f = 1; f <= F + 1; ++f) teachFacAutoAlloc[scaleRow[deStaff]][f] += facCol[f][deCours];
  // A removal brings another candidate to position p, so p moves on only when nothing was removed.
  for (int p = 1; p <= CountColClash[deCours][0];) {
    const int before = CountColClash[deCours][0];
    makeIneligible(CountColClash[deCours][p], deCours);
    if (CountColClash[deCours][0] == before) ++p;
  }
  // Must follow the loop above, which has just set this teacher's own code to 3 along with the
  // other candidates.
  draftEligible[deStaff][deCours] = 2;
  draftEligible[0][deCours] = deStaff;
  const int n = ClashLen(deStaff, deCours);
  for (int level = 2; level <= n; ++level) {
    const int y = ClashEntry(level, deStaff, deCours);
    const int c = y > 0 && y < int(RevCourse.size()) ? RevCourse[y] : 0;
    if (c > 0 && draftEligible[0][c] == 0) makeIneligible(deStaff, c);
  }
  // With 1000 less 400 taken, 600 is left: a value class of 700 loses all its columns for this
  // teacher, one of 400 keeps them. The count check ends the loop if a removal has no effect.
  for (int m = 1; m <= NoCVal; ++m)
    if (cValToPeriods[m] > alocYRow[deStaff])
      while (CountPerClash[deStaff][m][0] > 0) {
        const int before = CountPerClash[deStaff][m][0];
        makeIneligible(deStaff, CountPerClash[deStaff][m][1]);
        if (CountPerClash[deStaff][m][0] == before) break;
      }
  for (int i = 1; i <= TotCol - 1; ++i)
    if (draftEligible[deStaff][i] == 1 && !withinFacultyColLim(deStaff, i)) makeIneligible(deStaff, i);
  memoValid = false;
}

// The result is the obstacle, not a permission: the first clashing column this teacher already
// holds, or 0 when none stands in the way.
int TAutoStaffRun::CanGoOn(int ZeeRow, int ZeeCol) const {
  const int n = ClashLen(ZeeRow, ZeeCol);
  for (int level = 2; level <= n; ++level) {
    const int y = ClashEntry(level, ZeeRow, ZeeCol);
    const int c = y > 0 && y < int(RevCourse.size()) ? RevCourse[y] : 0;
    if (c > 0 && draftEligible[0][c] == ZeeRow) return c;
  }
  return 0;
}

// Asks the same as if the teacher had given up exCol; with exCol 0 every held clash counts.
bool TAutoStaffRun::exCanGoOn(int ZeeRow, int ZeeCol, int exCol) const {
  const int n = ClashLen(ZeeRow, ZeeCol);
  for (int level = 2; level <= n; ++level) {
    const int y = ClashEntry(level, ZeeRow, ZeeCol);
    const int c = y > 0 && y < int(RevCourse.size()) ? RevCourse[y] : 0;
    if (c > 0 && draftEligible[0][c] == ZeeRow && !(exCol > 0 && c == exCol)) return false;
  }
  return true;
}

// Amounts and indices are 32-bit: a load of twenty days of 36 periods already passes 65535 hundredths.
void TAutoStaffRun::takeOut(int NO, int ROW, int COL) {
  const int t = scaleRow[ROW], x = scaleCol[COL];
  eligPer[t][x] -= NO;
  rPerStaff[ROW] -= NO;
  cPerStaff[COL] -= NO;
  rAvStaff[ROW] -= NO;
  cAvStaff[COL] -= NO;
  ARow -= NO;
  ACol -= NO;
  const int n = AMatchAt(0, t, x);
  for (int level = 2; level <= n; ++level)
    if (const int y = AMatchAt(level, t, x); y > 0) {
      rAvStaff[ROW] -= eligPer[t][y];
      eligPer[t][y] = 0;
    }
  // An offer above what the column still needs is cleared, since a class goes whole to one
  // teacher. The spare column can be shared, so there the offer is only lowered: need 400 less 300
  // taken cuts another teacher's 400 to 100.
  int S = cPerStaff[COL];
  for (int P = 1; P <= TotRow; ++P) {
    if (P == ROW) continue;
    int& cell = eligPer[scaleRow[P]][x];
    if (cell <= S) continue;
    const int taken = COL == TotCol ? cell - S : cell;
    cell -= taken;
    rAvStaff[P] -= taken;
    cAvStaff[COL] -= taken;
  }
  S = rPerStaff[ROW];
  for (int P = 1; P <= TotCol; ++P) {
    if (P == COL) continue;
    int& cell = eligPer[t][scaleCol[P]];
    if (cell <= S) continue;
    const int taken = P == TotCol ? cell - S : cell;
    cell -= taken;
    rAvStaff[ROW] -= taken;
    cAvStaff[P] -= taken;
  }
  // Added rather than set, because the spare column can be drawn on in several steps.
  currentAlloc[ROW][COL] += NO;
  currentAlloc[0][COL] = ROW;
}

// Offers are reloaded from the load level first, because takeOut lowers them as it commits each
// decided column.
void TAutoStaffRun::allocatem() {
  const int Y = YardDutyCountNo;
  eligPer = Array2DIntegerSetLength({}, T, C + Y);
  for (int t = 1; t <= T; ++t)
    for (int x = 1; x <= C + Y; ++x) eligPer[t][x] = AMatchAt(1, t, x);
  for (int j = 1; j <= TotCol - 1; ++j)
    if (const int k = draftEligible[0][j]; k > 0) takeOut(Load1(k, j), k, j);
}

// Passes repeat while lastChance or assignGroups reports progress; the loop ends when neither does
// or when finito is set.
void TAutoStaffRun::Run() {
  AutoStaffCounters = TAutoStaffCounters();
  prepareValues();
  finito = false;
  do {
    ++AutoStaffCounters.Passes;
    ok = false;
    reCalcDegFree();
    if (!lastChance())
      if (!assignGroups()) ok = true;
  } while (!ok && !finito);
  // The teachers are restored only when all three signs of a reported failure agree. Any other
  // ending, an early finito included, commits what the draft holds.
  if (finito && !autoStaffString.isEmpty() && testAutoValue == F + 4)
    RestoreTeachers(true);
  else
    allocatem();
}

// The staffing arrays must be filled beforehand, and the outcome stays in them, since the run
// object ends with this call.
void AutoStaff() {
  TAutoStaffRun run;
  run.Run();
}


/*
 * Builds and narrows a staffing problem before teachers are picked for classes and yard duties. A
 * matrix of teacher rows against class and duty columns is filled with possible offers, and supply
 * and demand are totalled for rows and columns. Forced pairs are then committed and impossible
 * ones withdrawn. Control enters through getStaffTest, which creates one TPreTest and calls Run;
 * the outcome stays in arrays declared outside the class, such as aMatch, teacherCourse, rPerStaff
 * and cPerStaff. A non-zero return code or a text in autoStaffString reports an obstacle. Order
 * matters: ChangeTeachCourse decides which cells exist, and BuildJoins must run before upDate
 * commits a pair.
 */
#include "timetable/staffing/auto_staff_pretest.h"

#include <algorithm>
#include <map>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_keep.h"
#include "timetable/staffing/auto_staff_state.h"

namespace {

// Works on aMatch[level][t][x]. Rows are teachers 1..T; columns 1..C are classes, C+1..C+Y are
// yard duties and C+Y+1 takes up slack. In a cell, level 0 is the number of levels in use (0 means
// no candidate), level 1 is the load, and levels 2 upwards list columns the same teacher cannot
// take as well. So 3, 5, 7, 9 means load 5, clashing with columns 7 and 9. Row 0 and column 0 hold
// counts and flags.
class TPreTest {
public:
  TPreTest(bool AIncludeClash, bool APre);
  int Run();

private:
  void ChangeTeachCourse();
  void upDateLevel(int num);
  bool checkFacultyLimits();
  int FeasibilityLoop();
  void upDate(int i, int j);
  void upDateClashCheck(int tchrNo, int clssNo);
  void BarJoined(int t, int j);
  void upDateCount();
  void BuildJoins();
  void TestClassJoins(bool GetUndecided);
  void GetSameTeacherClass();
  void SameTeacherClassJoins();
  long long committedLoad(const TSameTeacherTD* set, int t) const;
  void SetUpPickSameTeacher();
  int findTeacherUsed(bool incl, bool pre);
  bool ClashAllow(bool pre);
  void ClashAllowYD();
  void DropCandidate(int t, int x, int levels);

  // Gives a reference straight into aMatch with no range check. upDateLevel replaces the array
  // when it grows, so a reference must not be kept across that call.
  int& A(int level, int t, int x) { return aMatch[level][t][x]; }
  int Load(int x) const { return ClassAndYDLoad[x]; }
  // Returns 0 for null, which is why callers test for a number below 1 before they index by it.
  int ClassNo(const TClassTD* c) const { return c ? c->GetClassNo() : 0; }
  bool InFaculty(const TFacultyTD* f, const TTeacherTD* t) const { return f && t && f->ContainsTeacher(t); }
  // Returns a copy, so a caller may loop over it while classJoin changes. The class itself comes
  // first, then its partners. Duty columns give an empty list, which makes the join loops in
  // upDate do nothing for them.
  std::vector<int> Join(int x) const {
    std::vector<int> list;
    if (x >= 1 && x <= C && x < int(classJoin.size()))
      for (int k = 1; k <= classJoin[x][0]; ++k) list.push_back(classJoin[x][k]);
    return list;
  }
  std::vector<TPeriodTD*> Allocated(const TGroupTD* g) const;
  TGroupTD* GroupOfBlock(const TRollClassTD* rc, int block) const;

  // includeClash turns on ClashAllow and the notice about unstaffable classes. Pre makes Allocated
  // read the block periods of a group instead of its ordinary allocated periods.
  const bool includeClash, Pre;
  const TTaskTD task;
  int T = 0, C = 0, Y = 0, F = 0, P = 0;
  // Slot 0 stays null in the three numbered vectors, because number 0 stands for "none". A class
  // number that no class uses also leaves a null, so classes[c] is tested before use in the loops
  // over all classes.
  std::vector<TTeacherTD*> teachers;  // by order number
  std::vector<TClassTD*> classes;     // by class number
  std::vector<TGroupTD*> groups;      // list order
  std::vector<TYardDutyTD*> duties;   // by position
  std::vector<char> teacherUsed;
  // Load of the duties each teacher already holds; it is taken off his yard duty maximum.
  Array1DInteger rPerStaffYD;
  // For each teacher, element 0 is a count and the elements after it are the columns committed to
  // him, in order of commitment.
  Array2DInteger teacherUpDate;
  int maxUpDate = 0;
  // Element [s][x] is positive when set s contains class x. Row 0 totals the sets for each class,
  // and [0][0] is the grand total.
  Array2DInteger sameTeacherClass;
  // Present width of classJoin. It has to be raised before a longer join list is stored.
  int MaxJoin = 1;
  // ok holds the result of the latest bound check. ok2 is raised by upDate when it commits a pair,
  // and tells FeasibilityLoop to check everything again.
  bool ok = false, ok2 = false;
};

// Counts are read once here, so lists must not gain or lose entries while the object is in use.
// Vectors have T + 2 or similar sizes so that numbers from 1 can index them directly.
TPreTest::TPreTest(bool AIncludeClash, bool APre)
    : includeClash(AIncludeClash), Pre(APre), task(Project ? Project->GetTaskTD() : NilT) {
  T = TeacherTDList ? TeacherTDList->Count() : 0;
  C = StaffClassCount();
  Y = YardDutyCountNo;
  F = StaffFacultyCount();
  P = PeriodList() ? PeriodList()->Count() : 0;
  teachers.assign(std::size_t(T + 2), nullptr);
  for (int t = 1; t <= T; ++t) teachers[t] = TeacherTDList->ItemFromNumber(t);
  classes.assign(std::size_t(C + 2), nullptr);
  // Classes numbered outside 1..C are left out, which keeps later indexing by class number within
  // the arrays.
  if (ClassList())
    for (TClassTD* c : *ClassList())
      if (c->GetClassNo() >= 1 && c->GetClassNo() <= C) classes[c->GetClassNo()] = c;
  if (GroupList())
    for (TGroupTD* g : GroupList()->Records()) groups.push_back(g);
  duties.assign(std::size_t(Y + 2), nullptr);
  for (int k = 1; k <= Y && YardDutyList() && k <= YardDutyList()->Count(); ++k) duties[k] = YardDutyList()->Items(k - 1);
}

// The pointers returned still belong to the project. A group without block periods gives an empty
// list when Pre is set.
std::vector<TPeriodTD*> TPreTest::Allocated(const TGroupTD* g) const {
  std::vector<TPeriodTD*> periods;
  if (Pre) {
    if (g->_ListBlockPeriodsAllocated)
      for (const TPeriodAllocatedTD* a : *g->_ListBlockPeriodsAllocated) periods.push_back(a->fPeriod);
  } else {
    for (const TPeriodAllocatedTD* a : g->_ListPeriodsAllocated) periods.push_back(a->fPeriod);
  }
  return periods;
}

// Scans the class groups and takes the first match that has a group; returns null when the block
// has none, which callers must test.
TGroupTD* TPreTest::GroupOfBlock(const TRollClassTD* rc, int block) const {
  if (ClassGroupList())
    for (const TClassGroupTD* cg : ClassGroupList()->Records())
      if (cg->GetRollClass() == rc && cg->GetBlockNo() == block && cg->GetGroup()) return cg->GetGroup();
  return nullptr;
}

// Only ever deepens the matrix. The new levels are zeroed here, row 0 and column 0 included, so an
// unused level reads as 0. With MaxLevel 1 and num 3, levels 2 and 3 are cleared and level 1 is
// kept. Call it before writing to a higher level.
void TPreTest::upDateLevel(int num) {
  if (num <= MaxLevel) return;
  aMatch = Array3DIntegerSetLength(std::move(aMatch), num, T, C + Y + 1);
  for (int level = MaxLevel + 1; level <= num; ++level)
    for (int t = 0; t <= T; ++t)
      for (int x = 0; x <= C + Y + 1; ++x) aMatch[level][t][x] = 0;
  MaxLevel = num;
}

// The candidate cell's levels 0 .. levels cleared.
void TPreTest::DropCandidate(int t, int x, int levels) {
  // Supply totals are not touched, so a caller that keeps rAvStaff and cAvStaff in step must read
  // the load at level 1 before calling. The limit against the array size allows any level count to
  // be passed, even one above the present depth.
  for (int level = 0; level <= levels && level < int(aMatch.size()); ++level) aMatch[level][t][x] = 0;
}

// Settles each teacher and class pair as mustHave, mustNotHave or unDecided. The first pass uses
// the present teacher, faculty and free load. Later passes use group mates, occupied periods and
// classes that must share a teacher; they only turn unDecided into mustNotHave, so they cannot
// undo a commitment.
void TPreTest::ChangeTeachCourse() {
  MaxLevel = 0;
  if (task == TPAutoStaffYD) {
    teachLoad = Array1DIntegerSetLength({}, T);
    for (int t = 1; t <= T; ++t) teachLoad[t] = teachers[t] ? teachers[t]->LoadFinal() : 0;
  } else {
    initialLoad();
  }
  teacherCourse.assign(std::size_t(T + 2), std::vector<Taking>(std::size_t(C + 2), unDecided));
  // Row 0 records that the class is taken by someone. upDateCount and findTeacherUsed read it to
  // avoid searching all teachers.
  auto keep = [&](int t, int c) {
    teacherCourse[t][c] = mustHave;
    teacherCourse[0][c] = mustHave;
  };
  for (int c = 1; c <= C; ++c) {
    const TClassTD* cls = classes[c];
    if (!cls) continue;
    const TFacultyTD* f = cls->GetFaculty();
    for (int t = 1; t <= T; ++t) {
      const TTeacherTD* teacher = teachers[t];
      // Without a faculty there is no pool of candidates, so such a class is never left undecided:
      // it stays with its present teacher or is closed to everyone.
      if (!f) {
        if (cls->GetTeacher() == teacher)
          keep(t, c);
        else
          teacherCourse[t][c] = mustNotHave;
      } else if (InFaculty(f, teacher)) {
        if (!cls->GetTeacher())
          teacherCourse[t][c] = unDecided;
        else if (cls->GetTeacher() == teacher)
          keep(t, c);
        else
          teacherCourse[t][c] = mustNotHave;
      } else {
        teacherCourse[t][c] = mustNotHave;
      }
      // A teacher must have room for the whole class. With a proposed load of 30 and 26 already
      // taught, 4 remains: a class of 4 stays open and a class of 5 is closed. The teacher pointer
      // is non-null here, because unDecided is set only after InFaculty has accepted him.
      if (teacherCourse[t][c] == unDecided && teacher->GetLoadProposed() - teachLoad[t] < Load(c))
        teacherCourse[t][c] = mustNotHave;
    }
  }
  for (const TGroupTD* g : groups) {
    // The classes of a group occupy the same periods, so a teacher who holds one of them cannot
    // take another from that group.
    if (g->_ListClasses.size() <= 1) continue;
    for (const TClassTD* c : g->_ListClasses) {
      const int t = TBaseName::OrderNoOf(c->GetTeacher());
      if (t < 1 || t > T) continue;
      for (const TClassTD* other : g->_ListClasses)
        if (other != c && !other->GetTeacher() && other->GetFaculty() && teacherCourse[t][ClassNo(other)] == unDecided)
          teacherCourse[t][ClassNo(other)] = mustNotHave;
    }
  }
  if (task == TPAutoStaff) {
    // TeaPeriod keeps the first class a teacher has in a period, and FacPeriod counts placed
    // classes held by members of each faculty. A teacher in two faculties adds to both counts.
    Array2DInteger FacPeriod = Array2DIntegerSetLength({}, F, P), TeaPeriod = Array2DIntegerSetLength({}, T, P);
    auto placed = [&](int g, int p) {
      return g < int(TheCells.PossibleMA.size()) && p < int(TheCells.PossibleMA[g].size()) && (TheCells.PossibleMA[g][p] == 2 || TheCells.PossibleMA[g][p] == 3);
    };
    for (const TGroupTD* g : groups)
      for (int p = 1; p <= P; ++p) {
        if (!placed(g->GetOrderNo(), p)) continue;
        for (const TClassTD* c : g->_ListClasses) {
          const int t = TBaseName::OrderNoOf(c->GetTeacher());
          if (t < 1 || t > T) continue;
          if (TeaPeriod[t][p] == 0) TeaPeriod[t][p] = ClassNo(c);
          for (int f = 1; f <= F; ++f)
            if (FacultyList()->ItemFromNumber(f)->ContainsTeacher(teachers[t])) ++FacPeriod[f][p];
        }
      }
    for (const TGroupTD* g : groups)
      for (const TClassTD* c : g->_ListClasses) {
        if (c->GetTeacher() || !c->GetFaculty()) continue;
        const int x = ClassNo(c), f = c->GetFaculty()->GetOrderNo();
        const int members = int(c->GetFaculty()->_ListTeachers.Count());
        for (int t = 1; t <= T; ++t) {
          if (teacherCourse[t][x] != unDecided) continue;
          // One bad period is enough to rule out the pair: either the teacher already has a class
          // then, or the faculty is full. With 3 members and 3 placed classes held by them in the
          // period, an unstaffed class of that faculty placed there is closed to each undecided
          // teacher.
          for (int p = 1; p <= P; ++p)
            if (placed(g->GetOrderNo(), p) && (TeaPeriod[t][p] > 0 || FacPeriod[f][p] >= members)) {
              teacherCourse[t][x] = mustNotHave;
              break;
            }
        }
      }
  }
  // Classes sharing a class name within a roll class must all go to one teacher.
  std::map<std::pair<const TRollClassTD*, const TClassNameTD*>, std::pair<int, int>> pairs;
  // Class names are compared as pointers, and a class without a class group gets a null roll class
  // in its key.
  auto key = [](const TClassTD* c) {
    return std::make_pair(c->GetClassGroup() ? c->GetClassGroup()->GetRollClass() : nullptr, c->GetClassName());
  };
  for (int c = 1; c <= C; ++c)
    if (classes[c] && classes[c]->GetFaculty() && classes[c]->GetClassName()) {
      auto& entry = pairs[key(classes[c])];
      ++entry.first;
      entry.second += Load(c);
    }
  for (int c = 1; c <= C; ++c) {
    const TClassTD* cls = classes[c];
    if (!cls || !cls->GetFaculty() || !cls->GetClassName()) continue;
    const auto [count, total] = pairs[key(cls)];
    if (count <= 1) continue;
    for (const TTeacherLoad* record : cls->GetFaculty()->_ListTeacherLoads) {
      const int t = TBaseName::OrderNoOf(record->fTeacher);
      if (t < 1 || t > T || teacherCourse[t][c] != unDecided) continue;
      // The teacher is measured against the combined load of the shared classes. Two classes of 3
      // make 6, so a teacher with 5 left is closed to both although one alone would fit. A maximum
      // of 0 in the record means no limit.
      if (teachers[t]->GetLoadProposed() - teachLoad[t] < total ||
          (record->GetLoadLimitMax() > 0 && record->GetLoadLimitMax() < total))
        teacherCourse[t][c] = mustNotHave;
    }
  }
}

// Runs the stages in the order their data needs: decisions, cells, supply and demand, joins, the
// feasibility loop, then clashes and same-teacher merging. A code from FeasibilityLoop can be
// replaced at the end by T plus the number of a class whose teacher could not take its other half.
int TPreTest::Run() {
  int Result = 0;
  MaxLevel = 0;
  aMatch = Array3DIntegerSetLength({}, 1, T, C + Y + 1);
  ChangeTeachCourse();
  for (TGroupTD* g : groups) {
    const TClassGroupTD* cg = g->ClassGroup();
    const int prds = cg ? cg->GetPeriods() * cg->GetLoad() : 0;
    for (int t = 1; t <= T; ++t) {
      // Collects the classes of this group still open to teacher t. Each gets the load at level 1
      // and the others as its clash list, so level 0 equals the number of classes. With columns 4,
      // 7 and 9, the cell for 4 holds 3, the load, 7, 9.
      std::vector<int> cols;
      for (const TClassTD* c : g->_ListClasses)
        if (ClassNo(c) >= 1 && teacherCourse[t][ClassNo(c)] == unDecided) cols.push_back(ClassNo(c));
      const int n = int(cols.size());
      upDateLevel(n);
      for (int c : cols) {
        A(0, t, 0) = 1;
        A(0, 0, c) = n;
        A(0, t, c) = n;
        A(1, t, c) = prds;
        int level = 2;
        for (int other : cols)
          if (other != c) A(level++, t, c) = other;
      }
    }
  }
  // Has to run before supply is worked out, because it may give the second half of a split class
  // to its partner's teacher and raise teachLoad. The return value is not used here; the later
  // call reports it.
  if (task != TIAutoStaff) findTeacherUsed(true, Pre);

  rAvStaff = Array1DIntegerSetLength({}, T);
  rPerStaff = Array1DIntegerSetLength({}, T);
  rPerStaffYD = Array1DIntegerSetLength({}, T);
  teachFacAutoAlloc = Array2DIntegerSetLength({}, T, F + 1);
  // When there are yard duties every teacher starts as usable. Otherwise only members of a faculty
  // that has classes are switched on below.
  teacherUsed.assign(std::size_t(T + 2), Y > 0);
  if (task == TPAutoStaffYD) {
    for (int t = 1; t <= T; ++t) teacherUsed[t] = teacherUsed[t] && teachers[t]->GetLoadMaxYD() > 0;
  } else if (Y == 0) {
    std::vector<char> facultyUsed(std::size_t(F + 2), 0);
    for (int c = 1; c <= C; ++c)
      if (FacultyClass[c] > 0) facultyUsed[FacultyClass[c]] = 1;
    for (int f = 1; f <= F; ++f)
      if (facultyUsed[f])
        for (const TTeacherTD* teacher : FacultyList()->ItemFromNumber(f)->_ListTeachers)
          if (teacher->GetOrderNo() >= 1 && teacher->GetOrderNo() <= T) teacherUsed[teacher->GetOrderNo()] = 1;
  }
  for (int t = 1; t <= T; ++t) {
    // Goes negative when a teacher is already over his proposed load. That is kept on purpose of
    // the check in FeasibilityLoop, which returns his number.
    rPerStaff[t] = teacherUsed[t] ? teachers[t]->GetLoadProposed() - teachLoad[t] : 0;
    rAvStaff[t] = 0;
    if (teacherUsed[t])
      for (int c = 1; c <= C; ++c)
        if (teacherCourse[t][c] == unDecided) rAvStaff[t] += Load(c);
  }
  cAvStaff = Array1DIntegerSetLength({}, C + Y + 1);
  cPerStaff = Array1DIntegerSetLength({}, C + Y + 1);
  // An unstaffed duty is demand in its own column. A staffed one is no demand, but its load counts
  // against the teacher who holds it.
  for (int k = 1; k <= Y; ++k) {
    if (!duties[k]->GetTeacher())
      cPerStaff[C + k] += duties[k]->GetLoad();
    else if (const int t = duties[k]->GetTeacher()->GetOrderNo(); t >= 1 && t <= T)
      rPerStaffYD[t] += duties[k]->GetLoad();
  }
  int untagged = 0;
  for (int c = 1; c <= C; ++c) {
    const TClassTD* cls = classes[c];
    if (!cls) continue;
    const int t = TBaseName::OrderNoOf(cls->GetTeacher());
    // A split class given its partner's teacher is taught now: it leaves his supply.
    if (t >= 1 && t <= T && !cls->TeacherShare() && teacherUsed[t] && teacherCourse[t][c] == unDecided)
      rAvStaff[t] -= Load(c);
    if (MaxLevel > 0)
      for (int u = 1; u <= T; ++u) cAvStaff[c] += A(1, u, c);
    if (!cls->GetTeacher() && TBaseName::OrderNoOf(cls->GetClassName()) > 0 &&
        TBaseName::OrderNoOf(cls->GetFaculty()) > 0) {
      // Demand is recorded only when the class name itself has a faculty. Otherwise the column
      // keeps a demand of 0, and the class is counted for the notice below.
      if (TBaseName::OrderNoOf(cls->GetClassName()->GetFaculty()) > 0)
        cPerStaff[c] = Load(c);
      else
        ++untagged;
    }
  }
  if (includeClash && task != TPAutoStaffYD && untagged > 0)
    ShowInfo("There are " + QString::number(untagged) +
             " classes that will not be staffed because the class code is not in a faculty. see " +
             BranchLabelFromTaskTD(TIClassesInFaculty));
  if (task == TPAutoStaffYD) {
    // The tighter of two limits applies. With 8 of general load free, a duty maximum of 5 and
    // duties of 2 already held, the teacher can take min(8, 3) = 3 more.
    for (int t = 1; t <= T; ++t) rPerStaff[t] = std::min(rPerStaff[t], teachers[t]->GetLoadMaxYD() - rPerStaffYD[t]);
  }
  const bool onePerDay = RegT && RegT->fTPYardDutyOnePerDay;
  const int D = DayList() ? DayList()->Count() : 0;
  Array2DBoolean eligOnlyOneYD = Array2DBooleanSetLength({}, T, D);
  for (auto& row : eligOnlyOneYD) std::fill(row.begin(), row.end(), true);
  auto dayOf = [](const TYardDutyTD* duty) {
    const TYardDutySessionTD* s = duty->GetYardDutySession();
    return s && s->Day() ? s->Day()->GetOrderNo() : 0;
  };
  // With one duty a day, a teacher who already has a duty is closed for the rest of that day. Day
  // number 0 stands for duties whose session or day is absent.
  if (task == TPAutoStaffYD && onePerDay)
    for (int k = 1; k <= Y; ++k)
      if (const int t = TBaseName::OrderNoOf(duties[k]->GetTeacher()); t >= 1 && t <= T && dayOf(duties[k]) <= D)
        eligOnlyOneYD[t][dayOf(duties[k])] = false;
  const bool onlyOne = task == TPAutoStaffYD && onePerDay;
  // Two duties that both lack a session count as the same session here. The test of the same name
  // in ClashAllowYD never matches when a session is null.
  auto sameSession = [](const TYardDutyTD* a, const TYardDutyTD* b) {
    const TYardDutySessionTD* s1 = a->GetYardDutySession();
    const TYardDutySessionTD* s2 = b->GetYardDutySession();
    if (!s1 || !s2) return s1 == s2;
    return s1->GetPeriod() == s2->GetPeriod() && s1->GetSessionNo() == s2->GetSessionNo() &&
           s1->GetPrecedes() == s2->GetPrecedes();
  };
  // Offers each open duty to the teachers who have the load for it and can work in its area. mAv
  // collects duties of the same day that exclude one another: those in the same session, or the
  // whole day when only one duty a day is allowed. It includes the duty itself, so n is at least
  // 1. Supply is added once for each pair, outside the inner loop, because a cell may be written
  // again for another duty of its set.
  for (int k = 1; k <= Y; ++k) {
    const TYardDutyTD* R = duties[k];
    if (R->GetTeacher() || R->GetLoad() <= 0) continue;
    for (int t = 1; t <= T; ++t) {
      const TTeacherTD* teacher = teachers[t];
      const int day = dayOf(R);
      if (task == TPAutoStaffYD && day <= D && !eligOnlyOneYD[t][day]) continue;
      if (R->GetArea() && teacher->_ListUnavailableYardDutyAreas.Contains(R->GetArea())) continue;
      if (rPerStaff[t] < R->GetLoad()) continue;
      cAvStaff[C + k] += R->GetLoad();
      rAvStaff[t] += R->GetLoad();
      std::vector<int> mAv;
      for (int j = 1; j <= Y; ++j) {
        const TYardDutyTD* D1 = duties[j];
        if (dayOf(D1) != day || D1->GetTeacher() || D1->GetLoad() <= 0) continue;
        if (D1->GetArea() && teacher->_ListUnavailableYardDutyAreas.Contains(D1->GetArea())) continue;
        if (j == k || onlyOne || sameSession(D1, R)) mAv.push_back(C + j);
      }
      const int n = int(mAv.size());
      upDateLevel(n);
      for (int x : mAv) {
        A(0, t, 0) = 1;
        A(0, 0, x) = n;
        A(0, t, x) = n;
        A(1, t, x) = duties[x - C]->GetLoad();
        int level = 2;
        for (int other : mAv)
          if (other != x) A(level++, t, x) = other;
      }
    }
  }
  // Caps each teacher's free load at the sum of what he is offered. With 10 free but offers of
  // only 6, he counts as 6; otherwise the slack found in FeasibilityLoop would include load that
  // nothing can use.
  for (int t = 1; t <= T; ++t) {
    long long m = 0;
    if (MaxLevel > 0)
      for (int x = 1; x <= C + Y; ++x) m += A(1, t, x);
    rPerStaff[t] = int(std::min<long long>(rPerStaff[t], m));
  }
  BuildJoins();
  TotRow = T;
  TotCol = C + Y + 1;
  maxUpDate = 0;
  // Starts without any commitment columns. This must come before TestClassJoins, which can call
  // upDate and so append to the table.
  teacherUpDate = Array2DIntegerSetLength({}, T, 0);
  TestClassJoins(false);
  SameTeacherClassJoins();
  // A message set by the same-teacher check already explains the obstacle, so the supply and
  // demand loop is skipped.
  if (autoStaffString.isEmpty()) Result = FeasibilityLoop();
  // ClashAllow also prunes cells, so its work is done only when includeClash is set. If it finds a
  // contradiction, merging and the final checks are skipped.
  if (!(includeClash && ClashAllow(Pre))) {
    TestClassJoins(true);
    SetUpPickSameTeacher();
    if (!autoStaffString.isEmpty() || !checkFacultyLimits()) {
      Progress().PBarPosition(10);
      if (task != TIAutoStaff) {
        if (task == TPAutoStaffYD) ClashAllowYD();
        if (const int i = findTeacherUsed(false, Pre); i > 0) Result = T + i;
      }
    }
  }
  return Result;
}

// Compares supply with demand, then lets upDateCount commit what is forced, and repeats while
// commitments are made, since each one changes the totals. Returns 0 if nothing fails, a teacher
// number when a row cannot balance, minus the column number when a column lacks supply, and codes
// above T when no free load remains.
int TPreTest::FeasibilityLoop() {
  int Result = 0;
  do {
    ok2 = false;
    long long k = 0, l = 0;
    ok = true;
    int t = 1;
    for (; t <= T; ++t) {
      ok = rPerStaff[t] >= 0;
      k += rPerStaff[t];
      if (!ok) break;
    }
    if (!ok) return t;
    if (k == 0) {
      SlackVal = 0;
      if (task != TIAutoStaff) Result = T + 1;
      // Looks for a column that still has demand. If one exists the code stays T + 1; if the
      // search ends on a column with no demand it becomes T + 2. Outside the duty task C is added
      // as well.
      int j = task == TPAutoStaffYD ? C : 0;
      while (j < C + Y && cPerStaff[j] <= 0) ++j;
      if (cPerStaff[j] == 0 && task != TIAutoStaff) Result = T + 2;
      if (task != TPAutoStaffYD && task != TIAutoStaff) Result += C;
      return Result;
    }
    int j = 1;
    for (; j <= C + Y; ++j) {
      ok = cPerStaff[j] <= cAvStaff[j];
      l += cPerStaff[j];
      if (!ok) break;
    }
    // Slack is the free load left after all demand: 40 free against 34 needed gives 6. A shortage
    // is returned with C taken off, so a slack of -3 with 20 classes gives -23.
    SlackVal = k - l;
    if (!ok) return -j;
    if (SlackVal < 0) return int(SlackVal - C);
    const int X = TotCol;
    if (SlackVal > 0) {
      // Gives the spare load a column of its own so that rows and columns can balance. A teacher
      // offers it no more than his free load or the whole slack, whichever is smaller. Subtracting
      // his previous offer stops repeated passes from adding up: with an earlier offer of 6 and
      // now 4, his supply falls by 2.
      long long s = 0;
      int u = 1;
      for (; u <= T && ok; ++u) {
        if (rPerStaff[u] <= 0) continue;
        const int q = int(std::min<long long>(rPerStaff[u], SlackVal));
        s += q;
        rAvStaff[u] = rAvStaff[u] + q - A(1, u, X);
        ok = rPerStaff[u] <= rAvStaff[u];
        A(0, 0, X) = 1;
        A(0, u, X) = 1;
        A(1, u, X) = q;
      }
      cPerStaff[X] = int(SlackVal);
      cAvStaff[X] = int(s);
      // u has already moved on when the loop sees ok turn false, so the teacher who failed is u -
      // 1.
      if (!ok) return u - 1;
    } else {
      for (int u = 1; u <= T; ++u) A(0, 0, X) = A(0, u, X) = A(1, u, X) = 0;
      cPerStaff[X] = cAvStaff[X] = 0;
    }
    Result = 0;
    upDateCount();
  } while (ok2);
  return Result;
}

// Returns true when a limit is exceeded and leaves the message in autoStaffString. Only mustHave
// classes count, since nobody else could take those. The teacher's own limit in the faculty comes
// first, then the faculty's general limit; if both are 0 there is none. With a limit of 12, a load
// of 12 passes and 14 is reported.
bool TPreTest::checkFacultyLimits() {
  if (task == TPAutoStaffYD) return false;
  Array2DInteger facultyTeach = Array2DIntegerSetLength({}, F, T);
  for (int c = 1; c <= C; ++c) {
    const TFacultyTD* f = classes[c] ? classes[c]->GetFaculty() : nullptr;
    if (!f) continue;
    for (const TTeacherTD* teacher : f->_ListTeachers)
      if (const int t = teacher->GetOrderNo(); t >= 1 && t <= T && teacherCourse[t][c] == mustHave)
        facultyTeach[f->GetOrderNo()][t] += Load(c);
  }
  for (int f = 1; f <= F; ++f) {
    const TFacultyTD* faculty = FacultyList()->ItemFromNumber(f);
    for (const TTeacherTD* teacher : faculty->_ListTeachers) {
      const int t = teacher->GetOrderNo();
      if (t < 1 || t > T) continue;
      const TTeacherLoad* record = faculty->FindTeacherLoad(teacher);
      int limit = record ? record->GetLoadLimitMax() : 0;
      if (limit == 0) limit = faculty->GetLoadLimit();
      if (facultyTeach[f][t] > 0 && limit > 0 && facultyTeach[f][t] > limit) {
        autoStaffString = "The teacher " + teacher->NameListFormat() + " has a load of " +
                          DecimalWrite(facultyTeach[f][t]) + " from the faculty " + faculty->NameListFormat() +
                          " that could not be taken by anyone else, but the limit in that faculty is " +
                          DecimalWrite(limit) + ".";
        return true;
      }
    }
  }
  return false;
}

// ---- Forced commitments ----

void TPreTest::upDate(int i, int j) {
  // Commits teacher i to column j and carries the effects through: joined classes go with it,
  // rival offers that no longer fit are withdrawn, and the teacher loses group mates and whatever
  // exceeds his remaining load. Each removed offer must leave both rAvStaff and cAvStaff, or the
  // equality tests in upDateCount would stop working.
  ok = ok2 = true;
  // Read before the cell is cleared. It can be 0, as not each caller checks for an offer first;
  // the load arithmetic then changes nothing and only the decisions are updated.
  const int k = A(1, i, j);
  const bool isClass = j >= 1 && j <= C;
  if (isClass) {
    teacherCourse[i][0] = mustHave;
    // Joined classes must share a teacher, so they are committed together, except where a pair is
    // already mustNotHave. Column j is left out of the inner part because its own load k is booked
    // further down.
    for (int x : Join(j)) {
      if (teacherCourse[i][x] != mustNotHave) teacherCourse[i][x] = mustHave;
      if (teacherCourse[0][x] != mustNotHave) teacherCourse[0][x] = mustHave;
      if (x != j) {
        if (const int a = A(1, i, x); a > 0) {
          if (FacultyClass[x] > 0) teachFacAutoAlloc[i][FacultyClass[x]] += a;
          rPerStaff[i] -= a;
          rAvStaff[i] -= a;
          cPerStaff[x] -= a;
          cAvStaff[x] -= a;
          A(1, i, x) = 0;
        }
        DropCandidate(i, x, A(0, i, x));
      }
    }
    if (FacultyClass[j] > 0) teachFacAutoAlloc[i][FacultyClass[j]] += k;
  }
  if (task != TIAutoStaff) upDateClashCheck(i, j);
  A(1, i, j) = 0;
  rPerStaff[i] -= k;
  rAvStaff[i] -= k;
  cPerStaff[j] -= k;
  cAvStaff[j] -= k;
  // Withdraws offers larger than what the column still needs. If class j needed 4 and teacher i
  // brings 4, the remainder is 0 and another teacher's offer of 4 goes. Having lost j, that
  // teacher can no longer take the classes joined to it either.
  for (int m = 1; m <= T; ++m) {
    if (m == i) continue;
    const int a = A(1, m, j);
    if (!(a > 0 && a > cPerStaff[j])) continue;
    A(1, m, j) = 0;
    rAvStaff[m] -= a;
    cAvStaff[j] -= a;
    if (isClass) BarJoined(m, j);
  }
  // The group mates of j and of its joined classes run alongside them, so the teacher is closed to
  // those still undecided.
  for (int x : Join(j)) {
    const TClassGroupTD* cg = classes[x] ? classes[x]->GetClassGroup() : nullptr;
    const TGroupTD* G = cg ? cg->GetGroup() : nullptr;
    if (!G || G->_ListClasses.size() <= 1) continue;
    for (const TClassTD* c : G->_ListClasses) {
      const int cn = ClassNo(c);
      if (cn < 1 || teacherCourse[i][cn] != unDecided) continue;
      const int a = A(1, i, cn);
      DropCandidate(i, cn, A(0, i, cn));
      cAvStaff[cn] -= a;
      rAvStaff[i] -= a;
      teacherCourse[i][cn] = mustNotHave;
    }
  }
  // Drops offers that no longer fit. With 3 left, an offer of 4 goes and one of 3 stays. Losing a
  // class also closes the classes joined to it.
  for (int n = 1; n <= C + Y; ++n) {
    if (n == j) continue;
    const int a = A(1, i, n);
    if (!(a > 0 && a > rPerStaff[i])) continue;
    DropCandidate(i, n, A(0, i, n));
    cAvStaff[n] -= a;
    rAvStaff[i] -= a;
    if (n <= C) BarJoined(i, n);
  }
}

// Teacher t can take none of the classes joined to class j: their offers are withdrawn.
void TPreTest::BarJoined(int t, int j) {
  // The offer for j itself has already been removed by the caller, so only its decision is set
  // here. An existing mustHave is kept.
  for (int x : Join(j)) {
    if (teacherCourse[t][x] != mustHave) teacherCourse[t][x] = mustNotHave;
    if (x == j) continue;
    const int b = A(1, t, x);
    A(1, t, x) = 0;
    rAvStaff[t] -= b;
    cAvStaff[x] -= b;
  }
}

// Appends the column to the teacher's list. When one list outgrows the table the width is raised
// for all rows, and the new column is zeroed in each.
void TPreTest::upDateClashCheck(int tchrNo, int clssNo) {
  const int count = teacherUpDate[tchrNo][0] + 1;
  if (count > maxUpDate) {
    maxUpDate = count;
    teacherUpDate = Array2DIntegerSetLength(std::move(teacherUpDate), TotRow, maxUpDate);
    for (int t = 0; t <= TotRow; ++t) teacherUpDate[t][count] = 0;
  }
  teacherUpDate[tchrNo][0] = count;
  teacherUpDate[tchrNo][count] = clssNo;
}

// Looks for forced pairs in three ways: a column whose supply just meets its demand, a row whose
// offers just fill the teacher's load, and a group with as many like classes as undecided
// teachers. The cells are tested again before each commitment, because upDate may have cleared
// them meanwhile.
void TPreTest::upDateCount() {
  ok2 = false;
  for (int j = 1; j <= C + Y; ++j)
    if (cAvStaff[j] == cPerStaff[j] && cPerStaff[j] > 0)
      for (int i = 1; i <= T; ++i)
        if (A(1, i, j) > 0) upDate(i, j);
  // Only offers without a clash list qualify. Where level 0 is 2 or more some offers exclude each
  // other, so a matching total does not prove that each is needed.
  for (int i = 1; i <= T; ++i)
    if (rAvStaff[i] == rPerStaff[i] && rPerStaff[i] > 0)
      for (int j = 1; j <= C; ++j)
        if (A(1, i, j) > 0 && A(0, i, j) < 2) upDate(i, j);
  for (int i = 1; i <= T; ++i)
    if (rPerStaff[i] == 0) rAvStaff[i] = 0;
  for (const TGroupTD* g : groups) {
    const int n = int(g->_ListClasses.size());
    if (n <= 1) continue;
    // A 1 here marks a class that still waits to be handled; it is set to 0 once the class has
    // been dealt with.
    std::vector<char> hasParsed(std::size_t(n + 1), 0);
    for (int p = 1; p <= n; ++p) {
      const int x = ClassNo(g->_ListClasses[p - 1]);
      hasParsed[p] = x >= 1 && teacherCourse[0][x] == unDecided;
    }
    auto canParse = [&] { return std::find(hasParsed.begin() + 1, hasParsed.end(), 1) != hasParsed.end(); };
    while (canParse()) {
      int s0 = 1;
      while (!hasParsed[s0]) ++s0;
      hasParsed[s0] = 0;
      const int s = ClassNo(g->_ListClasses[s0 - 1]);
      const int pf = FacultyClass[s];
      // Finds the first teacher with an offer for s. Classes of the same faculty with the same
      // offer from him are taken as alike, and r counts them, s included.
      int u = 1;
      while (u < T && A(1, u, s) <= 0) ++u;
      const int v = A(1, u, s);
      int r = 1;
      for (int q = s0 + 1; q <= n; ++q) {
        const int x = ClassNo(g->_ListClasses[q - 1]);
        if (hasParsed[q] && FacultyClass[x] == pf && A(1, u, x) == v) {
          hasParsed[q] = 0;
          ++r;
        }
      }
      int undecided = 0;
      for (int t = 1; t <= T; ++t)
        if (teacherCourse[t][s] == unDecided) ++undecided;
      // With 3 like classes and 3 undecided teachers, each teacher is needed for one, so the pairs
      // may be fixed. If the counts differ nothing is forced.
      if (r != undecided) continue;
      // Each commitment closes the rest of the group to that teacher, and upDate withdraws rival
      // offers for X, so the next class falls to another teacher.
      for (const TClassTD* c : g->_ListClasses) {
        const int X = ClassNo(c);
        if (X < 1 || teacherCourse[0][X] != unDecided || FacultyClass[X] != pf) continue;
        for (int l = 1; l <= T; ++l)
          if (teacherCourse[l][X] == unDecided) upDate(l, X);
      }
    }
  }
}

// ---- Class joins and same-teacher sets ----

void TPreTest::BuildJoins() {
  // Fills classJoin: element 0 of a row is the length, element 1 is the class itself, and its
  // partners follow. Without roll classes each class is joined only to itself.
  MaxJoin = 1;
  classJoin = Array2DIntegerSetLength({}, C + Y, MaxJoin);
  for (int x = 1; x <= C; ++x) {
    classJoin[x][0] = 1;
    classJoin[x][1] = x;
  }
  if (!RollClassList()) return;
  for (const TRollClassTD* R : RollClassList()->Records()) {
    const int blocks = R->GetBlocks();
    // Pairs are visited with j below k and stored on the class in block j only, so joins run one
    // way. For blocks 1, 2 and 3 the class in block 1 lists both others, the one in block 2 lists
    // block 3, and the last lists only itself.
    for (int j = 1; j <= blocks - 1; ++j)
      for (int k = j + 1; k <= blocks; ++k) {
        const TGroupTD* G1 = GroupOfBlock(R, j);
        const TGroupTD* G2 = GroupOfBlock(R, k);
        if (!G1 || !G2) continue;
        for (const TClassTD* c1 : G1->_ListClasses) {
          if (!c1->GetClassGroup() || c1->GetClassGroup()->GetRollClass() != R) continue;
          for (const TClassTD* c2 : G2->_ListClasses) {
            if (!c2->GetClassGroup() || c2->GetClassGroup()->GetRollClass() != R) continue;
            if (!c1->GetClassName() || c1->GetClassName() != c2->GetClassName()) continue;
            if (!c1->GetFaculty() && !c2->GetFaculty()) continue;
            const int x = ClassNo(c1);
            const int n = classJoin[x][0] + 1;
            if (n > MaxJoin) {
              MaxJoin = n;
              classJoin = Array2DIntegerSetLength(std::move(classJoin), C + Y, MaxJoin);
            }
            classJoin[x][0] = n;
            classJoin[x][n] = ClassNo(c2);
          }
        }
      }
  }
}

// Makes joined classes agree for each teacher. If one is mustHave the undecided rest are
// committed; if one is mustNotHave the rest are dropped. When all are open and GetUndecided is
// set, their columns are merged into the first. Run merges only in its second call, after the
// forced commitments are done.
void TPreTest::TestClassJoins(bool GetUndecided) {
  std::vector<char> classUsed(std::size_t(C + 2), 0);
  for (int c = 1; c <= C; ++c) {
    const std::vector<int> list = Join(c);
    if (list.size() <= 1 || classUsed[c]) continue;
    for (int t = 1; t <= T; ++t) {
      // i finds the first undecided class and j the first decided one. If none is decided, j stops
      // at the last class and its state is unDecided, which leads to the merging branch.
      std::size_t i = 0;
      while (i + 1 < list.size() && teacherCourse[t][list[i]] != unDecided) ++i;
      if (teacherCourse[t][list[i]] != unDecided) continue;
      std::size_t j = 0;
      while (j + 1 < list.size() && teacherCourse[t][list[j]] == unDecided) ++j;
      const Taking state = teacherCourse[t][list[j]];
      if (state == mustHave) {
        for (int x : list)
          if (teacherCourse[t][x] == unDecided) upDate(t, x);
      } else if (state == mustNotHave) {
        for (int x : list)
          if (teacherCourse[t][x] == unDecided) {
            teacherCourse[t][x] = mustNotHave;
            const int a = A(1, t, x);
            DropCandidate(t, x, A(0, t, x));
            cAvStaff[x] -= a;
            rAvStaff[t] -= a;
          }
      } else if (GetUndecided) {
        // One pick now stands for the joined classes: two loads of 3 become 6 on the first column.
        // The totals of x are set to 0 at once, so the next teacher in the loop adds nothing
        // twice.
        const int first = list[i];
        for (std::size_t p = i + 1; p < list.size(); ++p) {
          const int x = list[p];
          if (!(A(0, t, first) > 0 && A(0, t, x) > 0)) continue;
          A(1, t, first) += A(1, t, x);
          DropCandidate(t, x, A(0, t, x));
          A(0, 0, first) = A(0, 0, first) + A(0, 0, x) - 1;
          cPerStaff[first] += cPerStaff[x];
          cPerStaff[x] = 0;
          cAvStaff[first] += cAvStaff[x];
          cAvStaff[x] = 0;
        }
      }
    }
    // Partners are marked so that their own shorter lists are not worked through again.
    for (int x : list) classUsed[x] = 1;
  }
}

// Rebuilds the membership table from the sets. It is called afresh before merging, and
// SetUpPickSameTeacher then lowers the counts itself.
void TPreTest::GetSameTeacherClass() {
  const int S = SameTeacherTDList ? SameTeacherTDList->Count() : 0;
  sameTeacherClass = Array2DIntegerSetLength({}, S, C);
  if (!S) return;
  for (int x = 1; x <= C; ++x)
    for (const TSameTeacherTD* set : SameTeacherTDList->Records())
      if (set->_ListClasses.Contains(classes[x])) {
        ++sameTeacherClass[set->GetOrderNo()][x];
        ++sameTeacherClass[0][x];
        ++sameTeacherClass[0][0];
      }
}

// Such load has already been taken off the teacher's free load, so it must not be asked for twice.
// For a set of 12 of which he holds 4, having 8 left is enough.
long long TPreTest::committedLoad(const TSameTeacherTD* set, int t) const {
  long long load = 0;
  for (const TClassTD* c : set->_ListClasses)
    if (const int x = ClassNo(c); x >= 1 && x <= C && teacherCourse[t][x] == mustHave) load += Load(x);
  return load;
}

// Finds who could take a whole same-teacher set. The pool starts as the faculty and shrinks from
// class to class; teachers outside it are dropped and a sole survivor is committed. An empty pool
// produces a message, and the work stops after that set.
void TPreTest::SameTeacherClassJoins() {
  GetSameTeacherClass();
  bool notOk = false;
  if (!autoStaffString.isEmpty() || !SameTeacherTDList) return;
  for (const TSameTeacherTD* set : SameTeacherTDList->Records()) {
    const TFacultyTD* f = set->fFaculty;
    if (!f) continue;
    const int s = set->GetOrderNo();
    std::vector<char> TchrUsed(std::size_t(T + 2), 0);
    for (const TTeacherTD* teacher : f->_ListTeachers)
      if (teacher->GetOrderNo() >= 1 && teacher->GetOrderNo() <= T) TchrUsed[teacher->GetOrderNo()] = 1;
    long long CountNo = 0;
    for (const TClassTD* c : set->_ListClasses)
      if (c->GetClassGroup()) CountNo += c->GetClassGroup()->GetPeriods() * c->GetClassGroup()->GetLoad();
    for (int c = 1; c <= C; ++c) {
      if (FacultyClass[c] != f->GetOrderNo() || sameTeacherClass[s][c] <= 0) continue;
      // The candidates left from the set's earlier classes.
      int i = 0;
      // i counts the pool anew for each class, since earlier classes of the set may have removed
      // teachers.
      for (const TTeacherTD* teacher : f->_ListTeachers)
        if (teacher->GetOrderNo() >= 1 && teacher->GetOrderNo() <= T && TchrUsed[teacher->GetOrderNo()]) ++i;
      for (const TTeacherTD* teacher : f->_ListTeachers) {
        const int t = teacher->GetOrderNo();
        if (t < 1 || t > T || !TchrUsed[t]) continue;
        const bool inSet = set->_ListTeachers.Contains(teacher);
        switch (teacherCourse[t][c]) {
          case mustHave:
            // One teacher is already bound to this class, so he alone can have the set. Clearing
            // the other flags makes the loop pass over the teachers after him.
            i = 1;
            std::fill(TchrUsed.begin(), TchrUsed.end(), 0);
            TchrUsed[t] = 1;
            break;
          case unDecided:
            // What the teacher is already committed to of the set has left his load.
            if (rPerStaff[t] < CountNo - committedLoad(set, t) || !inSet) {
              --i;
              if (i <= 0) notOk = true;
              TchrUsed[t] = 0;
            }
            break;
          case mustNotHave:
            --i;
            if (i <= 0 && Load(c) > rPerStaff[t]) notOk = true;
            TchrUsed[t] = 0;
            break;
        }
      }
      if (i <= 0) {
        QStringList names;
        for (const TTeacherTD* teacher : f->_ListTeachers) names << teacher->NameListFormat();
        const TClassTD* cls = classes[c];
        autoStaffString = "With the same teacher set no " + QString::number(s) + " none of the teacher(s) in the " +
                          f->NameListFormat() + " faculty (" + names.join(", ") + ")" +
                          " were able to take the class " +
                          TClassGroupTD::RollClassCodeAndBlockOf(cls ? cls->GetClassGroup() : nullptr) + " (" +
                          TClassNameTD::NameListFormatOf(cls ? cls->GetClassName() : nullptr) + ").";
        if (notOk) autoStaffString += " The combined loads (of these teacher(s)) are insufficient to cover this class.";
        continue;
      }
      // The decision is read again for each teacher, because a commitment made here can change the
      // state of those that follow.
      for (int t = 1; t <= T; ++t) {
        if (teacherCourse[t][c] != unDecided) continue;
        if (!TchrUsed[t]) {
          teacherCourse[t][c] = mustNotHave;
          const int a = A(1, t, c);
          DropCandidate(t, c, A(0, t, c));
          cAvStaff[c] -= a;
          rAvStaff[t] -= a;
        } else if (i == 1) {
          upDate(t, c);
        }
      }
    }
    if (!autoStaffString.isEmpty()) return;
  }
}

// Merges the classes of each set into one column, that of the lowest numbered class which still
// has candidates, so one choice settles them all. Classes without candidates are first taken out
// of the membership table.
void TPreTest::SetUpPickSameTeacher() {
  GetSameTeacherClass();
  if (!SameTeacherTDList) return;
  for (const TSameTeacherTD* set : SameTeacherTDList->Records()) {
    const int s = set->GetOrderNo();
    int j = 0;
    for (int k = 1; k <= C; ++k) {
      if (sameTeacherClass[s][k] <= 0) continue;
      if (A(0, 0, k) <= 0) {
        --sameTeacherClass[s][k];
        --sameTeacherClass[0][k];
        --sameTeacherClass[0][0];
      } else if (j == 0) {
        j = k;
      }
    }
    if (j == 0) continue;
    for (int k = 1; k <= C; ++k) {
      if (k == j || sameTeacherClass[s][k] <= 0) continue;
      // Both counts include one level for the load, which is needed only once after merging. A
      // cell of 3 (load and two clashes) and one of 4 (load and three) need at most 3 + 4 - 1 = 6
      // levels.
      upDateLevel(A(0, 0, j) + A(0, 0, k) - 1);
      for (int n = 1; n <= T; ++n) {
        const bool takesJ = A(0, n, j) > 0, takesK = A(0, n, k) > 0;
        if (takesJ && takesK) {
          A(1, n, j) += A(1, n, k);
          const int nk = A(0, n, k);
          if (A(0, n, j) == 1 && nk > 1) {
            int level = 2;
            for (int e = 2; e <= nk; ++e)
              if (A(e, n, k) != j) {
                upDateLevel(level);
                A(level++, n, j) = A(e, n, k);
              }
            A(0, n, j) = level - 1;
          } else {
            // Adds the clashes of k that j does not list yet, so no column appears twice. j itself
            // is skipped, as a cell must not exclude its own column.
            for (int e = 2; e <= nk; ++e) {
              const int y = A(e, n, k);
              bool there = false;
              for (int q = 2; q <= A(0, n, j) && !there; ++q) there = A(q, n, j) == y;
              if (there || y == j) continue;
              const int at = A(0, n, j) + 1;
              upDateLevel(at);
              A(at, n, j) = y;
              A(0, n, j) = at;
            }
          }
          DropCandidate(n, k, MaxLevel);
          // Column k is gone for this teacher, so lists that name it must name j instead. If a
          // list already has j, the entry is removed and the later levels move down: k, j, 9
          // becomes j, 9, and the count drops by 1.
          for (int m = 2; m <= MaxLevel; ++m)
            for (int p = 1; p <= C; ++p) {
              if (A(m, n, p) != k) continue;
              bool holdsJ = false;
              for (int q = 2; q <= MaxLevel && !holdsJ; ++q) holdsJ = q != m && A(q, n, p) == j;
              if (holdsJ) {
                for (int q = m; q < MaxLevel; ++q) A(q, n, p) = A(q + 1, n, p);
                A(MaxLevel, n, p) = 0;
                --A(0, n, p);
              } else {
                A(m, n, p) = j;
              }
            }
        } else if (takesJ || takesK) {
          // This teacher can take only one of the two classes, so he cannot take the merged one
          // and his offer is dropped.
          const int col = takesJ ? j : k;
          const int a = A(1, n, col);
          DropCandidate(n, col, MaxLevel);
          if (a > 0) {
            cAvStaff[col] -= cPerStaff[col];
            rAvStaff[n] -= cPerStaff[col];
          }
        }
      }
      A(0, 0, j) = A(0, 0, j) + A(0, 0, k) - 1;
      A(0, 0, k) = 0;
      if (task != TIAutoStaff) {
        // Records k under j, so that Join(j) still leads to the class whose column was emptied.
        const int n = classJoin[j][0] + 1;
        if (n > MaxJoin) {
          MaxJoin = n;
          classJoin = Array2DIntegerSetLength(std::move(classJoin), C + Y, MaxJoin);
        }
        classJoin[j][0] = n;
        classJoin[j][n] = k;
      }
      // Demand and supply move from k to j, which leaves the sums over all columns unchanged.
      cPerStaff[j] += cPerStaff[k];
      cPerStaff[k] = 0;
      cAvStaff[j] += cAvStaff[k];
      cAvStaff[k] = 0;
    }
  }
}

// ---- Busy periods, clashes and split classes ----

int TPreTest::findTeacherUsed(bool incl, bool pre) {
  // Marks when each teacher is occupied, removes offers that fall in those periods, then looks at
  // roll class blocks that share a class name and faculty. Returns the number of the first class
  // whose teacher could not take the other half, or 0. Allocated reads the member Pre, so the pre
  // argument has to agree with it, as it does in both calls.
  std::vector<std::vector<char>> busy(std::size_t(T + 2), std::vector<char>(std::size_t(P + 2), 0));
  auto mark = [&](const TTeacherTD* teacher, const TPeriodTD* period) {
    const int t = TBaseName::OrderNoOf(teacher), p = TBaseName::OrderNoOf(period);
    if (t >= 1 && t <= T && p >= 1 && p <= P) busy[t][p] = 1;
  };
  for (int t = 1; t <= T; ++t)
    for (const TPeriodUnavailableTD* u : teachers[t]->_ListPeriodsUnavailable) mark(teachers[t], u->GetPeriod());
  if (MeetingList())
    for (const TMeetingTD* meeting : MeetingList()->Records()) {
      const TPeriodTD* period = pre ? meeting->fColPeriod : meeting->fPeriod;
      if (period)
        for (const TTeacherTD* teacher : meeting->_ListTeachers) mark(teacher, period);
    }
  for (const TGroupTD* g : groups)
    for (const TPeriodTD* period : Allocated(g))
      for (const TClassTD* c : g->_ListClasses) {
        if (c->GetTeacher()) {
          // An unstaffed class may already be promised to a teacher. Row 0 tells whether to
          // search, and the first teacher with mustHave is marked busy.
          mark(c->GetTeacher(), period);
        } else if (c->GetFaculty() && ClassNo(c) > 0 && teacherCourse[0][ClassNo(c)] == mustHave) {
          for (int n = 1; n <= T; ++n)
            if (teacherCourse[n][ClassNo(c)] == mustHave) {
              mark(teachers[n], period);
              break;
            }
        }
      }
  for (int l = 1; l <= T; ++l)
    for (const TGroupTD* g : groups)
      for (const TPeriodTD* period : Allocated(g)) {
        const int p = TBaseName::OrderNoOf(period);
        if (p < 1 || p > P || !busy[l][p]) continue;
        for (const TClassTD* c : g->_ListClasses) {
          const int x = ClassNo(c);
          // Only cells with a load and no clash list (level 0 equal to 1) are cleared here.
          if (x < 1 || A(0, l, x) != 1) continue;
          A(0, l, 0) = A(0, 0, x) = A(0, l, x) = A(1, l, x) = 0;
          if (teacherCourse[l][x] == unDecided) teacherCourse[l][x] = mustNotHave;
        }
      }
  int Result = 0;
  if (!RollClassList()) return Result;
  // Blocks are compared in both directions, so either half can pass its teacher on to the other.
  for (const TRollClassTD* R : RollClassList()->Records())
    for (int j = 1; j <= R->GetBlocks(); ++j)
      for (int k = 1; k <= R->GetBlocks(); ++k) {
        if (k == j) continue;
        TGroupTD* G1 = GroupOfBlock(R, j);
        TGroupTD* G2 = GroupOfBlock(R, k);
        const TClassGroupTD* CG1 = G1 ? G1->ClassGroup() : nullptr;
        const TClassGroupTD* CG2 = G2 ? G2->ClassGroup() : nullptr;
        if (!CG1 || !CG2) continue;
        for (TClassTD* c1 : CG1->_ListClasses) {
          if (!c1->GetClassName() || c1->GetTeacher() || !c1->GetFaculty()) continue;
          for (const TClassTD* c2 : CG2->_ListClasses) {
            TTeacherTD* u = c2->GetTeacher();
            if (!u || c2->GetClassName() != c1->GetClassName() || c2->GetFaculty() != c1->GetFaculty()) continue;
            const int un = u->GetOrderNo(), x1 = ClassNo(c1);
            if (un < 1 || un > T || x1 < 1) continue;
            // The teacher needs room for the second half too: with 2 left he cannot take a load of
            // 3, and the first such case is reported.
            if (u->GetLoadProposed() - teachLoad[un] < Load(x1) || teacherCourse[un][x1] == mustNotHave) {
              if (!Result) Result = ClassNo(c2);
            } else if (incl) {
              // Changes the class in the project itself, not just the working arrays. teachLoad is
              // raised at once so that the next split class sees the smaller remainder.
              c1->SetTeacher(u);
              teachLoad[un] += Load(x1);
              if (A(0, un, x1) == 1) A(0, un, 0) = A(0, 0, x1) = A(0, un, x1) = A(1, un, x1) = 0;
            }
          }
        }
      }
  return Result;
}

// Removes offers that clash with unavailable periods, meetings or placed classes, and extends
// clash lists between candidates. Returns true only when a teacher is bound to two classes in one
// period, and then autoStaffString names them.
bool TPreTest::ClashAllow(bool pre) {
  bool Result = false;
  auto clearCell = [&](int t, int c, int upto) {
    cAvStaff[c] -= cPerStaff[c];
    rAvStaff[t] -= cPerStaff[c];
    A(0, t, 0) = 0;
    A(0, 0, c) = 0;
    DropCandidate(t, c, upto);
  };
  for (int t = 1; t <= T; ++t)
    for (const TPeriodUnavailableTD* u : teachers[t]->_ListPeriodsUnavailable) {
      const TPeriodTD* period = u->GetPeriod();
      for (const TGroupTD* g : groups)
        for (const TPeriodTD* at : Allocated(g)) {
          // With pre set, periods are matched through ThePeriodIndex; otherwise both pointers must
          // be the same period.
          const bool same = pre ? period && at && TBaseName::OrderNoOf(period) < int(ThePeriodIndex.size()) &&
                                      ThePeriodIndex[period->GetOrderNo()] == at->GetPeriodIndex()
                                : at == period;
          if (!same) continue;
          for (const TClassTD* c : g->_ListClasses)
            if (const int x = ClassNo(c); x >= 1 && A(0, t, x) > 0) clearCell(t, x, A(0, t, x));
        }
    }
  const int G = int(groups.size());
  // Positions outside the table read as 0, so a group or meeting without an entry is treated as
  // having no clash. The callers act on code 3 only.
  auto clashCode = [&](int a, int b) {
    return a < int(ArrayGroupClash.size()) && b < int(ArrayGroupClash[a].size()) ? ArrayGroupClash[a][b] : 0;
  };
  if (task == TPAutoStaff)
    for (int l = 1; l <= T; ++l)
      for (const TGroupTD* g : groups)
        for (const TClassTD* c : g->_ListClasses) {
          const int x = ClassNo(c);
          if (x < 1) continue;
          int n = A(0, l, x);
          if (n > 0 && teacherCourse[l][x] == unDecided)
            for (const TGroupTD* g2 : groups) {
              if (g2 == g || clashCode(g->GetOrderNo(), g2->GetOrderNo()) != 3) continue;
              for (const TClassTD* c2 : g2->_ListClasses) {
                const int x2 = ClassNo(c2);
                if (x2 < 1 || teacherCourse[l][x2] != unDecided) continue;
                // Adds one more level for each clashing class. A cell with 2 levels in use grows
                // to 3 and stores x2 at level 3; the matrix has to be deepened before that write.
                ++n;
                upDateLevel(n);
                A(0, l, 0) = 1;
                A(0, 0, x) = std::max(A(0, 0, x), n);
                A(0, l, x) = n;
                A(n, l, x) = x2;
              }
            }
          // Meetings come after the groups in the clash table: with 40 groups, meeting 2 is at
          // index 42.
          if (MeetingList())
            for (const TMeetingTD* meeting : MeetingList()->Records())
              if (clashCode(g->GetOrderNo(), meeting->GetOrderNo() + G) == 3 &&
                  meeting->_ListTeachers.Contains(teachers[l]) && A(0, l, x) > 0)
                clearCell(l, x, MaxLevel);
        }
  auto placed = [&](int g, int p) {
    return g < int(TheCells.PossibleMA.size()) && p < int(TheCells.PossibleMA[g].size()) && (TheCells.PossibleMA[g][p] == 2 || TheCells.PossibleMA[g][p] == 3);
  };
  for (int p = 1; p <= P; ++p)
    for (const TGroupTD* g : groups) {
      if (!placed(g->GetOrderNo(), p)) continue;
      for (const TGroupTD* g2 : groups) {
        if (g2 == g || !placed(g2->GetOrderNo(), p)) continue;
        for (const TClassTD* k : g->_ListClasses) {
          const int kx = ClassNo(k);
          // Uses the teacher already on the class, or else the one it is promised to. With
          // neither, only the clash lists could matter, and this class is passed over.
          int l = TBaseName::OrderNoOf(k->GetTeacher());
          if (!l && kx >= 1)
            for (int n = 1; n <= T && !l; ++n)
              if (teacherCourse[n][kx] == mustHave) l = n;
          if (l < 1 || l > T || kx < 1) continue;
          for (const TClassTD* tc : g2->_ListClasses) {
            const int tx = ClassNo(tc);
            if (tx < 1 || A(0, l, tx) <= 0) continue;
            clearCell(l, tx, A(0, l, tx));
            // Two mustHave decisions in one period contradict each other, so this is reported. If
            // only one is binding, the other class is simply closed to the teacher.
            if (teacherCourse[l][tx] == mustHave && teacherCourse[l][kx] == mustHave && autoStaffString.isEmpty()) {
              Result = true;
              const TPeriodTD* period = PeriodList()->ItemFromNumber(p);
              autoStaffString = "The teacher " + teachers[l]->NameListFormat() + " has to take two classes in " +
                                TClassGroupTD::RollClassCodeAndBlockOf(k->GetClassGroup()) + " and " +
                                TClassGroupTD::RollClassCodeAndBlockOf(tc->GetClassGroup()) +
                                " which are both allocated on " +
                                (pre ? "column " + QString::number(p) : period ? period->ListName(false) : QString());
            }
            teacherCourse[l][tx] = mustNotHave;
          }
          if (Result) continue;
          for (int i = 1; i <= T; ++i) {
            int q = A(0, i, kx);
            if (q <= 0) continue;
            for (const TClassTD* tc : g2->_ListClasses) {
              const int tx = ClassNo(tc);
              if (tx < 1 || A(0, i, tx) <= 0) continue;
              bool listed = false;
              // The list is searched first, because two groups can share several periods and the
              // clash must be stored only once.
              for (int level = 2; level <= q && !listed; ++level) listed = A(level, i, kx) == tx;
              if (listed) continue;
              ++q;
              upDateLevel(q);
              A(0, i, kx) = q;
              A(q, i, kx) = tx;
            }
          }
        }
      }
    }
  return Result;
}

// Withdraws duty offers from teachers who already have a duty in the same session. When there are
// several sites it also withdraws those from teachers whose classes are on another site that day
// or next to the duty.
void TPreTest::ClashAllowYD() {
  auto drop = [&](int t, int j) {
    const int x = C + j;
    const int q = A(0, t, x);
    if (t < 1 || q <= 0) return;
    cAvStaff[x] -= cPerStaff[x];
    rAvStaff[t] -= cPerStaff[x];
    A(0, t, 0) = 0;
    A(0, 0, x) = 0;
    DropCandidate(t, x, q);
  };
  // A missing session matches nothing here, so duties without one never lead to a withdrawal.
  auto sameSession = [](const TYardDutySessionTD* a, const TYardDutySessionTD* b) {
    return a && b && a->GetPeriod() == b->GetPeriod() && a->GetSessionNo() == b->GetSessionNo() &&
           a->GetPrecedes() == b->GetPrecedes();
  };
  for (int d = 1; d <= Y; ++d) {
    const int l = TBaseName::OrderNoOf(duties[d]->GetTeacher());
    if (l < 1 || l > T) continue;
    for (int j = 1; j <= Y; ++j)
      if (!duties[j]->GetTeacher() && sameSession(duties[d]->GetYardDutySession(), duties[j]->GetYardDutySession()))
        drop(l, j);
  }
  if (!MiscTD || MiscTD->GetNoSites() <= 1) return;
  // The site each teacher teaches on at each period (0 for none).
  std::vector<std::vector<int>> siteAt(std::size_t(T + 2), std::vector<int>(std::size_t(P + 2), 0));
  for (const TGroupTD* g : groups)
    for (TClassTD* c : g->_ListClasses)
      for (const TPeriodAllocatedTD* a : g->_ListPeriodsAllocated) {
        // The teacher is looked up for each period, so a class taught by different people is
        // credited to the one who is there at that time.
        const int t = TBaseName::OrderNoOf(c->TeacherFromPeriod(a->fPeriod)), p = TBaseName::OrderNoOf(a->fPeriod);
        if (t >= 1 && t <= T && p >= 1 && p <= P) siteAt[t][p] = c->GetSiteNo();
      }
  // Site 0 means no class is known for that period, so it is not a clash.
  auto teachesElsewhere = [&](int t, const TPeriodTD* period, int site) {
    const int p = TBaseName::OrderNoOf(period);
    return p >= 1 && p <= P && siteAt[t][p] > 0 && siteAt[t][p] != site;
  };
  for (int j = 1; j <= Y; ++j) {
    const TYardDutyTD* D = duties[j];
    const TYardDutySessionTD* session = D->GetYardDutySession();
    const TDayTD* day = session ? session->Day() : nullptr;
    // A staffed duty needs no candidates, and without a day or a numbered area there is nothing to
    // compare sites with.
    if (D->GetTeacher() || !day || TBaseName::OrderNoOf(D->GetArea()) <= 0) continue;
    const int site = D->GetArea()->fSiteNo;
    std::vector<const TPeriodTD*> periods;
    if (!MiscTD->fSiteMove) {
      // No moves during the day: teaching on another site at any period of the day rules the duty out.
      for (const TPeriodTD* period : PeriodList()->Records())
        if (period->GetDay() == day) periods.push_back(period);
    } else if (TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList()) {
      // Moves allowed: only the periods next to the duty's session count.
      for (int e = 0; e < timeline->Count(); ++e) {
        if (!sameSession(timeline->Items(e)->GetYardDutySession(), session)) continue;
        // For an entry at position 5 this looks at 4 and 6. Neighbours on another day, or that are
        // duty sessions themselves, are ignored.
        for (int n : {e - 1, e + 1})
          if (const TPeriodYardDutySessionTD* entry = timeline->Items(n);
              entry && entry->GetPeriod() && entry->GetPeriod()->GetDay() == day && !entry->GetYardDutySession())
            periods.push_back(entry->GetPeriod());
        break;
      }
    }
    for (int t = 1; t <= T; ++t) {
      if (A(0, t, C + j) <= 0) continue;
      // One clash settles it: the offer is gone after drop, so the remaining periods need no look.
      for (const TPeriodTD* period : periods)
        if (teachesElsewhere(t, period, site)) {
          drop(t, j);
          break;
        }
    }
  }
}

}  // namespace

// Each call works with a new object, so members start fresh, while the shared arrays and
// autoStaffString keep the outcome for the caller.
int getStaffTest(bool includeClash, bool Pre) {
  TPreTest test(includeClash, Pre);
  return test.Run();
}

/*
 * Keeps a run's table of cells, a row for each group and then each meeting, with the counts of how
 * many rows can still use a teacher, room or roll class in each period. InitialiseTheData comes
 * first: it opens every cell, fills the counts and records which resources each row draws on.
 * Closing a cell lowers the counts from that record, while reopening raises them from the model,
 * so the model must not change in between. The day counts and the teachers' day load only read
 * this state.
 */
#include "timetable/allocation/engine_state.h"

#include "timetable/allocation/engine_cells.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

namespace {
TEngineState gState;
}  // namespace

TEngineState& State() { return gState; }

namespace {

int Count(const TBaseNameList* list) { return list ? list->Count() : 0; }

TRowCounters RowCountersOf(int GrpNo) {
  TRowCounters row;
  using SchoolFacts::TResourceKind;
  SchoolFacts::ForEachResource(GrpNo, SchoolFacts::TRollClasses::OfClassGroups, [&row](TResourceKind kind, int n) {
    (kind == TResourceKind::Teacher ? row.teachers : kind == TResourceKind::Room ? row.rooms : row.rollClasses).push_back(n);
  });
  return row;
}


// Lowers (ADelta -1) or raises (+1) one resource-period count and the resource's LotMax with it.
void Move(Array2DInteger& counts, Array1DInteger& lotMax, int n, int p, int ADelta) {
  int& v = At(counts, n, p);
  v += ADelta;
  // LotMax moves only when the count crosses between 0 and 1, as it stands for the periods in
  // which some row can still use the resource: a count going from 2 to 1 leaves a LotMax of 10,
  // and one going from 1 to 0 makes it 9.
  if (ADelta < 0 && v == 0) --At(lotMax, n);
  if (ADelta > 0 && v == 1) ++At(lotMax, n);
}

// The counters of a cell of the row closing, inlined where a cell closes.
[[gnu::always_inline]] inline void Lower(const TRowCounters& ARow, int PrdNo) {
  for (const int t : ARow.teachers) Move(TheCells.TResourcePeriod, TheCells.TLotMax, t, PrdNo, -1);
  for (const int r : ARow.rooms) Move(TheCells.RResourcePeriod, TheCells.RLotMax, r, PrdNo, -1);
  for (const int rc : ARow.rollClasses) Move(TheCells.RCResourcePeriod, TheCells.RCLotMax, rc, PrdNo, -1);
}

}  // namespace

void InitialiseTheData() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  const int T = Count(TeacherTDList), R = Count(RoomTDList), RC = Count(RollClassTDList);
  // Filled before its size is taken: meetingClassUsed is sized by this list and indexed by a
  // class's position in it, from 1.
  if (ClassListTD->isEmpty()) ClassListTD->CreateList();
  const int classes = int(ClassListTD->size());
  State().meetingClassUsed.assign(std::size_t(M + 2), std::vector<std::uint8_t>(std::size_t(classes + 2), 0));
  if (MiscTD && MiscTD->GetNoSites() > 1)
    for (int m = 1; m <= M; ++m)
      for (TTeacherTD* t : MeetingTDList->Item(m - 1)->_ListTeachers) {
        if (!t) continue;
        int k = 0;
        for (TClassTD* c : *ClassListTD) {
          ++k;
          if (c->GetTeacher() && c->GetTeacher()->GetOrderNo() == t->GetOrderNo() && !c->TeacherShare())
            At(State().meetingClassUsed, m, k) = std::uint8_t(c->GetSiteNo());
        }
      }

  State().SumPeriodsLeft = 0;
  State().MCGPeriodsLeft = 0;
  for (int g = 1; g <= G; ++g) {
    // Periods are weighted by teachers: a group of 3 periods with 2 teachers adds 6 to both sums,
    // while with 1 teacher it adds 3 to SumPeriodsLeft alone.
    const int n = int(GroupTDList->Item(g - 1)->GetListTeachers().size());
    At(TheCells.PeriodsRemForGrp, g) = At(TheSchool.PeriodsForGrp, g);
    At(TheCells.DoublesRemForGrp, g) = At(TheSchool.DoublesForGrp, g);
    State().SumPeriodsLeft += At(TheSchool.PeriodsForGrp, g) * n;
    if (n > 1) State().MCGPeriodsLeft += At(TheSchool.PeriodsForGrp, g) * n;
  }
  for (int k = 1; k <= G + M; ++k)
    for (int p = 1; p <= P; ++p) At(TheCells.PossibleAA, k, p) = 1;
  for (int m = 1; m <= M; ++m) {
    At(TheCells.PeriodsRemForGrp, G + m) = 1;
    At(TheCells.DoublesRemForGrp, G + m) = 0;
    State().SumPeriodsLeft += MeetingTDList->Item(m - 1)->_ListTeachers.Count();
  }

  TheCells.TResourcePeriod = Array2DIntegerSetLength({}, T, P);
  TheCells.RResourcePeriod = Array2DIntegerSetLength({}, R, P);
  TheCells.RCResourcePeriod = Array2DIntegerSetLength({}, RC, P);
  for (Array1DInteger* a : {&TheCells.TLotAct, &TheCells.TLotMax}) *a = Array1DIntegerSetLength({}, T);
  for (Array1DInteger* a : {&TheCells.RLotAct, &TheCells.RLotMax}) *a = Array1DIntegerSetLength({}, R);
  for (Array1DInteger* a : {&TheCells.RCLotAct, &TheCells.RCLotMax}) *a = Array1DIntegerSetLength({}, RC);
  // The counts start the same in every period, since every cell is open: a teacher with two class
  // groups and a meeting starts at 3 in each.
  for (int p = 1; p <= P; ++p) {
    for (int t = 1; t <= T; ++t) At(TheCells.TResourcePeriod, t, p) = TeacherTDList->Item(t - 1)->GetNoClasses();
    for (int r = 1; r <= R; ++r) At(TheCells.RResourcePeriod, r, p) = RoomTDList->Item(r - 1)->GetClasses();
    for (int rc = 1; rc <= RC; ++rc) At(TheCells.RCResourcePeriod, rc, p) = RollClassTDList->Item(rc - 1)->GetBlocks();
    for (int m = 1; m <= M; ++m)
      for (TTeacherTD* t : MeetingTDList->Item(m - 1)->_ListTeachers)
        if (t && t->GetOrderNo() >= 1) ++At(TheCells.TResourcePeriod, t->GetOrderNo(), p);
  }
  for (int t = 1; t <= T; ++t) {
    At(TheCells.TLotAct, t) = TeacherTDList->Item(t - 1)->GetNoPeriods();
    At(TheCells.TLotMax, t) = At(TheCells.TLotAct, t) >= 1 ? P : 0;
  }
  for (int r = 1; r <= R; ++r) {
    At(TheCells.RLotAct, r) = RoomTDList->Item(r - 1)->GetPeriods();
    At(TheCells.RLotMax, r) = At(TheCells.RLotAct, r) >= 1 ? P : 0;
  }
  for (int rc = 1; rc <= RC; ++rc) {
    At(TheCells.RCLotAct, rc) = RollClassTDList->Item(rc - 1)->GetPeriods();
    At(TheCells.RCLotMax, rc) = At(TheCells.RCLotAct, rc) >= 1 ? P : 0;
  }
  for (Array1DInteger& row : TheCells.RURPeriods)
    for (std::size_t p = 1; p < row.size() && int(p) <= P; ++p) row[p] = 0;
  State().gRowCounters.assign(1, {});
  for (int g = 1; g <= G + M; ++g) State().gRowCounters.push_back(RowCountersOf(g));
  calcTeacherDailyMaxMin();
}

namespace {

// The number of the day's cells of row GrpNo that Count takes.
template <class TCount>
int CountOnDay(int DyNo, int GrpNo, TCount ACount) {
  const int P = NoPeriodsTD();
  if (P < 1) return 0;
  const Array1DByte& row = At(TheCells.PossibleAA, GrpNo);
  (void)At(row, P);  // out of range, as cell by cell
  const std::uint8_t* cells = row.data();
  int n = 0;
  EachColumnOfDay(DyNo, P, [&](int c) { n += ACount(cells[c]); });
  return n;
}

}  // namespace

int AllocationOnDay(int DyNo, int GrpNo) {
  return CountOnDay(DyNo, GrpNo, [](std::uint8_t code) { return int(SchoolFacts::HeldNotTakenOver(code)); });
}

std::uint16_t EligPerOnDay(int DayNo, int GrpNo) {
  return std::uint16_t(CountOnDay(DayNo, GrpNo, [](std::uint8_t code) { return int(SchoolFacts::Open(code)); }));
}

// The cell's old code is not looked at, so the caller must pass one that still counts; closing it
// twice would lower the counts twice. While AddClass is on the cell gets 5, which PNOT can reopen,
// otherwise 3, which PNOT leaves alone.
void makenoteligible(int PrdNo, int GrpNo) {
  At(TheCells.PossibleAA, GrpNo, PrdNo) = State().AddClass ? 5 : 3;
  if (GrpNo >= 1 && std::size_t(GrpNo) < State().gRowCounters.size()) Lower(State().gRowCounters[std::size_t(GrpNo)], PrdNo);
  else Lower(RowCountersOf(GrpNo), PrdNo);
}

void PNOT(int PrdNo, int GrpNo) {
  // Any other code stays as it is, so a call on an open or placed cell cannot raise counts that
  // were not lowered.
  if (Cell(GrpNo, PrdNo) != 5) return;
  At(TheCells.PossibleAA, GrpNo, PrdNo) = 1;
  const int G = NoGroupsTD();
  // Meeting rows follow the groups: with 20 groups, row 22 is the second meeting, item 1 of the
  // list. A meeting gives back teachers only.
  if (GrpNo > G) {
    for (TTeacherTD* t : MeetingTDList->Item(GrpNo - G - 1)->_ListTeachers)
      if (t && t->GetOrderNo() >= 1) Move(TheCells.TResourcePeriod, TheCells.TLotMax, t->GetOrderNo(), PrdNo, +1);
    return;
  }
  TGroupTD* group = GroupTDList->Item(GrpNo - 1);
  for (TClassTD* c : group->GetListClasses()) {
    if (TTeacherTD* t = OwnTeacher(c)) Move(TheCells.TResourcePeriod, TheCells.TLotMax, t->GetOrderNo(), PrdNo, +1);
    if (TRoomTD* r = OwnRoom(c)) Move(TheCells.RResourcePeriod, TheCells.RLotMax, r->GetOrderNo(), PrdNo, +1);
  }
  for (TRollClassTD* rc : group->GetListRollClasses())
    if (rc && rc->GetOrderNo() >= 1) Move(TheCells.RCResourcePeriod, TheCells.RCLotMax, rc->GetOrderNo(), PrdNo, +1);
}

// True when no double elsewhere in the row is half made, that is, has one half open and the other
// holding 2, 4 or 6. A group with all its periods still left passes at once. PrdNo and its two
// neighbours are left out: with 4 placed, 5 open and 5 a double column, a call for 5 passes over
// that pair, while a call for 8 finds it and returns false.
bool notHalfThere(int PrdNo, int GrpNo) {
  if (At(TheCells.PeriodsRemForGrp, GrpNo) == At(TheSchool.PeriodsForGrp, GrpNo)) return true;
  const int P = NoPeriodsTD();
  bool result = true;
  for (int q = 1; result && q <= P; ++q) {
    if (q == PrdNo - 1 || q == PrdNo || q == PrdNo + 1) continue;
    const int code = Cell(GrpNo, q);
    if (code == 1) {
      // A double column is paired with the column before it; any other is tried with the one
      // after.
      if (ColumnDouble(q))
        result = !In(Cell(GrpNo, q - 1), {2, 4, 6});
      else if (q < P && ColumnDouble(q + 1))
        result = !In(Cell(GrpNo, q + 1), {2, 4, 6});
    } else if (In(code, {2, 4, 6})) {
      if (ColumnDouble(q))
        result = Cell(GrpNo, q - 1) != 1;
      else if (q < P && ColumnDouble(q + 1))
        result = Cell(GrpNo, q + 1) != 1;
    }
  }
  return result;
}

void Noteligible(int PrdNo, int GrpNo) {
  makenoteligible(PrdNo, GrpNo);
  // The knock-ons apply only when the periods left must all go into doubles: 2 left with 1 double
  // to make goes on, 3 left with 1 stops here, as a single may still be placed.
  if (GrpNo > NoGroupsTD() || At(TheCells.PeriodsRemForGrp, GrpNo) != 2 * At(TheCells.DoublesRemForGrp, GrpNo) ||
      At(TheCells.PeriodsRemForGrp, GrpNo) <= 0 || !notHalfThere(PrdNo, GrpNo))
    return;
  const int P = NoPeriodsTD();
  // The other half of a double with PrdNo has lost its partner, so it closes too, unless it can
  // pair with the column on its far side, open or placed. The right-hand neighbour gets the same
  // test next.
  if (ColumnDouble(PrdNo) && Cell(GrpNo, PrdNo - 1) == 1 &&
      !(ColumnDouble(PrdNo - 1) && In(Cell(GrpNo, PrdNo - 2), {1, 2, 4})))
    makenoteligible(PrdNo - 1, GrpNo);
  if (PrdNo < P && ColumnDouble(PrdNo + 1) && Cell(GrpNo, PrdNo + 1) == 1 &&
      !(PrdNo < P - 1 && ColumnDouble(PrdNo + 2) && In(Cell(GrpNo, PrdNo + 2), {1, 2, 4})))
    makenoteligible(PrdNo + 1, GrpNo);
  const bool partner = (PrdNo < P && ColumnDouble(PrdNo + 1) && In(Cell(GrpNo, PrdNo + 1), {2, 4})) ||
                       (ColumnDouble(PrdNo) && In(Cell(GrpNo, PrdNo - 1), {2, 4}));
  // The other days are swept only if the closed cell could have completed a double with a placed
  // one.
  if (!partner) return;
  const int day = ColumnDay(PrdNo), D = NoDaysTD();
  for (int k = 1; k <= D; ++k) {
    if (k == day) continue;
    const TDayColumns columns = DayColumns(k);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const int e = columns[i];
      if (Cell(GrpNo, e) != 1) continue;
      const bool last = i + 1 == columns.size();
      const bool nextDouble = !last && ColumnDouble(e + 1);
      // An open cell stays if a column it can double with is not closed: with 7 and 8 open both
      // stay, but 8 alone between closed 7 and 9 goes.
      if (ColumnDouble(e)) {
        if (In(Cell(GrpNo, e - 1), {0, 3, 5}) && (last || !nextDouble || In(Cell(GrpNo, e + 1), {0, 3, 5})))
          makenoteligible(e, GrpNo);
      } else if (last || !nextDouble) {
        makenoteligible(e, GrpNo);
      } else if (In(Cell(GrpNo, e + 1), {0, 3, 5})) {
        makenoteligible(e, GrpNo);
      }
    }
  }
}

void setUpTeacherDayLoad(TGroupTD* Grp, int ThePrdNo, int DyNo, Array2DBoolean& nam2) {
  const TDayColumns columns = DayColumns(DyNo);
  const QList<TClassTD*>& classes = Grp->GetListClasses();
  // Classes without a teacher of their own keep this false; columns of other days are not touched.
  for (int p : columns)
    for (int c = 1; c <= int(classes.size()); ++c) At(nam2, c, p) = false;
  const int G = NoGroupsTD(), own = Grp->GetOrderNo();
  int c = 0;
  for (TClassTD* cls : classes) {
    ++c;
    TTeacherTD* t = OwnTeacher(cls);
    if (!t) continue;
    for (int p : columns) {
      // A count of 0 says only that no row can use the teacher at p, which closing alone can bring
      // about, so a placed group must be found as well. A count above 0 is taken as free without a
      // search.
      bool busy = At(TheCells.TResourcePeriod, t->GetOrderNo(), p) == 0;
      if (busy && p == ThePrdNo) {
        // At ThePrdNo only the group's own placement counts; other groups are not searched.
        busy = In(Cell(own, p), {2, 4});
      } else if (busy) {
        busy = false;
        // The group's own row is part of the search, so its other placed periods of the day count
        // too; meeting rows are not.
        for (int g = 1; g <= G && !busy; ++g) {
          if (!In(Cell(g, p), {2, 4})) continue;
          for (TClassTD* other : GroupTDList->Item(g - 1)->GetListClasses())
            if (OwnTeacher(other) == t) {
              busy = true;
              break;
            }
        }
      }
      At(nam2, c, p) = busy;
    }
  }
}

}  // namespace FirstGeneration

/*
 * Places a group or meeting in a period column of the shared cell table and closes the open cells
 * that the placement rules out. Each placement is recorded in State().Allocate and marked with a
 * provisional code, so a run of autoAllocate calls forms a batch. ConfirmAllocations turns the
 * batch's codes into settled ones, while RemoveAllocations takes the batch back; both set the
 * record count to zero, so the next batch starts at record 1. Rows up to NoGroupsTD() are groups
 * and the rows after them are meetings, which is why many steps split on that number.
 */
#include "timetable/allocation/allocation_step.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "timetable/allocation/day_double_rules.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

// Group and meeting numbers start at 1, the lists at 0.
TGroupTD* GroupNo(int g) { return GroupTDList->Item(g - 1); }
TMeetingTD* MeetingNo(int m) { return MeetingTDList->Item(m - 1); }
TDayColumns DayColumns(int d) {
  TDayColumns columns;
  EachColumnOfDay(d, NoPeriodsTD(), [&columns](int c) { columns.push_back(c); });
  return columns;
}
// The bounds test comes first so that column 0 or a column past the end is never looked up.
bool FirstOfDay(int c) { return c <= 1 || ColumnDay(c - 1) != ColumnDay(c); }
bool LastOfDay(int c) { return c >= NoPeriodsTD() || ColumnDay(c + 1) != ColumnDay(c); }
// The school tables are indexed by period, not by column, so the column is translated first.
int ColumnLoad(int c) { return At(TheSchool.PeriodLoad, ColumnPeriod(c)); }
bool ColumnSiteMove(int c) { return At(TheSchool.PeriodSiteMove, ColumnPeriod(c)); }
// A number above G is a meeting: with 50 groups, 53 is meeting 3.
int TeacherCount(int g) {
  const int G = NoGroupsTD();
  return g > G ? MeetingNo(g - G)->_ListTeachers.Count() : int(GroupNo(g)->GetListTeachers().size());
}

// Does nothing unless State().AddClass is set. The grid wants the unscaled period, so the column
// goes through ColumnPeriod and then ReverseScalePeriod.
void ShowGroupInGrid(TGroupTD* AGroup, int PrdNo, bool AShow) {
  if (State().AddClass) AllocationRun::ShowGroupInGrid(AGroup, At(ReverseScalePeriod, ColumnPeriod(PrdNo)), AShow);
}

namespace {

// Only code 1 may be closed. Placed cells (2, 4) and cells already closed (3, 5) keep their code,
// so overlapping rules can hit the same cell without harm.
void CloseIfOpen(int p, int g) {
  if (Cell(g, p) == 1) Noteligible(p, g);
}

// RCBandBlockNo holds running totals per roll class: with entries 0, 3, 5, set 2 owns blocks 4 to
// 5. The flag used is only ever raised here, never cleared, so the caller must reset it for each
// period.
int BandBlockGroupAt(int rc, int setNo, int p, bool& used) {
  const int from = At(TheSchool.RCBandBlockNo, rc, setNo - 1) + 1, to = At(TheSchool.RCBandBlockNo, rc, setNo);
  for (int b = from; b <= to; ++b) {
    const int g = FindGrpfromRCRmOrTchr(rClassA, rc, b);
    if (g > 0 && Placed(g, p)) {
      used = true;
      return g;
    }
  }
  return 0;
}

// The group's spread limits, by the daily and (on a long cycle) the half-cycle test.
void CloseBySpread(int GrpNo) {
  const int P = NoPeriodsTD();
  const Array1DByte& cells = At(TheCells.PossibleAA, GrpNo);
  if (P >= 1) {  // out of range, as cell by cell
    (void)At(cells, P);
    (void)At(TheCells.PeriodSpreadCheck, P);
  }
  // The callee receives bare pointers without bounds, hence the index checks above.
  SpreadFromCodes(cells.data(), TheCells.PeriodSpreadCheck.data(), P);
  DailyLimitsOnClosing(GrpNo);
  for (int p = 1; p <= P; ++p)
    if (Cell(GrpNo, p) == 1 && In(At(TheCells.PeriodSpreadCheck, p), {3, 5})) Noteligible(p, GrpNo);
  if (NoDaysTD() <= 9) return;
  // Folds the daily marks away before the half-cycle test reuses the same array: 3 and 5 become 1,
  // 4 and 6 become 2. Without this, a 3 or 5 left from the daily test would close cells again in
  // the second pass.
  for (int p = 1; p <= P; ++p) {
    int& v = At(TheCells.PeriodSpreadCheck, p);
    if (v > 4) v -= 4;
    else if (v > 2) v -= 2;
  }
  CycleLimitReach(GrpNo, 0, TheSchool.GroupMaxPeriodsPerDay);
  for (int p = 1; p <= P; ++p)
    if (Cell(GrpNo, p) == 1 && In(At(TheCells.PeriodSpreadCheck, p), {3, 5})) Noteligible(p, GrpNo);
}

}  // namespace

// For each period in which no block group of the whole band is placed, closes that period for the
// block groups of the group's own roll class, in those sets that have used up their allowance. The
// roll class is taken from the group's first class group; without one, or without a band, nothing
// is closed.
void bandCompatibilityTest(int GrpNo, TGroupTD* Grp) {
  if (GrpNo <= (MRCGTDList ? MRCGTDList->Count() : 0)) return;
  TClassGroupTD* cg = Grp->GetListClassGroups().isEmpty() ? nullptr : Grp->GetListClassGroups().first();
  TRollClassTD* own = cg ? cg->GetRollClass() : nullptr;
  TBandTD* Bnd = own ? BandObjFromRollClass(own) : nullptr;
  if (!Bnd || calculateBandPeriods(Bnd, 1) != 0) return;
  int size = 0;
  for (TBandSetTD* set : Bnd->_ListBandSets) size += set->_ListClassGroups.Count();
  const int P = NoPeriodsTD();
  for (int p = 1; p <= P; ++p) {
    // One placed block group in any set is enough to leave this period alone, so both loops stop
    // at the first find.
    bool used = false;
    for (TBandSetTD* set : Bnd->_ListBandSets) {
      for (TClassGroupTD* member : set->_ListClassGroups) {
        TRollClassTD* rc = member->GetRollClass();
        if (rc && rc->GetOrderNo() >= 1) BandBlockGroupAt(rc->GetOrderNo(), set->fOrderNo, p, used);
        if (used) break;
      }
      if (used) break;
    }
    if (size == 0 || used) continue;
    const int rc = own->GetOrderNo();
    for (TBandSetTD* set : Bnd->_ListBandSets) {
      bool holds = false;
      for (TClassGroupTD* member : set->_ListClassGroups) holds = holds || member->GetRollClass() == own;
      const int i = set->fOrderNo;
      // A set is skipped while its BandPeriods entry is below its BandPeriodsAlloc entry: 4
      // against 5 leaves it open, 5 against 5 closes it.
      if (!holds || At(TheCells.BandPeriods, i) < At(TheCells.BandPeriodsAlloc, i)) continue;
      for (int b = At(TheSchool.RCBandBlockNo, rc, i - 1) + 1; b <= At(TheSchool.RCBandBlockNo, rc, i); ++b)
        if (const int g = FindGrpfromRCRmOrTchr(rClassA, rc, b); g > 0) CloseIfOpen(p, g);
    }
  }
}

// Does nothing if an earlier step left FeasibilityValue nonzero or if the cell is not open, so
// callers can't tell from the call itself whether the placement was made.
void autoAllocate(AllocateType AType, int AllocNo, int PrdNo, int GrpNo) {
  if (FeasibilityValue != 0 || Cell(GrpNo, PrdNo) != 1) return;
  // Marked before any rule runs, so the closing steps below, which act on code 1 only, pass over
  // the cell just filled.
  SetCell(GrpNo, PrdNo, 4);
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  const int dDay = ColumnDay(PrdNo);
  TGroupTD* Grp = GrpNo <= G ? GroupNo(GrpNo) : nullptr;
  ++State().CurrentlyAllocated;
  // Records are numbered from 1. The first placement gives size 3, indices 0 to 2, with the record
  // at index 1.
  State().Allocate.resize(std::size_t(State().CurrentlyAllocated + 2));
  At(State().Allocate, State().CurrentlyAllocated) = AllocRecord{AType, AllocNo, GrpNo, PrdNo};

  // The table is symmetric: the rows that clash with GrpNo are those GrpNo clashes with.
  EachClashingRow(GrpNo, G + M, [PrdNo](int o) { CloseIfOpen(PrdNo, o); });
  PutBack(0, PrdNo, GrpNo);

  // The table has one spare entry at each end, so the usable numbers are 1 to size minus 2. A
  // group is closed when its need plus the use in this period exceeds the limit: need 2 with 2 in
  // use against a limit of 3 gives 4, so it closes.
  const int U = TheSchool.RURRoomLimit.empty() ? 0 : int(TheSchool.RURRoomLimit.size()) - 2;
  if (U > 0)
    for (int o = 1; o <= G; ++o)
      for (int u = 1; u <= U && Cell(o, PrdNo) == 1; ++u)
        if (At(TheSchool.RURGroups, u, o) > 0 && At(TheSchool.RURGroups, u, o) + At(TheCells.RURPeriods, u, PrdNo) > At(TheSchool.RURRoomLimit, u))
          Noteligible(PrdNo, o);

  const bool sites = MiscTD && MiscTD->GetNoSites() > 1;
  if (sites && Grp) {
    // The site move flag of a column describes the gap before it. The gap after PrdNo is therefore
    // read from PrdNo + 1.
    const bool before = !FirstOfDay(PrdNo) && !ColumnSiteMove(PrdNo);
    const bool after = !LastOfDay(PrdNo) && !ColumnSiteMove(PrdNo + 1);
    if (before || after)
      for (TClassTD* c : Grp->GetListClasses()) {
        if (!c->GetTeacher()) continue;
        for (int bn = 1; bn <= G; ++bn) {
          if (bn == GrpNo) continue;
          for (TClassTD* other : GroupNo(bn)->GetListClasses()) {
            if (other->GetTeacher() != c->GetTeacher() || other->GetSiteNo() == c->GetSiteNo()) continue;
            // With fSiteMove off, a teacher's classes on another site lose the whole day; with it
            // on, only the neighbouring columns whose gap has no move flag.
            if (!MiscTD->fSiteMove) {
              for (int q : DayColumns(dDay)) CloseIfOpen(q, bn);
            } else {
              if (before) CloseIfOpen(PrdNo - 1, bn);
              if (after) CloseIfOpen(PrdNo + 1, bn);
            }
          }
        }
      }
  }
  if (Grp && BandTDList && BandTDList->Count() > 0) bandCompatibilityTest(GrpNo, Grp);
  if (sites)
    for (int m = 1; m <= M; ++m)
      if (Cell(G + m, PrdNo) == 1 && DoesMeetingClashFromSiteNo(m, PrdNo, dDay)) Noteligible(PrdNo, G + m);

  // A group with no periods left to place has its remaining open cells closed outright, which
  // makes the spread test pointless; hence the else branch.
  if (At(TheCells.PeriodsRemForGrp, GrpNo) == 0) {
    // The open cells, found by memchr; one closed on the way is passed over as by the test cell by cell.
    const Array1DByte& row = At(TheCells.PossibleAA, GrpNo);
    if (P >= 1) (void)At(row, P);  // out of range, as cell by cell
    const std::uint8_t* cells = row.data();
    for (const void* c = P >= 1 ? std::memchr(cells + 1, 1, std::size_t(P)) : nullptr; c;) {
      const int p = int(static_cast<const std::uint8_t*>(c) - cells);
      Noteligible(p, GrpNo);
      // The search resumes just after p in the live row: with P = 40 and p = 7 it covers the 33
      // cells from 8 on. At p = P nothing remains and the loop ends.
      c = p < P ? std::memchr(cells + p + 1, 1, std::size_t(P - p)) : nullptr;
    }
  } else if (DoesOptimumSpreadApply(GrpNo)) {
    CloseBySpread(GrpNo);
  }

  if (Grp) ShowGroupInGrid(Grp, PrdNo, true);
  DayAndDoubleRules(PrdNo, GrpNo);
}

// Clearing FeasibilityValue lets autoAllocate place again. Once the record count is zero,
// RemoveAllocations no longer finds these placements.
void ConfirmAllocations() {
  FeasibilityValue = 0;
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  for (int g = 1; g <= rows; ++g) {
    Array1DByte& row = At(TheCells.PossibleAA, g);
    if (int(row.size()) <= P) At(row, P);  // out of range, as cell by cell
    // 4 becomes 2 and 5 becomes 3; written without a branch so that the loop runs many cells at a time.
    std::uint8_t* cells = row.data();
    for (std::size_t p = 1; p <= std::size_t(P); ++p) {
      const std::uint8_t code = cells[p];
      // Masking the lowest bit makes 4 and 5 compare equal to 4; the result 1 is shifted to 2 and
      // subtracted. Codes 1, 2 and 3 subtract 0 and stay.
      cells[p] = std::uint8_t(code - (((code & 0xFE) == 4) << 1));
    }
  }
  State().CurrentlyAllocated = 0;
}

// Recounts the doubles actually placed and corrects the remaining count when the two disagree.
// With 3 wanted, 1 placed and 1 noted as remaining, 3 - 1 is not 1, so the remainder becomes 2.
// More placed than wanted gives 0, not a negative number.
void dCheckFix(int grpNo) {
  if (grpNo <= 0 || At(TheSchool.DoublesForGrp, grpNo) <= 0) return;
  const int P = NoPeriodsTD();
  int placed = 0;
  // A double is named by its second column, so the scan starts at 2. Three filled columns in a row
  // count as two doubles if both later ones carry the flag.
  for (int p = 2; p <= P; ++p)
    if (ColumnDouble(p) && In(Cell(grpNo, p), {2, 4}) && In(Cell(grpNo, p - 1), {2, 4})) ++placed;
  if (At(TheSchool.DoublesForGrp, grpNo) - At(TheCells.DoublesRemForGrp, grpNo) == placed) return;
  const int corrected = std::max(0, At(TheSchool.DoublesForGrp, grpNo) - placed);
  if (corrected != At(TheCells.DoublesRemForGrp, grpNo)) At(TheCells.DoublesRemForGrp, grpNo) = corrected;
}

// Works newest first in separate passes. The doubles are recounted only after every placement is
// put back, since dCheckFix reads the cells and would otherwise count ones about to go.
void RemoveAllocations() {
  for (int i = State().CurrentlyAllocated; i >= 1; --i)
    if (At(State().Allocate, i).AllocType == notElig) PNOT(At(State().Allocate, i).AllocPeriod, At(State().Allocate, i).AllocGroup);
  for (int i = State().CurrentlyAllocated; i >= 1; --i)
    if (At(State().Allocate, i).AllocType != notElig) PutBack(2, At(State().Allocate, i).AllocPeriod, At(State().Allocate, i).AllocGroup);
  for (int i = State().CurrentlyAllocated; i >= 1; --i)
    if (At(State().Allocate, i).AllocType != notElig) dCheckFix(At(State().Allocate, i).AllocGroup);
  State().CurrentlyAllocated = 0;
  // Every cell closed in the batch reopens; the others are only looked at. A reopened cell counts only
  // its own resources up, so the rows are searched one after another.
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  for (int g = 1; g <= rows; ++g)
    if (int(At(TheCells.PossibleAA, g).size()) <= P) At(TheCells.PossibleAA, g, P);  // out of range, as cell by cell
  if (P < 1) return;
  for (int g = 1; g <= rows; ++g) {
    const std::uint8_t* cells = TheCells.PossibleAA[std::size_t(g)].data();
    const std::uint8_t* const end = cells + P + 1;
    for (const void* c = std::memchr(cells + 1, 5, std::size_t(P)); c; ) {
      const std::uint8_t* at = static_cast<const std::uint8_t*>(c);
      PNOT(int(at - cells), g);
      // After the last cell the length is 0, so memchr returns null and the loop ends.
      c = std::memchr(at + 1, 5, std::size_t(end - at - 1));
    }
  }
}

// Counts the rows placed in PrdNo that clash with GrpNo, but stops at the second, so a result of 2
// means two or more. ALast is the last row found, and identifies the clash uniquely only when the
// result is 1.
int PlacedClashingRows(int GrpNo, int PrdNo, int AExcept, int& ALast) {
  static std::vector<std::uint64_t> apartScratch;
  const int rows = NoGroupsTD() + NoMeetingsTD();
  ALast = 0;
  if (rows < 1) return 0;
  // The rows l whose clash [l][GrpNo] is none, as bits; the others are tested in row order.
  const std::uint64_t* apart = ApartColumn(GrpNo, std::size_t(rows) / 64 + 1, apartScratch);
  int count = 0;
  // Inverting the word leaves the clashing rows as set bits, and bits &= bits - 1 drops the lowest
  // after each test. Bit 3 of word 1 is row 67. Bit 0 of word 0 is no row, and bits beyond the
  // last row end the word.
  for (int w = 0; w <= rows / 64 && count <= 1; ++w)
    for (std::uint64_t bits = ~apart[w]; bits != 0 && count <= 1; bits &= bits - 1) {
      const int l = w * 64 + std::countr_zero(bits);
      if (l > rows) break;
      if (l < 1 || l == GrpNo || l == AExcept || !Placed(l, PrdNo)) continue;
      ++count;
      ALast = l;
    }
  return count;
}

// Returns the clashing row only if there is exactly one; none and several both give 0. The result
// can be a meeting row. Passing 0 as AExcept excludes nothing, as rows start at 1.
int findClashingGroup(int GrpNo, int PrdNo) {
  int last = 0;
  return PlacedClashingRows(GrpNo, PrdNo, 0, last) == 1 ? last : 0;
}

}  // namespace FirstGeneration

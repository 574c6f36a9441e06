/*
 * Takes a placed period of a group or meeting out of the engine's arrays and reopens closed cells
 * that this allows. checkPutBack drives it: PutBack corrects the counters, then Reopen asks
 * Reasons about the cells that may have gained and opens those with no reason against them.
 * canReplace puts the same question for a trial exchange. The tests share the working array
 * PeriodSpreadCheck, so skipped and remembered tests must leave it as a full test would.
 * TPlacementsUnchanged and TUnchangedState mark stretches in which found placements or whole
 * answers may be used again.
 */
#include "timetable/allocation/put_back.h"

#include <QScopeGuard>
#include <algorithm>
#include <bit>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/day_double_rules.h"
#include "timetable/allocation/engine_cells.h"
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
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

namespace {

// lotMax moves only when the count of the period passes between 0 and 1. With Diff 2, s is 1:
// going from 0 to 1 meets Diff / 2 and raises lotMax, going from 1 to 2 does not. With Diff 0, s
// is -1: going from 1 to 0 lowers it, going from 2 to 1 does not.
void Count(Array2DInteger& counts, Array1DInteger& lotAct, Array1DInteger& lotMax, int n, int p, int s, int Diff) {
  int& v = At(counts, n, p);
  v += s;
  At(lotAct, n) += s;
  if (v == Diff / 2) At(lotMax, n) += s;
}

// Records count from 1 and the array has a spare entry at each end, so a size of 5 gives records 1
// to 3.
int RoomUsageRecords() { return TheSchool.RURRoomLimit.empty() ? 0 : int(TheSchool.RURRoomLimit.size()) - 2; }

// While checkPutBack reopens cells, a cell a placed row clashes with stays closed untested further. The
// test of a cell of a row under the optimum spread leaves the spread working array as that row's cells
// make it; of the cells so passed over, the one after which no test has written the array is tested
// whole at the end, so that the array is left as testing every cell whole leaves it. Only where no band
// test writes its arrays, and only for rows without a colour, whose array reads other rows' cells.
struct TClashSkips {
  bool on = false;
  bool pending = false;  // a cell passed over since the spread array was last written
  int q = 0, g = 0;
};
TClashSkips gSkips;

// Reopens q for g when nothing forbids it now.
void Reopen(int q, int g) {
  if (!In(Cell(g, q), {3, 5})) return;
  // These rows are asked for a clash first, and canReplaceClashFree then need not look for one
  // again. The rest take the whole test in canReplace.
  if (gSkips.on && (g > NoGroupsTD() || At(TheSchool.GroupColorNo, g) == 0)) {
    if (ClashesWithPlaced(g, q)) {
      // A later cell overwrites an earlier one, and Reasons clears pending when it writes the
      // array. What is still pending at the end is therefore the cell whose test would have
      // written last.
      if (DoesOptimumSpreadApply(g)) gSkips = {true, true, q, g};
      return;
    }
    if (canReplaceClashFree(g, q, 0, 0) != 0) return;
  } else if (canReplace(g, q, 0, 0) != 0) {
    return;
  }
  SetCell(g, q, 5);
  PNOT(q, g);
}
// For the two halves of a double that canPutDoubleIn has accepted as a pair, so they are not
// tested one by one.
void ReopenUnasked(int q, int g) {
  if (!In(Cell(g, q), {3, 5})) return;
  SetCell(g, q, 5);
  PNOT(q, g);
}

// The daily limit test of group g on PeriodSpreadCheck. While a feasibility memo is held the days are
// fixed: the most periods of a day is read once a hold.
void GroupDailyLimits(int g) {
  // The number of the hold under which mostInDay was read. Another number means that the days may
  // have changed in between, so the value is read again.
  static std::uint64_t hold = 0;
  static int mostInDay = 0;
  const std::uint64_t now = FeasibilityMemoHold();
  if (now == 0) {
    DailyLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay);
    return;
  }
  if (now != hold) {
    hold = now;
    mostInDay = MaxNoPeriodInDay();
  }
  DailyLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay, mostInDay);
}

// PrdNo is a column in the engine's order, while the record names a period of the model, so its
// order number goes through ReverseScalePeriod first. A record without a period is passed over.
bool UnavailableAt(TPeriodUnavailableTDList& list, int PrdNo) {
  for (TPeriodUnavailableTD* u : list)
    if (u->GetPeriod() && At(ReverseScalePeriod, u->GetPeriod()->GetOrderNo()) == PrdNo) return true;
  return false;
}

}  // namespace

void DailyLimitsOnClosing(int GrpNo) { GroupDailyLimits(GrpNo); }

// Diff 2 takes the period off: s is 1 and the cell goes to 1. Diff 0 books it: s is -1 and the
// cell goes to 2, or stays 4 while AddClass is set. Both need the cell at 4 beforehand and do
// nothing otherwise.
void PutBack(int Diff, int PrdNo, int GrpNo) {
  if (Cell(GrpNo, PrdNo) != 4) return;
  const int G = NoGroupsTD(), s = Diff - 1;
  const int n = TeacherCount(GrpNo);
  // The sums over the school weigh a period by TeacherCount, the row's own counter does not.
  // Taking off a period of a group with a count of 3 adds 1 to PeriodsRemForGrp, but 3 to
  // MCGPeriodsLeft and to SumPeriodsLeft.
  if (GrpNo <= G && n > 1) State().MCGPeriodsLeft += s * n;
  At(TheCells.PeriodsRemForGrp, GrpNo) += s;
  State().SumPeriodsLeft += s * n;
  // Tells whether the cell is half of a placed double. ColumnDouble(q) pairs q with q - 1, so the
  // later neighbour is asked with PrdNo + 1 and the earlier with PrdNo; the day tests keep both
  // within the day. A middle period with both neighbours placed still counts as one double.
  bool dub = (!LastOfDay(PrdNo) && ColumnDouble(PrdNo + 1) && Placed(GrpNo, PrdNo + 1)) ||
             (!FirstOfDay(PrdNo) && ColumnDouble(PrdNo) && Placed(GrpNo, PrdNo - 1));
  TGroupTD* Grp = GrpNo <= G ? GroupNo(GrpNo) : nullptr;
  if (Grp)
    for (int u = 1; u <= RoomUsageRecords(); ++u)
      if (At(TheSchool.RURGroups, u, GrpNo) > 0) At(TheCells.RURPeriods, u, PrdNo) -= s * At(TheSchool.RURGroups, u, GrpNo);
  if (Diff == 2) {
    if (Grp) ShowGroupInGrid(Grp, PrdNo, false);
    SetCell(GrpNo, PrdNo, 1);
    // Keeps the doubles left from rising past the group's own number. With periods 1, 2 and 3
    // joined and placed and one double due, taking off 1 gives the double back; taking off 2 finds
    // 3 beside it but gives nothing more. The other branch likewise stops at 0.
    dub = dub && At(TheCells.DoublesRemForGrp, GrpNo) < At(TheSchool.DoublesForGrp, GrpNo);
  } else {
    if (!State().AddClass) SetCell(GrpNo, PrdNo, 2);
    dub = dub && At(TheCells.DoublesRemForGrp, GrpNo) > 0;
  }
  if (dub) At(TheCells.DoublesRemForGrp, GrpNo) += s;
  if (!Grp) {
    // A meeting changes its teachers' counts and no others. These counts rise when a period is
    // taken off, where the room usage above falls.
    for (TTeacherTD* t : MeetingNo(GrpNo - G)->_ListTeachers)
      if (t && t->GetOrderNo() >= 1) Count(TheCells.TResourcePeriod, TheCells.TLotAct, TheCells.TLotMax, t->GetOrderNo(), PrdNo, s, Diff);
    return;
  }
  for (TClassTD* c : Grp->GetListClasses()) {
    if (TTeacherTD* t = OwnTeacher(c)) Count(TheCells.TResourcePeriod, TheCells.TLotAct, TheCells.TLotMax, t->GetOrderNo(), PrdNo, s, Diff);
    if (TRoomTD* r = OwnRoom(c)) Count(TheCells.RResourcePeriod, TheCells.RLotAct, TheCells.RLotMax, r->GetOrderNo(), PrdNo, s, Diff);
  }
  for (TClassGroupTD* cg : Grp->GetListClassGroups())
    if (TRollClassTD* rc = cg->GetRollClass(); rc && rc->GetOrderNo() >= 1)
      Count(TheCells.RCResourcePeriod, TheCells.RCLotAct, TheCells.RCLotMax, rc->GetOrderNo(), PrdNo, s, Diff);
}

// Acts on cells coded 2 or 4 and returns at once for others, 6 included. The cells are then asked
// in four steps: groups of the same roll class, the freed column in the rows that still lack
// periods, the group's empty days in a cycle of two halves, and the day of the group's teachers.
void checkPutBack(int GrpNo, int PrdNo) {
  if (GrpNo < 1 || !In(Cell(GrpNo, PrdNo), {2, 4})) return;
  gSkips = {!(BandTDList && BandTDList->Count() > 0), false, 0, 0};
  const auto skipsOff = qScopeGuard([] { gSkips.on = false; });
  // PutBack works on code 4 alone. It has to come before the TPlacementsUnchanged below:
  // placements remembered earlier would still show this row in the freed cell, and rows that clash
  // with it would stay closed.
  if (Cell(GrpNo, PrdNo) == 2) SetCell(GrpNo, PrdNo, 4);
  PutBack(2, PrdNo, GrpNo);
  // From here on cells only reopen.
  const TPlacementsUnchanged placements;
  const int G = NoGroupsTD(), M = NoMeetingsTD(), D = NoDaysTD(), P = NoPeriodsTD();
  if (GrpNo <= G) {
    TGroupTD* Grp = GroupNo(GrpNo);
    TClassGroupTD* cg = Grp->GetListClassGroups().isEmpty() ? nullptr : Grp->GetListClassGroups().first();
    const int rc = cg && cg->GetRollClass() ? cg->GetRollClass()->GetOrderNo() : 0;
    // Without a class group or roll class rc is 0, and the loop over the blocks does not run.
    const int blocks = rc >= 1 ? FindBlcksForRCRmOrTchr(rClassA, rc) : 0;
    for (int b = 1; b <= blocks; ++b) {
      const int g2 = FindGrpfromRCRmOrTchr(rClassA, rc, b);
      if (g2 < 1) continue;
      const int PR = At(TheCells.PeriodsRemForGrp, g2), DR = At(TheCells.DoublesRemForGrp, g2);
      // One period and one double left mean that the period has to complete a double, so only
      // partners of a lone placed period are asked. If column 9 is placed and pairs with 8, column
      // 8 is asked. Starting at index 1 keeps q - 1 within the day.
      if (PR == 1 && DR == 1) {
        for (int d = 1; d <= D; ++d) {
          if (AllocationOnDay(d, g2) != 1) continue;
          const TDayColumns cols = DayColumns(d);
          for (std::size_t i = 1; i < cols.size(); ++i) {
            const int q = cols[i];
            if (!ColumnDouble(q)) continue;
            if (Placed(g2, q)) Reopen(q - 1, g2);
            else if (Placed(g2, q - 1)) Reopen(q, g2);
          }
        }
      } else if (DR > 0 && PR > DR && At(TheSchool.PeriodsForGrp, g2) == 2 * At(TheSchool.DoublesForGrp, g2)) {
        // A group of doubles alone, such as 4 periods in 2 doubles with all of them left. A single
        // open cell is no use to it: a placed half has its partner asked, and otherwise two halves
        // open together once canPutDoubleIn accepts the pair.
        for (int d = 1; d <= D; ++d) {
          if (AllocationOnDay(d, g2) >= 2) continue;
          for (int q : DayColumns(d)) {
            if (!ColumnDouble(q) || FirstOfDay(q)) continue;
            if (Placed(g2, q)) Reopen(q - 1, g2);
            else if (Placed(g2, q - 1)) Reopen(q, g2);
            else if (canPutDoubleIn(g2, q)) {
              ReopenUnasked(q - 1, g2);
              ReopenUnasked(q, g2);
            }
          }
        }
      } else {
        // The remaining groups. A day with one period is asked just for cells that would make it a
        // double; an empty day is asked whole while periods are left.
        for (int d = 1; d <= D; ++d) {
          const int on = AllocationOnDay(d, g2);
          if (on == 1) {
            for (int q : DayColumns(d)) {
              if (!ColumnDouble(q) || FirstOfDay(q)) continue;
              if (!Placed(g2, q)) {
                if (Placed(g2, q - 1)) Reopen(q, g2);
              } else {
                Reopen(q - 1, g2);
              }
            }
          } else if (on == 0 && At(TheCells.PeriodsRemForGrp, g2) > 0) {
            for (int q : DayColumns(d)) Reopen(q, g2);
          }
        }
      }
      // With no doubles left, what remains are singles, so a day already in use may take more up
      // to its greatest number of singles. Where the optimum spread does not apply, that bound
      // does not hold either.
      if (At(TheCells.DoublesRemForGrp, g2) == 0 && At(TheCells.PeriodsRemForGrp, g2) > 0)
        for (int d = 1; d <= D; ++d)
          if (AllocationOnDay(d, g2) < MaxSinglePeriodsForGroupOnDay(g2, d) || !DoesOptimumSpreadApply(g2))
            for (int q : DayColumns(d)) Reopen(q, g2);
    }
  }
  for (int k = 1; k <= G + M; ++k) {
    if (At(TheCells.PeriodsRemForGrp, k) <= 0) continue;
    // Leaves out groups of doubles alone whose remaining periods just finish doubles already
    // begun, since a cell here could begin another. With 4 periods in 2 doubles, 1 period and 1
    // double left is skipped, while 4 periods and 2 doubles left is asked.
    if (k <= G && At(TheSchool.PeriodsForGrp, k) <= 2 * At(TheSchool.DoublesForGrp, k) && At(TheCells.PeriodsRemForGrp, k) <= At(TheCells.DoublesRemForGrp, k))
      continue;
    Reopen(PrdNo, k);
  }
  const int half = Halfway;
  // Holds for a cycle of two equal halves. With 10 days and 60 periods, Halfway and the entry of
  // PeriodsOnDay for day 5 must both be 30, the latter being a running total.
  if (D >= 10 && D % 2 == 0 && half * 2 == P && At(TheSchool.PeriodsOnDay, D / 2) == half && At(TheCells.DoublesRemForGrp, GrpNo) > 0) {
    const int own = ColumnDay(PrdNo);
    for (int d = 1; d <= D; ++d) {
      if (d == own || AllocationOnDay(d, GrpNo) > 0) continue;
      for (int q : DayColumns(d)) {
        if (FirstOfDay(q) || !ColumnDouble(q) || !In(Cell(GrpNo, q), {3, 5}) || !In(Cell(GrpNo, q - 1), {3, 5})) continue;
        const int o = canReplace(GrpNo, q, 0, 0), t = canReplace(GrpNo, q - 1, 0, 0);
        // 64 is the row's cycle limit in Reasons. Two halves barred by that alone open as a pair,
        // just as two without a reason do. One at 0 and the other at 64 stay closed, as does a
        // pair with a further reason.
        if ((o == 0 && t == 0) || (o == 64 && t == 64)) {
          SetCell(GrpNo, q, 5);
          SetCell(GrpNo, q - 1, 5);
          PNOT(q, GrpNo);
          PNOT(q - 1, GrpNo);
        }
      }
    }
  }
  // Under these settings a cell depends on what else the teacher has that day. Losing one period
  // can therefore free other columns of the day for the teacher's other groups, so the whole day
  // is asked.
  if (GrpNo <= G && MiscTD && (MiscTD->fPeriodsTeacherOff > 0 || MiscTD->fConsecutivePeriods > 2))
    for (TTeacherTD* t : GroupNo(GrpNo)->GetListTeachers()) {
      if (!t || t->GetOrderNo() < 1) continue;
      const int n = FindBlcksForRCRmOrTchr(teacherA, t->GetOrderNo());
      for (int i = 1; i <= n; ++i) {
        const int g3 = FindGrpfromRCRmOrTchr(teacherA, t->GetOrderNo(), i);
        if (g3 < 1 || g3 == GrpNo) continue;
        for (int q : DayColumns(ColumnDay(PrdNo))) Reopen(q, g3);
      }
    }
  // Run for what it writes to PeriodSpreadCheck; the answer itself is not needed.
  if (gSkips.pending) (void)canReplace(gSkips.g, gSkips.q, 0, 0);
}

// Collects the sites that meetingClassUsed gives for classes placed in the periods just before and
// after, and is true once a second site turns up. count runs on over both neighbours, so one site
// before and another after are enough. A neighbour across the day's end or a site move is not
// looked at.
bool DoesMeetingClashFromSiteNo(int MtngNo, int PrdNo, int dDay) {
  (void)dDay;
  const int sites = MiscTD ? MiscTD->GetNoSites() : 1;
  // Stored sites are bytes and serve as indexes here, so there must be room up to 255 however few
  // sites the school has.
  std::vector<bool> isIn(std::size_t(std::max(sites, 255) + 2), false);
  int count = 0;
  auto whichSite = [&](int prdNoAll) {
    int counter = 0;
    for (int g = 1; g <= NoGroupsTD() && count <= 1; ++g) {
      const QList<TClassTD*>& classes = GroupNo(g)->GetListClasses();
      if (!Placed(g, prdNoAll)) {
        // counter numbers the classes through all groups, as the meeting's row does, so the
        // classes of a group not placed must be counted too. If group 1 has 3 classes and is not
        // placed, the first class of group 2 is still number 4.
        counter += int(classes.size());
        continue;
      }
      for (std::size_t i = 0; i < std::size_t(classes.size()) && count <= 1; ++i) {
        ++counter;
        const auto& row = At(State().meetingClassUsed, MtngNo);
        const int site = counter < int(row.size()) ? row[std::size_t(counter)] : 0;
        if (!isIn[std::size_t(site)]) {
          isIn[std::size_t(site)] = true;
          ++count;
        }
      }
    }
  };
  if (!FirstOfDay(PrdNo) && !ColumnSiteMove(PrdNo)) whichSite(PrdNo - 1);
  if (count < 2 && !LastOfDay(PrdNo) && !ColumnSiteMove(PrdNo + 1)) whichSite(PrdNo + 1);
  return count > 1;
}

// The result points into storage that the next call overwrites. Bits go by row number, so 64 rows
// take 2 words, bit 0 included. The inversion also turns bits that belong to no row, so a reader
// has to stop at the row count.
const std::uint64_t* ClashingRows(int GrpNo) {
  static std::vector<std::uint64_t> apartScratch, clashing;
  const std::size_t words = std::size_t(NoGroupsTD() + NoMeetingsTD()) / 64 + 1;
  const std::uint64_t* apart = ApartRows(GrpNo, words, apartScratch);
  clashing.resize(words);
  for (std::size_t w = 0; w < words; ++w) clashing[w] = ~apart[w];
  return clashing.data();
}

std::vector<int> ClashingRowList(int GrpNo) {
  std::vector<int> list;
  EachClashingRow(GrpNo, NoGroupsTD() + NoMeetingsTD(), [&list](int k) { list.push_back(k); });
  return list;
}

namespace {

// The rows placed in each period, as bits by row number, while a TPlacementsUnchanged is held; a
// period's are found once it has been asked for often enough to pay for reading every row.
struct TPlacedRows {
  static constexpr int kAsked = 16;
  int depth = 0;
  int rows = 0, periods = 0;
  std::size_t words = 0;
  std::vector<std::uint64_t> bits;  // period p's words from p * words on
  std::vector<std::uint8_t> asked;  // [p]: times asked, kAsked once found

  void Start() {
    rows = NoGroupsTD() + NoMeetingsTD();
    periods = NoPeriodsTD();
    words = std::size_t(std::max(rows, 0)) / 64 + 1;
    // resize can leave bits of an earlier hold in place. They are not read, because asked starts
    // at 0 and Period clears a period's words before it fills them.
    bits.resize(std::size_t(std::max(periods, 0) + 1) * words);
    asked.assign(std::size_t(std::max(periods, 0) + 1), 0);
  }
  // Null until found.
  const std::uint64_t* Period(int p) {
    std::uint8_t& n = asked[std::size_t(p)];
    std::uint64_t* placed = bits.data() + std::size_t(p) * words;
    if (n == kAsked) return placed;
    // The first 15 askings return null and the caller reads the cells itself; the 16th fills the
    // words, and later ones get them at once.
    if (++n < kAsked) return nullptr;
    std::fill(placed, placed + words, 0);
    for (int k = 1; k <= rows; ++k)
      if (Placed(k, p)) placed[std::size_t(k) / 64] |= std::uint64_t(1) << (k % 64);
    return placed;
  }
};
TPlacedRows gPlacedRows;

}  // namespace

// Holds may be nested, and the outermost starts the table afresh. Until it ends no cell may become
// placed or stop being so, as bits once found are not compared with the cells again.
TPlacementsUnchanged::TPlacementsUnchanged() {
  if (gPlacedRows.depth++ == 0) gPlacedRows.Start();
}
TPlacementsUnchanged::~TPlacementsUnchanged() { --gPlacedRows.depth; }

bool ClashesWithPlaced(int GrpNo, int PrdNo, int AExcept) {
  static std::vector<std::uint64_t> apartScratch;
  const int rows = NoGroupsTD() + NoMeetingsTD();
  const std::uint64_t* apart = ApartRows(GrpNo, std::size_t(rows) / 64 + 1, apartScratch);
  // The table serves when the row count is the one it was started with and the period is in its
  // range. Otherwise, or while the period's bits are not yet found, the loop at the end reads the
  // cells.
  const std::uint64_t* placed = gPlacedRows.depth > 0 && rows == gPlacedRows.rows && PrdNo >= 1 &&
                                         PrdNo <= gPlacedRows.periods
                                     ? gPlacedRows.Period(PrdNo)
                                     : nullptr;
  if (placed) {
    for (int w = 0; w <= rows / 64; ++w) {
      std::uint64_t bits = ~apart[w] & placed[w];
      // Takes the excepted row out of its word: row 67 is bit 3 of word 1. An AExcept of 0 excepts
      // no row.
      if (AExcept >= 1 && AExcept / 64 == w) bits &= ~(std::uint64_t(1) << (AExcept % 64));
      if (bits != 0) return true;
    }
    return false;
  }
  for (int w = 0; w <= rows / 64; ++w)
    for (std::uint64_t bits = ~apart[w]; bits != 0; bits &= bits - 1) {
      const int k = w * 64 + std::countr_zero(bits);
      // Bits come in rising order, so the first one past the last row ends the search; inverted
      // words can have such bits set.
      if (k > rows) return false;
      if (k >= 1 && k != AExcept && Placed(k, PrdNo)) return true;
    }
  return false;
}

// Makes the marks the limit tests start from: code 1 gives 1, codes 2, 4 and 6 give 2, and 0, 3, 5
// and 7 give 0. An entry whose code is 8 or more keeps its old value. Both arrays need entries up
// to P and must not overlap.
void SpreadFromCodes(const std::uint8_t* __restrict code, int* __restrict spread, int P) {
  int p = 1;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi8(1), two = _mm_set1_epi8(2),
                seven = _mm_set1_epi8(7);
  const auto sixteen = [&](int q) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(code + q));
    const __m128i held = _mm_andnot_si128(_mm_cmpeq_epi8(c, zero), _mm_cmpeq_epi8(_mm_and_si128(c, one), zero));
    const __m128i v = _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(c, one), one), _mm_and_si128(held, two));
    // SSE2 compares bytes only as signed numbers, so the larger of code and 7 is tested for still
    // being 7.
    const __m128i small = _mm_cmpeq_epi8(_mm_max_epu8(c, seven), seven);  // code <= 7
    const __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
    const __m128i w[4] = {_mm_unpacklo_epi16(lo, zero), _mm_unpackhi_epi16(lo, zero), _mm_unpacklo_epi16(hi, zero),
                          _mm_unpackhi_epi16(hi, zero)};
    __m128i* out = reinterpret_cast<__m128i*>(spread + q);
    if (_mm_movemask_epi8(small) == 0xFFFF) {
      for (int i = 0; i < 4; ++i) _mm_storeu_si128(out + i, w[i]);
      return;
    }
    // Interleaving the mask with itself twice stretches each byte to a whole int of ones or zeros.
    // The blend below can then take new marks for codes under 8 and keep the old entries for the
    // others.
    const __m128i mlo = _mm_unpacklo_epi8(small, small), mhi = _mm_unpackhi_epi8(small, small);
    const __m128i m[4] = {_mm_unpacklo_epi16(mlo, mlo), _mm_unpackhi_epi16(mlo, mlo), _mm_unpacklo_epi16(mhi, mhi),
                          _mm_unpackhi_epi16(mhi, mhi)};
    for (int i = 0; i < 4; ++i)
      _mm_storeu_si128(out + i, _mm_or_si128(_mm_and_si128(m[i], w[i]), _mm_andnot_si128(m[i], _mm_loadu_si128(out + i))));
  };
  // The last sixteen overlap those before them: an entry written again is written alike.
  if (P >= 16) {
    // With P = 20 the loop covers 1 to 16 and the last step 5 to 20; with P = 16 the loop does not
    // run and the last step covers 1 to 16. Nothing past P is read or written.
    for (; p < P - 15; p += 16) sixteen(p);
    sixteen(P - 15);
    return;
  }
#endif
  for (; p <= P; ++p) {
    const unsigned c = code[p];
    if (c < 8) spread[p] = int(c == 1) | (int((c & 1) == 0 && c != 0) << 1);
  }
}

namespace {

bool gSpreadWritten = false;  // set where Reasons writes the spread working array

// AClashFree: ClashesWithPlaced is known to be false.
int Reasons(int GrpNoNew, int PrdNoNew, int GrpNoOld, int PrdNoOld, bool AClashFree) {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD(), D = NoDaysTD();
  if (!In(Cell(GrpNoNew, PrdNoNew), {3, 5})) return -1;
  if (GrpNoOld >= 1 && GrpNoOld <= G && PrdNoNew > 0 &&
      GroupNo(GrpNoOld)->IfPeriodAllocatedAutomatically(PeriodTDList->Item(ColumnPeriod(PrdNoNew) - 1), true))
    return -1;
  int result = 0;
  // Joined with or, so a reason found twice, say for two teachers, stays one bit.
  auto add = [&](int v) { result |= v; };
  const int DyNo = ColumnDay(PrdNoNew);
  TGroupTD* GrpNew = GrpNoNew <= G ? GroupNo(GrpNoNew) : nullptr;
  if (!AClashFree && ClashesWithPlaced(GrpNoNew, PrdNoNew, GrpNoOld)) add(1);
  if (GrpNew) {
    for (int u = 1; u <= RoomUsageRecords() && !(result & 16); ++u) {
      // The leaving row's rooms are counted as free. With a limit of 5, 5 in use, 2 needed and 2
      // given up, need is 0 and there is no reason; if only 1 is given up, 5 + 1 passes the limit.
      int need = At(TheSchool.RURGroups, u, GrpNoNew);
      if (GrpNoOld >= 1 && GrpNoOld <= G && At(TheSchool.RURGroups, u, GrpNoOld) > 0) need -= At(TheSchool.RURGroups, u, GrpNoOld);
      if (need > 0 && At(TheCells.RURPeriods, u, PrdNoNew) + need > At(TheSchool.RURRoomLimit, u)) add(16);
    }
    TClassGroupTD* cg = GrpNew->GetListClassGroups().isEmpty() ? nullptr : GrpNew->GetListClassGroups().first();
    if ((cg ? cg->GetLoad() : 0) != ColumnLoad(PrdNoNew)) add(128);
    if (BandTDList && BandTDList->Count() > 0 && GrpNoNew > (MRCGTDList ? MRCGTDList->Count() : 0) && cg &&
        cg->GetRollClass() && In(Cell(GrpNoNew, PrdNoNew), {1, 3, 5})) {
      TRollClassTD* own = cg->GetRollClass();
      TBandTD* Bnd = BandObjFromRollClass(own);
      if (Bnd && calculateBandPeriods(Bnd, 1) == 0) {
        const int rc = own->GetOrderNo();
        bool member = false, used = false;
        for (TBandSetTD* set : Bnd->_ListBandSets)
          for (TClassGroupTD* m : set->_ListClassGroups) {
            if (m->GetRollClass() != own) continue;
            member = true;
            const int i = set->fOrderNo;
            // RCBandBlockNo holds running ends: 3 for set i - 1 and 5 for set i make blocks 4 and
            // 5 the roll class's blocks in set i.
            for (int b = At(TheSchool.RCBandBlockNo, rc, i - 1) + 1; b <= At(TheSchool.RCBandBlockNo, rc, i) && !used; ++b) {
              const int g = FindGrpfromRCRmOrTchr(rClassA, rc, b);
              used = g > 0 && Placed(g, PrdNoNew);
            }
          }
        if (member && !used)
          for (TBandSetTD* set : Bnd->_ListBandSets) {
            bool holds = false;
            for (TClassGroupTD* m : set->_ListClassGroups) holds = holds || m->GetRollClass() == own;
            const int i = set->fOrderNo;
            if (holds && At(TheCells.BandPeriods, i) >= At(TheCells.BandPeriodsAlloc, i) && At(TheSchool.RCBandBlockNo, rc, i) > At(TheSchool.RCBandBlockNo, rc, i - 1))
              add(2048);
          }
      }
    }
  }
  const bool sites = MiscTD && MiscTD->GetNoSites() > 1;
  if (sites)
    for (int m = 1; m <= M; ++m)
      if (Cell(G + m, PrdNoNew) == 1 && DoesMeetingClashFromSiteNo(m, PrdNoNew, DyNo)) add(8);
  if (sites && GrpNew) {
    const bool before = !FirstOfDay(PrdNoNew) && !ColumnSiteMove(PrdNoNew);
    const bool after = !LastOfDay(PrdNoNew) && !ColumnSiteMove(PrdNoNew + 1);
    if (before || after)
      for (int bn = 1; bn <= G; ++bn) {
        if (bn == GrpNoNew) continue;
        for (TClassTD* other : GroupNo(bn)->GetListClasses()) {
          // Without this, two classes that both lack a teacher would compare equal and pass for
          // one teacher at two sites.
          if (!other->GetTeacher()) continue;
          for (TClassTD* c : GrpNew->GetListClasses()) {
            if (c->GetTeacher() != other->GetTeacher() || c->GetSiteNo() == other->GetSiteNo()) continue;
            if (!MiscTD->fSiteMove) {
              // Without fSiteMove, a period of the other group anywhere in the day gives 8. With
              // it, only a period directly beside this one and not parted from it by a site move
              // gives 4.
              if (AllocationOnDay(DyNo, bn) >= 1) add(8);
            } else {
              if (before && Placed(bn, PrdNoNew - 1)) add(4);
              if (after && Placed(bn, PrdNoNew + 1)) add(4);
            }
          }
        }
      }
  }
  // Takes the marks of a limit test off again: 3, 5 and 7 return to 1, and 4, 6 and 8 to 2. The
  // cycle test that follows thus starts from open and held periods, not from what the daily test
  // barred.
  auto lower = [&](bool sixes) {
    for (int p = 1; p <= P; ++p) {
      int& v = At(TheCells.PeriodSpreadCheck, p);
      if (sixes && v > 6) v -= 6;
      else if (v > 4) v -= 4;
      else if (v > 2) v -= 2;
    }
  };
  if (DoesOptimumSpreadApply(GrpNoNew)) {
    gSkips.pending = false;  // the array is written below
    gSpreadWritten = true;
    const Array1DByte& cells = At(TheCells.PossibleAA, GrpNoNew);
    if (P >= 1) {  // out of range, as cell by cell
      (void)At(cells, P);
      (void)At(TheCells.PeriodSpreadCheck, P);
    }
    const std::uint8_t* code = cells.data();
    int* spread = TheCells.PeriodSpreadCheck.data();
    SpreadFromCodes(code, spread, P);
    // The period the row leaves no longer counts as held. The asked cell, which came out as 0 for
    // its code 3 or 5, is then set to 1 so that the limit tests judge it as open.
    if (PrdNoOld >= 1 && PrdNoOld <= P && code[PrdNoOld] < 8 && spread[PrdNoOld] == 2) spread[PrdNoOld] = 0;
    At(TheCells.PeriodSpreadCheck, PrdNoNew) = 1;
    GroupDailyLimits(GrpNoNew);
    // The asked cell went in as 1; a 3, 5 or 7 coming out shows which daily limit bars it, and
    // each has a reason of its own.
    const int v = At(TheCells.PeriodSpreadCheck, PrdNoNew);
    if (v == 3) add(4096);
    if (v == 7) add(8192);
    if (v == 5) add(32768);
    if (D >= 10) {
      lower(true);
      CycleLimitReach(GrpNoNew, 0, TheSchool.GroupMaxPeriodsPerDay);
      if (In(At(TheCells.PeriodSpreadCheck, PrdNoNew), {3, 5})) add(64);
    }
    const int c = GrpNew ? At(TheSchool.GroupColorNo, GrpNoNew) : 0;
    if (c > 0) {
      for (int p = 1; p <= P; ++p) At(TheCells.PeriodSpreadCheck, p) = 0;
      // ColorGroup holds running ends: 2 for c - 1 and 5 for c make entries 3 to 5 the members. A
      // period one member holds stays at 2 though another has it open, so the colour is judged
      // like a single group.
      for (int j = At(TheSchool.ColorGroup, c - 1) + 1; j <= At(TheSchool.ColorGroup, c); ++j) {
        const int member = At(TheSchool.ColorGroupNum, j);
        for (int p = 1; p <= P; ++p) {
          const int code = Cell(member, p);
          if (In(code, {1, 3, 5}) && At(TheCells.PeriodSpreadCheck, p) != 2) At(TheCells.PeriodSpreadCheck, p) = 1;
          else if (In(code, {2, 4, 6})) At(TheCells.PeriodSpreadCheck, p) = p == PrdNoOld ? 0 : 2;
        }
      }
      if (At(TheCells.PeriodSpreadCheck, PrdNoNew) == 1) {
        DailyLimitReach(0, c, TheSchool.ColorMaxPeriodsPerDay);
        if (In(At(TheCells.PeriodSpreadCheck, PrdNoNew), {3, 5})) add(8192);
      }
      lower(true);
      CycleLimitReach(0, c, TheSchool.ColorMaxPeriodsPerDay);
      if (In(At(TheCells.PeriodSpreadCheck, PrdNoNew), {3, 5})) add(16384);
    }
  }
  if (GrpNew && MiscTD && MiscTD->fPeriodsTeacherOff > 0) {
    const QList<TClassTD*>& classes = GrpNew->GetListClasses();
    Array2DBoolean map = Array2DBooleanSetLength({}, int(classes.size()), P);
    setUpTeacherDayLoad(GrpNew, PrdNoNew, DyNo, map);
    const TDayColumns cols = DayColumns(DyNo);
    int row = 0;
    for (TClassTD* c : classes) {
      // Counted before the tests below, so that a class passed over still uses up its row of map
      // and the later classes keep theirs.
      ++row;
      TTeacherTD* t = OwnTeacher(c);
      if (!t || !t->fPeriodsOff) continue;
      int count2 = 0, count3 = 0;
      for (std::size_t i = 0; i < cols.size(); ++i) {
        const int q = cols[i];
        if (ColumnLoad(q) < TheSchool.PeriodLoadMostUsedNo || At(map, row, q)) continue;
        ++count2;
        if (ColumnDouble(q) && i > 0 && !At(map, row, cols[i - 1])) ++count3;
      }
      const int off = MiscTD->fPeriodsTeacherOff;
      // A day left with 1 to off unmarked columns gives the reason; a day with none left, or with
      // more, passes. With off at 1, two columns that form a double give it too, if the group
      // consists of doubles alone and has whole doubles left.
      if ((count2 > 0 && count2 <= off) ||
          (count2 == 2 && count3 == 1 && At(TheSchool.PeriodsForGrp, GrpNoNew) == 2 * At(TheSchool.DoublesForGrp, GrpNoNew) &&
           At(TheCells.PeriodsRemForGrp, GrpNoNew) == 2 * At(TheCells.DoublesRemForGrp, GrpNoNew) && (off == 1 || off == 2)))
        add(1024);
    }
  }
  if (!GrpNew) {
    TMeetingTD* meeting = MeetingNo(GrpNoNew - G);
    for (TTeacherTD* t : meeting->_ListTeachers)
      if (t && UnavailableAt(*t->GetListPeriodsUnavailable(), PrdNoNew)) add(2);
    if (UnavailableAt(meeting->_ListPeriodsUnavailable, PrdNoNew)) add(32);
  } else {
    for (TTeacherTD* t : GrpNew->GetListTeachers())
      if (t && UnavailableAt(*t->GetListPeriodsUnavailable(), PrdNoNew)) add(2);
    // Teachers and rooms share reason 2, so the rooms are searched only if no teacher has given
    // it.
    if (!(result & 2))
      for (TRoomTD* r : GrpNew->GetListRooms())
        if (r && UnavailableAt(r->_ListPeriodsUnavailable, PrdNoNew)) add(2);
    if (UnavailableAt(GrpNew->_ListPeriodsUnavailable, PrdNoNew)) add(32);
  }
  if (GrpNew && MiscTD && At(TheSchool.GroupColorNo, GrpNoNew) == 0 && At(TheSchool.DoublesForGrp, GrpNoNew) == 0) {
    const int PR = At(TheCells.PeriodsRemForGrp, GrpNoNew);
    auto placedOn = [&](int x) { return x >= 1 && x <= D && AllocationOnDay(x, GrpNoNew) > 0; };
    // Days go round the cycle: with 5 days the day before 1 is 5, so periods on days 5 and 1 count
    // as successive.
    auto prev = [&](int x) { return x == 1 ? D : x - 1; };
    auto next = [&](int x) { return x == D ? 1 : x + 1; };
    if (MiscTD->fSuccessive2Periods && At(TheSchool.PeriodsForGrp, GrpNoNew) == 2) {
      const int ValNo = PrdNoOld > 0 ? ColumnDay(PrdNoOld) : 0;
      if (PR == 1 && ValNo == 0) {
        if (placedOn(prev(DyNo)) || placedOn(next(DyNo))) add(512);
      } else if (!(result & 512) && PR == 0 && ValNo > 0 && ValNo != DyNo) {
        // One of two placed periods moves, so the day it leaves does not count as a neighbour.
        // Moving from day 2 to day 3 gives 512 if the other period is on day 4, but not if it is
        // on day 5.
        if ((prev(DyNo) != ValNo && placedOn(prev(DyNo))) || (next(DyNo) != ValNo && placedOn(next(DyNo)))) add(512);
      }
    }
    if (MiscTD->fSuccessive3Periods && At(TheSchool.PeriodsForGrp, GrpNoNew) == 3 && PR == 1 && !(result & 512)) {
      bool hit;
      if (DyNo == 1) hit = (placedOn(D) && placedOn(2)) || (placedOn(D) && placedOn(D - 1)) || (placedOn(2) && placedOn(3));
      else if (DyNo == D) hit = (placedOn(D - 1) && placedOn(1)) || (placedOn(D - 1) && placedOn(D - 2)) || (placedOn(1) && placedOn(2));
      else hit = placedOn(DyNo - 1) && placedOn(DyNo + 1);
      if (hit) add(512);
    }
  }
  return result;
}

// canReplace's answers while a TUnchangedState is held, by its arguments, with the spread working
// array as each left it where it wrote it.
class TUnchangedReasons {
public:
  int depth = 0;
  int Ask(int GrpNoNew, int PrdNoNew, int GrpNoOld, int PrdNoOld) {
    // Four numbers of 16 bits side by side. canReplace lets in just 0 to 0xFFFF, since a larger
    // number would be cut: 65536 would share the key of 0.
    const std::uint64_t key = std::uint64_t(std::uint16_t(GrpNoNew)) | std::uint64_t(std::uint16_t(PrdNoNew)) << 16 |
                              std::uint64_t(std::uint16_t(GrpNoOld)) << 32 | std::uint64_t(std::uint16_t(PrdNoOld)) << 48;
    if (const auto found = fAnswers.find(key); found != fAnswers.end()) {
      const TAnswer& a = found->second;
      // The copy relies on PeriodSpreadCheck keeping its size throughout the hold.
      if (a.spread >= 0)
        std::copy_n(fSpreads.begin() + a.spread, TheCells.PeriodSpreadCheck.size(), TheCells.PeriodSpreadCheck.begin());
      return a.reasons;
    }
    // Cleared first, so that afterwards it speaks for this question alone; one that returns early
    // or skips the spread test leaves it false.
    gSpreadWritten = false;
    TAnswer a{Reasons(GrpNoNew, PrdNoNew, GrpNoOld, PrdNoOld, false), -1};
    if (gSpreadWritten) {
      // Kept as an offset, because fSpreads may move its storage as it grows.
      a.spread = std::ptrdiff_t(fSpreads.size());
      fSpreads.insert(fSpreads.end(), TheCells.PeriodSpreadCheck.begin(), TheCells.PeriodSpreadCheck.end());
    }
    fAnswers.emplace(key, a);
    return a.reasons;
  }
  void Clear() {
    fAnswers.clear();
    fSpreads.clear();
  }

private:
  struct TAnswer {
    int reasons;
    std::ptrdiff_t spread;  // where its array starts in fSpreads; -1: the array was not written
  };
  std::unordered_map<std::uint64_t, TAnswer> fAnswers;
  std::vector<int> fSpreads;
};
TUnchangedReasons gUnchanged;

}  // namespace

TUnchangedState::TUnchangedState() { ++gUnchanged.depth; }
// The answers rest on the cells and counters as they stand, so they are dropped when the outermost
// hold ends; nested holds share them.
TUnchangedState::~TUnchangedState() {
  if (--gUnchanged.depth == 0) gUnchanged.Clear();
}

int canReplace(int GrpNoNew, int PrdNoNew, int GrpNoOld, int PrdNoOld) {
  if (gUnchanged.depth > 0 && GrpNoNew >= 0 && PrdNoNew >= 0 && GrpNoOld >= 0 && PrdNoOld >= 0 &&
      std::max({GrpNoNew, PrdNoNew, GrpNoOld, PrdNoOld}) <= 0xFFFF)
    return gUnchanged.Ask(GrpNoNew, PrdNoNew, GrpNoOld, PrdNoOld);
  return Reasons(GrpNoNew, PrdNoNew, GrpNoOld, PrdNoOld, false);
}

// For a caller that has just had false from ClashesWithPlaced for this row and column. It neither
// looks up remembered answers nor adds to them.
int canReplaceClashFree(int GrpNoNew, int PrdNoNew, int GrpNoOld, int PrdNoOld) {
  return Reasons(GrpNoNew, PrdNoNew, GrpNoOld, PrdNoOld, true);
}

}  // namespace FirstGeneration

/*
 * Collects the blocks of one roll class that share a colour into numbered colour groups, and
 * answers questions about them from tables kept in TheSchool. GetColourValuesOfGroupTables builds
 * those tables from GroupNoFromRC and has to run before findColorGroup, IsGroupWithClr and the day
 * counts, which index them. The band count and the thick lines do not use the colour groups: they
 * read the allocation grids in TheCells.
 */
#include "timetable/analysis/colour_groups.h"

#include <algorithm>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

// ColorGroup holds each colour group's last slot in ColorGroupNum, with entry 0 at 0. With 0, 2,
// 5, colour group 2 has slots 3 to 5.
int Members(int c, int& first) {
  first = TheSchool.ColorGroup.at(std::size_t(c - 1)) + 1;
  return TheSchool.ColorGroup.at(std::size_t(c));
}

}  // namespace

void GetGroupColourValues() {
  GetGroupValues();
  GetColourValuesOfGroupTables();
}

void GetColourValuesOfGroupTables() {
  const int CG = ClassGroupTDList ? ClassGroupTDList->Count() : 0;
  TheSchool.ColorGroupNum = Array1DIntegerSetLength({}, CG);
  Array1DInteger ends = Array1DIntegerSetLength({}, CG), rollClasses = Array1DIntegerSetLength({}, CG);
  TheSchool.NoColorGroups = 0;
  if (RollClassTDList)
    for (TRollClassTD* rc : RollClassTDList->Records()) {
      const std::size_t r = std::size_t(rc->GetOrderNo());
      const int blocks = GroupNoFromRC.at(r).at(0);
      for (int k = 1; k <= NoColours; ++k) {
        int found = 0;
        for (int b = 1; b <= blocks; ++b) {
          const int g = GroupNoFromRC.at(r).at(std::size_t(b));
          if (findColourNofromGroup(g) != k) continue;
          if (found++ == 0) {
            ++TheSchool.NoColorGroups;
            ends.at(std::size_t(TheSchool.NoColorGroups)) = ends.at(std::size_t(TheSchool.NoColorGroups - 1)) + 1;
            rollClasses.at(std::size_t(TheSchool.NoColorGroups)) = int(r);
          } else {
            ++ends.at(std::size_t(TheSchool.NoColorGroups));
          }
          TheSchool.ColorGroupNum.at(std::size_t(ends.at(std::size_t(TheSchool.NoColorGroups)))) = g;
        }
        // A colour with a single block makes no colour group. Stepping the count back is enough,
        // since the next one starts from the end before it and overwrites the slot: with groups 1
        // and 3 in slots 1 and 2, a lone group in slot 3 is dropped.
        if (found == 1) --TheSchool.NoColorGroups;
      }
    }
  const int N = TheSchool.NoColorGroups;
  TheSchool.ColorGroup = Array1DIntegerSetLength({}, N);
  TheSchool.ColorRollClass = Array1DIntegerSetLength({}, N);
  TheSchool.GroupColorNo = Array1DIntegerSetLength({}, std::max(CG, NoGroupsTD()));
  for (int c = 1; c <= N; ++c) {
    TheSchool.ColorGroup.at(std::size_t(c)) = ends.at(std::size_t(c));
    TheSchool.ColorRollClass.at(std::size_t(c)) = rollClasses.at(std::size_t(c));
    // A group listed under several roll classes keeps the highest colour group number here;
    // findColorGroup searches for the others.
    for (int i = ends.at(std::size_t(c - 1)) + 1; i <= ends.at(std::size_t(c)); ++i)
      TheSchool.GroupColorNo.at(std::size_t(TheSchool.ColorGroupNum.at(std::size_t(i)))) = c;
  }
  TheSchool.ColourListNum = Array1DBooleanSetLength({}, N);
  std::fill(TheSchool.ColourListNum.begin(), TheSchool.ColourListNum.end(), true);
  // Colour groups with the same members, such as 1, 3 and 3, 1, are listed once, under the lowest
  // number. As the sizes are equal, finding every member of k in l means the two match.
  for (int k = 1; k <= N - 1; ++k) {
    if (!TheSchool.ColourListNum.at(std::size_t(k))) continue;
    int firstK = 0;
    const int lastK = Members(k, firstK);
    for (int l = k + 1; l <= N; ++l) {
      if (!TheSchool.ColourListNum.at(std::size_t(l))) continue;
      int firstL = 0;
      const int lastL = Members(l, firstL);
      if (lastL - firstL != lastK - firstK) continue;
      int shared = 0;
      for (int i = firstK; i <= lastK; ++i)
        if (IsGroupWithClr(TheSchool.ColorGroupNum.at(std::size_t(i)), l)) ++shared;
      if (shared == lastK - firstK + 1) TheSchool.ColourListNum.at(std::size_t(l)) = false;
    }
  }
}

int findColourNofromGroup(int GrpNo) {
  if (GrpNo < 1 || GrpNo > NoGroupsTD()) return 0;
  const TGroupTD* group = GroupTDObj(GrpNo);
  TClassGroupTD* cg = group ? const_cast<TGroupTD*>(group)->ClassGroup() : nullptr;
  return cg ? cg->GetColourNo() : 0;
}

// ColorNo is a colour group number, from 1 to NoColorGroups, not the colour that
// findColourNofromGroup returns.
bool findColorGroup(int GrpNo, int ColorNo) {
  if (TheSchool.GroupColorNo.at(std::size_t(GrpNo)) == ColorNo) return true;
  if (GrpNo > (MRCGTDList ? MRCGTDList->Count() : 0)) return false;
  return IsGroupWithClr(GrpNo, ColorNo);
}

bool IsGroupWithClr(int GrpNo, int ClrNo) {
  int first = 0;
  const int last = Members(ClrNo, first);
  for (int i = first; i <= last; ++i)
    if (TheSchool.ColorGroupNum.at(std::size_t(i)) == GrpNo) return true;
  return false;
}

// A double puts two periods on one day, so a group with 5 periods and 2 doubles needs 3 days.
int DaysReqd(int RecNo) {
  int first = 0, sum = 0;
  const int last = Members(RecNo, first);
  for (int i = first; i <= last; ++i) {
    const std::size_t g = std::size_t(TheSchool.ColorGroupNum.at(std::size_t(i)));
    sum += TheSchool.PeriodsForGrp.at(g) - TheSchool.DoublesForGrp.at(g);
  }
  return sum;
}

// Two periods a day for each started round of the days: with 5 days, 5 required give 2, 6 to 10
// give 4 and 11 give 6.
int DailyPrdsReqd(int RecNo) {
  const int d = DaysReqd(RecNo), D = NoDaysTD();
  if (D >= d) return 2;
  return ((d - 1) / D) * 2 + 2;
}

// When the band's total exceeds P, returns the first set placed in more periods than it needs.
// With P 10, needs of 5 and 5 and placings of 6 and 2, the total is 6 + 5 = 11 and set 1 comes
// back. 0 means that the band fits or that no set is over its need, as when the needs alone exceed
// P.
int calculateBandPeriods(TBandTD* Bnd, int Source) {
  const int P = NoPeriodsTD();
  int size = 0;
  for (TBandSetTD* set : Bnd->_ListBandSets) size += set->_ListClassGroups.Count();
  // BandPeriods counts the periods where a set is placed, BandPeriodsAlloc those it needs.
  TheCells.BandPeriods = Array1DIntegerSetLength({}, size);
  TheCells.BandPeriodsAlloc = Array1DIntegerSetLength({}, size);
  Array1DInteger setAt = Array1DIntegerSetLength({}, P);
  const Array2DByte& cells = Source == 1 ? TheCells.PossibleAA : Source == 2 ? TheCells.PossibleMA : TheCells.possibleLA;
  const TSetOfByte allocated = Source == 1 ? ByteSet({2, 4, 6}) : Source == 2 ? ByteSet({2, 3}) : ByteSet({2});
  // The band's sets are numbered over all bands in RCBandBlockNo: this band's offset.
  int offset = 0;
  if (BandTDList)
    for (TBandTD* band : BandTDList->Records()) {
      if (band == Bnd) break;
      offset += band->_ListBandSets.Count();
    }
  for (TBandSetTD* set : Bnd->_ListBandSets) {
    const int s = set->fOrderNo;
    const int column = offset + s;
    for (TClassGroupTD* cg : set->_ListClassGroups) {
      if (!cg || !cg->GetRollClass()) continue;
      const std::size_t rc = std::size_t(cg->GetRollClass()->GetOrderNo());
      int j = 0;
      const int from = column > offset + 1 ? TheSchool.RCBandBlockNo.at(rc).at(std::size_t(column - 1)) + 1 : 1;
      for (int b = from; b <= TheSchool.RCBandBlockNo.at(rc).at(std::size_t(column)); ++b) {
        const int g = GroupNoFromRC.at(rc).at(std::size_t(b));
        j += TheSchool.PeriodsForGrp.at(std::size_t(g));
        if (cells.empty()) continue;
        for (int p = 1; p <= P; ++p)
          if (allocated.test(cells.at(std::size_t(g)).at(std::size_t(p)))) setAt.at(std::size_t(p)) = s;
      }
      // The largest need counts, not the sum, as a set's class groups share its periods.
      TheCells.BandPeriodsAlloc.at(std::size_t(s)) = std::max(TheCells.BandPeriodsAlloc.at(std::size_t(s)), j);
    }
  }
  for (int p = 1; p <= P; ++p)
    if (const int s = setAt.at(std::size_t(p)); s > 0) ++TheCells.BandPeriods.at(std::size_t(s));
  int total = 0;
  for (TBandSetTD* set : Bnd->_ListBandSets) {
    const std::size_t s = std::size_t(set->fOrderNo);
    total += std::max(TheCells.BandPeriods.at(s), TheCells.BandPeriodsAlloc.at(s));
  }
  if (P - total >= 0) return 0;
  for (TBandSetTD* set : Bnd->_ListBandSets) {
    const std::size_t s = std::size_t(set->fOrderNo);
    if (TheCells.BandPeriods.at(s) > TheCells.BandPeriodsAlloc.at(s)) return int(s);
  }
  return 0;
}

void SetThickLinesForBlocks() {
  const int P = NoPeriodsTD();
  TheSchool.BlockLineDraw = Array1DBooleanSetLength({}, P);
  // The lowest block of roll class 1 whose cell in period p is 2 or 3, or 0 for none.
  auto blockAt = [](int p) {
    if (TheCells.PossibleMA.empty() || GroupNoFromRC.size() < 3) return 0;
    const int blocks = GroupNoFromRC.at(1).at(0);
    for (int b = 1; b <= blocks; ++b) {
      const std::uint8_t cell = TheCells.PossibleMA.at(std::size_t(GroupNoFromRC.at(1).at(std::size_t(b)))).at(std::size_t(p));
      if (cell == 2 || cell == 3) return b;
    }
    return 0;
  };
  // Starting at 4 keeps the look back over three columns at 1 or above.
  for (int p = 4; p <= P - 1; ++p) {
    const int b1 = blockAt(p), b2 = blockAt(p + 1);
    if (!b1 || !b2 || b1 == b2) continue;
    if (findColourNofromGroup(GroupNoFromRC.at(1).at(std::size_t(b1))) ==
        findColourNofromGroup(GroupNoFromRC.at(1).at(std::size_t(b2))))
      continue;
    // Lines stay at least four columns apart: after one at 4, changes at 5, 6 and 7 get none.
    bool near = false;
    for (int k = p - 3; k <= p; ++k) near = near || TheSchool.BlockLineDraw.at(std::size_t(k));
    if (!near) TheSchool.BlockLineDraw.at(std::size_t(p)) = true;
  }
}

bool BlockLineDrawAt(int k) { return k >= 0 && k < int(TheSchool.BlockLineDraw.size()) && TheSchool.BlockLineDraw[std::size_t(k)]; }

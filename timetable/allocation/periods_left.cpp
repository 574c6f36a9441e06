/*
 * Counts the periods a state of the cells still leaves, for one row or summed over rows. HeldInRow
 * counts the held cells of a row, RowPeriods says how many the row takes, and the difference, cut
 * off at 0, is what is left. Rows past the number of groups are meetings, which take one period.
 */
#include "timetable/allocation/periods_left.h"

#include <algorithm>
#include <cstdint>

#include "timetable/allocation/cannot_be_placed.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/school_facts.h"

namespace AllocationRun {

int RowPeriods(int g, int G) { return g > G ? 1 : At(TheSchool.PeriodsForGrp, g); }
int RowPeriods(int g) { return RowPeriods(g, NoGroupsTD()); }

bool HeldAt(const Array2DByte& ACells, int g, int c) {
  if (g < 0 || g >= int(ACells.size()) || c < 0 || c >= int(ACells[std::size_t(g)].size())) return false;
  return SchoolFacts::Held(ACells[std::size_t(g)][std::size_t(c)]);
}

bool OpenOrHeldAfterPreparation(const Array2DByte& APrepared, int g, int c) {
  return g < int(APrepared.size()) && (At(APrepared, g, c) == 1 || HeldAt(APrepared, g, c));
}

namespace {

// Cells 1 to P of row g held (2, 4 or 6); a row or cells past the array's end count none.
int HeldInRow(const Array2DByte& ACells, int g, int P) {
  if (g < 0 || g >= int(ACells.size())) return 0;
  const Array1DByte& row = ACells[std::size_t(g)];
  const std::uint8_t* code = row.data();
  const int end = std::min(P + 1, int(row.size()));
  int held = 0;
  // Counted a byte wide, up to 255 cells at a time, so that the loop runs many cells a step.
  for (int c = 1; c < end;) {
    // A byte holds up to 255, so a block in which every cell counts still does not overflow.
    const int stop = std::min(end, c + 255);
    std::uint8_t block = 0;
    // Subtracting 2 in a byte wraps codes 0 and 1 to 254 and 255, so one comparison leaves 2 to 6;
    // the low bit then drops 3 and 5.
    for (; c < stop; ++c) block += std::uint8_t((std::uint8_t(code[c] - 2) <= 4) & ~code[c] & 1);
    held += block;
  }
  return held;
}

}  // namespace

int RowPeriodsLeft(const Array2DByte& ACells, int g) {
  return std::max(0, RowPeriods(g) - HeldInRow(ACells, g, NoPeriodsTD()));
}

int MultiClassPeriodsLeft(const Array2DByte& ACells) {
  int left = 0;
  for (int g = 1, G = NoGroupsTD(); g <= G; ++g)
    if (SecondGeneration::MultiClassGroup(g)) left += RowPeriodsLeft(ACells, g);
  return left;
}

int PeriodsLeft(const Array2DByte& ACells) {
  int left = 0;
  const int P = NoPeriodsTD(), G = NoGroupsTD();
  // Cut off at 0 row by row, so that a row holding more cells than its periods does not hide what
  // another row lacks.
  for (int g = 1, rows = AllocationRows(); g <= rows; ++g) left += std::max(0, RowPeriods(g, G) - HeldInRow(ACells, g, P));
  return left;
}

QString PeriodsLeftText(int ALeft) {
  return ALeft == 1 ? QString("1 period of a group or meeting is left to allocate.")
                    : QString("%1 periods of groups and meetings are left to allocate.").arg(ALeft);
}

int ShownLeft(int ALeft) {
  const TSetAside* aside = TSetAside::Current();
  return ALeft + (aside ? aside->Periods() : 0);
}


}  // namespace AllocationRun

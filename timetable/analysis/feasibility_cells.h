#pragma once
// Cell and day look-ups the rule files of the feasibility pass share.
#include <cstddef>
#include <cstdint>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace feasibility_cells {

// Allocated: PossibleAA 2, 4 or 6.
inline bool Placed(int g, int p) { return SchoolFacts::Held(At(TheCells.PossibleAA, g, p)); }
inline int FirstOfDay(int d) { return At(TheSchool.PeriodsOnDay, d - 1) + 1; }
inline int LastOfDay(int d) { return At(TheSchool.PeriodsOnDay, d); }

#if defined(__SSE2__)
// Sixteen matrix cells as bytes, in order. The saturating narrowing keeps every cell's relation to 0 and
// 1 (below, equal or above), which is all the bit sweeps below tell apart. A group of sixteen starts at a
// multiple of sixteen, so it never spans two words.
inline __m128i NarrowedCells(const int* ACells) {
  const __m128i* v = reinterpret_cast<const __m128i*>(ACells);
  return _mm_packs_epi16(_mm_packs_epi32(_mm_loadu_si128(v), _mm_loadu_si128(v + 1)),
                         _mm_packs_epi32(_mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3)));
}
#endif

// The open cells (1) of a matrix row of P + 2 cells, periods 1 to P, as bits by period in AWords words
// (bit p % 64 of word p / 64; AWords at least P / 64 + 1); and, given AHeld, its cells above 1 the same way.
inline void OpenBitsOfRow(const int* ARow, int P, std::uint64_t* ABits, std::size_t AWords,
                          std::uint64_t* AHeld = nullptr) {
  for (std::size_t w = 0; w < AWords; ++w) ABits[w] = 0;
  if (AHeld)
    for (std::size_t w = 0; w < AWords; ++w) AHeld[w] = 0;
  const int cells = P + 1;  // 0 to P
  int k = 0;
#if defined(__SSE2__)
  const __m128i one8 = _mm_set1_epi8(1);
  for (; k + 16 <= cells; k += 16) {
    const __m128i c = NarrowedCells(ARow + k);
    ABits[std::size_t(k) / 64] |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(c, one8)))) << (k % 64);
    if (AHeld)
      AHeld[std::size_t(k) / 64] |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpgt_epi8(c, one8)))) << (k % 64);
  }
  // Then four cells at a time; a group of four starts at a multiple of four, so it never spans two words.
  const __m128i one = _mm_set1_epi32(1);
  for (; k + 4 <= cells; k += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ARow + k));
    const std::uint64_t m = std::uint64_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, one))));
    ABits[std::size_t(k) / 64] |= m << (k % 64);
    if (AHeld)
      AHeld[std::size_t(k) / 64] |= std::uint64_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(v, one)))) << (k % 64);
  }
#endif
  for (; k < cells; ++k) {
    ABits[std::size_t(k) / 64] |= std::uint64_t(ARow[k] == 1) << (k % 64);
    if (AHeld) AHeld[std::size_t(k) / 64] |= std::uint64_t(ARow[k] > 1) << (k % 64);
  }
  ABits[0] &= ~std::uint64_t(1);  // cell 0 is no period
  if (AHeld) AHeld[0] &= ~std::uint64_t(1);
}

// A matrix row's cells AFirst to ALast as bits from AFirst (bit k % 64 of word k / 64 for the cell AFirst + k):
// the open ones (1) into AOpen and the closed ones (0) into AClosed, added to the bits there.
inline void CellBitsOf(const int* ARow, int AFirst, int ALast, std::uint64_t* AOpen, std::uint64_t* AClosed) {
  int k = 0;
  const int cells = ALast - AFirst + 1;
  const int* from = ARow + AFirst;
#if defined(__SSE2__)
  const __m128i zero8 = _mm_setzero_si128(), one8 = _mm_set1_epi8(1);
  for (; k + 16 <= cells; k += 16) {
    const __m128i c = NarrowedCells(from + k);
    const std::size_t w = std::size_t(k) / 64;
    AOpen[w] |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(c, one8)))) << (k % 64);
    AClosed[w] |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(c, zero8)))) << (k % 64);
  }
  // Then four cells at a time; a group of four starts at a multiple of four, so it never spans two words.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi32(1);
  for (; k + 4 <= cells; k += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
    const std::size_t w = std::size_t(k) / 64;
    AOpen[w] |= std::uint64_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, one)))) << (k % 64);
    AClosed[w] |= std::uint64_t(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, zero)))) << (k % 64);
  }
#endif
  for (; k < cells; ++k) {
    AOpen[std::size_t(k) / 64] |= std::uint64_t(from[k] == 1) << (k % 64);
    AClosed[std::size_t(k) / 64] |= std::uint64_t(from[k] == 0) << (k % 64);
  }
}

// The open cells (1) of a matrix row from AFirst to ALast.
inline int CountOpen(const int* ARow, int AFirst, int ALast) {
  int n = 0, p = AFirst;
#if defined(__SSE2__)
  // Four cells at a time, each four counted from the mask of those equal to 1: days are short, so no
  // sum is kept across the steps.
  static constexpr std::uint8_t kOnes[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
  const __m128i one = _mm_set1_epi32(1);
  for (; p + 3 <= ALast; p += 4)
    n += kOnes[_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ARow + p)), one)))];
  // At most three cells are left.
  switch (ALast - p) {
  case 2: n += ARow[p + 2] == 1; [[fallthrough]];
  case 1: n += ARow[p + 1] == 1; [[fallthrough]];
  case 0: n += ARow[p] == 1; break;
  default: break;
  }
  return n;
#else
  for (; p <= ALast; ++p) n += ARow[p] == 1;
  return n;
#endif
}

// A matrix row's cells AFirst to ALast from its group's cell codes: 1 where the code is 1 (open), 0
// elsewhere, each open cell also counted into AColumns; true when any code there is an allocated one.
inline bool OpenCellsOfCodes(const std::uint8_t* ACodes, int AFirst, int ALast, int* ARow, int* AColumns) {
  int p = AFirst;
  bool placed = false;
#if defined(__SSE2__)
  // Sixteen codes at a time, widened to four groups of four cells.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi8(1);
  const __m128i two = _mm_set1_epi8(2), four = _mm_set1_epi8(4), six = _mm_set1_epi8(6);
  __m128i held = zero;
  for (; p + 15 <= ALast; p += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ACodes + p));
    held = _mm_or_si128(held, _mm_or_si128(_mm_cmpeq_epi8(c, two), _mm_or_si128(_mm_cmpeq_epi8(c, four), _mm_cmpeq_epi8(c, six))));
    const __m128i open = _mm_and_si128(_mm_cmpeq_epi8(c, one), one);
    const __m128i low = _mm_unpacklo_epi8(open, zero), high = _mm_unpackhi_epi8(open, zero);
    const __m128i cells[4] = {_mm_unpacklo_epi16(low, zero), _mm_unpackhi_epi16(low, zero),
                              _mm_unpacklo_epi16(high, zero), _mm_unpackhi_epi16(high, zero)};
    for (int i = 0; i < 4; ++i) {
      __m128i* row = reinterpret_cast<__m128i*>(ARow + p + 4 * i);
      __m128i* columns = reinterpret_cast<__m128i*>(AColumns + p + 4 * i);
      _mm_storeu_si128(row, cells[i]);
      _mm_storeu_si128(columns, _mm_add_epi32(_mm_loadu_si128(columns), cells[i]));
    }
  }
  placed = _mm_movemask_epi8(held) != 0;
#endif
  for (; p <= ALast; ++p) {
    const int code = ACodes[p], open = code == 1;
    ARow[p] = open;
    AColumns[p] += open;
    placed |= SchoolFacts::Held(code);
  }
  return placed;
}

}  // namespace feasibility_cells

#pragma once
// Sweeps over a row of cell bytes that the engines and the allocation codes make for every row at each
// recoding. A row is short (one byte a period), so sixteen bytes are taken at a time where the build
// has SSE2, and the last sixteen of a row of at least sixteen are taken again, overlapping the ones
// before. Each byte made depends on that byte's inputs alone, and a sweep that writes in place reads its
// last two chunks before it writes either, so the overlapping ones are made from the same inputs and no
// read waits on a write it overlaps.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace RowCells {

#if defined(__SSE2__)
namespace detail {

inline __m128i Load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(std::uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i Byte(int v) { return _mm_set1_epi8(char(v)); }
inline __m128i Is(__m128i v, int b) { return _mm_cmpeq_epi8(v, Byte(b)); }

// AChunk(i) for i = 0, 16, ... and, for n not a multiple of 16, n - 16; false for n under 16.
template <class F> bool Chunks(std::size_t n, F&& AChunk) {
  if (n < 16) return false;
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) AChunk(i);
  if (i < n) AChunk(n - 16);
  return true;
}

// The same chunks, for a sweep that writes what it reads: APut(i, AMake(i)), the last whole chunk and the
// overlapping last sixteen both made before either is put.
template <class Make, class Put> bool Sweep(std::size_t n, Make&& AMake, Put&& APut) {
  if (n < 16) return false;
  const std::size_t last = n / 16 * 16 - 16;
  for (std::size_t i = 0; i < last; i += 16) APut(i, AMake(i));
  if (n % 16 == 0) {
    APut(last, AMake(last));
    return true;
  }
  const auto whole = AMake(last), tail = AMake(n - 16);
  APut(last, whole);
  APut(n - 16, tail);
  return true;
}

}  // namespace detail
#endif

// cell[i] 1 where closes[i] is not 0 becomes 0.
inline void CloseWhere(std::uint8_t* cell, const std::uint8_t* closes, std::size_t n) {
#if defined(__SSE2__)
  using namespace detail;
  if (Sweep(
          n,
          [&](std::size_t i) {
            const __m128i c = Load(cell + i);
            const __m128i shut = _mm_andnot_si128(Is(Load(closes + i), 0), Is(c, 1));
            return _mm_andnot_si128(shut, c);
          },
          [&](std::size_t i, __m128i v) { Store(cell + i, v); }))
    return;
#endif
  for (std::size_t i = 0; i < n; ++i) cell[i] = (cell[i] == 1 && closes[i] != 0) ? 0 : cell[i];
}

// An open code (1) whose cell is 0 or 5 becomes 3, and the cell 0.
inline void CloseUnjudged(std::uint8_t* code, std::uint8_t* cell, std::size_t n) {
#if defined(__SSE2__)
  using namespace detail;
  struct TMade2 {
    __m128i code, cell;
  };
  if (Sweep(
          n,
          [&](std::size_t i) {
            const __m128i k = Load(code + i), c = Load(cell + i);
            const __m128i shut = _mm_and_si128(_mm_or_si128(Is(c, 0), Is(c, 5)), Is(k, 1));
            return TMade2{_mm_or_si128(_mm_andnot_si128(shut, k), _mm_and_si128(shut, Byte(3))), _mm_andnot_si128(shut, c)};
          },
          [&](std::size_t i, const TMade2& v) {
            Store(code + i, v.code);
            Store(cell + i, v.cell);
          }))
    return;
#endif
  for (std::size_t i = 0; i < n; ++i) {
    const bool shut = (cell[i] == 0 || cell[i] == 5) && code[i] == 1;
    code[i] = shut ? 3 : code[i];
    cell[i] = shut ? 0 : cell[i];
  }
}

// Codes 3 and 5 become 1.
inline void ReopenClosed(std::uint8_t* code, std::size_t n) {
#if defined(__SSE2__)
  using namespace detail;
  if (Sweep(
          n,
          [&](std::size_t i) {
            const __m128i k = Load(code + i);
            const __m128i open = _mm_or_si128(Is(k, 3), Is(k, 5));
            return _mm_or_si128(_mm_andnot_si128(open, k), _mm_and_si128(open, Byte(1)));
          },
          [&](std::size_t i, __m128i v) { Store(code + i, v); }))
    return;
#endif
  for (std::size_t i = 0; i < n; ++i) code[i] = (code[i] == 3 || code[i] == 5) ? 1 : code[i];
}

// Codes 4 and 6 become 2, 5 becomes 3. A row with no code above 3 (most rows, after the first) is read,
// not written.
inline void Confirm(std::uint8_t* code, std::size_t n) {
#if defined(__SSE2__)
  using namespace detail;
  __m128i most = _mm_setzero_si128();
  if (Chunks(n, [&](std::size_t i) { most = _mm_max_epu8(most, Load(code + i)); }) &&
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(most, Byte(3)), _mm_setzero_si128())) == 0xFFFF)
    return;
  if (Sweep(
          n,
          [&](std::size_t i) {
            const __m128i k = Load(code + i);
            const __m128i two = _mm_or_si128(Is(k, 4), Is(k, 6)), three = Is(k, 5);
            const __m128i keep = _mm_andnot_si128(_mm_or_si128(two, three), k);
            return _mm_or_si128(keep, _mm_or_si128(_mm_and_si128(two, Byte(2)), _mm_and_si128(three, Byte(3))));
          },
          [&](std::size_t i, __m128i v) { Store(code + i, v); }))
    return;
#endif
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t c = code[i];
    code[i] = (c == 4 || c == 6) ? 2 : c == 5 ? 3 : c;
  }
}

// What a comparison makes of a cell: Allocated, the cell where it is 2 or 3, else 0; AllocatedAt, 1
// where it is 2 or 3, else 0; OpenAt, 1 where it is 1, else 0.
enum class TMade { Allocated, AllocatedAt, OpenAt };

template <TMade K> inline std::uint8_t Made(std::uint8_t c) {
  if constexpr (K == TMade::OpenAt) return c == 1;
  const bool allocated = c == 2 || c == 3;
  if constexpr (K == TMade::Allocated) return allocated ? c : 0;
  return allocated;
}

#if defined(__SSE2__)
namespace detail {
template <TMade K> inline __m128i Made(__m128i c) {
  if constexpr (K == TMade::OpenAt) return _mm_and_si128(Is(c, 1), Byte(1));
  const __m128i allocated = _mm_or_si128(Is(c, 2), Is(c, 3));
  if constexpr (K == TMade::Allocated) return _mm_and_si128(c, allocated);
  return _mm_and_si128(allocated, Byte(1));
}
}  // namespace detail
#endif

// Whether kept[i], for every i, is what K makes of cell[i].
template <TMade K> inline bool Same(const std::uint8_t* cell, const std::uint8_t* kept, std::size_t n) {
#if defined(__SSE2__)
  int same = 0xFFFF;
  if (detail::Chunks(n, [&](std::size_t i) {
        same &= _mm_movemask_epi8(_mm_cmpeq_epi8(detail::Made<K>(detail::Load(cell + i)), detail::Load(kept + i)));
      }))
    return same == 0xFFFF;
#endif
  std::uint8_t differs = 0;
  for (std::size_t i = 0; i < n; ++i) differs |= Made<K>(cell[i]) ^ kept[i];
  return differs == 0;
}

// taken[i] becomes 1 where cell[i] is 2 or 3.
inline void MarkAllocated(std::uint8_t* taken, const std::uint8_t* cell, std::size_t n) {
#if defined(__SSE2__)
  using namespace detail;
  if (Sweep(
          n, [&](std::size_t i) { return _mm_or_si128(Load(taken + i), Made<TMade::AllocatedAt>(Load(cell + i))); },
          [&](std::size_t i, __m128i v) { Store(taken + i, v); }))
    return;
#endif
  for (std::size_t i = 0; i < n; ++i) taken[i] |= Made<TMade::AllocatedAt>(cell[i]);
}

// closes[i] = 1 where code[i] is not 0, taken[i] is not 0 or AAll, else 0.
inline void ClosingsOf(const std::int32_t* code, const std::uint8_t* taken, bool AAll, std::uint8_t* closes,
                       std::size_t n) {
#if defined(__SSE2__)
  using namespace detail;
  const __m128i all = AAll ? Byte(1) : _mm_setzero_si128();
  if (Chunks(n, [&](std::size_t i) {
        auto zero = [&](std::size_t k) {
          return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(code + i + k)), _mm_setzero_si128());
        };
        // Each code's "is 0" as a byte (all ones or none), in order.
        const __m128i z = _mm_packs_epi16(_mm_packs_epi32(zero(0), zero(4)), _mm_packs_epi32(zero(8), zero(12)));
        const __m128i set = _mm_andnot_si128(z, Byte(1));
        Store(closes + i, _mm_or_si128(_mm_or_si128(set, all), _mm_and_si128(Load(taken + i), Byte(1))));
      }))
    return;
#endif
  for (std::size_t i = 0; i < n; ++i) closes[i] = std::uint8_t((code[i] != 0) | AAll | (taken[i] != 0));
}

// AOn(i) for each i, ascending, where a[i] and b[i] differ: eight bytes at a time, so that rows that
// differ in a few places cost little more than their comparison.
template <class F> void EachDiffering(const std::uint8_t* a, const std::uint8_t* b, std::size_t n, F&& AOn) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
    for (std::uint64_t d = x ^ y; d != 0;) {
      const int at = std::countr_zero(d) / 8;
      d &= ~(std::uint64_t(0xFF) << (8 * at));
      AOn(i + std::size_t(at));
    }
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) AOn(i);
}

}  // namespace RowCells

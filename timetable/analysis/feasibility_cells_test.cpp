#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "timetable/analysis/feasibility_cells.h"

namespace {

// Rows of P + 2 cells of every code the matrix holds, and values far outside them, at lengths around
// the four- and sixteen-cell steps and the 64-period words, against a cell by cell count: the open
// cells, and the held ones (above 1); and a range's open and closed cells as bits from its first, added
// to the bits already set.
TEST(FeasibilityCells, OpenCellsCountAndBitsAsCellByCell) {
  // Values beyond a byte or a short must not pass for 0 or 1 when the cells are taken many at a time.
  const int kValues[] = {0, 1, 2, 3, 1, 0, 65537, -65535, 257, -1, 1, 0};
  for (const int P : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 62, 63, 64, 65, 66, 79, 80, 127, 128, 129}) {
    SCOPED_TRACE(P);
    std::vector<int> row(std::size_t(P) + 2);
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = kValues[(k * 7 + k / 3) % std::size(kValues)];
    const std::size_t words = std::size_t(P) / 64 + 1;
    for (const int edge : {1, 2}) {
      row[0] = row[std::size_t(P) + 1] = edge;  // no period: never counted
      std::vector<std::uint64_t> bits(words, ~std::uint64_t(0)), held(words, ~std::uint64_t(0));
      feasibility_cells::OpenBitsOfRow(row.data(), P, bits.data(), words, held.data());
      for (int p = 0; p < int(words) * 64; ++p) {
        const bool period = p >= 1 && p <= P;
        EXPECT_EQ((bits[std::size_t(p) / 64] >> (p % 64)) & 1, std::uint64_t(period && row[std::size_t(p)] == 1)) << "bit " << p;
        EXPECT_EQ((held[std::size_t(p) / 64] >> (p % 64)) & 1, std::uint64_t(period && row[std::size_t(p)] > 1)) << "held " << p;
      }
    }
    row[0] = row[std::size_t(P) + 1] = 1;
    for (int first = 1; first <= P; ++first)
      for (int last = first - 1; last <= P; ++last) {
        int n = 0;
        for (int p = first; p <= last; ++p) n += row[std::size_t(p)] == 1;
        ASSERT_EQ(feasibility_cells::CountOpen(row.data(), first, last), n) << first << " to " << last;
        const std::uint64_t before = 0x8000000000000001u;  // bits already set stay
        std::vector<std::uint64_t> open(words, before), closed(words, before), wantOpen(words, before), wantClosed(words, before);
        for (int p = first; p <= last; ++p) {
          const std::size_t k = std::size_t(p - first);
          wantOpen[k / 64] |= std::uint64_t(row[std::size_t(p)] == 1) << (k % 64);
          wantClosed[k / 64] |= std::uint64_t(row[std::size_t(p)] == 0) << (k % 64);
        }
        feasibility_cells::CellBitsOf(row.data(), first, last, open.data(), closed.data());
        ASSERT_EQ(open, wantOpen) << first << " to " << last;
        ASSERT_EQ(closed, wantClosed) << first << " to " << last;
      }
  }
}

// A matrix row's cells from a group's codes over ranges around the sixteen-code steps: each cell 1 only
// where the code is 1, the cells outside the range untouched, every open cell counted into the columns
// besides what they held, and an allocated code (2, 4 or 6) reported wherever in the range it lies.
TEST(FeasibilityCells, OpenCellsFromCodesAsCellByCell) {
  constexpr int kCells = 70;
  for (const int placedAt : {-1, 3, 20, 33})  // none, in the first sixteen, the second, the tail of 34
    for (const int first : {1, 2, 5})
      for (const int last : {first - 1, first + 14, first + 15, first + 16, 34, 66}) {
        SCOPED_TRACE(testing::Message() << placedAt << ": " << first << " to " << last);
        std::vector<std::uint8_t> codes(kCells);
        for (int p = 0; p < kCells; ++p) codes[std::size_t(p)] = std::uint8_t(p % 3 == 0 ? 1 : p % 2 == 0 ? 3 : p % 5 == 0 ? 7 : 0);
        if (placedAt >= 0)
          for (const int code : {2, 4, 6}) codes[std::size_t(placedAt + code / 2 - 1)] = std::uint8_t(code);
        std::vector<int> row(kCells, 9), columns(kCells), wantRow(kCells, 9), wantColumns(kCells);
        for (int p = 0; p < kCells; ++p) columns[std::size_t(p)] = wantColumns[std::size_t(p)] = p % 4;
        bool wantPlaced = false;
        for (int p = first; p <= last; ++p) {
          const int code = codes[std::size_t(p)];
          wantRow[std::size_t(p)] = code == 1;
          wantColumns[std::size_t(p)] += code == 1;
          wantPlaced |= code == 2 || code == 4 || code == 6;
        }
        EXPECT_EQ(feasibility_cells::OpenCellsOfCodes(codes.data(), first, last, row.data(), columns.data()), wantPlaced);
        EXPECT_EQ(row, wantRow);
        EXPECT_EQ(columns, wantColumns);
      }
}

}  // namespace

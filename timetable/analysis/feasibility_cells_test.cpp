#include <gtest/gtest.h>

#include <vector>

#include "timetable/analysis/feasibility_cells.h"

namespace {

// Rows of P + 2 cells of every code the matrix holds, at lengths around the four-cell steps and the
// 64-period words, against a cell by cell count: the open cells, and the held ones (above 1).
TEST(FeasibilityCells, OpenCellsCountAndBitsAsCellByCell) {
  for (const int P : {1, 2, 3, 4, 5, 7, 8, 9, 62, 63, 64, 65, 66, 127, 128, 129}) {
    SCOPED_TRACE(P);
    std::vector<int> row(std::size_t(P) + 2);
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = int((k * 7 + k / 3) % 4);  // 0 to 3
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
      }
  }
}

}  // namespace

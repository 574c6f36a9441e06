#include <gtest/gtest.h>

#include <vector>

#include "timetable/analysis/row_cells.h"

namespace {

// Rows of codes 0 to 3 with at most one code to confirm, wherever it stands (in the overlapping tail of a
// row too), come out as the cell-by-cell rule makes them: 4 and 6 become 2, 5 becomes 3, the rest stay.
TEST(RowCells, ConfirmChangesOnlyTheCodesToConfirmWhereverTheyStand) {
  auto confirmed = [](std::uint8_t c) -> std::uint8_t { return c == 4 || c == 6 ? 2 : c == 5 ? 3 : c; };
  for (const std::size_t n : {5u, 16u, 17u, 31u, 40u})
    for (const std::uint8_t code : {4, 5, 6})
      for (std::size_t at = 0; at <= n; ++at) {  // at == n: none to confirm
        std::vector<std::uint8_t> row(n);
        for (std::size_t i = 0; i < n; ++i) row[i] = std::uint8_t((i * 7 + 3) % 4);
        if (at < n) row[at] = code;
        std::vector<std::uint8_t> want = row;
        for (std::uint8_t& c : want) c = confirmed(c);
        RowCells::Confirm(row.data(), n);
        EXPECT_EQ(row, want) << "length " << n << ", code " << int(code) << " at " << at;
      }
}

}  // namespace

#pragma once
// A plain augmenting-path maximum flow for the lookahead matrices, written apart from the search: source
// to rows (their requirements), rows to columns (the cell capacities), columns to sink. A matrix is
// feasible when the flow reaches min(total rows, total columns), the search's meaning.
#include <algorithm>
#include <numeric>
#include <vector>

namespace matrix_flow {

inline bool Feasible(const std::vector<int>& rows, const std::vector<int>& cols, const std::vector<std::vector<int>>& caps) {
  const int R = int(rows.size()), C = int(cols.size()), N = R + C + 2, S = R + C, T = R + C + 1;
  std::vector<std::vector<int>> cap(std::size_t(N), std::vector<int>(std::size_t(N), 0));
  for (int r = 0; r < R; ++r) cap[std::size_t(S)][std::size_t(r)] = rows[std::size_t(r)];
  for (int c = 0; c < C; ++c) cap[std::size_t(R + c)][std::size_t(T)] = cols[std::size_t(c)];
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c) cap[std::size_t(r)][std::size_t(R + c)] = caps[std::size_t(r)][std::size_t(c)];
  const int target = std::min(std::accumulate(rows.begin(), rows.end(), 0), std::accumulate(cols.begin(), cols.end(), 0));
  int flow = 0;
  std::vector<int> from(static_cast<std::size_t>(N));
  while (flow < target) {
    std::fill(from.begin(), from.end(), -1);
    from[std::size_t(S)] = S;
    std::vector<int> queue{S};
    for (std::size_t q = 0; q < queue.size() && from[std::size_t(T)] < 0; ++q)
      for (int v = 0; v < N; ++v)
        if (from[std::size_t(v)] < 0 && cap[std::size_t(queue[q])][std::size_t(v)] > 0) {
          from[std::size_t(v)] = queue[q];
          queue.push_back(v);
        }
    if (from[std::size_t(T)] < 0) break;
    int push = target - flow;
    for (int v = T; v != S; v = from[std::size_t(v)]) push = std::min(push, cap[std::size_t(from[std::size_t(v)])][std::size_t(v)]);
    for (int v = T; v != S; v = from[std::size_t(v)]) {
      cap[std::size_t(from[std::size_t(v)])][std::size_t(v)] -= push;
      cap[std::size_t(v)][std::size_t(from[std::size_t(v)])] += push;
    }
    flow += push;
  }
  return flow == target;
}

}  // namespace matrix_flow

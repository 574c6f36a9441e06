#pragma once
// A set of block numbers of any size: it grows to take whatever block it is given, so a resource with
// more blocks than a byte can number is still represented whole.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class TBlockSet {
public:
  void Include(int ABlock) {
    if (ABlock < 0) return;
    const std::size_t w = std::size_t(ABlock) / 64;
    if (w >= fWords.size()) fWords.resize(w + 1, 0);
    const std::uint64_t bit = Bit(ABlock);
    if (!(fWords[w] & bit)) {
      fWords[w] |= bit;
      ++fCount;
    }
  }
  void Exclude(int ABlock) {
    if (Contains(ABlock)) {
      fWords[std::size_t(ABlock) / 64] &= ~Bit(ABlock);
      --fCount;
    }
  }
  bool Contains(int ABlock) const {
    return ABlock >= 0 && std::size_t(ABlock) / 64 < fWords.size() && (fWords[std::size_t(ABlock) / 64] & Bit(ABlock)) != 0;
  }
  bool Empty() const { return fCount == 0; }
  // AVisit(block) for each block of the set, in ascending order.
  template <typename F>
  void ForEach(F&& AVisit) const {
    for (std::size_t w = 0; w < fWords.size(); ++w)
      for (std::uint64_t bits = fWords[w]; bits != 0; bits &= bits - 1) AVisit(int(w * 64) + std::countr_zero(bits));
  }
  int Count() const { return fCount; }
  // The words stay, emptied, for the blocks included next.
  void Clear() {
    std::fill(fWords.begin(), fWords.end(), 0);
    fCount = 0;
  }
  // Words past the end of either set count as empty.
  bool operator==(const TBlockSet& AOther) const {
    if (fCount != AOther.fCount) return false;
    const std::size_t n = std::max(fWords.size(), AOther.fWords.size());
    for (std::size_t i = 0; i < n; ++i)
      if (WordAt(i) != AOther.WordAt(i)) return false;
    return true;
  }

private:
  static std::uint64_t Bit(int ABlock) { return std::uint64_t(1) << (ABlock % 64); }
  std::uint64_t WordAt(std::size_t i) const { return i < fWords.size() ? fWords[i] : 0; }
  std::vector<std::uint64_t> fWords;
  int fCount = 0;
};

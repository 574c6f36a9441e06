#pragma once
// A set of block numbers of any size: it grows to take whatever block it is given, so a resource with
// more blocks than a byte can number is still represented whole.
#include <algorithm>
#include <cstddef>
#include <vector>

class TBlockSet {
public:
  void Include(int ABlock) {
    if (ABlock < 0) return;
    if (std::size_t(ABlock) >= fBits.size()) fBits.resize(std::size_t(ABlock) + 1, false);
    if (!fBits[std::size_t(ABlock)]) {
      fBits[std::size_t(ABlock)] = true;
      ++fCount;
    }
  }
  void Exclude(int ABlock) {
    if (Contains(ABlock)) {
      fBits[std::size_t(ABlock)] = false;
      --fCount;
    }
  }
  bool Contains(int ABlock) const { return ABlock >= 0 && std::size_t(ABlock) < fBits.size() && fBits[std::size_t(ABlock)]; }
  bool Empty() const { return fCount == 0; }
  int Count() const { return fCount; }
  void Clear() {
    fBits.clear();
    fCount = 0;
  }
  bool operator==(const TBlockSet& AOther) const {
    if (fCount != AOther.fCount) return false;
    const std::size_t n = std::max(fBits.size(), AOther.fBits.size());
    for (std::size_t i = 0; i < n; ++i)
      if (Contains(int(i)) != AOther.Contains(int(i))) return false;
    return true;
  }

private:
  std::vector<bool> fBits;
  int fCount = 0;
};

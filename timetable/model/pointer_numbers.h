#pragma once
// Pointers, or pairs of them, numbered in order of their first insertion.
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

// Keys of one or two pointers, each numbered in order of its first insertion: open addressing over a table
// at most half full.
template <class A, class B = std::nullptr_t>
class TPointerNumbers {
public:
  // The key's number; added when new, and then *added is set.
  int Insert(A a, B b = nullptr, bool* added = nullptr) {
    if ((fCount + 1) * 2 > fSlots.size()) Grow();
    size_t slot = Slot(a, b);
    for (; fSlots[slot].number >= 0; slot = (slot + 1) & fMask)
      if (fSlots[slot].a == a && fSlots[slot].b == b) return fSlots[slot].number;
    fSlots[slot] = TSlot{a, b, int(fCount++)};
    if (added) *added = true;
    return fSlots[slot].number;
  }
  int Find(A a, B b = nullptr) const {
    if (fSlots.empty()) return -1;
    for (size_t slot = Slot(a, b); fSlots[slot].number >= 0; slot = (slot + 1) & fMask)
      if (fSlots[slot].a == a && fSlots[slot].b == b) return fSlots[slot].number;
    return -1;
  }

private:
  struct TSlot {
    A a{};
    B b{};
    int number = -1;  // -1: free
  };
  size_t Slot(A a, B b) const {
    quint64 hash = quint64(quintptr(a)) * 0x9E3779B97F4A7C15ull;
    if constexpr (!std::is_same_v<B, std::nullptr_t>) hash = (hash ^ quint64(quintptr(b))) * 0xff51afd7ed558ccdull;
    return size_t(hash ^ (hash >> 29)) & fMask;
  }
  void Grow() {
    std::vector<TSlot> old = std::move(fSlots);
    fSlots.assign(std::max<size_t>(16, old.size() * 2), TSlot());
    fMask = fSlots.size() - 1;
    for (const TSlot& entry : old)
      if (entry.number >= 0) {
        size_t slot = Slot(entry.a, entry.b);
        while (fSlots[slot].number >= 0) slot = (slot + 1) & fMask;
        fSlots[slot] = entry;
      }
  }
  std::vector<TSlot> fSlots;
  size_t fMask = 0;
  size_t fCount = 0;
};

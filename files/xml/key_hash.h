#pragma once
// The hash of the readers' open-addressed key tables: eight bytes a step, mixed so that the low bits a
// table uses depend on every byte; the compare and the order of keys' bytes the readers' walks take.
#include <QtEndian>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

inline quint64 KeyHash(std::string_view key) {
  const char* p = key.data();
  size_t n = key.size();
  quint64 hash = 0x9E3779B97F4A7C15ull ^ n;
  for (; n >= 8; p += 8, n -= 8) {
    quint64 word;
    std::memcpy(&word, p, 8);
    hash = (hash ^ word) * 0xff51afd7ed558ccdull;
    hash ^= hash >> 32;
  }
  // The last n bytes as a word, read without a call: the word ending there where the key is long enough,
  // else two overlapping halves, or three of its bytes.
  quint64 tail = 0;
  if (n && key.size() >= 8) {
    std::memcpy(&tail, p + n - 8, 8);
    tail >>= 8 * (8 - n);
  } else if (n >= 4) {
    quint32 low, high;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + n - 4, 4);
    tail = quint64(low) | quint64(high) << 8 * (n - 4);
  } else if (n) {
    tail = quint64(quint8(p[0])) | quint64(quint8(p[n / 2])) << 8 * (n / 2) | quint64(quint8(p[n - 1])) << 8 * (n - 1);
  }
  hash = (hash ^ tail) * 0xc4ceb9fe1a85ec53ull;
  return hash ^ (hash >> 29);
}

// Whether two keys have the same bytes, compared in place: eight a step, the last step of a key of eight or
// more overlapping the one before, so that GUIDs, which mostly differ in their last bytes, are told apart
// by the first compare.
inline bool SameKey(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  const auto word = [](const char* at) {
    quint64 w;
    std::memcpy(&w, at, 8);
    return w;
  };
  if (n >= 8) {
    if (word(p + n - 8) != word(q + n - 8)) return false;
    for (size_t i = 0; i + 8 < n; i += 8)
      if (word(p + i) != word(q + i)) return false;
    return true;
  }
  if (n >= 4) {
    quint32 x0, y0, x1, y1;
    std::memcpy(&x0, p, 4);
    std::memcpy(&y0, q, 4);
    std::memcpy(&x1, p + n - 4, 4);
    std::memcpy(&y1, q + n - 4, 4);
    return x0 == y0 && x1 == y1;
  }
  for (size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

// Whether key b comes after key a in one order of keys' bytes: shorter keys first, then by the last eight
// bytes, then by the others eight a step, each step's bytes in turn. Keys that each come after the one before
// are all different; GUIDs written in order, which differ in their last bytes, are told apart at the first
// compare.
inline bool KeyAfter(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return n < b.size();
  if (n < 8) return a < b;
  const auto word = [](const char* at) {
    quint64 w;
    std::memcpy(&w, at, 8);
    return qFromBigEndian(w);
  };
  const quint64 x = word(a.data() + n - 8), y = word(b.data() + n - 8);
  if (x != y) return x < y;
  for (size_t i = 0; i + 8 < n; i += 8) {
    const quint64 p = word(a.data() + i), q = word(b.data() + i);
    if (p != q) return p < q;
  }
  return false;
}

// Keys numbered in the order they are first added, found by their bytes (held in place, not copied): open
// addressing over a table at most half full. While each key comes after the one before (KeyAfter), as the
// files mostly give them, none can repeat: the table is made only once a key is looked for.
class TKeyNumbers {
public:
  void Reserve(size_t count) { fKeys.reserve(count); }
  // The number of a key added before; -1, with key numbered next, where it is new.
  int FindOrAdd(std::string_view key) {
    if (fSlots.empty()) {
      if (fKeys.empty() || KeyAfter(fKeys.back(), key)) {
        fKeys.push_back(key);
        return -1;
      }
      Rehash(fKeys.size() * 2 + 2);
    }
    if ((fKeys.size() + 1) * 2 > fSlots.size()) Rehash((fKeys.size() + 1) * 2);
    const quint64 hash = KeyHash(key);
    size_t slot = Slot(key, hash);
    if (fSlots[slot].number >= 0) return fSlots[slot].number;
    fSlots[slot] = TSlot{hash, key.data(), quint32(key.size()), int(fKeys.size())};
    fKeys.push_back(key);
    return -1;
  }
  // The number of a key; -1 where it was never added.
  int Find(std::string_view key) const {
    if (fKeys.empty()) return -1;
    if (fSlots.empty()) Rehash(fKeys.size() * 2);
    return fSlots[Slot(key, KeyHash(key))].number;
  }
  bool Empty() const { return fKeys.empty(); }
  int Count() const { return int(fKeys.size()); }
  std::string_view Key(int number) const { return fKeys[size_t(number)]; }

private:
  // The key is held in its slot too, so that a look-up reads the table alone.
  struct TSlot {
    quint64 hash = 0;
    const char* key = nullptr;
    quint32 size = 0;
    int number = -1;  // -1: free
  };
  size_t Slot(std::string_view key, quint64 hash) const {
    const size_t mask = fSlots.size() - 1;
    size_t slot = hash & mask;
    while (fSlots[slot].number >= 0 &&
           !(fSlots[slot].hash == hash && SameKey(std::string_view(fSlots[slot].key, fSlots[slot].size), key)))
      slot = (slot + 1) & mask;
    return slot;
  }
  // A table of at least least slots, of every key so far.
  void Rehash(size_t least) const {
    size_t size = 16;
    while (size < least) size *= 2;
    std::vector<TSlot> old(size);
    old.swap(fSlots);
    if (old.empty())
      for (size_t number = 0; number < fKeys.size(); ++number) {
        const std::string_view key = fKeys[number];
        old.push_back(TSlot{KeyHash(key), key.data(), quint32(key.size()), int(number)});
      }
    const size_t mask = size - 1;
    for (const TSlot& s : old) {
      if (s.number < 0) continue;
      size_t slot = s.hash & mask;
      while (fSlots[slot].number >= 0) slot = (slot + 1) & mask;
      fSlots[slot] = s;
    }
  }
  std::vector<std::string_view> fKeys;
  mutable std::vector<TSlot> fSlots;  // none while the keys come in order and none was looked for
};

#pragma once
// The hash of the readers' open-addressed key tables: eight bytes a step, mixed so that the low bits a
// table uses depend on every byte.
#include <QtGlobal>
#include <cstring>
#include <string_view>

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

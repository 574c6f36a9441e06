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
  quint64 tail = 0;
  if (n) std::memcpy(&tail, p, n);
  hash = (hash ^ tail) * 0xc4ceb9fe1a85ec53ull;
  return hash ^ (hash >> 29);
}

#pragma once
// The hash of the readers' open-addressed key tables: FNV-1a, mixed so that the low bits a table uses
// depend on every byte.
#include <QtGlobal>
#include <string_view>

inline quint64 KeyHash(std::string_view key) {
  quint64 hash = 0xcbf29ce484222325ull;
  for (const char c : key) hash = (hash ^ quint8(c)) * 0x100000001b3ull;
  return hash ^ (hash >> 29);
}

#include "files/xml/key_hash.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Every length up to a few steps, in a buffer of exactly that length (a read past the key shows under ASan):
// the hash depends on every byte of the key and on nothing around it.
TEST(KeyHash, EveryByteOfTheKeyCountsAndNothingElse) {
  for (size_t size = 0; size <= 26; ++size) {
    const std::unique_ptr<char[]> key(new char[size]);
    for (size_t i = 0; i < size; ++i) key[i] = char('A' + i);
    const quint64 hash = KeyHash(std::string_view(key.get(), size));
    std::string padded = "xyzxyzxyz" + std::string(key.get(), size) + "zyxzyxzyx";
    EXPECT_EQ(KeyHash(std::string_view(padded).substr(9, size)), hash) << size;
    for (size_t at = 0; at < size; ++at) {
      const char kept = key[at];
      key[at] = char(kept ^ 0x20);
      EXPECT_NE(KeyHash(std::string_view(key.get(), size)), hash) << size << ' ' << at;
      key[at] = kept;
    }
  }
}

// The same for the compare: keys of the same bytes in other places are the same, a key that differs in any
// one byte or in its length is another.
TEST(KeyHash, KeysAreComparedByEveryByte) {
  for (size_t size = 0; size <= 26; ++size) {
    const std::unique_ptr<char[]> key(new char[size]), other(new char[size]);
    for (size_t i = 0; i < size; ++i) key[i] = other[i] = char('A' + i);
    const std::string_view a(key.get(), size), b(other.get(), size);
    EXPECT_TRUE(SameKey(a, b)) << size;
    if (size > 0) EXPECT_FALSE(SameKey(a, b.substr(0, size - 1))) << size;
    for (size_t at = 0; at < size; ++at) {
      other[at] = char(key[at] ^ 0x01);
      EXPECT_FALSE(SameKey(a, b)) << size << ' ' << at;
      EXPECT_FALSE(SameKey(b, a)) << size << ' ' << at;
      other[at] = key[at];
    }
  }
}

}  // namespace

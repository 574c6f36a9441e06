#include "files/xml/key_hash.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// Keys are numbered in the order first added, through the table's growth, and found again by their bytes
// alone; keys that differ in one byte or in length are others.
// Both while the keys come in their order and once one does not.
TEST(KeyNumbers, NumbersKeysInTheOrderFirstAddedAndFindsThemByTheirBytes) {
  for (const bool ordered : {true, false}) {
  SCOPED_TRACE(ordered);
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back("{0000-" + std::to_string(i * 7919 % 1000) + "}");
  if (ordered) std::sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) { return KeyAfter(a, b); });
  keys.push_back("{0000-1}x");
  keys.push_back("");  // before every other: no longer in order
  TKeyNumbers numbers;
  EXPECT_EQ(numbers.Find("{0000-0}"), -1);
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(numbers.FindOrAdd(keys[i]), -1) << keys[i];
  EXPECT_EQ(numbers.Count(), int(keys.size()));
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string copy = keys[i];  // other bytes in another place
    EXPECT_EQ(numbers.Find(copy), int(i)) << copy;
    EXPECT_EQ(numbers.FindOrAdd(copy), int(i)) << copy;
    EXPECT_EQ(numbers.Key(int(i)), keys[i]);
  }
  EXPECT_EQ(numbers.Find("{0000-1000}"), -1);
  EXPECT_EQ(numbers.Find("{0000-1}y"), -1);
  EXPECT_EQ(numbers.Count(), int(keys.size()));
  }
}

}  // namespace

#pragma once
// The settings read the list-sort and name-format dictionaries and leave them for the program's life; a
// test that made settings frees them again, so that the next test starts without them.
#include "core/the_number.h"

inline void FreeListDictionaries() {
  delete ListSortDictionary;
  ListSortDictionary = nullptr;
  delete ListNameFormatDictionary;
  ListNameFormatDictionary = nullptr;
}

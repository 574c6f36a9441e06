/*
 * Checks the in-memory list and the combo helpers, including case handling, duplicates and
 * out-of-range values.
 */
#include "viewers/version81/ui/item_list.h"

#include <gtest/gtest.h>

namespace corvelle {
namespace {

TEST(ItemList, SortedListsInsertInPlaceAndTheHelpersFindEntries) {
  TStringItemList combo;
  for (const char* text : {"delta", "Alpha", "charlie"}) combo.Add(text);
  combo.SetSorted(true);
  EXPECT_EQ(combo.Items(), (QStringList{"Alpha", "charlie", "delta"}));
  EXPECT_EQ(combo.Add("bravo"), 1);
  AddToComboOnce(combo, "bravo");
  AddToComboOnce(combo, "");
  // The duplicate check is exact, so "Bravo" counts as new; ordering ignores case, so it lands
  // just after "bravo".
  AddToComboOnce(combo, "Bravo");
  EXPECT_EQ(combo.Items(), (QStringList{"Alpha", "bravo", "Bravo", "charlie", "delta"}));
  EXPECT_EQ(IndexOfComboText(combo, "Bravo"), 2);
  EXPECT_EQ(IndexOfComboText(combo, "BRAVO"), -1);
  // The prefix search ignores case, unlike the exact search above.
  EXPECT_EQ(IndexOfComboPrefix(combo, "CHAR"), 3);
  EXPECT_EQ(IndexOfComboPrefix(combo, "echo"), -1);
  combo.SetItemIndex(4);
  EXPECT_EQ(combo.Text(), "delta");
  // Five entries end at index 4, so 9 clears the choice.
  combo.SetItemIndex(9);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(CopyComboItems(combo), combo.Items());
}

TEST(ItemList, DropDownLinesFollowTheEntriesUpToTwenty) {
  TStringItemList combo;
  // An empty list gives the lower limit, one line.
  SetDropDownCount(combo);
  EXPECT_EQ(combo.DropDownCount(), 1);
  for (int i = 0; i < 25; ++i) AddToCombo(combo, QString::number(i));
  SetDropDownCount(combo);
  EXPECT_EQ(combo.DropDownCount(), 20);
}

}  // namespace
}  // namespace corvelle

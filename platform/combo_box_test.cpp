/*
 * Checks the order after sorting, the kept selection, switching the setting off, and calls without
 * a box.
 */
#include "platform/combo_box.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(ComboBox, SortingIgnoresCaseAndKeepsTheSelection) {
  QComboBox cb;
  EXPECT_FALSE(ComboSorted(&cb));
  cb.addItems({"pear", "Apple", "banana", "apple"});
  cb.setCurrentIndex(2);
  SetComboSorted(&cb, true);
  EXPECT_TRUE(ComboSorted(&cb));
  // Apple and apple compare as equal, so they stay in the order in which they were added.
  EXPECT_EQ(ComboItemTexts(&cb), (QStringList{"Apple", "apple", "banana", "pear"}));
  EXPECT_EQ(cb.currentText(), "banana");

  cb.addItem("cherry");
  SetComboSorted(&cb, false);  // unsorting leaves the order alone
  EXPECT_FALSE(ComboSorted(&cb));
  EXPECT_EQ(ComboItemTexts(&cb).last(), "cherry");
  SetComboSorted(nullptr, true);
  EXPECT_FALSE(ComboSorted(nullptr));
}

}  // namespace

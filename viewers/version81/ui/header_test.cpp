/*
 * Tests the header's placing, reuse and freeing of controls, and how task buttons spread over its
 * two rows. Each test gets its own header, while HeaderExtraHeight is a global that outlives it
 * and is set back to 0 before each test.
 */
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/ui/header_buttons.h"
#include "viewers/version81/ui/header_strip.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

// The header is a member, so it is constructed before SetUp runs.
class Header : public fixture::TViewerTest {
protected:
  void SetUp() override {
    TViewerTest::SetUp();
    HeaderExtraHeight = 0;
  }
  TAHeaderF header;
};

// The bottom edge is top plus height plus 1: first 16, then 20 + 17 + 1 = 38. The third control
// ends at 11 and must not lower it.
TEST_F(Header, PlacedControlsSetTheExtraPanelsHeight) {
  header.pnlExtraInfoHeight(0, 15);
  header.pnlExtraInfoHeight(20, 17);
  EXPECT_EQ(HeaderExtraHeight, 38);
  header.pnlExtraInfoHeight(5, 5);
  EXPECT_EQ(HeaderExtraHeight, 38);

  header.lblSelectedTeachersCreate(nullptr, 0, 5, "Teachers selected: All 5 Teachers");
  QLabel* first = header.lblSelectedTeachers;
  header.lblSelectedTeachersCreate(nullptr, 3, 9, "Teachers selected: 2 of 5 Teachers");
  EXPECT_EQ(header.lblSelectedTeachers, first);  // one control, moved and re-captioned
  EXPECT_EQ(first->pos(), QPoint(9, 3));
  EXPECT_EQ(first->text(), "Teachers selected: 2 of 5 Teachers");
  EXPECT_EQ(first->toolTip(), "Click to change selection");
  EXPECT_TRUE(first->font().underline());
}

TEST_F(Header, TheSecondOptionFollowsTheFirst) {
  header.Chk2Create(nullptr, "Second", QString(), true, 20, 300);
  EXPECT_EQ(header.chk2->pos(), QPoint(300, 20));  // no first box: where asked
  header.Chk1Create(nullptr, "Merge Doubles (Excel)", QString(), false, 20, 5);
  // The zeros would put the box in the corner if they were used; with a first box present they
  // must have no effect.
  header.Chk2Create(nullptr, "Include Supplementary List in Main Printout", QString(), true, 0, 0);
  EXPECT_EQ(header.chk2->pos(), QPoint(5 + header.chk1->width() + HeaderSpacing(), 20));
  EXPECT_EQ(header.chk2->width(),
            TextWidthOnHomePage("Include Supplementary List in Main Printout") + 2 * HeaderSpacing());
  EXPECT_TRUE(header.chk2->isChecked());
  EXPECT_EQ(HeaderSpacing(), 15);
  // Shows that the spacing follows the setting at once and is not remembered from the call before.
  Reg->GridDisplayFontSizeIndex = 2;
  EXPECT_EQ(HeaderSpacing(), 11);
}

TEST_F(Header, FreeingTheTasksControlsEmptiesEverySlot) {
  header.FreeObjects(nullptr);  // nothing placed: nothing happens
  header.lblSelectedItemCreate(nullptr, 20, 4, "Teacher: Alice Brown / ABC");
  header.lbl1Create(nullptr, 20, 5, "List does not account for daily changes.");
  header.Cb1Create(nullptr, 20, 250, "Find class column");
  header.FreeObjects(nullptr);
  EXPECT_EQ(header.lblSelectedItem, nullptr);
  EXPECT_EQ(header.lbl1, nullptr);
  EXPECT_EQ(header.cb1, nullptr);
  EXPECT_EQ(header.lblcb1, nullptr);
  // Placing again after the release proves that the slot was really emptied, since a leftover
  // pointer would be taken for a live label.
  header.lblSelectedItemCreate(nullptr, 1, 5, "Activity: Excursion");
  ASSERT_NE(header.lblSelectedItem, nullptr);
  EXPECT_TRUE(header.lblSelectedItem->font().bold());
}

TEST_F(Header, ButtonsTakeASecondRowOnlyWhenTheFirstIsFull) {
  SetButtonSet({"&Select", "&Last", "&Next"}, {"Select", "Last", "Next"}, {"Select", "Last", "Next"},
               {"Select", "", "Next"});
  // Wide enough for all three buttons. The width has to be set before CreateButtonRow, which
  // decides by it how many fit.
  header.tb1->resize(2000, 30);
  QList<QToolButton*> buttons = CreateButtonRow();
  ASSERT_EQ(buttons.size(), 3);
  // The header is never shown here, so isVisible would be false for both rows; isHidden tells
  // whether the row itself was hidden.
  EXPECT_TRUE(header.tb2->isHidden());
  EXPECT_EQ(buttons.at(0)->property("tag").toInt(), 2);  // the last of the set is the leftmost, number 0
  EXPECT_EQ(buttons.at(2)->property("tag").toInt(), 0);
  // The width comes from the text without its ampersand, plus 29.
  EXPECT_EQ(buttons.at(1)->width(), header.fontMetrics().horizontalAdvance("Last") + 29);
  EXPECT_EQ(IndexOfButton(buttons, "Next"), 2);
  EXPECT_EQ(IndexOfButton(buttons, "Nowhere"), -1);
  EnableButton(buttons, "Last", false);
  // An unknown name must be passed over without touching the other buttons.
  EnableButton(buttons, "Nowhere", false);
  EXPECT_FALSE(buttons.at(1)->isEnabled());
  FreeButtons(buttons);
  EXPECT_TRUE(buttons.isEmpty());

  // Exactly the widths of "Last" and "Next", each text plus 29, so nothing is left for "Select".
  header.tb1->resize(header.fontMetrics().horizontalAdvance("Last") + header.fontMetrics().horizontalAdvance("Next") +
                         2 * 29,
                     30);
  buttons = CreateButtonRow();
  EXPECT_FALSE(header.tb2->isHidden());
  EXPECT_EQ(buttons.at(0)->parentWidget(), header.tb2);  // one button too many: the first goes below
  EXPECT_EQ(buttons.at(1)->parentWidget(), header.tb1);
  EXPECT_EQ(buttons.at(2)->parentWidget(), header.tb1);
  FreeButtons(buttons);
}

}  // namespace
}  // namespace corvelle

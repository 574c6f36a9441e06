/*
 * Checks the column picker with the timetable module's 19 teacher columns: how stored flags become
 * ticks, how clicks and select-all change them, and what OK and Cancel leave in the setting.
 * Show() queues a reply that works on the open form and then closes it with the given result.
 */
#include "ui/dialogs/column_picker.h"

#include <QCheckBox>
#include <QListWidget>

#include "testing/scripted_responder.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"

namespace {

class ColumnPicker : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    // Only the first spare field has a label by default, so columns 17 and 18 start disabled
    // unless a test names them.
    MiscTD->fTeacherSpareField1 = "Phone";
  }
  void TearDown() override {
    // The picker outlives a showing, and its row count affects the header text, so each test must
    // start without one.
    FreeColumnDisplayF();
    TModelTest::TearDown();
  }
  // The use callback runs while the form is open. The result goes straight back as the dialog's
  // answer, so neither button is clicked.
  static bool Show(std::function<void(TColumnDisplayF&)> use, int result = mrOk) {
    Responder().AnswerWith([use, result](const TModalRequest& request) {
      use(*static_cast<TColumnDisplayF*>(request.form));
      return TModalReply{result, false, {}};
    });
    return ColumnDisplayShow();
  }
  // Reads the ticks in the same form as the stored setting, so the two can be compared as text.
  static QString Ticks(const TColumnDisplayF& form) {
    QString ticks;
    for (int i = 0; i < form.clbColumns->count(); ++i) ticks += form.clbColumns->item(i)->checkState() == Qt::Checked ? '1' : '0';
    return ticks;
  }
};

TEST_F(ColumnPicker, TheFlagsAreTickedSpareFieldsWithoutLabelsAreOffAndOKStoresTheChoice) {
  RegT->fShowDisplayFields = "0000111111111111111";
  EXPECT_EQ(lblSelectedColumnDisplayed(), "Columns selected: 15 of 19");  // not shown yet
  EXPECT_TRUE(Show([](TColumnDisplayF& form) {
    EXPECT_EQ(form.windowTitle(), "Columns displayed");
    ASSERT_EQ(form.clbColumns->count(), 19);
    EXPECT_EQ(form.clbColumns->item(16)->text(), "Phone");
    EXPECT_EQ(form.clbColumns->item(17)->text(), "Spare Field 2");
    EXPECT_EQ(Ticks(form), "0000111111111111100");  // code always on; spare fields 2 and 3 off without labels
    form.clbColumnsClickCheck(0);                      // an enabled item toggles
    form.clbColumnsClickCheck(4);                      // "Code (Required)" stays ticked
    form.clbColumnsClickCheck(18);                     // a disabled spare field stays off
    form.clbColumnsClickCheck(5);
    EXPECT_EQ(Ticks(form), "1000101111111111100");
    // setChecked does not emit clicked, so the handler is called by hand.
    form.chkSelectAll->setChecked(true);
    form.chkSelectAllClick();
    EXPECT_EQ(Ticks(form), "1111111111111111100");
    form.chkSelectAll->setChecked(false);
    form.chkSelectAllClick();
    EXPECT_EQ(Ticks(form), "0000100000000000000");
    // After deselecting all, only the required code at 4 is left; ticking 3 gives the two ones
    // expected in the setting.
    form.clbColumnsClickCheck(3);
  }));
  EXPECT_EQ(RegT->fShowDisplayFields, "0001100000000000000");
  EXPECT_EQ(lblSelectedColumnDisplayed(), "Columns selected: 2 of 19");

  EXPECT_FALSE(Show([](TColumnDisplayF& form) { form.clbColumnsClickCheck(0); }, mrCancel));
  EXPECT_EQ(RegT->fShowDisplayFields, "0001100000000000000");
}

TEST_F(ColumnPicker, EveryColumnTickedReadsAll) {
  MiscTD->fTeacherSpareField2 = "Room";
  MiscTD->fTeacherSpareField3 = "Car";
  RegT->fShowDisplayFields = "1111111111111111111";
  Show([](TColumnDisplayF&) {});
  EXPECT_EQ(lblSelectedColumnDisplayed(), " Columns selected: All (19)");
  // The picker still holds 19 rows from the showing above, so 16 ones no longer read as all.
  RegT->fShowDisplayFields = "1111111111111110001";
  EXPECT_EQ(lblSelectedColumnDisplayed(), "Columns selected: 16 of 19");
}

}  // namespace

/*
 * Runs the selection dialog over the select item pane and checks what the pane takes over on OK. A
 * scripted answer plays the user inside the modal dialog: it changes the name format, excludes the
 * current roll class and accepts. The expectations then read the pane, the current number, the
 * remembered format and the project's changed mark.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

#include "core/base_lists.h"
#include "core/the_number.h"
#include "platform/secret_store.h"
#include "ui/frame/header_selection_labels.h"
#include "shell/home_page_form.h"
#include "core/project.h"
#include "shell/start_up.h"
#include "ui/frame/task_change.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "ui/dialogs/include_exclude_fixture_test.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/roll_class_home_page_fixture_test.h"
#include "ui/dialogs/select_item_form.h"

namespace {

// The home page on a task that shows one roll class at a time, with the roll classes behind label 1.
class IncludeExcludeDisplay : public RollClassHomePage {
protected:
  void TearDown() override {
    // This is a global, so it is reset here; otherwise the next test would start with this test's
    // kind.
    Selected1ListType = ltNil;
    FreeIncludeExcludeForms();
    RollClassHomePage::TearDown();
  }
};

TEST_F(IncludeExcludeDisplay, TheSelectItemPaneTakesOverTheChosenFormatAndAnIncludedItem) {
  ASSERT_TRUE(ShowSelectItem(ltRollClassTD, true));
  ASSERT_EQ(GetTheNumber(lnRollClassTD), 1);
  Selected1ListType = ltRollClassTD;
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    form->SetNameFormatIndex(1);
    // SetNameFormatIndex just checks the radio button, which raises no click signal, so the
    // handler is called by hand to rewrite the boxes.
    rgNamesFormatOnClickResponse(form);
    form->DstList->item(0)->setSelected(true);  // "Year 7A", the current roll class
    form->BitBtnExcludeClick();
    return Result(mrOk);
  });
  SelectItemsFromListType(ltRollClassTD);
  TSelectItemF* pane = GetSelect();
  EXPECT_EQ(pane->cbNameFormat->currentIndex(), 1);
  EXPECT_EQ(pane->Entries(), QStringList({"Year 7B", "Year 8A"}));
  // Roll class 1 was excluded, so the current number moves on from 1 to 2.
  EXPECT_EQ(GetTheNumber(lnRollClassTD), 2);  // the first included roll class
  EXPECT_EQ(ListNameFormatDictionary->value(lfRollClassTD), 1);
  EXPECT_TRUE(Project->GetDataHasChanged());
}

}  // namespace

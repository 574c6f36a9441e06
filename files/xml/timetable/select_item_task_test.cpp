// The tasks that show one item at a time, entered on the sample school as from a fresh start: each shows
// the select-item pane of its list kind with the current item chosen, and the header's current-item label
// names it; another entry chosen in the pane becomes the item shown and the label follows.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "core/base_lists.h"
#include "core/base_name.h"
#include "core/base_name_list.h"
#include "core/list_kinds.h"
#include "core/the_number.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/select_item_form.h"

namespace {

class SelectItemTasks : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    CreateSelectItemForms(nullptr);
  }
  void TearDown() override {
    delete SelectItemF;
    delete SelectItemF2;
    SelectItemF = SelectItemF2 = nullptr;
    TSampleTaskTest::TearDown();
  }
  // The item of the list kind that is current, in a name format; a kind without a number of its own (the
  // days) is numbered by the task's select list.
  static QString CurrentEntry(TListType AKind, int AFormat) {
    TBaseNameList* list = BaseListListType(AKind);
    TListNumber number = ListNumberFromListType(AKind);
    if (number == lnNil) number = ListNumberTypeSelectFromTask();
    const TBaseName* item = list ? list->ObjectFromNumber(GetTheNumber(number)) : nullptr;
    return item ? item->NameFormat(AFormat) : QString();
  }
  static QString Label() { return HeaderF->lblSelectedItem ? HeaderF->lblSelectedItem->text() : QString(); }
};

TEST_F(SelectItemTasks, EachTaskShowsThePaneOfItsKindAndTheLabelNamesTheItemChosenThere) {
  const TTaskTD tasks[] = {TIClassInformation,  TIClassDetails,         TPBlockRollClassAllocations,
                           TPRollClassAllocations, TPEditTimetable,     TPTeacherAllocations,
                           TPBlockedTeacherAllocations, TPRoomAllocations, TPBlockedRoomAllocations,
                           TRTeacherTimetables,
                           TRIndividualRollClassTimetables, TRIndividualTeacherTimetables, TRRoomTimetables,
                           TRClassTimetables,   TRMasterTimetables};
  for (const TTaskTD task : tasks) {
    SCOPED_TRACE(int(task));
    Project->fTaskTD = task;
    const TListType kind = SelectListTypeFromTask();
    ASSERT_NE(kind, ltNil);
    ASSERT_GE(BaseListListType(kind)->Count(), 2);
    for (TListNumber number : {lnRollClassTD, lnDayTD, lnTeacherTD, lnRoomTD, lnMeetingTD}) SetTheNumber(1, number);
    if (THeaderF* header = GetHeader(); header && header->lblSelectedItem) header->lblSelectedItem->clear();
    GetSelect()->hide();
    Show(task);
    TSelectItemF* pane = GetSelect();
    ASSERT_FALSE(pane->isHidden());
    EXPECT_EQ(SelectItemListTypeUnit(), kind);
    const int format = pane->cbNameFormat->currentIndex();
    const QString first = CurrentEntry(kind, format);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(pane->Text(), first);
    EXPECT_TRUE(pane->windowTitle().startsWith("Select " + ListTypeStr(kind) + " ("));
    EXPECT_TRUE(Label().startsWith(ListTypeStr(kind) + ":")) << Label().toStdString();
    EXPECT_TRUE(Label().contains(CurrentEntry(kind, GetNameFormatFromListType(kind)))) << Label().toStdString();

    // Another entry chosen in the pane: the current item and the label follow.
    const QStringList entries = pane->Entries();
    const QString other = entries.at(entries.indexOf(first) == 0 ? 1 : 0);
    pane->SetText(other);
    RespondToComboClick();
    EXPECT_EQ(CurrentEntry(kind, format), other);
    EXPECT_TRUE(Label().contains(CurrentEntry(kind, GetNameFormatFromListType(kind)))) << Label().toStdString();
  }
}

// With all days on one page there is no day to choose: no pane, and the label names none.
TEST_F(SelectItemTasks, AllDaysOnAPageLeaveThePaneClosedAndTheLabelEmpty) {
  RegT->fAllDaysOnPageMasterTT = true;
  Show(TRMasterTimetables);
  EXPECT_TRUE(GetSelect()->isHidden());
  ASSERT_NE(HeaderF->lblSelectedItem, nullptr);
  EXPECT_TRUE(Label().trimmed().isEmpty());
  RegT->fAllDaysOnPageMasterTT = false;
  Show(TRMasterTimetables);
  EXPECT_FALSE(GetSelect()->isHidden());
  EXPECT_TRUE(Label().startsWith("Day:")) << Label().toStdString();
}

}  // namespace

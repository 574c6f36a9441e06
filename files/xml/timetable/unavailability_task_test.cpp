// The unavailability tasks on the sample school: the sample's unavailable teacher period is given a
// reason and deleted, and a group made unavailable through the dialogs is saved with its reason.
#include <gtest/gtest.h>

#include <QListWidget>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/period_picker.h"

namespace {

using UnavailabilityTask = TSampleTaskTest;

// The scan takes the first teacher in list order who has an unavailable period. Null means that
// none has one, so the callers assert on the result before they use it.
TTeacherTD* UnavailableTeacher() {
  for (TTeacherTD* t : TeacherTDList->Records())
    if (!t->GetListPeriodsUnavailable()->IsEmpty()) return t;
  return nullptr;
}

TEST_F(UnavailabilityTask, TheSamplesTeacherPeriodIsEditedThenDeleted) {
  TTeacherTD* teacher = UnavailableTeacher();
  ASSERT_NE(teacher, nullptr);
  // After SaveAndReopen the teacher is looked up again by this number, as the pointer belongs to
  // the document that was open before.
  const int number = teacher->GetOrderNo();
  Show(TPTeachersUnavailable);
  // One heading row and one record make 2 rows; after the deletion at the end only the heading row
  // is left, which gives 1.
  ASSERT_EQ(Asg()->RowCount(), 2);
  EXPECT_EQ(Asg()->Cells(0, 1), QString::number(number));
  EXPECT_TRUE(Type(5, 1, "Course day"));
  EXPECT_EQ(Asg()->Cells(5, 1), "Course day");
  ASSERT_TRUE(SaveAndReopen());
  teacher = TeacherTDObj(number);
  ASSERT_EQ(teacher->GetListPeriodsUnavailable()->Count(), 1);
  EXPECT_EQ(teacher->GetListPeriodsUnavailable()->First()->fReason, "Course day");

  Show(TPTeachersUnavailable);
  // DeletePeriod works on the cursor's row. Row 1 is the only record, and the list is checked both
  // straight after the click and after reopening.
  Asg()->SetRow(1);
  Click("DeletePeriod");
  EXPECT_TRUE(teacher->GetListPeriodsUnavailable()->IsEmpty());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_TRUE(TeacherTDObj(number)->GetListPeriodsUnavailable()->IsEmpty());
  Show(TPTeachersUnavailable);
  EXPECT_EQ(Asg()->RowCount(), 1);
}

// Not at school over the sample's unavailable period: the record becomes not-at-school with the new
// reason, and the adjustment is told.
TEST_F(UnavailabilityTask, NotAtSchoolOverAnUnavailablePeriodAdjustsTheRecord) {
  TTeacherTD* teacher = UnavailableTeacher();
  ASSERT_NE(teacher, nullptr);
  const int number = teacher->GetOrderNo();
  // The period comes from the existing record, so the period picked below is sure to meet it. With
  // another period nothing would be there to adjust.
  const int period = teacher->GetListPeriodsUnavailable()->First()->GetPeriod()->GetOrderNo();
  const QString code = teacher->GetCode();
  CreateIncludeExcludeForm();
  Show(TPTeachersUnavailable);
  // All replies are queued before the click, in the order the dialogs come up: teachers, periods,
  // reason, closing message.
  Responder().AnswerWith([code](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    // Excluding everyone first leaves the one teacher as the whole choice, whatever was included
    // before. The list entry is recognised by the code at its end.
    form->BitBtnExcludeAllClick();
    for (int i = 0; i < form->SrcList->count(); ++i)
      form->SrcList->item(i)->setSelected(form->SrcList->item(i)->text().endsWith(code));
    form->BitBtnIncludeClick();
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  Responder().AnswerWith([period](const TModalRequest&) {
    // The picker hands its result over in SelectedItems as period order numbers, so setting it and
    // replying mrOk has the effect of picking there.
    SelectedItems = {period};
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  Responder().AnswerInput("Conference");
  Responder().Answer(mrOk);
  Click("AddTeachersN");
  EXPECT_EQ(Responder().LastText(), "Where teachers were previously indicated as being unavailable or not at school "
                                    "for the selected periods, these records have been adjusted for availability type "
                                    "or reason.");
  FreeIncludeExcludeForms();
  ASSERT_TRUE(SaveAndReopen());
  const TPeriodUnavailableTDList* records = TeacherTDObj(number)->GetListPeriodsUnavailable();
  // A count of 1 shows that the old record was changed and no second one was put beside it.
  ASSERT_EQ(records->Count(), 1);
  EXPECT_TRUE(records->First()->fNotAtSchool);
  EXPECT_EQ(records->First()->fReason, "Conference");
}

// Periods 2 and 3 of the cycle for the first group, with the reason typed; the group list's included
// flags are as they were afterwards.
TEST_F(UnavailabilityTask, AGroupMadeUnavailableIsSavedWithItsReason) {
  TGroupTD* group = GroupTDList->FirstItem();
  ASSERT_NE(group, nullptr);
  // The group must start with no records, or the count of 2 below would not come from this click
  // alone.
  ASSERT_TRUE(group->_ListPeriodsUnavailable.IsEmpty());
  const QString code = group->GetCode();
  // Choosing groups goes through an include and exclude form, so the flags are noted here and
  // compared once the button's work is done.
  const QList<bool> included = GroupTDList->ArrayOfIncluded();
  CreateIncludeExcludeForm();
  Show(TPGroupsUnavailable);
  Responder().AnswerWith([code](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    for (int i = 0; i < form->SrcList->count(); ++i)
      form->SrcList->item(i)->setSelected(form->SrcList->item(i)->text().startsWith(code));
    form->BitBtnIncludeClick();
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  Responder().AnswerWith([](const TModalRequest&) {
    // One group and two periods give two records, each with the same reason.
    SelectedItems = {2, 3};
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  Responder().AnswerInput("Excursion");
  Click("AddGroups");
  EXPECT_EQ(GroupTDList->ArrayOfIncluded(), included);
  ASSERT_EQ(group->_ListPeriodsUnavailable.Count(), 2);
  ASSERT_TRUE(SaveAndReopen());
  group = GroupTDList->ItemFromCode(code);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->_ListPeriodsUnavailable.Count(), 2);
  for (const TPeriodUnavailableTD* record : group->_ListPeriodsUnavailable) {
    EXPECT_EQ(record->fReason, "Excursion");
    // The records may come back in either order, so each is accepted for period 2 or period 3.
    EXPECT_TRUE(record->GetPeriod() == PeriodTDObj(2) || record->GetPeriod() == PeriodTDObj(3));
  }
  FreeIncludeExcludeForms();
}

}  // namespace

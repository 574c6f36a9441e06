/*
 * Tests the two period limits, the choice of teachers and the check on leaving the task. The unit
 * is called directly, without buttons or installed routines, and the teacher dialog is played by a
 * scripted answer that moves entries between its boxes.
 */
#include "timetable/screens/ti_allocation_constraints_unit.h"

#include <QListWidget>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "testing/scripted_responder.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class AllocationConstraintsUnit : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    Project->fTaskTD = TIAllocationPeriodConstraints;
    HeaderF = &header;
    // Notes are cleared before and after each test so that none carries over to the next.
    slNotesClear();
  }
  void TearDown() override {
    HeaderF = nullptr;
    slNotesClear();
    TModelTest::TearDown();
  }

  TGridFormsForTests forms;
  THeaderF header;
};

TEST_F(AllocationConstraintsUnit, PeriodsColumnSetsTheConstraints) {
  MakeCycle(1, 6);
  TIAllocationConstraintsUnit::FormatDisplay();
  TIAllocationConstraintsUnit::EditApply(2, 1, "2");
  TIAllocationConstraintsUnit::EditApply(2, 2, "4");
  TIAllocationConstraintsUnit::EditApply(1, 1, "3");  // not a value column
  EXPECT_EQ(GetMiscTD()->fPeriodsTeacherOff, 2);
  EXPECT_EQ(GetMiscTD()->fConsecutivePeriods, 4);
  // Zero is stored like any other number and replaces the 4.
  TIAllocationConstraintsUnit::EditApply(2, 2, "0");
  EXPECT_EQ(GetMiscTD()->fConsecutivePeriods, 0);
}

TEST_F(AllocationConstraintsUnit, TeachersPickedInTheDialogTakeTheFlag) {
  MakeCycle(1, 6);
  TTeacherTD* kim = Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE");
  kim->SetPeriodsOff(true);
  TIAllocationConstraintsUnit::FormatDisplay();
  // Row 1 selects the periods-off constraint, so the dialog opens with KIM, flagged above, already
  // in the picked box.
  sgRow(GetAsg(), 1);
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    // Swap the boxes: LEE is picked, KIM is not.
    QListWidgetItem* picked = form->SrcList->takeItem(0);
    // takeItem() gives up the list's ownership, so each item has to be added to the other list or
    // it would leak.
    QListWidgetItem* dropped = form->DstList->takeItem(0);
    form->DstList->addItem(picked);
    form->SrcList->addItem(dropped);
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  TIAllocationConstraintsUnit::SelectTeachers();
  EXPECT_FALSE(kim->fPeriodsOff);
  EXPECT_TRUE(lee->fPeriodsOff);
  // KIM lost the flag and LEE gained it, so the count shown is still one.
  EXPECT_EQ(GetAsg()->Cells(3, 1), "1");
  EXPECT_TRUE(Project->GetDataHasChanged());
}

TEST_F(AllocationConstraintsUnit, InfeasiblePeriodsOffKeepTheTaskOpen) {
  MakeCycle(1, 3);
  TTeacherTD* kim = Teacher("KIM");
  kim->SetPeriodsOff(true);
  // KIM teaches in all 3 periods of the cycle. With 0 periods off that fits; with 2 off only one
  // period would be left for three lessons.
  Class(ClassGroup(RollClass("7A"), 1, 3), ClassName("MA"), kim);
  GetMiscTD()->SetPeriodsTeacherOff(0);
  EXPECT_TRUE(TIAllocationConstraintsUnit::CheckOnClose());
  GetMiscTD()->SetPeriodsTeacherOff(2);
  EXPECT_FALSE(TIAllocationConstraintsUnit::CheckOnClose());
}

}  // namespace

// The multi roll class groups, bands, adjacent allocations and same-teacher tasks on the sample school:
// each change is made as the user makes it, checked when the task is left, saved and found again.
#include <QListWidget>

#include "core/list_kinds.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/mrcg_checks.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/screens/ti_mrcgs_unit.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/dialogs/include_exclude_form.h"

namespace {

class MRCGsBandsTask : public TSampleTaskTest {
protected:
  // Answers the include/exclude dialog with the entries whose code (the text after " / ", or the whole
  // text) is one of ACodes.
  static void Choose(const QStringList& ACodes) {
    Responder().AnswerWith([ACodes](const TModalRequest& request) {
      auto* form = static_cast<TIncludeExcludeF*>(request.form);
      const auto wanted = [&ACodes](const QString& text) { return ACodes.contains(text.section(" / ", -1).trimmed()); };
      for (int i = form->DstList->count() - 1; i >= 0; --i)
        if (!wanted(form->DstList->item(i)->text())) form->SrcList->addItem(form->DstList->takeItem(i));
      for (int i = form->SrcList->count() - 1; i >= 0; --i)
        if (wanted(form->SrcList->item(i)->text())) form->DstList->addItem(form->SrcList->takeItem(i));
      return TModalReply{mrOk, false, {}};
    });
  }
  static bool Leave(TTaskTD ATask) {
    const TTaskUnitEditSlots unit = TaskUnitEditSlots(ATask);
    if (unit.OnClose) unit.OnClose();
    return !unit.CheckOnClose || unit.CheckOnClose();
  }
};

TEST_F(MRCGsBandsTask, Dissolving9SCIGivesEachGroupItsOwnAndAddingItAgainJoinsThem) {
  Show(TIMRCGs);
  ASSERT_EQ(MRCGList()->Count(), 1);
  EXPECT_EQ(GroupList()->Count(), 17);
  Asg()->SetRow(1);
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Delete MRCG 1?");
  EXPECT_TRUE(Leave(TIMRCGs));
  EXPECT_EQ(MRCGList()->Count(), 0);
  EXPECT_EQ(GroupList()->Count(), 18);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(GroupList()->Count(), 18);

  Show(TIMRCGs);
  ASSERT_TRUE(AddMRCGItem({"9A C", "9B C"}, "Year 9 Science", "9SCI", 0));
  EXPECT_TRUE(Leave(TIMRCGs));
  EXPECT_EQ(GroupList()->Count(), 17);
  EXPECT_TRUE(CheckMRCGsSaveReady());
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(MRCGList()->Count(), 1);
  EXPECT_EQ(MRCGList()->Item(0)->GetCodeLabel(), "9SCI");
  EXPECT_EQ(GroupList()->Count(), 17);
  EXPECT_EQ(ClassGroupObjFromRollClassCodeAndBlock("9A", "C")->GetGroup(),
            ClassGroupObjFromRollClassCodeAndBlock("9B", "C")->GetGroup());
}

// With two MRCGs, quick edit of the name column gives a clicked row the cursor's name and leaves its label;
// a click in the fixed column ends it, and the saved file keeps the name.
TEST_F(MRCGsBandsTask, QuickEditGivesAClickedMRCGTheCursorsName) {
  // Two class groups of different roll classes, alike enough to make an MRCG without questions.
  QStringList pair;
  for (const TClassGroupTD* a : ClassGroupList()->Records()) {
    for (const TClassGroupTD* b : ClassGroupList()->Records())
      if (pair.isEmpty() && a->GetRollClass() != b->GetRollClass() && !a->GetMRCG() && !b->GetMRCG() &&
          a->GetPeriods() > 0 && a->GetPeriods() == b->GetPeriods() && a->GetLoad() == b->GetLoad() &&
          a->GetDoubles() == b->GetDoubles() && a->GetTriples() == b->GetTriples() &&
          a->GetQuadruples() == b->GetQuadruples())
        pair = {a->RollClassCodeAndBlock(), b->RollClassCodeAndBlock()};
    if (!pair.isEmpty()) break;
  }
  ASSERT_FALSE(pair.isEmpty());
  Show(TIMRCGs);
  Asg()->FocusCell(2, 1);
  sbButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("QuickEdit"));  // one MRCG has nothing to copy to
  Responder().Answer(mrYes);  // a composite class or shared room, if any, is accepted
  ASSERT_TRUE(AddMRCGItem(pair, "Second", "2ND", 0));
  Show(TIMRCGs);
  ASSERT_EQ(MRCGList()->Count(), 2);
  const int nameCol = 2;
  const QString first = MRCGList()->Item(0)->GetNameLabel(), code = MRCGList()->Item(1)->GetCodeLabel();
  ASSERT_EQ(Asg()->Cells(nameCol, 1), first);
  ASSERT_NE(MRCGList()->Item(1)->GetNameLabel(), first);
  Asg()->FocusCell(nameCol, 1);
  TIMRCGsUnit::ButtonsEnabled();
  ASSERT_TRUE(ifsbButtonEnabled("QuickEdit"));
  Click("QuickEdit");
  EXPECT_EQ(GetAsgQuickEditCol(), nameCol);
  EXPECT_FALSE(ifsbButtonEnabled("Add"));
  AsgCellClick(nameCol, 2);
  EXPECT_EQ(MRCGList()->Item(1)->GetNameLabel(), first);
  EXPECT_EQ(Asg()->Cells(nameCol, 2), first);
  EXPECT_EQ(MRCGList()->Item(1)->GetCodeLabel(), code);
  AsgCellClick(0, 2);  // the fixed column ends quick edit
  EXPECT_EQ(GetAsgQuickEditCol(), -1);
  EXPECT_TRUE(Leave(TIMRCGs));
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(MRCGList()->Count(), 2);
  EXPECT_EQ(MRCGList()->Item(1)->GetNameLabel(), first);
}

TEST_F(MRCGsBandsTask, PickingTwoGroupsOfOneRollClassIsRefusedNamingIt) {
  Show(TIMRCGs);
  Responder().Answer(mrOk);
  EXPECT_FALSE(AddMRCGItem({"7A A", "7A B"}, "", "", 1));
  EXPECT_EQ(Responder().LastText(), "The roll class 7A has been entered twice. The MRCG will not be created.");
  EXPECT_EQ(MRCGList()->Count(), 1);
}

TEST_F(MRCGsBandsTask, ABandOverTwoRollClassesIsAddedEditedAndSaved) {
  Show(TIBands);
  Choose({"7A"});
  Responder().Answer(mrOk);
  Click("Add");
  EXPECT_EQ(Responder().LastText(), "Select two or more roll classes.");
  EXPECT_TRUE(BandTDList->IsEmpty());

  Choose({"7A", "7B"});
  Responder().AnswerInput("2");
  Click("Add");
  ASSERT_EQ(BandTDList->Count(), 1);
  const TBandTD* band = BandTDList->Item(0);
  ASSERT_EQ(band->_ListBandSets.Count(), 2);
  EXPECT_EQ(band->_ListBandSets.Items(0)->_ListClassGroups.Items(0)->GetCode(), "7A B");
  EXPECT_EQ(band->_ListBandSets.Items(1)->_ListClassGroups.Items(1)->GetCode(), "7B C");
  EXPECT_EQ(Asg()->Cells(2, 1), "B");
  // Set 1 of 7A becomes block A.
  EXPECT_TRUE(Type(2, 1, "A"));
  EXPECT_EQ(band->_ListBandSets.Items(0)->_ListClassGroups.Items(0)->GetCode(), "7A A");
  EXPECT_FALSE(Type(2, 1, "C"));  // not before set 2's block
  EXPECT_TRUE(Leave(TIBands));
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(BandTDList->Count(), 1);
  EXPECT_EQ(BandTDList->Item(0)->_ListBandSets.Count(), 2);
}

TEST_F(MRCGsBandsTask, AdjacentAllocationsAreLeftOnlyWhenTheirRunsFitTheirGroups) {
  Show(TIAdjacentAllocations);
  ASSERT_EQ(AdjacentAllocationTDList->Count(), 1);
  TAdjacentAllocationTD* rule = AdjacentAllocationTDList->Item(0);
  const int periods = rule->NoPeriodsFromGroupList();
  // The cell check keeps the runs within the groups' periods; groups that lost periods since are caught
  // on leaving.
  EXPECT_FALSE(Type(2, 1, QString::number(periods / 2 + 1)));
  rule->SetDoubles(periods / 2 + 1);
  EXPECT_GT(rule->AdjacentPeriods(), periods);
  Responder().Answer(mrOk);
  EXPECT_FALSE(Leave(TIAdjacentAllocations));
  EXPECT_TRUE(Responder().LastText().startsWith("The number of adjacent periods ("));
  EXPECT_TRUE(Type(2, 1, "0"));
  EXPECT_TRUE(Type(5, 1, "0"));
  Responder().Answer(mrOk);
  EXPECT_FALSE(Leave(TIAdjacentAllocations));
  EXPECT_EQ(Responder().LastText(),
            "At least one sequence in the Adjacent Allocation, Double science, needs to have an entry greater than 0 to "
            "proceed. Delete or Edit the Adjacent Allocation to continue.");
  EXPECT_TRUE(Type(2, 1, "1"));
  EXPECT_EQ(Asg()->Cells(11, 1), "2");
  EXPECT_TRUE(Leave(TIAdjacentAllocations));
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(AdjacentAllocationTDList->Item(0)->AdjacentPeriods(), 2);
}

TEST_F(MRCGsBandsTask, ASameTeacherSetIsDeletedAfterTheQuestion) {
  // The task needs a class with a faculty tag.
  ClassGroupObjFromRollClassCodeAndBlock("7A", "A")->ListClasses().Items(0)->SetFaculty(FacultyList()->Item(0));
  Show(TISameTeacher);
  ASSERT_EQ(SameTeacherTDList->Count(), 1);
  Asg()->SetRow(1);
  Responder().Answer(mrNo);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Delete Same Teacher record 1?");
  EXPECT_EQ(SameTeacherTDList->Count(), 1);
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(SameTeacherTDList->Count(), 0);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(SameTeacherTDList->Count(), 0);
}

}  // namespace

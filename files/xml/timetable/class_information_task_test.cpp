// The class information task on the sample school, as the user works it: the grid of a roll class with
// its colours and legends, cell edits with the composite-class question, the commands on classes and
// groups, and the saved file reopened with the changes.
#include <QComboBox>
#include <QLabel>
#include <QSet>

#include "core/list_kinds.h"
#include "core/the_number.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/mrcg_checks.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "platform/radio_group.h"
#include "timetable/screens/ti_class_information_reset_colours.h"
#include "timetable/screens/ti_class_information_unit.h"
#include "ui/frame/task_change.h"

namespace {

class ClassInformationTask : public TSampleTaskTest {
protected:
  void ShowRollClass(const QString& ACode) {
    const TBaseName* rollClass = RollClassList()->ObjectFromCode(ACode);
    ASSERT_NE(rollClass, nullptr);
    SetTheNumber(rollClass->GetOrderNo(), lnRollClassTD);
    Show(TIClassInformation);
  }
  static TClassGroupTD* Group(const QString& ARollClass, const QString& ABlock) {
    return ClassGroupObjFromRollClassCodeAndBlock(ARollClass, ABlock);
  }
  static QString TeacherText(const QString& ACode) {
    return TeacherList()->ObjectFromCode(ACode)->NameFormat(GetNameFormatFromListType(ltTeacherTD));
  }
  static QString Legend(int AIndex) {
    QLabel* label = *HeaderF->LblColourSlot(AIndex);
    return label ? label->text().trimmed() : QString();
  }
  void Cursor(int ACol, int ARow) {
    Asg()->SetCol(ACol);
    Asg()->SetRow(ARow);
    TIClassInformationUnit::ButtonsEnabled();
  }
};

TEST_F(ClassInformationTask, TheGridMapsRowsToClassesAndColoursItsCells) {
  ShowRollClass("9A");
  using namespace TIClassInformationUnit;
  for (auto [row, k] : std::initializer_list<std::pair<int, int>>{{0, 0}, {6, 0}, {7, 1}, {10, 1}, {11, 2}, {15, 3}})
    EXPECT_EQ(ClassNoFromARow(row), k) << row;
  ASSERT_EQ(Asg()->ColCount(), 5);  // "Group", blocks A-C, the totals
  EXPECT_EQ(Asg()->Cells(3, 0), "C");
  EXPECT_EQ(Asg()->Cells(3, 1), "1");
  EXPECT_EQ(Asg()->Cells(4, 2), "Total: 15");
  // The totals column never gives a class group: the colour combo is off and the commands are off there.
  Cursor(4, 7);
  EXPECT_EQ(ClassGroupObjUnit, nullptr);
  EXPECT_FALSE(HeaderF->cb1->isEnabled());
  EXPECT_FALSE(ifsbButtonEnabled("Delete"));
  EXPECT_FALSE(ifsbButtonEnabled("CopyN"));
  Cursor(3, 7);
  EXPECT_EQ(ClassGroupObjUnit, Group("9A", "C"));
  EXPECT_TRUE(HeaderF->cb1->isEnabled());
  EXPECT_EQ(HeaderF->cb1->currentIndex(), Group("9A", "C")->GetColourNo() - 1);
  EXPECT_EQ(HeaderF->cb1->count(), 70);
  EXPECT_TRUE(ifsbButtonEnabled("Delete"));
  EXPECT_FALSE(ifsbButtonEnabled("Up"));  // the group's first class
  EXPECT_TRUE(ifsbButtonEnabled("AutoStaff"));  // the roll class has groups and the school faculties
  // Below a group's last class the cell takes the fixed colour; a class name cell its own.
  EXPECT_EQ(BrushColorClassInformation(Asg(), 3, 11, QString(), clWindow), Asg()->FixedColor());
  EXPECT_EQ(BrushColorClassInformation(Asg(), 4, 3, QString(), clWindow), Asg()->FixedColor());
  EXPECT_EQ(BrushColorClassInformation(Asg(), 3, 10, "< Nil >", clWindow), clYellow);
  EXPECT_EQ(Legend(4), "No class specified");
  EXPECT_EQ(BrushColorClassInformation(Asg(), 3, 7, Asg()->Cells(3, 7), clWindow), clInfoBk);
  EXPECT_TRUE(FontBoldClassInformationTD(Asg(), 1, 0));
  EXPECT_FALSE(FontBoldClassInformationTD(Asg(), 4, 0));
  // As painted: each group letter on its group's colour, the heading's first and last cells in the fixed colour.
  for (int col = 1; col <= 3; ++col) {
    const TClassGroupTD* group = Group("9A", Asg()->Cells(col, 0));
    ASSERT_NE(group, nullptr) << col;
    EXPECT_EQ(Asg()->CellAppearance(col, 0).Brush, QColorToColor(group->Colour(true))) << col;
  }
  EXPECT_EQ(Asg()->CellAppearance(0, 0).Brush, Asg()->FixedColor());
  EXPECT_EQ(Asg()->CellAppearance(4, 0).Brush, Asg()->FixedColor());
  EXPECT_EQ(Asg()->CellAppearance(0, 7).Brush, Asg()->FixedColor());
}

TEST_F(ClassInformationTask, ColourOfAnMRCGGroupChangesFromItsFirstGroupOnly) {
  ShowRollClass("9B");
  Cursor(3, 0);
  Responder().Answer(mrOk);
  HeaderUnitRoutines.SetGroupColour(20);
  EXPECT_TRUE(Responder().LastText().startsWith("9B C is part of a multi roll class group.  Change the colour of the "
                                                "first group in that MRCG, 9A C,"))
      << Responder().LastText().toStdString();
  EXPECT_NE(Group("9B", "C")->GetColourNo(), 21);
  ShowRollClass("9A");
  Cursor(3, 0);
  HeaderUnitRoutines.SetGroupColour(20);
  EXPECT_EQ(Group("9A", "C")->GetColourNo(), 21);
  EXPECT_EQ(Group("9B", "C")->GetColourNo(), 21);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Group("9B", "C")->GetColourNo(), 21);
}

// The Set Colours dialog: one colour for the groups of the roll class, a colour per block, Cancel; groups
// of MRCGs keep theirs.
TEST_F(ClassInformationTask, SetColoursGivesTheRollClassGroupsOneColourOrOnePerBlock) {
  ShowRollClass("9A");
  const auto answer = [](int AAppliesTo, int ASelect, int AColourIndex, int AResult) {
    Responder().AnswerWith([=](const TModalRequest& request) {
      auto* form = qobject_cast<TTIClassInformationResetColoursF*>(request.form);
      if (form) {
        form->rgAppliesTo->SetItemIndex(AAppliesTo);
        form->rgSelectColour->SetItemIndex(ASelect);
        form->cbColour->setCurrentIndex(AColourIndex);
      }
      TModalReply reply;
      reply.modalResult = form ? AResult : mrCancel;
      return reply;
    });
  };
  const int mrcgColour = Group("9A", "C")->GetColourNo();
  const int otherRoll = Group("9B", "A")->GetColourNo();
  answer(1, 0, 6, mrOk);
  Click("SetColours");
  EXPECT_EQ(Responder().Requests().back().caption, "Set Colours");
  QList<TClassGroupTD*> groups;
  for (TClassGroupTD* group : ClassGroupList()->Records())
    if (group->GetRollClass()->GetCode() == "9A" && !group->GetMRCG()) groups << group;
  ASSERT_FALSE(groups.isEmpty());
  for (const TClassGroupTD* group : groups) EXPECT_EQ(group->GetColourNo(), 7) << qPrintable(group->GetCode());
  EXPECT_EQ(Group("9A", "C")->GetColourNo(), mrcgColour);
  EXPECT_EQ(Group("9B", "A")->GetColourNo(), otherRoll);
  EXPECT_TRUE(TIClassInformationUnit::UnitSameGroupColours);
  EXPECT_EQ(TIClassInformationUnit::UnitColour, 7);

  // Cancel changes nothing; then a colour per block, skipping the colours held by MRCG groups.
  answer(1, 1, 2, mrCancel);
  Click("SetColours");
  for (const TClassGroupTD* group : groups) EXPECT_EQ(group->GetColourNo(), 7);
  answer(1, 1, -1, mrOk);
  Click("SetColours");
  QSet<int> held;
  for (const TClassGroupTD* group : ClassGroupList()->Records())
    if (group->GetMRCG()) held << group->GetColourNo();
  for (const TClassGroupTD* group : groups) EXPECT_FALSE(held.contains(group->GetColourNo()));
  if (!held.contains(1) && groups.first()->GetBlockNo() == 1) EXPECT_EQ(groups.first()->GetColourNo(), 1);
  const QString code = groups.first()->GetCode();
  const int colour = groups.first()->GetColourNo();
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(static_cast<TClassGroupTD*>(ClassGroupList()->ObjectFromCode(code))->GetColourNo(), colour);
}

// The teacher of one "9SCI" block typed into the other asks the composite question; after No the class
// waits: leaving, saving and closing are held back until Yes.
TEST_F(ClassInformationTask, ARefusedCompositeClassHoldsBackLeavingAndSavingUntilAccepted) {
  ShowRollClass("9A");
  Responder().Answer(mrNo);
  EXPECT_TRUE(Type(3, 7, TeacherText("T2")));
  EXPECT_TRUE(Responder().LastText().contains("This multi roll class group has more than one class ("))
      << Responder().LastText().toStdString();
  EXPECT_TRUE(Responder().LastText().contains("If No, you will be required to change this teacher before leaving"));
  EXPECT_EQ(Group("9A", "C")->ListClasses().Items(0)->GetTeacher()->GetCode(), "T2");
  ASSERT_EQ(ListCompositeClasses.size(), 1);

  Responder().Answer(mrNo);
  EXPECT_FALSE(TaskUnitEditSlots(TIClassInformation).CheckOnClose());
  EXPECT_EQ(ListCompositeClasses.size(), 1);
  Responder().Answer(mrCancel);
  EXPECT_FALSE(CheckMRCGsSaveReady());
  Responder().Answer(mrCancel);
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NotReady);
  Responder().Answer(mrYes);
  EXPECT_TRUE(CheckMRCGsSaveReady());
  EXPECT_TRUE(ListCompositeClasses.isEmpty());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Group("9A", "C")->ListClasses().Items(0)->GetTeacher()->GetCode(), "T2");
  EXPECT_TRUE(Group("9A", "C")->ListClasses().Items(0)->TeacherShareAll());
}

// Left for a save, the task keeps its student follow-ups for the time it is really left.
TEST_F(ClassInformationTask, LeftForASaveTheStudentFilesAreReadOnlyWhenTheTaskIsLeft) {
  ShowRollClass("9A");
  UpdateStudentFilesTD = true;
  SaveTDActive = true;
  const bool leftForSave = TaskUnitEditSlots(TIClassInformation).CheckOnClose();
  SaveTDActive = false;
  EXPECT_TRUE(leftForSave);
  EXPECT_TRUE(UpdateStudentFilesTD);
  EXPECT_TRUE(TaskUnitEditSlots(TIClassInformation).CheckOnClose());
  EXPECT_FALSE(UpdateStudentFilesTD);
}

TEST_F(ClassInformationTask, CancelKeepsTheTeacherAndAnUnknownOneIsRefused) {
  ShowRollClass("9A");
  const QString before = Asg()->Cells(3, 7);
  Responder().Answer(mrCancel);
  EXPECT_FALSE(Type(3, 7, TeacherText("T2")));
  EXPECT_EQ(Group("9A", "C")->ListClasses().Items(0)->GetTeacher()->GetCode(), "T7");
  EXPECT_TRUE(ListCompositeClasses.isEmpty());
  Responder().Answer(mrOk);
  EXPECT_FALSE(Type(3, 7, "Nobody"));
  EXPECT_EQ(Responder().LastText(), "Teacher Nobody is not a recorded teacher. The teacher for this class will not be changed.");
  EXPECT_EQ(Asg()->Cells(3, 7), before);
  EXPECT_FALSE(Project->GetDataHasChanged());
}

TEST_F(ClassInformationTask, PeriodChecksOfTheGroupRows) {
  ShowRollClass("9A");
  // 15 of the cycle's periods are taken: block A may have up to 20.
  EXPECT_FALSE(Type(1, 2, "21"));
  EXPECT_TRUE(Type(1, 2, "20"));
  EXPECT_EQ(Group("9A", "A")->GetPeriods(), 20);
  EXPECT_EQ(Asg()->Cells(Asg()->ColCount() - 1, 2), "Total: 30");
  // An MRCG group may not give its other roll class more periods than the cycle holds.
  EXPECT_TRUE(Type(1, 2, "5"));
  ShowRollClass("9B");
  EXPECT_TRUE(Type(1, 2, "20"));
  ShowRollClass("9A");
  EXPECT_FALSE(Type(3, 2, "6"));
  EXPECT_EQ(Asg()->InvalidEntryText(),
            "This class group is part of multi roll class group no. 1. Increasing the number of periods will give the "
            "roll class 9B excess periods for the cycle.");
  EXPECT_TRUE(Type(3, 6, "1.50"));
  EXPECT_EQ(Group("9B", "C")->GetLoad(), 150);  // the MRCG's groups keep one load
}

TEST_F(ClassInformationTask, DeletingTheOnlyClassOfAnMRCGBlockIsRefusedNamingTheMRCG) {
  ShowRollClass("9A");
  Cursor(3, 7);
  Responder().Answer(mrOk);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Multi Roll Class Group 1 must be deleted before this class can be deleted.");
  EXPECT_EQ(Group("9A", "C")->ListClasses().Count(), 1);
  // Block B's only class goes with its group.
  Cursor(2, 7);
  Responder().Answer(mrYes);
  Click("Delete");
  EXPECT_EQ(Responder().LastText(), "Delete Class?");
  EXPECT_EQ(Group("9A", "C"), nullptr);  // block C became B
  ASSERT_NE(Group("9A", "B"), nullptr);
  EXPECT_NE(Group("9A", "B")->GetMRCG(), nullptr);
  ASSERT_TRUE(TaskUnitEditSlots(TIClassInformation).CheckOnClose());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(RollClassList()->ObjectFromCode("9A") ? static_cast<TRollClassTD*>(RollClassList()->ObjectFromCode("9A"))->GetBlocks() : 0, 2);
  EXPECT_EQ(Group("9A", "B")->GetMRCG()->GetOrderNo(), 1);
}

TEST_F(ClassInformationTask, CopyingABlockAddsItsClassesAndSplitsPeriodsWhenTheCycleWouldOverflow) {
  ShowRollClass("7A");
  const int groups = GroupList()->Count();
  Cursor(1, 7);
  Click("CopyN");
  TClassGroupTD* copy = Group("7A", "B");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetPeriods(), 5);
  ASSERT_EQ(copy->ListClasses().Count(), 1);
  EXPECT_EQ(copy->ListClasses().Items(0)->GetTeacher(), Group("7A", "A")->ListClasses().Items(0)->GetTeacher());
  EXPECT_EQ(GroupList()->Count(), groups + 1);
  // 26 + 5 more would pass the 30 periods: 3 stay, 2 go to the copy.
  EXPECT_TRUE(Type(1, 2, "11"));
  Cursor(2, 7);
  Responder().Answer(mrYes);
  Responder().AnswerInput("3");
  Click("CopyE");
  EXPECT_TRUE(Responder().Texts().join('|').contains("Copying this group will exceed the number of periods in the cycle."));
  EXPECT_EQ(Group("7A", "B")->GetPeriods(), 3);
  ASSERT_NE(Group("7A", "E"), nullptr);
  EXPECT_EQ(Group("7A", "E")->GetPeriods(), 2);
  EXPECT_LE(static_cast<TRollClassTD*>(RollClassList()->ObjectFromCode("7A"))->GetPeriods(), 30);
  ASSERT_TRUE(TaskUnitEditSlots(TIClassInformation).CheckOnClose());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Group("7A", "E")->GetPeriods(), 2);
  EXPECT_EQ(Group("7A", "E")->ListClasses().Count(), 1);
  EXPECT_EQ(GroupList()->Count(), groups + 2);
}

TEST_F(ClassInformationTask, CopyingAnMRCGBlockCopiesTheMRCG) {
  ShowRollClass("9A");
  Cursor(3, 7);
  Click("CopyE");
  ASSERT_NE(Group("9A", "D"), nullptr);
  ASSERT_NE(Group("9B", "D"), nullptr);
  ASSERT_NE(Group("9A", "D")->GetMRCG(), nullptr);
  EXPECT_EQ(Group("9A", "D")->GetMRCG(), Group("9B", "D")->GetMRCG());
  EXPECT_EQ(MRCGList()->Count(), 2);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(MRCGList()->Count(), 2);
  EXPECT_EQ(Group("9A", "D")->GetGroup(), Group("9B", "D")->GetGroup());
}

TEST_F(ClassInformationTask, MovingClassesAndGroups) {
  ShowRollClass("7A");
  TClassGroupTD* a = Group("7A", "A");
  Cursor(1, 7);
  EXPECT_FALSE(ifsbButtonEnabled("MoveLeft"));
  EXPECT_TRUE(ifsbButtonEnabled("MoveRight"));
  Click("MoveRight");
  EXPECT_EQ(a->GetBlockNo(), 2);
  EXPECT_EQ(Asg()->Col(), 2);
  ASSERT_TRUE(TaskUnitEditSlots(TIClassInformation).CheckOnClose());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Group("7A", "B")->ListClasses().Items(0)->GetTeacher()->GetCode(),
            a ? QString("T1") : QString());
}

}  // namespace

// Road tests on a copy of the sample: unavailable periods switched on the teacher and room allocation
// displays, classes added to and deleted from a student by hand, and students moved between the classes
// of a multi-class group and of a band set.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

#include "files/xml/timetable/linked_options_file_test.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/methods_lookups_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/supp_list_form.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/select_item_form.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/roll_class_class_select_form.h"
#include "timetable/screens/ti_students_in_common_unit.h"
#include "timetable/screens/ti_students_to_classes_unit.h"
#include "timetable/screens/tp_room_allocations_unit.h"
#include "timetable/screens/tp_teacher_allocations_unit.h"

namespace {

using StudentClassesTask = TSampleTaskTest;

// A name cut from one column of the display and pasted on another, as the grid's cut and paste do.
void CutAndPaste(const QString& AName, int AFrom, int ATo) {
  *SLSelectedCells() = {AName};
  SLGridTopRow()->clear();
  for (int c = 0; c < GetAsg()->ColCount(); ++c) *SLGridTopRow() << GetAsg()->Cells(c, 0);
  AsgCutCol = AFrom;
  GetAsg()->SetCol(ATo);
  ClipBoardPaste();
}

// The first period column whose row 1 is empty.
int FreeColumn() {
  const TAdvStringGrid* asg = GetAsg();
  for (int c = asg->FixedCols(); c < asg->ColCount(); ++c)
    if (asg->Cells(c, 1).isEmpty()) return c;
  return -1;
}

TEST_F(StudentClassesTask, UnavailablePeriodsAreSwitchedOnTheAllocationDisplays) {
  SetTheNumber(1, lnTeacherTD);
  Show(TPTeacherAllocations);
  const int col = FreeColumn();
  ASSERT_GT(col, 0);
  TTeacherTD* teacher = TheTeacherTDObj();
  TPeriodTD* period = PeriodTDObj(col - Asg()->FixedCols() + 1);
  const int before = teacher->GetListPeriodsUnavailable()->Count();
  Asg()->SetCol(col);
  TPTeacherAllocationsUnit::MakeUnAvailable(true);
  EXPECT_EQ(Asg()->Cells(col, 1), "N");
  ASSERT_NE(teacher->PeriodUnavailableObjFromPeriod(period), nullptr);
  EXPECT_TRUE(teacher->PeriodUnavailableObjFromPeriod(period)->fNotAtSchool);
  // "U" on a not-at-school period removes it rather than changing its kind.
  TPTeacherAllocationsUnit::MakeUnAvailable(false);
  EXPECT_EQ(teacher->PeriodUnavailableObjFromPeriod(period), nullptr);
  EXPECT_EQ(Asg()->Cells(col, 1), "");
  TPTeacherAllocationsUnit::MakeUnAvailable(false);
  EXPECT_EQ(teacher->GetListPeriodsUnavailable()->Count(), before + 1);

  SetTheNumber(1, lnRoomTD);
  Show(TPRoomAllocations);
  const int roomCol = FreeColumn();
  ASSERT_GT(roomCol, 0);
  Asg()->SetCol(roomCol);
  TPRoomAllocationsUnit::MakeUnAvailable();
  EXPECT_EQ(Asg()->Cells(roomCol, 1), "U");

  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(TeacherList()->ItemFromNumber(1)->GetListPeriodsUnavailable()->Count(), before + 1);
  EXPECT_TRUE(RoomList()->ItemFromNumber(1)->IfPeriodUnavailableFromPeriod(
      PeriodTDObj(roomCol - Asg()->FixedCols() + 1)));
  // At the blocking stage nothing is switched.
  SetTheNumber(1, lnTeacherTD);
  Show(TPBlockedTeacherAllocations);
  const int count = TheTeacherTDObj()->GetListPeriodsUnavailable()->Count();
  Asg()->SetCol(FreeColumn());
  TPTeacherAllocationsUnit::MakeUnAvailable(true);
  EXPECT_EQ(TheTeacherTDObj()->GetListPeriodsUnavailable()->Count(), count);
}

// A click on a clash cell of the teacher allocations shows why it clashes in the supplementary pane.
TEST_F(StudentClassesTask, AClashCellShowsItsReportInTheSupplementaryPane) {
  SetTheNumber(1, lnTeacherTD);
  Show(TPTeacherAllocations);
  int col = -1, row = -1;
  for (int r = 2; r < Asg()->RowCount() && col < 0; ++r)
    for (int c = Asg()->FixedCols(); c < Asg()->ColCount(); ++c)
      if (Asg()->Cells(c, r) == "X" && Asg()->Cells(0, r) != "Meeting") {
        col = c;
        row = r;
        break;
      }
  ASSERT_GT(col, 0);
  GetSuppList()->hide();
  Asg()->SetCol(col);
  Asg()->SetRow(row);
  TPTeacherAllocationsUnit::sgClick(col, row);
  EXPECT_TRUE(GetSuppList()->isVisibleTo(GetSuppList()->parentWidget()));
  ASSERT_NE(GetSuppListMemo(), nullptr);
  EXPECT_FALSE(GetSuppListMemo()->toPlainText().trimmed().isEmpty());
}

TEST_F(StudentClassesTask, AClassIsAddedToAStudentAndOnlyAnAddedClassIsDeleted) {
  WriteLinkedOptionsFile(QFileInfo(fFile).absolutePath() + "/Options 2026.sof9", "Student");
  ASSERT_TRUE(Open());
  Show(TIClassesToStudents);
  int row = 1;
  while (row < Asg()->RowCount() && StudentTDList->ItemFromNumber(Asg()->Cells(0, row).toInt()) &&
         StudentTDList->ItemFromNumber(Asg()->Cells(0, row).toInt())->GetCode() != "S0001")
    ++row;
  ASSERT_LT(row, Asg()->RowCount());
  Asg()->SetRow(row);
  TStudentTD* student = StudentTDList->ItemFromNumber(Asg()->Cells(0, row).toInt());
  const int held = int(student->GetListClasses().size());
  // Record 7B's 7ENG, then a code that names no class, and close.
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* form = static_cast<TRollClassClassSelectF*>(request.form);
    form->cbRollClass->setCurrentText("7B");
    form->cbRollClassClick();
    EXPECT_NE(form->cbClassNames->findText("7ENG"), -1);
    form->cbClassNames->setCurrentText("7ENG");
    form->BtnApply->click();
    EXPECT_FALSE(form->BtnApply->isEnabled());
    form->cbClassNames->setCurrentText("7ZZZ");
    Responder().Answer(mrOk);
    form->BtnOk->click();
    return TModalReply{mrOk, false, {}};
  });
  Click("Assign");
  EXPECT_EQ(Responder().LastText(), "7B 7ZZZ is not a valid Roll Class / Class Code combination.");
  ASSERT_EQ(int(student->GetListClasses().size()), held + 1);
  EXPECT_EQ(student->_ListClassesE.Count(), 1);
  const TClassTD* added = student->_ListClassesE.First();
  EXPECT_EQ(added->GetClassGroup()->GetRollClass()->GetCode(), "7B");

  // The cells of the student's row: a core class stays, the added one goes.
  Asg()->SetRow(row);
  for (int c = 1; c < Asg()->ColCount(); ++c) {
    const QString text = Asg()->Cells(c, row);
    if (!text.endsWith(' ') || text.startsWith("7B ")) continue;
    Asg()->SetCol(c);
    Click("Delete");
    EXPECT_EQ(student->_ListClassesE.Count(), 1) << text.toStdString();
    break;
  }
  Asg()->SetRow(row);
  for (int c = 1; c < Asg()->ColCount(); ++c)
    if (Asg()->Cells(c, row).startsWith("7B 7ENG")) Asg()->SetCol(c);
  Click("Delete");
  EXPECT_EQ(student->_ListClassesE.Count(), 0);
  EXPECT_EQ(int(student->GetListClasses().size()), held);
  FreeRollClassClassSelectF();
}

// With the linked file present the stored core classes are not read back but given again from the roll
// class's class groups: each student keeps them over saving and reopening.
TEST_F(StudentClassesTask, CoreClassesAreKeptOverSavingAndReopeningWithTheLinkedFile) {
  WriteLinkedOptionsFile(QFileInfo(fFile).absolutePath() + "/Options 2026.sof9", "Student");
  ASSERT_TRUE(Open());
  ASSERT_FALSE(StudentFileTDList->FileAbsent());
  const auto cores = [] {
    QStringList held;
    for (const TStudentTD* student : StudentTDList->Records())
      for (const TClassTD* c : student->_ListClassesC)
        held << student->GetCode() + " " + c->GetClassGroup()->GetRollClass()->GetCode() + " " +
                    c->GetClassName()->GetCode();
    held.sort();
    return held;
  };
  const QStringList before = cores();
  ASSERT_FALSE(before.isEmpty());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(cores(), before);
}

// The sample's multi-class group, 9A 9SCI and 9B 9SCI: a student of 9B pasted in from "Unassigned", moved
// by quick edit, and counted in common.
TEST_F(StudentClassesTask, AStudentIsPastedAndQuickEditedIntoTheClassesOfAGroup) {
  WriteLinkedOptionsFile(QFileInfo(fFile).absolutePath() + "/Options 2026.sof9", "Student", {}, {}, "9B");
  ASSERT_TRUE(Open());
  CreateSelectItemForms(nullptr);
  const std::unique_ptr<TSelectItemF> pane1(SelectItemF), pane2(SelectItemF2);
  const auto forget = qScopeGuard([] { SelectItemF = SelectItemF2 = nullptr; });
  RegT->fcbTIStudentsInCourse = 1;  // all multi-class groups
  TGroupTD* group = GroupList()->ItemFromNumber(1);
  ASSERT_EQ(group->GetListClasses().size(), 2u);
  SetTheNumber(group->GetOrderNo(), lnGroupTD);
  Show(TIStudentsToClasses);
  ASSERT_EQ(Asg()->Cells(1, 0), "Unassigned");
  ASSERT_TRUE(Asg()->Cells(2, 0).startsWith("9A 9SCI, "));
  ASSERT_TRUE(Asg()->Cells(3, 0).startsWith("9B 9SCI, "));
  TClassTD* sciA = group->GetListClasses().at(0);
  TClassTD* sciB = group->GetListClasses().at(1);
  if (sciA->GetClassGroup()->GetRollClass()->GetCode() != "9A") std::swap(sciA, sciB);
  TStudentTD* student = StudentTDList->Item(0);
  const QString name = student->NameFull();
  const QString code = student->GetCode();

  // Cut from "Unassigned", pasted on 9A 9SCI: the class is added as "S", nothing removed.
  CutAndPaste(name, 1, 2);
  EXPECT_EQ(student->TypeofClass(sciA), "S");
  EXPECT_TRUE(SLSelectedCells()->isEmpty());
  int row = 1;
  while (row < Asg()->RowCount() && Asg()->Cells(2, row) != name) ++row;
  ASSERT_LT(row, Asg()->RowCount());

  // Quick edit from 9A 9SCI to 9B 9SCI moves the class.
  AsgQuickEditCol = 3;
  Asg()->SetCol(2);
  Asg()->SetRow(row);
  TIStudentsToClassesUnit::QuickEdit();
  AsgQuickEditCol = -1;
  EXPECT_EQ(Asg()->Cells(3, 1), name);
  EXPECT_FALSE(student->GetListClasses().contains(sciA));
  EXPECT_EQ(student->TypeofClass(sciB), "S");

  ASSERT_TRUE(SaveAndReopen());
  student = StudentTDList->ItemFromCode(code);
  ASSERT_NE(student, nullptr);
  group = GroupList()->ItemFromNumber(1);
  int inA = 0, inB = 0;
  for (const TClassTD* c : student->GetListClasses())
    if (c->GetClassName() && c->GetClassName()->GetCode() == "9SCI")
      ++(c->GetClassGroup()->GetRollClass()->GetCode() == "9B" ? inB : inA);
  EXPECT_EQ(inA, 0);
  EXPECT_EQ(inB, 1);

  // For each 9SCI class of the group, the students each class of the group shares with it.
  TIStudentsInCommonUnit::Group1Unit = group;
  TIStudentsInCommonUnit::Group2Unit = group;
  TIStudentsInCommonUnit::ClssNmUnit = static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive("9SCI"));
  Show(TIStudentsInCommon);
  QStringList rows;
  for (int r = 1; r < Asg()->RowCount(); ++r)
    rows << Asg()->Cells(0, r) + " " + Asg()->Cells(2, r) + " " + Asg()->Cells(3, r) + " " + Asg()->Cells(4, r);
  EXPECT_EQ(rows, QStringList({"9A 9SCI 0 0", "9B 9SCI 1 0", "9A 9SCI 0 0", "9B 9SCI 1 1"}));
}

// A band over 7A and 7B whose one set holds blocks A and B (7ENG, 7MAT) of each; 7B's block C class is
// renamed 7ENG, so 7B 7ENG names two classes, one outside the set.
class StudentsToBandsTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    WriteLinkedOptionsFile(QFileInfo(fFile).absolutePath() + "/Options 2026.sof9", "Student");
    ASSERT_TRUE(Open());
    CreateSelectItemForms(nullptr);
    fPane1.reset(SelectItemF);
    fPane2.reset(SelectItemF2);
    BandTDList->Add(new TBandTD("1", "", 1));
    BandTDList->AddBandSet(1, 1, ClassGroupObjFromRollClassCodeAndBlock("7A", "B"));
    BandTDList->AddBandSet(1, 1, ClassGroupObjFromRollClassCodeAndBlock("7B", "B"));
    Block("7B", "C")->SetClassName(static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive("7ENG")));
    DiscardRollClassAndClassNameCodeDictionary();
    RegT->fcbTIStudentsInBand = 1;  // all banded classes
    fStudent = StudentTDList->ItemFromCode("S0001");
    ASSERT_NE(fStudent, nullptr);
    ASSERT_EQ(TStudentSet::NameOf(fStudent->GetRollClassSet()), "7A");
  }
  void TearDown() override {
    fPane1.reset();
    fPane2.reset();
    SelectItemF = SelectItemF2 = nullptr;
    FreeNamePickF();
    TSampleTaskTest::TearDown();
  }
  static TClassTD* Block(const QString& ARollClass, const QString& ABlock) {
    return ClassGroupObjFromRollClassCodeAndBlock(ARollClass, ABlock)->_ListClasses.First();
  }
  // The student's classes of a roll class by block and type, "A:B C:C"; only the banded ones on request.
  QString Held(const QString& ARollClass, bool ABandedOnly = false) const {
    QStringList held;
    for (const TClassTD* c : fStudent->GetListClasses())
      if (c->GetClassGroup()->GetRollClass()->GetCode() == ARollClass &&
          (!ABandedOnly || fStudent->TypeofClass(c) == "B"))
        held << c->GetClassGroup()->Block() + ":" + fStudent->TypeofClass(c);
    held.sort();
    return held.join(' ');
  }
  int RowOf(int ACol) const {
    for (int r = 1; r < Asg()->RowCount(); ++r)
      if (Asg()->Cells(ACol, r) == fStudent->NameFull()) return r;
    return -1;
  }
  void Reopen() {
    ASSERT_TRUE(SaveAndReopen());
    fStudent = StudentTDList->ItemFromCode("S0001");
  }

  std::unique_ptr<TSelectItemF> fPane1, fPane2;
  TStudentTD* fStudent = nullptr;
};

// Pasted from "Unassigned" into 7B, the student is banded in 7B's set classes with their like class;
// a quick edit into 7A takes every 7B class of the set and its like classes away; a paste into
// "Unassigned" leaves no banded class.
TEST_F(StudentsToBandsTask, StudentsArePastedAndQuickEditedBetweenRollClasses) {
  Show(TIStudentsToBands);
  ASSERT_EQ(BandSetStr, GetBandSetStr(BandTDList->Item(0), BandTDList->Item(0)->_ListBandSets.Items(0)));
  ASSERT_EQ(Asg()->Rows(0).mid(1), QStringList({"Unassigned", "7A", "7B"}));
  ASSERT_GT(RowOf(1), 0);
  EXPECT_EQ(Held("7A"), "A:C B:C C:C");

  const auto paste = [this](int AFrom, int ATo) { CutAndPaste(fStudent->NameFull(), AFrom, ATo); };
  paste(1, 3);
  EXPECT_EQ(Held("7B"), "A:B B:B C:C");
  EXPECT_GT(RowOf(3), 0);

  AsgQuickEditCol = 2;
  Asg()->SetCol(3);
  Asg()->SetRow(RowOf(3));
  TIStudentsToBandsUnit::QuickEdit();
  AsgQuickEditCol = -1;
  EXPECT_EQ(Held("7B"), "");
  EXPECT_EQ(Held("7A"), "A:B B:B C:C");
  EXPECT_EQ(Asg()->Cells(2, 1), fStudent->NameFull());

  Reopen();
  EXPECT_EQ(Held("7A", true), "A:B B:B");
  EXPECT_EQ(Held("7B"), "");

  Show(TIStudentsToBands);
  ASSERT_GT(RowOf(2), 0);
  paste(2, 1);
  EXPECT_EQ(Held("7A", true), "");
  EXPECT_GT(RowOf(1), 0);
}

// Assign gives the set's 7B classes to the students holding an option class of the picked class name.
TEST_F(StudentsToBandsTask, AssignBandsTheStudentsOfAnOptionClass) {
  fStudent->AddClass(Block("7A", "B"), "O");
  Show(TIStudentsToBands);
  const auto assign = [](const QString& ACode, bool AMessage) {
    Responder().AnswerWith([ACode](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      const TBaseName* named = ClassNameList()->ObjectFromCodeCaseSensitive(ACode);
      form.cbNamePickClick(int(form.Entries().indexOf(named->NameFormat(form.NameFormat()))));
      return TModalReply{mrOk, false, {}};
    });
    if (AMessage) Responder().Answer(mrOk);
    Asg()->SetCol(3);
    TIStudentsToBandsUnit::Assign();
  };
  assign("7ENG", true);
  const auto* english = static_cast<const TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive("7ENG"));
  EXPECT_EQ(Responder().LastText(), "No students have been assigned to " + english->NameListFormat() + ".");
  EXPECT_EQ(Held("7B"), "");

  assign("7MAT", false);
  EXPECT_EQ(Held("7B"), "A:B B:B");
  EXPECT_GT(RowOf(3), 0);
  Reopen();
  EXPECT_EQ(Held("7B"), "A:B B:B");
}

// The class key of a students-to-classes heading: before the first comma, trimmed, cut before its last
// double blank.
TEST(StudentsToClassesHeadings, NameTheirClassesByRollClassAndClassCode) {
  const struct {
    const char* heading;
    const char* key;
  } cases[] = {{"7A 7ENG, T1 R1", "7A 7ENG"},
               {"7A 7ENG   (2 groups), T1 R1", "7A 7ENG"},
               {" 9A 9HIS, T7 R1", "9A 9HIS"},
               {"Unassigned", "Unassigned"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TIStudentsToClassesUnit::ClassKey(c.heading), c.key) << c.heading;
}

}  // namespace

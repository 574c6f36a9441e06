// The parameters, student names, student sets and add-option tasks on the sample options file, each change
// saved and read back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/student_set.h"
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "options/screens/add_item_rules_so.h"
#include "options/screens/cell_edit_rules_so.h"
#include "options/screens/si_parameters_unit.h"
#include "options/screens/si_student_names_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/add_item_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Drives the student tasks as a user would: show a task, edit through the grid or the add dialog,
// then save, reopen and check the values. After a reopen the tests look records up again by code,
// name or position and do not reuse earlier pointers.
class StudentTasksRoad : public TSampleOptionsScreensTest {
protected:
  void SetUp() override {
    TSampleOptionsScreensTest::SetUp();
    if (!HeaderF) HeaderF = new THeaderF;  // freed by the fixture
    InstallAddItemRulesSO();
  }
  void TearDown() override {
    // The add-item rules go before the base fixture takes down the screens and the model, the
    // reverse of the order in SetUp.
    FreeAddItemRulesSO();
    TSampleOptionsScreensTest::TearDown();
  }
  TAdvStringGrid* Show(TTaskSO ATask) {
    Project->fTaskSO = ATask;
    FormatDisplaySO();
    return GetAsg();
  }
  // An entry as the grid makes it: checked by the cell rules, then applied.
  static bool Enter(int ACol, int ARow, const QString& AValue) {
    // A value the cell rules refuse never reaches EditApplySO, so a false from a refused entry
    // means the model was left untouched.
    return CellValidateSO(ACol, ARow, AValue) && EditApplySO(ACol, ARow, AValue);
  }
  // Finds a column by its trimmed heading, so the tests do not depend on the column order. It
  // gives -1 when the heading is absent; callers check for more than 0, which also rules out the
  // first column.
  static int HeadingCol(TAdvStringGrid* asg, const QString& AHeading) {
    for (int c = 0; c < asg->ColCount(); ++c)
      if (asg->Cells(c, 0).trimmed() == AHeading) return c;
    return -1;
  }
  // A failed ASSERT here ends only this helper and not the calling test, which goes on with
  // whatever model is then loaded.
  void SaveAndReopen(const QString& AName) {
    ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/" + AName));
    ASSERT_TRUE(Open(fFolder + "/" + AName));
  }
  static TStudentSO* ByCode(const QString& ACode) {
    return static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(ACode));
  }
  // Runs the add dialog of the type: the fields are filled, then Record and Close.
  static void AddThroughDialog(TAddItemType AType, const std::function<void(TAddItemSOF&)>& AFill) {
    // The reply is queued before the routine runs, because the dialog is modal and the call
    // returns only once it is closed. The filling function is copied into the reply, and its own
    // checks run while the dialog is open.
    Responder().AnswerWith([AFill](const TModalRequest& r) {
      AFill(*AddItemSOF);
      static_cast<TAddItemF*>(r.form)->btnSaveAndClose->click();
      return TModalReply{mrOk, false, QString()};
    });
    CallTaskRoutine<TButtonRoutine>(AType == atStudents ? "AddItemShow(atStudents)" : "AddItemShow(atOptionNames)", 0);
  }
};

TEST_F(StudentTasksRoad, ParametersMoveTheSubGridBoundaryAddLinesAndRaiseTheDefaultUnits) {
  ASSERT_EQ(MiscSO->GetNoSubGrids(), 2);
  ASSERT_EQ(LineSOList->Count(), 8);
  TAdvStringGrid* asg = Show(SIParameters);
  // Confirms that row 17 is the sub-grid boundary before values are typed into rows by number.
  ASSERT_EQ(asg->Cells(0, 17), "Last line: Sub-Grid 1");
  EXPECT_EQ(asg->Cells(1, 17), "4");
  const int threes = int(std::count_if(StudentSOList->begin(), StudentSOList->end(), [](const TBaseName* s) {
    return static_cast<const TStudentSO*>(s)->GetNoUnits() == 3;
  }));
  // At least one student must have 3 units, or the comparison at the end would hold trivially.
  ASSERT_GT(threes, 0);
  EXPECT_TRUE(Enter(1, 13, "10"));
  EXPECT_FALSE(Enter(1, 17, "10"));  // sub-grid 2 keeps a line
  EXPECT_TRUE(Enter(1, 17, "5"));
  EXPECT_TRUE(Enter(1, 12, "4"));
  // Leaving the task is what raises the question about students with the old default, so the Yes
  // has to be waiting before CheckOnCloseSO is called.
  Responder().Answer(mrYes);
  EXPECT_TRUE(CheckOnCloseSO());
  EXPECT_EQ(Responder().LastText(), "Do you want students with 3 units to be assigned to have that number changed to 4?");

  SaveAndReopen("Parameters.sof9");
  EXPECT_EQ(MiscSO->StudentDefaultUnits(), 4);
  EXPECT_EQ(MiscSO->GridNoLinesProposed(), 10);
  ASSERT_EQ(LineSOList->Count(), 10);
  QList<int> subGrids;
  for (int i = 0; i < LineSOList->Count(); ++i) subGrids << LineSOList->Line(i)->GetSubGridNo();
  EXPECT_EQ(subGrids, QList<int>({1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
  // Line counts from 0, so index 9 is the tenth line, one of those added.
  EXPECT_EQ(LineSOList->Line(9)->GetCode(), "10");
  asg = Show(SIParameters);
  EXPECT_EQ(asg->Cells(1, 17), "5");
  int fours = 0;
  for (const TBaseName* s : *StudentSOList) fours += static_cast<const TStudentSO*>(s)->GetNoUnits() == 4 ? 1 : 0;
  // At least as many and not exactly as many, since some students may have had 4 units before the
  // change.
  EXPECT_GE(fours, threes);
}

TEST_F(StudentTasksRoad, AStudentAddedWithUnitsAndLockAndACodeGeneratedInTheGrid) {
  const int students = StudentSOList->Count();
  TAdvStringGrid* asg = Show(SIStudentNames);
  // The selected row decides where the new record goes: with row 1 selected, the student gets
  // order number 2.
  asg->SetRow(1);
  AddThroughDialog(atStudents, [](TAddItemSOF& f) {
    EXPECT_FALSE(f.cbRollClass->isHidden());  // the linked timetable's roll classes
    EXPECT_TRUE(f.edtRollClass->isHidden());
    EXPECT_EQ(f.lbledtStudentsUnits->text(), "3");
    f.lbledtStudentsLastName->setText("Okafor");
    f.lbledtStudentsFirstName->setText("Chidi");
    f.lbledtStudentsCode->setText("OKAC1");
    f.cbRollClass->setEditText("8B");
    f.lbledtStudentsUnits->setText("5");
    f.cbSpare[0]->setEditText("Trade");
  });
  ASSERT_EQ(StudentSOList->Count(), students + 1);
  TStudentSO* added = ByCode("OKAC1");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->GetOrderNo(), 2);

  asg = Show(SIStudentNames);
  const int codeCol = HeadingCol(asg, "Code");
  ASSERT_GT(codeCol, 0);
  TStudentSO* first = StudentSOList->Student(0);
  // A fixed seed makes the randomly built code the same on every run.
  StudentCodeRandom().seed(3);
  EXPECT_TRUE(Enter(codeCol, 1, ""));
  // The code is kept as a string because it is needed after the reopen, when the student is looked
  // up by it.
  const QString generated = first->GetCode();
  EXPECT_TRUE(first->IfCodeAutoGenerated()) << generated.toStdString();
  EXPECT_EQ(asg->Cells(codeCol, 1), generated);
  EXPECT_TRUE(CheckOnCloseSO());

  SaveAndReopen("Students.sof9");
  added = ByCode("OKAC1");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->GetName().contains("Okafor"), true);
  EXPECT_EQ(added->GetNoUnits(), 5);
  // The dialog function sets no lock itself, yet the added student must come back locked from the
  // file.
  EXPECT_TRUE(added->GetLock());
  EXPECT_EQ(TStudentSet::NameOf(added->GetRollClassSet()), "8B");
  EXPECT_EQ(TStudentSet::NameOf(added->GetSpareField1()), "Trade");
  EXPECT_TRUE(ByCode(generated));
}

TEST_F(StudentTasksRoad, StudentsCutFromOneRollClassArePastedIntoAnother) {
  Show(SIAssignStudentsToSets);
  TAdvStringGrid* asg = GetAsg();
  const int from = HeadingCol(asg, "7A"), to = HeadingCol(asg, "7B");
  ASSERT_GT(from, 0);
  ASSERT_GT(to, 0);
  // The first two names under the old heading are noted before the paste, as the display may
  // change with it. They later serve to find the students again.
  const QStringList moved = {asg->Cells(from, 1), asg->Cells(from, 2)};
  *SLSelectedCells() = moved;  // the cells a cut of the two leaves
  // The current column names the receiving roll class, so it must be set before the paste.
  asg->SetCol(to);
  ClipBoardPaste();

  SaveAndReopen("Sets.sof9");
  for (const QString& name : moved) {
    const TStudentSO* student = StudentSOList->ObjectFromNameFull(name);
    ASSERT_TRUE(student) << name.toStdString();
    EXPECT_EQ(TStudentSet::NameOf(student->GetRollClassSet()), "7B");
  }
}

TEST_F(StudentTasksRoad, AnOptionAddedThroughTheDialogTakesItsCodeFromTheName) {
  const int options = OptionRwSOList->Count();
  TAdvStringGrid* asg = Show(SIOptionDetails);
  asg->SetRow(1);
  AddThroughDialog(atOptionNames, [](TAddItemSOF& f) {
    EXPECT_TRUE(f.lbledtOptionsSubGrids->isEnabled());
    EXPECT_EQ(f.lbledtOptionsSubGrids->toolTip(), "Enter a number between 1 - 2");
    EXPECT_EQ(f.lbledtOptionsMaxClassSize->text(), "Nil Max");
    EXPECT_GT(f.cbOptionsSpare->count(), 0);  // the faculties the option details show
    f.lbledtOptionsName->setText("Photography");
    // Setting text from code does not press Enter, so the signal is sent by hand. It makes the
    // dialog derive the code from the name: Photography becomes PHO, the code looked up after the
    // reopen.
    emit f.lbledtOptionsCode->returnPressed();  // leaving the code empty
    // Two sub-grids are needed for the two check boxes below to survive the save, because same
    // students and corresponding lines are written only for options on more than one sub-grid.
    f.lbledtOptionsSubGrids->setText("2");
    f.cbOptionsGender->setCurrentIndex(1);
    f.cbOptionsSpare->setEditText("Arts");
    f.chkSameStudents->setChecked(true);
    f.chkCorrespondingLines->setChecked(true);
  });
  ASSERT_EQ(OptionRwSOList->Count(), options + 1);

  SaveAndReopen("Options.sof9");
  const auto* option = static_cast<const TOptionRwSO*>(OptionRwSOList->ObjectFromCode("PHO"));
  ASSERT_TRUE(option);
  EXPECT_EQ(option->GetOrderNo(), 2);
  EXPECT_EQ(option->GetNoSubGrids(), 2);
  EXPECT_EQ(option->GetGender(), "F");
  // The dialog's "Nil Max" was left as it stood, and it reads back as a limit of 0.
  EXPECT_EQ(option->GetMaxClassSize(), 0);
  EXPECT_EQ(option->GetSpareField(), "Arts");
  EXPECT_TRUE(option->GetSameStudents());
  EXPECT_TRUE(option->GetCorrespondingLines());
  // The option must also have its own record on the second sub-grid, not merely a count of 2.
  EXPECT_TRUE(OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo("PHO", 2));
}

}  // namespace

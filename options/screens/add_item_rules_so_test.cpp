/*
 * Drives the add-item form through its public widgets and checks what reaches the student list:
 * generated codes, refused input and the record stored at a given position. The fixture builds the
 * project, the student lists and the form that the free functions share through globals. Message
 * boxes are answered by a scripted responder, so an answer has to be queued before the call that
 * shows one.
 */
#include "options/screens/add_item_rules_so.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "core/student_set.h"
#include "core/student_tt.h"
#include "options/model/student_so.h"
#include "ui/frame/button_sets.h"
#include "core/project.h"
#include "testing/scripted_responder.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class AddItemStudents : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(SO);
    Project->fTaskSO = SIStudentNames;
    CreateStudentSetLists(SO);
    // The list is a global that both the code search and the recording read, so it has to exist
    // before either test adds or looks up a student.
    StudentSOList = new TStudentSOList;
    InstallAddItemRulesSO();
    AddItemF = new TAddItemF;
  }
  void TearDown() override {
    FreeAddItemRulesSO();
    delete StudentSOList;
    StudentSOList = nullptr;
    FreeStudentSetLists(SO);
    delete Project;
    Project = nullptr;
  }
  void Student(const QString& code) {
    // Count() is read before the student joins the list, so order numbers run from 1.
    StudentSOList->Add(new TStudentSO("Fam", "Ann", "", "", code, "", "F", "", "", "", "", "", "", "", "", "", "",
                                      0, 0, 6, StudentSOList->Count() + 1, false));
  }
  TGridFormsForTests forms;
};

TEST_F(AddItemStudents, AnEmptyCodeIsGeneratedFromTheNamesAndNeverRepeatsOne) {
  TAddItemSOF* f = AddItemSOF;
  ClearFormSO();
  struct Case {
    QString family, first, pattern;
  };
  // A long name is cut to four letters, a short one is used whole, and an empty first name adds
  // nothing: "Li" and "" give two letters plus three drawn ones.
  const Case cases[] = {{"Richardson", "Amy", "^RichA[A-Z]{3}$"}, {"Li", "Bo", "^LiB[A-Z]{3}$"}, {"Li", "", "^Li[A-Z]{3}$"}};
  for (const Case& c : cases) {
    f->lbledtStudentsLastName->setText(c.family);
    f->lbledtStudentsFirstName->setText(c.first);
    f->lbledtStudentsCode->clear();
    emit f->lbledtStudentsCode->returnPressed();  // leaving the field
    EXPECT_TRUE(QRegularExpression(c.pattern).match(f->lbledtStudentsCode->text()).hasMatch())
        << f->lbledtStudentsCode->text().toStdString();
  }

  // With the seed fixed, the codes the first draws give are taken: the generator moves past them.
  StudentCodeRandom().seed(7);
  const QString first = FindStudentCode("Li", "Bo");
  const QString second = FindStudentCode("Li", "Bo");
  Student(first);
  Student(second);
  // Seeding with 7 again replays the same draws, but both codes are now held by students, so the
  // search has to draw further.
  StudentCodeRandom().seed(7);
  const QString third = FindStudentCode("Li", "Bo");
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_TRUE(third.startsWith("LiB"));
}

TEST_F(AddItemStudents, StudentIsRecordedAtThePositionAndBadFieldsAreRefused) {
  TAddItemSOF* f = AddItemSOF;
  Student("A1");
  Student("A2");
  ClearFormSO();
  EXPECT_FALSE(EnableDisableButtonsSO());
  f->lbledtStudentsLastName->setText("Nguyen");
  f->lbledtStudentsFirstName->setText("Lan");
  f->lbledtStudentsCode->setText("NGUL");
  f->cbStdnGender->setCurrentIndex(2);
  f->edtRollClass->setText("7A");
  EXPECT_TRUE(EnableDisableButtonsSO());

  // One above the upper limit, so the list must still hold two students afterwards.
  f->lbledtStudentsUnits->setText("600001");
  Responder().Answer(mrOk);
  EXPECT_FALSE(AddItemSO(1));
  EXPECT_EQ(Responder().LastText(), "Enter a number between 0 - 600000");
  EXPECT_EQ(StudentSOList->Count(), 2);

  f->lbledtStudentsUnits->setText("12");
  // Position 1 counts from zero: the record lands between A1 and A2, and A2 moves to index 2 with
  // order number 3.
  ASSERT_TRUE(AddItemSO(1));
  ASSERT_EQ(StudentSOList->Count(), 3);
  auto* student = StudentSOList->Student(1);
  EXPECT_EQ(student->GetCode(), "NGUL");
  EXPECT_EQ(student->GetNoUnits(), 12);
  EXPECT_EQ(student->GetGender(), "F");
  EXPECT_EQ(TStudentSet::NameOf(student->GetRollClassSet()), "7A");
  EXPECT_EQ(student->GetOrderNo(), 2);
  EXPECT_EQ(StudentSOList->Items(2)->GetOrderNo(), 3);
  EXPECT_TRUE(TaskRoutineBound("AddItemShow(atStudents)"));
}

}  // namespace

// Moving students between divided classes and the "Same" copy of a division.
#include "options/engines/divide_students_so.h"

#include "options/model/options_model_fixture_test.h"
#include "testing/scripted_responder.h"

namespace {

class DivideStudents : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Grid(1, 4);
    art = Option("Art", "ART");
    Sub(art)->SetNoLessons(2);
    // The group for lesson 2 is added and the list sorted before a2 is placed, so that the second
    // class has its own group to belong to.
    OptionGrSOList->AddToList(Sub(art), 2);
    OptionGrSOList->SortUpdate();
    a1 = Place(art, 1);
    a2 = Place(art, 1, 1, 2);
    ClassSOList->SortUpdate();
    for (int k = 0; k < 4; ++k) students << Student("S" + QString::number(k), 1, {Sub(art)});
    for (TStudentSO* s : students) s->AssignClass(a1);
  }
  void TearDown() override {
    // Scripted answers are global, so any left unused are dropped before they can reach the next
    // test.
    Responder().Reset();
    TOptionsModelTest::TearDown();
  }
  static QStringList NamesOf(const QList<TStudentSO*>& AList) {
    QStringList names;
    for (const TStudentSO* s : AList) names << s->NameFull();
    return names;
  }
  TOptionRwSO* art = nullptr;
  TClassSO *a1 = nullptr, *a2 = nullptr;
  QList<TStudentSO*> students;
};

TEST_F(DivideStudents, PasteMovesTheStudentsAndSkipsOnlyTheRefusedOne) {
  students[1]->ListClassesNotToBeAssigned().Add(a2);
  // One answer is enough, because one student is refused and the successful moves show no message.
  Responder().Answer(mrOk);
  EXPECT_TRUE(PasteStudentsIntoDividedClass(NamesOf({students[0], students[1], students[2]}), a1, a2));
  EXPECT_EQ(Responder().LastText(), "The class " + a2->NameListFormat() + " is designated Do Not Assign to " +
                                        students[1]->GetName() + ". The class will not be assigned to this student.");
  EXPECT_TRUE(students[0]->IfClassSOAssigned(a2));
  EXPECT_FALSE(students[0]->IfClassSOAssigned(a1));
  EXPECT_TRUE(students[1]->IfClassSOAssigned(a1));  // refused: stays where it was
  EXPECT_TRUE(students[2]->IfClassSOAssigned(a2));
  EXPECT_TRUE(Project->GetDataHasChanged());
}

TEST_F(DivideStudents, AClassWithoutRoomForAllIsRefusedBeforeAnyoneMoves) {
  a2->SetClassSizeMax(25);
  // 23 of the 25 places are taken, so two of the three students would fit. All three must still be
  // in a1 afterwards, which shows that the paste does not fill the class part way.
  for (int k = 0; k < 23; ++k) Student("F" + QString::number(k), 1, {Sub(art)})->AssignClass(a2);
  Responder().Answer(mrOk);
  EXPECT_FALSE(PasteStudentsIntoDividedClass(NamesOf({students[0], students[1], students[2]}), a1, a2));
  EXPECT_EQ(Responder().LastText(),  // ShowInfo closes the sentence
            "This change would exceed the maximum class size, 25,  specified for " + a2->NameListFormat() + ".");
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(students[k]->IfClassSOAssigned(a1));
  EXPECT_FALSE(DividedClassCanTake(a2, 3));
  EXPECT_TRUE(DividedClassCanTake(a2, 2));
  // quick edit into a full class is refused even for one student
  a2->SetClassSizeMax(23);
  Responder().Answer(mrOk);
  EXPECT_FALSE(QuickEditDividedClass(students[0]->NameFull(), a1, a2));
  EXPECT_TRUE(students[0]->IfClassSOAssigned(a1));
}

class SameDivision : public DivideStudents {
protected:
  void SetUp() override {
    DivideStudents::SetUp();
    music = Option("Music", "MUS");
    m1 = Place(music, 2);
    // Each student needs a Music preference, since a class is held through a preference; without
    // it there would be nowhere to put m1.
    for (TStudentSO* s : students) s->InsertPref(Sub(music), 2);
    SameClassSOList->AddClassList({a2, m1});
  }
  TOptionRwSO* music = nullptr;
  TClassSO* m1 = nullptr;
};

TEST_F(SameDivision, StudentsFollowTheClassIntoTheGroupAndOutOfIt) {
  students[0]->AssignClass(a2);  // in the divided class: follows it into music
  students[1]->AssignClass(m1);  // not in it: taken out of music
  ASSERT_TRUE(SameClassStudents(a2));
  EXPECT_TRUE(students[0]->IfClassSOAssigned(m1));
  EXPECT_FALSE(students[1]->IfClassSOAssigned(m1));
  EXPECT_TRUE(Project->GetDataHasChanged());
}

TEST_F(SameDivision, AGroupThatAlreadyFollowsTheClassIsLeftUnchanged) {
  students[0]->AssignClass(a2);
  students[0]->AssignClass(m1);
  // The flag is cleared after the assignments, so finding it set later could only come from the
  // call under test.
  Project->SetDataHasChanged(false);
  EXPECT_FALSE(SameClassStudents(a2));
  EXPECT_TRUE(students[0]->IfClassSOAssigned(m1));
  EXPECT_FALSE(Project->GetDataHasChanged());
}

TEST_F(SameDivision, LockedStudentsKeepLockedClasses) {
  students[0]->AssignClass(a2);
  students[0]->SetLock(true);
  // The lock on m1 and the lock on the student are both needed for the pair to be passed over. a2
  // stays unlocked, so the student is still looked at and the refusal happens at m1 itself.
  m1->SetLock(true);
  EXPECT_FALSE(SameClassStudents(a2));
  EXPECT_FALSE(students[0]->IfClassSOAssigned(m1));
}

}  // namespace

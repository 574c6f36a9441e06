// Assigning one student's classes by hand and the checks before the student may be left.
#include "options/engines/assign_to_student_so.h"

#include "options/model/oc_so.h"
#include "options/model/options_model_fixture_test.h"
#include "testing/scripted_responder.h"

namespace {

class AssignToStudent : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Grid(1, 4);
    art = Option("Art", "ART");
    music = Option("Music", "MUS");
    drama = Option("Drama", "DRA");
    art1 = Place(art, 1);
    art2 = Place(art, 2);
    music1 = Place(music, 1);
    music2 = Place(music, 2);
    drama3 = Place(drama, 3);
    ClassSOList->SortUpdate();
    ann = Student("ANN", 2, {Sub(art), Sub(music)});
  }
  void TearDown() override {
    Responder().Reset();
    TOptionsModelTest::TearDown();
  }
  TOptionRwSO *art = nullptr, *music = nullptr, *drama = nullptr;
  TClassSO *art1 = nullptr, *art2 = nullptr, *music1 = nullptr, *music2 = nullptr, *drama3 = nullptr;
  TStudentSO* ann = nullptr;
};

// The refusal depends on the option argument: art2 is not held, but art already is through art1.
// Switching art1 off then succeeds with the same option, because a held class is handled before
// that lookup.
TEST_F(AssignToStudent, ASecondClassOfAnOptionIsRefusedNamingItsLine) {
  ASSERT_EQ(AssignClassOnOff(ann, art1, Sub(art)), TAssignResult::Assigned);
  Responder().Answer(mrOk);
  EXPECT_EQ(AssignClassOnOff(ann, art2, Sub(art)), TAssignResult::None);
  EXPECT_EQ(Responder().LastText(), "This option is assigned on Line " + Line(1)->NameListFormat() + ".");
  EXPECT_TRUE(ann->IfClassSOAssigned(art1));
  EXPECT_FALSE(ann->IfClassSOAssigned(art2));
  // switching the held class off
  EXPECT_EQ(AssignClassOnOff(ann, art1, Sub(art)), TAssignResult::Removed);
  EXPECT_EQ(ann->NoClassesAssigned(), 0);
}

TEST_F(AssignToStudent, AFullClassAsksToRaiseItsMaximumByOne) {
  art1->SetClassSizeMax(1);
  // Bob is assigned directly on the model, which fills the class to 1 of 1 without going through
  // the question being tested.
  Student("BOB", 1, {Sub(art)})->AssignClass(art1);
  Responder().Answer(mrNo);
  EXPECT_EQ(AssignClassOnOff(ann, art1, Sub(art)), TAssignResult::None);
  EXPECT_EQ(Responder().LastText(), "Can the class " + art1->GetCode() + " in line " + Line(1)->GetName() +
                                        " have its limit (of 1) raised by 1?");
  EXPECT_EQ(art1->GetClassSizeMax(), 1);
  EXPECT_FALSE(ann->IfClassSOAssigned(art1));
  // The earlier refusal left the maximum at 1, so the same call asks again, and a yes both raises
  // it to 2 and assigns the class.
  Responder().Answer(mrYes);
  EXPECT_EQ(AssignClassOnOff(ann, art1, Sub(art)), TAssignResult::Assigned);
  EXPECT_EQ(art1->GetClassSizeMax(), 2);
  EXPECT_TRUE(ann->IfClassSOAssigned(art1));
}

TEST_F(AssignToStudent, AnUnnominatedOptionIsNominatedLastAndAssignedAtOnce) {
  EXPECT_EQ(AssignClassOnOff(ann, drama3, Sub(drama)), TAssignResult::AssignedAndNominated);
  ASSERT_EQ(ann->ListPreferencesSO().Count(), 3);
  // Ann had 2 preferences, so drama is inserted as number 3, which is item 2 counted from 0.
  EXPECT_EQ(ann->ListPreferencesSO().Items(2)->fOptionSb, Sub(drama));
  EXPECT_TRUE(ann->IfClassSOAssigned(drama3));
}

TEST_F(AssignToStudent, NotToBeAssignedAndRemovingANominationFollowTheirRules) {
  EXPECT_TRUE(NotAssignClassOnOff(ann, art1));
  EXPECT_EQ(AssignClassOnOff(ann, art1, Sub(art)), TAssignResult::None);  // on the list: cannot be assigned
  EXPECT_TRUE(NotAssignClassOnOff(ann, art1));                             // taken off again
  ASSERT_EQ(AssignClassOnOff(ann, art1, Sub(art)), TAssignResult::Assigned);
  EXPECT_FALSE(NotAssignClassOnOff(ann, art1));  // a held class cannot be put on the list
  // Preference 1 is art and holds art1, so it must stay. Preference 2 is music without a class,
  // and deleting it takes the count from 2 to 1.
  EXPECT_FALSE(RemovePreferenceNomination(ann, 1));  // it has a class
  EXPECT_TRUE(RemovePreferenceNomination(ann, 2));
  EXPECT_EQ(ann->ListPreferencesSO().Count(), 1);
}

// Works through a refusal and then a question on the same student. The line clash has to be
// resolved first, since FinishInteractiveAssign returns at a refusal before it reaches the
// same-class groups.
TEST_F(AssignToStudent, LeavingTheStudentIsRefusedOrAsked) {
  // two classes on one line: refused without a choice
  ann->AssignClass(art1);
  ann->AssignClass(music1);
  Responder().Answer(mrOk);
  EXPECT_FALSE(FinishInteractiveAssign(ann));
  EXPECT_EQ(Responder().LastText(),
            "You can have only one option assigned in each line. Check line " + Line(1)->NameListFormat() + ".");
  // one class of a two-class same group: asked
  ann->AssignClass(music2);
  // Ann holds art1 but not drama3, so she has 1 of the 2 classes and the group counts as partial.
  SameClassSOList->AddClassList({art1, drama3});
  Responder().Answer(mrNo);
  EXPECT_FALSE(FinishInteractiveAssign(ann));
  EXPECT_TRUE(Responder().LastText().endsWith("classes from the grid, but not all of them.\rIs this OK?"));
  // The earlier no is not remembered; the check runs afresh on each call and puts the question
  // again.
  Responder().Answer(mrYes);
  EXPECT_TRUE(FinishInteractiveAssign(ann));
}

TEST_F(AssignToStudent, AnOptionConstraintIsAskedAndMayBeOverlooked) {
  auto* group = new TOC(1, 1, 1, QString(), QString(), TOCType::ocMoreThan);
  group->ListOptionSbs().Add(Sub(art));
  group->ListOptionSbs().Add(Sub(music));
  // List 3 is the one read for the "more than" kind, so the group has to go there for the expected
  // wording to appear.
  OCListObjectFromNumber(3)->Add(group);
  ann->AssignClass(art1);  // nominated 2 of the group, 1 assigned, more than 1 wanted
  Responder().Answer(mrNo);
  EXPECT_FALSE(FinishInteractiveAssign(ann));
  EXPECT_EQ(Responder().LastText(), ann->NameFormatFull() +
                                        " has nominated 2 of the Restricted Options (More) item number 1 and has 1 of "
                                        "them assigned.\rThe limit is meant to be more than 1. Do you want to overlook "
                                        "this?\r");
  Responder().Answer(mrYes);
  EXPECT_TRUE(FinishInteractiveAssign(ann));
}

TEST_F(AssignToStudent, TheJumpsWrapAndNeverStopOnTheCurrentStudent) {
  TStudentSO* bob = Student("BOB", 2, {Sub(art), Sub(music)});
  TStudentSO* cat = Student("CAT", 2, {Sub(art), Sub(music)});
  ann->AssignClass(art1);
  bob->AssignClass(art1);
  const auto any = [](TStudentSO*) { return true; };
  // From bob the walk passes cat, who holds no class of art1, and comes round to ann.
  EXPECT_EQ(StudentWithClass(bob, art1, true), ann);   // wraps past the last
  EXPECT_EQ(StudentWithClass(ann, art1, false), bob);  // wraps past the first
  cat->AssignClass(art2);
  // Cat is the only holder of art2, and the walk ends on reaching her again, so the result is null
  // rather than cat.
  EXPECT_EQ(StudentWithClass(cat, art2, true), nullptr);
  EXPECT_EQ(StudentMissingPreference(ann, 1, any), nullptr);  // bob and cat have preference 1
  // Nobody but ann has been passed when bob is reached, and his second preference, music, has no
  // class.
  EXPECT_EQ(StudentMissingPreference(ann, 2, any), bob);
  EXPECT_EQ(StudentMissingOption(bob, Sub(art), any), nullptr);
  // The searches leave out the current student, so a caller has to ask about that student
  // separately through this function.
  EXPECT_TRUE(MissesOption(bob, Sub(music)));
}

}  // namespace

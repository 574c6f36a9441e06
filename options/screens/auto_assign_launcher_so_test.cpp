// The Auto Assign launcher: blank lines, partly locked "same" sets and what a failed run leaves.
#include "options/screens/auto_assign_launcher_so.h"

#include "options/engines/auto_assign_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "ui/frame/task_tree_so.h"

using namespace AutoAssignLauncherSO;

namespace {

// Builds small grids with same sets on top of the options screen fixture. ThreeSame gives the
// usual starting point, and Holders turns a class's students into a list of marks, so that states
// before and after a call can be compared with one equality check.
class AutoAssignLauncher : public TOptionsScreensTest {
protected:
  // A same set of the classes, the first ones locked.
  static TSameClassSO* Same(const QList<TClassSO*>& AClasses, int ALocked) {
    auto* same = new TSameClassSO(AClasses.first(), QString());
    for (TClassSO* c : AClasses) same->AddClass(c);
    // With ALocked 1 and three classes, only the first is locked; with 2, the third is the only
    // open one.
    for (int k = 0; k < AClasses.size(); ++k) AClasses[k]->SetLock(k < ALocked);
    SameClassSOList->Add(same);
    return same;
  }
  // Three options on lines 1 to 3, one class each, tied as one same set with the first ALocked locked, and
  // three students nominating all three.
  QList<TClassSO*> ThreeSame(int ALocked) {
    QList<TClassSO*> classes;
    QList<TOptionSbSO*> all;
    for (const char* code : {"ART", "BIO", "CHE"}) {
      TOptionRwSO* option = Option(QString::fromLatin1(code) + " name", code);
      classes << Place(option, int(classes.size()) + 1);
      all << Sub(option);
    }
    Same(classes, ALocked);
    for (const char* code : {"S1", "S2", "S3"}) Student(code, 3, all);
    return classes;
  }
  static TStudentSO* S(int AOrderNo) { return StudentSOObj(AOrderNo); }
  static QList<bool> Holders(const TClassSO* AClass) {
    QList<bool> marks;
    studTag(AClass, marks);
    return marks;
  }
};

TEST_F(AutoAssignLauncher, ABlankLineBeforeClassesIsRefused) {
  TOptionRwSO* art = Option("Art", "ART");
  Place(art, 2);
  Responder().Answer(mrOk);
  EXPECT_FALSE(noBlankLines());
  EXPECT_EQ(Responder().LastText(), " Line " + Line(2)->GetCode() +
                                        " has 1 classes on it. The previous line has no classes. There should be no "
                                        "such blank lines without classes. Auto Assign cannot be used.");
  Place(art, 1);
  EXPECT_TRUE(noBlankLines());
}

TEST_F(AutoAssignLauncher, UnlockedSameClassesTakeTheLockedClassesStudents) {
  const QList<TClassSO*> classes = ThreeSame(1);
  TClassSO *locked = classes[0], *u1 = classes[1], *u2 = classes[2];
  // The locked class holds S1 and S2, u1 holds S2 and S3, and u2 holds S3. Alignment therefore has
  // to both add and remove: u1 gains S1 and loses S3, while u2 gains S1 and S2 and loses S3.
  S(1)->AssignClass(locked);
  S(2)->AssignClass(locked);
  S(2)->AssignClass(u1);
  S(3)->AssignClass(u1);
  S(3)->AssignClass(u2);
  // Confirms that the setup took effect; otherwise the removal from u2 would not be exercised.
  ASSERT_TRUE(S(3)->IfClassSOAssigned(u2));
  const QList<bool> before1 = Holders(u1), before2 = Holders(u2);
  QList<TAlignChange> changes;
  ASSERT_TRUE(populateSamesThatAreLocked(&changes));
  EXPECT_EQ(Holders(u1), Holders(locked));
  EXPECT_EQ(Holders(u2), Holders(locked));
  UndoAlignment(changes);
  EXPECT_EQ(Holders(u1), before1);
  EXPECT_EQ(Holders(u2), before2);
}

TEST_F(AutoAssignLauncher, LockedSameClassesThatDisagreeChangeNothing) {
  const QList<TClassSO*> classes = ThreeSame(2);
  TClassSO *first = classes[0], *second = classes[1], *open = classes[2];
  TStudentSO* s2 = S(2);
  // S2 is in the second locked class but not in the first, which is enough to stop the comparison
  // pass.
  s2->AssignClass(second);
  ASSERT_TRUE(s2->IfClassSOAssigned(second));
  Responder().Answer(mrOk);
  EXPECT_FALSE(populateSamesThatAreLocked());
  EXPECT_EQ(Responder().LastText(), s2->GetName() + " is in only one of " + second->NameListFormat() + " and " +
                                        first->NameListFormat() +
                                        ". Both of these classes have to be assigned to the same students and are "
                                        "locked.");
  // The open class stays without S2, which shows that the refusal came before the aligning pass.
  EXPECT_FALSE(s2->IfClassSOAssigned(open));
}

// The go-to button names the display by its task-tree label, as the question's text does.
TEST_F(AutoAssignLauncher, TheGoToButtonNamesTheDisplayByItsLabel) {
  const QList<TClassSO*> classes = ThreeSame(2);
  // The same disagreement as in the test above, this time met by the launcher's own consistency
  // check.
  S(2)->AssignClass(classes[1]);
  Project->fTaskSO = SPDevelopGrid;
  QString goTo;
  Responder().AnswerWith([&goTo](const TModalRequest& request) {
    // The cancel button carries the go-to caption. It is copied during the request, while the
    // request is at hand.
    goTo = request.buttonCaptions.value(mbCancel);
    return TModalReply{mrOk, false, {}};
  });
  AutoAssign();
  // A single message shows that the launcher stopped after the inconsistency and asked nothing
  // further.
  ASSERT_EQ(Responder().Texts().size(), 1);
  EXPECT_TRUE(Responder().LastText().startsWith("Look at " + BranchLabelFromTaskSO(SPCheckGrid)));
  EXPECT_EQ(goTo, "Go to " + BranchLabelFromTaskSO(SPCheckGrid));
  EXPECT_TRUE(BranchLabelFromTaskSO(SPCheckGrid).startsWith("["));
}

// A run that stops after the alignment leaves every student as before.
TEST_F(AutoAssignLauncher, AFailedRunUndoesTheAlignment) {
  TOptionRwSO* a = Option("Art", "ART");
  TOptionRwSO* b = Option("Biology", "BIO");
  TClassSO* locked = Place(a, 1);
  TClassSO* open = Place(b, 2);
  Same({locked, open}, 1);
  // S1 holds the locked class but not the open one, so the alignment has to give S1 the open class
  // before the run fails.
  TStudentSO* s1 = Student("S1", 2, {Sub(a), Sub(b)});
  s1->SetLock(true);
  s1->AssignClass(locked);
  Student("S2", 2, {Sub(a), Sub(b)});  // free to join locked classes: the run places it
  Project->fTaskSO = SPDevelopGrid;
  // Makes the engine fail after the alignment. The flag is global, so it is cleared straight after
  // the run to keep it from reaching other tests.
  AutoAssignInjectFailure = true;
  // Three replies are needed: one for locking the unlocked samed classes, one for the students who
  // can join locked classes, and one for the closing message.
  for (int k = 0; k < 3; ++k) Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrYes, false, {}}; });
  AutoAssign();
  AutoAssignInjectFailure = false;
  ASSERT_EQ(Responder().Texts().size(), 3);
  EXPECT_TRUE(Responder().LastText().endsWith("has changed nothing.")) << Responder().LastText().toStdString();
  // The class given by the alignment is gone again, while the one S1 held beforehand remains.
  EXPECT_FALSE(s1->IfClassSOAssigned(open));
  EXPECT_TRUE(s1->IfClassSOAssigned(locked));
}

}  // namespace

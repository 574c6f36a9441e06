/*
 * Checks the two student indices first on single situations and then against a full recount. The
 * first fixture supplies four options, A to D, and the second adds a comparison that recomputes
 * nominations, class members, sizes and units directly from the preferences. A long script of
 * edits calls that comparison after each step, so an edit that forgets to update an index or
 * cached count fails at its own step.
 */
#include "options/model/indices_so.h"

#include <memory>
#include <vector>

#include "options/model/options_model_fixture_test.h"

namespace {

class OptionIndices : public TOptionsModelTest {
protected:
  // The base setup must come first because Grid and Option work on the model it prepares. The
  // sub-grid options are kept in the order A, B, C, D, which the tests address by position.
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Grid(1, 6);
    for (const char* code : {"A", "B", "C", "D"}) fSubs << Sub(Option(code, code, 1));
  }
  static int Nominations(const TOptionSbSO* sub, bool reserves) { return sub->NoNominations(reserves, true); }
  QList<TOptionSbSO*> fSubs;
};

// With two-unit options and a student given 3, A and B are ordinary and C is a reserve: C has no
// ordinary nominator but one when reserves are counted.
TEST_F(OptionIndices, NominatorsAreOrdinaryOrReserve) {
  for (TOptionSbSO* sub : fSubs) sub->GetOptionRw()->fNoUnits = 2;
  TStudentSO* s = Student("S", 3, {fSubs[0], fSubs[1], fSubs[2]});
  std::unique_ptr<QList<TStudentSO*>> ordinary(OptionSbStudentListSO->StudentList(fSubs[2], false, true));
  ASSERT_TRUE(ordinary);
  EXPECT_TRUE(ordinary->isEmpty());
  EXPECT_EQ(Nominations(fSubs[2], true), 1);
  EXPECT_EQ(Nominations(fSubs[1], false), 1);
  std::unique_ptr<QList<TStudentSO*>> nobody(OptionSbStudentListSO->StudentList(fSubs[3], true, true));
  // An option nobody nominates gives an empty list, whereas a null option gives no list at all.
  ASSERT_TRUE(nobody);
  EXPECT_TRUE(nobody->isEmpty());
  EXPECT_EQ(OptionSbStudentListSO->StudentList(nullptr, true, true), nullptr);
  EXPECT_EQ(OptionSbStudentListSO->NoNominations(nullptr, true, true), 0);
  // Changed without a reset on purpose or not, the count below must drop to 0, since inclusion is
  // tested at each query.
  s->fIncluded = false;
  EXPECT_EQ(fSubs[0]->NoNominations(false, false), 0);
  EXPECT_TRUE(OptionSbStudentListSO->IfStudentClash(fSubs[0], fSubs[1]));  // included or not
  EXPECT_FALSE(OptionSbStudentListSO->IfStudentClash(fSubs[0], fSubs[2]));  // C is a reserve
}

// Shows the two ways of counting side by side. The index gives A, B and C the places 0, 1 and 2,
// all below 3, so all are ordinary; the student's own rule also counts the empty preference, which
// moves C to place 3 and makes it a reserve.
TEST_F(OptionIndices, TheIndexCountsNonEmptyPreferencesWhileTheReserveRuleDoesNot) {
  TStudentSO* s = Student("S", 2, {fSubs[0], fSubs[1], fSubs[2]});
  s->Preferences().Insert(1, new TPreferenceSO(nullptr, nullptr, 2, QString()));  // A, empty, B, C
  s->PreferencesSOOrderNoUpdate();
  EXPECT_EQ(s->NoOptionsToBeAssigned(), 3);
  for (TOptionSbSO* sub : {fSubs[0], fSubs[1], fSubs[2]}) EXPECT_EQ(Nominations(sub, false), 1);
  EXPECT_FALSE(s->IfOptionSbNominated(fSubs[2], false));
  EXPECT_TRUE(s->IfOptionSbNominated(fSubs[1], false));
}

TEST_F(OptionIndices, ANewOptionIsCountedAtItsFirstQuestion) {
  Student("S", 2, {fSubs[0]});
  // Builds the index while E does not exist yet, so that E has no entry afterwards.
  EXPECT_EQ(Nominations(fSubs[0], false), 1);
  TOptionSbSO* late = Sub(Option("E", "E"));
  OptionSbStudentListSO->fReset = false;  // as if nothing had told the index
  StudentSOList->Student(0)->Preferences().Add(new TPreferenceSO(late, nullptr, 2, QString()));
  // Cleared again in case adding the preference raised it. The count of 1 can then come only from
  // the rebuild made for an option without an entry.
  OptionSbStudentListSO->fReset = false;
  EXPECT_EQ(Nominations(late, false), 1);
}

// Follows two students through assigning, moving and deleting, and expects both the member lists
// and the cached class sizes to keep up.
TEST_F(OptionIndices, ClassMembersFollowTheAssignments) {
  TClassSO* x = Place(fSubs[0]->GetOptionRw(), 1);
  TClassSO* y = Place(fSubs[0]->GetOptionRw(), 2);
  TStudentSO* ann = Student("ANN", 2, {fSubs[0]});
  TStudentSO* bo = Student("BO", 2, {fSubs[0]});
  // A small m makes the male count 0 although the student is a member of the class.
  bo->fGender = "m";
  EXPECT_TRUE(ClassStudentListSO->StudentList(nullptr).isEmpty());
  ann->AssignClass(x);
  bo->AssignClass(x);
  EXPECT_EQ(ClassStudentListSO->StudentList(x), QList<TStudentSO*>({ann, bo}));
  EXPECT_EQ(ClassStudentListSO->NoFemaleStudents(x), 1);
  EXPECT_EQ(ClassStudentListSO->NoMaleStudents(x), 0);  // exact letters only
  // Moving to another class must take the student out of the first entry as well as add them to
  // the second.
  ann->AssignClass(y);
  EXPECT_EQ(ClassStudentListSO->StudentList(x), QList<TStudentSO*>({bo}));
  EXPECT_EQ(ClassStudentListSO->StudentList(y), QList<TStudentSO*>({ann}));
  EXPECT_EQ(x->GetClassSizeActual(), 1);
  // Deleting the student object must also clear it from the class index, or the entry would keep a
  // pointer to a student who is gone.
  DeleteStudentObjFromLists(bo);
  EXPECT_EQ(x->GetClassSizeActual(), 0);
  EXPECT_TRUE(ClassStudentListSO->StudentList(x).isEmpty());
}

// After each step of a script of edits the indices and cached counts equal a fresh count.
class ModelRecount : public OptionIndices {
protected:
  // Recomputes everything from the preferences and compares it with what the indices and cached
  // counts answer. The step name is attached to each failure, which tells which edit of the script
  // went wrong.
  void ExpectFresh(const char* step) {
    SCOPED_TRACE(step);
    for (const TBaseName* item : *OptionSbSOList) {
      auto* sub = static_cast<TOptionSbSO*>(const_cast<TBaseName*>(item));
      int ordinary = 0, all = 0;
      for (const TBaseName* s : *StudentSOList) {
        const auto* student = static_cast<const TStudentSO*>(s);
        // The index walks the non-empty preferences only.
        int k = 0;
        const int n = student->NoOptionsToBeAssigned();
        for (const TPreferenceSO* p : student->ListPreferencesSO()) {
          // Skipped before k moves on, so an empty preference uses up no ordinary place. For A,
          // empty, B with n = 2, B has place 1 and stays ordinary.
          if (!p->fOptionSb) continue;
          if (p->fOptionSb == sub) {
            // Counts preferences and not students, as the index does for an option named twice.
            ++all;
            if (k < n) ++ordinary;
          }
          ++k;
        }
      }
      EXPECT_EQ(sub->NoNominations(false, true), ordinary) << sub->GetCode().toStdString();
      EXPECT_EQ(sub->NoNominations(true, true), all) << sub->GetCode().toStdString();
      EXPECT_EQ(sub->GetNoClassesOnGrid(), NoClassesOptionSbOnGrid(sub));
      EXPECT_EQ(sub->GetNoLinesOnGrid(), NoLinesOptionSbOnGrid(sub));
      EXPECT_EQ(sub->GetNoDividedClasses(), NoDividedClassesOptionSb(sub));
    }
    for (const TBaseName* item : *ClassSOList) {
      auto* c = static_cast<TClassSO*>(const_cast<TBaseName*>(item));
      QList<TStudentSO*> holders;
      // Collected in student list order, which is why the index's copy is sorted before the two
      // are compared.
      for (TBaseName* s : *StudentSOList)
        if (static_cast<TStudentSO*>(s)->IfClassSOAssigned(c)) holders << static_cast<TStudentSO*>(s);
      EXPECT_EQ(c->GetClassSizeActual(), holders.size()) << c->GetName().toStdString();
      QList<TStudentSO*> members = ClassStudentListSO->StudentList(c);
      SortStudentList(members);  // entries keep the order of assignment
      EXPECT_EQ(std::vector<TStudentSO*>(members.begin(), members.end()),
                std::vector<TStudentSO*>(holders.begin(), holders.end()))
          << c->GetName().toStdString();
      // The link must hold in both directions: the class names its line, and the line lists the
      // class.
      EXPECT_TRUE(c->GetLine()->GetListClasses().contains(c));
    }
    for (const TBaseName* item : *StudentSOList) {
      auto* s = static_cast<TStudentSO*>(const_cast<TBaseName*>(item));
      int nominated = 0, assigned = 0;
      for (const TPreferenceSO* p : s->ListPreferencesSO()) {
        nominated += TStudentSO::UnitsOf(p);
        // Assigned units count only for a student who has at least one unit of their own;
        // nominated units are summed without that condition.
        if (p->fClassSO && s->GetNoUnits() >= 1) assigned += TStudentSO::UnitsOf(p);
      }
      EXPECT_EQ(s->GetNoUnitsNominated(), nominated);
      EXPECT_EQ(s->GetNoUnitsAssigned(), assigned);
    }
  }
};

// The order of the edits matters, since each step works on the state left by the one before it:
// moves need earlier assignments, and deletions hit records that are still in use.
TEST_F(ModelRecount, AMixedScriptOfEdits) {
  TOptionRwSO* a = fSubs[0]->GetOptionRw();
  TOptionRwSO* b = fSubs[1]->GetOptionRw();
  TClassSO* a1 = Place(a, 1);
  Place(a, 2);
  TClassSO* b1 = Place(b, 1);
  TStudentSO* ann = Student("ANN", 2, {fSubs[0], fSubs[1], fSubs[2]});
  // An empty preference between A and B keeps the gap case present in the recounts that follow.
  ann->Preferences().Insert(1, new TPreferenceSO(nullptr, nullptr, 2, QString()));
  TStudentSO* bo = Student("BO", 1, {fSubs[1], fSubs[0]});
  ExpectFresh("built");
  ann->AssignClass(a1);
  bo->AssignClass(b1);
  ExpectFresh("assigned");
  ann->AssignClass(ClassSOList->Class(1));
  ExpectFresh("moved");
  // Adds a second group to B's sub-grid option, with its own class on the same line as b1, so the
  // divided class count is exercised as well.
  TOptionGrSO* divided = OptionGrSOList->AddOption(fSubs[1]);
  TClassSO* b2 = ClassSOList->AddClass(divided, Line(1), 25);
  bo->AssignClass(b2);
  ExpectFresh("divided");
  // Changing the units of an option affects students who nominate it, so their units are reset
  // before the recount.
  b->SetNoUnits(2);
  StudentSOList->ResetUnits();
  ExpectFresh("units");
  ann->SetNoUnits(1);
  ExpectFresh("fewer units");
  // Deleted while a student is still assigned to it, so the preference, the index entry and the
  // emptied group all have to follow.
  ClassSOList->DeleteClass(b2);
  EXPECT_EQ(OptionGrSOList->IndexOf(divided), -1);  // its last class went
  ExpectFresh("deleted divided class");
  // One preference is emptied here and another is deleted outright below, as the two change the
  // places of the remaining preferences differently.
  ann->NilOptionSbPrefNo(1);
  ExpectFresh("emptied");
  bo->DeletePrefNo(1);
  ExpectFresh("deleted preference");
  DeleteOptionSbObj(fSubs[3]);
  // Drops the pointer to the option just deleted, so that the fixture's list does not keep it.
  fSubs.removeLast();
  ExpectFresh("deleted sub-grid option");
  // Removes a whole option that has classes on the grid and is nominated by both students.
  DeleteOptionRwObj(a);
  ExpectFresh("deleted option");
  DeleteStudentObjFromLists(ann);
  ExpectFresh("deleted student");
  EXPECT_EQ(StudentSOList->Count(), 1);
}

}  // namespace

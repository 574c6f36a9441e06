/*
 * Builds small grids with the shared fixture and checks both the answer and the exact text of the
 * checks. Each test starts from or passes through a state that is accepted, then changes one
 * aspect so that the check turns. The text list is cleared between steps where its whole content
 * is compared, because the checks only append.
 */
#include "options/model/grid_checks_so.h"

#include <QStringList>
#include <gtest/gtest.h>

#include "options/model/oc_so.h"
#include "options/model/options_model_fixture_test.h"

namespace {

class GridChecksSO : public TOptionsModelTest {
protected:
  // Writes the class straight into the preference instead of going through the student's own
  // assignment, so a test can set up states a normal assignment might not produce. The preference
  // number counts from 0 and must exist.
  static void Assign(TStudentSO* st, int pref, TClassSO* c) { st->ListPreferencesSO().Items(pref)->fClassSO = c; }
};

// Maths is placed so that both sub-grid checks fail for different reasons, while English, with one
// sub-grid, passes both.
TEST_F(GridChecksSO, SubGridsAndCorrespondingLines) {
  Grid(2, 4);  // lines 1 and 2 on sub-grid 1, 3 and 4 on sub-grid 2
  TOptionRwSO* eng = Option("English", "ENG");
  TOptionRwSO* mat = Option("Maths", "MAT", 1, 2);
  mat->SetCorrespondingLines(true);
  Place(eng, 1);
  QStringList sl;
  EXPECT_TRUE(IfOptionRwInCorrectSubgrid(eng, &sl));
  EXPECT_TRUE(IfOptionRwInCorrespondingLines(eng, &sl));

  Place(mat, 1);
  Place(mat, 4, 2);  // line 1 corresponds to line 3
  Place(mat, 2, 2);  // the second sub-grid's option on the first sub-grid
  EXPECT_FALSE(IfOptionRwInCorrectSubgrid(mat, &sl));
  EXPECT_EQ(sl, QStringList({"Option placed on the wrong sub-grid:- " + Sub(mat, 2)->NameListFormat()}));

  sl.clear();
  // Without a list the check takes its early return, so both forms are called to show that they
  // agree.
  EXPECT_FALSE(IfOptionRwInCorrespondingLines(mat, nullptr));
  EXPECT_FALSE(IfOptionRwInCorrespondingLines(mat, &sl));
  // Stops the test here if nothing was reported, since taking the first element of an empty list
  // is not allowed.
  ASSERT_FALSE(sl.isEmpty());
  EXPECT_EQ(sl.first(), mat->NameListFormat() + " to be placed on corresponding line " + Line(3)->NameListFormat() +
                            " :- Maths");
}

// One set of students serves three checks in turn: gender, same-class groups, and options marked
// for the same students.
TEST_F(GridChecksSO, StudentsInClassesTheyShouldNotHave) {
  Grid(1, 4);
  TOptionRwSO* girls = Option("Netball", "NET");
  girls->SetGender("F");
  TOptionRwSO* art = Option("Art", "ART");
  TClassSO* net = Place(girls, 1);
  TStudentSO* boy = Student("BOY", 2, {Sub(girls), Sub(art)});
  boy->fGender = "M";
  // The checks pass over students who are not included, so without this flag the boy would go
  // unreported.
  boy->fIncluded = true;
  TStudentSO* unknown = Student("UNK", 1, {Sub(girls)});
  // A student with no gender holds the same class as the boy, yet only the boy may appear in the
  // text.
  unknown->fGender = "";
  unknown->fIncluded = true;
  Assign(boy, 0, net);
  Assign(unknown, 0, net);
  QStringList sl;
  EXPECT_FALSE(IfGenderSpecificClassesHaveCorrectStudents(&sl));
  EXPECT_EQ(sl, QStringList({boy->NameFull() + " had " + girls->NameListFormat() + " assigned in line " +
                             Line(1)->GetName() + "."}));

  // Two of a same-class group's three classes.
  TClassSO* a1 = Place(art, 2);
  TClassSO* a2 = Place(art, 3);
  TClassSO* a3 = Place(art, 4);
  SameClassSOList->AddClassList({a1, a2, a3});
  // Names Art three times so that three preferences can hold all three classes of the group.
  TStudentSO* all = Student("ALL", 3, {Sub(art), Sub(art), Sub(art)});
  all->fIncluded = true;
  Assign(all, 0, a1);
  Assign(all, 1, a2);
  Assign(all, 2, a3);
  sl.clear();
  // Nothing is wrong yet: this student has 3 of 3, and the other two have 0 of 3.
  EXPECT_FALSE(IfStudentsDoingSomeSameClassesButNotAll(&sl));
  // The boy now has 1 of 3 in his second preference while Netball stays in the first; the student
  // without gender swaps Netball for a2 and also has 1 of 3. That makes two texts, with the
  // complete student absent.
  Assign(boy, 1, a1);
  Assign(unknown, 0, a2);
  unknown->ListPreferencesSO().Items(0)->fClassSO = a2;
  EXPECT_TRUE(IfStudentsDoingSomeSameClassesButNotAll(&sl));
  ASSERT_EQ(sl.size(), 2);
  EXPECT_EQ(sl[0], boy->NameFull() + " was assigned 1 of 3 classes in Same Class Set 1. Classes not assigned: " +
                       a2->NameListFormat() + " (Line " + Line(3)->GetCode() + "), " + a3->NameListFormat() +
                       " (Line " + Line(4)->GetCode() + ")");

  // Same students without a group.
  TOptionRwSO* two = Option("Music", "MUS", 1, 2);
  two->SetSameStudents(true);
  // No Music class exists yet, so there is nothing that could lack a group.
  EXPECT_TRUE(IfOptionRwMarkedAsSameInClass(two, &sl));
  Place(two, 1);
  Place(two, 2);
  sl.clear();
  EXPECT_FALSE(IfOptionRwMarkedAsSameInClass(two, &sl));
  // Two ungrouped classes give a single text, as this check does not repeat an option in the list.
  EXPECT_EQ(sl, QStringList({two->NameListFormat()}));
}

TEST_F(GridChecksSO, TagLevelsOfTaggedLines) {
  Grid(1, 4);
  TOptionRwSO* eng = Option("English", "ENG");
  TOptionRwSO* mat = Option("Maths", "MAT");
  EXPECT_FALSE(IfStudentsHaveTaggedClassesFromDifferentLevels());
  TClassSO* e = Place(eng, 1);
  TClassSO* m = Place(mat, 2);
  // Tagging the lines is not enough for a conflict: both classes still have the same level until
  // Maths is raised below.
  Line(2)->SetLineTag(Line(1));
  TStudentSO* st = Student("S", 2, {Sub(eng), Sub(mat)});
  Assign(st, 0, e);
  Assign(st, 1, m);
  EXPECT_FALSE(IfStudentsHaveTaggedClassesFromDifferentLevels());
  m->SetTagLevel(1);
  EXPECT_TRUE(IfStudentHasTaggedClassesFromDifferentLevels(st));
  EXPECT_TRUE(IfStudentsHaveTaggedClassesFromDifferentLevels());
  EXPECT_FALSE(IfStudentHasTaggedClassesFromDifferentLevels(nullptr));
}

TEST_F(GridChecksSO, JoinsNeedTheirLines) {
  Grid(1, 6);
  TOptionRwSO* a = Option("A", "A");
  TOptionRwSO* b = Option("B", "B");
  TOptionRwSO* c = Option("C", "C");
  for (TOptionRwSO* o : {a, b, c}) Place(o, 1);
  Place(a, 2);
  Place(b, 2);
  for (TOptionRwSO* o : {a, b, c}) OCJoinList->AddObjToList(Sub(o), 1);
  OCJoinList->Group(0)->fConstraint = 2;
  QStringList sl;
  EXPECT_FALSE(IfJoinedOptionsOnSameLine(&sl));
  EXPECT_EQ(sl, QStringList({"Join number 1 needs at least 2 line(s) with its 3 options."}));

  // The shortage remains, but with automatic creation off for every option the join is excused.
  for (TOptionRwSO* o : {a, b, c}) Sub(o)->SetAutoCreate(false);
  sl.clear();
  EXPECT_TRUE(IfJoinedOptionsOnSameLine(&sl));
  EXPECT_TRUE(sl.isEmpty());
}

TEST_F(GridChecksSO, OverlappingJoinsMustUseDifferentLines) {
  Grid(1, 6);
  TOptionRwSO* a = Option("A", "A");
  TOptionRwSO* b = Option("B", "B");
  TOptionRwSO* c = Option("C", "C");
  TOptionRwSO* d = Option("D", "D");
  for (TOptionRwSO* o : {a, b, c, d}) Place(o, 4);
  OCJoinList->AddObjToList(Sub(a), 1);
  OCJoinList->AddObjToList(Sub(b), 1);
  OCJoinList->AddObjToList(Sub(c), 2);
  OCJoinList->AddObjToList(Sub(d), 2);
  OCJoinList->Group(0)->fConstraint = 1;
  OCJoinList->Group(1)->fConstraint = 1;
  QStringList sl;
  EXPECT_TRUE(IfJoinedOptionsOnSameLine(&sl));

  OCJoinList->Group(1)->ListOptionSbs().Add(Sub(b));
  EXPECT_FALSE(IfJoinedOptionsOnSameLine(&sl));
  EXPECT_EQ(sl, QStringList({"Join numbers 1 and 2 need their complete Joins on different lines."}));
}

}  // namespace

/*
 * Checks how lines are divided among sub-grids, matched, swapped and tagged, and what else
 * disappears when a class or option is deleted. The tests build a small model in the global lists
 * with the fixture's helpers, such as Grid, Option, Place and Student, then call the model
 * functions and read the same globals back. Later steps in a test therefore often depend on the
 * state that earlier ones left. Lines, groups and sub-grid options are compared by pointer, so
 * identity matters as well as content.
 */
#include "options/model/methods_so.h"

#include <memory>

#include "options/model/lines_used_so.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/student_file_so.h"

namespace {

class SubGridLayout : public TOptionsModelTest {
protected:
  // Appends one line per entry, with the entry as its sub-grid number, so {1, 1, 2} gives two
  // lines on sub-grid 1 followed by one on sub-grid 2. It doesn't clear the list first.
  void Lines(const QList<int>& subGrids) {
    for (int k : subGrids) LineSOList->Add(new TLineSO("", "", 0, 0, k, ""));
  }
};

TEST_F(SubGridLayout, BoundariesFromTheProposedLines) {
  struct Case { int subGrids, proposed; QList<int> before, after; int lines; };
  // Ten lines on three sub-grids give 10 / 3 = 3 lines each, so the even boundaries are 0, 3, 6,
  // 9. The tenth line then moves the last boundary to 10.
  const Case cases[] = {{3, 10, {0, 3, 6, 9}, {0, 3, 6, 10}, 10}, {1, 4, {0, 4}, {0, 4}, 4}, {2, 0, {0, 0, 0}, {0, 0, 0}, 0}};
  for (const Case& c : cases) {
    MiscSO->SetNoSubgrids(c.subGrids);
    // The setter stores 0 as it is, whereas the constructor would turn it into 1; that is how the
    // last case gets to run with no proposed lines.
    MiscSO->SetIntegerValues(2, c.proposed);
    delete LineSOList;
    LineSOList = new TLineSOList;
    // The even split, before the lines beyond it join the last sub-grid.
    LineSOList->Add(new TLineSO("", "", 1, 0, 1, ""));
    SetSubGridLinesNOS(c.subGrids);
    EXPECT_EQ(*SubGridLinesNOS, c.before) << c.proposed;
    delete LineSOList;
    LineSOList = new TLineSOList;
    // Called with an empty list, the function also creates the proposed lines, as the count below
    // shows.
    SetSubGridLinesNOS(c.subGrids);
    EXPECT_EQ(*SubGridLinesNOS, c.after) << c.proposed;
    EXPECT_EQ(LineSOList->Count(), c.lines);
  }
}

TEST_F(SubGridLayout, TenProposedLinesOnThreeSubGrids) {
  Grid(3, 10);
  QList<int> subGrids;
  for (const TBaseName* line : *LineSOList) subGrids << static_cast<const TLineSO*>(line)->GetSubGridNo();
  EXPECT_EQ(subGrids, QList<int>({1, 1, 1, 2, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(*SubGridLinesNOS, QList<int>({0, 3, 6, 10}));
  EXPECT_EQ(FindSubGridNoFromLine(0), 3);
  EXPECT_EQ(FindSubGridNoFromLine(4), 2);
  EXPECT_EQ(FindSubGridNoFromLine(99), 3);
}

TEST_F(SubGridLayout, BoundariesFromTheLines) {
  struct Case { int subGrids, proposed; QList<int> lines; QList<int> expected; };
  // With two sub-grids and five lines all on the first, the last boundary is the proposed 11. With
  // three sub-grids and 13 proposed, it is 12. In the fourth case no line is on sub-grid 3, and
  // its boundary stays 0 instead of repeating the 4.
  const Case cases[] = {
      {1, 8, QList<int>(12, 1), {0, 12}},
      {2, 11, {1, 1, 1, 1, 1}, {0, 5, 11}},
      {3, 13, {1, 1, 1, 1}, {0, 4, 8, 12}},
      {3, 4, {1, 1, 2, 2}, {0, 2, 4, 0}},
      {2, 6, {1, 2, 1, 2}, {0, 1, 4}},  // a lower sub-grid counts for the one before it
      {3, 0, {}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    MiscSO->SetNoSubgrids(c.subGrids);
    MiscSO->SetIntegerValues(2, c.proposed);
    delete LineSOList;
    LineSOList = new TLineSOList;
    Lines(c.lines);
    SetSubGridLinesNOSFromLines();
    EXPECT_EQ(*SubGridLinesNOS, c.expected) << c.subGrids << " " << c.proposed;
  }
  // Relies on the last case, which left three sub-grids with boundaries that are all 0.
  EXPECT_EQ(FindSubGridNoFromLine(3), 3);  // beyond the boundaries
}

TEST_F(SubGridLayout, CorrespondingLines) {
  Grid(2, 10);
  EXPECT_TRUE(IfCorrespondingLines(Line(2), Line(7)));
  EXPECT_FALSE(IfCorrespondingLines(Line(2), Line(3)));
  EXPECT_FALSE(IfCorrespondingLines(Line(2), Line(2)));
  // The caller owns the returned list, hence the unique_ptr.
  std::unique_ptr<QList<TLineSO*>> lines(ListCorrespondingLines(Line(2)));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, QList<TLineSO*>({Line(7)}));
  MiscSO->SetNoSubgrids(1);
  // With a single sub-grid the result is null, not an empty list, so callers must test the pointer
  // before using it.
  EXPECT_EQ(ListCorrespondingLines(Line(2)), nullptr);
}

TEST_F(SubGridLayout, SwappedLinesTakeTheirNewSubGridAndNumber) {
  Grid(2, 10);
  Line(3)->fName = "3";  // as an older file may hold it
  Line(7)->SetName("Seven");
  // The pointers are taken before the swap because Line(n) finds a line by its position, which the
  // swap changes.
  TLineSO* three = Line(3);
  TLineSO* seven = Line(7);
  SwapLines(2, 6);
  EXPECT_EQ(Line(7), three);
  EXPECT_EQ(three->GetSubGridNo(), 2);
  EXPECT_EQ(three->fName, "7");
  EXPECT_EQ(seven->GetSubGridNo(), 1);
  EXPECT_EQ(seven->GetName(), "Seven");
  EXPECT_EQ(seven->GetOrderNo(), 3);
}

TEST_F(SubGridLayout, LinesTaggedTogether) {
  Grid(1, 6);
  // An untagged line gives an empty list, not a list holding just itself.
  EXPECT_TRUE(ListLinesTaggedFromLine(Line(2)).isEmpty());
  Line(2)->SetLineTag(Line(5));
  Line(5)->SetLineTag(Line(2));
  EXPECT_EQ(ListLinesTaggedFromLine(Line(2)), QList<TLineSO*>({Line(2), Line(5)}));
  // A long chain is followed to its end, listed in line order.
  Line(5)->SetLineTag(Line(4));
  Line(4)->SetLineTag(Line(3));
  Line(3)->SetLineTag(Line(1));
  Line(1)->SetLineTag(Line(2));
  EXPECT_EQ(ListLinesTaggedFromLine(Line(2)), QList<TLineSO*>({Line(1), Line(2), Line(3), Line(4), Line(5)}));
  // The tags now run 2, 5, 4, 3, 1 and back to 2. This list keeps that order and leaves out the
  // starting line, while ListLinesTaggedFromLine includes it and sorts.
  EXPECT_EQ(Line(2)->ListTaggedLines(), QList<TLineSO*>({Line(5), Line(4), Line(3), Line(1)}));
  EXPECT_EQ(LineSOList->NoTagLines(), 5);
}

class Cascades : public TOptionsModelTest {};

TEST_F(Cascades, DividedGroupsGoWithTheirLastClass) {
  Grid(1, 4);
  TOptionRwSO* maths = Option("Maths", "MA");
  Place(maths, 1);
  TOptionGrSO* second = OptionGrSOList->AddOption(Sub(maths));
  TClassSO* onTwo = ClassSOList->AddClass(second, Line(2), 25);
  TClassSO* onThree = ClassSOList->AddClass(second, Line(3), 25);
  ClassSOList->DeleteClass(onTwo);
  EXPECT_NE(OptionGrSOList->IndexOf(second), -1);
  ClassSOList->DeleteClass(onThree);
  EXPECT_EQ(OptionGrSOList->IndexOf(second), -1);
  ClassSOList->DeleteClass(ClassSOList->Class(0));  // lesson 1 keeps its group
  EXPECT_TRUE(Group(maths));
}

TEST_F(Cascades, AClassNotToBeAssignedLeavesThatListOnly) {
  Grid(1, 2);
  TOptionRwSO* maths = Option("Maths", "MA");
  TClassSO* c = Place(maths, 1);
  TStudentSO* s = Student("S", 1, {Sub(maths)});
  // The student hasn't been assigned the class, only barred from it, so deleting the class must
  // shorten this list and leave the preference alone.
  s->ListClassesNotToBeAssigned().Add(c);
  ClassSOList->DeleteClass(c);
  EXPECT_EQ(s->ListClassesNotToBeAssigned().Count(), 0);
  EXPECT_EQ(s->ListPreferencesSO().Count(), 1);
}

TEST_F(Cascades, AnOptionOnTwoSubGridsGoesWhole) {
  Grid(2, 4);
  TOptionRwSO* maths = Option("Maths", "MA", 1, 2);
  TOptionRwSO* physics = Option("Physics", "PH");
  Place(maths, 1, 1);
  Place(maths, 3, 2);
  OptionGrSOList->AddOption(Sub(maths, 1));
  OptionGrSOList->AddOption(Sub(maths, 2));
  ClassSOList->AddClass(Group(maths, 1, 2), Line(1), 25);
  ClassSOList->AddClass(Group(maths, 2, 2), Line(3), 25);
  // Physics stands between the two maths preferences, so the deletion has to remove entries on
  // both sides of one that stays.
  TStudentSO* s = Student("S", 3, {Sub(maths, 1), Sub(physics), Sub(maths, 2)});
  s->AssignClass(ClassSOList->Class(0));
  TOptionSbPrereq one(Sub(maths, 1), "", "", "", ""), other(Sub(physics), "", "", "", "");
  Sub(physics)->ListPrerequisites().Add(&other);
  // The other entry refers to physics itself, which survives, yet the list is expected to end up
  // empty: losing the option of one prerequisite clears the whole list.
  Sub(physics)->ListPrerequisites().Add(&one);
  DeleteOptionRwObj(maths);
  EXPECT_EQ(OptionRwSOList->Count(), 1);
  EXPECT_EQ(OptionSbSOList->Count(), 1);
  EXPECT_EQ(OptionGrSOList->Count(), 1);
  EXPECT_EQ(ClassSOList->Count(), 0);
  ASSERT_EQ(s->ListPreferencesSO().Count(), 1);
  EXPECT_EQ(s->ListPreferencesSO().Items(0)->fOptionSb, Sub(physics));
  EXPECT_EQ(Sub(physics)->ListPrerequisites().Count(), 0);
  EXPECT_EQ(physics->GetOrderNo(), 1);
}

}  // namespace

namespace {

TEST_F(Cascades, PrerequisiteEntriesGoWithTheirSubGridOptionsAndLeaveNoOptionPointingAtThem) {
  Project->fFileSO = "/data/Y11.sof9";
  // Added before the options are made, because each new sub-grid option puts its own entry here:
  // two for maths and one for physics.
  PrerequisiteFileList->Add(new TPrerequisiteFile("Y11.sof9"));  // the open file's own entry comes first
  TPrerequisiteFile* own = PrerequisiteFileList->First();
  Grid(2, 4);
  TOptionRwSO* maths = Option("Maths", "MA", 1, 2);
  TOptionRwSO* physics = Option("Physics", "PH");
  ASSERT_EQ(own->ListOptionSbPrereq().Count(), 3);
  EXPECT_EQ(own->ListOptionSbPrereq().Items(1)->fOptionSb, Sub(maths, 2));
  EXPECT_EQ(own->ListOptionSbPrereq().Items(2)->fFileName, "Y11.sof9");

  const QString mathsTwo = Sub(maths, 2)->GetCode();
  // "y11.sofx" counts as the open file despite its case and extension, so the first prerequisite
  // reuses an existing entry. The second comes from Y10.sof9 and gets a new file entry.
  OptionSbSOList->AddPrerequisite("", Sub(physics)->GetCode(), "", "{P}", 2, mathsTwo, "CH", "", "y11.sofx",
                                  "Y10.sof9", "");
  TOptionSbSO* target = Sub(physics);
  ASSERT_EQ(target->ListPrerequisites().Count(), 2);
  EXPECT_EQ(target->Prerequisite(1), own->ListOptionSbPrereq().Items(1));  // the open file's entry, reused
  // Only the prerequisite from another file shows its file name.
  EXPECT_EQ(target->PrerequisitesNameFormat(true), Sub(maths, 2)->NameListFormat() + " or CH (Y10.sof9)");
  EXPECT_EQ(target->fPrereqGuid, "{P}");
  ASSERT_EQ(PrerequisiteFileList->Count(), 2);
  EXPECT_EQ(PrerequisiteFileList->Items(1)->ListOptionSbPrereq().Count(), 1);
  OptionSbSOList->AddPrerequisite("{none}", "", "", "", 1, "MA", "", "", "Y11.sof9", "", "");  // no such option
  EXPECT_EQ(PrerequisiteFileList->Count(), 2);

  // Lowering the sub-grids removes the second sub-grid option: its entry and the prerequisites that used it go.
  maths->SetNoSubGrids(1);
  // The CH prerequisite goes too, although its own file entry wasn't touched.
  EXPECT_EQ(target->ListPrerequisites().Count(), 0);
  ASSERT_EQ(own->ListOptionSbPrereq().Count(), 2);
  for (const TOptionSbPrereq* p : own->ListOptionSbPrereq()) EXPECT_GE(OptionSbSOList->IndexOf(p->fOptionSb), 0);

  OptionSbSOList->AddPrerequisite("", target->GetCode(), "", "", 1, Sub(maths)->GetCode(), "", "", "Y11.sof9", "", "");
  TStudentSO* s = Student("S", 1, {target});
  // The student now holds the same entry object as the option, so deleting maths has to clear both
  // references.
  s->ListPrerequisiteOptionsAssigned().Add(target->Prerequisite(1));
  DeleteOptionRwObj(maths);
  EXPECT_EQ(target->ListPrerequisites().Count(), 0);
  EXPECT_EQ(s->ListPrerequisiteOptionsAssigned().Count(), 0);
  ASSERT_EQ(own->ListOptionSbPrereq().Count(), 1);
  EXPECT_EQ(own->ListOptionSbPrereq().Items(0)->Name(), "Physics");
}

class GridQueries : public TOptionsModelTest {};

TEST_F(GridQueries, ClassesStillToBeInserted) {
  Grid(1, 4);
  TOptionRwSO* art = Option("Art", "AR");
  TOptionRwSO* maths = Option("Maths", "MA");
  Sub(art)->SetNoLessons(3);  // nobody nominates it
  Sub(maths)->SetNoLessons(2);
  // Art asks for three lessons, but without a nomination neither option counts. Once a student
  // takes maths its two lessons are due, and each class placed lowers the number by one.
  EXPECT_EQ(NoClassesToBeInserted(), 0);
  Student("S", 1, {Sub(maths)});
  EXPECT_EQ(NoClassesToBeInserted(), 2);
  Place(maths, 1);
  EXPECT_EQ(NoClassesToBeInserted(), 1);
  Place(maths, 2);
  EXPECT_EQ(NoClassesToBeInserted(), 0);
  ASSERT_EQ(fNoLinesOptnSb.size(), 4u);  // the longer list, plus two
  EXPECT_EQ(fNoLinesOptnSb[Sub(maths)->GetOrderNo()], 2);
  EXPECT_EQ(fNoLinesOptnSb[Sub(art)->GetOrderNo()], 0);
  EXPECT_EQ(NoLinesWithClassesOnGrid(), 2);
}

}  // namespace

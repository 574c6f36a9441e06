/*
 * Checks options, their sub-grid options and their option groups through the global lists of an
 * options file held in memory. The cases build options, change a count, a limit or a setting, and
 * read the effect back from the lists, since one change to an option has to carry through to its
 * sub-grid options, groups, classes and nominations. Stored names do not follow such changes by
 * themselves, so UpdateNames is called before the new names are compared.
 */
#include "options/model/option_so.h"

#include "core/reg_core.h"
#include "core/text_utils.h"
#include "options/model/options_model_fixture_test.h"

namespace {

// Adds nothing to the fixture; it only gives these cases a suite name of their own.
class Options : public TOptionsModelTest {};

TEST_F(Options, SubGridCountOfANewOptionFollowsTheFile) {
  // The file's three sub-grids bound an option that is added straight to the list. A count of 0 is
  // kept and makes no sub-grid option or group, while 4 is too many and falls back to 1, not to 3.
  MiscSO->SetNoSubgrids(3);
  auto* none = new TOptionRwSO("Art", "AR", "", "B", "", "", 0, 1, 0, 1, false, false);
  OptionRwSOList->Add(none);
  EXPECT_EQ(none->GetNoSubGrids(), 0);
  EXPECT_EQ(OptionSbSOList->Count(), 0);
  EXPECT_EQ(OptionGrSOList->Count(), 0);
  auto* tooMany = new TOptionRwSO("Music", "MU", "", "B", "", "", 4, 1, 0, 2, false, false);
  OptionRwSOList->Add(tooMany);
  EXPECT_EQ(tooMany->GetNoSubGrids(), 1);
  EXPECT_EQ(OptionSbSOList->Count(), 1);

  // Read from a file, an option raises the file's sub-grids instead.
  TOptionRwSO* four = Option("Maths", "MA", 1, 4);
  EXPECT_EQ(MiscSO->GetNoSubGrids(), 4);
  EXPECT_EQ(four->GetNoSubGrids(), 4);
  // Twelve is beyond what a file can hold: the file's count stops at 9, and the option, still
  // above that, falls back to 1.
  TOptionRwSO* twelve = Option("Drama", "DR", 1, 12);
  EXPECT_EQ(MiscSO->GetNoSubGrids(), 9);
  EXPECT_EQ(twelve->GetNoSubGrids(), 1);
  // An option needs both a name and a code; with either one empty the call returns false.
  EXPECT_FALSE(AddOptionRwSO("", "X", "", "", "", "", 1, 1, 0, 9, false, false));
  EXPECT_FALSE(AddOptionRwSO("X", "", "", "", "", "", 1, 1, 0, 9, false, false));
}

TEST_F(Options, RaisingAndLoweringTheSubGridsOfAnOption) {
  Grid(3, 9);
  TOptionRwSO* maths = Option("Maths", "MA");
  TOptionSbSO* first = Sub(maths);
  // Set before the count is raised, because the added sub-grid options take their lessons and
  // lines from the existing one instead of the default of 1.
  first->SetNoLessons(2);
  first->SetNoLines(3);
  maths->SetNoSubGrids(3);
  ASSERT_EQ(maths->GetNoSubGrids(), 3);
  for (int k = 2; k <= 3; ++k) {
    ASSERT_TRUE(Sub(maths, k)) << k;
    EXPECT_EQ(Sub(maths, k)->GetNoLessons(), 2);
    EXPECT_EQ(Sub(maths, k)->GetNoLines(), 3);
    EXPECT_TRUE(Group(maths, k, 1)) << k;
  }
  OptionSbSOList->UpdateNames();
  OptionGrSOList->UpdateNames();
  // The S suffix appears because the option is on several sub-grids, the C suffix because it has
  // two lessons. Even so, each added sub-grid option gets a group for lesson 1 only.
  EXPECT_EQ(Names(OptionSbSOList), QStringList({"Maths S1", "Maths S2", "Maths S3"}));
  EXPECT_EQ(Names(OptionGrSOList), QStringList({"Maths S1 C1", "Maths S2 C1", "Maths S3 C1"}));
  maths->SetCorrespondingLines(true);
  maths->SetSameStudents(true);
  EXPECT_TRUE(maths->GetCorrespondingLines());

  // Classes and nominations on sub-grids 2 and 3 go with them.
  Place(maths, 4, 2);
  Place(maths, 7, 3);
  Place(maths, 1, 1);
  TStudentSO* student = Student("S1", 2, {Sub(maths, 1), Sub(maths, 2), Sub(maths, 3)});
  student->AssignClass(ClassSOList->Class(1));
  maths->SetNoSubGrids(1);
  EXPECT_EQ(OptionSbSOList->Count(), 1);
  EXPECT_EQ(OptionGrSOList->Count(), 1);
  EXPECT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(student->ListPreferencesSO().Count(), 1);
  EXPECT_EQ(student->NoClassesAssigned(), 0);
  // The fields are read directly: the getters return false for a single sub-grid whatever is
  // stored, so they could not show that lowering the count cleared both flags.
  EXPECT_FALSE(maths->fCorrespondingLines);
  EXPECT_FALSE(maths->fSameStudents);
  OptionSbSOList->UpdateNames();
  EXPECT_EQ(Sub(maths)->GetName(), "Maths");
}

TEST_F(Options, SubGridCountsOutsideTheFileOrBelowZero) {
  MiscSO->SetNoSubgrids(3);
  TOptionRwSO* maths = Option("Maths", "MA", 1, 2);
  // For an option already in the list, a count above the file's is ignored and the old 2 stays; a
  // negative count ends as 1.
  maths->SetNoSubGrids(4);
  EXPECT_EQ(maths->GetNoSubGrids(), 2);
  maths->SetNoSubGrids(-2);
  EXPECT_EQ(maths->GetNoSubGrids(), 1);
  Grid(3, 3);
  Place(maths, 1);
  // Zero is accepted, unlike a negative count, and takes the last sub-grid option with its group
  // and class.
  maths->SetNoSubGrids(0);
  EXPECT_EQ(maths->GetNoSubGrids(), 0);
  EXPECT_EQ(OptionSbSOList->Count(), 0);
  EXPECT_EQ(OptionGrSOList->Count(), 0);
  EXPECT_EQ(ClassSOList->Count(), 0);
}

TEST_F(Options, SubGridLimitsFromTheLinesOfEachSubGrid) {
  MiscSO->SetNoSubgrids(2);
  // Entry k holds the last line of sub-grid k, so its number of lines is the difference from the
  // entry before: 2 - 0 = 2 and 6 - 2 = 4.
  SubGridLinesNOS->clear();
  *SubGridLinesNOS << 0 << 2 << 6;  // 2 and 4 lines
  TOptionSbSO* sub = Sub(Option("Maths", "MA"));
  sub->SetNoLines(3);
  // The limit is the smaller of the option's lines and the sub-grid's lines: min(3, 2) = 2 and
  // min(3, 4) = 3. A sub-grid the file does not have gives 0.
  EXPECT_EQ(sub->MaxTimesOnAvailable(1), 2);
  EXPECT_EQ(sub->MaxTimesOnAvailable(2), 3);
  EXPECT_EQ(sub->MaxTimesOnAvailable(3), 0);
  // The default minimum is what the other sub-grid cannot take. Sub-grid 2 can take all 3 lines,
  // which leaves 0 for sub-grid 1; sub-grid 1 takes at most 2, which leaves 3 - 2 = 1 for sub-grid
  // 2.
  EXPECT_EQ(sub->MinTimesOn(1), 0);
  EXPECT_EQ(sub->MinTimesOn(2), 1);
  EXPECT_EQ(sub->MaxTimesOn(2), 3);

  SubGridLinesNOS->clear();
  *SubGridLinesNOS << 0 << 2 << 5;  // sub-grid 2 has 3 lines
  // A limit that is set is not capped by the grid: 5 is kept although the sub-grid has 3 lines,
  // and the maximum rises to 5 with it.
  sub->SetMinTimesOn(2, 5);
  ASSERT_TRUE(sub->SubGridContraintsObject(2));
  EXPECT_EQ(sub->MinTimesOn(2), 5);
  EXPECT_EQ(sub->MaxTimesOn(2), 5);
  sub->SetMaxTimesOn(1, 1);
  EXPECT_EQ(sub->MinTimesOn(1), 0);
  EXPECT_EQ(sub->MaxTimesOn(1), 1);
  // The pair is kept in order from this side too: lowering the maximum to 2 pulls the minimum down
  // from 5.
  sub->SetMaxTimesOn(2, 2);
  EXPECT_EQ(sub->MinTimesOn(2), 2);
  EXPECT_TRUE(OptionSbSOList->IfSubGridContraints());

  MiscSO->SetNoSubgrids(1);
  TOptionSbSO* art = Sub(Option("Art", "AR"));
  art->SetNoLines(4);
  EXPECT_EQ(art->MinTimesOn(1), 0);
  EXPECT_EQ(art->MaxTimesOn(1), 4);
}

TEST_F(Options, GenderLetters) {
  TOptionRwSO* boys = Option("Boys", "BY");
  boys->fGender = GenderValue("male").left(1);
  auto* other = new TOptionRwSO("Any", "AN", "", "x", "", "", 1, 1, 0, 2, false, false);
  OptionRwSOList->Add(other);
  // An unknown letter is stored as "N" and read as "B". The field is mutable, so it is checked
  // before the first call of the getter.
  EXPECT_EQ(other->fGender, "N");
  EXPECT_EQ(other->GetGender(), "B");
  EXPECT_EQ(other->GenderStr(), "Both");
  EXPECT_EQ(boys->GenderStr(), "Male");
  EXPECT_TRUE(boys->StudentGenderCompatible("M"));
  // The letter is compared with regard to case, and a student without a gender suits the option.
  EXPECT_FALSE(boys->StudentGenderCompatible("m"));
  EXPECT_TRUE(boys->StudentGenderCompatible(""));
  EXPECT_FALSE(boys->StudentGenderCompatible("F"));
  EXPECT_TRUE(other->StudentGenderCompatible("F"));
  EXPECT_EQ(TOptionRwSO::GenderStrOf(nullptr), " ");
  EXPECT_EQ(TOptionRwSO::GenderOf(nullptr), "B");
}

TEST_F(Options, LineJoinsAndRestrictionsAsText) {
  Grid(1, 3);
  TOptionSbSO* sub = Sub(Option("Maths", "MA"));
  // The text holds line GUIDs separated by commas, and the list keeps line numbers. The middle
  // entry adds none.
  sub->SetLineJoinsWithStr(Line(1)->GetGuid() + ",\"{00000000-0000-0000-0000-000000000000}\"," + Line(2)->GetGuid());
  EXPECT_EQ(sub->ListLineJoins(), QList<int>({1, 2}));
  sub->SetListLineJoins({1, 9, 2});
  sub->SetListLineRestrictions({1, 9, 2});
  EXPECT_EQ(sub->ListLineJoinsStr(), "1");
  EXPECT_EQ(sub->ListLineRestrictionsStr(), "1, 9, 2");
  sub->SetLineRestrictionsWithStr("");
  EXPECT_TRUE(sub->ListLineRestrictions().isEmpty());
}

TEST_F(Options, PrerequisitesNamedByTheirCombination) {
  // A prerequisite's file name is compared with the last part of this path, without regard to
  // case.
  Project->fFileSO = "/data/Year 11.sof9";
  TOptionSbSO* target = Sub(Option("Physics", "PH"));
  TOptionSbSO* maths = Sub(Option("Maths", "MA"));
  TOptionSbSO* science = Sub(Option("Science", "SC"));
  // A prerequisite linked to a sub-grid option takes its code from there, so its own strings can
  // be empty; an unlinked one has to bring them.
  TOptionSbPrereq own(maths, "", "", "", "year 11.SOF9"), fromScience(science, "", "", "", "Year 11.sof9"),
      other(nullptr, "Chemistry", "CH", "{G}", "Year 10.sof9");
  EXPECT_TRUE(own.IfCurrentFile());
  EXPECT_EQ(own.NameListFormatAndFile(), "MA");
  EXPECT_EQ(other.NameListFormatAndFile(), "CH (Year 10.sof9)");
  // These objects live on the stack, so the list may only refer to them and must not delete them.
  for (TOptionSbPrereq* p : {&own, &fromScience, &other}) target->ListPrerequisites().Add(p);
  struct Case { int type; bool files; QString text; };
  const Case cases[] = {{2, false, "MA or SC or CH"},
                        {1, false, "MA and SC and CH"},
                        {3, true, "(MA and SC) or CH (Year 10.sof9)"},
                        {4, false, "(MA or SC) and CH"},
                        {5, false, ""}};
  for (const Case& c : cases) {
    target->SetPrereqTypeOf(quint8(c.type));
    EXPECT_EQ(target->PrerequisitesNameFormat(c.files), c.text) << c.type;
  }
  target->ListPrerequisites().Extract(&other);
  // Type 3 needs a third name beside its bracketed pair, so two prerequisites give no text; type 2
  // joins two as well as three.
  target->SetPrereqTypeOf(3);
  EXPECT_EQ(target->PrerequisitesNameFormat(false), "");
  target->SetPrereqTypeOf(2);
  EXPECT_EQ(target->PrerequisitesNameFormat(false), "MA or SC");
  EXPECT_TRUE(target->IfOptionAPrerequisite(science));
  // Deleting one prerequisite option empties the whole list.
  DeleteOptionRwObj(science->GetOptionRw());
  EXPECT_EQ(target->ListPrerequisites().Count(), 0);
  EXPECT_EQ(OptionRwSOList->Count(), 2);
}

class OptionGroups : public TOptionsModelTest {};

TEST_F(OptionGroups, DividedGroupsStandAfterTheirFirstLesson) {
  TOptionRwSO* maths = Option("Maths", "MA");
  Option("Art", "AR");
  TOptionGrSO* second = OptionGrSOList->AddOption(Sub(maths));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetLessonNo(), 2);
  // The new group goes between its first lesson and the next option. The first group keeps its old
  // name until UpdateNames runs.
  EXPECT_EQ(Names(OptionGrSOList), QStringList({"Maths", "Maths C2", "Art"}));
  EXPECT_EQ(second->GetOrderNo(), 2);
  Sub(maths)->SetNoLessons(2);
  OptionGrSOList->UpdateNames();
  EXPECT_EQ(Names(OptionGrSOList), QStringList({"Maths C1", "Maths C2", "Art"}));
  Sub(maths)->SetNoLessons(1);
  OptionGrSOList->UpdateNames();
  // With one lesson the suffix goes and both groups have the same name, so a name does not
  // identify a group.
  EXPECT_EQ(Names(OptionGrSOList), QStringList({"Maths", "Maths", "Art"}));
  EXPECT_EQ(OptionGrSOList->OptnGrObjLastFromOptnSb(Sub(maths)), second);
  // Counts the groups that exist, two, and not the lesson count, which is 1 again.
  EXPECT_EQ(Sub(maths)->GetNoDividedClasses(), 2);
}

TEST_F(OptionGroups, InsertingTheGroupOfAFurtherLesson) {
  TOptionRwSO* a = Option("A", "A");
  TOptionRwSO* b = Option("B", "B");
  // The position is 1-based and names the group to insert after: 1 puts the new group second.
  OptionGrSOList->InsertToList(Sub(a), 1, 2);
  EXPECT_EQ(Names(OptionGrSOList), QStringList({"A", "A C2", "B"}));
  OptionGrSOList->InsertToList(Sub(b), 3, 2);
  EXPECT_EQ(Names(OptionGrSOList), QStringList({"A", "A C2", "B", "B C2"}));
  EXPECT_EQ(OptionGrSOList->InsertToList(Sub(a), 0, 0), nullptr);
  EXPECT_EQ(OptionGrSOList->Count(), 4);
  // Inserting renumbers the groups that follow, so the order numbers keep matching the positions.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(OptionGrSOList->OptionGr(i)->GetOrderNo(), i + 1);
}

TEST_F(OptionGroups, LookUpsByOptionCodeSubGridAndLesson) {
  MiscSO->SetNoSubgrids(2);
  TOptionRwSO* maths = Option("Maths", "MA", 1, 2);
  EXPECT_EQ(OptionGrSOList->OptnGrObjFromOptnRwCodeSubGridAndNoLessonNo("MA", 2, 1), Group(maths, 2));
  EXPECT_NE(OptionGrSOList->OptnGrObjFromOptnRwCodeSubGridAndNoLessonNo("MA", 2, 1), Group(maths, 1));
  EXPECT_EQ(OptionGrSOList->OptnGrObjFromOptnRwCodeSubGridAndNoLessonNo("ma", 2, 1), nullptr);
  // Without a sub-grid number, the look-up by option code gives the item of sub-grid 1.
  EXPECT_EQ(OptionGrSOList->OptnGrObjFromOptnSbCodeAndNoLessonNo("MA", 1), Group(maths, 1));
  EXPECT_EQ(OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo("MA", 2), Sub(maths, 2));
  EXPECT_EQ(OptionSbSOList->OptnSbObjFromOptnRwCodeIgnoreSubGridNo("MA"), Sub(maths, 1));
}

TEST_F(OptionGroups, GridCaptionsShowUnitsOtherThanOne) {
  // The fixture makes no RegCore, so this case makes one before asking for captions, then deletes
  // and clears it so that later cases do not meet a dangling pointer.
  RegCore = new TRegCore;
  struct Case { int units; QString group; QString sub; };
  // A group shows 0 units, a sub-grid option does not, and the latter puts two spaces before the
  // bracket.
  const Case cases[] = {{0, "Maths (0)", "Maths"}, {1, "Maths", "Maths"}, {2, "Maths (2)", "Maths  (2)"}};
  // Name and code are equal, so the captions hold whichever of them the grid shows.
  TOptionRwSO* maths = Option("Maths", "Maths");
  for (const Case& c : cases) {
    maths->fNoUnits = c.units;
    EXPECT_EQ(Group(maths)->GridName(), c.group) << c.units;
    EXPECT_EQ(Sub(maths)->GridName(), c.sub) << c.units;
  }
  delete RegCore;
  RegCore = nullptr;
}

}  // namespace
